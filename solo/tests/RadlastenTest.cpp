/*
 * Checks which trolley and wheel suchetabellenindex picks for a searched position, and which
 * trolley's load governs there. A table gives trolleys, position and crane type; katze turns each
 * short entry into a Katzwerte, and the result is compared field by field. The last check passes
 * no trolley and expects the caller's values untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "solo/report/statik/Radlasten.h"

namespace torvel::solo {
namespace {

// l10 may be left out of a table entry and is then 0, which means no halving.
struct Katze {
    float ort1, ort2, last1, last2, l10 = 0;
};

// Fills wheels 1 and 2 at second index 3, the position set the search is expected to read.
project::Katzwerte katze(const Katze& k) {
    project::Katzwerte w;
    w.radort[1][3] = k.ort1, w.radort[2][3] = k.ort2;
    w.radlast[1][3] = k.last1, w.radlast[2][3] = k.last2;
    // With 4000 given, set 1 holds 3500, so a search in the wrong set would miss the exact hit.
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

// Halving traced: an own load of 20 with katzL10 1 counts 10, its limit is 11, so a neighbour of
// 12 governs. A neighbour of 30 counts 15 and stays below 22, but on crane type 1 it keeps its 30
// and governs.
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
        // Starts from values that no case expects, so a field the search leaves unset fails the
        // comparison.
        Katzsuche s{7, 7, 7};
        suchetabellenindex(k, f.suchwert, f.krantyp, s);
        EXPECT_EQ(s.katzindex, f.soll.katzindex);
        EXPECT_EQ(s.radindex, f.soll.radindex);
        EXPECT_EQ(s.katzindex2, f.soll.katzindex2);
    }
    // No trolley: the caller's values stay.
    Katzsuche s{7, 7, 7};
    suchetabellenindex({}, 100, 0, s);
    EXPECT_EQ(s.katzindex, 7);
    EXPECT_EQ(s.katzindex2, 7);
}

}  // namespace
}  // namespace torvel::solo
