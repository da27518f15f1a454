#pragma once
// Whole runs of a console program against runs of an empty one (/bin/true), taken in turn in
// the same benchmark, so that the load of a shared machine falls on both alike. The bench
// reports the program's time and its ratio to the empty program's, medians of all runs.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

extern "C" char** environ;

namespace torvel::bench {

// Starts argv[0] with argv and waits; the wall time in seconds, or a negative value when it
// could not start or did not end with status 0.
inline double laufzeit(std::vector<std::string> argv) {
    std::vector<char*> zeiger;
    for (std::string& a : argv) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    const auto anfang = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, zeiger[0], nullptr, nullptr, zeiger.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

inline double median(std::vector<double> werte) {
    if (werte.empty()) return 0;
    const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
    std::nth_element(werte.begin(), mitte, werte.end());
    return *mitte;
}

// Per iteration: `vorbereiten` (not timed), one run of `programm`, one of /bin/true. Register
// with ->UseManualTime() and a fixed ->Iterations(n).
inline void gegenLeerlauf(benchmark::State& state, const std::vector<std::string>& programm,
                          const std::function<void()>& vorbereiten) {
    std::vector<double> zeiten, leer;
    for (auto _ : state) {
        vorbereiten();
        const double t = laufzeit(programm);
        const double l = laufzeit({"/bin/true"});
        if (t < 0 || l < 0) {
            state.SkipWithError("the program or /bin/true failed");
            return;
        }
        state.SetIterationTime(t);
        zeiten.push_back(t);
        leer.push_back(l);
    }
    const double m = median(zeiten), ml = median(leer);
    state.counters["median_ms"] = m * 1e3;
    state.counters["true_ms"] = ml * 1e3;
    state.counters["ratio"] = ml > 0 ? m / ml : 0;
}

}  // namespace torvel::bench
