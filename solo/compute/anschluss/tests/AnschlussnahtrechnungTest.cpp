#include <gtest/gtest.h>

#include "solo/compute/anschluss/Anschlussnahtrechnung.h"

namespace torvel::solo::statik {
namespace {

// A bolted girder end with straight webs: flanges 200 × 20, webs 10 thick, 100 apart, girder
// and connection 300 high, flange welds 5, web welds 4. The outer runs are the flange widths,
// the inner runs u = (200 − 100 − 10)/2 = 45 on either side, so each flange weld is
// 200 + 2 · 45 = 290 long.
Anschlussspannungswerte kasten() {
    Anschlussspannungswerte e;
    e.ktanschluss = 0;
    e.anschlussart = 1;
    e.aF = 5, e.aS = 4, e.aA = 0;
    e.HS = 300, e.kthöhe = 250;
    e.bo = 200, e.bu = 200, e.to = 20, e.tu = 20, e.bi = 100, e.ts = 10, e.stegwinkel = 0;
    e.H = 300;
    e.z = 77;
    return e;
}

// A = aO·lO + aU·lU + 2·aw·h, centroid above the bottom weld
// zs = h/2 + (aO·bO − aU·bU)·(h/2)/A, unit stress from N = f/A (f = 1, 2025: 1/√2).
TEST(Anschlussnahtergebnis, WeldGroupFollowsTheConnectionAndGirder) {
    struct Fall {
        const char* name;
        void (*ändern)(Anschlussspannungswerte&);
        float A, zs, hw, f;
    };
    const Fall fälle[] = {
        // 5·290 + 5·290 + 2·4·300 = 5300, symmetric: zs = 150.
        {"symmetric", [](Anschlussspannungswerte&) {}, 5300, 150, 300, 1},
        // Top 300 wide: u = (300 − 110)/2 = 95, lO = 490; A = 2450 + 1450 + 2400 = 6300,
        // zs = 150 + (1500 − 1000)·150/6300 = 161.905: the top flange is the top one.
        {"wider top flange", [](Anschlussspannungswerte& e) { e.bo = 300; }, 6300, 161.90476f, 300,
         1},
        // Welded end: the end carriage's 250 instead of HS; A = 2900 + 8·250 = 4900, zs = 125.
        {"welded end", [](Anschlussspannungswerte& e) { e.anschlussart = 4; }, 4900, 125, 250, 1},
        // Connection lower than the girder: h = 260; A = 2900 + 8·260 = 4980, zs = 130.
        {"lower connection", [](Anschlussspannungswerte& e) { e.HS = 260; }, 4980, 130, 260, 1},
        // Top flange 5 thick caps its weld at 3.5: A = 1015 + 1450 + 2400 = 4865,
        // zs = 150 + (700 − 1000)·150/4865 = 140.750.
        {"thin top flange", [](Anschlussspannungswerte& e) { e.to = 5; }, 4865, 140.75026f, 300, 1},
        // Web weld 8 capped at 0.7·ts = 7: A = 2900 + 14·300 = 7100.
        {"web weld capped", [](Anschlussspannungswerte& e) { e.aS = 8; }, 7100, 150, 300, 1},
        // A 12 mm web connection weld sets the cap to 0.7·12 = 8.4: aw = 8, A = 2900 + 4800.
        {"web connection weld", [](Anschlussspannungswerte& e) { e.aS = 8, e.aA = 12; }, 7700, 150,
         300, 1},
        // 2025 edition: no caps, so the 5 mm top weld stays; A = 5300, f = 1/√2.
        {"2025 edition", [](Anschlussspannungswerte& e) { e.to = 5, e.v2025 = true; }, 5300, 150,
         300, 0.70710678f},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Anschlussspannungswerte e = kasten();
        fall.ändern(e);
        const Anschlussnahtergebnis r = anschlussnahtrechnung(e);
        ASSERT_TRUE(r.gültig);
        EXPECT_FLOAT_EQ(r.hw, fall.hw);
        EXPECT_NEAR(r.zc, fall.zs, 1e-3);
        for (int punkt : {1, 4, 9, 10}) EXPECT_FLOAT_EQ(r.P[punkt][1], fall.f / fall.A);
    }
}

// No weld group: the connection of kind 1, or a web weld of 0 that leaves the group without
// webs. The table stays zero and the axis point is the girder's.
TEST(Anschlussnahtergebnis, WithoutWeldGroupTheGirderAxisIsTaken) {
    struct Fall {
        const char* name;
        void (*ändern)(Anschlussspannungswerte&);
    };
    const Fall fälle[] = {
        {"connection kind 1", [](Anschlussspannungswerte& e) { e.ktanschluss = 1; }},
        {"no web weld", [](Anschlussspannungswerte& e) { e.aS = 0; }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Anschlussspannungswerte e = kasten();
        e.HS = 280;
        fall.ändern(e);
        const Anschlussnahtergebnis r = anschlussnahtrechnung(e);
        EXPECT_FALSE(r.gültig);
        EXPECT_EQ(r.zc, 77);
        // The web height is the lower of connection and girder height all the same.
        EXPECT_EQ(r.hw, 280);
        for (const auto& zeile : r.P)
            for (float x : zeile) EXPECT_EQ(x, 0);
    }
}

}  // namespace
}  // namespace torvel::solo::statik
