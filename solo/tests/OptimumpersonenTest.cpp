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

// A section form of a sample project, with the strut flag 1 for its angle trolley where asked.
struct Regelform {
    const char* projekt;
    bool strebeeins;
    int16_t code;
};

class SoloOptimumUnterX : public ::testing::TestWithParam<Regelform> {
  protected:
    void SetUp() override {
        for (const char* programm : {"TORVELOPTSOLO", "TORVELOPTANG"})
            fs::copy_file(OPTIMIERER_ERSATZ, inst.exefiles() / programm);
        if (GetParam().strebeeins) test::strebeeins(inst.daten() / "DATENBANK");
        ASSERT_TRUE(haupt.laden());
        haupt.show();
    }
    Optimierungsseite& seite() { return haupt.optimierungsseite(); }
    // Tab 3 clicked (from another tab: a finished run's results go) and the form chosen from
    // the list: its panel opens. With `ohnedateien` the form's optimiser files go first, so
    // that the Accept must write them.
    void öffnen(Person& p, bool ohnedateien) {
        const fs::path opt = inst.projekt() / "optimierung";
        const std::string n = std::to_string(GetParam().code);
        if (ohnedateien)
            for (const std::string& name :
                 {"regelwerte" + n + ".dat", "regelWstwerte" + n + ".dat"})
                fs::remove(opt / name);
        p.klicken(haupt.tastenreihe(2));
        p.klicken(haupt.tastenreihe(3));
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
    project::test::personseitenlauf(
        [this](Person& p) { öffnen(p, true); }, [this] { return seite().Regelspeichercommand; },
        [this] { return dateien(); }, {}, project::test::personketten());
}

// "Start" from the open panel saves its form and runs it: the run's files as well.
TEST_P(SoloOptimumUnterX, RefusedEntriesThenStartRunsWhatAnUnchangedPanelRuns) {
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
TEST_P(SoloOptimumUnterX, AnEmptiedWeldSizeStopsEveryFile) {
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

INSTANTIATE_TEST_SUITE_P(Formen, SoloOptimumUnterX,
                         ::testing::Values(Regelform{"sample", false, 1},
                                           Regelform{"Winkelkatzkran", false, 215},
                                           Regelform{"Winkelkatzkran", true, 15}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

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
