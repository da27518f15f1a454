// The sample single-girder project's report, run from the main window's output tab into a
// PDF file.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "solo/EProjekt.h"
#include "solo/report/Form1.h"
#include "solo/tests/Soloinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

void Einträgerbericht(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    solo::test::Soloinstallation inst("sample");
    solo::EProjekt fenster;
    if (!fenster.laden()) {
        state.SkipWithError("the sample project does not open");
        return;
    }
    fenster.tastenreihe_Click(6);
    solo::Form1* bericht = fenster.Form1();
    if (!bericht) {
        state.SkipWithError("no report window");
        return;
    }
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
