// The trolley-wheel proof computed without a printout: the passes walked, design wheel forces
// by hand, the values each pass was formed with, and the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duo/compute/raeder/Katzradstatikrechnung.h"
#include "duo/report/statik/tests/Katzradprobe.h"

namespace torvel::duo::statik::test {
namespace {

struct Fall : Katzradfall {
    Katzradkatzbeweis beweisen() {
        return Katzradstatikrechnung(e, core::Krantyp::zweiträger, träger, rad).beweisen(0);
    }
};

std::vector<std::string> namen(const Katzradkatzbeweis& k) {
    std::vector<std::string> v;
    for (const auto& c : k.kombinationen)
        v.push_back(std::string(1, char('A' + c.gruppe - 1)) + std::to_string(c.nummer) +
                    (c.s > 0 ? "+" : "-"));
    return v;
}

// A1 +X of wheel 2 by hand from its rows (12, 50, 2·12/22, 10.25·50/90), a = 0.2:
// 1.22·1.1·12 + 0.2·1.34·1.5·(1.090909 + 5.694444) + 1.34·1.2·50 = 99.2317; C7 (number 8)
// 1.1·12 + 1.4·1.1·50 = 90.2. Indoors there is no group B.
TEST(Katzradstatikrechnung, PassesAndForcesByHand) {
    Fall f;
    const Katzradkatzbeweis k = f.beweisen();
    ASSERT_TRUE(k.gebildet);
    EXPECT_EQ(k.richtung, 0);
    EXPECT_NEAR(k.FRd, 171.8731, 5e-3);
    EXPECT_EQ(namen(k), (std::vector<std::string>{"A1+", "A1-", "A3+", "A3-", "C1+", "C3+", "C4+",
                                                  "C4-", "C5+", "C5-", "C7+", "C7-", "C8+"}));
    const auto& a1 = k.kombinationen.front();
    EXPECT_NEAR(a1.tafel(2, 6), 99.2317, 1e-3);
    EXPECT_FLOAT_EQ(a1.a, 0.2f);
    EXPECT_NEAR(k.kombinationen.back().tafel(2, 6), 90.2, 1e-3);
    for (const auto& c : k.kombinationen) EXPECT_TRUE(c.urteil.erfüllt) << c.gruppe << c.nummer;
    EXPECT_FALSE(k.versagt);
}

// Each pass keeps the φ7 and hoist case it was formed with: φ7 comes with the crane buffers
// (C4, number 5) and stays in e; A3 takes the case of the larger φ5·Δf, 1.2·0.6 > 1.1·0.5.
TEST(Katzradstatikrechnung, PassesKeepTheirFactors) {
    Fall f;
    f.e.fi7 = 0;
    const Katzradkatzbeweis k = f.beweisen();
    EXPECT_EQ(k.kombinationen.front().fi7, 0);
    EXPECT_EQ(k.kombinationen.front().kmax, 0);
    EXPECT_EQ(k.kombinationen[2].kmax, 2);
    EXPECT_GT(f.e.fi7, 0);
    EXPECT_EQ(k.kombinationen.back().fi7, f.e.fi7);
}

// γn 2 doubles A1 to 198.46 ≥ 171.87: the proof fails; without φ2,c C1 is left out.
TEST(Katzradstatikrechnung, VerdictAndWithoutC1) {
    Fall f;
    f.e.risikowert = 2;
    f.e.fi2c[0] = 0;
    const Katzradkatzbeweis k = f.beweisen();
    EXPECT_NEAR(k.kombinationen.front().tafel(2, 6), 2 * 99.2317, 2e-3);
    EXPECT_FALSE(k.kombinationen.front().urteil.erfüllt);
    EXPECT_TRUE(k.versagt);
    for (const auto& n : namen(k)) EXPECT_NE(n, "C1+");
}

}  // namespace
}  // namespace torvel::duo::statik::test
