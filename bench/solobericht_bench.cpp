// The sample single-girder project's report, run from the main window's output tab into a
// PDF file.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "bench/Soloberichtfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

void Einträgerbericht(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    solo::test::Soloinstallation inst("sample");
    solo::EProjekt fenster;
    solo::Form1* bericht = bench::soloberichtöffnen(state, fenster);
    if (!bericht) return;
    bericht->ausdruckframeoption[2]->click();
    bericht->Ausgabencheck[15]->setChecked(true);
    const fs::path pdf = inst.daten() / "Bericht.pdf";
    for (auto _ : state) {
        inst.dialoge.queueText(pdf.string());
        bericht->Ausgabentaste->click();
    }
    if (!fs::exists(pdf)) state.SkipWithError("no PDF written");
}
BENCHMARK(Einträgerbericht)->Unit(benchmark::kMillisecond);

}  // namespace
