/*
 * Drives the steel-grade editor inside the real database window by key presses, clicks and typed
 * text, and checks the outcome in the lists, the dialogs shown and the bytes of the material file.
 * The fixture loads the window on a test installation, opens the editor and remembers the file as
 * it was. A change runs from the chosen list entry through the input boxes and the grid to the
 * accept button, which checks the input, rewrites the file and clears the form. Delete takes the
 * chosen entry directly. The remaining tests cover refused input, damaged or missing tables, lists
 * that scroll together and the printed table.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "database/Datenbank.h"
#include "database/Werkstoffeditor.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/tests/Dateien.h"
#include "database/tests/Schadensfaelle.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using test::Testinstallation;

class WerkstoffeditorTest : public ::testing::Test {
  protected:
    // The order matters: the window must be loaded before the key opens the editor, and vorher is
    // read before a test changes the file. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(0));
        editor = dynamic_cast<Werkstoffeditor*>(fenster.editor(0));
        ASSERT_TRUE(editor);
        datei = inst.material() / "Werkstoffdaten";
        vorher = test::bytesOf(datei);
    }

    void wählen(const std::string& name) {
        const auto treffer =
            editor->StahllisteStahl->findItems(QString::fromStdString(name), Qt::MatchExactly);
        // A failed ASSERT leaves just this helper, not the test that called it; the selection then
        // stays as it was.
        ASSERT_EQ(treffer.size(), 1);
        editor->StahllisteStahl->setCurrentItem(treffer[0]);
    }
    // Edits a cell through the cell editor: click, then the text typed over the cell's (an
    // empty one by Backspace).
    void zelle(int zeile, int spalte, const std::string& text) {
        // Mouse clicks need a grid that is on screen, so its window is shown first.
        platform::test::showWindowOf(editor->Flexgrid2);
        platform::test::clickCell(editor->Flexgrid2, zeile, spalte);
        QLineEdit* box = fenster.zelleneditor().textfeld();
        // Selects the old text so that the typed one replaces it instead of being appended.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            platform::test::typeText(box, QString::fromStdString(text));
    }
    // The accept button dates the trailer today.
    static std::string nachsatz() {
        return "\"" + QDate::currentDate().toString("dd.MM.yyyy").toStdString() +
               "\",\"Meier?? Anna\"\r\n";
    }
    // The seed file without its trailer.
    std::string ohneNachsatz() const { return vorher.substr(0, vorher.rfind("\"16.12.2026\"")); }

    // Declared ahead of the window, so the installation exists before the window is built and is
    // destroyed after it.
    Testinstallation inst;
    Datenbank fenster;
    // Points to an editor obtained from fenster, so it must not be used beyond the window's life.
    Werkstoffeditor* editor = nullptr;
    std::filesystem::path datei;
    std::string vorher;
};

TEST_F(WerkstoffeditorTest, ListsShowTheGradesAndTheTrailer) {
    // The two lists are parallel: a row number means the same grade in both, so their counts must
    // agree and a choice in one has to move the other.
    ASSERT_EQ(editor->StahllisteStahl->count(), editor->StahllisteNorm->count());
    EXPECT_EQ(editor->StahllisteStahl->item(0)->text(), "S235J2");
    EXPECT_EQ(editor->StahllisteNorm->item(0)->text(), "EN 10025-2");
    EXPECT_EQ(fenster.Datum->text(), "16.12.2026");
    EXPECT_EQ(fenster.namebearbeiter->text(), "Torvel");
    wählen("S460N");
    EXPECT_EQ(editor->StahllisteNorm->currentRow(), editor->StahllisteStahl->currentRow());
}

TEST_F(WerkstoffeditorTest, ChangedGradeIsRewrittenInPlace) {
    wählen("S355J2");
    bedienung::press(fenster, "Stahlkorrektur");
    EXPECT_EQ(editor->Stahlname->text(), "S355J2");
    EXPECT_EQ(editor->Flexgrid2->TextMatrix(1, 2), "355");
    EXPECT_EQ(editor->Flexgrid2->TextMatrix(6, 0), "150");
    zelle(1, 2, "356");
    EXPECT_EQ(editor->Flexgrid2->TextMatrix(1, 2), "356");
    fenster.Übernehmen->click();

    std::string erwartet = ohneNachsatz();
    // The inner search finds the grade first and the outer one starts from there, so an equal row
    // of an earlier grade cannot be hit.
    const auto stelle = erwartet.find("\"16\",\"470\",\"355\"", erwartet.find("\"S355J2\""));
    // 16 is the length of the text "16","470","355" with its quotes and commas: 4 + 1 + 5 + 1 + 5.
    erwartet.replace(stelle, 16, "\"16\",\"470\",\"356\"");
    EXPECT_EQ(test::bytesOf(datei), erwartet + nachsatz());
    // After a successful save the form is empty again and the change mark is gone.
    EXPECT_TRUE(editor->Stahlname->text().isEmpty());
    EXPECT_EQ(editor->Flexgrid2->TextMatrix(1, 0), "");
    EXPECT_FALSE(fenster.geändert);
}

TEST_F(WerkstoffeditorTest, CopyUnderANewNameAddAndDelete) {
    wählen("S235JR");
    bedienung::press(fenster, "Stahlkorrektur");
    // Changing the name before accepting saves a copy. The order is then S235J0, S235J2, S235JR,
    // so the copy is entry 0 and its original entry 2.
    editor->Stahlname->setText("S235J0");
    fenster.Übernehmen->click();
    const auto kopie = leseWerkstoffdaten(datei);
    ASSERT_EQ(kopie->sorten.size(), 10u);
    EXPECT_EQ(kopie->sorten[0].name, "S235J0");
    EXPECT_EQ(kopie->sorten[0].zeilen, kopie->sorten[2].zeilen);
    EXPECT_EQ(kopie->sorten[2].name, "S235JR");

    editor->Stahlname->setText("S690Q");
    editor->Stahlnorm->setText("EN 10025-6");
    // The limits are entered as 50 and then 16. Saving sorts the rows, so they are expected back
    // as 16 and 50.
    zelle(1, 0, "50");
    zelle(1, 1, "770");
    zelle(1, 2, "690");
    zelle(2, 0, "16");
    zelle(2, 1, "770");
    zelle(2, 2, "690");
    fenster.Übernehmen->click();
    const auto neu = leseWerkstoffdaten(datei);
    ASSERT_EQ(neu->sorten.size(), 11u);
    EXPECT_EQ(neu->sorten.back().name, "S690Q");
    EXPECT_EQ(neu->sorten.back().zeilen,
              (std::vector<Festigkeitszeile>{{"16", "770", "690"}, {"50", "770", "690"}}));

    // Removing both added grades must bring back the seed byte for byte, apart from the new
    // trailer.
    wählen("S235J0");
    bedienung::press(fenster, "Stahllöschen");
    wählen("S690Q");
    bedienung::press(fenster, "Stahllöschen");
    EXPECT_EQ(test::bytesOf(datei), ohneNachsatz() + nachsatz());
}

TEST_F(WerkstoffeditorTest, RefusalsLeaveTheFileAsItWas) {
    const auto gezeigt = [this](int16_t nummer) {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    };
    // No grade is chosen yet, so correcting and deleting have nothing to work on and must say so.
    bedienung::press(fenster, "Stahlkorrektur");
    EXPECT_TRUE(gezeigt(8));
    bedienung::press(fenster, "Stahllöschen");
    // Text 8 has been shown before, so it is the number of dialogs that proves the second button
    // gave a message too.
    EXPECT_EQ(inst.dialoge.shown().size(), 2u);

    // No cell is current, which no click on a shown cell gives: the handler alone.
    fenster.zelleneditor().Flexgrid_Click(werkstoffgitter);
    EXPECT_TRUE(gezeigt(17));
    EXPECT_FALSE(fenster.zelleneditor().textfeld()->isVisibleTo(&fenster));

    // Name and norm are still empty at this point.
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(15));

    editor->Stahlname->setText("S1");
    editor->Stahlnorm->setText("N1");
    // Two equal limits of 16 are refused. This needs name and norm filled in, so that the earlier
    // refusal no longer applies.
    zelle(1, 0, "16");
    zelle(2, 0, "16");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(19));
    zelle(1, 0, "");
    // Keeps the first row from being empty. Without the 360 the row would be closed up as a gap,
    // leaving 16 as a single valid row; with it the first of two rows lacks its limit.
    zelle(1, 1, "360");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(18));
    EXPECT_EQ(test::bytesOf(datei), vorher);

    // A list click with a typed name and unsaved changes keeps the input.
    fenster.geändert = true;
    wählen("S460N");
    EXPECT_TRUE(gezeigt(9));
    EXPECT_EQ(editor->Stahlname->text(), "S1");
    // The refused choice is taken back, so the list does not point to a grade that the form does
    // not show.
    EXPECT_EQ(editor->StahllisteStahl->currentRow(), -1);
}

TEST_F(WerkstoffeditorTest, TableThatCannotBeReadForTheRewriteIsReported) {
    // A directory in place of the file exists but cannot be read as a table. It therefore differs
    // from a missing file, which a save would simply create, and it must still be there
    // afterwards.
    std::filesystem::remove(datei);
    std::filesystem::create_directory(datei);
    editor->Stahlname->setText("S1");
    editor->Stahlnorm->setText("N1");
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(990)));
    EXPECT_TRUE(std::filesystem::is_directory(datei));
}

// A damaged table lists what it could read, names the file and the record, and refuses
// every save and delete; the file stays byte for byte.
TEST_F(WerkstoffeditorTest, DamagedTableIsListedAsFarAsItReadsAndNeverRewritten) {
    const std::string kopf235 = "\"S235JR\",\"EN 10025-2\",";
    const std::string zeilen235 = "\"16\",\"360\",\"235\"\r\n\"40\",\"360\",\"225\"\r\n";
    const std::string s235 = kopf235 + "2\r\n" + zeilen235;
    const std::string kopf355 = "\"S355J2\",\"EN 10025-2\",";
    const std::string zeile355 = "\"16\",\"470\",\"355\"\r\n";
    const std::string s355 = kopf355 + "1\r\n" + zeile355;
    const std::string ende = "\"16.12.2026\",\"Torvel\"\r\n";
    // The numbers are the damaged record and the grades still listed. A count of 3 makes S235JR
    // claim the next header as its third row, so record 1 is damaged and nothing is listed. A
    // count of 1 completes S235JR after one row; the row with 40 is then taken for a header, which
    // gives record 2 with one grade kept.
    const std::vector<test::Schadensfall> fälle = {
        {"count no number", s235 + kopf355 + "eins\r\n" + zeile355 + ende, 2, 1},
        {"count beyond 16 bits", s235 + kopf355 + "99999\r\n" + zeile355 + ende, 2, 1},
        {"count with decimals", s235 + kopf355 + "1.5\r\n" + zeile355 + ende, 2, 1},
        {"count empty", s235 + kopf355 + "\r\n" + zeile355 + ende, 2, 1},
        {"count of 2^31 - 1", kopf235 + "2147483647\r\n" + zeilen235 + s355 + ende, 1, 0},
        {"count too high", kopf235 + "3\r\n" + zeilen235 + s355 + ende, 1, 0},
        {"count too low", kopf235 + "1\r\n" + zeilen235 + s355 + ende, 2, 1},
        {"line missing", s235 + kopf355 + "1\r\n" + ende, 2, 1},
        {"field missing",
         kopf235 + "2\r\n\"16\",\"360\"\r\n\"40\",\"360\",\"225\"\r\n" + s355 + ende, 1, 0},
        {"field added", s235 + kopf355 + "1\r\n\"16\",\"470\",\"355\",\"1\"\r\n" + ende, 2, 1},
    };
    test::schadensfällePrüfen(
        inst, fenster, 0, "Werkstoffdaten", fälle, [&] { return editor->StahllisteStahl->count(); },
        [&](bool mitEintrag) {
            editor->Stahlname->setText("S1");
            editor->Stahlnorm->setText("N1");
            fenster.Übernehmen->click();
            // Deleting needs a listed grade, and where damage hits the first record there is none
            // to choose. In the other cases S235JR is the one that was read.
            if (mitEintrag) {
                wählen("S235JR");
                bedienung::press(fenster, "Stahllöschen");
            }
        });
}

// Beyond the tenth grade the lists scroll; a name must stay beside its own norm however
// either list is moved.
TEST_F(WerkstoffeditorTest, NameAndNormListsScrollTogether) {
    std::string viele;
    // Name and norm carry the same number, S10 beside EN 10, so a pair can be checked from its
    // texts alone. One norm is far longer than the others, which makes the two lists differ in the
    // width they need.
    for (int i = 10; i < 40; ++i)
        viele += "\"S" + std::to_string(i) + "\",\"EN " + std::to_string(i) +
                 (i == 20 ? " Ausgabe 2019 mit Berichtigung 2021 und Anhang" : "") + "\",0\r\n";
    test::writeBytes(datei, viele);
    // The editor loaded the seed in SetUp, so it is left and opened again to take in the new file.
    bedienung::press(fenster.tastenreihe(7));
    bedienung::press(fenster.tastenreihe(0));
    // Positions in a list can be asked for only once it is laid out, which needs a shown window
    // and processed events.
    fenster.show();
    QApplication::processEvents();
    QListWidget* namen = editor->StahllisteStahl;
    QListWidget* normen = editor->StahllisteNorm;
    const auto oben = [](QListWidget* liste) { return liste->indexAt(QPoint(3, 3)).row(); };
    const auto nebeneinander = [&](const char* wie) {
        QApplication::processEvents();
        // A top row above 0 proves that the list has really moved; two lists that both stayed at
        // the start would agree as well.
        EXPECT_GT(oben(namen), 0) << wie;
        EXPECT_EQ(oben(namen), oben(normen)) << wie;
        // Goes down the visible height in steps of 5 pixels and compares what stands at the same
        // height: for S25, mid(1) gives "25", and mid(3, 2) of "EN 25" gives the same. Heights
        // where either list shows no entry are skipped.
        for (int y = 3; y < namen->viewport()->height(); y += 5) {
            const QListWidgetItem* name = namen->itemAt(QPoint(3, y));
            const QListWidgetItem* norm = normen->itemAt(QPoint(3, y));
            if (!name || !norm) continue;
            ASSERT_EQ(name->text().mid(1), norm->text().mid(3, 2)) << wie << " at " << y;
        }
    };
    // Row 29 is the last of the 30 entries. From here on the moves come from either list in turn,
    // by selection, scroll bar and direct scrolling, because each way must carry the other list
    // along.
    namen->setCurrentRow(29);
    nebeneinander("last name chosen");
    normen->verticalScrollBar()->setValue(3);
    nebeneinander("norm list scrolled");
    namen->scrollToBottom();
    nebeneinander("name list at its end");
    normen->setCurrentRow(12);
    normen->scrollToItem(normen->item(25));
    nebeneinander("norm list scrolled to an item");
    normen->scrollToBottom();
    nebeneinander("norm list at its end");
}

TEST_F(WerkstoffeditorTest, GradeWithMoreRowsThanTheGridIsNotLoaded) {
    std::string viele = "\"Alt\",\"EN 1\",11\r\n";
    for (int i = 1; i <= 11; ++i) viele += "\"" + std::to_string(i) + "\",\"1\",\"1\"\r\n";
    test::writeBytes(datei, viele);
    // Reads the table again directly, since the file was replaced after the editor had loaded it.
    // The grade is still listed; it is loading it into the grid that gets refused.
    editor->werkstofflesen();
    wählen("Alt");
    bedienung::press(fenster, "Stahlkorrektur");
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(991)));
    EXPECT_TRUE(editor->Stahlname->text().isEmpty());
}

TEST_F(WerkstoffeditorTest, MissingFileIsTakenFromTheFactoryCopyOrReported) {
    std::filesystem::remove(datei);
    // The factory copy has the same content as the seed, so the restored file equals vorher.
    editor->werkstofflesen();
    EXPECT_EQ(test::bytesOf(datei), vorher);
    std::filesystem::remove(datei);
    // With both files gone there is no table to show: the list has to be emptied, not left with
    // the old grades.
    std::filesystem::remove(inst.material() / "Werkstoffgrunddaten");
    editor->werkstofflesen();
    EXPECT_EQ(editor->StahllisteStahl->count(), 0);
    EXPECT_TRUE(inst.dialoge.wasShown("Werkstoffgrunddaten fehlt/missing!"));
}

TEST_F(WerkstoffeditorTest, TablePrintsEveryGradeWithRowsAndTheDispatchRepeatsIt) {
    // The value chooses what druckertaste prints and must be back at 0 afterwards.
    fenster.drucktastenwert = 6;
    fenster.druckertaste();
    EXPECT_EQ(fenster.drucktastenwert, 0);
    EXPECT_TRUE(fenster.testansicht);
    platform::RecorderOutput& d = *inst.drucker;
    ASSERT_TRUE(d.findText("Material"));
    const platform::DrawOp* name = d.findText("S460M");
    ASSERT_TRUE(name);
    // The width of a text depends on the font, so the output is set to the font of the recorded
    // text before measuring.
    d.setFontName(name->fontName);
    d.setFontSize(name->fontSize);
    // Start plus width is the right edge. The name ends at 30 and the limit below at 90, so the
    // columns are aligned on the right.
    EXPECT_NEAR(name->x + d.TextWidth("S460M"), 30, 0.01);
    const platform::DrawOp* grenze = d.findText("120");
    ASSERT_TRUE(grenze);
    EXPECT_NEAR(grenze->x + d.TextWidth("120"), 90, 0.01);
    EXPECT_EQ(name->fontSize, 14);
    EXPECT_EQ(name->fontName, "Times New Roman");
    // Heads from the language file: the grid's column titles.
    EXPECT_TRUE(d.findText("Dicke bis (mm)"));
    EXPECT_EQ(fenster.seitenzahl, 0);
}

}  // namespace
}  // namespace torvel::database
