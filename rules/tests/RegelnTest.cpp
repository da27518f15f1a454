// The rules editor window in a temporary installation: start and locks, the section-form page
// with its rule set, the printout on the recorder, the fatigue page with its weld table.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Sprachreste.h"
#include "common/tests/Zahlfeldprobe.h"
#include "drawings/Prinzipskizzen.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/PictureBox.h"
#include "platform/RecorderOutput.h"
#include "platform/Twips.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/LayoutCheck.h"
#include "rules/Nahtdaten.h"
#include "rules/Regeldruck.h"
#include "rules/Regeln.h"
#include "rules/tests/Dateizeilen.h"
#include "rules/tests/Regelinstallation.h"

namespace torvel::rules {
namespace {

namespace fs = std::filesystem;
using test::Editor;
using test::Regelinstallation;
using test::zeilen;

// laden() reports failure by returning false. A caller that ignores the result would go on with a
// window that has no user, language or locks.
TEST(RegelnStart, WithoutTheHandOverFileTheProgramEnds) {
    Regelinstallation inst;
    fs::remove(inst.daten() / "inifile2");
    Regeln fenster;
    EXPECT_FALSE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.wasShown("Start nur/only via Torvel"));
}

// The user name names the work folder: one that is not a single folder inside the data folder
// is refused before any folder, lock or hand-over is made of it.
TEST(RegelnStart, AUserNameThatIsNotOneFolderIsRefused) {
    // Taken as paths, "../fremd" would lead out of the data folder and "a/b" into a folder below
    // another one, while ".." and the empty name would stand for the parent and for the data
    // folder itself. The checks below look for traces of the first two.
    for (const char* name : {"../fremd", "a/b", "..", ""}) {
        SCOPED_TRACE(name);
        Regelinstallation inst;
        inst.übergeben(name);
        Regeln fenster;
        EXPECT_FALSE(fenster.laden());
        // Exactly one message: the refusal ends the start, and no later step adds a report of its
        // own.
        ASSERT_EQ(inst.dialoge.shown().size(), 1u);
        EXPECT_EQ(inst.dialoge.shown()[0].text, "Start nur/only via Torvel");
        EXPECT_EQ(inst.dialoge.shown()[0].style, platform::vbCritical);
        EXPECT_FALSE(fs::exists(inst.installation() / "fremd"));
        EXPECT_FALSE(fs::exists(inst.daten() / "a"));
        // The hand-over is used up by the refused start and not written back, unlike the start
        // that fails on a held lock.
        EXPECT_FALSE(fs::exists(inst.daten() / "inifile2"));
        // The refused window still lives here, so a lock it had taken would still be held. That
        // tryLock succeeds therefore shows that the start stopped before locking.
        platform::FileLock regeln(inst.regeln("RegelnET") / "handle.tmp");
        EXPECT_TRUE(regeln.tryLock());
    }
}

// Editor has already run laden() in its constructor, so the test checks the state the start leaves
// behind: hand-over consumed, work folder made, no page open and no message shown.
TEST(RegelnStart, TakesUserLanguageCaptionsAndBothLocks) {
    Editor e;
    ASSERT_TRUE(e.geladen);
    EXPECT_EQ(e.fenster.Bearbeiter, "Meier, Anna");
    EXPECT_FALSE(fs::exists(e.inst.daten() / "inifile2"));
    EXPECT_TRUE(fs::is_directory(e.inst.daten() / "Meier, Anna"));
    EXPECT_EQ(e.fenster.tastenreihe(9)->text().toStdString(), "Zurück");
    // -1 stands for no page chosen yet; pressing the first page button makes it 0.
    EXPECT_EQ(e.fenster.tastenindex, -1);
    EXPECT_TRUE(e.inst.dialoge.shown().empty());
    for (const char* ordner : {"RegelnET", "RegelnZT"}) {
        // The probe is a second lock object on the same file. Its tryLock must fail for as long as
        // the editor is open.
        platform::FileLock andere(e.inst.regeln(ordner) / "handle.tmp");
        EXPECT_FALSE(andere.tryLock()) << ordner;
    }
    // The start makes no lock file in the folder of the third family, so two locks cover the
    // editor.
    EXPECT_FALSE(fs::exists(e.inst.regeln("RegelnWK") / "handle.tmp"));
}

TEST(RegelnStart, EveryLanguageHasItsCaptionsMessagesAndPrintTexts) {
    const struct {
        const char* sprache;
        const char* zurück;
    } fälle[] = {{"D", "Zurück"}, {"E", "Back"}, {"F", "Retour"}};
    // Each language gets a fresh installation and a fresh window, because the hand-over that
    // carries the language is consumed by the start.
    for (const auto& f : fälle) {
        Regelinstallation inst;
        inst.übergeben("Meier, Anna", f.sprache);
        // Form7 is not among the names Regelinstallation hands to its base, so the test writes a
        // one-line file for the language under test.
        std::ofstream(inst.daten() / "TEXTE" / (std::string("Form7.") + f.sprache),
                      std::ios::binary)
            << "\"#1\"\r\n";
        Regeln fenster;
        ASSERT_TRUE(fenster.laden()) << f.sprache;
        EXPECT_TRUE(inst.dialoge.shown().empty()) << f.sprache;
        EXPECT_EQ(fenster.tastenreihe(9)->text().toStdString(), f.zurück);
        // text() is asked by number and without a language, so the loop must follow laden(). A
        // result holding "fehlt/" counts as a missing text. The numbers have gaps, and a new
        // message number must be added here to be covered.
        for (int16_t nummer :
             {1,  2,  4,  5,  6,  7,  9,  10, 11, 12, 13,  14,  15,  16,  17,  18,   19,   20,  21,
              22, 23, 25, 26, 27, 28, 29, 30, 32, 33, 34,  35,  36,  37,  38,  39,   40,   49,  50,
              51, 53, 54, 55, 56, 64, 65, 70, 71, 72, 112, 990, 993, 994, 999, 1000, 1001, 1002}) {
            EXPECT_EQ(Regelinstallation::text(nummer).find("fehlt/"), std::string::npos)
                << f.sprache << nummer;
        }
        // The print texts have a numbering of their own, separate from the messages above, and a
        // missing one is recognised by being empty.
        for (int nummer :
             {1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
            EXPECT_FALSE(common::drucktext(nummer).empty()) << f.sprache << nummer;
    }
}

// A damaged plate or stiffener table lists what stands before the damage, and the start
// names the file and the record where the reading stopped, as the database editor does.
TEST(RegelnStart, DamagedMaterialTablesAreListedAsFarAsTheyReadAndReported) {
    // Record 2 announces two offers and has one.
    const std::string bleche =
        "5,2\r\n\"S235JR,EN10025-2\",880,2500,12000\r\n"
        "\"S355J2,EN10025-2\",940,2500,12000\r\n"
        "6,2\r\n\"S460N,EN10025-3\",1250,2500,12000\r\n";
    // Record 2 stops after L2.
    const std::string steifen =
        "\"Werk\"\r\n\"01.02.2026\"\r\n\"50\"\r\n\"50\"\r\n\"5\"\r\n\"5\"\r\n"
        "\"50*50*5  (5)\"\r\n\"80\"\r\n\"80\"\r\n";
    // The last two columns are the expected list lengths. The damaged plate table gives 2 entries,
    // the two offers of record 1; the single offer of the incomplete record 2 is dropped with its
    // record. The damaged stiffener table gives 1 entry. A table left whole gives 4 materials or
    // 13 profiles.
    const struct {
        const char* was;
        bool blechschaden, steifenschaden;
        int werkstoffe, steifenprofile;
    } fälle[] = {{"plates", true, false, 2, 13},
                 {"stiffeners", false, true, 4, 1},
                 {"both", true, true, 2, 1}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        Regelinstallation inst;
        const fs::path material = inst.daten() / "DATENBANK" / "Material";
        // The damaged tables replace the installation's own before the window starts, since
        // laden() is what reads and reports them.
        if (f.blechschaden)
            std::ofstream(material / "Blechdickendaten", std::ios::binary) << bleche;
        if (f.steifenschaden) std::ofstream(material / "Steifendaten", std::ios::binary) << steifen;
        Regeln fenster;
        ASSERT_TRUE(fenster.laden());
        // The expected report for one table: text 993, the file's path, then text 994 with the
        // number of the record where reading stopped. Both damaged tables break in record 2, so
        // the 2 is fixed. The path comes from the window, hence the call after laden().
        const auto bericht = [&](const char* tabelle) {
            return Regelinstallation::text(993) + " \r\n" +
                   (fenster.pathdbmaterial / tabelle).string() + "\r\n" +
                   Regelinstallation::text(994) + " 2";
        };
        std::vector<std::string> berichte;
        if (f.blechschaden) berichte.push_back(bericht("Blechdickendaten"));
        if (f.steifenschaden) berichte.push_back(bericht("Steifendaten"));
        std::string erwartet;
        // Two damaged tables are reported in one message, plates before stiffeners, with a line
        // break between the two parts and none in front of the first.
        for (const std::string& b : berichte) erwartet += (erwartet.empty() ? "" : "\r\n") + b;
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{erwartet});
        EXPECT_EQ(fenster.WstListe(0)->count(), f.werkstoffe);
        // The five stiffener lists are filled from the same table, so damage to it shortens each
        // of them alike.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(fenster.StList(k)->count(), f.steifenprofile) << k;
    }
}

// Both windows work in the installation of the first one. The first start used up the hand-over
// file, so it has to be written again before the second can get as far as the locks.
TEST(RegelnStart, SecondEditorGoesBackToTheLauncherAndTheFirstKeepsItsLocks) {
    Editor erstes;
    ASSERT_TRUE(erstes.geladen);
    erstes.inst.übergeben();
    Regeln zweites;
    EXPECT_FALSE(zweites.laden());
    const std::string sperre = (erstes.inst.regeln("RegelnET") / "handle.tmp").string();
    // The message names the lock file that could not be taken, here the one in RegelnET.
    EXPECT_TRUE(erstes.inst.dialoge.wasShown(Regelinstallation::text(999) + " " + sperre));
    EXPECT_EQ(zeilen(erstes.inst.daten() / "inifile2"),
              (std::vector<std::string>{"\"Meier?? Anna\"", "\"D\""}));
    // Checked after the second start has failed: giving up must not release or delete the lock of
    // the editor that is still running.
    platform::FileLock andere(sperre);
    EXPECT_FALSE(andere.tryLock());
}

TEST(RegelnStart, LockLeftBehindByACrashIsTaken) {
    Regelinstallation inst;
    // The file exists but nobody holds it. The lock is the hold on the file and not its presence,
    // so a leftover file must not stop the start.
    std::ofstream(inst.regeln("RegelnET") / "handle.tmp") << "";
    Regeln fenster;
    EXPECT_TRUE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

TEST(Querschnittsseite, EachFamilyListsItsForms) {
    Editor e;
    bedienung::press(e.fenster.tastenreihe(0));
    // For each family the number of forms, one code that must be offered and one that must not.
    // Code 35 is used both ways: the second family has it and the third does not, so a list that
    // kept the forms of the family before would be noticed.
    const struct {
        Familie familie;
        int anzahl;
        int16_t enthalten, fehlt;
    } fälle[] = {
        {Familie::Eintr, 6, 3, 11}, {Familie::Zweitr, 24, 35, 211}, {Familie::Wkatz, 36, 225, 35}};
    for (const auto& f : fälle) {
        e.fenster.Kranoption1(static_cast<int>(f.familie))->setChecked(true);
        EXPECT_EQ(e.fenster.Querschnitt->count(), f.anzahl);
        EXPECT_GE(e.fenster.Querschnitt->findData(f.enthalten), 0);
        // findData returns -1 for a code that is not in the list.
        EXPECT_LT(e.fenster.Querschnitt->findData(f.fehlt), 0);
        EXPECT_FALSE(e.fenster.Querschnitt->isHidden());
    }
}

// The forms of list 1 the family is offered, up to the first record that cannot be read whole.
TEST(Querschnittsseite, TheFormListIsTheComboFilesList1UpToTheFirstDamagedRecord) {
    for (const platform::test::Combofall& fall : platform::test::combofälle(1, 2, 5, 2)) {
        SCOPED_TRACE(fall.name);
        Editor e;
        // The file is replaced after the start and before a family is chosen. The result therefore
        // also shows that the form list is read at the choice and not kept from the start.
        std::ofstream(e.inst.daten() / "TEXTE" / "Combo.D", std::ios::binary | std::ios::trunc)
            << fall.inhalt;
        bedienung::press(e.fenster.tastenreihe(0));
        e.fenster.Kranoption1(static_cast<int>(Familie::Eintr))->setChecked(true);
        EXPECT_EQ(platform::test::listeninhalt(*e.fenster.Querschnitt), fall.erwartet);
        // A damaged record ends the list without a message; a missing file, tested below, is
        // reported.
        EXPECT_TRUE(e.inst.dialoge.shown().empty());
    }
    Editor e;
    std::filesystem::remove(e.inst.daten() / "TEXTE" / "Combo.D");
    bedienung::press(e.fenster.tastenreihe(0));
    e.fenster.Kranoption1(static_cast<int>(Familie::Eintr))->setChecked(true);
    EXPECT_TRUE(e.inst.dialoge.wasShown("Combo.D fehlt/missing!"));
    EXPECT_EQ(e.fenster.Querschnitt->count(), 0);
}

// Choosing the form is enough to fill the page: the rule texts, the fixed values, the ticks and
// the visibility of the lists all follow from the stored file of code 35.
TEST(Querschnittsseite, ChoosingAFormReadsItsStoredRuleSet) {
    Editor e;
    e.form(Familie::Zweitr, 35);
    Regeln& f = e.fenster;
    EXPECT_EQ(f.qtyp.wert(), 35);
    EXPECT_EQ(f.Abhängigkeitsregel()->text().toStdString(),
              "AS=BO-50-2*TS, TO=>TU, If (HS=>1500) then TS=>8");
    EXPECT_EQ(f.BreitenRegel(0)->text().toStdString(), "400-1000(50)");
    EXPECT_EQ(e.feld("quersteifenabstand")->text().toStdString(), "2000");
    // The form decides which stiffener lists are shown: for code 35 the first and third, but not
    // the second.
    EXPECT_FALSE(f.StList(1)->isHidden());
    EXPECT_TRUE(f.StList(2)->isHidden());
    EXPECT_FALSE(f.StList(3)->isHidden());
    EXPECT_TRUE(f.WstListe(3)->isHidden());
    // The number in brackets is the rank of a ticked stiffener and not part of its name.
    EXPECT_EQ(f.StList(1)->item(3)->text().toStdString(), "50*50*5  (1)");
    EXPECT_EQ(f.WstListe(0)->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(f.Prinzip->isHidden());
    // Filling the boxes from the file must not count as an edit, otherwise leaving a page that was
    // merely looked at would be refused.
    EXPECT_FALSE(f.change);
}

// Accept does three things in turn that are checked here: the file is written, the rule set is
// printed and the page is reset.
TEST(Querschnittsseite, AcceptWritesTheRuleSetPrintsItAndClearsThePage) {
    Editor e;
    e.form(Familie::Zweitr, 35);
    Regeln& f = e.fenster;
    f.BreitenRegel(0)->setText("300-500(50),600,700");
    f.Festwert(2)->setText("1.5");
    // The flag is set directly, so the test does not rest on how changing a box from code raises
    // it.
    f.change = true;
    bedienung::press(f.Übernehmen);
    const std::vector<std::string> datei = zeilen(quregelpfad(e.inst.regeln("RegelnZT"), 35));
    ASSERT_GT(datei.size(), 8u);
    // Entries of the stored file are found by their position, counted from 0 here: the first width
    // rule is at 1 and fixed value 2 at 10. Moving an entry shifts what both editor and test read.
    EXPECT_EQ(datei[1], "\"300-500(50),600,700\"");
    EXPECT_EQ(datei[10], "\"1.5\"");
    EXPECT_NE(e.inst.drucker->findText("BU [mm]:"), nullptr);
    // The printout expands the rule: 300-500(50) gives 300, 350, 400, 450 and 500, then the single
    // values 600 and 700 follow.
    EXPECT_NE(e.inst.drucker->findText("300; 350; 400; 450; 500; 600; 700"), nullptr);
    // The dependency rule is printed in a uniform spelling. The page shows "If (HS=>1500) then
    // TS=>8"; the printout has the keywords in capitals and no blank before the bracket.
    EXPECT_NE(e.inst.drucker->findText("IF(HS=>1500) THEN TS=>8"), nullptr);
    // The page is cleared; the frequency targets go back to their start values.
    EXPECT_TRUE(f.BreitenRegel(0)->text().isEmpty());
    EXPECT_EQ(f.BreitenRegel(1)->text().toStdString(), "400-1000(50)");
    // The 1.5 entered above is gone from the page although it is in the file, so the start value
    // is set anew and not left over.
    EXPECT_EQ(f.Festwert(2)->text().toStdString(), "1.2");
    EXPECT_EQ(f.Festwert(3)->text().toStdString(), "2.2");
    EXPECT_TRUE(f.Prinzip->isHidden());
    EXPECT_FALSE(f.change);
}

// Three refusals at different levels follow one another, and the file is compared after each: an
// empty rule the page needs, a fixed value its own box refuses, and a dependency rule without AS.
TEST(Querschnittsseite, ARefusedRuleSetIsNotWritten) {
    Editor e;
    const fs::path datei = quregelpfad(e.inst.regeln("RegelnZT"), 35);
    const std::vector<std::string> vorher = zeilen(datei);
    e.form(Familie::Zweitr, 35);
    Regeln& f = e.fenster;
    f.Dickenregel(2)->clear();
    f.change = true;
    bedienung::press(f.Übernehmen);
    EXPECT_TRUE(e.inst.gezeigt(23));
    EXPECT_EQ(zeilen(datei), vorher);
    // After a refusal the page stays open with its edits and stays marked as changed, so the user
    // can correct it and press Accept again.
    EXPECT_FALSE(f.Prinzip->isHidden());
    EXPECT_TRUE(f.change);

    // A value its box refuses: the box's message and the focus, before the page's checks.
    e.inst.dialoge.clear();
    // The first fault is mended before the next is made, so that the single message expected below
    // can come from fixed value 1 alone.
    f.Dickenregel(2)->setText("6-12");
    f.Festwert(1)->setText("0");
    bedienung::press(f.Übernehmen);
    EXPECT_EQ(e.inst.dialoge.texts(), std::vector<std::string>{Regelinstallation::text(4)});
    EXPECT_EQ(zeilen(datei), vorher);

    e.inst.dialoge.clear();
    f.Festwert(1)->setText("500");
    // The rule is well formed but assigns nothing to AS. The message is text 32 followed by the
    // name that lacks its assignment.
    f.Abhängigkeitsregel()->setText("TO=>TU");
    bedienung::press(f.Übernehmen);
    EXPECT_TRUE(e.inst.dialoge.wasShown(Regelinstallation::text(32) + " AS"));
    EXPECT_EQ(zeilen(datei), vorher);
}

TEST(Querschnittsseite, ARefusedRuleTextIsReplacedAndKeepsTheFocus) {
    Editor e;
    e.form(Familie::Eintr, 3);
    Regeln& f = e.fenster;
    f.show();
    f.activateWindow();
    // Focus changes are delivered only to an active window. Without this wait the checks on
    // leaving a box could fail or never run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* bu = f.BreitenRegel(0);
    const QString vorher = bu->text();
    bu->setFocus();
    // A trailing minus leaves the rule incomplete. Typing through key events, unlike setText, also
    // raises the change flag as a user's input would.
    QTest::keyClicks(bu, "-");
    EXPECT_TRUE(f.change);
    f.Dickenregel(0)->setFocus();
    // The event loop needs a moment after the focus change, so that the message, the old text and
    // the returned focus are in place before they are checked.
    QTest::qWait(20);
    EXPECT_TRUE(e.inst.gezeigt(16));
    EXPECT_EQ(bu->text(), vorher);
    EXPECT_TRUE(bu->hasFocus());

    // Enter on an accepted rule moves on to the next box.
    QTest::keyClick(bu, Qt::Key_Return);
    EXPECT_TRUE(f.Dickenregel(0)->hasFocus());
    f.change = false;
    f.hide();
}

// The arrow keys move between the rule boxes in page order: up from the first width rule stays
// put, down goes to the first thickness rule, and up from the dependency rule reaches the last
// thickness rule.
TEST(Querschnittsseite, KeysWalkTheRuleBoxesAndFixedValuesAreChecked) {
    Editor e;
    e.form(Familie::Eintr, 3);
    Regeln& f = e.fenster;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.BreitenRegel(0)->setFocus();
    QTest::keyClick(f.BreitenRegel(0), Qt::Key_Up);
    EXPECT_TRUE(f.BreitenRegel(0)->hasFocus());
    QTest::keyClick(f.BreitenRegel(0), Qt::Key_Down);
    EXPECT_TRUE(f.Dickenregel(0)->hasFocus());
    f.Abhängigkeitsregel()->setFocus();
    QTest::keyClick(f.Abhängigkeitsregel(), Qt::Key_Up);
    EXPECT_TRUE(f.Dickenregel(2)->hasFocus());
    // Walking through the boxes is not an edit.
    EXPECT_FALSE(f.change);

    // The web angle takes zero and negative values, the deflection target does not.
    f.Festwert(0)->setFocus();
    f.Festwert(0)->setText("-5");
    f.Festwert(4)->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(f.Festwert(4)->hasFocus());
    EXPECT_TRUE(e.inst.dialoge.shown().empty());
    f.Festwert(1)->setFocus();
    // The typed comma is turned into a point, so 750 followed by ",5" reads 750.5.
    QTest::keyClicks(f.Festwert(1), ",5");
    EXPECT_EQ(f.Festwert(1)->text().toStdString(), "750.5");
    f.Festwert(1)->selectAll();
    QTest::keyClicks(f.Festwert(1), "0");
    f.Festwert(8)->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(e.inst.gezeigt(4));
    // The value given back is the one the box had when it got the focus. That is 750, not the
    // 750.5 typed in between and never confirmed by leaving the box.
    EXPECT_EQ(f.Festwert(1)->text().toStdString(), "750");
    EXPECT_TRUE(f.Festwert(1)->hasFocus());
    f.change = false;
    f.hide();
}

TEST(Querschnittsseite, TheDependencyRuleShowsTheMessagesOfAllThreeChecks) {
    Editor e;
    e.form(Familie::Eintr, 3);
    Regeln& f = e.fenster;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* regel = f.Abhängigkeitsregel();
    regel->setFocus();
    // The rule has a fault for each check: XX is not a known name, AS gets no value, and ST2 is
    // refused here. The messages come in that order, each with the name it is about.
    regel->setText("XX=5, ST2=1");
    f.Dickenregel(2)->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(e.inst.dialoge.texts(),
              (std::vector<std::string>{Regelinstallation::text(20) + " XX",
                                        Regelinstallation::text(32) + " AS",
                                        Regelinstallation::text(20) + " ST2"}));
    EXPECT_TRUE(regel->hasFocus());
    // A refused dependency rule keeps the typed text, unlike a width rule, which gets its old text
    // back. A long rule can so be corrected in place.
    EXPECT_EQ(regel->text().toStdString(), "XX=5, ST2=1");

    // The window's validate finds the box by its text and runs grammar and assignments.
    e.inst.dialoge.clear();
    bool cancel = false;
    // Called directly, validate gives two messages where leaving the box gave three.
    f.validate(cancel, regel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(e.inst.dialoge.texts().size(), 2u);
    regel->setText("AS=BU-100-2*TS");
    f.validate(cancel, regel);
    // cancel still holds true from the call before, so this also shows that validate resets it for
    // an accepted rule.
    EXPECT_FALSE(cancel);
    f.change = false;
    f.hide();
}

TEST(Querschnittsseite, TickedStiffenersAreRankedInListOrder) {
    Editor e;
    e.form(Familie::Eintr, 3);
    QListWidget* liste = e.fenster.StList(1);
    // The stored rule set brings ticks of its own. They are taken away first so that the ranks
    // start from a known state.
    for (int i = 0; i < liste->count(); ++i) liste->item(i)->setCheckState(Qt::Unchecked);
    // Ticked in reverse on purpose: entry 2 first, then entry 0. Entry 0 still gets rank 1 and
    // entry 2 rank 2, because the rank follows the place in the list and not the order of the
    // clicks.
    liste->item(2)->setCheckState(Qt::Checked);
    liste->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(liste->item(0)->text().toStdString(), "40*40*4  (1)");
    EXPECT_EQ(liste->item(2)->text().toStdString(), "45*45*5  (2)");
    // Unticking closes the gap: entry 0 loses its number and entry 2 moves up from 2 to 1.
    liste->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(liste->item(0)->text().toStdString(), "40*40*4");
    EXPECT_EQ(liste->item(2)->text().toStdString(), "45*45*5  (1)");
    EXPECT_TRUE(e.fenster.change);
}

TEST(Querschnittsseite, ARailFromTheListIsStoredWithItsTag) {
    Editor e;
    e.form(Familie::Zweitr, 15);
    Regeln& f = e.fenster;
    // The rail list and fixed value 11 belong to a rail that does not co-act, so the tick must go
    // before a rail can be chosen.
    f.control<QCheckBox>("schienemittragend")->setChecked(false);
    EXPECT_FALSE(f.findControl("ASchieneOP")->isHidden());
    EXPECT_FALSE(f.Festwert(11)->isHidden());
    // Choosing a rail fills three fixed values from the rail table: 65, 75 and 87.5 for the A65.
    e.combo("ASchieneOP")->setCurrentText("A65");
    EXPECT_EQ(f.Festwert(10)->text().toStdString(), "65");
    EXPECT_EQ(f.Festwert(9)->text().toStdString(), "75");
    EXPECT_EQ(f.Festwert(4)->text().toStdString(), "87.5");
    bedienung::press(f.Übernehmen);
    const std::vector<std::string> datei = zeilen(quregelpfad(e.inst.regeln("RegelnZT"), 15));
    ASSERT_GT(datei.size(), 19u);
    // The value 65 shown in the box is stored as -65 for the rail that does not co-act, and its
    // tag and area follow in the next two entries. Code that reads this entry has to reckon with
    // the sign.
    EXPECT_EQ(datei[17], "\"-65\"");
    EXPECT_EQ(datei[18], "\"A65\"");
    EXPECT_EQ(datei[19], "\"5490\"");  // the area of the A65

    // Read back, the stored values stand, not those of the rail list.
    std::vector<std::string> geändert = datei;
    // The rail table says 75 for this value. Writing 80 into the file makes the two sources
    // differ, so the check after reading shows which one won.
    geändert[16] = "\"80\"";
    test::schreibezeilen(quregelpfad(e.inst.regeln("RegelnZT"), 15), geändert);
    // Accept has cleared the page, so choosing the form again reads the changed file from disk.
    f.Querschnitt->setCurrentIndex(f.Querschnitt->findData(15));
    EXPECT_EQ(e.combo("ASchieneOP")->currentText().toStdString(), "A65");
    EXPECT_EQ(f.Festwert(9)->text().toStdString(), "80");
    // The tick is off again after reading, so the state of the rail survives the way through the
    // file.
    EXPECT_FALSE(f.control<QCheckBox>("schienemittragend")->isChecked());
    EXPECT_FALSE(f.Festwert(11)->isHidden());

    // Co-acting again: the list goes, the rail values stay.
    f.control<QCheckBox>("schienemittragend")->setChecked(true);
    EXPECT_TRUE(f.findControl("ASchieneOP")->isHidden());
    // The hidden list falls back to its neutral entry. The values must not follow it, or the 80
    // and 65 would be lost.
    EXPECT_EQ(e.combo("ASchieneOP")->currentText().toStdString(), "A-Sch");
    EXPECT_EQ(f.Festwert(9)->text().toStdString(), "80");
    EXPECT_EQ(f.Festwert(10)->text().toStdString(), "65");
}

TEST(Querschnittsseite, AnotherFamilyIsRefusedWhileThePageHoldsEdits) {
    Editor e;
    e.form(Familie::Zweitr, 35);
    e.fenster.change = true;
    // A real press is used so that the click takes the way through the refusal: message 9 appears
    // and the rule folder stays that of the family whose edits are open.
    bedienung::press(e.fenster.Kranoption1(1));
    EXPECT_TRUE(e.inst.gezeigt(9));
    EXPECT_EQ(e.fenster.pathdbregeln, e.inst.regeln("RegelnZT"));
}

// Every number box of a loaded rule set and of a weld of the fatigue table, typed over at the
// keyboard with what is no number or not finite: each keeps its value, and Accept writes the
// rules as an Accept after typing the values again wrote them.
TEST(Regelzahlfelder, EveryNumberBoxKeepsItsValueAndTheRulesStay) {
    Editor e;
    QApplication::setActiveWindow(&e.fenster);
    // Two ways to open a page: the section page with a stored form, and the fatigue page with weld
    // 1 chosen, whose number boxes are filled from the table.
    const std::vector<std::function<void()>> öffnen = {
        [&] { e.form(Familie::Zweitr, 35); },
        [&] {
            e.ermüdung(Familie::Zweitr);
            e.naht(1);
        },
    };
    for (const auto& seite : öffnen) {
        seite();
        // The comparison starts from a folder that Accept itself has written after retyping.
        // Comparing with the installation's files would also report mere differences of spelling.
        common::test::zahlfeldernachtippen();
        bedienung::press(e.fenster.Übernehmen);
        const auto gespeichert = common::test::ordnerinhalt(e.inst.regeln("RegelnZT"));
        // Accept has cleared the page, so it is opened again before the boxes are tried.
        seite();
        // The lower bound guards against a page on which no number boxes are found, which would
        // let the test pass without checking anything.
        EXPECT_GE(common::test::zahlfelderprüfen(e.inst.dialoge), 3u);
        e.inst.dialoge.clear();
        bedienung::press(e.fenster.Übernehmen);
        EXPECT_EQ(common::test::ordnerinhalt(e.inst.regeln("RegelnZT")), gespeichert);
    }
}

// Refusals one after another, typed as a user types: each box gets its own value back, and
// Accept writes the rule set as it was loaded.
TEST(Regelzahlfelder, ARefusalAfterARefusalGivesBackTheBoxsOwnValue) {
    Editor e;
    // As under modal message boxes: what waits runs while a message is shown.
    e.inst.dialoge.setModalLoop(true);
    const fs::path datei = quregelpfad(e.inst.regeln("RegelnET"), 1);
    const std::vector<std::string> vorher = zeilen(datei);
    // The two stored entries that are attacked below are pinned first: the width rule and fixed
    // value 5. A changed template would otherwise make the later comparisons misleading.
    ASSERT_EQ(vorher[1], "\"300-800(50)\"");
    ASSERT_EQ(vorher[13], "\"6\"");
    e.form(Familie::Eintr, 1);
    Regeln& f = e.fenster;
    QApplication::setActiveWindow(&f);
    ASSERT_EQ(f.Festwert(1)->text().toStdString(), "750");
    // Clears the old messages, types the text and requires at least one new message, so each
    // refusal is shown to be its own and not one left from the box before.
    const auto eintippen = [&](QLineEdit* feld, const char* text) {
        e.inst.dialoge.clear();
        ASSERT_TRUE(common::test::tippen(feld, text, &e.inst.dialoge));
        EXPECT_FALSE(e.inst.dialoge.texts().empty()) << text;
    };
    eintippen(f.Festwert(1), "abc");
    EXPECT_EQ(f.Festwert(1)->text().toStdString(), "750");
    eintippen(f.Festwert(5), "0");
    EXPECT_EQ(f.Festwert(5)->text().toStdString(), "6");
    eintippen(f.BreitenRegel(0), "300-abc(50)");
    EXPECT_TRUE(e.inst.gezeigt(13));
    EXPECT_EQ(f.BreitenRegel(0)->text().toStdString(), "300-800(50)");
    // The first box is looked at again after two more refusals: a value remembered for one box
    // must not end up in another.
    EXPECT_EQ(f.Festwert(1)->text().toStdString(), "750");
    e.inst.dialoge.clear();
    f.change = true;
    bedienung::press(f.Übernehmen);
    EXPECT_TRUE(e.inst.dialoge.texts().empty()) << e.inst.dialoge.texts()[0];
    const std::vector<std::string> danach = zeilen(datei);
    ASSERT_EQ(danach.size(), vorher.size());
    // The first entry is left out of the comparison; the rest must match exactly. The number shown
    // on failure is i + 1, the line as an editor counts it.
    for (std::size_t i = 1; i < danach.size(); ++i) EXPECT_EQ(danach[i], vorher[i]) << i + 1;
}

TEST(Regeldruck, SingleGirderFormOnTheRecorder) {
    Editor e;
    e.form(Familie::Eintr, 3);
    // The printout takes its values from the page that form() has just filled. Nothing has to be
    // accepted or written first.
    e.fenster.regelsatzausgabe(3, false);
    const platform::RecorderOutput& r = *e.inst.drucker;
    for (const char* text : {"Konstruktionsregeln", "HK", "UO", "St1", "St5", "U0",
                             "TS [mm]:", "5; 6; 8; 10", "IF(BU=>600) THEN TS=>6", "AS=BU-100-2*TS",
                             "TU=>TO", "ST1:  HB =  66% HS", "ST5:  HB =  50% HS"}) {
        EXPECT_NE(r.findText(text, true), nullptr) << text;
    }
    EXPECT_EQ(r.findText("Schiene:"), nullptr);
    const platform::DrawOp* titel = r.findText("Konstruktionsregeln");
    ASSERT_NE(titel, nullptr);
    EXPECT_DOUBLE_EQ(titel->pageX, 20);
    EXPECT_EQ(titel->fontSize, 20);
    // The sketch stands 136 mm right of the page edge: its top flange starts at x 8.
    bool flansch = false;
    // The sketch's own x of 8 plus the shift of 136 gives 144 on the page. The search wants an
    // unfilled box at exactly that corner, so moving the sketch or changing its origin shows up
    // here.
    for (const platform::DrawOp& op : r.opsOf(platform::DrawOp::Kind::Box))
        flansch = flansch || (op.pageX == 144 && op.pageY == 17 && !op.filled);
    EXPECT_TRUE(flansch);
}

TEST(Regeldruck, AngleTrolleyFormWithASecondRail) {
    Editor e;
    e.form(Familie::Wkatz, 212);
    // The second argument chooses the angle trolley's layout. It has to go with the family: true
    // for the third family, false for the other two.
    e.fenster.regelsatzausgabe(212, true);
    const platform::RecorderOutput& r = *e.inst.drucker;
    for (const char* text : {"UU", "Höhe2", "Breite2", "a Obergurt 1 =", "TS2", "St1"})
        EXPECT_NE(r.findText(text, true), nullptr) << text;
    // The height label and the web slope belong to other forms and must not appear for this one.
    EXPECT_EQ(r.findText("HK"), nullptr);
    EXPECT_EQ(r.findText("Stegneigung"), nullptr);
}

TEST(Regeldruck, FrequenciesArePrintedAsTheLowerBoundsTheEditorSets) {
    Editor e;
    e.form(Familie::Eintr, 3);
    e.feld("Festwert", 3)->setText("2.2");
    e.feld("Festwert", 2)->setText("1.2");
    e.fenster.regelsatzausgabe(3, false);
    const platform::RecorderOutput& r = *e.inst.drucker;
    const struct {
        const char* label;
        const char* wert;
    } zeilen[] = {{"Eigenfrequenz vertikal", "2.2  [Hz]"},
                  {"Eigenfrequenz horizontal", "1.2  [Hz]"}};
    for (const auto& z : zeilen) {
        const platform::DrawOp* label = r.findText(z.label);
        ASSERT_NE(label, nullptr) << z.label;
        // Collects the row the label stands in: the texts on the same page whose height differs by
        // less than 0.01. Comparing the whole row in drawing order catches a wrong sign or an
        // extra text beside the value.
        std::vector<std::string> zeile;
        for (const platform::DrawOp& op : r.opsOf(platform::DrawOp::Kind::Text))
            if (op.page == label->page && std::abs(op.pageY - label->pageY) < 0.01)
                zeile.push_back(op.text);
        EXPECT_EQ(zeile, (std::vector<std::string>{z.label, "\u03bd >", z.wert}));
    }
    EXPECT_EQ(r.findText("<=", true), nullptr);
}

// Texts and arcs of the sketch of a code, drawn on the recorder.
struct Skizzeninhalt {
    std::vector<std::string> texte;
    std::size_t bögen = 0;
};

Skizzeninhalt skizze(Editor& e, int16_t code, bool winkelkatze) {
    // The recorder is emptied after the output has started, so that what the start may have drawn
    // is not counted as part of the sketch. The content is copied before the output ends.
    common::ausgabestart(295, false, e.fenster);
    e.inst.drucker->clear();
    drawings::zeichneprinzip(code, winkelkatze);
    Skizzeninhalt inhalt{e.inst.drucker->texts(),
                         e.inst.drucker->opsOf(platform::DrawOp::Kind::Arc).size()};
    common::ausgabeende(false);
    return inhalt;
}

// Compares whole texts: a sketch with "TS1" does not count as having "TS".
bool hat(const Skizzeninhalt& s, const std::string& text) {
    return std::find(s.texte.begin(), s.texte.end(), text) != s.texte.end();
}

TEST(Prinzipskizzen, StiffenersAndMarksByCode) {
    Editor e;
    // Each row names the texts a sketch must have and those it must not. Code 15 stands twice:
    // without the angle trolley it has no HK, with it HK is drawn, so the code alone does not
    // settle the sketch.
    const struct {
        int16_t code;
        bool winkelkatze;
        std::vector<std::string> mit, ohne;
    } fälle[] = {
        {1, false, {"U0", "HK", "AS", "TS"}, {"St1", "St3", "St5", "UO"}},
        {5, false, {"St1", "St3", "St5", "HB"}, {}},
        {36, false, {"St5", "UO"}, {"St1", "St3", "HK", "U0"}},
        {31, false, {"UO"}, {"St1", "St3", "St5"}},
        {15, false, {"St1", "St2", "St3", "St4", "TS1", "TS2"}, {"St5", "HK"}},
        {16, false, {"St1", "St5"}, {"St2", "St3", "St4"}},
        {19, false, {"St1", "St2", "St3", "St4", "St5"}, {}},
        {15, true, {"HK", "St4"}, {"St5"}},
        {115, false, {"TO", "St4"}, {"St5"}},
    };
    for (const auto& f : fälle) {
        const Skizzeninhalt s = skizze(e, f.code, f.winkelkatze);
        for (const std::string& t : f.mit) EXPECT_TRUE(hat(s, t)) << f.code << " " << t;
        for (const std::string& t : f.ohne) EXPECT_FALSE(hat(s, t)) << f.code << " " << t;
    }
    // Codes 115 and 15 differ in their arcs, two against none, which the texts alone would not
    // show.
    EXPECT_EQ(skizze(e, 115, false).bögen, 2u);
    EXPECT_EQ(skizze(e, 15, false).bögen, 0u);
    // These codes have no sketch texts. Asking for them must do no harm, since the caller passes
    // the code on as it is.
    for (auto [code, winkelkatze] :
         {std::pair{10, false}, std::pair{30, false}, std::pair{110, false}, std::pair{150, false},
          std::pair{200, true}}) {
        EXPECT_TRUE(skizze(e, static_cast<int16_t>(code), winkelkatze).texte.empty()) << code;
    }
    EXPECT_TRUE(hat(skizze(e, 225, true), "UU"));
}

TEST(Regeldruck, WordWrapEndsLinesAtABlank) {
    Editor e;
    common::ausgabestart(295, false, e.fenster);
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    // The width is measured, not fixed: "abc d" just fits and "abc de" does not, whatever the
    // metrics of the font. The break then falls inside "def" and has to go back to the blank.
    const int breite = static_cast<int>(std::ceil(a.TextWidth("abc d")));
    ASSERT_LT(breite, a.TextWidth("abc de"));
    std::string text = "abc def";
    std::string rest;
    // The first argument is both input and result: it comes back as the line that fits, and rest
    // takes what follows. The blank at the break belongs to neither.
    umbrechetext(text, breite, rest);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(rest, "def");

    text = "abcdefghijklmnop";
    // Without a blank the word is cut between characters. The three checks say that the line fits,
    // that nothing is lost, and that one more character would have been too wide, so the cut is as
    // late as possible.
    umbrechetext(text, breite, rest);
    EXPECT_LE(a.TextWidth(text), breite);
    EXPECT_EQ(text + rest, "abcdefghijklmnop");
    EXPECT_GT(a.TextWidth(text + rest.substr(0, 1)), breite);

    text = "ab\r\ncd";
    // A line break in the text ends the line although the width would allow more. The rest comes
    // back with a blank at its end, which callers that compare texts must expect.
    umbrechetext(text, 100, rest);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(rest, "cd ");
    common::ausgabeende(false);
}

TEST(Ermüdungsseite, FillingListsTheStoredWeldsAndRestoresOne) {
    Editor e;
    e.ermüdung(Familie::Zweitr);
    // The welds stored for the family, in the order of their numbers.
    EXPECT_EQ(e.nachweisliste(), (std::vector<int>{1, 2, 5, 12, 13, 14, 18, 21}));
    // Welds 7 and 23 are not offered for this family, so they cannot be chosen even by number.
    EXPECT_LT(e.combo("nahtcombo")->findData(7), 0);
    EXPECT_LT(e.combo("nahtcombo")->findData(23), 0);
    EXPECT_EQ(e.feld("SmWert", 1)->text().toStdString(), "0.063");
    EXPECT_EQ(e.fenster.SCombo(1)->currentText().toStdString(), "S3");
    e.naht(1);
    EXPECT_EQ(e.feld("Deltasigmawert")->text().toStdString(), "80");
    EXPECT_EQ(e.feld("mWert")->text().toStdString(), "3");
    EXPECT_EQ(e.feld("gammamfwert")->text().toStdString(), "1.05");
    EXPECT_FALSE(e.fenster.findControl("Nahtbild", 1)->isHidden());
    EXPECT_TRUE(e.fenster.Nahtbildgerahmt(1));
    EXPECT_FALSE(e.fenster.findControl("NahtdetailsCombo")->isHidden());
    // Showing the table and restoring a weld are not edits.
    EXPECT_FALSE(e.fenster.change);
}

// Stored sm values are checked as if typed: one that is no number or not above 0 gets its
// message and leaves the value the box showed before; one in range is taken with its class.
TEST(Ermüdungsseite, AStoredSmValueTheCheckRefusesLeavesTheOneShownBefore) {
    Editor e;
    const fs::path datei = nahtdatenpfad(e.inst.regeln("RegelnZT"));
    std::vector<std::string> z = zeilen(datei);
    ASSERT_EQ(z.size(), 247u);
    // The last three of the 247 lines hold the sm values of boxes 1 to 3. They get one text that
    // is no number, one value not above 0 and one in range.
    z[244] = "abc";
    z[245] = "-1";
    z[246] = "0.25";
    test::schreibezeilen(datei, z);
    e.ermüdung(Familie::Zweitr);
    EXPECT_TRUE(e.inst.gezeigt(1));
    EXPECT_TRUE(e.inst.gezeigt(12));
    // 0.002 is the value the box starts with, so that is what remains for the two refused entries.
    EXPECT_EQ(e.feld("SmWert", 1)->text().toStdString(), "0.002");
    EXPECT_EQ(e.feld("SmWert", 2)->text().toStdString(), "0.002");
    EXPECT_EQ(e.feld("SmWert", 3)->text().toStdString(), "0.25");
    // The class list follows the accepted value: 0.25 belongs to S5.
    EXPECT_EQ(e.fenster.SCombo(3)->currentText().toStdString(), "S5");
}

TEST(Ermüdungsseite, AccessAndHazardGiveGammaMf) {
    Editor e;
    e.ermüdung(Familie::Zweitr);
    e.naht(1);
    // The hazard alone moves the factor from the stored 1.05 to 1.0.
    e.combo("tabelle9Combo", 1)->setCurrentIndex(2);
    EXPECT_EQ(e.feld("gammamfwert")->text().toStdString(), "1.0");
    // This access does not go with the hazard chosen before. Both lists go back to their first
    // entry, not just the one touched last, and the factor becomes the 1.15 of that pair.
    e.combo("tabelle9Combo", 0)->setCurrentIndex(2);
    EXPECT_TRUE(e.inst.gezeigt(55));
    EXPECT_EQ(e.combo("tabelle9Combo", 0)->currentIndex(), 0);
    EXPECT_EQ(e.combo("tabelle9Combo", 1)->currentIndex(), 0);
    EXPECT_EQ(e.feld("gammamfwert")->text().toStdString(), "1.15");
}

TEST(Ermüdungsseite, AChoiceOfPicturesSideBySide) {
    Editor e;
    e.ermüdung(Familie::Wkatz);
    e.naht(3);
    int links = e.fenster.findControl("Nahtbild", 1)->x();
    for (int k = 1; k <= 4; ++k) {
        QWidget* bild = e.fenster.findControl("Nahtbild", k);
        EXPECT_FALSE(bild->isHidden()) << k;
        EXPECT_TRUE(bild->isEnabled()) << k;
        EXPECT_EQ(bild->x(), links) << k;
        // The next picture begins 100 twips right of the one before. The sum is made in twips and
        // turned back into pixels, because rounding each part on its own could be off by a pixel.
        links = platform::twipsToPixels(platform::pixelsToTwips(bild->x() + bild->width()) + 100);
    }
    EXPECT_TRUE(e.fenster.findControl("NahtdetailsCombo")->isHidden());
    // Picture 4 is pressed first so that the press on picture 1 has a frame to take away; one
    // picture is framed at a time.
    bedienung::press(e.fenster, "Nahtbild", 4);
    bedienung::press(e.fenster, "Nahtbild", 1);
    EXPECT_TRUE(e.fenster.Nahtbildgerahmt(1));
    for (int k = 2; k <= 4; ++k) EXPECT_FALSE(e.fenster.Nahtbildgerahmt(k));
    // The code names the weld and a picture but not the picture's place: picture 1 of weld 3 gives
    // 301, while picture 2 of weld 4 gives 403.
    EXPECT_EQ(e.fenster.nahtbildcode, 301);
    EXPECT_EQ(e.combo("NahtdetailsCombo")->count(), 2);
    // change1 marks a weld that is edited but not yet taken over. It is kept apart from change,
    // which is about the table not yet accepted.
    EXPECT_TRUE(e.fenster.change1);
    // Another weld is refused until the shown one is taken over.
    e.naht(1);
    EXPECT_TRUE(e.inst.gezeigt(56));
    // The list jumps back to weld 3, so that it keeps matching the details shown.
    EXPECT_EQ(e.combo("nahtcombo")->currentData().toInt(), 3);
}

// The welds (list 10), accesses (11) and hazards (12), and a clicked picture's details and
// conditions, up to the first record of the Combo file that cannot be read whole.
TEST(Ermüdungsseite, ItsListsAreTheComboFilesListsUpToTheFirstDamagedRecord) {
    const auto schreiben = [](const Editor& e, const std::string& inhalt) {
        std::ofstream(e.inst.daten() / "TEXTE" / "Combo.D", std::ios::binary | std::ios::trunc)
            << inhalt;
    };
    for (const auto& [liste, name, index] :
         {std::tuple{10, "nahtcombo", -1}, std::tuple{11, "tabelle9Combo", 0},
          std::tuple{12, "tabelle9Combo", 1}}) {
        for (const platform::test::Combofall& fall : platform::test::combofälle(liste, 1, 2, 9)) {
            SCOPED_TRACE(std::to_string(liste) + ": " + fall.name);
            Editor e;
            // Written before the page is opened, because opening it is what fills these three
            // lists.
            schreiben(e, fall.inhalt);
            e.ermüdung(Familie::Zweitr);
            EXPECT_EQ(platform::test::listeninhalt(*e.combo(name, index)), fall.erwartet);
            EXPECT_TRUE(e.inst.dialoge.shown().empty());
        }
    }
    for (const auto& [liste, name] :
         {std::pair{301, "NahtdetailsCombo"}, std::pair{302, "NahtbedingungenCombo"}}) {
        for (const platform::test::Combofall& fall : platform::test::combofälle(liste, 1, 2, 9)) {
            SCOPED_TRACE(std::to_string(liste) + ": " + fall.name);
            Editor e;
            e.ermüdung(Familie::Wkatz);
            e.naht(3);
            // Here the file is replaced after weld 3 has been chosen: the weld list comes from the
            // same file, and an earlier replacement would leave no weld 3 to choose. Pressing the
            // picture reads the file again.
            schreiben(e, fall.inhalt);
            bedienung::press(e.fenster, "Nahtbild", 1);
            EXPECT_EQ(platform::test::listeninhalt(*e.combo(name)), fall.erwartet);
        }
    }
}

TEST(Ermüdungsseite, WithoutTheComboFileTheListsStayEmptyAndItIsReported) {
    Editor e;
    std::filesystem::remove(e.inst.daten() / "TEXTE" / "Combo.D");
    e.ermüdung(Familie::Zweitr);
    EXPECT_TRUE(e.inst.dialoge.wasShown("Combo.D fehlt/missing!"));
    // The page still opens; the lists it could not fill are empty and not left with old entries.
    EXPECT_EQ(e.combo("nahtcombo")->count(), 0);
    EXPECT_EQ(e.combo("tabelle9Combo", 0)->count(), 0);
}

TEST(Ermüdungsseite, TakeOverDeleteAndAcceptWriteTheTable) {
    Editor e;
    e.ermüdung(Familie::Zweitr);
    e.naht(4);
    bedienung::press(e.fenster, "Nahtbild", 2);
    // Picture 2 of weld 4 must give code 403, as the row compared at the end expects it in column
    // 6.
    ASSERT_EQ(e.fenster.nahtbildcode, 403);
    e.combo("NahtdetailsCombo")->setCurrentIndex(0);
    e.combo("NahtbedingungenCombo")->setCurrentIndex(1);
    EXPECT_EQ(e.feld("Deltasigmawert")->text().toStdString(), "80");
    // Button 0 takes the shown weld over into the table in memory and button 1 deletes it. The
    // file is not touched until Accept.
    bedienung::press(e.fenster, "Ermüdungscommand2", 0);
    EXPECT_EQ(e.nachweisliste().back(), 4);
    // With the weld taken over change1 is down again, which allows the choice of weld 1 next.
    EXPECT_FALSE(e.fenster.change1);

    e.naht(1);
    bedienung::press(e.fenster, "Ermüdungscommand2", 1);
    EXPECT_EQ(e.nachweisliste().front(), 2);
    bedienung::press(e.fenster.Übernehmen);

    Nahttabelle t{};
    ASSERT_TRUE(leseNahtdaten(nahtdatenpfad(e.inst.regeln("RegelnZT")), t));
    // A 0 in column 1 marks a weld as not in the table. Deleting clears that mark, so code that
    // lists the welds must go by column 1 and not by the columns behind it.
    EXPECT_EQ(t[1][1], 0);
    EXPECT_EQ(t[1][6], 101);  // columns 5 to 8 of a deleted weld stay
    // The row of weld 4: 80, 3 and 1.15 in columns 1 to 3, the picture code in column 6, then
    // detail and condition. These two count from 1, so the list indices 0 and 1 chosen above are
    // stored as 1 and 2.
    const std::array<float, 9> naht4{0, 80, 3, 1.15f, 0, 0, 403, 1, 2};
    EXPECT_EQ(t[4], naht4);
    EXPECT_FALSE(e.fenster.change);
    EXPECT_TRUE(e.fenster.findControl("Frame_Ermüdung")->isHidden());
}

TEST(Ermüdungsseite, AnotherFamilyStartsFromItsOwnTable) {
    Editor e;
    // Without a file of its own the third family has nothing that could overwrite leftovers of the
    // family before, so anything carried over would show.
    fs::remove(nahtdatenpfad(e.inst.regeln("RegelnWK")));
    e.ermüdung(Familie::Zweitr);
    ASSERT_FALSE(e.nachweisliste().empty());
    e.fenster.Kranoption1(3)->setChecked(true);
    EXPECT_TRUE(e.nachweisliste().empty());
    // The table in memory is checked as well as the list, because Accept would write leftovers
    // from there into the wrong family's file.
    EXPECT_EQ(e.fenster.ermüdungsspeicher[1][1], 0);
    EXPECT_EQ(e.feld("SmWert", 1)->text().toStdString(), "0.002");
}

TEST(Ermüdungsseite, StressHistoryValueAndClass) {
    Editor e;
    e.ermüdung(Familie::Zweitr);
    Regeln& f = e.fenster;
    f.change = false;
    bedienung::typeInto(f.SmWert(1), "0,0021");
    EXPECT_EQ(f.SmWert(1)->text().toStdString(), "0.0021");
    EXPECT_EQ(f.SCombo(1)->currentText().toStdString(), "S01");
    EXPECT_TRUE(f.change);

    // Above the range: refused, the focus stays until a value in range is typed.
    bedienung::typeInto(f.SmWert(1), "8.01");
    EXPECT_TRUE(e.inst.gezeigt(2));
    EXPECT_TRUE(f.SmWert(1)->hasFocus());
    EXPECT_EQ(f.SCombo(1)->currentText().toStdString(), "S01");
    // A value in range is needed before the next box can be entered, as the refused one holds the
    // focus.
    bedienung::typeInto(f.SmWert(1), "0,0021");

    // Not above zero: refused with the value the box had when entered.
    bedienung::typeInto(f.SmWert(2), "0.5");
    bedienung::typeInto(f.SmWert(2), "-1");
    EXPECT_TRUE(e.inst.gezeigt(12));
    EXPECT_EQ(f.SmWert(2)->text().toStdString(), "0.5");

    f.change = false;
    // The link between value and class works both ways: entry 7 sets the 0.25 that the
    // stored-value test gets as S5.
    f.SCombo(3)->setCurrentIndex(7);
    EXPECT_EQ(f.SmWert(3)->text().toStdString(), "0.25");
    // Setting the class from code does not raise the flag.
    EXPECT_FALSE(f.change);
}

TEST(RegelnEnde, SaveWritesTheHandOverAndReleasesTheLocks) {
    Editor e;
    bedienung::press(e.fenster.tastenreihe(0));
    // Leaving by this button hands user and language back to the launcher, gives up both locks
    // with their files, and removes the user's work folder made at the start.
    bedienung::press(e.fenster.tastenreihe(9));
    EXPECT_EQ(zeilen(e.inst.daten() / "inifile2"),
              (std::vector<std::string>{"\"Meier?? Anna\"", "\"D\""}));
    EXPECT_FALSE(fs::exists(e.inst.regeln("RegelnET") / "handle.tmp"));
    EXPECT_FALSE(fs::exists(e.inst.regeln("RegelnZT") / "handle.tmp"));
    EXPECT_FALSE(fs::exists(e.inst.daten() / "Meier, Anna"));
}

TEST(RegelnEnde, SaveIsRefusedWhileThePageHoldsEdits) {
    Editor e;
    e.form(Familie::Eintr, 3);
    e.fenster.change = true;
    bedienung::press(e.fenster.tastenreihe(9));
    EXPECT_TRUE(e.inst.gezeigt(9));
    // The refusal comes before anything is handed over, so the page and the locks stay with this
    // editor.
    EXPECT_FALSE(fs::exists(e.inst.daten() / "inifile2"));
    EXPECT_EQ(e.fenster.tastenindex, 0);
}

TEST(RegelnEnde, ClosingAsksFirstAndAgainForUnsavedEdits) {
    Editor e;
    e.form(Familie::Eintr, 3);
    e.fenster.change = true;
    // Answers are used up in the order they are queued: yes to leaving, then no to losing the
    // edits. The no alone must keep the window open.
    e.inst.dialoge.queueAnswer(platform::vbYes);
    e.inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(e.fenster.unload());
    std::vector<std::string> fragen;
    for (const auto& g : e.inst.dialoge.shown())
        if (g.kind == platform::ScriptedDialogs::Kind::Window) fragen.push_back(g.text);
    ASSERT_EQ(fragen.size(), 2u);
    // The second question names the page with the edits between texts 10 and 11, here
    // "(Querschnitt)".
    EXPECT_NE(fragen[0].find(Regelinstallation::text(1000)), std::string::npos);
    EXPECT_NE(fragen[1].find(Regelinstallation::text(10) + " (Querschnitt) " +
                             Regelinstallation::text(11)),
              std::string::npos);
    // The first attempt consumed both answers, so a second attempt needs two new ones.
    e.inst.dialoge.queueAnswer(platform::vbYes);
    e.inst.dialoge.queueAnswer(platform::vbYes);
    EXPECT_TRUE(e.fenster.unload());
    EXPECT_FALSE(fs::exists(e.inst.regeln("RegelnET") / "handle.tmp"));
}

// Every section form of every family on the section page, then the fatigue page of each family,
// each checked in turn; the check gets the form's code, 0 on the fatigue page.
void jedeseite(Regeln& fenster, const std::function<void(Familie, int16_t)>& prüfen) {
    for (Familie familie : {Familie::Eintr, Familie::Zweitr, Familie::Wkatz}) {
        bedienung::press(fenster.tastenreihe(0));
        fenster.Kranoption1(static_cast<int>(familie))->setChecked(true);
        for (int eintrag = 0; eintrag < fenster.Querschnitt->count(); ++eintrag) {
            SCOPED_TRACE(fenster.Querschnitt->itemText(eintrag).toStdString());
            fenster.Querschnitt->setCurrentIndex(eintrag);
            prüfen(familie, static_cast<int16_t>(fenster.Querschnitt->itemData(eintrag).toInt()));
        }
        SCOPED_TRACE(static_cast<int>(familie));
        bedienung::press(fenster.tastenreihe(4));
        // The family is chosen on the fatigue page too, so that its own weld table and pictures
        // are shown when the check runs.
        fenster.Kranoption1(static_cast<int>(familie))->setChecked(true);
        prüfen(familie, 0);
    }
}

// Every page of every family and section form, in every language: no shown control covers
// another and every caption fits.
class RegelnAnordnung : public ::testing::TestWithParam<const char*> {};

TEST_P(RegelnAnordnung, NoControlCoversAnotherAndEveryCaptionFits) {
    Regelinstallation inst;
    inst.übergeben("Meier, Anna", GetParam());
    Regeln fenster;
    ASSERT_TRUE(fenster.laden());
    jedeseite(fenster, [&](Familie, int16_t) {
        // The helpers return the faults as texts. Comparing with an empty list makes a failure
        // print each of them, where a plain true or false would not.
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
        EXPECT_EQ(platform::test::inputFontFaults(&fenster), std::vector<std::string>{});
    });
}

INSTANTIATE_TEST_SUITE_P(Sprachen, RegelnAnordnung, ::testing::Values("D", "E", "F"));

// In English and French no German text of the editor's files shows or prints where the
// language's files translate it: every page, family and section form, and each form's printout.
class RegelnSprache : public ::testing::TestWithParam<const char*> {};

TEST_P(RegelnSprache, NoGermanTextIsShownOrPrintedWhereTheLanguageTranslatesIt) {
    Regelinstallation inst;
    inst.übergeben("Meier, Anna", GetParam());
    Regeln fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.testansicht = false;
    // The German texts to look for are gathered from the language files themselves, taking the
    // tested language into account, so a new text is covered without a change here.
    const auto deutsch = common::test::deutscheTexte(
        inst.daten() / "TEXTE", {"Regeln", "RegelnPrinttxt", "Combo"}, GetParam());
    // Two known texts must be among them. An empty set would let each later comparison pass.
    ASSERT_TRUE(deutsch.count("Querschnittsform") && deutsch.count("[grd]"));
    // Looked at once before a page is opened, since the walk below always has a page open.
    EXPECT_EQ(common::test::deutschGezeigt(&fenster, deutsch), std::vector<std::string>{});
    std::vector<std::string> gedruckt;
    jedeseite(fenster, [&](Familie familie, int16_t code) {
        EXPECT_EQ(common::test::deutschGezeigt(&fenster, deutsch), std::vector<std::string>{});
        // Code 0 is the fatigue page, which has no rule set to print.
        if (code == 0) return;
        // Emptied before each form, so that its texts are collected once and not again with each
        // form that follows.
        inst.drucker->clear();
        fenster.regelsatzausgabe(code, familie == Familie::Wkatz);
        const auto texte = inst.drucker->texts();
        gedruckt.insert(gedruckt.end(), texte.begin(), texte.end());
    });
    // Guards against a walk that printed nothing, which would satisfy the check below.
    ASSERT_FALSE(gedruckt.empty());
    EXPECT_EQ(common::test::deutschGedruckt(gedruckt, deutsch), std::vector<std::string>{});
}

// German is left out, as its own texts would be reported as faults.
INSTANTIATE_TEST_SUITE_P(Sprachen, RegelnSprache, ::testing::Values("E", "F"));

TEST(RegelnTasten, EveryCommandButtonOfEveryEditorHasItsClick) {
    Editor e;
    ASSERT_TRUE(e.geladen);
    // The buttons are pressed one after another because a press can bring up further buttons. The
    // list names those without a click handler and must be empty.
    EXPECT_EQ(platform::test::unconnectedAfterEveryPress(
                  &e.fenster,
                  [&](int i) { return e.fenster.controlIfAny<QPushButton>("tastenreihe", i); }),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace torvel::rules
