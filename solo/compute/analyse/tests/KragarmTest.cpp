#include <gtest/gtest.h>

#include "solo/compute/analyse/Kragarm.h"
#include "solo/tests/Naehe.h"

using namespace torvel::solo;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;

namespace {

constexpr float span = 21000;

// Side 1 with its root at 2 000; side 2 the mirror image (root at 19 000). Positions are
// given for side 1 and mirrored for side 2.
Kragarmdaten kragarm(int seite) {
    Kragarmdaten d;
    d.seite = seite;
    d.span = span;
    d.x0 = seite == 1 ? 2000 : span - 2000;
    d.h = 800;
    d.zsmp = 400;
    d.metergewicht = 0.924102f;
    d.anzahlkatzen = 1;
    d.katzl7[0] = 300;
    d.katzl8[0] = 1200;
    return d;
}
float ort(int seite, float x) { return seite == 1 ? x : span - x; }

TEST(Kragarm, GirderMassesAndTrolleyOnBothSides) {
    for (const int seite : {1, 2}) {
        SCOPED_TRACE(seite);
        const double s = seite == 1 ? 1 : -1;
        auto d = kragarm(seite);
        d.anzahlpunktmassen = 2;
        d.punktmassen[1][1] = 100;  // 0.981 kN, lever 1 500, e 40, z 100
        d.punktmassen[1][2] = 40;
        d.punktmassen[1][3] = ort(seite, 500);
        d.punktmassen[1][4] = 100;
        d.punktmassen[2][1] = 200;  // on the root: shear 1.962 kN, no moment
        d.punktmassen[2][3] = ort(seite, 2000);
        d.anzahlvertMassen = 2;
        d.vertMassen[1][1] = 100;  // reaches over the root: 500 of it count, lever 250
        d.vertMassen[1][3] = seite == 1 ? 1500 : span - 3000;
        d.vertMassen[1][4] = seite == 1 ? 3000 : span - 1500;
        d.vertMassen[1][5] = 50;
        d.vertMassen[2][1] = 100;  // off the cantilever
        d.vertMassen[2][3] = seite == 1 ? 2500 : span - 4000;
        d.vertMassen[2][4] = seite == 1 ? 4000 : span - 2500;
        d.radort[0][seite][1] = ort(seite, 900);   // lever 1 100
        d.radort[0][seite][2] = ort(seite, 2100);  // off the cantilever
        d.katzradlast[0][seite][1] = d.katzradlast[0][seite][2] = 2.5f;
        d.katzradlast[0][seite][3] = d.katzradlast[0][seite][4] = 25.0f;
        auto T = markiert(-5.0f);
        radkräfterechnen(d, T);

        const double Fv = 0.000981 * 500;
        const double Qz = 1.848204 + 0.981 + 1.962 + Fv + 5;
        const double My = 1848.204 + 1471.5 + Fv * 250 + 5 * 1100;
        EXPECT_TRUE(nahe(T(2, 1), s * Qz));
        EXPECT_TRUE(nahe(T(4, 1), My));
        EXPECT_TRUE(nahe(T(3, 1), s * 40 * 0.981));
        EXPECT_TRUE(nahe(T(2, 2), s * 50));
        EXPECT_TRUE(nahe(T(4, 2), 55000));
        EXPECT_TRUE(nahe(T(5, 5), -My / 9.81));
        EXPECT_TRUE(nahe(T(1, 5), s * Qz / 9.81));
        // h − zsmp − z per mass (300, 400, 350), trolley lever zsmp + katzl7 = 700.
        const double H5 = -300 * 0.981 - 400 * 1.962 - 350 * Fv + 700 * 5;
        EXPECT_TRUE(nahe(T(3, 5), s * H5 / 9.81, 1e-6));
        EXPECT_TRUE(nahe(T(5, 6), -55000 / 9.81));
        EXPECT_TRUE(nahe(T(1, 6), s * 50 / 9.81));
        EXPECT_TRUE(nahe(T(3, 6), s * 1600 * 50 / 9.81));
        for (int r : {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
            for (int c = 1; c <= 5; ++c) EXPECT_EQ(T(c, r), 0.0f) << c << ' ' << r;
        for (int c = 0; c < 6; ++c) EXPECT_EQ(T(c, 0), -5.0f);
        for (int r = 0; r < 17; ++r) EXPECT_EQ(T(0, r), -5.0f);
    }
}

TEST(Kragarm, WindOnGirderTrolleyAndLoad) {
    for (const int seite : {1, 2}) {
        SCOPED_TRACE(seite);
        const double s = seite == 1 ? 1 : -1;
        auto d = kragarm(seite);
        d.anzahlkatzen = 2;
        d.v3 = 20;  // 250 N/m²: B = 1.6·250·800/1e6 = 0.32 N/mm
        d.cabrücke = 1.6f;
        d.calast = 2.4f;
        d.lastwindfläche = 3;     // 1.8 kN, 0.9 per trolley
        d.katzwindfläche[0] = 2;  // 0.8 kN at 1 000: lever 1 000
        d.katzwindfläche[1] = 1;  // 0.4 kN at 3 000, off the cantilever: lever −1 000
        d.katzl7[1] = 100;
        d.katzl8[1] = 800;
        d.radort[0][seite][1] = ort(seite, 400);
        d.radort[0][seite][2] = ort(seite, 1600);
        d.radort[1][seite][1] = ort(seite, 2500);
        d.radort[1][seite][2] = ort(seite, 3500);
        auto T = markiert(-5.0f);
        T(3, 11) = 0;
        auflagerkräfte3(d, T);
        EXPECT_TRUE(
            nahe(T(5, 11), 0.32 * 2000 * 2000 / 2000 + (0.8 + 0.9) * 1000 - (0.4 + 0.9) * 1000));
        EXPECT_TRUE(nahe(T(1, 11), -s * (0.64 + 0.8 + 0.4 + 1.8)));
        EXPECT_TRUE(nahe(T(3, 11), -s * (700 * 0.8 + 1600 * 0.9 + 500 * 0.4 + 1200 * 0.9)));
        EXPECT_EQ(T(5, 12), -T(5, 11));
        EXPECT_EQ(T(1, 12), -T(1, 11));
        EXPECT_EQ(T(3, 12), -T(3, 11));
        EXPECT_EQ(T(2, 11), -5.0f);
        EXPECT_EQ(T(4, 12), -5.0f);
    }
}

}  // namespace
