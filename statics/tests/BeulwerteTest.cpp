#include <gtest/gtest.h>

#include "statics/Beulwerte.h"

namespace torvel::statics {
namespace {

template <typename T>
class Beulwerte : public ::testing::Test {};
using Genauigkeiten = ::testing::Types<float, double>;
TYPED_TEST_SUITE(Beulwerte, Genauigkeiten);

// κ = 1.05 up to λ = 0.635, 1.474 - 0.677·λ below 1.26, 1/λ² from there.
TYPED_TEST(Beulwerte, ReductionFactorFollowsItsThreePieces) {
    const struct {
        float lambda;
        double kappa;
    } faelle[] = {
        {0.5f, 1.05}, {0.635f, 1.05}, {1.0f, 0.797}, {1.2f, 0.6616}, {1.26f, 1 / (1.26 * 1.26)},
        {2.0f, 0.25}};
    for (const auto& f : faelle)
        EXPECT_NEAR(beulabminderung<TypeParam>(f.lambda), f.kappa, 1e-6) << f.lambda;
}

// 235 · 0.797 / 1.1 = 170.268; ψ = 50 / -100 = -0.5, and 1 for an unstressed edge.
TYPED_TEST(Beulwerte, LimitAndStressRatio) {
    EXPECT_NEAR(beulgrenze<TypeParam>(235, TypeParam(0.797)), 170.2682, 1e-3);
    EXPECT_EQ(randverhältnis<TypeParam>(-100, 50), -0.5f);
    EXPECT_EQ(randverhältnis<TypeParam>(0, 50), 1.0f);
}

// k = d·x + e per range of α (x = 0.2): 0.1 + 0.5 + 0.266·1, 0.1 + 0.9 + 0.6·0.25,
// 0.1 + 1.2 + 0.25, 0.6·0.2 + 1.7 + 2.8·0.25, 0.2 + 3.3 + 16·0.25; 12 below α = 0.5.
TYPED_TEST(Beulwerte, TransverseCoefficientPerAspectRatio) {
    const struct {
        float alpha;
        double k;
    } faelle[] = {{5.0f, 0.6},   {3.0f, 0.866}, {2.25f, 1.15}, {1.75f, 1.55},
                  {1.25f, 2.52}, {0.75f, 7.5},  {0.4f, 12}};
    for (const auto& f : faelle)
        EXPECT_NEAR(beulbeiwertquer<TypeParam>(f.alpha, 0.2f), f.k, 1e-5) << f.alpha;
}

}  // namespace
}  // namespace torvel::statics
