// The governing trolley wheel of a girder, worked by hand from the wheel loads.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "duo/compute/traeger/Huellkurven.h"

namespace torvel::duo::statik {
namespace {

using project::Katzwerte;

// Wheel loads 1..12 of set 3: own weight wheels 1..4, hoist load case 1 and case 2.
Katzwerte katze(std::array<float, 12> last, float fi2, float D = 400) {
    Katzwerte k;
    for (int w = 1; w <= 12; ++w) k.radlast[w][3] = last[w - 1];
    k.fi2 = fi2;
    k.katzraddm = D;
    k.katzL7 = 800;
    k.KatzL9 = 1000;
    return k;
}

// Own weight 10 12 11 9, hoist case 1: 20 25 18 22, case 2: 15 30 14 16; φ2 1.2.
// Bridge 1: (1,5) 10 + 1.2·20 = 34, (1,9) 28, (2,6) 12 + 1.2·25 = 42, (2,10) 12 + 1.2·30 = 48:
//   wheel 2 with case 2, G 12, G' 9 (wheel 4), Q 30, Q' 16 (row 12).
// Bridge 2: (3,7) 11 + 1.2·18 = 32.6, (3,11) 27.8, (4,8) 9 + 1.2·22 = 35.4, (4,12) 28.2:
//   wheel 4 with case 1, G 9, G' 12 (wheel 2), Q 22, Q' 25 (row 6).
const Katzwerte beispiel = katze({10, 12, 11, 9, 20, 25, 18, 22, 15, 30, 14, 16}, 1.2f);
constexpr float spur = 2000;

TEST(Huellkurven, MassgebendesRadUndVorzeichenJeBruecke) {
    struct Fall {
        bool flansch;
        int16_t brücke;
        float G, Q, dG, dQ;
    };
    // ΔG = 800 · (G + G') / (9.81 · 2000), ΔQ = 1000 · (Q + Q') / (9.81 · 2000); top flange:
    // bridge 2 negative, bottom flange: bridge 1 negative.
    const double n = 9.81 * 2000;
    const Fall fälle[] = {
        {false, 1, 12, 30, float(800 * 21 / n), float(1000 * 46 / n)},
        {false, 2, 9, 22, float(-800 * 21 / n), float(-1000 * 47 / n)},
        {true, 1, 12, 30, float(-800 * 21 / n), float(-1000 * 46 / n)},
        {true, 2, 9, 22, float(800 * 21 / n), float(1000 * 47 / n)},
    };
    const std::vector<Katzwerte> katzen{beispiel};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "flansch " << f.flansch << " brücke " << f.brücke);
        const Maßgebendesrad m = f.flansch ? hüllkurveflansch(f.brücke, katzen, spur)
                                           : hüllkurveträger(f.brücke, katzen, 50, 20, spur);
        EXPECT_EQ(m.k, 0);
        EXPECT_EQ(m.D, 400);
        EXPECT_EQ(m.G, f.G);
        EXPECT_EQ(m.Q, f.Q);
        EXPECT_NEAR(m.dG, f.dG, 1e-6);
        EXPECT_NEAR(m.dQ, f.dQ, 1e-6);
        EXPECT_EQ(m.s, 1);
    }
}

TEST(Huellkurven, GleicheSummenNimmtDasFruehere) {
    // Trolley 0: (1,5) 10 + 20 = 30 and (2,6) 20 + 10 = 30 with φ2 1; the first candidate.
    // Trolley 1 reaches 30 as well (D 500) and does not govern; trolley 2 with 31 does.
    const Katzwerte t0 = katze({10, 20, 0, 0, 20, 10, 0, 0, 0, 0, 0, 0}, 1, 400);
    const Katzwerte t1 = katze({5, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0}, 1, 500);
    const Katzwerte t2 = katze({0, 0, 0, 0, 0, 0, 0, 0, 0, 31, 0, 0}, 1, 630);
    for (bool flansch : {false, true}) {
        SCOPED_TRACE(flansch);
        const auto wahl = [&](const std::vector<Katzwerte>& k) {
            return flansch ? hüllkurveflansch(1, k, spur) : hüllkurveträger(1, k, 0, 0, spur);
        };
        Maßgebendesrad m = wahl({t0, t1});
        EXPECT_EQ(m.k, 0);
        EXPECT_EQ(m.D, 400);
        EXPECT_EQ(m.G, 10);
        EXPECT_EQ(m.Q, 20);
        m = wahl({t0, t1, t2});
        EXPECT_EQ(m.k, 2);
        EXPECT_EQ(m.D, 630);
        EXPECT_EQ(m.G, 0);
        EXPECT_EQ(m.Q, 31);
    }
}

TEST(Huellkurven, Lastlaenge) {
    struct Fall {
        float D, schiene, gurt, l;
    };
    const Fall fälle[] = {
        {600, 50, 20, 50 + 2 * (50 + 20)},  // 0.1 · 600 = 60, limited to 50
        {400, 50, 20, 40 + 2 * (50 + 20)},
        {500, 0, 0, 50},
        {400, 30, 12.5f, 40 + 2 * (30 + 12.5f)},
    };
    for (const Fall& f : fälle) {
        const std::vector<Katzwerte> k{katze({10, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0}, 1, f.D)};
        EXPECT_FLOAT_EQ(hüllkurveträger(1, k, f.schiene, f.gurt, spur).l, f.l) << f.D;
    }
}

TEST(Huellkurven, HaengendeKatzeZaehltDieHalbeHublast) {
    // Trolley 0 hangs on both flanges: 10 + 0.5 · 40 = 30 against trolley 1's 10 + 25 = 35.
    Katzwerte hängend = katze({10, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0}, 1, 400);
    hängend.katzLa = 300;
    const Katzwerte stehend = katze({10, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0}, 1, 500);
    Maßgebendesrad m = hüllkurveflansch(1, std::vector{hängend, stehend}, spur);
    EXPECT_EQ(m.k, 1);
    EXPECT_EQ(m.s, 1);
    EXPECT_EQ(hüllkurveträger(1, std::vector{hängend, stehend}, 0, 0, spur).k, 0);
    // Alone it governs with its full hoist load as Q and the share 0.5.
    m = hüllkurveflansch(1, std::vector{hängend}, spur);
    EXPECT_EQ(m.k, 0);
    EXPECT_EQ(m.Q, 40);
    EXPECT_EQ(m.s, 0.5f);
}

TEST(Huellkurven, OhneMassgebendesRadUndOhneSpur) {
    // No trolley, or no positive wheel sum: nothing governs, all values 0.
    const std::vector<Katzwerte> keine;
    const std::vector<Katzwerte> negativ{katze({-5, -5, -5, -5, 0, 0, 0, 0, 0, 0, 0, 0}, 1)};
    for (const auto& k : {keine, negativ}) {
        for (bool flansch : {false, true}) {
            const Maßgebendesrad m =
                flansch ? hüllkurveflansch(2, k, spur) : hüllkurveträger(2, k, 50, 20, spur);
            EXPECT_EQ(m.k, 0);
            EXPECT_EQ(m.D, 0);
            EXPECT_EQ(m.G, 0);
            EXPECT_EQ(m.Q, 0);
            EXPECT_EQ(m.dG, 0);
            EXPECT_EQ(m.dQ, 0);
            EXPECT_EQ(m.s, 1);
            if (!flansch) {
                EXPECT_EQ(m.l, 2 * (50 + 20));
            }
        }
    }
    // A track gauge of 0 leaves the tilt shares 0, never inf or NaN.
    for (bool flansch : {false, true}) {
        const std::vector<Katzwerte> k{beispiel};
        const Maßgebendesrad m =
            flansch ? hüllkurveflansch(1, k, 0) : hüllkurveträger(1, k, 50, 20, 0);
        EXPECT_EQ(m.G, 12);
        EXPECT_EQ(m.dG, 0);
        EXPECT_EQ(m.dQ, 0);
    }
}

}  // namespace
}  // namespace torvel::duo::statik
