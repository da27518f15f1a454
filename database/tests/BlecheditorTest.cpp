#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "database/Blecheditor.h"
#include "database/Datenbank.h"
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

const std::string zehn =
    "10,2\r\n\"S235JR,EN10025-2\",900,2500,12000\r\n\"S355J2,EN10025-2\",960,3000,0\r\n";
const std::string zwanzig = "20,1\r\n\"S355J2,EN10025-2\",950.5,3000,12000\r\n";
const std::string alterNachsatz = "\"01.02.2026\",\"Torvel\"\r\n";

class BlecheditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datei = inst.material() / "Blechdickendaten";
        test::writeBytes(datei, zehn + zwanzig + alterNachsatz);
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(1));
        editor = dynamic_cast<Blecheditor*>(fenster.editor(1));
        ASSERT_TRUE(editor);
        gitter = editor->Flexgrid1;
        platform::test::showWindowOf(gitter);
    }
    int zeileVon(const std::string& stahl) const {
        for (int zeile = 1; zeile < gitter->Rows(); ++zeile) {
            if (gitter->TextMatrix(zeile, 0) == stahl) return zeile;
        }
        return -1;
    }
    // A click on the cell, and the text typed key by key into the cell editor.
    void klick(int zeile, int spalte) {
        platform::test::showWindowOf(gitter);
        platform::test::clickCell(gitter, zeile, spalte);
    }
    void zelle(int zeile, int spalte, const std::string& text) {
        klick(zeile, spalte);
        QLineEdit* box = fenster.zelleneditor().textfeld();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        platform::test::typeText(box, QString::fromStdString(text));
    }
    void wählen(int index) { bedienung::pickRow(editor->Blechdickenliste, index); }
    // The accept button dates the trailer today.
    static std::string nachsatz() {
        return "\"" + QDate::currentDate().toString("dd.MM.yyyy").toStdString() +
               "\",\"Meier?? Anna\"\r\n";
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    Testinstallation inst;
    Datenbank fenster;
    Blecheditor* editor = nullptr;
    platform::Grid* gitter = nullptr;
    std::filesystem::path datei;
};

TEST_F(BlecheditorTest, OpensWithTheThicknessesAndOneRowPerGrade) {
    ASSERT_EQ(editor->Blechdickenliste->count(), 2);
    EXPECT_EQ(editor->Blechdickenliste->item(0)->text(), "         10");
    EXPECT_EQ(editor->Blechdickenliste->item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(fenster.Datum->text(), "01.02.2026");
    EXPECT_EQ(gitter->Rows(), 10);
    EXPECT_EQ(gitter->TextMatrix(1, 0), "S235J2 , EN 10025-2");
    EXPECT_EQ(gitter->TextMatrix(0, 1), "Kosten (€/t)");
}

TEST_F(BlecheditorTest, LoadChangeAndSaveReplacesTheRecordInPlace) {
    wählen(0);
    bedienung::press(fenster, "Blechkorrektur");
    EXPECT_EQ(editor->Blechname->text(), "10");
    const int s235 = zeileVon("S235JR , EN 10025-2");
    const int s355 = zeileVon("S355J2 , EN 10025-2");
    EXPECT_EQ(gitter->TextMatrix(s235, 1), "900");
    EXPECT_EQ(gitter->TextMatrix(s355, 3), "");
    zelle(s355, 3, "16000");
    fenster.Übernehmen->click();
    EXPECT_EQ(test::bytesOf(datei),
              "10,2\r\n\"S235JR,EN10025-2\",900,2500,12000\r\n"
              "\"S355J2,EN10025-2\",960,3000,16000\r\n" +
                  zwanzig + nachsatz());
    EXPECT_FALSE(fenster.geändert);
}

TEST_F(BlecheditorTest, CopyToANewThicknessWithTwoFormatsOfAGradeAndDelete) {
    wählen(1);
    bedienung::press(fenster, "Blechkorrektur");
    const int s355 = zeileVon("S355J2 , EN 10025-2");
    // A click on the grade adds a row for a second format right below.
    klick(s355, 0);
    EXPECT_EQ(gitter->TextMatrix(s355 + 1, 0), "S355J2 , EN 10025-2");
    zelle(s355 + 1, 1, "990");
    zelle(s355 + 1, 2, "2000");
    // The new thickness typed once the grid holds changes: the rows stay as edited (message 9
    // tells of the changes); typed first, leaving the box would rebuild the grid.
    bedienung::typeInto(editor->Blechname, "12,5");
    EXPECT_TRUE(gezeigt(9));
    EXPECT_EQ(gitter->TextMatrix(s355, 1), "950.5");
    fenster.Übernehmen->click();
    const std::string zwölf =
        "12.5,2\r\n\"S355J2,EN10025-2\",990,2000,0\r\n\"S355J2,EN10025-2\",950.5,3000,12000\r\n";
    EXPECT_EQ(test::bytesOf(datei), zehn + zwölf + zwanzig + nachsatz());

    // Loading it again shows both formats in their own rows.
    wählen(1);
    ASSERT_EQ(editor->Blechdickenliste->currentItem()->text(), "         12.5");
    bedienung::press(fenster, "Blechkorrektur");
    const int zeile = zeileVon("S355J2 , EN 10025-2");
    EXPECT_EQ(gitter->TextMatrix(zeile, 1), "990");
    EXPECT_EQ(gitter->TextMatrix(zeile + 1, 1), "950.5");

    // A delete dates the trailer as the label shows it: the material table's date, which
    // the re-read after the save put there.
    wählen(1);
    const std::string gezeigtesDatum = fenster.Datum->text().toStdString();
    bedienung::press(fenster, "Blechlöschen");
    EXPECT_EQ(test::bytesOf(datei),
              zehn + zwanzig + "\"" + gezeigtesDatum + "\",\"Meier?? Anna\"\r\n");
}

TEST_F(BlecheditorTest, TypedThicknessFindsItsEntryWhenTheBoxIsLeft) {
    bedienung::typeInto(editor->Blechname, "20.0");
    EXPECT_EQ(editor->Blechdickenliste->currentRow(), 1);
    EXPECT_EQ(editor->Blechname->text(), "20");
    EXPECT_EQ(gitter->TextMatrix(zeileVon("S355J2 , EN 10025-2"), 1), "950.5");
}

TEST_F(BlecheditorTest, RefusalsOfThePlateEditor) {
    klick(1, 1);
    EXPECT_TRUE(gezeigt(13));
    bedienung::press(fenster, "Blechkorrektur");
    EXPECT_TRUE(gezeigt(8));
    fenster.Übernehmen->click();
    EXPECT_EQ(inst.dialoge.shown().size(), 3u);
    bedienung::typeOnly(editor->Blechname, "0,5");
    EXPECT_TRUE(gezeigt(35));
    EXPECT_TRUE(editor->Blechname->text().isEmpty());
    bedienung::typeInto(editor->Blechname, "8");
    // The grade of a row without width and length.
    klick(1, 0);
    EXPECT_TRUE(gezeigt(16));
    zelle(1, 1, "0");
    EXPECT_TRUE(gezeigt(14));
    EXPECT_EQ(gitter->TextMatrix(1, 1), "");
    EXPECT_EQ(test::bytesOf(datei), zehn + zwanzig + alterNachsatz);
}

TEST_F(BlecheditorTest, TablePrintsTheThicknessLeftAndTheCostWithItsMask) {
    fenster.drucktastenwert = 7;
    fenster.druckertaste();
    platform::RecorderOutput& d = *inst.drucker;
    ASSERT_TRUE(d.findText("Bleche"));
    const platform::DrawOp* dicke = d.findText("20");
    ASSERT_TRUE(dicke);
    EXPECT_DOUBLE_EQ(dicke->x, 0);
    const platform::DrawOp* kosten = d.findText("950.50");
    ASSERT_TRUE(kosten);
    d.setFontName(kosten->fontName);
    d.setFontSize(kosten->fontSize);
    EXPECT_NEAR(kosten->x + d.TextWidth("950.50"), 80, 0.01);
    EXPECT_DOUBLE_EQ(kosten->y, dicke->y);
    EXPECT_TRUE(d.findText("12000"));
}

// A damaged table lists what it could read, names the file and the record, and refuses
// every save and delete; the file stays byte for byte.
TEST_F(BlecheditorTest, DamagedTableIsListedAsFarAsItReadsAndNeverRewritten) {
    const std::string zeile20 = "\"S355J2,EN10025-2\",950.5,3000,12000\r\n";
    const std::string zehnZeilen =
        "\"S235JR,EN10025-2\",900,2500,12000\r\n\"S355J2,EN10025-2\",960,3000,0\r\n";
    const std::vector<test::Schadensfall> fälle = {
        {"count no number", zehn + "20,eins\r\n" + zeile20 + alterNachsatz, 2, 1},
        {"count beyond 16 bits", zehn + "20,99999\r\n" + zeile20 + alterNachsatz, 2, 1},
        {"count with decimals", zehn + "20,1.5\r\n" + zeile20 + alterNachsatz, 2, 1},
        {"count empty", zehn + "20,\r\n" + zeile20 + alterNachsatz, 2, 1},
        {"count of 2^31 - 1", "10,2147483647\r\n" + zehnZeilen + zwanzig + alterNachsatz, 1, 0},
        {"count too high", "10,3\r\n" + zehnZeilen + zwanzig + alterNachsatz, 1, 0},
        {"count too low", "10,1\r\n" + zehnZeilen + zwanzig + alterNachsatz, 2, 1},
        {"line missing", zehn + "20,1\r\n" + alterNachsatz, 2, 1},
        {"field missing",
         "10,2\r\n\"S235JR,EN10025-2\",900,2500\r\n\"S355J2,EN10025-2\",960,3000,0\r\n" + zwanzig +
             alterNachsatz,
         1, 0},
        {"field added",
         zehn + "20,1\r\n\"S355J2,EN10025-2\",950.5,3000,12000,7\r\n" + alterNachsatz, 2, 1},
    };
    test::schadensfällePrüfen(
        inst, fenster, 1, "Blechdickendaten", fälle,
        [&] { return editor->Blechdickenliste->count(); },
        [&](bool mitEintrag) {
            bedienung::typeInto(editor->Blechname, "30");
            zelle(1, 1, "800");
            fenster.Übernehmen->click();
            if (mitEintrag) {
                wählen(0);
                bedienung::press(fenster, "Blechlöschen");
            }
        });
}

// The grid takes its grades from the material table: with that one damaged, a saved
// record would lose the offers of the grades it could not read.
TEST_F(BlecheditorTest, DamagedGradeTableRefusesTheSave) {
    const std::filesystem::path werkstoffe = inst.material() / "Werkstoffdaten";
    std::string kaputt = test::bytesOf(werkstoffe);
    kaputt.replace(kaputt.find(",6\r\n"), 4, ",eins\r\n");
    test::writeBytes(werkstoffe, kaputt);
    const std::string vorher = test::bytesOf(datei);
    inst.dialoge.clear();
    bedienung::press(fenster.tastenreihe(7));
    bedienung::press(fenster.tastenreihe(1));
    EXPECT_TRUE(test::schadenGezeigt(inst, fenster.pathdbmaterial / "Werkstoffdaten", 1));
    wählen(0);
    bedienung::press(fenster, "Blechkorrektur");
    fenster.Übernehmen->click();
    EXPECT_EQ(test::bytesOf(datei), vorher);
    EXPECT_EQ(test::bytesOf(werkstoffe), kaputt);
}

}  // namespace
}  // namespace torvel::database
