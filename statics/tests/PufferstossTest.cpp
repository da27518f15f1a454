#include <gtest/gtest.h>

#include <cmath>

#include "statics/Pufferstoss.h"

using namespace torvel::statics;

namespace {

// By hand: energy ξ c u^(1/ξ) = E. A linear buffer (ξ 0.5) takes 100 J at c 2e5 over
// u = √(2 · 100 / 2e5) = 31.623 mm with F = c u = 6324.6 N; a progressive one (ξ 0.25, F = c u³)
// over u = (100 / 5e4)^0.25 = 0.21147 m with F = 2e5 · 0.21147³ = 1891.5 N; a constant force
// (ξ 1) over u = E / c.
TEST(Pufferstoss, TravelAndForceOfOneBuffer) {
    struct Fall {
        float xi, c, u, F;
    };
    for (const Fall& f : {Fall{0.5f, 2e5f, 0.0316228f, 6324.56f},
                          Fall{0.25f, 2e5f, 0.211474f, 1891.48f}, Fall{1.0f, 5000, 0.02f, 5000}}) {
        SCOPED_TRACE(f.xi);
        const Pufferstand s = pufferstand(100, f.xi, f.c);
        EXPECT_NEAR(s.u, f.u, 1e-5 * f.u);
        EXPECT_NEAR(s.F, f.F, 1e-4 * f.F);
        // The energy up to u is ξ F u.
        EXPECT_NEAR(f.xi * s.F * s.u, 100, 1e-3);
    }
}

// By hand, linear buffer c 2e5, e = ½ v² = 0.125 J/kg, crane 2000 kg, hoist load 1000 kg: each
// buffer 125 J, u = 35.355 mm, F = 7.0711 kN, a = 2 · 7.0711 / 2000 · 1000 = 7.0711 m/s²;
// rigidly guided 187.5 J each, u = 43.301 mm, F = 8.6603 kN, a = 2 · 8.6603 / 3000 · 1000.
TEST(Pufferstoss, CraneOnItsTwoBuffers) {
    struct Fall {
        bool starr;
        float u, F, a;
    };
    for (const Fall& f : {Fall{false, 0.0353553f, 7.07107f, 7.07107f},
                          Fall{true, 0.0433013f, 8.66025f, 5.77350f}}) {
        SCOPED_TRACE(f.starr);
        const Kranpufferstoß k = kranpufferstoß(2000, 1000, f.starr, 0.125f, 0.5f, 2e5f);
        EXPECT_NEAR(k.u, f.u, 1e-5 * f.u);
        EXPECT_NEAR(k.F, f.F, 1e-5 * f.F);
        EXPECT_NEAR(k.verzögerung, f.a, 1e-5 * f.a);
    }
    // No mass stops nothing: no deceleration, no division by zero.
    const Kranpufferstoß leer = kranpufferstoß(0, 0, false, 0.125f, 0.5f, 2e5f);
    EXPECT_EQ(leer.verzögerung, 0);
    EXPECT_EQ(leer.F, 0);
}

}  // namespace
