#pragma once
// The neighbourhood step of the refinements of all three optimisers: of trials formed in loop
// order, the cheapest that passes its proofs below a cost limit, the first in loop order on a
// tie. Trials are formed in blocks on all workers, costs too; the proofs run in cost order,
// also on all workers, until the first trial that passes.

#include <algorithm>
#include <vector>

#include "optimiser/Werkbank.h"

namespace torvel::optimiser {

// Forms the blocks 0..bloecke-1 of a loop whose steps carry a state Z from one to the next, on
// all workers, and returns the state after the last block. forme(b, z): forms block b from the
// state z the step before it left and leaves z as the block's last step leaves it. vermute(b):
// a guess of the state before block b (b > 0). gleich(b, x, y): states x and y give block b
// the same trials. A block begun from a wrong guess is formed again from the right state, so
// the trials are those of the loop run in order.
template <class K, class Z, class Forme, class Vermute, class Gleich>
Z formeInBloecken(Kontextbank<K>& aw, int bloecke, const Z& anfang, Forme forme, Vermute vermute,
                  Gleich gleich) {
    if (bloecke <= 0) return anfang;
    const auto n = static_cast<std::size_t>(bloecke);
    std::vector<Z> start(n), ende(n);
    start[0] = anfang;
    for (int b = 1; b < bloecke; ++b) start[static_cast<std::size_t>(b)] = vermute(b);
    aw.fuehreAus(bloecke, [&](K&, int b) {
        const auto i = static_cast<std::size_t>(b);
        ende[i] = start[i];
        forme(b, ende[i]);
    });
    Z ist = ende[0];
    for (std::size_t i = 1; i < n; ++i) {
        if (!gleich(static_cast<int>(i), ist, start[i])) {
            ende[i] = ist;
            forme(static_cast<int>(i), ende[i]);
        }
        ist = ende[i];
    }
    return ist;
}

// Trials 0..versuche-1. kosten(context, i, aufwand): the cost of trial i, false when it has
// none; pruefe(context, i): trial i passes its proofs. Returns the trial taken, -1 when no
// trial cheaper than `grenze` passes.
template <class K, class Kosten, class Pruefe>
int billigsterZulaessiger(Kontextbank<K>& aw, int versuche, float grenze, Kosten kosten,
                          Pruefe pruefe) {
    const auto n = static_cast<std::size_t>(std::max(versuche, 0));
    std::vector<float> aufwand(n);
    std::vector<char> billiger(n);
    aw.fuehreAus(versuche, [&](K& k, int i) {
        const auto j = static_cast<std::size_t>(i);
        billiger[j] = kosten(k, i, aufwand[j]) && aufwand[j] < grenze;
    });
    std::vector<int> reihe;
    reihe.reserve(n);
    for (std::size_t j = 0; j < n; ++j)
        if (billiger[j]) reihe.push_back(static_cast<int>(j));
    std::sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        const float ka = aufwand[static_cast<std::size_t>(a)];
        const float kb = aufwand[static_cast<std::size_t>(b)];
        return ka < kb || (ka == kb && a < b);
    });
    const int erster = aw.erstes(static_cast<int>(reihe.size()), [&](K& k, int j) {
        return pruefe(k, reihe[static_cast<std::size_t>(j)]);
    });
    return erster < 0 ? -1 : reihe[static_cast<std::size_t>(erster)];
}

}  // namespace torvel::optimiser
