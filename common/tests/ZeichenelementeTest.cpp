#include <gtest/gtest.h>

#include <cmath>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "common/tests/Testordner.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"

namespace torvel::common {
namespace {

using platform::DrawOp;
using platform::RecorderOutput;

struct Linie {
    double x1, y1, x2, y2;
};

class Zeichnung : public Druckfenster {
  public:
    void druckertaste() override {}
};

class ZeichenelementeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<RecorderOutput>(15.0);
        papier = recorder.get();
        druckersetzen(std::move(recorder));
        ausgabestart(297, false, fenster);
        ausgabe().setFontSize(8);
    }
    std::vector<Linie> linien() const {
        std::vector<Linie> ergebnis;
        for (const DrawOp& op : papier->opsOf(DrawOp::Kind::Line))
            ergebnis.push_back({op.x, op.y, op.x2, op.y2});
        return ergebnis;
    }
    // Whether a line joins the two points, in either direction.
    bool hatLinie(double x1, double y1, double x2, double y2) const {
        for (const Linie& l : linien()) {
            auto nah = [](double a, double b) { return std::abs(a - b) < 1e-4; };
            if ((nah(l.x1, x1) && nah(l.y1, y1) && nah(l.x2, x2) && nah(l.y2, y2)) ||
                (nah(l.x1, x2) && nah(l.y1, y2) && nah(l.x2, x1) && nah(l.y2, y1)))
                return true;
        }
        return false;
    }
    Zeichnung fenster;
    RecorderOutput* papier = nullptr;
};

TEST_F(ZeichenelementeTest, ArrowheadsPointWhereTheirCodeSays) {
    const struct {
        int code;
        Linie basis;
    } fälle[] = {{1, {8.5, 21, 8.5, 19}},
                 {2, {11.5, 21, 11.5, 19}},
                 {3, {9, 21.5, 11, 21.5}},
                 {4, {9, 18.5, 11, 18.5}}};
    for (const auto& fall : fälle) {
        papier->clear();
        zeichnepfeil(10, 20, fall.code);
        ASSERT_EQ(linien().size(), 3u) << fall.code;
        EXPECT_TRUE(hatLinie(fall.basis.x1, fall.basis.y1, fall.basis.x2, fall.basis.y2))
            << fall.code;
        EXPECT_TRUE(hatLinie(10, 20, fall.basis.x1, fall.basis.y1)) << fall.code;
        EXPECT_TRUE(hatLinie(10, 20, fall.basis.x2, fall.basis.y2)) << fall.code;
    }
    papier->clear();
    zeichnepfeil(10, 20, 5);
    zeichnemaßlinie(0, 0, 10, 0, "x", 9);
    zeichnemaßaußen(0, 0, 10, 1, 5);
    EXPECT_TRUE(papier->ops().empty());
}

TEST_F(ZeichenelementeTest, VerticalDimensionLineShiftsToTheSecondPoint) {
    zeichnemaßlinie(50, 10, 50, 40, "30", 1);
    EXPECT_FALSE(hatLinie(50, 10, 49, 10));
    EXPECT_TRUE(hatLinie(50, 10, 50, 22.5));
    EXPECT_TRUE(hatLinie(50, 40, 50, 27.5));
    papier->clear();
    zeichnemaßlinie(53, 10, 50, 40, "30", 1);
    EXPECT_TRUE(hatLinie(53, 10, 49, 10));  // a leader of 4 leftwards
    EXPECT_TRUE(hatLinie(50, 10, 50, 22.5));
    const DrawOp* text = papier->findText("30");
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->x, 50 - ausgabe().TextWidth("30") / 2, 1e-4);
    EXPECT_NEAR(text->y, 25 - ausgabe().TextHeight("30") / 2, 1e-4);
}

TEST_F(ZeichenelementeTest, HorizontalDimensionsWithExtensionLines) {
    zeichnemaßlinie(10, 50, 70, 50, "60", 12);
    EXPECT_TRUE(hatLinie(10, 47, 10, 55));
    EXPECT_TRUE(hatLinie(70, 47, 70, 55));
    EXPECT_TRUE(hatLinie(10, 54, 36, 54));
    EXPECT_TRUE(hatLinie(70, 54, 44, 54));
    EXPECT_NEAR(papier->findText("60")->y, 52, 1e-4);
    papier->clear();
    zeichnemaßlinie(10, 50, 70, 50, "60", 5);
    EXPECT_TRUE(hatLinie(10, 43, 33, 43));
    EXPECT_TRUE(hatLinie(70, 43, 44, 43));
    EXPECT_NEAR(papier->findText("60")->x, 38, 1e-4);
    EXPECT_NEAR(papier->findText("60")->y, 40, 1e-4);
}

TEST_F(ZeichenelementeTest, ShortDistancesHaveTheirArrowsOutside) {
    zeichnemaßhilfslinien(20, 30, 24, 30, "4", 0);
    EXPECT_TRUE(hatLinie(15, 30, 20, 30));
    EXPECT_TRUE(hatLinie(24, 30, 29, 30));
    EXPECT_TRUE(hatLinie(18.5, 31, 18.5, 29));  // base of the right-pointing head at x1
    papier->clear();
    zeichnemaßhilfslinien(20, 30, 20, 34, "4", 4);
    EXPECT_EQ(papier->ops().front().kind, DrawOp::Kind::Text);  // text before the lines
    EXPECT_TRUE(hatLinie(20, 30, 17, 30));
    EXPECT_TRUE(hatLinie(18, 34, 18, 38));
    EXPECT_TRUE(hatLinie(18, 30, 18, 26));
}

TEST_F(ZeichenelementeTest, ScaledLengthsPrintedInTheSystemForm) {
    test::Gebietsschema deutsch(QLocale::German, QLocale::Germany);
    zeichnemaßwert(10, 100, 12.34f, 2, 1);
    EXPECT_TRUE(hatLinie(10, 100, 17.3, 100));
    EXPECT_TRUE(hatLinie(34.6, 100, 27.3, 100));
    ASSERT_NE(papier->findText("12.3"), nullptr);
    papier->clear();
    zeichnemaßwert(10, 100, 12, 1, 2);
    ASSERT_NE(papier->findText("12"), nullptr);
    EXPECT_TRUE(hatLinie(10, 100, 10, 103));
    EXPECT_TRUE(hatLinie(10, 112, 10, 109));
    papier->clear();
    zeichnemaßwert(10, 100, 8, 1, 1);  // d/2 not above 5: arrows and text only
    EXPECT_EQ(linien().size(), 4u);
    papier->clear();
    zeichnemaßaußen(40, 60, 2.5f, 2, 1);
    EXPECT_TRUE(hatLinie(40, 60, 46, 60));
    EXPECT_TRUE(hatLinie(35, 60, 31, 60));
    EXPECT_TRUE(hatLinie(40, 60, 41.5, 60.5));
    EXPECT_TRUE(hatLinie(35, 60, 33.5, 59.5));
    EXPECT_NE(papier->findText("2.5"), nullptr);
}

TEST_F(ZeichenelementeTest, DashDotLineStopsBeyondItsLength) {
    zeichneschrittlinie(100, 10, 21, 3, 0, 1, 0);
    std::vector<double> anfänge;
    for (const Linie& l : linien()) anfänge.push_back(l.x1 - 100);
    EXPECT_EQ(anfänge, (std::vector<double>{0, 4, 6, 10, 12, 16, 18}));
    EXPECT_DOUBLE_EQ(linien().back().x2, 121);
    papier->clear();
    zeichneschrittlinie(0, 0, 10, 0, 0, 0, 0);  // no step forwards: one dash, no endless loop
    EXPECT_EQ(linien().size(), 1u);
}

// Lines whose steps cannot reach the end end all the same: at -1.17e36 a step of 4 leaves a
// float where it was; a length of 1e38 or NaN would take more steps than any page holds.
TEST_F(ZeichenelementeTest, DashDotLineEndsWhereItsStepsCannotReachTheEnd) {
    struct Fall {
        float x0, länge;
        std::size_t striche;
    };
    for (const Fall& f : {Fall{-1.17e36f, 100, 1}, Fall{-1.17e36f, 1e38f, 1}, Fall{0, 1e38f, 1},
                          Fall{0, std::nanf(""), 1}, Fall{1e7f, 20, 6}}) {
        papier->clear();
        zeichneschrittlinie(f.x0, 10, f.länge, 4, 0, 1, 0);
        EXPECT_EQ(linien().size(), f.striche) << f.x0 << " " << f.länge;
    }
}

TEST_F(ZeichenelementeTest, AxisCrossKeepsTheFontSize) {
    ausgabe().setFontSize(11);
    zeichneachsenkreuz(50, 50, 0);
    EXPECT_DOUBLE_EQ(ausgabe().FontSize(), 11);
    EXPECT_TRUE(hatLinie(50, 50, 55, 50));
    EXPECT_TRUE(hatLinie(50, 50, 50, 45));
    const DrawOp* z = papier->findText("Z");
    const DrawOp* y = papier->findText("Y");
    ASSERT_TRUE(z && y);
    EXPECT_DOUBLE_EQ(z->fontSize, 6);
    EXPECT_NEAR(z->x, 51, 1e-5);
    EXPECT_NEAR(z->y, 45, 1e-5);
    EXPECT_NEAR(y->x, 53.5, 1e-5);
    EXPECT_NEAR(y->y, 51, 1e-5);
}

}  // namespace
}  // namespace torvel::common
