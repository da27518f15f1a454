#pragma once
// What the fatigue proofs of both single-girder optimisers share: the stress ranges of the
// two fatigue states and the weld details both prove alike.

#include <cmath>

#include "optimiser/common/Pruefform.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser {

// Ranges D(1..punkte) between the fatigue states with the horizontal moments Mz1, Mz2;
// `radlast` times value 7 of a point enters state 1 (0: no local term). The order `a` is the
// single-girder order both programs read.
struct Ermuedungsspannen {
    float Mz1 = 0, Mz2 = 0;
    float D[16] = {};
};
template <class Auftrag>
Ermuedungsspannen ermuedungsspannen(const Auftrag& a, float feldgewicht, float maxb,
                                    const section::Einheitsspannungen& E, int punkte,
                                    float radlast) {
    Ermuedungsspannen s;
    s.Mz1 = (a.massenmomentfaktor * feldgewicht + a.ermmz1) * maxb;
    s.Mz2 = (a.massenmomentfaktor * feldgewicht + a.ermmz2) * maxb;
    for (int i = 1; i <= punkte; ++i) {
        float S1 = a.ermmy1 * E(5, i) + s.Mz1 * E(6, i);
        if (radlast != 0) S1 = S1 + radlast * E(7, i);
        const float S2 = a.ermmy2 * E(5, i) + s.Mz2 * E(6, i);
        s.D[i] = std::fabs(S1 - S2);
    }
    return s;
}

// Detail loop over the order's limits (a limit of 0 skips its detail). The details both
// programs prove alike are handled here; `eigen(k, pruefe)` proves the others. True when the
// pass/fail form stops.
template <class Auftrag, class Pr, class Eigen>
bool ermuedungsdetails(const Auftrag& a, const Ermuedungsspannen& s, Pr& p, Eigen eigen) {
    const float* D = s.D;
    auto paar = [&](int i, int j) { return 1000 * mx(D[i], D[j]); };
    for (int k = 1; k <= a.nahtdetailzahl; ++k) {
        const float g = a.grenzschwingbreite(k);
        if (g == 0) continue;
        auto pruefe = [&](int slot, float R) { return p(slot, (R - g) / g); };
        bool halt = false;
        switch (k) {
            case 1:
            case 4:
            case 18:
                halt = pruefe(4, paar(3, 7));
                break;
            case 2:
            case 21:
                halt = pruefe(4, paar(4, 8));
                break;
            case 6:
            case 9:
            case 19:
                halt = pruefe(1, paar(2, 6));
                break;
            case 8:
                halt = pruefe(1, paar(1, 5));
                break;
            case 10:
            case 11:
            case 20:
                halt = pruefe(3, paar(3, 7)) || pruefe(2, paar(2, 6));
                break;
            default:
                halt = eigen(k, pruefe);
                break;
        }
        if (halt) return true;
    }
    return false;
}

}  // namespace torvel::optimiser
