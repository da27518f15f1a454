// The sample double-girder project's whole report, run from the main window's output tab
// into a PDF file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/Berichtbench.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

void Beispielbericht(benchmark::State& state) {
    duo::test::Duoinstallation inst("Zweiträger");
    // The static chapters solve the bridge frame with the built solver.
    fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                       inst.exefiles() / "NETSOLVE");
    duo::ZProjekt fenster;
    bench::berichtmessen(state, fenster, inst);
}
BENCHMARK(Beispielbericht)->Unit(benchmark::kMillisecond);

}  // namespace
