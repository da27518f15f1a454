// The proof-point sketch on a 600-dpi recorder (thin lines 5, outlines 10 device pixels); the
// expected points are worked by hand from the dimensions.
#include <gtest/gtest.h>

#include "common/Druckausgabe.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"
#include "solo/report/statik/Nachweispunkte.h"

namespace torvel::solo {
namespace {

using platform::test::boxWidth;
using platform::test::lineWidth;
using platform::test::textAt;

class Nachweispunkte : public project::test::Druckprobe {
  protected:
    // Draws at x0 140, y0 50; the y handed back.
    float zeichne(const Nachweisquerschnitt& q, int16_t krantyp) {
        r->setFontSize(11);
        float y = 50;
        EXPECT_TRUE(zeichnenachweispunkte(140, y, q, core::einträgerkrantyp(krantyp)));
        EXPECT_EQ(r->FontSize(), 11);
        EXPECT_EQ(r->DrawWidth(), dünn);
        return y;
    }
    double breite(const std::string& text) const {
        r->setFontSize(8);
        return r->TextWidth(text);
    }
    // Leader from (x, y) by (dx, dy), thin, and the label's top left corner.
    void punkt(const std::string& name, double x, double y, double dx, double dy, double tx,
               double ty) const {
        EXPECT_EQ(lineWidth(*r, x, y, x + dx, y + dy), dünn) << name;
        EXPECT_TRUE(textAt(*r, name, tx, ty)) << name;
    }
    void SetUp() override {
        Druckprobe::SetUp();
        dünn = common::strichstärke(1);
        dick = common::strichstärke(2);
    }
    int dünn = 0, dick = 0;
};

TEST_F(Nachweispunkte, UprightWebs) {
    // bo 400, bu 300, hw 1000, bi 280: the web height governs, s = 35 / 1000; axis 500 up.
    const float y = zeichne({400, 300, 1000, 280, 0, 1030, 500}, 0);
    EXPECT_FLOAT_EQ(y, 50 + 35 + 5);
    ASSERT_EQ(dünn, 5);
    ASSERT_EQ(dick, 10);
    // Top line 14 wide, webs at 140 ± 4.9 down to 85, bottom line 10.5 wide.
    EXPECT_EQ(lineWidth(*r, 133, 50, 147, 50), dick);
    EXPECT_EQ(lineWidth(*r, 144.9, 50, 144.9, 85), dick);
    EXPECT_EQ(lineWidth(*r, 135.1, 50, 135.1, 85), dick);
    EXPECT_EQ(lineWidth(*r, 134.75, 85, 145.25, 85), dick);
    EXPECT_TRUE(r->opsOf(platform::DrawOp::Kind::Box).empty());
    punkt("P1", 145.75, 85, 3, 0, 149.25, 83);
    punkt("P5", 134.25, 85, -3, 0, 126.75, 83);
    punkt("P2", 144.9, 84.5, 3, -3, 149.4, 79.5);
    punkt("P6", 135.1, 84.5, -3, -3, 128.6, 79.5);
    // Upright webs: P3 and P7 point outwards and down.
    punkt("P3", 144.9, 50.5, 3, 3, 149.4, 51.8);
    punkt("P7", 135.1, 50.5, -3, 3, 128.6, 51.8);
    // The top flange is the wider one: P4's leader is 3 long.
    punkt("P4", 147.5, 50, 3, 0, 151, 48);
    punkt("P8", 132.5, 50, -3, 0, 125, 48);
    // Axis line at 50 + 0.035 x 500; P9, P10 at ± (4.9 + 1).
    punkt("P9", 145.9, 67.5, 3, 0, 149.9, 65.5);
    punkt("P10", 134.1, 67.5, -3, 0, 130.6 - breite("P10"), 65.5);
    // The axis cross on the centre line: Y axis 5 long to the right, "Z" above.
    EXPECT_EQ(lineWidth(*r, 140, 67.5, 145, 67.5), dünn);
    EXPECT_TRUE(textAt(*r, "Z", 141, 62.5));
    const auto texte = r->texts();
    const std::vector<std::string> reihe(texte.begin(), texte.begin() + 10);
    EXPECT_EQ(reihe, (std::vector<std::string>{"P1", "P5", "P2", "P6", "P3", "P7", "P4", "P8", "P9",
                                               "P10"}));
    EXPECT_EQ(r->findText("P1")->fontSize, 8);
}

TEST_F(Nachweispunkte, WebsLeaningInwardsPutP3AndP7Inside) {
    // α 10°, t = tan 10° = 0.176327; bo = bu = 500, hw 1000, bi 300, axis 400 up; s = 0.035.
    // Upper web ends 0.035 x (300 + 2 x 1000 t) / 2 = 11.42145 from the centre.
    const float y = zeichne({500, 500, 1000, 300, 10, 1030, 400}, 0);
    EXPECT_FLOAT_EQ(y, 90);
    EXPECT_EQ(lineWidth(*r, 151.42145, 50, 145.25, 85), dick);
    EXPECT_EQ(lineWidth(*r, 128.57855, 50, 134.75, 85), dick);
    EXPECT_EQ(lineWidth(*r, 131.25, 50, 148.75, 50), dick);  // w_top = bo
    punkt("P3", 151.42145, 50.5, -3, 3, 148.92145 - breite("P3"), 51.8);
    punkt("P7", 128.57855, 50.5, 3, 3, 131.07855, 51.8);
    // The flanges are equally wide: P4 reaches 3 past the bottom flange's half width.
    punkt("P4", 149.25, 50, 3, 0, 152.75, 48);
    // e = 0.035 x (150 + 600 t) = 8.95287 at the axis line 50 + 0.035 x 600.
    punkt("P9", 149.95287, 71, 3, 0, 153.95287, 69);
    punkt("P10", 130.04713, 71, -3, 0, 126.54713 - breite("P10"), 69);
}

TEST_F(Nachweispunkte, WebsLeaningOutwardsWidenTheTopLine) {
    // α -10°: w_top = 400 + 2 x (440 - 400) x 0.176327 = 414.1062 governs, s = 35 / 414.1062;
    // upper web ends s x (300 - 800 t) / 2 = 6.71669, bottom line at 50 + s x 400 = 83.80776.
    const float y = zeichne({400, 300, 400, 300, -10, 440, 200}, 0);
    EXPECT_NEAR(y, 88.80776, 1e-4);
    EXPECT_EQ(lineWidth(*r, 122.5, 50, 157.5, 50), dick);
    EXPECT_EQ(lineWidth(*r, 146.71669, 50, 152.67791, 83.80776), dick);
    punkt("P3", 146.71669, 50.5, 3, 3, 151.21669, 51.8);
    punkt("P7", 133.28331, 50.5, -3, 3, 126.78331, 51.8);
    punkt("P4", 158, 50, 3, 0, 161.5, 48);
}

TEST_F(Nachweispunkte, AngleTrolleyHasTheLongRightWebAndTheRailSquare) {
    // bo = bu = 400, hw 700 governs: s = 0.05; bi 250; the right web 100 longer.
    const float y = zeichne({400, 400, 700, 250, 0, 100, 350}, 1);
    EXPECT_FLOAT_EQ(y, 50 + 35 + 5);  // the longer web is not counted
    EXPECT_EQ(lineWidth(*r, 146.25, 85, 146.25, 90), dick);
    EXPECT_EQ(boxWidth(*r, 145.25, 50, 147.25, 48), dick);
    // The bottom line runs from the right web 20 to the left.
    EXPECT_EQ(lineWidth(*r, 146.25, 85, 126.25, 85), dick);
    EXPECT_EQ(lineWidth(*r, 130, 85, 150, 85), -1);
    punkt("P1", 146.25, 90, 3, 0, 150.25, 88);
    punkt("P5", 127.5, 85, -3, 0, 120, 83);

    // Without extra length P1 marks the foot of the right web.
    r->clear();
    zeichne({400, 400, 700, 250, 0, 0, 350}, 1);
    punkt("P1", 146.25, 85, 3, 0, 150.25, 83);
}

TEST_F(Nachweispunkte, NoDimensionDrawsNothing) {
    float y = 50;
    EXPECT_FALSE(zeichnenachweispunkte(140, y, {0, 0, 0, 0, 0, 0, 0},
                                       core::Krantyp::einträgerUntergurtkatze));
    EXPECT_EQ(y, 50);
    EXPECT_TRUE(r->ops().empty());
}

}  // namespace
}  // namespace torvel::solo
