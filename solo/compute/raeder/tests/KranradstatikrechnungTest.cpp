// The crane-wheel proof computed without a printout: the combinations walked, a design wheel
// force and the guide force of skewing by hand, and the verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solo/compute/raeder/Kranradstatikrechnung.h"
#include "solo/compute/raeder/tests/Radkraftprobe.h"

namespace torvel::solo::test {
namespace {

using statik::Kranradstatikeingaben;
using statik::Kranradwiderstand;

std::vector<std::string> namen(const project::Kranradnachweis& n) {
    std::vector<std::string> v;
    for (const auto& k : n.kombinationen)
        v.push_back(std::string(1, char('A' + k.gruppe - 1)) + std::to_string(k.nummer) +
                    (k.pass == 15 ? "+" : "-"));
    return v;
}

// In a hall without guide rollers or φ2,C: no group B and no C1. A1 of wheel 1 by hand (γn 1,
// φpos 1): 1.22·1.1·10 + 0.5·1.34·1.5·1 + 1.34·1.2·20 + 0.5·1.34·1.5·2 = 48.595 kN, 9.719 % of
// 500; -X: 48.595 − 2·(0.5·1.34·1.5·3) = 42.565.
TEST(Kranradstatikrechnung, HalleOhneRollen) {
    Kranradstatikeingaben e;
    e.fi5kr = 1.5f;
    e.acc = 0.5f;
    Kranbahnergebnis b;
    b.fi2 = {1.2f, 0, 0};
    Kranradwiderstand w;
    w.FRdRad = 500;
    auto T = radkraftprobe();
    const project::Kranradnachweis n = statik::kranradstatikrechnung(e, b, w, T);
    EXPECT_EQ(namen(n), (std::vector<std::string>{"A1+", "A1-", "A3+", "A3-", "C3+", "C4+", "C4-",
                                                  "C5+", "C5-", "C7+", "C7-", "C8+"}));
    ASSERT_FALSE(n.kombinationen.empty());
    const auto& a1 = n.kombinationen[0];
    EXPECT_NEAR(a1.F[1], 48.595, 1e-4);
    EXPECT_NEAR(a1.rad.F, 48.595, 1e-4);
    EXPECT_NEAR(a1.rad.auslastung, 9.719, 1e-4);
    EXPECT_NEAR(n.kombinationen[1].rad.F, 42.565, 1e-4);
    EXPECT_FALSE(a1.rolle);
    EXPECT_FALSE(n.versagt);
    EXPECT_FALSE(n.abgehoben);
}

// Outdoors with guide rollers: group B, and B5 with the guide force max(|−20|, 25)·1.16·γn
// against FRdFR 30: 29 (96.67 %) passes, with γn 1.1 31.9 fails. Without a guide side both
// positions count (40 on side 2: 46.4). The roller of each combination is proved where row 5
// holds a force.
TEST(Kranradstatikrechnung, FuehrungsrollenUndB5) {
    struct Fall {
        int16_t führung;
        float gammarisk, F;
        bool versagt;
    };
    const Fall fälle[] = {{1, 1, 29, false}, {1, 1.1f, 31.9f, true}, {0, 1, 46.4f, true}};
    for (const Fall& f : fälle) {
        Kranradstatikeingaben e;
        e.hallenbetrieb = false;
        e.gammarisk = f.gammarisk;
        Kranbahnergebnis b;
        b.führung = f.führung;
        b.ykraft1[1][5] = -20;
        b.ykraft2[1][5] = 25;
        b.ykraft2[2][5] = -40;
        Kranradwiderstand w;
        w.FRdRad = 500;
        w.FRdRolle = 30;
        auto T = radkraftprobe();
        T.risikowert = f.gammarisk;
        T(5, 1) = 2;  // C7 (number 8): 1.1·2·γn
        const project::Kranradnachweis n = statik::kranradstatikrechnung(e, b, w, T);
        const auto v = namen(n);
        const auto b5 = std::find(v.begin(), v.end(), "B9+");
        ASSERT_NE(b5, v.end()) << f.führung;
        EXPECT_NE(std::find(v.begin(), v.end(), "B3-"), v.end());
        const auto& k = n.kombinationen[std::size_t(b5 - v.begin())];
        ASSERT_TRUE(k.rolle);
        EXPECT_NEAR(k.rolle->F, f.F, 1e-4) << f.führung << " " << f.gammarisk;
        EXPECT_NEAR(k.rolle->auslastung, f.F / 30 * 100, 1e-3);
        EXPECT_EQ(k.rolle->versagt, f.versagt);
        EXPECT_EQ(n.versagt, f.versagt);
        const auto& c7 = n.kombinationen.back();
        ASSERT_TRUE(c7.rolle);
        EXPECT_NEAR(c7.rolle->F, 1.1 * 2 * f.gammarisk, 1e-5);
    }
}

// A largest force equal to FRd fails (C7 with φL 0: 1.1·10 = 11), and a negative wheel force
// lifts the wheel in every combination.
TEST(Kranradstatikrechnung, GleichheitVersagtUndAbheben) {
    Kranradstatikeingaben e;
    Kranbahnergebnis b;
    b.fi2 = {1.0f, 0, 0};
    Kranradwiderstand w;
    w.FRdRad = 11;
    project::Radkrafttafel T;
    T.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    T(1, 1) = 10;
    T(2, 1) = -1;
    const project::Kranradnachweis n = statik::kranradstatikrechnung(e, b, w, T);
    const auto& c7 = n.kombinationen.back();
    EXPECT_EQ(c7.nummer, 8);
    EXPECT_FLOAT_EQ(c7.rad.F, 11);
    EXPECT_TRUE(c7.rad.versagt);
    for (const auto& k : n.kombinationen) EXPECT_TRUE(k.abgehoben) << k.gruppe << k.nummer;
    EXPECT_TRUE(n.versagt);
    EXPECT_TRUE(n.abgehoben);
}

}  // namespace
}  // namespace torvel::solo::test
