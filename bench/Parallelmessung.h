#pragma once
// Benches of the optimisers' parallel parts: one run timed on one worker and on all, in turn,
// so that both see the same machine load. Counters: items (box trials, jobs) per second on one
// worker and on all, and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>

namespace torvel::bench {

// lauf(alle): one run on all workers (true) or on one; returns its items.
template <class Lauf>
void parallelmessung(benchmark::State& state, int arbeiter, Lauf lauf) {
    double sekunden[2] = {0, 0}, zahl[2] = {0, 0};
    for (auto _ : state) {
        for (int alle = 0; alle < 2; ++alle) {
            const auto t0 = std::chrono::steady_clock::now();
            zahl[alle] += static_cast<double>(lauf(alle == 1));
            sekunden[alle] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    const double einer = zahl[0] / sekunden[0], alle = zahl[1] / sekunden[1];
    state.counters["arbeiter"] = arbeiter;
    state.counters["je_lauf"] = zahl[0] / static_cast<double>(state.iterations());
    state.counters["einer/s"] = einer;
    state.counters["alle/s"] = alle;
    state.counters["faktor"] = alle / einer;
}

}  // namespace torvel::bench
