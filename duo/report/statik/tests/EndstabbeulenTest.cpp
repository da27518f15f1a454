#include <gtest/gtest.h>

#include <vector>

#include "duo/compute/traeger/Endstabbeulen.h"

namespace torvel::duo::statik {
namespace {

// Box at a cantilever root: webs 1000 × 6 of S235, bottom flange 592 × 12 of S355 with 500
// between the webs; outstand c = (592 - 500)/2 - 6 = 40.
Endstabbeulwerte kasten(int16_t npu, float p1 = 0) {
    Endstabbeulwerte w;
    w.fysteg = 235, w.fyug = 355;
    w.steghöhe = 1000, w.stegdicke = 6;
    w.schottbreite = 500, w.ugurtdicke = 12, w.ugurtbreite = 592;
    w.st0[2][1] = p1;
    w.npu = npu;
    return w;
}

TEST(Endstabbeulen, LinesInOrderWithLimitsAndVerdict) {
    // Uniform -40: ψ = 1. Outstand 2 → 1: kσ 0.43, σe = 190000·(12/40)² = 17100,
    // λ = √(355/0.43/17100) = 0.2197, κ 1.05, R = 355·1.05/1.1 = 338.86.
    // Web 3 → 2, b 1000: kσ 4, σe 6.84, λ = √(235/4/6.84) = 2.93073, κ = 1/λ² = 0.116426,
    // R = 24.87 < 40 fails. Flange 6 → 2, b 500: σe 109.44, λ = 0.90053,
    // κ = 1.474 - 0.677λ = 0.86434, R = 278.95.
    const std::vector<float> sigma(14, -40);
    const Endstabbeulergebnis e = endstabbeulen(kasten(8), sigma);
    EXPECT_EQ(e.M, 2);
    EXPECT_EQ(e.K, 1);
    ASSERT_EQ(e.schritte.size(), 3u);
    const struct {
        int16_t von, bis;
        float R;
        bool versagt;
    } erwartet[] = {{2, 1, 338.86f, false}, {3, 2, 24.87f, true}, {6, 2, 278.95f, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(e.schritte[i].zeile.has_value());
        const project::Beulzeile& z = *e.schritte[i].zeile;
        EXPECT_EQ(z.von, erwartet[i].von) << i;
        EXPECT_EQ(z.bis, erwartet[i].bis) << i;
        EXPECT_NEAR(z.R, erwartet[i].R, 0.01) << i;
        EXPECT_EQ(z.versagt, erwartet[i].versagt) << i;
        EXPECT_FALSE(e.schritte[i].programmierfehler);
    }
    EXPECT_TRUE(e.versagt);
}

TEST(Endstabbeulen, TensionPanelLeavesAnEmptyStep) {
    // One stiffener at 70 %, points 9 and 10 in tension: the panel above it has no line.
    // Panel 9 → 2, b 700: ψ = 10/-40 = -0.25, kσ = 7.81 + 1.5725 + 0.61125 = 9.99375,
    // σe = 6840000/700² = 13.959, λ = √(235/9.99375/13.959) = 1.29791, κ = 1/λ² = 0.59363,
    // R = 235κ/1.1 = 126.82 holds |σ(2)| = 40.
    std::vector<float> sigma(14, -40);
    sigma[9] = sigma[10] = 10;
    const Endstabbeulergebnis e = endstabbeulen(kasten(10, 70), sigma);
    ASSERT_EQ(e.schritte.size(), 4u);
    EXPECT_FALSE(e.schritte[2].zeile.has_value());
    ASSERT_TRUE(e.schritte[3].zeile.has_value());
    EXPECT_EQ(e.schritte[3].zeile->von, 9);
    EXPECT_NEAR(e.schritte[3].zeile->R, 126.82, 0.01);
    EXPECT_FALSE(e.versagt);
}

}  // namespace
}  // namespace torvel::duo::statik
