/*
 * Turns crane, trolley and runway values into the fatigue parameters sc of the crane wheels, the
 * rail and the guide rollers. rechnekranradspektrum runs the stages in a fixed order on one shared
 * Kranradspektrumwerte: shares and masses, equivalent loads, reference loads and travel profile
 * come first, because the sc stages read what these left there. Each sc stage walks the trips
 * through gehe, which hands out one phase per step; phasenradlasten turns the phase into four
 * wheel loads and the summing functions add up their 10/3 powers. The sums are then divided by the
 * same power of a reference load.
 */
#include "solo/compute/raeder/Kranradrechnung.h"

#include <algorithm>
#include <cmath>

#include "solo/compute/raeder/Kranradermuedung.h"

namespace torvel::solo {

using core::Krantyp;

namespace {

constexpr float g981 = 9.81f;
constexpr double exponent = 10.0 / 3.0;

// A step that gives no finite number leaves its target as it was.
void setze(float& ziel, double wert) {
    // The finite test follows the narrowing, so a double too large for float is caught as well as
    // a division by zero.
    const float f = static_cast<float>(wert);
    if (std::isfinite(f)) ziel = f;
}

// sum += n·|R|^(10/3); a sum that would leave single precision keeps its value.
void addiere(float& summe, float n, float R) {
    setze(summe,
          static_cast<double>(summe) +
              static_cast<double>(n) * std::pow(std::fabs(static_cast<double>(R)), exponent));
}

double hoch(float wert) { return std::pow(std::fabs(static_cast<double>(wert)), exponent); }

// The trolleys parked at end A and end B while group k moves.
struct Parkplatz {
    std::array<int, 2> A{-1, -1}, B{-1, -1};
};
// Trolleys numbered below the moving group stand at end A, those above it at end B; -1 marks an
// empty place. With three trolleys and k = 1, trolley 0 is parked at A and trolley 2 at B; with
// two trolleys B stays empty.
Parkplatz parkplatz(int16_t n, int16_t k) {
    Parkplatz p;
    if (n <= 1) return p;
    const int drei = n == 3 ? 2 : -1;
    switch (k) {
        case 0:
            p.B = {1, drei};
            break;
        case 1:
            p.A = {0, -1};
            p.B = {drei, -1};
            break;
        case 2:
            p.A = {0, 1};
            break;
        case 3:
            p.B = {drei, -1};
            break;
        case 4:
            p.A = {n == 3 ? 0 : -1, -1};
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

// Starts from the base loads, adds the self weight of parked trolleys in full at their end, then
// splits the moving group between both ends by the lever rule. Parked trolleys bring in neither F
// nor an inertia share.
std::array<float, 5> phasenradlasten(const Spektrumlasten& l, const Spektrumphase& p) {
    std::array<float, 5> R = l.R0;
    const Parkplatz park = parkplatz(l.anzahlkatzen, p.k);
    for (int j : park.A)
        if (j >= 0) {
            R[1] += l.beta1[j] * l.G[j];
            R[2] += l.beta2[j] * l.G[j];
        }
    for (int j : park.B)
        if (j >= 0) {
            R[3] += l.beta1[j] * l.G[j];
            R[4] += l.beta2[j] * l.G[j];
        }
    if (p.k < 0 || p.k > 5 || l.span == 0) return R;
    const std::size_t k = static_cast<std::size_t>(p.k);
    const float M = p.modus == 2 ? 0.0f : 1.0f;
    const float statisch = l.G[k] + M * l.F[k];
    const float dynamisch = p.phi * (l.dG[k] + M * l.dF[k]);
    // The two shares add up to 1. With offset 500, span 10000 and x = 3000, end A takes 7500 /
    // 10000 = 0.75 and end B 0.25.
    const float anteilA = (l.offset + l.span - p.x) / l.span;
    const float anteilB = (p.x - l.offset) / l.span;
    for (float P : {statisch, dynamisch}) {
        R[1] += l.beta1[k] * P * anteilA;
        R[3] += l.beta1[k] * P * anteilB;
        R[2] += l.beta2[k] * P * anteilA;
        R[4] += l.beta2[k] * P * anteilB;
    }
    return R;
}

void summiereradlast(const Spektrumlasten& l, const Spektrumphase& p, std::array<float, 5>& S) {
    const auto R = phasenradlasten(l, p);
    for (int i = 1; i <= 4; ++i) addiere(S[i], p.n, R[i]);
}

void summiereschienenlast(const Spektrumlasten& l, const Spektrumphase& p, Schienenbins& A,
                          Schienenbins& B, int32_t pos, int32_t d) {
    const auto R = phasenradlasten(l, p);
    // The range is checked on the signed index before the cast, as a negative position would
    // become a huge one.
    const auto bin = [&p](Schienenbins& b, int32_t i, float r) {
        if (i >= 0 && i <= 100) addiere(b[static_cast<std::size_t>(i)], p.n, r);
    };
    // d is the wheel base in rail steps, so both wheels of an end carriage can load the same bin
    // at different steps, and their shares add up there.
    bin(A, pos, R[1]);
    bin(A, pos + d, R[2]);
    bin(B, pos, R[3]);
    bin(B, pos + d, R[4]);
}

void summiererollenlast(const Spektrumlasten& l, const Spektrumphase& p, std::array<float, 5>& S,
                        float c, float Ha, float Hv) {
    const auto R = phasenradlasten(l, p);
    const float summe = R[1] + R[2] + R[3] + R[4];
    if (summe == 0 || c == 0) return;
    // Distance of the load centre from mid-span as a share of the span, positive towards end A.
    // Loads of 30, 30, 20 and 20 give 0.5 - 40 / 100 = 0.1.
    const float xi = 0.5f - (R[3] + R[4]) / summe;
    float H = 0;
    if (p.phi == 1)
        H = l.span * (p.modus == 2 ? Hv : Ha) * xi / c;
    else if (p.phi == -1)
        H = l.span * (p.modus == 2 ? Ha : Hv) * xi / c;
    else if (p.phi == 0) {
        // With phi 0 no inertia force acts and 0.5 % of the wheel-load sum takes its place. A sum
        // of 100 kN, xi 0.1, span 20000 and c 1000 give 20000 * 0.5 * 0.1 / 1000 = 1 kN.
        const float grund = 0.005f * summe;
        H = l.span * grund * xi / c;
    }
    std::array<float, 5> Y{};
    if (p.modus == 1) {
        if (H > 0) Y[2] = Y[3] = H;
        if (H < 0) Y[1] = Y[4] = std::fabs(H);
    } else if (p.modus == 2) {
        if (H > 0) Y[1] = Y[4] = H;
        if (H < 0) Y[2] = Y[3] = std::fabs(H);
    }
    for (int i = 1; i <= 4; ++i) addiere(S[i], p.n, Y[i]);
}

// ------------------------------------------------------------------ the spectra

void lastverteilung(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    w.k1 = e.k1;
    w.k2 = e.k2;
    w.KtAsymm = false;
    w.e = e.aK / 2;
    // For this crane type k1 and k2 hold a lever and a height, not distances along the bridge.
    // They move to e and c2 and are cleared, or they would shift the span offset in bezugslasten.
    if (e.krantyp == Krantyp::einträgerWinkelkatze) {
        w.e = w.k1;
        w.c2 = w.k2;
        w.k1 = w.k2 = 0;
    } else if (e.krantyp == Krantyp::einträgerUntergurtkatze && w.k2 != 0) {
        w.KtAsymm = true;
        w.e = w.k2;
        w.k2 = 0;
    } else if (e.krantyp == Krantyp::einträgerHängekran && e.Asym != 0) {
        w.KtAsymm = true;
        w.e = e.Asym;
    }
    switch (e.kopfträger) {
        case Kopfträgerart::kasten:
            w.hE = e.hW / 2 + e.hL;
            break;
        case Kopfträgerart::hprofil:
            w.hE = 0;
            break;
        case Kopfträgerart::hänge:
            w.hE = e.z1;
            break;
    }
    w.Leff = e.krantyp == Krantyp::einträgerHängekran ? e.span - w.k1 - w.k2 : e.span;
    // qG in N/mm times the span in mm is a weight in N, and g turns it into kg: 1.962 N/mm over
    // 10000 mm is 19620 N, or 2000 kg.
    w.mges = e.gesamtmasse + e.qG * e.span / g981;
    const int n = std::clamp<int>(e.anzahlkatzen, 0, 3);
    float mQ = 0;
    for (int t = 0; t < n; ++t) mQ += e.katzen[t].mLAM + e.katzen[t].Q;
    w.Ha = (w.mges + mQ) * e.aKplus / 1000;
    w.Hv = (w.mges + mQ) * e.aKminus / 1000;
    Spektrumlasten& l = w.lasten;
    // Puts each share back to 0.5, which a symmetric crane keeps and which also stays when aK is 0
    // and setze refuses the quotient.
    l = Spektrumlasten{};
    l.anzahlkatzen = e.anzahlkatzen;
    w.Gd.fill(0);
    for (int t = 0; t < n; ++t) {
        const Spektrumkatze& k = e.katzen[t];
        w.Gd[t] = (k.mT + k.mLAM) * g981 / 1000;
        if (e.krantyp == Krantyp::einträgerWinkelkatze) setze(l.beta2[t], (w.e - k.eQ) / e.aK);
        if (w.KtAsymm) setze(l.beta2[t], w.e / e.aK);
        l.beta1[t] = 1 - l.beta2[t];
    }
    if (e.krantyp == Krantyp::einträgerWinkelkatze || w.KtAsymm) {
        // A group takes the plain mean of its trolleys' shares, whatever they weigh: 0.4 and 0.6
        // give 0.5 for group 1+2.
        if (n > 1) l.beta2[3] = (l.beta2[0] + l.beta2[1]) / 2;
        if (n == 3) {
            l.beta2[4] = (l.beta2[1] + l.beta2[2]) / 2;
            l.beta2[5] = (l.beta2[0] + l.beta2[1] + l.beta2[2]) / 3;
        }
        for (int j = 3; j <= 5; ++j) l.beta1[j] = 1 - l.beta2[j];
    }
}

void äquivalentlasten(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    const int n = std::clamp<int>(e.anzahlkatzen, 0, 3);
    std::array<float, 3> Q{};
    for (int t = 0; t < n; ++t) Q[t] = e.katzen[t].Q;
    const auto äq = project::katzlastäquivalent(n, Q, e.kQ, e.tragfähigkeit, e.kollektiv);
    w.V.fill(0);
    w.lasten.F.fill(0);
    for (int t = 0; t < n; ++t) {
        w.V[t] = äq[t][0];
        w.lasten.F[t] = w.Gd[t] + w.V[t];
    }
}

namespace {

// Heights of the girder mass, of the point and distributed masses and of the trolley's
// running level.
void höhen(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    w.hS = e.tu / 2 + e.zS;
    // Cases not named below end with 0 in all three heights; with ktanschluss 1 only hG is set and
    // hR and hT stay 0.
    w.hG = w.hR = w.hT = 0;
    if (e.krantyp == Krantyp::einträgerUntergurtkatze && e.ktanschluss == 0) {
        w.hG = w.hS - e.hL;
        w.hR = e.hL + e.hTr;
        w.hT = e.tu + e.hL;
    } else if (e.krantyp == Krantyp::einträgerUntergurtkatze && e.ktanschluss == 1) {
        w.hG = e.hK / 2 + w.hS;
    } else if (e.krantyp == Krantyp::einträgerWinkelkatze) {
        w.hG = w.c2 - (e.hTr - e.dW) + w.hS;
        w.hR = w.c2 - e.dW;
        w.hT = w.c2;
    } else if (e.krantyp == Krantyp::einträgerHängekran) {
        w.hG = e.z2 - e.hTr + w.hS;
        w.hR = e.z2;
        w.hT = e.z2 - e.hTr + e.tu;
    }
}

// A mass at x on the bridge with its moment r shares between the two end carriages.
void massenanteil(float r, float x, const Kranradspektrumwerte& w, std::array<float, 5>& dR) {
    // Both start at 0, so a zero Leff adds nothing. Each end receives a couple: what one wheel
    // gains the other loses. With k1 = 500, Leff = 10000 and x = 3000, end A gets 0.75 r and end B
    // 0.25 r.
    float a = 0, b = 0;
    setze(a, r * (w.Leff - (x - w.k1)) / w.Leff);
    setze(b, r * (x - w.k1) / w.Leff);
    dR[1] += a;
    dR[2] -= a;
    dR[3] += b;
    dR[4] -= b;
}

}  // namespace

// Must follow äquivalentlasten and be called once for it: the F left there is scaled in place, so
// a second call would apply the suspension factor to F twice.
void bezugslasten(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    const float hänge = e.krantyp != Krantyp::einträgerHängekran ? 1.0f : e.t10 != 0 ? 0.25f : 0.5f;
    Spektrumlasten& l = w.lasten;
    for (int i = 1; i <= 4; ++i) {
        l.R0[i] = e.radlast0[i] * hänge;
        // A negative radlast5 counts as 0 here and cannot lower the reference load, while R0 keeps
        // its sign.
        w.Rref[i] = std::max(0.0f, e.radlast5[i]) * hänge;
    }
    höhen(e, w);
    const float mE = kopfträgermasse(e.AK, e.LK, e.mA, e.mP, e.mH, e.oA);
    const float ME = mE * w.hE / 1000;
    float a = 0;  // aK+ per wheel base
    setze(a, e.aKplus / e.aK);
    w.dR.fill(0);
    // qG * span / 2000 is half the girder weight in kN, and g makes it tonnes. Times a height in
    // mm and a, in m/s² per mm of wheel base, this is a wheel force in kN.
    w.dR[1] = (e.qG * e.span / 2000 / g981 * w.hG + ME) * a;
    w.dR[2] = -w.dR[1];
    w.dR[3] = w.dR[1];
    w.dR[4] = -w.dR[1];
    for (const Punktmasse& m : e.punktmassen) {
        const float P = m.m * g981 / 1000;
        massenanteil((w.hR - m.z) * P * a, m.x, w, w.dR);
    }
    for (const Streckenmasse& m : e.streckenmassen) {
        const float P = (m.xe - m.xa) * m.mu / 1e6f * g981;
        // The mass acts at its centre.
        massenanteil((w.hR - m.z) * P * a, (m.xa + m.xe) / 2, w, w.dR);
    }
    for (int i = 1; i <= 4; ++i) w.dR[i] *= hänge;
    // The trolleys.
    const int n = std::clamp<int>(e.anzahlkatzen, 0, 3);
    l.G.fill(0);
    l.dG.fill(0);
    l.dF.fill(0);
    for (int t = 0; t < n; ++t) {
        const Spektrumkatze& k = e.katzen[t];
        l.G[t] = k.mT * g981 / 1000;
        l.dG[t] = (w.hT + k.eT) * (k.mT / 1000) * a;
        // Taken from the still unscaled F. The loop below applies hänge to F and dF alike, so
        // forming dF after it would bring the factor in twice.
        l.dF[t] = (w.hT + k.eQ) * (l.F[t] / g981) * a;
    }
    for (Kombiwerte* X : {&l.G, &l.dG, &l.F, &l.dF}) {
        auto& x = *X;
        if (n > 1) x[3] = x[0] + x[1];
        if (n == 3) {
            x[4] = x[1] + x[2];
            x[5] = x[0] + x[1] + x[2];
        }
        for (float& v : x) v *= hänge;
    }
    l.offset = w.k1;
    l.span = w.Leff;
    // Reference loads.
    std::array<float, 5> T = w.dR;
    for (int j = 0; j < 6; ++j) {
        T[1] = std::fabs(T[1] + l.dF[j]);
        T[2] = std::fabs(T[2] - l.dF[j]);
        T[3] = std::fabs(T[3] + l.dF[j]);
        T[4] = std::fabs(T[4] - l.dF[j]);
    }
    for (int i = 1; i <= 4; ++i) w.Rref[i] += T[i];
    w.Rs1 = std::max(w.Rref[1], w.Rref[2]);
    w.Rs2 = std::max(w.Rref[3], w.Rref[4]);
}

void kranfahrprofil(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    w.profil = project::kranfahrgesetz(e.kranweg0, e.vK, e.aKplus, e.vT, e.aT);
    w.omega = e.prozent ? 1 : project::spielgewicht(e.fahrten, e.anzahlkatzen, true);
}

namespace {

template <class Tun>
void gehe(const Kranradspektrumeingaben& e, const Kranradspektrumwerte& w, float delta, int32_t n,
          Tun&& tun) {
    project::kranradgang(e.fahrten, e.anzahlkatzen, true, e.prozent, w.omega, w.profil.gesetz,
                         delta, n, [&](const project::Gangschritt& g, int32_t k) {
                             Spektrumphase p;
                             p.modus = g.fahrt;
                             p.k = g.kombination;
                             p.phi = g.zeichen;
                             p.x = g.x;
                             p.n = g.gewicht;
                             tun(p, k);
                         });
}

// S / R^(10/3); none where the reference load is not above 0.
std::optional<float> normiert(float S, float R) {
    if (!(R > 0)) return std::nullopt;
    const float q = static_cast<float>(S / hoch(R));
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

}  // namespace

float kranradsc(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    const float U = e.D * 3.141592f;
    w.N = 0;
    project::setzeschritte(w.N, w.profil.weg, U);
    float nu = 0;
    // With a wheel number of 0 nu stays 0, and the returned value with it.
    setze(nu, 1 / 6.4e6 / e.kranradzahl);
    std::array<float, 5> S{};
    if (U > 0)
        gehe(e, w, U, w.N,
             [&](const Spektrumphase& p, int32_t) { summiereradlast(w.lasten, p, S); });
    float sc = 0;
    for (int i = 1; i <= 4; ++i) {
        // Wheels 1 and 2 are measured against Rs1, wheels 3 and 4 against Rs2, and the largest
        // result counts. A wheel without a positive reference load is passed over; if that holds
        // for all four, 0 is returned.
        const auto s = normiert(S[i], i <= 2 ? w.Rs1 : w.Rs2);
        if (!s) continue;
        float wert = 0;
        setze(wert, static_cast<double>(*s * e.csumme * 1000) * nu);
        if (wert > sc) sc = wert;
    }
    return sc;
}

void schienengang(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w, Schienenbins& A,
                  Schienenbins& B) {
    const project::Schienenteilung teilung = project::schienenteilung(w.profil.weg, e.aK);
    w.ns = teilung.kR;
    w.wegschiene = teilung.weg;
    float U = 0;
    setze(U, e.aK / w.ns);
    w.NR = 0;
    project::setzeschritte(w.NR, teilung.weg, U);
    // Keeps the second wheel's bin, pos + ns, within 100. With ns = 20 at most step 80 is reached
    // and the second wheels use bins 20 to 100. std::clamp needs an ns of at most 100.
    w.NR = std::clamp<int32_t>(w.NR, 0, 100 - w.ns);
    const int32_t N = w.NR;
    if (U > 0)
        gehe(e, w, U, N, [&](const Spektrumphase& p, int32_t k) {
            // With N = 80, step 10 of the return trip counts at bin 70.
            summiereschienenlast(w.lasten, p, A, B, p.modus == 1 ? k : N - k, w.ns);
        });
}

float schienensc(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    Schienenbins A{}, B{};
    schienengang(e, w, A, B);
    const int32_t N = w.NR;
    float nu = 0;
    setze(nu, e.bahnanteil * (1 / 6.4e6) / 100);
    float B1 = 0, B2 = 0;
    // The worst single spot of each rail counts, not the total; bins beyond N + ns cannot have
    // been filled.
    for (int32_t i = 0; i <= N + w.ns && i <= 100; ++i) {
        B1 = std::max(B1, A[static_cast<std::size_t>(i)]);
        B2 = std::max(B2, B[static_cast<std::size_t>(i)]);
    }
    const float b1 = normiert(B1, w.Rs1).value_or(0);
    const float b2 = normiert(B2, w.Rs2).value_or(0);
    const float Bm = b2 > b1 ? b2 : b1;
    float P = Bm * e.csumme * 1000;
    if (e.t10 != 0) P *= 2;
    float sc = 0;
    setze(sc, static_cast<double>(nu) * P);
    return sc;
}

std::optional<float> führungsrollensc(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w) {
    if (e.führung == 0 || !e.rollenD) return std::nullopt;
    // The rollers run the full crane path, not the rail walk's cut one.
    const float U = *e.rollenD * 3.141592f;
    if (!(U > 0) || e.bF == 0) return std::nullopt;
    w.NF = 0;
    project::setzeschritte(w.NF, w.profil.weg, U);
    std::array<float, 5> S{};
    gehe(e, w, U, w.NF, [&](const Spektrumphase& p, int32_t) {
        summiererollenlast(w.lasten, p, S, e.bF, w.Ha, w.Hv);
    });
    const float Smax = std::max({0.0f, S[1], S[2], S[3], S[4]});
    // The reference guide force is the larger turning moment over the guide width. If neither is
    // positive it is 0, and normiert then gives no result.
    const float FG = std::max({0.0f, e.Mdreh[1] / e.bF, e.Mdreh[2] / e.bF});
    const auto s = normiert(Smax, FG);
    if (!s) return std::nullopt;
    float sc = 0;
    setze(sc, static_cast<double>(*s * e.csumme * 1000) * (1 / 6.4e6));
    if (e.rollenzahl == 2) sc = sc / 8;
    return sc;
}

Kranradspektrumergebnis rechnekranradspektrum(const Kranradspektrumeingaben& e,
                                              Kranradspektrumwerte& w) {
    // Clears the values of an earlier run, which setze would otherwise leave standing when a step
    // gives no finite number.
    w = Kranradspektrumwerte{};
    lastverteilung(e, w);
    äquivalentlasten(e, w);
    bezugslasten(e, w);
    kranfahrprofil(e, w);
    Kranradspektrumergebnis r;
    r.kranrad = kranradsc(e, w);
    r.schiene = schienensc(e, w);
    // Both optionals were filled just above, so they can be dereferenced. The guide-roller value
    // takes no part in this test.
    r.über8 = *r.kranrad > 8 || *r.schiene > 8;
    r.führungsrolle = führungsrollensc(e, w);
    return r;
}

}  // namespace torvel::solo
