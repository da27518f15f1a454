// The sample double-girder project's whole report, run from the main window's output tab
// into a PDF file.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "duo/ZProjekt.h"
#include "duo/report/Form1.h"
#include "duo/tests/Duoinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

void Beispielbericht(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    duo::test::Duoinstallation inst("Zweiträger");
    // The static chapters solve the bridge frame with the built solver.
    fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                       inst.exefiles() / "NETSOLVE");
    duo::ZProjekt fenster;
    if (!fenster.laden()) {
        state.SkipWithError("the sample project does not open");
        return;
    }
    fenster.tastenreihe_Click(6);
    duo::Form1* bericht = fenster.Form1();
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
    for (const auto& d : inst.dialoge.shown())
        if (d.kind == platform::ScriptedDialogs::Kind::Message) {
            state.SkipWithError(d.text.c_str());
            break;
        }
}
BENCHMARK(Beispielbericht)->Unit(benchmark::kMillisecond);

}  // namespace
