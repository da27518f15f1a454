#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "statics/Steifenpruefung.h"

using namespace torvel::statics;
using torvel::core::Krantyp;

TEST(Steifenpruefung, StiffenerSections) {
    // Angle 100 x 50 x 10: 10·100³/3 + 50·10·100² + 50·10³/12.
    Steifenquerschnitt s = steifenquerschnitt(100, 50, 10);
    EXPECT_DOUBLE_EQ(s.A, 1500);
    EXPECT_NEAR(s.e, 100 * 10 * (50 + 50) / 1500.0, 1e-12);
    EXPECT_NEAR(s.Ist, 8.3375e6, 1);
    // Flat bar 60 x 6: 6·60³/3.
    s = steifenquerschnitt(60, 0, 6);
    EXPECT_DOUBLE_EQ(s.Ist, 432000);
    EXPECT_DOUBLE_EQ(s.e, 30);
}

TEST(Steifenpruefung, WebStiffenerOfAFlatBar) {
    // Flat bar 60 x 6 at 80 % of a 1000 x 6 web, diaphragms 2000 apart: α 2, δ 0.06,
    // γ* = min((168.9·0.06 + 32)·1.6, 200·0.06 + 50) = 62; I_req = 0.092·62·1000·216.
    const double δ = 360.0 / 6000;
    const double γ = gammasternsteg(2, δ, 80);
    EXPECT_NEAR(γ, 62, 1e-12);
    const double erforderlich = erforderlichessteifenmoment(γ, 1000, 6);
    EXPECT_NEAR(erforderlich, 1232064, 1e-6);
    EXPECT_NEAR(steifenquerschnitt(60, 0, 6).Ist / erforderlich, 0.351, 5e-4);
}

TEST(Steifenpruefung, WebStiffenerByPositionAndAspect) {
    const double δ = 0.05;
    struct Fall {
        double α;
        float p;
        double γ;
    };
    for (const Fall& f :
         {Fall{3, 61.9f, 1.3}, Fall{0.5, 62, 18.4 * δ + 2.4},
          Fall{0.8, 70, std::min((92 * δ + 12) * 0.5, 200 * δ + 16)}, Fall{3, 76, 200 * δ + 16},
          Fall{0.49, 80, 18.4 * δ + 2.4}, Fall{0.5, 80, (112.6 * δ + 21.3) * 0.4},
          Fall{1, 80, (112.6 * δ + 21.3) * 0.9}, Fall{1.2, 80, (168.9 * δ + 32) * 0.8},
          Fall{5, 80, 200 * δ + 50}})
        EXPECT_NEAR(gammasternsteg(f.α, δ, f.p), f.γ, 1e-12) << f.α << " " << f.p;
}

TEST(Steifenpruefung, FlangeStiffenerContinuousAtTheLimitAspect) {
    const double δ = 0.1;
    const double m = 8 * 1.2 - 1;  // α0² = 8.6
    const double α0 = std::sqrt(m);
    // Beyond α0: k = m²/2 = 36.98; with ψ = 1 γ* = k + 0.6.
    EXPECT_NEAR(gammasternflansch(α0 + 0.01, δ, 1), m * m / 2 + 0.6, 1e-9);
    // Just below it the first branch ends at the same value.
    EXPECT_NEAR(gammasternflansch(α0 - 1e-6, δ, 1), m * m / 2 + 0.6, 1e-3);
    // α 2: k = 4/2·(16·1.2 − 2) − 16/2 = 26.4.
    EXPECT_NEAR(gammasternflansch(2, δ, 1), 26.4 + 0.6, 1e-12);
    // The stress ratio folds: ψ and 1/ψ, and 0 gives the factor 0.53.
    EXPECT_NEAR(gammasternflansch(2, δ, 0.5), gammasternflansch(2, δ, 2), 1e-12);
    EXPECT_NEAR(gammasternflansch(2, δ, 0), 27 * 0.53, 1e-12);
}

// The single girder's stiffeners as the report and the optimiser check them. By hand:
// flange: flat bar 80 x 8 on b = 238, t = 10, a = 2000, ψ = 1: I_st = 8·80³/3 = 1365333,
// δ = 640/2380, α = 8.40 beyond α0 = 3.36, γ* = m²/2 + (1 + 2δ)/2 = 64.642 with
// m = 8(1 + 2δ) − 1, I_req = 0.092·64.642·238·10³ = 1415389: ratio 0.96464. On t = 8 it passes
// (I_req = 868200).
// web: angle 50 x 50 x 5 at 66 % on h = 1000, a = 2000: I_st = 833854; t = 6: γ* = 200δ + 16
// = 32.667 (δ = 500/6000), I_req = 649160 passes; t = 8: γ* = 28.5, I_req = 1342464, 0.62114.
TEST(Steifenpruefung, SingleGirderStiffenersInPrintOrder) {
    Steifendaten d;
    d.stegwinkel = 0;
    d.steghöhe = 1000;
    d.schottbreite = 238;
    d.schottabstand = 2000;
    d.anzahl = 2;
    d.steifen[0] = {1, 66, 50, 50, 5};
    d.steifen[1] = {5, 50, 80, 0, 8};
    struct Fall {
        float ogurt, steg;
        std::vector<std::pair<Steifenort, double>> mängel;
    } fälle[] = {
        {10, 6, {{Steifenort::obergurt, 0.96464}}},
        {8, 6, {}},
        {10, 8, {{Steifenort::obergurt, 0.96464}, {Steifenort::steg, 0.62114}}},
    };
    for (const Fall& f : fälle) {
        d.ogurtdicke = f.ogurt;
        d.stegdicke = d.steg2dicke = f.steg;
        const Steifenmängel m = einträgersteifenmängel(5, Krantyp::einträgerUntergurtkatze, d, 1.0);
        ASSERT_EQ(m.anzahl, static_cast<int16_t>(f.mängel.size())) << f.ogurt << " " << f.steg;
        for (std::size_t i = 0; i < f.mängel.size(); ++i) {
            EXPECT_EQ(m.liste[i].ort, f.mängel[i].first);
            ASSERT_TRUE(m.liste[i].verhältnis);
            EXPECT_NEAR(*m.liste[i].verhältnis, f.mängel[i].second, 5e-5);
        }
    }
    // Code 1 has no stiffeners; a rolled girder's record has another layout.
    d.ogurtdicke = 10;
    EXPECT_EQ(einträgersteifenmängel(1, Krantyp::einträgerUntergurtkatze, d, 1.0).anzahl, 0);
    EXPECT_EQ(einträgersteifenmängel(111, Krantyp::einträgerWinkelkatze, d, 1.0).anzahl, 0);
}

// Only the angle-trolley girder checks a second web of its own thickness. By hand: angle
// 50 x 50 x 5 at 66 % on h = 1000, a = 2000, I_st = 833854; the first web t = 6 passes
// (I_req = 649160), the second t = 8: δ = 500/8000, γ* = min(17.75·1.7, 200δ + 16) = 28.5,
// I_req = 0.092·28.5·1000·8³ = 1342464, ratio 0.62114.
TEST(Steifenpruefung, SecondWebOnlyOnTheAngleTrolleyGirder) {
    Steifendaten d;
    d.steghöhe = 1000;
    d.stegdicke = 6;
    d.steg2dicke = 8;
    d.schottabstand = 2000;
    d.anzahl = 2;
    d.steifen[0] = {1, 66, 50, 50, 5};
    d.steifen[1] = {2, 66, 50, 50, 5};
    for (const Krantyp typ : {Krantyp::einträgerUntergurtkatze, Krantyp::einträgerHängekran})
        EXPECT_EQ(einträgersteifenmängel(5, typ, d, 1.0).anzahl, 0) << static_cast<int>(typ);
    const Steifenmängel m = einträgersteifenmängel(5, Krantyp::einträgerWinkelkatze, d, 1.0);
    ASSERT_EQ(m.anzahl, 1);
    EXPECT_EQ(m.liste[0].ort, Steifenort::steg2);
    ASSERT_TRUE(m.liste[0].verhältnis);
    EXPECT_NEAR(*m.liste[0].verhältnis, 0.62114, 5e-5);
    // Webs of one thickness: the first record stands for both.
    d.steg2dicke = 6;
    EXPECT_EQ(einträgersteifenmängel(5, Krantyp::einträgerWinkelkatze, d, 1.0).anzahl, 0);
}
