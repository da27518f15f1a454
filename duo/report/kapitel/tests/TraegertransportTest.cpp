// What the transport table takes of a girder file, on the shipped double-girder girders and on
// written ones of every layout, whole, cut after every line and with each line damaged, against
// the record in Traegertransport.txt. TORVEL_NEU_AUFNEHMEN=1 writes that record anew.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"
#include "core/tests/TempDir.h"
#include "duo/files/Komponentenleser.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using duo::bericht::trägerlesenTG;

namespace {

const fs::path quelle = fs::path(TORVEL_SOURCE_DIR);
const fs::path texte = quelle / "data" / "TEXTE";
const fs::path aufnahme = quelle / "duo" / "report" / "kapitel" / "tests" / "Traegertransport.txt";

// The first bis lines of z as a file.
std::string datei(const std::vector<std::string>& z, std::size_t bis) {
    return project::test::zeilentext({z.begin(), z.begin() + static_cast<std::ptrdiff_t>(bis)});
}

// The fixtures: the samples' girder files and written ones of every section layout.
std::vector<std::pair<std::string, std::vector<std::string>>> girderdateien() {
    std::vector<std::pair<std::string, std::vector<std::string>>> d;
    for (const char* name :
         {"HängeZ/Girder", "Zweiträger/Girder", "Zweiträger Rollen/Girder", "Zweizeller/Girder"})
        d.emplace_back(
            name, project::test::zeilen(project::test::lies(quelle / "data" / "ZPROJEKTE" / name)));
    for (const int code : {5, 12, -12, 115, 311, 102, 103, 110})
        d.emplace_back(std::to_string(code),
                       core::girdersatzzeilen(core::test::girdersatzbeispiel(code, "19.12.2026")));
    // A listed rail and a rail flag of 0 without the rail's records.
    core::Girdersatz s = core::test::girdersatzbeispiel(12, "19.12.2026");
    s.boxen[3] = "-55";
    s.mittragend = 0;
    d.emplace_back("12 A55", core::girdersatzzeilen(s));
    s.steifen.clear();
    d.emplace_back("12 ohne Steifen", core::girdersatzzeilen(s));
    return d;
}

std::string ergebnis(const std::optional<duo::bericht::Trägertransport>& t) {
    if (!t) return "nichts";
    char z[160];
    std::snprintf(z, sizeof z, "%.9g %.9g %.9g %.9g", t->Trägerhöhe, t->ugurtbreite, t->ogurtbreite,
                  t->metergewicht);
    return z;
}

}  // namespace

TEST(Traegertransport, WholeCutAndDamagedGirderFilesAsRecorded) {
    core::test::TempDir dir;
    const fs::path akt = dir / "projekt";
    fs::create_directories(akt);
    std::ostringstream ist;
    const auto fall = [&](const std::string& name, const std::string& inhalt, bool alle) {
        project::test::schreibe(akt / "Girder", inhalt);
        ist << name << ": "
            << ergebnis(trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 0));
        if (alle) {
            ist << " | "
                << ergebnis(trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 1))
                << " | "
                << ergebnis(trägerlesenTG(akt, texte, core::Krantyp::zweiträgerHängekran, 1, 20000,
                                          300, 0))
                << " | "
                << ergebnis(trägerlesenTG(akt, texte, core::Krantyp::zweiträgerKopfträgerUnten, 1,
                                          20000, 300, 0))
                << " | "
                << ergebnis(trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 300, 300, 0));
        }
        ist << "\n";
    };
    for (const auto& [name, z] : girderdateien()) {
        fall(name, datei(z, z.size()), true);
        for (std::size_t k = 0; k < z.size(); ++k)
            fall(name + " bis " + std::to_string(k), datei(z, k), false);
        for (std::size_t i = 0; i < z.size(); ++i)
            for (const char* schaden : {"x", "", "1.7", "70000", "1E39", "-3"}) {
                std::vector<std::string> b = z;
                b[i] = schaden;
                fall(name + " " + std::to_string(i) + "=" + schaden, datei(b, b.size()), false);
            }
    }
    if (std::getenv("TORVEL_NEU_AUFNEHMEN")) project::test::schreibe(aufnahme, ist.str());
    const std::vector<std::string> soll = project::test::zeilen(project::test::lies(aufnahme));
    const std::vector<std::string> gelesen = project::test::zeilen(ist.str());
    ASSERT_EQ(gelesen.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(gelesen[i], soll[i]);
}

// Code 10 is laid out as the section page writes it: nine boxes, four materials. By hand, with
// the example's values (A 37 680 mm², HS 1400, web angle 5°, AS 500, diaphragms 8 mm every
// 2000 mm, rail 60 high and 50 wide, not acting) on a span of 20 000 mm:
//   A = 37 680 + 50·60 = 40 680 mm², n = 20 000 / 2000 = 10 diaphragms,
//   G = 40 680·20 000·7.85e-6 + 1400·(1400·sin 5° + 500)·8·10·7.85e-6 = 6386.76 + 546.88 kg,
//   weight per length = 6933.64·9.81 / 20 000 = 3.40095 N/mm,
//   height = 1400·cos 5° + 12.5 + 15 + 60 = 1482.17 mm.
TEST(Traegertransport, ABoxOfCodeTenIsReadInTheLayoutThePageWrites) {
    core::test::TempDir dir;
    const fs::path akt = dir / "projekt";
    fs::create_directories(akt);
    project::test::schreibe(akt / "Girder", project::test::zeilentext(core::girdersatzzeilen(
                                                core::test::girdersatzbeispiel(10, "19.12.2026"))));
    const auto t = trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 1);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->metergewicht, 3.40095f, 1e-4);
    EXPECT_NEAR(t->Trägerhöhe, 1482.17f, 0.01);
    EXPECT_FLOAT_EQ(t->ogurtbreite, 600);
    EXPECT_FLOAT_EQ(t->ugurtbreite, 600);
}
