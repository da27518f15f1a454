#include <gtest/gtest.h>

#include "project/compute/Ermuedungsfestigkeit.h"

using namespace torvel::project;

TEST(Ermuedungsfestigkeit, LimitStressRange) {
    // 80 / 1.15 / 0.125^(1/3) = 69.565 / 0.5.
    const auto κ3 = kollektivbeiwert(3, {{1, 20}, {0.5f, 80}}, 0.3f);
    ASSERT_TRUE(κ3);
    EXPECT_EQ(*κ3, 1);
    auto Δσ = grenzschwingbreite(80, 1.15f, 3, 0.125f, *κ3);
    ASSERT_TRUE(Δσ);
    EXPECT_NEAR(*Δσ, 139.13, 0.005);

    // m 5, levels 1 and 0.5 at 20 and 80 %: S = 0.2 + 0.5^5 · 0.8 = 0.225,
    // κ = (0.3 / 0.225)^(1/5) = 1.0592; 80 / 1.15 / 0.125^0.2 · κ = 111.69.
    const auto κ5 = kollektivbeiwert(5, {{1, 20}, {0.5f, 80}}, 0.3f);
    ASSERT_TRUE(κ5);
    EXPECT_NEAR(*κ5, 1.0592, 5e-5);
    Δσ = grenzschwingbreite(80, 1.15f, 5, 0.125f, *κ5);
    ASSERT_TRUE(Δσ);
    EXPECT_NEAR(*Δσ, 111.69, 0.01);
    // Levels are taken relative to the first: the same spectrum in kN.
    EXPECT_NEAR(*kollektivbeiwert(5, {{200, 20}, {100, 80}}, 0.3f), *κ5, 1e-12);
    EXPECT_EQ(*kollektivbeiwert(5, {}, 0.3f), 1);
}

TEST(Ermuedungsfestigkeit, DivisorsOfZeroGiveNoValue) {
    EXPECT_FALSE(grenzschwingbreite(80, 0, 3, 0.125f, 1));
    EXPECT_FALSE(grenzschwingbreite(80, 1.15f, 0, 0.125f, 1));
    EXPECT_FALSE(grenzschwingbreite(80, 1.15f, 3, 0, 1));
    EXPECT_FALSE(kollektivbeiwert(5, {{0, 20}, {0.5f, 80}}, 0.3f));
    EXPECT_FALSE(kollektivbeiwert(5, {{1, 0}, {0.5f, 0}}, 0.3f));
}
