/*
 * Checks how the computed static data of a sample crane becomes the input of the frame calculation
 * and of the wheel load calculation. Each test first has statikdatenjetzt fill d from the project
 * a, so changes to a must come before that call and changes to d after it. The results are then
 * compared partly with figures worked by hand and partly with the fields of d they come from.
 */
#include <gtest/gtest.h>

#include "duo/report/statik/Rahmeneingaben.h"
#include "duo/report/statik/tests/Beispielprojekt.h"

namespace torvel::duo::statik::test {
namespace {

TEST_F(Beispielprojekt, FrameInputOfTheSampleCrane) {
    ASSERT_FALSE(test::statikdatenjetzt(a, d));
    const rahmen::Rahmenargumente r = rahmeneingaben(d, true);
    EXPECT_EQ(r.krantyp, core::Krantyp::zweiträger);
    EXPECT_EQ(r.trägerquerschnittswerte, querschnittswerte(d));
    // Girder axes 1092.095238 + 1157.904762 apart; the joints offset by höhenversatz
    // 120 - 1236 - 50 + 691.88892 - 225 - 80.
    EXPECT_NEAR(r.trägerabstand, 2250, 1e-3);
    for (std::size_t g = 1; g <= 2; ++g) {
        SCOPED_TRACE(g);
        EXPECT_NEAR(r.anschlussversatz[g], -779.11108, 1e-3);
        EXPECT_FLOAT_EQ(r.windhöhe1[g], 1236);
        EXPECT_FLOAT_EQ(r.windhöhe2[g], 50);
        EXPECT_FLOAT_EQ(r.trägerbreite[g], d.träger[g].ogurtbreite);
        // Rail above the webs: 225 - 32.904762, mirrored for girder 2; load 50 + 1236 - zs.
        EXPECT_NEAR(r.exzentrizität[g], g == 1 ? 192.095238 : -257.904762, 1e-3);
        // With zs = 691.88892 this is 1286 - 691.88892 = 594.11108, the same for both girders.
        EXPECT_NEAR(r.angriffshöhe[g], 594.11108, 1e-3);
        EXPECT_FLOAT_EQ(r.trägerzusatzlast[g], d.träger[g].mgwsch);
        // The frame weighs the girder as the crane mass does: plates and diaphragms.
        EXPECT_GT(r.schottlast[g], 0);
        // The plate share is rebuilt from the area afx, so schottlast must supply exactly the rest
        // of metergewicht; diaphragms left out or counted twice fail here.
        EXPECT_NEAR(d.träger[g].afx * 7.85 * 9.81 / 1e6 + r.schottlast[g], d.träger[g].metergewicht,
                    1e-5);
    }
    // End carriage: wheel base 4000, guide 4300, lever 450 / 2 + 80.
    EXPECT_EQ(r.kopfträgerlängen[5], 4000);
    EXPECT_EQ(r.kopfträgerlängen[0], 4300);
    // Half the wheel base less the first girder's axis distance: 2000 - 1092.095238 = 907.904762.
    EXPECT_NEAR(r.kopfträgerlängen[1], 2000 - 1092.095238, 1e-3);
    EXPECT_DOUBLE_EQ(r.radhebel, 305);
    EXPECT_EQ(r.kopfträgerträgheit1, d.kt.Iykt);
    EXPECT_EQ(r.kopfträgerträgheit2, d.kt.Izkt);
    EXPECT_EQ(r.eigengewichtsfläche1, d.kt.Axkt);
    EXPECT_DOUBLE_EQ(r.trägerlänge, 18000);
    EXPECT_EQ(r.kraglänge1, 0);
    EXPECT_EQ(r.ktrbreite, d.kt.ktrbreite);
    EXPECT_EQ(r.radknotenmasse, d.kt.kranradmasse);
    EXPECT_TRUE(r.ohnewind);
    // The trolleys: axles and wheel loads by position set, gauge 1800.
    ASSERT_EQ(r.katzanzahl, 1);
    const Katzwerte& k = d.katzen.katzen[0];
    EXPECT_FLOAT_EQ(r.spurweite, 1800);
    for (int p = 1; p <= 3; ++p)
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(r.radposition(0, p, j), k.radort[j][p]);
    // Sets 1 and 2 must differ, or mixed-up sets could pass the comparison above.
    EXPECT_LT(r.radposition(0, 1, 1), r.radposition(0, 2, 1));
    // The index order turns round: the frame takes trolley, set, wheel, the trolley record wheel,
    // then set. Trolleys count from 0, sets and wheels from 1.
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(r.radlasten(0, 3, j), k.radlast[j][3]);
    EXPECT_EQ(r.katzhöhe[0], k.katzL7);
    EXPECT_EQ(r.lasthöhe[0], k.KatzL9);
}

TEST_F(Beispielprojekt, WindReachesTheFrameOnlyWhenAsked) {
    a.basis.halle = false;
    a.basis.windgeschwindigkeit = 20;
    a.basis.cwkran = 1.6f;
    a.basis.cwlast = 1.2f;
    a.basis.lastwindfläche = 6;
    ASSERT_FALSE(test::statikdatenjetzt(a, d));
    const rahmen::Rahmenargumente draussen = rahmeneingaben(d, d.basis.halle);
    EXPECT_FALSE(draussen.ohnewind);
    EXPECT_EQ(draussen.windgeschwindigkeit, 20);
    EXPECT_FLOAT_EQ(draussen.windbeiwert, 1.6f);
    EXPECT_FLOAT_EQ(draussen.lastwindbeiwert, 1.2f);
    EXPECT_EQ(draussen.lastwindfläche, 6);
    // The second argument alone decides: d still holds the outdoor wind values, yet true switches
    // the wind off.
    EXPECT_TRUE(rahmeneingaben(d, true).ohnewind);
}

TEST_F(Beispielprojekt, WheelLoadInputKeepsTheRecordWidthAndTheFirstTwoPositionSets) {
    ASSERT_FALSE(test::statikdatenjetzt(a, d));
    const double breite = d.kt.ktrbreite;
    // With a width of 0 the comparison after the reset would prove nothing.
    ASSERT_GT(breite, 0);
    d.kt.ktrbreite = 0;  // as a connection of type 1 leaves it
    const Radlasteingabe e = radlasteingabe(d);
    EXPECT_EQ(e.ktrbreite, breite);
    EXPECT_EQ(e.radstand, 4000);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(e.trägerlage[i], d.radabstand[i]);
    EXPECT_EQ(e.ktüberstand, d.kt.l2);
    EXPECT_EQ(e.ktendmasse, d.endmasse);
    EXPECT_EQ(e.trägergewicht[1], d.träger[1].metergewicht);
    const Katzwerte& k = d.katzen.katzen[0];
    for (std::size_t c = 1; c <= 2; ++c) {
        for (std::size_t j = 1; j <= 2; ++j) EXPECT_EQ(e.katzradort[0][c][j], k.radort[j][c]);
        for (std::size_t j = 1; j <= 12; ++j) EXPECT_EQ(e.katzradlast[0][c][j], k.radlast[j][c]);
    }
    // Guards the loop above against two equal sets, which would hide a swap.
    EXPECT_NE(e.katzradort[0][1][1], e.katzradort[0][2][1]);
}

}  // namespace
}  // namespace torvel::duo::statik::test
