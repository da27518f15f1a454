// The "Optimum" tab of TorvelSolo driven through its controls on the sample projects, with
// stand-in optimisers that answer as each case's mode file says: entry, section forms by
// crane type, trolley strut and rail, the start button, the cases in order with their rows,
// abort, leave and close, start failures, the open panel's rules, take-over and view; one
// run of the real TORVELOPTSOLO.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "common/Druckausgabe.h"
#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "core/Girdersatz.h"
#include "core/tests/Dateigrenze.h"
#include "platform/PictureBox.h"
#include "platform/Process.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Regeldateien.h"
#include "project/pages/Optimierungslauf.h"
#include "project/pages/Querschnittslauf.h"
#include "project/tests/Ergebniszeilen.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Optimierungsseite.h"
#include "solo/pages/Querschnittsseite.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Soloinstallation;
using test::strebeeins;
using test::writeBytes;

std::vector<int> codes(const QComboBox* liste) {
    std::vector<int> c;
    for (int i = 0; i < liste->count(); ++i) c.push_back(liste->itemData(i).toInt());
    return c;
}

std::vector<int> von(int a, int b) {
    std::vector<int> c;
    for (int i = a; i <= b; ++i) c.push_back(i);
    return c;
}

class Optimum : public ::testing::Test {
  protected:
    explicit Optimum(const std::string& projekt = "sample") : inst(projekt) {}
    void SetUp() override {
        for (const char* programm : {"TORVELOPTSOLO", "TORVELOPTANG"})
            fs::copy_file(OPTIMIERER_ERSATZ, inst.exefiles() / programm);
        for (const auto& e : fs::directory_iterator(opt()))
            if (e.path().filename().string().rfind("regel", 0) == 0) fs::remove(e.path());
    }
    void TearDown() override { common::druckersetzen(nullptr); }
    // The window of the installation's project.
    void öffnen() {
        f = std::make_unique<EProjekt>();
        ASSERT_TRUE(f->laden());
        f->show();
    }
    fs::path opt() const { return inst.projekt() / "optimierung"; }
    Optimierungsseite& s() { return f->optimierungsseite(); }
    void modus(int code, const std::string& m) {
        writeBytes(opt() / ("ersatz" + std::to_string(code) + ".modus"), m);
        writeBytes(opt() / ("regelwerte" + std::to_string(code) + ".dat"), "x");
    }
    void bisfertig(int zehntel = 200) {
        for (int i = 0; i < zehntel && s().progressTimer1->isActive(); ++i) QTest::qWait(50);
        EXPECT_FALSE(s().progressTimer1->isActive());
    }
    std::vector<std::string> protokoll() {
        std::ifstream in(opt() / "ersatz.log");
        std::vector<std::string> c;
        std::string code, pid;
        while (in >> code >> pid) c.push_back(code);
        return c;
    }
    int zeile(int code) { return s().Querschnitt_Regeln->findData(code); }
    // The row of a case's result on the page.
    int ergebniszeile(int code) { return s().zeilevon(code); }
    // Tab 3 and a start; the process id of the optimiser it leaves running.
    std::int64_t laufenlassen() {
        bedienung::press(f->tastenreihe(3));
        s().OpStart->click();
        QTest::qWait(300);
        const std::int64_t id = s().lauf().prozessid();
        EXPECT_TRUE(platform::isProcessRunning(id));
        return id;
    }
    std::string text(QLabel* l) { return l->text().toStdString(); }
    bool sichtbar(QWidget* w) { return w->isVisibleTo(f.get()); }
    void echterlauf(const std::string& programm, const fs::path& echt);

    Soloinstallation inst;
    std::unique_ptr<EProjekt> f;
};

TEST_F(Optimum, EntryNeedsBaseDataDrivesAndCraneData) {
    for (int fehlt : {0, 1, 2}) {
        SCOPED_TRACE(fehlt);
        std::vector<int> wahr{0, 1, 2, 5};
        wahr.erase(std::find(wahr.begin(), wahr.end(), fehlt));
        std::string fertig;
        for (int i = 0; i < 11; ++i)
            fertig +=
                std::find(wahr.begin(), wahr.end(), i) != wahr.end() ? "#TRUE#\r\n" : "#FALSE#\r\n";
        writeBytes(inst.projekt() / "fertig", fertig);
        inst.übergeben();
        öffnen();
        bedienung::press(f->tastenreihe(3));
        EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(235)));
        EXPECT_FALSE(sichtbar(s().Frame_optimierung));
        EXPECT_TRUE(sichtbar(f->tastenreihe(3)));
        inst.dialoge.clear();
        f.reset();
    }
}

TEST_F(Optimum, UnderslungTrolleyFormsAndTheStartButton) {
    öffnen();
    bedienung::press(f->tastenreihe(3));
    ASSERT_TRUE(sichtbar(s().Frame_optimierung));
    EXPECT_EQ(codes(s().Querschnitt_Regeln), von(1, 6));
    EXPECT_FALSE(sichtbar(s().SchienenortOption[1]));
    // The start button shows at once, as on the double-girder page.
    EXPECT_TRUE(sichtbar(s().OpStart));
    EXPECT_FALSE(sichtbar(s().Optimierungsliste));
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});
    // "?" explains the page.
    ASSERT_TRUE(sichtbar(s().InfoCommand7));
    inst.dialoge.clear();
    s().InfoCommand7->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(331)));

    // Whatever rule files there are, the start button shows; without one of codes 1 to 10 (none,
    // or 11 alone) a start says that rules are missing and starts nothing.
    for (int code : {0, 11, 10, 4}) {
        SCOPED_TRACE(code);
        for (int n : {4, 10, 11}) fs::remove(project::regelwertepfad(opt(), n));
        if (code) writeBytes(project::regelwertepfad(opt(), code), "x");
        bedienung::press(f->tastenreihe(5));
        bedienung::press(f->tastenreihe(3));
        EXPECT_TRUE(sichtbar(s().OpStart));
        if (code % 11) continue;
        inst.dialoge.clear();
        s().OpStart->click();
        EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(185)));
        EXPECT_FALSE(sichtbar(s().Frame_Optimierung2));
    }
    // The list of forms with rules: its prompt, then the form of code 4.
    ASSERT_TRUE(sichtbar(s().Optimierungsliste));
    ASSERT_EQ(s().Optimierungsliste->count(), 2);
    EXPECT_EQ(s().Optimierungsliste->item(1)->text(), s().Querschnitt_Regeln->itemText(zeile(4)));
    // Choosing a form opens its panel with the form's sketch in place of the list and the help
    // button; the sketch goes with the panel.
    bedienung::chooseRow(s().Querschnitt_Regeln, zeile(4));
    EXPECT_FALSE(sichtbar(s().Optimierungsliste));
    EXPECT_FALSE(sichtbar(s().InfoCommand7));
    QWidget* skizze = f->findControl("Prinzip1");
    EXPECT_TRUE(sichtbar(skizze));
    s().Regellöschencommand->click();
    EXPECT_FALSE(sichtbar(skizze));
    bedienung::chooseRow(s().Querschnitt_Regeln, zeile(3));
    EXPECT_TRUE(sichtbar(skizze));
}

// An angle-trolley crane: the forms by the strut flag of its first trolley and the rail
// position, on entry and after a click on a rail option; the start button at once, a start
// without rules of the strut flag's ranges refused whatever the rail.
class Winkelkatze : public Optimum {
  protected:
    Winkelkatze() : Optimum("Winkelkatzkran") {}
};

TEST_F(Winkelkatze, FormsByStrutFlagAndRailPosition) {
    struct Fall {
        int strebe;
        std::vector<int> steg, hprofil;  // forms of the two rail positions
        int zeigt, zeigtnicht;           // rule files of the range and of the other one
    };
    const Fall fälle[] = {{0, von(211, 219), von(221, 229), 220, 225},
                          {1, von(11, 19), von(111, 119), 20, 115}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.strebe);
        if (fall.strebe == 1) strebeeins(inst.daten() / "DATENBANK");
        inst.übergeben();
        öffnen();
        EXPECT_EQ(s().strebe(), fall.strebe);
        bedienung::press(f->tastenreihe(3));
        QComboBox* regeln = s().Querschnitt_Regeln;
        QComboBox* querschnitt = f->querschnittsseite().Querschnitt;
        EXPECT_EQ(codes(regeln), fall.steg);
        EXPECT_TRUE(sichtbar(s().SchienenortOption[1]));
        EXPECT_TRUE(s().SchienenortOption[1]->isChecked());
        s().SchienenortOption[2]->click();
        EXPECT_EQ(codes(regeln), fall.hprofil);
        EXPECT_EQ(codes(querschnitt), fall.hprofil);
        // "neue opt", shown once a run has ended, keeps the rail position; the tab starts over
        // the web. A rule file of the strut flag's range shows the start button, one of the
        // rail position's forms gives the run its case.
        const int gerechnet = fall.hprofil.front();
        for (int code : {fall.zeigt, gerechnet}) modus(code, "ok 2");
        bedienung::press(f->tastenreihe(5));
        bedienung::press(f->tastenreihe(3));
        bedienung::press(s().SchienenortOption[2]);
        ASSERT_TRUE(sichtbar(s().OpStart));
        s().OpStart->click();
        bisfertig();
        ASSERT_TRUE(sichtbar(s().ErgebnisCommand3));
        s().ErgebnisCommand3->click();
        EXPECT_EQ(codes(regeln), fall.hprofil);
        for (int code : {fall.zeigt, gerechnet}) fs::remove(project::regelwertepfad(opt(), code));
        bedienung::press(f->tastenreihe(5));
        bedienung::press(f->tastenreihe(3));
        EXPECT_TRUE(s().SchienenortOption[1]->isChecked());
        EXPECT_EQ(codes(regeln), fall.steg);
        EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});

        // Rules of the other strut flag's range only: the start button shows, and a start
        // says the rules are missing.
        writeBytes(project::regelwertepfad(opt(), fall.zeigtnicht), "x");
        bedienung::press(f->tastenreihe(5));
        bedienung::press(f->tastenreihe(3));
        EXPECT_TRUE(sichtbar(s().OpStart));
        inst.dialoge.clear();
        s().OpStart->click();
        EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(185)));
        EXPECT_FALSE(sichtbar(s().Frame_Optimierung2));
        writeBytes(project::regelwertepfad(opt(), fall.zeigt), "x");
        bedienung::press(f->tastenreihe(5));
        bedienung::press(f->tastenreihe(3));
        EXPECT_TRUE(sichtbar(s().OpStart));
        for (int n : {fall.zeigt, fall.zeigtnicht}) fs::remove(project::regelwertepfad(opt(), n));
        f.reset();
    }
}

// Codes 1 to 6 of an underslung-trolley crane: a crash and an exit without return line end
// their case, -1 shows the form with "--", -3 the error; the cheapest of equal costs is the
// upper row.
TEST_F(Optimum, CasesRunInOrderAndTheCheapestUpperRowIsChosen) {
    modus(1, "absturz");
    modus(2, "ok 1500");
    modus(3, "status -1");
    modus(4, "status -3");
    modus(5, "ok 1500");
    modus(6, "ohne");
    öffnen();
    bedienung::press(f->tastenreihe(3));
    EXPECT_EQ(s().Optimierungsliste->count(), 7);
    s().OpStart->click();
    EXPECT_TRUE(sichtbar(s().Frame_Optimierung2));
    EXPECT_FALSE(sichtbar(s().Frame_optimierung1));
    EXPECT_FALSE(sichtbar(s().Querschnitt_Regeln));
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(s().optimierungsfall, 6);

    struct Zeile {
        int code;
        std::string text, kosten;
        bool option;
    };
    const std::string name3 = s().Querschnitt_Regeln->itemText(zeile(3)).toStdString();
    const Zeile zeilen[] = {
        {1, "Fehler/Error  -9", "--", false},
        {2, s().Querschnitt_Regeln->itemText(zeile(2)).toStdString(), "1500.00", true},
        {3, name3, "--", false},
        {4, "Fehler/Error  -3", "--", false},
        {5, s().Querschnitt_Regeln->itemText(zeile(5)).toStdString(), "1500.00", true},
        {6, "Fehler/Error  -9", "--", false}};
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.code);
        const int r = ergebniszeile(z.code);
        ASSERT_EQ(r, z.code - 1);
        EXPECT_EQ(text(s().ergebnislabel[r]), z.text);
        EXPECT_EQ(text(s().kostenlabel[r]), z.kosten);
        EXPECT_EQ(sichtbar(s().ErgebnisOption[r]), z.option);
    }
    EXPECT_TRUE(s().ErgebnisOption[ergebniszeile(2)]->isChecked());
    for (int r : {6, 7, 8}) EXPECT_FALSE(sichtbar(s().ergebnislabel[r]));
    EXPECT_FALSE(sichtbar(s().Optimierungsabbruch));
    EXPECT_TRUE(sichtbar(s().ErgebnisCommand2));
    EXPECT_FALSE(fs::exists(opt() / "EOPTRückgabefile0.dat"));
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});
}

// The lower cost of a later case moves the choice; both rows stand right under the headings.
TEST_F(Optimum, ALowerCostLaterMovesTheChoice) {
    modus(2, "ok 2000");
    modus(5, "ok 1999.5");
    öffnen();
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(text(s().kostenlabel[ergebniszeile(5)]), "1999.50");
    EXPECT_TRUE(s().ErgebnisOption[ergebniszeile(5)]->isChecked());
    EXPECT_FALSE(s().ErgebnisOption[ergebniszeile(2)]->isChecked());
    ASSERT_EQ(ergebniszeile(5), zeile(5));
    project::test::zeilenunterköpfen(s(), {ergebniszeile(2), ergebniszeile(5)});
    EXPECT_EQ(s().ErgebnisCommand1->y(), s().ErgebnisOption[ergebniszeile(5)]->y());
}

// A cheaper result the page's proof refuses (its girder file cut short, which the report's
// set-up cannot read) shows its form and "--", the report's failure entry as its tip and no
// option; the dearer result whose girder passes (the sample's own) is the one chosen.
TEST_F(Optimum, ARefusedCheaperResultLeavesTheChoiceToTheProvedOne) {
    modus(2, "ok 1500");
    modus(5, "ok 1600");
    writeBytes(opt() / "girder2", "    2\r\n  300\r\n");
    writeBytes(opt() / "girder5", bytesOf(inst.projekt() / "Girder"));
    öffnen();
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    bisfertig();
    const int r2 = ergebniszeile(2), r5 = ergebniszeile(5);
    ASSERT_GE(r2, 0);
    ASSERT_GE(r5, 0);
    EXPECT_EQ(s().ergebnislabel[r2]->text(), s().Querschnitt_Regeln->itemText(zeile(2)));
    EXPECT_EQ(text(s().kostenlabel[r2]), "--");
    EXPECT_EQ(s().kostenlabel[r2]->toolTip().toStdString(),
              "Katzräder: Statische Festigkeit\nNachweis nicht erfüllt!");
    EXPECT_FALSE(sichtbar(s().ErgebnisOption[r2]));
    EXPECT_EQ(text(s().kostenlabel[r5]), "1600.00");
    EXPECT_TRUE(s().kostenlabel[r5]->toolTip().isEmpty());
    EXPECT_TRUE(s().ErgebnisOption[r5]->isChecked());
    EXPECT_TRUE(sichtbar(s().ErgebnisCommand2));
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
}

// The proof's copy of the project cannot be written, as in a full temporary folder: the page's
// own message names the folder; the result is not marked failed and stays on offer.
TEST_F(Optimum, AFullTemporaryFolderIsToldAndTheResultStaysOnOffer) {
    modus(2, "ok 1500");
    writeBytes(opt() / "girder2", bytesOf(inst.projekt() / "Girder"));
    öffnen();
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    {
        const core::test::Dateigrenze grenze(200);
        bisfertig();
    }
    const int r = ergebniszeile(2);
    ASSERT_GE(r, 0);
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(314) + " " +
                                      common::temporärordner().string()))
        << (inst.dialoge.texts().empty() ? "" : inst.dialoge.texts().front());
    EXPECT_EQ(text(s().kostenlabel[r]), "1500.00");
    EXPECT_TRUE(s().kostenlabel[r]->toolTip().isEmpty());
    EXPECT_TRUE(s().ErgebnisOption[r]->isChecked());
    EXPECT_TRUE(sichtbar(s().ErgebnisCommand2));
}

// Two cells: a run takes the forms of its rail position alone, its results one below the other
// from the first row, each under its form's name. Over the web 212 and 215 run and show, 222
// and 225 (half the H-profile) do not run; over half the H-profile the other two, in rows 1
// and 2 again. TORVELOPTANG runs.
TEST_F(Winkelkatze, ARunTakesTheFormsOfItsRailPositionEachInItsRow) {
    modus(212, "ok 5");
    modus(215, "ok 3");
    modus(222, "ok 2");
    modus(225, "ok 4");
    fs::remove(inst.exefiles() / "TORVELOPTSOLO");
    öffnen();
    bedienung::press(f->tastenreihe(3));
    struct Fall {
        int schienenort;
        std::vector<std::string> läufe;
        std::vector<std::pair<int, std::string>> zeilen;  // code, cost shown
        int beste;
    };
    for (const Fall& fall : {Fall{1, {"212", "215"}, {{212, "5.00"}, {215, "3.00"}}, 215},
                             Fall{2, {"222", "225"}, {{222, "2.00"}, {225, "4.00"}}, 222}}) {
        SCOPED_TRACE(fall.schienenort);
        fs::remove(opt() / "ersatz.log");
        if (fall.schienenort == 2) {
            s().ErgebnisCommand3->click();
            bedienung::press(s().SchienenortOption[2]);
        }
        s().OpStart->click();
        bisfertig();
        EXPECT_EQ(protokoll(), fall.läufe);
        std::vector<int> gezeigt;
        for (int r = 0; r < 9; ++r)
            if (sichtbar(s().kostenlabel[r])) gezeigt.push_back(r);
        std::vector<int> erwartet;
        for (const auto& [code, kosten] : fall.zeilen) {
            const int r = ergebniszeile(code);
            ASSERT_EQ(r, static_cast<int>(erwartet.size())) << code;
            erwartet.push_back(r);
            EXPECT_EQ(text(s().ergebnislabel[r]),
                      s().Querschnitt_Regeln->itemText(zeile(code)).toStdString());
            EXPECT_EQ(text(s().kostenlabel[r]), kosten);
            EXPECT_TRUE(sichtbar(s().ErgebnisOption[r]));
        }
        EXPECT_EQ(gezeigt, erwartet);
        EXPECT_TRUE(s().ErgebnisOption[ergebniszeile(fall.beste)]->isChecked());
        EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    }
}

// Strut flag 1: a click on rail over web takes codes 10 to 19, so with a form of code 10 in the
// language file form 19 stands at the tenth place. Its case runs after 18 and its result stands
// in the row below 18's, the first two rows: a result has its row whatever its form's place,
// and its lower cost takes the choice.
TEST_F(Winkelkatze, AFormAtTheTenthPlaceHasItsResultRow) {
    strebeeins(inst.daten() / "DATENBANK");
    const fs::path combo = inst.daten() / "TEXTE" / "Combo.D";
    std::string liste = bytesOf(combo);
    const std::size_t vor11 = liste.find("1,11,");
    ASSERT_NE(vor11, std::string::npos);
    liste.insert(vor11, "1,10,\"Kasten Schiene über Steg, Form 10\"\r\n");
    writeBytes(combo, liste);
    modus(18, "ok 4");
    modus(19, "ok 2");
    inst.übergeben();
    öffnen();
    bedienung::press(f->tastenreihe(3));
    EXPECT_EQ(codes(s().Querschnitt_Regeln), von(11, 19));
    // Rail over the web clicked again after the other rail position.
    bedienung::press(s().SchienenortOption[2]);
    bedienung::press(s().SchienenortOption[1]);
    EXPECT_EQ(codes(s().Querschnitt_Regeln), von(10, 19));
    EXPECT_EQ(codes(f->querschnittsseite().Querschnitt), von(10, 19));
    ASSERT_EQ(zeile(19), 9);
    s().OpStart->click();
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"18", "19"}));
    ASSERT_EQ(ergebniszeile(18), 0);
    ASSERT_EQ(ergebniszeile(19), 1);
    EXPECT_EQ(text(s().kostenlabel[0]), "4.00");
    EXPECT_EQ(text(s().kostenlabel[1]), "2.00");
    EXPECT_EQ(text(s().ergebnislabel[1]), s().Querschnitt_Regeln->itemText(9).toStdString());
    EXPECT_TRUE(s().ErgebnisOption[1]->isChecked());
    for (int r = 2; r < 9; ++r) EXPECT_FALSE(sichtbar(s().kostenlabel[r])) << r;
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
}

TEST_F(Optimum, AbortLeaveAndCloseEndTheOptimiser) {
    modus(3, "haengen");
    öffnen();
    std::int64_t id = laufenlassen();
    EXPECT_TRUE(sichtbar(s().Optimierungsabbruch));
    s().Optimierungsabbruch->click();
    EXPECT_FALSE(platform::isProcessRunning(id));
    EXPECT_FALSE(sichtbar(s().Frame_optimierung));
    EXPECT_TRUE(sichtbar(f->tastenreihe(3)));

    // Nothing runs after the abort: leaving asks nothing.
    bedienung::press(f->tastenreihe(3));
    bedienung::press(f->tastenreihe(5));
    EXPECT_TRUE(inst.dialoge.shown().empty());

    // Leaving while a case runs, answering no: the optimiser runs on unwatched; a new start
    // ends it.
    id = laufenlassen();
    inst.dialoge.queueAnswer(platform::vbNo);
    bedienung::press(f->tastenreihe(5));
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(61)));
    EXPECT_EQ(f->z.tastenindex, 5);
    EXPECT_FALSE(s().progressTimer1->isActive());
    EXPECT_TRUE(platform::isProcessRunning(id));
    const std::int64_t vorher = id;
    id = laufenlassen();
    EXPECT_FALSE(platform::isProcessRunning(vorher));

    // Yes to leaving ends it at once.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::press(f->tastenreihe(5));
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(61)));
    EXPECT_FALSE(platform::isProcessRunning(id));
    EXPECT_FALSE(sichtbar(s().Frame_optimierung));

    // The window goes: no optimiser it started runs on, watched or not.
    id = laufenlassen();
    inst.dialoge.queueAnswer(platform::vbNo);
    bedienung::press(f->tastenreihe(5));
    f.reset();
    EXPECT_FALSE(platform::isProcessRunning(id));
}

TEST_F(Optimum, StartFailuresShowTheirMessageAndRunNothing) {
    öffnen();
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(185)));
    EXPECT_EQ(s().optimierungsfall, 0);
    EXPECT_TRUE(sichtbar(s().Frame_optimierung1));

    modus(2, "ok 5");
    struct Fall {
        std::string name;
        std::function<void()> vorher, nachher;
        int16_t meldung;
    };
    const fs::path rückgabe = opt() / "EOPTRückgabefile0.dat";
    bool auftrag = true;
    s().auftragswertespeichern = [&] { return auftrag; };
    const Fall fälle[] = {
        {"stale return file", [&] { fs::create_directories(rückgabe / "gesperrt"); },
         [&] { fs::remove_all(rückgabe); }, 315},
        {"no optimiser",
         [&] { fs::rename(inst.exefiles() / "TORVELOPTSOLO", inst.exefiles() / "weg"); },
         [&] { fs::rename(inst.exefiles() / "weg", inst.exefiles() / "TORVELOPTSOLO"); }, 316},
        {"order file not written", [&] { auftrag = false; }, [&] { auftrag = true; }, 21},
        {"transfer file not written",
         [&] {
             fs::remove(f->z.pathben / "EOPTÜbergabe.dat");
             fs::create_directories(f->z.pathben / "EOPTÜbergabe.dat" / "belegt");
         },
         [&] { fs::remove_all(f->z.pathben / "EOPTÜbergabe.dat"); }, 314},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        bedienung::press(f->tastenreihe(5));
        bedienung::press(f->tastenreihe(3));
        fall.vorher();
        inst.dialoge.clear();
        s().OpStart->click();
        EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(fall.meldung)));
        EXPECT_TRUE(protokoll().empty());
        EXPECT_FALSE(s().progressTimer1->isActive());
        EXPECT_FALSE(sichtbar(s().Optimierungsabbruch));
        fall.nachher();
    }
    // Each start ended at once: the next one runs.
    bedienung::press(f->tastenreihe(5));
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    bisfertig();
    EXPECT_EQ(protokoll(), std::vector<std::string>{"2"});
}

// The optimisers read the folder of the transfer file as one item of at most 256
// characters: a longer one starts nothing.
class Langprojekt : public Optimum {
  protected:
    Langprojekt() : Optimum(std::string(240, 'k')) {
        fs::copy(inst.daten() / "EPROJEKTE" / "sample", inst.projekt(),
                 fs::copy_options::recursive);
    }
};

TEST_F(Langprojekt, AnOverlongFolderTextStartsNothing) {
    ASSERT_GT(opt().string().size() + 1, 256u);
    modus(2, "ok 5");
    öffnen();
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(319)));
    EXPECT_FALSE(s().progressTimer1->isActive());
    EXPECT_EQ(s().optimierungsfall, 0);
    QTest::qWait(200);
    EXPECT_TRUE(protokoll().empty());
}

// A blank in the project folder goes to the optimiser as "?".
class Leerzeichenprojekt : public Optimum {
  protected:
    Leerzeichenprojekt() : Optimum("mein Kran") {
        fs::copy(inst.daten() / "EPROJEKTE" / "sample", inst.projekt(),
                 fs::copy_options::recursive);
    }
};

TEST_F(Leerzeichenprojekt, BlanksGoAsQuestionMarks) {
    modus(2, "ok 5");
    öffnen();
    bedienung::press(f->tastenreihe(3));
    s().OpStart->click();
    bisfertig();
    EXPECT_EQ(protokoll(), std::vector<std::string>{"2"});
    const std::string ordner = (opt().string() + "/");
    std::string mitfragezeichen = ordner;
    std::replace(mitfragezeichen.begin(), mitfragezeichen.end(), ' ', '?');
    EXPECT_EQ(bytesOf(f->z.pathben / "EOPTÜbergabe.dat"), mitfragezeichen + "\r\n 2 \r\n");
}

// The open panel's own form is saved and run first, not what the cross-section page's list
// holds at that place.
TEST_F(Winkelkatze, StartFromAnOpenPanelSavesItsForm) {
    öffnen();
    std::vector<int16_t> gespeichert;
    bool offen = false, speichernok = false;
    auto& e = s().regeleditor;
    e.offen = [&] { return offen; };
    e.formwählen = [&](int16_t) { offen = true; };
    e.speichern = [&](int16_t qtyp) {
        gespeichert.push_back(qtyp);
        if (speichernok) modus(qtyp, "ok 4");
        return speichernok;
    };
    e.schliessen = [&] { offen = false; };
    bedienung::press(f->tastenreihe(3));
    QComboBox* regeln = s().Querschnitt_Regeln;
    regeln->setCurrentIndex(regeln->findData(215));
    ASSERT_TRUE(offen);
    EXPECT_EQ(s().qtyp.wert(), 215);
    EXPECT_TRUE(sichtbar(s().Regelspeichercommand));
    // The cross-section page's list at that place holds another form.
    QComboBox* querschnitt = f->querschnittsseite().Querschnitt;
    querschnitt->clear();
    for (int c : von(11, 19)) querschnitt->addItem(QString::number(c), c);

    // Not saved: the panel stays with its edits marked, nothing runs.
    s().OpStart->click();
    EXPECT_EQ(gespeichert, std::vector<int16_t>{215});
    EXPECT_TRUE(offen);
    EXPECT_TRUE(f->z.change);
    EXPECT_EQ(s().optimierungsfall, 0);
    EXPECT_FALSE(sichtbar(s().Frame_Optimierung2));

    f->z.change = false;
    speichernok = true;
    s().OpStart->click();
    EXPECT_FALSE(offen);
    EXPECT_FALSE(sichtbar(s().Regelspeichercommand));
    bisfertig();
    EXPECT_EQ(gespeichert, (std::vector<int16_t>{215, 215}));
    EXPECT_EQ(protokoll(), std::vector<std::string>{"215"});
    EXPECT_EQ(text(s().kostenlabel[ergebniszeile(215)]), "4.00");
}

// With edits on the panel neither another form nor the other rail position is taken.
TEST_F(Winkelkatze, PendingRuleEditsKeepFormAndRail) {
    öffnen();
    bool offen = false;
    s().regeleditor.offen = [&] { return offen; };
    s().regeleditor.formwählen = [&](int16_t) { offen = true; };
    bedienung::press(f->tastenreihe(3));
    QComboBox* regeln = s().Querschnitt_Regeln;
    regeln->setCurrentIndex(regeln->findData(213));
    f->z.change = true;
    regeln->setCurrentIndex(regeln->findData(216));
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(9)));
    EXPECT_EQ(regeln->currentData().toInt(), 213);
    EXPECT_EQ(s().qtyp.wert(), 213);
    inst.dialoge.clear();
    s().SchienenortOption[2]->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(9)));
    EXPECT_TRUE(s().SchienenortOption[1]->isChecked());
    EXPECT_EQ(codes(regeln), von(211, 219));
    inst.dialoge.clear();
    bedienung::press(f->tastenreihe(5));
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(9)));
    EXPECT_EQ(f->z.tastenindex, 3);
}

// "Übernahme" of the panel stores its form's rules and lists the form; "Verwurf" removes the
// form's rule-values file.
TEST_F(Winkelkatze, PanelAcceptListsTheFormAndDiscardRemovesItsRuleFile) {
    öffnen();
    bool offen = false;
    int verworfen = 0;
    auto& e = s().regeleditor;
    e.offen = [&] { return offen; };
    e.formwählen = [&](int16_t) { offen = true; };
    e.speichern = [&](int16_t qtyp) {
        writeBytes(project::regelwertepfad(opt(), qtyp), "x");
        return true;
    };
    e.schliessen = [&] { offen = false; };
    e.verwerfen = [&] { ++verworfen; };
    bedienung::press(f->tastenreihe(3));
    EXPECT_TRUE(sichtbar(s().OpStart));
    QComboBox* regeln = s().Querschnitt_Regeln;
    const QString form = regeln->itemText(regeln->findData(213));
    regeln->setCurrentIndex(regeln->findData(213));
    ASSERT_TRUE(offen);
    EXPECT_TRUE(sichtbar(s().Regellöschencommand));
    // Back on the tab the open panel's form stands on the list.
    bedienung::press(f->tastenreihe(5));
    bedienung::press(f->tastenreihe(3));
    EXPECT_EQ(regeln->currentData().toInt(), 213);
    EXPECT_FALSE(sichtbar(s().Optimierungsliste));

    s().Regelspeichercommand->click();
    EXPECT_FALSE(offen);
    EXPECT_FALSE(sichtbar(s().Regelspeichercommand));
    EXPECT_EQ(regeln->currentIndex(), -1);
    EXPECT_TRUE(sichtbar(s().OpStart));
    ASSERT_TRUE(sichtbar(s().Optimierungsliste));
    ASSERT_EQ(s().Optimierungsliste->count(), 2);
    EXPECT_EQ(s().Optimierungsliste->item(1)->text(), form);

    regeln->setCurrentIndex(regeln->findData(213));
    EXPECT_FALSE(sichtbar(s().Optimierungsliste));
    s().Regellöschencommand->click();
    EXPECT_EQ(verworfen, 1);
    EXPECT_FALSE(offen);
    EXPECT_FALSE(fs::exists(project::regelwertepfad(opt(), 213)));
    EXPECT_EQ(s().Optimierungsliste->count(), 1);
    EXPECT_FALSE(sichtbar(s().Optimierungsliste));
}

// A finished run of code 2 with its result file.
class Ergebnis : public Optimum {
  protected:
    void SetUp() override {
        Optimum::SetUp();
        modus(2, "ok 7");
        öffnen();
        bedienung::press(f->tastenreihe(3));
        s().OpStart->click();
        bisfertig();
        ASSERT_TRUE(s().ErgebnisOption[ergebniszeile(2)]->isChecked());
        girder = bytesOf(inst.projekt() / "Girder");
        fertig = bytesOf(inst.projekt() / "fertig");
    }
    // The project's own girder and status stand as before.
    void unverändert() {
        EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertig);
    }
    std::string girder, fertig;
};

TEST_F(Ergebnis, TakeOverCopiesTheResultAndSetsEntry5) {
    // No result file: a message, nothing changes.
    s().ErgebnisCommand2->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(317)));
    unverändert();

    // A girder file the take-over cannot write in full, as on a full disk: the same.
    const std::string neu = "    2\r\n  300\r\n   12\r\n";
    writeBytes(opt() / "Girder2", neu);
    inst.dialoge.clear();
    {
        const core::test::Dateigrenze grenze(8);
        s().ErgebnisCommand2->click();
    }
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(317)));
    unverändert();
    EXPECT_TRUE(sichtbar(s().Frame_Optimierung2));

    // A result the section engine cannot compute (here none is installed, and the record is cut
    // short) is taken over as it stands, but the section is not done: entry 5 stays unset, so
    // the report waits for the cross-section page.
    f->fertigvektorout(5, 0);
    s().ErgebnisCommand2->click();
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), neu);
    EXPECT_FALSE(f->fertigvektor[5]);
    std::istringstream zeilen(bytesOf(inst.projekt() / "fertig"));
    std::string eintrag;
    for (int i = 0; i <= 5; ++i) std::getline(zeilen, eintrag);
    EXPECT_EQ(eintrag, "#FALSE#\r");
    EXPECT_FALSE(sichtbar(s().Frame_optimierung));
    EXPECT_TRUE(sichtbar(f->tastenreihe(3)));
    EXPECT_FALSE(f->z.change);
}

// The view prints the result as the cross-section sheet on the preview, drawn from a copy of
// the project: the project's girder is never written, also where the project had none, and
// the section code stands as before.
TEST_F(Ergebnis, ViewDrawsTheResultWithoutWritingTheProject) {
    // No result: a message, nothing changes.
    s().ErgebnisCommand1->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(318)));
    unverändert();

    // The result is the sample's section; the project holds another.
    writeBytes(opt() / "girder2", girder);
    const std::string anders = "anders\r\n";
    writeBytes(inst.projekt() / "Girder", anders);
    const auto geändert = fs::last_write_time(inst.projekt() / "Girder");
    f->querschnittsseite().qtyp = 77;
    inst.dialoge.clear();
    s().ErgebnisCommand1->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), anders);
    EXPECT_EQ(fs::last_write_time(inst.projekt() / "Girder"), geändert);
    EXPECT_FALSE(fs::exists(opt() / "girder"));
    EXPECT_EQ(f->z.pathakt, inst.projekt());
    EXPECT_EQ(f->querschnittsseite().qtyp.wert(), 77);
    const QImage gedruckt = common::vorschaufenster().Picture1->output().image();
    int dunkel = 0;
    for (int y = 0; y < gedruckt.height(); y += 2)
        for (int x = 0; x < gedruckt.width(); x += 2)
            if (qGray(gedruckt.pixel(x, y)) < 128) ++dunkel;
    EXPECT_GT(dunkel, 500);

    // The copy cannot be written in full, as in a full temporary folder: a message naming the
    // folder, nothing printed, no copy left, the project's girder as before.
    inst.dialoge.clear();
    {
        const core::test::Dateigrenze grenze(16);
        s().ErgebnisCommand1->click();
    }
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(314) + " " +
                                      common::temporärordner().string()))
        << (inst.dialoge.texts().empty() ? "" : inst.dialoge.texts().front());
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), anders);
    EXPECT_TRUE(fs::is_empty(common::temporärordner()));

    // Without a project girder none is left.
    fs::remove(inst.projekt() / "Girder");
    s().ErgebnisCommand1->click();
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder"));
    EXPECT_EQ(f->querschnittsseite().qtyp.wert(), 77);
}

// A printer that kills its process at the first text or line it draws.
class Tödlicherdrucker : public platform::RecorderOutput {
  protected:
    void drawText(double, double, const std::string&, const TextStyle&) override {
        ::raise(SIGKILL);
    }
    void drawLine(double, double, double, double, const Pen&) override { ::raise(SIGKILL); }
};

// The program killed while the view draws (a child process of the test, killed at the view's
// first text or line): the project's girder stands byte for byte as the person left it, and
// the next start opens the project without a word.
TEST_F(Ergebnis, AKillWhileTheViewDrawsLeavesTheGirder) {
    // The result: the sample's section with a line more.
    writeBytes(opt() / "girder2", girder + "\r\n");
    f->testansicht = false;
    common::druckersetzen(std::make_unique<Tödlicherdrucker>());
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        s().ErgebnisCommand1->click();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    unverändert();
    EXPECT_FALSE(fs::exists(opt() / "girder"));
    f.reset();
    inst.dialoge.clear();
    inst.übergeben();
    öffnen();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
}

// The view of a result printed on a PDF printer: the result's sheet (the sample's section, its
// mass per metre the diaphragms 4.65348 kg plus A · 7.85e-3 as in the section page's sheet,
// 204,8 kg),
// not the project's girder, which stands as before afterwards.
TEST_F(Ergebnis, ViewPrintsTheResultsSheetAsPdf) {
    writeBytes(opt() / "girder2", girder);
    const std::string anders = "anders\r\n";
    writeBytes(inst.projekt() / "Girder", anders);
    const fs::path pdf = inst.projekt() / "Ansicht.pdf";
    f->testansicht = false;
    common::druckerwählen(platform::pdfPrinterName, pdf);
    s().ErgebnisCommand1->click();
    common::druckersetzen(nullptr);
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), anders);
    const std::string text = common::test::pdftext(pdf);
    const float A = project::leseQuerschnittswerte(f->querschnittsseite().ergebniszeilen, true).A;
    ASSERT_GT(A, 22500);
    char masse[32];
    std::snprintf(masse, sizeof masse, "%.1f [kg/m]", 4.65348 + A * 7.85e-3);
    for (const std::string& t : {std::string("HT 420"), std::string("Sigma-X"), std::string(masse)})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

// The real optimiser of the crane type on the sample's own rule-values and order files: every
// case of the list gets its row, the cheapest is chosen and taken over, its materials spelled as
// the material lists do.
void Optimum::echterlauf(const std::string& programm, const fs::path& echt) {
    fs::remove(inst.exefiles() / programm);
    fs::copy_file(echt, inst.exefiles() / programm);
    fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    const fs::path muster = fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" /
                            inst.projekt().filename() / "optimierung";
    std::vector<int> fälle;
    for (const auto& e : fs::directory_iterator(muster)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("regel", 0) == 0) fs::copy_file(e.path(), opt() / name);
        if (name.rfind("regelwerte", 0) == 0) fälle.push_back(std::stoi(name.substr(10)));
    }
    öffnen();
    bedienung::press(f->tastenreihe(3));
    ASSERT_TRUE(sichtbar(s().OpStart));
    s().OpStart->click();
    bisfertig(3000);
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    // Kept for a look when a screenshot folder is set.
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        f->grab().save(
            QString::fromStdString((fs::path(ordner) / ("Optimum_" + programm + ".png")).string()));
    // The cost as shown ("1.51"), as a number.
    const auto kosten = [this](int r) {
        return std::stod(s().kostenlabel[r]->text().toStdString());
    };
    const int r = s().gewählteZeile();
    ASSERT_GE(r, 0);
    int gezeigt = 0;
    for (int n : fälle) {
        SCOPED_TRACE(n);
        const int z = ergebniszeile(n);
        if (z < 0) continue;
        ++gezeigt;
        EXPECT_TRUE(sichtbar(s().kostenlabel[z]));
        if (!sichtbar(s().ErgebnisOption[z])) continue;
        EXPECT_TRUE(ergebnisdatei(opt(), n));
        EXPECT_LE(kosten(r), kosten(z));
        EXPECT_GT(kosten(z), 0);
    }
    EXPECT_GT(gezeigt, 0);
    // The case of the chosen row.
    int gewählt = -1;
    for (int n : fälle)
        if (ergebniszeile(n) == r) gewählt = n;
    const auto datei = ergebnisdatei(opt(), gewählt);
    ASSERT_TRUE(datei);
    s().ErgebnisCommand2->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    // The girder holds the result's dimensions and materials, as the lists spell them, computed
    // by the engine.
    const bool winkel = f->z.krantyp == core::Krantyp::einträgerWinkelkatze;
    const auto ergebnis = core::einträgersatzlesen(*datei, winkel);
    const auto girder = core::einträgersatzlesen(inst.projekt() / "Girder", winkel);
    ASSERT_TRUE(ergebnis && girder);
    const auto zahl = [](const std::string& t) { return std::stod(t); };
    EXPECT_EQ(girder->satz.code, ergebnis->satz.code);
    for (const auto& [g, e] : {std::pair{&girder->satz.BO, &ergebnis->satz.BO},
                               {&girder->satz.TO, &ergebnis->satz.TO},
                               {&girder->satz.BU, &ergebnis->satz.BU},
                               {&girder->satz.TU, &ergebnis->satz.TU},
                               {&girder->satz.HS, &ergebnis->satz.HS},
                               {&girder->satz.TS1, &ergebnis->satz.TS1}})
        EXPECT_EQ(zahl(*g), zahl(*e));
    const auto ohneLeer = [](std::string t) {
        std::erase(t, ' ');
        return t;
    };
    for (std::size_t i = 0; i < (winkel ? 4u : 2u); ++i) {
        EXPECT_EQ(ohneLeer(girder->satz.werkstoff[i]), ohneLeer(ergebnis->satz.werkstoff[i]));
        EXPECT_NE(girder->satz.werkstoff[i].find(" , EN 10025"), std::string::npos);
    }
    EXPECT_TRUE(f->fertigvektor[5]);
    EXPECT_FALSE(f->z.change);
}

TEST_F(Optimum, RealRunOnTheSample) { echterlauf("TORVELOPTSOLO", TORVELOPTSOLO_PROGRAMM); }

TEST_F(Winkelkatze, RealRunOnTheSample) { echterlauf("TORVELOPTANG", TORVELOPTANG_PROGRAMM); }

// The page and its run frame with every row on show fit in every language.
TEST(OptimumSprachen, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        Soloinstallation inst{"Winkelkatzkran"};
        inst.übergeben("Meier, Anna", sprache);
        EProjekt f;
        ASSERT_TRUE(f.laden());
        f.show();
        bedienung::press(f.tastenreihe(3));
        Optimierungsseite& s = f.optimierungsseite();
        ASSERT_TRUE(s.Frame_optimierung->isVisible());
        EXPECT_TRUE(s.SchienenortOption[2]->isVisible());
        EXPECT_NE(s.OptimierungsLabel[1]->text().toStdString(), "optergebnis");
        if (std::string(sprache) != "D") {
            EXPECT_NE(s.Querschnitt_Regeln->placeholderText().toStdString(), "Querschnittsform");
        }
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
        // Every form name of both rail positions is read whole in the closed list and in the
        // list of forms with rules.
        for (int schiene : {1, 2}) {
            s.SchienenortOption[schiene]->click();
            for (int i = 0; i < s.Querschnitt_Regeln->count(); ++i)
                writeBytes(project::regelwertepfad(inst.projekt() / "optimierung",
                                                   s.Querschnitt_Regeln->itemData(i).toInt()),
                           "x");
            s.optimierungslistefüllen();
            ASSERT_TRUE(s.Optimierungsliste->isVisible());
            EXPECT_EQ(platform::test::entryFaults(&f), std::vector<std::string>{});
            EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
        }
        // The longest name of a result row.
        int längste = 0;
        for (int i = 1; i < s.Querschnitt_Regeln->count(); ++i)
            if (s.Querschnitt_Regeln->itemText(i).size() >
                s.Querschnitt_Regeln->itemText(längste).size())
                längste = i;
        const QString name = s.Querschnitt_Regeln->itemText(längste);
        // The run frame as a finished run leaves it.
        for (QWidget* w :
             std::initializer_list<QWidget*>{s.Frame_optimierung1, s.Querschnitt_Regeln,
                                             s.SchienenortOption[1], s.SchienenortOption[2]})
            w->hide();
        s.Frame_Optimierung2->show();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 s.Optimierungsabbruch, s.OptimierungsLabel[0], s.OptimierungsLabel[1],
                 s.OptimierungsLabel[2], s.ErgebnisCommand1, s.ErgebnisCommand2})
            w->show();
        for (int r = 0; r < 9; ++r) {
            s.ergebnislabel[r]->setText(name);
            s.kostenlabel[r]->setText(QStringLiteral("123.456,78"));
            for (QWidget* w : std::initializer_list<QWidget*>{s.ergebnislabel[r], s.kostenlabel[r],
                                                              s.ErgebnisOption[r]})
                w->show();
        }
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    }
}

// Every message the page shows stands in all three languages.
TEST(OptimumSprachen, EveryMessageOfThePageInEveryLanguage) {
    Soloinstallation inst;
    for (const char* sprache : {"D", "E", "F"}) {
        const fs::path datei =
            inst.daten() / "TEXTE" / (std::string("EProjektMessages.") + sprache);
        for (int16_t n : {9,   21,  61,  185, 235, 314, 315, 316, 317, 318, 319,
                          321, 322, 323, 324, 325, 326, 327, 328, 329, 332}) {
            const std::string t = common::messagetextlesen(datei, n);
            EXPECT_EQ(t.find("fehlt/"), std::string::npos) << sprache << " " << n << ": " << t;
        }
    }
}

}  // namespace
}  // namespace torvel::solo
