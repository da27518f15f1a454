// The contact formulas against values worked by hand: pi = 3.141592, E 210000 N/mm² with
// nu 0.3 (steel), 191500 N/mm² with nu 0.28 (cast iron), forces in kN.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumberFormat.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::project {
namespace {

// As the report prints a force.
std::string kraft(float v) { return core::formatMaskSingle(v, "#####.0#"); }

TEST(Punktkontaktwiderstand, SmallerOfWheelAndRailTerm) {
    struct Fall {
        int werkstoff;
        float hbwRad, hbwSchiene, f1, f2;
        bool querzahlRadAuchSchiene;
        double frd;
        const char* text;
    } fälle[] = {
        // Wheel (7·300)²/1.1 = 4009090.91; ·π·0.91·50·400/210000/1000 = 1091.560; the rail
        // with 350 gives 1485.735.
        {0, 300, 350, 1, 1, false, 1091.5604, "1091.56"},
        // The rail with 300 now, times f2: 0.9·1091.5604 = 982.404.
        {0, 400, 300, 1, 0.9f, false, 982.4044, "982.4"},
        // f1 enters like f2: 0.85·1091.5604 = 927.826.
        {0, 300, 350, 0.85f, 1, false, 927.8264, "927.83"},
        // Cast iron: (7·220)²/1.1 = 2156000; ·π·(1 − 0.28²)·50·400/191500/1000 = 651.932; the
        // rail (350) with nu 0.3 gives 1629.266.
        {1, 220, 350, 1, 1, false, 651.9319, "651.93"},
        // Cast iron, rail governs: (7·300)²/1.1·π·0.91·20000/191500/1000 = 1197.011; with the
        // wheel's nu 0.28 in the rail term as well 1212.270.
        {1, 400, 300, 1, 1, false, 1197.0114, "1197.01"},
        {1, 400, 300, 1, 1, true, 1212.2700, "1212.27"},
        // Hardened steel: 4.2·(420/0.6) = 2940 = 7·420, so the same as steel: the wheel
        // 2940²/1.1·π·0.91·20000/210000/1000 = 2139.458 is above the rail's 1091.560.
        {2, 420, 300, 1, 1, false, 1091.5604, "1091.56"},
        {2, 250, 400, 1, 1, false, 758.0281, "758.03"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.text);
        const float frd = punktkontaktwiderstand(f.werkstoff, 400, f.hbwRad, f.hbwSchiene, 50, f.f1,
                                                 f.f2, f.querzahlRadAuchSchiene);
        EXPECT_NEAR(frd, f.frd, 2e-3);
        EXPECT_EQ(kraft(frd), f.text);
    }
    // Nothing to bear: zero width or zero hardness.
    EXPECT_EQ(punktkontaktwiderstand(0, 400, 300, 350, 0, 1, 1), 0.0f);
    EXPECT_EQ(punktkontaktwiderstand(0, 400, 300, 0, 50, 1, 1), 0.0f);
}

// A trolley wheel on the angle trolley's rail, 50 mm wide with edge radius r3 and W = 40, steel
// D = 200 on a rail of HBW 146: b = 50 − 2·r3, f1 = (0.15·r3/W + 0.58)/0.7 for line contact
// (r3/W between 0.1 and 0.8), f2 from the table row of the tolerance class and the bearing.
TEST(Katzradwiderstand, FactorsAndWidthFromTheWheelAndRail) {
    struct Fall {
        int kontaktart, toleranzklasse, lagerung;
        float randradius, hbwRad;
        double frd;
        const char* text;
    } fälle[] = {
        // r3 5: b 40, f1 0.855357, f2 0.9; the rail (7·146)²/1.1·π·0.91·40·200/210000/1000 times
        // 0.9·0.855357 = 79.609 is below the wheel's (210) 164.700.
        {0, 1, 0, 5, 210, 79.6088, "79.61"},
        // Point contact: f1 = f2 = 1, 79.6088/0.769821 = 103.412.
        {1, 1, 0, 5, 210, 103.4120, "103.41"},
        // r3 10: b 30, f1 (0.0375 + 0.58)/0.7 = 0.882143; class 3 on a self-aligning wheel
        // f2 0.95: 64.997.
        {0, 3, 2, 10, 210, 64.9972, "65.0"},
        // A soft wheel (120) governs: 53.780.
        {0, 1, 0, 5, 120, 53.7796, "53.78"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.text);
        Katzradkontakt k;
        k.kontaktart = f.kontaktart;
        k.toleranzklasse = f.toleranzklasse;
        k.lagerung = f.lagerung;
        k.randradius = f.randradius;
        k.W = 40;
        k.b = winkelkontaktbreite(50, f.randradius);
        k.D = 200;
        k.hbwRad = f.hbwRad;
        k.hbwSchiene = 146;
        const float frd = katzradwiderstand(k);
        EXPECT_NEAR(frd, f.frd, 2e-3);
        EXPECT_EQ(kraft(frd), f.text);
    }
}

TEST(Linienkontaktwiderstand, RailAndWheelReferenceForces) {
    struct Fall {
        int werkstoff;
        float hbwRad;
        double schiene, rad;
        const char *textSchiene, *textRad;
    } fälle[] = {
        // Rail (3·350)²·π·0.91·50·400/210000/1000 = 300.179, wheel (3·300)² ... = 220.540.
        {0, 300, 300.1791, 220.5398, "300.18", "220.54"},
        // Cast iron: the rail with E 191500 but nu 0.3: 300.179·210000/191500 = 329.178; the
        // wheel (3·220)²·π·(1 − 0.28²)·20000/191500/1000 = 131.717.
        {1, 220, 329.1781, 131.7169, "329.18", "131.72"},
        // Hardened steel: 1.8·(500/0.6) = 1500 = 3·500: 1500²·π·0.91·20000/210000/1000.
        {2, 500, 300.1791, 612.6104, "300.18", "612.61"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.werkstoff);
        float schiene = -1, rad = -1;
        linienkontaktwiderstand(schiene, rad, f.werkstoff, f.hbwRad, 350, 400, 50);
        EXPECT_NEAR(schiene, f.schiene, 1e-3);
        EXPECT_NEAR(rad, f.rad, 1e-3);
        EXPECT_EQ(kraft(schiene), f.textSchiene);
        EXPECT_EQ(kraft(rad), f.textRad);
    }
}

TEST(Schubtiefe, LineAndPointContactAsText) {
    struct Fall {
        int kontaktart, werkstoff;
        float F;
        const char* zm;
    } fälle[] = {
        // Line: X = 100·π·1000·400·0.91/50/210000 = 10.8908, zm = 0.5·√X = 1.65006.
        {0, 0, 100, "1.650"},
        {0, 2, 100, "1.650"},
        // Cast iron: X = 100·π·1000·400·(1 − 0.28²)/50/191500 = 12.0950, zm = 1.73891.
        {0, 1, 100, "1.739"},
        // Point, rk 300: s = 1/300 + 2/400 = 0.0083333, X = 100000·0.91/210000/s = 52.0,
        // zm = 0.68·52^(1/3) = 2.53811.
        {1, 0, 100, "2.538"},
        {1, 2, 100, "2.538"},
        // Cast iron point contact keeps nu 0.3: X = 100000·0.91/191500/s = 57.0235,
        // zm = 2.61734.
        {1, 1, 100, "2.617"},
        // Four times the force: line √4 = 2 times, 3.300; point 4^(1/3) = 1.5874 times, 4.029.
        {0, 0, 400, "3.300"},
        {1, 0, 400, "4.029"},
        // No force, no depth.
        {0, 0, 0, "0.000"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zm);
        EXPECT_EQ(schubtiefe(f.kontaktart, 50, f.F, 400, 300, f.werkstoff), f.zm);
    }
}

TEST(Schubtiefe, NoDepthWithoutItsDivisorsOrWithANegativeForce) {
    EXPECT_EQ(schubtiefe(0, 0, 100, 400, 300, 0), "");       // b = 0, line contact
    EXPECT_EQ(schubtiefe(1, 0, 100, 400, 300, 0), "2.538");  // point contact needs no b
    EXPECT_EQ(schubtiefe(1, 50, 100, 400, 0, 0), "");        // rk = 0
    EXPECT_EQ(schubtiefe(1, 50, 100, 0, 300, 0), "");        // Dw = 0
    EXPECT_EQ(schubtiefe(1, 50, 100, 400, -200, 0), "");     // 1/rk + 2/Dw = 0
    EXPECT_EQ(schubtiefe(0, 50, -100, 400, 300, 0), "");
    EXPECT_EQ(schubtiefe(1, 50, -100, 400, 300, 0), "");
}

TEST(Schräglaufwinkel, SkewAngleByGuideAndTravelKind) {
    struct Fall {
        int fahrart, führungsart;
        float spiel, radstand, bh, führungsweite, toleranz;
        double ff3;
    } fälle[] = {
        // Crane wheels, flanges: t 10; 10 is not above 13.33, so g = 10; alpha = 10/4000 +
        // 0.1·50/4000 + 0.001 + 0.0015 = 0.00625, ff3 = 0.8^(1/3).
        {1, 0, 10, 4000, 50, 0, 1, 0.9283178},
        // x = 20: g = 15, alpha = 0.0075, ff3 = (2/3)^(1/3).
        {1, 0, 20, 4000, 50, 0, 1, 0.8735805},
        // Long wheel base: alpha = 0.00325, ff3 = 1.
        {1, 0, 10, 20000, 50, 0, 1, 1},
        // Guide rollers, crane: t 5, g = 5, alpha = 5/3000 + 0.03·50/3000 + 0.0025 = 0.0046667.
        {1, 1, 4, 0, 50, 3000, 1, 1},
        // Guide rollers over a shorter width: alpha = 5/1000 + 0.0015 + 0.0025 = 0.009,
        // ff3 = (5/9)^(1/3) = 0.8220707.
        {1, 2, 4, 9999, 50, 1000, 1, 0.8220707},
        // Trolley wheels, flanges: t 4; x 6 is above 5.33: g = 4.5; alpha = 4.5/1500 +
        // 0.1·40/1500 + 0.003 + 0.0015 = 0.0101667, ff3 = 0.7893394.
        {2, 0, 6, 1500, 40, 0, 3, 0.7893394},
        // Trolley guide rollers: t 2, g = 2; alpha = 2/500 + 0.03·40/500 + 0.0035 = 0.0099,
        // ff3 = (0.005/0.0099)^(1/3) = 0.7963640.
        {2, 1, 1, 1500, 40, 500, 2, 0.7963640},
        // alpha is 0.005 only after rounding to single precision: 5/2000 = 0.0025 and
        // 0.03·1e-6/2000 is below its last place, so ff3 is exactly 1.
        {1, 1, 0, 0, 1e-6f, 2000, 1, 1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.fahrart << "/" << f.führungsart << " x " << f.spiel);
        const auto ff3 = schräglaufwinkel(f.fahrart, f.führungsart, f.spiel, f.radstand, f.bh,
                                          f.führungsweite, f.toleranz);
        ASSERT_TRUE(ff3.has_value());
        if (f.ff3 == 1)
            EXPECT_EQ(*ff3, 1.0);
        else
            EXPECT_NEAR(*ff3, f.ff3, 1e-6);
    }
}

TEST(Schräglaufwinkel, NoFactorWithoutReferenceLength) {
    EXPECT_FALSE(schräglaufwinkel(1, 0, 10, 0, 50, 3000, 1).has_value());
    EXPECT_FALSE(schräglaufwinkel(2, 1, 2, 4000, 0, 0, 1).has_value());
    // The other length may be 0.
    EXPECT_TRUE(schräglaufwinkel(1, 0, 10, 4000, 50, 0, 1).has_value());
}

TEST(Führungsrollenkraft, LargestMomentOverWidthSharedByTheRollers) {
    // Largest |M| of moments 1 to 4 is 30000 kN mm (moments 5 and 6 do not count):
    // 30000 / 3000 / 2 = 5 kN, over a width of -3000 as |M / w| also 5 kN, as |M| / w every
    // quotient is negative and the force 0.
    const std::array<float, 7> mdreh{0, 12000, -30000, 8000, 25000, 90000, 90000};
    const float unendlich = INFINITY;
    struct Fall {
        std::array<float, 7> m;
        float weite, anzahl;
        bool momentbetrag;
        std::optional<float> F;
    };
    const Fall fälle[] = {
        {mdreh, 3000, 2, true, 5.0f},
        {mdreh, 3000, 2, false, 5.0f},
        {mdreh, 3000, 1, false, 10.0f},
        {mdreh, -3000, 2, true, 0.0f},
        {mdreh, -3000, 2, false, 5.0f},
        {mdreh, 0, 2, true, std::nullopt},
        {mdreh, 0, 2, false, std::nullopt},
        {mdreh, 3000, 0, false, std::nullopt},
        {{0, unendlich, 0, 0, 0, 0, 0}, 3000, 2, true, std::nullopt},
        {{0, unendlich, 0, 0, 0, 0, 0}, 3000, 2, false, std::nullopt},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.weite << " " << f.anzahl << " " << f.momentbetrag);
        const auto F = führungsrollenkraft(f.m, f.weite, f.anzahl, f.momentbetrag);
        ASSERT_EQ(f.F.has_value(), F.has_value());
        if (F) {
            EXPECT_FLOAT_EQ(*f.F, *F);
        }
    }
}

TEST(Kranradkraft, LargestLoadOfTheRowAndTheSuspensionCranesShare) {
    // Wheels 1 to 3 of a table of 4 wheels and 3 rows; wheel 0, row 0 and wheel 4 do not count
    // where only 3 wheels are asked for.
    const std::array<std::array<float, 3>, 5> last{
        {{99, 99, 99}, {99, 10, 40}, {99, 30, 20}, {99, 20, 35}, {99, 80, 80}}};
    struct Fall {
        std::size_t räder, zeile;
        bool hänge;
        float ktl10, F;
    };
    const Fall fälle[] = {
        {3, 1, false, 0, 30},  // max(10, 30, 20)
        {3, 2, false, 5, 40},  // max(40, 20, 35); ktl10 only counts for a suspension crane
        {4, 1, false, 0, 80},  {3, 1, true, 0, 15},  // 30 / 2
        {3, 1, true, 5, 7.5f},                       // 30 / 2 / 2
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.räder << " " << f.zeile << " " << f.hänge);
        EXPECT_FLOAT_EQ(f.F, kranradkraft(last, f.räder, f.zeile, f.hänge, f.ktl10));
    }
}

// A steel wheel D 400, HBW 300, on a steel rail of HBW 210 with edge radius 4, wheel flanges
// with a clearance of 10 over a base of 2000, tolerance class 0, sc 0.4 (wheel) and 0.5
// (rail), design force 100 kN. By hand on a rail head of 60: b = 60 − 2·4 = 52, rail
// 0.91·52·400·π·630²/210000/1000 = 112.387, wheel ×900²/630² = 229.36; ff3: g = 0.75·10 = 7.5
// (10 > 4/3·4), α = 7.5/2000 + 0.1·60/2000 + 0.0015 = 0.00825, ff3 = (0.005/α)^(1/3) = 0.84626;
// FRd,f = F/1.1/sc^0.3·ff3: rail 112.387/1.1/0.81225·0.84626 = 106.45, wheel 232.28: passes.
// On a head of 50: b 42, rail 90.774, α 0.00775, ff3 0.86408, rail 87.79 < 100: fails. The
// suspension crane's wheel runs on its own width 52 whatever bh, without the rail's term in
// ff3: α 0.00525, ff3 0.98387, rail 123.76, wheel 270.05. No head width: no limit, the proof fails.
TEST(Katzradermuedung, LimitsFromTheGirdersRailHead) {
    Katzradermüdungsnachweis n;
    Katzradermüdungseingaben& e = n.e;
    e.hbwRad = 300, e.hbwSchiene = 210, e.D = 400, e.B = 52, e.r3w = 2, e.r3 = 4;
    e.spiel = 10, e.führungsbasis = 2000, e.scRad = 0.4f, e.scSchiene = 0.5f;
    n.F = 100;
    struct Fall {
        bool schieneaufträger;
        std::optional<float> bh;
        float fft, schiene, rad;
        bool erfüllt;
    } fälle[] = {
        {true, 60, 0.84626f, 106.45f, 232.28f, true},
        {true, 50, 0.86408f, 87.79f, 191.56f, false},
        {false, 50, 0.98387f, 123.76f, 270.05f, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.bh.value_or(0));
        e.schieneaufträger = f.schieneaufträger;
        const Katzradermüdungsgrenzen g = katzradermüdungsgrenzen(e, f.bh);
        EXPECT_NEAR(g.fft, f.fft, 1e-4);
        ASSERT_TRUE(g.FRdschiene && g.FRdrad);
        EXPECT_NEAR(*g.FRdschiene, f.schiene, 0.02);
        EXPECT_NEAR(*g.FRdrad, f.rad, 0.05);
        EXPECT_EQ(*g.kleinere(), *g.FRdschiene);
        EXPECT_EQ(n.erfüllt(f.bh), f.erfüllt);
    }
    e.schieneaufträger = true;
    EXPECT_FALSE(katzradermüdungsgrenzen(e, std::nullopt).kleinere());
    EXPECT_FALSE(n.erfüllt(std::nullopt));
    n.F.reset();
    EXPECT_FALSE(n.erfüllt(60));  // a force that cannot be formed fails
}

}  // namespace
}  // namespace torvel::project
