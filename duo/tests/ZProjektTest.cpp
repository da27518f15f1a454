/*
 * Drives the crane project's main window as a user would and checks what it leaves behind: the
 * boxes it raised, the files in the project, the hand-over file and the state of its controls. A
 * test sets up a temporary installation, lets laden() read the hand-over and take the project's
 * lock, presses tabs, and ends with accept, discard, save or unload(). The scripted dialogs record
 * the boxes in order and supply queued answers, so answers must be queued before the action that
 * asks. A successful start uses up the hand-over file, which is why a further start in the same
 * installation calls übergeben() first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/tests/FileModes.h"
#include "core/tests/Ordnerstand.h"
#include "core/tests/Textzeilen.h"
#include "duo/files/Krandaten.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/report/kapitel/Anschlussausgabe.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/FileLock.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/EndedProcess.h"
#include "platform/tests/LayoutCheck.h"
#include "project/pages/Basisdatenseite.h"
#include "project/pages/Antriebsseite.h"
#include "project/tests/Breitbildprobe.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
using test::fertigdatei;
using test::writeBytes;
namespace fs = std::filesystem;

// The questions of the question box, in order.
std::vector<std::string> fragen(const platform::ScriptedDialogs& dialoge) {
    // Boxes recorded under another kind are left out, so the sizes tested below count questions
    // only. The record keeps growing until clear(), so a second round of questions is counted on
    // top of the first.
    std::vector<std::string> texte;
    for (const auto& gezeigt : dialoge.shown())
        if (gezeigt.kind == platform::ScriptedDialogs::Kind::Window) texte.push_back(gezeigt.text);
    return texte;
}

// Most tests do not show the main window, and isVisible() is false for a child of a hidden window.
// isVisibleTo() instead tells whether the control would be seen if the window were shown.
bool sichtbar(const ZProjekt& f, QWidget* w) { return w->isVisibleTo(&f); }

TEST(ZProjektStart, WithoutAUsableHandOverOnlyTheBoxIsShownAndNothingIsCreated) {
    // A case is given either by a user and project, written through übergeben(), or by the raw
    // bytes of the hand-over file. With neither, no hand-over file exists at all.
    struct Fall {
        const char* name;
        std::optional<std::string> benutzer, projekt;
        std::string datei{};  // written as it stands when given
    };
    // The last case passes its length of 7 because its first byte is zero: built from the bare
    // literal, the string would be empty and the case would turn into "no hand-over".
    const Fall fälle[] = {
        {"no hand-over", std::nullopt, std::nullopt},
        {"project with a path", "Meier", "../Projekt"},
        {"project of dots", "Meier", ".."},
        {"user with a separator", "a/b", "Projekt"},
        {"language as a path", std::nullopt, std::nullopt, "\"Meier\"\r\n\"../D\"\r\n\"P\"\r\n"},
        {"one line", std::nullopt, std::nullopt, "\"Meier\"\r\n"},
        {"garbage", std::nullopt, std::nullopt, std::string("\x00\xff\"\r\n,,", 7)},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Duoinstallation inst;
        // The installation comes with a project folder and a valid hand-over. Both go first, so
        // that a folder found afterwards can only have been made by laden().
        fs::remove_all(inst.daten() / "ZPROJEKTE");
        fs::remove(inst.inifile2());
        if (fall.benutzer) inst.übergeben(*fall.benutzer, "D", fall.projekt);
        if (!fall.datei.empty()) writeBytes(inst.inifile2(), fall.datei);
        ZProjekt fenster;
        EXPECT_FALSE(fenster.laden());
        // Exactly one box may appear. The assertion also guards the index 0 used in the next two
        // lines.
        ASSERT_EQ(inst.dialoge.shown().size(), 1u);
        EXPECT_EQ(inst.dialoge.shown()[0].text, "Start nur/only via Torvel");
        EXPECT_EQ(inst.dialoge.shown()[0].style, platform::vbCritical);
        EXPECT_FALSE(fs::exists(inst.daten() / "ZPROJEKTE"));
        // This is the user's work folder, which a successful start creates. It must not appear
        // when the hand-over was refused.
        EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
        EXPECT_FALSE(fs::exists(inst.installation() / "Projekt"));
    }
}

// The plain installation has a project without a status file, so laden() has to write one. Entry
// 10 of that file carries the edition: set means 2025, not set means 2012.
TEST(ZProjektStart, NewProjectGetsItsStatusFileWithTheEditionOf2025) {
    Duoinstallation inst;
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(fenster.z.bearbeiter, "Meier, Anna");
    EXPECT_EQ(fenster.namebearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(fenster.z.projektname, "Projekt");
    EXPECT_EQ(fenster.caption(), "Zweiträgerkran  Projekt");
    // The hand-over is used up by the start. A second start without a new übergeben() would
    // therefore find nothing to read.
    EXPECT_FALSE(fs::exists(inst.inifile2()));
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
    EXPECT_TRUE(fs::is_directory(inst.projekt() / "optimierung"));
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({10}));
    EXPECT_TRUE(fenster.z.V2025);
    EXPECT_TRUE(fenster.Normversion(0)->isChecked());
    // The index -1 means that no tab has been chosen yet. The crane type and einleszustand show
    // the same blank state, as the project has no base data.
    EXPECT_EQ(fenster.z.tastenindex, -1);
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::keiner);
    EXPECT_TRUE(fenster.z.einleszustand);
    // Printouts use a folder of their own, not the user's work folder.
    EXPECT_NE(fenster.z.TMPPATH, fenster.z.pathben);
    EXPECT_TRUE(sichtbar(fenster, fenster.Frame_Norm));
    EXPECT_EQ(fenster.tastenreihe(9)->text().toStdString(), "Zurück");
}

// Entry 10 is present but not set here, which selects the older edition. Comparing the bytes shows
// that loading does not rewrite an existing status file.
TEST(ZProjektStart, StatusFileOfThe2012EditionStaysAsItIs) {
    Duoinstallation inst;
    const std::string fertig = fertigdatei({0, 1});
    writeBytes(inst.projekt() / "fertig", fertig);
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_FALSE(fenster.z.V2025);
    EXPECT_TRUE(fenster.Normversion(1)->isChecked());
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertig);
    EXPECT_TRUE(fenster.fertigvektor[0] && fenster.fertigvektor[1]);
}

TEST(ZProjektStart, ShortOrDamagedStatusFileCountsTheMissingEntriesFalse) {
    // Without entry 10 the file was written before the edition could be chosen: the older
    // edition, and the file stays as it is.
    struct Fall {
        const char* name;
        std::string inhalt;
        bool erster;
    };
    // A line of -1 stands for True. In "garbage after one" the first line still counts although
    // the next is no number, so entry 0 is True. The binary case needs its length of 5 because of
    // the zero byte inside it.
    const Fall fälle[] = {
        {"empty", "", false},
        {"three entries", "-1\r\n0\r\n0\r\n-1\r\n", true},
        {"garbage after one", "-1\r\nabc\r\n-1\r\n", true},
        {"binary", std::string("\x01\xff\x00-1", 5), false},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Duoinstallation inst;
        writeBytes(inst.projekt() / "fertig", fall.inhalt);
        ZProjekt fenster;
        ASSERT_TRUE(fenster.laden()) << ::testing::PrintToString(inst.dialoge.texts());
        EXPECT_FALSE(fenster.z.V2025);
        EXPECT_TRUE(fenster.Normversion(1)->isChecked());
        EXPECT_EQ(fenster.fertigvektor[0], fall.erster);
        // Even a damaged file keeps its bytes. Completing it on opening would add an entry 10 and
        // so settle an edition that the project never stated.
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fall.inhalt);
    }
}

// The sample's stored base data fill the crane type, span and load during laden(). einleszustand
// is then False, whereas a project without base data leaves it True.
TEST(ZProjektStart, BaseDataSetTheCraneType) {
    Duoinstallation inst("Zweiträger");
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::zweiträger);
    EXPECT_FLOAT_EQ(fenster.z.span, 18000);
    EXPECT_FLOAT_EQ(fenster.z.tragfähigkeit, 200);
    EXPECT_TRUE(fenster.z.hallenbetrieb);
    EXPECT_FALSE(fenster.z.einleszustand);
}

TEST(ZProjektStart, SecondInstanceShowsMessage999AndLeavesTheFirstWorking) {
    Duoinstallation inst("Zweiträger");
    ZProjekt erstes;
    ASSERT_TRUE(erstes.laden());
    const fs::path sperre = inst.projekt() / "handle.tmp";
    ASSERT_TRUE(fs::exists(sperre));

    // The first start used up the hand-over, so the second one needs its own. Without it the start
    // would fail on the missing hand-over and not reach the lock.
    inst.übergeben();
    ZProjekt zweites;
    EXPECT_FALSE(zweites.laden()) << ::testing::PrintToString(inst.dialoge.texts());
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(999) + " " + sperre.string()));
    EXPECT_EQ(bytesOf(inst.inifile2()), "\"Meier?? Anna\"\r\n\"D\"\r\n");
    // A third attempt on the same lock file must fail too. It proves that the refused start did
    // not release or replace the lock held by the first window.
    platform::FileLock dritte(sperre);
    EXPECT_FALSE(dritte.tryLock());
    // The first goes on: a tab, an accept with its log line.
    press(erstes.tastenreihe(2));
    press(erstes.Übernehmen);
    EXPECT_TRUE(fs::exists(inst.projekt() / "Zweiträger.log"));
}

// The lock comes first: a second start on a held project writes nothing in it, its status file
// included.
TEST(ZProjektStart, SecondStartOnAHeldProjectWritesNothingInIt) {
    Duoinstallation inst("Zweiträger");
    ZProjekt erstes;
    ASSERT_TRUE(erstes.laden());
    // The snapshot is taken after the first start, because that start itself puts files such as
    // handle.tmp into the folder.
    const auto vorher = core::test::ordnerstand(inst.projekt());
    inst.übergeben();
    ZProjekt zweites;
    EXPECT_FALSE(zweites.laden());
    EXPECT_EQ(core::test::ordnerstand(inst.projekt()), vorher);
}

TEST(ZProjektStart, ProjectFolderThatCannotBeWrittenIsSaidAsSuch) {
    // An account that can write regardless of file modes would get past the permissions set below,
    // and the start would succeed.
    if (core::test::writesPastFileModes()) GTEST_SKIP() << core::test::pastFileModes;
    Duoinstallation inst("Zweiträger");
    const auto vorher = core::test::ordnerstand(inst.projekt());
    // Read and execute still let the folder be listed and its files opened, but nothing can be
    // created in it. That is what keeps the lock file from being made.
    fs::permissions(inst.projekt(), fs::perms::owner_read | fs::perms::owner_exec);
    ZProjekt fenster;
    // The result is kept and the permissions are restored before anything is checked. A failing
    // ASSERT leaves the test at once and would otherwise leave a folder that can't be cleared
    // away.
    const bool geladen = fenster.laden();
    fs::permissions(inst.projekt(), fs::perms::owner_all);
    EXPECT_FALSE(geladen);
    ASSERT_EQ(inst.dialoge.shown().size(), 1u) << ::testing::PrintToString(inst.dialoge.texts());
    // Message 998 is expected here and not 999, which says that another instance holds the
    // project.
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(998) + " " + inst.projekt().string()));
    EXPECT_EQ(core::test::ordnerstand(inst.projekt()), vorher);
}

// The mere presence of handle.tmp does not count as a lock; what counts is whether a running
// program holds it. A file left over from an ended program must not block the project.
TEST(ZProjektStart, LockLeftBehindIsTakenOver) {
    Duoinstallation inst;
    writeBytes(inst.projekt() / "handle.tmp", "");
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // The second FileLock fails because the window now really holds the file that was only lying
    // there before.
    platform::FileLock andere(inst.projekt() / "handle.tmp");
    EXPECT_FALSE(andere.tryLock());
}

// Saves killed in the project folder left their temporaries; opening the project under its lock
// removes them, but not those of a save still under way.
TEST(ZProjektStart, OpeningRemovesTheTemporariesOfKilledSaves) {
    Duoinstallation inst;
    // The digits after ".tmp" are the id of the process that saves. This one belongs to a process
    // that has ended, so nobody will finish the save. With id 4711 the name would be
    // "Girder.tmp4711-0".
    const std::string getötet =
        "Girder.tmp" + std::to_string(platform::test::endedProcessId()) + "-0";
    // The test's own process id stands for a save still running. Removing this file would take the
    // data from under that save.
    const std::string laufend = "Girder.tmp" + std::to_string(::getpid()) + "-1";
    writeBytes(inst.projekt() / getötet, "x");
    writeBytes(inst.projekt() / laufend, "x");
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_FALSE(fs::exists(inst.projekt() / getötet));
    EXPECT_TRUE(fs::exists(inst.projekt() / laufend));
}

// The wide layout the window's design gives, from a screen of 15360 twips on.
constexpr const char* breiteRahmen[] = {"Frame_Krandaten",         "Frame_Ermüdung",
                                        "Frame_Kranradermüdung",   "Frame_Spannungsverlauf",
                                        "Frame_Querschnittsdaten", "Frame_Querschnittsdaten_1",
                                        "Frame_Koppeldaten",       "Frame_Endstabdaten",
                                        "Frame_Anschluss",         "Frame_Schienendaten",
                                        "Frame_Steifendaten",      "Frame_Schottdaten",
                                        "Frame_Hprofil",           "Frame_Hschiene",
                                        "Frame_KTAgeschweißt",     "Zell2_Frame",
                                        "NahtbedingungenCombo",    "Frame_optimierung",
                                        "Frame_QuRegel1",          "Frame_Optimierung2",
                                        "BreitenRegel(0)",         "BreitenRegel(1)",
                                        "BreitenRegel(2)",         "Dickenregel(0)",
                                        "Dickenregel(1)",          "Dickenregel(2)",
                                        "Abhängigkeitsregel"};
// The additional rules and the rail have no frames of their own: their controls stand in the
// rule frame and move by themselves (below).
constexpr const char* weiter[] = {"tastenreihe(9)", "Picture1", "Prinzip3",      "Prinzip1",
                                  "Syntaxframe",    "Datum",    "namebearbeiter"};
// The crane plan moves by half the distance of the others, 800 twips instead of 1600.
constexpr const char* halbweiter[] = {"Prinzip"};

// The window is built but not loaded, as the layout depends on the given width alone. 15359 and
// 15360 twips lie on the two sides of the limit.
TEST(ZProjektStart, WideScreenFromExactly15360Twips) {
    // Qt widgets can't be built without an application object, and this test has no installation
    // fixture.
    platform::ensureApplication();
    for (const auto& [breite, breiter] : {std::pair{15359, false}, std::pair{15360, true}}) {
        // Each width gets a new window, so that the second measurement starts from the design
        // layout and not from one already adapted.
        ZProjekt fenster;
        // The probe has to be built before the width is adapted, since it needs the starting
        // positions to compare with.
        const project::test::Breitbildprobe probe(fenster, breiteRahmen, weiter, halbweiter);
        const int vorher = fenster.formWidth();
        const int links = fenster.tastenreihe(9)->x();
        // The positions are taken in window coordinates. A control's own x() is relative to its
        // parent and would not show a move of the frame it stands in.
        std::map<std::string, int> zusatzregeln;
        for (const char* name : {"festwert(0)", "festwert(12)", "ASchieneOP", "regelmittragend"})
            zusatzregeln[name] = fenster.findControl(name)->mapTo(&fenster, QPoint(0, 0)).x();
        fenster.fensterbreiteanpassen(breite);
        probe.prüfen(breiter);
        // The fixed values and the rail list move the 1600 twips their frames would.
        for (const auto& [name, links] : zusatzregeln) {
            const QWidget* w = fenster.findControl(name);
            // One pixel of tolerance covers the rounding when twips are converted and positions
            // are added up.
            EXPECT_NEAR(w->mapTo(&fenster, QPoint(0, 0)).x() - links,
                        breiter ? platform::twipsToPixels(1600) : 0, 1)
                << name << " " << breite;
        }
        // Comparing with breiter tests both directions: at 15360 twips the form must grow, and at
        // 15359 it must not.
        EXPECT_EQ(fenster.formWidth() > vorher, breiter) << breite;
        EXPECT_EQ(fenster.tastenreihe(9)->x() > links, breiter) << breite;
        // The syntax examples move once, and stay inside the rule frame.
        const QWidget* regeln = fenster.findControl("Frame_QuRegel1");
        const QWidget* beispiele = fenster.findControl("Syntaxframe");
        ASSERT_EQ(beispiele->parentWidget(), regeln);
        EXPECT_LE(beispiele->x() + beispiele->width(), regeln->width()) << breite;
        // The crane plan, moved 800 twips, and the options beside it stay apart.
        const QWidget* plan = fenster.findControl("Prinzip");
        for (const char* name : {"Kranlabel3", "AsymKT", "Führungsoption(0)", "Kraninfolabel"})
            EXPECT_FALSE(plan->geometry().intersects(fenster.findControl(name)->geometry()))
                << name << " " << breite;
    }
}

// ------------------------------------------------------------------------------- tabs

class ZProjektFenster : public ::testing::Test {
  protected:
    // A test class picks its project here. The default name gives a project without base data,
    // while the derived fixtures name a stored sample.
    explicit ZProjektFenster(const std::string& projekt = "Projekt") : inst(projekt) {}
    // The start is done here and not in the constructor, because ASSERT macros need a function
    // returning void. If it fails, GoogleTest does not run the test body.
    void SetUp() override { ASSERT_TRUE(fenster.laden()); }
    // The installation must be declared before the window. It is then built first, so the window
    // finds its folders and dialogs, and destroyed last, after the window has gone.
    Duoinstallation inst;
    ZProjekt fenster;
};

// The sample projects: a crane with its data, and one with a coupling bar.
struct ZProjektBeispiel : ZProjektFenster {
    ZProjektBeispiel() : ZProjektFenster("Zweiträger") {}
};
struct ZProjektKopplung : ZProjektFenster {
    ZProjektKopplung() : ZProjektFenster("Zweiträger8") {}
};

TEST_F(ZProjektKopplung, TabClickMovesTheMarkerAndAPendingChangeRefusesTheSwitch) {
    press(fenster.tastenreihe(5));
    press(fenster.tastenreihe(55));
    EXPECT_EQ(fenster.z.tastenindex, 55);
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Norm));
    // The chosen tab's own button is hidden, and tastedown takes over its text and place. The pair
    // must change together, or the bar would show a gap or the same tab twice.
    EXPECT_TRUE(fenster.tastenreihe(55)->isHidden());
    EXPECT_EQ(fenster.tastedown->text(), fenster.tastenreihe(55)->text());
    EXPECT_EQ(fenster.tastedown->geometry(), fenster.tastenreihe(55)->geometry());
    EXPECT_TRUE(sichtbar(fenster, fenster.Frame_Übernahme));

    // Setting the flag by hand stands for an edit that was not accepted. While it is set, the
    // window refuses to leave the page and says so with message 9.
    fenster.z.change = true;
    press(fenster.tastenreihe(4));
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(9)));
    // The refused switch must leave index, marker and target button as they were. Otherwise the
    // bar would point at a page that is not shown.
    EXPECT_EQ(fenster.z.tastenindex, 55);
    EXPECT_EQ(fenster.tastedown->text(), fenster.tastenreihe(55)->text());
    EXPECT_FALSE(fenster.tastenreihe(4)->isHidden());

    // Save is refused as well: nothing written.
    press(fenster.tastenreihe(9));
    // Saving writes the hand-over for the launcher, so a missing file shows that tab 9 was stopped
    // before it did anything.
    EXPECT_FALSE(fs::exists(inst.inifile2()));
    EXPECT_EQ(fenster.z.tastenindex, 55);

    // Without the change the switch goes through: the marker moves on.
    fenster.z.change = false;
    press(fenster.tastenreihe(54));
    EXPECT_EQ(fenster.z.tastenindex, 54);
    EXPECT_FALSE(fenster.tastenreihe(55)->isHidden());
    EXPECT_TRUE(fenster.tastenreihe(54)->isHidden());
}

TEST_F(ZProjektFenster, BaseDataAndDrivesTabsOpenTheirPageWindows) {
    // The page windows are created on first use, so the pointer is null until the tab is pressed.
    // Code that reaches for Form0() or Form3() has to allow for that.
    EXPECT_EQ(fenster.Form0(), nullptr);
    press(fenster.tastenreihe(0));
    ASSERT_NE(fenster.Form0(), nullptr);
    EXPECT_TRUE(fenster.Form0()->isVisible());
    EXPECT_EQ(&fenster.Form0()->rufendeform, &fenster);
    EXPECT_TRUE(fenster.z.einleszustand);
    fenster.Form0()->hide();
    // Tab 1 only opens the row of the drives; the page window itself belongs to button 11 in that
    // row. This is why the index ends at 11.
    press(fenster.tastenreihe(1));
    press(fenster.tastenreihe(11));
    ASSERT_NE(fenster.Form3(), nullptr);
    EXPECT_TRUE(fenster.Form3()->isVisible());
    EXPECT_EQ(fenster.z.tastenindex, 11);
    fenster.Form3()->hide();
}

TEST_F(ZProjektFenster, ActivatingTheMainWindowBringsTheOpenPageBackToTheFront) {
    fenster.show();
    press(fenster.tastenreihe(0));
    project::Form0* seite = fenster.Form0();
    ASSERT_NE(seite, nullptr);
    // The print preview is one window shared by the whole program. Activating the main window has
    // to hide it and bring the open page back.
    common::form5& vorschau = common::vorschaufenster();
    vorschau.laden();
    vorschau.show();
    seite->showMinimized();
    fenster.activateWindow();
    QApplication::processEvents();
    // The handler is also called directly, since it depends on the window system whether
    // activateWindow() leads to an activation event during a test.
    fenster.Form_Activate();
    EXPECT_FALSE(vorschau.isVisible());
    EXPECT_TRUE(seite->isVisible());
    EXPECT_FALSE(seite->isMinimized());

    // A page closed by its accept or discard stays closed; a tab without a page window
    // leaves the main window in front.
    seite->hide();
    fenster.Form_Activate();
    EXPECT_FALSE(seite->isVisible());
    press(fenster.tastenreihe(1));
    press(fenster.tastenreihe(11));
    project::Form3* antriebe = fenster.Form3();
    ASSERT_NE(antriebe, nullptr);
    antriebe->showMinimized();
    fenster.Form_Activate();
    EXPECT_FALSE(antriebe->isMinimized());
    press(fenster.tastenreihe(2));
    antriebe->showMinimized();
    fenster.Form_Activate();
    EXPECT_TRUE(antriebe->isMinimized());
    antriebe->hide();
}

TEST_F(ZProjektFenster, BridgeAndReportNeedBaseDataFirst) {
    // Tab 5 opens the bridge row and tab 6 the report. Both depend on a known crane type, which
    // this project does not have.
    for (int16_t tab : {5, 6}) {
        inst.dialoge.clear();
        press(fenster.tastenreihe(tab));
        EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(8))) << tab;
        // The marker moves to the pressed tab even though it is refused, but the row beneath stays
        // closed, as button 51 shows.
        EXPECT_EQ(fenster.tastedown->text(), fenster.tastenreihe(tab)->text());
        EXPECT_TRUE(fenster.tastenreihe(51)->isHidden());
    }
}

TEST_F(ZProjektFenster, BridgeRowDependsOnTheCraneType) {
    struct Fall {
        int16_t krantyp;
        bool kopp, querstab;
    };
    for (const Fall fall : {Fall{1, false, false}, Fall{2, true, false}, Fall{3, false, true}}) {
        SCOPED_TRACE(fall.krantyp);
        // The type is set directly in the state instead of going through base data. One window
        // serves the three types, so a row must be laid out afresh when tab 5 is pressed.
        fenster.z.krantyp = core::zweiträgerkrantyp(fall.krantyp);
        press(fenster.tastenreihe(5));
        // The row is expected to start at the x of tab 5, with each button beginning where the one
        // before ends. If tab 5 is at 300 and button 51 is 80 wide, button 53 has to be at 380.
        int links = fenster.tastenreihe(5)->x();
        // This is the order from left to right and not that of the numbers: 53 comes before 52.
        for (int i : {51, 53, 52, 54, 55}) {
            EXPECT_EQ(fenster.tastenreihe(i)->x(), links) << i;
            EXPECT_EQ(fenster.tastenreihe(i)->y(), fenster.tastenreihe(0)->height()) << i;
            links += fenster.tastenreihe(i)->width();
        }
        for (int i : {51, 52, 53, 54}) EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(i))) << i;
        EXPECT_EQ(sichtbar(fenster, fenster.tastenreihe(55)), fall.kopp);
        EXPECT_EQ(sichtbar(fenster, fenster.tastenreihe(56)), fall.querstab);
        // Buttons 55 and 56 share one place. The layout holds only because no crane type shows
        // both: type 2 shows 55, type 3 shows 56, and type 1 neither.
        EXPECT_EQ(fenster.tastenreihe(56)->pos(), fenster.tastenreihe(55)->pos());
        EXPECT_EQ(fenster.InfoCommand(9)->x() + fenster.InfoCommand(9)->width(),
                  fenster.tastenreihe(51)->x());
        inst.dialoge.clear();
        press(fenster.InfoCommand(9));
        // The info button's message follows the row: 178 when the button for type 3 is shown, 165
        // otherwise.
        EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(fall.querstab ? 178 : 165)));
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});

        // Within the row it stays; "Querschn1" checks "beideQu".
        press(fenster.tastenreihe(51));
        EXPECT_TRUE(sichtbar(fenster, fenster.Check1) && fenster.Check1->isChecked());
        // A new section page holds the girder name as an edit until it is discarded.
        press(fenster.Verwerfen);
        // Button 52 belongs to the same row, so the row stays open. The check box belongs to
        // button 51 alone and has to go.
        press(fenster.tastenreihe(52));
        EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(51)));
        EXPECT_FALSE(sichtbar(fenster, fenster.Check1));
        // Leaving it hides the row.
        press(fenster.tastenreihe(2));
        for (int i = 51; i <= 56; ++i) EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(i))) << i;
        EXPECT_FALSE(sichtbar(fenster, fenster.InfoCommand(9)));
    }
}

TEST_F(ZProjektFenster, DrivesAndFatigueRowsOpenAndCloseWithTheirTabs) {
    press(fenster.tastenreihe(1));
    // Each pair names a button of the row and the main tab it stands under. Button 12 stands under
    // tab 5 and 13 under tab 3, so the order on screen is 11, 13, 12.
    const std::pair<int, int> plätze[] = {{11, 1}, {12, 5}, {13, 3}};
    for (const auto& [knopf, unter] : plätze) {
        EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(knopf))) << knopf;
        EXPECT_EQ(fenster.tastenreihe(knopf)->x(), fenster.tastenreihe(unter)->x()) << knopf;
    }
    EXPECT_EQ(fenster.InfoCommand(14)->x(), fenster.tastenreihe(4)->x());
    EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
    press(fenster.InfoCommand(14));
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(243)));
    // A sub-button of the row hides the row as well; without crane data the wheels window
    // sends the user on to the crane tab.
    press(fenster.tastenreihe(12));
    for (int i : {11, 12, 13}) EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(i))) << i;
    EXPECT_FALSE(sichtbar(fenster, fenster.InfoCommand(14)));
    // The index is 2 and not 12, because the wheels window could not be used and the window moved
    // on to the crane data.
    EXPECT_EQ(fenster.z.tastenindex, 2);

    // Within the fatigue row it stays.
    press(fenster.tastenreihe(4));
    press(fenster.tastenreihe(42));
    EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(41)));
    press(fenster.tastenreihe(0));
    EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(41)));
    EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(42)));
}

// The message of each info button by the project's state, the handler alone: the info buttons
// of the tab bar's rows are pressed in the tests of their rows above.
TEST_F(ZProjektFenster, InfoButtonsShowTheirMessages) {
    // The fields are the state an info button looks at. A message of 0 means that the button must
    // stay silent for that state.
    struct Fall {
        int16_t index;
        int16_t krantyp, qtyp, ktanschluss;
        bool v2025;
        int16_t meldung;  // 0: none
    };
    // Button 10 depends on the edition: 176 for 2025, 175 for 2012. Button 16 depends on the crane
    // type and, for type 4, on the connection as well: 173 with connection 1, 171 with 0. Types
    // that have nothing to explain give no message.
    const Fall fälle[] = {
        {2, 1, 0, 0, true, 25},     {3, 1, 0, 0, true, 150},  {5, 1, 0, 0, true, 110},
        {6, 1, 11, 0, true, 164},   {6, 1, 33, 0, true, 166}, {6, 1, 30, 0, true, 0},
        {11, 1, 115, 0, true, 164}, {11, 1, 120, 0, true, 0}, {10, 1, 0, 0, true, 176},
        {10, 1, 0, 0, false, 175},  {16, 4, 0, 1, true, 173}, {16, 4, 0, 0, true, 171},
        {16, 2, 0, 0, true, 172},   {16, 1, 0, 0, true, 0},   {15, 1, 0, 0, true, 250},
    };
    for (const Fall& fall : fälle) {
        // The record is emptied for each case, since the check below expects exactly one box or
        // none.
        inst.dialoge.clear();
        fenster.z.krantyp = core::zweiträgerkrantyp(fall.krantyp);
        fenster.qtyp = fall.qtyp;
        fenster.ktanschluss = fall.ktanschluss;
        fenster.z.V2025 = fall.v2025;
        fenster.InfoCommand_Click(fall.index);
        if (fall.meldung == 0) {
            EXPECT_TRUE(inst.dialoge.shown().empty()) << fall.index;
        } else {
            ASSERT_EQ(inst.dialoge.shown().size(), 1u) << fall.index;
            EXPECT_EQ(inst.dialoge.shown()[0].text, Duoinstallation::text(fall.meldung));
        }
    }
}

TEST_F(ZProjektFenster, EditionOptionsRewriteTheStatusFileAtOnce) {
    // The click alone must change the file; no accept is needed. With the 2012 edition entry 10 is
    // cleared, and as no other entry is set, the file holds none.
    fenster.Normversion(1)->click();
    EXPECT_FALSE(fenster.z.V2025);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({}));
    fenster.Normversion(0)->click();
    EXPECT_TRUE(fenster.z.V2025);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({10}));
    // Index 11 stands for the drives entry.
    fenster.fertigvektorout(11, -1);
    // Entry 1 is now set, and entry 10 from the option click has survived the rewrite.
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({1, 10}));
}

TEST_F(ZProjektFenster, NoCertificatePrinterKnownLeavesThePrinterAsItIs) {
    // The index -1 stands for a printer that was not found. Switching to it must then do nothing,
    // whichever of the three arguments is passed.
    EXPECT_EQ(fenster.urkundendruckerindex, -1);
    EXPECT_EQ(fenster.standarddruckerindex, -1);
    auto recorder = std::make_unique<platform::RecorderOutput>();
    // The plain pointer is kept because ownership of the recorder moves to the program's printer
    // in the next line. Only the address is compared, to see that no other output took its place.
    platform::DrawingOutput* vorher = recorder.get();
    common::druckersetzen(std::move(recorder));
    for (int16_t n : {0, 1, 2}) fenster.druckersetzen(n);
    EXPECT_EQ(&common::drucker(), vorher);
    fenster.druckertaste();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(62)));
}

TEST_F(ZProjektFenster, UnwritableStatusFileGivesAMessageAndKeepsTheEntry) {
    fs::remove(inst.projekt() / "fertig");
    // A folder in place of the status file makes writing fail for any account, even one that is
    // not bound by file modes.
    fs::create_directory(inst.projekt() / "fertig");
    fenster.fertigvektorout(0, -1);
    // The entry in memory goes back to False when the file could not be written. Otherwise the
    // window would show a step as done that is missing at the next start.
    EXPECT_FALSE(fenster.fertigvektor[0]);
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(102)));
    EXPECT_TRUE(fs::is_directory(inst.projekt() / "fertig"));
}

TEST_F(ZProjektBeispiel, AcceptWritesTheLogLineDiscardDoesNot) {
    const fs::path log = inst.projekt() / "Zweiträger.log";
    press(fenster.tastenreihe(2));
    press(fenster.Verwerfen);
    EXPECT_FALSE(fs::exists(log));
    // Discard clears the marker and shows the tab's own button again, so that no page counts as
    // chosen.
    EXPECT_FALSE(sichtbar(fenster, fenster.tastedown));
    EXPECT_FALSE(fenster.tastenreihe(2)->isHidden());

    press(fenster.tastenreihe(2));
    press(fenster.Übernehmen);
    // The comma in the user's name becomes a space, which gives two spaces in a row. The line is
    // quoted as a whole and names the page, the user and the day.
    const std::string zeile = "\"Kran Meier  Anna " + heute() + "\"\r\n";
    EXPECT_EQ(bytesOf(log), zeile);
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Übernahme));
    // The index keeps the last page after an accept although its buttons are hidden. It therefore
    // can't be used to tell whether a page is still open for editing.
    EXPECT_EQ(fenster.z.tastenindex, 2);
    // The log is only appended to.
    press(fenster.tastenreihe(2));
    press(fenster.Übernehmen);
    EXPECT_EQ(bytesOf(log), zeile + zeile);
}

TEST_F(ZProjektFenster, SectionAcceptWithoutEditsCompletesOnlyAStoredSection) {
    fenster.z.krantyp = core::Krantyp::zweiträger;
    // Without any girder the second section cannot even be entered.
    press(fenster.tastenreihe(5));
    press(fenster.tastenreihe(53));
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(71)));
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Übernahme));
    EXPECT_FALSE(fenster.fertigvektor[6]);
    // The content does not matter here; the existing file is what lets the second section be
    // entered and its entry 6 be set on accept.
    writeBytes(inst.projekt() / "Girder2", "x\r\n");
    press(fenster.tastenreihe(53));
    press(fenster.Übernehmen);
    EXPECT_TRUE(fenster.fertigvektor[6]);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({6, 10}));

    // "beideQu" on girder 1: girder 2 goes, entry 6 False; entry 5 only with Girder.
    press(fenster.tastenreihe(51));
    press(fenster.Übernehmen);
    // Accepting girder 1 with the same section for both makes a separate second girder
    // meaningless, so its file goes together with entry 6.
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder2"));
    // No file Girder exists yet, so entry 5 stays unset as well. The entries go from {6, 10} to
    // {10}, and to {5, 10} once Girder is there.
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({10}));
    writeBytes(inst.projekt() / "Girder", "x\r\n");
    press(fenster.tastenreihe(51));
    press(fenster.Übernehmen);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({5, 10}));
}

TEST_F(ZProjektFenster, DiscardOfAnUnchangedEndStopBarDeletesIt) {
    // The end stop bar belongs to crane type 3, whose bridge row offers button 56.
    fenster.z.krantyp = core::Krantyp::zweiträgerHängekran;
    fenster.fertigvektorout(7, -1);
    writeBytes(inst.projekt() / "Endstab", "x\r\n");
    press(fenster.tastenreihe(5));
    press(fenster.tastenreihe(56));
    // Nothing was changed on the page, so discard here means giving up the stored bar. File and
    // entry 7 must go together, or the project would claim a bar it does not have.
    press(fenster.Verwerfen);
    EXPECT_FALSE(fs::exists(inst.projekt() / "Endstab"));
    EXPECT_FALSE(fenster.fertigvektor[7]);
}

TEST_F(ZProjektKopplung, SaveWritesTwoQuotedLinesAndLeavesWithoutAQuestion) {
    press(fenster.tastenreihe(5));
    press(fenster.tastenreihe(55));
    press(fenster.tastenreihe(9));
    // The file goes back to the launcher in the form of the hand-over, with user and language and
    // no project line.
    EXPECT_EQ(bytesOf(inst.inifile2()), "\"Meier?? Anna\"\r\n\"D\"\r\n");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
    // The work folder has been deleted by now, and the process ends up in the program folder.
    EXPECT_EQ(fs::current_path(), inst.exefiles());
}

// With no page chosen there is nothing to lose, so unload() agrees without a question. Unlike
// after a confirmed end on a page, the work folder stays.
TEST_F(ZProjektFenster, ClosingBeforeAnyTabAsksNothingAndKeepsTheWorkFolder) {
    EXPECT_TRUE(fenster.unload());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_TRUE(fs::exists(inst.daten() / "Meier, Anna"));
}

TEST_F(ZProjektFenster, ClosingOnAPageAsksAndAgainForPendingChanges) {
    press(fenster.tastenreihe(2));
    // Answers are used up in the order they were queued, one for each question. The first No
    // already ends this attempt, so one answer is enough.
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(fenster.unload());
    ASSERT_EQ(fragen(inst.dialoge).size(), 1u);
    EXPECT_NE(fragen(inst.dialoge)[0].find(Duoinstallation::text(1000)), std::string::npos);

    fenster.z.change = true;
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(fenster.unload());
    // The count includes the question of the first attempt: 1 + 2 = 3. The newest question
    // therefore has index 2.
    ASSERT_EQ(fragen(inst.dialoge).size(), 3u);
    EXPECT_NE(fragen(inst.dialoge)[2].find(Duoinstallation::text(10) + " (" +
                                           fenster.tastenreihe(2)->text().toStdString() + ") " +
                                           Duoinstallation::text(11)),
              std::string::npos);
    // A refused close must not drop the edit or release the lock, since the user goes on working
    // in the same window.
    EXPECT_TRUE(fenster.z.change);
    EXPECT_TRUE(fs::exists(inst.projekt() / "handle.tmp"));

    // The first Yes confirms the end, the second gives up the pending change. Only then are the
    // work folder and the lock file removed.
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbYes);
    EXPECT_TRUE(fenster.unload());
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
}

// The close box while a page window holds a value typed but not accepted: after "Programm
// beenden?" the question for the page's edits; No keeps window, page and lock, Yes twice ends.
TEST(ZProjektEnde, CloseBoxWithAnEditInAPageWindowAsksForItSecond) {
    // tasten are the buttons that lead to the page, feld is the input to type into, and tab is the
    // button whose text the second question quotes.
    struct Fall {
        std::vector<int16_t> tasten;
        const char* feld;
        int16_t tab;
    };
    for (const Fall& fall :
         {Fall{{0}, "Basisdatenwert(0)", 0}, Fall{{1, 11}, "Antriebsdaten(0)", 11}}) {
        SCOPED_TRACE(fall.feld);
        Duoinstallation inst("Zweiträger");
        ZProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        // The window is really shown here, because the test closes it by close() and checks
        // isVisible(), which needs shown windows.
        fenster.show();
        for (int16_t taste : fall.tasten) fenster.tastenreihe(taste)->click();
        // Form0 and Form3 are different types, so both are cast to their common base to fit one
        // conditional expression.
        platform::Form* seite = fall.tab == 0 ? static_cast<platform::Form*>(fenster.Form0())
                                              : static_cast<platform::Form*>(fenster.Form3());
        ASSERT_NE(seite, nullptr);
        ASSERT_TRUE(seite->isVisible());
        // The value is only typed and not accepted. The page must report it at closing, though
        // nothing in this test sets the main window's change flag.
        bedienung::typeOnly(seite->control<QLineEdit>(fall.feld), "1");
        const std::string zweite = Duoinstallation::text(10) + " (" +
                                   fenster.tastenreihe(fall.tab)->text().toStdString() + ") " +
                                   Duoinstallation::text(11);
        inst.dialoge.queueAnswer(platform::vbYes);
        inst.dialoge.queueAnswer(platform::vbNo);
        fenster.close();
        const auto gefragt = fragen(inst.dialoge);
        ASSERT_EQ(gefragt.size(), 2u) << ::testing::PrintToString(gefragt);
        EXPECT_NE(gefragt[0].find(Duoinstallation::text(1000)), std::string::npos);
        EXPECT_NE(gefragt[1].find(zweite), std::string::npos) << gefragt[1];
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_TRUE(seite->isVisible());
        EXPECT_TRUE(fs::exists(inst.projekt() / "handle.tmp"));
        EXPECT_TRUE(fs::exists(inst.daten() / "Meier, Anna"));

        inst.dialoge.queueAnswer(platform::vbYes);
        inst.dialoge.queueAnswer(platform::vbYes);
        fenster.close();
        // Two more questions come on top of the two from the first attempt.
        EXPECT_EQ(fragen(inst.dialoge).size(), 4u);
        EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
    }
}

// The report tab only shows results and has nothing to accept, so unlike tab 2 it can be left
// without a question.
TEST_F(ZProjektFenster, ClosingOnTheReportTabAsksNothing) {
    fenster.z.krantyp = core::Krantyp::zweiträger;
    press(fenster.tastenreihe(6));
    EXPECT_TRUE(fenster.unload());
    EXPECT_TRUE(fragen(inst.dialoge).empty());
}

// The report tab hands the report R1 of an asymmetric end carriage where the crane-data page
// keeps it: value 1 for crane type 1, value 7 for types 3 and 4, whose value 1 is the cantilever
// S1 (type 3) or a dimension of its own (type 4). An R1 on file marks the end carriage
// asymmetric, so that the crane-data chapter prints it; an empty one leaves the mark unset.
TEST(ZProjektAusgabe, TheReportTakesR1WhereTheCraneDataPageKeepsIt) {
    // wert1 and wert7 are written as the page's texts, and radstand1 is what the report must take
    // from them. In the second case value 7 gives 1500, and the 300 in value 1 must be left alone.
    const struct {
        const char* projekt;
        core::Krantyp typ;  // type 4 is the sample Zweiträger with its second type flag set
        const char *wert1, *wert7;
        float radstand1;
        bool asymm;
    } fälle[] = {
        {"Zweiträger", core::Krantyp::zweiträger, "450", "", 450, true},
        {"Zweiträger", core::Krantyp::zweiträgerKopfträgerUnten, "300", "1500", 1500, true},
        {"HängeZ", core::Krantyp::zweiträgerHängekran, "800", "1500", 1500, true},
        {"HängeZ", core::Krantyp::zweiträgerHängekran, "800", "", 0, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.projekt) + " type " +
                     std::to_string(core::krantypnummer(f.typ)) + " value 7 " + f.wert7);
        Duoinstallation inst(f.projekt);
        if (f.typ == core::Krantyp::zweiträgerKopfträgerUnten) {
            const fs::path basis = inst.projekt() / "Basisdaten";
            std::string text = bytesOf(basis);
            // The first False in the base data is turned into True, which makes the sample a type
            // 4 crane. The 7 replaced characters are the length of "#FALSE#".
            const std::size_t typflag = text.find("#FALSE#");
            ASSERT_NE(typflag, std::string::npos);
            writeBytes(basis, text.replace(typflag, 7, "#TRUE#"));
        }
        auto d = krandatenladen(krandatenpfad(inst.projekt()));
        ASSERT_TRUE(d);
        d->wert[1] = f.wert1;
        d->wert[7] = f.wert7;
        ASSERT_TRUE(krandatenschreiben(krandatenpfad(inst.projekt()), *d));
        // Straight to the report tab, and by the crane-data page, which marks the end carriage
        // asymmetric from its R1 box.
        for (const bool seite : {false, true}) {
            SCOPED_TRACE(seite ? "by the crane-data page" : "straight");
            // Both starts run in one installation, and the earlier one used up the hand-over.
            inst.übergeben();
            ZProjekt fenster;
            ASSERT_TRUE(fenster.laden());
            if (seite) press(fenster.tastenreihe(2));
            press(fenster.tastenreihe(6));
            ASSERT_TRUE(fenster.Form1());
            ASSERT_EQ(fenster.z.krantyp, f.typ);
            EXPECT_FLOAT_EQ(fenster.Form1()->bericht.radstand1, f.radstand1);
            EXPECT_EQ(fenster.Form1()->bericht.KtAsymm, f.asymm);
            // The window keeps its own copy of the mark, which has to match the one in the report.
            EXPECT_EQ(fenster.KtAsymm, f.asymm);
        }
    }
}

// ------------------------------------------------------------------------------- records

class ZProjektDatensätze : public ::testing::Test {
  protected:
    // The plain project gets the sample's base data, so that it has a crane type. The status
    // entries mark the first three steps as done.
    ZProjektDatensätze() {
        writeBytes(inst.projekt() / "Basisdaten",
                   bytesOf(inst.daten() / "ZPROJEKTE" / "Zweiträger" / "Basisdaten"));
        writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 10}));
    }
    // Only the names of the trolley and the end carriage are filled in, as they are what links a
    // project to its database records. An ASSERT in here leaves this helper only, not the calling
    // test.
    void krandaten(const std::string& katze, const std::string& kopfträger) {
        duo::Krandaten d;
        d.katze[0].name = katze;
        d.kopfträger = kopfträger;
        ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
    }
    Duoinstallation inst;
};

TEST_F(ZProjektDatensätze, RecordsAreCopiedIntoTheProjectAndBackIntoTheDatabase) {
    krandaten("ZK 10t", "ZKT2 450x300");
    const fs::path kt = inst.datenbank() / "ZKopftr2" / "ZKT2 450x300";
    const std::string satz = bytesOf(kt);
    {
        // The first window lives in its own block, so that the project is released before the
        // second start.
        ZProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        EXPECT_TRUE(inst.dialoge.shown().empty());
        // With the record present in the database, the project receives a copy of equal bytes.
        EXPECT_EQ(bytesOf(inst.projekt() / "ZKT2 450x300"), satz);
        EXPECT_EQ(bytesOf(inst.projekt() / "ZK 10t"),
                  bytesOf(inst.datenbank() / "ZKatze" / "ZK 10t"));
        fenster.unload();
    }
    // The database lost both records: the project copies go back.
    fs::remove(kt);
    // From here on only the project holds the records. The next start has to restore them to the
    // database and not treat them as lost.
    fs::remove(inst.datenbank() / "ZKatze" / "ZK 10t");
    inst.übergeben();
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(bytesOf(kt), satz);
    EXPECT_TRUE(fs::exists(inst.datenbank() / "ZKatze" / "ZK 10t"));
}

TEST_F(ZProjektDatensätze, AnEmptyDatabaseRecordIsSaidAndTheProjectCopyStays) {
    krandaten("ZK 20t", "ZKT2 450x300");
    const fs::path katze = inst.datenbank() / "ZKatze" / "ZK 20t";
    const std::string satz = bytesOf(katze);
    writeBytes(inst.projekt() / "ZK 20t", satz);
    // The record exists but is empty. Copying it would wipe the project's good copy, so the start
    // only reports it and goes on.
    writeBytes(katze, "");
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(inst.dialoge.texts(),
              std::vector<std::string>{Duoinstallation::text(995) + " " + katze.string()});
    EXPECT_EQ(bytesOf(inst.projekt() / "ZK 20t"), satz);
    // The empty record is not repaired from the project either; that happens only for a record
    // that is missing.
    EXPECT_EQ(bytesOf(katze), "");
    // The other record is still brought up to date.
    EXPECT_EQ(bytesOf(inst.projekt() / "ZKT2 450x300"),
              bytesOf(inst.datenbank() / "ZKopftr2" / "ZKT2 450x300"));
}

TEST_F(ZProjektDatensätze, ARecordNowhereOrNamedAsAPathSendsBackToTheLauncher) {
    // The second name would lead out of the record folder. It is refused in the same way as a name
    // found neither in the project nor in the database.
    for (const char* name : {"ZK 99t", "../ZK 10t"}) {
        SCOPED_TRACE(name);
        inst.dialoge.clear();
        inst.übergeben();
        krandaten(name, "ZKT2 450x300");
        ZProjekt fenster;
        EXPECT_FALSE(fenster.laden());
        EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(990)));
        // A start that fails after taking the lock must give it back, or the project would stay
        // blocked for the next try.
        EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
        EXPECT_FALSE(fs::exists(inst.daten() / "ZK 10t"));
    }
}

// A number of the crane data's head or a mass count as text or nan leaves the records unnamed,
// though both are there: the message names the crane data and the line, not a missing record.
TEST_F(ZProjektDatensätze, CraneDataOfNoNumberNameTheirLineNotAMissingRecord) {
    for (const auto& [zeile, wert] : std::vector<std::pair<std::size_t, std::string>>{
             {3, "abc"}, {4, "nan"}, {16, "abc"}, {17, "nan"}}) {
        SCOPED_TRACE(zeile);
        krandaten("ZK 10t", "ZKT2 450x300");
        std::vector<std::string> z = core::test::zeilen(bytesOf(inst.projekt() / "Krandaten"));
        z[zeile - 1] = wert;
        writeBytes(inst.projekt() / "Krandaten", core::test::zeilentext(z));
        inst.dialoge.clear();
        inst.übergeben();
        ZProjekt fenster;
        EXPECT_FALSE(fenster.laden());
        // The whole list is compared, so the message on the line must be the only one. A further
        // box about a missing record would fail the test.
        EXPECT_EQ(
            inst.dialoge.texts(),
            std::vector<std::string>{Duoinstallation::text(21) + "   Krandaten, " +
                                     Duoinstallation::text(350) + " " + std::to_string(zeile)});
    }
}

TEST_F(ZProjektDatensätze, ConnectionThatNoLongerFitsTheEndCarriageIsDropped) {
    // "ZKT2 500x300 B" has connection type B (1): a bolt direction is needed. The code is read
    // in double precision: 1.05 has a direction digit. A file cut before it, or a code that is
    // no number, passes.
    struct Fall {
        const char* kopfträger;
        const char* code;  // nullptr: the file ends before it
        bool passt;
    };
    // Type B needs a direction digit in codes 1 to 3, so "2" fails and "2.1" passes; the plain end
    // carriage wants it the other way round. Code 4 passes without one. As doubles, 1.05 lies just
    // above its decimal value and 2.05 just below, and only the first counts as having a digit. An
    // empty line is treated as a code without direction, while "x" is let through.
    const Fall fälle[] = {{"ZKT2 500x300 B", "2", false},     {"ZKT2 500x300 B", "2.1", true},
                          {"ZKT2 500x300 B", "4", true},      {"ZKT2 450x300", "1.2", false},
                          {"ZKT2 450x300", "1", true},        {"ZKT2 500x300 B", "2.15", true},
                          {"ZKT2 450x300", "2.15", false},    {"ZKT2 500x300 B", "2.05", false},
                          {"ZKT2 450x300", "2.05", true},     {"ZKT2 500x300 B", "1.05", true},
                          {"ZKT2 450x300", "1.05", false},    {"ZKT2 500x300 B", "3.96", true},
                          {"ZKT2 500x300 B", "70000", false}, {"ZKT2 500x300 B", "1E39", false},
                          {"ZKT2 450x300", "1E39", true},     {"ZKT2 500x300 B", "", false},
                          {"ZKT2 500x300 B", "x", true},      {"ZKT2 500x300 B", nullptr, true}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::string(fall.kopfträger) + " " + (fall.code ? fall.code : "(cut)"));
        inst.dialoge.clear();
        inst.übergeben();
        // Entry 4 stands for the connection. It is set again for each case, since dropping a
        // connection clears it.
        writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 4, 10}));
        krandaten("ZK 10t", fall.kopfträger);
        // The code stands in the third line. Without it the file ends after two lines, which the
        // check has to accept.
        writeBytes(inst.projekt() / "KtAnschluss",
                   fall.code ? test::zeilen({"Meier", "1.1.2026", fall.code})
                             : test::zeilen({"Meier", "1.1.2026"}));
        ZProjekt fenster;
        ASSERT_TRUE(fenster.laden()) << ::testing::PrintToString(inst.dialoge.texts());
        // Message, file and entry must agree: a dropped connection is announced, deleted and
        // marked as not done, and a fitting one shows none of this.
        EXPECT_EQ(inst.dialoge.wasShown(Duoinstallation::text(992)), !fall.passt);
        EXPECT_EQ(fs::exists(inst.projekt() / "KtAnschluss"), fall.passt);
        EXPECT_EQ(fenster.fertigvektor[4], fall.passt);
        // The project has to be released, as the next case opens the same one again.
        fenster.unload();
    }
}

// ------------------------------------------------------------------------------- layout

class ZProjektSprachen : public ::testing::TestWithParam<const char*> {};

TEST_P(ZProjektSprachen, TextsCompleteAndEveryRowFits) {
    Duoinstallation inst;
    inst.übergeben("Meier, Anna", GetParam());
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // The project has no base data, so the type is set by hand; without it tab 5 would only give a
    // message and its row would not be checked.
    fenster.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    // The steps build on one another within the same window. The empty first step checks the
    // layout right after the start, and the last one closes the bridge row again.
    for (const std::vector<int16_t>& folge :
         std::vector<std::vector<int16_t>>{{}, {1}, {4}, {5}, {51}, {2}}) {
        for (int16_t tab : folge) press(fenster.tastenreihe(tab));
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
    }
    // These are the messages the window can need. A number the language file lacks would show up
    // as a text with "fehlt/missing" in it.
    for (int16_t n :
         {8,   9,   10,  11,  18,  25,  62,  100, 110, 150, 151, 153, 161, 163, 164,  165,  166,
          169, 171, 172, 173, 175, 176, 178, 243, 250, 990, 992, 993, 995, 999, 1000, 1001, 1002})
        EXPECT_EQ(Duoinstallation::text(n).find("fehlt/missing"), std::string::npos) << n;
    // Every caption of the window comes from the language file.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 41, 42, 51, 52, 53, 54, 55, 56})
        EXPECT_FALSE(fenster.tastenreihe(i)->text().isEmpty()) << i;
    // A window that fell back on the German captions would pass the checks above, so the other
    // languages must differ from one known German text.
    if (std::string(GetParam()) != "D") {
        EXPECT_NE(fenster.tastenreihe(0)->text().toStdString(), "Basis");
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, ZProjektSprachen, ::testing::Values("D", "E", "F"));

// The sample's connection chapter printed into a PDF file with the window's own connection
// drawings, read back as text.
TEST(AnschlussAusgabe, SamplePageAsPdfThroughTheMainWindow) {
    bericht::test::Kapiteltest l("Zweiträger", 1);
    // The words looked for below are German, so the print language is fixed here.
    l.z.projekt.printersprache = "D";
    common::combodateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "Combo.D");
    ZProjekt fenster;
    // The chapter draws through the window that called it. This one is built but not loaded, which
    // is enough for its drawing routines.
    l.z.rufendeform = &fenster;
    const fs::path pdf = l.ordner.path() / "anschluss.pdf";
    l.pdf([](Berichtszustand& b) { bericht::AnschlussAusgabe(b, 2); }, pdf);
    // With the environment variable set, the page is also copied to that folder for looking at. An
    // older copy is replaced, so repeated runs do not fail.
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ordner) / "Anschluss.pdf",
                      fs::copy_options::overwrite_existing);
    // The window keeps the girder's section type for its drawings.
    EXPECT_EQ(fenster.qtyp.wert(), 11);
    // The test needs the program pdftotext on the path. "-layout" keeps the arrangement of the
    // page and "-" sends the text to standard output.
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    // This is also false when the program could not be started, so the test then stops here and
    // does not search an empty text.
    ASSERT_TRUE(p.waitForFinished(20000));
    const std::string text = p.readAllStandardOutput().toStdString();
    for (const char* s : {"Kopfträgeranschluss", "Lochkoordinaten", "nZ4", "BL =", "Schraubengüte",
                          "Schraubengruppe", "659927.50", "459.86", "537.34", "Schweißnähte",
                          "Gurtnähte a =", "P1"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

}  // namespace
}  // namespace torvel::duo
