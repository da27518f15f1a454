// Buffer impact, drive moments and the four-wheel skewing case against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "project/compute/Kranbahnkraefte.h"

namespace torvel::project {
namespace {

// Hand values: v = 40 m/min at 70 % = 0.4667 m/s, e = ½ v² = 0.108889 J/kg.
constexpr double e = 0.5 * (40.0 * 70 / 6000) * (40.0 * 70 / 6000);

struct Pufferfall {
    int16_t fall;
    int16_t starr;
    bool zweipuffer;
    double energie;  // per buffer [J]
    double faktor;   // force of the buffers together over one buffer's force
};

TEST(Pufferstoss, EnergieUndPotenzgesetzJeFall) {
    // m1 = 20 000 kg bridge, m2 = 5 000 kg trolleys, mh = 10 000 kg hoist load.
    const Pufferfall fälle[] = {
        {0, 0, true, 25000 * e / 2, 1},       // two buffers share the whole crane
        {0, 1, true, 35000 * e / 2, 1},       // rigid load moves with the crane
        {1, 0, true, 25000 * e / 2, 2},       // trolley: both buffers together
        {1, 0, false, 25000 * e, 1},          // single-girder form keeps the energy
        {2, 0, true, (10000 + 5000) * e, 1},  // half bridge and the trolley share
        {3, 1, true, 10000 * e, 1},           // half bridge alone, the load ignored
    };
    for (const double xi : {0.5, 0.8}) {
        // F = Fmax (u / Umax)^(1/ξ − 1), Fmax = 100 kN at Umax = 100 mm, energy ξ F u.
        for (const Pufferfall& f : fälle) {
            SCOPED_TRACE(testing::Message() << "fall " << f.fall << " xi " << xi);
            const Pufferstoß p =
                pufferstoßrechnen(20000, 5000, 10000, f.starr, 40, 100, 100, static_cast<float>(xi),
                                  70, f.fall, f.zweipuffer);
            ASSERT_TRUE(p.gültig);
            const double u = p.weg / 1000.0;
            const double kraft = p.kraft / f.faktor * 1000;
            EXPECT_NEAR(xi * kraft * u, f.energie, f.energie * 1e-4);
            EXPECT_NEAR(kraft, 100000 * std::pow(u / 0.1, 1 / xi - 1), kraft * 1e-4);
        }
    }
    // Linear spring by hand: K = 10⁶ N/m, u = √(2 E / K) with E = 1 361.1 J.
    const Pufferstoß linear = pufferstoßrechnen(20000, 5000, 0, 0, 40, 100, 100, 0.5f, 70, 0, true);
    EXPECT_NEAR(linear.weg, 52.175, 0.01);
    EXPECT_NEAR(linear.kraft, 52.175, 0.01);
}

TEST(Pufferstoss, OhneKennlinieKeineKraft) {
    for (const auto& [xi, umax, fmax] :
         {std::array<float, 3>{0, 100, 100}, {0.5f, 0, 100}, {0.5f, 100, 0}}) {
        const Pufferstoß p = pufferstoßrechnen(20000, 5000, 0, 0, 40, fmax, umax, xi, 70, 0, true);
        EXPECT_FALSE(p.gültig);
        EXPECT_EQ(p.kraft, 0);
        EXPECT_EQ(p.weg, 0);
    }
    const Pufferstoß still = pufferstoßrechnen(20000, 5000, 0, 0, 0, 100, 100, 0.5f, 70, 0, true);
    EXPECT_TRUE(still.gültig);
    EXPECT_EQ(still.kraft, 0);
}

TEST(Drehmomente, HebelUndVorzeichen) {
    // Load 100 kN, 40 kN on side 1 and 70 on side 2 over 20 m: x1 = 8 000, x2 = 14 000 mm.
    std::array<float, 7> m{};
    float fantr = 10, fbrems = 12;
    mdrehformel(100, 40, 70, 20000, 0, 0, fantr, fbrems, 20, 1, m);
    EXPECT_EQ(fantr, 10);
    EXPECT_EQ(fbrems, 12);
    EXPECT_FLOAT_EQ(m[1], 10 * 2000.0f);
    EXPECT_FLOAT_EQ(m[2], -10 * -4000.0f);
    EXPECT_FLOAT_EQ(m[3], -12 * 2000.0f);
    EXPECT_FLOAT_EQ(m[4], 12 * -4000.0f);
    EXPECT_FLOAT_EQ(m[5], -20 * 2000.0f);
    EXPECT_FLOAT_EQ(m[6], 20 * -4000.0f);
    std::array<float, 7> s{};
    fantr = 10;
    fbrems = 12;
    mdrehformel(100, 40, 70, 20000, 0, 0, fantr, fbrems, 20, -1, s);
    for (size_t i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(s[i], -m[i]);
    // Given accelerations: mass in t times acceleration.
    mdrehformel(98.1f, 49.05f, 49.05f, 20000, 0.2f, 0.3f, fantr, fbrems, 20, 1, m);
    EXPECT_FLOAT_EQ(fantr, 2.0f);
    EXPECT_FLOAT_EQ(fbrems, 3.0f);
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(m[i], 0);  // centre of mass in the middle
    mdrehformel(0, 0, 0, 20000, 0.2f, 0, fantr, fbrems, 20, 1, m);
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(m[i], 0);
}

TEST(Schraeglauf, WinkelGrenzen) {
    // Flanges: 0.75 x at least 10 mm; rollers at least 5 mm; wear 0.1 b or 0.03 b.
    EXPECT_FLOAT_EQ(schräglaufwinkel(40.0f / 3, 50, 0, 4000, 0),
                    0.001f + 10 / 4000.0f + 5 / 4000.0f);
    EXPECT_FLOAT_EQ(schräglaufwinkel(13.3f, 50, 0, 4000, 0), 0.001f + 10 / 4000.0f + 5 / 4000.0f);
    EXPECT_FLOAT_EQ(schräglaufwinkel(14, 50, 0, 4000, 0), 0.001f + 10.5f / 4000 + 5 / 4000.0f);
    EXPECT_FLOAT_EQ(schräglaufwinkel(6, 50, 1, 4000, 5000), 0.001f + 5 / 5000.0f + 1.5f / 5000);
    EXPECT_FLOAT_EQ(schräglaufwinkel(8, 50, 2, 4000, 5000), 0.001f + 6 / 5000.0f + 1.5f / 5000);
    EXPECT_EQ(schräglaufwinkel(8, 50, 0, 0, 5000), 0);
    EXPECT_FLOAT_EQ(reibungsfaktor(0.3f, 0.006f), 0.3f * (1 - std::exp(-1.5f)));
}

TEST(Schraeglauf, VierRaederEinzelträger) {
    // α = 0.001 + 0.00375 + 0.00125 = 0.006, f = 0.3 (1 − e^−1.5) = 0.233061.
    const double f = 0.3 * (1 - std::exp(-1.5));
    std::array<std::array<float, 5>, 3> Q{};
    Q[1] = {0, 50, 50, 30, 30};
    Q[2] = {0, 30, 30, 50, 50};
    std::array<std::array<float, 6>, 3> y{};
    float alpha = 0;
    schräglaufrechnen(Q, 20, 50, 0.3f, 20000, 4000, 0, 0, 0, 0, y, alpha, 1);
    EXPECT_FLOAT_EQ(alpha, 0.006f);
    // Without coupling h = a: the trailing wheels 1 and 3 carry nothing.
    EXPECT_EQ(y[1][1], 0);
    EXPECT_NEAR(y[1][2], -f * 50, 1e-4);
    EXPECT_EQ(y[1][3], 0);
    EXPECT_NEAR(y[1][4], -f * 30, 1e-4);
    EXPECT_NEAR(y[1][5], f * 80, 1e-4);
    EXPECT_NEAR(y[2][2], f * 30, 1e-4);
    EXPECT_NEAR(y[2][5], -f * 80, 1e-4);
    // Direction 2 turns the wheel forces of situation 2 and keeps its guide force.
    schräglaufrechnen(Q, 20, 50, 0.3f, 20000, 4000, 0, 0, 0, 0, y, alpha, 2);
    EXPECT_NEAR(y[2][1], -f * 30, 1e-4);
    EXPECT_NEAR(y[2][5], f * 80, 1e-4);
    // Both pairs coupled: K = 2 · 50·30/80 = 37.5, h = (80 a² + 37.5 l²) / (80 a) = 50 875.
    schräglaufrechnen(Q, 20, 50, 0.3f, 20000, 4000, 0, 0, 1, 0, y, alpha, 1);
    const double h = (80.0 * 4000 * 4000 + 37.5 * 20000.0 * 20000) / (80.0 * 4000);
    EXPECT_NEAR(y[1][1], -f * 50 * (1 - 4000 / h), 1e-4);
    EXPECT_NEAR(y[1][3], -f * 30 * (1 - 4000 / h), 1e-4);
    EXPECT_NEAR(y[1][2], -f * 50, 1e-4);
}

}  // namespace
}  // namespace torvel::project
