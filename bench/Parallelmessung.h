#pragma once
// Benches of the optimisers' parallel parts: runs timed on one worker and on all, in turn, so
// that both see the same machine load. Each timing covers a few runs back to back after a short
// spell of untimed ones, as in a program run the workers are busy just before. Counters: items
// (box trials, jobs) per second on one worker and on all, each the median over the timings, so
// that a timing the machine took the processor from does not count, and their ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "optimiser/common/Werkbank.h"

namespace torvel::bench {

inline constexpr int LAEUFE_JE_MESSUNG = 4;
// Untimed runs before each timing, at least one: long enough for every worker to be awake.
inline constexpr auto AUFWAERMZEIT = std::chrono::milliseconds(2);

// A bench argument's worker count: n, or all workers for 0.
inline int arbeiter(int64_t n) {
    return n > 0 ? static_cast<int>(n) : torvel::optimiser::arbeiterzahl();
}

inline double median(std::vector<double> werte) {
    if (werte.empty()) return 0;
    const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
    std::nth_element(werte.begin(), mitte, werte.end());
    if (werte.size() % 2 == 1) return *mitte;
    return (*mitte + *std::max_element(werte.begin(), mitte)) / 2;
}

// lauf(alle): one run on all workers (true) or on one; returns its items.
template <class Lauf>
void parallelmessung(benchmark::State& state, int arbeiter, Lauf lauf) {
    std::vector<double> rate[2];
    double zahl = 0;
    for (auto _ : state) {
        for (int alle = 0; alle < 2; ++alle) {
            const auto warm = std::chrono::steady_clock::now() + AUFWAERMZEIT;
            do lauf(alle == 1);
            while (std::chrono::steady_clock::now() < warm);
            double items = 0;
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < LAEUFE_JE_MESSUNG; ++i)
                items += static_cast<double>(lauf(alle == 1));
            const double sekunden =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            rate[alle].push_back(items / sekunden);
            if (alle == 0) zahl += items;
        }
    }
    const double einer = median(rate[0]), alle = median(rate[1]);
    state.counters["arbeiter"] = arbeiter;
    state.counters["je_lauf"] = zahl / static_cast<double>(state.iterations() * LAEUFE_JE_MESSUNG);
    state.counters["einer/s"] = einer;
    state.counters["alle/s"] = alle;
    state.counters["faktor"] = einer > 0 ? alle / einer : 0;
}

}  // namespace torvel::bench
