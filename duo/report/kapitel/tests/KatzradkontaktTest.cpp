#include <gtest/gtest.h>

#include <QProcess>
#include <cmath>
#include <optional>

#include "common/Programmumgebung.h"
#include "duo/report/kapitel/Radkontakt.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/kapitel/tests/Katzradtestdaten.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using platform::DrawOp;
using project::test::lies;
using project::test::schreibe;
using torvel::duo::bericht::test::gedruckt;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::duo::bericht::test::zeilen;
using torvel::duo::bericht::test::zeilentext;

namespace {

const std::string& tx(int n) { return common::drucktext(n); }

void kapitel(duo::Berichtszustand& z) { katzradkontaktausgabe(z); }

// One line of a project file replaced.
void ändern(const fs::path& datei, std::size_t zeile, const std::string& wert) {
    auto z = zeilen(lies(datei));
    z.at(zeile) = wert;
    schreibe(datei, zeilentext(z));
}

// The sample's crane data with trolleys in slots 2 and 3 as well.
void katzen(const Kapiteltest& t, const std::string& zwei, const std::string& drei) {
    ändern(t.akt() / "Krandaten", 9, "\"" + zwei + "\"");
    if (!drei.empty()) ändern(t.akt() / "Krandaten", 12, "\"" + drei + "\"");
}

const DrawOp* text(const platform::RecorderOutput& r, const std::string& t) {
    return r.findText(t, true);
}

// Page y of the shear-depth diagrams' depth marks, which start 11.5 mm below their origin.
std::vector<double> diagramme(const platform::RecorderOutput& r) {
    std::vector<double> y;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Line))
        if (op.x == 7 && op.x2 == 7 && op.y == 11.5 && op.y2 == 28) {
            EXPECT_DOUBLE_EQ(op.pageX, 7 + 25);
            y.push_back(op.pageY - 11.5);
        }
    return y;
}

int anzahl(const platform::RecorderOutput& r, const std::string& t) {
    int n = 0;
    for (const std::string& s : r.texts()) n += s.find(t) != std::string::npos;
    return n;
}

// The FRd,s line: the one result in kN that is not the zm line.
std::optional<std::string> frdzeile(const platform::RecorderOutput& r) {
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (op.text.starts_with(tx(455)) && op.text.ends_with("  [kN]") &&
            op.text.find("FSd0,s") == std::string::npos)
            return op.text;
    return std::nullopt;
}

double frdwert(const platform::RecorderOutput& r) {
    const auto z = frdzeile(r);
    return z ? gedruckt(z->substr(tx(455).size())) : 0;
}

}  // namespace

// The sample's one trolley ZK 20t on its girder rail, worked from the formulas by hand:
// cast-iron wheel Dw 315, W 40, HBW 260 on an S355 rail HBW 146, r3 5, head width 60 (the
// girder stores the rail with its dimensions), tolerance class 1 on a rigidly bedded rail.
TEST(Katzradkontakt, SampleTrolleyWheelWorkedByHand) {
    Kapiteltest t("Zweiträger", 1);
    auto& r = t.drucken(kapitel);
    ASSERT_TRUE(text(r, tx(478)));
    EXPECT_EQ(text(r, tx(478))->fontSize, 20);
    EXPECT_TRUE(text(r, tx(87) + " T1: ZK 20t"));
    EXPECT_TRUE(text(r, "bh  = 60"));
    EXPECT_TRUE(text(r, "r3  = 5"));
    EXPECT_FALSE(text(r, "rk  = ")) << "line contact";
    EXPECT_TRUE(text(r, "Dw  = 315"));
    EXPECT_TRUE(text(r, "W  = 40"));
    EXPECT_TRUE(text(r, "EN-GJS-700-2 Gusseisen"));
    EXPECT_EQ(diagramme(r), std::vector<double>{68});

    const double pi = 3.141592, E = 191500, nu2 = 0.28 * 0.28;
    // f1 from r3 / W = 0.125; f2 of class 1, rigid rail.
    const double f1 = (0.15 * 0.125 + 0.58) / 0.7, f2 = 0.9;
    EXPECT_TRUE(text(r, "f1 = 0.855 ;    f2 = 0.9"));
    // b = bh - 2 r3 = 50; the rail term governs.
    const double b = 60 - 2 * 5, Dw = 315;
    const double FRdrad = f2 * f1 * (1 - nu2) * b * Dw * std::pow(7 * 260, 2) / 1.1 * pi / E / 1000;
    const double FRd = f2 * f1 * (1 - 0.09) * b * Dw * std::pow(7 * 146, 2) / 1.1 * pi / E / 1000;
    ASSERT_LT(FRd, FRdrad);
    EXPECT_NEAR(frdwert(r), FRd, 0.006);  // 171,87
    // FSd0,s: row 1 plus the larger hoist row of the governing wheel.
    const double FSd = 9.3195 + 71.93381;
    const double zm = 0.5 * std::sqrt(FSd * pi * 1000 * Dw * (1 - nu2) / b / E);
    EXPECT_NEAR(zm, 1.391, 0.0005);
    EXPECT_TRUE(text(r, "zm = 1.391 [mm];    FSd0,s = 81.25  [kN]"));
    EXPECT_TRUE(text(r, tx(201) + ":"));
    const double schiene = (1 - 0.09) * b * Dw * std::pow(3 * 146, 2) * pi / E / 1000;
    const double rad = (1 - nu2) * b * Dw * std::pow(3 * 260, 2) * pi / E / 1000;
    EXPECT_NEAR(schiene, 45.11, 0.005);
    EXPECT_NEAR(rad, 144.87, 0.005);
    EXPECT_TRUE(text(r, tx(445) + " = 45.11;  " + tx(479) + " = 144.87"));
    // ff3: clearance 5 below 4/3 · 4 gives g = 4 on the flanges' base L2 = 2200.
    const double alpha = 4.0 / 2200 + 0.1 * 60 / 2200 + 0.001 * 1 + 0.0015;
    EXPECT_NEAR(std::cbrt(0.005 / alpha), 0.892, 0.0005);
    // ff1 is f1 = 0.855.
    EXPECT_TRUE(text(r, "   ff1 = 0.855;  ff2 = 1.0;  ff3 = 0.89;  ff4 = 1.0"));
}

TEST(Katzradkontakt, WithoutTrolleyWheelFileNothingIsPrinted) {
    Kapiteltest t("Zweiträger", 1);
    fs::remove(t.akt() / "Katzrad");
    auto& r = t.drucken(kapitel);
    EXPECT_FALSE(text(r, tx(478)));
    EXPECT_EQ(anzahl(r, "Dw  = "), 0);
}

// A trolley-wheel file that ends inside its rail block: the heading and nothing read from it.
TEST(Katzradkontakt, ShortTrolleyWheelFilePrintsTheHeadingOnly) {
    Kapiteltest t("Zweiträger", 1);
    auto z = zeilen(lies(t.akt() / "Katzrad"));
    z.resize(9);
    schreibe(t.akt() / "Katzrad", zeilentext(z));
    auto& r = t.drucken(kapitel);
    EXPECT_TRUE(text(r, tx(478)));
    EXPECT_FALSE(text(r, "r3  = "));
    EXPECT_FALSE(text(r, " T1: "));
}

// Two trolleys: an empty line before the second; a third whose record is missing prints its
// heading only (the values it would need were never read).
TEST(Katzradkontakt, TrolleyBlocksAndAMissingRecord) {
    double abstand2 = 0;
    {
        Kapiteltest t("Zweiträger", 1);
        katzen(t, "ZK 10t", "");
        auto& zwei = t.drucken(kapitel);
        const DrawOp* t2 = text(zwei, tx(87) + " T2: ZK 10t");
        ASSERT_TRUE(t2 && text(zwei, tx(87) + " T1: ZK 20t"));
        EXPECT_EQ(t2->fontSize, 16);
        EXPECT_TRUE(text(zwei, "Dw  = 250"));
        abstand2 = t2->y - text(zwei, "ff1 = ")->y;
        // The second of two diagrams lies 6 mm below the pitch of 67 mm.
        EXPECT_EQ(diagramme(zwei), (std::vector<double>{68, 141}));
    }
    Kapiteltest d("Zweiträger", 1);
    katzen(d, "ZK 10t", "Fehlt");
    auto& drei = d.drucken(kapitel);
    ASSERT_TRUE(text(drei, tx(87) + " T3: Fehlt"));
    // The trolley without a record says under its heading that it is not proved.
    const std::string nicht = "nicht nachgewiesen: " + tx(496);
    ASSERT_TRUE(text(drei, nicht));
    EXPECT_EQ(text(drei, nicht)->color, platform::vbRed);
    EXPECT_GT(text(drei, nicht)->y, text(drei, tx(87) + " T3: Fehlt")->y);
    EXPECT_EQ(d.z.fehlerliste, std::vector<std::string>{tx(87) + " T3 " + nicht});
    EXPECT_EQ(anzahl(drei, "Dw  = "), 2);
    EXPECT_EQ(anzahl(drei, " f1 = "), 2);
    EXPECT_EQ(diagramme(drei), (std::vector<double>{68, 135}));
    // With three trolleys the second block has no empty line before it.
    const double abstand3 = text(drei, " T2: ZK 10t")->y - text(drei, "ff1 = ")->y;
    EXPECT_GT(abstand2, abstand3 + 3);
}

// The red lines of a chapter, top to bottom.
std::vector<std::string> rot(const platform::RecorderOutput& r) {
    std::vector<std::string> v;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (op.color == platform::vbRed) v.push_back(op.text);
    return v;
}

// Rail hardness 0 ends the chapter after the factors of the first trolley, with a red "not
// proved" line below them that enters the failure list.
TEST(Katzradkontakt, RailHardnessZeroEndsTheChapter) {
    Kapiteltest t("Zweiträger", 1);
    katzen(t, "ZK 10t", "");
    ändern(t.akt() / "Katzrad", 9, "0");
    auto& r = t.drucken(kapitel);
    EXPECT_TRUE(text(r, "f1 = 0.855"));
    EXPECT_FALSE(frdzeile(r));
    EXPECT_FALSE(text(r, " T2: "));
    const std::string nicht = "nicht nachgewiesen: " + tx(493);
    EXPECT_EQ(rot(r), std::vector<std::string>{nicht});
    EXPECT_GT(text(r, nicht)->y, text(r, "f1 = 0.855")->y);
    EXPECT_EQ(t.z.fehlerliste, std::vector<std::string>{tx(87) + " T1 " + nicht});
}

// Without the girder file the rail width is unknown: no bh, and each block stops after its
// factors with a "not proved" line and a failure entry, while the next trolley still prints.
TEST(Katzradkontakt, UnknownRailWidthLeavesOutWhatIsBuiltOnIt) {
    Kapiteltest t("Zweiträger", 1);
    katzen(t, "ZK 10t", "");
    fs::remove(t.akt() / "Girder");
    auto& r = t.drucken(kapitel);
    EXPECT_FALSE(text(r, "bh  = "));
    EXPECT_TRUE(text(r, "r3  = 5"));
    EXPECT_TRUE(text(r, " T2: ZK 10t"));
    EXPECT_FALSE(frdzeile(r));
    EXPECT_FALSE(text(r, "zm = "));
    EXPECT_FALSE(text(r, "ff1 = "));
    const std::string nicht = "nicht nachgewiesen: " + tx(494);
    EXPECT_EQ(rot(r), (std::vector<std::string>{nicht, nicht}));
    EXPECT_EQ(t.z.fehlerliste,
              (std::vector<std::string>{tx(87) + " T1 " + nicht, tx(87) + " T2 " + nicht}));
    // The second trolley's heading stands below the first one's line.
    EXPECT_LT(text(r, nicht)->y, text(r, " T2: ZK 10t")->y);

    // The lines reach the page whole.
    const fs::path pdf = t.ordner.path() / "ohnebreite.pdf";
    t.pdf(kapitel, pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString seite = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(seite.count(QString::fromStdString(nicht)), 2) << seite.toStdString();
    if (const char* ziel = std::getenv("KATZRAD_PNG"))
        QProcess::execute("pdftoppm", {"-png", "-r", "80", QString::fromStdString(pdf.string()),
                                       QString::fromUtf8(ziel) + "-ohnebreite"});
}

TEST(Katzradkontakt, PointContactOfCraneType1) {
    Kapiteltest t("Zweiträger", 1);
    const fs::path k = t.akt() / "Katzrad";
    ändern(k, 2, "1");     // point contact
    ändern(k, 11, "300");  // rk
    ändern(k, 14, "45");   // B
    ändern(k, 15, "8");    // r3w
    ändern(k, 6, "1");     // not clean
    auto& r = t.drucken(kapitel);
    EXPECT_TRUE(text(r, tx(442)));
    EXPECT_TRUE(text(r, "rk  = 300"));
    EXPECT_TRUE(text(r, "B  = 45"));
    EXPECT_TRUE(text(r, "r3w  = 8"));
    EXPECT_TRUE(text(r, "f1 = 1.0 ;    f2 = 1.0"));
    // b = min(60 - 10, 45 - 16) = 29; point contact: zm from rk and Dw, ν = 0.3.
    const double b = 29, Dw = 315, pi = 3.141592, E = 191500;
    const double FRd = (1 - 0.09) * b * Dw * std::pow(7 * 146, 2) / 1.1 * pi / E / 1000;
    EXPECT_NEAR(frdwert(r), FRd, 0.006);
    const double X = (9.3195 + 71.93381) * 1000 * (1 - 0.09) / E / (1.0 / 300 + 2 / Dw);
    const double zm = 0.68 * std::cbrt(X);
    const DrawOp* z = text(r, "zm = ");
    ASSERT_TRUE(z);
    EXPECT_NEAR(gedruckt(z->text.substr(5)), zm, 0.0006);
    EXPECT_TRUE(text(r, ";  ff4 = 0.95"));
}

// A suspension crane's trolley runs on the girder's S235 (0.6 · 235 = 141 HBW) with its
// wheel pair (La 250): a quarter of the governing load; the bearing counts as elastic.
TEST(Katzradkontakt, SuspensionCraneWorkedByHand) {
    Kapiteltest t("HängeZ", 3);
    schreibe(
        t.akt() / "Katzrad",
        zeilentext(
            {"\"Torvel\"", "\"17.12.2026\"", "0",       "\"1\"", "0",       "\"2\"",   "0",
             "3",          "\"X\"",          "\"150\"", "\"\"",  "\"\"",    "0",       "\"40\"",
             "\"30\"",     "\"5\"",          "0",       "1",     "\"C45\"", "\"220\"", "1",
             "\"\"",       "\"\"",           "\"\"",    "0",     "-1",      "\"\"",    "\"\"",
             "2",          "\"\"",           "\"\"",    "\"\"",  "0",       "-1",      "\"\"",
             "\"\""}));
    schreibe(t.akt() / "Girder", zeilentext(test::kastengirder(5, "S235J2 , EN 10025-2")));
    auto& r = t.drucken(kapitel);
    EXPECT_EQ(t.z.trägerqtyp.wert(), 5);
    EXPECT_FALSE(text(r, "bh  = "));
    EXPECT_TRUE(text(r, "S235J2 , EN 10025-2"));
    EXPECT_TRUE(r.findText("141"));
    EXPECT_TRUE(text(r, tx(87) + " T1: HK 5t"));
    EXPECT_TRUE(text(r, "Dw  = 160"));
    ASSERT_TRUE(text(r, "W  = 40") && text(r, "b  = 30") && text(r, "r3w  = 5"));
    EXPECT_DOUBLE_EQ(text(r, "b  = 30")->x, 124);
    // f1 from r3w / W; f2 of class 1 on an elastically bedded rail.
    EXPECT_TRUE(text(r, "f1 = 0.855 ;    f2 = 0.95"));
    const double pi = 3.141592, E = 210000, b = 30, Dw = 160;
    const double f1 = (0.15 * 0.125 + 0.58) / 0.7;
    const double FRd = 0.95 * f1 * 0.91 * b * Dw * std::pow(7 * 141, 2) / 1.1 * pi / E / 1000;
    EXPECT_NEAR(frdwert(r), FRd, 0.006);  // 47,02
    const double FSd = (1.103625 + 9.399426) / 4;
    const double zm = 0.5 * std::sqrt(FSd * pi * 1000 * Dw * 0.91 / b / E);
    EXPECT_NEAR(zm, 0.218, 0.0005);
    EXPECT_TRUE(text(r, "zm = 0.218 [mm];    FSd0,s = 2.63  [kN]"));
    EXPECT_NEAR(0.91 * b * Dw * std::pow(3 * 141, 2) * pi / E / 1000, 11.69, 0.005);
    EXPECT_NEAR(0.91 * b * Dw * std::pow(3 * 220, 2) * pi / E / 1000, 28.46, 0.005);
    EXPECT_TRUE(text(r, " = 11.69;  " + tx(479) + " = 28.46"));
    // ff3 on the wheel base L2 = 1400 without clearance and rail width: g = 4.
    EXPECT_NEAR(std::cbrt(0.005 / (4.0 / 1400 + 0.001 * 2 + 0.0015)), 0.923, 0.0005);
    EXPECT_TRUE(text(r, "ff3 = 0.92;  ff4 = 1.0"));
}

TEST(Katzradkontakt, OnePageAsPdf) {
    Kapiteltest t("Zweiträger", 1);
    const fs::path pdf = t.ordner.path() / "katzrad.pdf";
    t.pdf(kapitel, pdf);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString s = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(s.contains(QString::fromStdString(tx(478)))) << s.toStdString();
    EXPECT_TRUE(s.contains("zm = 1.391 [mm];")) << s.toStdString();
    EXPECT_TRUE(s.contains("ff3 = 0.89")) << s.toStdString();
    EXPECT_EQ(s.count("\f"), 1);
    if (const char* ziel = std::getenv("KATZRAD_PNG"))
        QProcess::execute("pdftoppm", {"-png", "-r", "80", QString::fromStdString(pdf.string()),
                                       QString::fromUtf8(ziel)});
}
