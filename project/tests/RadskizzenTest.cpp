// The wheel/rail, guide-roller and buffer sketches on a 600-dpi recorder, per argument, and
// one sketch page through the PDF printer.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cmath>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Pufferskizzen.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "project/Radskizzen.h"

namespace torvel::project {
namespace {

using platform::DrawOp;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

bool gleich(double a, double b) { return std::abs(a - b) < 1e-4; }

class RadskizzenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        // A 600-dpi printer: thin is 5, thick 10 device pixels.
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
        r->clear();
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    bool text(const std::string& t) const { return r->findText(t) != nullptr; }
    // The width of the line between the two points, either way round; -1 when absent.
    int linie(double x1, double y1, double x2, double y2) const {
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
        r->clear();
        zeichnelinienprinzip(f.führung);
        EXPECT_EQ(kästen(), f.kästen);
        for (const char* t : {"Dw", " W", " bh", "r3"}) EXPECT_TRUE(text(t)) << t;
        EXPECT_EQ(linie(1, 35, 31, 35), dick);   // rail top
        EXPECT_EQ(linie(8, 30, 2, 30), dünn);    // Dw leader
        EXPECT_EQ(linie(2, 35, 0, 37), dünn);    // first hatching stroke
        EXPECT_EQ(linie(30, 35, 28, 37), dünn);  // fifteenth
    }
    // With flange the wheel ends at 22 and the flange reaches down past the rail top.
    r->clear();
    zeichnelinienprinzip(0);
    const auto boxen = r->opsOf(DrawOp::Kind::Box);
    EXPECT_TRUE(gleich(std::max(boxen[0].x, boxen[0].x2), 22));
    EXPECT_TRUE(gleich(std::min(boxen[1].y, boxen[1].y2), 3));
}

TEST_F(RadskizzenTest, PointContactShowsBothViews) {
    zeichnepunktprinzip();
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
    const std::size_t mit = r->ops().size();
    EXPECT_EQ(kästen(), 1);
    r->clear();
    zeichnepunktprinzipHK(1);
    EXPECT_EQ(r->ops().size(), mit - 1);
    EXPECT_EQ(kästen(), 0);
}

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

TEST(RadskizzenPdf, SketchPagePrintsWithVisibleGuideRollerLines) {
    platform::ensureApplication();
    core::test::TempDir ordner;
    const std::filesystem::path pdf = ordner.path() / "Skizzen.pdf";
    Druckziel fenster;
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(297, false, fenster);
    platform::DrawingOutput& a = common::ausgabe();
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
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    const std::string text = common::test::pdftext(pdf);
    for (const char* t : {"Dw", "bh", "r3w", "rk"}) EXPECT_NE(text.find(t), std::string::npos) << t;
    if (const char* bilder = std::getenv("TORVEL_SCREENSHOTS")) {
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "150", QString::fromStdString(pdf.string()),
                             QString::fromStdString(std::string(bilder) + "/radskizzen")});
        p.waitForFinished(20000);
    }
}

}  // namespace
}  // namespace torvel::project
