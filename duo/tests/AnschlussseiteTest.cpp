// The connection tabs "Quanschl1" and "Quanschl2" driven through their controls with scripted
// boxes: entry refusals, the dimension columns of variants and options, a database record
// copied into the page, the checks on accept, the files written and leaving with changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "core/SeqText.h"
#include "duo/files/Krandaten.h"
#include "duo/pages/Anschlussseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/Control.h"
#include "platform/Grid.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Anschlussdatei.h"
#include "project/pages/Zelleneditor.h"
#include "project/tests/Anschlussbilder.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::writeBytes;

// A project with girder 1 and the end carriage chosen (type 0 for "ZKT2 450x300", 1 for
// "ZKT2 500x300 B").
void anschlussprojekt(const Duoinstallation& inst, const std::string& kopfträger, bool girder) {
    if (girder) writeBytes(inst.projekt() / "Girder", "13\r\n");
    Krandaten d;
    d.bearbeiter = "Meier, Anna";
    d.datum = "17.12.2026";
    d.wert = {"900", "", "120", "20", "300", "250", "", ""};
    d.katze[0] = {"ZK 10t", false, true};
    d.kopfträger = kopfträger;
    ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
}

class Anschlussseiten : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(f.laden());
        f.show();
        f.z.krantyp = core::Krantyp::zweiträger;
        f.z.V2025 = true;
    }
    Anschlussseite& s() { return f.anschlussseite(); }
    void projekt(const std::string& kopfträger = "ZKT2 450x300", bool girder = true) {
        anschlussprojekt(inst, kopfträger, girder);
    }
    void öffnen(int16_t tab) {
        press(f.tastenreihe(5));
        press(f.tastenreihe(tab));
    }
    std::vector<std::string> köpfe() {
        std::vector<std::string> k;
        for (int c = 0; c < s().Flexgrid7->Cols(); ++c)
            k.push_back(s().Flexgrid7->TextMatrix(0, c));
        return k;
    }
    std::vector<std::string> maße() {
        std::vector<std::string> k;
        for (int c = 0; c < s().Flexgrid7->Cols(); ++c)
            k.push_back(s().Flexgrid7->TextMatrix(1, c));
        return k;
    }
    void tippen(int i, const std::string& text, bool enter = false) {
        QLineEdit* feld = s().Anschlussdaten[i];
        platform::test::focusByClick(feld);
        feld->selectAll();
        platform::test::typeText(feld, QString::fromStdString(text));
        if (enter) QTest::keyClick(feld, Qt::Key_Return);
    }
    void liste(int i, int code) {
        QComboBox* l = s().AnschlussCombo1[i];
        l->setCurrentIndex(l->findData(code));
    }
    // A complete variant A with nuts: two rows, M20, Lk = Tc + TI + 2 tw.
    void ausfüllen() {
        s().AnschlussOption1[2]->click();
        tippen(0, "2");
        platform::test::leaveWithTab();
        s().Flexgrid6->setTextMatrix(1, 1, "100");
        s().Flexgrid6->setTextMatrix(1, 2, "0");
        const std::vector<std::string> werte = {"200", "300", "20", "22", "30",
                                                "20",  "38",  "10", "20", "4"};
        for (int c = 0; c < 10; ++c) s().Flexgrid7->setTextMatrix(1, c, werte[c]);
        liste(0, 1);
        liste(1, 1);
        liste(2, 4);
        liste(3, 3);
        liste(4, 1);
        tippen(4, "100");
        tippen(2, "5");
        tippen(3, "4");
        s().Anschlussdaten[8]->setText("355");
    }
    // Variant A with nut, four bolt pairs, M20, dh 22, dw 30, L2 20, Lk 40, Tc 18, TI 18,
    // tw 2; grade 10.9, α 0.14, load introduction 1, FV 150 kN.
    void ausfüllenVier() {
        ausfüllen();
        tippen(0, "4");
        platform::test::leaveWithTab();
        const char* löcher[] = {"-105", "-35", "35", "105"};
        for (int c = 0; c < 4; ++c) s().Flexgrid6->setTextMatrix(1, c + 1, löcher[c]);
        const std::vector<std::string> werte = {"200", "300", "20", "22", "30",
                                                "20",  "40",  "18", "18", "2"};
        for (int c = 0; c < 10; ++c) s().Flexgrid7->setTextMatrix(1, c, werte[c]);
        tippen(4, "150");
    }
    // The view's output on a recorder.
    platform::RecorderOutput& aufzeichnen() {
        auto recorder = std::make_unique<platform::RecorderOutput>();
        platform::RecorderOutput& r = *recorder;
        common::druckersetzen(std::move(recorder));
        f.testansicht = false;
        return r;
    }
    void TearDown() override { common::druckersetzen(nullptr); }
    static std::string text(int16_t n) { return Duoinstallation::text(n); }
    static std::string drucktext(int16_t n) { return common::drucktext(n); }

    Duoinstallation inst;
    ZProjekt f;
};

// ------------------------------------------------------------------------------- entry

TEST_F(Anschlussseiten, EntryIsRefusedWithoutGirderEndCarriageOrAnyConnectionFile) {
    projekt("ZKT2 450x300", false);
    öffnen(52);
    EXPECT_TRUE(inst.dialoge.wasShown(text(63)));
    EXPECT_FALSE(s().Frame_Anschluss->isVisible());

    // The refused tab keeps the marker: the user comes back to it through the bridge tab.
    projekt("0");
    inst.dialoge.clear();
    öffnen(52);
    EXPECT_TRUE(inst.dialoge.wasShown(text(180)));
    EXPECT_FALSE(s().Frame_Anschluss->isVisible());

    projekt();
    inst.dialoge.clear();
    press(f.tastenreihe(54));
    EXPECT_TRUE(inst.dialoge.wasShown(text(72)));
    EXPECT_TRUE(f.tastenreihe(54)->isVisible());
    EXPECT_FALSE(f.Frame_Übernahme->isVisible());
}

// The connection lists (groups 5 to 9) as the Combo file holds them, up to the first record that
// cannot be read whole.
TEST(Anschlusslisten, AreTheComboFilesGroupsUpToTheFirstDamagedRecord) {
    for (int gruppe = 5; gruppe <= 9; ++gruppe) {
        for (const platform::test::Combofall& fall :
             platform::test::combofälle(gruppe, 1, 3, gruppe == 5 ? 4 : 10)) {
            SCOPED_TRACE(std::to_string(gruppe) + ": " + fall.name);
            Duoinstallation inst;
            ZProjekt f;
            ASSERT_TRUE(f.laden());
            f.show();
            f.z.krantyp = core::Krantyp::zweiträger;
            f.z.V2025 = true;
            anschlussprojekt(inst, "ZKT2 450x300", true);
            writeBytes(inst.daten() / "TEXTE" / "Combo.D", fall.inhalt);
            press(f.tastenreihe(5));
            press(f.tastenreihe(52));
            ASSERT_TRUE(f.anschlussseite().Frame_Anschluss->isVisible());
            const QComboBox& liste =
                *f.anschlussseite().AnschlussCombo1[static_cast<std::size_t>(gruppe - 5)];
            EXPECT_EQ(platform::test::listeninhalt(liste), fall.erwartet);
            EXPECT_EQ(liste.currentIndex(), -1);
        }
    }
}

TEST_F(Anschlussseiten, SectionTypeAndConnectionTypeShapeThePage) {
    writeBytes(inst.projekt() / "Girder", "301\r\n");
    projekt("ZKT2 450x300", false);
    öffnen(52);
    ASSERT_TRUE(s().Frame_Anschluss->isVisible());
    EXPECT_TRUE(s().AnschlussdatenCheck[1]->isChecked());
    EXPECT_FALSE(s().AnschlussdatenCheck[1]->isEnabled());
    EXPECT_EQ(köpfe(), (std::vector<std::string>{"BL", "HS", "M", "dh", "dw", "L2", "Lk", "Tc",
                                                 "TI", "tw"}));
    // Only side records are offered for type 0.
    std::vector<std::string> namen;
    for (int i = 0; i < s().Anschlusscombo->count(); ++i)
        namen.push_back(s().Anschlusscombo->itemText(i).toStdString());
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Seitl M20 A", "Seitl M20 C", "Seitl M24 2 Spalten B"}));
    EXPECT_TRUE(s().Anschlussdaten[8]->isVisible());
    EXPECT_FALSE(s().AnschlussdatenCheck[2]->isVisible());
    press(f.Verwerfen);

    writeBytes(inst.projekt() / "Girder", "105\r\n");
    projekt("ZKT2 500x300 B", false);
    f.qtyp = 0;
    press(f.tastenreihe(52));
    EXPECT_EQ(f.ktanschluss, 1);
    EXPECT_FALSE(s().Anschlussdaten[7]->isVisible());
    EXPECT_FALSE(s().AnschlussOption1[3]->isVisible());
    EXPECT_EQ(s().Anschlusslabel[9]->text(), "Y-");
    EXPECT_EQ(köpfe(),
              (std::vector<std::string>{"BL", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "tw"}));
    EXPECT_EQ(s().Anschlusscombo->count(), 2);
    s().Schraubenrichtungsoption[2]->click();
    EXPECT_EQ(s().Anschlusslabel[9]->text(), "X-");
    EXPECT_FALSE(s().AnschlussdatenCheck[0]->isVisible());
}

// Both drawings stand whole on the page for an end carriage bolted at the side (the bolt rows)
// and for one of connection type 1 (the plan view in both directions), with the section of each
// bolted variant with nut and thread.
TEST_F(Anschlussseiten, SketchesFitTheirPictureBoxes) {
    for (const char* kopfträger : {"ZKT2 450x300", "ZKT2 500x300 B"}) {
        projekt(kopfträger);
        öffnen(52);
        ASSERT_TRUE(s().Frame_Anschluss->isVisible()) << kopfträger;
        EXPECT_EQ(project::test::skizzenwege(f, s(), kopfträger), std::vector<std::string>{});
        press(f.Verwerfen);
    }
}

// ------------------------------------------------------------------------------- options

TEST_F(Anschlussseiten, VariantAfterTwoColumnsKeepsBLmFirstAndTheVariantColumnsAfterTc) {
    projekt();
    öffnen(52);
    s().Schraubenoption[1]->click();
    EXPECT_TRUE(s().Anschlussdaten[1]->isVisible());
    s().AnschlussOption1[1]->click();
    const std::vector<std::string> zwei = {"BL", "BLm", "HS", "M",  "dh", "dw", "L2",
                                           "Lk", "Tc",  "TI", "dS", "tS", "tw"};
    EXPECT_EQ(köpfe(), zwei);
    // A second click of "2 Spalten" adds no second "BLm".
    s().Schraubenoption[1]->click();
    EXPECT_EQ(köpfe(), zwei);
    for (int c = 0; c < 13; ++c) s().Flexgrid7->setTextMatrix(1, c, std::to_string(c));
    s().Schraubenoption[0]->click();
    EXPECT_EQ(köpfe(), (std::vector<std::string>{"BL", "HS", "M", "dh", "dw", "L2", "Lk", "Tc",
                                                 "TI", "dS", "tS", "tw"}));
    EXPECT_EQ(maße()[0], "0");
    EXPECT_EQ(maße()[1], "2");
    EXPECT_FALSE(s().Anschlussdaten[1]->isVisible());

    // Thread hides "Tc" and sets it 0; the nut shows it again with its 0.
    s().SchraubOption[1]->click();
    EXPECT_EQ(s().Flexgrid7->ColWidth(7), 0);
    EXPECT_EQ(s().Flexgrid7->TextMatrix(1, 7), "0");
    s().Schraubenoption[1]->click();
    EXPECT_EQ(s().Flexgrid7->TextMatrix(0, 8), "Tc");
    EXPECT_EQ(s().Flexgrid7->ColWidth(8), 0);
    EXPECT_GT(s().Flexgrid7->ColWidth(7), 0);
    s().SchraubOption[0]->click();
    EXPECT_GT(s().Flexgrid7->ColWidth(8), 0);
    EXPECT_EQ(s().Flexgrid7->TextMatrix(1, 8), "0");

    // C: spacer tube columns; D keeps the grid and hides the bolt inputs and sketches.
    s().AnschlussOption1[3]->click();
    EXPECT_EQ(köpfe(), (std::vector<std::string>{"BL", "BLm", "HS", "M", "dh", "dw", "L2", "Lk",
                                                 "Tc", "LS", "dS", "tw"}));
    s().Flexgrid7->setTextMatrix(1, 0, "250");
    s().AnschlussOption1[4]->click();
    EXPECT_EQ(maße()[0], "250");
    EXPECT_FALSE(s().Picture3->isVisible());
    EXPECT_FALSE(s().Anschlussdaten[4]->isVisible());
    EXPECT_TRUE(s().Frame_KTAgeschweißt->isVisible());
}

TEST_F(Anschlussseiten, EveryVariantClickClearsTheBoltInputsAndReselectsY) {
    for (const char* kopfträger : {"ZKT2 450x300", "ZKT2 500x300 B"}) {
        SCOPED_TRACE(kopfträger);
        projekt(kopfträger);
        öffnen(52);
        const bool eins = f.ktanschluss == 1;
        for (int v : {2, 1, 3}) {
            if (eins && v == 3) continue;
            s().AnschlussOption1[v]->click();
            tippen(0, "2");
            s().Flexgrid6->setTextMatrix(1, 1, "50");
            s().Flexgrid7->setTextMatrix(1, 0, "200");
            if (eins) s().Schraubenrichtungsoption[2]->click();
            // The same variant again.
            s().AnschlussOption1[v]->click();
            EXPECT_EQ(s().Anschlussdaten[0]->text(), "") << v;
            EXPECT_EQ(s().Flexgrid6->TextMatrix(1, 1), "") << v;
            EXPECT_EQ(maße()[0], "") << v;
            EXPECT_FALSE(s().Flexgrid6->isVisible());
            if (eins) {
                EXPECT_EQ(s().richtung(), 1) << v;
            }
        }
        // With nuts every column is 1150 twips wide; C has 11 columns with "HS".
        if (!eins) {
            EXPECT_EQ(s().Flexgrid7->Cols(), 11);
            for (int c = 0; c < 11; ++c) EXPECT_NEAR(s().Flexgrid7->ColWidth(c), 1150, 15) << c;
        }
        press(f.Verwerfen);
    }
}

// ------------------------------------------------------------------------------- inputs

TEST_F(Anschlussseiten, BoltRowCountIsCheckedAsTyped) {
    projekt();
    öffnen(52);
    struct Fall {
        const char* eingabe;
        bool enter;
        int16_t meldung;
        const char* bleibt;
    };
    const std::vector<Fall> fälle = {
        {"16", false, 2, "3"}, {"2.5", false, 2, "3"}, {"1", true, 67, ""}, {"abc", false, 2, "3"}};
    for (const Fall& fall : fälle) {
        s().Anschlussdaten[0]->setText("3");
        inst.dialoge.clear();
        tippen(0, fall.eingabe, fall.enter);
        EXPECT_TRUE(inst.dialoge.wasShown(text(fall.meldung))) << fall.eingabe;
        EXPECT_EQ(s().Anschlussdaten[0]->text().toStdString(), fall.bleibt) << fall.eingabe;
    }
    tippen(0, "6");
    EXPECT_EQ(s().Flexgrid6->Cols(), 7);
    EXPECT_TRUE(s().Flexgrid6->isVisible());
    // Weld sizes of 1 mm or less are refused when the box is left, so that 0.9 is typed through
    // its 0 and then refused as what it is; the web-connection weld takes 0 (none).
    for (const char* naht : {"0", "0.9"}) {
        SCOPED_TRACE(naht);
        inst.dialoge.clear();
        s().Anschlussdaten[2]->setText("4");
        tippen(2, naht);
        EXPECT_TRUE(inst.dialoge.shown().empty());
        platform::test::leaveWithTab();
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{text(38)});
        EXPECT_EQ(s().Anschlussdaten[2]->text(), "4");
    }
    inst.dialoge.clear();
    tippen(7, "0");
    platform::test::leaveWithTab();
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // m is a whole count of at most n and at least 1: stored as n + m/100 beside m grid cells,
    // anything else would not read back as typed. Refused when it is left, it takes back its
    // text; while it is typed, no grid is laid out for a count its limits refuse.
    s().Schraubenoption[1]->click();
    struct Mfall {
        const char* falsch;
        int16_t meldung;
    };
    for (const auto& [falsch, meldung] : {Mfall{"7", 2}, Mfall{"1.5", 2}, Mfall{"0", 12}}) {
        SCOPED_TRACE(falsch);
        inst.dialoge.clear();
        platform::test::focusByClick(s().Anschlussdaten[1]);
        s().Anschlussdaten[1]->selectAll();
        for (const char* taste = falsch; *taste; ++taste)
            platform::test::typeText(s().Anschlussdaten[1], QString(QChar(*taste)));
        EXPECT_TRUE(inst.dialoge.shown().empty());
        EXPECT_EQ(s().Flexgrid8->isVisible(), std::string(falsch) == "1.5");
        platform::test::leaveWithTab();
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{text(meldung)});
        EXPECT_EQ(s().Anschlussdaten[1]->text(), "");
        EXPECT_FALSE(s().Flexgrid8->isVisible());
    }
    tippen(1, "2");
    EXPECT_TRUE(s().Flexgrid8->isVisible());
    EXPECT_EQ(s().Flexgrid8->Cols(), 3);
    // Emptied, m takes its grid with it, so the accept writes no cells without a count.
    s().Anschlussdaten[1]->clear();
    s().Anschlussdaten_KeyUp(1, 8);  // Backspace
    EXPECT_FALSE(s().Flexgrid8->isVisible());
}

TEST_F(Anschlussseiten, BoltBoxesOnLeavingAndWithoutPairs) {
    projekt();
    öffnen(52);
    // Weld sizes refuse 0 when they are left, the preload at its key; both take back their
    // text.
    for (int i : {2, 3, 4}) {
        inst.dialoge.clear();
        s().Anschlussdaten[i]->setText("4");
        tippen(i, "0");
        if (i != 4) platform::test::leaveWithTab();
        EXPECT_TRUE(inst.dialoge.wasShown(text(i == 4 ? 12 : 38))) << i;
        EXPECT_EQ(s().Anschlussdaten[i]->text(), "4") << i;
    }
    // 0 pairs left in box 0: message 12 and the old text. A 0 typed is refused at its key, so
    // the 1 of a 10 is deleted.
    tippen(0, "3");
    platform::test::leaveWithTab();
    tippen(0, "10");
    QTest::keyClick(s().Anschlussdaten[0], Qt::Key_Home);
    QTest::keyClick(s().Anschlussdaten[0], Qt::Key_Delete);
    ASSERT_EQ(s().Anschlussdaten[0]->text(), "0");
    inst.dialoge.clear();
    platform::test::leaveWithTab();
    EXPECT_TRUE(inst.dialoge.wasShown(text(12)));
    EXPECT_EQ(s().Anschlussdaten[0]->text(), "3");
    // One pair without Enter lays out no grid until the box is left.
    s().AnschlussOption1[2]->click();
    EXPECT_FALSE(s().Flexgrid6->isVisible());
    tippen(0, "1");
    EXPECT_EQ(s().Anschlussdaten[0]->text(), "1");
    EXPECT_FALSE(s().Flexgrid6->isVisible());
    platform::test::leaveWithTab();
    EXPECT_TRUE(s().Flexgrid6->isVisible());
    EXPECT_EQ(s().Flexgrid6->Cols(), 2);
    // Box 1 typed while box 0 is empty is emptied.
    s().Schraubenoption[1]->click();
    s().Anschlussdaten[0]->clear();
    inst.dialoge.clear();
    tippen(1, "2");
    EXPECT_EQ(s().Anschlussdaten[1]->text(), "");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // Fifteen rows are cut to end 250 twips before the sketch, the columns share the width.
    tippen(0, "15");
    platform::Control g(s().Flexgrid6);
    // Within one pixel of 15 twips.
    EXPECT_NEAR(g.left() + g.width(), platform::Control(s().Picture3).left() - 250, 15);
    const int breite = s().Flexgrid6->ColWidth(1);
    for (int c = 2; c <= 15; ++c) EXPECT_EQ(s().Flexgrid6->ColWidth(c), breite) << c;
}

// ------------------------------------------------------------------------------- cell editor

TEST_F(Anschlussseiten, CellEditorOnTheBoltGrid) {
    projekt();
    öffnen(52);
    project::Zelleneditor& editor = f.zelleneditor();
    QLineEdit* box = editor.textfeld();
    platform::Grid* g = s().Flexgrid7;
    const auto klick = [&](int spalte) { platform::test::clickCell(g, 1, spalte); };
    const auto typ = [&](const char* text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    // Size 13 has no stress area: message 49 and back to the size cell.
    klick(2);
    typ("13");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(inst.dialoge.wasShown(text(49)));
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->TextMatrix(1, 2), "13");
    // Size 20 passes and Enter moves on.
    inst.dialoge.clear();
    typ("20");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(g->Col(), 3);
    // A negative dimension is refused, a comma becomes a point.
    typ("-5");
    EXPECT_TRUE(inst.dialoge.wasShown(text(12)));
    typ("2,5");
    EXPECT_EQ(g->TextMatrix(1, 3), "2.5");
    // A lone "-" is taken while typing and emptied on leaving.
    klick(4);
    typ("-");
    EXPECT_EQ(g->TextMatrix(1, 4), "-");
    platform::test::moveFocusTo(f.Übernehmen);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(g->TextMatrix(1, 4), "");
    // With a threaded hole Enter steps over the hidden "Tc".
    s().SchraubOption[1]->click();
    klick(6);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(0, g->Col()), "TI");
    // Leaving the size cell with an unknown size keeps the box there.
    klick(2);
    typ("13");
    inst.dialoge.clear();
    platform::test::moveFocusTo(f.Übernehmen);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(inst.dialoge.wasShown(text(49)));
}

// ------------------------------------------------------------------------------- files

TEST_F(Anschlussseiten, EveryShippedRecordLoadsIntoThePageAndMarksItChanged) {
    struct Fall {
        const char* typ;
        const char* name;
        int16_t variante;
        bool zwei, gewinde;
        int16_t richtung;
        int n;
        std::vector<std::string> maße;
    };
    const std::vector<Fall> fälle = {
        {"ZKT2 450x300",
         "Seitl M20 A",
         2,
         false,
         false,
         0,
         4,
         {"260", "300", "20", "22", "37", "40", "58", "20", "30", "4"}},
        {"ZKT2 450x300",
         "Seitl M20 C",
         3,
         false,
         false,
         0,
         3,
         {"240", "220", "20", "22", "37", "45", "78", "20", "50", "40", "4"}},
        {"ZKT2 450x300",
         "Seitl M24 2 Spalten B",
         1,
         true,
         false,
         0,
         4,
         {"300", "220", "340", "24", "26", "44", "50", "70", "25", "25", "50", "15", "4"}},
        {"ZKT2 500x300 B",
         "Varb M16 X Gewinde",
         2,
         false,
         true,
         2,
         4,
         {"150", "16", "18", "30", "30", "34", "0", "30", "4"}},
        {"ZKT2 500x300 B",
         "Varb M20 Y",
         2,
         false,
         false,
         1,
         3,
         {"180", "20", "22", "37", "40", "58", "20", "30", "4"}},
    };
    writeBytes(inst.projekt() / "Girder", "13\r\n");
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        projekt(fall.typ, false);
        öffnen(52);
        ASSERT_TRUE(s().Frame_Anschluss->isVisible());
        const int i = s().Anschlusscombo->findText(fall.name);
        ASSERT_GE(i, 0);
        s().Anschlusscombo->setCurrentIndex(i);
        EXPECT_TRUE(f.z.change);
        EXPECT_EQ(s().variante(), fall.variante);
        EXPECT_EQ(s().zweiSpalten(), fall.zwei);
        EXPECT_EQ(s().gewinde(), fall.gewinde);
        EXPECT_EQ(s().richtung(), fall.richtung);
        EXPECT_EQ(s().Anschlussdaten[0]->text().toInt(), fall.n);
        EXPECT_EQ(s().Flexgrid6->Cols(), fall.n + 1);
        EXPECT_EQ(maße(), fall.maße);
        if (fall.gewinde) {
            EXPECT_EQ(s().Flexgrid7->ColWidth(s().tcspalte()), 0);
        }
        // Leaving with changes is refused.
        inst.dialoge.clear();
        press(f.tastenreihe(51));
        EXPECT_TRUE(inst.dialoge.wasShown(text(9)));
        EXPECT_EQ(f.z.tastenindex, 52);
        press(f.Verwerfen);
    }
}

TEST_F(Anschlussseiten, AcceptChecksWritesAndGirderTwoWritesOnlyAfterAChange) {
    projekt();
    öffnen(52);
    ausfüllen();
    s().Anschlussdaten[8]->setText("");
    press(f.Übernehmen);
    // The 2025 edition refuses a missing weld material, under message 155.
    EXPECT_TRUE(inst.dialoge.wasShown(text(155)));
    EXPECT_TRUE(
        inst.dialoge.wasShown(text(47) + " " + s().Anschlusslabel[10]->text().toStdString()));
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss"));
    EXPECT_TRUE(s().Frame_Anschluss->isVisible());
    // The check sorted the coordinates.
    EXPECT_EQ(s().Flexgrid6->TextMatrix(1, 1), "0");

    s().Anschlussdaten[8]->setText("355");
    inst.dialoge.clear();
    press(f.Übernehmen);
    ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts()[0];
    ASSERT_TRUE(fs::exists(inst.projekt() / "KtAnschluss"));
    EXPECT_TRUE(f.fertigvektor[4]);
    EXPECT_FALSE(s().Frame_Anschluss->isVisible());
    const auto l = project::anschlussdatenlesen(inst.projekt() / "KtAnschluss");
    EXPECT_EQ(l.stand, project::Anschlussstand::vollständig);
    EXPECT_EQ(l.datei.satz.code.variante, 2);
    EXPECT_EQ(l.datei.satz.löcher, (std::vector<std::string>{"0", "100"}));
    EXPECT_EQ(l.datei.satz.maße.size(), 10u);
    EXPECT_EQ(l.datei.listen, (std::array<int16_t, 5>{1, 1, 4, 3, 1}));
    EXPECT_FLOAT_EQ(l.datei.vorspannung, 100);
    EXPECT_EQ(l.datei.nahtmaterial.value_or(""), "355");
    // FV,max of M20 10.9 with α 0.14 in the 2025 edition (fyb 940): 0.7 · 245 · 940 / 1000.
    EXPECT_NEAR(l.datei.werte.grenzen.FVmax, 161.21, 0.01);

    // Girder 2 shows girder 1's connection unchanged.
    press(f.tastenreihe(54));
    ASSERT_TRUE(s().Frame_Anschluss->isVisible());
    EXPECT_FALSE(f.z.change);
    EXPECT_EQ(s().Anschlussdaten[0]->text(), "2");
    EXPECT_EQ(s().Anschlussdaten[4]->text(), "100");
    EXPECT_EQ(s().AnschlussCombo1[2]->currentData().toInt(), 4);
    press(f.Übernehmen);
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss2"));
    press(f.tastenreihe(54));
    tippen(4, "90");
    press(f.Übernehmen);
    ASSERT_TRUE(fs::exists(inst.projekt() / "KtAnschluss2"));
    EXPECT_FLOAT_EQ(project::anschlussdatenlesen(inst.projekt() / "KtAnschluss2").datei.vorspannung,
                    90);
}

TEST_F(Anschlussseiten, AFailedWriteKeepsThePageAndLeavesTheFlag) {
    projekt();
    öffnen(52);
    ausfüllen();
    const fs::path weg = inst.projekt().parent_path() / "weg";
    fs::rename(inst.projekt(), weg);
    press(f.Übernehmen);
    fs::rename(weg, inst.projekt());
    EXPECT_TRUE(inst.dialoge.wasShown(text(102)));
    EXPECT_FALSE(f.fertigvektor[4]);
    EXPECT_TRUE(s().Frame_Anschluss->isVisible());
    EXPECT_EQ(s().Anschlussdaten[4]->text(), "100");
    EXPECT_EQ(maße()[0], "200");
    EXPECT_TRUE(f.z.change);
}

TEST_F(Anschlussseiten, WeldedConnectionNeedsItsWeldsAndTheWeldMaterial) {
    projekt();
    öffnen(52);
    struct Fall {
        const char *gurt, *steg, *material;
        std::vector<int> labels;  // captions quoted after message 47
    };
    const std::vector<Fall> fälle = {
        {"5", "4", "", {10}},
        {"5", "4", "0", {10}},
        {"", "4", "355", {2}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::string(fall.gurt) + "/" + fall.steg + "/" + fall.material);
        s().AnschlussOption1[4]->click();
        s().Anschlussdaten[2]->setText(fall.gurt);
        s().Anschlussdaten[3]->setText(fall.steg);
        s().Anschlussdaten[8]->setText(fall.material);
        inst.dialoge.clear();
        press(f.Übernehmen);
        EXPECT_TRUE(inst.dialoge.wasShown(text(155)));
        for (int l : fall.labels)
            EXPECT_TRUE(inst.dialoge.wasShown(text(47) + " " +
                                              s().Anschlusslabel[l]->text().toStdString()));
        EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss"));
    }
    s().Anschlussdaten[8]->setText("355");
    s().Anschlussdaten[2]->setText("5");
    s().Anschlussdaten[3]->setText("4");
    inst.dialoge.clear();
    press(f.Übernehmen);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    const auto l = project::anschlussdatenlesen(inst.projekt() / "KtAnschluss");
    EXPECT_EQ(l.datei.satz.code.variante, 4);
    EXPECT_EQ(l.datei.gurtnaht, "5");
    EXPECT_EQ(l.datei.nahtmaterial.value_or(""), "355");
    // Entered again, the welded page comes back.
    press(f.tastenreihe(52));
    EXPECT_EQ(s().variante(), 4);
    EXPECT_EQ(s().Anschlussdaten[3]->text(), "4");
    EXPECT_FALSE(f.z.change);
}

TEST_F(Anschlussseiten, ScrollingAConnectionGridMovesTheEditorWithItsCellOrClosesIt) {
    projekt();
    öffnen(52);
    project::Zelleneditor& editor = f.zelleneditor();
    QLineEdit* box = editor.textfeld();
    platform::Grid* g = s().Flexgrid7;
    // A grid narrower than its columns and one row high scrolls both ways.
    platform::Control(g).setWidth(3000);
    platform::Control(g).setHeight(g->RowHeight(0));
    platform::test::clickCell(g, 1, 4);
    QTest::keyClicks(box, "30");
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(f.z.mausclick);
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    ASSERT_TRUE(g->RowIsVisible(1));
    // Sideways the row stays in view: the box follows its cell and keeps its text.
    const int vorher = box->x();
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->value() + 2);
    EXPECT_TRUE(box->isVisible());
    EXPECT_LT(box->x(), vorher);
    const QPoint zelle = g->viewport()->mapTo(&f, QPoint(g->columnViewportPosition(4), 0));
    EXPECT_EQ(box->x(), zelle.x());
    EXPECT_EQ(box->text(), "30");
    EXPECT_EQ(g->TextMatrix(1, 4), "30");
    // Scrolled back up the edited row leaves the view: the box closes, the grid has the focus.
    g->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(g->RowIsVisible(1));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(f.z.mausclick);
    EXPECT_EQ(g->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(g->TextMatrix(1, 4), "30");
    // Without a mouse-set editor a scroll in view leaves the box where it stands.
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    platform::test::clickCell(g, 1, 4);
    f.z.mausclick = false;
    const int stand = box->x();
    g->horizontalScrollBar()->setValue(0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->x(), stand);
}

// ------------------------------------------------------------------------------- view

// A number as every desktop prints it ("1100.84  [mm**2]"): a thousands sign ends it.
double gedruckt(const std::string& text) {
    std::string z;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') break;
        z += c;
    }
    return z.empty() ? -1 : std::stod(z);
}

// The numbers printed on the line of a label, left to right.
std::vector<double> zeile(const platform::RecorderOutput& r, const std::string& label) {
    const platform::DrawOp* l = r.findText(label);
    std::vector<std::pair<double, double>> werte;
    if (!l) return {};
    for (const platform::DrawOp& op : r.ops())
        if (op.kind == platform::DrawOp::Kind::Text && &op != l &&
            std::abs(op.pageY - l->pageY) < 0.01 && gedruckt(op.text) >= 0)
            werte.emplace_back(op.pageX, gedruckt(op.text));
    std::sort(werte.begin(), werte.end());
    std::vector<double> w;
    for (const auto& [x, wert] : werte) w.push_back(wert);
    return w;
}

TEST_F(Anschlussseiten, ViewPrintsTheCheckedPageFromACopyThatIsGoneAfterwards) {
    projekt();
    öffnen(52);
    ausfüllenVier();
    platform::RecorderOutput& r = aufzeichnen();
    QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
    ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts()[0];
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss0"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss"));
    EXPECT_TRUE(s().Frame_Anschluss->isVisible());
    EXPECT_NE(r.findText(drucktext(174) + " "), nullptr);
    EXPECT_NE(r.findText("nZ4  ="), nullptr);
    // By hand (2025, fyb 940): Aers(30, 22, 40) = 1100.84; cS = 206100 / 0.2370406 = 869471.4;
    // cP = 1100.84 · 206100 / 40 = 5672082; Φn = 0.1329; FV,max = 0.7 · 245 · 0.94 = 161.21;
    // the limit forces are read back from the PDF below.
    EXPECT_NEAR(zeile(r, "Aequ =").at(0), 1100.84, 0.006);
    EXPECT_NEAR(zeile(r, "Kb =").at(0), 869471.4, 0.1);
    EXPECT_NEAR(zeile(r, "Kb =").at(1), 5672082, 1);
    EXPECT_NEAR(zeile(r, "Φ =").at(0), 0.1329, 1e-9);
    EXPECT_EQ(zeile(r, drucktext(183) + "  ="), std::vector<double>{150});
    EXPECT_EQ(zeile(r, drucktext(184) + "  ="), std::vector<double>{161.21});
    // K = 0.14 / √(2 · 4) = 0.0495, raised to 0.1: the scatter the forces used.
    EXPECT_NE(r.findText(drucktext(237) + "     s = 0.1"), nullptr);
    EXPECT_NE(r.findText(drucktext(50) + ":      " + drucktext(229) + " 355 [N/mm**2]"), nullptr);

    // Girder 2 labels its heading " 2".
    press(f.Übernehmen);
    press(f.tastenreihe(54));
    r.clear();
    f.testansicht = false;
    QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
    EXPECT_NE(r.findText(drucktext(174) + " 2"), nullptr);
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss20"));
}

TEST_F(Anschlussseiten, ViewRefusesUndefinedBoltValuesAndFailedChecks) {
    projekt();
    öffnen(52);
    ausfüllenVier();
    platform::RecorderOutput& r = aufzeichnen();
    // A load-introduction factor of 8 gives Φn = 8 · 0.1329 = 1.06.
    s().AnschlussCombo1[4]->addItem("8 Test", 99);
    liste(4, 99);
    s().ansicht();
    EXPECT_TRUE(inst.dialoge.wasShown(text(187)));
    EXPECT_TRUE(r.texts().empty());
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss0"));

    liste(4, 1);
    tippen(4, "170");
    inst.dialoge.clear();
    s().ansicht();
    EXPECT_TRUE(inst.dialoge.wasShown(text(31) + " 161.21"));
    EXPECT_TRUE(r.texts().empty());
}

TEST_F(Anschlussseiten, ViewPrintsToPdfWithTheLimitForces) {
    projekt();
    öffnen(52);
    ausfüllenVier();
    const fs::path pdf = inst.installation() / "Anschluss.pdf";
    common::druckerwählen("PDF", pdf);
    f.testansicht = false;
    s().ansicht();
    common::druckersetzen(nullptr);
    ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts()[0];
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ordner) / "anschluss_blatt.pdf",
                      fs::copy_options::overwrite_existing);
    const std::string seite = common::test::pdftext(pdf);
    // By hand (2025, fyb 940, γ 1.045, Φn 0.1329151): FV,max = 0.7 · 245 · 0.94 = 161.21;
    // Ft1(1) = (230.3 / 1.045 − 171) / Φn = 371.54; Ft1(2) = (220.38 − 165) / Φn = 416.68;
    // Ft2(1) = 129 / 1.045 / 0.8670849 = 142.37; Ft2(2) = 135 / 1.045 / 0.8670849 = 148.99.
    for (const std::string& t :
         {drucktext(174), drucktext(182), std::string("161.21"), std::string("371.54"),
          std::string("416.68"), std::string("142.37"), std::string("148.99")})
        EXPECT_NE(seite.find(t), std::string::npos) << t << "\n" << seite;
}

// The lines of a file from the third on (editor and date are the day's).
std::string abZeileDrei(const std::string& bytes) {
    std::size_t p = 0;
    for (int i = 0; i < 2 && p != std::string::npos; ++i) p = bytes.find('\n', p) + 1;
    return bytes.substr(p);
}

TEST(Anschlussbeispiel, ShippedConnectionIsTheOneThePageMakes) {
    const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    Duoinstallation inst("Zweiträger");
    fs::remove(inst.projekt() / "KtAnschluss");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    Anschlussseite& s = f.anschlussseite();
    press(f.tastenreihe(5));
    press(f.tastenreihe(52));
    ASSERT_TRUE(s.Frame_Anschluss->isVisible());
    // The database record "Seitl M20 A" with grade 10.9, α 0.14 and its welds, preloaded to
    // 160 kN (FV,max 161.21): the slip of C4 -X takes the axial force's bolt tension.
    s.Anschlusscombo->setCurrentIndex(s.Anschlusscombo->findText("Seitl M20 A"));
    const int codes[] = {1, 1, 4, 3, 1};
    for (int i = 0; i < 5; ++i)
        s.AnschlussCombo1[i]->setCurrentIndex(s.AnschlussCombo1[i]->findData(codes[i]));
    const std::pair<int, const char*> eingaben[] = {{4, "160"}, {2, "5"}, {3, "4"}, {8, "355"}};
    for (const auto& [i, text] : eingaben) {
        platform::test::focusByClick(s.Anschlussdaten[i]);
        s.Anschlussdaten[i]->selectAll();
        platform::test::typeText(s.Anschlussdaten[i], text);
    }
    EXPECT_EQ(s.Anschlussdaten[5]->text(), "161.21");
    press(f.Übernehmen);
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    ASSERT_TRUE(fs::exists(inst.projekt() / "KtAnschluss"));
    const std::string neu = bytesOf(inst.projekt() / "KtAnschluss");
    const std::string geliefert = bytesOf(beispiel / "KtAnschluss");
    EXPECT_EQ(abZeileDrei(neu), abZeileDrei(geliefert));
    EXPECT_EQ(geliefert.substr(0, geliefert.size() - abZeileDrei(geliefert).size()),
              "Torvel\r\n17.12.2026\r\n");
    EXPECT_EQ(bytesOf(beispiel / "fertig"), bytesOf(inst.projekt() / "fertig"));
    // By hand, 2025 with fyb 940: Aers(37, 22, 58) = 0.785398 · 885 + 0.392699 · 2146 ·
    // ((37 · 58 / 95²)^(1/3) + 1)² − 1) and FV,max = 0.7 · 245 · 0.94 = 161.21.
    const auto l = project::anschlussdatenlesen(beispiel / "KtAnschluss");
    EXPECT_EQ(l.stand, project::Anschlussstand::vollständig);
    EXPECT_NEAR(l.datei.werte.grenzen.FVmax, 161.21, 0.005);
    const double x = std::cbrt(37.0 * 58 / (95.0 * 95));
    EXPECT_NEAR(l.datei.werte.steifigkeit.A,
                0.7853982 * 885 + 0.3926991 * 2146 * ((x + 1) * (x + 1) - 1), 0.02);
}

TEST(Anschlussseite, LayoutFitsInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        Duoinstallation inst;
        inst.übergeben("Meier, Anna", sprache);
        writeBytes(inst.projekt() / "Girder", "13\r\n");
        Krandaten d;
        d.kopfträger = "ZKT2 450x300";
        ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
        ZProjekt g;
        ASSERT_TRUE(g.laden());
        g.show();
        g.z.krantyp = core::Krantyp::zweiträger;
        g.z.V2025 = true;
        press(g.tastenreihe(5));
        press(g.tastenreihe(52));
        ASSERT_TRUE(g.anschlussseite().Frame_Anschluss->isVisible());
        g.anschlussseite().Schraubenoption[1]->click();
        g.anschlussseite().Anschlussdaten[1]->setText("2");
        EXPECT_EQ(platform::test::layoutFaults(&g), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace torvel::duo
