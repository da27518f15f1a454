#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "project/compute/Schraubenbild.h"

using namespace torvel::project;
using torvel::core::Krantyp;

namespace {

// Every bolt of a pattern at (across, along) [mm].
std::vector<std::pair<double, double>> schrauben(const std::vector<double>& along1, double a1,
                                                 const std::vector<double>& along2, double a2) {
    std::vector<std::pair<double, double>> s;
    for (double z : along1) s.insert(s.end(), {{a1, z}, {-a1, z}});
    for (double z : along2) s.insert(s.end(), {{a2, z}, {-a2, z}});
    return s;
}

// The force of a unit torsion on the bolt at (u, v) of a rigid plate turning about the
// group's centre: at right angles to its radius, in proportion to its distance.
std::pair<double, double> drehkraft(const std::vector<std::pair<double, double>>& alle, double u,
                                    double v) {
    double su = 0, sv = 0;
    for (auto [a, b] : alle) {
        su += a;
        sv += b;
    }
    su /= static_cast<double>(alle.size());
    sv /= static_cast<double>(alle.size());
    double j = 0;
    for (auto [a, b] : alle) j += (a - su) * (a - su) + (b - sv) * (b - sv);
    return {-(v - sv) / j, (u - su) / j};
}

}  // namespace

TEST(Schraubenbild, PairsBesideTheWeb) {
    const Schraubenbild b{3, 0, {100, 200, 300}, {}, 200, 0};
    Schraubentafel T{};
    ASSERT_TRUE(schraubenbildkennwerte(b, 0, T));
    // Six bolts share N, Qy and Qz.
    EXPECT_FLOAT_EQ(T[1][0], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[2][1], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[3][2], 1.0f / 6);
    // L = 300 * 2 - (100 + 200) = 300; BL p = 600.
    EXPECT_FLOAT_EQ(T[1][4], -1.0f / 600);
    EXPECT_FLOAT_EQ(T[1][5], -1.0f / 600);
    EXPECT_FLOAT_EQ(T[4][5], 1.0f / 600);
    // Torsion on the bolt at (100, 100) of the six, group centre at (0, 200):
    // Σr² = 2 (100² + 100²) + 2 (100² + 0) + 2 (100² + 100²) = 100000.
    EXPECT_FLOAT_EQ(T[2][3], 100.0f / 100000);
    EXPECT_FLOAT_EQ(T[3][3], 100.0f / 100000);
    EXPECT_FLOAT_EQ(T[5][3], T[2][3]);
    EXPECT_FLOAT_EQ(T[6][3], -T[3][3]);
    EXPECT_EQ(T[4][0], T[1][0]);
    EXPECT_EQ(T[4][4], T[1][4]);

    ASSERT_TRUE(schraubenbildkennwerte(b, 2, T));
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(T[3][static_cast<std::size_t>(c)], 0);
        EXPECT_EQ(T[6][static_cast<std::size_t>(c)], 0);
    }
}

TEST(Schraubenbild, TorsionOfTheElasticBoltGroup) {
    struct Fall {
        std::vector<double> z1, z2;
        double BL, BLm;
    };
    // The sample's four symmetric pairs, a second inner column, a second outer column.
    for (const Fall& f :
         {Fall{{-105, -35, 35, 105}, {}, 260, 0}, Fall{{-150, -50, 50, 150}, {-100, 100}, 300, 120},
          Fall{{-60, 60}, {-120, 0, 120}, 100, 240}}) {
        Schraubenbild b;
        b.p = static_cast<int16_t>(f.z1.size());
        b.m = static_cast<int16_t>(f.z2.size());
        for (double z : f.z1) b.z.push_back(static_cast<float>(z));
        for (double z : f.z2) b.z2.push_back(static_cast<float>(z));
        b.BL = static_cast<float>(f.BL);
        b.BLm = static_cast<float>(f.BLm);
        Schraubentafel T{};
        ASSERT_TRUE(schraubenbildkennwerte(b, 0, T));
        const auto alle = schrauben(f.z1, f.BL / 2, f.z2, f.BLm / 2);
        const bool außen = f.BL > f.BLm;
        const auto [fy, fz] =
            drehkraft(alle, außen ? f.BL / 2 : f.BLm / 2, außen ? f.z1[0] : f.z2[0]);
        EXPECT_NEAR(T[2][3], fy, 1e-9) << f.BL;
        EXPECT_NEAR(T[3][3], fz, 1e-9) << f.BL;
        // Mirror bolt at the other side of the web.
        const auto [gy, gz] =
            drehkraft(alle, -(außen ? f.BL / 2 : f.BLm / 2), außen ? f.z1[0] : f.z2[0]);
        EXPECT_NEAR(T[5][3], gy, 1e-9);
        EXPECT_NEAR(T[6][3], gz, 1e-9);
    }
}

TEST(Schraubenbild, OnePlaneOfBolts) {
    const Schraubenbild b{3, 0, {-100, 0, 100}, {}, 200, 0};
    Schraubentafel P{}, Q{};
    // Rows along Y in two columns: L = 100 * 3 - (-100 + 0) = 400.
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, false, Krantyp::zweiträger, P, Q));
    EXPECT_FLOAT_EQ(P[1][2], 1.0f / 6);
    EXPECT_FLOAT_EQ(P[2][0], 1.0f / 6);
    EXPECT_FLOAT_EQ(P[1][4], -1.0f / 600);
    EXPECT_FLOAT_EQ(P[1][3], -1.0f / 800);
    EXPECT_FLOAT_EQ(P[4][4], 1.0f / 600);
    EXPECT_FLOAT_EQ(Q[1][3], 1.0f / 800);
    // Bolt (100, -100) of six at (±100, -100 / 0 / 100): Σr² = 2 (20000 + 10000 + 20000).
    const auto alle = schrauben({-100, 0, 100}, 100, {}, 0);
    auto [fx, fy] = drehkraft(alle, 100, -100);
    EXPECT_NEAR(P[2][5], fx, 1e-9);
    EXPECT_NEAR(P[3][5], fy, 1e-9);
    EXPECT_FLOAT_EQ(Q[2][5], -P[2][5]);
    EXPECT_FLOAT_EQ(P[6][5], -P[3][5]);

    // One column on the axis: the shares double and the bolts take no moment My.
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, true, Krantyp::zweiträger, P, Q));
    EXPECT_FLOAT_EQ(P[1][2], 1.0f / 3);
    EXPECT_FLOAT_EQ(P[1][3], -1.0f / 400);
    EXPECT_EQ(P[1][4], 0);
    EXPECT_EQ(P[3][5], 0);
    EXPECT_EQ(Q[6][5], 0);
    std::tie(fx, fy) = drehkraft(schrauben({-100, 0, 100}, 0, {}, 0), 0, -100);
    EXPECT_NEAR(P[2][5], 2 * fx, 1e-9);  // each bolt once on the axis, not as a pair

    // Rows along X.
    ASSERT_TRUE(schraubenkräfteverteilen(b, 2, false, Krantyp::zweiträger, P, Q));
    EXPECT_FLOAT_EQ(P[1][4], 1.0f / 800);
    EXPECT_FLOAT_EQ(Q[1][4], -1.0f / 800);
    EXPECT_FLOAT_EQ(P[1][3], 1.0f / 600);
    // The bolt at x -100 along the rows, y 100 across: its force (-ωy, ωx).
    std::tie(fx, fy) = drehkraft(alle, 100, -100);
    EXPECT_NEAR(P[2][5], -fy, 1e-9);
    EXPECT_NEAR(P[3][5], -fx, 1e-9);

    // A suspension crane turns N, Mx and My.
    Schraubentafel P3{}, Q3{};
    ASSERT_TRUE(schraubenkräfteverteilen(b, 2, false, Krantyp::zweiträgerHängekran, P3, Q3));
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const float faktor = (c >= 2 && c <= 4) ? -1.0f : 1.0f;
            EXPECT_EQ(P3[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                      faktor * P[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            EXPECT_EQ(Q3[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                      faktor * Q[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
}

TEST(Schraubenbild, PatternsWithoutLeverAreRefused) {
    Schraubentafel T{}, Q{};
    EXPECT_FALSE(schraubenbildkennwerte({1, 0, {100}, {}, 200, 0}, 0, T));  // one pair
    EXPECT_FALSE(schraubenbildkennwerte({0, 0, {}, {}, 200, 0}, 0, T));
    EXPECT_FALSE(schraubenbildkennwerte({2, 0, {-50, 50}, {}, 0, 0}, 0, T));
    EXPECT_FALSE(
        schraubenkräfteverteilen({1, 0, {0}, {}, 200, 0}, 1, false, Krantyp::zweiträger, T, Q));
    EXPECT_FALSE(schraubenkräfteverteilen({2, 0, {-50, 50}, {}, 200, 0}, 0, false,
                                          Krantyp::zweiträger, T, Q));
}

TEST(Schraubenbild, SingleGirderPairsByRadiusSum) {
    // n 3 at -100, 0, 100, BL 200: S = 2·100 - (-100 + 0) = 300; R = 2·√(100² + 100²) + 100
    // = 382.8427; g = (1/R)/3 = 8.70686e-4; ρ = -100/100 = -1; √(g²/2) = 6.15663e-4.
    const Schraubenbild b{3, 0, {-100, 0, 100}, {}, 200, 0};
    Schraubentafel T{};
    ASSERT_TRUE(schraubenbildkennwerte(b, 0, T, einträgerbild));
    EXPECT_FLOAT_EQ(T[1][0], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[2][1], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[3][2], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[1][4], -1.0f / 600);
    EXPECT_FLOAT_EQ(T[1][5], -1.0f / 600);
    EXPECT_NEAR(T[2][3], 0.000615663, 1e-9);
    EXPECT_NEAR(T[3][3], 0.000615663, 1e-9);
    for (int r = 1; r <= 3; ++r)
        for (std::size_t c = 0; c < 6; ++c) {
            const auto z = static_cast<std::size_t>(r);
            float erwartet = T[z][c];
            if (r == 1 && c == 5) erwartet = 1.0f / 600;
            if (r == 3 && c == 3) erwartet = -T[3][3];
            EXPECT_FLOAT_EQ(T[z + 3][c], erwartet) << r << "," << c;
        }
    // Kind 2: rows 3 and 6 are zero.
    ASSERT_TRUE(schraubenbildkennwerte(b, 2, T, einträgerbild));
    for (std::size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(T[3][c], 0);
        EXPECT_EQ(T[6][c], 0);
    }
    EXPECT_NEAR(T[2][3], 0.000615663, 1e-9);

    // Two columns, BLm 300 > BL: ρ from the second column. n 2 at -50, 50 (BL 100), m 1 at
    // 0: S = 2·50 - (-50) - 0 = 150; n BL + m BLm = 500; R = 2·√(2500 + 2500) + 150
    // = 291.4214; g = 1/(3R) = 1.143818e-3; ρ = 0/150 = 0: T(2,3) = g, T(3,3) = 0.
    ASSERT_TRUE(schraubenbildkennwerte({2, 1, {-50, 50}, {0}, 100, 300}, 0, T, einträgerbild));
    EXPECT_FLOAT_EQ(T[1][0], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[1][4], -1.0f / 300);
    EXPECT_FLOAT_EQ(T[1][5], -1.0f / 500);
    EXPECT_NEAR(T[2][3], 1.143818e-3, 1e-8);
    EXPECT_EQ(T[3][3], 0);
}

TEST(Schraubenbild, SingleGirderPlaneLeverFromTheFirstRow) {
    // n 3 at -120, 10, 150, BL 200: S = 130 + 270 = 400 (TorvelDuo's lever sum from the
    // last row would be 3·150 - (-120 + 10) = 560). R = √(100² + 120²) + √(100² + 10²)
    // + √(100² + 150²) = 156.2050 + 100.4988 + 180.2776 = 436.9814; g = 1/(3R)
    // = 7.628098e-4; ρ = -1.2; w = g/√2.44 = 4.883381e-4.
    const Schraubenbild b{3, 0, {-120, 10, 150}, {}, 200, 0};
    Schraubentafel T{}, U{};
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, false, Krantyp::einträgerUntergurtkatze, T, U,
                                         einträgerbild));
    EXPECT_FLOAT_EQ(T[1][2], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[2][0], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[3][1], 1.0f / 6);
    EXPECT_FLOAT_EQ(T[1][3], -0.00125f);
    EXPECT_FLOAT_EQ(T[1][4], -1.0f / 600);
    EXPECT_FLOAT_EQ(T[4][4], 1.0f / 600);
    EXPECT_FLOAT_EQ(U[1][3], 0.00125f);
    EXPECT_FLOAT_EQ(U[1][4], -1.0f / 600);
    EXPECT_NEAR(T[3][5], 4.883381e-4, 1e-9);
    EXPECT_NEAR(T[2][5], 1.2 * 4.883381e-4, 1e-9);
    EXPECT_NEAR(T[6][5], -4.883381e-4, 1e-9);
    EXPECT_NEAR(U[2][5], -1.2 * 4.883381e-4, 1e-9);
    EXPECT_NEAR(U[5][5], -1.2 * 4.883381e-4, 1e-9);

    // One column: step 2 doubles to 1/3, S-entry to -1/400, My entry 0, torsion doubled.
    Schraubentafel E{}, EU{};
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, true, Krantyp::einträgerUntergurtkatze, E, EU,
                                         einträgerbild));
    EXPECT_FLOAT_EQ(E[1][2], 1.0f / 3);
    EXPECT_FLOAT_EQ(E[1][3], -1.0f / 400);
    EXPECT_EQ(E[1][4], 0);
    EXPECT_EQ(EU[4][4], 0);
    EXPECT_EQ(E[3][5], 0);
    EXPECT_EQ(EU[6][5], 0);
    EXPECT_NEAR(E[2][5], 2 * 1.2 * 4.883381e-4, 1e-9);

    // X direction: T(1,4) = 1/(2S), T(1,3) = 1/(n BL), T(2,5) = -w, T(3,5) = ρ w.
    ASSERT_TRUE(schraubenkräfteverteilen(b, 2, false, Krantyp::einträgerUntergurtkatze, T, U,
                                         einträgerbild));
    EXPECT_FLOAT_EQ(T[1][4], 1.0f / 800);
    EXPECT_FLOAT_EQ(T[1][3], 1.0f / 600);
    EXPECT_NEAR(T[2][5], -4.883381e-4, 1e-9);
    EXPECT_NEAR(T[3][5], -1.2 * 4.883381e-4, 1e-9);
    EXPECT_FLOAT_EQ(U[1][4], -1.0f / 800);
    EXPECT_NEAR(U[3][5], 1.2 * 4.883381e-4, 1e-9);

    // The suspension crane turns components 2, 3 and 4 in both tables; the angle trolley's
    // crane does not.
    Schraubentafel H{}, HU{}, Y{}, YU{};
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, false, Krantyp::einträgerUntergurtkatze, Y, YU,
                                         einträgerbild));
    ASSERT_TRUE(
        schraubenkräfteverteilen(b, 1, false, Krantyp::einträgerHängekran, H, HU, einträgerbild));
    for (std::size_t r = 1; r <= 6; ++r)
        for (std::size_t c = 0; c < 6; ++c) {
            const float f = (c >= 2 && c <= 4) ? -1.0f : 1.0f;
            EXPECT_EQ(H[r][c], f * Y[r][c]) << r << "," << c;
            EXPECT_EQ(HU[r][c], f * YU[r][c]) << r << "," << c;
        }
    ASSERT_TRUE(
        schraubenkräfteverteilen(b, 1, false, Krantyp::einträgerWinkelkatze, H, HU, einträgerbild));
    EXPECT_EQ(H, Y);
}

TEST(Schraubenbild, SingleGirderZeroDenominatorsAreRefusedAndLeaveTheTable) {
    struct Fall {
        const char* name;
        Schraubenbild b;
        int16_t art;  // 0: pairs beside the web, 1: one plane
    };
    const Fall fälle[] = {
        {"one pair beside the web", {1, 0, {100}, {}, 200, 0}, 0},
        {"all rows at the last", {2, 0, {50, 50}, {}, 200, 0}, 0},
        {"BL and BLm 0", {2, 0, {-50, 50}, {}, 0, 0}, 0},
        {"no bolt", {0, 0, {}, {}, 200, 0}, 0},
        {"fewer coordinates than pairs", {3, 0, {-50, 50}, {}, 200, 0}, 0},
        {"one pair in the plane", {1, 0, {0}, {}, 200, 0}, 1},
        {"all rows at the first", {3, 0, {20, 20, 20}, {}, 200, 0}, 1},
        {"BL 0 in the plane", {2, 0, {-50, 50}, {}, 0, 0}, 1},
    };
    for (const Fall& f : fälle) {
        Schraubentafel T{}, U{};
        T[1][1] = U[1][1] = 7;
        const bool ok =
            f.art == 0 ? schraubenbildkennwerte(f.b, 0, T, einträgerbild)
                       : schraubenkräfteverteilen(f.b, 1, false, Krantyp::einträgerUntergurtkatze,
                                                  T, U, einträgerbild);
        EXPECT_FALSE(ok) << f.name;
        EXPECT_EQ(T[1][1], 7) << f.name;
        EXPECT_EQ(U[1][1], 7) << f.name;
        for (const auto& zeile : T)
            for (float v : zeile) EXPECT_TRUE(std::isfinite(v)) << f.name;
    }
}
