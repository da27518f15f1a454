// TorvelSolo's optimisation rule panel, its "Optimum" tab and the fatigue page's stress history
// met by a person at a real X server: refused texts in one box after another leave each with its
// own value, and the page's button by a click or from the keyboard then writes the project's
// files as a run without the refused typing did.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/Module2.h"
#include "project/tests/Personfolge.h"
#include "project/tests/Personprobe.h"
#include "project/tests/Rundlaufhilfen.h"
#include "project/tests/Spannungsverlaufprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Ermuedungsseite.h"
#include "solo/pages/Optimierungsseite.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::test::Person;

// A section form of a sample project, with the strut flag 1 for its angle trolley where asked,
// offered with the rail over half the H-profile where `überhprofil` (else over the web, as the
// tab opens).
struct Regelform {
    const char* projekt;
    bool strebeeins;
    int16_t code;
    bool überhprofil = false;
};

// The shipped rule sets of the angle trolley's forms take plates of 10 to 25 mm (webs 6 to 12),
// whose material lines exceed the 125 the single-girder optimiser reads: an unchanged Accept
// refuses them (message 332) and would write nothing to compare. The project gets the form's
// rule set with the thickness ranges of the sample's own rule sets instead.
void dickeneingrenzen(const fs::path& datenbank, const fs::path& projekt, int16_t code) {
    const std::string name = "QuRegel." + std::to_string(code);
    std::vector<std::string> z;
    std::ifstream in(datenbank / "RegelnWK" / name, std::ios::binary);
    for (std::string l; std::getline(in, l);) z.push_back(l.substr(0, l.find('\r')));
    ASSERT_GT(z.size(), 7u);
    // The thickness rules of TU, TO and the webs.
    ASSERT_EQ(z[2] + z[4] + z[6], "\"10-25\"\"10-25\"\"6-12\"") << name;
    z[2] = z[4] = "\"8-15\"";
    z[6] = "\"5-8\"";
    std::string t;
    for (const auto& l : z) t += l + "\r\n";
    test::writeBytes(projekt / name, t);
}

class SoloOptimumUnterX : public ::testing::TestWithParam<Regelform> {
  protected:
    void SetUp() override {
        for (const char* programm : {"TORVELOPTSOLO", "TORVELOPTANG"})
            fs::copy_file(OPTIMIERER_ERSATZ, inst.exefiles() / programm);
        if (GetParam().strebeeins) test::strebeeins(inst.daten() / "DATENBANK");
        const int16_t code = GetParam().code;
        if (std::string(GetParam().projekt) == "Winkelkatzkran" &&
            !fs::exists(inst.projekt() / ("QuRegel." + std::to_string(code))))
            dickeneingrenzen(inst.daten() / "DATENBANK", inst.projekt(), code);
        ASSERT_TRUE(haupt.laden());
        haupt.show();
    }
    Optimierungsseite& seite() { return haupt.optimierungsseite(); }
    // Tab 3 clicked (from another tab: a finished run's results go), the rail position and the
    // form chosen from the list: its panel opens. With `ohnedateien` the form's optimiser files go
    // first, so that the Accept must write them.
    void öffnen(Person& p, bool ohnedateien) {
        const fs::path opt = inst.projekt() / "optimierung";
        const std::string n = std::to_string(GetParam().code);
        if (ohnedateien)
            for (const std::string& name :
                 {"regelwerte" + n + ".dat", "regelWstwerte" + n + ".dat"})
                fs::remove(opt / name);
        p.klicken(haupt.tastenreihe(2));
        p.klicken(haupt.tastenreihe(3));
        if (GetParam().überhprofil) p.klicken(seite().SchienenortOption[2]);
        QComboBox* formen = seite().Querschnitt_Regeln;
        ASSERT_TRUE(p.wählen(formen, formen->findData(GetParam().code)));
        ASSERT_TRUE(seite().Regelspeichercommand->isVisible());
    }
    std::map<std::string, std::string> dateien() const {
        return project::test::projektdateien(inst.projekt());
    }

    test::Soloinstallation inst{GetParam().projekt};
    EProjekt haupt;
};

// The panel's "Übernahme" writes the form's rule set and its optimiser files.
TEST_P(SoloOptimumUnterX, RefusedEntriesLeaveThePanelsBoxesAndRuleFilesAsTheyWere) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    project::test::personseitenlauf(
        [this](Person& p) { öffnen(p, true); }, [this] { return seite().Regelspeichercommand; },
        [this] { return dateien(); }, {}, project::test::personketten());
    // The Accept without refused typing wrote them, so that the walk compared written files.
    const std::string n = std::to_string(GetParam().code);
    EXPECT_TRUE(fs::exists(inst.projekt() / "optimierung" / ("regelwerte" + n + ".dat")));
    EXPECT_TRUE(fs::exists(inst.projekt() / "optimierung" / ("regelWstwerte" + n + ".dat")));
}

const auto formname = [](const auto& info) { return "Code" + std::to_string(info.param.code); };

// One form of each layout of number boxes the panel takes; the forms in brackets show the same
// boxes (stiffener heights STwert by the stiffeners St1 to St4 the form has; the H-profile
// forms only lists besides). The lower-flange boxes 1 to 6 with the angle Festwert(0); the
// angle trolley's two-cell forms (strut flag 0) with the second rail and Festwert(12), without
// Festwert(7); its two-web forms (strut flag 1) with the rail and Festwert(7).
INSTANTIATE_TEST_SUITE_P(
    Formen, SoloOptimumUnterX,
    ::testing::Values(Regelform{"sample", false, 1},                  // (6)
                      Regelform{"sample", false, 3},                  // (2)
                      Regelform{"sample", false, 4},                  // (5)
                      Regelform{"Winkelkatzkran", false, 221, true},  // (211)
                      Regelform{"Winkelkatzkran", false, 216},        // (212, 222, 226)
                      Regelform{"Winkelkatzkran", false, 223, true},  // (213, 217, 227)
                      Regelform{"Winkelkatzkran", false, 214},        // (218, 224, 228)
                      Regelform{"Winkelkatzkran", false, 215},        // (219, 225, 229)
                      Regelform{"Winkelkatzkran", true, 111, true},   // (11)
                      Regelform{"Winkelkatzkran", true, 12},          // (16, 112, 116)
                      Regelform{"Winkelkatzkran", true, 117, true},   // (13, 17, 113)
                      Regelform{"Winkelkatzkran", true, 18},          // (14, 114, 118)
                      Regelform{"Winkelkatzkran", true, 15}),         // (19, 115, 119)
    formname);

// The tab's start and the weld sizes on one form of each kind of panel.
class SoloOptimumlaufUnterX : public SoloOptimumUnterX {};

// "Start" from the open panel saves its form and runs it: the run's files as well.
TEST_P(SoloOptimumlaufUnterX, RefusedEntriesThenStartRunsWhatAnUnchangedPanelRuns) {
    project::test::personseitenlauf(
        [this](Person& p) {
            fs::remove(inst.projekt() / "optimierung" / "ersatz.log");
            öffnen(p, false);
        },
        [this] { return seite().OpStart; },
        [this] {
            EXPECT_TRUE(project::test::laufabwarten(seite().progressTimer1));
            // The stand-in optimiser logs each case it ran, the code first.
            std::ifstream log(inst.projekt() / "optimierung" / "ersatz.log");
            bool gelaufen = false;
            for (std::string code, id; log >> code >> id;)
                gelaufen = gelaufen || code == std::to_string(GetParam().code);
            EXPECT_TRUE(gelaufen) << "the form did not run";
            return dateien();
        },
        {}, project::test::personketten());
}

// A weld size the panel requires emptied, after a refused text in the other weld size:
// "Übernahme" names it and writes no file, the form's rule set QuRegel among them, and the
// panel stays open.
TEST_P(SoloOptimumlaufUnterX, AnEmptiedWeldSizeStopsEveryFile) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, false);
    const auto vorher = dateien();
    QLineEdit* naht = common::test::gezeigt<QLineEdit>("AMassG(0)");
    QLineEdit* andere = common::test::gezeigt<QLineEdit>("AMassG(1)");
    ASSERT_TRUE(naht && andere);
    const QString eigen = andere->text();
    p.vergessen();
    common::test::personeingeben(p, andere, "abc");
    EXPECT_FALSE(p.meldungen().empty());
    EXPECT_EQ(andere->text(), eigen);
    project::test::personleeren(p, naht);
    p.vergessen();
    p.klicken(seite().Regelspeichercommand);
    const std::string name = haupt.control<QLabel>("NahtLabel1")->text().toStdString();
    EXPECT_TRUE(
        std::any_of(p.meldungen().begin(), p.meldungen().end(),
                    [&](const std::string& m) { return m.find(name) != std::string::npos; }))
        << "no message names " << name;
    common::test::dateiengleich(dateien(), vorher);
    EXPECT_TRUE(seite().Regelspeichercommand->isVisible()) << "the panel closed";
}

INSTANTIATE_TEST_SUITE_P(Formen, SoloOptimumlaufUnterX,
                         ::testing::Values(Regelform{"sample", false, 1},
                                           Regelform{"Winkelkatzkran", false, 215},
                                           Regelform{"Winkelkatzkran", true, 15}),
                         formname);

// The fatigue page's stress history on the sample, opened by "Rechne" (project/tests).
class SoloSpannungsverlaufUnterX : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(haupt.laden()); }

    test::Soloinstallation inst;
    EProjekt haupt;
};

TEST_F(SoloSpannungsverlaufUnterX, RefusedEntriesThenAcceptWriteTheStressHistoryAsUnchanged) {
    project::test::stressgeschichtelauf(haupt, inst.projekt());
}

TEST_F(SoloSpannungsverlaufUnterX, APointBeyondTheTravelStopsTheAcceptClickedAtOnce) {
    project::test::stressgeschichteaußerhalbannehmen(haupt, inst.projekt());
}

}  // namespace
}  // namespace torvel::solo
