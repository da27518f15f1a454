#pragma once
// Benches of the optimisers' parallel parts: runs timed on one worker and on all, in turn, so
// that both see the same machine load; each timing covers a few runs back to back, as in a
// program run the workers are busy just before (an idle pool's first wake-up is counted once a
// timing). Counters: items (box trials, jobs) per second on one worker and on all, and their
// ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "optimiser/Werkbank.h"

namespace torvel::bench {

inline constexpr int LAEUFE_JE_MESSUNG = 4;

// A bench argument's worker count: n, or all workers for 0.
inline int arbeiter(int64_t n) {
    return n > 0 ? static_cast<int>(n) : torvel::optimiser::arbeiterzahl();
}

// lauf(alle): one run on all workers (true) or on one; returns its items.
template <class Lauf>
void parallelmessung(benchmark::State& state, int arbeiter, Lauf lauf) {
    double sekunden[2] = {0, 0}, zahl[2] = {0, 0};
    for (auto _ : state) {
        for (int alle = 0; alle < 2; ++alle) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < LAEUFE_JE_MESSUNG; ++i)
                zahl[alle] += static_cast<double>(lauf(alle == 1));
            sekunden[alle] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    const double einer = zahl[0] / sekunden[0], alle = zahl[1] / sekunden[1];
    state.counters["arbeiter"] = arbeiter;
    state.counters["je_lauf"] =
        zahl[0] / static_cast<double>(state.iterations() * LAEUFE_JE_MESSUNG);
    state.counters["einer/s"] = einer;
    state.counters["alle/s"] = alle;
    state.counters["faktor"] = alle / einer;
}

}  // namespace torvel::bench
