/*
 * Computes the skewing side forces for both directions of travel and two wheel-load cases. The
 * skew angle and the friction factor are found once; each direction then gets its wheel distances,
 * and each case its forces from the shared project routine. Signs are set next, tiny values
 * cleared, and the moments formed last from the signed forces.
 */
#include "duo/compute/schraeglaufkraefte/Schraeglaufkraefte.h"

#include <cmath>
#include <vector>

#include "project/compute/Kranbahnkraefte.h"

namespace torvel::duo {

using core::Krantyp;

namespace {

// Distances count from the leading end, so direction 2 mirrors direction 1: with a = 4000 and a1 =
// 1000 eight wheels give 4000, 3000, 1000, 0 per side, then 0, 1000, 3000, 4000.
std::vector<float> radabstände(core::Krantyp krantyp, int16_t richtung,
                               const Schräglaufeingabe& e) {
    const float a = e.radstand, a1 = e.radstand1;
    std::vector<float> d;
    if (krantyp == Krantyp::zweiträgerAchtrad)
        d = richtung == 1 ? std::vector<float>{a, a - a1, a1, 0, a, a - a1, a1, 0}
                          : std::vector<float>{0, a1, a - a1, a, 0, a1, a - a1, a};
    else
        d = richtung == 1 ? std::vector<float>{a, 0, a, 0} : std::vector<float>{0, a, 0, a};
    // Rollers move the reference point by half the difference: guide 5000 on base 4000 adds 500 to
    // each distance.
    if (e.führung != 0)
        for (float& x : d) x += 0.5f * (e.führungsmass - e.radstand);
    return d;
}

// Wheel pairs whose drives are coupled, zero-based.
std::vector<project::Radpaar> gekoppeltepaare(core::Krantyp krantyp, const Schräglaufeingabe& e) {
    std::vector<project::Radpaar> paare;
    if (e.koppelung != 1) return paare;
    if (krantyp == Krantyp::zweiträger) {
        if (e.antriebsoption == 0 || e.antriebsoption == 1) paare.push_back({0, 2});
        if (e.antriebsoption == 0 || e.antriebsoption == 2) paare.push_back({1, 3});
    } else if (krantyp == Krantyp::zweiträgerAchtrad) {
        if (e.antriebsoption == 0)
            paare = {{0, 4}, {3, 7}};
        else
            paare = {{1, 5}, {2, 6}};
    }
    return paare;
}

}  // namespace

bool schräglaufkräfte(core::Krantyp krantyp, const Schräglaufeingabe& e, Schräglauftabelle& ykraft,
                      const Mittelradlasten& radlastmittel, float& schräglaufalpha,
                      int16_t ohnemoment) {
    const size_t n = krantyp == Krantyp::zweiträgerAchtrad ? 8 : 4;
    schräglaufalpha = project::schräglaufwinkel(e.spurspiel, e.schienenkopf, e.führung, e.radstand,
                                                e.führungsmass);
    const float f = project::reibungsfaktor(e.reibwert0, schräglaufalpha);
    const std::vector<project::Radpaar> paare = gekoppeltepaare(krantyp, e);
    // An angle of 0 also yields false, though the forces are still computed and written.
    bool vollständig = schräglaufalpha > 0;
    for (int16_t B = 1; B <= 2; ++B) {
        const std::vector<float> d = radabstände(krantyp, B, e);
        auto& y = ykraft[static_cast<size_t>(B)];
        for (size_t i = 1; i <= 2; ++i) {
            // The load table starts at wheel 1, the vectors at 0.
            std::vector<float> Q(radlastmittel[i].begin() + 1, radlastmittel[i].begin() + 1 + n);
            std::vector<float> kraft(n);
            float führungskraft = 0;
            if (!project::schräglaufseitenkräfte(Q, d, paare, e.breite, f, kraft, führungskraft))
                vollständig = false;
            for (size_t j = 0; j < n; ++j) y[i][j + 1] = kraft[j];
            y[i][n + 1] = führungskraft;
        }
        for (size_t j = 1; j <= n; ++j) y[1][j] = -y[1][j];
        y[2][n + 1] = -y[2][n + 1];
        // Also turns a negative zero left by the sign change into plain 0.
        for (size_t i = 1; i <= 2; ++i)
            for (size_t j = 1; j <= n + 1; ++j)
                if (std::fabs(y[i][j]) < 1e-6f) y[i][j] = 0;
        if (ohnemoment != 1)
            for (size_t i = 1; i <= 2; ++i) {
                double moment = 0;
                // Slot n + 1, the guide force, stays out of the moment.
                for (size_t j = n; j >= 1; --j) moment += double{y[i][j]} * d[j - 1];
                if (B == 2) moment = -moment;
                y[i][0] = static_cast<float>(moment);
            }
    }
    return vollständig;
}

}  // namespace torvel::duo
