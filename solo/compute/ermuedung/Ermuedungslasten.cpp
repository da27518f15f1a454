/*
 * Builds the forces behind the fatigue ranges: an upper state Ymax and a lower state Ymin, plus
 * the design wheel load. Columns 1 and 2 are the girder ends and column 3 the section at a; the
 * rows hold horizontal end forces (1), vertical reactions (2), torsion (3), vertical moments (4)
 * and horizontal moments (5). ermüdungslasten fixes span, acceleration and hoist factors first,
 * because the later helpers read them from the shared result and add to it. The risk factor on the
 * fields and the test for finite numbers follow the last contribution.
 */
#include "solo/compute/ermuedung/Ermuedungslasten.h"

#include <algorithm>
#include <cmath>

#include "core/Querschnittscode.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::ermuedung {

using core::Krantyp;

namespace {

// In m/s²: kg · g / 1000 gives kN, and a wheel load divided by g times an acceleration gives a
// horizontal force.
constexpr float g = 9.81f;

// Decides whether end 1 takes horizontal moments in row 5: führung 0 means both ends, 1 or 2 that
// end alone, and a hanging crane loads both whatever the value.
bool endet1(const Ermüdungslasteingaben& e) {
    return e.führung == 0 || e.führung == 1 || e.krantyp == Krantyp::einträgerHängekran;
}
bool endet2(const Ermüdungslasteingaben& e) {
    return e.führung == 0 || e.führung == 2 || e.krantyp == Krantyp::einträgerHängekran;
}

// Sets the heights that later serve as levers: zN for the girder's own weight, zY for added
// masses, zL for the trolleys. It has to run before katzkräfte and masse, which read them from l.
void höhen(const Ermüdungslasteingaben& e, Ermüdungslasten& l) {
    l.zG = e.tU / 2 + e.zM;
    switch (e.krantyp) {
        case Krantyp::einträgerUntergurtkatze: {
            const float zD = core::gewalzterSteg(e.quertyp) ? e.tU - e.g17 : 0;
            const float k = e.ktanschluss == 1 ? e.kthöhe : 0;
            l.zN = zD + l.zG + e.lichtehöhe + k;
            l.zY = e.lichtehöhe + k + zD + e.hG;
            l.zL = zD + k + e.lichtehöhe + e.tU;
            break;
        }
        case Krantyp::einträgerWinkelkatze:
            // Comes first because zN and zY build on it.
            l.zL = e.kragarm2;
            l.zN = l.zL - (e.hG - e.hA) + l.zG;
            l.zY = l.zL - e.hA;
            l.mW = (e.tS + e.g22) / 2 + e.ys;
            break;
        default:
            l.zN = e.zhebel1 - e.hG + l.zG;
            l.zY = e.zhebel1;
            l.zL = e.zhebel1 - e.hG + e.tU;
            break;
    }
}

// Runs once per trolley: FE keeps the largest s1 and FF the smallest s2, while F22 holds the s5 of
// the last trolley.
void flansch(const Ermüdungskatze& k, Ermüdungslasten& l) {
    l.FE = std::max(l.FE, k.s1);
    l.FF = std::min(l.FF, k.s2);
    l.F22 = k.s5;
}

// The design wheel load: each wheel's hoist loads at both hook positions beside its own
// self weight, as the optimisers' order file takes it; the angle trolley against a buffer
// stop with its levers.
bool radlast(const Ermüdungslasteingaben& e, Ermüdungslasten& l) {
    const bool winkel = e.krantyp == Krantyp::einträgerWinkelkatze;
    if (winkel && e.pufferstop) {
        l.hD = (e.tS + e.g15) / 2 + e.g22;
        // hD is the divisor of the lever terms A and B below.
        if (l.hD == 0) return false;
    }
    if (!winkel || e.pufferstop)
        for (const Ermüdungskatze& k : e.katzen) flansch(k, l);
    if (!winkel || !e.pufferstop) {
        std::vector<Radlasten> r;
        for (std::size_t t = 0; t < e.katzen.size(); ++t) {
            const Ermüdungskatze& k = e.katzen[t];
            Radlasten w;
            // Skips entry 0, so wheel 1 lands at index 0 of the target.
            std::copy(k.radlast[1].begin() + 1, k.radlast[1].end(), w.g.begin());
            w.phi = l.φ[t];
            w.L10 = winkel ? 0 : k.L10;
            r.push_back(w);
        }
        l.P = größtedynamischeradlast(r, 1);
    }
    for (std::size_t t = 0; e.pufferstop && winkel && t < e.katzen.size(); ++t) {
        const Ermüdungskatze& k = e.katzen[t];
        const float φ = l.φ[t];
        const auto& R = k.radlast[1];
        for (int w = 1; w <= 2; ++w) {
            const float G = 1.1f * R[w];
            for (int h = 1; h <= 2; ++h) {
                // Self weights sit at 1 and 2, the hoist loads of the first hook position at 3 and
                // 4, of the second at 5 and 6: h = 2, w = 1 reads entry 5.
                const float Q = R[2 * h + w];
                const float amax = l.amax;
                const float A = amax * k.L7 / l.hD + k.L8 / l.hD;
                const float B = amax * k.L9 / l.hD + k.L10 / l.hD;
                // The vertical load G + φ·Q plus the lever share Wp. With A = 0.2, B = 0.1, G = 11
                // and φ·Q = 20, Wp is 4.2 and Sp 35.2; n = 4 then gives PW = 2.1.
                const float Sp = (A + 1) * G + (B + 1) * φ * Q;
                const float Wp = A * G + B * φ * Q;
                // P, n and PW change together, so PW belongs to the wheel that set P and need not
                // come from the largest Wp; a tie keeps the earlier wheel.
                if (Sp > l.P) {
                    if (k.n == 0) return false;
                    l.P = Sp;
                    l.n = k.n;
                    l.PW = 2 * Wp / k.n;
                }
            }
        }
    }
    // P and PW get the risk factor here; the closing loop of ermüdungslasten scales the two force
    // fields alone, so nothing is scaled twice.
    l.P *= e.risikowert;
    l.PW *= e.risikowert;
    return true;
}

// Adds a girder load at r from support 1 to both states as the Part places point masses.
struct Masse {
    // r counts from support 1, so callers subtract k1 first; G is the weight and W the horizontal
    // force, both in kN.
    float r = 0, G = 0, W = 0, z = 0;
};
void masse(const Ermüdungslasteingaben& e, Ermüdungslasten& l, const Masse& m) {
    const float Ls = l.Ls, a = e.a, r = m.r;
    // The lever is taken about mid-span, so a mass there adds no horizontal moment to the ends.
    const float hebel = std::fabs(Ls / 2 - r) * m.W;
    // Left of the section a mass raises the reaction of end 1 in the upper state and of end 2 in
    // the lower; right of it the roles swap. With Ls = 10000, a = 4000, r = 2000 and W = 1 the
    // moment is 6000 · 2000 / 10000 = 1200, and end 1 carries 0.8·G. At r = a both branches give
    // the same moment.
    if (r - a < 0) {
        l.Ymin[2][2] += r * m.G / Ls;
        l.Ymax[2][1] += (Ls - r) * m.G / Ls;
        const float M = (Ls - a) * m.W * r / Ls;
        l.Ymax[5][3] += M;
        l.Ymin[5][3] += M;
        if (endet1(e)) l.Ymax[5][1] += hebel;
        if (endet2(e)) l.Ymin[5][2] += hebel;
    } else {
        l.Ymin[2][1] += (Ls - r) * m.G / Ls;
        l.Ymax[2][2] += r * m.G / Ls;
        const float M = (Ls - r) * a * m.W / Ls;
        l.Ymax[5][3] += M;
        l.Ymin[5][3] += M;
        if (endet1(e)) l.Ymin[5][1] += hebel;
        if (endet2(e)) l.Ymax[5][2] += hebel;
    }
    l.sgr1 += (l.zY - m.z) * m.G * (Ls - r) / Ls;
    l.sgr2 += m.G * (l.zY - m.z) * r / Ls;
}

void katzkräfte(const Ermüdungslasteingaben& e, Ermüdungslasten& l, std::size_t t) {
    const Ermüdungskatze& k = e.katzen[t];
    const float Ls = l.Ls, a = e.a, amax = l.amax, φK = e.φK, φ = l.φ[t];
    // Raises the self-weight wheel loads by the share of katzlam; ermüdungslasten has already
    // turned away a katzmasse of 0.
    const float mf = (k.katzmasse + k.katzlam) / k.katzmasse;
    const bool winkel = e.krantyp == Krantyp::einträgerWinkelkatze;
    const float halb = winkel ? 0.5f : 1.0f;
    const float yK = e.kragarm1 + e.ys;
    const float EK = e.Iykt * elastizitätsmodul / 1000;
    const float GT = e.g35 * schubmodul / 1000;
    for (int w = 1; w <= 2; ++w) {
        std::array<float, 4> x{}, r{}, V0{}, H0{}, V1{}, H1{};
        // Positions 1 and 2 serve the end forces, position 3 the upper state's moment at the
        // section. V0 and H0 leave out the hoist load Q; 2.2 is the 1.1 on self weight, doubled.
        for (int j = 1; j <= 3; ++j) {
            const float G = k.radlast[j][w], Q = k.radlast[j][w + 2];
            x[j] = k.radort[j][w];
            r[j] = x[j] - l.k1;
            V0[j] = 2.2f * G * mf;
            H0[j] = 2 * φK * G * mf * amax / g;
            V1[j] = (2.2f * G + 2 * φ * Q) * halb;
            H1[j] = 2 * φK * amax * (G + Q) / g * halb;
        }
        // Lower state.
        if (t != 0) {
            // Trolleys after the first stand at position 2 with the lever from support 2; the
            // first stands at position 1 with the lever from support 1.
            l.Ymin[4][3] += (Ls - r[2]) * V0[2] / Ls * a;
            l.Ymin[5][3] += (Ls - r[2]) * H0[2] / Ls * a;
        } else {
            l.Ymin[4][3] += r[1] * V0[1] / Ls * (Ls - a);
            l.Ymin[5][3] += r[1] * H0[1] / Ls * (Ls - a);
        }
        // The lower state loads end 1 from position 2 and end 2 from position 1; the upper state
        // does the reverse.
        l.Ymin[2][1] += (Ls - r[2]) * V0[2] / Ls;
        l.Ymin[1][1] += H0[2] / 2;
        if (endet1(e)) l.Ymin[5][1] += std::fabs(Ls / 2 - r[2]) * H0[2];
        l.Ymin[2][2] += r[1] * V0[1] / Ls;
        l.Ymin[1][2] += H0[1] / 2;
        if (endet2(e)) l.Ymin[5][2] += std::fabs(Ls / 2 - r[1]) * H0[1];
        // Upper state, vertical.
        if (r[3] - a < 0)
            l.Ymax[4][3] += r[3] * V1[3] / Ls * (Ls - a);
        else
            l.Ymax[4][3] += a * (Ls - r[3]) * V1[3] / Ls;
        l.Ymax[2][1] += (Ls - r[1]) * V1[1] / Ls;
        if (winkel) {
            // tD and tM are the differences between the two ends' shares, V·(Ls − x)/Ls − V·x/Ls,
            // and vanish at mid-span. x can stand for r because k1 is 0 for this crane.
            float tD = (Ls - 2 * x[1]) * V1[1] / Ls;
            float Sh = k.H[1][w + 2] + k.H[1][w] + V1[1] * l.mW;
            l.Ymax[3][1] += (Ls - x[1]) * Sh / Ls;
            float tM = (Ls - 2 * x[1]) * Sh / Ls;
            l.Ymax[3][1] -= static_cast<float>(
                rahmenformel3(tM, tD, e.radstand, e.span, yK, EK, GT) * e.radstand);
            tD = (Ls - 2 * x[2]) * V1[2] / Ls;
            Sh = k.H[2][w + 2] + k.H[2][w] + V1[2] * l.mW;
            // End 2 takes its share with the opposite sign to end 1.
            l.Ymax[3][2] -= Sh * x[2] / Ls;
            tM = (Ls - 2 * x[2]) * Sh / Ls;
            l.Ymax[3][2] -= static_cast<float>(
                rahmenformel3(tM, tD, e.radstand, e.span, yK, EK, GT) * e.radstand);
        }
        l.Ymax[2][2] += r[2] * V1[2] / Ls;
        // Upper state, horizontal.
        if (r[3] - a < 0)
            l.Ymax[5][3] += r[3] * H1[3] / Ls * (Ls - a);
        else
            l.Ymax[5][3] += a * (Ls - r[3]) * H1[3] / Ls;
        l.Ymax[1][1] += H1[1] / 2;
        if (endet1(e)) l.Ymax[5][1] += std::fabs(Ls / 2 - r[1]) * H1[1];
        l.Ymax[1][2] += H1[2] / 2;
        if (endet2(e)) l.Ymax[5][2] += std::fabs(Ls / 2 - r[2]) * H1[2];
        const float Sm = ((l.zL - k.L7) * 2 * k.radlast[1][w] / g +
                          (l.zL - k.L8) * 2 * k.radlast[1][w + 2] / g) *
                         halb;
        l.sgr1 += (Ls - r[1]) * Sm / Ls;
        l.sgr2 += Sm * r[2] / Ls;
    }
}

bool endlich(const Ermüdungslasten& l) {
    auto ok = [](float v) { return std::isfinite(v); };
    for (const Kraftfeld* Y : {&l.Ymax, &l.Ymin})
        for (const auto& zeile : *Y)
            if (!std::all_of(zeile.begin(), zeile.end(), ok)) return false;
    return ok(l.P) && ok(l.PW) && ok(l.FE) && ok(l.FF) && ok(l.F22) && ok(l.sgr1) && ok(l.sgr2);
}

}  // namespace

float hubfaktor(const Ermüdungskatze& k) {
    float φ = k.fi2;
    // fi2 is the floor: with fi2 = 1.15 a drive class of 1 + 1.5 · 0.2 = 1.3 governs.
    for (int v = 1; v <= 2; ++v) φ = std::max(φ, 1 + k.fi5ka[v] * k.deltaf[v]);
    return φ;
}

bool flanschüberstandreicht(const Ermüdungslasteingaben& e) {
    if (!core::untergurtkastenOderKeiner(e.quertyp)) return true;
    // With bU = 300, g22 = 150 and tS = 6 the overhang is 69, which has to exceed L9 of every
    // trolley; equality fails, and an empty trolley list passes.
    const float überstand = (e.bU - e.g22 - 2 * e.tS) / 2;
    return std::all_of(e.katzen.begin(), e.katzen.end(),
                       [überstand](const Ermüdungskatze& k) { return überstand > k.L9; });
}

std::optional<Ermüdungslasten> ermüdungslasten(const Ermüdungslasteingaben& e) {
    Ermüdungslasten l;
    l.k1 = e.krantyp == Krantyp::einträgerWinkelkatze ? 0 : e.kragarm1;
    l.Ls = e.krantyp == Krantyp::einträgerHängekran ? e.span - e.kragarm1 - e.kragarm2 : e.span;
    l.amax = std::max(e.acc, e.verz);
    if (l.Ls == 0) return std::nullopt;
    for (const Ermüdungskatze& k : e.katzen) {
        if (k.katzmasse == 0) return std::nullopt;
        // Same order as the trolleys, since radlast and katzkräfte index φ by trolley.
        l.φ.push_back(hubfaktor(k));
    }
    if (e.krantyp == Krantyp::einträgerWinkelkatze &&
        (e.radstand == 0 || e.Iykt == 0 || e.g35 == 0))
        return std::nullopt;
    höhen(e, l);
    if (!radlast(e, l)) return std::nullopt;
    for (std::size_t t = 0; t < e.katzen.size(); ++t) katzkräfte(e, l, t);

    // q·L²/8 with q in N/mm, and 1000 to reach kN; amax/g makes it horizontal. 1.5 N/mm over 10000
    // mm gives 18750 kNmm before that factor.
    const float Mg = l.Ls * (l.Ls * e.metergewicht) / 8000 * l.amax / g * e.φK;
    l.Ymax[5][3] += Mg;
    l.Ymin[5][3] += Mg;
    // Half of the weight over the full span, so a hanging crane's cantilevers count here, while
    // the moment above uses Ls.
    const float Hg = e.metergewicht * e.span / 2000 * l.amax / g * e.φK;
    for (int end = 1; end <= 2; ++end) {
        l.Ymax[1][end] += Hg;
        l.Ymin[1][end] += Hg;
    }
    const float sg = e.metergewicht * e.span / 2000 / g * l.zN;
    l.sgr1 += sg;
    l.sgr2 += sg;
    for (const Punktmasse& p : e.punktmassen) {
        const float G = p.masse * g / 1000;
        masse(e, l, {p.x - l.k1, G, G * l.amax * e.φK / g, p.z});
    }
    for (const Streckenmasse& v : e.vertMassen) {
        // Millimetres times kg/m over 10⁶ are tonnes: 3000 mm at 20 kg/m make 0.06 t, about 0.59
        // kN.
        const float G = (v.x2 - v.x1) * v.masse / 1e6f * g;
        // At the middle of its stretch, as the static chapter places it.
        masse(e, l, {(v.x1 + v.x2) / 2 - l.k1, G, G * l.amax * e.φK / g, v.z});
    }
    for (Kraftfeld* Y : {&l.Ymax, &l.Ymin})
        for (auto& zeile : *Y)
            for (float& v : zeile) v *= e.risikowert;
    // Comes after the scaling, so a risk factor that is not finite is caught too.
    if (!endlich(l)) return std::nullopt;
    return l;
}

}  // namespace torvel::solo::ermuedung
