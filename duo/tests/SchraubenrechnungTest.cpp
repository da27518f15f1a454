// The bolts of a connection computed without any print: coefficient tables, γRs and the
// governing tension resistance, each against a hand calculation.
#include <gtest/gtest.h>

#include "duo/compute/anschluss/Schraubenrechnung.h"

namespace torvel::duo::statik {
namespace {

// Three pairs at 100, 200, 300 mm, the two bolts of a pair 200 mm apart across the web.
Schraubennachweiswerte dreipaare() {
    Schraubennachweiswerte w;
    project::Anschlusswerte& a = w.anschluss;
    a.variante = 2;
    a.p = 3;
    a.koordinaten = {100, 200, 300};
    a.BL = 200;
    a.Ft1 = {120, 100};
    a.Ft2 = {130, 90};
    a.lochfaktor = 1.15f;
    return w;
}

TEST(Schraubenrechnung, PairsBesideTheWebShareTheForcesAndGiveGammaRs) {
    const Schraubennachweisergebnis e = schraubenrechnung(dreipaare());
    ASSERT_TRUE(e.gültig);
    // N on six bolts: 1 / 6 each. Mz across the web: each bolt at ±100 mm,
    // 100 / (6 · 100²) = 1 / 600 kN per N·m, the opposite side with the other sign.
    EXPECT_FLOAT_EQ(e.T[1][0], 1.0f / 6);
    EXPECT_FLOAT_EQ(e.T[1][5], -1.0f / 600);
    EXPECT_FLOAT_EQ(e.T[4][5], 1.0f / 600);
    // γRs = 1.1 · 1.15 = 1.265, in double from the single hole factor.
    EXPECT_DOUBLE_EQ(e.gammaRs, 1.1 * static_cast<double>(1.15f));
}

TEST(Schraubenrechnung, TheSmallerFirstResistanceGovernsATieTakesFt1) {
    struct Fall {
        float ft1, ft2;
        const char* name;
        float a, gruppe;  // the resistances taken (A, B, C1 | group)
    };
    for (const Fall& f :
         {Fall{120, 130, "Ft1,Rd", 120, 100}, Fall{120, 119.5f, "Ft2,Rd", 119.5f, 90},
          Fall{120, 120, "Ft1,Rd", 120, 100}}) {
        Schraubennachweiswerte w = dreipaare();
        w.anschluss.Ft1[0] = f.ft1, w.anschluss.Ft2[0] = f.ft2;
        const Schraubennachweisergebnis e = schraubenrechnung(w);
        EXPECT_EQ(e.rdtext, f.name) << f.ft2;
        EXPECT_EQ(e.FtRd[0], f.a) << f.ft2;
        EXPECT_EQ(e.FtRd[1], f.gruppe) << f.ft2;
    }
}

TEST(Schraubenrechnung, APatternWithoutLeverProvesNothingAndLeavesZeroTables) {
    // Beside the web one pair has no lever for My; in one plane two columns at distance 0
    // have none for Mz.
    struct Fall {
        const char* name;
        int16_t ktanschluss;
        int16_t p;
        float BL;
    };
    for (const Fall& f :
         {Fall{"one pair beside the web", 0, 1, 200}, Fall{"one plane, columns at 0", 1, 3, 0}}) {
        Schraubennachweiswerte w = dreipaare();
        w.ktanschluss = f.ktanschluss;
        w.anschluss.richtung = 1;
        w.anschluss.p = f.p;
        w.anschluss.koordinaten.resize(static_cast<std::size_t>(f.p));
        w.anschluss.BL = f.BL;
        const Schraubennachweisergebnis e = schraubenrechnung(w);
        EXPECT_FALSE(e.gültig) << f.name;
        for (const auto& t : {e.T, e.Q})
            for (const auto& zeile : t)
                for (float x : zeile) EXPECT_EQ(x, 0) << f.name;
        // The resistances are still taken for the print.
        EXPECT_EQ(e.rdtext, "Ft1,Rd") << f.name;
    }
}

}  // namespace
}  // namespace torvel::duo::statik
