// The wheel-load engine of the proofs, case by case against the lever rule by hand.
#include <gtest/gtest.h>

#include <numeric>

#include "duo/compute/radlastenberechnen/Radlastenberechnen.h"

namespace torvel::duo {
namespace {

using Tabelle = std::array<std::array<float, 9>, 3>;

// Span 20 000, wheel base 4 000, girders 1 500 and 1 300 from their wheels, end carriage
// 300 wide; girders 2 N/mm; no end carriage, rollers or drives unless a case sets them.
Radlasteingabe grund(int16_t krantyp = 1) {
    Radlasteingabe e;
    e.krantyp = core::zweiträgerkrantyp(krantyp);
    e.span = 20000;
    e.radstand = 4000;
    e.trägerlage = {0, 1500, 1300, 1500};
    e.ktrbreite = 300;
    e.trägergewicht = {0, 2, 2};
    e.antriebsindex = -1;
    return e;
}

float summe(const Tabelle& t, int c) { return std::accumulate(t[c].begin() + 1, t[c].end(), 0.0f); }

TEST(Radlastenberechnen, BrueckeAllein) {
    Radlasteingabe e = grund();
    e.Axkt = 10000;
    e.ktüberstand = 300;
    e.ktendmasse = 50;
    e.frmasse = 40;
    e.führung = 1;
    e.antriebsindex = 1;
    e.antriebsmasse = 200;
    Tabelle t{};
    ASSERT_TRUE(radlastenberechnen(t, e));
    EXPECT_EQ(t[1], t[2]);
    // Girders 2 · 2 N/mm · 19 700; end carriages (10 000 · 4 600 · 7.85e-6 + 100) · 9.81 / 2 per
    // wheel; rollers on R1.1 and R1.2; drives on R1.1 and R2.1.
    const double kt = (10000 * 4600 * 7.85e-6 + 100) * 9.81 / 2;
    EXPECT_NEAR(summe(t, 1), 2 * 2 * 19700 + 4 * kt + 2 * 40 * 9.81 + 2 * 200 * 9.81, 0.5);
    const double G = 2 * 19700 / 2.0;
    EXPECT_NEAR(t[1][1],
                (4000 - 1500) / 4000.0 * G + 1300 / 4000.0 * G + kt + 40 * 9.81 + 200 * 9.81, 0.05);
    EXPECT_NEAR(t[1][4], 1500 / 4000.0 * G + (4000 - 1300) / 4000.0 * G + kt, 0.05);
}

TEST(Radlastenberechnen, PunktmasseUndKatze) {
    Radlasteingabe e = grund();
    e.trägergewicht = {0, 0, 0};
    e.einzellasten = {{1, 1000, 0, 0}};
    Tabelle t{};
    radlastenberechnen(t, e);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_NEAR(t[c][1], 9810 * 2500 / 4000.0, 1e-2);
        EXPECT_NEAR(t[c][2], 9810 * 1500 / 4000.0, 1e-2);
        EXPECT_EQ(t[c][3], 0);
        EXPECT_EQ(t[c][4], 0);
    }
    // A trolley axle at x = 0 in case 1 and x = l in case 2: only side 1, then only side 2.
    e.einzellasten.clear();
    e.anzahlkatzen = 1;
    e.katzspur = 2000;
    e.katzradort[0][1] = {0, 0, 0};
    e.katzradort[0][2] = {0, 20000, 20000};
    // Loads on girder 1 only: own 10 + mean hoist 25 = 35 kN per wheel, its rail e = 1 000
    // from R1.1 of the pair: R1.1 carries 3 000 / 4 000 of both axles.
    for (int c = 1; c <= 2; ++c)
        e.katzradlast[0][c] = {0, 10, 10, 0, 0, 20, 20, 0, 0, 30, 30, 0, 0};
    radlastenberechnen(t, e);
    EXPECT_NEAR(t[1][1], 2 * 35000 * 3000 / 4000.0, 0.5);
    EXPECT_NEAR(t[1][2], 2 * 35000 * 1000 / 4000.0, 0.5);
    EXPECT_EQ(t[1][3] + t[1][4], 0);
    EXPECT_NEAR(t[2][3] + t[2][4], 2 * 35000, 0.5);
    EXPECT_EQ(t[2][1] + t[2][2], 0);
}

TEST(Radlastenberechnen, HaengekranUndAchtRaeder) {
    Radlasteingabe h = grund(3);
    h.kragarm1 = 1000;
    h.kragarm2 = 1000;
    h.Axkt = 10000;  // no end-carriage, roller or drive weight on a suspension crane
    h.frmasse = 40;
    h.führung = 1;
    h.zusatzradlast = {0, 1, 1, 1, 1};
    Tabelle t{};
    ASSERT_TRUE(radlastenberechnen(t, h));
    EXPECT_NEAR(summe(t, 1), 2 * 2 * 20000 + 4000, 0.5);
    EXPECT_NEAR(t[1][1] + t[1][2], t[1][3] + t[1][4], 1);

    Radlasteingabe a = grund(2);
    a.radstand = 6000;
    a.trägerlage = {0, 500, 500, 1000};
    a.antriebsindex = 1;
    a.antriebsmasse = 300;
    Tabelle t8{};
    radlastenberechnen(t8, a);
    EXPECT_NEAR(summe(t8, 1), 2 * 2 * 19700, 0.5);  // option 1 adds no drive on eight wheels
    a.antriebsindex = 3;
    radlastenberechnen(t8, a);
    EXPECT_NEAR(summe(t8, 1), 2 * 2 * 19700 + 8 * 300 * 9.81, 0.5);

    Radlasteingabe null = grund();
    null.span = 0;
    EXPECT_FALSE(radlastenberechnen(t, null));
    EXPECT_EQ(summe(t, 1), 0);
}

}  // namespace
}  // namespace torvel::duo
