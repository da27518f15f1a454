/*
 * Drives the trolley editors through their controls as a user would: open an editor, type values,
 * save, reload, copy and delete, then look at dialogs, files and the recorded sheet. The fixture
 * starts in the single-rail editor (button 11); other tests switch to the suspension-crane (10),
 * double-rail (12) or angle editor (13), which share the same controls with different columns and
 * frames. Dialogs are answered from a queue, so an answer must be queued before the click that
 * asks. The window itself need not be on screen, and so key and focus events are sent straight to
 * the controls. A parameterised test at the end repeats the caption and message checks per
 * language.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "database/Datenbank.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/antriebe/Satzeditor.h"
#include "database/katzen/Katzeneditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using test::Testinstallation;
namespace fs = std::filesystem;

// Each test gets its own installation and window, so stored records and the changed mark do not
// carry over. The installation is declared first and therefore exists before the window loads and
// is destroyed after it.
class KatzeneditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        fenster.testansicht = false;  // sheets go to the recorder
        // Button 2 has to come first, as in öffnen below; button 11 then opens the single-rail
        // editor.
        bedienung::press(fenster.tastenreihe(2));
        bedienung::press(fenster.tastenreihe(11));
    }
    QLineEdit* box(int i) { return fenster.control<QLineEdit>("Katzgewichte", i); }
    platform::Grid* gitter() { return fenster.control<platform::Grid>("Flexgrid", 3); }
    // A single-rail trolley typed into the editor.
    void eingeben(const std::string& name) {
        // Setting texts from code raises no key events, so nothing marks the record changed; the
        // helper sets geändert itself at the end, as typing would have done.
        fenster.control<QLineEdit>("Katzname")->setText(QString::fromStdString(name));
        const char* maße[11] = {"500", "2000", "400", "1500", "1000", "2000",
                                "300", "100",  "150", "",     "250"};
        for (int i = 0; i < 11; ++i) gitter()->setTextMatrix(1, i, maße[i]);
        // φ2 as leaving Vh,max would compute it for the class HC4.
        const std::pair<int, const char*> werte[] = {{1, "1000"}, {3, "5000"},   {5, "8"},
                                                     {7, "12"},   {8, "1.2907"}, {13, "2"},
                                                     {14, "1.5"}, {15, "1.5"},   {16, "2.5"}};
        // The value for box 8 follows from the speed in box 5 and the class HC4: 1.2 + 0.68 × 8/60
        // = 1.2907. Changing one without the other would make the typed record inconsistent.
        for (const auto& [i, text] : werte) {
            fenster.textsave = "";
            box(i)->setText(text);
        }
        fenster.geändert = true;
    }
    // Looks a message up by its number in the language data, so the tests do not depend on the
    // wording.
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    // The order matters: button 2 leads to the row in which the editor buttons are pressed.
    void öffnen(int editor) {
        bedienung::press(fenster.tastenreihe(2));
        bedienung::press(fenster.tastenreihe(editor));
    }
    // The index selects one control out of several with the same name; -1 is passed for names that
    // stand alone, such as "Katzname". The type defaults to QWidget, which is enough for
    // visibility checks.
    template <class T = QWidget>
    T* element(const char* name, int index = -1) {
        return fenster.control<T>(name, index);
    }
    QAbstractButton* knopf(const char* name, int index = -1) {
        return element<QAbstractButton>(name, index);
    }
    // isVisibleTo asks whether the control would show if the window did. Plain isVisible would be
    // false throughout while the window is hidden.
    bool sichtbar(const char* name, int index = -1) {
        return element(name, index)->isVisibleTo(&fenster);
    }
    // The focus comes to a control and leaves it again, as a Tab does.
    static void fokus(QWidget* w, QEvent::Type art) {
        // Sends the event directly, which runs the focus handlers at once without an active
        // window. The real keyboard focus does not move.
        QFocusEvent ereignis(art, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &ereignis);
    }
    // A value typed into a trolley box and left.
    void wertgeben(int i, const std::string& text) {
        // FocusIn lets the editor note the old value, selectAll makes the typed text replace it,
        // and FocusOut starts the check. A refused value is therefore seen after this call, not
        // during typing.
        fokus(box(i), QEvent::FocusIn);
        box(i)->selectAll();
        QTest::keyClicks(box(i), QString::fromStdString(text));
        fokus(box(i), QEvent::FocusOut);
    }
    // Sends press and release, because handlers may hang on either of the two.
    static void taste(QWidget* w, Qt::Key code, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &los);
    }
    // If the name is not in the list, findText returns -1 and the selection is cleared, so a
    // following command has no record to work on.
    void wählen(const std::string& name) {
        auto* liste = element<QComboBox>("Katzcombo");
        liste->setCurrentIndex(liste->findText(QString::fromStdString(name)));
    }
    // Command 0 "Bearbeite", 1 "Kopiere" or 2 "Lösch" on a stored record.
    void befehl(int i, const std::string& name) {
        // The record must be chosen before the click, since the commands work on the selected
        // entry and are hidden while none is selected.
        wählen(name);
        knopf("Katzkommand", i)->click();
    }
    fs::path datei(const char* ordner, const std::string& name) const {
        return inst.daten() / "DATENBANK" / ordner / name;
    }
    // Counts line feeds. The records end their lines with CR LF, so this equals the number of
    // lines.
    std::size_t zeilenzahl(const fs::path& d) const {
        const std::string inhalt = test::bytesOf(d);
        return static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.end(), '\n'));
    }
    // A project whose crane data name the trolley in its first slot; the base data hold
    // the crane-form flags.
    void projekt(const char* familie, const std::string& name, std::initializer_list<bool> formen,
                 const std::string& katze) {
        const fs::path p = inst.daten() / familie / name;
        fs::create_directories(p);
        std::string basis = "\"M\"\r\n\"d\"\r\n";
        for (bool form : formen) basis += form ? "#TRUE#\r\n" : "#FALSE#\r\n";
        test::writeBytes(p / "Basisdaten", basis);
        // The crane data of the two project families differ by one line before the trolley slots:
        // three numbers in EPROJEKTE, four elsewhere. With the wrong count the trolley name would
        // stand on a line where no name is looked for.
        const bool einträger = std::string(familie) == "EPROJEKTE";
        std::string kran = "\"M\"\r\n\"d\"\r\n1\r\n2\r\n3\r\n";
        if (!einträger) kran += "4\r\n";
        kran += "\"" + katze + "\"\r\n#TRUE#\r\n#FALSE#\r\n";
        // The two remaining slots are filled with the name "0", so the trolley under test is named
        // once in the file.
        for (int i = 0; i < 2; ++i) kran += "\"0\"\r\n#TRUE#\r\n#FALSE#\r\n";
        kran += "0\r\n0\r\n\"0\"\r\n";
        test::writeBytes(p / "Krandaten", kran);
    }
    // A double-rail trolley in the arrangement "Senkrecht" with guide rollers.
    void zweischienig(const std::string& name, int spalten) {
        element<QLineEdit>("Katzname")->setText(QString::fromStdString(name));
        const char* maße[14] = {"500",  "2000", "400",  "800", "400",  "1200", "300",
                                "1500", "150",  "1000", "250", "1600", "80",   "300"};
        // The table holds the columns of the widest editor. The caller passes 12 for the
        // double-rail trolley, which leaves out Li and La, and 14 for the suspension crane.
        for (int i = 0; i < spalten; ++i) gitter()->setTextMatrix(1, i, maße[i]);
        for (const auto& [i, text] : {std::pair{1, "4000"},
                                      {3, "1000"},
                                      {5, "8"},
                                      {7, "12"},
                                      {8, "1.2907"},
                                      {13, "2"},
                                      {14, "1.5"},
                                      {15, "1.5"},
                                      {16, "2.5"}})
            box(i)->setText(text);
        fenster.geändert = true;
    }

    // Declared before the window on purpose of lifetime: the window works with folders, dialogs
    // and printer of this object until it is destroyed.
    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(KatzeneditorTest, SaveWritesTheRecordListsItAndPrintsItsDataSheet) {
    EXPECT_EQ(gitter()->Cols(), 11);
    EXPECT_EQ(box(10)->text(), "0");  // defaults of a fresh start
    EXPECT_EQ(fenster.control<QComboBox>("KatzCombo1")->currentText(), "HC4");
    EXPECT_EQ(box(11)->text(), "1.20");  // drive type with item data 4
    EXPECT_EQ(box(12)->text(), "1.30");
    eingeben("EK Test");
    // One click runs the whole chain tested below: check, write, refresh the list, print the sheet
    // and clear the inputs.
    fenster.Übernehmen->click();
    const fs::path datei = inst.daten() / "DATENBANK" / "EKatze" / "EK Test";
    ASSERT_TRUE(fs::exists(datei)) << inst.dialoge.texts().size();
    const std::string inhalt = test::bytesOf(datei);
    EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), '\n'), 48);
    // The two equal dead-mass loads: 1000 kg at 1500 - 500 = 1000 of the wheelbase 2000 give 1000
    // × 0.5 × 9.81 / 2000 = 2.4525 kN a wheel.
    EXPECT_NE(inhalt.find("\r\n2.4525\r\n2.4525\r\n"), std::string::npos);
    EXPECT_GE(fenster.control<QComboBox>("Katzcombo")->findText("EK Test"), 0);
    EXPECT_FALSE(fenster.geändert);
    EXPECT_TRUE(box(1)->text().isEmpty());
    // A cleared editor shows phi3 as "1.0", whereas a fresh start shows "0"; the two states are
    // not the same.
    EXPECT_EQ(box(10)->text(), "1.0");  // after the clear
    EXPECT_EQ(fenster.drucktastenwert, 1);
    platform::RecorderOutput& d = *inst.drucker;
    EXPECT_TRUE(d.findText(common::drucktext(1) + "  EK Test"));
    EXPECT_EQ(fenster.projektname, "Meier, Anna  " + fenster.Datum->text().toStdString());

    // Loading it again shows its values; an empty name refuses the save.
    auto* liste = fenster.control<QComboBox>("Katzcombo");
    liste->setCurrentIndex(liste->findText("EK Test"));
    // The button is made visible by hand, so the click does not depend on what choosing the entry
    // has shown.
    fenster.findControl("Katzkommand", 1)->setVisible(true);
    inst.dialoge.clear();
    static_cast<QAbstractButton*>(fenster.findControl("Katzkommand", 1))->click();
    EXPECT_EQ(gitter()->TextMatrix(1, 1), "2000");
    EXPECT_EQ(box(3)->text(), "5000");
    // Command 1 copies: the values are loaded but the name stays empty, so the copy cannot
    // overwrite its source by accident. The save is then refused with message 23 until a name is
    // typed.
    EXPECT_TRUE(fenster.control<QLineEdit>("Katzname")->text().isEmpty());
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(23));
}

TEST_F(KatzeneditorTest, CheckRefusesAndNothingIsWritten) {
    eingeben("EK Kipp");
    // The hook position L6 = 300 lies before the first wheel at L1 = 500. The message names the
    // column concerned, and the record must not reach the disk.
    gitter()->setTextMatrix(1, 5, "300");  // hook before the first wheel: tips over
    box(8)->setText("1.3");
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(35) + "  L6"));
    EXPECT_FALSE(fs::exists(inst.daten() / "DATENBANK" / "EKatze" / "EK Kipp"));
    // A name that would leave the folder is refused.
    eingeben("../EK");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(48));
}

// A record name is a file name: up to 255 bytes of UTF-8 it is saved; beyond, the save
// names the part that does not fit with the bad-name message and writes nothing.
TEST_F(KatzeneditorTest, NamesLongerThanAFileNameAreRefusedAndWriteNothing) {
    struct Fall {
        std::string name;
        bool gespeichert;
    };
    // Each "ü" takes two bytes in UTF-8, so 127 of them make 254 bytes. One "b" fills the limit of
    // 255; "üd" reaches 257 bytes with only 129 characters, which shows that bytes are counted and
    // not characters.
    std::string ümlaute;
    for (int i = 0; i < 127; ++i) ümlaute += "ü";
    const Fall fälle[] = {{std::string(255, 'a'), true},
                          {ümlaute + "b", true},
                          {std::string(256, 'c'), false},
                          {ümlaute + "üd", false},
                          {std::string(300, 'e'), false}};
    const fs::path ordner = inst.daten() / "DATENBANK" / "EKatze";
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name.size());
        // Comparing the folder before and after catches more than the record itself: a refused
        // save must not leave a partial or temporary file, and an accepted one adds exactly one
        // entry.
        std::set<fs::path> vorher;
        for (const auto& e : fs::directory_iterator(ordner)) vorher.insert(e.path());
        inst.dialoge.clear();
        eingeben(fall.name);
        fenster.Übernehmen->click();
        std::set<fs::path> nachher;
        for (const auto& e : fs::directory_iterator(ordner)) nachher.insert(e.path());
        if (fall.gespeichert) {
            EXPECT_TRUE(inst.dialoge.shown().empty());
            EXPECT_TRUE(fs::exists(ordner / fall.name));
            EXPECT_EQ(nachher.size(), vorher.size() + 1);
        } else {
            ASSERT_EQ(inst.dialoge.shown().size(), 1u);
            // rfind with position 0 tests whether the message starts with text 48; what follows is
            // the part of the name that does not fit, shortened with "...".
            EXPECT_EQ(inst.dialoge.texts()[0].rfind(Testinstallation::text(48), 0), 0u);
            EXPECT_NE(inst.dialoge.texts()[0].find("..."), std::string::npos);
            EXPECT_EQ(nachher, vorher);
            EXPECT_TRUE(fenster.geändert);  // the input stays for the user to shorten
        }
        // A refused save leaves the changed mark set, so it is reset before the next name is
        // entered.
        fenster.geändert = false;
    }
    // The name box refuses it when it is left, as it does a bad character.
    auto* name = element<QLineEdit>("Katzname");
    inst.dialoge.clear();
    name->setText(QString::fromStdString(std::string(256, 'f')));
    // Enter runs the same check as leaving the box. The name was set from code, so without this
    // key nothing would have looked at it.
    taste(name, Qt::Key_Return, "\r");
    EXPECT_EQ(inst.dialoge.texts()[0].rfind(Testinstallation::text(48), 0), 0u);
    EXPECT_TRUE(name->text().isEmpty());
}

// An editor's file-system error ends its handler with a message naming the file.
TEST_F(KatzeneditorTest, FileSystemErrorsInAHandlerAreShownNotThrown) {
    auto* knopf = element<QPushButton>("Katzkommand", 0);
    platform::ControlEvents ereignisse;
    // The handler is replaced by one that throws. Qt does not support exceptions passing through
    // its event handling, so the wrapper added by connectEvents has to catch them and turn them
    // into message 963 with the path.
    ereignisse.click = [] {
        throw fs::filesystem_error("open", fs::path("/nirgends/Satz"),
                                   std::make_error_code(std::errc::permission_denied));
    };
    fenster.connectEvents(knopf, std::move(ereignisse));
    knopf->show();
    knopf->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(963) + " \r\n     /nirgends/Satz"));
}

TEST_F(KatzeneditorTest, DeleteIsRefusedWhileAProjectNamesTheTrolley) {
    eingeben("EK 5t");
    fenster.Übernehmen->click();
    const fs::path datei = inst.daten() / "DATENBANK" / "EKatze" / "EK 5t";
    ASSERT_TRUE(fs::exists(datei));
    const fs::path projekt = inst.daten() / "EPROJEKTE" / "Halle 1";
    fs::create_directories(projekt);
    test::writeBytes(projekt / "Basisdaten", "\"M\"\r\n\"d\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n");
    // Here the trolley stands in the second slot, while projekt() fills the first, so the search
    // for users of a record must go through the slots and not stop at the first name.
    test::writeBytes(projekt / "Krandaten",
                     "\"M\"\r\n\"d\"\r\n1\r\n2\r\n3\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n\"EK 5t\"\r\n"
                     "#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n0\r\n0\r\n\"0\"\r\n");
    auto* liste = fenster.control<QComboBox>("Katzcombo");
    liste->setCurrentIndex(liste->findText("EK 5t"));
    // Shows the button before clicking it, so a delete can be repeated whatever the previous one
    // left visible.
    auto lösch = [this] {
        fenster.findControl("Katzkommand", 2)->setVisible(true);
        static_cast<QAbstractButton*>(fenster.findControl("Katzkommand", 2))->click();
    };
    inst.dialoge.clear();
    lösch();
    EXPECT_TRUE(gezeigt(39));
    EXPECT_TRUE(fs::exists(datei));

    fs::remove_all(projekt);
    inst.dialoge.clear();
    // With the project gone, the delete asks for confirmation. No must keep the file and Yes must
    // remove both the file and the list entry; the entry is chosen again before each attempt.
    inst.dialoge.queueAnswer(platform::vbNo);
    liste->setCurrentIndex(liste->findText("EK 5t"));
    lösch();
    EXPECT_TRUE(fs::exists(datei));
    inst.dialoge.queueAnswer(platform::vbYes);
    liste->setCurrentIndex(liste->findText("EK 5t"));
    lösch();
    EXPECT_FALSE(fs::exists(datei));
    EXPECT_LT(liste->findText("EK 5t"), 0);
}

TEST_F(KatzeneditorTest, NameBoxChecksOnEnterAndOnLeavingAndTheListTakesNoTyping) {
    eingeben("EK 5t");
    fenster.Übernehmen->click();
    ASSERT_TRUE(fs::exists(datei("EKatze", "EK 5t")));
    auto* name = element<QLineEdit>("Katzname");
    auto* liste = element<QComboBox>("Katzcombo");
    // The list is for choosing, not typing: a letter must not jump to a matching entry, although
    // "EK 5t" begins with it.
    taste(liste, Qt::Key_E, "E");
    EXPECT_EQ(liste->currentIndex(), -1);
    EXPECT_TRUE(sichtbar("Katzcombo") && !sichtbar("Katzkommand", 0));

    // A typed key marks the record changed; Enter checks the name where it stands.
    inst.dialoge.clear();
    fokus(name, QEvent::FocusIn);
    // Entering the name box sets erstezelle; the later focus events of this test start from that
    // state.
    EXPECT_TRUE(fenster.erstezelle);
    taste(name, Qt::Key_E, "E");
    EXPECT_TRUE(fenster.geändert);
    name->setText("EK 5t");
    taste(name, Qt::Key_Return, "\r");
    // Enter already reports the existing name with message 32. Leaving the box repeats the check
    // and raises the count to two, so the question is not suppressed by having been asked once.
    EXPECT_EQ(inst.dialoge.shown().size(), 1u);
    EXPECT_TRUE(gezeigt(32));
    EXPECT_EQ(name->text(), "EK 5t");  // kept: a save replaces the stored record
    fokus(name, QEvent::FocusOut);
    EXPECT_EQ(inst.dialoge.shown().size(), 2u);

    // A character a file name cannot hold is named and the box emptied.
    inst.dialoge.clear();
    name->setText("EK 5t/2");
    taste(name, Qt::Key_Return, "\r");
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(48) + " \r\n     /"));
    EXPECT_TRUE(name->text().isEmpty());
    // A chosen entry is no new record: its name raises no question.
    inst.dialoge.clear();
    wählen("EK 5t");
    name->setText("EK 5t");
    fokus(name, QEvent::FocusOut);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // After the name has been accepted, input goes on in the geometry grid.
    EXPECT_EQ(fenster.flexindex, katzgeometrie);
}

TEST_F(KatzeneditorTest, TrolleyValuesAreCheckedOnLeavingTheirBoxes) {
    EXPECT_EQ(box(8)->focusPolicy(), Qt::ClickFocus);  // out of the tab order until typed into
    // A decimal comma is replaced by a point when the box is left, and phi2 in box 8 is computed
    // in the same step.
    wertgeben(5, "1,5");
    EXPECT_EQ(box(5)->text(), "1.5");
    EXPECT_EQ(box(8)->text(), "1.217");  // HC4, HD1: 1.2 + 0.68 x 1.5 / 60
    EXPECT_EQ(box(9)->text(), "0");
    wertgeben(5, "0");
    // A refused speed brings back the value the box held before, here 1.5, so phi2 still matches
    // the speed on display.
    EXPECT_TRUE(gezeigt(12));
    EXPECT_EQ(box(5)->text(), "1.5");
    wertgeben(6, "-1");
    EXPECT_TRUE(gezeigt(35));
    EXPECT_TRUE(box(6)->text().isEmpty());
    wertgeben(8, "1");
    EXPECT_TRUE(gezeigt(14));
    EXPECT_EQ(box(8)->text(), "1.217");
    // The first key typed into phi2 also takes phi2,C in box 9 into the tab order, because both
    // are then entered by hand.
    taste(box(8), Qt::Key_3, "3");
    EXPECT_EQ(box(9)->focusPolicy(), Qt::StrongFocus);
    wertgeben(8, "1.3");
    // A typed phi2 no longer belongs to a hoisting class, so the class is emptied. That empty
    // class is also what stops the speed 24 below from overwriting 1.3.
    EXPECT_TRUE(element<QComboBox>("KatzCombo1")->currentText().isEmpty());
    wertgeben(5, "24");
    EXPECT_EQ(box(8)->text(), "1.3");  // typed by hand, no longer computed

    // Grab: phi3 from the released part; hook empties it and sets phi3 to 1.
    wertgeben(2, "200");
    wertgeben(3, "1000");
    element<QRadioButton>("Betriebsoption", 1)->click();
    wertgeben(4, "600");
    EXPECT_EQ(box(10)->text(), "0.25");
    element<QRadioButton>("Betriebsoption", 0)->click();
    EXPECT_TRUE(box(4)->text().isEmpty());
    EXPECT_EQ(box(10)->text(), "1");
    auto* antrieb = element<QComboBox>("Antriebscombo");
    // The entry is found by its item data and not by its text, which depends on the language. Type
    // 3 gives 1.20 and 1.35, while type 4 of the fresh start gives 1.20 and 1.30.
    antrieb->setCurrentIndex(antrieb->findData(3));
    EXPECT_EQ(box(11)->text(), "1.20");
    EXPECT_EQ(box(12)->text(), "1.35");
}

TEST_F(KatzeneditorTest, AngleTrolleyWithItsSupportsSavedLoadedAndGuardedByItsProjects) {
    öffnen(13);
    EXPECT_EQ(gitter()->Cols(), 12);
    EXPECT_EQ(gitter()->TextMatrix(0, 11), "H_max");
    auto* horizontal = element<QRadioButton>("ZKatzOption", 1);
    EXPECT_EQ(horizontal->text(), element<QLabel>("Labeltext", 3)->text());
    // The back-calculation and the guide rollers belong to the double-rail editor and must be
    // hidden here, although all editors share the frame.
    EXPECT_FALSE(sichtbar("Katzrechnen") || sichtbar("Katzführungsrollenframe"));
    EXPECT_FALSE(box(17)->isVisibleTo(&fenster));
    horizontal->click();
    EXPECT_TRUE(box(17)->isVisibleTo(&fenster) && sichtbar("Katzlabel1", 3));

    eingeben("WK 2t");
    gitter()->setTextMatrix(1, 9, "700");
    gitter()->setTextMatrix(1, 11, "900");
    fenster.Übernehmen->click();
    // Both support values are still empty. With the vertical support they would not be needed, so
    // this check depends on the option chosen above.
    EXPECT_TRUE(gezeigt(12));  // the supports need their count and spacing
    box(17)->setText("2");
    box(18)->setText("1500");
    fenster.Übernehmen->click();
    ASSERT_TRUE(fs::exists(datei("WKatze", "WK 2t")));
    // 54 lines of the angle layout and the two support lines.
    EXPECT_EQ(zeilenzahl(datei("WKatze", "WK 2t")), 56u);
    EXPECT_EQ(fenster.drucktastenwert, 11);
    EXPECT_TRUE(inst.drucker->findText(common::drucktext(62)));

    // Loading brings back the horizontal support after a switch to the vertical one.
    element<QRadioButton>("ZKatzOption", 0)->click();
    // Choosing the vertical support first makes the reload meaningful: the horizontal option can
    // then be checked again only because the file says so.
    EXPECT_FALSE(box(17)->isVisibleTo(&fenster));
    // Command 0 edits the record itself, so the name comes back with the values, unlike with the
    // copy command. Loading must not count as a change.
    befehl(0, "WK 2t");
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_EQ(box(18)->text(), "1500");
    EXPECT_EQ(element<QLineEdit>("Katzname")->text(), "WK 2t");
    EXPECT_FALSE(fenster.geändert);
    // The single-rail editor shows no support boxes.
    bedienung::press(fenster.tastenreihe(11));
    EXPECT_FALSE(box(17)->isVisibleTo(&fenster));
    öffnen(13);

    // Only an angle-trolley crane keeps it; a single-rail crane naming it does not.
    projekt("EPROJEKTE", "Halle U", {true, false, false}, "WK 2t");
    // The flags select the crane form: the first stands for the single-rail crane, the second for
    // the angle-trolley crane. Both projects name "WK 2t", but that name refers to different
    // folders.
    projekt("EPROJEKTE", "Halle W", {false, true, false}, "WK 2t");
    inst.dialoge.clear();
    befehl(2, "WK 2t");
    EXPECT_TRUE(gezeigt(39));
    EXPECT_TRUE(fs::exists(datei("WKatze", "WK 2t")));
    // Only the angle-trolley project is removed. "Halle U" still names the trolley, yet the delete
    // must now go through, because its crane takes the name from the single-rail folder.
    fs::remove_all(inst.daten() / "EPROJEKTE" / "Halle W");
    inst.dialoge.queueAnswer(platform::vbYes);
    befehl(2, "WK 2t");
    EXPECT_FALSE(fs::exists(datei("WKatze", "WK 2t")));
}

TEST_F(KatzeneditorTest, DoubleRailAndSuspensionCraneTrolleysKeepTheirOwnLayouts) {
    // One row per editor, with what differs between the two: button, folder, columns, record
    // length, value for the print button, a text of the sheet and the form flags of a project
    // using it.
    struct Fall {
        int editor;
        const char* ordner;
        int spalten;
        std::size_t zeilen;
        int16_t druck, tabellentext;
        std::initializer_list<bool> formen;  // the crane form that keeps the record
    };
    for (const Fall& f : {Fall{12, "ZKatze", 12, 59, 3, 16, {false, true}},
                          Fall{10, "HK2TKatze", 14, 57, 18, 63, {false, false}}}) {
        SCOPED_TRACE(f.editor);
        öffnen(f.editor);
        EXPECT_EQ(gitter()->Cols(), f.spalten);
        EXPECT_EQ(gitter()->TextMatrix(0, 11), "Sk");
        // Of the two editors in this table, the double-rail one offers the back-calculation and
        // the guide rollers; the suspension-crane record has no guide lines, which explains 57
        // lines against 59.
        EXPECT_EQ(sichtbar("Katzrechnen"), f.editor == 12);
        EXPECT_EQ(sichtbar("Katzführungsrollenframe"), f.editor == 12);
        if (f.editor == 12) {
            EXPECT_FALSE(sichtbar("FRmass", 0));
            element<QRadioButton>("Führungsoption", 2)->click();
            // Option 2 needs two guide values, so the third box stays hidden; with the initial
            // option the first box is hidden as well.
            EXPECT_TRUE(sichtbar("FRmass", 0) && !sichtbar("FRmass", 2));
            element<QLineEdit>("FRmass", 0)->setText("300");
            element<QLineEdit>("FRmass", 1)->setText("5");
        }
        zweischienig("Z 10t", f.spalten);
        fenster.Übernehmen->click();
        const fs::path d = datei(f.ordner, "Z 10t");
        ASSERT_TRUE(fs::exists(d));
        EXPECT_EQ(zeilenzahl(d), f.zeilen);
        EXPECT_EQ(fenster.drucktastenwert, f.druck);
        EXPECT_TRUE(inst.drucker->findText(common::drucktext(f.tabellentext)));

        befehl(0, "Z 10t");
        EXPECT_EQ(gitter()->TextMatrix(1, 10), "250");   // D
        EXPECT_EQ(gitter()->TextMatrix(1, 11), "1600");  // Sk
        if (f.editor == 12) {
            EXPECT_TRUE(element<QRadioButton>("Führungsoption", 2)->isChecked());
            EXPECT_EQ(element<QLineEdit>("FRmass", 0)->text(), "300");
        } else {
            EXPECT_EQ(gitter()->TextMatrix(1, 13), "300");  // La
        }
        // Empties the editor before the project and delete steps, so the record is no longer
        // loaded for editing when it is to be deleted.
        fenster.Verwerfen->click();

        // The project is written in the ZPROJEKTE form, with four numbers before the slots. The
        // flags decide in which trolley folder the name is looked up: {false, true} is the
        // double-rail trolley, {false, false} the suspension-crane trolley.
        projekt("ZPROJEKTE", "Halle", f.formen, "Z 10t");
        inst.dialoge.clear();
        befehl(2, "Z 10t");
        EXPECT_TRUE(gezeigt(39));
        EXPECT_TRUE(fs::exists(d));
        fs::remove_all(inst.daten() / "ZPROJEKTE" / "Halle");
        // The delete now reaches the question, since no project stands in the way; No must leave
        // the file in place.
        inst.dialoge.queueAnswer(platform::vbNo);
        befehl(2, "Z 10t");
        EXPECT_TRUE(fs::exists(d));
    }
}

TEST_F(KatzeneditorTest, WheelLoadBackCalculationFillsTheTrolleyOnAccept) {
    öffnen(12);
    for (const auto& [spalte, text] : {std::pair{0, "200"}, {1, "600"}, {11, "800"}})
        gitter()->setTextMatrix(1, spalte, text);
    auto* rahmen = element("Frame_Katzrechnen");
    auto* eingabe = element<platform::Grid>("Flexgrid", 13);
    auto* lasten = element<platform::Grid>("Flexgrid", 14);
    auto* ergebnis = element<platform::Grid>("Flexgrid", 15);
    knopf("Katzrechnen")->click();
    ASSERT_TRUE(rahmen->isVisibleTo(&fenster));
    // Opening the frame copies L1, L2 and Sk from columns 0, 1 and 11 of the trolley grid into
    // columns 0 to 2 here. Column 3, the distance between the hook positions, has no source and
    // stays empty.
    EXPECT_EQ(eingabe->TextMatrix(1, 0), "200");
    EXPECT_EQ(eingabe->TextMatrix(1, 2), "800");
    EXPECT_EQ(lasten->TextMatrix(2, 0),
              element<QLabel>("Katzrechnenlabel", 4)->text().toStdString() + " mH");

    // No result yet: accept refuses; an empty cell or no load position stops the run.
    fenster.Übernehmen->click();
    // While the frame is open, the accept button belongs to the back-calculation and not to
    // saving. Without a result there is nothing to take over.
    EXPECT_TRUE(gezeigt(9));
    EXPECT_TRUE(rahmen->isVisibleTo(&fenster));
    inst.dialoge.clear();
    knopf("Katzrechnenergebnis")->click();
    EXPECT_TRUE(gezeigt(43));
    EXPECT_EQ(fenster.flexindex, katzrechnenEingabe1);
    // The cursor is placed on the empty cell, so the user sees which value is missing.
    EXPECT_EQ(eingabe->Col(), 3);
    eingabe->setTextMatrix(1, 3, "300");
    // The same loads as in the calculation test: the dead-mass row adds up to 4 kN and so to 407.7
    // kg; the load row stands mostly on the first axle.
    const char* zeilen[2][4] = {{"1", "1", "1", "1"}, {"3", "1", "3", "1"}};
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 4; ++s) lasten->setTextMatrix(z + 1, s + 1, zeilen[z][s]);
    inst.dialoge.clear();
    knopf("Katzrechnenergebnis")->click();
    // All cells are filled now, but no load position is chosen, and the run is stopped with the
    // same message as for an empty cell.
    EXPECT_TRUE(gezeigt(43));
    EXPECT_FALSE(ergebnis->isVisibleTo(&fenster));

    auto* beiL5 = element<QRadioButton>("OrtOption1", 0);
    beiL5->click();
    knopf("Katzrechnenergebnis")->click();
    ASSERT_TRUE(ergebnis->isVisibleTo(&fenster));
    EXPECT_EQ(box(19)->text(), "407.7");
    // Choosing the other load position drops the result until it is computed again.
    element<QRadioButton>("OrtOption1", 1)->click();
    // A result belongs to the inputs it was computed from. Hiding it also blocks accept, so an
    // outdated result cannot reach the trolley.
    EXPECT_FALSE(ergebnis->isVisibleTo(&fenster));
    inst.dialoge.clear();
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(9));
    beiL5->click();
    knopf("Katzrechnenergebnis")->click();
    // A changed cell drops it too.
    platform::test::showWindowOf(lasten);
    platform::test::clickCell(lasten, 1, 1);
    fenster.zelleneditor().textfeld()->setText("2");
    EXPECT_FALSE(ergebnis->isVisibleTo(&fenster));
    // The cell gets its old value back, so the new result equals the first one and the
    // expectations below hold.
    fenster.zelleneditor().textfeld()->setText("1");
    knopf("Katzrechnenergebnis")->click();

    // Cleared first, so the mark checked below can only come from accepting the result.
    fenster.geändert = false;
    fenster.Übernehmen->click();
    EXPECT_FALSE(rahmen->isVisibleTo(&fenster));
    // Grid columns and results: L4 = 800 × 2/4 = 400, L5 = 800 × 4/8 = 400, L6 = 400 + 300 = 700,
    // L8 = 200 + 600 × 2/4 = 500 and L10 = 200 + 600 × 2/8 = 350. L1, L2 and Sk return unchanged.
    const std::pair<int, const char*> übernommen[] = {{0, "200"},   {1, "600"},   {3, "400.0"},
                                                      {4, "400.0"}, {5, "700.0"}, {7, "500.0"},
                                                      {9, "350.0"}, {11, "800"}};
    for (const auto& [spalte, text] : übernommen)
        EXPECT_EQ(gitter()->TextMatrix(1, spalte), text) << spalte;
    EXPECT_EQ(box(1)->text(), "407.7");
    EXPECT_TRUE(fenster.geändert);
    inst.dialoge.clear();
    bedienung::press(fenster.tastenreihe(11));
    // Changing the editor with unsaved values brings message 9 and leaves the trolley frame open.
    EXPECT_TRUE(gezeigt(9));  // the trolley is not saved yet
    EXPECT_TRUE(element("Frame_Katzen")->isVisibleTo(&fenster));

    // Discard empties the inputs; opening again takes L1, L2 and Sk from the trolley.
    gitter()->setTextMatrix(1, 0, "250");
    knopf("Katzrechnen")->click();
    fenster.Verwerfen->click();
    EXPECT_FALSE(rahmen->isVisibleTo(&fenster));
    knopf("Katzrechnen")->click();
    // The changed L1 shows that the values are fetched again at each opening, while the distance,
    // the loads and the result of the discarded run are gone.
    EXPECT_EQ(eingabe->TextMatrix(1, 0), "250");
    EXPECT_TRUE(eingabe->TextMatrix(1, 3).empty());
    EXPECT_TRUE(lasten->TextMatrix(1, 1).empty());
    EXPECT_FALSE(ergebnis->isVisibleTo(&fenster));
}

TEST_F(KatzeneditorTest, LeavingAfterOnlyOptionsAndGuideValuesDoesNotAsk) {
    öffnen(12);
    // Options and guide values alone do not set the changed mark, so switching to the angle editor
    // asks nothing. The new heading in column 11 proves that the switch took place.
    element<QRadioButton>("ZKatzOption", 1)->click();
    element<QRadioButton>("Betriebsoption", 2)->click();
    element<QLineEdit>("FRmass", 1)->setText("4");
    bedienung::press(fenster.tastenreihe(13));
    EXPECT_FALSE(gezeigt(9));
    EXPECT_EQ(gitter()->TextMatrix(0, 11), "H_max");
}

// The shipped trolleys open in their editors, pass the checks and, saved again, keep their
// values and stored wheel loads.
TEST_F(KatzeneditorTest, SeedTrolleysLoadPassTheChecksAndKeepTheirWheelLoads) {
    // Pairs each editor button with the kind whose folder and record layout it uses; a wrong pair
    // would look for the names in another folder.
    const std::pair<int, Katzenart> arten[] = {{10, Katzenart::hängekran},
                                               {11, Katzenart::einschienen},
                                               {12, Katzenart::zweischienen},
                                               {13, Katzenart::winkel}};
    for (const auto& [editor, art] : arten) {
        öffnen(editor);
        auto* liste = element<QComboBox>("Katzcombo");
        // Without this minimum an empty list would let the loop below pass without testing a
        // record.
        ASSERT_GE(liste->count(), 2) << editor;
        for (int i = 0; i < liste->count(); ++i) {
            const std::string name = liste->itemText(i).toStdString();
            SCOPED_TRACE(name);
            const fs::path d = datei(katzordner(art), name);
            // The record is read before the editor touches it, since the save replaces the same
            // file.
            const std::optional<Katzdatensatz> vorher = leseKatze(d, art);
            ASSERT_TRUE(vorher);
            inst.dialoge.clear();
            befehl(0, name);
            fenster.Übernehmen->click();
            // The text after << is evaluated only if the expectation fails, which means at least
            // one dialog exists; front() is therefore not called on an empty list.
            EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
            const std::optional<Katzdatensatz> nachher = leseKatze(d, art);
            ASSERT_TRUE(nachher);
            for (int m = 0; m < 14; ++m) EXPECT_FLOAT_EQ(nachher->maße[m], vorher->maße[m]) << m;
            for (int w = 1; w <= 18; ++w) {
                // Value 10 is phi3, which the editor sets itself from the operation, 1 for the
                // hook for example, so it may differ from the stored number and is not compared.
                if (w != 10) {
                    EXPECT_FLOAT_EQ(nachher->werte[w], vorher->werte[w]) << w;
                }
            }
            // The loads are computed anew on saving, so they agree within a relative 1e-5; the
            // added 1e-6 leaves room where the stored load is zero and the relative part vanishes.
            for (int r = 1; r <= 12; ++r)
                EXPECT_NEAR(nachher->radlasten[r], vorher->radlasten[r],
                            1e-5 * std::abs(vorher->radlasten[r]) + 1e-6)
                    << r;
            EXPECT_EQ(nachher->betrieb, vorher->betrieb);
            EXPECT_EQ(nachher->hubklasse, vorher->hubklasse);
            EXPECT_EQ(nachher->antriebsart, vorher->antriebsart);
            EXPECT_EQ(nachher->anordnung, vorher->anordnung);
            EXPECT_EQ(nachher->führung, vorher->führung);
        }
    }
}

// Every caption of the trolley frames comes from the language file, and so do the
// messages and print texts of the editors and sheets.
class KatztexteTest : public ::testing::TestWithParam<const char*> {};

TEST_P(KatztexteTest, FramesMessagesAndSheetsAreTranslated) {
    // The installation is local instead of coming from a fixture because the language has to be
    // handed over before the window is built and loads its captions.
    Testinstallation inst;
    const std::string sprache = GetParam();
    inst.übergeben("Meier", sprache);
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(2));
    bedienung::press(fenster.tastenreihe(12));
    // The German captions as they would stand untranslated. A caption counts as a miss only if it
    // equals an entry in full, so a foreign text that merely contains one of these words passes.
    const std::vector<std::string> deutsch{"Bezeichnung",
                                           "Auswahl",
                                           "Bearbeite",
                                           "Kopiere",
                                           "Lösch",
                                           "Abmessung",
                                           "Masseinkg",
                                           "Eigenmasse",
                                           "Last",
                                           "max. Hubweg",
                                           "Heben",
                                           "Senken",
                                           "Windfläche",
                                           "Notaus",
                                           "StAnzahl",
                                           "Absti",
                                           "Haken",
                                           "Greifer",
                                           "Antriebsart",
                                           "Senkrecht",
                                           "Sp.Kranz",
                                           "F.Rolle 1",
                                           "FR Abstand",
                                           "Sp.Spiel 1",
                                           "Rechne",
                                           "Radlasten (ohne)",
                                           "LastL5",
                                           "LastL6",
                                           "Ergebnis",
                                           "Stütze vertikal",
                                           "Stütze horizontal",
                                           "Masse Tragmittel + LAM (fest)"};
    // In German these captions are the correct ones, so the search runs for the other languages
    // only. The message and print texts below are checked for all three.
    if (sprache != "D") {
        for (const char* rahmen : {"Frame_Katzen", "Frame_Katzrechnen"}) {
            for (const QWidget* w : fenster.findControl(rahmen)->findChildren<QWidget*>()) {
                const std::string text = beschriftung(w);
                EXPECT_EQ(std::find(deutsch.begin(), deutsch.end(), text), deutsch.end())
                    << rahmen << ": " << text;
            }
        }
        EXPECT_NE(fenster.control<platform::Grid>("Flexgrid", 14)->TextMatrix(0, 0), "");
    }
    // A message that cannot be found yields a text containing "fehlt", and that is what is looked
    // for. For print texts the sign is an empty string.
    for (int16_t nummer :
         {1, 9, 12, 14, 20, 21, 22, 23, 26, 27, 32, 34, 35, 39, 43, 48, 80, 961, 962})
        EXPECT_EQ(common::messagetextlesen(nummer).find("fehlt"), std::string::npos) << nummer;
    for (int nummer : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                       20, 21, 22, 23, 24, 25, 40, 41, 47, 48, 50, 51, 52, 53, 54, 60, 61, 62, 63})
        EXPECT_FALSE(common::drucktext(static_cast<int16_t>(nummer)).empty()) << nummer;
    const auto* antriebe = fenster.control<QComboBox>("Antriebscombo");
    ASSERT_EQ(antriebe->count(), 4);
    // The item data 1 to 4 must stay the same in every language, because records store this number
    // and the editor looks the entry up by it, not by the translated text.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(antriebe->itemData(i).toInt(), i + 1);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KatztexteTest, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::database
