// The wheel/rail, guide-roller and buffer sketches on a 600-dpi recorder, per argument, and
// one sketch page through the PDF printer.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cmath>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Pufferskizzen.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/RecorderQuery.h"
#include "project/report/Radskizzen.h"

namespace torvel::project {
namespace {

using platform::DrawOp;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

// The tolerance is absolute, not relative. It also absorbs the six-decimal π in the expected
// angles, since 3.141592 is only about 7e-7 short.
bool gleich(double a, double b) { return std::abs(a - b) < 1e-4; }

// The recorder is handed over to the shared print module and only borrowed here through r, so r
// may be used between SetUp and TearDown but not after the recorder is taken out.
class RadskizzenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        // A 600-dpi printer: thin is 5, thick 10 device pixels.
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        // The pointer has to be taken before the move on the next line empties the unique_ptr.
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
        r->clear();
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    bool text(const std::string& t) const { return r->findText(t) != nullptr; }
    // The width of the line between the two points, either way round; -1 when absent.
    int linie(double x1, double y1, double x2, double y2) const {
        // The first match in drawing order decides, so a line redrawn in another width reports the
        // earlier one. Callers test "> 0" for presence alone or compare with a width to check both
        // at once.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
            if ((gleich(op.x, x1) && gleich(op.y, y1) && gleich(op.x2, x2) && gleich(op.y2, y2)) ||
                (gleich(op.x, x2) && gleich(op.y, y2) && gleich(op.x2, x1) && gleich(op.y2, y1)))
                return op.drawWidth;
        return -1;
    }
    int kästen() const { return static_cast<int>(r->opsOf(DrawOp::Kind::Box).size()); }

    Druckziel fenster;
    platform::RecorderOutput* r = nullptr;
};

TEST_F(RadskizzenTest, LineContactDrawsTheWheelByGuideKind) {
    const int dünn = common::strichstärke(1), dick = common::strichstärke(2);
    ASSERT_GT(dick, dünn);
    struct Fall {
        int16_t führung;
        int kästen;
    };
    for (const Fall f : {Fall{0, 2}, Fall{1, 1}, Fall{2, 0}}) {
        SCOPED_TRACE(f.führung);
        // Without this the box counts would add up over the cases: 2, 3, 3 instead of 2, 1, 0.
        r->clear();
        zeichnelinienprinzip(f.führung);
        EXPECT_EQ(kästen(), f.kästen);
        for (const char* t : {"Dw", " W", " bh", "r3"}) EXPECT_TRUE(text(t)) << t;
        EXPECT_EQ(linie(1, 35, 31, 35), dick);   // rail top
        EXPECT_EQ(linie(8, 30, 2, 30), dünn);    // Dw leader
        EXPECT_EQ(linie(2, 35, 0, 37), dünn);    // first hatching stroke
        // The strokes start 2 apart: the first at x = 2, the fifteenth at 2 + 14 · 2 = 30. Both
        // run 2 left and 2 down.
        EXPECT_EQ(linie(30, 35, 28, 37), dünn);  // fifteenth
    }
    // With flange the wheel ends at 22 and the flange reaches down past the rail top.
    r->clear();
    zeichnelinienprinzip(0);
    // The indices below count on drawing order, the wheel as box 0 and the flange as box 1. Either
    // corner may be recorded first, hence max and min; y grows downwards, so the smaller y is the
    // upper edge.
    const auto boxen = r->opsOf(DrawOp::Kind::Box);
    EXPECT_TRUE(gleich(std::max(boxen[0].x, boxen[0].x2), 22));
    EXPECT_TRUE(gleich(std::min(boxen[1].y, boxen[1].y2), 3));
}

TEST_F(RadskizzenTest, PointContactShowsBothViews) {
    zeichnepunktprinzip();
    // findText yields one operation and could not tell one view from two, so the labels are
    // counted; each comparison adds 0 or 1.
    int dw = 0, rk = 0;
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
        dw += op.text == "Dw";
        rk += op.text == "rk";
    }
    EXPECT_EQ(dw, 2);
    EXPECT_EQ(rk, 2);
    EXPECT_TRUE(text("r3w"));
    EXPECT_EQ(linie(1, 35, 61, 35), common::strichstärke(2));
    // The crowned rail top: radius 20 about (15, 50), 0.43π to 0.57π.
    bool krone = false;
    // One matching arc is enough. The expected span is 0.57 − 0.43 = 0.14 of π, centred on
    // straight up, which puts the crown's top at y = 50 − 20 = 30.
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
        krone = krone || (gleich(op.x, 15) && gleich(op.y, 50) && gleich(op.rx, 20) &&
                          gleich(op.span, 0.14 * 3.141592));
    EXPECT_TRUE(krone);
}

TEST_F(RadskizzenTest, RunwayFlangeSketchesByGuideKind) {
    struct Fall {
        int16_t führung;
        bool flansch, wOben, wUnten;
    };
    for (const Fall f :
         {Fall{0, true, true, false}, Fall{1, false, false, true}, Fall{2, false, false, false}}) {
        SCOPED_TRACE(f.führung);
        r->clear();
        zeichnelinienprinzipHK(f.führung);
        EXPECT_EQ(kästen(), f.flansch ? 1 : 0);
        EXPECT_EQ(linie(35, 10, 39, 10) > 0, f.wOben);
        EXPECT_EQ(linie(32, 38.5, 36, 38.5) > 0, f.wUnten);
        EXPECT_EQ(text("W"), f.wOben || f.wUnten);
        EXPECT_EQ(linie(31, 34.5, -4, 34.5), common::strichstärke(2));
        // It leaves the thin width.
        EXPECT_EQ(r->DrawWidth(), common::strichstärke(1));
    }
    // The point-contact sketch differs by the flange rectangle only.
    r->clear();
    zeichnepunktprinzipHK(0);
    // Kept for the run without flange, which must record exactly one operation fewer while the box
    // count drops from 1 to 0, so the missing operation is the rectangle.
    const std::size_t mit = r->ops().size();
    EXPECT_EQ(kästen(), 1);
    r->clear();
    zeichnepunktprinzipHK(1);
    EXPECT_EQ(r->ops().size(), mit - 1);
    EXPECT_EQ(kästen(), 0);
}

// Rail and labels grow from case 1 to case 3, case 4 keeps only the rail and Dw, and case 0 shows
// none of the five.
TEST_F(RadskizzenTest, GuideRollerSketchesByCase) {
    struct Fall {
        int16_t fall;
        bool führungsschiene, b, r3, rk, dw;
    };
    for (const Fall f :
         {Fall{0, false, false, false, false, false}, Fall{1, false, true, false, false, true},
          Fall{2, true, true, true, false, true}, Fall{3, true, true, true, true, true},
          Fall{4, true, false, false, false, true}}) {
        SCOPED_TRACE(f.fall);
        r->clear();
        zeichneFRHK(f.fall);
        EXPECT_EQ(linie(4, 38, 35, 38) > 0, f.führungsschiene);
        EXPECT_EQ(text("b") || text("b "), f.b);
        EXPECT_EQ(text("r3"), f.r3);
        EXPECT_EQ(text("rk"), f.rk);
        EXPECT_EQ(text("Dw"), f.dw);
    }
    r->clear();
    zeichneFRLinie();
    for (const char* t : {"Dw", "b", "W"}) EXPECT_TRUE(text(t)) << t;
    // The outlines are drawn with the scaled thick width, not one device pixel.
    EXPECT_EQ(linie(23, 10, 47, 10), common::strichstärke(2));
    EXPECT_EQ(linie(0, 30, 25, 30), common::strichstärke(2));
    // Keeps the two checks above meaningful: the scaled thick width, 10 here, must differ from a
    // bare 2.
    EXPECT_GT(common::strichstärke(2), 2);
}

TEST_F(RadskizzenTest, BufferSketchPerCharacteristic) {
    struct Fall {
        int16_t fall;
        const char* buchstabe;
        int kennlinien;  // lines or arcs of the characteristic
    };
    for (const Fall f : {Fall{1, "A", 1}, Fall{2, "B", 1}, Fall{3, "C", 1}, Fall{4, "D", 0}}) {
        SCOPED_TRACE(f.fall);
        r->clear();
        // The offsets move the whole sketch. Its axis corner lies (10, 12) away from them, so 10,
        // 20 gives (20, 32), and the 0, 0 used further down gives (10, 12).
        common::zeichnepuffer0(f.fall, 10, 20);
        EXPECT_TRUE(text(f.buchstabe));
        int dick = 0;
        for (const DrawOp& op : r->ops())
            dick += (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Arc) &&
                    op.drawWidth == common::strichstärke(2);
        EXPECT_EQ(dick, f.kennlinien);
        // Axes from the corner (10 + 10, 20 + 12).
        EXPECT_GT(linie(20, 32, 35, 32), 0);
    }
    r->clear();
    common::zeichnepuffer0(1, 0, 0);
    EXPECT_GT(linie(10, 12, 20, 4), 0);  // A rises in a straight line
    r->clear();
    common::zeichnepuffer0(2, 0, 0);
    EXPECT_GT(linie(10, 5, 20, 5), 0);  // B is constant
}

TEST_F(RadskizzenTest, ShearDepthDiagramWhereTheCallerPutsIt) {
    using platform::test::lineWidth;
    using platform::test::textAt;
    const int dünn = common::strichstärke(1), dick = common::strichstärke(2);
    platform::DrawingOutput& a = common::ausgabe();
    // The trolley proof's place for its first trolley: 5 mm right, 68 mm down of a body scale.
    a.setScaleLeft(-25);
    // A page position is the sketch coordinate minus the scale origin, so negative origins push
    // the sketch right and down: an arc centre at (8, 17) lands at 8 + 25 = 33 and 17 + 68 = 85.
    a.setScaleTop(-68);
    a.setFontSize(10);
    // Neither the thin width 5 nor the thick 10, so a line drawn before the sketch sets its own
    // width would show up as 7.
    a.setDrawWidth(7);
    zeichneschubtiefe();

    EXPECT_EQ(lineWidth(*r, 2, 3, 2, 28), dünn);     // value axis
    EXPECT_EQ(lineWidth(*r, 2, 23, 27, 23), dünn);   // depth axis
    EXPECT_EQ(lineWidth(*r, 2, 9, 8, 9.2), dünn);    // hardness at the surface
    EXPECT_EQ(lineWidth(*r, 7, 11.5, 7, 28), dünn);  // depth mark
    EXPECT_EQ(lineWidth(*r, -3, 27, 2, 27), dünn);   // dimension leaders
    EXPECT_EQ(lineWidth(*r, 7, 27, 12, 27), dünn);

    // Two thin hardness arcs, then the thick shear curve: a tall ellipse 4.8 by 12 mm and a
    // circle; angles counter-clockwise from +x.
    struct Bogen {
        double x, y, rx, ry, von, bis;
        int breite;
    } bögen[] = {
        {8, 17, 7.8, 7.8, 0.59690248, 1.570796, dünn},
        {21, 9, 8, 8, 3.6128308, 4.64955616, dünn},
        {7, 23, 4.8, 12, 1.2566368, 3.141592, dick},
        {22, 5, 15, 15, 3.6128308, 4.3982288, dick},
    };
    const auto arcs = r->opsOf(DrawOp::Kind::Arc);
    // Ends the test on a different count, since the loop indexes both arrays together. Arcs are
    // matched by position, so a changed drawing order fails as well.
    ASSERT_EQ(arcs.size(), std::size(bögen));
    for (size_t i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawOp& op = arcs[i];
        const Bogen& b = bögen[i];
        EXPECT_TRUE(gleich(op.x, b.x) && gleich(op.y, b.y)) << op.x << "," << op.y;
        EXPECT_TRUE(gleich(op.pageX, b.x + 25) && gleich(op.pageY, b.y + 68));
        EXPECT_TRUE(gleich(op.rx, b.rx) && gleich(op.ry, b.ry)) << op.rx << "," << op.ry;
        EXPECT_TRUE(gleich(op.start, b.von) && gleich(op.start + op.span, b.bis));
        EXPECT_EQ(op.drawWidth, b.breite);
    }
    // The top of the ellipse lies straight above the depth mark.
    EXPECT_TRUE(gleich(arcs[2].x, 7) && gleich(arcs[2].y - arcs[2].ry, 11));

    const DrawOp* tau = r->findText("τ");
    ASSERT_NE(tau, nullptr);
    EXPECT_TRUE(gleich(tau->x, 10) && gleich(tau->y, 15));
    EXPECT_EQ(tau->fontSize, 14);
    EXPECT_TRUE(textAt(*r, "HB", 16, 10));
    EXPECT_EQ(r->findText("HB")->fontSize, 10);
    EXPECT_EQ(r->findText("HB")->fontName, "Times New Roman");
    // " zm" centred over its dimension 2 mm above it.
    const DrawOp* zm = r->findText(" zm");
    ASSERT_NE(zm, nullptr);
    // The dimension spans x 2 to 7, so its centre is 4.5, at y 27. The width is measured after the
    // sketch has run and relies on the font it leaves behind; changing the font before this line
    // would shift the result.
    EXPECT_TRUE(gleich(zm->x + a.TextWidth(" zm") / 2, 4.5) && gleich(zm->y, 25));
    EXPECT_EQ(zm->fontSize, 10);

    // Lines and arcs stay within x -3 to 27 and y 3 to 28.
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
        EXPECT_GE(std::min(op.x, op.x2), -3 - 1e-4);
        EXPECT_LE(std::max(op.x, op.x2), 27 + 1e-4);
        EXPECT_GE(std::min(op.y, op.y2), 3 - 1e-4);
        EXPECT_LE(std::max(op.y, op.y2), 28 + 1e-4);
    }

    // It moves no origin and leaves the thick line, Times New Roman 10 and the line below "HB".
    EXPECT_EQ(a.ScaleLeft(), -25);
    EXPECT_EQ(a.ScaleTop(), -68);
    // Unlike zeichnelinienprinzipHK, which returns to the thin width, this sketch ends thick, so a
    // caller that draws on has to set its own width.
    EXPECT_EQ(a.DrawWidth(), dick);
    EXPECT_EQ(a.FontName(), "Times New Roman");
    EXPECT_EQ(a.FontSize(), 10);
    EXPECT_EQ(a.CurrentX(), 0);
    EXPECT_TRUE(gleich(a.CurrentY(), 10 + a.TextHeight("HB")));
}

TEST_F(RadskizzenTest, ShearDepthDiagramIsTheSameAtAnyOrigin) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(10);
    zeichneschubtiefe();
    // This has to be a copy, because clear() and the second run change the recorder's own list.
    const std::vector<DrawOp> erst = r->ops();
    r->clear();
    a.setScaleLeft(-25);
    a.setScaleTop(-141);
    a.setFontSize(10);
    zeichneschubtiefe();
    const std::vector<DrawOp>& dann = r->ops();
    ASSERT_EQ(dann.size(), erst.size());
    for (size_t i = 0; i < dann.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dann[i].kind, erst[i].kind);
        EXPECT_EQ(dann[i].text, erst[i].text);
        EXPECT_TRUE(gleich(dann[i].x, erst[i].x) && gleich(dann[i].y, erst[i].y));
        // The first run stands at origin (0, 0), so the page positions must differ by exactly 25
        // and 141 while the sketch coordinates stay equal.
        EXPECT_TRUE(gleich(dann[i].pageX, erst[i].pageX + 25) &&
                    gleich(dann[i].pageY, erst[i].pageY + 141));
    }
}

// Prints through the PDF printer instead of the fixture's recorder, so it prepares the application
// and takes the printer out itself.
TEST(RadskizzenPdf, SketchPagePrintsWithVisibleGuideRollerLines) {
    platform::ensureApplication();
    core::test::TempDir ordner;
    const std::filesystem::path pdf = ordner.path() / "Skizzen.pdf";
    Druckziel fenster;
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(297, false, fenster);
    platform::DrawingOutput& a = common::ausgabe();
    // The starting origin is kept and an() sets each place from it, so places do not add up:
    // an(80, 30) after an(20, 30) lands 80 right of the start, not 100.
    const double links = a.ScaleLeft(), oben = a.ScaleTop();
    auto an = [&](double x, double y) {
        a.setScaleLeft(links - x);
        a.setScaleTop(oben - y);
    };
    an(20, 30);
    zeichnelinienprinzip(0);
    an(80, 30);
    zeichnepunktprinzip();
    an(20, 100);
    zeichnelinienprinzipHK(1);
    an(80, 100);
    zeichnepunktprinzipHK(0);
    an(20, 170);
    zeichneFRLinie();
    an(100, 170);
    zeichneFRHK(3);
    an(20, 240);
    a.setFontSize(10);
    zeichneschubtiefe();
    // The output has to be finished before the text is read back from the file.
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    const std::string text = common::test::pdftext(pdf);
    for (const char* t : {"Dw", "bh", "r3w", "rk"}) EXPECT_NE(text.find(t), std::string::npos) << t;
    // Renders the page for viewing only when the variable is set. The wait ends after 20 seconds
    // at the latest, and the outcome does not enter the test result.
    if (const char* bilder = std::getenv("TORVEL_SCREENSHOTS")) {
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "150", QString::fromStdString(pdf.string()),
                             QString::fromStdString(std::string(bilder) + "/radskizzen")});
        p.waitForFinished(20000);
    }
}

}  // namespace
}  // namespace torvel::project
