/*
 * Derives three stress-history parameters of a crane girder from the trolley journeys: sm[0] for
 * mid-span, sm[1] for the rail load and sm[2] for the supports. ermüdungskatze and kranlage bring
 * trolleys and geometry into the form used here, and kombinationen forms the loads of the six
 * trolley combinations. rechnetragwerksmwerte then sums cubed ranges times cycles over the
 * journeys and divides each sum by the cube of a reference range. The index of a combination has
 * the same meaning in the journey table, the load table and the helpers.
 */
#include "project/compute/Ermuedungsrechnung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Krantyp.h"

namespace torvel::project {

namespace {

constexpr float g = 9.81f;

bool zweiträger(const Ermuedungseingaben& e) { return e.bauart == Trägerbauart::zweiträger; }

// Share of a trolley load that one girder carries.
float anteil(const Ermuedungseingaben& e) { return zweiträger(e) ? 0.5f : 1.0f; }

// Trolleys of combination c (0..5), in wheel order.
const std::vector<int>& katzenvon(int c) {
    // raddivisor, inbenutzung and kombinationen depend on this order: single trolleys,
    // neighbouring pairs, all three. Trolleys 0 and 2 do not form a pair of their own.
    static const std::array<std::vector<int>, 6> liste{{{0}, {1}, {2}, {0, 1}, {1, 2}, {0, 1, 2}}};
    return liste[c];
}

int raddivisor(int c) { return c < 3 ? 2 : (c < 5 ? 4 : 6); }

// With two trolleys only combinations 0, 1 and 3 exist. Journeys entered for an unused combination
// are left out of the cycle total as well as the sums.
bool inbenutzung(int c, int anzahlkatzen) {
    if (anzahlkatzen <= 1) return c == 0;
    if (anzahlkatzen == 2) return c != 2 && c != 4;
    return true;
}

double kubik(float v) {
    const double d = v;
    return d * d * d;
}

// A sum of 4e9 with the reference 100 gives 4e9/1e6/2000 = 2. A reference of 0 or a result that is
// not finite gives nothing.
std::optional<float> kennwert(float summe, float referenz) {
    if (referenz == 0) return std::nullopt;
    const double r = kubik(referenz);
    const float s = static_cast<float>(summe / r / 2000.0);
    if (!std::isfinite(s)) return std::nullopt;
    return s;
}

// Ordinate of the mid-span moment for a load at a; it holds only for x = L/2. With x = 10, a = 6
// and a = 14 both give 3, and a = 20 gives 0.
float eta(float a, float x) { return a <= x ? a / 2 : x - a / 2; }

float mitte(const Katzwerte1& k, int anordnung) {
    return (k.radort[anordnung][0] + k.radort[anordnung][1]) / 2;
}

float phi(const Katzwerte1& k) { return std::max(k.fi2, k.fi5e); }

}  // namespace

// Turns the position table round: the source counts wheel then arrangement from 1, the result
// arrangement then wheel from 0, so radort[2][3] becomes radort[2][1].
Katzwerte1 ermüdungskatze(const Katzwerte& k, float zweirad) {
    Katzwerte1 z;
    z.katzmasse = k.katzmasse;
    z.katzlam = k.katzlam;
    z.lastwert = k.lastwert;
    z.abwurfmasse = k.abwurfmasse;
    z.fi2 = k.fi2;
    z.fi3 = k.fi3;
    z.fi5e = k.fi5ka[2];
    z.katzLa = zweirad;
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t w = 0; w < 2; ++w) z.radort[s][w] = k.radort[w + 1][s + 1];
    return z;
}

// L is the distance between the supports, a0 and aR are the overhangs. Only suspension cranes have
// the span shortened by them.
Kranlage kranlage(Trägerbauart bauart, core::Krantyp typ, float span, float c1, float c2) {
    using core::Krantyp;
    Kranlage k;
    k.L = span;
    if (bauart == Trägerbauart::zweiträger) {
        k.volleRadlast = core::mitObenlaufkatze(typ);
        if (core::hängekran(typ)) {
            k.L = span - c1 - c2;
            k.a0 = c1;
            k.aR = c2;
        }
        return k;
    }
    k.volleRadlast = typ == Krantyp::einträgerWinkelkatze;
    if (k.volleRadlast) return k;
    k.a0 = c1;
    k.aR = c2;
    if (typ == Krantyp::einträgerUntergurtkatze && c2 != 0) {
        k.ktAsymm = true;
        // Cleared before L is formed, so the right overhang cannot shorten the span here.
        k.aR = 0;
    }
    if (core::hängekran(typ)) k.L = span - k.a0 - k.aR;
    return k;
}

// Both bounds are inclusive, and äquivalentlast must select the same steps, because it divides by
// this sum.
float anteilssumme(const std::vector<std::pair<float, float>>& kollektiv, float unten, float oben) {
    float anteile = 0;
    for (const auto& [last, s] : kollektiv)
        if (unten <= last && last <= oben) anteile += s;
    return anteile;
}

// Cube root of the mean cube, with the shares in range scaled up to 100 %. Levels 10 at 50 % and 5
// at 25 % give cbrt((500 + 31.25)·100/75), about 8.91.
float äquivalentlast(const std::vector<std::pair<float, float>>& kollektiv, float unten,
                     float oben) {
    const float anteile = anteilssumme(kollektiv, unten, oben);
    // No step in range: no payload rather than 0/0.
    const float k = anteile != 0 ? 100 / anteile : 0.0f;
    float summe = 0;
    for (const auto& [last, s] : kollektiv)
        if (unten <= last && last <= oben) summe += last * last * last * (s / 100) * k;
    return std::cbrt(summe);
}

// The trolley count is held between 1 and 3. Combinations that need more trolleys than present
// keep loads of 0.
std::array<Kombinationswerte, 6> kombinationen(const Ermuedungseingaben& e) {
    std::array<Kombinationswerte, 6> k{};
    const int n = std::clamp(e.anzahlkatzen, 1, 3);
    const float teil = anteil(e);
    const auto& kt = e.katzen;

    // Factors: the largest of the trolleys named, absent ones counting 0.
    for (int c = 0; c < 6; ++c) {
        // Starting from the lowest float lets a negative fi3 survive the maximum; starting from 0
        // would lose it.
        k[c].phi2 = k[c].phi3 = k[c].phi5e = std::numeric_limits<float>::lowest();
        for (int i : katzenvon(c)) {
            const Katzwerte1 w = i < n ? kt[i] : Katzwerte1{.fi2 = 0, .fi3 = 0, .fi5e = 0};
            k[c].phi2 = std::max(k[c].phi2, w.fi2);
            k[c].phi3 = std::max(k[c].phi3, w.fi3);
            k[c].phi5e = std::max(k[c].phi5e, w.fi5e);
        }
    }

    // Wheel offsets from the reference point of the combination.
    auto r = [&](int t, int w) { return kt[t].radort[0][w]; };
    for (int t = 0; t < n; ++t) {
        // Offsets are measured from the trolley's centre: wheels at 1000 and 3000 give −1000 and
        // 1000. The zeros mark free slots, which the passage count skips.
        const float h = (r(t, 1) - r(t, 0)) / 2;
        k[t].d = {-h, h, 0, 0, 0, 0};
    }
    auto gruppe = [&](int c, std::vector<int> ts, float bezug) {
        int j = 0;
        for (int t : ts)
            for (int w = 0; w < 2; ++w) k[c].d[j++] = r(t, w) - bezug;
    };
    // A pair is referred to the middle between its two facing wheels: 1000, 3000, 5000 and 7000
    // have the reference 4000 and the offsets −3000, −1000, 1000 and 3000. Three trolleys use the
    // middle of the outermost wheels.
    if (n >= 2) gruppe(3, {0, 1}, (r(0, 1) + r(1, 0)) / 2);
    if (n == 3) {
        gruppe(4, {1, 2}, (r(1, 1) + r(2, 0)) / 2);
        gruppe(5, {0, 1, 2}, (r(0, 0) + r(2, 1)) / 2);
    }

    // Dead weights.
    for (int t = 0; t < n; ++t) {
        // kg to kN, then the girder's share: 4000 kg on a double girder give 19.62 kN, or 9.81 kN
        // for each wheel offset.
        k[t].G = (kt[t].katzlam + kt[t].katzmasse) * g / 1000 * teil;
        k[t].gw = k[t].G / 2;
    }
    if (n >= 2) k[3].G = k[0].G + k[1].G;
    if (n == 3) {
        k[4].G = k[1].G + k[2].G;
        k[5].G = k[0].G + k[1].G + k[2].G;
    }
    for (int c = 3; c < 6; ++c) k[c].gw = k[c].G / raddivisor(c);

    // Equivalent payloads from the load spectrum.
    std::array<float, 3> lambda{};
    // Payloads count 100 kg as 1 kN, whereas the dead weights use g.
    for (int t = 0; t < 3; ++t) lambda[t] = kt[t].lastwert / 100;
    const float tief = std::numeric_limits<float>::lowest();
    bool jekatze = n >= 2;
    if (n == 1) {
        // The single trolley normally takes its payload from kQ. If its load differs from
        // tragfähigkeit by more than 1 % and a spectrum exists, the loop below replaces this
        // value.
        k[0].Q = std::cbrt(e.kQ) * lambda[0] * teil;
        jekatze = std::fabs(lambda[0] - e.tragfähigkeit) > 0.01f * e.tragfähigkeit &&
                  !e.kollektiv.empty();
    }
    auto stufen = [&](int c, float unten, float oben) {
        k[c].Q = äquivalentlast(e.kollektiv, unten, oben) * teil;
        // Records that the payload is 0 for want of a spectrum step, so that the result can report
        // it.
        k[c].stufenlos = anteilssumme(e.kollektiv, unten, oben) == 0;
    };
    if (jekatze)
        for (int t = 0; t < n; ++t) stufen(t, tief, lambda[t]);
    auto paar = [&](int c, float unten, float oben) { stufen(c, unten / 100, oben / 100); };
    const float l1 = kt[0].lastwert, l2 = kt[1].lastwert, l3 = kt[2].lastwert;
    // A pair takes the steps from the larger single load up to the sum: 5000 and 8000 kg cover
    // levels 80 to 130. A step exactly at 80 also counts for the single trolley.
    if (n >= 2) paar(3, std::max(l1, l2), l1 + l2);
    if (n == 3) {
        paar(4, std::max(l2, l3), l2 + l3);
        // All three trolleys start at the larger load of the two neighbouring pairs.
        paar(5, std::max(l1 + l2, l2 + l3), l1 + l2 + l3);
    }
    for (int c = 0; c < 6; ++c) {
        const bool da = c < 3 ? c < n : (c == 3 ? n >= 2 : n == 3);
        if (!da) continue;
        k[c].GQ = k[c].G + k[c].Q;
        k[c].fw = k[c].GQ / raddivisor(c);
    }
    return k;
}

// The checks come first because the span, L and vmax become divisors below; on an error the result
// carries only the reason.
Ermuedungsergebnis rechnetragwerksmwerte(const Ermuedungseingaben& e) {
    Ermuedungsergebnis erg;
    if (std::all_of(e.fahrten.begin(), e.fahrten.end(), [](const auto& l) { return l.empty(); })) {
        erg.fehler = Ermuedungsfehler::nichtszurechnen;
        return erg;
    }
    const Kranlage lage = kranlage(e.bauart, e.krantyp, e.span, e.c1, e.c2);
    if (!(e.span > 0) || !(lage.L > 0)) {
        erg.fehler = Ermuedungsfehler::stützweite;
        return erg;
    }
    if (e.vmax == 0) {
        erg.fehler = Ermuedungsfehler::kranfahrgeschwindigkeit;
        return erg;
    }

    const int n = std::clamp(e.anzahlkatzen, 1, 3);
    const auto komb = kombinationen(e);
    const bool zt = zweiträger(e);
    const float teil = anteil(e);
    const float L = lage.L, a0 = lage.a0, aR = lage.aR;
    const float x = L / 2;
    const float sa = e.kranweg * 1000 * e.vmaxka / e.vmax;
    const float N = e.arbeitsspiele;
    const float cm = L * L * (e.metergewicht / g) / 8 * e.kh;

    float nu = 1;
    if (!e.prozent) {
        float summe = 0;
        // Without percentages the third-index entries are cycle counts: 300 and 100 give the
        // shares 0.75 and 0.25, which are then multiplied by N.
        for (int c = 0; c < 6; ++c)
            if (inbenutzung(c, n))
                for (const auto& z : e.fahrten[c]) summe += z[3];
        // No cycles at all count nothing.
        nu = summe != 0 ? 1 / summe : 0.0f;
        erg.ohneArbeitsspiele = summe == 0;
    }

    // Grid points lie strictly inside the span: 49 points on 25000 mm stand 500 mm apart.
    const int punkte = zt ? 49 : 100;
    const float schritt = e.span / (punkte + 1);
    auto& s = erg.summen;
    s.R.assign(punkte, 0.0f);

    for (int c = 0; c < 6; ++c) {
        if (!inbenutzung(c, n) || e.fahrten[c].empty()) continue;
        const Kombinationswerte& kw = komb[c];
        erg.stufenlos = erg.stufenlos || kw.stufenlos;
        Falldaten f{.G = kw.G,
                    .Q = kw.Q,
                    .GQ = kw.GQ,
                    .cm = cm,
                    .x = x,
                    .kv = e.kv,
                    .kh = e.kh,
                    .phi2 = kw.phi2,
                    .phi3 = kw.phi3,
                    .phi5e = kw.phi5e,
                    .acc = e.acc,
                    .verz = e.verz,
                    .überlagert = e.überlagert,
                    .sa = sa,
                    .P = e.P};
        for (const Fahrtwerte& zeile : e.fahrten[c]) {
            Fahrtwerte p = zeile;
            p[3] = e.prozent ? p[3] / 100 : nu * p[3];
            p[3] = N * p[3];
            Fahrtwerte q{};
            // A journey that starts in the right half is mirrored, so the mid-span cases see its
            // start measured from the nearer end. The passage count and the support sums keep the
            // unmirrored p.
            const bool vorn = p[0] - a0 <= x;
            for (int i = 0; i < 3; ++i) q[i] = vorn ? p[i] - a0 : e.span - p[i] - aR;
            q[3] = p[3];

            // Wheel passages over the grid points.
            for (int rad = 0; rad < 6; ++rad) {
                const float d = kw.d[rad];
                if (d == 0) continue;
                // The double-girder program takes the record by the wheel's place, the other by
                // the trolley the combination names there.
                const auto& ts = katzenvon(c);
                const int t = zt ? rad / 2 : ts[std::min<size_t>(rad / 2, ts.size() - 1)];
                // Cubes of the loaded and the empty wheel force. For fw = 40 the full force gives
                // 64000, the half 8000 and the quarter 1000, which the single-girder program
                // counts twice.
                double Tl = kubik(kw.fw), Te = kubik(kw.gw);
                if (!lage.volleRadlast) {
                    if (e.katzen[t].katzLa == 0) {
                        Tl = kubik(kw.fw / 2);
                        Te = kubik(kw.gw / 2);
                    } else {
                        const double mal = zt ? 1 : 2;
                        Tl = mal * kubik(kw.fw / 4);
                        Te = mal * kubik(kw.gw / 4);
                    }
                }
                const float w1 = d + p[0], w2 = d + p[1], w3 = d + p[2];
                for (int i = 1; i <= punkte; ++i) {
                    const float xi = i * schritt, xn = (i + 1) * schritt;
                    double zu = 0;
                    // The trolley runs loaded from p[0] to p[1] and empty from there to p[2]. The
                    // first four tests count a point strictly between the ends of a run, in either
                    // direction.
                    if (w1 < xi && xi < w2) zu += Tl;
                    if (w2 < xi && xi < w1) zu += Tl;
                    if (w2 < xi && xi < w3) zu += Te;
                    if (w3 < xi && xi < w2) zu += Te;
                    // A run that fits between two grid points would otherwise count nowhere, so it
                    // goes to the point below: from 1100 to 1300 on a 500 grid it counts at 1000.
                    if (p[1] > p[0] && xi < w1 && xn > w2) zu += Tl;
                    if (p[0] > p[1] && xi < w2 && xn > w1) zu += Tl;
                    if (p[2] > p[1] && xi < w2 && xn > w3) zu += Te;
                    if (p[1] > p[2] && xi < w3 && xn > w2) zu += Te;
                    if (zu != 0) s.R[i - 1] = static_cast<float>(s.R[i - 1] + zu * p[3]);
                }
            }

            schwingbreite1(kw.G, kw.Q, kw.phi2, kw.phi5e, p, L, a0, s.DA);
            schwingbreite2(kw.G, kw.Q, kw.phi2, kw.phi5e, p, L, a0, s.DB);
            // The support sums take each journey whole; mid-span adds every one of the nine cases
            // that applies to it.
            for (int fall = 1; fall <= 9; ++fall)
                if (fallgilt(fall, q, x)) schwingbreitefall(fall, f, q, s.DM);
        }
    }

    // Schienenlast: the most loaded grid point against the largest wheel force.
    float Rmax = 0;
    for (float r : s.R)
        if (r > Rmax) Rmax = r;
    // If no wheel passed a grid point, the loaded wheel of the first trolley is assumed to pass in
    // all N cycles.
    if (Rmax == 0) Rmax = static_cast<float>(kubik(komb[0].fw) * N);
    float Fmax = 0;
    for (int t = 0; t < n; ++t) {
        const Katzwerte1& k = e.katzen[t];
        const float last = k.lastwert * phi(k) / 100;
        float F;
        if (lage.volleRadlast)
            F = zt ? (last + 4 * komb[t].gw) / 4 : (last + 2 * komb[t].gw) / 2;
        else
            F = (last + 2 * komb[t].gw) / (k.katzLa == 0 ? 4 : 8);
        Fmax = std::max(Fmax, F);
    }
    erg.bezug.Fref = Fmax;
    erg.sm[1] = kennwert(Rmax, Fmax);

    // Kopf: the support reactions with the trolleys loaded at one end and empty at the other.
    const float Lk = zt ? e.span : L;
    const float ek = zt ? 0.0f : a0;
    float RAmax = 0, RAmin = 0, RBmax = 0, RBmin = 0;
    for (int t = 0; t < n; ++t) {
        const Katzwerte1& k = e.katzen[t];
        const float F = (k.lastwert + k.katzlam) * g * phi(k) + k.katzmasse * g;
        const float G = (k.katzlam + k.katzmasse) * g;
        const float a1 = mitte(k, 0), a2 = mitte(k, 1);
        // Lever rule: with Lk = 20000 and ek = 0 a loaded trolley at 1000 puts 0.95·F on support
        // A, and the empty one at 19000 leaves 0.05·G there. Support B is the reverse.
        RAmax += F * (Lk + ek - a1) / Lk;
        RAmin += G * (Lk + ek - a2) / Lk;
        RBmax += F * (a2 - ek) / Lk;
        RBmin += G * (a1 - ek) / Lk;
    }
    erg.bezug.dRA = (RAmax - RAmin) / 1000 * teil;
    erg.bezug.dRB = (RBmax - RBmin) / 1000 * teil;
    const auto sA = kennwert(s.DA, erg.bezug.dRA);
    const auto sB = kennwert(s.DB, erg.bezug.dRB);
    // The larger value governs; if either reference is 0, this parameter stays unset.
    if (sA && sB) erg.sm[2] = *sB > *sA ? sB : sA;

    // Mitte: the trolleys loaded at their place of largest stress against empty and far away.
    float sv = 0, sh = 0, smin = 0;
    for (int t = 0; t < n; ++t) {
        const Katzwerte1& k = e.katzen[t];
        const float e3 = eta(mitte(k, 2), x);
        sv += std::fabs((k.lastwert + k.katzlam) * g * phi(k) * e3 * e.kv) +
              std::fabs(k.katzmasse * g * e3 * e.kv);
        sh += std::fabs((k.lastwert + k.katzlam) * e.acc * e3 * e.kh);
        // The empty first trolley waits at the left end, the others at the right; b is the
        // distance from that end.
        const float b = t == 0 ? mitte(k, 0) - ek : Lk + ek - mitte(k, 1);
        const float eb = eta(b, x);
        smin += std::fabs((k.katzlam + k.katzmasse) * g * eb * e.kv) -
                std::fabs(eb * (k.katzlam + k.katzmasse) * e.verz * e.kh);
        // Only a negative fi3 counts: the dropped mass then takes load off the girder and widens
        // the range.
        if (k.fi3 < 0) smin -= std::fabs(k.abwurfmasse * g / 1000 * k.fi3 * eb * e.kv);
    }
    // Inertia from the girder and the payload is added to the maximum and taken off the minimum,
    // so the range is the widest one.
    const float smax = std::fabs(cm * e.acc) + (sh + sv) * teil;
    smin = smin * teil - std::fabs(e.span * e.span * (e.metergewicht / g * e.verz) / 8 * e.kh);
    erg.bezug.Smax = smax;
    erg.bezug.Smin = smin;
    erg.sm[0] = kennwert(s.DM, smax - smin);
    return erg;
}

// to_chars ignores the locale, so the decimal sign is a point: 0.5 gives 0.500000 on a double
// girder and 0.50000 on a single one. The buffer holds even the largest float in fixed form.
std::string smtext(Trägerbauart bauart, float sm) {
    char puffer[64];
    const int stellen = bauart == Trägerbauart::zweiträger ? 6 : 5;
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(sm),
                                 std::chars_format::fixed, stellen);
    return std::string(puffer, r.ptr);
}

}  // namespace torvel::project
