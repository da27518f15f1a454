#include <gtest/gtest.h>

#include <cmath>

#include "project/compute/Nahtgruppe.h"
#include "project/tests/Nahtkasten.h"

using namespace torvel::project;

namespace {

// Single precision against a hand value: six significant digits.
void gleich(double ist, double soll, const char* was) {
    EXPECT_NEAR(ist, soll, std::abs(soll) * 2e-6 + 1e-15) << was;
}

Anschlussnahtwerte kasten() { return test::nahtkasten(); }

}  // namespace

TEST(Nahtgruppe, SymmetricBoxAgainstHandValues) {
    Nahtgruppe g;
    ASSERT_TRUE(anschlussquerschnitt(kasten(), false, g));
    // bo = bh = 300, uo = uu = (400 - 300) / 2 = 50, each flange weld 400 + 100 long.
    // A = 5·500 + 5·500 + (4 + 4)·1200 = 14600; a1·b1 = a2·b2: z = 0, zs = h/2 = 600.
    gleich(g.A, 14600, "A");
    gleich(g.zs, 600, "zs");
    // Iy = 2500·(600 + 2.5)² + 2500·600² + (1200³·8 + 5³·400 + 5³·400)/12
    //    = 907 515 625 + 900 000 000 + 1 152 008 333.3 = 2 959 523 958.3
    gleich(g.Iy, 2959523958.33, "Iy");
    // Iz = (5·400³ + 5·400³ + 2·4³·1200)/12 + (600/4)²·8·1200 + 2·5·(400³ - 300³)/12
    //    = 53 346 133.3 + 216 000 000 + 30 833 333.3 = 300 179 466.7
    gleich(g.Iz, 300179466.67, "Iz");
    const Nahttafel& P = g.P;
    for (int i = 1; i <= 10; ++i) gleich(P[i][1], 1.0 / 14600, "N");
    gleich(P[4][5], 602.5 / 2959523958.33, "My 4");
    gleich(P[8][5], 602.5 / 2959523958.33, "My 8");
    gleich(P[3][5], 597.5 / 2959523958.33, "My 3");
    gleich(P[1][5], -602.5 / 2959523958.33, "My 1");
    gleich(P[6][5], -597.5 / 2959523958.33, "My 6");
    EXPECT_EQ(P[9][5], 0);
    // Mz levers: b2/2 = 200, at the webs sb/2 + (4 + 4)/4 = 152.
    gleich(P[1][6], -200 / 300179466.67, "Mz 1");
    gleich(P[5][6], 200 / 300179466.67, "Mz 5");
    gleich(P[2][6], -152 / 300179466.67, "Mz 2");
    gleich(P[7][6], 152 / 300179466.67, "Mz 7");
    gleich(P[10][6], 152 / 300179466.67, "Mz 10");
    // Twice the cell: (1200 + 2.5 + 2.5)·(300 + 300 + 8) = 732 640; per web weld 4.
    gleich(P[2][4], 1 / (732640.0 * 4), "Mx");
    gleich(P[10][4], 1 / (732640.0 * 4), "Mx 10");
    // SU = 602.5·5·400/2 = 602 500; S9 = SU + (602/2)·4·602.5 = 1 327 910.
    gleich(P[2][3], 602500 / 2959523958.33 / 4, "Qz 2");
    gleich(P[6][3], -602500 / 2959523958.33 / 4, "Qz 6");
    gleich(P[9][3], 1327910 / 2959523958.33 / 4, "Qz 9");
    gleich(P[7][3], -602500 / 2959523958.33 / 4, "Qz 7");
    // Qy: w = 608/4 = 152 at 602.5.
    gleich(P[2][2], 152 * 602.5 / 300179466.67, "Qy 2");
    gleich(P[3][2], -152 * 602.5 / 300179466.67, "Qy 3");
    for (int i : {1, 4, 5, 8, 9, 10}) EXPECT_EQ(P[i][2], 0) << i;
    for (int i : {1, 4, 5, 8}) EXPECT_EQ(P[i][4], 0) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(P[i][0], 0) << i;
}

TEST(Nahtgruppe, The2025EditionScalesNormalStressesExceptTheBottomWeldsBending) {
    Nahtgruppe alt, neu;
    ASSERT_TRUE(anschlussquerschnitt(kasten(), false, alt));
    ASSERT_TRUE(anschlussquerschnitt(kasten(), true, neu));
    const double f = 0.70710678;
    for (int i = 1; i <= 10; ++i) {
        gleich(neu.P[i][1], f * alt.P[i][1], "N");
        gleich(neu.P[i][6], f * alt.P[i][6], "Mz");
        const bool oben = i == 3 || i == 4 || i == 7 || i == 8;
        gleich(neu.P[i][5], (oben ? f : 1) * alt.P[i][5], "My");
        for (int j : {2, 3, 4}) EXPECT_EQ(neu.P[i][j], alt.P[i][j]) << i << "," << j;
    }
}

TEST(Nahtgruppe, AsymmetricConnectionLowerThanTheWebWithCappedThroats) {
    Anschlussnahtwerte w;
    w.anschlussnaht = {8, 6, 235};
    w.ogurtbreite = 500, w.ugurtbreite = 300, w.ogurtdicke = 25, w.ugurtdicke = 10;
    w.anschlusshöhe = 900, w.steghöheanschluss = 1000, w.schottbreite = 260;
    w.stegdicke = 8, w.steg2dicke = 0;
    Nahtgruppe g;
    ASSERT_TRUE(anschlussquerschnitt(w, false, g));
    // Caps: a1 = min(8, 17.5) = 8, a2 = min(8, 7) = 7, a3 = a4 = min(6, 0.7·8) = 5.6 (the
    // second web takes the first's thickness). h = 900, uo = 120, uu = 20.
    // A = 8·740 + 7·340 + 11.2·900 = 5920 + 2380 + 10080 = 18380
    gleich(g.A, 18380, "A");
    // z = (8·500 - 7·300)·450/18380 = 46.51795; dO = 403.48205, dU = 496.51795
    gleich(g.zs, 496.5179543, "zs");
    // Iy = 5920·407.48205² + 2380·496.51795² + (900³·11.2 + 8³·500 + 7³·300)/12
    gleich(g.Iy, 2250137872.22, "Iy");
    // Iz = (8·500³ + 7·300³ + 2·5.6³·900)/12 + 130²·11.2·900 + (8·(500³-260³) + 7·(300³-260³))/12
    gleich(g.Iz, 346575009.07, "Iz");
    const Nahttafel& P = g.P;
    gleich(P[4][5], 407.4820457 / 2250137872.22, "My 4");
    gleich(P[3][5], 399.4820457 / 2250137872.22, "My 3");
    gleich(P[1][5], -500.0179543 / 2250137872.22, "My 1");
    gleich(P[2][5], -493.0179543 / 2250137872.22, "My 2");
    gleich(P[8][6], 250 / 346575009.07, "Mz 8");
    gleich(P[5][6], 150 / 346575009.07, "Mz 5");
    gleich(P[9][6], -132.8 / 346575009.07, "Mz 9");
    // Cell: (900 + 4 + 3.5)·(260 + 260 + 11.2) = 482 064.
    gleich(P[3][4], 1 / (482064.0 * 5.6), "Mx");
    // SU = (496.51795 + 3.5)·7·150 = 525 018.85; SO = 407.48205·8·250 = 814 964.09;
    // S9 = SU + ((496.51795 + 2.8)/2)·5.6·500.01795 = 1 224 089.09
    gleich(P[2][3], 525018.852 / 2250137872.22 / 5.6, "Qz 2");
    gleich(P[3][3], 814964.091 / 2250137872.22 / 5.6, "Qz 3");
    gleich(P[9][3], 1224089.090 / 2250137872.22 / 5.6, "Qz 9");
    // Qy: w = 531.2/4 = 132.8.
    gleich(P[6][2], 132.8 * 500.0179543 / 346575009.07, "Qy 6");
    gleich(P[7][2], -132.8 * 407.4820457 / 346575009.07, "Qy 7");
}

TEST(Nahtgruppe, InclinedWebsAndConnectionPlate) {
    // An outward lean counts as vertical; the webs still get longer by 1/cos.
    Anschlussnahtwerte senkrecht = kasten(), außen = kasten();
    außen.stegwinkel = 10;
    Nahtgruppe a, b;
    ASSERT_TRUE(anschlussquerschnitt(senkrecht, false, a));
    ASSERT_TRUE(anschlussquerschnitt(außen, false, b));
    const double k = 1 / std::cos(0.0174533 * 10);
    gleich(b.A, 5000 + 8 * 1200 * k, "A outward");
    // Straight webs: the same lever at the top and the bottom weld.
    EXPECT_EQ(b.P[3][6], b.P[2][6]);
    EXPECT_EQ(a.P[3][6], a.P[2][6]);

    // Inward by 5°, 200 lower than the web: t = tan(-5°) = -0.0874887,
    // bo = 300 + 2·1200·t = 90.027, bh = bo - 2·1000·t = 265.004.
    Anschlussnahtwerte innen = kasten();
    innen.stegwinkel = -5;
    innen.anschlusshöhe = 1000;
    Nahtgruppe c;
    ASSERT_TRUE(anschlussquerschnitt(innen, false, c));
    const double t = std::tan(-0.0174533 * 5), ki = 1 / std::cos(0.0174533 * 5);
    const double bo = 300 + 2 * 1200 * t, bh = bo - 2 * 1000 * t;
    // A = 5·(400 + 400 - bo) + 5·(400 + 100) + 8·1000·k
    gleich(c.A, 5 * (800 - bo) + 2500 + 8000 * ki, "A inward");
    // Mx: (1000 + 5)·(bo + bh + 8)
    gleich(c.P[2][4], 1 / (1005 * (bo + bh + 8) * 4), "Mx inward");
    // Mz at 3: sb/2 + 2 + h·t
    gleich(c.P[3][6], -(152 + 1000 * t) / c.Iz, "Mz 3 inward");

    // A connection plate of 4 caps the web welds at 2.8 in place of the webs' 10.
    Anschlussnahtwerte blech = kasten();
    blech.anschlussblechdicke = 4;
    Nahtgruppe d;
    ASSERT_TRUE(anschlussquerschnitt(blech, false, d));
    gleich(d.A, 5000 + 5.6 * 1200, "A plate");
}

TEST(Nahtgruppe, SingleGirderWeldedEndMatchesItsPublishedValues) {
    Endnahtwerte w;
    w.aF = 6, w.aS = 5, w.bo = w.bu = 300, w.to = w.tu = 20, w.hA = w.H = 1000;
    w.bi = 260, w.ts = 10;
    Nahtgruppe g;
    ASSERT_TRUE(nahtspannungen(w, false, g));
    gleich(g.A, 13960, "A");
    gleich(g.zs, 500, "zs");
    EXPECT_NEAR(g.Iy, 1.8293e9, 0.0001e9);
    EXPECT_NEAR(g.Iz, 2.3740e8, 0.0001e8);
    const Nahttafel& Q = g.P;
    EXPECT_NEAR(Q[7][1], 7.16332e-5, 1e-10);
    EXPECT_NEAR(Q[4][5], 2.74968e-7, 1e-12);
    EXPECT_NEAR(Q[1][5], -2.74968e-7, 1e-12);
    EXPECT_NEAR(Q[8][6], 6.31844e-7, 1e-12);
    EXPECT_NEAR(Q[2][4], 3.75108e-7, 1e-12);
    EXPECT_NEAR(Q[2][3], 4.94943e-5, 1e-10);
    Nahtgruppe n;
    ASSERT_TRUE(nahtspannungen(w, true, n));
    EXPECT_NEAR(n.P[7][1], 5.06523e-5, 1e-10);
    EXPECT_NEAR(n.P[4][5], 1.94432e-7, 1e-12);
    EXPECT_NEAR(n.P[8][6], 4.46781e-7, 1e-12);
    EXPECT_EQ(n.P[1][5], Q[1][5]);
    EXPECT_EQ(n.P[2][4], Q[2][4]);
    EXPECT_EQ(n.P[2][3], Q[2][3]);
    // The old edition caps a flange weld of 16 at 0.7·20 = 14; the torsion cell keeps 16.
    w.aF = 16;
    ASSERT_TRUE(nahtspannungen(w, false, g));
    EXPECT_NEAR(g.P[2][4], 1 / (2 * 1016.0 * 265 * 5), 1e-12);
    gleich(g.A, 2 * 330 * 14 + 10000, "A capped");
}

TEST(Nahtgruppe, SingleGirderZeroDivisorsGiveNoTable) {
    struct Fall {
        const char* name;
        void (*ändern)(Endnahtwerte&);
    };
    const Fall fälle[] = {
        {"web weld 0", [](Endnahtwerte& w) { w.aS = 0; }},
        {"all zero", [](Endnahtwerte& w) { w = Endnahtwerte{}; }},
        {"not a number", [](Endnahtwerte& w) { w.bo = std::nanf(""); }},
    };
    for (const Fall& f : fälle) {
        Endnahtwerte w;
        w.aF = 6, w.aS = 5, w.bo = w.bu = 300, w.to = w.tu = 20, w.hA = w.H = 1000;
        w.bi = 260, w.ts = 10;
        f.ändern(w);
        Nahtgruppe g;
        g.P[2][5] = 1;  // stale
        EXPECT_FALSE(nahtspannungen(w, false, g)) << f.name;
        EXPECT_FALSE(g.gültig) << f.name;
        for (int i = 1; i <= 10; ++i)
            for (int j = 0; j <= 6; ++j) EXPECT_EQ(g.P[i][j], 0) << f.name;
    }
}

TEST(Nahtgruppe, ZeroDivisorsGiveNoTable) {
    struct Fall {
        const char* name;
        void (*ändern)(Anschlussnahtwerte&);
    };
    const Fall fälle[] = {
        {"web weld 0", [](Anschlussnahtwerte& w) { w.anschlussnaht[1] = 0; }},
        {"negative web weld", [](Anschlussnahtwerte& w) { w.anschlussnaht[1] = -3; }},
        {"all zero", [](Anschlussnahtwerte& w) { w = Anschlussnahtwerte{}; }},
        {"web thickness 0 caps the weld to 0", [](Anschlussnahtwerte& w) { w.stegdicke = 0; }},
        {"not a number", [](Anschlussnahtwerte& w) { w.ogurtbreite = std::nanf(""); }},
    };
    for (const Fall& f : fälle) {
        Anschlussnahtwerte w = kasten();
        f.ändern(w);
        Nahtgruppe g;
        g.P[2][5] = 1;  // stale
        EXPECT_FALSE(anschlussquerschnitt(w, false, g)) << f.name;
        EXPECT_FALSE(g.gültig) << f.name;
        for (int i = 1; i <= 10; ++i)
            for (int j = 0; j <= 6; ++j) EXPECT_EQ(g.P[i][j], 0) << f.name;
    }
}
