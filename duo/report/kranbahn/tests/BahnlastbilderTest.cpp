// The plan views of the runway chapters on a 600-dpi recorder: what each argument adds or
// removes, and the labels at their anchor points.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/tests/Pdfdruck.h"
#include "duo/report/kranbahn/Bahnlastbilder.h"
#include "duo/report/kranbahn/Lastbild.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/RecorderQuery.h"

namespace torvel::duo::kranbahn {
namespace {

using platform::DrawOp;
using platform::test::boxWidth;
using platform::test::lineWidth;
using platform::test::near;
using platform::test::textAt;
using platform::test::textsOf;

// The window argument that ausgabestart asks for; its printer key does nothing.
struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

// Each test draws on a fresh recorder and then queries the recorded operations. A test that draws
// several pictures calls r->clear() between them, otherwise an EXPECT_FALSE or a count would still
// see the shapes of the picture before.
class BilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        // Taken before the move: druckersetzen receives the ownership, and the tests keep only
        // this plain pointer for their queries.
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
        // Drops whatever ausgabestart may have recorded, so that counts cover the picture alone.
        r->clear();
        // The widths come from the same strichstärke that the drawing code passes to setDrawWidth,
        // so the comparisons hold without fixed pixel numbers.
        dünn = common::strichstärke(1);
        mittel = common::strichstärke(2);
        dick = common::strichstärke(3);
    }
    // Removes the recorder from the shared output; r must not be used after this.
    void TearDown() override { common::druckersetzen(nullptr); }

    bool text(const std::string& t, double x, double y) const { return textAt(*r, t, x, y); }
    bool text(const std::string& t) const { return r->findText(t) != nullptr; }
    bool linie(double x1, double y1, double x2, double y2) const {
        return lineWidth(*r, x1, y1, x2, y2) > 0;
    }
    bool kasten(double x1, double y1, double x2, double y2) const {
        return boxWidth(*r, x1, y1, x2, y2) > 0;
    }
    // The arrowhead of zeichnepfeil with its tip at (x, y): 1 right, 2 left, 3 up, 4 down.
    bool pfeil(double x, double y, int code) const {
        // Index 0 is a filler so that the code indexes directly; only 1 to 4 are valid. One barb
        // is enough to tell the directions apart: pfeil(12, 38, 3) looks for the line from (12,
        // 38) to (11, 39.5).
        const double dx[] = {0, -1.5, 1.5, -1, -1}, dy[] = {0, 1, 1, 1.5, -1.5};
        return linie(x, y, x + dx[code], y + dy[code]);
    }
    // Full circles of radius 1 (guide rollers) about x, y.
    int rollen() const {
        int n = 0;
        // The span is compared by amount, so the sense of rotation does not matter, and partial
        // arcs are not counted.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
            n += near(op.rx, 1) && near(std::abs(op.span), 2 * M_PI, 1e-3);
        return n;
    }
    bool rolle(double x, double y) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
            if (near(op.x, x) && near(op.y, y) && near(op.rx, 1)) return true;
        return false;
    }

    Druckziel fenster;
    // Not owned; valid from SetUp until TearDown.
    platform::RecorderOutput* r = nullptr;
    int dünn = 0, mittel = 0, dick = 0;
};

TEST_F(BilderTest, WheelLoadPictureLabelsByCraneType) {
    zeichneradlastbild(core::Krantyp::zweiträger, 0, 4000, 4000, 0);
    // Left picture without, right picture with a comma before max or min.
    for (auto [t, x, y] : {std::tuple{"Qc1.2max", 0.0, 0.0},
                           {"Qh2.2min", 55.0, 4.0},
                           {"Qc1.1max", 0.0, 29.0},
                           {"Qh2.1min", 55.0, 33.0},
                           {"Qc1.2,min", 96.0, 0.0},
                           {"Qh2.2,max", 150.0, 4.0},
                           {"Qc1.1,min", 96.0, 29.0},
                           {"Qh2.1,max", 150.0, 33.0}})
        EXPECT_TRUE(text(t, x, y)) << t;
    EXPECT_TRUE(text("L"));
    EXPECT_TRUE(text("R"));
    // The two lines sit at wheel centres: the top wheel checked below reaches from 5 to 8, so its
    // middle is 6.5.
    EXPECT_TRUE(linie(74, 6.5, 83.5, 6.5));
    EXPECT_TRUE(linie(74, 31, 83.5, 31));
    // Equal R and F with wheel flanges: neither the F dimension nor guide rollers may appear.
    EXPECT_FALSE(text(" F"));
    EXPECT_EQ(rollen(), 0);
    EXPECT_EQ(boxWidth(*r, 25, 12.5, 37, 25.5), dick);  // trolley A1
    EXPECT_EQ(boxWidth(*r, 20, 4, 24, 34), mittel);     // end carriage
    EXPECT_EQ(boxWidth(*r, 21, 5, 23, 8), dünn);        // top wheel
    EXPECT_TRUE(text(" H1"));
    EXPECT_TRUE(text(" H2"));
    EXPECT_TRUE(text("A1", 29, 17));
    // Font size and line width are state that outlives the call, so what the picture leaves behind
    // is checked as well.
    EXPECT_EQ(r->FontSize(), 12);
    EXPECT_EQ(r->DrawWidth(), dünn);

    r->clear();
    zeichneradlastbild(core::Krantyp::zweiträgerAchtrad, 0, 4000, 4000, 0);
    int achtrad = 0;
    // Counts labels that begin with the prefix: 2 rails with 4 wheels each in 2 pictures make 16.
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) achtrad += op.text.rfind("Qc,h,", 0) == 0;
    EXPECT_EQ(achtrad, 16);
    EXPECT_TRUE(text("Qc,h,2.1,min", 55, 29));
    EXPECT_TRUE(text("Qc,h,2.1,max", 149, 29));
    EXPECT_TRUE(text("Qc,h,1.3min", 95, 13));
    EXPECT_FALSE(text("Qc1.2max"));
    EXPECT_EQ(textsOf(*r, "  R1").size(), 2u);
    EXPECT_TRUE(linie(74, 31, 83.5, 31));  // R still spans the outer wheels
    EXPECT_TRUE(kasten(21, 13, 23, 16));   // wheel 3
    EXPECT_EQ(lineWidth(*r, 20, 17.5, 24, 17.5), mittel);
}

TEST_F(BilderTest, WheelLoadPictureGuidesCantileversAndStruts) {
    // One call and its expected result: maßF tells whether the F dimension is labelled,
    // rollenachsen lists the x of each rail axis that carries rollers. Axes 22 and 76 are rails 1
    // and 2 of the left picture, 92 and 146 the same rails 70 further right.
    struct Fall {
        int16_t typ, führung;
        float R, F;
        bool maßF;
        std::vector<double> rollenachsen;
    };
    // For type 1 the rollers follow führung even when R equals F. For type 3 with führung 1 the
    // distances decide: none at 4000 and 4000, rollers on both rails at 4000 and 4600.
    const Fall fälle[] = {
        {1, 1, 4000, 4000, true, {22, 92}},
        {1, 2, 4000, 4600, true, {76, 146}},
        {3, 1, 4000, 4000, false, {}},
        {3, 2, 4000, 4000, false, {76, 146}},
        {3, 1, 4000, 4600, true, {22, 76, 92, 146}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.typ) + "/" + std::to_string(f.führung));
        r->clear();
        zeichneradlastbild(core::zweiträgerkrantyp(f.typ), f.führung, f.R, f.F, 0);
        EXPECT_EQ(text(" F"), f.maßF);
        // Four rollers per axis. Together with this total, checking two opposite corners below is
        // enough to notice a missing or an additional roller.
        EXPECT_EQ(rollen(), static_cast<int>(4 * f.rollenachsen.size()));
        for (double a : f.rollenachsen) {
            EXPECT_TRUE(rolle(a - 2, 3));
            EXPECT_TRUE(rolle(a + 2, 35));
        }
    }
    r->clear();
    zeichneradlastbild(core::Krantyp::zweiträgerHängekran, 1, 4000, 4600, 0);
    EXPECT_TRUE(linie(91, 3, 84, 3));  // F from the right picture's rail-1 carriage
    // The girder's cantilever, from its end at 10 to the end carriage at 20.
    EXPECT_TRUE(kasten(10, 9, 20, 13));
    // The last argument is 0 here, so the strut at the cantilever end must be missing; the next
    // picture passes 1 and expects it.
    EXPECT_FALSE(kasten(9, 9, 10, 29));
    EXPECT_TRUE(text("H1", 13.5, 15));
    EXPECT_TRUE(kasten(20.5, 5, 21.5, 8));  // two narrow wheels
    EXPECT_TRUE(kasten(22.5, 5, 23.5, 8));
    r->clear();
    zeichneradlastbild(core::Krantyp::zweiträgerHängekran, 0, 4000, 4000, 1);
    EXPECT_TRUE(kasten(9, 9, 10, 29));
    EXPECT_TRUE(kasten(158, 9, 159, 29));
    r->clear();
    // The same strut argument has no effect on a crane type without cantilevers.
    zeichneradlastbild(core::Krantyp::zweiträger, 0, 4000, 4000, 1);
    EXPECT_FALSE(kasten(9, 9, 10, 29));
}

TEST_F(BilderTest, HorizontalPictureDirectionAndLongitudinalCase) {
    zeichnehorizontalkraftbild(core::Krantyp::zweiträger, 1, 1, 0, 4000, 4000, 0);
    EXPECT_TRUE(text("+X", 40, 0));
    EXPECT_TRUE(pfeil(45, 1, 3));
    EXPECT_TRUE(text("HB1max", 15, -5.5));
    EXPECT_TRUE(text("HB2max", 150, -5.5));
    // One HL for each of the two rails in each of the two pictures.
    EXPECT_EQ(textsOf(*r, "HL").size(), 4u);
    EXPECT_TRUE(text("HL", 154.5, 40.5));
    // The four rail axes: 18 and 72 on the left, the same 84 further right.
    for (double a : {18.0, 72.0, 102.0, 156.0}) {
        EXPECT_TRUE(pfeil(a, -2, 3));  // buffer
        EXPECT_TRUE(pfeil(a, 40, 4));  // drive
    }
    // Drive in +X accelerates upwards: the couple's top head outside at rail 1 left.
    EXPECT_TRUE(pfeil(11, 6.5, 2));
    EXPECT_TRUE(pfeil(15, 31, 1));
    EXPECT_TRUE(pfeil(99, 6.5, 1));
    // Skewing to the right in the left picture, the guide force against it.
    EXPECT_TRUE(pfeil(25, 6.3, 1));
    EXPECT_TRUE(pfeil(106, 31, 2));
    EXPECT_TRUE(pfeil(27, 6.3, 2));
    EXPECT_TRUE(text("S", 33, 1.5));
    EXPECT_TRUE(text("S", 138, 1.5));
    EXPECT_TRUE(text("HS1.1", 21, 32.5));
    EXPECT_TRUE(text("HS2.2", 145, 1.5));
    EXPECT_EQ(r->DrawWidth(), dick);
    EXPECT_EQ(r->FontSize(), 8);

    // The brake case reverses HL and the couples only.
    r->clear();
    zeichnehorizontalkraftbild(core::Krantyp::zweiträger, 1, 2, 0, 4000, 4000, 0);
    for (double a : {18.0, 72.0, 102.0, 156.0}) {
        EXPECT_TRUE(pfeil(a, -2, 3));
        // The head changes ends: the drive case has its tip at 40 pointing down, the brake case at
        // 36.5 pointing up.
        EXPECT_TRUE(pfeil(a, 36.5, 3));
        EXPECT_FALSE(pfeil(a, 40, 4));
    }
    // The couple turns round in the same way, with the tip at 15 instead of 11 on the upper wheel
    // and at 11 instead of 15 on the lower one.
    EXPECT_TRUE(pfeil(15, 6.5, 1));
    EXPECT_TRUE(pfeil(11, 31, 2));
    EXPECT_TRUE(pfeil(25, 6.3, 1));
    EXPECT_TRUE(pfeil(27, 6.3, 2));

    r->clear();
    zeichnehorizontalkraftbild(core::Krantyp::zweiträger, 2, 1, 0, 4000, 4000, 0);
    EXPECT_TRUE(text("-X", 131, 34));
    EXPECT_TRUE(pfeil(129, 37, 4));
    // Travel in -X has heads at the same two heights as the drive case in +X, so the arrows alone
    // cannot tell the directions apart. The missing HL and the buffer label at the lower end do.
    EXPECT_TRUE(textsOf(*r, "HL").empty());
    EXPECT_TRUE(text("HB1min", 99, 40));
    for (double a : {18.0, 72.0, 102.0, 156.0}) {
        EXPECT_TRUE(pfeil(a, 40, 4));
        EXPECT_TRUE(pfeil(a, -2, 3));
    }
    EXPECT_TRUE(pfeil(27, 31, 2));
    // The guide force moves with the leading wheels: S stands at y 1.5 for +X and at 32.5 for -X.
    EXPECT_TRUE(text("S", 138, 32.5));
}

TEST_F(BilderTest, HorizontalPictureGuidesAndCraneTypes) {
    // Suspension crane, guide distance equal to the wheel base: wheel flanges in effect.
    zeichnehorizontalkraftbild(core::Krantyp::zweiträgerHängekran, 1, 1, 2, 4000, 4000, 0);
    EXPECT_EQ(rollen(), 0);
    EXPECT_TRUE(text("S", 33, 1.5));
    for (auto [t, x] :
         {std::pair{"HS1.2", 21.0}, {"HS2.2", 61.0}, {"HS1.2", 106.0}, {"HS2.2", 145.0}})
        EXPECT_TRUE(text(t, x, 1.5)) << t << x;

    r->clear();
    zeichnehorizontalkraftbild(core::Krantyp::zweiträgerHängekran, 1, 1, 1, 4000, 4600, 0);
    // Rollers on both rails of both pictures: 4 axes with 4 each.
    EXPECT_EQ(rollen(), 16);
    EXPECT_TRUE(linie(23, 2.5, 27, 2.5));
    EXPECT_TRUE(text("S", 28.5, 1));
    // For the suspension crane the right picture has its guide force at rail 2; the two-girder
    // crane further down keeps it at rail 1, with S at 111.5.
    EXPECT_TRUE(text("S", 144, 1));
    // Counts whole labels; HS1.1 and its like contain an S but do not add to the two.
    EXPECT_EQ(textsOf(*r, "S").size(), 2u);
    EXPECT_FALSE(text("HS2.2", 61, 1.5));
    EXPECT_FALSE(text("HS1.2", 118, 3.0));
    EXPECT_TRUE(text("HS1.1", 118, 31.4));
    EXPECT_TRUE(text("HS2.2", 139, 4.5));
    EXPECT_TRUE(kasten(6, 9, 16, 13));
    EXPECT_FALSE(kasten(5, 9, 6, 29));

    // Guide rollers at rail 1 with the distance of the wheel base: no rollers drawn, but the
    // guide force at the roller line and the guided labels.
    r->clear();
    zeichnehorizontalkraftbild(core::Krantyp::zweiträger, 2, 1, 1, 4000, 4000, 0);
    EXPECT_EQ(rollen(), 0);
    EXPECT_TRUE(linie(23, 35.5, 27, 35.5));
    EXPECT_TRUE(linie(106, 35.5, 110, 35.5));
    EXPECT_TRUE(text("S", 111.5, 34));
    EXPECT_TRUE(text("HS1.1", 33, 31.4));
    EXPECT_TRUE(text("HS1.2", 118, 3.0));

    r->clear();
    zeichnehorizontalkraftbild(core::Krantyp::zweiträgerAchtrad, 1, 1, 0, 4000, 4000, 1);
    // The leading wheel is number 4 here, so HS1.4 takes the place that HS1.2 has on a four-wheel
    // crane.
    EXPECT_TRUE(text("HS1.4", 21, 1.5));
    EXPECT_TRUE(text("HS2.4", 145, 1.5));
    EXPECT_FALSE(text("HS1.2", 21, 1.5));
    EXPECT_TRUE(text("HS1.3", 7, 15.5));
    EXPECT_TRUE(text("HS2.2", 160, 19.5));
    EXPECT_TRUE(pfeil(15, 14.5, 1));
    EXPECT_TRUE(pfeil(159, 23.5, 2));
    EXPECT_EQ(textsOf(*r, "HT1").size(), 4u);
    EXPECT_FALSE(kasten(5, 9, 6, 29));

    r->clear();
    zeichnehorizontalkraftbild(core::Krantyp::zweiträgerHängekran, 1, 1, 0, 4000, 4000, 1);
    // A strut 1 mm wide at either end of both pictures: 5 and 84, then 89 and 168 after the shift
    // of 84.
    for (double x : {5.0, 84.0, 89.0, 168.0}) EXPECT_TRUE(kasten(x, 9, x + 1, 29));
}

TEST_F(BilderTest, LoadSketchByCraneTypeAndGuide) {
    zeichnelastbild(core::Krantyp::zweiträger, 0);
    EXPECT_TRUE(text("R1.2", 0, 3));
    EXPECT_TRUE(text("R2.1", 140, 30));
    EXPECT_FALSE(text("R1.3"));
    EXPECT_FALSE(linie(10, 18, 14, 18));
    // The trolley box has no width of its own; it is thick because endwagen, called just before,
    // ends with width 3.
    EXPECT_EQ(boxWidth(*r, 17, 14, 29, 24), dick);
    EXPECT_EQ(textsOf(*r, "Pu, -Fa, Fbr").size(), 2u);
    EXPECT_TRUE(text("Pu, -Fa, Fbr", 138, 39));
    EXPECT_TRUE(pfeil(12, 38, 3));
    EXPECT_TRUE(text("HM1, Y-F", 21, 3));
    EXPECT_TRUE(pfeil(134, 33, 1));
    EXPECT_TRUE(text("X", 73, 9));
    EXPECT_TRUE(text("AM2", 120, 17));
    EXPECT_EQ(rollen(), 0);
    EXPECT_EQ(r->DrawWidth(), dick);

    r->clear();
    zeichnelastbild(core::Krantyp::zweiträgerAchtrad, 1);
    for (auto [t, y] : {std::pair{"R1.4", 3.0}, {"R1.3", 13.0}, {"R1.2", 20.0}, {"R1.1", 30.0}})
        EXPECT_TRUE(text(t, 0, y)) << t;
    EXPECT_TRUE(text("R2.3", 140, 13));
    EXPECT_EQ(lineWidth(*r, 134, 20, 138, 20), mittel);
    EXPECT_EQ(rollen(), 4);
    EXPECT_TRUE(rolle(10, 2));
    EXPECT_TRUE(text("HM, Y-F", 22, 0));
    // With guide rollers at one rail there is a single pair of forces, HM, in place of HM1 and
    // HM2.
    EXPECT_FALSE(text("HM1"));

    r->clear();
    zeichnelastbild(core::Krantyp::zweiträgerKopfträgerUnten, 2);
    EXPECT_TRUE(kasten(17, 9, 29, 10));
    EXPECT_EQ(lineWidth(*r, 17, 10, 17, 15), dünn);
    EXPECT_FALSE(kasten(17, 14, 29, 24));
    EXPECT_TRUE(rolle(138, 36));
    EXPECT_TRUE(text("Y-F, HM", 110, 0));
    EXPECT_TRUE(pfeil(127, 2, 2));

    r->clear();
    // 3 is no known guide arrangement: the sketch still appears, but without lateral forces and
    // rollers.
    zeichnelastbild(core::Krantyp::zweiträger, 3);
    EXPECT_FALSE(text("HM"));
    EXPECT_FALSE(text("HM1, Y-F"));
    EXPECT_EQ(rollen(), 0);
}

TEST_F(BilderTest, SuspensionLoadSketch) {
    zeichnelastbildHK(1, 0);
    // A copy, because clear() empties the recorder before the second picture is drawn.
    const auto eins = r->ops();
    EXPECT_FALSE(kasten(12, 10, 14, 28));
    EXPECT_EQ(rollen(), 8);
    EXPECT_TRUE(text("HM, Y-F", 44, 0));
    EXPECT_TRUE(text("Y-F, HM", 88, 0));
    EXPECT_TRUE(kasten(36, 10, 112, 15));
    EXPECT_TRUE(kasten(17, 8.5, 29, 9.5));
    r->clear();
    zeichnelastbildHK(2, 0);
    // ASSERT rather than EXPECT: the loop indexes both lists with the same i, so different lengths
    // must end the test here.
    ASSERT_EQ(r->ops().size(), eins.size());
    for (std::size_t i = 0; i < eins.size(); ++i) {
        EXPECT_EQ(r->ops()[i].text, eins[i].text);
        EXPECT_TRUE(near(r->ops()[i].x, eins[i].x) && near(r->ops()[i].y2, eins[i].y2));
    }
    r->clear();
    // A negative load is still a load, so the struts appear. The sketch passes their left box from
    // x 14 to 12, and the query finds it as 12 to 14.
    zeichnelastbildHK(0, -0.5f);
    EXPECT_TRUE(kasten(12, 10, 14, 28));
    EXPECT_TRUE(kasten(134, 10, 136, 28));
    EXPECT_TRUE(text("HM2", 96, 31));
    EXPECT_TRUE(pfeil(112, 33, 1));
    EXPECT_EQ(rollen(), 0);
}

// The three figures one under the other on the PDF printer; their labels read back.
TEST(Bahnlastbilder, AllFiguresAsPdf) {
    namespace fs = std::filesystem;
    platform::ensureApplication();
    const fs::path pdf = fs::path(TORVEL_BUILD_DIR) / "kranbahn-pdf" / "bilder.pdf";
    fs::create_directories(pdf.parent_path());
    // Without this, a PDF left by an earlier run could satisfy the text checks although nothing
    // was written now.
    fs::remove(pdf);
    Druckziel fenster;
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(500, false, fenster);
    auto& a = common::ausgabe();
    a.setScaleLeft(-20);
    // Each figure draws about its own origin; lowering the top coordinate by 60 each time sets the
    // next one 60 mm further down the page.
    a.setScaleTop(-10);
    zeichnelastbild(core::Krantyp::zweiträger, 0);
    a.setScaleTop(-70);
    zeichneradlastbild(core::Krantyp::zweiträger, 1, 4000, 4600, 0);
    a.setScaleTop(-130);
    zeichnehorizontalkraftbild(core::Krantyp::zweiträger, 1, 1, 1, 4000, 4600, 0);
    a.setScaleTop(-190);
    zeichnelastbildHK(1, 1);
    // The document has to be finished before its text is read back from the file.
    common::ausgabeende(false);
    const std::string text = common::test::pdftext(pdf);
    // At least one label from each of the four drawing calls. "Y-F, HM" can only stem from the
    // last one, since the first sketch is drawn with wheel flanges and prints "HM1, Y-F".
    for (const char* t :
         {"Pu, -Fa, Fbr", "HM1, Y-F", "AM2", "Qc2.2,max", "HB2max", "HS1.1", "Y-F, HM"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace
}  // namespace torvel::duo::kranbahn
