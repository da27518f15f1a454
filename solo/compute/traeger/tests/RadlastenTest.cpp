#include <gtest/gtest.h>

#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/traeger/Radlasten.h"

namespace torvel::solo {
namespace {

struct Katze {
    float ort1, ort2, last1, last2, l10 = 0;
};

project::Katzwerte katze(const Katze& k) {
    project::Katzwerte w;
    w.radort[1][3] = k.ort1, w.radort[2][3] = k.ort2;
    w.radlast[1][3] = k.last1, w.radlast[2][3] = k.last2;
    w.radort[1][1] = k.ort1 - 500;  // other position sets are not read
    w.katzL10 = k.l10;
    return w;
}

struct Suchfall {
    const char* was;
    std::vector<Katze> katzen;
    float suchwert;
    int16_t krantyp;
    Katzsuche soll;
};

TEST(Radlasten, DecisiveTrolleyWheelSearch) {
    // clang-format off
    const std::vector<Suchfall> fälle{
        {"one trolley exact wheel 1", {{4000, 5000, 20, 20}}, 4000, 0, {0, 1, 0}},
        {"one trolley midway keeps wheel 1", {{4000, 5000, 20, 20}}, 4500, 0, {0, 1, 0}},
        {"one trolley nearer wheel 2", {{4000, 5000, 20, 20}}, 4600, 0, {0, 2, 0}},
        {"two trolleys: trolley 0 wheel 2", {{1000, 2000, 20, 20}, {3000, 4000, 20, 20}}, 2400, 0, {0, 2, 0}},
        {"two trolleys: equal keeps trolley 0", {{1000, 2000, 20, 20}, {3000, 4000, 20, 20}}, 2500, 0, {0, 2, 0}},
        {"two trolleys: trolley 1 wheel 1", {{1000, 2000, 20, 20}, {3000, 4000, 20, 20}}, 2600, 0, {1, 1, 1}},
        {"two trolleys exact on trolley 1 wheel 2", {{1000, 2000, 20, 20}, {3000, 4000, 20, 20}}, 4000, 0, {1, 2, 1}},
        // Three trolleys: always the middle one, its nearer wheel; the neighbour's adjacent
        // wheel governs above 1.1 times: 20 × 1.1 = 22.0 keeps, 22.01 moves.
        {"three: neighbour equal to 1.1 times", {{0, 1000, 20, 22.0f}, {2000, 3000, 20, 20}, {4000, 5000, 20, 20}}, 1900, 0, {1, 1, 1}},
        {"three: neighbour above 1.1 times", {{0, 1000, 20, 22.01f}, {2000, 3000, 20, 20}, {4000, 5000, 20, 20}}, 1900, 0, {1, 1, 0}},
        {"three: wheel 2 looks at trolley 2", {{0, 1000, 20, 20}, {2000, 3000, 20, 20}, {4000, 5000, 30, 20}}, 2900, 0, {1, 2, 2}},
        {"three: far from the middle still the middle", {{0, 1000, 20, 20}, {2000, 3000, 20, 20}, {4000, 5000, 20, 20}}, 100, 0, {1, 1, 1}},
        // Exact hit on an outer trolley: no neighbour check.
        {"three: exact on trolley 0", {{0, 1000, 20, 99}, {2000, 3000, 5, 5}, {4000, 5000, 20, 20}}, 1000, 0, {0, 2, 0}},
        // Halving by katzL10: the found trolley always, the neighbour not on an angle trolley.
        {"three: halved own load", {{0, 1000, 20, 12}, {2000, 3000, 20, 20, 1}, {4000, 5000, 20, 20}}, 2000, 0, {1, 1, 0}},
        {"three: halved neighbour", {{0, 1000, 20, 30, 1}, {2000, 3000, 20, 20}, {4000, 5000, 20, 20}}, 2000, 0, {1, 1, 1}},
        {"three: angle trolley neighbour not halved", {{0, 1000, 20, 30, 1}, {2000, 3000, 20, 20}, {4000, 5000, 20, 20}}, 2000, 1, {1, 1, 0}},
    };
    // clang-format on
    for (const Suchfall& f : fälle) {
        SCOPED_TRACE(f.was);
        std::vector<project::Katzwerte> k;
        for (const Katze& z : f.katzen) k.push_back(katze(z));
        Katzsuche s{7, 7, 7};
        suchetabellenindex(k, f.suchwert, torvel::core::einträgerkrantyp(f.krantyp), s);
        EXPECT_EQ(s.katzindex, f.soll.katzindex);
        EXPECT_EQ(s.radindex, f.soll.radindex);
        EXPECT_EQ(s.katzindex2, f.soll.katzindex2);
    }
    // No trolley: the caller's values stay.
    Katzsuche s{7, 7, 7};
    suchetabellenindex({}, 100, torvel::core::Krantyp::einträgerUntergurtkatze, s);
    EXPECT_EQ(s.katzindex, 7);
    EXPECT_EQ(s.katzindex2, 7);
}

// A1: own weight 1.22 · 1.1, hoist 1.34 · 1.2 · Φpos 1, transverse 1.34 · Φ5 1.5 at 0.3 m/s².
Radkraftfaktoren a1() { return {1.1f, 1.22f, 1.34f, 1.2f, 1.34f, 1.5f, 1.0f, 0.3f, 0}; }

TEST(Radlasten, WheelForcesOfACombinationByHand) {
    // Wheels 2.5 (own) and 25 kN (hoist), L7 300, L8 1 500, flange 500, edge 20:
    // V = 1.342 · 2.5 + 1.608 · 25 = 43.555;
    // W = 2.01 · 0.3/9.81 · (1.342 · 2.5 · 300 + 1 500 · 25) / (500 - 40) = 5.1454.
    project::Katzwerte k;
    k.radlast[1][3] = k.radlast[2][3] = 2.5f;
    for (int r = 3; r <= 6; ++r) k.radlast[static_cast<std::size_t>(r)][3] = 25;
    const Radkraftkatze katze{&k, 300, 1500, 20, 0};
    auto r = radkraftkombination(std::span(&katze, 1), a1(), 500, 1, 0);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->radkraft1, 48.700, 1e-3);
    EXPECT_NEAR(r->radkraft2, 38.410, 1e-3);
    // Side 16 exchanges them; γrisk 1.1 and halving scale both parts.
    r = radkraftkombination(std::span(&katze, 1), a1(), 500, 1, 16);
    EXPECT_NEAR(r->radkraft1, 38.410, 1e-3);
    r = radkraftkombination(std::span(&katze, 1), a1(), 500, 1.1f, 0);
    EXPECT_NEAR(r->radkraft1, 48.700 * 1.1, 2e-3);
    const Radkraftkatze halb{&k, 300, 1500, 20, 1};
    r = radkraftkombination(std::span(&halb, 1), a1(), 500, 1, 0);
    EXPECT_NEAR(r->radkraft1, 24.350, 1e-3);

    // Each wheel takes its own hoist load: own 10/5, hoist rows 20/10 (position 1) and 40/30
    // (position 2): wheel 1 carries 10 + 40 = 50 at most, wheel 2 5 + 30 = 35 (plain factors).
    project::Katzwerte p;
    p.radlast[1][3] = 10, p.radlast[2][3] = 5;
    p.radlast[3][3] = 20, p.radlast[4][3] = 10, p.radlast[5][3] = 40, p.radlast[6][3] = 30;
    const Radkraftfaktoren eins{1, 1, 1, 1, 0, 0, 1, 0, 0};
    const Radkraftkatze pk{&p, 0, 0, 0, 0};
    r = radkraftkombination(std::span(&pk, 1), eins, 500, 1, 0);
    EXPECT_FLOAT_EQ(r->radkraft1, 50);
    EXPECT_FLOAT_EQ(r->radkraft2, 50);
    // No trolley gives 0; a lever of 0 gives nothing, never a division by zero.
    EXPECT_EQ(radkraftkombination({}, eins, 500, 1, 0)->radkraft1, 0);
    EXPECT_FALSE(radkraftkombination(std::span(&katze, 1), a1(), 40, 1, 0).has_value());
}

}  // namespace
}  // namespace torvel::solo
