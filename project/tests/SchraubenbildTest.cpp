#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "project/Schraubenbild.h"

using namespace torvel::project;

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
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, false, 1, P, Q));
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
    ASSERT_TRUE(schraubenkräfteverteilen(b, 1, true, 1, P, Q));
    EXPECT_FLOAT_EQ(P[1][2], 1.0f / 3);
    EXPECT_FLOAT_EQ(P[1][3], -1.0f / 400);
    EXPECT_EQ(P[1][4], 0);
    EXPECT_EQ(P[3][5], 0);
    EXPECT_EQ(Q[6][5], 0);
    std::tie(fx, fy) = drehkraft(schrauben({-100, 0, 100}, 0, {}, 0), 0, -100);
    EXPECT_NEAR(P[2][5], 2 * fx, 1e-9);  // each bolt once on the axis, not as a pair

    // Rows along X.
    ASSERT_TRUE(schraubenkräfteverteilen(b, 2, false, 1, P, Q));
    EXPECT_FLOAT_EQ(P[1][4], 1.0f / 800);
    EXPECT_FLOAT_EQ(Q[1][4], -1.0f / 800);
    EXPECT_FLOAT_EQ(P[1][3], 1.0f / 600);
    // The bolt at x -100 along the rows, y 100 across: its force (-ωy, ωx).
    std::tie(fx, fy) = drehkraft(alle, 100, -100);
    EXPECT_NEAR(P[2][5], -fy, 1e-9);
    EXPECT_NEAR(P[3][5], -fx, 1e-9);

    // A suspension crane turns N, Mx and My.
    Schraubentafel P3{}, Q3{};
    ASSERT_TRUE(schraubenkräfteverteilen(b, 2, false, 3, P3, Q3));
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
    EXPECT_FALSE(schraubenkräfteverteilen({1, 0, {0}, {}, 200, 0}, 1, false, 1, T, Q));
    EXPECT_FALSE(schraubenkräfteverteilen({2, 0, {-50, 50}, {}, 200, 0}, 0, false, 1, T, Q));
}
