// The buffer model: power-law characteristic, φ7, trolley and crane impacts, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "project/compute/Puffermodell.h"

namespace torvel::project {
namespace {

// vmax 60 m/min at 70 %: v = 0.7 m/s, ½ v² = 0.245 J/kg. Fmax 10 kN at umax 100 mm, ξ 0.5:
// K = 1000 · 10 / 0.1 = 100 000 N/m, u = √(E / 0.5 / 100 000), F = K u.
constexpr Puffer linear{60, 70, 10, 100, 0.5f};

double linearweg(double E) { return 1000 * std::sqrt(E / 0.5 / 100000); }  // [mm]

TEST(Puffermodell, Fi7NachKennlinie) {
    const struct {
        float xi;
        double fi7;
    } fälle[] = {{0.4f, 1.25}, {0.5f, 1.25}, {0.6f, 1.25 + 0.7 * 0.1}, {0.75f, 1.25 + 0.7 * 0.25},
                 {1.0f, 1.6},  {0, 1.25}};
    for (const auto& f : fälle) EXPECT_NEAR(pufferfi7(f.xi), f.fi7, 1e-6) << f.xi;
}

TEST(Puffermodell, KatzpufferTeilenDieEnergie) {
    // m 2000 kg: E = 0.245 · 2000 = 490 J, 245 J per buffer: u = 70 mm, F = −7000 N.
    Katzpufferkraft k = pufferkraftberechnen(linear, 0, 2000, 1000);
    EXPECT_NEAR(k.u, 70, 1e-3);
    EXPECT_NEAR(k.F, -7000, 0.1);
    EXPECT_FLOAT_EQ(k.fi7, 1.25f);
    // Rigidly guided: E = 0.245 · 3000 / 2 = 367.5 J per buffer.
    k = pufferkraftberechnen(linear, 1, 2000, 1000);
    EXPECT_NEAR(k.u, linearweg(367.5), 1e-3);
    EXPECT_NEAR(k.u, 85.732, 1e-3);
    EXPECT_NEAR(k.F, -100000 * linearweg(367.5) / 1000, 0.1);
    // Only 1 counts as rigidly guided.
    EXPECT_NEAR(pufferkraftberechnen(linear, -1, 2000, 1000).u, 70, 1e-3);
    // ξ = 1: the force is Fmax whatever the travel; travel 1000 E_b / K = 1000 · 245 / 10 000.
    k = pufferkraftberechnen({60, 70, 10, 100, 1.0f}, 0, 2000, 0);
    EXPECT_NEAR(k.F, -10000, 0.01);
    EXPECT_NEAR(k.u, 24.5, 1e-3);
    EXPECT_FLOAT_EQ(k.fi7, 1.6f);
}

TEST(Puffermodell, MehrmassenMitKatzanteilen) {
    // Without trolleys: m = 2000 / 2 = 1000 kg takes all 245 J: 70 mm, 7 kN, a = 7000 / 1000.
    Pufferanprall a = pufferkraftmehrmassen(linear, 0, 10000, 2000, 0, {});
    EXPECT_NEAR(a.weg, 70, 1e-3);
    EXPECT_NEAR(a.kraft, 7, 1e-5);
    EXPECT_NEAR(a.verzögerung, 7, 1e-5);
    EXPECT_FLOAT_EQ(a.fi7, 1.25f);

    // L 10 m, crane 5000 kg of which trolleys 1000 kg: half bridge (5000 − 1000) / 2 = 2000.
    const struct {
        const char* name;
        int16_t starr;
        std::vector<Pufferkatze> katzen;
        double m;
    } fälle[] = {
        // Wheel middle at 2500 mm: share (10000 − 2500) / 10000 = 0.75.
        {"Mitte 2500", 0, {{600, 2000, 2000, 3000}}, 2000 + 0.75 * 600},
        {"starr geführt", 1, {{600, 2000, 2000, 3000}}, 2000 + 0.75 * (600 + 2000)},
        {"frei hängend -1", -1, {{600, 2000, 2000, 3000}}, 2000 + 0.75 * 600},
        // At x = 0 the full mass, at x = L nothing.
        {"an den Enden", 1, {{600, 2000, -500, 500}, {400, 3000, 9500, 10500}}, 2000 + 2600},
        // Beyond L the share is negative: (10000 − 12000) / 10000 = −0.2.
        {"jenseits", 0, {{600, 0, 12000, 12000}}, 2000 - 0.2 * 600},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        a = pufferkraftmehrmassen(linear, f.starr, 10000, 5000, 1000, f.katzen);
        const double E = 0.245 * f.m;
        EXPECT_NEAR(a.weg, linearweg(E), 1e-3);
        EXPECT_NEAR(a.kraft, 100 * linearweg(E) / 1000, 1e-4);  // K u / 1000 = 100 u[mm] / 1000
        EXPECT_NEAR(a.verzögerung, 1000 * a.kraft / f.m, 1e-4);
    }

    // ξ = 1: Fmax = 10 kN, travel 1000 · 245 / 10 000 = 24.5 mm, a = 10 000 / 1000.
    a = pufferkraftmehrmassen({60, 70, 10, 100, 1.0f}, 0, 10000, 2000, 0, {});
    EXPECT_NEAR(a.kraft, 10, 1e-5);
    EXPECT_NEAR(a.weg, 24.5, 1e-4);
    EXPECT_NEAR(a.verzögerung, 10, 1e-5);
}

TEST(Puffermodell, KranpufferDerKombinationC4) {
    // Whole crane 2000 kg on two buffers: 245 J each; 70 mm, 7 kN, a = 1000 · 2 · 7 / 2000.
    Pufferanprall a = kranpufferC4(linear, 0, 2000, 1000);
    EXPECT_NEAR(a.weg, 70, 1e-3);
    EXPECT_NEAR(a.kraft, 7, 1e-5);
    EXPECT_NEAR(a.verzögerung, 7, 1e-5);
    EXPECT_FLOAT_EQ(a.fi7, 1.25f);
    // Rigidly guided load 1000 kg: E = 0.245 · 3000 / 2 = 367.5 J, a = 2000 F / 3000.
    a = kranpufferC4(linear, 1, 2000, 1000);
    EXPECT_NEAR(a.weg, 85.732, 1e-3);
    EXPECT_NEAR(a.kraft, 8.5732, 1e-4);
    EXPECT_NEAR(a.verzögerung, 2000 * 8.5732 / 3000, 1e-4);
    EXPECT_NEAR(a.verzögerung, 5.72, 0.005);
    EXPECT_NEAR(kranpufferC4(linear, -1, 2000, 1000).weg, 70, 1e-3);
}

TEST(Puffermodell, OhneKennlinieOderMasseNull) {
    // No characteristic, no speed or no mass: no force, no travel, no deceleration, no NaN.
    const struct {
        const char* name;
        Puffer p;
        float m;
    } fälle[] = {
        {"xi 0", {60, 70, 10, 100, 0}, 2000},
        {"umax 0", {60, 70, 10, 0, 0.5f}, 2000},
        {"Fmax 0", {60, 70, 0, 100, 0.5f}, 2000},
        {"v 0", {0, 70, 10, 100, 0.5f}, 2000},
        {"Masse 0", linear, 0},
        {"Masse negativ", linear, -100},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        const Pufferanprall a = pufferkraftmehrmassen(f.p, 0, 10000, f.m, 0, {});
        const Pufferanprall c = kranpufferC4(f.p, 0, f.m, 0);
        const Katzpufferkraft k = pufferkraftberechnen(f.p, 0, f.m, 0);
        for (const float wert :
             {a.kraft, a.weg, a.verzögerung, c.kraft, c.weg, c.verzögerung, k.F, k.u})
            EXPECT_EQ(wert, 0);
        EXPECT_TRUE(std::isfinite(a.fi7));
    }
    // Without a span the trolleys have no share: only half the bridge, 1000 kg.
    const Pufferkatze katze{600, 0, 0, 0};
    EXPECT_NEAR(pufferkraftmehrmassen(linear, 0, 0, 2600, 600, {&katze, 1}).weg, 70, 1e-3);
}

TEST(Puffermodell, PufferwegGegenGrenze) {
    const struct {
        float weg, grenze;
        bool gültig, hält;
    } fälle[] = {
        {69.9f, 70, true, true},  {70, 70, true, true},  // at the limit passes
        {70.1f, 70, true, false}, {NAN, 70, false, false}, {60, INFINITY, false, false},
    };
    for (const auto& f : fälle) {
        const Pufferwegbefund b = pufferwegprüfen(f.weg, f.grenze);
        EXPECT_EQ(b.gültig, f.gültig) << f.weg << " " << f.grenze;
        EXPECT_EQ(b.hält, f.hält) << f.weg << " " << f.grenze;
    }
}

}  // namespace
}  // namespace torvel::project
