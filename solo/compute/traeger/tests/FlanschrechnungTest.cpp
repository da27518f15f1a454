#include <gtest/gtest.h>

#include <utility>

#include "core/Krantyp.h"
#include "solo/compute/traeger/Flanschrechnung.h"

namespace torvel::solo::statik {
namespace {

// The wheel load spreads through the top flange for every code but the two H-profile bands,
// 110 to 120 and 220 to 230, both ends included.
TEST(Flanschrechnung, LoadSpreadsThroughTheFlangeOutsideTheHProfileBands) {
    const std::pair<int, bool> fälle[] = {{11, true},   {109, true},  {110, false}, {115, false},
                                          {120, false}, {121, true},  {219, true},  {220, false},
                                          {225, false}, {230, false}, {231, true},  {311, true}};
    for (const auto& [code, breitet] : fälle)
        EXPECT_EQ(flanschinausbreitung(code), breitet) << code;
}

TEST(Flanschrechnung, UnderslungTrolleyFlangeByWheelPlace) {
    // Box flange b 500, a 380, web 6, flange 15, web 800, one trolley at x_K: per kN of wheel
    // load at 20 from the edge σx2 6.0432, σx1 7.6544, σy1 3.1113, σx0 0.2137, σy0 −4.7886,
    // σz3 6.2396. At the edge (0) the formulas leave their range (flag); 70 from the edge lies
    // beyond the overhang (500 − 380) / 2 = 60, and nothing is computed.
    struct Fall {
        float L9;
        bool berechnet, flag;
    };
    for (const Fall& f : {Fall{20, true, false}, Fall{0, true, true}, Fall{70, false, false}}) {
        SCOPED_TRACE(f.L9);
        Statikkontext k;
        k.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
        k.qtyp = 3;
        k.anzahlkatzen = 1;
        k.t8 = 15, k.t12 = 6, k.ugurtbreite = 500;
        k.träger.steghöhe = 800, k.träger.schottbreite = 380;
        k.katzl9[0] = f.L9;
        project::Katzwerte katze;
        katze.radort[1][3] = 7700, katze.radort[2][3] = 8900;
        k.katzen = {katze};
        k.xK = 7700;
        EXPECT_EQ(flanschrechnen(k), f.berechnet);
        EXPECT_EQ(k.flanschflag == 1, f.flag);
        EXPECT_EQ(k.nachweiskatze, 0);
        EXPECT_EQ(k.maßgebendekatze, 0);
        if (f.L9 == 20) {
            EXPECT_NEAR(k.flansch.sigmax2, 6.0432, 1e-4);
            EXPECT_NEAR(k.flansch.sigmax1, 7.6544, 1e-4);
            EXPECT_NEAR(k.flansch.sigmay1, 3.1113, 1e-4);
            EXPECT_NEAR(k.flansch.sigmax0, 0.2137, 1e-4);
            EXPECT_NEAR(k.flansch.sigmay0, -4.7886, 1e-4);
            EXPECT_NEAR(k.flansch.sigmaz3, 6.2396, 1e-4);
        }
        // Stresses of 0 where the geometry is outside the formulas.
        if (!f.berechnet) {
            EXPECT_EQ(k.flansch.sigmax1, 0);
        }
    }
}

TEST(Flanschrechnung, AngleTrolleyWheelValuesAndSpread) {
    // One trolley, wheel pair 10 kN dead + 40 kN hoist; without a buffer stop the wheel
    // moments give no lever: W1 = 10, W2 = 40, no inertia parts. Code 200 carries no flange
    // of its own: Lw = min(0.1 · 400, 50) + 2 (12 + 30) = 124 is the stress length.
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    k.qtyp = 200;
    k.anzahlkatzen = 1;
    k.katzradlast[0][3][1] = 10, k.katzradlast[0][3][3] = 40;
    k.katzraddm = 400;
    k.t10 = 12, k.träger.schienenhöhe = 30;
    project::Katzwerte katze;
    katze.radort[1][3] = 7700, katze.radort[2][3] = 8900;
    k.katzen = {katze};
    k.xK = 7700;
    EXPECT_TRUE(flanschrechnen(k));
    EXPECT_FLOAT_EQ(k.W1, 10);
    EXPECT_FLOAT_EQ(k.W2, 40);
    EXPECT_FLOAT_EQ(k.W3, 0);
    EXPECT_FLOAT_EQ(k.W4, 0);
    EXPECT_FLOAT_EQ(k.Lw, 124);
    EXPECT_FLOAT_EQ(k.spannungslänge, 124);
    EXPECT_EQ(k.flansch.sigmax1, 0);
}

}  // namespace
}  // namespace torvel::solo::statik
