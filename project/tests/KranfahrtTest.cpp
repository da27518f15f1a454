#include <gtest/gtest.h>

#include <cmath>

#include "project/compute/Kranfahrt.h"

using namespace torvel::project;

namespace {

// Crane 60 m/min, 0.25 m/s² on a 10 m path: taK 4 s, saK 2000 mm, scK 6000 mm, tcK 6 s.
// Trolley 30 m/min, 0.25 m/s²: taT 2 s, saT 500 mm.
Fahrgesetz gesetz() {
    Fahrgesetz g;
    g.vK = 1000, g.aK = 250, g.taK = 4, g.saK = 2000, g.scK = 6000, g.tcK = 6;
    g.vT = 500, g.aT = 250, g.taT = 2, g.saT = 500;
    return g;
}

}  // namespace

TEST(Kranfahrt, PositionAndPhaseAgainstHandValues) {
    const Fahrgesetz g = gesetz();
    const std::array<float, 5> q{0, 1000, 6000, 2000, 1};
    struct Fall {
        int16_t fahrt;
        int32_t i, n;
        float delta, x;
        int16_t zeichen;
    };
    const Fall fälle[] = {
        // Step 0: the start and an accelerating crane, nothing computed.
        {1, 0, 20, 500, 1000, 1},
        {2, 0, 20, 500, 6000, -1},
        // s = 1000 < saK: t = sqrt(2·1000/250) = 2.8284 s; trolley past its acceleration:
        // x = 1000 + 500 + 500·0.8284 = 1914.21.
        {1, 2, 20, 500, 1914.214f, 1},
        // The return trip runs the other way with the sign reversed: 6000 - 914.21.
        {2, 2, 20, 500, 5085.786f, -1},
        // s = saK exactly: t = taK = 4 s, constant speed; x = 1000 + 500 + 500·2 = 2500.
        {1, 4, 20, 500, 2500, 0},
        // s = saK + scK exactly: braking begins, t = 10 s; x = 1000 + 500 + 500·8 = 5500.
        {1, 16, 20, 500, 5500, -1},
        {2, 16, 20, 500, 2000, 1},
        // s = 8500: t = 10 + 2 = 12 s; the trolley brakes: 1000 + 500 + 4000 + 250·2²/2.
        {1, 17, 20, 500, 6000, -1},
        // The last step stands at the target whatever the law gave.
        {1, 3, 3, 1, 6000, 1},
    };
    for (const auto& f : fälle) {
        const auto p = rechnekranfahrt(f.fahrt, f.i, f.n, q, g, f.delta);
        EXPECT_NEAR(p.x, f.x, 0.01) << f.fahrt << " " << f.i;
        EXPECT_EQ(p.zeichen, f.zeichen) << f.fahrt << " " << f.i;
    }
}

TEST(Kranfahrt, ShortAndEmptyTrolleyPaths) {
    const Fahrgesetz g = gesetz();
    // 200 mm < 2·saT: tA = sqrt(200/250) = 0.8944 s. After 0.5 s (crane at 31.25 mm) the
    // trolley stands at 250·0.5²/2 = 31.25; at 2·tA (crane at 250·1.7889²/2 = 400 mm) at 200.
    const std::array<float, 5> kurz{0, 0, 200, 200, 1};
    EXPECT_NEAR(rechnekranfahrt(1, 1, 99, kurz, g, 31.25f).x, 31.25f, 0.01);
    EXPECT_NEAR(rechnekranfahrt(1, 1, 99, kurz, g, 400).x, 200, 0.01);
    // Crane at 300 mm: t = sqrt(2.4) = 1.5492 s; braking by the acceleration law from its
    // start: x = 100 + 250 · (1.5492 - 0.8944)² / 2 = 153.59.
    EXPECT_NEAR(rechnekranfahrt(1, 1, 99, kurz, g, 300).x, 153.590, 0.01);
    // No trolley path: it stays where it is on every step of both trips.
    const std::array<float, 5> fest{0, 3000, 3000, 3000, 1};
    for (int32_t i = 0; i <= 20; ++i) {
        EXPECT_FLOAT_EQ(rechnekranfahrt(1, i, 20, fest, g, 500).x, 3000);
        EXPECT_FLOAT_EQ(rechnekranfahrt(2, i, 20, fest, g, 500).x, 3000);
    }
}

TEST(Kranfahrt, ShortCranePathGoesFromAcceleratingToBraking) {
    // 2 m path: saK = 1000, scK = 0, taK = sqrt(2000/250).
    Fahrgesetz g = gesetz();
    g.saK = 1000, g.scK = 0, g.tcK = 0, g.taK = std::sqrt(2000 / 250.f);
    const std::array<float, 5> q{0, 0, 5000, 0, 1};
    std::vector<int16_t> zeichen;
    for (int32_t i = 0; i <= 10; ++i)
        zeichen.push_back(rechnekranfahrt(1, i, 10, q, g, 200).zeichen);
    EXPECT_EQ(zeichen, (std::vector<int16_t>{1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1}));
}
