/*
 * Builds end-carriage records from fixed dimensions and engine values, stores them in the database
 * folders and checks the result sheets printed from them. The values from ausgabe() go through
 * kastensatz, hprofsatz or hängesatz and satzschreiben into a file, which the sheet function then
 * reads by name. drucken() runs a sheet onto the recorder, and zahlbei() and punktreihe() find its
 * texts by their position on the page. One test takes its values from a run of the engine instead,
 * and one prints to a PDF file and reads the text back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Kopftrblaetter.h"
#include "database/kopftraeger/Kopftrlauf.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "database/tests/Testinstallation.h"
#include "platform/Drawing.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;
using test::Testinstallation;

// An engine output with the given head values and points whose values count up.
Motorausgabe ausgabe(std::vector<float> kopf, int punkte) {
    Motorausgabe a;
    a.stand = Motorausgabe::Stand::Gelesen;
    // Two entries stand before the head values, so zahl(n) is posten[n + 1]: zahl(1) is the first
    // head value, and zahl(8), the centroid ZS, is posten[9].
    a.posten = {"11", "0"};
    // The head is brought to 16 values however many the test gives, so the points start at value
    // 17. With 8 points the list has 2 + 16 + 56 = 74 entries.
    kopf.resize(16, 0.f);
    for (float wert : kopf) a.posten.push_back(std::to_string(wert));
    // Value j of point p is p / 1000 + j / 10000: point 2 begins with 0.0021, and value 3 of point
    // 1 is 0.0013. No two are equal, so a sheet that reads one field too far prints a different
    // number.
    for (int p = 1; p <= punkte; ++p)
        for (int j = 1; j <= 7; ++j) a.posten.push_back(std::to_string(p * 0.001 + j * 0.0001));
    return a;
}

// A stress as the sheets print it on every desktop: a decimal point, no thousands sign.
std::string spannung(double wert) { return core::formatMask(wert, "0.#####0e+#0", {".", ""}); }

class KopftrblaetterTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(fenster.laden()); }
    void drucken(const std::function<void()>& blatt) {
        // Without clearing, a text left by the first sheet of a test could satisfy a check on the
        // second. The dialogs are not cleared here.
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        blatt();
        common::ausgabeende(false);
    }
    // Whether a text beginning with the number stands on the line of a label.
    bool zahlbei(const std::string& label, const std::string& zahl) const {
        const auto texte = inst.drucker->opsOf(DrawOp::Kind::Text);
        for (const DrawOp& l : texte) {
            // The label must match in full, while the number need only begin its text, so 400.0
            // also finds 400.0 [mm]. Every text equal to the label is tried, because a name such
            // as P1 can stand in the section sketch as well as in the table.
            if (l.text != label) continue;
            for (const DrawOp& op : texte)
                if (op.text.rfind(zahl, 0) == 0 && std::abs(op.pageY - l.pageY) < 1e-6) return true;
        }
        return false;
    }
    Kastenkopftr kasten() const {
        Kastenkopftr k;
        k.bearbeiter = "Meier, Anna";
        k.datum = "16.12.2026";
        k.abmessung = {"250", "300", "0", "400", "200", "12", "12", "8", "8", "350", "120", "250"};
        k.rmin = "1500";
        k.rmax = "4000";
        k.massen = {"1", "2", "3"};
        k.werkstoff = "S235JR , EN 10025-2";
        // Seam 0 is expected as 0.0 [mm] with no further text, seam 5 with text 44, which goes
        // with durch2 = false. With durch1 = true the other tests expect text 43.
        k.naht1 = "0";
        k.naht2 = "5";
        k.durch2 = false;
        return k;
    }

    Hprofkopftr hprof() const {
        Hprofkopftr k;
        k.abmessung = {"250", "300", "300", "300", "19", "11", "27", "350", "250", "250"};
        k.rmin = "1500";
        k.rmax = "4000";
        k.massen = {"1", "2", "3"};
        k.werkstoff = "S235";
        k.serie = "HEB";
        k.größe = "300";
        return k;
    }

    // Declared before fenster, so the installation with its recorder and dialogs exists before the
    // window is constructed and outlives it.
    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(KopftrblaetterTest, BoxSheetPrintsTheRecordAndItsSketch) {
    // The eighth head value is ZS = -194, the ninth an angle in rad. The first is the area behind
    // the mass: 10000 x 7.85 / 1000 = 78.5 kg/m.
    const std::optional<Satz> satz = kastensatz(
        kasten(), ausgabe({10000, 3000, 5000, 7e7, 2.5e8, 1e8, 0, -194, 0.1}, 8), nullptr);
    // Sheet kind 3 reads from pathdbzkt4, so the record has to lie there; kind 1 reads from
    // pathdbkt.
    ASSERT_TRUE(satz && satzschreiben(fenster.pathdbzkt4 / "KT", *satz));
    fenster.namebearbeiter->setText("Meier?? Anna");
    fenster.Datum->setText("16.12.2026");
    drucken([&] { ktergebnisblatt(fenster, "KT", 3); });
    const platform::RecorderOutput& d = *inst.drucker;
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    EXPECT_TRUE(d.findText(common::drucktext(30) + "   KT"));
    EXPECT_FALSE(d.findText("d     ="));  // d = 0 leaves its entry out
    EXPECT_TRUE(zahlbei("H     =", "400.0"));
    EXPECT_TRUE(zahlbei("D     =", "250.0"));
    EXPECT_TRUE(zahlbei(common::drucktext(38) + "    =", "78.5  [kg/m]"));
    EXPECT_TRUE(d.findText("    TI-TO, TI-TU: 0.0 [mm]  "));
    EXPECT_TRUE(d.findText("    TA-TO, TA-TU: 5.0 [mm]  " + common::drucktext(44)));
    EXPECT_TRUE(zahlbei("ZS    = ", "200.000 [mm]"));  // TU / 2 + 194
    EXPECT_TRUE(zahlbei("P1", spannung(2.1)));         // 1000 x 0.0021: stress point 2 of the box
    EXPECT_EQ(fenster.projektname, "Meier, Anna   16.12.2026");
    EXPECT_TRUE(d.findText("A"));  // connection A drawn alone
    EXPECT_FALSE(d.findText("C"));
    EXPECT_DOUBLE_EQ(common::ausgabe().ScaleLeft(), -20);

    // A missing record and a box of height 0 stop the sheet with the printer error.
    drucken([&] { ktergebnisblatt(fenster, "fehlt", 1); });
    EXPECT_TRUE(inst.dialoge.wasShown("Printererror"));
    // The heading with the name is expected although the record is missing, so its presence alone
    // does not show that a sheet was completed.
    EXPECT_TRUE(d.findText(common::drucktext(30) + "   fehlt"));
}

TEST_F(KopftrblaetterTest, HProfileSheetChoosesTheArrangementAndPrintsMassWithTwoDecimals) {
    const Hprofkopftr k = hprof();
    ASSERT_TRUE(satzschreiben(fenster.pathdbhprofkt / "HP",
                              *hprofsatz(k, ausgabe({5000, 1, 1, 1, 1, 1, 0, -140.5}, 6))));
    drucken([&] { hprofktergebnisblatt(fenster, "HP"); });
    const platform::RecorderOutput& d = *inst.drucker;
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    EXPECT_TRUE(d.findText("HEB300"));
    // 5000 x 7.85 / 1000 = 39.25, so both decimals are needed here.
    EXPECT_TRUE(zahlbei(common::drucktext(38) + "    =", "39.25  [kg/m]"));
    // 140.5 from the engine plus half of the 19 in the dimensions: 140.5 + 9.5 = 150.
    EXPECT_TRUE(zahlbei("ZS    = ", "150.000 [mm]"));
    EXPECT_TRUE(d.findText("P6"));
    // D = OS: the drawing " OS < D " 30 mm further right than its coordinates.
    bool kastenLinks = false;
    for (const DrawOp& op : d.ops())
        kastenLinks =
            kastenLinks || (op.kind == DrawOp::Kind::Box && std::abs(op.pageX - 40) < 1e-6);
    EXPECT_TRUE(kastenLinks);
}

TEST_F(KopftrblaetterTest, SuspensionSheetReadsThePointsAtTheSameFieldWhateverTheSignOfZs) {
    Hängekopftr k;
    k.lage = 3;
    k.abmessung = {"200", "0",  "200", "75",  "11.5", "8.5", "11.5",
                   "100", "50", "300", "100", "200",  "40"};
    k.rmin = "1000";
    k.rmax = "3000";
    k.massen = {"1", "2", "3", "4"};
    k.größe = "200";
    k.werkstoff = "S235";
    // A centroid value of the engine that is positive: the points still follow value 16.
    const std::optional<Satz> satz =
        hängesatz(k, {}, ausgabe({5000, 1, 1, 1, 1, 1, 0, 94.25, 0, 1, 2}, 4));
    ASSERT_TRUE(satz && satzschreiben(fenster.pathdbhkt / "H", *satz));
    // 31 input fields, 16 head values and 8 points of 7 values. The engine gives four points for a
    // channel section, so they are already doubled in the record and not first at printing.
    EXPECT_EQ(satz->size(), 31u + 16 + 56);
    drucken([&] { hktergebnisblatt(fenster, "H"); });
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    // Point 1 of the engine halved: 1000 x 0.5 x 0.0011.
    EXPECT_TRUE(zahlbei("P1", spannung(0.55)));
    // Mirrored point 5: the third value with its sign changed.
    EXPECT_TRUE(zahlbei("P5", spannung(-0.65)));
    EXPECT_TRUE(zahlbei("L1    =", "200.0"));
    EXPECT_FALSE(inst.drucker->findText("L10    ="));  // L10 = 0: first row shows L1 alone
    EXPECT_TRUE(zahlbei(common::drucktext(38) + "    =", "78.5  [kg/m]"));  // A doubled
}

// The numbers printed on the row of a stress point, left to right.
std::vector<double> punktreihe(const platform::RecorderOutput& d, const std::string& punkt) {
    const auto texte = d.opsOf(DrawOp::Kind::Text);
    for (const DrawOp& label : texte) {
        if (label.text != punkt) continue;
        std::vector<const DrawOp*> reihe;
        for (const DrawOp& op : texte)
            if (&op != &label && std::abs(op.pageY - label.pageY) < 1e-6) reihe.push_back(&op);
        if (reihe.size() != 6) continue;  // the label of the section sketch
        // The recording is in drawing order, so the row is sorted by x before reihe[j - 1] can
        // stand for value j.
        std::sort(reihe.begin(), reihe.end(),
                  [](const DrawOp* a, const DrawOp* b) { return a->pageX < b->pageX; });
        std::vector<double> werte;
        for (const DrawOp* op : reihe) {
            std::string text = op->text;
            // In the C locale std::stod stops at a comma, so 0,55 would be read as 0.
            std::replace(text.begin(), text.end(), ',', '.');
            werte.push_back(std::stod(text));
        }
        return werte;
    }
    // Empty when no row of six numbers carries the name; the engine test uses this to show that no
    // point follows the last one.
    return {};
}

TEST_F(KopftrblaetterTest, SuspensionSheetPrintsTheStressesTheEngineWritesWhateverTheSignOfZs) {
    test::kopftrbereitstellen(inst);
    const Motorordner ordner{inst.exefiles(), inst.daten() / "Meier"};
    for (const fs::directory_entry& seed : fs::directory_iterator(fenster.pathdbhkt)) {
        const std::optional<Hängekopftr> k = leseHängekopftr(seed.path());
        ASSERT_TRUE(k);
        SCOPED_TRACE(k->lage);
        Motorlauf lauf(ordner, "Übergabe0.dat", "Übergabe1.dat");
        ASSERT_TRUE(lauf.starten(hängeauftrag(*k)) && lauf.abwarten());
        Motorausgabe motor = leseMotorausgabe(lauf.ergebnis());
        ASSERT_EQ(motor.stand, Motorausgabe::Stand::Gelesen);
        ASSERT_LT(motor.zahl(8), 0);  // the engine writes ZS inverted, so negative
        const Profilwerte profil = hängeprofilwerte(*k).value_or(Profilwerte{});
        const bool rinne = k->lage >= 2;
        for (bool umgedreht : {false, true}) {
            SCOPED_TRACE(umgedreht);
            // Each pass works on its own copy: the reversal changes only a, and the expected
            // values below come from the unchanged motor.
            Motorausgabe a = motor;
            // The same engine output with a centroid of the other sign.
            if (umgedreht) a.posten[9] = std::to_string(-a.zahl(8));
            const std::optional<Satz> satz = hängesatz(*k, profil, a);
            ASSERT_TRUE(satz && satzschreiben(fenster.pathdbhkt / "Vorzeichen", *satz));
            drucken([&] { hktergebnisblatt(fenster, "Vorzeichen"); });
            EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
            // Position 0 prints the engine's six points and position 1 its eight; positions 2 and
            // 3 reach eight by mirroring four.
            const int punkte = k->lage == 0 ? 6 : 8;
            EXPECT_TRUE(punktreihe(*inst.drucker, "P" + std::to_string(punkte + 1)).empty());
            for (int p = 1; p <= punkte; ++p) {
                const std::vector<double> reihe =
                    punktreihe(*inst.drucker, "P" + std::to_string(p));
                ASSERT_EQ(reihe.size(), 6u) << p;
                // Channels: the engine's four points halved, then mirrored.
                const int quelle = rinne ? (p - 1) % 4 : p - 1;
                for (int j = 1; j <= 6; ++j) {
                    // The points follow the 16 head values, seven values each, of which the row
                    // shows six. P7 of a channel has quelle 2, so its third number comes from
                    // zahl(16 + 14 + 3) = zahl(33).
                    double wert = 1000.0 * motor.zahl(16 + 7 * quelle + j);
                    // The conditional is the whole right side: points 5 to 8 get -0.5 for values 3
                    // and 6 and 0.5 for the others, points 1 to 4 get 0.5 throughout.
                    if (rinne) wert *= p > 4 && (j == 3 || j == 6) ? -0.5 : 0.5;
                    // The relative part allows for the rounding of the printed mantissa, the
                    // constant part for a value of 0, where the relative part vanishes.
                    EXPECT_NEAR(reihe[j - 1], wert, 1e-5 * std::abs(wert) + 1e-9) << p << " " << j;
                }
            }
        }
    }
}

TEST_F(KopftrblaetterTest, PrintButtonPrintsTheSuspensionSheetAsPdf) {
    Hängekopftr k;
    k.lage = 1;
    k.abmessung = {"200", "600", "400", "300", "12", "300", "12", "8", "150", "300", "100", "200"};
    k.rmin = "1000";
    k.rmax = "3000";
    k.massen = {"1", "2", "3", "4"};
    k.werkstoff = "S355J2";
    k.naht1 = "4";
    k.durch1 = true;
    ASSERT_TRUE(satzschreiben(fenster.pathdbhkt / "HK Box",
                              *hängesatz(k, {}, ausgabe({13600, 1, 1, 1, 1, 1, 0, -206}, 8))));
    const fs::path pdf = inst.daten() / "blatt.pdf";
    common::druckerwählen(platform::pdfPrinterName, pdf);
    fenster.datensatzname = "HK Box";
    // 10 makes the print button choose the suspension sheet, and datensatzname names its record;
    // both have to be set before druckertaste().
    fenster.drucktastenwert = 10;
    fenster.druckertaste();
    ASSERT_TRUE(fs::exists(pdf));
    // pdftotext gives runs of blanks as one.
    const QString text = test::pdftext(pdf).simplified();
    EXPECT_TRUE(text.contains(QString::fromStdString(common::drucktext(30) + " HK Box")));
    EXPECT_TRUE(text.contains("TO-TS: 4.0 [mm] " + QString::fromStdString(common::drucktext(43))));
    // 13600 x 7.85 / 1000 = 106.76.
    EXPECT_TRUE(text.contains("106.76 [kg/m]"));
    EXPECT_TRUE(text.contains("Sigma-X"));
    EXPECT_EQ(fenster.drucktastenwert, 0);
}

// The editor's box sheet on the shared page: its text 15 mm from the edge, fy as stored,
// no sign rule, PSI in text 64, the record's wheel-base range.
TEST_F(KopftrblaetterTest, EditorsBoxSheetKeepsItsOwnLayout) {
    Kastenkopftr k;
    k.bearbeiter = "Meier";
    k.datum = "18.12.2026";
    k.abmessung = {"250", "300", "0", "400", "200", "12", "12", "8", "8", "350", "120", "250"};
    k.rmin = "1500";
    k.rmax = "4000";
    k.massen = {"1", "2", "3"};
    k.fy = "0";
    k.werkstoff = "S235";
    k.naht1 = "4";
    k.naht2 = "5";
    k.durch1 = true;
    // ys 10, zs -194, psi 0.1 rad; P1 Sigma-Z = 0.0016 > 0.
    ASSERT_TRUE(satzschreiben(
        fenster.pathdbkt / "KT",
        *kastensatz(k, ausgabe({10000, 3000, 5000, 7e7, 2.5e8, 1e8, 10, -194, 0.1f}, 8), nullptr)));
    drucken([&] { ktergebnisblatt(fenster, "KT", 1); });
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    const DrawOp* l1 = inst.drucker->findText("L1    =");
    // findText gives null for a text that was not printed, so this check must be fatal before
    // pageX is read.
    ASSERT_TRUE(l1);
    EXPECT_DOUBLE_EQ(l1->pageX, 15);  // the reports: 20
    EXPECT_TRUE(inst.drucker->findText("R,min ="));
    EXPECT_TRUE(inst.drucker->findText("Mf    ="));
    // fy 0 printed as stored (the reports: 235).
    EXPECT_TRUE(inst.drucker->findText(common::drucktext(42) + "  ; " + common::drucktext(49) +
                                       "0.0 [N/mm**2]"));
    EXPECT_TRUE(inst.drucker->findText("    TI-TO, TI-TU: 4.0 [mm]  " + common::drucktext(43)));
    EXPECT_TRUE(inst.drucker->findText("10.000 [mm]"));  // YS keeps its sign
    // 0.1 rad x 57.2958 = 5.72958 degrees.
    EXPECT_TRUE(inst.drucker->findText("5.730 " + common::drucktext(64)));
}

// The editor's H-profile sheet: labels "P" and "OS", R,min and R,max with the designation.
TEST_F(KopftrblaetterTest, EditorsHProfileSheetPrintsTheRecordsRange) {
    const Hprofkopftr k = hprof();
    ASSERT_TRUE(satzschreiben(fenster.pathdbhprofkt / "HP",
                              *hprofsatz(k, ausgabe({6000, 1, 1, 1, 1, 1, 0, -140.5f}, 6))));
    drucken([&] { hprofktergebnisblatt(fenster, "HP"); });
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    EXPECT_TRUE(inst.drucker->findText("P    ="));
    EXPECT_TRUE(inst.drucker->findText("OS    ="));
    // The label is written with the letter O; the spelling with the digit 0 must not appear.
    EXPECT_FALSE(inst.drucker->findText("0S    ="));
    const DrawOp* rmax = inst.drucker->findText("R,max    =");
    const DrawOp* heb = inst.drucker->findText("HEB300");
    ASSERT_TRUE(rmax && heb);
    EXPECT_NEAR(heb->pageY, rmax->pageY, 1e-3);
    EXPECT_FALSE(inst.drucker->findText("R    ="));
    // 6000 x 7.85 / 1000 = 47.1 kg/m.
    EXPECT_TRUE(inst.drucker->findText("47.1  [kg/m]"));
}

}  // namespace
}  // namespace torvel::database
