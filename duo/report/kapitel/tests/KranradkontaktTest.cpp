// The crane-wheel and guide-roller part of the drives chapter on the sample double-girder
// project: its readers, the forces it takes from the runway loads and the printed proof,
// against values worked from the contact formulas by hand.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/Druckausgabe.h"
#include "duo/report/kapitel/Kranradwerte.h"
#include "duo/report/kapitel/Radkontakt.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::bericht {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;
using test::gedruckt;
using test::Kapiteltest;
using test::zeilen;
using test::zeilentext;

// Six decimals are enough: the relative error of about 2e-7 is far below the tolerances of the
// comparisons.
constexpr double pi = 3.141592;

// Expected texts are fetched by number from the table of printed texts, so a changed wording there
// needs no change in these tests.
std::string tx(int n) { return common::drucktext(n); }

// The sample project, its files changeable line by line.
struct Kranradprojekt : Kapiteltest {
    // Crane type 1 on the sample project. The part takes the type from Basisdaten when it prints,
    // so a test that needs another type edits that file.
    Kranradprojekt() : Kapiteltest("Zweiträger", 1) {}

    std::vector<std::string> datei(const std::string& name) const {
        return zeilen(project::test::lies(akt() / name));
    }
    void schreiben(const std::string& name, const std::vector<std::string>& z) const {
        project::test::schreibe(akt() / name, zeilentext(z));
    }
    // Guide rollers on the crane data; a roller block on Kranrad, cut after `zeilenzahl` lines.
    void führungsrollen(std::size_t zeilenzahl = 8) const {
        // The end carriage is found by its name, not by index, and the two flags after it are
        // switched from flange guidance to guide rollers. Adding 2 to i instead of subtracting it
        // from size() keeps the unsigned bound from wrapping on a short file.
        auto k = datei("Krandaten");
        for (std::size_t i = 0; i + 2 < k.size(); ++i)
            if (k[i] == "\"ZKT2 450x300\"") {
                k[i + 1] = "#FALSE#";
                k[i + 2] = "#TRUE#";
            }
        schreiben("Krandaten", k);
        auto r = datei("Kranrad");
        // HBW, Dw, b and W come first, so a smaller zeilenzahl drops values from the end: 2 leaves
        // hardness and diameter alone. More than 8 would run past the block.
        const std::vector<std::string> block{"300", "125", "40", "50", "2", "3", "-1", "C45"};
        // The block is appended, so it has to follow directly on the last line the sample's
        // Kranrad holds.
        r.insert(r.end(), block.begin(), block.begin() + long(zeilenzahl));
        schreiben("Kranrad", r);
    }
    // The runway loads as the part computes them.
    Kranbahnwerte lasten() {
        // The expected forces come from the program's own load calculation. The tests therefore
        // prove how the part uses the loads, not the loads themselves.
        bool ok = true;
        Kranbahnwerte w;
        Kranbahnlasten(z, ok, 2, w);
        EXPECT_TRUE(ok);
        return w;
    }
    // Largest entry of column 15 over wheels 1 to 8; index 0 is not used. With no positive load
    // the result is 0, which the callers rule out with ASSERT_GT before trusting a comparison.
    float FSd() {
        float m = 0;
        const auto w = lasten();
        for (std::size_t j = 1; j <= 8; ++j) m = std::max(m, w.radlast[j][15]);
        return m;
    }
    platform::RecorderOutput& drucken(bool* ergebnis = nullptr) {
        // The qualified call is needed because this overload hides the base's drucken. The return
        // value of the part goes to the caller through the pointer, if one is given.
        return Kapiteltest::drucken([&](Berichtszustand& b) {
            const bool e = kranradkontaktausgabe(b);
            if (ergebnis) *ergebnis = e;
        });
    }
};

// The printed number that follows `vor` in the text beginning with `anfang`.
double zahlnach(const platform::RecorderOutput& r, const std::string& anfang,
                const std::string& vor) {
    // A missing text or label records a failure and yields NAN, and EXPECT_NEAR fails on NAN as
    // well, so the test runs on without a crash. It looks at a single text; where the same
    // beginning is printed twice, the tests walk ops() instead.
    const DrawOp* t = r.findText(anfang, true);
    if (!t) ADD_FAILURE() << "no text " << anfang;
    if (!t) return NAN;
    const auto p = t->text.find(vor);
    if (p == std::string::npos) ADD_FAILURE() << t->text;
    if (p == std::string::npos) return NAN;
    return gedruckt(t->text.substr(p + vor.size()));
}

bool gedrucktmit(const platform::RecorderOutput& r, const std::string& teil) {
    return r.findText(teil, true) != nullptr;
}

// Hand forms of the contact formulas, in double.
double frds(double hbw, double Dw, double b, double f1, double f2) {
    // Limit force in kN, growing with the square of the hardness. For HBW 260, Dw 315, b 53 and
    // both factors 0.85: 0.7225 * 0.91 * 53 * 315 * pi * 1820² / 1.1 / 210000 / 1000 = 494.5.
    return f1 * f2 * (1 - 0.09) * b * Dw * pi * (7 * hbw) * (7 * hbw) / 1.1 / 210000 / 1000;
}
// Same build as frds, but with 3 * hbw instead of 7 and without the factors and the division by
// 1.1. HBW 260, Dw 315 and b 53 give 138.3 kN.
double referenz(double hbw, double Dw, double b) {
    return (1 - 0.09) * b * Dw * pi * (3 * hbw) * (3 * hbw) / 210000 / 1000;
}
// F is in kN, hence the factor 1000; lengths are in mm. This holds for line contact; the point
// contact test works its depth with a cube root.
double zmlinie(double F, double Dw, double b) {
    return 0.5 * std::sqrt(F * pi * 1000 * Dw * (1 - 0.09) / b / 210000);
}

// ----------------------------------------------------------------------------------- readers

TEST(Kranradwerte, DsglesenFromCraneDataBaseDataAndEndCarriage) {
    // An empty ändern leaves the sample as it is. krantyp is the type expected after reading, and
    // meldung100 says whether a message about the base data is expected.
    struct Fall {
        const char* name;
        std::function<void(Kranradprojekt&)> ändern;
        std::string ktname;
        Dsgwerte erwartet;
        int16_t krantyp;
        bool meldung100;
    };
    // Sample: clearance 20, head width 65 (base value 8), wheel 315 and overhang 150 of the
    // record over the wheel base 4000.
    const std::vector<Fall> fälle{
        {"sample", {}, "ZKT2 450x300", {20, 65, 315, 0, 4300, 0, true, true, true}, 1, false},
        {"guide rollers",
         [](Kranradprojekt& p) { p.führungsrollen(); },
         "ZKT2 450x300",
         {20, 65, 315, 1, 4300, 0, true, true, true},
         1,
         false},
        {"no base data",
         [](Kranradprojekt& p) { fs::remove(p.akt() / "Basisdaten"); },
         "ZKT2 450x300",
         {20, 0, 315, 0, 4300, 0, true, false, true},
         4,
         true},
        {"no record", {}, "fehlt", {20, 65, 7, 0, 9, 0, true, true, false}, 1, false},
        {"no crane data",
         [](Kranradprojekt& p) { fs::remove(p.akt() / "Krandaten"); },
         "ZKT2 450x300",
         {3, 65, 315, 0, 4300, 0, false, true, true},
         1,
         false},
        {"crane data cut short",
         [](Kranradprojekt& p) {
             auto k = p.datei("Krandaten");
             // The clearance stands at index 5 and so within the eight lines kept, yet the preset
             // 3 is expected: a file that ends too early counts as not read at all.
             k.resize(8);
             p.schreiben("Krandaten", k);
         },
         "ZKT2 450x300",
         {3, 65, 315, 0, 4300, 0, false, true, true},
         1,
         false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // A new project for each case, because the changes delete or shorten files.
        Kranradprojekt p;
        if (f.ändern) f.ändern(p);
        // Set to something other than the sample's type 1, so that a 1 afterwards must come from
        // the base data.
        p.z.krantyp = core::Krantyp::zweiträgerKopfträgerUnten;
        Dsgwerte w;
        // Presets that differ from the sample's 20, 315 and 4300. A value that could not be read
        // has to keep its preset, which the cases without crane data (3) and without a record (7
        // and 9) check.
        w.spurspielalt = 3, w.Dradalt = 7, w.führungsweite = 9;
        Dsglesen(p.z, f.ktname, 4000, w);
        EXPECT_EQ(core::zweiträgerkrantyp(f.krantyp), p.z.krantyp);
        EXPECT_FLOAT_EQ(f.erwartet.spurspielalt, w.spurspielalt);
        EXPECT_FLOAT_EQ(f.erwartet.kopfbreitealt, w.kopfbreitealt);
        EXPECT_FLOAT_EQ(f.erwartet.Dradalt, w.Dradalt);
        EXPECT_EQ(f.erwartet.führungalt, w.führungalt);
        EXPECT_FLOAT_EQ(f.erwartet.führungsweite, w.führungsweite);
        EXPECT_EQ(f.erwartet.krandaten, w.krandaten);
        EXPECT_EQ(f.erwartet.basisdaten, w.basisdaten);
        EXPECT_EQ(f.erwartet.kopfträger, w.kopfträger);
        EXPECT_EQ(f.meldung100, p.dialoge.wasShown("Basisdaten"));
    }
}

TEST(Kranradwerte, DesignForcesOfWheelAndGuideRoller) {
    Radlasttabelle r{};
    // The largest load sits at wheel 7, so a search that stops after four wheels would return 96
    // instead of 120.
    r[1][15] = 80, r[2][15] = 96, r[3][15] = 70, r[4][15] = 60, r[7][15] = 120;
    r[2][14] = 500;  // another row does not count
    struct Fall {
        int16_t krantyp;
        float ktl10, FSd;
    };
    // Types 1, 2 and 4 take the largest load, 120. Type 3 takes half of it, and a quarter once
    // ktl10 is 35; the same ktl10 changes nothing for type 4.
    for (const Fall f :
         {Fall{1, 0, 120}, Fall{2, 0, 120}, Fall{3, 0, 60}, Fall{3, 35, 30}, Fall{4, 35, 120}}) {
        SCOPED_TRACE(f.krantyp);
        EXPECT_FLOAT_EQ(f.FSd, radkraft(core::zweiträgerkrantyp(f.krantyp), r, f.ktl10));
    }
    // Largest |M| / width = 30000 / 3000 = 10 kN over two rollers.
    const std::array<float, 7> mdreh{0, 12000, -30000, 8000, 25000, 90000, 90000};
    // The largest amount is the negative entry, so the sign must be dropped. The two 90000 at
    // indices 5 and 6 must not count: they would give 15 instead of 5.
    EXPECT_FLOAT_EQ(5.0f, *project::führungsrollenkraft(mdreh, 3000, 2, true));
    EXPECT_FLOAT_EQ(10.0f, *project::führungsrollenkraft(mdreh, 3000, 1, true));
    // A width or a roller count of zero gives an empty result instead of a division by zero.
    EXPECT_FALSE(project::führungsrollenkraft(mdreh, 0, 2, true));
    EXPECT_FALSE(project::führungsrollenkraft(mdreh, 3000, 0, true));
}

// -------------------------------------------------------------------------------- the part

TEST(Kranradkontakt, SampleCraneWheelWorkedByHand) {
    Kranradprojekt p;
    const float F = p.FSd();
    ASSERT_GT(F, 0);
    bool weiter = false;
    const auto& r = p.drucken(&weiter);
    EXPECT_TRUE(weiter);
    EXPECT_TRUE(p.dialoge.shown().empty());
    // Text 441 belongs to line contact; the point contact test expects 442 in its place.
    EXPECT_TRUE(gedrucktmit(r, tx(440)));
    EXPECT_TRUE(gedrucktmit(r, tx(441)));
    for (const char* t :
         {"Dw = 315", "W  = 85", "r3  = 6", "bh  = 65", "33NiCrMoV14-5 vergütet", "A65 DIN 536"})
        EXPECT_TRUE(r.findText(t)) << t;
    // The hardness column says it is one, without a unit of stress.
    EXPECT_TRUE(r.findText(tx(412)));
    EXPECT_FALSE(r.findText("[N/mm**2]", true));
    EXPECT_TRUE(r.findText(tx(445) + " = 2 ;  "));
    EXPECT_TRUE(r.findText(tx(446) + "  1"));
    EXPECT_TRUE(r.findText(tx(447) + ";   " + tx(450)));
    // Line contact, r3 / W = 6 / 85 = 0.071, not above 0.1: f1 = 0.85; class 2 on a rigid rail.
    const double f1 = 0.85;
    EXPECT_TRUE(r.findText(tx(454) + "  f1 = 0.85 ;    f2 = 0.85"));
    // b = bh - 2 r3 = 53; the rail (HBW 260) governs over the wheel (350).
    const double b = 65 - 2 * 6;
    // The softer partner sets the limit. The wheel's would be (350 / 260)² = 1.81 times as high,
    // which the next check confirms.
    EXPECT_NEAR(frds(260, 315, b, f1, 0.85), zahlnach(r, tx(455), "  "), 0.01);
    EXPECT_LT(frds(260, 315, b, f1, 0.85), frds(350, 315, b, f1, 0.85));
    // FSd0,s: the largest load of row 15.
    EXPECT_NEAR(F, zahlnach(r, "zm = ", "FSd0,s = "), 0.01);
    EXPECT_NEAR(zmlinie(F, 315, b), zahlnach(r, "zm = ", "zm = "), 0.0006);
    // Both reference forces stand in one text and are told apart by their labels: 445 for the
    // rail, 443 for the wheel.
    EXPECT_NEAR(referenz(260, 315, b), zahlnach(r, tx(456), tx(445) + " = "), 0.01);
    EXPECT_NEAR(referenz(350, 315, b), zahlnach(r, tx(456), tx(443) + " = "), 0.01);
    // Flanges, x = 20 > 4/3 * 10: g = 15 over the wheel base 4000, wear 0.1 * 65, class 1.
    const double alpha = 15.0 / 4000 + 0.1 * 65 / 4000 + 0.0025;
    const double ff3 = std::cbrt(0.005 / alpha);
    EXPECT_NEAR(ff3, zahlnach(r, tx(454) + "   ff1", "ff3 = "), 0.005);
    // ff1 is f1 = 0.85.
    EXPECT_TRUE(r.findText(tx(454) + "   ff1 = 0.85;  ff2 = 1.0;  ff3 = 0.86;  ff4 = 1.0"));
    // Flange-guided: no guide rollers.
    EXPECT_FALSE(gedrucktmit(r, tx(465)));
}

TEST(Kranradkontakt, PointContactUsesTheNarrowerWidthAndNoBedding) {
    Kranradprojekt p;
    auto k = p.datei("Kranrad");
    // A "1" at index 2 selects point contact; the other entries give the wheel a width and radii
    // that differ from the rail's, so a mix-up would show.
    k[2] = "1", k[4] = "60", k[5] = "300", k[6] = "5", k[12] = "1";  // B 60, rk 300, r3w 5, unclean
    p.schreiben("Kranrad", k);
    const float F = p.FSd();
    const auto& r = p.drucken();
    EXPECT_TRUE(gedrucktmit(r, tx(442)));
    for (const char* t : {"B  = 60", "rk  = 300", "r3w  = 5", "r3  = 6", "bh  = 65"})
        EXPECT_TRUE(r.findText(t)) << t;
    EXPECT_FALSE(gedrucktmit(r, tx(445) + " = 2 ;  "));
    EXPECT_TRUE(r.findText(tx(446) + "  1"));
    EXPECT_TRUE(r.findText(tx(451)));
    EXPECT_TRUE(r.findText(tx(454) + "  f1 = 1.0 ;    f2 = 1.0"));
    // min(65 - 12, 60 - 10) = 50.
    EXPECT_NEAR(frds(260, 315, 50, 1, 1), zahlnach(r, tx(455), "  "), 0.01);
    // Force over the sum of the curvatures 1 / 300 and 2 / 315, which is 0.00968 per mm. The wheel
    // enters with its radius, hence the 2 over its diameter.
    const double X = F * 1000 * (1 - 0.09) / 210000 / (1.0 / 300 + 2.0 / 315);
    EXPECT_NEAR(0.68 * std::cbrt(X), zahlnach(r, "zm = ", "zm = "), 0.0006);
    EXPECT_TRUE(gedrucktmit(r, ";  ff4 = 0.95"));
}

TEST(Kranradkontakt, GuideRollersWorkedByHand) {
    Kranradprojekt p;
    // Has to come before the loads and the print, as it rewrites Krandaten and Kranrad.
    p.führungsrollen();
    const auto w = p.lasten();
    const auto& r = p.drucken();
    ASSERT_TRUE(gedrucktmit(r, tx(465)));
    for (const char* t : {"Dw = 125", "b  = 40", "W  = 50", "C45"}) EXPECT_TRUE(r.findText(t)) << t;
    EXPECT_TRUE(r.findText(tx(466) + "  2"));
    // f1 from the rail's r3 over the roller's W: 6 / 50 = 0.12; f2 that of the crane wheel.
    const double f1 = (0.15 * 0.12 + 0.58) / 0.7;
    EXPECT_TRUE(r.findText(tx(454) + "  f1 = 0.854 ;    f2 = 0.85"));
    // Steel roller (3) against the rail of HBW 260.
    const auto frd = r.findText(tx(455), true);
    ASSERT_TRUE(frd);
    std::vector<double> werte;
    // The limit force is printed twice with the same beginning, first for the crane wheel and then
    // for the roller, so index 1 is the roller's.
    for (const auto& op : r.ops())
        if (op.text.rfind(tx(455), 0) == 0)
            werte.push_back(gedruckt(op.text.substr(tx(455).size())));
    ASSERT_EQ(2u, werte.size());
    EXPECT_NEAR(frds(260, 125, 40, f1, 0.85), werte[1], 0.01);
    // Roller force: the largest |M| of drive and brake over the guide width of the record.
    double M = 0;
    // Only entries 1 to 4 count, as in führungsrollenkraft. The divisor below is the guide width
    // 4300 of the record times the two rollers.
    for (std::size_t i = 1; i <= 4; ++i) M = std::max(M, double(std::abs(w.mdreh[i])));
    const double F = M / 4300 / 2;
    ASSERT_GT(F, 0);
    std::vector<const DrawOp*> zm;
    for (const auto& op : r.ops())
        if (op.text.rfind("zm = ", 0) == 0) zm.push_back(&op);
    ASSERT_EQ(2u, zm.size());
    // The 9 is the length of "FSd0,s = ", and the 5 in the next check that of "zm = ".
    EXPECT_NEAR(F, gedruckt(zm[1]->text.substr(zm[1]->text.find("FSd0,s = ") + 9)), 0.01);
    EXPECT_NEAR(zmlinie(F, 125, 40), gedruckt(zm[1]->text.substr(5)), 0.0006);
    EXPECT_NEAR(referenz(300, 125, 40), zahlnach(r, tx(456) + "   " + tx(465), tx(465) + " = "),
                0.01);
    // The roller's ff1 is its f1 = 0.854.
    EXPECT_TRUE(r.findText(tx(454) + "   ff1 = 0.854;  ff2 = 1.0;  ff3 = 1.0;  ff4 = 1.0"));
}

TEST(Kranradkontakt, RollerBlockCutShortPrintsOnlyWhatWasRead) {
    Kranradprojekt p;
    p.führungsrollen(2);  // HBW and Dw only
    const auto& r = p.drucken();
    ASSERT_TRUE(gedrucktmit(r, tx(465)));
    EXPECT_TRUE(r.findText("Dw = 125"));
    // Without its width b the roller has neither a limit force nor a depth nor a reference force,
    // so those lines must be missing, not printed with zeros.
    EXPECT_FALSE(gedrucktmit(r, "b  = "));
    EXPECT_FALSE(gedrucktmit(r, tx(466)));
    int frd = 0, zm = 0;
    for (const auto& op : r.ops()) {
        // rfind with position 0 tests for a beginning; the bool adds 1 for each match.
        frd += op.text.rfind(tx(455), 0) == 0;
        zm += op.text.rfind("zm = ", 0) == 0;
    }
    EXPECT_EQ(1, frd);  // the crane wheel's alone
    EXPECT_EQ(1, zm);
    EXPECT_FALSE(gedrucktmit(r, tx(456) + "   " + tx(465)));
}

TEST(Kranradkontakt, FailedRunwayLoadsLeaveOutTheForceLines) {
    Kranradprojekt p;
    p.führungsrollen();
    // Makes the load calculation fail. lasten() and FSd() cannot be used here, since they expect
    // it to succeed.
    fs::remove(p.akt() / "Antriebsdaten");
    bool weiter = false;
    const auto& r = p.drucken(&weiter);
    EXPECT_TRUE(weiter);
    EXPECT_EQ(1u, p.dialoge.shown().size());
    EXPECT_FALSE(gedrucktmit(r, "zm = "));
    EXPECT_FALSE(gedrucktmit(r, "FSd0,s"));
    // What does not rest on the runway loads still prints.
    EXPECT_TRUE(gedrucktmit(r, tx(455)));
    EXPECT_TRUE(gedrucktmit(r, tx(465)));
    EXPECT_TRUE(gedrucktmit(r, tx(456) + "   " + tx(465)));
}

TEST(Kranradkontakt, MissingFilesAndMissingRecord) {
    {
        SCOPED_TRACE("no Kranrad");
        Kranradprojekt p;
        fs::remove(p.akt() / "Kranrad");
        // Starts with the opposite of the expected result, so the check cannot pass unless the
        // part has set it. Without Kranrad the part is skipped silently and the report goes on.
        bool weiter = false;
        const auto& r = p.drucken(&weiter);
        EXPECT_TRUE(weiter);
        EXPECT_TRUE(r.texts().empty() || !gedrucktmit(r, tx(440)));
        EXPECT_TRUE(p.dialoge.shown().empty());
    }
    {
        SCOPED_TRACE("no crane data");
        Kranradprojekt p;
        fs::remove(p.akt() / "Krandaten");
        bool weiter = true;
        const auto& r = p.drucken(&weiter);
        // Unlike a missing Kranrad, missing crane data is reported and the part returns false.
        EXPECT_FALSE(weiter);
        ASSERT_EQ(1u, p.dialoge.shown().size());
        EXPECT_TRUE(p.dialoge.wasShown("Kopfträger"));
        EXPECT_FALSE(gedrucktmit(r, tx(440)));
    }
    {
        SCOPED_TRACE("no end-carriage record: nothing built on Dw");
        Kranradprojekt p;
        fs::remove(p.db() / "ZKopftr2" / "ZKT2 450x300");
        const auto& r = p.drucken();
        EXPECT_TRUE(r.findText("Dw = "));
        // f1 rests on r3 and W, and ff3 on clearance, wheel base and head width. Neither needs the
        // wheel diameter, so both still print.
        EXPECT_TRUE(gedrucktmit(r, tx(454) + "  f1 = "));
        EXPECT_FALSE(gedrucktmit(r, tx(455)));
        EXPECT_FALSE(gedrucktmit(r, "zm = "));
        EXPECT_FALSE(gedrucktmit(r, tx(456)));
        EXPECT_TRUE(gedrucktmit(r, "ff3 = "));
    }
}

// f2 of EN 13001-3-3 follows the rail's tolerance class and bedding, not the crane type: the
// eight-wheel crane's bogie wheels take the table as the four-wheel crane's do.
TEST(Kranradkontakt, EightWheelCraneTakesTheTableFactor) {
    Kranradprojekt p;
    auto b = p.datei("Basisdaten");
    // These two flags turn the sample into the eight-wheel crane; the 1 passed by the constructor
    // does not decide it.
    b[2] = "#FALSE#", b[3] = "#TRUE#";
    p.schreiben("Basisdaten", b);
    const auto& r = p.drucken();
    // f1 of r3 / W = 6 / 85, not above 0.1: 0.85; class 2 on a rigid rail: f2 = 0.85.
    EXPECT_TRUE(r.findText(tx(454) + "  f1 = 0.85 ;    f2 = 0.85"));
}

TEST(Kranradkontakt, SuspensionCraneRowsAndFactor) {
    // Uses Kapiteltest directly, because Kranradprojekt is bound to the double-girder sample. In
    // this crane's Kranrad the b at index 3 moves the following values down by one: r3w stands at
    // 7, not at 6 as in the point contact test.
    Kapiteltest p("HängeZ", 3);
    // Line contact on the runway flange: b first, r3w over W for f1.
    project::test::schreibe(
        p.akt() / "Kranrad",
        zeilentext({"Torvel", "17.12.2026", "0", "60", "6",  "50", "",    "10",   "300", "260", "2",
                    "0",      "1",          "0", "0",  "-1", "-1", "C45", "S235", "",    ""}));
    bool weiter = false;
    const auto& r = p.drucken([&](Berichtszustand& b) { weiter = kranradkontaktausgabe(b); });
    EXPECT_TRUE(weiter);
    EXPECT_EQ(core::Krantyp::zweiträgerHängekran, p.z.krantyp);
    for (const char* t : {"W  = 50", "r3w  = 10", " b  = 60"}) EXPECT_TRUE(r.findText(t)) << t;
    // The wheel runs on the runway flange, so there is no rail head width and no rail class to
    // print.
    EXPECT_FALSE(gedrucktmit(r, "bh  = "));
    EXPECT_FALSE(gedrucktmit(r, tx(445) + " = 2 ;  "));
    EXPECT_TRUE(r.findText(tx(446) + "  1"));
    EXPECT_TRUE(r.findText(tx(450)));
    // 10 / 50 = 0.2: (0.15 * 0.2 + 0.58) / 0.7 = 0.8714; class 2 rigid: 0.85.
    EXPECT_TRUE(r.findText(tx(454) + "  f1 = 0.871 ;    f2 = 0.85"));
}

TEST(Kranradkontakt, OnePageAsPdf) {
    Kranradprojekt p;
    p.führungsrollen();
    const fs::path pdf = p.ordner.path() / "kranrad.pdf";
    p.pdf([](Berichtszustand& b) { kranradkontaktausgabe(b); }, pdf);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    // Needs pdftotext on the machine; the "-" sends the text to standard output. If the program is
    // missing, waitForFinished returns false and the test stops there.
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString s = QString::fromUtf8(text.readAllStandardOutput());
    for (const std::string& t : {tx(440), tx(465), std::string("Dw = 315"), std::string("C45")})
        EXPECT_TRUE(s.contains(QString::fromStdString(t))) << t << "\n" << s.toStdString();
    EXPECT_TRUE(s.contains("ff4 = 1.0"));
    // Optional picture for checking by eye: if KRANRAD_PNG is set, its value is the beginning of
    // the image file names. The result of the conversion does not affect the test.
    if (const char* ziel = std::getenv("KRANRAD_PNG"))
        QProcess::execute("pdftoppm", {"-png", "-r", "80", QString::fromStdString(pdf.string()),
                                       QString::fromUtf8(ziel)});
}

}  // namespace
}  // namespace torvel::duo::bericht
