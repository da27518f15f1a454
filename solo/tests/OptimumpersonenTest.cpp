// TorvelSolo's optimisation rule panel, its "Optimum" tab and the fatigue page's stress history
// met by a person at a real X server: refused texts in one box after another leave each with its
// own value, and the page's button by a click or from the keyboard then writes the project's
// files as a run without the refused typing did.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "project/files/Katzwege.h"
#include "project/tests/Personfolge.h"
#include "project/tests/Personprobe.h"
#include "project/tests/Rundlaufhilfen.h"
#include "project/tests/Spannungsverlaufprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Ermuedungsseite.h"
#include "solo/pages/Optimierungsseite.h"
#include "solo/pages/Raederseite.h"
#include "solo/tests/Pdfbericht.h"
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

// The sample as a new project meets the fatigue pages: no stress history and no KranradSmc.
class SoloRaederUnterX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
        fs::remove(inst.projekt() / "katzwege");
        fs::remove(inst.projekt() / "KranradSmc");
    }
    std::string smc() { return test::bytesOf(inst.projekt() / "KranradSmc"); }

    test::Soloinstallation inst;
};

// The structure page accepted by a click at its defaults writes katzwege without a motion; the
// wheel page then offers no sc and says why, writes no sc and refuses the Accept naming the
// empty rows (the message answered by its button). The report printed afterwards proves no
// wheel fatigue on an sc nobody chose.
TEST_F(SoloRaederUnterX, StructureAcceptedAtItsDefaultsLeavesTheWheelsWithoutSc) {
    {
        EProjekt haupt;
        ASSERT_TRUE(haupt.laden());
        haupt.show();
        Person p;
        for (int16_t taste : {4, 42}) p.klicken(haupt.tastenreihe(taste));
        p.klicken(haupt.Übernehmen);
        EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
        const auto wege = project::leseKatzwege(inst.projekt() / "katzwege");
        ASSERT_TRUE(wege);
        EXPECT_FALSE(project::mitFahrt(*wege));
        p.klicken(haupt.tastenreihe(41));
        EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
        Raederseite& r = haupt.räderseite();
        // Crane wheels, crane rail, guide rollers, trolley rail, trolleys 1 and 2.
        for (int i : {4, 5, 6, 7, 8, 9}) {
            ASSERT_TRUE(r.SmWert[i]->isVisible()) << i;
            EXPECT_EQ(r.SmWert[i]->text().toStdString(), "") << i;
            EXPECT_EQ(r.SCombo[i]->currentText().toStdString(), "") << i;
        }
        EXPECT_TRUE(r.Spannungsverlaufhinweis->isVisible());
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
            haupt.grab().save(QString::fromStdString((fs::path(ordner) / "RaederOhneSc.png").string()));
        EXPECT_EQ(r.Spannungsverlaufhinweis->text().toStdString(),
                  "Kein Spannungsverlauf eingegeben: sc mit „Rechne“ aus den Katzwegen berechnen "
                  "oder von Hand eingeben. Ohne sc werden die Räder nicht auf Ermüdung "
                  "nachgewiesen.");
        // Editor and date, then seven rows of an empty sc and class, then the scaling defaults.
        const std::string geschrieben = smc();
        std::string zeilen = core::encodeCommas("Meier, Anna") + "\r\n" + common::heute() + "\r\n";
        for (int z = 0; z < 14; ++z) zeilen += "\r\n";
        EXPECT_EQ(geschrieben, zeilen + "1\r\n100\r\n1\r\n");
        p.vergessen();
        p.klicken(haupt.Übernehmen);
        // The rows as the page's list names them.
        EXPECT_EQ(p.meldungen(), std::vector<std::string>{common::messagetextlesen(15) +
                                                          " Kranrad, Kranschiene, Führungsrolle, "
                                                          "Katzschiene, Katze T1, Katze T2"});
        EXPECT_EQ(smc(), geschrieben);
    }
    inst.übergeben();
    test::Pdfbericht b(inst);
    ASSERT_NE(b.bericht, nullptr);
    b.bericht->Ausgabencheck[15]->click();
    const std::string text = b.drucken({});
    const std::string grund = "nicht nachgewiesen: Radermüdung, kein sc";
    std::size_t n = 0;
    for (auto a = text.find(grund); a != std::string::npos; a = text.find(grund, a + 1)) ++n;
    // Crane wheels, guide rollers, trolleys T1 and T2.
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(text.find("sc = 0.008 "), std::string::npos);
}

// The stress history's own buttons on the structure page, by clicks: "Übernehmen" takes the
// typed motion into the lists and empties the boxes, "Verwerfen" empties the boxes and leaves
// the lists; the main window's Accept then writes the history, the wheels get their sc from it
// and the note goes.
TEST_F(SoloRaederUnterX, TheStressHistorysOwnButtonsAct) {
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    haupt.show();
    Person p;
    project::test::spannungsverlauf::öffnen(p, haupt);
    project::Spannungsverlaufseite& s = haupt.ermüdungsseite().spannungsverlauf();
    std::vector<std::string> getippt;
    for (int i = 0; i < 4; ++i) getippt.push_back(s.Katzkoordinaten[i]->text().toStdString());
    p.klicken(s.SpannungsverlaufCommand);
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    // Each list shows the typed value in its own form ("6750" as "6750.0").
    std::vector<std::string> gelistet;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(s.Koordinatenliste0[i]->count(), 1) << i;
        gelistet.push_back(s.Koordinatenliste0[i]->item(0)->text().toStdString());
        EXPECT_EQ(core::textzuzahl(gelistet.back()), core::textzuzahl(getippt[i])) << i;
        EXPECT_TRUE(s.Katzkoordinaten[i]->text().isEmpty()) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(common::test::personeingeben(p, s.Katzkoordinaten[i], getippt[i].c_str(),
                                                 i == 3 ? s.Katzkoordinaten[0] : nullptr));
    p.klicken(s.Spannungsverlaufverwurf);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(s.Katzkoordinaten[i]->text().isEmpty()) << i;
        EXPECT_EQ(s.Koordinatenliste0[i]->count(), 1) << i;
    }
    p.klicken(haupt.Übernehmen);
    EXPECT_FALSE(s.sichtbar());
    const auto wege = project::leseKatzwege(inst.projekt() / "katzwege");
    ASSERT_TRUE(wege);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(wege->kombinationen[0][i], std::vector<std::string>{getippt[i]}) << i;
    p.klicken(haupt.tastenreihe(41));
    Raederseite& r = haupt.räderseite();
    for (int i : {4, 5, 6, 7, 8, 9}) EXPECT_GT(r.SmWert[i]->text().toFloat(), 0.0f) << i;
    EXPECT_FALSE(r.Spannungsverlaufhinweis->isVisible());
}

}  // namespace
}  // namespace torvel::solo
