#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/Zelleneditor.h"
#include "database/anschluss/Anschlussdatenblatt.h"
#include "database/katzen/Katzdatenblatt.h"
#include "database/tests/Dateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/Control.h"
#include "platform/FieldColour.h"
#include "platform/FileLock.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/EndedProcess.h"
#include "platform/tests/LayoutCheck.h"

namespace torvel::database {
namespace {

using test::Testinstallation;

TEST(Datenbank, WithoutTheHandOverFileTheProgramEnds) {
    Testinstallation inst;
    std::filesystem::remove(inst.daten() / "inifile2");
    Datenbank fenster;
    EXPECT_FALSE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.wasShown("Start nur/only via Torvel"));
}

// A user name that is no folder of its own would put the user's work folder, and the runs of
// an end-carriage record's save, outside the data folder.
TEST(Datenbank, AUserNamedByAPathIsRefused) {
    const std::filesystem::path draussen =
        std::filesystem::temp_directory_path() / ("torvel-draussen-" + std::to_string(::getpid()));
    for (const std::string& benutzer :
         {std::string("../../x"), std::string(".."), (draussen / "x").string()}) {
        SCOPED_TRACE(benutzer);
        Testinstallation inst;
        inst.übergeben(benutzer);
        Datenbank fenster;
        EXPECT_FALSE(fenster.laden());
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{"Start nur/only via Torvel"});
        EXPECT_FALSE(std::filesystem::exists(inst.daten() / "../../x"));
        EXPECT_FALSE(std::filesystem::exists(draussen / "x"));
        EXPECT_FALSE(std::filesystem::exists(inst.daten() / "DATENBANK" / "handle.tmp"));
    }
}

TEST(Datenbank, StartTakesUserAndLanguageDeletesTheHandOverAndCreatesTheFolders) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(fenster.Bearbeiter, "Meier, Anna");
    EXPECT_EQ(fenster.namebearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(fenster.Oberflächensprache, "D");
    EXPECT_FALSE(std::filesystem::exists(inst.daten() / "inifile2"));
    EXPECT_TRUE(std::filesystem::is_directory(inst.daten() / "Meier, Anna"));
    for (const char* ordner : {"EKatze", "ZKatze", "WKatze", "HK2TKatze", "Kopftr", "HKopftr",
                               "HProfKopftr", "ZKopftr2", "ZKopftr4", "Anschluss"}) {
        EXPECT_TRUE(std::filesystem::is_directory(inst.daten() / "DATENBANK" / ordner)) << ordner;
    }
    EXPECT_EQ(fenster.projektname, "Datenbank");
    EXPECT_EQ(fenster.editorindex, -1);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // Captions come from the language file.
    EXPECT_EQ(fenster.tastenreihe(9)->text().toStdString(), "Zurück");
}

TEST(Datenbank, SecondEditorIsRefusedWhileTheFirstHoldsTheLock) {
    Testinstallation inst;
    Datenbank erstes;
    ASSERT_TRUE(erstes.laden());
    const auto sperre = inst.daten() / "DATENBANK" / "handle.tmp";
    ASSERT_TRUE(std::filesystem::exists(sperre));

    inst.übergeben();
    Datenbank zweites;
    EXPECT_FALSE(zweites.laden());
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(999)));
    // The lock of the first is neither deleted nor lost; the way back to the launcher is open.
    EXPECT_TRUE(std::filesystem::exists(sperre));
    platform::FileLock dritte(sperre);
    EXPECT_FALSE(dritte.tryLock());
    EXPECT_TRUE(std::filesystem::exists(inst.daten() / "inifile2"));

    // Once the first has gone, the lock is free again.
    erstes.editorindex = 9;
    ASSERT_TRUE(erstes.unload());
    EXPECT_FALSE(std::filesystem::exists(sperre));
    EXPECT_TRUE(dritte.tryLock());
}

TEST(Datenbank, LockLeftBehindIsTakenWithoutAMessage) {
    Testinstallation inst;
    test::writeBytes(inst.daten() / "DATENBANK" / "handle.tmp", "");
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    platform::FileLock andere(inst.daten() / "DATENBANK" / "handle.tmp");
    EXPECT_FALSE(andere.tryLock());
}

// A save killed in the database left its temporary; the editor that opens the database under its
// lock removes it.
TEST(Datenbank, OpeningRemovesTheTemporariesOfKilledSaves) {
    Testinstallation inst;
    const auto material = inst.daten() / "DATENBANK" / "Material";
    const auto getötet =
        material / ("Werkstoffdaten.tmp" + std::to_string(platform::test::endedProcessId()) + "-3");
    test::writeBytes(getötet, "x");
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_FALSE(std::filesystem::exists(getötet));
    EXPECT_TRUE(std::filesystem::exists(material / "Werkstoffdaten"));
}

TEST(Datenbank, ButtonRowRefusesToLeaveAChangedEditor) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(0));
    EXPECT_EQ(fenster.editorindex, 0);
    EXPECT_TRUE(fenster.findControl("Werkstoffframe")->isVisibleTo(&fenster));
    EXPECT_TRUE(fenster.Übernahmeframe->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.tastedown->text(), fenster.tastenreihe(0)->text());
    EXPECT_TRUE(fenster.tastenreihe(0)->isHidden());

    fenster.findControl("KtÜbeide")->show();
    fenster.geändert = true;
    bedienung::press(fenster.tastenreihe(1));
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(9)));
    EXPECT_EQ(fenster.editorindex, 0);
    EXPECT_EQ(fenster.tastedown->text(), fenster.tastenreihe(0)->text());
    EXPECT_TRUE(fenster.findControl("Werkstoffframe")->isVisibleTo(&fenster));
    EXPECT_TRUE(fenster.findControl("KtÜbeide")->isHidden());

    fenster.geändert = false;
    bedienung::press(fenster.tastenreihe(1));
    EXPECT_EQ(fenster.editorindex, 1);
    EXPECT_TRUE(fenster.findControl("Werkstoffframe")->isHidden());
    EXPECT_TRUE(fenster.findControl("Blechframe")->isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.tastenreihe(0)->isHidden());
}

TEST(Datenbank, GroupButtonsShowTheirSubButtonsInOrder) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(2));
    bedienung::press(fenster.tastenreihe(11));
    EXPECT_FALSE(fenster.tastenreihe(2)->isHidden());
    EXPECT_EQ(fenster.tastedown->geometry(), fenster.tastenreihe(11)->geometry());
    int links = fenster.tastenreihe(2)->x();
    for (int knopf : {11, 12, 13, 10}) {
        EXPECT_EQ(fenster.tastenreihe(knopf)->x(), links) << knopf;
        EXPECT_EQ(fenster.tastenreihe(knopf)->y(), fenster.tastenreihe(0)->height());
        links += fenster.tastenreihe(knopf)->width();
    }
    EXPECT_FALSE(fenster.tastenreihe(12)->isHidden());
    bedienung::press(fenster.tastenreihe(0));
    for (int knopf = 10; knopf <= 19; ++knopf)
        EXPECT_TRUE(fenster.tastenreihe(knopf)->isHidden()) << knopf;

    bedienung::press(fenster.tastenreihe(6));
    bedienung::press(fenster.tastenreihe(18));
    EXPECT_EQ(fenster.anschlussvariante, 1);
}

TEST(Datenbank, SaveWritesTheHandOverAndLeavesWithoutAQuestion) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(7));
    bedienung::press(fenster.tastenreihe(9));
    EXPECT_EQ(test::bytesOf(inst.daten() / "inifile2"), "\"Meier?? Anna\"\r\n\"D\"\r\n");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(inst.daten() / "DATENBANK" / "handle.tmp"));
    // An editor was opened: the user work folder goes.
    EXPECT_FALSE(std::filesystem::exists(inst.daten() / "Meier, Anna"));
    EXPECT_EQ(std::filesystem::current_path(), inst.exefiles());
}

TEST(Datenbank, ClosingRightAfterTheStartAsksNothingAndKeepsTheUserFolder) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_TRUE(fenster.unload());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_TRUE(std::filesystem::exists(inst.daten() / "Meier, Anna"));
}

// The questions of the question box, in order.
std::vector<std::string> fragen(const platform::ScriptedDialogs& dialoge) {
    std::vector<std::string> texte;
    for (const auto& gezeigt : dialoge.shown()) {
        if (gezeigt.kind == platform::ScriptedDialogs::Kind::Window) texte.push_back(gezeigt.text);
    }
    return texte;
}

TEST(Datenbank, ClosingWithAnEditorOpenAsksFirstAndAgainForUnsavedChanges) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(0));
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(fenster.unload());
    ASSERT_EQ(fragen(inst.dialoge).size(), 1u);
    EXPECT_NE(fragen(inst.dialoge)[0].find(Testinstallation::text(1000)), std::string::npos);

    fenster.geändert = true;
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(fenster.unload());
    ASSERT_EQ(fragen(inst.dialoge).size(), 3u);
    EXPECT_NE(fragen(inst.dialoge)[2].find(Testinstallation::text(10) + " (" +
                                           fenster.tastenreihe(0)->text().toStdString() + ") " +
                                           Testinstallation::text(11)),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(inst.daten() / "Meier, Anna"));
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbYes);
    EXPECT_TRUE(fenster.unload());
    EXPECT_FALSE(std::filesystem::exists(inst.daten() / "Meier, Anna"));
}

TEST(Datenbank, UserFolderOutsideTheDataFolderIsNeverDeleted) {
    Testinstallation inst;
    std::filesystem::create_directories(inst.installation() / "fremd");
    inst.übergeben("../fremd");
    Datenbank fenster;
    EXPECT_FALSE(fenster.laden());
    fenster.unload();
    EXPECT_TRUE(std::filesystem::exists(inst.installation() / "fremd"));
}

TEST(Datenbank, WideScreenPutsTheStiffenerButtonIntoTheFirstRow) {
    Testinstallation inst;
    Datenbank schmal;
    schmal.breitbildeinrichten(15345);
    EXPECT_EQ(platform::Control(schmal.tastenreihe(7)).left(), 0);
    EXPECT_EQ(platform::Control(schmal.tastenreihe(7)).top(), 375);

    Datenbank breit;
    const int rahmen = platform::Control(breit.findControl("Werkstoffframe")).width();
    const int datum = platform::Control(breit.Datum).left();
    breit.breitbildeinrichten(15360);
    EXPECT_EQ(breit.breitbild, 1);
    const platform::Control steif(breit.tastenreihe(7)), anschluss(breit.tastenreihe(6));
    EXPECT_EQ(steif.top(), 0);
    EXPECT_EQ(steif.left(), anschluss.left() + anschluss.width());
    // Positions are held in pixels: within one pixel (15 twips).
    EXPECT_NEAR(platform::Control(breit.tastenreihe(9)).left(), 13360, 15);
    EXPECT_NEAR(platform::Control(breit.findControl("Werkstoffframe")).width(), rahmen + 1600, 15);
    EXPECT_NEAR(platform::Control(breit.Datum).left(), datum + 800, 15);
}

// The drive kinds (list 3) and motor kinds (list 4) as the Combo file holds them, up to the first
// record that cannot be read whole.
TEST(Datenbank, DriveAndMotorKindsAreTheComboFilesListsUpToTheFirstDamagedRecord) {
    for (const auto& [liste, name, fremd] :
         {std::tuple{3, "Antriebscombo", 4}, std::tuple{4, "Motorcombo1", 3}}) {
        for (const platform::test::Combofall& fall :
             platform::test::combofälle(liste, 2, 5, fremd)) {
            SCOPED_TRACE(std::string(name) + ": " + fall.name);
            Testinstallation inst;
            test::writeBytes(inst.daten() / "TEXTE" / "Combo.D", fall.inhalt);
            Datenbank fenster;
            ASSERT_TRUE(fenster.laden());
            EXPECT_EQ(platform::test::listeninhalt(*fenster.control<QComboBox>(name)),
                      fall.erwartet);
            EXPECT_TRUE(inst.dialoge.shown().empty());
            EXPECT_EQ(fenster.projektname, "Datenbank");
        }
    }
}

TEST(Datenbank, WithoutTheComboFileTheListsStayEmptyAndItIsReported) {
    Testinstallation inst;
    std::filesystem::remove(inst.daten() / "TEXTE" / "Combo.D");
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    ASSERT_EQ(inst.dialoge.texts().size(), 1u);
    EXPECT_TRUE(inst.dialoge.wasShown(
        "File " + (inst.daten() / "TEXTE" / "Combo.D").lexically_normal().string()));
    EXPECT_TRUE(inst.dialoge.wasShown("Combo.D fehlt/missing!"));
    EXPECT_EQ(fenster.control<QComboBox>("Antriebscombo")->count(), 0);
    EXPECT_EQ(fenster.control<QComboBox>("Motorcombo1")->count(), 0);
}

TEST(Datenbank, ListformatAlignsTheDecimalPoints) {
    std::string wert = "12.5";
    EXPECT_EQ(Listformat(wert), std::string(14, ' ') + "12.5");
    wert = " 7 ";
    EXPECT_EQ(Listformat(wert), std::string(16, ' ') + "7.0");
    EXPECT_EQ(wert, "7.0");
    wert = "12345678901.5";
    EXPECT_EQ(Listformat(wert), "12345678901.5");
}

TEST(Datenbank, EveryCommandButtonOfEveryEditorHasItsClick) {
    Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(
        platform::test::unconnectedAfterEveryPress(
            &fenster, [&](int i) { return fenster.controlIfAny<QPushButton>("tastenreihe", i); }),
        std::vector<std::string>{});
}

// Every editor of the window in every language: no shown control covers another and every
// caption fits.
class AnordnungTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AnordnungTest, NoControlCoversAnotherAndEveryCaptionFits) {
    Testinstallation inst;
    inst.übergeben("Meier", GetParam());
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    const std::vector<std::vector<int>> folgen{{0},     {1},     {7},     {4},     {5},
                                               {2, 11}, {2, 12}, {2, 13}, {2, 10}, {3, 14},
                                               {3, 15}, {3, 16}, {3, 19}, {6, 17}, {6, 18}};
    // The record editors: value boxes and grid cells alike as well.
    bool satzeditor = false;
    const auto prüfen = [&](const std::string& zustand, bool zelle = false) {
        SCOPED_TRACE(zustand);
        if (satzeditor) {
            EXPECT_EQ(platform::test::valueFaults(&fenster), std::vector<std::string>{});
        }
        if (zelle) return;  // the cell editor lies over its cell
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
        // Frames that paint no background hide nothing: what lies behind them shows.
        EXPECT_EQ(platform::test::layoutFaults(&fenster, platform::test::Frames::SeeThrough),
                  std::vector<std::string>{});
    };
    for (const auto& folge : folgen) {
        SCOPED_TRACE(folge.back());
        satzeditor = folge.front() >= 2 && folge.front() <= 6;
        for (int knopf : folge) bedienung::press(fenster.tastenreihe(knopf));
        prüfen("start");
        // Every entry of a shown list reads in full in the closed box.
        EXPECT_EQ(platform::test::entryFaults(&fenster), std::vector<std::string>{});
        // A record loaded, and the grid's cell editor over a cell.
        QComboBox* liste = [&]() -> QComboBox* {
            for (const char* name : {"Katzcombo", "KTCombo", "HProfKTCombo", "HKTCombo",
                                     "AnschlussCombo", "Motorcombo", "PFCombo"})
                if (auto* c = fenster.control<QComboBox>(name);
                    c && c->isVisibleTo(&fenster) && c->count() > 0)
                    return c;
            return nullptr;
        }();
        if (liste) {
            liste->setCurrentIndex(0);
            for (const char* befehl : {"Katzkommand", "KTkommand", "HprofKTkommand", "HKTkommand",
                                       "Anschlusskommand", "Motorkommand", "PFkommand"}) {
                auto* knopf = fenster.control<QAbstractButton>(befehl, 0);
                if (knopf && knopf->isVisibleTo(&fenster)) knopf->click();
            }
            prüfen("loaded");
            EXPECT_EQ(platform::test::entryFaults(&fenster), std::vector<std::string>{});
        }
        // A click into row 1 of a grid of the editor (the one last used first: an editor
        // start names no grid of its own for some), in its first shown value column.
        platform::Grid* g = nullptr;
        for (int index = 0; index <= 15 && fenster.rufframe && !g; ++index) {
            platform::Grid* kandidat =
                fenster.zelleneditor().gitter(index == 0 ? fenster.flexindex : index);
            if (platform::test::reachable(kandidat)) g = kandidat;
        }
        if (g) {
            int spalte = 1;
            while (spalte + 1 < g->Cols() && g->ColWidth(spalte) == 0) ++spalte;
            platform::test::showWindowOf(g);
            platform::test::clickCell(g, 1, spalte);
            prüfen("cell editor", true);
        }
        // Discard, where the editor offers it (not before a record of its own is begun),
        // leaves nothing coloured as edited and no cell editor.
        fenster.geändert = false;
        if (platform::test::reachable(fenster.Verwerfen)) bedienung::press(fenster.Verwerfen);
        EXPECT_FALSE(fenster.zelleneditor().textfeld()->isVisibleTo(&fenster));
        for (const QLineEdit* box : fenster.findChildren<QLineEdit*>()) {
            if (box->isVisibleTo(&fenster) && box != fenster.focusWidget()) {
                EXPECT_FALSE(platform::hasFieldColour(box, platform::lightYellow))
                    << box->objectName().toStdString();
            }
        }
        // The inputs only some choices show: guide rollers and horizontal supports.
        const std::pair<int, const char*> zusatz[] = {{12, "Führungsoption"}, {13, "ZKatzOption"}};
        for (const auto& [editor, option] : zusatz) {
            if (folge.back() != editor) continue;
            fenster.control<QAbstractButton>(option, 1)->click();
            prüfen(option);
        }
        // The wheel-load calculation takes the place of the trolley form, with its result.
        if (folge.back() == 12) {
            fenster.control<QAbstractButton>("Katzrechnen")->click();
            prüfen("wheel-load calculation");
            for (int i : {13, 14, 15}) fenster.control<QWidget>("Flexgrid", i)->show();
            fenster.control<QWidget>("Katzgewichte", 19)->show();
            fenster.control<QWidget>("Katzrechnenlabel", 3)->show();
            prüfen("wheel-load result");
            fenster.Verwerfen->click();
            prüfen("after the calculation");
        }
    }
}

// The sheets of the shipped records and the drives list: no printed text runs into the next
// one or off the page.
TEST_P(AnordnungTest, PrintedTextsOfTheShippedRecordsStayApart) {
    Testinstallation inst;
    inst.übergeben("Meier", GetParam());
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.testansicht = false;  // the recorder stands in for the printer
    // eigen: the sheet starts and ends its printout itself.
    const auto prüfen = [&](const std::string& blatt, const std::function<void()>& drucken,
                            bool eigen = false) {
        SCOPED_TRACE(blatt);
        inst.drucker->clear();
        if (!eigen) common::ausgabestart(500, false, fenster);
        drucken();
        if (!eigen) common::ausgabeende(false);
        ASSERT_FALSE(inst.drucker->texts().empty());
        EXPECT_EQ(platform::test::printFaults(*inst.drucker), std::vector<std::string>{});
    };
    const auto namen = [](const std::filesystem::path& ordner) {
        std::vector<std::string> liste;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
            liste.push_back(eintrag.path().filename().string());
        EXPECT_FALSE(liste.empty()) << ordner;
        return liste;
    };
    for (const std::string& name : namen(fenster.pathdbek))
        prüfen(name, [&] { ekatzdatenblatt(fenster, 0, name, 0); });
    for (const std::string& name : namen(fenster.pathdbzk))
        prüfen(name, [&] { zkatzdatenblatt(fenster, 0, name, 12); });
    for (const std::string& name : namen(fenster.pathdbanschluss))
        prüfen(
            name, [&] { anschlussdatenblatt(fenster, name); }, true);
    bedienung::press(fenster.tastenreihe(5));
    fenster.drucktastenwert = 12;
    inst.drucker->clear();
    fenster.druckertaste();
    EXPECT_TRUE(inst.drucker->findText(common::combotextlesen(4, 1)));
    EXPECT_EQ(platform::test::printFaults(*inst.drucker), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sprachen, AnordnungTest, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::database
