// The "Optimum" tab driven through its controls on the sample double-girder project, with
// stand-in optimisers: the order file, the cases in order, the rows and the cheapest one, the
// take-over, abort, leave and close; the view of a result on the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <fstream>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Testordner.h"
#include "core/Fortran.h"
#include "core/Krantyp.h"
#include "duo/pages/Ergebnisansicht.h"
#include "duo/pages/Optimierungsseite.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Regelfixtur.h"
#include "optimiser/duo/DuoEingabe.h"
#include "platform/Process.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/LayoutCheck.h"
#include "platform/tests/Person.h"
#include "project/files/Katzwege.h"
#include "project/files/Regeldateien.h"
#include "project/tests/Ergebniszeilen.h"
#include "rules/Nahtdaten.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::writeBytes;

class Optimum : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(OPTIMIERER_ERSATZ, inst.exefiles() / "TORVELOPTDUO");
        for (const auto& e : fs::directory_iterator(opt()))
            if (e.path().filename().string().rfind("regel", 0) == 0) fs::remove(e.path());
        f = std::make_unique<ZProjekt>();
        ASSERT_TRUE(f->laden());
        f->show();
    }
    fs::path opt() const { return inst.projekt() / "optimierung"; }
    Optimierungsseite& s() { return f->optimierungsseite(); }
    void modus(int code, const std::string& m) {
        writeBytes(opt() / ("ersatz" + std::to_string(code) + ".modus"), m);
        writeBytes(project::regelwertepfad(opt(), static_cast<int16_t>(code)), "x");
    }
    // Runs until no case is watched any more.
    void bisfertig() {
        for (int i = 0; i < 200 && s().progressTimer1->isActive(); ++i) QTest::qWait(50);
        EXPECT_FALSE(s().progressTimer1->isActive());
    }
    std::vector<std::string> protokoll() {
        std::ifstream in(opt() / "ersatz.log");
        std::vector<std::string> codes;
        std::string code, pid;
        while (in >> code >> pid) codes.push_back(code);
        return codes;
    }
    int zeile(int code) { return s().Querschnitt_Regeln->findData(code); }
    std::string text(QLabel* l) { return l->text().toStdString(); }

    Duoinstallation inst{"Zweiträger"};
    std::unique_ptr<ZProjekt> f;
};

TEST_F(Optimum, RunShowsTheCasesInOrderAndPreselectsTheCheapest) {
    modus(11, "ok 2000");
    modus(13, "status -2");
    modus(17, "ok 1500");
    press(f->tastenreihe(3));
    ASSERT_TRUE(s().Frame_optimierung->isVisible());
    EXPECT_EQ(s().Optimierungsliste->count(), 4);
    EXPECT_TRUE(s().Optimierungsliste->isVisible());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});

    s().OpStart->click();
    EXPECT_TRUE(s().Frame_Optimierung2->isVisible());
    EXPECT_FALSE(s().Frame_optimierung1->isVisible());
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"11", "13", "17"}));

    // The order file of the sample project, as the optimiser reads it.
    optimiser::duo::Regelwerte r;
    r.QUERSCHNITTSTYP = 11;
    optimiser::duo::Auftragswerte a;
    core::ListInput in(opt() / "auftragswerte0.dat");
    ASSERT_NO_THROW(optimiser::duo::AUFTRAGSWERTELESEN(in, r, a));
    EXPECT_EQ(a.KRANTYP, core::Krantyp::zweiträger);
    EXPECT_FLOAT_EQ(a.TRAEGERLAENGE, 18000);

    const int z11 = zeile(11), z13 = zeile(13), z17 = zeile(17);
    ASSERT_GE(z11, 0);
    EXPECT_EQ(text(s().ergebnislabel[z11]), s().Querschnitt_Regeln->itemText(z11).toStdString());
    EXPECT_EQ(text(s().kostenlabel[z11]), "2000.00");
    EXPECT_EQ(text(s().ergebnislabel[z13]), "Fehler/Error  -2");
    EXPECT_EQ(text(s().kostenlabel[z13]), "--");
    EXPECT_FALSE(s().ErgebnisOption[z13]->isVisible());
    EXPECT_EQ(text(s().kostenlabel[z17]), "1500.00");
    EXPECT_TRUE(s().ErgebnisOption[z17]->isChecked());
    EXPECT_FALSE(s().Optimierungsabbruch->isVisible());
    EXPECT_TRUE(s().ErgebnisCommand2->isVisible());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(opt() / "ZOPTRückgabefile0.dat"));
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();

    // Take-over without the result file: the project stays as it was.
    writeBytes(inst.projekt() / "Girder2", "zwei\r\n");
    const std::string girder = bytesOf(inst.projekt() / "Girder");
    const std::string fertig = bytesOf(inst.projekt() / "fertig");
    s().ErgebnisCommand2->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(317)));
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder2"), "zwei\r\n");
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertig);

    // A result the section engine cannot compute (none is installed, the record is cut short)
    // is taken over as it stands, but the section is not done: entry 5 stays unset.
    writeBytes(opt() / "Girder17.dat", "   17\r\n     0\r\n   600\r\n");
    s().ErgebnisCommand2->click();
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), bytesOf(opt() / "Girder17.dat"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder2"));
    EXPECT_FALSE(f->fertigvektor[5]);
    EXPECT_FALSE(f->fertigvektor[6]);
    EXPECT_FALSE(s().Frame_optimierung->isVisible());
}

// Results of forms far down the list stand right under the headings, one below the other in
// the order of their forms, each in the row of its form, the buttons beside the chosen one; a
// new run of the last form alone puts its row first.
TEST_F(Optimum, ResultRowsStandRightUnderTheHeadings) {
    modus(13, "status -2");
    modus(15, "ok 1800");
    modus(17, "ok 1500");
    press(f->tastenreihe(3));
    s().OpStart->click();
    bisfertig();
    const int z13 = zeile(13), z15 = zeile(15), z17 = zeile(17);
    ASSERT_GE(z13, 2);
    project::test::zeilenunterköpfen(s(), {z13, z15, z17});
    EXPECT_EQ(text(s().ergebnislabel[z13]), "Fehler/Error  -2");
    EXPECT_EQ(text(s().ergebnislabel[z15]), s().Querschnitt_Regeln->itemText(z15).toStdString());
    EXPECT_EQ(text(s().kostenlabel[z15]), "1800.00");
    EXPECT_TRUE(s().ErgebnisOption[z17]->isChecked());
    EXPECT_EQ(s().ErgebnisCommand1->y(), s().ErgebnisOption[z17]->y());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});

    s().ErgebnisCommand3->click();
    for (int code : {13, 15}) fs::remove(project::regelwertepfad(opt(), static_cast<int16_t>(code)));
    s().OpStart->click();
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"13", "15", "17", "17"}));
    EXPECT_FALSE(s().ergebnislabel[z15]->isVisible());
    project::test::zeilenunterköpfen(s(), {z17});
    EXPECT_EQ(text(s().kostenlabel[z17]), "1500.00");
    EXPECT_EQ(s().ErgebnisCommand1->y(), s().ErgebnisOption[z17]->y());
}

// The same run by a person at a real X server; the frame's picture is kept where asked.
class DuoOptimumlaufUnterX : public Optimum {};

TEST_F(DuoOptimumlaufUnterX, ResultRowsStandRightUnderTheHeadings) {
    using platform::test::Person;
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    modus(15, "ok 1800");
    modus(17, "ok 1500");
    Person p;
    p.klicken(f->tastenreihe(3));
    ASSERT_TRUE(s().OpStart->isVisible());
    p.klicken(s().OpStart);
    bisfertig();
    p.abwarten();
    project::test::zeilenunterköpfen(s(), {zeile(15), zeile(17)});
    EXPECT_EQ(s().ErgebnisCommand1->y(), s().ErgebnisOption[zeile(17)]->y());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        f->grab().save(QString::fromStdString((fs::path(ordner) / "optimum-duo.png").string()));
}

// The rule frame on the tab, driven as a user does: choose form 15, edit, save with the
// files of the hand-made fixture, discard, save again and run it.
TEST_F(Optimum, RulesOfAFormSavedDiscardedAndRun) {
    test::regeldatenbankschreiben(inst.datenbank() / "Material", inst.daten() / "TEXTE");
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    press(f->tastenreihe(3));
    QComboBox* formen = s().Querschnitt_Regeln;
    ASSERT_GE(zeile(11), 0);
    ASSERT_GE(zeile(19), 0);
    for (int i = 0; i < formen->count(); ++i) {
        EXPECT_GE(formen->itemData(i).toInt(), 10);
        EXPECT_LE(formen->itemData(i).toInt(), 29);
    }
    Optimierungsregeln& r = s().regelrahmen();
    const auto box = [this](const char* name, int index = -1) {
        return f->control<QLineEdit>(name, index);
    };
    const auto rahmenoffen = [this] { return f->findControl("Frame_QuRegel1")->isVisible(); };

    formen->setCurrentIndex(zeile(15));
    ASSERT_TRUE(rahmenoffen());
    EXPECT_EQ(f->qtyp.wert(), 15);
    EXPECT_TRUE(s().Regelspeichercommand->isVisible());
    EXPECT_TRUE(s().Regellöschencommand->isVisible());
    EXPECT_FALSE(s().InfoCommand13->isVisible());
    EXPECT_FALSE(f->z.change);

    // The rule set of the fixture.
    const char* breiten[] = {"300-400(50)", "350,300", "800-900(100)"};
    const char* dicken[] = {"10-12", "12,20", "8,10"};
    for (int i = 0; i < 3; ++i) {
        box("BreitenRegel", i)->setText(breiten[i]);
        box("Dickenregel", i)->setText(dicken[i]);
    }
    box("Abhängigkeitsregel")->setText("If (BU=>400) then TS1=>8; TO=>TU-5, AS=BU-100-2*TS1");
    auto* mittragend = f->control<QCheckBox>("regelmittragend");
    if (mittragend->isChecked()) mittragend->click();
    auto* schiene = f->control<QComboBox>("ASchieneOP");
    schiene->setCurrentIndex(schiene->findText("A55"));
    EXPECT_EQ(box("festwert", 4)->text(), "75");  // half the rail foot
    box("festwert", 4)->setFocus();
    box("festwert", 4)->setText("60");
    box("festwert", 5)->setFocus();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(255)));
    EXPECT_EQ(box("festwert", 4)->text(), "60");
    const std::pair<int, const char*> festwerte[] = {{0, "0"},   {1, "500"}, {2, "1.2"},
                                                     {3, "2.2"}, {5, "4"},   {6, "1500"},
                                                     {7, "800"}, {10, "3"},  {12, "235"}};
    for (auto [i, t] : festwerte) box("festwert", i)->setText(t);
    for (int i = 0; i < 3; ++i) box("AMassG", i)->setText(i == 0 ? "4" : i == 1 ? "5" : "4.5");
    f->control<QCheckBox>("Ogurtsnahtregel")->setChecked(true);
    f->control<QCheckBox>("Doppelkehlnahtregel")->setChecked(false);
    box("Zwischenbiegung")->setText("25");
    const char* höhen[] = {"75", "75", "50", "50"};
    for (int i = 1; i <= 4; ++i) box("STwert", i)->setText(höhen[i - 1]);
    const auto wählen = [this](const char* name, int k, std::vector<int> zeilen) {
        QListWidget* l = f->control<QListWidget>(name, k);
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(std::find(zeilen.begin(), zeilen.end(), i) != zeilen.end());
    };
    wählen("StList", 1, {0});
    wählen("StList", 2, {1});
    wählen("StList", 3, {0});
    wählen("StList", 4, {0});
    wählen("WstListe", 0, {0});
    wählen("WstListe", 1, {0, 1});
    wählen("WstListe", 2, {0});
    wählen("WstListe", 3, {0});
    wählen("WstListe", 4, {});
    EXPECT_TRUE(f->z.change);

    // While changed, the tab, the rail position and the form stay.
    inst.dialoge.clear();
    press(f->tastenreihe(5));
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(9)));
    EXPECT_TRUE(s().Frame_optimierung->isVisible());
    inst.dialoge.clear();
    s().SchienenortOption[1]->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(9)));
    EXPECT_TRUE(s().SchienenortOption[0]->isChecked());
    EXPECT_EQ(formen->currentData().toInt(), 15);
    inst.dialoge.clear();
    formen->setCurrentIndex(zeile(13));
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(9)));
    EXPECT_EQ(formen->currentData().toInt(), 15);
    EXPECT_EQ(box("BreitenRegel", 0)->text(), "300-400(50)");
    inst.dialoge.clear();

    s().Regelspeichercommand->click();
    // UO leaves its box as the frame closes: the rail-foot warning once more, nothing else.
    for (const std::string& t : inst.dialoge.texts()) EXPECT_EQ(t, Duoinstallation::text(255));
    EXPECT_FALSE(rahmenoffen());
    EXPECT_FALSE(f->z.change);
    EXPECT_TRUE(s().OpStart->isVisible());
    EXPECT_TRUE(s().InfoCommand13->isVisible());
    EXPECT_EQ(s().Optimierungsliste->count(), 2);
    EXPECT_TRUE(s().Optimierungsliste->isVisible());
    // Stiffener costs 12 (14) · 18000 / 1000 with the sample's span of 18 m.
    EXPECT_EQ(bytesOf(opt() / "regelwerte15.dat"), test::regelwerte15("0.216", "0.252"));
    EXPECT_EQ(bytesOf(opt() / "regelWstwerte15.dat"), test::regelwstwerte15());
    const std::string kopie = bytesOf(inst.projekt() / "QuRegel.15");

    // Discard: the form leaves the run; its project copy and material file stay as they were.
    formen->setCurrentIndex(zeile(15));
    ASSERT_TRUE(rahmenoffen());
    EXPECT_EQ(box("BreitenRegel", 2)->text(), "800-900(100)");
    EXPECT_EQ(box("festwert", 9)->text(), "55");
    box("BreitenRegel", 0)->setText("500");
    s().Regellöschencommand->click();
    EXPECT_FALSE(rahmenoffen());
    EXPECT_FALSE(f->z.change);
    EXPECT_FALSE(fs::exists(opt() / "regelwerte15.dat"));
    EXPECT_EQ(bytesOf(inst.projekt() / "QuRegel.15"), kopie);
    EXPECT_EQ(bytesOf(opt() / "regelWstwerte15.dat"), test::regelwstwerte15());
    EXPECT_FALSE(s().Optimierungsliste->isVisible());
    inst.dialoge.clear();
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(185)));

    // Chosen again it brings the saved rules back; saved, the run takes form 15.
    formen->setCurrentIndex(zeile(15));
    EXPECT_EQ(box("BreitenRegel", 0)->text(), "300-400(50)");
    s().Regelspeichercommand->click();
    EXPECT_EQ(bytesOf(opt() / "regelwerte15.dat"), test::regelwerte15("0.216", "0.252"));
    writeBytes(opt() / "ersatz15.modus", "ok 1234");
    inst.dialoge.clear();
    s().OpStart->click();
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"15"}));
    EXPECT_EQ(text(s().kostenlabel[zeile(15)]), "1234.00");
    EXPECT_EQ(r.qtyp.wert(), 15);
}

// Choosing a rail position refills the forms of both lists; the help buttons of the rule
// frame show their messages.
TEST_F(Optimum, RailPositionsAndHelpButtons) {
    press(f->tastenreihe(3));
    s().SchienenortOption[2]->click();
    QComboBox* formen = s().Querschnitt_Regeln;
    ASSERT_GT(formen->count(), 0);
    for (QComboBox* l : {formen, f->querschnittsseite().Querschnitt}) {
        ASSERT_EQ(l->count(), formen->count());
        for (int i = 0; i < l->count(); ++i) {
            EXPECT_GE(l->itemData(i).toInt(), 111);
            EXPECT_LE(l->itemData(i).toInt(), 119);
        }
    }
    EXPECT_EQ(s().regelrahmen().schienenort, 2);
    formen->setCurrentIndex(zeile(115));
    ASSERT_TRUE(f->findControl("Frame_QuRegel1")->isVisible());
    EXPECT_TRUE(f->control<QComboBox>("Combo1", 4)->isVisible());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});

    s().SchienenortOption[1]->click();  // unchanged: the rule frame closes
    EXPECT_FALSE(f->findControl("Frame_QuRegel1")->isVisible());
    ASSERT_GE(zeile(35), 0);
    EXPECT_LT(zeile(15), 0);
    formen->setCurrentIndex(zeile(35));
    f->z.V2025 = false;
    // Shown on the page: the web angle, the thickness rule, the weld rules of the 2012
    // edition and the secondary flange width of a form with diaphragms.
    const std::pair<int, int16_t> hilfen[] = {{3, 150}, {4, 151}, {10, 175}, {11, 166}};
    for (auto [knopf, meldung] : hilfen) {
        SCOPED_TRACE(knopf);
        inst.dialoge.clear();
        f->control<QPushButton>("InfoCommand", knopf)->click();
        EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(meldung)));
    }
}

// The forms of list 1 at the rail position, in the page's list and the section page's, up to the
// first record of the Combo file that cannot be read whole.
TEST_F(Optimum, FormsAreTheComboFilesList1UpToTheFirstDamagedRecord) {
    press(f->tastenreihe(3));
    for (const platform::test::Combofall& fall : platform::test::combofälle(1, 112, 115, 2)) {
        SCOPED_TRACE(fall.name);
        writeBytes(inst.daten() / "TEXTE" / "Combo.D", fall.inhalt);
        s().SchienenortOption[1]->click();
        s().SchienenortOption[2]->click();
        for (QComboBox* l : {s().Querschnitt_Regeln, f->querschnittsseite().Querschnitt}) {
            EXPECT_EQ(platform::test::listeninhalt(*l), fall.erwartet);
            EXPECT_EQ(l->currentIndex(), -1);
        }
    }
}

// The order file takes the weld details after the fatigue data of the structure were
// brought up to date: a stale sm of 0.5 in the project's table is replaced, and the limits
// follow Δσc / γMf / s^(1/m) with the new s.
TEST_F(Optimum, OrderFileCarriesTheWeldDataJustWritten) {
    ASSERT_TRUE(f->fertigvektor[5]);
    rules::Nahttabelle tabelle{};
    ASSERT_TRUE(rules::leseNahtdaten(rules::nahtdatenpfad(inst.datenbank() / "RegelnZT"), tabelle));
    const fs::path naht = rules::nahtdatenpfad(inst.projekt());
    ASSERT_TRUE(
        rules::schreibeNahtdaten(naht, "Meier", "01.01.2026", tabelle, {"0.5", "0.5", "0.5"}));
    // A stress history, so that the refresh computes sm anew.
    project::Katzwege wege;
    wege.kombinationen[0] = {{{"2500"}, {"9000"}, {"2500"}, {"10"}}};
    ASSERT_TRUE(project::schreibeKatzwege(inst.projekt() / "katzwege", wege));
    modus(11, "ok 5");
    press(f->tastenreihe(3));
    s().OpStart->click();
    bisfertig();

    rules::Nahttabelle neu{};
    const auto l = rules::leseNahtdaten(naht, neu);
    ASSERT_TRUE(l && l->sm);
    std::array<double, 2> sm{};
    for (int k = 0; k < 2; ++k) {
        sm[k] = std::stod((*l->sm)[k]);
        if (sm[k] == 0) sm[k] = 0.002;
    }
    EXPECT_NE(sm[0], 0.5);
    EXPECT_NE(l->kopf.datum, "01.01.2026");

    optimiser::duo::Regelwerte r;
    r.QUERSCHNITTSTYP = 11;
    optimiser::duo::Auftragswerte a;
    core::ListInput in(opt() / "auftragswerte0.dat");
    ASSERT_NO_THROW(optimiser::duo::AUFTRAGSWERTELESEN(in, r, a));
    int geprüft = 0;
    for (int d = 1; d <= 22; ++d) {
        SCOPED_TRACE(d);
        const double dsc = neu[d][1], m = neu[d][2], gmf = neu[d][3];
        if ((d >= 13 && d <= 16) || dsc == 0) {
            EXPECT_EQ(a.ERMUEDUNGSWERTE(d), 0);
            continue;
        }
        const double s = d == 3 || d == 7 ? sm[1] : sm[0];
        EXPECT_NEAR(a.ERMUEDUNGSWERTE(d), dsc / gmf / std::pow(s, 1 / m), 1e-3 * dsc);
        ++geprüft;
    }
    EXPECT_GT(geprüft, 0);
}

TEST_F(Optimum, AbortLeaveAndCloseEndTheOptimiser) {
    modus(11, "haengen");
    press(f->tastenreihe(3));
    s().OpStart->click();
    QTest::qWait(200);
    std::int64_t id = s().lauf().prozessid();
    ASSERT_TRUE(platform::isProcessRunning(id));
    EXPECT_TRUE(s().Optimierungsabbruch->isVisible());
    QTest::qWait(300);  // the window stays usable while it runs
    s().Optimierungsabbruch->click();
    EXPECT_FALSE(platform::isProcessRunning(id));
    EXPECT_FALSE(s().Frame_optimierung->isVisible());

    // Leave while a case runs, answering no: the optimiser runs on unwatched; the next start
    // ends it.
    inst.dialoge.queueAnswer(platform::vbYes);  // 61 after the abort: nothing left to end
    press(f->tastenreihe(3));
    s().OpStart->click();
    QTest::qWait(200);
    id = s().lauf().prozessid();
    ASSERT_TRUE(platform::isProcessRunning(id));
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbNo);
    press(f->tastenreihe(5));
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(61)));
    EXPECT_FALSE(s().progressTimer1->isActive());
    EXPECT_TRUE(platform::isProcessRunning(id));
    press(f->tastenreihe(3));
    s().OpStart->click();
    QTest::qWait(200);
    EXPECT_FALSE(platform::isProcessRunning(id));
    id = s().lauf().prozessid();
    ASSERT_TRUE(platform::isProcessRunning(id));

    // The window goes: no optimiser it started runs on.
    f.reset();
    EXPECT_FALSE(platform::isProcessRunning(id));
}

TEST_F(Optimum, NoRuleFileAndAStaleReturnFile) {
    press(f->tastenreihe(3));
    EXPECT_FALSE(s().Optimierungsliste->isVisible());
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(185)));
    EXPECT_EQ(s().optimierungsfall, 0);

    modus(11, "ok 5");
    fs::create_directories(opt() / "ZOPTRückgabefile0.dat" / "gesperrt");
    inst.dialoge.clear();
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(315)));
    EXPECT_TRUE(protokoll().empty());
    EXPECT_FALSE(s().progressTimer1->isActive());
}

// A result file of the optimiser: code 15 with its diaphragms and a plain rail, or code 115
// with an A45 rail and a rolled top chord; 17 stress points.
std::string girderdatei(int code) {
    const bool h = code == 115;
    std::vector<std::string> z = {std::to_string(code),
                                  "0",
                                  h ? "300" : "600",
                                  h ? "20" : "25",
                                  h ? "500" : "600",
                                  "25",
                                  h ? "1000" : "1400",
                                  "10",
                                  h ? "400" : "500",
                                  "12",
                                  "0"};
    if (h)
        for (const char* w : {"300", "300", "11", "19", "27"}) z.push_back(w);
    z.insert(z.end(), {"0", h ? "10" : "8", h ? "2500" : "2000", "55", h ? "-45" : "50", "5", "4",
                       "0", "20", "5"});
    for (int i = 0; i < 4; ++i) z.push_back(" \"S355J2\"");
    z.insert(z.end(), {"30", "-355", "1", "1"});
    if (h) z.insert(z.end(), {" \"HEB 300\"", " \"\"", " \"S355J2\""});
    z.insert(z.end(), {" \"Torvel\"", " 17.12.2026", " ", std::to_string(code), "0.0E+00"});
    const char* werte[] = {h ? "0.30000000E+05" : "0.37800000E+05",
                           "0.85E+04",
                           "0.16E+05",
                           "0.30E+10",
                           "0.96E+10",
                           "0.13E+10",
                           "0.0",
                           "-0.69000000E+03",
                           "0.0",
                           "0.0",
                           "0.70000000E+03"};
    for (const char* w : werte) z.push_back(w);
    for (int i = 0; i < 5; ++i) z.push_back("0");
    for (int p = 1; p <= 17; ++p)
        for (int j = 1; j <= 7; ++j) z.push_back(std::to_string(p * 1e-5 + j * 1e-7));
    std::string t;
    for (const auto& s : z) t += s + "\r\n";
    return t;
}

TEST_F(Optimum, ViewOfResultsOnTheRecorder) {
    common::test::Gebietsschema englisch{QLocale::English, QLocale::UnitedStates};
    struct Fall {
        int code;
        double masse;  // kg/m by hand
    };
    // 15: 37800·7.85/1000 + 50·55·7.85/1000 (rail not acting) + 1400·500·8·(1000/2000)·7.85/10⁶
    // 115: 30000·7.85/1000 + 2820·7.85/1000 (A45 from the list) + 1000·400·10·0.4·7.85/10⁶
    const Fall fälle[] = {{15, 296.73 + 21.5875 + 21.98}, {115, 235.5 + 22.137 + 12.56}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.code);
        const fs::path datei = opt() / ("Girder" + std::to_string(fall.code) + ".dat");
        writeBytes(datei, girderdatei(fall.code));
        const auto g = ergebnisdateilesen(datei);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->code.wert(), fall.code);
        EXPECT_EQ(g->punkte.size(), 17u);
        EXPECT_FLOAT_EQ(g->ZS, 690);
        EXPECT_FLOAT_EQ(g->ZM, 700);
        EXPECT_EQ(g->fy, 355);
        const Ergebnisschiene sch = ergebnisschiene(*g, inst.daten() / "TEXTE");
        EXPECT_NEAR(metermasse(*g, sch), fall.masse, 0.01);

        auto recorder = std::make_unique<platform::RecorderOutput>();
        platform::RecorderOutput* rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(2950, false, *f);
        rec->clear();
        ASSERT_TRUE(ergebnisansicht(*g, {inst.daten() / "TEXTE", "D", true}));
        const std::string m = core::formatMask(fall.masse, "###,###,##0.0");
        EXPECT_TRUE(rec->findText(m, true)) << m;
        for (int p = 1; p <= 17; ++p) EXPECT_TRUE(rec->findText("P" + std::to_string(p))) << p;
        EXPECT_TRUE(rec->findText("YM   = "));
        EXPECT_TRUE(rec->findText(common::drucktext(9)));  // the rail does not act
        EXPECT_TRUE(inst.dialoge.shown().empty());
    }
}

}  // namespace
}  // namespace torvel::duo

namespace torvel::duo {
namespace {

TEST_F(Optimum, ViewPrintsOnePageAsPdf) {
    const fs::path datei = opt() / "Girder115.dat";
    writeBytes(datei, girderdatei(115));
    const auto g = ergebnisdateilesen(datei);
    ASSERT_TRUE(g);
    const fs::path pdf = inst.projekt() / "Ansicht.pdf";
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(2950, false, *f);
    ASSERT_TRUE(ergebnisansicht(*g, {inst.daten() / "TEXTE", "D", true}));
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    const std::string text = common::test::pdftext(pdf);
    for (const char* t : {"P17", "Sigma-X", "HEB 300", "Metergewicht", "270.2"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace
}  // namespace torvel::duo

namespace torvel::duo {
namespace {

TEST(OptimumSprachen, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        Duoinstallation inst{"Zweiträger"};
        inst.übergeben("Meier, Anna", sprache);
        ZProjekt f;
        ASSERT_TRUE(f.laden());
        f.show();
        press(f.tastenreihe(3));
        Optimierungsseite& s = f.optimierungsseite();
        ASSERT_TRUE(s.Frame_optimierung->isVisible());
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
        EXPECT_NE(s.OpStart->text().toStdString(), "Optstart");
        if (std::string(sprache) != "D") {
            EXPECT_NE(s.Querschnitt_Regeln->placeholderText().toStdString(), "Querschnittsform");
        }
        // The rule frame of a form of each rail position.
        for (auto [ort, form] : {std::pair{0, 15}, std::pair{1, 35}, std::pair{2, 115}}) {
            SCOPED_TRACE(form);
            s.SchienenortOption[ort]->click();
            s.Querschnitt_Regeln->setCurrentIndex(s.Querschnitt_Regeln->findData(form));
            ASSERT_TRUE(f.findControl("Frame_QuRegel1")->isVisible());
            EXPECT_NE(f.control<QLabel>("Syntaxregeln", 0)->text().toStdString(),
                      std::string(sprache) == "D" ? "" : "Syntaxbeispiel");
            EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
        }
        s.Regellöschencommand->click();
        // The run frame with every row, heading and button on show.
        // The run frame as a start leaves it.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 s.Frame_optimierung1, s.Querschnitt_Regeln, s.InfoCommand13, s.Optimierungsliste})
            w->hide();
        for (QRadioButton* o : s.SchienenortOption) o->hide();
        s.Frame_Optimierung2->show();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 s.Optimierungsabbruch, s.OptimierungsLabel[0], s.OptimierungsLabel[1],
                 s.OptimierungsLabel[2], s.ErgebnisCommand1, s.ErgebnisCommand2})
            w->show();
        for (int r = 0; r <= 10; ++r) {
            s.ergebnislabel[r]->setText(
                QStringLiteral("Kasten Schiene über 1/2 H-Profil, St1, St2, St3, St4"));
            s.kostenlabel[r]->setText(QStringLiteral("123.456,78"));
            for (QWidget* w : std::initializer_list<QWidget*>{s.ergebnislabel[r], s.kostenlabel[r],
                                                              s.ErgebnisOption[r]})
                w->show();
        }
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace torvel::duo

namespace torvel::duo {
namespace {

// Every message the tab and its rule frame show stands in all three languages.
TEST(OptimumSprachen, EveryMessageOfThePageInEveryLanguage) {
    Duoinstallation inst;
    const int16_t nummern[] = {1,   2,   4,   5,   8,   9,   12,  13,  21,  61,  110, 112, 123,
                               136, 150, 151, 153, 164, 166, 175, 176, 185, 235, 255, 257, 258,
                               259, 310, 311, 312, 313, 314, 315, 316, 317, 318, 332};
    for (const char* sprache : {"D", "E", "F"}) {
        const fs::path datei =
            inst.daten() / "TEXTE" / (std::string("ZProjektMessages.") + sprache);
        for (int16_t n : nummern) {
            const std::string t = common::messagetextlesen(datei, n);
            EXPECT_EQ(t.find("fehlt/"), std::string::npos) << sprache << " " << n << ": " << t;
        }
    }
}

}  // namespace
}  // namespace torvel::duo
