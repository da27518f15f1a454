// Drive accelerations from drive and brake forces less the wind, against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "project/compute/Antriebsbeschleunigung.h"

namespace torvel::project {
namespace {

struct Fall {
    const char* name;
    float a1max, amax, a2def, Fantr, Fbrems, Fgegen, m1, m2;
    float a1, a, a2;  // expected
};

TEST(Antriebsbeschleunigung, GrenzenUndReihenfolge) {
    // Masses 30 000 + 10 000 kg: 1000 F / 40 000 = F / 40 m/s² per kN.
    const Fall fälle[] = {
        // No forces: the drive data; a the larger of a1max and a2def, at most amax.
        {"ohne Kräfte", 0.3f, 0.4f, 0.5f, 0, 0, 2, 30000, 10000, 0.3f, 0.4f, 0.5f},
        {"ohne Kräfte, a1 größer", 0.3f, 0.6f, 0.2f, 0, 0, 2, 30000, 10000, 0.3f, 0.3f, 0.2f},
        // (20 − 2) / 40 = 0.45: a takes it before a1 is limited to 0.3.
        {"a1 begrenzt", 0.3f, 0.5f, 0.2f, 20, 0, 2, 30000, 10000, 0.3f, 0.45f, 0.2f},
        {"a begrenzt", 0.3f, 0.4f, 0.2f, 20, 0, 2, 30000, 10000, 0.3f, 0.4f, 0.2f},
        // (34 − 2) / 40 = 0.8 replaces a2def 0.5; a2 has no limit.
        {"Bremskraft", 0.3f, 1.0f, 0.5f, 0, 34, 2, 30000, 10000, 0.3f, 0.8f, 0.8f},
        // (1 − 2) / 40 = −0.025 stays negative; a is a2def.
        {"Wind stärker", 0.3f, 1.0f, 0.2f, 1, 0, 2, 30000, 10000, -0.025f, 0.2f, 0.2f},
        // a1 = a2 = 0.45: a stays a1.
        {"gleich", 1.0f, 1.0f, 0.2f, 20, 20, 2, 30000, 10000, 0.45f, 0.45f, 0.45f},
        // No mass: the forces give nothing, the drive data stand.
        {"ohne Masse", 0.3f, 0.4f, 0.5f, 20, 34, 2, 0, 0, 0.3f, 0.4f, 0.5f},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Fahrbeschleunigungen b = antriebsbeschleunigung(f.a1max, f.amax, f.a2def, f.Fantr,
                                                              f.Fbrems, f.Fgegen, f.m1, f.m2);
        EXPECT_NEAR(b.a1, f.a1, 1e-6);
        EXPECT_NEAR(b.a, f.a, 1e-6);
        EXPECT_NEAR(b.a2, f.a2, 1e-6);
        EXPECT_TRUE(std::isfinite(b.a1) && std::isfinite(b.a) && std::isfinite(b.a2));
    }
}

}  // namespace
}  // namespace torvel::project
