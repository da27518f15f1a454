/*
 * Builds the mid-span deflections and natural frequencies of one girder by adding up beam
 * formulas. metergewichtlesen supplies the section values and lastanteilverschieben prepares the
 * wheel loads; both go into the input of durchbiegungen, which adds own weight and additional
 * masses first, then the trolleys, then the hoist load. It turns these deflections back into
 * equivalent masses, and the masses give the frequencies. Lengths are in mm and forces in N, while
 * wheel loads arrive in kN and are multiplied by 1000.
 */
#include "project/compute/Durchbiegung.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Feldfolge.h"
#include "core/Girdersatz.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "project/files/Transportsaetze.h"
#include "statics/Schienenliste.h"

namespace torvel::project {

namespace {

// In N/mm². The coefficient 25762500 of the horizontal frequency is 125 times this value written
// out, so the two must change together.
constexpr float E = 206100.0f;
constexpr float g = 9.81f;

// Area of the A-rail numbered -br; 0 when the list does not hold it.
float aschienenfläche(const std::filesystem::path& pathtext, float br) {
    const auto werte = leseASchiene(pathtext, "A" + core::strTextSingle(-br).substr(1));
    return werte ? schienenwert(*werte, 6) : 0.0f;
}

float R(float x) { return std::nearbyint(10.0f * x) / 10.0f; }

// The additional masses of the span; on a cantilever of a suspension crane a load lifts the
// span and adds to the cantilever mass term.
struct Spannweitenlasten {
    bool kragarme;
    float L, a1, EI;
    float w0, uk, Mk;

    // P at the overhang e puts the moment P·e on the support and lifts mid-span by P·e·L²/(16 EI),
    // hence the minus. Mk grows by 16·(e/L)²·(e/L + 1) times mkfaktor; e/L = 0.2 gives 0.768.
    void kragarm(float P, float e, float mkfaktor) {
        uk = uk - L * L * P * e / (16 * EI);
        Mk = Mk + (e / L) * (e / L) * (e / L + 1) * 16 * mkfaktor;
    }
    // With cantilevers x counts from the tip of the left one, so the span reaches from a1 to a1 +
    // L. A load exactly on a support takes the span branch, where the factor is 0.
    void punktlast(float x, float P, float mkfaktor) {
        if (!kragarme) {
            w0 += durchbiegungshilfswert(L, x) * P / (6 * EI);
        } else if (x >= a1 && x <= L + a1) {
            w0 += durchbiegungshilfswert(L, x - a1) * P / (6 * EI);
        } else if (x < a1) {
            kragarm(P, a1 - x, mkfaktor);
        } else {
            kragarm(P, x - a1 - L, mkfaktor);
        }
    }
};

}  // namespace

float durchbiegungshilfswert(float L, float x) {
    float d, d1;
    // d is the distance to the nearer support and d1 to the farther one. L = 10 and x = 5 give
    // 5·(5·15/2 − 12.5) = 125, and 125/6 is L³/48, the familiar case of a central load.
    if (x >= L / 2) {
        d1 = x;
        d = L - x;
    } else {
        d1 = L - x;
        d = x;
    }
    return d * (d1 * (d + L) / 2 - L * L / 8);
}

std::optional<Metergewichtwerte> metergewichtlesen(const std::filesystem::path& girder,
                                                   const std::filesystem::path& pathtext,
                                                   const core::Bytequelle& bytes) {
    auto l = trägermassenlesen(girder, bytes);
    if (!l) return std::nullopt;
    // Each value taken is a number of the file; the first that is none or missing spoils all.
    core::Feldnahme f;
    Metergewichtwerte w;
    const auto querschnittswerte = [&f, &w](const core::Gelesene& feld,
                                            const std::vector<std::string>& werte) {
        const auto wert = [&](std::size_t i) {
            // A list that is too short hands over a null field, which counts as missing.
            return i < werte.size() ? feld(werte[i]) : nullptr;
        };
        w.A = f.zahl(wert(0));
        w.Iy = f.zahl(wert(4));
        w.Iz = f.zahl(wert(5));
    };
    if (l->gewalzt()) {
        const core::Walzträgersatz& s = l->walz.satz;
        const core::Gelesene feld(core::walzträgerfelder(l->walz));
        // The number itself is not needed; taking it makes a file without a number here fail.
        f.zahl(feld(s.winkel));
        float br = 0;
        if (core::walzprofilMitSchiene(l->code)) {
            f.zahl(feld(s.schiene[0]));
            br = f.zahl(feld(s.schiene[1]));
        }
        querschnittswerte(feld, s.werte);
        // No diaphragms: the volume is 0, and the spacing is 1 because durchbiegungen divides by
        // it.
        w.Vd = 0;
        w.sd = 1;
        if (core::walzprofilMitSchiene(l->code) && br < 0) w.A += aschienenfläche(pathtext, br);
        if (!f.gut()) return std::nullopt;
        return w;
    }
    const core::Querschnittscode code = l->code;
    const core::Girdersatz& s = l->kasten.satz;
    const core::Gelesene feld(core::girderfelder(l->kasten));
    const float alpha = f.zahl(feld(s.winkel));
    const float hw = f.zahl(feld(s.HS));
    const float bd = f.zahl(feld(s.AS));
    const int flag = core::überUntergurtkästen(code) ? s.mittragend : 0;
    float As3 = 0, Hs3 = 0;
    if (core::zweizellig(code)) {
        Hs3 = f.zahl(feld(s.zelle[2]));
        As3 = f.zahl(feld(s.zelle[4]));
    }
    const float td = f.zahl(feld(s.boxen[0]));
    w.sd = f.zahl(feld(s.boxen[1]));
    const float hr = f.zahl(feld(s.boxen[2]));
    const float br = f.zahl(feld(s.boxen[3]));
    f.zahl(l->schweißmarke ? &*l->schweißmarke : nullptr);
    querschnittswerte(feld, s.werte);
    if (!f.gut()) return std::nullopt;

    // With flag 1 A stays as read. Otherwise the rail adds br·hr, or, for a negative br, the
    // listed area of the A-rail with that number.
    if (flag != 1) w.A += br >= 0 ? br * hr : aschienenfläche(pathtext, br);
    const float a = alpha * 0.0174533f;
    // Mean width times height times thickness: alpha = 0, hw = 1000, bd = 500 and td = 6 give
    // 3000000 mm³.
    w.Vd = (hw * std::sin(a) + bd) * (hw * std::cos(a)) * td;
    if (core::zweizellig(code)) w.Vd += As3 * Hs3 * td;
    return w;
}

// Must run once per set of trolleys, as a second call would move the share again. Slots 1–4 hold
// the dead weight, 5–8 and 9–12 the hoist load for the two hook positions.
void lastanteilverschieben(std::vector<Katzwerte>& katzen) {
    for (Katzwerte& k : katzen) {
        const float summe = k.katzlam + k.lastwert;
        const float lambda = summe != 0 ? k.katzlam / summe : 0.0f;
        for (std::size_t p = 1; p <= 3; ++p)
            for (std::size_t j = 1; j <= 4; ++j) {
                // With katzlam 1000 and lastwert 9000 lambda is 0.1. Hook slots of 30 and 10 have
                // the mean 20, so 2 moves to the dead weight and 28 and 8 remain.
                const float s = (k.radlast[j + 8][p] + k.radlast[j + 4][p]) / 2 * lambda;
                k.radlast[j][p] += s;
                k.radlast[j + 4][p] -= s;
                k.radlast[j + 8][p] -= s;
            }
    }
}

std::optional<Durchbiegungsergebnis> durchbiegungen(const Durchbiegungseingabe& e) {
    const float L = e.L;
    const float EI = E * e.q.Iy;
    if (L <= 0 || EI <= 0 || e.q.sd == 0) return std::nullopt;
    const bool kragarme = core::hängekran(e.krantyp);
    const float md = e.q.Vd * 7.85f / 1e6f;
    // The diaphragms are smeared over their spacing as extra area. 10000 mm² of section weigh
    // about 0.77 N/mm.
    const float q = (e.q.Vd / e.q.sd + e.q.A) * 7.85f / 1e6f * g;
    const auto h = [L](float x) { return durchbiegungshilfswert(L, x); };
    Durchbiegungsergebnis r;
    float w0 = 5 * q * L * L * L * L / (384 * EI);
    float uk = 0, us = 0, Mk = 0;
    const float a1 = e.a1, a2 = e.a2;
    if (kragarme) {
        const float al1 = a1 / L, al2 = a2 / L;
        // The own weight of a cantilever has the moment q·a²/2 at the support, which lifts
        // mid-span in the same way as in kragarm.
        us = -q * L * L * (a1 * a1 + a2 * a2) / (32 * EI);
        Mk = 16 * q *
             (a1 * (al1 * al1 / 3 + al1 * al1 * al1 / 4) +
              a2 * (al2 * al2 / 3 + al2 * al2 * al2 / 4));
        us = us - (e.ms + md) * g * (a1 + a2) * L * L / (16 * EI);
        Mk = Mk + 16 * (e.ms + md) * (al1 * al1 * (al1 + 1) + al2 * al2 * (al2 + 1));
    }
    // Initialised by position: the members are nearly all floats, so a changed order would compile
    // and mix up the values.
    Spannweitenlasten s{kragarme, L, a1, EI, w0, uk, Mk};
    for (const auto& m : e.einzelmassen)
        if (m[0] == e.träger) s.punktlast(m[3], m[1] * g, m[1]);
    for (const auto& m : e.streckenmassen) {
        if (m[0] != e.träger) continue;
        const float y0 = m[3], y1 = m[4];
        const float M = (y1 - y0) * m[1] / 1000;
        // A mass that leaves less than 5 % of the span free at each end counts as uniform over the
        // whole span.
        if (!kragarme && y0 / L < 0.05f && (L - y1) / L < 0.05f) {
            s.w0 += 5 * M * g * L * L * L / (384 * EI);
            continue;
        }
        // Other line masses become 100 point loads at the middles of equal slices: from 2000 to
        // 6000 the first stands at 2020, the next at 2060.
        const float P = M / 100 * g;
        for (int t = 1; t <= 100; ++t) s.punktlast(y0 + (y1 - y0) / 100 * (t - 0.5f), P, P);
    }
    w0 = s.w0;
    uk = s.uk;
    Mk = s.Mk;
    r.f0 = w0 + uk + us;
    // Inverts 5·M·g·L³/(384 EI), with 49.05 = 5·9.81, to the uniform mass that would cause w0.
    r.meq = std::fabs(w0 * 384 * EI / (L * L * L * 49.05f));

    const std::size_t i = static_cast<std::size_t>(e.träger);
    float S1 = 0;
    for (std::size_t k = 0; k < e.katzen.size(); ++k) {
        const Katzwerte& kw = e.katzen[k];
        for (std::size_t v = 1; v <= 2; ++v) {
            const std::size_t j = 2 * (i - 1) + v;
            if (!kragarme) {
                const std::size_t p = k == 0 ? 1 : 2;
                S1 += h(kw.radort[v][p]) * kw.radlast[j][p] * 1000 / (6 * EI);
                continue;
            }
            float x, P, ee;
            bool rechts;
            // The first trolley stands at the left end and the others at the right; a single
            // trolley goes to the right when that cantilever is the longer one.
            if (k == 0 && !(e.katzen.size() == 1 && a2 > a1)) {
                x = kw.radort[v][1];
                P = kw.radlast[v][1];
                ee = a1 - x;
                rechts = false;
            } else {
                x = kw.radort[v][2];
                P = kw.radlast[v][2];
                ee = x - L + a2;
                rechts = true;
            }
            // A positive ee is the overhang past the support and lifts mid-span; otherwise the
            // wheel stands in the span and deflects it downwards.
            if (ee > 0)
                S1 += -2 * P * ee * L * L * 1000 / (16 * EI);
            else
                S1 += 2 * P * h(rechts ? ee + L : -ee) * 1000 / (6 * EI);
        }
    }
    r.f1 = w0 + S1 + uk + us;

    const float doppelt = core::mitHängekatze(e.krantyp) ? 2.0f : 1.0f;
    float S2 = 0;
    for (const Katzwerte& kw : e.katzen)
        for (std::size_t v = 1; v <= 2; ++v) {
            const std::size_t j = 2 * (i - 1) + v;
            S2 += h(kw.radort[v][3]) * kw.radlast[j][3] * doppelt * 1000 / (6 * EI);
        }
    r.f2 = R(w0 + S2 + us + uk);
    // Inverts P·L³/(48 EI) to the mass at mid-span that would cause S2, using the unrounded sum.
    r.mt = S2 * 48 * EI / (L * L * L * g);

    float S3 = 0;
    for (const Katzwerte& kw : e.katzen) {
        // Girder 1 compares slots 5 + 6 with 9 + 10, girder 2 slots 7 + 8 with 11 + 12. The hook
        // position with the larger sum counts, and a tie keeps the first.
        std::size_t b = 2 * (i - 1) + 5;
        if (kw.radlast[b + 4][3] + kw.radlast[b + 5][3] > kw.radlast[b][3] + kw.radlast[b + 1][3])
            b += 4;
        for (std::size_t v = 1; v <= 2; ++v)
            S3 += h(kw.radort[v][3]) * kw.radlast[b + v - 1][3] * doppelt * 1000 / (6 * EI);
    }
    // f2 already holds the cantilever lifts.
    r.f3 = S3 + r.f2;
    r.f4 = R(uk + S3 + us);
    r.mp = S3 * 48 * EI / (L * L * L * g);

    const float mv = r.mt + Mk + r.mp + 0.4857f * r.meq;
    float mh = r.mt;
    if (e.lastführung == 1) {
        mh = r.mt + r.mp;
    } else if (e.lastführung == 0) {
        float lam = 0;
        for (const Katzwerte& kw : e.katzen) lam += kw.katzlam;
        // S2 includes the load-handling share moved by lastanteilverschieben; half of that mass
        // per girder is taken out again, but not below 0.
        mh = r.mt - lam / 2;
        if (mh < 0) mh = 0;
    }
    const float mhor = 0.43f * r.meq + mh;
    if (mv <= 0 || mhor <= 0) return std::nullopt;
    r.fv = std::sqrt(48000 * EI / (mv * L * L * L)) / 6.283184f;
    r.fh = std::sqrt(25762500.0f * e.q.Iz * 1000 / (L * L * L * mhor)) / 6.283184f;
    r.w0 = w0;
    r.uk = uk;
    r.us = us;
    r.Mk = Mk;
    // NaN passes the mass checks above because its comparisons are false, so it has to be caught
    // here.
    for (float wert : {r.f0, r.f1, r.f2, r.f3, r.f4, r.fv, r.fh, r.meq, r.mt, r.mp})
        if (!std::isfinite(wert)) return std::nullopt;
    return r;
}

// The pieces join at their limits. With satzB a span of 50000 gives 1.3 + 0.7·20000/40000 = 1.65;
// beyond 70000 the last line keeps falling.
float fvgrenze(float L, bool satzB) {
    if (satzB) return L <= 30000 ? 2.0f : 1.3f + 0.7f * (70000 - L) / 40000;
    if (L <= 25000) return 2.4f;
    if (L <= 40000) return 2 + 0.4f * (40000 - L) / 15000;
    return 1.5f + 0.5f * (70000 - L) / 30000;
}

float fhgrenze(float L, bool satzB) {
    if (satzB) return L <= 45000 ? 1.7f : 1.3f + 0.4f * (70000 - L) / 25000;
    return L <= 50000 ? 1.8f : 1.5f + 0.3f * (70000 - L) / 20000;
}

}  // namespace torvel::project
