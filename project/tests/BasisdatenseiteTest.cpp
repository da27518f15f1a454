/*
 * Operates the base data page the way a user does, by typing, leaving boxes, picking options and
 * pressing buttons, and compares the boxes, the messages and the bytes of the stored files. The
 * fixture keeps one test main window for the whole test and builds a new page on it for each
 * opening, so stored files and recorded status entries carry over from page to page. Messages pile
 * up in the main window's dialogue record until a test clears it, which is why many steps begin
 * with a clear. Box numbers are indices into Basisdatenwert and match the order of wert in the
 * base data.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/Zahltext.h"
#include "platform/Control.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/pages/Basisdatenseite.h"
#include "project/pages/Seitenhilfen.h"
#include "project/tests/Testhauptfenster.h"

namespace torvel::project {
namespace {

using bedienung::chooseRow;
using bedienung::press;
using test::lies;
using test::schreibe;

class BasisdatenseiteTest : public ::testing::Test {
  protected:
    // Declared before the page, so that it is destroyed after it: the page is built on this
    // window.
    test::Testhauptfenster haupt;
    std::unique_ptr<Form0> seite;

    // A second call acts as reopening the project: the new page loads what the main window's files
    // hold. The old page is destroyed by the assignment, so a reference from an earlier call must
    // not be used afterwards. Basisdatenstart fills the page before it is shown.
    Form0& öffnen() {
        seite = std::make_unique<Form0>(haupt);
        seite->Basisdatenstart();
        seite->show();
        return *seite;
    }
    // Types a value key by key and leaves the input with Tab: true when it was accepted (a
    // refused value keeps the focus in its box).
    bool eingeben(int i, const std::string& text) {
        bedienung::typeInto(seite->Basisdatenwert[i], text);
        // After a refusal the focus stays in this box, so a test has to enter an acceptable value
        // here before it goes on to another box.
        return !seite->Basisdatenwert[i]->hasFocus();
    }
    std::string wert(int i) const { return seite->Basisdatenwert[i]->text().toStdString(); }
    std::vector<std::string> meldungen() const { return haupt.meldungen(); }
    // Keeps the order of the rows and their leading spaces, so a comparison also covers sorting
    // and alignment.
    static std::string liste(QListWidget* l) {
        std::string s;
        for (int i = 0; i < l->count(); ++i) s += (i ? "|" : "") + l->item(i)->text().toStdString();
        return s;
    }
    // A complete outdoor crane typed through the page.
    void füllen() {
        // The order counts: the outdoor option comes before the wind option, and Windoption[3]
        // opens the two wind speed boxes for typing. Box 13 is left out because the page derives
        // it from box 12. A failed ASSERT ends this helper only, and the calling test runs on with
        // a half-filled page.
        seite->Bauform[4]->click();
        ASSERT_TRUE(eingeben(0, "200"));
        ASSERT_TRUE(eingeben(1, "22500"));
        ASSERT_TRUE(eingeben(2, "300"));
        ASSERT_TRUE(eingeben(3, "0,3"));
        ASSERT_TRUE(eingeben(4, "40"));
        ASSERT_TRUE(eingeben(5, "12"));
        ASSERT_TRUE(eingeben(6, "8"));
        ASSERT_TRUE(eingeben(8, "50"));
        seite->schienenzustand[1]->click();
        seite->Ortsoption[1]->click();
        seite->Windoption[3]->click();
        ASSERT_TRUE(eingeben(12, "10"));
        ASSERT_TRUE(eingeben(14, "2,5"));
        seite->ZusatzText[1]->setText("A-17, Halle 3");
    }
};

// With no stored base data the page shows its own defaults. Filling them in must not set change,
// because a changed page answers a tab with message 9 instead of passing it on.
TEST_F(BasisdatenseiteTest, NewProjectOpensWithTheDefaults) {
    Form0& s = öffnen();
    EXPECT_TRUE(s.Bauform[1]->isChecked());
    EXPECT_TRUE(s.Frame_Winddaten->isHidden());
    EXPECT_EQ(wert(7), "1.0");
    EXPECT_EQ(wert(9), "0.3");
    EXPECT_EQ(wert(10), "125");
    EXPECT_EQ(wert(11), "110");
    EXPECT_EQ(wert(15), "2.4");
    EXPECT_EQ(wert(16), "2.2");
    EXPECT_EQ(s.Pcombo->currentText().toStdString(), "P0");
    EXPECT_EQ(s.ACombo->currentText().toStdString(), "A03");
    EXPECT_EQ(s.bearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(s.Datum->text().toStdString(), heute());
    EXPECT_FALSE(s.change);
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(BasisdatenseiteTest, AcceptWritesBothFilesByteForByteAndTheyReadBack) {
    öffnen();
    füllen();
    // The page picks the classes from the typed values: 300 gives U5 and "0,3" gives Q4, and the
    // two lead to A6. Box 13 follows box 12, 10 giving 15.
    EXPECT_EQ(seite->UCombo->currentText().toStdString(), "U5");
    EXPECT_EQ(seite->Qcombo->currentText().toStdString(), "Q4");
    EXPECT_EQ(seite->ACombo->currentText().toStdString(), "A6");
    EXPECT_EQ(seite->DCombo[0]->currentText().toStdString(), "Dc6");
    EXPECT_EQ(wert(13), "15");
    EXPECT_EQ(wert(9), "0.2");
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M252"});
    // Filling the page has already raised message 252. It is cleared so that the next check covers
    // the accept alone.
    haupt.dialoge.clear();
    press(seite->Übernehmen);
    EXPECT_TRUE(meldungen().empty()) << meldungen().front();
    const std::string d = heute();
    EXPECT_EQ(lies(haupt.datei("Basisdaten")),
              "Meier?? Anna\r\n" + d +
                  "\r\n#TRUE#\r\n#TRUE#\r\n200\r\n22500\r\n300\r\n0.3\r\n40\r\n12\r\n8\r\n1.0\r\n"
                  "50\r\n0.2\r\n125\r\n110\r\nU5\r\nQ4\r\nP0\r\nA6\r\nDc6\r\nDt5\r\nDh4\r\n"
                  "#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"
                  "#TRUE#\r\n10\r\n15\r\n2.5\r\n2.4\r\n2.2\r\n0\r\n");
    EXPECT_EQ(lies(haupt.datei("Zusatzdaten")), "\"A-17, Halle 3\"\r\n\"\"\r\n");
    // Accepting records one status entry and passes the crane type and the span on to the main
    // window's data, which other pages can then use.
    EXPECT_EQ(haupt.fertig, (std::vector<std::pair<int16_t, int16_t>>{{0, 1}}));
    EXPECT_EQ(haupt.z.krantyp, core::Krantyp::zweiträgerKopfträgerUnten);
    EXPECT_FLOAT_EQ(haupt.z.span, 22500);
    EXPECT_EQ(haupt.abgeschlossen, std::vector<int16_t>{0});
    EXPECT_FALSE(haupt.z.hallenbetrieb);

    // Opened again, the page shows what was stored, the direct wind speeds included.
    haupt.dialoge.clear();
    Form0& s = öffnen();
    EXPECT_TRUE(s.Bauform[4]->isChecked());
    EXPECT_EQ(wert(3), "0.3");
    EXPECT_EQ(wert(12), "10");
    EXPECT_EQ(wert(13), "15");
    EXPECT_TRUE(s.Basisdatenwert[12]->isEnabled());
    EXPECT_TRUE(s.Windoption[3]->isChecked());
    EXPECT_TRUE(s.schienenzustand[1]->isChecked());
    EXPECT_FALSE(s.Frame_Winddaten->isHidden());
    EXPECT_EQ(s.DCombo[2]->currentText().toStdString(), "Dh4");
    EXPECT_EQ(s.ZusatzText[1]->text().toStdString(), "A-17, Halle 3");
    EXPECT_EQ(s.bearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_TRUE(meldungen().empty());
    // Accepted unchanged, the file is the same.
    const std::string vorher = lies(haupt.datei("Basisdaten"));
    // Loading must not alter a value's form, or this accept would write other bytes than the
    // first.
    press(s.Übernehmen);
    EXPECT_EQ(lies(haupt.datei("Basisdaten")), vorher);
}

TEST_F(BasisdatenseiteTest, MissingValuesAreListedAndNothingIsStored) {
    öffnen();
    // Capacity, span and more are empty here, yet one message appears: the check stops at the
    // first value it misses. The second accept has everything but box 3 and names the load
    // spectrum.
    press(seite->Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M16 Tragfähigkeit"});
    EXPECT_FALSE(std::filesystem::exists(haupt.datei("Basisdaten")));
    haupt.dialoge.clear();
    ASSERT_TRUE(eingeben(0, "100"));
    ASSERT_TRUE(eingeben(1, "20000"));
    ASSERT_TRUE(eingeben(2, "100"));
    ASSERT_TRUE(eingeben(4, "10"));
    ASSERT_TRUE(eingeben(5, "10"));
    ASSERT_TRUE(eingeben(6, "10"));
    ASSERT_TRUE(eingeben(8, "50"));
    const auto status = haupt.fertig;
    press(seite->Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M15 Lastkollektiv"});
    // Named, so not written: no file, the status entry as it was, the page stays.
    EXPECT_FALSE(std::filesystem::exists(haupt.datei("Basisdaten")));
    EXPECT_EQ(haupt.fertig, status);
    EXPECT_FALSE(seite->isHidden());
}

// Capacity or span emptied on stored base data: message 16 names it and nothing is written, the
// file byte for byte and no status entry recorded; the box named gets the focus, the page stays.
TEST_F(BasisdatenseiteTest, AMissingCapacityOrSpanWritesNothing) {
    öffnen();
    füllen();
    seite->Übernehmen->click();
    const std::string gespeichert = lies(haupt.datei("Basisdaten"));
    // A new page for each pass brings back the stored values, so that one box alone is empty each
    // time.
    for (const auto& [i, name] : {std::pair{0, "Tragfähigkeit"}, std::pair{1, "Spannweite"}}) {
        öffnen();
        // Qt reports a focus widget for the active window only, so without this the focus check
        // below would fail.
        QApplication::setActiveWindow(seite.get());
        haupt.dialoge.clear();
        haupt.fertig.clear();
        // Leaving the box empty is accepted at this point; the missing value is reported at the
        // accept.
        ASSERT_TRUE(eingeben(i, ""));
        press(seite->Übernehmen);
        EXPECT_EQ(meldungen(), std::vector<std::string>{std::string("M16 ") + name});
        EXPECT_EQ(haupt.fertig, (std::vector<std::pair<int16_t, int16_t>>{})) << name;
        EXPECT_EQ(lies(haupt.datei("Basisdaten")), gespeichert) << name;
        EXPECT_EQ(QApplication::focusWidget(), seite->Basisdatenwert[i]) << name;
        EXPECT_FALSE(seite->Frame_Basisdaten->isHidden()) << name;
    }
}

TEST_F(BasisdatenseiteTest, SuspensionCraneNeverAsksForTheRailHead) {
    öffnen();
    // This form hides box 8. The list below leaves it empty, and the accept must pass without
    // asking for it. Box 7 is left out too, as it has a default.
    seite->Bauform[3]->click();
    EXPECT_TRUE(seite->Basisdatenwert[8]->isHidden());
    for (auto [i, t] : std::vector<std::pair<int, std::string>>{
             {0, "50"}, {1, "15000"}, {2, "100"}, {3, "0.5"}, {4, "5"}, {5, "5"}, {6, "5"}})
        ASSERT_TRUE(eingeben(i, t));
    press(seite->Übernehmen);
    EXPECT_TRUE(meldungen().empty());
    EXPECT_EQ(haupt.fertig.back(), (std::pair<int16_t, int16_t>{0, 1}));
    const std::string t = lies(haupt.datei("Basisdaten"));
    EXPECT_NE(t.find("#FALSE#\r\n#FALSE#\r\n50\r\n"), std::string::npos);
}

TEST_F(BasisdatenseiteTest, ValueChecksThroughTheInputs) {
    öffnen();
    // Outdoors: the wind inputs are shown.
    press(seite->Ortsoption[1]);
    // The rows build on each other, so their order matters. 50001 gives back 50000 because the row
    // before stored it, and the trolley travel is limited to 20 m only after the span was set to
    // 20000 mm. An empty danach means the box had no value to return to.
    struct Fall {
        int i;
        const char* eingabe;
        bool angenommen;
        const char* danach;
        const char* meldung;
    };
    // A number beyond its limits gives the box its own value back (empty in a new project),
    // but a test load or risk factor below its floor, which takes the floor. Its message names
    // the box by its caption and the range the box takes.
    const Fall fälle[] = {
        {2, "16", true, "16", ""},
        {2, "8000,5", false, "16", "M2 Arbeitsspiele: ≤ 8000"},
        {10, "120", false, "125", "M2 Stat. Prüflast: 125 … 150 %"},
        {10, "130", true, "130", ""},
        {11, "100", false, "110", "M2 Dyn. Prüflast: 110 … 150 %"},
        {7, "0.5", false, "1.0", "M2 Risiko: ≥ 1"},
        {3, "1.01", false, "", "M2 Lastkollektiv: ≤ 1"},
        {1, "50000", true, "50000", ""},
        {1, "50001", false, "50000", "M2 Spannweite: ≤ 50000 mm"},
        {1, "100000", false, "50000", "M2 Spannweite: ≤ 50000 mm"},
        {10, "150", true, "150", ""},
        {10, "151", false, "150", "M2 Stat. Prüflast: 125 … 150 %"},
        {11, "150", true, "150", ""},
        {11, "151", false, "150", "M2 Dyn. Prüflast: 110 … 150 %"},
        {1, "20000", true, "20000", ""},
        {5, "25", false, "", "M2 Katzweg: ≤ 20 m"},
        {5, "20", true, "20", ""},
        {14, "0.5", false, "", "M2 Ag: ≥ 0.8 m²"},
        {16, "1", false, "2.2", "M2 Ca: > 1"},
        {0, "0", false, "", "M12"},
        {0, "1,2,3", false, "", "M1"},
        {0, "1000000", false, "", "M2 Tragfähigkeit: ≤ 20000 kN"},
        {0, "20000", true, "20000", ""},
        {4, "320", true, "320", ""},
    };
    for (const auto& f : fälle) {
        haupt.dialoge.clear();
        const std::string vorher = wert(f.i);
        EXPECT_EQ(eingeben(f.i, f.eingabe), f.angenommen) << f.i << " " << f.eingabe;
        EXPECT_EQ(wert(f.i), f.danach) << f.i << " " << f.eingabe;
        const auto m = meldungen();
        EXPECT_EQ(m.empty() ? "" : m.front(), f.meldung) << f.i << " " << f.eingabe;
        // A refused box holds the focus until its user types a value it takes.
        if (!f.angenommen) {
            // Entering the earlier value again, even an empty one, frees the focus for the next
            // row.
            EXPECT_TRUE(eingeben(f.i, vorher)) << f.i << " " << vorher;
        }
    }
    // The class lists follow the boxes: the last values taken, 20 in box 5 and 320 in box 4, leave
    // Dt5 and Dc9.
    EXPECT_EQ(seite->DCombo[1]->currentText().toStdString(), "Dt5");
    EXPECT_EQ(seite->DCombo[0]->currentText().toStdString(), "Dc9");
}

// A risk factor below zero, then test loads below their floors, each refused with its message
// and its own value back; the accept then writes the stored data unchanged.
TEST_F(BasisdatenseiteTest, RiskAndTestLoadsBelowTheirLimitsAreRefusedInTurn) {
    öffnen();
    füllen();
    seite->Übernehmen->click();
    const std::string gespeichert = lies(haupt.datei("Basisdaten"));
    öffnen();
    QApplication::setActiveWindow(seite.get());
    struct Fall {
        int i;
        const char* eingabe;
        const char* danach;
        const char* meldung;
    };
    // Zero and negative values get message 12; a positive value below the floor gets message 2
    // with the permitted range.
    const Fall fälle[] = {{7, "-3", "1.0", "M12"},
                          {10, "0", "125", "M12"},
                          {10, "120", "125", "M2 Stat. Prüflast: 125 … 150 %"},
                          {11, "-110", "110", "M12"},
                          {11, "100", "110", "M2 Dyn. Prüflast: 110 … 150 %"},
                          {7, "0,5", "1.0", "M2 Risiko: ≥ 1"}};
    for (const Fall& f : fälle) {
        haupt.dialoge.clear();
        EXPECT_FALSE(eingeben(f.i, f.eingabe)) << f.i << " " << f.eingabe;
        // The decimal sign is levelled first, so that the comparison concerns the value and not
        // its notation.
        EXPECT_EQ(core::kommazupunkt(wert(f.i)), f.danach) << f.i << " " << f.eingabe;
        EXPECT_EQ(meldungen(), std::vector<std::string>{f.meldung}) << f.i << " " << f.eingabe;
        // The focus stays until the box holds a value it takes.
        EXPECT_TRUE(eingeben(f.i, f.danach)) << f.i;
    }
    haupt.dialoge.clear();
    press(seite->Übernehmen);
    EXPECT_EQ(lies(haupt.datei("Basisdaten")), gespeichert);
}

TEST_F(BasisdatenseiteTest, ValuesRefusedAtTheKeyboardAreNeverWritten) {
    öffnen();
    füllen();
    seite->Übernehmen->click();
    const std::string gespeichert = lies(haupt.datei("Basisdaten"));
    // Typed over the stored value, then the focus to Accept and a click on it.
    const auto tippen = [&](int i, const char* eingabe) {
        öffnen();
        seite->activateWindow();
        QLineEdit* feld = seite->Basisdatenwert[i];
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, eingabe);
        seite->Übernehmen->setFocus();
        seite->Übernehmen->click();
    };
    struct Fall {
        int i;
        const char* eingabe;
        const char* meldung;
    };
    // Work cycles above 8000, kQ above 1, trolley travel beyond the span of 22500 mm, a span
    // and test loads no crane has.
    for (const Fall f : {Fall{2, "8001", "M2"}, Fall{2, "8000.5", "M2"}, Fall{3, "1.01", "M2"},
                         Fall{5, "25", "M2"}, Fall{0, "1e999", "M1"}, Fall{2, "abc", "M1"},
                         Fall{1, "100000", "M2"}, Fall{10, "1000", "M2"}, Fall{10, "5000", "M2"},
                         Fall{11, "99999", "M2"}}) {
        haupt.dialoge.clear();
        tippen(f.i, f.eingabe);
        // The accept itself may go through. It then writes the restored value, so the file has to
        // be equal byte for byte.
        EXPECT_EQ(lies(haupt.datei("Basisdaten")), gespeichert) << f.i << " " << f.eingabe;
        const auto m = meldungen();
        ASSERT_FALSE(m.empty()) << f.eingabe;
        EXPECT_EQ(m.front().substr(0, 2), f.meldung) << f.eingabe;
    }
    // A span typed with an exponent is stored in plain digits: 4e4 = 40000 mm.
    haupt.dialoge.clear();
    // 40000 lies above the stored span and below the limit of 50000, so it is accepted and
    // written.
    tippen(1, "4e4");
    EXPECT_EQ(wert(1), "40000");
    const std::string neu = lies(haupt.datei("Basisdaten"));
    EXPECT_NE(neu.find("\r\n200\r\n40000\r\n300\r\n"), std::string::npos) << neu;
}

TEST_F(BasisdatenseiteTest, EachRefusedBoxGetsItsOwnValueBack) {
    öffnen();
    füllen();
    seite->Übernehmen->click();
    öffnen();
    QApplication::setActiveWindow(seite.get());
    // Span first, then capacity, then work cycles, each typed after a click into it and left
    // by Tab: before, the later boxes got the span's 22500 back.
    const std::pair<int, const char*> vorher[] = {{1, "22500"}, {0, "200"}, {2, "300"}};
    for (const auto& [i, alt] : vorher) {
        // An overflowing number, an infinity by sign, a nan and plain letters are handled alike:
        // message 1 and the old value back.
        for (const char* eingabe : {"1e999", "-1e999", "nan", "abc"}) {
            haupt.dialoge.clear();
            QLineEdit* feld = seite->Basisdatenwert[i];
            QTest::mouseClick(feld, Qt::LeftButton);
            // Lets pending events run, so that the click has moved the focus before it is checked.
            QTest::qWait(20);
            ASSERT_TRUE(feld->hasFocus()) << i;
            feld->selectAll();
            QTest::keyClicks(feld, eingabe);
            QTest::keyClick(feld, Qt::Key_Tab);
            QTest::qWait(20);
            EXPECT_EQ(wert(i), alt) << i << " " << eingabe;
            EXPECT_EQ(meldungen(), std::vector<std::string>{"M1"}) << i << " " << eingabe;
        }
    }
}

TEST_F(BasisdatenseiteTest, ClassListsAndOptionsSetTheirValues) {
    öffnen();
    // Choosing a class overwrites the typed number: row 1 of the U list turns 20 into 31.5.
    ASSERT_TRUE(eingeben(2, "20"));
    chooseRow(seite->UCombo, 1);
    EXPECT_EQ(wert(2), "31.5");
    EXPECT_TRUE(seite->change);
    // The list at the window's right edge, with the focus given back to box 2 by the U class.
    chooseRow(seite->DCombo[2], 3);
    EXPECT_EQ(wert(6), "5");
    // Outdoors: the wind inputs are shown.
    press(seite->Ortsoption[1]);
    // Option 1 fills in both wind speeds and locks the boxes; option 3 empties and opens them. The
    // two boxes stand in the ratio 2 to 3 and either one sets the other: 15 in box 13 gives 10 in
    // box 12.
    seite->Windoption[1]->click();
    EXPECT_EQ(wert(12), "13.3");
    EXPECT_EQ(wert(13), "20.0");
    EXPECT_FALSE(seite->Basisdatenwert[12]->isEnabled());
    seite->Windoption[3]->click();
    EXPECT_EQ(wert(12), "");
    EXPECT_TRUE(seite->Basisdatenwert[13]->isEnabled());
    ASSERT_TRUE(eingeben(13, "15"));
    EXPECT_EQ(wert(12), "10");
    // Reset so that the check below sees the rail option alone: it changes box 9 without marking
    // the page as changed.
    seite->change = false;
    seite->schienenzustand[2]->click();
    EXPECT_EQ(wert(9), "0.2");
    EXPECT_FALSE(seite->change);
}

// The trolley's load is looked up by its name. A capacity that is too small brings a message, yet
// the value is kept, unlike with a limit. With two trolleys the message is 29, and 400 kN passes
// because it exceeds both together, 98.1 + 196.2 = 294.3 kN.
TEST_F(BasisdatenseiteTest, CapacityBelowTheTrolleyLoads) {
    haupt.katzen.anzahlkatzen = 1;
    haupt.katzen.katzname[0] = "ZK 10t";
    öffnen();
    ASSERT_TRUE(eingeben(0, "120"));
    haupt.dialoge.clear();
    ASSERT_TRUE(eingeben(0, "50"));
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M28"});
    // Its 10000 kg weigh 10000 x 9.81 / 1000 = 98.1 kN: a capacity of 98.1 kN takes them.
    ASSERT_TRUE(eingeben(0, "120"));
    haupt.dialoge.clear();
    ASSERT_TRUE(eingeben(0, "98.1"));
    EXPECT_TRUE(meldungen().empty());
    ASSERT_TRUE(eingeben(0, "98"));
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M28"});
    haupt.katzen.anzahlkatzen = 2;
    haupt.katzen.katzname[1] = "ZK 20t";
    haupt.dialoge.clear();
    ASSERT_TRUE(eingeben(0, "40"));
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M29"});
    haupt.dialoge.clear();
    ASSERT_TRUE(eingeben(0, "400"));
    EXPECT_TRUE(meldungen().empty());
    // A trolley name that cannot be found makes the page refuse the capacity itself, with message
    // 2.
    haupt.katzen.katzname[1] = "fehlt";
    EXPECT_FALSE(eingeben(0, "300"));
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M2"});
}

TEST_F(BasisdatenseiteTest, LoadSpectrumComputedAcceptedAndDiscarded) {
    öffnen();
    ASSERT_TRUE(eingeben(0, "200"));
    ASSERT_TRUE(eingeben(2, "300"));
    seite->Kollektivrechnen->click();
    ASSERT_FALSE(seite->Frame_Kollektivrechnen->isHidden());
    EXPECT_EQ(seite->netwert[4]->text().toStdString(), "200");
    // Each entry is a load and its share in per cent. They are entered out of order, while the
    // list shows them from the highest load down. The calculation relates each load to the
    // capacity of 200.
    for (auto [q, p] : std::vector<std::pair<const char*, const char*>>{
             {"80", "60"}, {"200", "10"}, {"150", "30"}}) {
        seite->netwert[0]->setText(q);
        seite->netwert[1]->setText(p);
        seite->KollektivCommand1->click();
    }
    // 1 · 0.1 + 0.75³ · 0.3 + 0.4³ · 0.6 = 0.2649625
    EXPECT_EQ(seite->netwert[2]->text().toStdString(), "0.265");
    EXPECT_EQ(liste(seite->KollektivList1), std::string(12, ' ') + "200.0|" + std::string(12, ' ') +
                                                "150.0|" + std::string(14, ' ') + "80.0");
    // A step that would pass 100 % is refused and the step of its load stays.
    seite->netwert[0]->setText("80");
    seite->netwert[1]->setText("70");
    // With the steps of 200 and 150 kept, a share of 70 would make 10 + 30 + 70 = 110 %. The list
    // and the result must stay as they were.
    seite->KollektivCommand1->click();
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M32"});
    EXPECT_EQ(seite->KollektivList1->count(), 3);
    EXPECT_EQ(seite->netwert[2]->text().toStdString(), "0.265");
    // While the calculation is open, Accept takes its result into box 3 and closes it, and the
    // classes follow. Storing the file needs a second press, further down, once the other boxes
    // are filled.
    press(seite->Übernehmen);
    EXPECT_TRUE(seite->Frame_Kollektivrechnen->isHidden());
    EXPECT_EQ(wert(3), "0.265");
    EXPECT_EQ(seite->Qcombo->currentText().toStdString(), "Q4");
    EXPECT_EQ(seite->ACombo->currentText().toStdString(), "A6");
    for (auto [i, t] : std::vector<std::pair<int, std::string>>{
             {1, "20000"}, {4, "10"}, {5, "10"}, {6, "10"}, {8, "50"}})
        ASSERT_TRUE(eingeben(i, t));
    haupt.dialoge.clear();
    press(seite->Übernehmen);
    const std::string t = lies(haupt.datei("Basisdaten"));
    EXPECT_NE(t.find("\r\n3\r\n200.0\r\n10.0\r\n150.0\r\n30.0\r\n80.0\r\n60.0\r\n"),
              std::string::npos);

    // Reopened: a new step, then discard: the stored steps and their kQ come back.
    Form0& s = öffnen();
    EXPECT_EQ(liste(s.KollektivList3), liste(s.KollektivList1));
    s.Kollektivrechnen->click();
    s.netwert[0]->setText("100");
    s.netwert[1]->setText("0");
    s.netwert[0]->setText("50");
    s.netwert[1]->setText("0");
    s.netwert[0]->setText("80");
    s.netwert[1]->setText("0");
    // Only this click acts on the entries, so just the last pair counts: a share of 0 for the load
    // of 80 removes that step and leaves two.
    s.KollektivCommand1->click();
    EXPECT_EQ(s.KollektivList1->count(), 2);
    // Discarding refills the visible lists from the stored copies in KollektivList3 and
    // KollektivList4.
    press(s.Verwerfen);
    EXPECT_EQ(s.KollektivList1->count(), 3);
    // The result box shows the stored kQ as value 3 shows it.
    EXPECT_EQ(s.netwert[2]->text().toStdString(), "0.265");
    EXPECT_EQ(s.netwert[2]->text(), s.Basisdatenwert[3]->text());
    EXPECT_EQ(liste(s.KollektivList2), liste(s.KollektivList4));
    press(s.Verwerfen);

    // A new capacity drops the steps, made for the old one, with message 69, which says that
    // the Lastkollektiv box keeps its value: it does, and so does its class.
    Form0& n = öffnen();
    // The reference s is dead from here on, as öffnen has replaced its page.
    haupt.dialoge.clear();
    ASSERT_TRUE(eingeben(0, "250"));
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M69"});
    EXPECT_EQ(n.KollektivList1->count(), 0);
    EXPECT_EQ(wert(3), "0.265");
    EXPECT_EQ(n.Qcombo->currentText().toStdString(), "Q4");
}

TEST_F(BasisdatenseiteTest, ReducedSpanAfterYesClearsTheMassesAndStands) {
    // The two files stand for masses and trolley travel entered earlier. Their presence makes a
    // smaller span raise a question; the first entry of 22500 replaces an empty box and raises
    // none.
    schreibe(haupt.datei("katzwege"), "x\r\n");
    schreibe(
        haupt.datei("Krandaten"),
        "Meier\r\n1.1.2026\r\n900\r\n\r\n\r\n20\r\n\"ZK 10t\"\r\n#TRUE#\r\n#FALSE#\r\n\"0\"\r\n"
        "#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n 1 \r\n\"Motor\"\r\n1\r\n500\r\n0\r\n"
        "100\r\n0\r\n 0 \r\n\"ZK2 "
        "300\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n300.250\r\n0\r\n\r\n0\r\n");
    öffnen();
    ASSERT_TRUE(eingeben(1, "22500"));
    // No: the old span comes back.
    haupt.dialoge.queueAnswer(platform::vbNo);
    // The answer has to be queued beforehand, since the question appears while the box is being
    // left. After "no" the focus is still in the box, so the next entry follows directly.
    EXPECT_FALSE(eingeben(1, "20000"));
    EXPECT_EQ(wert(1), "22500");
    EXPECT_TRUE(std::filesystem::exists(haupt.datei("katzwege")));
    // Yes: the reduced span stands and is not asked for again.
    haupt.dialoge.queueAnswer(platform::vbYes);
    EXPECT_TRUE(eingeben(1, "20000"));
    EXPECT_EQ(wert(1), "20000");
    EXPECT_FALSE(std::filesystem::exists(haupt.datei("katzwege")));
    EXPECT_NE(lies(haupt.datei("Krandaten")).find("\"ZK 10t\"\r\n#TRUE#\r\n#FALSE#\r\n"),
              std::string::npos);
    // The trolley and its options survive in the file while the entry for the motor is removed.
    EXPECT_EQ(lies(haupt.datei("Krandaten")).find("Motor"), std::string::npos);
}

TEST_F(BasisdatenseiteTest, DamagedBaseDataGiveAMessageAndChangeNothing) {
    const std::string kaputt = "Meier\r\n1.1.2026\r\n#TRUE#\r\nvielleicht\r\n";
    schreibe(haupt.datei("Basisdaten"), kaputt);
    Form0& s = öffnen();
    ASSERT_EQ(meldungen().size(), 1u);
    // The fourth line is no flag, so the message gives (4) as the place. The page then falls back
    // on its defaults and leaves the file as it is.
    EXPECT_EQ(meldungen()[0].substr(0, 4), "M101");
    EXPECT_NE(meldungen()[0].find("(4)"), std::string::npos);
    EXPECT_EQ(wert(10), "125");
    EXPECT_EQ(lies(haupt.datei("Basisdaten")), kaputt);
    EXPECT_EQ(s.krantyp, core::Krantyp::keiner);
}

TEST_F(BasisdatenseiteTest, UnwritableBaseDataKeepThePageAndTheStatus) {
    öffnen();
    füllen();
    // A folder in the file's place cannot be replaced.
    std::filesystem::create_directory(haupt.datei("Basisdaten"));
    haupt.dialoge.clear();
    press(seite->Übernehmen);
    const auto m = meldungen();
    ASSERT_FALSE(m.empty());
    // The write error is the last message. No status entry may be recorded before the file is
    // stored, and the page stays open so that the input is not lost.
    EXPECT_EQ(m.back().substr(0, 4), "M102");
    EXPECT_TRUE(haupt.fertig.empty());
    EXPECT_TRUE(haupt.abgeschlossen.empty());
    EXPECT_FALSE(seite->Frame_Basisdaten->isHidden());
}

TEST_F(BasisdatenseiteTest, ClearedExtraTextsAreStored) {
    schreibe(haupt.datei("Zusatzdaten"), "\"A-1\"\r\n\"Z-2\"\r\n");
    öffnen();
    for (auto [i, t] : std::vector<std::pair<int, std::string>>{{0, "100"},
                                                                {1, "20000"},
                                                                {2, "100"},
                                                                {3, "0.5"},
                                                                {4, "10"},
                                                                {5, "10"},
                                                                {6, "10"},
                                                                {8, "50"}})
        ASSERT_TRUE(eingeben(i, t));
    EXPECT_EQ(seite->ZusatzText[1]->text().toStdString(), "");
    // The text boxes are empty here although a file with texts exists. Accepting must not take
    // these untouched boxes for cleared ones; the reopened page below proves it by showing "A-1".
    press(seite->Übernehmen);
    // Zusatzdaten are read only with Basisdaten; a project without them keeps the file texts.
    Form0& s = öffnen();
    EXPECT_EQ(s.ZusatzText[1]->text().toStdString(), "A-1");
    s.ZusatzText[1]->clear();
    s.ZusatzText[2]->clear();
    press(s.Übernehmen);
    EXPECT_EQ(lies(haupt.datei("Zusatzdaten")), "\"\"\r\n\"\"\r\n");
}

TEST_F(BasisdatenseiteTest, TabsAndClosing) {
    öffnen();
    ASSERT_TRUE(eingeben(0, "100"));
    press(*seite, "tastenreihe", 2);
    // The changed page holds the tab back with a message, so the main window receives no key.
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M9"});
    EXPECT_TRUE(haupt.tasten.empty());
    // Closing asks twice; no keeps the page.
    haupt.dialoge.clear();
    haupt.dialoge.queueAnswer(platform::vbYes);
    haupt.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(seite->unload());
    EXPECT_FALSE(haupt.beendet);
    haupt.dialoge.queueAnswer(platform::vbYes);
    haupt.dialoge.queueAnswer(platform::vbYes);
    // With both questions answered yes, the page tells the main window to end the program.
    seite->unload();
    EXPECT_TRUE(haupt.beendet);
    // Unchanged, a tab goes through the main window.
    Form0& s = öffnen();
    // Nothing was stored, so the new page counts as unchanged and hands the key on.
    press(s, "tastenreihe", 2);
    EXPECT_EQ(haupt.tasten, std::vector<int16_t>{2});
}

TEST_F(BasisdatenseiteTest, WideScreenWidensThePage) {
    Form0& s = öffnen();
    const int breite = platform::Control(s.Frame_Basisdaten).width();
    const int links = platform::Control(s.UCombo).left();
    const int katzweg = platform::Control(s.Basisdatenwert[5]).left();
    s.breitbildanpassen(15359);
    EXPECT_EQ(platform::Control(s.Frame_Basisdaten).width(), breite);
    // The page widens from exactly 15360 twips; one twip less changes nothing. Box 5 moves by half
    // of the added 1600 and the U list by all of it.
    s.breitbildanpassen(15360);
    // Within a pixel: 1600 twips are 106.7 pixels.
    EXPECT_NEAR(platform::Control(s.Frame_Basisdaten).width(), breite + 1600, 15);
    EXPECT_NEAR(platform::Control(s.UCombo).left(), links + 1600, 15);
    EXPECT_NEAR(platform::Control(s.Basisdatenwert[5]).left(), katzweg + 800, 15);
    // The frame has grown, so the window needs the same 1600 before the layout check, or controls
    // would lie outside it.
    s.setFormSize(s.formWidth() + 1600, s.formHeight());
    EXPECT_EQ(platform::test::layoutFaults(&s), std::vector<std::string>{});
}

// Translated captions differ in length, so the whole layout is checked once per language. The
// outdoor option is set first because the wind inputs are hidden otherwise and their captions
// would not be covered.
TEST(Form0Layout, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        test::Testhauptfenster haupt(sprache);
        Form0 s(haupt);
        s.Basisdatenstart();
        s.Ortsoption[1]->click();
        s.show();
        EXPECT_EQ(platform::test::layoutFaults(&s), std::vector<std::string>{}) << sprache;
        EXPECT_TRUE(haupt.meldungen().empty()) << sprache;
        s.Frame_Kollektivrechnen->show();
        // The calculation frame lies over the page, so it is brought to the front and the layout
        // is checked a second time.
        s.Frame_Kollektivrechnen->raise();
        EXPECT_EQ(platform::test::layoutFaults(&s), std::vector<std::string>{}) << sprache;
    }
}

}  // namespace
}  // namespace torvel::project
