// The section engine: the plain box (code 1), the centre-rail box with its LAPACK flange
// model (code 31), the largest two-cell box (code 319), the optimisers' kernel on their largest
// section (code 229, 28 plates, 15 points), and a whole TORVELCALC process.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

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

void SchieneMitteMitQuerbiegung(benchmark::State& state) {
    const Kastenmasse k{600, 20, 1200, 10, 8, 400, 500, 16};
    Einheitsspannungen ESP;
    Querschnittswerte w;
    for (auto _ : state) {
        K00STMMSA(k, 60, 40, 0, ESP, w, 2500, 3000);
        benchmark::DoNotOptimize(ESP);
    }
}
BENCHMARK(SchieneMitteMitQuerbiegung);

void ZweizellerMitFuenfSteifen(benchmark::State& state) {
    const Kastenmasse k{600, 20, 1000, 10, 8, 400, 580, 16};
    ZELLE2 = {300, 15, 600, 8, 250};
    const Steife R1{70, 80, 60, 8}, R2{70, 80, 60, 8}, R3{30, 80, 60, 8}, R4{30, 80, 60, 8},
        R5{50, 100, 80, 10};
    Einheitsspannungen ESP;
    Querschnittswerte w;
    for (auto _ : state) {
        K2Z41ST(k, R1, R2, R3, R4, R5, 50, 30, 1, ESP, w, 0.25f, 3000);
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

extern "C" char** environ;

void TorvelcalcProzess(benchmark::State& state) {
    std::string vorlage = (fs::temp_directory_path() / "torvelcalc-bench-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path ordner = vorlage;
    std::string programm = std::string(TORVEL_BUILD_DIR) + "/exefiles/TORVELCALC";
    std::string auftrag = (ordner / "Übergabe2.dat").string(),
                ergebnis = (ordner / "Übergabe1.dat").string();
    char* argv[] = {programm.data(), auftrag.data(), ergebnis.data(), nullptr};
    const char* order =
        "19\n0\n600\n20\n580\n16\n1000\n10\n400\n8\n1\n50\n30\n1\n5\n"
        "1\n70 80 60 8\n2\n70 80 60 8\n3\n30 80 60 8\n4\n30 80 60 8\n5\n50 100 80 10\n25\n3000\n";
    for (auto _ : state) {
        std::ofstream(auftrag, std::ios::binary) << order;
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("TORVELCALC failed");
            break;
        }
    }
    fs::remove_all(ordner);
}
BENCHMARK(TorvelcalcProzess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
