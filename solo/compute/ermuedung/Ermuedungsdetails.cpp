/*
 * Turns the section forces of an upper and a lower load state into the stress range of one weld
 * detail, connection weld or bolt, and holds a few smaller formulas for classes and trolley
 * wheels. Nothing is kept between calls, so the load values in the inputs have to be filled in
 * beforehand. trägerschwingbreite first asks detailpunkt for a single stress point and otherwise
 * turns to rules that combine points, flange terms or the wheel pressure. A missing rule or a zero
 * divisor gives an empty optional, which is not the same as a range of 0.
 */
#include "solo/compute/ermuedung/Ermuedungsdetails.h"

#include <algorithm>
#include <cmath>

#include "core/Querschnittscode.h"
#include "database/Zellenregeln.h"
#include "project/compute/Ermuedungsfestigkeit.h"
#include "rules/Ermuedung.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::solo::ermuedung {

using core::Krantyp;

namespace {

// Narrows to float and turns NaN or infinity into nothing, so a broken input does not travel on as
// a number.
std::optional<float> endlich(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<float>(v);
}

// The sum of globalschwingbreite without its index check, so the caller has to keep p within 0 to
// 15. The angle trolley adds a share of P, and detail 22 adds 0.75·P·F22.
float punktschwingbreite(int16_t k, const Detaileingaben& d, const Kraftfeld& Ymax,
                         const Kraftfeld& Ymin, int p) {
    const auto& u = d.u;
    float s = std::fabs(u[5][p] * Ymax[4][3] * 1000);
    if (d.krantyp == Krantyp::einträgerWinkelkatze) s += std::fabs(d.P * u[7][p]) * 1000;
    s += std::fabs(u[6][p] * Ymax[5][3] * 1000) - std::fabs(u[5][p] * Ymin[4][3] * 1000) +
         std::fabs(u[6][p] * Ymin[5][3] * 1000);
    if (k == 22) s += 0.75f * d.P * d.F22;
    return s;
}

// The point of a detail proved by the point rule; -1 for the others.
int detailpunkt(int16_t k, const Detaileingaben& d) {
    const bool gewalzt = core::hProfilObergurt(d.quertyp);
    switch (k) {
        case 1:
            return gewalzt ? d.npu : 3;
        case 2:
        case 18:
        case 21:
            return 4;
        case 4:
            return 3;
        case 5:
            // With a rolled top flange an npu below 2 makes this negative; trägerschwingbreite
            // reads that as no point, and since detail 5 has no other rule the result is nothing.
            return gewalzt ? d.npu - 2 : d.npu;
        case 6:
        case 9:
        case 19:
            return 2;
        case 8:
        case 22:
            return 1;
        case 12:
            return 9;
        default:
            return -1;
    }
}

// Spreads the wheel load over a length l and divides by l times the plate thickness. With tO = 20,
// hA = 30, sV = 0 and L11 = 400, l0 is 40 and the first branch gives l = 140; P = 70 kN on tS = 10
// is then 50 N/mm².
std::optional<float> raddruck(const Detaileingaben& d) {
    const float l0 = std::min(0.1f * d.L11, 50.0f);
    const core::Querschnittscode c = d.quertyp;
    float l = 0;
    if (core::vorHProfilband(c) || core::zwischenHProfilbändern(c)) {
        // sV acts as a percentage after the cut-off and as a length before it: with tO + hA = 50,
        // l0 = 40 and sV = 10 the results are 154 and 160.
        l = d.nachStichtag ? (2 * (d.tO + d.hA) + l0) * (1 + d.sV / 100)
                           : l0 + 2 * (d.tO + d.hA + d.sV);
    } else if (core::hProfilObergurt(c) || core::abWinkelkatzHProfil(c)) {
        l = (d.h0 + l0 + 2 * d.hA) * (1 + d.sV / 100);
    } else {
        return std::nullopt;  // 110, 120, 220: no load-spread rule
    }
    if (l == 0 || d.tS == 0) return std::nullopt;
    float Δσ = d.P / l / d.tS * 1000;
    const bool profil = core::hProfilObergurt(c) || core::abWinkelkatzHProfil(c);
    // For a profile the thinner of tS and h2 governs; h2 needs its own zero test because the one
    // above covers l and tS.
    if (profil && d.h2 < d.tS) {
        if (d.h2 == 0) return std::nullopt;
        Δσ = d.P / l / d.h2 * 1000;
    }
    return Δσ;
}

int16_t spalte(bool vier) { return vier ? 4 : 1; }

}  // namespace

// The vertical part of the lower state comes off while the horizontal parts of both states add up,
// as if the horizontal load changed sides: 80 + 10 − 20 + 5 gives 75. The factor 1000 turns kN
// into N. A point outside the table gives 0 instead of reading past it.
float globalschwingbreite(const Kraftfeld& Ymax, const Kraftfeld& Ymin, const Einheitsspannungen& u,
                          int p) {
    if (p < 0 || p > 15) return 0;
    return std::fabs(u[5][p] * Ymax[4][3] * 1000) + std::fabs(u[6][p] * Ymax[5][3] * 1000) -
           std::fabs(u[5][p] * Ymin[4][3] * 1000) + std::fabs(u[6][p] * Ymin[5][3] * 1000);
}

std::optional<float> trägerschwingbreite(int16_t k, const Detaileingaben& d, const Kraftfeld& Ymax,
                                         const Kraftfeld& Ymin) {
    auto R = [&](int p) { return globalschwingbreite(Ymax, Ymin, d.u, p); };
    if (const int p = detailpunkt(k, d); p >= 0) {
        // npu comes from the input, and punktschwingbreite does not check its index.
        if (p > 15) return std::nullopt;
        return endlich(punktschwingbreite(k, d, Ymax, Ymin, p));
    }
    switch (k) {
        case 10:
        case 11:
        case 20:
            // The larger point governs, and a negative range counts as 0 here, unlike under the
            // point rule above.
            return std::max({0.0f, R(3), R(2)});
        case 17:
            return std::max(0.0f, R(3));
        case 24:
            return std::max({0.0f, R(2), R(6)});
        case 7:
            // The global range with the FE term forms one direction and the FF term the other.
            // Detail 23 reverses the sign of the range and takes PW in place of P.
            return endlich(statics::zweiachsigevergleichsspannung(R(2) - 0.75f * d.FE * d.P,
                                                                  -0.75f * d.FF * d.P));
        case 23:
            return endlich(statics::zweiachsigevergleichsspannung(-R(7) - 0.75f * d.FE * d.PW,
                                                                  -0.75f * d.FF * d.PW));
        case 3:
            return raddruck(d);
        default:
            return std::nullopt;
    }
}

std::optional<float> anschlussschwingbreite(int16_t k, int e, const Anschlussdetaileingaben& d,
                                            const Kraftfeld& Ymax, const Kraftfeld& Ymin) {
    const auto& w = d.w;
    // Detail 16 reads v and not w, so a missing weld group does not stop it.
    if (k != 16 && d.nahtgruppefehlt) return std::nullopt;
    const float ΔV = Ymax[2][e] - Ymin[2][e];
    // As in the girder's range, the vertical part enters as a difference and the horizontal part
    // as a sum.
    const float ΣH = Ymax[5][e] + Ymin[5][e];
    switch (k) {
        case 13: {
            float τ = std::fabs(ΔV * w[3][9] * 1000);
            if (d.krantyp == Krantyp::einträgerWinkelkatze)
                τ += std::fabs(Ymax[3][e] * w[4][9] * 1000);
            return τ;
        }
        case 14:
            // Both candidates share the vertical term and differ in the horizontal factor, w[6][1]
            // or w[6][4].
            return std::max(
                std::fabs(ΔV * w[6][2] * 1000 * d.ktrbreite / 2) + std::fabs(ΣH * w[6][1]) * 1000,
                std::fabs(d.ktrbreite * ΔV * w[6][2] * 1000 / 2) + std::fabs(ΣH * w[6][4]) * 1000);
        case 15: {
            // Here one factor serves the vertical and the horizontal term alike.
            auto mit = [&](float f) {
                return std::fabs(ΔV * f * 1000 * d.ktrbreite / 2) + std::fabs(f * ΣH) * 1000;
            };
            return std::max(mit(w[6][1]), mit(w[6][4]));
        }
        case 16: {
            const auto& v = d.v;
            double A = 0, B = 0;
            if (d.führungsweite == 0) return std::nullopt;
            if (d.krantyp == Krantyp::einträgerWinkelkatze) {
                if (d.radstand == 0) return std::nullopt;
                const double hebel = d.kragarm1 + d.mW;
                // A beam on two supports radstand apart: the support's share of the load times a
                // lever shortened by half of aK. Torsion divided by radstand adds a force to ΔV.
                A = std::fabs((std::fabs(Ymax[3][e] / d.radstand) + ΔV) * (d.radstand - hebel) /
                              d.radstand * (hebel - d.aK / 2) * v[5][1] * 1000);
                B = std::fabs(ΣH / d.führungsweite * (d.führungsweite - hebel) * v[6][1] * 1000);
            } else {
                // Load at mid-span, lever up to the edge of aK: ΔV = 40, radstand = 2000 and aK =
                // 200 give 20 · 900 = 18000 kNmm before the unit stress.
                A = std::fabs(ΔV / 2 * (d.radstand - d.aK) / 2 * v[5][1] * 1000);
                B = std::fabs(ΣH / d.führungsweite * (d.führungsweite - d.aK) / 2 * v[6][1] * 1000);
            }
            const double ψ = d.psikt;
            // Rotates A and B by ψ, in radians, and adds the two components; ψ = 0 leaves A + B.
            return endlich((B * std::sin(ψ) + A * std::cos(ψ)) +
                           (B * std::cos(ψ) - A * std::sin(ψ)));
        }
        default:
            return std::nullopt;
    }
}

float schraubenkraftbereich(const Schraubeneingaben& s, int e, const Kraftfeld& Ymax,
                            const Kraftfeld& Ymin) {
    const auto& A = s.A;
    const float V1 = Ymax[2][e], V0 = Ymin[2][e], H = Ymax[5][e];
    if (s.ktanschluss != 1) {
        // The upper state's horizontal moment serves both limits, added to one and taken off the
        // other: vertical shares of 10 and 2 with a horizontal share of 2 give 12 and 0, a range
        // of 12.
        const float Fmax = std::fabs(s.ktrbreite * V1 / 2 * A[4][1]) + std::fabs(H * A[5][1]);
        const float Fmin = std::fabs(s.ktrbreite * V0 / 2 * A[4][1]) - std::fabs(H * A[5][1]);
        // A negative range would lower the smallest reserve below every positive one.
        return std::fabs(Fmax - Fmin);
    }
    const float h = s.lichtehöhe + s.kthöhe;
    const float T1 = -V1 * A[2][1], T2 = -V0 * A[2][1];
    auto tafelA = [&](bool vier) {
        const int j = spalte(vier);
        const float Fmax = std::fabs(h * V1 * A[4][j]) + std::fabs(Ymax[3][e] * A[3][j]) + T1;
        const float Fmin = T2 - std::fabs(H * A[5][j]) + std::fabs(h * V0 * A[4][j]);
        return std::fabs(Fmax - Fmin);
    };
    auto tafelB = [&](bool vier) {
        const int j = spalte(vier);
        const auto& B = s.B;
        const float Fmax = std::fabs(h * V1 * B[4][j]) + std::fabs(H * B[5][j]) + T1;
        const float Fmin = T2 - std::fabs(H * B[5][j]) + std::fabs(h * V0 * B[4][j]);
        return std::fabs(Fmax - Fmin);
    };
    // Column 1 of both tables is tried in every case, column 4 by t and o. With t = 0 and o = 1
    // all four candidates run; with t = 1 and o = 0 column 4 of table A drops out.
    float ΔF = tafelA(false);
    if (s.t == 0 || s.o == 2) ΔF = std::max(ΔF, tafelA(true));
    ΔF = std::max(ΔF, tafelB(false));
    if (s.t == 1 || s.o == 1) ΔF = std::max(ΔF, tafelB(true));
    return ΔF;
}

std::optional<float> schraubenschwingbreite(const Schraubeneingaben& s, int e,
                                            const Kraftfeld& Ymax, const Kraftfeld& Ymin) {
    const float As = database::spannungsquerschnitt(s.d);
    if (As == 0) return std::nullopt;
    return endlich(schraubenkraftbereich(s, e, Ymax, Ymin) * s.Φ / As * 1000);
}

// A reserve of 2 gives 2³/2 = 4, whose class text is compared with those of the stored values. An
// empty text can thus mean a failure or a class already present.
std::string summenklasse(float minreserve, const std::array<float, 3>& swert) {
    if (minreserve == 0) return {};
    float r = static_cast<float>(std::pow(double{minreserve}, 3.0));
    r = r / 2;
    const std::string klasse = rules::sklassentext(r);
    for (float s : swert)
        if (rules::sklassentext(s) == klasse) return {};
    return klasse;
}

float smwinkel(float sm, int16_t n) {
    // The formula would give 1 for two wheels anyway, while 0 would be a divisor; four wheels give
    // about 0.63 of sm.
    if (n == 0 || n == 2) return sm;
    return static_cast<float>(sm * std::pow(2.0 / n, 2.0 / 3.0));
}

std::optional<float> katzradkraft(const Katzradkraftwerte& k) {
    std::array<float, 3> F{};
    const float Σg = k.g[1] + k.g[2], Σq1 = k.q1[1] + k.q1[2], Σq2 = k.q2[1] + k.q2[2];
    // A lever of 0 drops the horizontal share altogether, so the sums may then be 0.
    if (k.bh != 0 && (Σg == 0 || Σq1 == 0 || Σq2 == 0)) return std::nullopt;
    for (int i = 1; i <= 2; ++i) {
        const float G = k.g[i], Q = std::max(k.q1[i], k.q2[i]);
        float HG = 0, HQ = 0;
        if (k.bh != 0) {
            // With 200 kg, L7/bh = 2 and half of Σg on this wheel HG is 0.2, which an amax of 0.5
            // m/s² turns into 0.1 kN.
            HG = k.katzmasse * k.L7 / k.bh * k.g[i] / Σg / 1000;
            const float last = (k.lastwert + k.katzlam) * k.L8 / k.bh;
            HQ = std::max(last * k.q1[i] / Σq1 / 1000, last * k.q2[i] / Σq2 / 1000);
        }
        F[i] = std::fabs(k.amax * HG) + Q + G + std::fabs(k.amax * HQ);
        if (k.L10 != 0) F[i] /= 2;
    }
    return endlich(std::max({0.0f, F[1], F[2]}) * k.risikowert);
}

std::optional<float> kontaktgrenzkraft(float Fu, float f, float sc) {
    // Written as a negation so that a NaN ends here as well.
    if (!(f > 0)) return std::nullopt;
    return project::grenzschwingbreite(Fu, 1.1f, 10.0f / 3.0f, sc, f);
}

}  // namespace torvel::solo::ermuedung
