#include <gtest/gtest.h>

#include "solo/compute/anschluss/Anschluss.h"

namespace torvel::solo::statik {
namespace {

// A bolted connection of kind 0: two bolt pairs 100 mm apart in columns 100 mm apart, an end
// carriage 300 mm high with 12 mm flanges and M20 bolts.
Anschlussgrundwerte geschraubt() {
    Anschlussgrundwerte d;
    d.hebel.ktanschluss = 0;
    d.hebel.kthöhe = 300;
    d.anschlussart = 1;
    d.bild = {2, 0, {50, 150}, {}, 100, 0};
    d.reihenlage = {50, 150};
    d.ogurtdickekt = 12;
    d.ugurtdickekt = 12;
    d.gitterwert7 = 20;
    d.gammarsbasis = 1.25f;
    d.ft1rd = {0, 120, 100};
    d.ft2rd = {0, 110, 140};
    d.anschlussnaht = {0, 9, 9, 200};
    d.t10 = 10;
    d.t12 = 8;
    d.tnaht3 = 12;
    return d;
}

// γRs, the governing resistance and the bolt tables of the pattern.
TEST(Anschlussvorbereitung, BoltedConnectionGivesItsFactorsAndResistances) {
    const Anschlussvorbereitung v = anschlussvorbereitung(geschraubt());
    // γRs = 1.1 · 1.25 = 1.375.
    EXPECT_FLOAT_EQ(v.gammars, 1.375f);
    // Ft1,Rd(1) = 120 > Ft2,Rd(1) = 110: Ft2,Rd governs, all its elements.
    EXPECT_EQ(v.zug.ftrdname, "Ft2,Rd");
    EXPECT_EQ(v.zug.ftrd[2], 140);
    ASSERT_TRUE(v.schraubengültig);
    // Each of the 2 · (2 + 0) bolts takes a quarter of N, Qy and Qz.
    EXPECT_FLOAT_EQ(v.schraubenfaktor1[1][0], 0.25f);
    EXPECT_FLOAT_EQ(v.schraubenfaktor1[2][1], 0.25f);
    EXPECT_FLOAT_EQ(v.schraubenfaktor1[3][2], 0.25f);
    // Kind 2 carries no shear in z.
    Anschlussgrundwerte d = geschraubt();
    d.hebel.ktanschluss = 2;
    EXPECT_FLOAT_EQ(anschlussvorbereitung(d).schraubenfaktor1[3][2], 0);
    // A single pair has no lever: no tables.
    d.bild = {1, 0, {50}, {}, 100, 0};
    EXPECT_FALSE(anschlussvorbereitung(d).schraubengültig);
    // A welded connection has no bolts.
    d = geschraubt();
    d.anschlussart = 4;
    EXPECT_FALSE(anschlussvorbereitung(d).schraubengültig);
}

// Before the 2025 edition the throats are limited on kinds 0 and 2: t12 raised to tnaht3 =
// 12, so a1 = 0.7 · 10 = 7 and a2 = 0.7 · 12 = 8.4; the 2025 edition and kind 1 keep them.
TEST(Anschlussvorbereitung, ThroatsAreLimitedBeforeThe2025EditionOnly) {
    struct Fall {
        int16_t ktanschluss;
        bool v2025;
        float a1, a2;
    };
    for (const Fall& f : {Fall{0, false, 7.0f, 8.4f}, Fall{2, false, 7.0f, 8.4f},
                          Fall{0, true, 9, 9}, Fall{1, false, 9, 9}}) {
        Anschlussgrundwerte d = geschraubt();
        d.hebel.ktanschluss = f.ktanschluss;
        d.v2025 = f.v2025;
        const Anschlussvorbereitung v = anschlussvorbereitung(d);
        EXPECT_FLOAT_EQ(v.anschlussnaht[1], f.a1) << f.ktanschluss << f.v2025;
        EXPECT_FLOAT_EQ(v.anschlussnaht[2], f.a2) << f.ktanschluss << f.v2025;
        EXPECT_EQ(v.anschlussnaht[3], 200);
    }
}

// The clear web height of kind 0: 300 − 12 − 12 − 20 = 256 mm; rows spanning 260 mm reach
// beyond it, 250 mm fit; the other kinds and a welded end are not checked.
TEST(Anschlussvorbereitung, BoltRowsBeyondTheClearWebHeightAreFlagged) {
    struct Fall {
        int16_t ktanschluss, anschlussart;
        float letzte;
        bool zuweit;
    };
    for (const Fall& f : {Fall{0, 1, 310, true}, Fall{0, 1, 300, false}, Fall{1, 1, 310, false},
                          Fall{0, 4, 310, false}}) {
        Anschlussgrundwerte d = geschraubt();
        d.hebel.ktanschluss = f.ktanschluss;
        d.anschlussart = f.anschlussart;
        d.reihenlage = {50, 150, f.letzte};
        EXPECT_EQ(anschlussvorbereitung(d).reihenzuweit, f.zuweit)
            << f.ktanschluss << " " << f.anschlussart << " " << f.letzte;
    }
}

}  // namespace
}  // namespace torvel::solo::statik
