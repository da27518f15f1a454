/*
 * Gathers the values of a crane project and writes them as one text file of lettered records, A to
 * K. auftragswerteschreiben first lets auftragswertesammeln fill an Auftragseingaben from the
 * project's files and databases, then hands it to auftragsdateischreiben, which checks it,
 * computes the load table and calls the record writers in file order. The state they share is the
 * Lasttabelle: groups 1 to 4 hold forces, 5 to 8 the same effects in mass units, 9 the wind and 10
 * the masses beyond the supports. Group 1 carries the dead loads, groups 2 to 4 one trolley's
 * hoist load each.
 */
#include "solo/compute/Auftragswerte.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/Checked.h"
#include "core/Querschnittscode.h"
#include "project/compute/Durchbiegung.h"
#include "project/files/Auftragsschreiber.h"
#include "project/files/Basisdatei.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "statics/Winkelrad.h"

namespace torvel::solo {

using core::Krantyp;

namespace fs = std::filesystem;
using project::Katzwerte;

namespace {

constexpr float g = 9.81f;

// Distance between the supports. A hanging crane's girder runs past them by a and b, so L 13000
// with a 2000 and b 1000 leaves 10000. nullteiler refuses 0, since most moments here divide by it.
float stützweite(const Auftragseingaben& e) {
    return e.krantyp == Krantyp::einträgerHängekran ? e.L - e.a - e.b : e.L;
}
// Factor from one wheel load to the load at a wheel position: the angle trolley counts one wheel
// there, the other types two.
float k2(const Auftragseingaben& e) {
    return e.krantyp == Krantyp::einträgerWinkelkatze ? 1.0f : 2.0f;
}
// Capped at three because the load table has three hoist load groups, 2 to 4, with their mass
// twins 6 to 8. Loops that write to the table must use this count and not katzen.size().
int anzahl(const Auftragseingaben& e) {
    return static_cast<int>(std::min<std::size_t>(e.katzen.size(), 3));
}

// Wheel load j (1 to 12) of a trolley in position set s.
float last(const Katzwerte& k, int j, int s) {
    return k.radlast[static_cast<std::size_t>(j)][static_cast<std::size_t>(s)];
}
// Wheel and set indices start at 1. Sets 1 and 2 have the trolleys at the left and right ends,
// with places measured from the girder's end; set 3 is the position for section x, measured from
// the left support. That is why users of sets 1 and 2 subtract e.a to get a place in the span and
// users of set 3 do not.
float ort(const Katzwerte& k, int rad, int s) {
    return k.radort[static_cast<std::size_t>(rad)][static_cast<std::size_t>(s)];
}
float hubmasse(const Katzwerte& k) { return k.katzlam + k.lastwert; }

// The trolley's dynamic factor of the wheel loads: φ2, or the load change's where larger.
float dynamik(const Katzwerte& k) {
    // With φ2 1.2, a φ5 of 1.5 and a load change of 0.1 give 1.15, so φ2 governs; a load change of
    // 0.2 gives 1.3 and takes over.
    return std::max({k.fi2, 1 + k.fi5ka[1] * k.deltaf[1], 1 + k.fi5ka[2] * k.deltaf[2]});
}

// The order is the record's order, and katzsätze also reads entries 6 and 7 by index, so moving a
// value means changing both places. Entry 6 is held at 0 or more, which keeps the factor 1 + entry
// 6 from falling below 1.
std::array<float, 12> katzzeile(const Auftragseingaben& e, const Katzwerte& k) {
    return {std::max(last(k, 1, 3), last(k, 2, 3)),
            std::max({last(k, 3, 3), last(k, 4, 3), last(k, 5, 3), last(k, 6, 3)}),
            k.fi2,
            k.fi2c,
            k.fi3,
            k.fi5ka[2],
            std::max({0.0f, k.fi5ka[1] * k.deltaf[1], k.fi5ka[2] * k.deltaf[2]}),
            k.fi5ka[2] * k.deltaf[3],
            e.antrieb.fiL,
            e.basis.prüflaststatisch,
            e.basis.prüflastdynamisch,
            k.abwurfmasse};
}

// A portion P [kN] of an additional mass at c from the left support, levers e and v.
void massenanteil(float P, float c, float hebel, float v, float Li, Lasttabelle& t) {
    // Beyond the left support c is negative, so R is too and the moment gets the opposite sign to
    // a load in the span. P 10, c -1000 and Li 10000 give R -1, shear +1 and moment +5000. A mass
    // right over a support adds nothing.
    if (c <= 0) {
        const float R = P * c / Li;
        feld(t, 10, 2) -= R;
        feld(t, 10, 4) -= R * Li / 2;
    } else if (c >= Li) {
        const float R = P * (Li - c) / Li;
        feld(t, 10, 2) += R;
        feld(t, 10, 4) -= R * Li / 2;
    } else if (c <= Li / 2) {
        // R is the reaction of the support farther from the load, and R * Li / 2 the moment it
        // causes at mid-span. P 10 at c 2000 with Li 10000 gives R 2, shear -2 and moment -10000;
        // sagging moments are negative in groups 1 to 4.
        const float R = P * c / Li;
        feld(t, 1, 2) -= R;
        feld(t, 1, 4) -= R * Li / 2;
        feld(t, 1, 3) += R * hebel;
        // These two entries go straight to the mass group but are still forces; umrechnen divides
        // them by g later.
        feld(t, 5, 3) += v * R;
        feld(t, 5, 6) -= R;
    } else {
        const float R = P * (Li - c) / Li;
        feld(t, 1, 2) += R;
        feld(t, 1, 4) -= R * Li / 2;
        feld(t, 1, 3) -= R * hebel;
        feld(t, 5, 3) -= v * R;
        feld(t, 5, 6) += R;
    }
}

// Additional masses: point masses as one portion, distributed masses cut at the supports
// and at mid-span, each part a portion at its middle.
void zusatzmassen(const Auftragseingaben& e, float Li, Lasttabelle& t) {
    // Places are given from the girder's left end and massenanteil wants them from the left
    // support, hence the shift by e.a.
    for (const auto& [m, hebel, xm, v] : e.punktmassen)
        massenanteil(m * g / 1000, xm - e.a, hebel, v, Li, t);
    // The cut at mid-span keeps the moment there exact. A mass P over the whole span, taken as one
    // portion at the middle, would give P * Li / 4; as two halves at the quarter points it gives
    // the true P * Li / 8. The infinite outer limits catch what lies on the cantilevers, and since
    // a part is used only if bis > von, its ends stay finite.
    const float inf = INFINITY;
    const std::array<float, 5> schnitt{-inf, 0, Li / 2, Li, inf};
    for (const auto& [q, hebel, xs, xe, v] : e.streckenmassen) {
        // q is in kg per metre and lengths are in mm, so this is kN per mm: 100 kg/m gives
        // 0.000981, or 1.962 kN over 2000 mm.
        const float lambda = g * q / 1000000;
        for (std::size_t i = 0; i + 1 < schnitt.size(); ++i) {
            const float von = std::max(xs - e.a, schnitt[i]),
                        bis = std::min(xe - e.a, schnitt[i + 1]);
            if (bis > von) massenanteil(lambda * (bis - von), (von + bis) / 2, hebel, v, Li, t);
        }
    }
}

// Only the moment changes: equal loads at equal distances from both supports bend the girder
// evenly between them and leave no shear at mid-span.
void antriebe(const Auftragseingaben& e, Lasttabelle& t) {
    const float M = e.antrieb.antriebsmasse * g * e.antrieb.antriebslage / 1000;
    feld(t, 1, 4) -= M;
    if (e.antrieb.antriebsindex == 0) feld(t, 1, 4) -= M;  // four drives
}

// Splits the wheel loads of one position set: 1 to 6 go to g, 7 to 12 to h, both shifted to start
// at index 0.
Radstellung räder(const Katzwerte& k, int s) {
    Radstellung r;
    r.p = {ort(k, 1, s), ort(k, 2, s)};
    for (int j = 1; j <= 6; ++j) {
        r.g[static_cast<std::size_t>(j - 1)] = last(k, j, s);
        r.h[static_cast<std::size_t>(j - 1)] = last(k, j + 6, s);
    }
    r.L7 = k.katzL7;
    r.L8 = k.katzl8;
    r.L9 = k.KatzL9;
    return r;
}

// Wind sums for the last line of record G. They stay 0 for a crane in a hall, where wind is not
// called.
struct Windwerte {
    float gesamt = 0, träger = 0, torsion = 0;
};

// Fills group 9 at section x and returns the sums. It needs at least one trolley, because the wind
// on the load is shared equally among them; auftragsdateischreiben has checked that before.
Windwerte wind(const Auftragseingaben& e, float Li, Lasttabelle& t) {
    const float x = e.x, a = e.a, b = e.b;
    // Dynamic pressure in N/m² from the speed in m/s: 20 m/s gives 250.
    const float q = 0.625f * e.basis.windgeschwindigkeit * e.basis.windgeschwindigkeit;
    // No girder height enters here, so w and the values formed from it stand per mm of height.
    const float w = q * e.basis.cwkran / 1000000;
    const float FL = q * e.basis.cwlast * e.basis.lastwindfläche / 1000;
    const float FLn = FL / static_cast<float>(anzahl(e));
    feld(t, 9, 4) = (w * x * x / 2 - w * Li * x / 2) / 1000;
    feld(t, 9, 2) = (Li * w / 2 - w * x) / 1000;
    if (e.krantyp == Krantyp::einträgerHängekran) {
        // The cantilevers' wind moments at the two supports, w * a² / 2 and w * b² / 2, act
        // against the span's moment and are interpolated linearly at x. With a equal to b the
        // shear term vanishes.
        feld(t, 9, 4) += ((Li - x) * a * a + x * b * b) * w / 2000 / Li;
        feld(t, 9, 2) += (a * a - b * b) * w / 2000 / Li;
    }
    Windwerte werte;
    werte.gesamt = FL;
    for (int i = 0; i < anzahl(e); ++i) {
        const Katzwerte& k = e.katzen[static_cast<std::size_t>(i)];
        const float K = q * e.basis.cwkran * k.katzwindfläche / 1000;
        werte.gesamt += K;
        const float c = (ort(k, 1, 3) + ort(k, 2, 3)) / 2;
        const float lambda = e.krantyp == Krantyp::einträgerWinkelkatze ? k.KatzL9 : k.katzl8;
        const auto kraft = [&](float F, float hebel) {
            if (x >= c) {
                const float R = c * F / Li * 2;
                feld(t, 9, 5) -= (Li - x) * R;
                feld(t, 9, 1) += R;
                feld(t, 9, 3) += R * hebel;
                feld(t, 9, 7) += R;
            } else {
                const float R = F / Li * 2;
                feld(t, 9, 5) -= (Li - c) * x * R;
                feld(t, 9, 1) += c * R;
                feld(t, 9, 3) -= c * R * hebel;
                feld(t, 9, 7) -= c * R;
            }
        };
        kraft(K, k.katzL7);
        kraft(FLn, lambda);
        // Only the governing trolley gives the torsion, not the sum of the trolleys; for the angle
        // trolley it stays 0.
        if (i == e.k && e.krantyp != Krantyp::einträgerWinkelkatze)
            werte.torsion = (FLn * k.katzl8 + K * k.katzL7) * 0.5f;
    }
    // Taken over the whole girder with its cantilevers, not over the span alone.
    werte.träger = w * e.L / 1000;
    return werte;
}

// Groups 5 to 8 from groups 1 to 4 in mass units; the main table changes the shear's sign,
// a cantilever table does not.
void umrechnen(Lasttabelle& t, float querkraftvorzeichen) {
    for (int j = 1; j <= 4; ++j) {
        feld(t, j + 4, 5) = -feld(t, j, 4) / g;
        feld(t, j + 4, 1) = querkraftvorzeichen * feld(t, j, 2) / g;
        for (int c : {3, 6, 7}) feld(t, j + 4, c) /= g;
    }
}

// Writes column by column, in each the dead load group, the n hoist load groups and then their
// mass twins. No counts are written: with two trolleys a reader must expect 7 * 6 = 42 lines,
// taking n from record B.
void tabelleschreiben(project::Auftragsschreiber& s, Lasttabelle& t, int n) {
    for (int c = 1; c <= 7; ++c) {
        s.zeile(feld(t, 1, c));
        for (int i = 2; i <= n + 1; ++i) s.zeile(feld(t, i, c));
        s.zeile(feld(t, 5, c));
        for (int i = 6; i <= n + 5; ++i) s.zeile(feld(t, i, c));
    }
}

// A cantilever's table at section s; links the left one, with the trolleys against the left
// end stops, else the right one against the right.
Lasttabelle kragarmtabelle(const Auftragseingaben& e, bool links) {
    Lasttabelle t{};
    // The section lies half an end carriage's width outside the support: a 1000 and bk 300 put it
    // at 850 from the left end. Loads between the section and the near girder end count.
    const float s = links ? e.a - e.bk / 2 : e.L - e.b + e.bk / 2;
    const float vz = links ? 1.0f : -1.0f;  // sign of the shears and levers
    for (const auto& [m, hebel, xm, v] : e.punktmassen) {
        if (links ? !(xm < s) : !(xm > s)) continue;
        const float F = m * g / 1000;
        feld(t, 1, 4) += (links ? s - xm : xm - s) * F;
        feld(t, 1, 2) += vz * F;
        feld(t, 1, 3) += vz * F * hebel;
    }
    for (const auto& [q, hebel, xs, xe, v] : e.streckenmassen) {
        const float lambda = g * q / 1000000;
        if (links && xs < s) {
            // A mass reaching past the section is cut there. From 0 to 5000 with the section at
            // 850, 850 mm count, at a lever of 425.
            const float ende = std::min(xe, s);
            const float P = (ende - xs) * lambda;
            feld(t, 1, 4) += (s - (ende + xs) / 2) * P;
            feld(t, 1, 2) += P;
            feld(t, 1, 3) += P * hebel;
        } else if (!links && xe > s) {
            const float anfang = std::max(xs, s);
            const float P = (xe - anfang) * lambda;
            feld(t, 1, 4) += (anfang + (xe - anfang) / 2 - s) * P;
            feld(t, 1, 2) -= P;
            feld(t, 1, 3) -= P * hebel;
        }
    }
    const int fall = links ? 1 : 2;
    for (int i = 0; i < anzahl(e); ++i) {
        const Katzwerte& k = e.katzen[static_cast<std::size_t>(i)];
        for (int w = 1; w <= 2; ++w) {
            // The set pushes the trolleys towards this cantilever; wheels inside the section are
            // skipped, as the girder beyond it does not carry them.
            const float p = ort(k, w, fall);
            if (links ? !(p <= s) : !(p >= s)) continue;
            const float d = links ? s - p : p - s;
            // Wheels w and w + 2 are the dead and hoist part at the same place, doubled for the
            // two wheels there. The dead part joins group 1, the hoist part the trolley's own
            // group.
            const float Wo = 2 * last(k, w, fall), Wh = 2 * last(k, w + 2, fall);
            const float R = last(k, w, fall) / e.L * 2;
            feld(t, 1, 4) += Wo * d;
            feld(t, 1, 2) += vz * Wo;
            feld(t, 5, 3) += vz * R * k.katzL7;
            feld(t, 5, 7) += vz * R;
            feld(t, i + 2, 4) += Wh * d;
            feld(t, i + 2, 2) += vz * Wh;
            feld(t, i + 6, 3) += vz * Wh * k.katzl8;
            feld(t, i + 6, 7) += vz * Wh;
        }
    }
    umrechnen(t, 1);
    return t;
}

// The ten slices of a distributed mass: their middles and their masses [kg].
template <class F>
void scheiben(const std::array<float, 5>& m, F&& f) {
    const float xs = m[2], xe = m[3];
    const float P = (xe - xs) * m[0] / 1000;
    // A mass of 50 kg/m from 0 to 1000 weighs 50 kg and becomes ten slices of 5 kg at 50, 150 and
    // so on to 950.
    for (int j = 1; j <= 10; ++j) f(xs + (xe - xs) / 10 * (static_cast<float>(j) - 0.5f), P / 10);
}

struct Durchbiegungssummen {
    double zusatz = 0, eigen = 0, nutz = 0;
};

// For a hanging crane, only masses between the supports count here; those outside go to
// kragarmdurchbiegung. The sums run in double and are narrowed to float on writing, so small terms
// are not lost beside large ones.
Durchbiegungssummen durchbiegungssummen(const Auftragseingaben& e, float Li) {
    Durchbiegungssummen d;
    for (const auto& m : e.punktmassen) {
        const float xm = m[2];
        if (e.krantyp != Krantyp::einträgerHängekran)
            d.zusatz += punktmassendurchbiegung(Li, xm, m[0]);
        else if (e.a <= xm && xm <= e.a + Li)
            d.zusatz += punktmassendurchbiegung(Li, xm - e.a, m[0]);
    }
    for (const auto& m : e.streckenmassen) {
        if (e.krantyp != Krantyp::einträgerHängekran) {
            d.zusatz += streckenmassendurchbiegung(Li, m[2], m[3], m[0]);
            continue;
        }
        scheiben(m, [&](float c, float masse) {
            if (e.a <= c && c <= e.a + Li)
                d.zusatz += static_cast<double>(masse * g) *
                            project::durchbiegungshilfswert(Li, c - e.a) / 6;
        });
    }
    for (int i = 0; i < anzahl(e); ++i) {
        const Katzwerte& k = e.katzen[static_cast<std::size_t>(i)];
        // Share of the hoisted mass that belongs to the trolley itself. With katzlam 200 and
        // lastwert 1800 it is 0.1: a tenth of the hoist wheel load counts as dead load, the rest
        // as payload. nullteiler has refused a sum of 0.
        const float rho = k.katzlam / hubmasse(k);
        for (int w = 1; w <= 2; ++w) {
            const float H = project::durchbiegungshilfswert(Li, ort(k, w, 3));
            const float gw = last(k, w, 3), hw = last(k, w + 2, 3);
            d.eigen += static_cast<double>((k2(e) * gw + k2(e) * rho * hw) * H / 6 * 1000);
            d.nutz += static_cast<double>(k2(e) * (1 - rho) * hw * H / 6 * 1000);
        }
    }
    return d;
}

struct Kragarmdurchbiegung {
    float U = 0, T = 0;
    double faktor = 0;
};

Kragarmdurchbiegung kragarmdurchbiegung(const Auftragseingaben& e, float Li) {
    Kragarmdurchbiegung k;
    const auto kraft = [&](float c, float gewicht, float X) {
        float u = 0;
        if (c < e.a)
            u = e.a - c;
        else if (c > e.a + Li)
            u = c - e.a - Li;
        else
            return;
        // A load at overhang u turns the support with the moment u * weight, which lifts mid-span
        // in proportion to Li² / 16; hence the minus sign.
        k.U -= u * Li * Li * gewicht / 16;
        k.T += u * u / (Li * Li) * (u / Li + 1) * 16 * X;
    };
    for (const auto& m : e.punktmassen) kraft(m[2], m[0] * g, m[0]);
    for (const auto& m : e.streckenmassen)
        scheiben(m, [&](float c, float masse) { kraft(c, masse * g, masse * g); });
    const double alpha = static_cast<double>(e.a) / Li, beta = static_cast<double>(e.b) / Li;
    k.faktor = 16 * ((alpha * alpha / 3 + alpha * alpha * alpha / 4) * e.a +
                     (beta * beta / 3 + beta * beta * beta / 4) * e.b);
    return k;
}

// The section moments of record H3, each times risk.
std::array<float, 4> schnittmomente(const Auftragseingaben& e, float Li) {
    const float x = e.x, fi5 = e.antrieb.fi5kr;
    float M3 = 0, M3m = 0, Me = 0, Mem = 0;
    const auto moment = [&](float p, float W) {
        // Moment at x from a load W at p on a simple beam. With Li 10, x 4 and W 10, p 2 gives 12
        // and p 6 gives 16. Both forms agree at p = x.
        return p < x ? p * W / Li * (Li - x) : x * (Li - p) * W / Li;
    };
    for (int i = 0; i < anzahl(e); ++i) {
        const Katzwerte& k = e.katzen[static_cast<std::size_t>(i)];
        const float phi = dynamik(k);
        for (int U = 1; U <= 2; ++U) {
            const float p = ort(k, U, 3);
            M3 += moment(p, (1.1f * last(k, U, 3) + phi * last(k, U + 2, 3)) * k2(e));
            // Load in kN divided by g gives tonnes, which is why the additional masses below are
            // divided by 1000 before they are added.
            M3m += moment(p, fi5 * (last(k, U, 3) + last(k, U + 2, 3)) / g * k2(e));
        }
        // The first trolley stands at the left end and the others at the right, so each group's
        // moment is taken from its own side of x.
        const int fall = i == 0 ? 1 : 2;
        for (int w = 1; w <= 2; ++w) {
            const float p = ort(k, w, fall) - e.a;
            const float gw = last(k, w, fall);
            // Scales the trolley's dead wheel load up to include katzlam: katzmasse 1000 and
            // katzlam 200 give 1.2. nullteiler has refused a katzmasse of 0.
            const float W = 1.1f * gw * (k.katzmasse + k.katzlam) / k.katzmasse * k2(e);
            const float Wm = fi5 * gw * (k.katzmasse + k.katzlam) / (k.katzmasse * g) * k2(e);
            if (i == 0) {
                Me += p * W / Li * (Li - x);
                Mem += p * Wm / Li * (Li - x);
            } else {
                Me += (Li - p) * W / Li * x;
                Mem += (Li - p) * Wm / Li * x;
            }
        }
    }
    float massen = 0;
    for (const auto& m : e.punktmassen) {
        // c is measured from the left support. Point masses on the cantilevers fail both
        // conditions and add nothing.
        const float xm = m[2], mm = m[0] * fi5 / 1000, c = xm - e.a;
        if (e.a < xm && c < x)
            massen += (Li - x) * mm * c / Li;
        else if (c >= x && xm < e.a + Li)
            massen += (Li - c) * x * mm / Li;
    }
    for (const auto& m : e.streckenmassen) {
        const float P = (m[3] - m[2]) * m[0] / 1000000 * fi5, c = (m[2] + m[3]) / 2 - e.a;
        massen += c < x ? (Li - x) * P * c / Li : (Li - c) * x * P / Li;
    }
    M3m += massen;
    Mem += massen;
    const float r = e.basis.risikobeiwert;
    return {M3 * r, M3m * r, Me * r, Mem * r};
}

// Record A9: a cantilever's wheel flag is 0 when a wheel stands less than 500 mm inside it.
std::array<int, 2> kragarmradflags(const Auftragseingaben& e) {
    std::array<int, 2> f{1, 1};
    for (int i = 0; i < anzahl(e); ++i) {
        const Katzwerte& k = e.katzen[static_cast<std::size_t>(i)];
        for (int w = 1; w <= 2; ++w) {
            // With a 1500 and bk 300 the section is at 1350. A wheel at 1000 is 350 outside it and
            // clears the flag; one exactly at the section, or 500 or more outside, leaves it at 1.
            const float dl = e.a - e.bk / 2 - ort(k, w, 1);
            if (dl > 0 && dl < 500) f[0] = 0;
            const float dr = e.b - e.bk / 2 - (e.L - ort(k, w, 2));
            if (dr > 0 && dr < 500) f[1] = 0;
        }
    }
    return f;
}

// Number of rows nahtgrenzen reads from e.naht, starting at row 1, so the table must reach at
// least this index.
int nahtdetailzahl(const Auftragseingaben& e) {
    return e.krantyp == Krantyp::einträgerWinkelkatze && core::unterWinkelkatzträgern(e.qtyp) ? 23
                                                                                              : 22;
}

// Largest strut count of the trolleys, but at least 2, which also covers an empty list.
int strebenzahl(const Auftragseingaben& e) {
    float n = 2;
    for (const auto& s : e.streben) n = std::max(n, s[0]);
    return static_cast<int>(n);
}

rules::Meldung null(std::string name) { return {meldungAuftragsnull, std::move(name)}; }
// A trolley's value, named with the trolley's place.
rules::Meldung katzennull(const char* wert, std::size_t i) {
    return null(wert + (" (" + std::to_string(i + 1) + ")"));
}

// A value the records divide by that is 0, named.
std::optional<rules::Meldung> nullteiler(const Auftragseingaben& e) {
    if (e.L == 0) return null("L");
    if (stützweite(e) == 0) return null("Li");
    for (std::size_t i = 0; i < e.katzen.size(); ++i) {
        if (e.katzen[i].katzmasse == 0) return katzennull("W1", i);
        if (hubmasse(e.katzen[i]) == 0) return katzennull("W2 + W3", i);
    }
    if (e.antrieb.schi == 0) return null("ξ");
    if (e.antrieb.uMax == 0) return null("Umax");
    return std::nullopt;
}

}  // namespace

namespace {

using project::Auftragsschreiber;

// The trolleys at section x, used both for the main table and for the largest wheel load pair, so
// the two rest on the same positions.
std::vector<Radstellung> mittenräder(const Auftragseingaben& e) {
    std::vector<Radstellung> r;
    for (int i = 0; i < anzahl(e); ++i)
        r.push_back(räder(e.katzen[static_cast<std::size_t>(i)], 3));
    return r;
}

// Steps 1 to 5: the main table with its mass values; the wind records' values.
Lasttabelle haupttabelle(const Auftragseingaben& e, Windwerte& w) {
    const float Li = stützweite(e);
    Lasttabelle t{};
    zusatzmassen(e, Li, t);
    antriebe(e, t);
    katzräderauflasten(mittenräder(e), e.x, Li, e.L, t, e.krantyp);
    if (!e.basis.halle) w = wind(e, Li, t);
    umrechnen(t, -1);
    return t;
}

void kopfsätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    s.satz("A");
    const float Li = stützweite(e);
    // The sign tells the reader the crane type: positive for the bottom flange trolley, negative
    // for the others. The next line then separates those: art for the angle trolley, 2 for the
    // hanging crane.
    s.zeile(e.krantyp == Krantyp::einträgerUntergurtkatze ? e.L : -e.L);
    if (e.krantyp == Krantyp::einträgerWinkelkatze) s.ganzzeile(e.art);
    if (e.krantyp != Krantyp::einträgerHängekran) return;
    s.ganzzeile(2);
    float w1 = 0;
    for (const Katzwerte& k : e.katzen) w1 += k.katzmasse;
    for (float v :
         {e.a, e.b, Li, e.bk / 2, w1, (e.a * (Li + e.a) / 2 - e.b * (Li + e.b) / 2) / e.L / Li})
        s.zeile(v);
    const auto f = kragarmradflags(e);
    s.g(f[0]).g(f[1]).ende();
}

void katzsätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    s.satz("B");
    const bool winkel = e.krantyp == Krantyp::einträgerWinkelkatze;
    const int n = anzahl(e);
    s.zeile(e.x);
    s.ganzzeile(n);
    for (int i = 0; i < n; ++i) {
        for (float v : katzzeile(e, e.katzen[static_cast<std::size_t>(i)])) s.z(v);
        s.ende();
    }
    const Katzwerte& K = e.katzen[static_cast<std::size_t>(e.k)];
    const auto zeile = katzzeile(e, K);
    std::vector<float> L10;
    // L10 stays empty for the angle trolley, and its largest pair is written without the two
    // moments.
    if (!winkel)
        for (int i = 0; i < n; ++i) L10.push_back(e.katzen[static_cast<std::size_t>(i)].katzL10);
    const Radlastpaar paar = größtesradlastpaar(mittenräder(e), L10, e.basis.risikobeiwert);
    // Indices start at 0 in the program and at 1 in the file.
    s.g(e.k + 1);
    if (!winkel) s.z(e.katzen[static_cast<std::size_t>(e.k2)].KatzL9);
    s.z(1 + zeile[6]).z(K.fi2c).z(1 + zeile[7]).ende();
    s.z(paar.eigen).z(paar.hub);
    if (!winkel)
        s.z(paar.eigenmoment).z(paar.hubmoment);
    else
        s.z(e.katzen.back().katzraddm);
    s.ende();
    if (!winkel)
        for (int i = 0; i < n; ++i) s.zeile(e.katzen[static_cast<std::size_t>(i)].KatzL9);
    if (!winkel || e.art != 1) return;
    // A governing trolley without a strut entry yields zeros instead of reading past the list.
    const auto strebe = static_cast<std::size_t>(e.k) < e.streben.size()
                            ? e.streben[static_cast<std::size_t>(e.k)]
                            : std::array<float, 2>{};
    s.g(core::truncateTo<int>(strebe[0]).value_or(0)).z(strebe[1]);
    s.z(K.katzL7).z(K.katzl8).z(K.KatzL9).z(K.katzL10).ende();
}

void massensätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    s.satz("C");
    float mH = 0, w2 = 0;
    for (const Katzwerte& k : e.katzen) {
        mH += hubmasse(k);
        w2 += k.katzlam;
    }
    const project::Antriebswerte& an = e.antrieb;
    for (float v : {e.totmasse, mH, w2, an.acc, an.verz, an.fantr, an.fbrems, an.fnotaus, an.fi5kr,
                    e.basis.klassenfaktor, e.basis.risikobeiwert})
        s.z(v);
    s.ende();
    s.satz("C2");
    s.g(an.starreführung);
    const auto puffer = pufferwerte(an.fpumax, an.uMax, an.schi, an.vmax, an.vpuffer);
    if (puffer)
        s.z(puffer->C).z(puffer->xi).z(puffer->fi7).z(puffer->energie);
    else
        s.z(NAN);
    s.ende();
}

void kragarmsätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    s.satz("E");
    const bool tabellen = !(e.a < 0.2f * stützweite(e) && e.b < 0.2f * e.L);
    s.ganzzeile(tabellen ? 1 : 0);
    if (!tabellen) return;
    // Left comes before right, each with its own flag, and a table follows only a 1. With a 2500,
    // b 100 and Li 10000 the record reads 1, then 1 and the left table, then 0.
    for (bool links : {true, false}) {
        const bool da = (links ? e.a : e.b) >= 200;
        s.ganzzeile(da ? 1 : 0);
        if (!da) continue;
        Lasttabelle k = kragarmtabelle(e, links);
        tabelleschreiben(s, k, anzahl(e));
    }
}

void durchbiegungssätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    s.satz("F");
    const float Li = stützweite(e);
    const Durchbiegungssummen d = durchbiegungssummen(e, Li);
    s.z(static_cast<float>(d.zusatz)).z(static_cast<float>(d.eigen)).z(static_cast<float>(d.nutz));
    s.ende();
    if (e.krantyp != Krantyp::einträgerHängekran) return;
    const Kragarmdurchbiegung k = kragarmdurchbiegung(e, Li);
    s.z(k.U).z(k.T).z(static_cast<float>(k.faktor)).ende();
}

void windsätze(Auftragsschreiber& s, const Auftragseingaben& e, Lasttabelle& t,
               const Windwerte& w) {
    s.satz("G");
    s.ganzzeile(e.basis.halle ? 0 : 1);
    if (!e.basis.halle) {
        for (int c = 1; c <= 7; ++c) s.zeile(feld(t, 9, c));
        s.z(w.gesamt).z(w.träger).z(w.torsion).ende();
    }
    // Group 10 holds mass loads, not wind, so a hanging crane gets it in a hall as well.
    if (e.krantyp == Krantyp::einträgerHängekran)
        for (int c = 1; c <= 7; ++c) s.zeile(feld(t, 10, c));
}

void ermüdungssätze(Auftragsschreiber& s, const Auftragseingaben& e,
                    const std::vector<float>& grenzen) {
    s.satz("H");
    std::vector<Radlasten> dynamisch;
    for (const Katzwerte& k : e.katzen) {
        Radlasten r;
        for (int j = 1; j <= 6; ++j) r.g[static_cast<std::size_t>(j - 1)] = last(k, j, 1);
        r.phi = dynamik(k);
        // The angle trolley's hoist load is not halved, as in the fatigue chapter.
        r.L10 = e.krantyp == Krantyp::einträgerWinkelkatze ? 0 : k.katzL10;
        dynamisch.push_back(r);
    }
    const float risiko = e.basis.risikobeiwert;
    s.zeile(größtedynamischeradlast(dynamisch, risiko));
    // An evenly spread weight G bends the span by G * Li / 8. The weight itself is left out, so
    // this is a factor to multiply by it, brought to mass units by g and raised by φ5 and the risk
    // coefficient.
    s.zeile(stützweite(e) / 8 / g * e.antrieb.fi5kr * risiko);
    for (float v : schnittmomente(e, stützweite(e))) s.z(v);
    s.ende();
    s.satz("I");
    // The count goes first because the number of limits depends on the crane type and section.
    s.ganzzeile(static_cast<int>(grenzen.size()));
    for (float v : grenzen) s.zeile(v);
}

void schlusssätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    s.satz("J");
    s.ganzzeile(e.v2025 ? 1 : 0);
    s.t(e.bearbeiter).ende();
    s.t(e.datum).ende();
}

// Crane type 1, after the date so that older readers stop before it: the moments of the
// governing wheel pair's loads (times risk, as the pair itself) and the governing trolley's
// levers L7, L8, L9, L10, its horizontal wheels' edge distance and count (at least 1), from which
// the optimiser forms the report's wheel values on each candidate's top flange.
void winkelradsätze(Auftragsschreiber& s, const Auftragseingaben& e) {
    if (e.krantyp != Krantyp::einträgerWinkelkatze) return;
    s.satz("K");
    // The callback takes the trolley from 0 but the wheel from 1, and reads set 3, the position
    // for section x.
    const auto paar = statics::maßgebendesradpaar(anzahl(e), [&e](int t, int j) {
        return e.katzen[static_cast<std::size_t>(t)].radlast[static_cast<std::size_t>(j)][3];
    });
    const float risiko = e.basis.risikobeiwert;
    const Katzwerte& K = e.katzen[static_cast<std::size_t>(e.k)];
    const auto strebe = static_cast<std::size_t>(e.k) < e.streben.size()
                            ? e.streben[static_cast<std::size_t>(e.k)]
                            : std::array<float, 2>{};
    // Rounded and then held at 1 or more: 2.6 gives 3, and a missing strut entry gives 1.
    const int zahl = std::max(1, core::truncateTo<int>(std::round(strebe[0])).value_or(0));
    s.z(paar.X1 * risiko).z(paar.X2 * risiko);
    s.z(K.katzL7).z(K.katzl8).z(K.KatzL9).z(K.katzL10).z(strebe[1]).g(zahl).ende();
}

// The fatigue limits of the weld details; none with the detail named.
std::optional<std::vector<float>> nahtgrenzen(const Auftragseingaben& e, std::string& detail) {
    std::vector<std::array<float, 3>> details;
    for (int j = 1; j <= nahtdetailzahl(e); ++j) {
        const auto& z = e.naht[static_cast<std::size_t>(j)];
        details.push_back({z[1], z[2], z[3]});
    }
    return ermüdungsgrenzwerte(details, e.swert[0], e.swert[1], strebenzahl(e), detail);
}

}  // namespace

// A result with ok false and no message means there was no trolley or an index lay outside the
// trolleys; the other refusals before writing carry a message. The index checks come first because
// the record writers use e.k and e.k2 without testing them.
Auftragsergebnis auftragsdateischreiben(const fs::path& datei, const Auftragseingaben& e) {
    Auftragsergebnis erg;
    erg.art = e.art;
    if (e.katzen.empty() || e.k < 0 || e.k >= anzahl(e) || e.k2 < 0 || e.k2 >= anzahl(e))
        return erg;
    if ((erg.meldung = nullteiler(e))) return erg;
    std::string detail;
    const auto grenzen = nahtgrenzen(e, detail);
    if (!grenzen) {
        erg.meldung = null("Detail " + detail);
        return erg;
    }
    Windwerte w;
    Lasttabelle t = haupttabelle(e, w);

    Auftragsschreiber s(datei);
    // The sequence of these calls is the file format. A reader works through it in order and finds
    // n in record B before the tables that depend on it.
    kopfsätze(s, e);
    katzsätze(s, e);
    massensätze(s, e);
    s.satz("D");
    tabelleschreiben(s, t, anzahl(e));
    if (e.krantyp == Krantyp::einträgerHängekran) kragarmsätze(s, e);
    durchbiegungssätze(s, e);
    windsätze(s, e, t, w);
    ermüdungssätze(s, e, *grenzen);
    schlusssätze(s, e);
    winkelradsätze(s, e);
    if (s.nichtendlich) {
        erg.meldung = rules::Meldung(meldungAuftragsunendlich, s.nichtendlichersatz);
        return erg;  // the temporary file goes, the earlier file stays
    }
    erg.ok = s.schliessen();
    return erg;
}

namespace {

bool basisdatenlesen(const fs::path& pathakt, Auftragseingaben& e) {
    const auto basis = einträgerbasiswerte(pathakt);
    if (!basis) return false;
    e.basis = *basis;
    e.L = static_cast<float>(e.basis.span);
    return true;
}

// The end carriage by crane type: its width; its mass joins the dead mass.
bool kopfträgerlesen(const Auftragsprojekt& p, const Kranstatik& kd, Auftragseingaben& e) {
    if (p.krantyp == Krantyp::einträgerHängekran) {
        std::error_code f;
        const fs::path datei = p.db.pathdbhkt / kd.ktname;
        // The error code form of the test turns an inaccessible path into a plain false instead of
        // an exception.
        if (kd.ktname.empty() || !fs::is_regular_file(datei, f)) return false;
        const auto w = project::hktlesen(datei, kd.radstand, kd.führung, e.totmasse);
        if (w) e.bk = w->ktrbreite;
        return w.has_value();
    }
    const auto satz = kopftrsatz(p.db, kd.ktname);
    if (!satz) return false;
    if (satz->hprofil) {
        const auto w = project::HProfktlesenET(satz->datei, kd.radstand, kd.führung, e.totmasse);
        if (w) e.bk = w->ktrbreite;
        return w.has_value();
    }
    const auto w = ktlesenET(satz->datei, kd.radstand, kd.führung, e.totmasse);
    if (w) e.bk = w->ktrbreite;
    return w.has_value();
}

}  // namespace

// The steps build on each other: L from the base data, the cantilevers from the statics, the
// carriage width, the trolleys placed with these, and last the drives, which need the final
// masses. Any failed step returns nothing; meldung is set only when a trolley without hoisted mass
// was the cause.
std::optional<Auftragseingaben> auftragswertesammeln(const Auftragsprojekt& p,
                                                     std::optional<rules::Meldung>& meldung) {
    Auftragseingaben e;
    e.krantyp = p.krantyp;
    e.qtyp = p.qtyp;
    e.v2025 = p.v2025;
    e.bearbeiter = p.bearbeiter;
    e.datum = p.datum;
    if (!basisdatenlesen(p.pathakt, e)) return std::nullopt;

    const Kranstatik kd = kranstatiklesen(p.pathakt, p.db, p.krantyp);
    if (!kd.ok) return std::nullopt;
    if (p.krantyp == Krantyp::einträgerHängekran) {
        e.a = kd.kragarm1;
        e.b = kd.kragarm2;
    }
    e.punktmassen = kd.punktmassen;
    e.streckenmassen = kd.vertMassen;
    e.totmasse = kd.gesamtmasse;

    // A caller may supply the weld data through the function p.nahtdaten; without one they are
    // loaded from the project folder.
    const project::Nahtdatenladung naht =
        p.nahtdaten ? p.nahtdaten() : project::nahtdatenladen(p.pathakt, p.pathdbregeln, false);
    e.naht = naht.tabelle;
    e.swert = naht.swert;

    if (!kopfträgerlesen(p, kd, e)) return std::nullopt;

    Katzauftrag ka;
    ka.krantyp = p.krantyp;
    for (int i = 0; i < kd.anzahlkatzen && i < 3; ++i) {
        ka.katzname.push_back(kd.katzname[static_cast<std::size_t>(i)]);
        ka.katzrichtung.push_back(kd.katzrichtung[static_cast<std::size_t>(i)]);
    }
    ka.span = e.L;
    ka.stützweite = stützweite(e);
    ka.ktrbreite = e.bk;
    ka.pufferstoptxt = kd.pufferstop;
    // The running sum starts with girder and carriage; the trolley reader works on it, and the
    // result goes back to e.totmasse below.
    project::Massensummen summen{e.totmasse, 0, 0};
    const Berichtsdateien katzen = katzdateienlesen(p.db, p.krantyp, ka.katzname);
    const auto gruppe = katzlesen(p.db, ka, summen, katzen);
    if (!gruppe) {
        // The trolley reader refuses a record without hoisted mass: name it.
        for (std::size_t i = 0; i < ka.katzname.size() && !meldung; ++i) {
            // The record is read again only to explain the failure. The loop ends at the first
            // trolley whose two masses add up to 0, so the message names that one.
            const auto satz = katzsatz(p.db, p.krantyp, ka.katzname[i], katzen);
            if (satz && satz->werte[2] + satz->werte[3] == 0) meldung = katzennull("W2 + W3", i);
        }
        return std::nullopt;
    }
    e.totmasse = summen.gesamtmasse;
    e.katzen = gruppe->katzen;
    e.x = gruppe->radortmax;
    // Kept parallel to e.katzen, so that the governing index e.k also picks the right strut entry.
    for (std::size_t i = 0; i < e.katzen.size(); ++i)
        e.streben.push_back({gruppe->stanzahl[i], gruppe->absti[i]});
    if (p.krantyp == Krantyp::einträgerWinkelkatze) {
        const auto stop = katzlesenpufferstop(p.db, ka.katzname.front(), katzen);
        if (!stop) return std::nullopt;
        e.art = stop->orientierung;
    }
    // The search needs the finished trolleys and x; its two indices are checked again before
    // writing.
    Katzsuche such;
    suchetabellenindex(e.katzen, e.x, p.krantyp, such);
    e.k = such.katzindex;
    e.k2 = such.katzindex2;

    const fs::path antriebe = p.pathakt / "Antriebsdaten";
    std::error_code f;
    Kranradlasten kranradlast;
    // The file test comes first and spares the reader a missing file. Without drive data nothing
    // is returned, as the mass and moment records depend on them.
    if (!fs::is_regular_file(antriebe, f) ||
        !antriebslesen(antriebe, kd.anzahlkatzen, e.totmasse, summen.gesamtlastmasse, kranradlast,
                       1, e.antrieb))
        return std::nullopt;
    return e;
}

// Where gathering fails, the result keeps ok false and whatever message was found, and no output
// file is touched.
Auftragsergebnis auftragswerteschreiben(const Auftragsprojekt& p) {
    Auftragsergebnis erg;
    const auto e = auftragswertesammeln(p, erg.meldung);
    if (!e) return erg;
    return auftragsdateischreiben(p.pathopt / "auftragswerte0.dat", *e);
}

std::optional<project::Statikbasiswerte> einträgerbasiswerte(const fs::path& pathakt) {
    project::Basisdaten b;
    if (!project::basisdatenlesen(pathakt / "Basisdaten", b, project::einträgerformat).ok())
        return std::nullopt;
    // b.wert must not hold more than these 18 entries, since the copy does not check the target's
    // size.
    std::array<std::string, 18> wert;
    std::copy(b.wert.begin(), b.wert.end(), wert.begin());
    project::Statikbasiswerte basis;
    project::statikbasiswerte(wert, b.Ptext, b.ortsbool[1], basis);
    return basis;
}

}  // namespace torvel::solo
