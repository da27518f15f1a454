// The order file's project values against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo {
namespace {

// Span 20 m, one trolley with its wheels at 9000 and 11000 mm, own 10 kN and hoist 20 kN a
// wheel, section at 9000 mm: each wheel's support share 10 · 2 · 9000/20000 = 9 kN, moments
// 11000 · 9 + 9000 · 9 = 180 000 kN·mm, shears −9 + 9; the hoist load twice that.
TEST(Auftragsrechnung, TrolleyWheelsAtTheSection) {
    Lasttabelle t{};
    Radstellung k;
    k.p = {9000, 11000};
    k.g = {10, 10, 20, 20, 0, 0};
    k.L7 = 100;
    k.L8 = 200;
    katzräderauflasten({k}, 9000, 20000, 20000, t);
    EXPECT_FLOAT_EQ(t[0][3], -180000);
    EXPECT_FLOAT_EQ(t[0][1], 0);
    EXPECT_FLOAT_EQ(t[1][3], -360000);
    EXPECT_FLOAT_EQ(t[1][1], 0);
    // Horizontal groups over the whole span: 9000 · 10/20000 · 2 = 9 left, 9 right.
    EXPECT_FLOAT_EQ(t[4][6], 0);
    EXPECT_FLOAT_EQ(t[4][2], 0);
    EXPECT_FLOAT_EQ(t[5][6], 0);
    // A wheel exactly at x counts as left of the section.
    Lasttabelle u{};
    k.p = {9000, 9000};
    katzräderauflasten({k}, 9000, 20000, 20000, u);
    EXPECT_FLOAT_EQ(u[0][1], -18);
    EXPECT_FLOAT_EQ(u[4][6], 18);
    EXPECT_FLOAT_EQ(u[4][2], 1800);
}

// The angle trolley: one wheel load a wheel (k2 = 1), the torsion of its loads h, positive lever
// terms on both sides. Wheel 1 at 9000 (left of x): R = 9000 · 10/20 000 = 4.5, moment
// −11 000 · 4.5, torsion −9000 · 1000/20 000 = −450; wheel 2 at 11 000: R 4.5, moment −9000 · 4.5,
// torsion +9000 · 3000/20 000 = 1350; lever terms 4.5 · 100 twice, the right reaction term
// (20 000 − 11 000) · 10/20 000 = 4.5. Hoist loads 20: Rh 9, torsion −900 + 2700, levers 9 · 300.
TEST(Auftragsrechnung, AngleTrolleyWheelsAtTheSection) {
    Lasttabelle t{};
    Radstellung k;
    k.p = {9000, 11000};
    k.g = {10, 10, 20, 20, 0, 0};
    k.h = {1000, 3000, 2000, 6000, 0, 0};
    k.L7 = 100;
    k.L9 = 300;
    katzräderauflasten({k}, 9000, 20000, 20000, t, torvel::core::Krantyp::einträgerWinkelkatze);
    EXPECT_FLOAT_EQ(t[0][3], -90000);
    EXPECT_FLOAT_EQ(t[0][1], 0);
    EXPECT_FLOAT_EQ(t[0][2], 900);
    EXPECT_FLOAT_EQ(t[4][2], 900);
    EXPECT_FLOAT_EQ(t[4][6], 9);
    EXPECT_FLOAT_EQ(t[1][3], -180000);
    EXPECT_FLOAT_EQ(t[1][2], 1800);
    EXPECT_FLOAT_EQ(t[5][2], 5400);
    EXPECT_FLOAT_EQ(t[5][6], 18);
}

// Each wheel with its own hoist loads: g 5, 15, 10, 30, 20, 10 with φ 1.2 gives
// 30 · 1.2 + 1.1 · 15 = 52.5 (wheel 2, hook position 1), not 41.5 (wheel 1's own mass with
// wheel 2's hoist load); risk scales. L10 halves the hoist load alone, as the fatigue chapter
// takes it: 0.5 · 1.2 · 30 + 1.1 · 15 = 34.5 (before: the whole sum halved, 26.25), and with
// a second trolley of heavier own mass its wheel governs: 0.5 · 1.2 · 10 + 1.1 · 40 = 50.
TEST(Auftragsrechnung, LargestDynamicWheelLoad) {
    Radlasten r;
    r.g = {5, 15, 10, 30, 20, 10};
    r.phi = 1.2f;
    EXPECT_FLOAT_EQ(größtedynamischeradlast({r}, 1), 52.5f);
    EXPECT_FLOAT_EQ(größtedynamischeradlast({r}, 1.1f), 52.5f * 1.1f);
    r.L10 = -1;
    EXPECT_FLOAT_EQ(größtedynamischeradlast({r}, 1), 34.5f);
    Radlasten schwer = r;
    schwer.g = {40, 5, 10, 10, 10, 10};
    EXPECT_FLOAT_EQ(größtedynamischeradlast({r, schwer}, 1), 50.0f);
}

// The pair of largest sum: wheel 2 with hook position 1 (15 + 30); two trolleys, the second's
// larger pair halved by its L10 (40 + 60 → 20 + 30 = 50 > 45).
TEST(Auftragsrechnung, LargestWheelLoadPair) {
    Radstellung a;
    a.g = {5, 15, 10, 30, 20, 10};
    a.L7 = 981;
    a.L8 = 1962;
    const Radlastpaar p = größtesradlastpaar({a}, {0}, 1.1f);
    EXPECT_FLOAT_EQ(p.eigen, 15 * 1.1f);
    EXPECT_FLOAT_EQ(p.hub, 30 * 1.1f);
    EXPECT_NEAR(p.eigenmoment, 15 / 9.81 * 981 * 1.1, 1e-3);
    EXPECT_NEAR(p.hubmoment, 30 / 9.81 * 1962 * 1.1, 1e-3);
    Radstellung b = a;
    b.g = {40, 1, 60, 1, 1, 1};
    const Radlastpaar q = größtesradlastpaar({a, b}, {0, 500}, 1);
    EXPECT_FLOAT_EQ(q.eigen, 20);
    EXPECT_FLOAT_EQ(q.hub, 30);
    EXPECT_NEAR(q.eigenmoment, 40 / 9.81 * 981 / 2, 1e-3);
    // Equal sums keep the earlier pair.
    Radstellung c = a;
    c.g = {30, 0, 15, 0, 0, 0};
    EXPECT_FLOAT_EQ(größtesradlastpaar({a, c}, {}, 1).eigen, 15);
}

// 1000 kg at mid-span of 20 m: H = d (3L² − 4d²)/8 = 10⁴ · 8·10⁸/8 = 10¹², times 1000/6 · 9.81
// = 1.635·10¹⁵. A mass over the whole span: 5/384 L³ P g; from 5 % of the span on in ten
// slices of P/10 at their middles.
TEST(Auftragsrechnung, DeflectionSumsOfAdditionalMasses) {
    EXPECT_NEAR(punktmassendurchbiegung(20000, 10000, 1000), 1.635e15, 1e9);
    const float L = 20000, q = 100;  // kg/m
    const double P = 0.92 * L * q / 1000;
    EXPECT_NEAR(streckenmassendurchbiegung(L, 0.04f * L, 0.96f * L, q),
                5.0 / 384 * std::pow(L, 3) * P * 9.81,
                1e-6 * 5.0 / 384 * std::pow(L, 3) * P * 9.81);
    double summe = 0;
    const double xs = 0.05 * L, xe = L, Pz = (xe - xs) * q / 1000;
    for (int j = 1; j <= 10; ++j) {
        const double c = xs + (xe - xs) / 10 * (j - 0.5);
        const double d = std::min(c, L - c);
        summe += Pz / 10 * d * (3.0 * L * L - 4 * d * d) / 8 / 6 * 9.81;
    }
    EXPECT_NEAR(streckenmassendurchbiegung(L, 0.05f * L, L, q), summe, summe * 1e-5);
}

// 20 kN at 50 mm: ξ 0.5 gives C = 20 000/0.05 = 400 000, ξ 0.6 gives 20 000/0.05^(2/3) =
// 147 361 and φ7 1.32; 40 m/min at 70 %: v 0.46667 m/s, v²/2 0.108889.
TEST(Auftragsrechnung, BufferValues) {
    const auto a = pufferwerte(20, 50, 0.5f, 40, 70);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->C, 400000, 1);
    EXPECT_FLOAT_EQ(a->fi7, 1.25f);
    EXPECT_NEAR(a->energie, 0.108889, 1e-6);
    const auto b = pufferwerte(20, 50, 0.6f, 40, 70);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->C, 147361, 1);
    EXPECT_NEAR(b->fi7, 1.32, 1e-6);
    EXPECT_FALSE(pufferwerte(20, 50, 0, 40, 70));
}

// Δσc 71, m 3, γ 1.15, s 0.125: 71/1.15/0.5 = 123.478; detail 23 with s2 0.125 and four
// struts: s = 0.125 · 0.5^(2/3) = 0.078745, 61.739/0.42865 = 144.04; detail 7 takes s2.
TEST(Auftragsrechnung, FatigueLimits) {
    std::vector<std::array<float, 3>> d(23, {0, 3, 1.15f});
    d[0] = {71, 3, 1.15f};
    d[6] = {71, 3, 1.15f};
    d[22] = {71, 3, 1.15f};
    std::string fehlt;
    const auto w = ermüdungsgrenzwerte(d, 0.125f, 0.216f, 4, fehlt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 23u);
    EXPECT_NEAR((*w)[0], 123.478, 0.001);
    EXPECT_NEAR((*w)[6], 71 / 1.15 / 0.6, 0.001);
    EXPECT_NEAR((*w)[22], 71 / 1.15 / std::cbrt(0.216 * std::pow(0.5, 2.0 / 3)), 0.01);
    EXPECT_EQ((*w)[1], 0);
    const auto z = ermüdungsgrenzwerte(d, 0.125f, 0.125f, 2, fehlt);
    EXPECT_NEAR((*z)[22], 123.478, 0.001);  // two struts: s2 itself
    const auto v = ermüdungsgrenzwerte(d, 0.125f, 0.125f, 4, fehlt);
    EXPECT_NEAR((*v)[22], 144.04, 0.01);

    // A used detail without slope or γ: no values, the detail named.
    d[4] = {80, 0, 1.15f};
    EXPECT_FALSE(ermüdungsgrenzwerte(d, 0.125f, 0.125f, 4, fehlt));
    EXPECT_EQ(fehlt, "5");
    d[4] = {80, 3, 0};
    EXPECT_FALSE(ermüdungsgrenzwerte(d, 0.125f, 0.125f, 4, fehlt));
}

}  // namespace
}  // namespace torvel::solo
