/*
 * Checks the wind forces on a crane girder against hand statics of a simple beam: a uniform line
 * load plus one doubled force per trolley, each with its torsion lever. wind() supplies one
 * trolley and a section at x, and rechne() runs auflagerkräfte on a table filled with a marker, so
 * that cells left alone can be told from computed ones. Rows 11 and 12 hold the two opposite wind
 * directions. The later tests vary single inputs: section, axis turn, trolley type and trolley
 * count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "solo/compute/analyse/Wind.h"
#include "solo/tests/Naehe.h"

using namespace torvel::solo;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;

namespace {

// v3 20 m/s: w = 250 N/m²; girder 800 high with c 1.6: B = 0.32 N/mm; trolley 2 m²
// (S = 0.8 kN), load 3 m² with 2.4 (Fl = 1.8 kN); trolley centre at 8 300.
Winddaten wind(float x) {
    Winddaten d;
    d.L = 16000;
    d.x = x;
    d.radort[0][3][1] = 7700;
    d.radort[0][3][2] = 8900;
    d.anzahlkatzen = 1;
    d.h = 800;
    d.d = 300;
    d.katzl7[0] = 400;
    d.lasthöhe[0] = 1500;
    d.katzwindfläche[0] = 2;
    d.lastwindfläche = 3;
    d.v3 = 20;
    d.cabrücke = 1.6f;
    d.calast = 2.4f;
    return d;
}

Schnittkrafttabelle rechne(const Winddaten& d, Windergebnis* aus = nullptr) {
    auto T = markiert(-9.0f);
    // Torsion is added to what the cell already holds, so it has to start from zero here; the
    // other cells are overwritten and may keep the marker.
    for (int r : {11, 12}) T(3, r) = 0;
    const auto e = auflagerkräfte(d, T);
    if (aus) *aus = e;
    return T;
}

TEST(Wind, GirderTrolleyAndLoadOnTheSimpleBeam) {
    // Trolley forces doubled: 2·(0.8 + 1.8) = 5.2 kN at a = 8 300; levers O 700, P 1 800.
    constexpr double L = 16000, a = 8300, F = 5.2, B = 0.32;
    struct Fall {
        float x;
        double Mz, Qy, Mx;
    };
    // At x = 7 700 the line load gives 0.32·7 700·8 300/2 000 = 10 225.6 and the trolley 5.2·7
    // 700/16 000·7 700 = 19 269.25, together 29 494.85. The section exactly at 8 300 counts as
    // right of the trolley, so shear and torsion there already carry the right-hand reaction.
    for (const Fall f : {Fall{7700, -29494.85, 2.5985, -(700 * 1.6 + 1800 * 3.6) * (L - a) / L},
                         Fall{9000, -B * 9000 * 7000 / 2000 - F * a / L * 7000, -3.0175,
                              (700 * 1.6 + 1800 * 3.6) * a / L},
                         Fall{8300, -B * a * (L - a) / 2000 - F * a * (L - a) / L,
                              B * (L / 2 - a) / 1000 - F * a / L, (700 * 1.6 + 1800 * 3.6) * a / L},
                         Fall{2000, -B * 2000 * 14000 / 2000 - F * (L - a) / L * 2000,
                              B * (L / 2 - 2000) / 1000 + F * (L - a) / L,
                              -(700 * 1.6 + 1800 * 3.6) * (L - a) / L}}) {
        SCOPED_TRACE(f.x);
        Windergebnis aus;
        const auto T = rechne(wind(f.x), &aus);
        EXPECT_TRUE(nahe(T(5, 11), f.Mz, 2e-7));
        EXPECT_TRUE(nahe(T(1, 11), f.Qy, 2e-6));
        EXPECT_TRUE(nahe(T(3, 11), f.Mx, 1e-6));
        EXPECT_EQ(T(5, 12), -T(5, 11));
        EXPECT_EQ(T(1, 12), -T(1, 11));
        EXPECT_EQ(T(3, 12), -T(3, 11));
        EXPECT_EQ(T(2, 11), -9.0f);  // untouched without a turn
        EXPECT_EQ(T(4, 12), -9.0f);
        EXPECT_TRUE(nahe(aus.gesamtwindlast, 7.72, 1e-6));  // 5.12 + 1.8 + 0.8
        // The tilting term takes the single forces and the heights without d: 0.5·(320 + 2 700) =
        // 1 510.
        EXPECT_TRUE(nahe(aus.kippterm, 0.5 * (400 * 0.8 + 1500 * 1.8), 1e-6));
    }
}

TEST(Wind, ShearIsTheSlopeOfTheMomentAndDropsByTheTrolleyForce) {
    for (const float x : {3000.0f, 7700.0f, 9000.0f, 12000.0f}) {
        // The moment is in kN·mm, so its difference over 2 mm, halved, gives kN. No chosen section
        // lies within 1 mm of the jump at 8 300, where the slope is undefined.
        const double links = rechne(wind(x - 1))(5, 11), rechts = rechne(wind(x + 1))(5, 11);
        EXPECT_NEAR(rechne(wind(x))(1, 11), -(rechts - links) / 2, 2e-3) << x;
    }
    // Besides the 5.2 kN jump, 1 mm of line load takes off another 0.00032 kN.
    EXPECT_NEAR(rechne(wind(8299))(1, 11) - rechne(wind(8300))(1, 11), 5.2 + 0.32e-3, 1e-5);
}

TEST(Wind, TurnsIntoThePrincipalAxesAndAngleTrolleyLevers) {
    auto d = wind(7700);
    const auto gerade = rechne(d);
    // With an angle e the turn also reads components 2 and 4, which the wind itself does not
    // write; the marker −9 therefore appears in the expected values as the second component.
    d.e = 0.3f;
    const auto gedreht = rechne(d);
    const double c = std::cos(0.3), s = std::sin(0.3);
    for (int j : {11, 12}) {
        EXPECT_TRUE(nahe(gedreht(1, j), c * gerade(1, j) + s * -9.0, 1e-6));
        EXPECT_TRUE(nahe(gedreht(2, j), c * -9.0 - s * gerade(1, j), 1e-6));
        EXPECT_TRUE(nahe(gedreht(4, j), c * -9.0 + s * gerade(5, j), 1e-6));
        EXPECT_TRUE(nahe(gedreht(5, j), c * gerade(5, j) - s * -9.0, 1e-6));
        EXPECT_EQ(gedreht(3, j), gerade(3, j));
    }
    d = wind(7700);
    d.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    Windergebnis aus;
    const auto T = rechne(d, &aus);
    EXPECT_EQ(aus.kippterm, 0.0f);
    // O = d + katzl7 − h = −100, P = d + katzl9 − h = 1 000.
    EXPECT_TRUE(nahe(T(3, 11), -(-100 * 1.6 + 1000 * 3.6) * 7700 / 16000, 1e-6));
}

TEST(Wind, LoadSharedAmongTrolleysAndTorsionAccumulates) {
    auto d = wind(4000);
    d.anzahlkatzen = 2;
    d.radort[1][3][1] = 11000;
    d.radort[1][3][2] = 12000;
    d.katzl7[1] = 200;
    d.lasthöhe[1] = 1000;
    d.katzwindfläche[1] = 1;
    d.maßgebendekatze = 1;
    Schnittkrafttabelle T;
    // A starting value of 5 must survive in the result, which proves the accumulation.
    T(3, 11) = 5.0f;
    const auto aus = auflagerkräfte(d, T);
    // Each trolley takes W = 0.9 kN; the second trolley S = 0.4 kN at 11 500.
    EXPECT_TRUE(nahe(aus.gesamtwindlast, 5.12 + 1.8 + 0.8 + 0.4, 1e-6));
    EXPECT_TRUE(nahe(aus.kippterm, 0.5 * (200 * 0.4 + 1000 * 0.9), 1e-6));
    // The section at 4 000 lies left of both trolleys, so each adds its left reaction: 16 000 − 8
    // 300 = 7 700 and 16 000 − 11 500 = 4 500 over the span.
    const double Fl = 2 * (0.8 + 0.9) * 7700 / 16000, Fr = 2 * (0.4 + 0.9) * 4500 / 16000;
    EXPECT_TRUE(nahe(T(1, 11), 0.32 * 4000 / 1000 + Fl + Fr, 1e-6));
    EXPECT_TRUE(nahe(T(3, 11),
                     5.0 - 2 * (700 * 0.8 + 1800 * 0.9) * 7700 / 16000 -
                         2 * (500 * 0.4 + 1300 * 0.9) * 4500 / 16000,
                     1e-6));
}

}  // namespace
