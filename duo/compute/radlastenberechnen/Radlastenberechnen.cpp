/*
 * Computes the wheel loads in N for two trolley positions. Dead loads are gathered once in W[1]
 * and copied to W[2], then the trolley loads of each position are added. On a suspension crane the
 * result is finally moved from the girder ends to the runways.
 */
#include "duo/compute/radlastenberechnen/Radlastenberechnen.h"

#include "project/compute/Kranbahnkraefte.h"

namespace torvel::duo {

using core::Krantyp;

namespace {

// Wheel indices (first, second) of girder g on runway side s.
std::array<size_t, 2> gruppe(bool acht, int g, int s) {
    if (!acht) return s == 1 ? std::array<size_t, 2>{1, 2} : std::array<size_t, 2>{3, 4};
    const size_t basis = (s == 1 ? 0 : 4) + (g == 1 ? 0 : 2);
    return {basis + 1, basis + 2};
}

}  // namespace

// radlasten is cleared first, so a false return for a zero span, wheel base or runway distance
// leaves zeros.
bool radlastenberechnen(std::array<std::array<float, 9>, 3>& radlasten, const Radlasteingabe& e) {
    for (auto& c : radlasten) c.fill(0);
    const bool acht = e.krantyp == Krantyp::zweiträgerAchtrad;
    const bool hänge = core::hängekran(e.krantyp);
    const size_t radanzahl = acht ? 8 : 4;
    const float l = static_cast<float>(e.span);
    const float L = static_cast<float>(acht ? e.trägerlage[1] + e.trägerlage[3] : e.radstand);
    const float g1 = static_cast<float>(e.trägerlage[1]), g2 = static_cast<float>(e.trägerlage[2]);
    if (l == 0 || L == 0 || (hänge && l - e.kragarm1 - e.kragarm2 == 0)) return false;
    std::array<std::array<float, 9>, 3> W{};
    const auto masse = [&](bool träger1, float m, float y, float x) {
        // Splits a mass by two lever rules, along the span by x and along the wheel base by the
        // girder position and y. Girder 1 at g1 = 1000 with y = 200 and L = 4000 gives 0.7 to the
        // first wheel and 0.3 to the second.
        for (int s = 1; s <= 2; ++s) {
            const float anteil = s == 1 ? (l - x) / l : x / l;
            const auto [a, b] = gruppe(acht, träger1 ? 1 : 2, s);
            W[1][a] += m * anteil * (träger1 ? (L - g1 - y) / L : (g2 - y) / L);
            W[1][b] += m * anteil * (träger1 ? (g1 + y) / L : (L - g2 + y) / L);
        }
    };
    // A line load enters as its resultant at mid-length: 50 per metre from 2000 to 6000 mm makes
    // 200 kg at 4000 mm.
    for (const auto& p : e.einzellasten) masse(p[0] == 1, p[1], p[2], p[3]);
    for (const auto& s : e.streckenlasten)
        masse(s[0] == 1, s[1] * (s[4] - s[3]) / 1000, s[2], (s[3] + s[4]) / 2);
    // Just the masses gathered so far are turned into N here; the weights added below bring their
    // own factor or are forces already.
    for (size_t w = 1; w <= 8; ++w) W[1][w] *= 9.81f;
    for (int j = 1; j <= 2; ++j) {
        const float tg = e.trägergewicht[static_cast<size_t>(j)];
        const float G = hänge ? tg * l / 2 : tg * (l - static_cast<float>(e.ktrbreite)) / 2;
        for (int s = 1; s <= 2; ++s) {
            const auto [a, b] = gruppe(acht, j, s);
            W[1][a] += j == 1 ? (L - g1) / L * G : g2 / L * G;
            W[1][b] += j == 1 ? g1 / L * G : (L - g2) / L * G;
        }
    }
    if (!hänge) {
        // For eight wheels this comes to half the wheel base plus one overhang: 6000, L = 1500 and
        // overhang 200 give 3200.
        const float Lk = acht ? L + e.ktüberstand + (static_cast<float>(e.radstand) - 2 * L) / 2
                              : L + 2 * e.ktüberstand;
        const float kt =
            (static_cast<float>(e.Axkt) * Lk * 7.85f / 1000000 + 2 * e.ktendmasse) * 9.81f / 2;
        for (size_t w = 1; w <= radanzahl; ++w) W[1][w] += kt;
        const float fr = e.frmasse * 9.81f;
        // The guide rollers hang at the outermost wheels of the guided side: 1 and 2 or 3 and 4,
        // with eight wheels 1 and 4 or 5 and 8.
        const size_t zweites = acht ? 4 : 2;
        if (e.führung == 1) W[1][1] += fr, W[1][zweites] += fr;
        if (e.führung == 2) W[1][1 + radanzahl / 2] += fr, W[1][zweites + radanzahl / 2] += fr;
        const float an = e.antriebsmasse * 9.81f;
        if (!acht) {
            if (e.antriebsindex == 0 || e.antriebsindex == 1) W[1][1] += an, W[1][3] += an;
            if (e.antriebsindex == 0 || e.antriebsindex == 2) W[1][2] += an, W[1][4] += an;
        } else if (e.antriebsindex == 0 || e.antriebsindex == 3) {
            for (size_t w : {1, 4, 5, 8}) W[1][w] += an;
            if (e.antriebsindex == 3)
                for (size_t w : {2, 3, 6, 7}) W[1][w] += an;
        }
    }
    // The copy must follow the last dead load and precede the trolley loop, where the two
    // positions part.
    W[2] = W[1];
    const float ek = static_cast<float>(e.radstand - e.katzspur) / 2;
    const float doppel = core::mitHängekatze(e.krantyp) ? 2.0f : 1.0f;
    for (size_t c = 1; c <= 2; ++c)
        for (size_t s = 0; s < static_cast<size_t>(e.anzahlkatzen) && s < 3; ++s)
            for (size_t k = 1; k <= 2; ++k) {
                const float x = e.katzradort[s][c][k];
                const auto& kr = e.katzradlast[s][c];
                // The factor already holds 1 / L and the step from kN to N, so plain lengths
                // follow below. With l = 10000, x = 2000, L = 4000, ek = 1000 and P1 = 30 it is
                // 0.2, giving 18000 N and 6000 N, 80 % of the load.
                const float lambda1 = (l - x) / l / L * 1000 * doppel;
                const float lambda2 = x / l / L * 1000 * doppel;
                // The first group counts in full, the other two with their mean: for k = 2 entry 2
                // plus half of entries 6 and 10.
                const float P1 = kr[k] + (kr[k + 4] + kr[k + 8]) / 2;
                const float P2 = kr[k + 2] + (kr[k + 6] + kr[k + 10]) / 2;
                for (int seite = 1; seite <= 2; ++seite) {
                    const float lambda = seite == 1 ? lambda1 : lambda2;
                    const auto [a1, b1] = gruppe(acht, 1, seite);
                    const auto [a2, b2] = gruppe(acht, 2, seite);
                    W[c][a1] += (L - ek) * P1 * lambda;
                    W[c][b1] += ek * P1 * lambda;
                    W[c][a2] += ek * P2 * lambda;
                    W[c][b2] += (L - ek) * P2 * lambda;
                }
            }
    for (size_t c = 1; c <= 2; ++c)
        for (size_t w = 1; w <= radanzahl; ++w) radlasten[c][w] = W[c][w];
    if (hänge)
        for (size_t c = 1; c <= 2; ++c) {
            auto& r = radlasten[c];
            project::kragarmumlegen({&r[1], &r[2], &r[3], &r[4]}, l, e.kragarm1, e.kragarm2, L);
            // The additional loads, given in kN, act on the wheels directly and so are added after
            // the re-split.
            for (size_t w = 1; w <= 4; ++w) r[w] += e.zusatzradlast[w] * 1000;
        }
    return true;
}

}  // namespace torvel::duo
