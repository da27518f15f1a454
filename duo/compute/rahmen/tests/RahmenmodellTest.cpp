/*
 * Checks the table that rahmentopologie builds for a frame from crane type, guide code and
 * end-carriage lengths, without solving a system. The tests fill a Rahmenmodell and compare its
 * held degrees of freedom, counts, element nodes, joints and supports with written-out
 * expectations. Nodes, elements and degrees of freedom count from 1, six degrees to a node, so
 * degree d of node k is number 6 (k - 1) + d. The last two tests go on to the offsets which the
 * callers pass to gelenke and lager.
 */
#include <gtest/gtest.h>

#include <set>

#include "duo/compute/rahmen/Rahmenmodell.h"

namespace torvel::rahmen {
namespace {

// Slot 0 is the guide width and slot 5 the wheel base; the tests vary these two against each
// other, while the lengths between stay fixed.
std::array<double, 8> längen(double führungspunkte, double radstand) {
    return {führungspunkte, 1500, 1400, 500, 450, radstand, 0, 0};
}

// A held degree is recognised by its equation number 0. The result is a set, so the order in which
// the supports were entered does not matter to the comparison.
std::set<int> gehalten(const Rahmenmodell& m) {
    std::set<int> d;
    for (int i = 1; i <= m.freiheitsgrade; ++i)
        if (m.gleichungsnummern[static_cast<std::size_t>(i)] == 0) d.insert(i);
    return d;
}

// The held numbers read back to nodes: 51, 57, 63 and 69 are the third degree of nodes 9 to 12,
// and 74 is the second degree of node 13. The reduced count is all degrees less the held ones less
// the 24 of the girder ends: 96 - 7 - 24 = 65, or 144 - 11 - 24 = 109 with eight wheels.
TEST(Rahmenmodell, HeldDegreesOfFreedomByCraneTypeAndGuides) {
    const struct {
        int krantyp, führung;
        std::set<int> gehalten;
        int elemente, freiheitsgrade, lager, reduziert;
    } faelle[] = {
        {1, 0, {49, 51, 55, 57, 63, 69, 74}, 12, 96, 5, 65},
        {1, 1, {51, 57, 63, 69, 73, 74, 79}, 12, 96, 6, 65},
        {1, 2, {51, 57, 63, 69, 74, 85, 91}, 12, 96, 7, 65},
        {4, 0, {49, 51, 55, 57, 63, 69, 74}, 12, 96, 5, 65},
        {2, 0, {49, 51, 55, 57, 63, 69, 74, 99, 117, 123, 141}, 20, 144, 9, 109},
        {2, 1, {51, 57, 63, 69, 73, 74, 79, 99, 117, 123, 141}, 20, 144, 10, 109},
        {2, 2, {51, 57, 63, 69, 74, 85, 91, 99, 117, 123, 141}, 20, 144, 11, 109},
        // The suspension crane is held by its guide as the others are: its wheels with
        // wheel flanges, its guide-roller nodes 13, 14 (1) or 15, 16 (2) with rollers.
        {3, 0, {49, 51, 55, 57, 63, 69, 74}, 18, 120, 5, 89},
        {3, 1, {51, 57, 63, 69, 73, 74, 79}, 18, 120, 6, 89},
        {3, 2, {51, 57, 63, 69, 74, 85, 91}, 18, 120, 7, 89},
    };
    for (const auto& f : faelle) {
        Rahmenmodell m;
        const auto l = längen(3000, 4000);
        // A refused topology ends the test here, since the expectations below would read a model
        // that was not built.
        ASSERT_TRUE(rahmentopologie(m, core::zweiträgerkrantyp(f.krantyp), f.führung, l))
            << f.krantyp << f.führung;
        EXPECT_EQ(gehalten(m), f.gehalten) << f.krantyp << "/" << f.führung;
        EXPECT_EQ(m.elementanzahl, f.elemente);
        EXPECT_EQ(m.freiheitsgrade, f.freiheitsgrade);
        EXPECT_EQ(m.lageranzahl, f.lager);
        EXPECT_EQ(m.reduziertegleichungsanzahl, f.reduziert) << f.krantyp << "/" << f.führung;
        // Free degrees of freedom are numbered in order; the girder ends keep 1 to 24.
        int erwartet = 0;
        // A gap or a repeated number would put two degrees on one equation or leave an equation
        // empty. The counter rises only at free degrees, so held ones are passed over.
        for (int d = 1; d <= m.freiheitsgrade; ++d) {
            if (m.gleichungsnummern[static_cast<std::size_t>(d)] != 0) {
                EXPECT_EQ(m.gleichungsnummern[static_cast<std::size_t>(d)], ++erwartet);
            }
        }
        // Number 24 at degree 24 shows that nothing is held among the first four nodes, which the
        // reduction by 24 relies on.
        EXPECT_EQ(m.gleichungsnummern[24], 24);
        // The joints follow the beam elements.
        const int j = m.elementanzahl;
        // Joint rows stand directly behind the last element, at elementanzahl + 1 to + 4, so their
        // place moves with the crane type. Columns 1 and 2 are the two nodes, the same pairs that
        // gelenke returns.
        EXPECT_EQ(m.elementtabelle[static_cast<std::size_t>(j + 1)],
                  (std::array<int16_t, 4>{0, 5, 1, 3}));
        EXPECT_EQ(m.elementtabelle[static_cast<std::size_t>(j + 4)],
                  (std::array<int16_t, 4>{0, 8, 4, 3}));
    }
    Rahmenmodell m;
    // Crane codes run from 1 to 4 and guide codes from 0 to 2; the next value of each must be
    // refused by the return value.
    EXPECT_FALSE(rahmentopologie(m, core::zweiträgerkrantyp(5), 0, längen(0, 0)));
    EXPECT_FALSE(rahmentopologie(m, core::Krantyp::zweiträger, 3, längen(0, 0)));
}

// Guide nodes split an end-carriage element when the rollers lie inside the wheel base. With type
// 1, guide 1 and width 3000 on base 4000, element 9 runs 12 to 15 and element 3 goes on from 15 to
// 8. At width 4000 or more, or with guide code 0, element 3 keeps running from 12 to 8.
TEST(Rahmenmodell, ElementTablesAndGuidePointsInside) {
    auto knoten = [](const Rahmenmodell& m, int e) {
        return std::array<int, 3>{m.anfang(e), m.ende(e),
                                  m.elementtabelle[static_cast<std::size_t>(e)][3]};
    };
    const struct {
        int krantyp, führung;
        double führungspunkte, radstand;
        int element;
        std::array<int, 3> erwartet;
    } faelle[] = {
        {1, 0, 3000, 4000, 3, {12, 8, 2}},    {1, 0, 3000, 4000, 6, {9, 5, -2}},
        {1, 0, 3000, 4000, 12, {10, 14, -2}}, {1, 1, 3000, 4000, 3, {15, 8, 2}},
        {1, 1, 3000, 4000, 5, {7, 16, 2}},    {1, 1, 3000, 4000, 6, {13, 5, -2}},
        {1, 1, 3000, 4000, 8, {6, 14, -2}},   {1, 1, 3000, 4000, 9, {12, 15, 2}},
        {1, 1, 3000, 4000, 10, {16, 11, 2}},  {1, 1, 3000, 4000, 11, {9, 13, -2}},
        {1, 1, 3000, 4000, 12, {14, 10, -2}}, {1, 2, 4000, 4000, 3, {12, 8, 2}},
        {1, 2, 5000, 4000, 3, {12, 8, 2}},    {3, 2, 3000, 4000, 3, {15, 8, 2}},
        {2, 0, 3000, 4000, 4, {23, 22, 2}},   {2, 0, 3000, 4000, 7, {18, 19, -2}},
        {2, 0, 3000, 4000, 13, {5, 17, -2}},  {2, 0, 3000, 4000, 16, {20, 6, -2}},
        {2, 0, 3000, 4000, 17, {8, 24, 2}},   {2, 0, 3000, 4000, 20, {21, 7, 2}},
        {2, 1, 3000, 4000, 3, {15, 8, 2}},    {3, 0, 3000, 4000, 13, {19, 3, 1}},
        {3, 0, 3000, 4000, 14, {4, 20, 1}},   {3, 0, 3000, 4000, 15, {17, 1, 1}},
        {3, 0, 3000, 4000, 16, {2, 18, 1}},   {3, 0, 3000, 4000, 17, {17, 19, -2}},
        {3, 0, 3000, 4000, 18, {20, 18, 2}},  {4, 0, 3000, 4000, 1, {3, 4, 1}},
        {4, 0, 3000, 4000, 2, {1, 2, 1}},
    };
    for (const auto& f : faelle) {
        Rahmenmodell m;
        ASSERT_TRUE(rahmentopologie(m, core::zweiträgerkrantyp(f.krantyp), f.führung,
                                    längen(f.führungspunkte, f.radstand)));
        EXPECT_EQ(knoten(m, f.element), f.erwartet)
            << "Typ " << f.krantyp << " Führung " << f.führung << " Element " << f.element;
    }
}

// Girder 1 spans nodes 3 and 4, girder 2 nodes 1 and 2, so the joints to nodes 1 and 2 take 80 and
// the others 120. The offsets are read from index 1; the leading 0 is a filler.
TEST(Rahmenmodell, JointsTakeTheOffsetOfTheirGirder) {
    Rahmenmodell m;
    ASSERT_TRUE(rahmentopologie(m, core::Krantyp::zweiträgerAchtrad, 0, längen(0, 4000)));
    const double versatz[3] = {0, 120, 80};
    const auto g = m.gelenke(versatz);
    const struct {
        int i, j;
        double h;
    } erwartet[] = {{5, 1, 80}, {6, 3, 120}, {7, 2, 80}, {8, 4, 120}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(g[k].i, erwartet[k].i);
        EXPECT_EQ(g[k].j, erwartet[k].j);
        EXPECT_EQ(g[k].h, erwartet[k].h);
    }
    // The returned list counts from 0. Node 17, the first of the additional wheel nodes, follows
    // the four common ones, and the hold in y at node 13 comes last.
    const auto l = m.lager(0);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[4].knoten, 17);
    EXPECT_EQ(l[8].knoten, 13);
    EXPECT_EQ(l[8].art, 5);
}

// Guide rollers 150 beyond the wheels (guide width 4300, wheel base 4000) on outer parts of
// 350: their supports hold x 200 nearer the wheels, at nodes 13 and 16 towards -y, at 14 and
// 15 towards +y; the wheels and the y hold keep their nodes.
TEST(Rahmenmodell, GuideRollerSupportsStandWhereTheRollersDo) {
    // The offset is the outer part less the overhang of the rollers, 350 - (4300 - 4000) / 2 =
    // 200, and does not fall below 0: a part of 100 gives 100 - 150, hence 0.
    const auto l = längen(4300, 4000);
    EXPECT_DOUBLE_EQ(rollenversatz(1, l, 350), 200);
    EXPECT_DOUBLE_EQ(rollenversatz(2, l, 350), 200);
    EXPECT_DOUBLE_EQ(rollenversatz(0, l, 350), 0);  // wheel flanges
    EXPECT_DOUBLE_EQ(rollenversatz(1, l, 100), 0);  // the parts end before the rollers
    EXPECT_DOUBLE_EQ(rollenversatz(1, längen(4000, 4000), 100), 100);  // rollers at the wheels
    EXPECT_DOUBLE_EQ(rollenversatz(1, längen(3600, 4000), 200), 0);    // inside: at the nodes
    // Type 1 holds the third degree of a node, 3 the first and second, 4 the first and 5 the
    // second, as the held numbers 73, 74, 79, 85 and 91 in the first test show.
    const struct {
        int führung;
        std::vector<std::array<double, 3>> lager;  // node, type, y
    } fälle[] = {{1, {{9, 1, 0}, {10, 1, 0}, {11, 1, 0}, {12, 1, 0}, {13, 3, -200}, {14, 4, 200}}},
                 {2,
                  {{9, 1, 0},
                   {10, 1, 0},
                   {11, 1, 0},
                   {12, 1, 0},
                   {15, 4, 200},
                   {16, 4, -200},
                   {13, 5, -200}}}};
    for (const auto& f : fälle) {
        Rahmenmodell m;
        ASSERT_TRUE(rahmentopologie(m, core::Krantyp::zweiträger, f.führung, l));
        const auto lager = m.lager(rollenversatz(f.führung, l, 350));
        // The sizes must agree before the loop, which indexes both lists with the same s.
        ASSERT_EQ(lager.size(), f.lager.size());
        for (std::size_t s = 0; s < lager.size(); ++s) {
            EXPECT_EQ(lager[s].knoten, f.lager[s][0]) << f.führung << " " << s;
            EXPECT_EQ(lager[s].art, f.lager[s][1]) << f.führung << " " << s;
            EXPECT_EQ(lager[s].y, f.lager[s][2]) << f.führung << " " << s;
        }
    }
}

}  // namespace
}  // namespace torvel::rahmen
