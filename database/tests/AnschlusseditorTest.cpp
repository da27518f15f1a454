#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/Programmumgebung.h"
#include "common/tests/Zahlfeldprobe.h"
#include "database/Datenbank.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/anschluss/Anschlusseditor.h"
#include "database/antriebe/Satzeditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"
#include "database/tests/Satzdateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using test::Testinstallation;
using Zeilen = std::vector<std::string>;

using test::datenbankdatei;
using test::zeilen;

class AnschlusseditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saving shows the data sheet in the preview, which reads its own language file.
        for (const char* sprache : {"D", "E", "F"}) {
            const std::string datei = std::string("form5.") + sprache;
            std::filesystem::copy_file(
                std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / datei,
                inst.daten() / "TEXTE" / datei, std::filesystem::copy_options::overwrite_existing);
        }
        // Only the records of the test, not the shipped ones.
        ordner = inst.daten() / "DATENBANK" / "Anschluss";
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        test::writeBytes(ordner / "Seitl A",
                         zeilen({"Werk", "01.02.2026", "2", "3", "-60", "0", "60", " 10 ", "300",
                                 "200", "20", "22", "37", "30", "38", "10", "20", "4"}));
        test::writeBytes(ordner / "Varb Y", zeilen({"Werk", "01.02.2026", "1.1", "2", "-40", "40",
                                                    " 1 ", " 11 ", "300", "20", "22", "37", "30",
                                                    "33", "10", "20", "40", "10", "4"}));
        ASSERT_TRUE(fenster.laden());
    }
    Anschlusseditor& öffnen(int knopf) {
        bedienung::press(fenster.tastenreihe(6));
        bedienung::press(fenster.tastenreihe(knopf));
        auto* e = dynamic_cast<Anschlusseditor*>(fenster.editor(knopf));
        EXPECT_TRUE(e);
        return *e;
    }
    // A count typed key by key into its box, each key checked, confirmed with Enter, and the
    // box left with Tab.
    void anzahl(Anschlusseditor& e, int feld, const std::string& text) {
        QLineEdit* box = e.Anschlussdaten[feld];
        platform::test::showWindowOf(box);
        bedienung::typeOnly(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        bedienung::leave();
    }
    static void zeilesetzen(platform::Grid* g, int zeile, int ab, const Zeilen& werte) {
        for (std::size_t i = 0; i < werte.size(); ++i)
            g->setTextMatrix(zeile, ab + int(i), werte[i]);
    }
    static Zeilen zeile(const platform::Grid* g, int zeile, int ab) {
        Zeilen texte;
        for (int i = ab; i < g->Cols(); ++i) texte.push_back(g->TextMatrix(zeile, i));
        return texte;
    }
    // The dimension row typed into the shown columns, in their order.
    static void maße(Anschlusseditor& e, const Zeilen& werte) {
        std::size_t i = 0;
        for (int spalte = 0; spalte < e.maßgitter->Cols() && i < werte.size(); ++spalte)
            if (e.maßgitter->ColWidth(spalte) > 0)
                e.maßgitter->setTextMatrix(1, spalte, werte[i++]);
    }
    Zeilen liste(const Anschlusseditor& e) const {
        Zeilen namen;
        for (int i = 0; i < e.AnschlussCombo->count(); ++i)
            namen.push_back(e.AnschlussCombo->itemText(i).toStdString());
        return namen;
    }
    void wählen(Anschlusseditor& e, const std::string& name) {
        e.AnschlussCombo->setCurrentIndex(e.AnschlussCombo->findText(QString::fromStdString(name)));
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    Testinstallation inst;
    Datenbank fenster;
    std::filesystem::path ordner;
};

TEST_F(AnschlusseditorTest, EachKindListsItsOwnRecordsAndShowsItsInputs) {
    Anschlusseditor& e = öffnen(17);
    EXPECT_EQ(liste(e), Zeilen{"Seitl A"});
    EXPECT_EQ(e.AnschlussCombo->font().pointSizeF(), 14);
    EXPECT_FALSE(e.Frame_Kt_Anschluss->isHidden());
    EXPECT_FALSE(e.AnschlussOption1[3]->isHidden());
    EXPECT_TRUE(e.AnschlussOption1[2]->isChecked());
    EXPECT_TRUE(e.SchraubOption[0]->isChecked());
    EXPECT_EQ(zeile(e.maßgitter, 0, 0),
              (Zeilen{"BL", "HS", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "tw"}));
    EXPECT_TRUE(e.löchergitter->isHidden());
    EXPECT_EQ(fenster.control<QLabel>("Anschlusslabel", 9)->text(), "Z-");
    EXPECT_TRUE(e.Anschlusskommand[0]->isHidden());
    EXPECT_FALSE(fenster.geändert);
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "S");
    QCoreApplication::sendEvent(e.AnschlussCombo, &taste);
    EXPECT_EQ(e.AnschlussCombo->currentIndex(), -1);

    Anschlusseditor& v = öffnen(18);
    EXPECT_EQ(liste(v), Zeilen{"Varb Y"});
    EXPECT_TRUE(v.AnschlussOption1[3]->isHidden());
    EXPECT_FALSE(v.nureineSpalte->isHidden());
    EXPECT_EQ(fenster.control<QLabel>("Anschlusslabel", 9)->text(), "Y-");
    EXPECT_EQ(zeile(v.maßgitter, 0, 0),
              (Zeilen{"BL", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "tw"}));
    v.Schraubenrichtungsoption[2]->setChecked(true);
    EXPECT_EQ(fenster.control<QLabel>("Anschlusslabel", 9)->text(), "X-");
    EXPECT_TRUE(v.nureineSpalte->isHidden());
}

TEST_F(AnschlusseditorTest, NewRecordIsCheckedSortedWrittenListedAndShown) {
    Anschlusseditor& e = öffnen(17);
    anzahl(e, 0, "3");
    EXPECT_FALSE(e.löchergitter->isHidden());
    EXPECT_EQ(e.löchergitter->Cols(), 4);
    zeilesetzen(e.löchergitter, 1, 1, {"60", "-60", "0"});
    maße(e, {"300", "200", "20", "22", "37", "30", "38", "10", "20", "4"});
    e.AnschlussName->setText("S neu");
    fenster.Übernehmen->click();
    const std::string datum = fenster.Datum->text().toStdString();
    EXPECT_EQ(test::bytesOf(ordner / "S neu"),
              zeilen({"Meier?? Anna", datum, "2", "3", "-60", "0", "60", " 10 ", "300", "200", "20",
                      "22", "37", "30", "38", "10", "20", "4"}));
    EXPECT_EQ(liste(e), (Zeilen{"S neu", "Seitl A"}));
    EXPECT_TRUE(e.AnschlussName->text().isEmpty());
    EXPECT_TRUE(e.löchergitter->isHidden());
    EXPECT_FALSE(fenster.geändert);
    EXPECT_EQ(fenster.drucktastenwert, 17);
    EXPECT_EQ(fenster.datensatzname, "S neu");
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
}

TEST_F(AnschlusseditorTest, FailedCheckWritesNothingAndLeavesTheRowsSorted) {
    Anschlusseditor& e = öffnen(17);
    anzahl(e, 0, "3");
    zeilesetzen(e.löchergitter, 1, 1, {"60", "-60", "0"});
    maße(e, {"300", "140", "21", "22", "37", "30", "38", "10", "20", "4"});
    e.AnschlussName->setText("S falsch");
    fenster.Übernehmen->click();
    EXPECT_FALSE(std::filesystem::exists(ordner / "S falsch"));
    EXPECT_EQ(zeile(e.löchergitter, 1, 1), (Zeilen{"-60", "0", "60"}));
    ASSERT_EQ(inst.dialoge.shown().size(), 1u);
    EXPECT_EQ(inst.dialoge.shown()[0].text, Testinstallation::text(54) + " \n" +
                                                Testinstallation::text(46) + "\n" +
                                                Testinstallation::text(49));
    // An empty dimension: message 20 with text 53 alone.
    inst.dialoge.clear();
    e.maßgitter->setTextMatrix(1, 4, "");
    fenster.Übernehmen->click();
    EXPECT_EQ(inst.dialoge.texts(),
              Zeilen{Testinstallation::text(20) + " \n" + Testinstallation::text(53)});
    // No name: message 47.
    inst.dialoge.clear();
    e.AnschlussName->clear();
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(47));
}

TEST_F(AnschlusseditorTest, ThreadHidesTcWithZeroAlsoAfterAnotherVariantIsChosen) {
    Anschlusseditor& e = öffnen(17);
    e.SchraubOption[1]->setChecked(true);
    EXPECT_EQ(e.maßgitter->ColWidth(7), 0);
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 7), "0");
    // The variant empties the row; the hidden Tc keeps its 0, so the check does not ask for it.
    e.AnschlussOption1[1]->setChecked(true);
    EXPECT_EQ(e.maßgitter->Cols(), 12);
    EXPECT_EQ(e.maßgitter->ColWidth(7), 0);
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 7), "0");
    anzahl(e, 0, "2");
    zeilesetzen(e.löchergitter, 1, 1, {"-40", "40"});
    maße(e, {"300", "200", "20", "22", "37", "30", "33", "20", "40", "10", "4"});
    e.AnschlussName->setText("B Gewinde");
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    const Anschlusslesung l = leseAnschluss(ordner / "B Gewinde");
    EXPECT_EQ(codetext(l.satz.code), "1.01");
    EXPECT_EQ(l.satz.maße[7], "0");
    // Nut shows Tc again, still 0 until typed over.
    e.SchraubOption[0]->setChecked(true);
    EXPECT_GT(e.maßgitter->ColWidth(7), 0);
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 7), "0");
}

// With a thread Tc is hidden and holds 0 wherever the layout puts it, also after clearing,
// so that the check never asks for a value nobody can type.
TEST_F(AnschlusseditorTest, HiddenTcHoldsZeroInEveryLayoutAndAfterClearing) {
    struct Fall {
        int knopf;
        bool zweiSpalten;
        int tc;
    } fälle[] = {{17, false, 7}, {17, true, 8}, {18, false, 6}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::to_string(fall.knopf) + (fall.zweiSpalten ? " two columns" : ""));
        Anschlusseditor& e = öffnen(fall.knopf);
        e.SchraubOption[1]->setChecked(true);
        if (fall.zweiSpalten) e.Schraubenoption[1]->setChecked(true);
        for (int spalte = 0; spalte < e.maßgitter->Cols(); ++spalte) {
            EXPECT_EQ(e.maßgitter->ColWidth(spalte) == 0, spalte == fall.tc) << spalte;
            e.maßgitter->setTextMatrix(1, spalte, "5");
        }
        EXPECT_EQ(e.maßgitter->TextMatrix(0, fall.tc), "Tc");
        // Clearing goes back to one column and empties every other value.
        fenster.Verwerfen->click();
        const int tc = fall.knopf == 17 ? 7 : 6;
        EXPECT_EQ(e.maßgitter->TextMatrix(1, tc), "0");
        EXPECT_EQ(e.maßgitter->ColWidth(tc), 0);
        EXPECT_EQ(e.maßgitter->TextMatrix(1, 0), "");
        e.SchraubOption[0]->setChecked(true);
        fenster.Verwerfen->click();
    }
}

TEST_F(AnschlusseditorTest, SecondColumnInsertsBLmAndGoesBackWithTheValues) {
    Anschlusseditor& e = öffnen(17);
    e.AnschlussOption1[1]->setChecked(true);
    maße(e, {"300", "200", "20", "22", "37", "30", "45", "10", "20", "40", "10", "4"});
    e.Schraubenoption[1]->setChecked(true);
    EXPECT_EQ(zeile(e.maßgitter, 0, 0), (Zeilen{"BL", "BLm", "HS", "M", "dh", "dw", "L2", "Lk",
                                                "Tc", "TI", "dS", "tS", "tw"}));
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 1), "");
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 2), "200");
    EXPECT_FALSE(e.Anschlussdaten[1]->isHidden());
    anzahl(e, 0, "1");
    EXPECT_TRUE(inst.dialoge.shown().empty());  // one pair is allowed with two columns
    anzahl(e, 1, "1");
    EXPECT_FALSE(e.zweitgitter->isHidden());
    EXPECT_EQ(e.zweitgitter->Cols(), 2);
    e.Schraubenoption[0]->setChecked(true);
    EXPECT_EQ(e.maßgitter->Cols(), 12);
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 1), "200");
    EXPECT_TRUE(e.Anschlussdaten[0]->text().isEmpty());  // one pair needs two columns
    EXPECT_TRUE(e.zweitgitter->isHidden());
}

TEST_F(AnschlusseditorTest, CountsOutsideTheirRangeAreRefused) {
    Anschlusseditor& e = öffnen(17);
    anzahl(e, 0, "12");
    EXPECT_EQ(e.löchergitter->Cols(), 13);
    anzahl(e, 0, "16");
    EXPECT_TRUE(gezeigt(35));
    EXPECT_EQ(e.Anschlussdaten[0]->text(), "12");
    EXPECT_EQ(e.löchergitter->Cols(), 13);
    inst.dialoge.clear();
    anzahl(e, 0, "4294967298");  // beyond any whole number, never taken as some count
    EXPECT_TRUE(gezeigt(35));
    EXPECT_EQ(e.Anschlussdaten[0]->text(), "12");
    inst.dialoge.clear();
    anzahl(e, 0, "1");
    EXPECT_TRUE(gezeigt(67));
    EXPECT_EQ(e.Anschlussdaten[0]->text(), "12");
    inst.dialoge.clear();
    anzahl(e, 0, "2.5");
    EXPECT_TRUE(gezeigt(35));
    EXPECT_TRUE(fenster.geändert);
}

// Typed at the keyboard, a bolt count that is no number gets the box's own count and its grid
// back, so a sign typed after it is refused as well instead of leaving no count at all.
TEST_F(AnschlusseditorTest, ABoltCountThatIsNoNumberGetsItsCountBack) {
    Anschlusseditor& e = öffnen(17);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    QLineEdit* n = e.Anschlussdaten[0];
    ASSERT_TRUE(common::test::tippen(n, "4", &inst.dialoge));
    const QString vorher = n->text();
    ASSERT_EQ(vorher, "4");
    const int spalten = e.löchergitter->Cols();
    for (const char* eingabe : {"abc", "-1e999", "nan"}) {
        SCOPED_TRACE(eingabe);
        inst.dialoge.clear();
        ASSERT_TRUE(common::test::tippen(n, eingabe, &inst.dialoge));
        EXPECT_FALSE(inst.dialoge.shown().empty());
        EXPECT_EQ(n->text(), vorher);
        EXPECT_EQ(e.löchergitter->Cols(), spalten);
    }
}

TEST_F(AnschlusseditorTest, BoltSizeWithoutStressAreaSendsTheCellEditorBack) {
    Anschlusseditor& e = öffnen(17);
    Zelleneditor& zellen = fenster.zelleneditor();
    QLineEdit& box = *zellen.textfeld();
    const auto tippen = [&](const std::string& text) {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        platform::test::typeText(&box, QString::fromStdString(text));
        QTest::keyClick(&box, Qt::Key_Return);
        QApplication::processEvents();
    };
    platform::test::showWindowOf(e.maßgitter);
    platform::test::clickCell(e.maßgitter, 1, 2);
    tippen("21");
    EXPECT_TRUE(gezeigt(49));
    EXPECT_EQ(e.maßgitter->Col(), 2);
    // Leaving the bolt cell with it keeps the focus there.
    inst.dialoge.clear();
    platform::test::moveFocusTo(e.AnschlussName);
    EXPECT_TRUE(gezeigt(49));
    EXPECT_TRUE(box.hasFocus());
    // 20.5 counts as M20.
    inst.dialoge.clear();
    tippen("20.5");
    EXPECT_FALSE(gezeigt(49));
    EXPECT_EQ(e.maßgitter->Col(), 3);
    EXPECT_EQ(e.maßgitter->TextMatrix(1, 2), "20.5");
}

TEST_F(AnschlusseditorTest, EditLoadsTheRecordAndSavesItBackUnderItsName) {
    Anschlusseditor& e = öffnen(18);
    wählen(e, "Varb Y");
    EXPECT_FALSE(e.Anschlusskommand[0]->isHidden());
    e.Anschlusskommand[0]->click();
    EXPECT_EQ(e.AnschlussName->text(), "Varb Y");
    EXPECT_TRUE(e.AnschlussOption1[1]->isChecked());
    EXPECT_TRUE(e.Schraubenrichtungsoption[1]->isChecked());
    EXPECT_TRUE(e.nureineSpalte->isChecked());
    EXPECT_EQ(e.Anschlussdaten[0]->text(), "2");
    EXPECT_EQ(zeile(e.löchergitter, 1, 1), (Zeilen{"-40", "40"}));
    EXPECT_EQ(zeile(e.maßgitter, 1, 0),
              (Zeilen{"300", "20", "22", "37", "30", "33", "10", "20", "40", "10", "4"}));
    EXPECT_FALSE(fenster.geändert);
    // Its own name passes the name check while it is edited.
    platform::test::showWindowOf(e.AnschlussName);
    bedienung::enter(e.AnschlussName);
    bedienung::leave();
    EXPECT_EQ(e.AnschlussName->text(), "Varb Y");
    e.maßgitter->setTextMatrix(1, 0, "320");
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_EQ(leseAnschluss(ordner / "Varb Y").satz.maße[0], "320");
    EXPECT_EQ(liste(e), Zeilen{"Varb Y"});
}

TEST_F(AnschlusseditorTest, TwoColumnThreadRecordLoadsIntoItsLayoutAndSavesBackUnchanged) {
    const std::string rumpf =
        zeilen({"1.01", "3.02", "-60", "0",  "60", "-30", "30", " 13 ", "300", "250", "200",
                "20",   "22",   "37",  "25", "30", "0",   "20", "40",   "10",  "4"});
    test::writeBytes(ordner / "Seitl B2", zeilen({"Werk", "01.02.2026"}) + rumpf);
    Anschlusseditor& e = öffnen(17);
    wählen(e, "Seitl B2");
    e.Anschlusskommand[0]->click();
    EXPECT_TRUE(e.AnschlussOption1[1]->isChecked());
    EXPECT_TRUE(e.SchraubOption[1]->isChecked());
    EXPECT_TRUE(e.Schraubenoption[1]->isChecked());
    EXPECT_EQ(e.Anschlussdaten[1]->text(), "2");
    EXPECT_EQ(zeile(e.zweitgitter, 0, 1), (Zeilen{"-30", "30"}));
    EXPECT_EQ(zeile(e.maßgitter, 0, 0), (Zeilen{"BL", "BLm", "HS", "M", "dh", "dw", "L2", "Lk",
                                                "Tc", "TI", "dS", "tS", "tw"}));
    EXPECT_EQ(e.maßgitter->ColWidth(8), 0);
    EXPECT_GT(e.maßgitter->ColWidth(7), 0);
    EXPECT_EQ(zeile(e.maßgitter, 1, 0), (Zeilen{"300", "250", "200", "20", "22", "37", "25", "30",
                                                "0", "20", "40", "10", "4"}));
    EXPECT_FALSE(fenster.geändert);
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    const std::string datei = test::bytesOf(ordner / "Seitl B2");
    EXPECT_EQ(datei.substr(datei.size() - rumpf.size()), rumpf);
}

// The count of the second column left standing at 0 when Accept is pressed from the keyboard:
// its message 2 with the focus in it, and the record stays as it was; given back its count,
// Accept writes the record as it was read.
TEST_F(AnschlusseditorTest, ASecondColumnCountOf0LeftInItsBoxIsNeverWritten) {
    const std::string rumpf =
        zeilen({"1.01", "3.02", "-60", "0",  "60", "-30", "30", " 13 ", "300", "250", "200",
                "20",   "22",   "37",  "25", "30", "0",   "20", "40",   "10",  "4"});
    test::writeBytes(ordner / "Seitl B2", zeilen({"Werk", "01.02.2026"}) + rumpf);
    const std::string vorher = test::bytesOf(ordner / "Seitl B2");
    Anschlusseditor& e = öffnen(17);
    wählen(e, "Seitl B2");
    e.Anschlusskommand[0]->click();
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    inst.dialoge.setModalLoop(true);
    QLineEdit* m = e.Anschlussdaten[1];
    ASSERT_EQ(m->text(), "2");
    ASSERT_EQ(common::test::stehenlassen(m, "0", inst.dialoge), false);
    inst.dialoge.clear();
    fenster.Übernehmen->click();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Testinstallation::text(2)});
    EXPECT_TRUE(m->hasFocus());
    EXPECT_EQ(m->text(), "0");
    EXPECT_EQ(test::bytesOf(ordner / "Seitl B2"), vorher);
    ASSERT_TRUE(common::test::tippen(m, "2", &inst.dialoge));
    inst.dialoge.clear();
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    const std::string datei = test::bytesOf(ordner / "Seitl B2");
    EXPECT_EQ(datei.substr(datei.size() - rumpf.size()), rumpf);
}

// The shipped "Seitl M20 A" with a quoted date that holds a comma and a line break loads
// whole and saves back as it was, with the saver and date of the save; the form that lost
// the date's quotes is no record of either kind.
TEST_F(AnschlusseditorTest, RecordWithADateOverTwoLinesLoadsAndSavesBackWhole) {
    const std::string geliefert = test::bytesOf(datenbankdatei("Anschluss/Seitl M20 A"));
    const std::size_t zeile3 = geliefert.find("\r\n", geliefert.find("\r\n") + 2) + 2;
    const std::string rumpf = geliefert.substr(zeile3);
    test::writeBytes(ordner / "Seitl M20 A",
                     zeilen({"Torvel", "\"16.12.2026,\r\n10:15\""}) + rumpf);
    test::writeBytes(ordner / "Seitl verschoben",
                     zeilen({"Torvel", "16.12.2026,", "10:15"}) + rumpf);
    Anschlusseditor& e = öffnen(17);
    EXPECT_EQ(liste(e), (Zeilen{"Seitl A", "Seitl M20 A"}));
    wählen(e, "Seitl M20 A");
    e.Anschlusskommand[0]->click();
    EXPECT_EQ(fenster.Datum->text(), "16.12.2026,\r\n10:15");
    EXPECT_TRUE(e.AnschlussOption1[2]->isChecked());
    EXPECT_EQ(zeile(e.löchergitter, 1, 1), (Zeilen{"-105", "-35", "35", "105"}));
    EXPECT_EQ(zeile(e.maßgitter, 1, 0),
              (Zeilen{"260", "300", "20", "22", "37", "40", "58", "20", "30", "4"}));
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    const std::string datum = fenster.Datum->text().toStdString();
    EXPECT_EQ(test::bytesOf(ordner / "Seitl M20 A"), zeilen({"Meier?? Anna", datum}) + rumpf);
    EXPECT_EQ(liste(e), (Zeilen{"Seitl A", "Seitl M20 A"}));
}

TEST_F(AnschlusseditorTest, DeleteAsksFirstAndLeavingWithChangesIsRefused) {
    Anschlusseditor& e = öffnen(17);
    wählen(e, "Seitl A");
    inst.dialoge.queueAnswer(platform::vbNo);
    e.Anschlusskommand[2]->click();
    EXPECT_TRUE(std::filesystem::exists(ordner / "Seitl A"));
    EXPECT_EQ(liste(e), Zeilen{"Seitl A"});
    EXPECT_FALSE(fenster.geändert);
    wählen(e, "Seitl A");
    inst.dialoge.queueAnswer(platform::vbYes);
    e.Anschlusskommand[2]->click();
    EXPECT_FALSE(std::filesystem::exists(ordner / "Seitl A"));
    EXPECT_TRUE(liste(e).empty());

    anzahl(e, 0, "3");
    inst.dialoge.clear();
    bedienung::press(fenster.tastenreihe(18));
    EXPECT_TRUE(gezeigt(9));
    EXPECT_EQ(fenster.editorindex, 17);
    fenster.Verwerfen->click();
    bedienung::press(fenster.tastenreihe(18));
    EXPECT_EQ(fenster.editorindex, 18);
}

TEST_F(AnschlusseditorTest, DeletionThatFailsKeepsTheEntryAndSaysSo) {
    Anschlusseditor& e = öffnen(17);
    wählen(e, "Seitl A");
    // A folder of that name with something inside cannot be removed.
    std::filesystem::remove(ordner / "Seitl A");
    std::filesystem::create_directories(ordner / "Seitl A" / "x");
    inst.dialoge.queueAnswer(platform::vbYes);
    e.Anschlusskommand[2]->click();
    EXPECT_TRUE(gezeigt(961));
    EXPECT_EQ(liste(e), Zeilen{"Seitl A"});
}

TEST_F(AnschlusseditorTest, NameCheck) {
    Anschlusseditor& e = öffnen(17);
    struct Fall {
        const char* name;
        const char* zeichen;
    } fälle[] = {{"A,B", ","}, {"A/B,C", "/"}, {"..", ".."}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        inst.dialoge.clear();
        test::eintragen(e.AnschlussName, fall.name);
        EXPECT_EQ(inst.dialoge.texts(),
                  Zeilen{Testinstallation::text(48) + " \r\n     " + fall.zeichen});
        EXPECT_TRUE(e.AnschlussName->text().isEmpty());
    }
    // A listed name typed without a choice: 32, the name stays.
    inst.dialoge.clear();
    test::eintragen(e.AnschlussName, "Seitl A");
    EXPECT_TRUE(gezeigt(32));
    EXPECT_EQ(e.AnschlussName->text(), "Seitl A");
    // The copy of a record under the name of one of the other kind: 75, emptied.
    wählen(e, "Seitl A");
    e.Anschlusskommand[1]->click();
    EXPECT_TRUE(e.AnschlussName->text().isEmpty());
    inst.dialoge.clear();
    test::eintragen(e.AnschlussName, "Varb Y");
    EXPECT_TRUE(gezeigt(75));
    EXPECT_TRUE(e.AnschlussName->text().isEmpty());
}

// Every caption of the connection frame and its two buttons comes from the language file,
// and so do the messages of the editor and the texts of its data sheet.
class AnschlusstexteTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AnschlusstexteTest, FrameMessagesAndDataSheetAreTranslated) {
    Testinstallation inst;
    const std::string sprache = GetParam();
    inst.übergeben("Meier", sprache);
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    Zeilen vorgaben{
        "AuswahlAnschl", "BezeichnungAnschl", "variante",      "Bearbeite",    "Kopiere",
        "Lösch",         "Verschraubung",     "nureineSpalte", "anzahl Paare", "anzahl m",
        "Abmessung",     "Y-Richt",           "X-Richt",       "Seitl",        "Varb"};
    // The German texts stand as the defaults; the other languages replace them too.
    if (sprache != "D") {
        vorgaben.insert(vorgaben.end(),
                        {"A ohne Distanzstück", "B mit Distanzstück", "C mit Distanzrohr",
                         "1 Spalte", "2 Spalten", "Mutter", "Gewinde", "Lochkoordinaten"});
    }
    QList<QWidget*> steuerelemente =
        fenster.findControl("Frame_Kt_Anschluss")->findChildren<QWidget*>();
    steuerelemente << fenster.tastenreihe(17) << fenster.tastenreihe(18);
    for (const QWidget* w : steuerelemente) {
        const std::string text = beschriftung(w);
        EXPECT_EQ(std::find(vorgaben.begin(), vorgaben.end(), text), vorgaben.end()) << text;
    }
    for (int16_t nummer : {1,  2,  9,  12, 20, 22, 32, 35, 45, 46, 47, 48,  49,
                           50, 51, 52, 53, 54, 55, 59, 60, 66, 67, 75, 961, 990}) {
        EXPECT_EQ(common::messagetextlesen(nummer).find("fehlt"), std::string::npos) << nummer;
    }
    for (int nummer : {2, 174, 175, 197}) EXPECT_FALSE(common::drucktext(nummer).empty()) << nummer;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, AnschlusstexteTest, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::database
