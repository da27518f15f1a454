#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solo/compute/analyse/SchnittkraefteWK.h"
#include "solo/tests/Naehe.h"
#include "solo/tests/Rahmenhand.h"

using namespace torvel::solo;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;
using torvel::solo::test::rahmenhand;

namespace {

constexpr double L = 16000;

double X(double m) { return rahmenhand(m, 2500, L, 4e8, 1.5e9); }

// Angle trolley with wheels at a1 and a2: 3 kN dead weight and 25 kN hoist load per wheel,
// wheel moments 100 and 900 kN·mm; the vertical loads act 300 off the torsion axis. The
// joint sits at mid wheel base (SR + ylage = 1 250).
SchnittkräfteWKdaten winkel(float a1, float a2, float x) {
    SchnittkräfteWKdaten d;
    d.stützweite = 16000;
    d.SR = 950;
    d.ylage = 300;
    d.schnittort = x;
    d.anzahlkatzen = 1;
    d.radort[0][3][1] = a1;
    d.radort[0][3][2] = a2;
    d.katzradlast[0][3][1] = d.katzradlast[0][3][2] = 3;
    d.katzradlast[0][3][3] = d.katzradlast[0][3][4] = 25;
    d.katzradmoment[0][3][1] = d.katzradmoment[0][3][2] = 100;
    d.katzradmoment[0][3][3] = d.katzradmoment[0][3][4] = 900;
    d.trägerhöhe = 800;
    d.zsmp = 300;
    d.katzl7[0] = 100;
    d.katzl9[0] = 1300;
    d.radstand = 2500;
    d.Iykt = 4e8f;
    d.itträger = 1.5e9f;
    return d;
}

Schnittkrafttabelle rechne(const SchnittkräfteWKdaten& d) {
    auto S = markiert(-4.0f);
    schnittkräfterechnenWK(d, S);
    return S;
}

TEST(SchnittkraefteWK, SymmetricTrolleyPassesNoFrameMoment) {
    // Wheels at 7 000 and 9 000: both end carriages take the same force and torque.
    const double RL1 = 25 * 9000 / L, RL2 = 25 * 7000 / L;
    struct Fall {
        float x;
        double My, Qz, Mx;
    };
    for (const Fall f : {Fall{6000, -25 * 6000, 25, (RL1 + RL2) * 300 + 900 * (9000 + 7000) / L},
                         Fall{8000, -25 * 8000 + 25 * 1000, 0, 0},
                         Fall{9000, -25 * 7000, -25, -(25 * 300 + 900)}}) {
        SCOPED_TRACE(f.x);
        const auto S = rechne(winkel(7000, 9000, f.x));
        EXPECT_TRUE(nahe(S(4, 2), f.My));
        EXPECT_TRUE(nahe(S(2, 2), f.Qz, 1e-6, 1e-5));
        EXPECT_TRUE(nahe(S(3, 2), f.Mx, 1e-6, 1e-3));
        EXPECT_TRUE(nahe(S(5, 6), -f.My / 9.81));
        for (int r = 9; r <= 16; ++r)
            for (int c = 1; c <= 5; ++c) EXPECT_EQ(S(c, r), 0.0f);
        EXPECT_EQ(S(0, 3), -4.0f);
        EXPECT_EQ(S(2, 0), -4.0f);
    }
}

TEST(SchnittkraefteWK, OffCentreTrolleyTwistsTheFrame) {
    const double a1 = 3000, a2 = 4200, x = 2000;
    const auto S = rechne(winkel(a1, a2, x));
    // Left of both wheels: R_L·e + T·(L − a)/L per wheel; the frame moment from the
    // difference of the support torques, per end carriage as a couple at mid wheel base.
    double Mx = 0, dT = 0, Mxh = 0, dTh = 0;
    for (const double a : {a1, a2}) {
        const double RL = 25 * (L - a) / L, RR = 25 * a / L;
        Mx += RL * 300 + 900 * (L - a) / L;
        dT += (RL - RR) * 300 + 900 * (L - 2 * a) / L;
        Mxh += RL * (800 - 300 - 1300);
        dTh += (RL - RR) * (800 - 300 - 1300);
    }
    EXPECT_TRUE(nahe(S(3, 2), Mx + X(dT), 1e-6));
    EXPECT_TRUE(nahe(S(3, 6), (Mxh + X(dTh)) / 9.81, 1e-6));
    EXPECT_TRUE(nahe(S(4, 2), -25 * (2 * L - a1 - a2) / L * x));
}

TEST(SchnittkraefteWK, QuarterTurnSwapsTheAxes) {
    auto d = winkel(3000, 4200, 5000);
    const auto gerade = rechne(d);
    d.psiträger = static_cast<float>(std::numbers::pi / 2);
    const auto gedreht = rechne(d);
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE(r);
        // cos(π/2) in single precision leaves a few 1e-8 of the other component.
        auto nahe90 = [](double ist, double soll, double andere) {
            EXPECT_NEAR(ist, soll, 1e-6 * (std::abs(soll) + std::abs(andere)) + 1e-6);
        };
        nahe90(gedreht(1, r), gerade(2, r), gerade(1, r));
        nahe90(gedreht(2, r), -gerade(1, r), gerade(2, r));
        nahe90(gedreht(4, r), gerade(5, r), gerade(4, r));
        nahe90(gedreht(5, r), -gerade(4, r), gerade(5, r));
        EXPECT_EQ(gedreht(3, r), gerade(3, r));
    }
}

TEST(SchnittkraefteWK, GirderMassesAndAdditionalPart) {
    auto d = winkel(0, 0, 8000);
    d.anzahlkatzen = 0;
    d.metergewicht = 0.924102f;
    auto S = rechne(d);
    EXPECT_TRUE(nahe(S(4, 1), -0.924102 * L * L / 8 / 1000));
    EXPECT_TRUE(nahe(S(5, 5), 0.924102 * L * L / 8 / 1000 / 9.81));
    EXPECT_NEAR(S(2, 1), 0.0f, 1e-9);
    EXPECT_EQ(S(3, 1), 0.0f);

    d.metergewicht = 0;
    d.zusatzindex = 0;
    d.zusatzabmessung1 = 10;
    d.zusatzabmessung2 = 100;  // 1 000 mm² · 7.85/1000 = 7.85
    d.anzahlpunktmassen = 1;
    d.punktmassen[1][1] = 200;  // 1.962 kN at 4 000, y = e: no support torque
    d.punktmassen[1][2] = 300;
    d.punktmassen[1][3] = 4000;
    d.anzahlvertMassen = 1;
    d.vertMassen[1][1] = 100;  // 0.000981 kN/mm over 10 000 to 14 000, y 300
    d.vertMassen[1][2] = 300;
    d.vertMassen[1][3] = 10000;
    d.vertMassen[1][4] = 14000;
    d.vertMassen[1][5] = 500;  // h = 0
    for (const float x : {2000.0f, 8000.0f, 12000.0f}) {
        SCOPED_TRACE(x);
        d.schnittort = x;
        S = rechne(d);
        const double RLp = 1.962 * 12000 / L, RRp = 1.962 * 4000 / L;
        const double W = 3.924, RLv = W * 4000 / L, RRv = W * 12000 / L;
        const double Qp = x < 4000 ? RLp : -RRp;
        const double Qv = x <= 10000 ? RLv : x >= 14000 ? -RRv : RLv - 0.000981 * (x - 10000);
        // Torsion −y times the shear of each mass; the part's own torsion 7.85·300·9.81/1000.
        EXPECT_TRUE(nahe(S(3, 1), 7.85 * 300 * 9.81 / 1000 - 300 * (Qp + Qv), 1e-5));
        EXPECT_TRUE(nahe(S(2, 1), Qp + Qv, 1e-5));
        // h = 500 for the point mass, 0 for the distributed one; its support torques differ.
        EXPECT_TRUE(nahe(
            S(3, 5), (7.85 * 500 / 1000 + 500 * Qp) / 9.81 + X((RLp - RRp) * 500 / 9.81), 1e-5));
    }
}

}  // namespace
