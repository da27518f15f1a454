// The single-girder sample's static chapter (set-up, flange block, girder proof) on the
// recorder, in a test installation as the window tests use.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/RecorderOutput.h"
#include "solo/report/statik/StatikNachweis.h"
#include "solo/tests/Soloinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

void Einträgerstatik(benchmark::State& state) {
    solo::test::Soloinstallation inst("sample");
    const fs::path texte = inst.daten() / "TEXTE";
    common::drucktextelesen(texte / "EProjektPrinttxt.D");
    common::messagedateisetzen(texte / "EProjektMessages.D");
    common::combodateisetzen(texte / "Combo.D");
    solo::Berichtszustand z;
    z.projekt.pathakt = inst.projekt();
    z.projekt.pathdb = inst.daten() / "DATENBANK";
    z.projekt.pathtext = texte;
    z.krantyp = core::Krantyp::einträgerUntergurtkatze;
    z.statusvektor.fill(true);
    Druckziel fenster;
    auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
    platform::RecorderOutput* r = recorder.get();
    common::druckersetzen(std::move(recorder));
    common::ausgabestart(297, false, fenster);
    const solo::statik::Tastenbeschriftung tasten{"Basis", "Antriebe",  "Krandaten",
                                                  "Opt",   "Anschluss", "Querschnitt"};
    for (auto _ : state) {
        r->clear();
        z.fehlerliste.clear();
        int16_t delta = 0;
        solo::statik::StatikNachweis(z, delta, true, 0, tasten);
        benchmark::DoNotOptimize(delta);
    }
    if (r->texts().empty()) state.SkipWithError("nothing printed");
    common::druckersetzen(nullptr);
}
BENCHMARK(Einträgerstatik)->Unit(benchmark::kMillisecond);

}  // namespace
