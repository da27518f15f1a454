// The static strength chapter of the sample double-girder project on the recorder: frame
// analysis, girders, end carriages, bolted connections and wheels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/Fenster.h"
#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "duo/report/statik/Statikausgabe.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel;

struct Ziel : common::Druckfenster {
    void druckertaste() override {}
};

void Statikkapitel(benchmark::State& state) {
    platform::ensureApplication();
    platform::ScriptedDialogs dialoge;
    core::test::TempDir ordner;
    const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data", wurzel = ordner.path();
    fs::copy(quelle / "ZPROJEKTE" / "Zweiträger", wurzel / "projekt", fs::copy_options::recursive);
    fs::copy(quelle / "DATENBANK", wurzel / "DATENBANK", fs::copy_options::recursive);
    fs::create_directories(wurzel / "exefiles");
    fs::create_directories(wurzel / "Benutzer");
    fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                       wurzel / "exefiles" / "NETSOLVE");
    common::drucktextelesen(quelle / "TEXTE" / "ZProjektPrinttxt.D");
    common::messagedateisetzen(quelle / "TEXTE" / "ZProjektMessages.D");
    common::combodateisetzen(quelle / "TEXTE" / "Combo.D");
    auto recorder = std::make_unique<platform::RecorderOutput>();
    platform::RecorderOutput* r = recorder.get();
    common::druckersetzen(std::move(recorder));
    Ziel fenster;
    common::Infofenster info;

    std::size_t texte = 0;
    for (auto _ : state) {
        common::ausgabestart(297, false, fenster);
        r->clear();
        duo::Berichtszustand z;
        z.projekt.pathakt = wurzel / "projekt";
        z.projekt.pathdb = wurzel / "DATENBANK";
        z.projekt.pathtext = quelle / "TEXTE";
        z.projekt.path00 = wurzel;
        z.projekt.pathben = wurzel / "Benutzer";
        z.projekt.V2025 = true;
        z.krantyp = core::Krantyp::zweiträger;
        for (int i : {0, 1, 2, 4, 5}) z.statusvektor[static_cast<std::size_t>(i)] = true;
        z.infofenster = &info;
        int16_t deltasumme = 0;
        rahmen::Rahmentabellen tabellen;
        duo::statik::statikausgabe(z, deltasumme, tabellen);
        texte = r->texts().size();
        common::ausgabeende(false);
        if (!tabellen.gefüllt) {
            state.SkipWithError("the frame analysis did not run");
            break;
        }
    }
    state.counters["texte"] = static_cast<double>(texte);
    common::druckersetzen(nullptr);
}
BENCHMARK(Statikkapitel)->Unit(benchmark::kMillisecond);

}  // namespace
