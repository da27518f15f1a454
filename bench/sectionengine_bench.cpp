// The section engine: the plain box (code 1), the centre-rail box with its banded flange
// model (code 31), the largest two-cell box (code 319), the optimisers' kernel on their largest
// section (code 229, 28 plates, 15 points), and whole TORVELCALC processes against an empty
// program.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Leerlaufvergleich.h"
#include "sectionengine/TORVELCALCEFORM.h"
#include "sectionengine/TORVELCALCFORM.h"
#include "sectionengine/TORVELCALCWKFORM.h"
#include "sectionengine/TORVELCALCZ2Form.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel::section;

void EinfacherKasten(benchmark::State& state) {
    Einheitsspannungen ESP;
    Querschnittswerte w;
    for (auto _ : state) {
        KOSTOSA(600, 20, 1000, 10, 400, 500, 16, 0, ESP, w);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(EinfacherKasten);

// Processor time of this thread in µs: on a shared machine the wall clock counts the others.
double rechenzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// ratio: the processor time of one section against the 15 µs it may take.
void SchieneMitteMitQuerbiegung(benchmark::State& state) {
    const Kastenmasse k{600, 20, 1200, 10, 8, 400, 500, 16};
    Einheitsspannungen ESP;
    Querschnittswerte w;
    const double anfang = rechenzeit();
    for (auto _ : state) {
        K00STMMSA(k, 60, 40, 0, ESP, w, 2500, 3000);
        benchmark::DoNotOptimize(ESP);
    }
    if (state.iterations() > 0)
        state.counters["ratio"] =
            (rechenzeit() - anfang) / static_cast<double>(state.iterations()) / 15;
}
BENCHMARK(SchieneMitteMitQuerbiegung);

void ZweizellerMitFuenfSteifen(benchmark::State& state) {
    const Kastenmasse k{600, 20, 1000, 10, 8, 400, 580, 16};
    const Zelle2 zelle{300, 15, 600, 8, 250};
    const Steife R1{70, 80, 60, 8}, R2{70, 80, 60, 8}, R3{30, 80, 60, 8}, R4{30, 80, 60, 8},
        R5{50, 100, 80, 10};
    Einheitsspannungen ESP;
    Querschnittswerte w;
    for (auto _ : state) {
        K2Z41ST(k, R1, R2, R3, R4, R5, 50, 30, 1, ESP, w, 0.25f, 3000, zelle);
        benchmark::DoNotOptimize(ESP);
    }
}
BENCHMARK(ZweizellerMitFuenfSteifen);

// Angle-trolley girder with half an HEB 400, four web stiffeners, St5, rail and track bar;
// argument 0 the engine's kernel, 1 the optimisers'.
void WinkelkatzeHProfilMitFuenfSteifen(benchmark::State& state) {
    const Winkelkatzmasse k{600, 20, 1400, 1100, 12, 10, 500, 700, 25};
    const Walzprofil heb400{400, 300, 13.5f, 24, 27};
    const Steife R1{70, 150, 80, 10}, R2{60, 140, 70, 9}, R3{30, 120, 60, 8}, R4{25, 110, 50, 7},
        R5{50, 130, 90, 11};
    const Kernversion version = state.range(0) == 0 ? Kernversion::A : Kernversion::B;
    Einheitsspannungen ESP;
    Querschnittswerte w;
    for (auto _ : state) {
        K41STWKHPR(k, R1, R2, R3, R4, R5, 50, 30, 30, 120, ESP, w, 0.25f, 2500, version, heb400);
        benchmark::DoNotOptimize(ESP);
    }
}
BENCHMARK(WinkelkatzeHProfilMitFuenfSteifen)->Arg(0)->Arg(1);

// A whole TORVELCALC run on an order in a private folder; argument 0 the box with five
// stiffeners (code 19), 1 the centre-rail box with its transverse bending (code 31).
void TorvelcalcProzess(benchmark::State& state) {
    std::string vorlage = (fs::temp_directory_path() / "torvelcalc-bench-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path ordner = vorlage;
    const std::string auftrag = (ordner / "Übergabe2.dat").string();
    const char* const auftraege[] = {
        "19\n0\n600\n20\n580\n16\n1000\n10\n400\n8\n1\n50\n30\n1\n5\n"
        "1\n70 80 60 8\n2\n70 80 60 8\n3\n30 80 60 8\n4\n30 80 60 8\n5\n50 100 80 10\n25\n3000\n",
        "31\n0\n600\n20\n500\n16\n1200\n10\n400\n8\n1\n60\n40\n1\n0\n0.25\n2500\n"};
    const std::string text = auftraege[state.range(0)];
    torvel::bench::gegenLeerlauf(state,
                                 {std::string(TORVEL_BUILD_DIR) + "/exefiles/TORVELCALC", auftrag,
                                  (ordner / "Übergabe1.dat").string()},
                                 [&] { std::ofstream(auftrag, std::ios::binary) << text; });
    fs::remove_all(ordner);
}
BENCHMARK(TorvelcalcProzess)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
