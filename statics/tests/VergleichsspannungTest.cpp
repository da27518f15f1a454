#include <gtest/gtest.h>

#include "statics/Vergleichsspannung.h"

using namespace torvel::statics;

namespace {

struct Fall {
    float sigma, tau, erwartet;
};

// By hand: √(180² + 3·45²) = √38475 = 196.1504; √(3·100²) = 173.2051; a pure normal stress
// keeps its amount.
TEST(Vergleichsspannung, VonMisesInBothPrecisions) {
    for (const Fall& f : {Fall{180, 45, 196.1504f}, Fall{0, 100, 173.2051f}, Fall{-120, 0, 120}}) {
        EXPECT_NEAR(vergleichsspannung(f.sigma, f.tau), f.erwartet, 1e-3)
            << f.sigma << " " << f.tau;
        EXPECT_NEAR(vergleichsspannung<double>(f.sigma, f.tau), f.erwartet, 1e-3);
        EXPECT_NEAR(vergleichsspannungrechnen(f.sigma, f.tau), f.erwartet, 1e-3);
    }
}

// By hand: σ⊥ 100, τ∥ 50: √(100² + 3 (50² + 100²)) = √47500 = 217.9449; σ⊥ −70.710678 alone:
// √(4 · 5000) = 141.4214; τ∥ 60 alone: √(3 · 3600) = 103.9230.
TEST(Vergleichsspannung, WeldStressCountsTheTransverseStressFourTimes) {
    for (const Fall& f :
         {Fall{100, 50, 217.9449f}, Fall{-70.710678f, 0, 141.4214f}, Fall{0, 60, 103.9230f}}) {
        EXPECT_NEAR(nahtvergleichsspannung(f.sigma, f.tau), f.erwartet, 1e-3) << f.sigma;
        EXPECT_NEAR(nahtvergleichsspannung<double>(f.sigma, f.tau), f.erwartet, 1e-3);
    }
}

// By hand: 235 / 1.045 = 224.8804, 355 / 1.045 = 339.7129; no strength, no limit.
TEST(Vergleichsspannung, PlateLimit) {
    EXPECT_NEAR(grenzspannungrechnen(235), 224.8804f, 1e-3);
    EXPECT_NEAR(grenzspannungrechnen(355), 339.7129f, 1e-3);
    EXPECT_EQ(grenzspannungrechnen(0), 0.0f);
}

}  // namespace
