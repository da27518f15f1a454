// The double girder's crane-wheel proof computed without a printout: design wheel forces and
// the guide force of skewing by hand, the suspension crane's shares, and the verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duo/compute/raeder/Kranradstatikrechnung.h"
#include "duo/tests/Kranradfall.h"

namespace torvel::duo::statik {
namespace {

const project::Kranradkombinationsnachweis* finde(const project::Kranradnachweis& n, int gruppe,
                                                  int nummer, int pass = 15) {
    const auto k = std::find_if(n.kombinationen.begin(), n.kombinationen.end(), [&](auto& k) {
        return k.gruppe == gruppe && k.nummer == nummer && k.pass == pass;
    });
    return k == n.kombinationen.end() ? nullptr : &*k;
}

// A1: 1.22·1.1·60 + 1.34·1.2·80 ± 0.2·1.34·1.5·(3 + 2) = 211.17 (+X) and 207.15 (−X),
// 42.84 % of FRd; at FRd 211.17 or below the wheel fails (at or above fails).
TEST(Kranradstatikrechnung, A1VonHandUndUrteil) {
    Kranraddruck d = test::kranraddruck(1);
    const project::Kranradnachweis n = kranradstatikrechnung(d);
    const auto* plus = finde(n, 1, 1, 15);
    const auto* minus = finde(n, 1, 1, 16);
    ASSERT_TRUE(plus && minus);
    EXPECT_NEAR(plus->rad.F, 211.17, 1e-3);
    EXPECT_NEAR(minus->rad.F, 207.15, 1e-3);
    EXPECT_NEAR(plus->rad.auslastung, 211.17 / 492.9078 * 100, 1e-3);
    EXPECT_FALSE(n.versagt);
    EXPECT_FALSE(finde(n, 2, 1));  // in a hall without guide rollers: no group B

    Kranraddruck eng = test::kranraddruck(1);
    eng.widerstand.FRdRad = 200;
    const project::Kranradnachweis m = kranradstatikrechnung(eng);
    EXPECT_TRUE(finde(m, 1, 1, 15)->rad.versagt);
    EXPECT_TRUE(m.versagt);
    EXPECT_FALSE(m.abgehoben);
}

// Suspension crane with ktl10: each characteristic row a quarter per wheel, so C7 (number 8)
// of wheel 1 is 1.1·60/4 + 1.1·1.1·80/4 = 16.5 + 24.2 = 40.7; the table keeps the shares.
TEST(Kranradstatikrechnung, HaengekranViertel) {
    Kranraddruck d = test::kranraddruck(3);
    d.ktl10 = 1;
    const project::Kranradnachweis n = kranradstatikrechnung(d);
    EXPECT_FLOAT_EQ(d.tafel(1, 1), 15);
    EXPECT_FLOAT_EQ(d.tafel(1, 2), 20);
    const auto* c7 = finde(n, 3, 8);
    ASSERT_TRUE(c7);
    EXPECT_NEAR(c7->F[1], 40.7, 1e-4);
}

// Guide rollers in a hall: group B is B5 alone, the largest guide force of skewing
// 25·1.16·γn 1.1 = 31.9 against FRdFR 30 fails (106.33 %); the roller column 9 is proved in
// the other combinations only above 0.01.
TEST(Kranradstatikrechnung, FuehrungsrollenUndB5) {
    Kranraddruck d = test::kranraddruck(1);
    d.widerstand.FRdFR = 30;
    d.tafel.risikowert = 1.1f;
    d.ykraft[1][1][5] = -20;
    d.ykraft[2][2][5] = 25;
    d.tafel(9, 1) = 0.005f;
    const project::Kranradnachweis n = kranradstatikrechnung(d);
    std::vector<int> gruppeB;
    for (const auto& k : n.kombinationen)
        if (k.gruppe == 2) gruppeB.push_back(k.nummer);
    EXPECT_EQ(gruppeB, std::vector<int>{9});
    const auto* b5 = finde(n, 2, 9);
    ASSERT_TRUE(b5 && b5->rolle);
    EXPECT_NEAR(b5->rolle->F, 31.9, 1e-4);
    EXPECT_NEAR(b5->rolle->auslastung, 31.9 / 30 * 100, 1e-3);
    EXPECT_TRUE(b5->rolle->versagt);
    EXPECT_TRUE(n.versagt);
    // C7: 1.1·0.005·1.1 = 0.00605, not above 0.01; 1.1·1·1.1 = 1.21 is.
    EXPECT_FALSE(finde(n, 3, 8)->rolle);
    Kranraddruck e = d;
    e.tafel(9, 1) = 1;
    const auto m = kranradstatikrechnung(e);
    ASSERT_TRUE(finde(m, 3, 8)->rolle);
    EXPECT_NEAR(finde(m, 3, 8)->rolle->F, 1.21, 1e-5);
}

}  // namespace
}  // namespace torvel::duo::statik
