#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "duo/report/statik/Anschlusszeichnung.h"
#include "platform/Drawing.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

using platform::DrawOp;
using platform::test::boxWidth;
using platform::test::lineWidth;
using platform::test::textAt;

// Box 400/400, 1200 high over the whole web, 300 between the webs, centroid at half height.
Anschlussskizze kasten() {
    Anschlussskizze s;
    s.qtyp = 5;
    s.b1 = s.b2 = 400;
    s.hc = s.H = 1200;
    s.sb = 300;
    s.e = 600;
    return s;
}

class Anschlusszeichnung : public project::test::Druckprobe {
  protected:
    float zeichnen(const Anschlussskizze& s) {
        r->clear();
        float y = 50;
        EXPECT_TRUE(zeichneanschlussquerschnitt(s, 140, y));
        return y;
    }
    // Labels are printed at font size 8.
    double breite8(const std::string& t) const {
        auto& a = common::ausgabe();
        const double g = a.FontSize();
        a.setFontSize(8);
        const double b = a.TextWidth(t);
        a.setFontSize(g);
        return b;
    }
};

TEST_F(Anschlusszeichnung, VerticalWebsScaledToThirtyFiveMillimetres) {
    common::ausgabe().setFontSize(12);
    const float y = zeichnen(kasten());
    // s = 35/1200, hs = s/2: half widths 400·hs = 5.8333, 300·hs = 4.375; bottom at 50 + 35.
    const double o = 400 * 35.0 / 2400, i = 300 * 35.0 / 2400;
    const int dick = common::strichstärke(2), dünn = common::strichstärke(1);
    EXPECT_EQ(lineWidth(*r, 140 - o, 50, 140 + o, 50), dick);
    EXPECT_EQ(lineWidth(*r, 140 + i, 50, 140 + i, 85), dick);
    EXPECT_EQ(lineWidth(*r, 140 - i, 50, 140 - i, 85), dick);
    EXPECT_EQ(lineWidth(*r, 140 - o, 85, 140 + o, 85), dick);
    EXPECT_FLOAT_EQ(y, 90);
    // Rail over the right web.
    EXPECT_GE(boxWidth(*r, 140 + i - 1, 50, 140 + i + 1, 48), 1);
    // P3 and P7 point outwards and down, their labels outside.
    EXPECT_EQ(lineWidth(*r, 140 + i, 50.5, 140 + i + 3, 53.5), dünn);
    EXPECT_EQ(lineWidth(*r, 140 - i, 50.5, 140 - i - 3, 53.5), dünn);
    EXPECT_TRUE(textAt(*r, "P3", 140 + i + 4.5, 51.8));
    EXPECT_TRUE(textAt(*r, "P7", 140 - i - 6.5, 51.8));
    EXPECT_TRUE(textAt(*r, "P1", 140 + o + 4, 83));
    EXPECT_TRUE(textAt(*r, "P5", 140 - o - 8, 83));
    EXPECT_TRUE(textAt(*r, "P2", 140 + i + 4.5, 79.5));
    EXPECT_TRUE(textAt(*r, "P6", 140 - i - 6.5, 79.5));
    // b1 = b2: the P4 marker reaches 3 mm beyond the bottom edge's end.
    EXPECT_EQ(lineWidth(*r, 140 + o + 0.5, 50, 140 + o + 3.5, 50), dünn);
    EXPECT_TRUE(textAt(*r, "P4", 140 + o + 4, 48));
    EXPECT_TRUE(textAt(*r, "P8", 140 - o - 8, 48));
    // Centroid 600 above the bottom: y = 50 + s·600 = 67.5, web line at s·150 = 4.375.
    EXPECT_EQ(lineWidth(*r, 140 + i + 1, 67.5, 140 + i + 4, 67.5), dünn);
    EXPECT_TRUE(textAt(*r, "P9", 140 + i + 5, 65.5));
    EXPECT_TRUE(textAt(*r, "P10", 140 - i - 4.5 - breite8("P10"), 65.5));
    EXPECT_GE(lineWidth(*r, 140, 67.5, 145, 67.5), 1);  // Y axis of the cross
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
        if (op.text[0] == 'P') {
            EXPECT_EQ(op.fontSize, 8) << op.text;
        }
    EXPECT_EQ(common::ausgabe().FontSize(), 12);
}

TEST_F(Anschlusszeichnung, OutwardWebsPointTheTopMarkersInwards) {
    Anschlussskizze s = kasten();
    s.alpha = 10;
    zeichnen(s);
    // bt = 300 + 2·1200·tan 10° = 723.185 > b1: D = 1200 still.
    const double t = std::tan(0.0174533 * 10), hs = 35.0 / 2400;
    const double bt = (300 + 2400 * t) * hs, i = 300 * hs;
    EXPECT_GE(lineWidth(*r, 140 + bt, 50, 140 + i, 85), 1);
    EXPECT_GE(lineWidth(*r, 140 + bt, 50.5, 140 + bt - 3, 53.5), 1);
    EXPECT_GE(lineWidth(*r, 140 - bt, 50.5, 140 - bt + 3, 53.5), 1);
    EXPECT_TRUE(textAt(*r, "P3", 140 + bt - 2.5 - breite8("P3"), 51.8));
    EXPECT_TRUE(textAt(*r, "P7", 140 - bt + 2.5, 51.8));
    // Top edge as wide as b1: the outward lean does not widen it.
    EXPECT_GE(lineWidth(*r, 140 - 400 * hs, 50, 140 + 400 * hs, 50), 1);
}

TEST_F(Anschlusszeichnung, InwardWebsOfALowConnectionWidenTheTop) {
    Anschlussskizze s = kasten();
    s.alpha = -5, s.hc = 1000, s.e = 500;
    zeichnen(s);
    // t = tan(-5°) = -0.0874887: b1' = 400 + 2·200·0.0874887 = 434.996, bt = 300 - 2000·0.0874887
    // = 125.023; D = 1000, hs = 35/2000.
    const double t = std::tan(-0.0174533 * 5), hs = 35.0 / 2000;
    const double b1 = 400 - 2 * 200 * t, bt = 300 + 2000 * t;
    EXPECT_NEAR(b1, 434.996, 1e-3);
    EXPECT_GE(lineWidth(*r, 140 - hs * b1, 50, 140 + hs * b1, 50), 1);
    EXPECT_GE(lineWidth(*r, 140 + hs * bt, 50, 140 + hs * 300, 85), 1);
    // b1' > b2: the P4 marker is 3 mm long.
    EXPECT_GE(lineWidth(*r, 140 + hs * b1 + 0.5, 50, 140 + hs * b1 + 3.5, 50), 1);
    // The centroid's web line: s·(150 + 500·t).
    const double xw = 2 * hs * (150 + 500 * t);
    EXPECT_TRUE(textAt(*r, "P9", 140 + xw + 5, 50 + 2 * hs * 500 - 2));
}

TEST_F(Anschlusszeichnung, RailMarkBySectionCodeAndCraneType) {
    struct Fall {
        int16_t qtyp, krantyp;
        int lage;  // 0 none, 1 centre, 2 right web
    };
    const double i = 300 * 35.0 / 2400;
    for (const Fall& f :
         {Fall{5, 1, 2}, Fall{-5, 1, 2}, Fall{30, 1, 1}, Fall{100, 2, 1}, Fall{101, 1, 2},
          Fall{299, 3, 2}, Fall{300, 1, 0}, Fall{315, 1, 0}, Fall{5, 4, 0}, Fall{35, 4, 0}}) {
        Anschlussskizze s = kasten();
        s.qtyp = f.qtyp, s.krantyp = core::zweiträgerkrantyp(f.krantyp);
        zeichnen(s);
        EXPECT_EQ(r->opsOf(DrawOp::Kind::Box).size(), f.lage ? 1u : 0u)
            << f.qtyp << "/" << f.krantyp;
        if (f.lage == 1) {
            EXPECT_GE(boxWidth(*r, 139, 50, 141, 48), 1) << f.qtyp;
        }
        if (f.lage == 2) {
            EXPECT_GE(boxWidth(*r, 139 + i, 50, 141 + i, 48), 1) << f.qtyp;
        }
    }
}

TEST_F(Anschlusszeichnung, TheLargestExtentBecomesThirtyFiveMillimetres) {
    // A wide bottom flange: 35 mm across; the top marker P4 runs out to the bottom's end.
    Anschlussskizze s = kasten();
    s.b2 = 2000, s.hc = s.H = 500, s.e = 250;
    const float y = zeichnen(s);
    const double hs = 35.0 / 4000;
    EXPECT_GE(lineWidth(*r, 140 - 17.5, 50 + 500 * 2 * hs, 140 + 17.5, 50 + 500 * 2 * hs), 1);
    EXPECT_FLOAT_EQ(y, static_cast<float>(50 + 500 * 2 * hs + 5));
    EXPECT_GE(lineWidth(*r, 140 + hs * 400 + 0.5, 50, 140 + hs * 400 + 0.5 + hs * 1600 + 3, 50), 1);
    EXPECT_TRUE(textAt(*r, "P4", 140 + hs * 2000 + 4, 48));
}

TEST_F(Anschlusszeichnung, NoExtentDrawsNothing) {
    r->clear();
    float y = 50;
    EXPECT_FALSE(zeichneanschlussquerschnitt(Anschlussskizze{}, 140, y));
    EXPECT_EQ(y, 50);
    EXPECT_TRUE(r->ops().empty());
}

}  // namespace
}  // namespace torvel::duo::statik
