#include <gtest/gtest.h>

#include <cmath>

#include "optimiser/common/Beulen.h"

namespace torvel::optimiser {
namespace {

TEST(Beulen, ReductionCurveWithPlateauAndStep) {
    const struct {
        float lambda, chi;
    } faelle[] = {
        {0.2f, 1.05f},  {0.635f, 1.05f},    {0.9f, 0.8647f},
        {1.0f, 0.797f}, {1.26f, 0.629882f}, {2.0f, 0.25f},
    };
    for (const auto& f : faelle) EXPECT_NEAR(beulKappa(f.lambda), f.chi, 2e-6f) << f.lambda;
}

// With f = 235, t = 5, b = 2000 the reference stress is 190000·(5/2000)² = 1.1875 and every
// panel below is slender (lambda >= 1.26), so limit = k·1.1875/1.1: the factor k by hand.
TEST(Beulen, InternalPanelAndOutstandFactorsOverStressRatio) {
    const float se = 1.1875f;
    const struct {
        float sigma1, sigma2, k;
    } innen[] = {
        {-100, -100, 4.0f},         // uniform compression
        {-100, -200, 4.0f},         // ratio cut to 1
        {-100, -50, 8.2f / 1.55f},  // psi 0.5
        {-100, 0, 7.81f},           // psi 0
        {-100, 50, 13.4f},          // psi -0.5: 7.81 + 3.145 + 2.445
        {-100, 100, 23.92f},        // psi -1
        {-100, 200, 53.82f},        // psi -2: 5.98·9
    };
    for (const auto& f : innen) {
        float grenze = 0, chi = 0;
        BEULEN0(235.0f, 2000.0f, 5.0f, f.sigma1, f.sigma2, grenze, chi);
        EXPECT_NEAR(grenze, f.k * se / 1.1f, 1e-4f * f.k) << f.sigma2;
        EXPECT_NEAR(chi * 235.0f, f.k * se, 1e-4f * f.k) << f.sigma2;
    }
    const struct {
        float sigma2, k;
    } aussen[] = {{-100, 0.43f}, {100, 0.85f}, {0, 0.57f}, {200, 0.57f + 0.42f + 0.28f}};
    for (const auto& f : aussen) {
        float grenze = 0;
        BEULEN1(235.0f, 2000.0f, 5.0f, -100.0f, f.sigma2, grenze);
        EXPECT_NEAR(grenze, f.k * se / 1.1f, 1e-5f) << f.sigma2;
    }

    // Stocky plate: the plateau, above f/1.1.
    float grenze = 0, chi = 0;
    BEULEN0(235.0f, 200.0f, 20.0f, -100.0f, -100.0f, grenze, chi);
    EXPECT_EQ(chi, 1.05f);
    EXPECT_NEAR(grenze, 224.3182f, 1e-3f);
    // Unstressed edge and a panel without width give finite values.
    BEULEN0(235.0f, 2000.0f, 5.0f, 0.0f, -100.0f, grenze, chi);
    EXPECT_NEAR(grenze, 4.0f * se / 1.1f, 1e-4f);
    BEULEN0(235.0f, 0.0f, 5.0f, -100.0f, -100.0f, grenze, chi);
    EXPECT_EQ(chi, 1.05f);
    BEULEN1(235.0f, 0.0f, 5.0f, 0.0f, 0.0f, grenze);
    EXPECT_TRUE(std::isfinite(grenze));
}

TEST(Beulen, LocalEdgeLoadFactorByAspectRatio) {
    const struct {
        float a, b, c, k;
    } faelle[] = {
        {400, 1000, 900, 12.0f},                  // alpha < 0.5, c not used
        {4000, 1000, 500, 0.625f},                // alpha 4: 0.5·0.25 + 0.5
        {3000, 1000, 500, 0.5f / 3.0f + 0.766f},  // alpha 3
        {2000, 1000, 200, 1.3f},                  // alpha 2: 0.5·0.2 + 1.2
        {1500, 1000, 150, 1.8f},                  // alpha 1.5: A 0.5, B 1.7
        {1200, 1000, 300, 2.84f},                 // alpha 1.2: 0.6·0.5 + 2.54
        {1000, 1000, 100, 3.22f},                 // alpha 1: 0.6·0.2 + 3.1
        {750, 1000, 75, 7.5f},                    // alpha 0.75: 0.2 + 7.3
    };
    for (const auto& f : faelle) {
        float k = 0;
        FKAPPASIGY(k, f.a, f.b, f.c);
        EXPECT_NEAR(k, f.k, 1e-5f) << f.a;
    }
    // Web 1000 × 10 under a load over 200 on a panel 2000 long: k 1.3, reference stress 19,
    // lambda = sqrt(235/(1.3·19)·0.1) = 0.975406, chi = 1.474 - 0.677·lambda.
    float grenze = 0, chi = 0;
    BEULEN2(235.0f, 1000.0f, 10.0f, -50.0f, 10.0f, 200.0f, 2000.0f, grenze, chi);
    EXPECT_NEAR(chi, 0.813650f, 2e-6f);
    EXPECT_NEAR(grenze, 173.8252f, 1e-3f);
}

}  // namespace
}  // namespace torvel::optimiser
