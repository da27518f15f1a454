// The single-girder rule panel on a bare window: the three panel kinds, the checks of its
// boxes as they are left, the key walks, the project rule set and the optimiser files of a
// save, and the refusals that keep the panel and the files of an earlier save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>
#include <functional>
#include <memory>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Fortran.h"
#include "optimiser/ang/AngRegeln.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/solo/SoloRegeln.h"
#include "platform/Form.h"
#include "platform/tests/LayoutCheck.h"
#include "project/tests/Dateitext.h"
#include "solo/pages/Optimierungsregeln.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Soloinstallation;

// The file without its first line, the date and the editor.
std::string ohnedatum(const std::string& text) { return text.substr(text.find('\n') + 1); }

// Drives the rule panel through its widgets and checks boxes, messages and files in an
// installation that is rebuilt for each test. SetUp calls anlegen, which creates the installation,
// window and panel in that order; a test may call it again to change the sample, crane type or
// edition. From there formwählen opens a form, verlassen types into a box and moves the focus
// away, and the installation's dialog record tells what was refused. Because the record only grows
// until it is cleared, a test that looks for one message clears it first. Tests of saving compare
// file bytes before and after.
class Regelpanel : public ::testing::Test {
  protected:
    // `vorher` changes the installation before the panel loads its lists.
    void anlegen(const std::string& probe, int16_t krantyp, bool v2025 = false,
                 const std::function<void()>& vorher = {}) {
        // SetUp has already built one set, so a second call in a test takes it down first. Widget
        // pointers fetched before the call belong to the destroyed window and must be fetched
        // again.
        TearDown();
        inst = std::make_unique<Soloinstallation>(probe);
        // The callbacks reach into `inst->daten()`, so this can run no earlier than the creation
        // of the installation.
        if (vorher) vorher();
        common::messagedateisetzen(inst->daten() / "TEXTE" / "EProjektMessages.D");
        fenster = std::make_unique<platform::Form>();
        fenster->setFormSize(14000, 7600);
        // The same member is refilled on each call; a field that is not assigned here keeps its
        // value from the previous panel.
        Regelprojekt& p = projekt;
        p.pathakt = inst->projekt();
        // Only crane type 1 takes its rule sets from RegelnWK. Types 0 and 2, the other ones used
        // here, share RegelnET.
        p.pathdbregeln = inst->daten() / "DATENBANK" / (krantyp == 1 ? "RegelnWK" : "RegelnET");
        p.pathdbmaterial = inst->daten() / "DATENBANK" / "Material";
        p.pathtext = inst->daten() / "TEXTE";
        p.bearbeiter = "Meier";
        p.krantyp = core::einträgerkrantyp(krantyp);
        p.v2025 = v2025;
        p.spannweite = 20000;
        fs::create_directories(p.pathopt());
        // The bare window gets the form selector and the two buttons before the panel is
        // constructed on it. The tests call speichern() and verwerfen() directly instead of
        // clicking the buttons.
        fenster->addControls({
            {platform::ControlKind::DropDownList, "Querschnitt_Regeln", "", "", 120, 6000, 4700,
             315},
            {platform::ControlKind::CommandButton, "Regellöschencommand", "", "Verwurf", 120, 6400,
             1900, 375},
            {platform::ControlKind::CommandButton, "Regelspeichercommand", "", "Übernahme", 4200,
             6400, 1900, 375},
        });
        panel = std::make_unique<Optimierungsregeln>(*fenster, "", p);
        fenster->show();
        fenster->activateWindow();
        // The box checks hang on focus changes, and Qt delivers focus events only inside an active
        // window. Without the activation, verlassen and the key walks would move nothing the panel
        // can notice.
        QApplication::setActiveWindow(fenster.get());
        panel->regellistenladen();
    }
    void SetUp() override { anlegen("sample", 0); }
    // The reverse of the order of creation: the panel was built on a reference to the window, so
    // it has to go before it, and the installation with its files goes last.
    void TearDown() override {
        panel.reset();
        fenster.reset();
        inst.reset();
    }

    // The index -1 stands for a control that is not part of an indexed group, such as
    // Abhängigkeitsregel.
    QLineEdit* box(const char* name, int index = -1) {
        return fenster->control<QLineEdit>(name, index);
    }
    QListWidget* liste(const char* name, int index) {
        return fenster->control<QListWidget>(name, index);
    }
    // isVisibleTo asks whether the control would show once the window does, so a control inside a
    // hidden frame counts as hidden. The name must exist, since the result is used unchecked.
    bool sichtbar(const char* name, int index = -1) {
        return fenster->findControl(name, index)->isVisibleTo(fenster.get());
    }
    bool gezeigt(int16_t n) { return inst->dialoge.wasShown(Soloinstallation::text(n)); }
    // Leaves a box by handing the focus to another one.
    void verlassen(QLineEdit* b, const std::string& text) {
        b->setFocus();
        // Selecting everything makes the typed text replace the old one instead of adding to it.
        b->selectAll();
        // Typing an empty string sends no key at all, so an empty box is produced by deleting the
        // selection.
        if (text.empty())
            b->del();
        else
            QTest::keyClicks(b, QString::fromStdString(text));
        // The focus must land on a different box or nothing is left: BreitenRegel 0 hands it to
        // Dickenregel 0, and every other box hands it to BreitenRegel 0.
        box("BreitenRegel", 0) == b ? box("Dickenregel", 0)->setFocus()
                                    : box("BreitenRegel", 0)->setFocus();
    }

    std::unique_ptr<Soloinstallation> inst;
    Regelprojekt projekt;
    std::unique_ptr<platform::Form> fenster;
    std::unique_ptr<Optimierungsregeln> panel;
};

TEST_F(Regelpanel, ListsFromTheDatabaseAndTheirNotices) {
    EXPECT_TRUE(inst->dialoge.shown().empty());
    // One entry per steel in order of first appearance, the same in all five lists.
    EXPECT_EQ(liste("WstListe", 0)->item(0)->text().toStdString(), "S235JR,EN10025-2");
    EXPECT_EQ(liste("WstListe", 4)->count(), liste("WstListe", 0)->count());

    // Kept relative because each anlegen makes a new installation; the callbacks put the data
    // folder of the current one in front.
    const fs::path material = fs::path("DATENBANK") / "Material";
    anlegen("sample", 0, false, [&] {
        test::writeBytes(inst->daten() / material / "Steifendaten",
                         "\"Torvel\"\r\n\"16.12.2026\"\r\n\"100\"\r\n\"50 \"\r\n\"6\"\r\n"
                         "\"12.6\"\r\n\"Flach\"\r\n");
    });
    // One stiffener record gives one entry. This is an ASSERT because the next lines dereference
    // item 0.
    ASSERT_EQ(liste("StList", 3)->count(), 1);
    EXPECT_EQ(liste("StList", 3)->item(0)->text(), "100*50*6");
    // The entry's text drops the blank stored after the 50, and its user data is the record's 12.6
    // read as a whole number, rounded to 13.
    EXPECT_EQ(liste("StList", 3)->item(0)->data(Qt::UserRole).toInt(), 13);

    // Both tables missing: one notice with messages 5 and 330, the lists stay empty.
    anlegen("sample", 0, false, [&] {
        fs::remove(inst->daten() / material / "Steifendaten");
        fs::remove(inst->daten() / material / "Blechdickendaten");
    });
    // The count is asserted first because front() on an empty list of texts would be undefined.
    ASSERT_EQ(inst->dialoge.shown().size(), 1u);
    EXPECT_EQ(inst->dialoge.texts().front(),
              Soloinstallation::text(5) + "\r\n" + Soloinstallation::text(keinesteifendaten));
    EXPECT_EQ(liste("WstListe", 0)->count(), 0);
}

TEST_F(Regelpanel, PanelKindsTheirLayoutAndTheRulesFoldersSet) {
    struct Fall {
        int16_t krantyp, code;
        bool winkel, schiene, zweiteschiene, uu, hprofil, comboUGR;
        // Indexed like StList, which is checked from 1 to 5; entry 0 only keeps the indices
        // aligned. For form 115, entries 1 to 4 are true, so only StList 5 must be hidden.
        std::array<bool, 6> steifen;
        const char* tslabel;
    };
    const Fall fälle[] = {
        {0,
         3,
         true,
         false,
         false,
         false,
         false,
         true,
         {false, true, false, false, false, true},
         "TS:"},
        {1,
         13,
         false,
         true,
         false,
         false,
         false,
         true,
         {false, true, true, false, false, false},
         "TSi:"},
        {1,
         115,
         false,
         true,
         false,
         false,
         true,
         true,
         {false, true, true, true, true, false},
         "TSi:"},
        {1,
         216,
         false,
         true,
         true,
         true,
         false,
         false,
         {false, true, false, false, false, true},
         "TSi:"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.code);
        // A fresh panel for each row, so that offen() can be seen to be false before the form is
        // chosen.
        anlegen(f.krantyp == 1 ? "Winkelkatzkran" : "sample", f.krantyp);
        EXPECT_FALSE(panel->offen());
        panel->formwählen(f.code);
        EXPECT_TRUE(panel->offen());
        // Filling the boxes from the stored rule set must not count as an edit by the user.
        EXPECT_FALSE(panel->change);
        EXPECT_EQ(sichtbar("Festwert", 0), f.winkel);
        EXPECT_EQ(sichtbar("Festwert", 9), f.schiene);
        EXPECT_EQ(sichtbar("schienemittragendregel"), f.schiene);
        EXPECT_EQ(sichtbar("Festwert", 13), f.zweiteschiene);
        EXPECT_EQ(sichtbar("Festwert", 12), f.uu);
        EXPECT_EQ(sichtbar("WstListe", 4), f.hprofil);
        EXPECT_EQ(sichtbar("Combo1", 5), f.hprofil);
        EXPECT_EQ(sichtbar("ComboUGR"), f.comboUGR);
        EXPECT_EQ(sichtbar("WstListe", 3), f.krantyp == 1);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(sichtbar("StList", i), f.steifen[i]) << i;
        EXPECT_EQ(fenster->control<QLabel>("Dickenlabel", 2)->text().toStdString(), f.tslabel);
        // Each panel took its rule set of the rules folder: its stored width rule for BU.
        EXPECT_NE(box("BreitenRegel", 0)->text(), "");
        EXPECT_FALSE(liste("WstListe", 0)->selectedItems().empty());
    }
    // The two-cell panel keeps the rail acting with the girder.
    auto* mittragend = fenster->control<QCheckBox>("schienemittragendregel");
    EXPECT_TRUE(mittragend->isChecked());
    // Form 216, the last row of the table, is still open. The click would clear an ordinary check
    // box, but here it stays set, so the rail list that form 15 offers for a rail not acting stays
    // hidden.
    mittragend->click();
    EXPECT_TRUE(mittragend->isChecked());
    EXPECT_FALSE(sichtbar("ASchieneOP"));
    EXPECT_EQ(box("Festwert", 11)->text(), "0");
}

// 43.103's cases, one table per panel kind: the box is left with the text typed; a refusal
// shows its message, restores the old text and keeps the focus.
TEST_F(Regelpanel, RuleChecksOnLeavingABox) {
    struct Fall {
        const char* box;
        int index;
        const char* text;
        int16_t meldung;                // 0: passes
        const char* mittext = nullptr;  // the text the message names
    };
    // Rows run in this order on one panel, so an accepted text is what the next row for the same
    // box starts from. A width range needs a step and a thickness range must not have one:
    // "300-500,600" is refused with 114 as a width but passes as a thickness. The step may equal
    // the range but not exceed it: for 300-500 a step of 200 passes and 250 gives 117. One comma
    // at the end is tolerated; a leading or doubled one is an empty item, 112.
    const Fall gleichstege[] = {
        {"BreitenRegel", 0, "300-500(50),600,700", 0},
        {"BreitenRegel", 0, "300-500,600", 114},
        {"Dickenregel", 0, "300-500,600", 0},
        {"Dickenregel", 0, "12-20(2)", 134},
        {"BreitenRegel", 1, "300-500(200)", 0},
        {"BreitenRegel", 1, "300-500(250)", 117},
        {"BreitenRegel", 1, "500-300(50)", 115},
        {"BreitenRegel", 2, "300,,400", 112},
        {"BreitenRegel", 2, ",300", 112},
        {"BreitenRegel", 2, "300,,", 112},
        {"BreitenRegel", 2, "300,", 0},
        {"Dickenregel", 1, "-300", 113},
        {"BreitenRegel", 0, "300-(50)", 113},
        {"Abhängigkeitsregel", -1, "AS=BU-100", 0},
        {"Abhängigkeitsregel", -1, "AS=BU-100,AS=BU-80", 126, "AS"},
        {"Abhängigkeitsregel", -1, "ÜS=20", 132, "AS"},
        {"Abhängigkeitsregel", -1, "AS=BU-100,ÜS=20", 133, "ÜS ,AS"},
        {"Abhängigkeitsregel", -1, "TO=>TU-5,AS=BU-100", 0},
        {"Abhängigkeitsregel", -1, "AS=BU-100+20", 135, "=BU-100+20"},
        {"Abhängigkeitsregel", -1, "TO=>TU-AS", 130, "AS"},
        {"Abhängigkeitsregel", -1, "TO=>TO-5", 119},
        {"Abhängigkeitsregel", -1, "AS=TU", 138},
        {"Abhängigkeitsregel", -1, "", 132},
        {"Festwert", 1, "abc", 1},
        {"Festwert", 1, "0", 12},
        {"Festwert", 0, "0", 0},
        {"Festwert", 5, "", 0},
        {"STwert", 1, "1", 4},
        {"STwert", 1, "40", 136},  // St3 stands at 50
        {"STwert", 3, "80", 136},  // St1 stands at 75
    };
    // Rules with a condition belong to these forms. The condition needs its THEN, may not test AS,
    // and may not set the quantity it tests, as BU in both halves gives 122. An empty dependency
    // is refused here with 138, whereas form 4 answers 132.
    const Fall zweistege[] = {
        {"Abhängigkeitsregel", -1, "IF(BU=>400)THENTS1=>8,AS=BU-100", 0},
        {"Abhängigkeitsregel", -1, "IF(BU=>400)TS1=>8", 119},
        {"Abhängigkeitsregel", -1, "IF(AS=>4)THENTO=>5", 127, "AS"},
        {"Abhängigkeitsregel", -1, "IF(BU=>400)THENBU=>500", 122, "BU"},
        {"Abhängigkeitsregel", -1, "", 138},
        {"Abhängigkeitsregel", -1, "AS=BU-100", 0},
        {"Festwert", 11, "0", 0},
        {"Festwert", 4, "0", 12},
    };
    const auto prüfen = [&](const Fall& f) {
        SCOPED_TRACE(std::string(f.box) + " " + f.text);
        // Messages of the previous row would otherwise satisfy or spoil the checks of this one.
        inst->dialoge.clear();
        QLineEdit* b = box(f.box, f.index);
        const QString vorher = b->text();
        verlassen(b, f.text);
        if (f.meldung == 0) {
            // The streamed front() is evaluated only if the expectation fails, which means that a
            // dialog was shown, so it does not touch an empty list.
            EXPECT_TRUE(inst->dialoge.shown().empty()) << inst->dialoge.texts().front();
            EXPECT_EQ(b->text().toStdString(), f.text);
            return;
        }
        EXPECT_TRUE(gezeigt(f.meldung));
        if (f.mittext) {
            EXPECT_TRUE(inst->dialoge.wasShown(Soloinstallation::text(f.meldung) + " " + f.mittext))
                << inst->dialoge.texts().front();
        }
        // A refusal pulls the focus back, although verlassen had already handed it to another box.
        EXPECT_EQ(fenster->focusWidget(), b);
        // An emptied rule has cleared the kept text: the box stays empty.
        EXPECT_EQ(b->text(), std::string(f.text).empty() ? QString() : vorher);
        // The earlier text goes back before the focus moves on, because leaving the box runs its
        // check again and a refused or emptied text would be caught a second time.
        b->setText(vorher);
        box("BreitenRegel", 0) == b ? box("Dickenregel", 0)->setFocus()
                                    : box("BreitenRegel", 0)->setFocus();
    };
    panel->formwählen(4);
    // The two heights limit each other: with St1 at 75 and St3 at 50, lowering St1 to 40 or
    // raising St3 to 80 would put St3 above St1, and both are refused with 136.
    box("STwert", 1)->setText("75");
    box("STwert", 3)->setText("50");
    for (const Fall& f : gleichstege) prüfen(f);
    // A notice lets the rule pass.
    inst->dialoge.clear();
    // Message 128 appears and yet the typed text stands, unlike the refusals above, which restore
    // the old one.
    verlassen(box("Abhängigkeitsregel"), "TU=12,AS=BU-100");
    EXPECT_TRUE(gezeigt(128));
    EXPECT_EQ(box("Abhängigkeitsregel")->text(), "TU=12,AS=BU-100");

    anlegen("Winkelkatzkran", 1);
    panel->formwählen(15);
    for (const Fall& f : zweistege) prüfen(f);
    // On the two-cell panel TS1 is not counted on a right side.
    panel->formwählen(215);
    inst->dialoge.clear();
    verlassen(box("Abhängigkeitsregel"), "AS=BU-100-TS1-TS2");
    EXPECT_TRUE(inst->dialoge.shown().empty());
}

TEST_F(Regelpanel, KeyWalksOfTheRuleBoxesAndTheFixedValues) {
    panel->formwählen(4);
    // Left with the caret at 0 puts it at the end of the same text; up from BU stays in BU.
    QLineEdit* bu = box("BreitenRegel", 0);
    bu->setFocus();
    // The two blanks at the end are part of the test: "300-500(50)" has 11 characters, so a caret
    // at 11 shows that the end is counted without them, where the raw text would give 13.
    bu->setText("300-500(50)  ");
    bu->setCursorPosition(0);
    QTest::keyClick(bu, Qt::Key_Left);
    EXPECT_EQ(fenster->focusWidget(), bu);
    EXPECT_EQ(bu->cursorPosition(), 11);
    bu->setCursorPosition(3);
    QTest::keyClick(bu, Qt::Key_Up);
    EXPECT_EQ(fenster->focusWidget(), bu);
    EXPECT_EQ(bu->cursorPosition(), 11);
    QTest::keyClick(bu, Qt::Key_Down);
    EXPECT_EQ(fenster->focusWidget(), box("Dickenregel", 0));

    // Fixed values: from, to (-1: the dependency box), per panel.
    struct Schritt {
        int16_t code;
        int von, nach;
    };
    // Return walks two chains that both end in the dependency box: 0, 4, 5, 6, 7 and 2, 3, 1. Each
    // step sets its own starting focus, so the order of the rows does not matter.
    const Schritt gleich[] = {{4, 0, 4}, {4, 1, -1}, {4, 7, -1}, {4, 2, 3},
                              {4, 3, 1}, {4, 4, 5},  {4, 5, 6},  {4, 6, 7}};
    const auto gehen = [&](const Schritt& s) {
        // The code only labels a failure. The form itself must have been opened before the step is
        // walked.
        SCOPED_TRACE(std::to_string(s.code) + ": " + std::to_string(s.von));
        QLineEdit* von = box("Festwert", s.von);
        von->setFocus();
        QTest::keyClick(von, Qt::Key_Return);
        EXPECT_EQ(fenster->focusWidget(),
                  s.nach < 0 ? box("Abhängigkeitsregel") : box("Festwert", s.nach));
    };
    for (const Schritt& s : gleich) gehen(s);
    anlegen("Winkelkatzkran", 1);
    panel->formwählen(215);
    // Here the chain from 4 runs through 12, 9, 10, 13 and 14, so box 4 leads elsewhere than on
    // form 4, where it goes to 5.
    const Schritt zelle[] = {{215, 4, 12},  {215, 12, 9},  {215, 9, 10},
                             {215, 10, 13}, {215, 13, 14}, {215, 6, -1}};
    for (const Schritt& s : zelle) gehen(s);
}

TEST_F(Regelpanel, StiffenerHeightsQualityClassAndWeldsMarkThePanelChanged) {
    panel->formwählen(4);
    EXPECT_FALSE(panel->change);
    verlassen(box("STwert", 1), "80");
    EXPECT_TRUE(panel->change);
    // Lowered again so that the flag seen next can only come from the quality class.
    panel->change = false;
    fenster->control<QComboBox>("ComboUGR")->setCurrentIndex(3);
    EXPECT_EQ(fenster->control<QLabel>("Gammassug")->text(), "1.5");
    EXPECT_TRUE(panel->change);
    // A weld throat of 1 is refused but kept; an empty one passes.
    inst->dialoge.clear();
    verlassen(box("AMassG", 0), "1");
    EXPECT_TRUE(gezeigt(4));
    // The rule boxes fall back to their old text on a refusal; a weld throat keeps what was typed.
    EXPECT_EQ(box("AMassG", 0)->text(), "1");
}

TEST_F(Regelpanel, RailOfTheListNotActingIsStoredAsThreeItemsAndReadBack) {
    anlegen("Winkelkatzkran", 1);
    panel->formwählen(15);
    auto* mittragend = fenster->control<QCheckBox>("schienemittragendregel");
    // A click toggles, so it is made only if the stored rule set has the rail acting.
    if (mittragend->isChecked()) mittragend->click();
    EXPECT_TRUE(sichtbar("ASchieneOP"));
    EXPECT_TRUE(sichtbar("Festwert", 11));
    auto* schiene = fenster->control<QComboBox>("ASchieneOP");
    schiene->setCurrentIndex(schiene->findText("A55"));
    // A55: width 55, height 65, foot 150.
    EXPECT_EQ(box("Festwert", 10)->text(), "55");
    EXPECT_EQ(box("Festwert", 9)->text(), "65");
    // Half the foot: 150 / 2 = 75.
    EXPECT_EQ(box("Festwert", 4)->text(), "75");
    ASSERT_TRUE(panel->quregelschreiben());
    const std::string datei = bytesOf(inst->projekt() / "QuRegel.15");
    // The height 65 is stored as it is, while the width 55 gets a minus sign and is followed by
    // the rail's name. The panel has to turn these back into the list choice and a positive width
    // when it reads the file.
    EXPECT_NE(datei.find("\"65\"\r\n\"-55\"\r\n\"A55\"\r\n\"4050\"\r\n"), std::string::npos);

    // Choosing another entry empties the width and hides the list, so the values found after
    // reopening must come from the file and not from what the widgets still held.
    schiene->setCurrentIndex(schiene->findText("A-Sch"));
    EXPECT_FALSE(sichtbar("ASchieneOP"));
    EXPECT_EQ(box("Festwert", 10)->text(), "");
    panel->formwählen(15);
    EXPECT_EQ(schiene->currentText(), "A55");
    EXPECT_EQ(box("Festwert", 10)->text(), "55");
    EXPECT_FALSE(mittragend->isChecked());
    EXPECT_EQ(panel->seite().aschienetag, "4050");
}

// The project copy of an equal-web form, item by item from the panel.
TEST_F(Regelpanel, SaveWritesTheProjectRuleSetAndTheOptimiserFiles) {
    // The sample's own rule set of form 3 is taken out first.
    fs::remove(inst->projekt() / "QuRegel.3");
    // With this file gone as well, form 3 can reappear among the optimiser's forms only through
    // the save below.
    fs::remove(inst->projekt() / "optimierung" / "regelwerte3.dat");
    panel->formwählen(3);
    // Width and thickness alternate: box i takes entry 2i as its width rule and 2i + 1 as its
    // thickness rule, so box 2 gets "500-600(50)" and "6-8".
    const char* regeln[] = {"300-400(100)", "10-20", "300", "10-20", "500-600(50)", "6-8"};
    for (int i = 0; i < 3; ++i) {
        box("BreitenRegel", i)->setText(regeln[2 * i]);
        box("Dickenregel", i)->setText(regeln[2 * i + 1]);
    }
    box("Abhängigkeitsregel")->setText("AS=BU-100");
    for (int k = 0; k <= 1; ++k) {
        // Opening the form may have selected steels from its stored rule set; the expected file
        // names exactly one for each of the two lists.
        liste("WstListe", k)->clearSelection();
        liste("WstListe", k)->item(0)->setSelected(true);
    }
    // Entered with a decimal comma; the file and the reopened box must both hold 66.5 with a
    // point.
    box("STwert", 1)->setText("66,5");
    box("AMassG", 0)->setText("4");
    box("AMassG", 1)->setText("5");
    // Raised by hand so that the save can be seen to lower it.
    panel->change = true;
    ASSERT_TRUE(panel->speichern()) << inst->dialoge.texts().front();
    EXPECT_FALSE(panel->offen());
    EXPECT_FALSE(panel->change);
    EXPECT_EQ(project::test::regelwerteformen(projekt.pathopt()),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const std::string stahl = liste("WstListe", 0)->item(0)->text().toStdString();
    const std::string st1 = ohnedatum(bytesOf(inst->projekt() / "QuRegel.3"));
    std::string soll =
        "\"300-400(100)\"\r\n\"10-20\"\r\n\"300\"\r\n\"10-20\"\r\n\"500-600(50)\"\r\n"
        "\"6-8\"\r\n\"AS=BU-100\"\r\n\"0\"\r\n\"750\"\r\n\"1.2\"\r\n\"2.2\"\r\n"
        "\"10\"\r\n\"6\"\r\n\"2000\"\r\n\"10\"\r\n\"1000\"\r\n2\r\n1\r\n\"" +
        stahl + "\"\r\n1\r\n\"" + stahl + "\"\r\n2\r\n1\r\n\"66.5\"\r\n";
    // Only the beginning is compared byte by byte; the weld values further on are looked up
    // separately, so the items in between are left open.
    EXPECT_EQ(st1.substr(0, soll.size()), soll);
    EXPECT_NE(st1.find("\"Z35/Z25 (EN10164)\"\r\n\"4\"\r\n0\r\n\"5\"\r\n1\r\n\"235\"\r\n"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(inst->projekt() / "optimierung" / "regelWstwerte3.dat"));

    // The file keeps today as files keep dates; the panel shows it as the page footer does,
    // in the desktop's form.
    const std::string datei = bytesOf(inst->projekt() / "QuRegel.3");
    EXPECT_NE(datei.substr(0, datei.find('\n')).find(common::heute()), std::string::npos);
    const auto datum = [&] { return fenster->control<QLabel>("Datum")->text().toStdString(); };

    // Reopening takes the project copy; Verwurf withdraws the form, the copy stays.
    panel->formwählen(3);
    EXPECT_EQ(datum(), common::datumanzeige(common::heute()));
    EXPECT_EQ(box("STwert", 1)->text(), "66.5");
    EXPECT_EQ(box("AMassG", 1)->text(), "5");
    // Withdrawing removes form 3 from the optimiser's folder, so no run takes it, but its inputs
    // survive in QuRegel.3 for the next opening.
    panel->verwerfen();
    EXPECT_FALSE(panel->offen());
    EXPECT_EQ(project::test::regelwerteformen(projekt.pathopt()),
              (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_TRUE(fs::exists(inst->projekt() / "QuRegel.3"));
    // Verwurf of a form without a rule file changes no file.
    panel->formwählen(7);
    panel->verwerfen();
    EXPECT_EQ(project::test::regelwerteformen(projekt.pathopt()),
              (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_FALSE(fs::exists(inst->projekt() / "QuRegel.7"));
}

// Refusals keep the panel open with its inputs and the files of an earlier save.
TEST_F(Regelpanel, RefusedSavesKeepThePanelAndTheEarlierFiles) {
    const fs::path opt = inst->projekt() / "optimierung";
    // Read before the form is opened, so that even a partial write by a refused save would show as
    // a difference.
    const std::string regelwerte = bytesOf(opt / "regelwerte1.dat");
    const std::string wstwerte = bytesOf(opt / "regelWstwerte1.dat");
    panel->formwählen(1);
    // A steel of the list that the plate table lost since: message 321, the window stays.
    const fs::path bleche = inst->daten() / "DATENBANK" / "Material" / "Blechdickendaten";
    std::string tabelle = bytesOf(bleche);
    // The replacement does not contain the searched name, so the loop ends. The panel has already
    // loaded its lists and goes on offering S275JR, while the table on disk no longer has a plate
    // of it.
    for (auto i = tabelle.find("S275JR"); i != std::string::npos; i = tabelle.find("S275JR"))
        tabelle.replace(i, 6, "S275XX");
    test::writeBytes(bleche, tabelle);
    ASSERT_EQ(liste("WstListe", 0)->item(1)->text().left(6), "S275JR");
    liste("WstListe", 0)->item(1)->setSelected(true);
    panel->change = true;
    EXPECT_FALSE(panel->speichern());
    EXPECT_TRUE(gezeigt(321));
    EXPECT_TRUE(panel->offen());
    EXPECT_TRUE(panel->change);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(bytesOf(opt / "regelwerte1.dat"), regelwerte);
    EXPECT_EQ(bytesOf(opt / "regelWstwerte1.dat"), wstwerte);

    // The rule set cannot be stored (its name is taken by a folder): message 102, no files.
    liste("WstListe", 0)->item(1)->setSelected(false);
    fs::remove(inst->projekt() / "QuRegel.1");
    // A folder of that name makes opening the file for writing fail on any platform. The file has
    // to be removed first, as a folder cannot be created over it.
    fs::create_directories(inst->projekt() / "QuRegel.1");
    inst->dialoge.clear();
    EXPECT_FALSE(panel->speichern());
    EXPECT_TRUE(gezeigt(102));
    EXPECT_TRUE(panel->offen());
    // The steel is deselected by now, so the save gets past the plate lookup and fails at the rule
    // set. The unchanged file shows that a failed rule set leaves the optimiser's files alone.
    EXPECT_EQ(bytesOf(opt / "regelwerte1.dat"), regelwerte);
}

TEST_F(Regelpanel, WeldMaterialOfThe2025Edition) {
    anlegen("sample", 0, true);
    panel->formwählen(2);
    EXPECT_TRUE(sichtbar("Festwert", 16));
    EXPECT_EQ(box("Festwert", 16)->text(), "235");
    box("Festwert", 16)->setText("355");
    ASSERT_TRUE(panel->quregelschreiben());
    // Emptied so that the 355 found after reopening is proven to come from the file.
    box("Festwert", 16)->setText("");
    panel->formwählen(2);
    EXPECT_EQ(box("Festwert", 16)->text(), "355");
}

// The samples' rule sets and files are the panel's own: saving them again gives the same
// bytes but for the date.
TEST_F(Regelpanel, SamplesHoldWhatThePanelWrites) {
    struct Probe {
        const char* name;
        int16_t krantyp;
        std::vector<int16_t> codes;
    };
    const Probe proben[] = {{"sample", 0, {1, 2, 3, 4, 5, 6}},
                            {"Hängekran", 2, {1, 2, 3}},
                            {"Hängekran Kragarm", 2, {3}},
                            {"Winkelkatzkran", 1, {15, 115, 212, 215, 222, 225}}};
    for (const Probe& p : proben) {
        // One installation serves all codes of a sample, so each save runs beside the files of the
        // codes before it.
        anlegen(p.name, p.krantyp);
        for (int16_t code : p.codes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(code));
            const fs::path quregel = inst->projekt() / ("QuRegel." + std::to_string(code));
            const fs::path opt = inst->projekt() / "optimierung";
            const std::string name = std::to_string(code) + ".dat";
            ASSERT_TRUE(fs::exists(quregel));
            // Taken before the save, which writes to the same three paths.
            const std::string vorher[] = {bytesOf(quregel), bytesOf(opt / ("regelwerte" + name)),
                                          bytesOf(opt / ("regelWstwerte" + name))};
            panel->formwählen(code);
            ASSERT_TRUE(panel->speichern()) << inst->dialoge.texts().front();
            for (const fs::path& d :
                 {quregel, opt / ("regelwerte" + name), opt / ("regelWstwerte" + name)})
                test::beispielzurückschreiben(d, p.name, fs::relative(d, inst->projekt()));
            // Only the rule set carries the date, in its first line, and is compared without it;
            // the two optimiser files have to match whole.
            EXPECT_EQ(ohnedatum(bytesOf(quregel)), ohnedatum(vorher[0]));
            EXPECT_EQ(bytesOf(opt / ("regelwerte" + name)), vorher[1]);
            EXPECT_EQ(bytesOf(opt / ("regelWstwerte" + name)), vorher[2]);
            // The optimiser of the crane type reads them.
            core::ListInput regeln = core::ListInput::fromString(vorher[1]);
            core::ListInput werkstoffe = core::ListInput::fromString(vorher[2]);
            try {
                // Crane type 1 is read by the angle-trolley optimiser, the others by the solo one,
                // each with its own reader and rule structure.
                if (p.krantyp == 1) {
                    auto r = std::make_unique<optimiser::ang::AngRegelwerte>();
                    optimiser::ang::REGELWERTELESEN(regeln, werkstoffe, *r);
                } else {
                    auto r = std::make_unique<optimiser::solo::SoloRegelwerte>();
                    optimiser::solo::REGELWERTELESEN(regeln, werkstoffe, *r);
                    EXPECT_EQ(r->querschnittstyp.wert(), code);
                }
            } catch (const optimiser::Laufende& f) {
                // A reader that rejects the files throws. Catching it here turns that into a
                // failure of this code, and the remaining codes are still checked.
                ADD_FAILURE() << f.what();
            }
        }
    }
}

TEST_F(Regelpanel, CaptionsFitInEveryLanguage) {
    const struct {
        const char* probe;
        int16_t krantyp;
        std::vector<int16_t> codes;
    } proben[] = {{"sample", 0, {5, 6}}, {"Winkelkatzkran", 1, {15, 119, 219, 229}}};
    for (const auto& p : proben) {
        // The 2025 edition adds the weld material box, so its captions take part in the layout
        // check too.
        anlegen(p.probe, p.krantyp, true);
        for (const char* sprache : {"D", "E", "F"}) {
            common::formtextelesen(fenster.get(),
                                   inst->daten() / "TEXTE" / (std::string("EProjekt.") + sprache));
            for (int16_t code : p.codes) {
                SCOPED_TRACE(std::string(sprache) + " " + std::to_string(code));
                // Chosen again after each language, since a form sets labels of its own, such as
                // "TS:" or "TSi:", on top of the texts just loaded.
                panel->formwählen(code);
                EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{});
                // The texts came after the window was shown; the lists are wide enough anyway.
                EXPECT_EQ(platform::test::entryFaults(fenster.get()), std::vector<std::string>{});
                // The rules' unit "[mm]" (to 3940 twips) stands clear of "a = [°]" (from 4050).
                const QWidget* einheit = fenster->findControl("LabelDimension");
                const QWidget* winkel = fenster->findControl("alfaLabel");
                if (einheit->isVisibleTo(fenster.get()) && winkel->isVisibleTo(fenster.get())) {
                    // At 15 twips to the pixel the 110 twips between the two labels are about 7
                    // pixels, so 5 leaves room for rounding. Forms that hide either label have
                    // nothing to collide.
                    EXPECT_GE(winkel->x() - (einheit->x() + einheit->width()), 5);
                }
            }
        }
    }
}

}  // namespace
}  // namespace torvel::solo
