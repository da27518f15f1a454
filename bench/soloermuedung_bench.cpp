// The fatigue chapter of the suspension-crane sample, run from the report window onto the
// recorder: the page's silent refresh, the record from the files and the printed chapter.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>

#include "bench/Berichtbench.h"
#include "platform/RecorderOutput.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

void Einträgerermüdung(benchmark::State& state) {
    solo::test::Soloinstallation inst("Hängekran");
    solo::test::writeBytes(inst.projekt() / "fertig", solo::test::fertigdatei({0, 1, 2, 4, 5, 10}));
    solo::EProjekt fenster;
    solo::Form1* bericht = bench::berichtöffnen(state, fenster);
    if (!bericht) return;
    std::size_t operationen = 0;
    platform::RecorderOutput* letzter = nullptr;
    bericht->druckerbau = [&letzter](const std::string&, const fs::path&) {
        auto r = std::make_unique<platform::RecorderOutput>();
        letzter = r.get();
        return r;
    };
    bericht->ausdruckframeoption[1]->click();
    bericht->Ausgabencheck[9]->setChecked(true);
    for (auto _ : state) {
        bericht->Ausgabentaste->click();
        if (letzter) operationen = letzter->ops().size();
    }
    if (operationen == 0) state.SkipWithError("nothing printed");
    state.counters["operationen"] = static_cast<double>(operationen);
}
BENCHMARK(Einträgerermüdung)->Unit(benchmark::kMillisecond);

}  // namespace
