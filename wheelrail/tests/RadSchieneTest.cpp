#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Personprobe.h"
#include "common/tests/Testordner.h"
#include "common/tests/Zahlfeldprobe.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/FieldColour.h"
#include "platform/RecorderOutput.h"
#include "platform/Screen.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/LayoutCheck.h"
#include "platform/tests/UserInput.h"
#include "wheelrail/RadSchiene.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::wheelrail;

namespace {

const fs::path quelle = TORVEL_SOURCE_DIR;

std::vector<std::string> zeilen(const fs::path& datei) {
    std::ifstream ein(datei);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// An installation with the shipped texts and material files, entered from the launcher,
// and a stand-in launcher that records its start and folder.
class Installation {
  public:
    Installation() {
        platform::ensureApplication();
        fs::create_directories(ordner / "exefiles");
        fs::create_directories(daten());
        fs::copy(quelle / "data" / "TEXTE", daten() / "TEXTE", fs::copy_options::recursive);
        fs::create_directories(daten() / "DATENBANK" / "Material");
        fs::copy(quelle / "data" / "DATENBANK" / "Material", daten() / "DATENBANK" / "Material",
                 fs::copy_options::recursive);
        // The record appears complete: written aside, then renamed.
        const std::string protokoll = (ordner / "hub-gestartet").string();
        ordner.schreibe("exefiles/TorvelHub", "#!/bin/sh\npwd > \"" + protokoll +
                                                  ".tmp\" && mv \"" + protokoll + ".tmp\" \"" +
                                                  protokoll + "\"\n");
        fs::permissions(ordner / "exefiles" / "TorvelHub", fs::perms::owner_all);
        übergeben("D");
        fs::current_path(ordner / "exefiles");
    }
    fs::path daten() const { return ordner / "Daten"; }
    void übergeben(const std::string& sprache) const {
        ordner.schreibe("Daten/inifile2",
                        "\"Anna Meier\"\r\n\"" + sprache + "\"\r\n\"Projekt\"\r\n");
    }
    // The folder the stand-in launcher was started in; empty when it was not started.
    std::string launcherordner() const {
        for (int i = 0; i < 500 && !fs::exists(ordner / "hub-gestartet"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto z = zeilen(ordner / "hub-gestartet");
        return z.empty() ? std::string() : z[0];
    }

    common::test::Arbeitsordner zurück;
    common::test::Testordner ordner;
    platform::ScriptedDialogs dialoge;
};

// The window shown and active, driven by mouse and keys.
class Fenster : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w.laden());
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Types into a box and leaves it with Tab; false when the box refused the entry and kept
    // the focus.
    bool tippe(int i, const char* text) {
        platform::test::type(w.Abmessung(i), text);
        return QApplication::focusWidget() != w.Abmessung(i);
    }
    std::string box(int i) const { return w.Abmessung(i)->text().toStdString(); }
    // The worked line contact typed by keys: Dw/2 200, r3 8, b 40, W 10, F 60, C45E with
    // HBW 200, R260 with 180, skew angle 0.003.
    void linienkontakt() {
        using platform::test::type;
        for (auto [i, t] : {std::pair{0, "200"}, {1, "8"}, {2, "40"}, {3, "10"}, {4, "60"}})
            type(w.Abmessung(i), t);
        ASSERT_TRUE(platform::test::choose(w.QuMatCombo(0), "C45E"));
        type(w.Abmessung(8), "200");
        ASSERT_TRUE(platform::test::choose(w.QuMatCombo(1), "R260"));
        type(w.Abmessung(9), "180");
        type(w.Abmessung(13), "0.003");
    }
    // pdftotext lays out by position: runs of blanks and the line ends are one blank here.
    static std::string flacherText(const std::string& text) {
        std::string flach;
        for (char c : text)
            if ((c != ' ' && c != '\n') || (!flach.empty() && flach.back() != ' '))
                flach += c == '\n' ? ' ' : c;
        return flach;
    }
    void wähle(QComboBox* liste, const std::string& anfang) {
        ASSERT_TRUE(platform::test::choose(liste, QString::fromStdString(anfang))) << anfang;
    }

    Installation inst;
    RadSchiene w;
};

}  // namespace

TEST(RadSchieneStart, WithoutTheHandOverFileTheProgramEndsAndCreatesNoFolder) {
    Installation inst;
    fs::remove(inst.daten() / "inifile2");
    RadSchiene w;
    EXPECT_FALSE(w.laden());
    EXPECT_TRUE(inst.dialoge.wasShown("Start nur/only via Torvel"));
    EXPECT_FALSE(fs::exists(inst.daten() / "Anna Meier"));
    EXPECT_FALSE(fs::exists(inst.daten() / "BEARBEITER"));
}

TEST(RadSchieneStart, ReadsUserAndLanguageAndDeletesTheHandOver) {
    Installation inst;
    inst.übergeben("E");
    RadSchiene w;
    ASSERT_TRUE(w.laden());
    EXPECT_EQ(w.Bearbeiter, "Anna Meier");
    EXPECT_EQ(w.Oberflächensprache, "E");
    EXPECT_EQ(w.Printersprache, "E");
    EXPECT_FALSE(fs::exists(inst.daten() / "inifile2"));
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Anna Meier"));
    EXPECT_EQ(w.caption(), "Wheel/rail proof");
    EXPECT_EQ(w.jatext, "Yes");
    EXPECT_EQ(w.neintext, "No");
    EXPECT_NE(w.TMPPATH, inst.daten() / "Anna Meier");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_FALSE(w.Option1(0)->isChecked());
    EXPECT_FALSE(w.Option1(1)->isChecked());
    EXPECT_FALSE(w.findControl("RadSchiene_Frame")->isVisible());
    // The defaults of the wheel material and the surroundings.
    EXPECT_TRUE(w.WstOption(0)->isChecked());
    EXPECT_TRUE(w.Option2(0)->isChecked());
    // Choosing the contact kind leaves the options inside the frame as they are.
    platform::test::click(w.Option1(1));
    EXPECT_TRUE(w.WstOption(0)->isChecked());
    EXPECT_TRUE(w.Option2(0)->isChecked());
}

TEST(RadSchieneStart, SaveWritesTwoQuotedLinesAndStartsTheLauncherInExefiles) {
    Installation inst;
    RadSchiene w;
    ASSERT_TRUE(w.laden());
    w.control<QPushButton>("tastenreihe", 9)->click();
    EXPECT_EQ(zeilen(inst.daten() / "inifile2"),
              (std::vector<std::string>{"\"Anna Meier\"", "\"D\""}));
    EXPECT_EQ(fs::path(inst.launcherordner()), fs::canonical(inst.ordner / "exefiles"));
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

TEST(RadSchieneStart, ALauncherThatCannotStartKeepsTheWindow) {
    Installation inst;
    fs::remove(inst.ordner / "exefiles" / "TorvelHub");
    RadSchiene w;
    ASSERT_TRUE(w.laden());
    w.control<QPushButton>("tastenreihe", 9)->click();
    EXPECT_TRUE(inst.dialoge.wasShown("fehlt/missing!"));
    EXPECT_TRUE(w.isVisible());
}

TEST(RadSchieneStart, CloseBoxAsksQuestion1000) {
    Installation inst;
    RadSchiene w;
    ASSERT_TRUE(w.laden());
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(w.unload());
    EXPECT_TRUE(inst.dialoge.wasShown("Programm beenden?"));
    EXPECT_TRUE(w.isVisible());
    inst.dialoge.queueAnswer(platform::vbYes);
    EXPECT_TRUE(w.unload());
    EXPECT_FALSE(fs::exists(inst.daten() / "inifile2"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(inst.ordner / "hub-gestartet"));
}

TEST(RadSchieneStart, WideLayoutFromExactly15360Twips) {
    auto links = [](const RadSchiene& w) {
        return platform::Control(w.findControl("tastenreihe", 9)).left();
    };
    auto rahmen = [](const RadSchiene& w) {
        return platform::Control(w.findControl("RadSchiene_Frame")).width();
    };
    for (auto [bildschirm, mehr] : {std::pair{15359, 0}, {15360, 1600}}) {
        SCOPED_TRACE(bildschirm);
        Installation inst;
        platform::setScreenWidthTwips(bildschirm);
        RadSchiene w;
        const bool geladen = w.laden();
        platform::setScreenWidthTwips(std::nullopt);
        ASSERT_TRUE(geladen);
        EXPECT_NEAR(w.formWidth(), 13605 + mehr, 15);
        EXPECT_NEAR(links(w), 12000 + mehr, 15);
        EXPECT_NEAR(rahmen(w), 13575 + mehr, 15);
        EXPECT_NEAR(platform::Control(w.findControl("Ansichtstaste")).left(), 103, 15);
    }
}

TEST(RadSchieneStart, BearingListFromTheComboFile) {
    struct Fall {
        const char* sprache;
        const char* combo;  // replaces Combo.<sprache>; null keeps the shipped file
        std::vector<std::string> einträge;
        const char* meldung;
    } fälle[] = {
        {"D",
         nullptr,
         {"Schiene starr gelagert", "Schiene elast. gelagert", "Rad selbstausrichtend"},
         nullptr},
        {"E",
         nullptr,
         {"Rail rigidly supported", "Rail elastically supported", "Self-aligning wheel"},
         nullptr},
        {"F",
         nullptr,
         {"Rail sur appui rigide", "Rail sur appui élastique", "Galet auto-aligneur"},
         nullptr},
        {"D",
         "1,1,\"Kasten\"\r\n4000,1,\"starr\"\r\n4001,1,\"x\"\r\n4000,2,\"elastisch\"\r\n",
         {"starr", "elastisch"},
         nullptr},
        {"D", "1,1,\"Kasten\"\r\n", {}, nullptr},
        {"D", "", {}, "Combo.D fehlt/missing!"},
    };
    for (const auto& c : fälle) {
        SCOPED_TRACE(std::string(c.sprache) + (c.combo ? c.combo : ""));
        Installation inst;
        inst.übergeben(c.sprache);
        const fs::path combo = inst.daten() / "TEXTE" / (std::string("Combo.") + c.sprache);
        if (c.combo && !*c.combo)
            fs::remove(combo);
        else if (c.combo)
            inst.ordner.schreibe(fs::relative(combo, inst.ordner.pfad()).string(), c.combo);
        RadSchiene w;
        ASSERT_TRUE(w.laden());
        std::vector<std::string> liste;
        for (int k = 0; k < w.DCombo(1)->count(); ++k)
            liste.push_back(w.DCombo(1)->itemText(k).toStdString());
        EXPECT_EQ(liste, c.einträge);
        if (c.meldung)
            EXPECT_TRUE(inst.dialoge.wasShown(c.meldung));
        else
            EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown().front().text;
        // Line contact takes f2 from the first entry; with none, f2 is 0.
        platform::test::click(w.Option1(0));
        ASSERT_FALSE(w.Abmessung(7)->text().isEmpty());
        EXPECT_NEAR(w.Abmessung(7)->text().toDouble(), c.einträge.empty() ? 0.0 : 0.9, 1e-9);
    }
}

TEST_F(Fenster, EntryChecks) {
    platform::test::click(w.Option1(0));
    QWidget* anderswo = w.findControl("Bezeichnung");
    struct Fall {
        int box;
        const char* alt;
        const char* getippt;
        bool angenommen;
        const char* danach;
        const char* meldung;
    } fälle[] = {
        {0, "", "12,5", true, "12.5", nullptr},
        {0, "200", "1,2,3", false, "200", "gültige Zahl"},
        {0, "200", "0", false, "200", "nicht 0"},
        {2, "40", "0", false, "40", "nicht 0"},
        {1, "8", "0", true, "0", nullptr},
        // Negative radii, widths, force, hardness and skew angle compute nothing.
        {0, "200", "-5", false, "200", "nicht negativ"},
        {1, "8", "-1", false, "8", "nicht negativ"},
        {2, "40", "-40", false, "40", "nicht negativ"},
        {3, "10", "-10", false, "10", "nicht negativ"},
        {4, "60", "-60", false, "60", "nicht negativ"},
        {8, "200", "-200", false, "200", "nicht negativ"},
        {9, "180", "-1e2", false, "180", "nicht negativ"},
        {13, "0.003", "-0.003", false, "0.003", "nicht negativ"},
        {0, "", "0.5", true, "0.5", nullptr},
    };
    for (const auto& c : fälle) {
        SCOPED_TRACE(std::string(c.getippt) + " in " + std::to_string(c.box));
        anderswo->setFocus();
        QApplication::processEvents();
        // The value before is typed as well, so that the window holds it as its own.
        if (*c.alt)
            ASSERT_TRUE(tippe(c.box, c.alt));
        else
            w.Abmessung(c.box)->setText(c.alt);
        anderswo->setFocus();
        QApplication::processEvents();
        inst.dialoge.clear();
        EXPECT_EQ(tippe(c.box, c.getippt), c.angenommen);
        QApplication::processEvents();
        EXPECT_EQ(box(c.box), c.danach);
        // A refused entry takes the focus back to its box.
        EXPECT_EQ(QApplication::focusWidget() == w.Abmessung(c.box), !c.angenommen);
        if (c.meldung)
            EXPECT_TRUE(inst.dialoge.wasShown(c.meldung));
        else
            EXPECT_TRUE(inst.dialoge.shown().empty());
    }
}

TEST_F(Fenster, StressHistoryParameters) {
    struct Fall {
        const char* getippt;
        const char* danach;
        const char* klasse;
        const char* meldung;
    } fälle[] = {
        {"0,05", "0.05", "Sc3", nullptr},     {"0.008", "0.008", "Sc0", nullptr},
        {"0.0081", "0.0081", "Sc1", nullptr}, {"2.5", "2.5", "Sc9", nullptr},
        {"0", "2.5", "Sc9", "größer als 0"},  {"9", "2.5", "Sc9", "höchstens 8"},
    };
    // The boxes are shown once a contact kind is chosen.
    platform::test::click(w.Option1(0));
    for (const auto& c : fälle) {
        SCOPED_TRACE(c.getippt);
        platform::test::click(w.findControl("Bezeichnung"));
        inst.dialoge.clear();
        platform::test::type(w.SmWert(1), c.getippt);
        // A refused value takes the focus back to the box.
        EXPECT_EQ(QApplication::focusWidget() == w.SmWert(1), c.meldung != nullptr);
        EXPECT_EQ(w.SmWert(1)->text().toStdString(), c.danach);
        EXPECT_EQ(w.SCombo(1)->currentText().toStdString(), c.klasse);
        if (c.meldung) {
            EXPECT_TRUE(inst.dialoge.wasShown(c.meldung));
        }
    }
    const char* parameter[] = {"0.008", "0.016", "0.032", "0.063", "0.125",
                               "0.25",  "0.5",   "1",     "2",     "4"};
    // The rail's class by the arrow keys on the closed list, from the last up.
    platform::test::click(w.findControl("Bezeichnung"));
    QTest::keyClick(w.SCombo(2), Qt::Key_End);
    for (int k = 9; k >= 0; --k) {
        EXPECT_EQ(w.SCombo(2)->currentIndex(), k);
        EXPECT_EQ(w.SmWert(2)->text().toStdString(), parameter[k]) << k;
        QTest::keyClick(w.SCombo(2), Qt::Key_Up);
    }
}

TEST_F(Fenster, ArrowKeysAndEnterMoveBetweenTheBoxes) {
    platform::test::click(w.Option1(0));
    for (auto [i, t] : {std::pair{0, "200"}, {1, "8"}, {2, "40"}, {3, "10"}, {4, "60"}})
        ASSERT_TRUE(tippe(i, t));
    // Focus in the box with the caret at a place, one key pressed and released there.
    auto taste = [&](QLineEdit* feld, Qt::Key key, int caret) {
        feld->setFocus();
        QApplication::processEvents();
        feld->setCursorPosition(caret);
        QKeyEvent drücken(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent loslassen(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(feld, &drücken);
        feld->setCursorPosition(caret);  // the key itself moved the caret
        QApplication::sendEvent(feld, &loslassen);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    struct Fall {
        int box;
        Qt::Key key;
        int caret;
        int ziel;
    } fälle[] = {
        {0, Qt::Key_Return, 1, 1}, {0, Qt::Key_Down, 1, 1},  {0, Qt::Key_Right, 3, 1},
        {0, Qt::Key_Right, 1, 0},  {0, Qt::Key_Up, 0, 0},    {0, Qt::Key_Left, 0, 0},
        {1, Qt::Key_Down, 0, 2},   {1, Qt::Key_Up, 1, 0},    {2, Qt::Key_Left, 0, 1},
        {2, Qt::Key_Left, 1, 2},   {2, Qt::Key_Right, 2, 3}, {3, Qt::Key_Return, 0, 4},
        {3, Qt::Key_Up, 2, 2},     {4, Qt::Key_Down, 0, 4},  {4, Qt::Key_Return, 0, 4},
        {4, Qt::Key_Right, 2, 4},  {4, Qt::Key_Up, 2, 3},    {4, Qt::Key_Left, 0, 3},
    };
    for (const auto& c : fälle) {
        SCOPED_TRACE(std::to_string(c.box) + " key " + std::to_string(c.key) + " caret " +
                     std::to_string(c.caret));
        EXPECT_EQ(taste(w.Abmessung(c.box), c.key, c.caret), w.Abmessung(c.ziel));
    }
    EXPECT_EQ(box(4), "60");  // Enter typed nothing into the box
    EXPECT_TRUE(inst.dialoge.shown().empty());

    // No move to a hidden box.
    platform::Control(w.Abmessung(1)).setVisible(false);
    EXPECT_EQ(taste(w.Abmessung(0), Qt::Key_Down, 0), w.Abmessung(0));
    platform::Control(w.Abmessung(1)).setVisible(true);

    // The stress-history parameters: Down and Enter to the rail's, Left back.
    EXPECT_EQ(taste(w.SmWert(1), Qt::Key_Down, 0), w.SmWert(2));
    EXPECT_EQ(taste(w.SmWert(1), Qt::Key_Return, 0), w.SmWert(2));
    EXPECT_EQ(taste(w.SmWert(1), Qt::Key_Right, 5), w.SmWert(1));
    EXPECT_EQ(taste(w.SmWert(2), Qt::Key_Left, 3), w.SmWert(1));
    EXPECT_EQ(taste(w.SmWert(2), Qt::Key_Up, 0), w.SmWert(2));
}

TEST_F(Fenster, ContactKindSwitchesLabelsListsAndFactors) {
    platform::test::click(w.Option1(1));
    EXPECT_TRUE(w.findControl("RadSchiene_Frame")->isVisible());
    EXPECT_EQ(w.abmessungslabel(3)->text(), "rk");
    EXPECT_EQ(w.abmessungslabel(5)->text(), "zmp");
    EXPECT_EQ(box(6), "1.0");
    EXPECT_EQ(box(7), "1.0");
    EXPECT_FALSE(w.DCombo(0)->isVisible());
    EXPECT_FALSE(w.DCombo(1)->isVisible());
    EXPECT_FALSE(w.Label("Label8")->isVisible());
    // The point-contact sketch only, at its own size.
    auto grösse = [this](const char* name) { return w.findControl(name)->size(); };
    EXPECT_EQ(grösse("Picture1"), QSize(347, 280));
    EXPECT_FALSE(w.findControl("Picture2")->isVisible());
    EXPECT_EQ(grösse("Picture3"), QSize(295, 217));
    tippe(0, "200");
    tippe(2, "50");
    tippe(3, "249");
    EXPECT_TRUE(w.Label("Label7")->isVisible());

    platform::test::click(w.Option1(0));
    EXPECT_FALSE(w.Label("Label7")->isVisible());
    EXPECT_EQ(w.abmessungslabel(3)->text(), "W");
    EXPECT_EQ(w.abmessungslabel(5)->text(), "zml");
    EXPECT_TRUE(w.DCombo(0)->isVisible());
    EXPECT_TRUE(w.Label("Label8")->isVisible());
    EXPECT_EQ(grösse("Picture1"), QSize(345, 280));
    EXPECT_TRUE(w.findControl("Picture2")->isVisible());
    EXPECT_EQ(grösse("Picture2"), QSize(300, 289));
    EXPECT_NEAR(std::stod(box(7)), 0.9, 1e-9);
    // Tolerance class and bearing typed into the closed lists, as the keyboard chooses.
    auto tippeInListe = [](QComboBox* liste, const char* anfang) {
        QTest::keyClicks(liste, QString::fromUtf8(anfang));
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    };
    tippeInListe(w.DCombo(0), "4");
    tippeInListe(w.DCombo(1), "Rad");
    EXPECT_EQ(w.DCombo(1)->currentText(), "Rad selbstausrichtend");
    EXPECT_NEAR(std::stod(box(7)), 0.9, 1e-9);
    tippeInListe(w.DCombo(0), "1");
    QTest::keyClick(w.DCombo(1), Qt::Key_Up);
    EXPECT_EQ(w.DCombo(1)->currentText(), "Schiene elast. gelagert");
    EXPECT_NEAR(std::stod(box(7)), 0.95, 1e-9);
}

TEST_F(Fenster, WorkedLineContactThroughTheWindow) {
    platform::test::click(w.Option1(0));
    for (auto [i, t] : {std::pair{0, "200"}, {1, "8"}, {2, "40"}, {3, "10"}, {4, "60"}})
        ASSERT_TRUE(tippe(i, t));
    // Shipped lists: C45E carries 210, R260 260; typed hardness values take over.
    wähle(w.QuMatCombo(0), "C45E");
    EXPECT_EQ(box(8), "210");
    ASSERT_TRUE(tippe(8, "200"));
    wähle(w.QuMatCombo(1), "R260");
    ASSERT_TRUE(tippe(9, "180"));
    EXPECT_NEAR(std::stod(box(5)), 1.429, 5e-4);
    EXPECT_NEAR(std::stod(box(10)), 282.93, 5e-3);
    EXPECT_NEAR(std::stod(box(11)), 78.41, 5e-3);
    EXPECT_NEAR(std::stod(box(12)), 63.52, 5e-3);
    w.DCombo(2)->setCurrentIndex(0);
    ASSERT_TRUE(tippe(13, "0.003"));
    EXPECT_NEAR(std::stod(box(14)), 1.0, 1e-9);
    EXPECT_NEAR(std::stod(box(16)), 303.43, 5e-3);
    EXPECT_NEAR(std::stod(box(17)), 245.81, 5e-3);
    platform::test::click(w.Option2(1));
    EXPECT_EQ(box(15), "0.95");
    EXPECT_NEAR(std::stod(box(16)), 303.43 * 0.95, 0.01);
}

TEST_F(Fenster, HardenedSteelListFromTheMaterialsTable) {
    inst.ordner.schreibe(
        "Daten/DATENBANK/Material/Werkstoffdaten",
        "\"S355J2\",\"EN 10025-2\",2\r\n\"16\",\"470\",\"355\"\r\n\"40\",\"510\",\"345\"\r\n"
        "\"16.12.2026\",\"Torvel\"\r\n");
    platform::test::click(w.Option1(0));
    w.Abmessung(8)->setText("200");
    w.nachweis.abmessung[8] = "200";
    platform::test::click(w.WstOption(2));
    EXPECT_EQ(box(8), "");
    ASSERT_EQ(w.QuMatCombo(0)->count(), 1);
    EXPECT_EQ(w.QuMatCombo(0)->itemText(0).toStdString(), "S355J2 EN 10025-2");
    wähle(w.QuMatCombo(0), "S355J2");
    EXPECT_EQ(box(8), "306");
}

namespace {

// A full case of either kind entered through the window.
class Ausdruck : public Fenster {
  protected:
    void eingeben(bool punkt) {
        platform::test::click(w.Option1(punkt ? 1 : 0));
        w.findControl("Bezeichnung")->setProperty("text", "Kran 4711");
        for (auto [i, t] :
             {std::pair{0, "200"}, {1, "8"}, {2, "40"}, {3, punkt ? "300" : "10"}, {4, "60"}})
            ASSERT_TRUE(tippe(i, t));
        wähle(w.QuMatCombo(0), "C45E");
        ASSERT_TRUE(tippe(8, "200"));
        wähle(w.QuMatCombo(1), "R260");
        ASSERT_TRUE(tippe(9, "180"));
        ASSERT_TRUE(tippe(13, "0.003"));
    }
    platform::RecorderOutput& recorder() {
        auto r = std::make_unique<platform::RecorderOutput>();
        rec = r.get();
        common::druckersetzen(std::move(r));
        w.testansicht = false;
        return *rec;
    }
    bool hat(const std::string& text, bool teil = false) const {
        return rec->findText(text, teil) != nullptr;
    }
    platform::RecorderOutput* rec = nullptr;
};

}  // namespace

// Every number box of a worked case, typed over at the keyboard with what is no number or not
// finite: each keeps its value, and the results and the printout stay as they were.
TEST_F(Ausdruck, EveryNumberBoxKeepsItsValueAndTheResultsStay) {
    eingeben(false);
    const auto stand = [&] {
        std::vector<std::string> texte;
        for (QLineEdit* feld : w.findChildren<QLineEdit*>())
            texte.push_back((feld->objectName() + " " + feld->text()).toStdString());
        recorder();
        w.nachweisausgabe();
        return std::pair{texte, rec->texts()};
    };
    const auto vorher = stand();
    EXPECT_GE(common::test::zahlfelderprüfen(inst.dialoge), 10u);
    EXPECT_EQ(stand(), vorher);
}

// "Ansicht" pressed from the keyboard while a box holds what it refuses, after a refusal in
// another box: the box's message, its text and the focus stay and nothing is printed; left, the
// box has its own value again and "Ansicht" prints the case as it was typed.
TEST_F(Ausdruck, AnEntryItsBoxRefusesStopsTheViewWithTheBoxsMessage) {
    eingeben(false);
    QPushButton* ansicht = w.control<QPushButton>("Ansichtstaste");
    const auto drucken = [&] {
        recorder();
        ansicht->click();
        return rec->texts();
    };
    const auto vorher = drucken();
    ASSERT_FALSE(vorher.empty());
    EXPECT_GE(common::test::stehendprüfen(inst.dialoge, [&] { EXPECT_TRUE(drucken().empty()); }),
              10u);
    inst.dialoge.clear();
    EXPECT_EQ(drucken(), vorher);
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

TEST_F(Ausdruck, LineContactOnTheRecorder) {
    eingeben(false);
    recorder();
    w.nachweisausgabe();
    EXPECT_TRUE(hat("Nachweis Rad/Schiene nach EN 13001-3-3"));
    EXPECT_TRUE(hat("Linienkontakt  Kran 4711"));
    EXPECT_TRUE(hat("Dw / 2 = 200 ;"));
    EXPECT_TRUE(hat("W = 10 ;"));
    EXPECT_TRUE(hat("Toleranzklasse ISO 12488-1 =   1 ;   Schiene starr gelagert"));
    EXPECT_TRUE(hat("zml (FRd0,s) = 1.429  [mm]"));
    EXPECT_TRUE(hat("FRd,s =  282.93  Bemessungsgrenzwert [kN]"));
    EXPECT_TRUE(hat("ff1 = " + box(6) + " ;   ff2 = 1.0 ; ", true));
    EXPECT_TRUE(hat("FRd,f = 303.43 [kN] ;", true));
    // The Poisson's ratio in the Symbol font, the values beside it.
    const platform::DrawOp* nu = rec->findText("ν=");
    ASSERT_NE(nu, nullptr);
    EXPECT_EQ(nu->fontName, "Symbol");
    EXPECT_EQ(rec->findText("0.3")->fontName, "Times New Roman");
    const platform::DrawOp* wert = rec->findText("  Fu =", true);
    ASSERT_NE(wert, nullptr);
    EXPECT_NEAR(rec->findText("78.41")->y, wert->y, 1e-3);
    EXPECT_NEAR(rec->findText("78.41")->x, 40, 1e-9);
    EXPECT_EQ(w.drucktastenwert, 1);
    // Detail at the left, contact sketch and shear-stress sketch right-aligned at 175 mm.
    const auto bilder = rec->opsOf(platform::DrawOp::Kind::Picture);
    ASSERT_EQ(bilder.size(), 3u);
    EXPECT_NEAR(bilder[0].x2, 175, 0.01);
    EXPECT_NEAR(bilder[0].y, 22, 0.01);
    EXPECT_NEAR(bilder[1].x, 0, 0.01);
    EXPECT_NEAR(bilder[1].y, 22, 0.01);
    EXPECT_NEAR(bilder[2].x2, 175, 0.01);
    EXPECT_GT(bilder[2].y, 98);
}

TEST_F(Ausdruck, PointContactAndBlocksLeftOut) {
    eingeben(true);
    recorder();
    w.nachweisausgabe();
    EXPECT_TRUE(hat("zmp (FRd0,s) = 2.141  [mm]"));
    EXPECT_FALSE(hat("Toleranzklasse", true));
    EXPECT_TRUE(hat("ff1 = 1.0 ;   ff2 = 1.0 ; ", true));
    auto bilder = rec->opsOf(platform::DrawOp::Kind::Picture);
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_NEAR(bilder[0].x, 0, 0.01);
    EXPECT_NEAR(bilder[0].y, 22, 0.01);

    // Without a rail material and force: no rail line, no FRd,s, no zm line.
    w.QuMatCombo(1)->setCurrentIndex(-1);
    w.Abmessung(4)->clear();
    rec->clear();
    w.nachweisausgabe();
    EXPECT_TRUE(hat("HBW= 200", true));
    EXPECT_FALSE(hat("HBW= 180", true));
    EXPECT_FALSE(hat("FRd,s =", true));
    EXPECT_FALSE(hat("FRd0,s", true));
    EXPECT_FALSE(hat("(FRd0,s)", true));
    EXPECT_TRUE(hat("Ermüdungsnachweis"));
    EXPECT_EQ(rec->opsOf(platform::DrawOp::Kind::Picture).size(), 1u);  // no shear-stress sketch
}

// "Ansicht" without a result names what the result waits for and prints nothing: the contact
// kind, then the empty inputs of the reference contact forces by their captions.
TEST_F(Ausdruck, ViewWithoutAResultSaysWhatIsMissing) {
    const std::string bitte = common::messagetextlesen(2) + "\r\n";
    ASSERT_EQ(bitte, "Bitte folgende Werte eingeben:\r\n");
    QPushButton* ansicht = w.control<QPushButton>("Ansichtstaste");
    const auto zeigen = [&] {
        recorder();
        inst.dialoge.clear();
        ansicht->click();
        EXPECT_TRUE(rec->ops().empty());
        return inst.dialoge.texts();
    };
    EXPECT_EQ(zeigen(), std::vector<std::string>{bitte + "Linienkontakt / Punktkontakt"});
    platform::test::click(w.Option1(0));
    EXPECT_EQ(zeigen(), std::vector<std::string>{
                            bitte + "Dw / 2, min(br,bw), W, Radwerkstoff / Schienenwerkstoff"});
    ASSERT_TRUE(tippe(0, "200"));
    ASSERT_TRUE(tippe(3, "10"));
    EXPECT_EQ(zeigen(),
              std::vector<std::string>{bitte + "min(br,bw), Radwerkstoff / Schienenwerkstoff"});
    ASSERT_TRUE(tippe(2, "40"));
    EXPECT_EQ(zeigen(), std::vector<std::string>{bitte + "Radwerkstoff / Schienenwerkstoff"});
    ASSERT_TRUE(tippe(9, "180"));
    EXPECT_FALSE(w.Abmessung(12)->text().isEmpty());
    // Point contact: the geometry emptied, rk in the place of W.
    platform::test::click(w.Option1(1));
    EXPECT_EQ(zeigen(), std::vector<std::string>{bitte + "Dw / 2, min(br,bw), rk"});
    ASSERT_TRUE(tippe(0, "200"));
    ASSERT_TRUE(tippe(2, "40"));
    ASSERT_TRUE(tippe(3, "300"));
    recorder();
    inst.dialoge.clear();
    ansicht->click();
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_FALSE(rec->ops().empty());
}

TEST_F(Ausdruck, ThreeCopiesAreThreeDocumentsWithoutPageNumber) {
    eingeben(false);
    recorder();
    w.drucktastenwert = 1;
    w.anzahldrucke1 = 3;
    w.seitenzahl = 5;
    w.druckertaste();
    EXPECT_EQ(rec->opsOf(platform::DrawOp::Kind::EndDoc).size(), 3u);
    EXPECT_EQ(w.drucktastenwert, 0);
    EXPECT_FALSE(hat("1"));
    EXPECT_FALSE(hat("5"));
}

TEST_F(Ausdruck, AFailedPrinterRunEndsWithOneMessageAndAUsableWindow) {
    eingeben(false);
    w.control<QPushButton>("Ansichtstaste")->click();
    common::form5& vorschau = common::vorschaufenster();
    ASSERT_TRUE(vorschau.geladen());
    vorschau.anzahl->setText("3");
    inst.dialoge.clear();
    // The PDF writer into a folder that does not exist: the job cannot start.
    inst.dialoge.queueText(platform::pdfPrinterName);
    inst.dialoge.queueText((inst.ordner / "fehlt" / "nachweis.pdf").string());
    vorschau.Command1->click();

    std::vector<std::string> meldungen;
    for (const auto& d : inst.dialoge.shown())
        if (d.kind == platform::ScriptedDialogs::Kind::Message) meldungen.push_back(d.text);
    ASSERT_EQ(meldungen.size(), 1u);  // once for the three copies
    EXPECT_EQ(meldungen[0].rfind("Die PDF-Datei kann nicht geschrieben werden:", 0), 0u)
        << meldungen[0];
    EXPECT_FALSE(fs::exists(inst.ordner / "fehlt"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.testansicht);
    EXPECT_EQ(w.drucktastenwert, 0);

    // The window works on: an entry computes, the view shows the preview again.
    ASSERT_TRUE(tippe(4, "80"));
    EXPECT_NEAR(std::stod(box(5)), 1.650, 5e-4);  // 0.5 (80 pi 2000 200 0.91 / 40 / 210000)^0.5
    w.control<QPushButton>("Ansichtstaste")->click();
    EXPECT_TRUE(vorschau.geladen());
    EXPECT_EQ(w.drucktastenwert, 1);
    vorschau.unload();
}

TEST_F(Ausdruck, PdfOfEitherKindFromThePreview) {
    for (bool punkt : {false, true}) {
        SCOPED_TRACE(punkt);
        eingeben(punkt);
        w.testansicht = true;
        w.control<QPushButton>("Ansichtstaste")->click();
        ASSERT_TRUE(common::vorschaufenster().geladen());
        const fs::path pdf = inst.ordner / (punkt ? "punkt.pdf" : "linie.pdf");
        common::test::alsPdfDrucken(inst.dialoge, pdf);
        const std::string text = common::test::pdftext(pdf);
        EXPECT_NE(text.find("Nachweis Rad/Schiene"), std::string::npos) << text;
        EXPECT_NE(text.find(punkt ? "zmp (FRd0,s) = 2.141" : "zml (FRd0,s) = 1.429"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("FRd,f = "), std::string::npos);
    }
}

class RadSchieneAnordnung : public testing::TestWithParam<const char*> {};

TEST_P(RadSchieneAnordnung, NoControlCoversAnotherAndEveryCaptionFits) {
    Installation inst;
    inst.übergeben(GetParam());
    RadSchiene w;
    ASSERT_TRUE(w.laden());
    for (int art : {0, 1}) {
        SCOPED_TRACE(art);
        platform::test::click(w.Option1(art));
        EXPECT_EQ(platform::test::layoutFaults(&w), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, RadSchieneAnordnung, testing::Values("D", "E", "F"));

TEST_F(Fenster, EveryListOpensByMouseAndByAltDownAndClosesAgain) {
    platform::test::click(w.Option1(0));  // line contact shows every list
    ASSERT_TRUE(w.findControl("RadSchiene_Frame")->isVisible());
    int listen = 0;
    for (QComboBox* liste : w.findChildren<QComboBox*>()) {
        if (!liste->isVisible()) continue;
        SCOPED_TRACE(liste->objectName().toStdString());
        ++listen;
        platform::test::click(liste);
        ASSERT_TRUE(platform::test::openPopup(liste));
        QTest::keyClick(liste->view(), Qt::Key_Escape);
        EXPECT_FALSE(platform::test::openPopup(liste));
        EXPECT_EQ(QApplication::focusWidget(), liste);
        QTest::keyClick(liste, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(platform::test::openPopup(liste));
        QTest::keyClick(liste->view(), Qt::Key_Escape);
        EXPECT_FALSE(platform::test::openPopup(liste));
    }
    EXPECT_EQ(listen, 7);
    // The material lists are yellow while they have the focus, also with their list open.
    platform::test::click(w.QuMatCombo(1));
    EXPECT_TRUE(platform::hasFieldColour(w.QuMatCombo(1), platform::yellow));
    // A picture of the screen for a person to look at, when asked for.
    if (const char* ordner = std::getenv("TORVEL_TEST_BILDER"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString::fromStdString(std::string(ordner) + "/RadSchiene-Liste.png"));
    QTest::keyClick(w.QuMatCombo(1)->view(), Qt::Key_Escape);
    if (const char* ordner = std::getenv("TORVEL_TEST_BILDER"))
        w.grab().save(QString::fromStdString(std::string(ordner) + "/RadSchiene-Fokus.png"));
    platform::test::click(w.QuMatCombo(0));
    EXPECT_FALSE(platform::hasFieldColour(w.QuMatCombo(1), platform::yellow));
    EXPECT_TRUE(platform::hasFieldColour(w.QuMatCombo(0), platform::yellow));
    QTest::keyClick(w.QuMatCombo(0)->view(), Qt::Key_Escape);
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown().front().text;
}

TEST_F(Fenster, WorkedLineContactByMouseAndKeysPrintedToAPdf) {
    platform::test::click(w.Option1(0));
    platform::test::type(w.control<QLineEdit>("Bezeichnung"), "Kran 4711");
    linienkontakt();  // ff3 = 1.0
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown().front().text;
    // By hand, r = 200, b = 40, F = 60, f1 = 1.0 (r3/W = 0.8), f2 = 0.9, E = 210000, nu = 0.3:
    // zm = 0.5 (60 pi 2000 200 0.91 / 40 / 210000)^0.5 = 1.429;
    // Fr = 0.91 (7 180)^2 / 1.1 pi 2 200 40 / 210000 0.9 / 1000 = 282.93 < Fw = 349.30;
    // Fu,w = 0.91 (3 200)^2 pi 400 40 / 210000 / 1000 = 78.41, Fu,r with 180: 63.52;
    // FRd,f = Fu / 1.1 / 0.008^0.3: 303.43 and 245.81.
    for (auto [i, wert] : {std::pair{5, "1.429"},
                           {10, "282.93"},
                           {11, "78.41"},
                           {12, "63.52"},
                           {16, "303.43"},
                           {17, "245.81"}})
        EXPECT_EQ(box(i), wert) << i;

    platform::test::click(w.findControl("Ansichtstaste"));
    common::form5& vorschau = common::vorschaufenster();
    ASSERT_TRUE(vorschau.geladen());
    EXPECT_TRUE(vorschau.isVisible());
    const fs::path pdf = inst.ordner / "nachweis.pdf";
    inst.dialoge.queueText(platform::pdfPrinterName);
    inst.dialoge.queueText(pdf.string());
    platform::test::click(vorschau.Command1);
    EXPECT_FALSE(vorschau.isVisible());
    if (const char* ordner = std::getenv("TORVEL_TEST_BILDER"))
        fs::copy_file(pdf, fs::path(ordner) / "RadSchiene-Nachweis.pdf",
                      fs::copy_options::overwrite_existing);
    const std::string text = common::test::pdftext(pdf);
    const std::string flach = flacherText(text);
    for (const char* wert :
         {"Nachweis Rad/Schiene", "Linienkontakt Kran 4711", "Dw / 2 = 200 ;", "W = 10 ;",
          "zml (FRd0,s) = 1.429 [mm]", "FRd,s = 282.93", "Fu = 78.41", "Fu = 63.52",
          "FRd,f = 303.43 [kN]", "FRd,f = 245.81 [kN]"}) {
        EXPECT_NE(flach.find(wert), std::string::npos) << wert << "\n" << text;
    }
}

// A negative wheel radius and then a negative force are refused one after the other, each box
// keeping its own value; the printed proof then holds the forces of the values kept and no
// negative number.
TEST_F(Fenster, NegativeInputsAreRefusedAndNoNegativeForceIsPrinted) {
    platform::test::click(w.Option1(0));
    linienkontakt();
    ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown().front().text;
    EXPECT_FALSE(tippe(0, "-5"));
    EXPECT_TRUE(inst.dialoge.wasShown("Der Wert darf nicht negativ sein!"));
    EXPECT_EQ(box(0), "200");
    inst.dialoge.clear();
    QTest::keyClick(w.Abmessung(0), Qt::Key_Tab);
    EXPECT_FALSE(tippe(4, "-60"));
    EXPECT_TRUE(inst.dialoge.wasShown("Der Wert darf nicht negativ sein!"));
    EXPECT_EQ(box(0), "200");
    EXPECT_EQ(box(4), "60");
    QTest::keyClick(w.Abmessung(4), Qt::Key_Tab);
    // The values of the worked line contact (r = 200, F = 60) by hand, as printed below.
    EXPECT_EQ(box(10), "282.93");
    EXPECT_EQ(box(11), "78.41");

    platform::test::click(w.findControl("Ansichtstaste"));
    common::form5& vorschau = common::vorschaufenster();
    ASSERT_TRUE(vorschau.geladen());
    const fs::path pdf = inst.ordner / "negativ.pdf";
    inst.dialoge.queueText(platform::pdfPrinterName);
    inst.dialoge.queueText(pdf.string());
    platform::test::click(vorschau.Command1);
    const std::string flach = flacherText(common::test::pdftext(pdf));
    for (const char* wert : {"Dw / 2 = 200 ;", "FRd,s = 282.93", "Fu = 78.41", "Fu = 63.52"})
        EXPECT_NE(flach.find(wert), std::string::npos) << wert << "\n" << flach;
    for (const char* negativ :
         {"= -", "=-", " -0", " -1", " -2", " -3", " -4", " -5", " -6", " -7", " -8", " -9"})
        EXPECT_EQ(flach.find(negativ), std::string::npos) << negativ << "\n" << flach;
}

TEST_F(Ausdruck, EveryCommandButtonOfTheWindowAndThePreviewHasItsClick) {
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
    eingeben(false);
    w.control<QPushButton>("Ansichtstaste")->click();
    ASSERT_TRUE(common::vorschaufenster().isVisible());
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
    common::vorschaufenster().unload();
}

// The window met by a person at a real X server: the case typed in and its materials chosen by
// clicks, then refused texts in one number box after another leave each with its own value, and
// "Ansicht" by a click or from the keyboard shows the proof as it showed it without the refused
// typing.
class RadSchienePersonUnterX : public Ausdruck, public testing::WithParamInterface<bool> {
  protected:
    // With a window manager that gives the window its activation back after each message;
    // "Ansicht" by a click (true) and from the keyboard (false), each after its own chain.
    void kettenprüfen(bool fenstermanager, const std::vector<bool>& annahmen);
};

TEST_P(RadSchienePersonUnterX, RefusedEntriesLeaveEveryBoxAndTheProofAsItWas) {
    kettenprüfen(false, {true, false});
}

// The same with every box left in an active window, "Ansicht" from the keyboard.
TEST_P(RadSchienePersonUnterX, RefusedEntriesInAnActiveWindowLeaveEveryBoxAndTheProofAsItWas) {
    kettenprüfen(true, {false});
}

void RadSchienePersonUnterX::kettenprüfen(bool fenstermanager, const std::vector<bool>& annahmen) {
    using platform::test::Person;
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const bool punkt = GetParam();
    Person p;
    p.fensterzurückgeben(fenstermanager);
    // On its circle: the option takes a click on its circle and its caption.
    QRadioButton* kontakt = w.Option1(punkt ? 1 : 0);
    p.klicken(kontakt, {8, kontakt->height() / 2});
    ASSERT_TRUE(kontakt->isChecked());
    const auto eintrag = [&](int liste, const char* anfang) {
        const int i = w.QuMatCombo(liste)->findText(anfang, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << anfang;
        ASSERT_TRUE(p.wählen(w.QuMatCombo(liste), i)) << anfang;
    };
    for (auto [i, t] :
         {std::pair{0, "200"}, {1, "8"}, {2, "40"}, {3, punkt ? "300" : "10"}, {4, "60"}})
        common::test::personeingeben(p, w.Abmessung(i), t);
    eintrag(0, "C45E");
    common::test::personeingeben(p, w.Abmessung(8), "200");
    eintrag(1, "R260");
    common::test::personeingeben(p, w.Abmessung(9), "180");
    common::test::personeingeben(p, w.Abmessung(13), "0.003");
    ASSERT_TRUE(p.meldungen().empty()) << p.meldungen()[0];
    QPushButton* ansicht = w.control<QPushButton>("Ansichtstaste");
    // The boxes as they stand and the proof "Ansicht" prints.
    const auto stand = [&] {
        std::vector<std::string> texte;
        for (QLineEdit* feld : w.findChildren<QLineEdit*>())
            texte.push_back((feld->objectName() + " " + feld->text()).toStdString());
        const std::vector<std::string> gedruckt = rec->texts();
        texte.insert(texte.end(), gedruckt.begin(), gedruckt.end());
        return texte;
    };
    recorder();
    p.klicken(ansicht);
    const auto vorher = stand();
    ASSERT_FALSE(rec->texts().empty());
    for (const bool maus : annahmen) {
        SCOPED_TRACE(maus ? "Ansicht by a click" : "Ansicht from the keyboard");
        std::vector<QLineEdit*> felder = common::test::zahlfelder();
        ASSERT_FALSE(felder.empty());
        if (!maus) std::reverse(felder.begin(), felder.end());
        EXPECT_EQ(common::test::personkette(p, felder), felder.size());
        recorder();
        p.vergessen();
        if (maus)
            p.klicken(ansicht);
        else
            common::test::personannehmentaste(p, felder.back(), ansicht);
        EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
        EXPECT_EQ(stand(), vorher);
    }
}

INSTANTIATE_TEST_SUITE_P(Kontakt, RadSchienePersonUnterX, testing::Bool(),
                         [](const auto& info) { return info.param ? "Punkt" : "Linie"; });

// "Ansicht" clicked by a person at a real X server before any result: the program's own box
// names what is missing, before a contact kind and with a value missing, and nothing is printed.
TEST_F(Ausdruck, ViewWithoutAResultNamesWhatIsMissingUnderX) {
    using platform::test::Person;
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const std::string bitte = common::messagetextlesen(2) + "\r\n";
    QPushButton* ansicht = w.control<QPushButton>("Ansichtstaste");
    Person p;
    recorder();
    p.klicken(ansicht);
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{bitte + "Linienkontakt / Punktkontakt"});
    QRadioButton* linie = w.Option1(0);
    p.klicken(linie, {8, linie->height() / 2});
    for (auto [i, t] : {std::pair{0, "200"}, {3, "10"}})
        common::test::personeingeben(p, w.Abmessung(i), t);
    p.vergessen();
    p.klicken(ansicht);
    EXPECT_EQ(p.meldungen(),
              std::vector<std::string>{bitte + "min(br,bw), Radwerkstoff / Schienenwerkstoff"});
    EXPECT_TRUE(rec->ops().empty());
}

namespace {

// How the wheel-class sequence is driven: by Qt's events, or by a person at a real X server.
struct Bedienung {
    std::function<void(QWidget*)> klicken;
    std::function<bool(QComboBox*, int)> wählen;
    std::function<void(QLineEdit*, const char*)> eingeben;
    // The preview's print button; the printer and the file come from the test's boxes.
    std::function<void(QPushButton*)> druckknopf;
    // Pictures of the window for a person to look at, by name; none when empty.
    std::function<void(const char*)> bild = {};
};

std::vector<std::string> einträge(const QComboBox* liste) {
    std::vector<std::string> t;
    for (int i = 0; i < liste->count(); ++i) t.push_back(liste->itemText(i).toStdString());
    return t;
}

// The wheel's class chosen by its option, the list of that class, a grade of it proved and
// printed. Line contact, Dw/2 250, r3 10, min(br,bw) 50, W 55, F 100, f2 0.9, rail R260 (HBW
// 260), skew angle 0.003 (ff3 = 1), sm 0.008; by hand (pi = 3.1415921, 2 r b = 25000):
//   f1 = (0.15 * 10/55 + 0.58) / 0.7 = 0.868;
//   FRd,s = f1 (1 - nu^2) (7 HBW)^2 / 1.1 pi 2 r b / E f2 / 1000:
//     steel C45E (HBW 210, E 210000, nu 0.3): 0.868 * 0.91 * 1964454.5 * pi * 25000 / 210000
//       * 0.9 / 1000 = 522.30 (shown 522.3);
//     cast iron EN-GJS-600-3 (HBW 220, E 191500, nu 0.28): 0.868 * 0.9216 * 2156000 * pi
//       * 25000 / 191500 * 0.9 / 1000 = 636.61; the rail is stronger in both (800.62, 877.96);
//   Fu = (1 - nu^2) (3 HBW)^2 pi 2 r b / E / 1000: wheel 135.08 steel, 164.65 cast iron; rail
//     with the cast iron's E 0.91 * 608400 * pi * 25000 / 191500 / 1000 = 227.07;
//   FRd,f,w = Fu,w f1 / 1.1 / 0.008^0.3: 453.72 steel, 553.05 cast iron.
// Returns the text of the printed PDF, runs of blanks made one.
std::string werkstoffklassenfolge(RadSchiene& w, Installation& inst, const Bedienung& b,
                                  const fs::path& pdf) {
    auto box = [&w](int i) { return w.Abmessung(i)->text().toStdString(); };
    auto wähle = [&](QComboBox* liste, const char* anfang) {
        const int i = liste->findText(QString::fromUtf8(anfang), Qt::MatchStartsWith);
        EXPECT_GE(i, 0) << anfang;
        EXPECT_TRUE(b.wählen(liste, i)) << anfang;
    };
    b.klicken(w.Option1(0));
    for (auto [i, t] : {std::pair{0, "250"}, {1, "10"}, {2, "50"}, {3, "55"}, {4, "100"}})
        b.eingeben(w.Abmessung(i), t);
    EXPECT_TRUE(w.WstOption(0)->isChecked());
    EXPECT_EQ(einträge(w.QuMatCombo(0)),
              (std::vector<std::string>{"C45E 1.1191 vergütet", "42CrMo4 1.7225 vergütet",
                                        "33NiCrMoV14-5 vergütet"}));
    wähle(w.QuMatCombo(0), "C45E");
    wähle(w.QuMatCombo(1), "R260");
    b.eingeben(w.Abmessung(13), "0.003");
    for (auto [i, wert] : {std::pair{6, "0.868"},
                           {7, "0.900"},
                           {8, "210"},
                           {10, "522.3"},
                           {11, "135.08"},
                           {16, "453.72"}})
        EXPECT_EQ(box(i), wert) << i;

    // Cast iron: its grades only, and nothing of the steel's proof stays.
    b.klicken(w.WstOption(1));
    EXPECT_TRUE(w.WstOption(1)->isChecked());
    EXPECT_EQ(einträge(w.QuMatCombo(0)),
              (std::vector<std::string>{"EN-GJS-600-3 Gusseisen", "EN-GJS-700-2 Gusseisen"}));
    EXPECT_EQ(w.QuMatCombo(0)->currentIndex(), -1);
    for (int i : {8, 10, 11, 16}) EXPECT_EQ(box(i), "") << i;
    EXPECT_EQ(box(12), "227.07");
    if (b.bild) b.bild("Gusseisen");
    wähle(w.QuMatCombo(0), "EN-GJS-600-3");
    for (auto [i, wert] : {std::pair{8, "220"}, {10, "636.61"}, {11, "164.65"}, {16, "553.05"}})
        EXPECT_EQ(box(i), wert) << i;
    if (b.bild) b.bild("Ergebnis");

    b.klicken(w.findControl("Ansichtstaste"));
    common::form5& vorschau = common::vorschaufenster();
    EXPECT_TRUE(vorschau.isVisible());
    inst.dialoge.queueText(platform::pdfPrinterName);
    inst.dialoge.queueText(pdf.string());
    b.druckknopf(vorschau.Command1);
    EXPECT_FALSE(vorschau.isVisible());
    std::string flach;
    for (char c : common::test::pdftext(pdf))
        if ((c != ' ' && c != '\n') || (!flach.empty() && flach.back() != ' '))
            flach += c == '\n' ? ' ' : c;
    return flach;
}

// The sheet's texts of the cast-iron wheel in each language: the grade, the class it was
// proved as with its modulus, and the forces of that class.
struct Klassenblatt {
    const char* sprache;
    const char* klasse;
};

void PrintTo(const Klassenblatt& k, std::ostream* os) { *os << k.sprache; }

void blattprüfen(const std::string& flach, const Klassenblatt& k) {
    for (const char* wert : {"EN-GJS-600-3 Gusseisen HBW= 220", k.klasse, "FRd,s = 636.61",
                             "Fu = 164.65", "FRd,f = 553.05 [kN]"})
        EXPECT_NE(flach.find(wert), std::string::npos) << wert << "\n" << flach;
}

const Klassenblatt klassenblätter[] = {
    {"D", "Werkstoffklasse Rad: Gusseisen E = 191500 [N/mm**2]"},
    {"E", "Wheel material class: Cast iron E = 191500 [N/mm**2]"},
    {"F", "Classe du matériau de roue : Fonte E = 191500 [N/mm**2]"},
};

class RadSchieneWerkstoff : public testing::TestWithParam<Klassenblatt> {
  protected:
    void SetUp() override {
        inst.übergeben(GetParam().sprache);
        ASSERT_TRUE(w.laden());
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    fs::path pdf() const {
        return inst.ordner / (std::string("klasse-") + GetParam().sprache + ".pdf");
    }
    void aufheben() const {
        if (const char* ordner = std::getenv("TORVEL_TEST_BILDER"))
            fs::copy_file(pdf(), fs::path(ordner) / pdf().filename(),
                          fs::copy_options::overwrite_existing);
    }
    Installation inst;
    RadSchiene w;
};

class RadSchieneWerkstoffUnterX : public RadSchieneWerkstoff {};

std::string sprachname(const testing::TestParamInfo<Klassenblatt>& info) {
    return info.param.sprache;
}

}  // namespace

TEST_P(RadSchieneWerkstoff, TheListFollowsTheClassAndTheSheetNamesIt) {
    const Bedienung qt{
        [](QWidget* c) { platform::test::click(c); },
        [](QComboBox* l, int i) { return platform::test::chooseRow(l, i); },
        [](QLineEdit* f, const char* t) { platform::test::type(f, t); },
        [](QPushButton* k) { k->click(); },
    };
    blattprüfen(werkstoffklassenfolge(w, inst, qt, pdf()), GetParam());
    for (const auto& d : inst.dialoge.shown())
        EXPECT_NE(d.kind, platform::ScriptedDialogs::Kind::Message) << d.text;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, RadSchieneWerkstoff, testing::ValuesIn(klassenblätter),
                         sprachname);

// The same by a person at a real X server: options by their circles, lists by clicks, boxes by
// keys, the preview's print button by a click.
TEST_P(RadSchieneWerkstoffUnterX, TheListFollowsTheClassAndTheSheetNamesIt) {
    using platform::test::Person;
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    Bedienung person{
        [&p](QWidget* c) {
            if (qobject_cast<QRadioButton*>(c))
                p.klicken(c, {8, c->height() / 2});
            else
                p.klicken(c);
        },
        [&p](QComboBox* l, int i) { return p.wählen(l, i); },
        [&p](QLineEdit* f, const char* t) { common::test::personeingeben(p, f, t); },
        [&p, this](QPushButton* k) {
            // The printer chooser and the file name come from the test; the click is the person's.
            platform::Dialogs* eigene = platform::installDialogs(&inst.dialoge);
            p.klicken(k);
            platform::installDialogs(eigene);
        },
    };
    const char* ordner = std::getenv("TORVEL_TEST_BILDER");
    if (ordner)
        person.bild = [&, ordner](const char* name) {
            const std::string datei =
                std::string(ordner) + "/RadSchiene-" + name + "-" + GetParam().sprache;
            w.grab().save(QString::fromStdString(datei + ".png"));
            // The wheel list opened, as the person sees it.
            p.klicken(w.QuMatCombo(0));
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString::fromStdString(datei + "-Liste.png"));
            p.taste("Escape");
        };
    blattprüfen(werkstoffklassenfolge(w, inst, person, pdf()), GetParam());
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    aufheben();
}

INSTANTIATE_TEST_SUITE_P(Sprachen, RadSchieneWerkstoffUnterX, testing::ValuesIn(klassenblätter),
                         sprachname);
