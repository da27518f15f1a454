// The sample single-girder project's report, run from the main window's output tab into a
// PDF file.
#include <benchmark/benchmark.h>

#include "bench/Berichtbench.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace {

using namespace torvel;

void Einträgerbericht(benchmark::State& state) {
    solo::test::Soloinstallation inst("sample");
    solo::EProjekt fenster;
    bench::berichtmessen(state, fenster, inst);
}
BENCHMARK(Einträgerbericht)->Unit(benchmark::kMillisecond);

}  // namespace
