#include <gtest/gtest.h>

#include "duo/compute/punktspannungen/Punktspannungen.h"

namespace torvel::duo::statik {
namespace {

// Row 14: N 10 kN, Qy 2 kN, Qz -3 kN, Mx 400 Nm, My 5000 Nm, Mz -600 Nm.
template <class Tafel>
Tafel beispieltafel() {
    Tafel t;
    const double f[6] = {10, 2, -3, 400, 5000, -600};
    for (int c = 0; c < 6; ++c) t(zeile14, c) = f[c];
    return t;
}

// Point 1: N 1e-4, Qy 2e-4, Qz 3e-4 /mm², Mx 1e-6, My 2e-6, Mz -1e-6 /mm³, R 1e-3 /mm².
// Point 2: only R, 2e-3 /mm².
const Spannungspunkte C{{1e-4f, 2e-4f, 3e-4f, 1e-6f, 2e-6f, -1e-6f, 1e-3f},
                        {0, 0, 0, 0, 0, 0, 2e-3f}};

// Without R: σ1 = 1000 (1e-4 * 10 + 2e-6 * 5000 + -1e-6 * -600) = 1000 * 0.0116 = 11.6
//            τ1 = 1000 (2e-4 * 2 + 3e-4 * -3 + 1e-6 * 400) = 1000 * -0.0001 = -0.1
constexpr double σ1 = 11.6, τ1 = -0.1;

TEST(Punktspannungen, RoutesRIntoSigmaOrIntoTheLastPointsStressByTheSectionCode) {
    const auto t = beispieltafel<Trägertafel>();
    // R = 10 kN: in σ 1000 * 1e-3 * 10 = 10 at point 1 and 1000 * 2e-3 * 10 = 20 at point 2;
    // as the R stress of codes 31 to 99 the last point's 20.
    struct Fall {
        int16_t qtyp;
        bool inσ;
        bool rspannung;
    };
    const Fall fälle[] = {{10, false, false},  {11, true, false},   {15, true, false},
                          {29, true, false},   {30, false, false},  {31, false, true},
                          {35, false, true},   {99, false, true},   {100, false, false},
                          {110, false, false}, {111, true, false},  {119, true, false},
                          {120, false, false}, {300, false, false}, {301, true, false}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.qtyp);
        Punktspannungen s(2);
        float Rspannung = -7;
        punktspannungenträger(f.qtyp, t, 10.0f, zeile14, C, 2, s, Rspannung);
        EXPECT_NEAR(s.σ[1], σ1 + (f.inσ ? 10 : 0), 1e-4);
        EXPECT_NEAR(s.σ[2], f.inσ ? 20 : 0, 1e-4);
        EXPECT_NEAR(s.τ[1], τ1, 1e-5);
        EXPECT_FLOAT_EQ(s.τ[2], 0);
        EXPECT_NEAR(Rspannung, f.rspannung ? 20 : -7, 1e-4);
    }
}

TEST(Punktspannungen, WithoutRTheRowAloneGivesTheStresses) {
    const auto t = beispieltafel<Trägertafel>();
    Punktspannungen s(1);
    float Rspannung = 0;
    punktspannungenträger(15, t, 0.0f, zeile14, C, 1, s, Rspannung);
    EXPECT_NEAR(s.σ[1], σ1, 1e-4);
    EXPECT_NEAR(s.τ[1], τ1, 1e-5);

    // Only Mx: τ = 1000 * 1e-6 * 400 = 0.4, σ = 0.
    Trägertafel nurMx;
    nurMx(zeile15, 3) = 400;
    punktspannungenträger(35, nurMx, 0.0f, zeile15, C, 1, s, Rspannung);
    EXPECT_FLOAT_EQ(s.σ[1], 0);
    EXPECT_NEAR(s.τ[1], 0.4, 1e-6);
}

TEST(Punktspannungen, NoPointsLeavesTheArraysAsTheyWere) {
    const auto t = beispieltafel<Trägertafel>();
    Punktspannungen s(2);
    s.σ = {0, 3, 4};
    s.τ = {0, 5, 6};
    float Rspannung = 8;
    punktspannungenträger(35, t, 10.0f, zeile14, C, 0, s, Rspannung);
    EXPECT_EQ(s.σ, (std::vector<float>{0, 3, 4}));
    EXPECT_EQ(s.τ, (std::vector<float>{0, 5, 6}));
    EXPECT_FLOAT_EQ(Rspannung, 8);
}

// A section of 17 points into arrays made for 14: every point gets its stresses.
TEST(Punktspannungen, SeventeenPointsFillArraysMadeForFourteen) {
    const auto t = beispieltafel<Kragarmtafel>();
    Spannungspunkte viele(17);
    // Point i: My unit stress i * 1e-6 /mm³, so σ(i) = 1000 * i * 1e-6 * 5000 = 5 i.
    for (int i = 1; i <= 17; ++i) viele[i - 1][4] = static_cast<float>(i * 1e-6);
    Punktspannungen s(14);
    float Rspannung = 0;
    punktspannungenträger(35, t, 0.0f, zeile14, viele, 17, s, Rspannung);
    ASSERT_GE(s.σ.size(), 18u);
    ASSERT_GE(s.τ.size(), 18u);
    for (int i = 1; i <= 17; ++i) EXPECT_NEAR(s.σ[i], 5.0 * i, 1e-4) << i;
}

TEST(Punktspannungen, EndCarriageTakesItsPointAndNeverR) {
    Kopfträgertafel t;
    // Point k = 3, row 14: N 20 kN, Qz 4 kN, My -1000 Nm; point 2 holds other values.
    t(3, zeile14, 0) = 20;
    t(3, zeile14, 2) = 4;
    t(3, zeile14, 4) = -1000;
    t(2, zeile14, 0) = 999;
    Punktspannungen s(2);
    punktspannungenkopfträger(t, zeile14, 3, C, 2, s);
    // σ1 = 1000 (1e-4 * 20 + 2e-6 * -1000) = 1000 * (0.002 - 0.002) = 0
    // τ1 = 1000 * 3e-4 * 4 = 1.2; point 2 has only an R unit stress: 0, 0.
    EXPECT_NEAR(s.σ[1], 0, 1e-5);
    EXPECT_NEAR(s.τ[1], 1.2, 1e-5);
    EXPECT_FLOAT_EQ(s.σ[2], 0);
    EXPECT_FLOAT_EQ(s.τ[2], 0);
}

}  // namespace
}  // namespace torvel::duo::statik
