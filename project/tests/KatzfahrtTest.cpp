#include <gtest/gtest.h>

#include <cmath>

#include "project/compute/Katzfahrt.h"

using namespace torvel::project;

namespace {

// accka 0.25 m/s², top speed 500 mm/s: 2 s and 500 mm to reach it.
constexpr float accka = 0.25f, vT = 500, taT = 2, saT = 500;

}  // namespace

TEST(Katzfahrt, TimesAlongALongTravel) {
    struct Fall {
        float s, delta;
        long i;
        double t;
    };
    // By hand: ½·a·t² up to 500 mm, then 500 mm/s, braking mirrored (√(2d/a) before the end).
    const Fall fälle[] = {
        {3000, 250, 0, 0},
        {3000, 250, 1, std::sqrt(2.0)},                           // 250 = ½·250·t²
        {3000, 500, 1, 2},                                        // the end of the acceleration
        {3000, 1500, 1, 4},                                       // 2 + 1000/500
        {3000, 2750, 1, 2 + 4 + 2 - std::sqrt(2 * 0.25 / 0.25)},  // 6.586: 250 mm before the end
        {3000, 3000, 1, 8},                                       // at rest at the end
        {3000, 3600, 1, 0},                                       // beyond the end
        // 2·saT + 0.5 mm: under 1 mm at top speed counts as none; braking right after the
        // 500 mm of acceleration, at rest after 1000 mm.
        {1000.5f, 900, 1, 4 - std::sqrt(2 * 0.1 / 0.25)},
        {1000.5f, 1000, 1, 4},
        {1000.5f, 1100, 1, 0},
    };
    for (const Fall& f : fälle)
        EXPECT_NEAR(rechnekatzfahrt(f.s, f.delta, accka, vT, saT, taT, f.i), f.t, 2e-4)
            << f.s << " " << f.delta * f.i;
}

TEST(Katzfahrt, BrakingIsContinuous) {
    // Just before and after the start of braking and of the short travel's turning point.
    const float vor = rechnekatzfahrt(3000, 2499.9f, accka, vT, saT, taT, 1);
    const float nach = rechnekatzfahrt(3000, 2500.1f, accka, vT, saT, taT, 1);
    EXPECT_NEAR(vor, 6.0, 1e-3);
    EXPECT_NEAR(nach, 6.0, 1e-3);
    const float mitte = rechnekatzfahrt(800, 400, accka, vT, saT, taT, 1);
    const float danach = rechnekatzfahrt(800, 400.5f, accka, vT, saT, taT, 1);
    EXPECT_NEAR(mitte, std::sqrt(2 * 0.4 / 0.25), 1e-4);
    EXPECT_NEAR(danach, mitte, 2e-3);
}

TEST(Katzfahrt, NoTimeWithoutMotion) {
    EXPECT_EQ(rechnekatzfahrt(3000, 250, 0, vT, saT, taT, 3), 0);
    EXPECT_EQ(rechnekatzfahrt(3000, 250, accka, 0, saT, taT, 3), 0);
}

TEST(Katzfahrt, CranePhase) {
    struct Fall {
        float x;
        int zone;
    };
    const Fall fälle[] = {{0, 1}, {1, 1}, {2, -1}, {3, 0}, {5, -1}, {7, -1}, {7.5f, 0}};
    for (const Fall& f : fälle) EXPECT_EQ(bestimmefahrzone(f.x, 2, 3), f.zone) << f.x;
    // A short crane path: straight from accelerating to braking, standing after 2·ta.
    EXPECT_EQ(bestimmefahrzone(0.5f, 1, 0), 1);
    EXPECT_EQ(bestimmefahrzone(1.5f, 1, 0), -1);
    EXPECT_EQ(bestimmefahrzone(2.5f, 1, 0), 0);
}

TEST(Katzfahrt, MotionQuantities) {
    // 10 m at 60 m/min with 0.5 m/s²: 2 s and 1000 mm to top speed, 8000 mm at 1000 mm/s.
    const Fahrkennwerte f = fahrkennwerte(10, 60, 0.5f, 30, 0.25f);
    EXPECT_FLOAT_EQ(f.W, 10000);
    EXPECT_FLOAT_EQ(f.vK, 1000);
    EXPECT_FLOAT_EQ(f.taK, 2);
    EXPECT_FLOAT_EQ(f.saK, 1000);
    EXPECT_FLOAT_EQ(f.scK, 8000);
    EXPECT_FLOAT_EQ(f.tcK, 8);
    EXPECT_FLOAT_EQ(f.vT, 500);
    EXPECT_FLOAT_EQ(f.taT, 2);
    EXPECT_FLOAT_EQ(f.saT, 500);
    // 1 m: the crane never reaches its speed; half the path each way, √(1000/500) s.
    const Fahrkennwerte k = fahrkennwerte(1, 60, 0.5f, 30, 0.25f);
    EXPECT_FLOAT_EQ(k.saK, 500);
    EXPECT_FLOAT_EQ(k.scK, 0);
    EXPECT_FLOAT_EQ(k.tcK, 0);
    EXPECT_NEAR(k.taK, std::sqrt(2.0), 1e-6);
}
