#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

// By hand: σx 100, σy 50: √(10000 + 2500 − 5000) = √7500 = 86.6025; stresses of other signs
// add their product: √(10000 + 2500 + 5000) = √17500 = 132.2876; one stress alone keeps its
// amount.
TEST(Vergleichsspannung, TwoNormalStressesWithoutShear) {
    struct Paar {
        float sx, sy, erwartet;
    };
    for (const Paar& f : {Paar{100, 50, 86.6025f}, Paar{100, -50, 132.2876f}, Paar{0, -80, 80}}) {
        EXPECT_NEAR(zweiachsigevergleichsspannung(f.sx, f.sy), f.erwartet, 1e-3) << f.sy;
        EXPECT_NEAR(zweiachsigevergleichsspannung<double>(f.sx, f.sy), f.erwartet, 1e-3);
    }
}

// By hand, the square compared with the square of a limit: σx 100, σy 50, τ 20: 10000 + 2500
// − 5000 + 3·400 = 8700; σx 100, σy −50, τ 30: 10000 + 2500 + 5000 + 2700 = 20200; shear alone:
// 3·60² = 10800; at σx = σy the normal stresses cancel to σx²: 120² + 3·10² = 14700.
TEST(Vergleichsspannung, SquareOfTwoNormalStressesWithShear) {
    struct Satz {
        float sx, sy, tau, erwartet;
    };
    for (const Satz& f : {Satz{100, 50, 20, 8700}, Satz{100, -50, 30, 20200}, Satz{0, 0, 60, 10800},
                          Satz{120, 120, 10, 14700}}) {
        EXPECT_NEAR(vergleichsspannungsquadrat(f.sx, f.sy, f.tau), f.erwartet, 1e-2)
            << f.sx << " " << f.sy << " " << f.tau;
        EXPECT_NEAR(vergleichsspannungsquadrat<double>(f.sx, f.sy, f.tau), f.erwartet, 1e-9);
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

// By hand: r⊥ 0.5, r∥ 0.4, rτ 0.3: 0.25 + 0.16 − 0.20 + 0.09 = 0.30; a parallel stress of the
// other sign adds its product: 0.25 + 0.16 + 0.20 + 0.09 = 0.70; equal transverse and parallel
// ratios 1 hold at U = 1 exactly; the shear alone counts squared: 0.8² = 0.64.
TEST(Vergleichsspannung, OlderWeldRuleSumsTheRatios) {
    struct Verhältnisse {
        float senkrecht, parallel, schub, erwartet;
    };
    for (const Verhältnisse& f :
         {Verhältnisse{0.5f, 0.4f, 0.3f, 0.30f}, Verhältnisse{0.5f, -0.4f, 0.3f, 0.70f},
          Verhältnisse{1, 1, 0, 1}, Verhältnisse{0, 0, 0.8f, 0.64f}}) {
        EXPECT_NEAR(nahtverhältnis(f.senkrecht, f.parallel, f.schub), f.erwartet, 1e-6)
            << f.senkrecht << " " << f.parallel << " " << f.schub;
        EXPECT_NEAR(nahtverhältnis<double>(f.senkrecht, f.parallel, f.schub), f.erwartet, 1e-6);
    }
    EXPECT_EQ(nahtverhältnis(1.0f, 1.0f, 0.0f), 1.0f);
}

// By hand, without a transverse stress: r∥ 0.6, rτ 0.8: 0.36 + 0.64 = 1.00; r∥ −0.5, rτ 0.5:
// 0.25 + 0.25 = 0.50. A ratio beyond every bound fails as infinity, not as NaN, which the
// optimisers' penalties and comparisons take differently.
TEST(Vergleichsspannung, OlderWeldRuleWithoutATransverseStress) {
    struct Verhältnisse {
        float parallel, schub, erwartet;
    };
    for (const Verhältnisse& f :
         {Verhältnisse{0.6f, 0.8f, 1.0f}, Verhältnisse{-0.5f, 0.5f, 0.5f}}) {
        EXPECT_NEAR(nahtverhältnis(f.parallel, f.schub), f.erwartet, 1e-6) << f.parallel;
        EXPECT_NEAR(nahtverhältnis<double>(f.parallel, f.schub), f.erwartet, 1e-6);
    }
    const float unendlich = std::numeric_limits<float>::infinity();
    EXPECT_EQ(nahtverhältnis(unendlich, 0.5f), unendlich);
    EXPECT_EQ(nahtverhältnis(0.5f, -unendlich), unendlich);
}

// By hand: 235 / 1.045 = 224.8804, 355 / 1.045 = 339.7129; no strength, no limit.
TEST(Vergleichsspannung, PlateLimit) {
    EXPECT_NEAR(grenzspannungrechnen(235), 224.8804f, 1e-3);
    EXPECT_NEAR(grenzspannungrechnen(355), 339.7129f, 1e-3);
    EXPECT_EQ(grenzspannungrechnen(0), 0.0f);
}

// By hand: 355 / 1.1 = 322.7273, 460 / 1.1 = 418.1818, 0.6 · 235 / 1.1 = 141 / 1.1 = 128.1818;
// no strength, no limit; an infinite or missing strength stays so, for the callers' checks.
TEST(Vergleichsspannung, ResistanceLimit) {
    struct Grenze {
        double fy, erwartet;
    };
    for (const Grenze& g : {Grenze{355, 322.7273}, Grenze{460, 418.1818},
                            Grenze{0.6 * 235, 128.1818}, Grenze{0, 0}}) {
        EXPECT_NEAR(widerstandsgrenze(g.fy), g.erwartet, 1e-4) << g.fy;
        EXPECT_NEAR(widerstandsgrenze(static_cast<float>(g.fy)), g.erwartet, 1e-3) << g.fy;
        EXPECT_NEAR(widerstandsgrenzerechnen(static_cast<float>(g.fy)), g.erwartet, 1e-3) << g.fy;
    }
    const float unendlich = std::numeric_limits<float>::infinity();
    EXPECT_EQ(widerstandsgrenze(unendlich), unendlich);
    EXPECT_EQ(widerstandsgrenzerechnen(unendlich), unendlich);
    EXPECT_TRUE(std::isnan(widerstandsgrenze(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(widerstandsgrenzerechnen(std::numeric_limits<float>::quiet_NaN())));
}

// The two precisions keep the bits their callers store. By hand, 235 / 1.1 = 213.6363636;
// the floats beside it are 213.636353 and 213.636368 (1/65536 apart). In double the quotient
// rounds to the nearer, 213.636368; in single precision 1.1 is 1.10000002384 and 235 / it is
// 213.6363592, nearer to 213.636353.
TEST(Vergleichsspannung, ResistanceLimitInEachPrecision) {
    EXPECT_EQ(widerstandsgrenzerechnen(235), 213.636368f);
    EXPECT_EQ(static_cast<float>(widerstandsgrenze(235.0)), 213.636368f);
    EXPECT_EQ(widerstandsgrenze(235.0f), 213.636353f);
}

}  // namespace
