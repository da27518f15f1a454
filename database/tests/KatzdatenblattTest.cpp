/*
 * Prints trolley data sheets onto a recording printer and checks the texts, positions and font
 * sizes it collected. A test stores a record in the folder of its trolley kind, then draws the
 * sheet by record name through drucken, which opens and closes the output around it. The sheet
 * functions read the record from disk, so writing must come first. The last test goes through the
 * print button instead and examines a real PDF.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/katzen/Katzdaten.h"
#include "database/katzen/Katzdatenblatt.h"
#include "database/tests/Testinstallation.h"
#include "platform/PrinterOutput.h"

namespace torvel::database {
namespace {

using test::Testinstallation;
namespace fs = std::filesystem;

// L10 is "0" and the load-device mass werte[2] is "0", so by default the sheet has no bogie and no
// device entry. Tests that need those rows overwrite the fields before writing the record.
Katzeingaben katze() {
    Katzeingaben e;
    e.bearbeiter = "Werk";
    e.datum = "16.12.2026";
    const char* maße[14] = {"500",  "2000", "400", "1500", "1000", "2000", "300",
                            "1300", "150",  "0",   "250",  "1600", "80",   "0"};
    for (int i = 0; i < 14; ++i) e.maße[i] = maße[i];
    const char* werte[17] = {"",  "1000", "0",   "2000", "",    "8", "2",   "12", "1.336",
                             "0", "0",    "1.2", "1.3",  "2.5", "4", "4.5", "10"};
    for (int i = 0; i < 17; ++i) e.werte[i] = werte[i];
    e.hubklasse = "HC4";
    e.antriebsklasse = "HD1";
    e.antriebsart = 1;
    e.führungswerte = {"0", "5", "6"};
    return e;
}

// Members are built in order of declaration and destroyed in reverse, so the installation exists
// before the window and outlives it.
class KatzdatenblattTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        // With the test view off, the sheets go to the recorder; this has to be set before any
        // drucken call.
        fenster.testansicht = false;
    }
    // The sheet function only draws; starting and ending the output is the caller's part. Drawing
    // outside this pair would have no open page to go to.
    void drucken(const std::function<void()>& blatt) {
        common::ausgabestart(500, false, fenster);
        blatt();
        common::ausgabeende(false);
    }
    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(KatzdatenblattTest, SingleRailSheetWithoutBogieAndItsStoppingDistance) {
    ASSERT_TRUE(schreibeKatze(fenster.pathdbek / "EK 2t", Katzenart::einschienen, katze()));
    fenster.namebearbeiter->setText("Werk?? Süd");
    drucken([this] { ekatzdatenblatt(fenster, 0, "EK 2t", 0); });
    platform::RecorderOutput& d = *inst.drucker;
    const platform::DrawOp* titel = d.findText(common::drucktext(1) + "  EK 2t");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_FALSE(d.findText("L10"));  // no bogie, no L10 entry
    const platform::DrawOp* l9 = d.findText("L9    =");
    const platform::DrawOp* dd = d.findText("D     =");
    ASSERT_TRUE(l9 && dd);
    // Without an L10 entry its place beside L9 is free and D moves up into it, hence the same y
    // and a different x.
    EXPECT_DOUBLE_EQ(dd->y, l9->y);  // D beside L9
    EXPECT_DOUBLE_EQ(dd->x, 80);
    // 10 kN on 2000 kg at 8 m/min: a = 5, t = 0.02667 s, 1.78 mm.
    EXPECT_TRUE(d.findText(common::drucktext(25) + " 1.78 mm"));
    EXPECT_FALSE(d.findText(common::drucktext(6), true));  // no devices mass
    EXPECT_TRUE(d.findText(common::drucktext(17) + " L1"));
    // 1000 kg × 1000/2000 × 9.81 / 2 = 2.4525 kN, shown in the table with two decimals.
    EXPECT_TRUE(d.findText("2.45"));  // R1 of the table
    EXPECT_EQ(fenster.projektname, "Werk, Süd  " + fenster.Datum->text().toStdString());
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

TEST_F(KatzdatenblattTest, AngleTrolleyStandsLowerAndShowsItsSupports) {
    Katzeingaben e = katze();
    e.maße[9] = "700";
    e.maße[11] = "900";
    // The support count and spacing in werte[17] and werte[18] reach the file only with
    // arrangement 1; with 0 the sheet would have nothing to show for them.
    e.anordnung = 1;
    e.werte[17] = "2";
    e.werte[18] = "1500";
    e.betrieb = 1;
    e.werte[4] = "500";
    ASSERT_TRUE(schreibeKatze(fenster.pathdbwk / "WK", Katzenart::winkel, e));
    // The angle trolley uses the same sheet function as the single-rail one; the last argument, 1
    // instead of 0, selects the angle form and with it the other record folder.
    drucken([this] { ekatzdatenblatt(fenster, 0, "WK", 1); });
    platform::RecorderOutput& d = *inst.drucker;
    EXPECT_TRUE(d.findText("H_max =", false));
    EXPECT_TRUE(d.findText(common::drucktext(47) + " =", false));
    EXPECT_TRUE(d.findText(common::drucktext(62)));
    EXPECT_TRUE(d.findText(common::drucktext(12), true));  // grab: the released mass
    EXPECT_TRUE(d.findText("i"));                          // horizontal support drawn
}

TEST_F(KatzdatenblattTest, DoubleRailSheetAndMissingRecords) {
    platform::RecorderOutput& d = *inst.drucker;
    // A missing record: the page stays empty, without a footer.
    drucken([this] { zkatzdatenblatt(fenster, 0, "fehlt", 10); });
    // The failure is reported in a dialog, while the recorder must hold no text at all: a heading
    // drawn before the record was read would already break this.
    EXPECT_TRUE(inst.dialoge.wasShown("Printererror"));
    EXPECT_TRUE(d.opsOf(platform::DrawOp::Kind::Text).empty());

    Katzeingaben e = katze();
    // The guide choice 1 appears twice on the sheet, as the number after its caption and as the
    // "FR" entry.
    e.führung = 1;
    ASSERT_TRUE(schreibeKatze(fenster.pathdbzk / "ZK", Katzenart::zweischienen, e));
    drucken([this] { zkatzdatenblatt(fenster, 0, "ZK", 12); });
    EXPECT_TRUE(d.findText(common::drucktext(16)));
    EXPECT_TRUE(d.findText(" 2.2"));
    EXPECT_TRUE(d.findText(common::drucktext(51) + "  1"));
    EXPECT_TRUE(d.findText("FR"));
    EXPECT_TRUE(d.findText("Sk    ="));
}

// The row texts of the wheel-load table end before its first column line: the double-rail
// table's "Last + LAM bei L5" at 14 pt from x 5 would reach past the line at 40.
TEST_F(KatzdatenblattTest, WheelLoadRowTextsEndBeforeTheFirstColumnLine) {
    ASSERT_TRUE(schreibeKatze(fenster.pathdbzk / "ZK", Katzenart::zweischienen, katze()));
    drucken([this] { zkatzdatenblatt(fenster, 0, "ZK", 12); });
    platform::RecorderOutput& d = *inst.drucker;
    for (const std::string& zeile :
         {common::drucktext(18), common::drucktext(19) + " L5", common::drucktext(19) + " L6"}) {
        const platform::DrawOp* t = d.findText(zeile);
        ASSERT_TRUE(t) << zeile;
        // TextWidth measures with the font size currently set, so the size recorded for this text
        // must be restored first. Otherwise the width of the last text drawn at another size would
        // be compared.
        d.setFontSize(t->fontSize);
        EXPECT_LE(t->x + d.TextWidth(t->text), 40 - common::textabstand) << zeile;
    }
}

TEST_F(KatzdatenblattTest, PrintButtonPrintsTheSheetAsPdf) {
    ASSERT_TRUE(schreibeKatze(fenster.pathdb2thk / "HK 1t", Katzenart::hängekran, katze()));
    const fs::path pdf = inst.daten() / "blatt.pdf";
    // From here the output goes to a PDF file instead of the recorder, so the text is checked in
    // the finished document.
    common::druckerwählen(platform::pdfPrinterName, pdf);
    fenster.datensatzname = "HK 1t";
    // The print button receives no arguments: it takes the kind of sheet from drucktastenwert,
    // here 18 for the suspension-crane trolley, and the record from datensatzname. Both must be
    // set before the call, and the value is back at 0 afterwards.
    fenster.drucktastenwert = 18;
    fenster.druckertaste();
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    // The final "-" makes pdftotext write to standard output. The program has to be installed on
    // the machine: if it cannot start, or needs more than 20 seconds, waitForFinished returns
    // false and the test stops here.
    text.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(gelesen.contains(QString::fromStdString(common::drucktext(1))));
    EXPECT_TRUE(gelesen.contains("HK 1t"));
    EXPECT_TRUE(gelesen.contains(QString::fromStdString(common::drucktext(63))));
    EXPECT_EQ(fenster.drucktastenwert, 0);
}

}  // namespace
}  // namespace torvel::database
