#include <gtest/gtest.h>

#include "core/Krantyp.h"
#include "solo/compute/analyse/Schnittkraefte.h"
#include "solo/tests/Naehe.h"
#include "solo/tests/Rahmenhand.h"

using namespace torvel::solo;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;
using torvel::solo::test::rahmenhand;

namespace {

constexpr double L = 16000;
// 12 000 mm² of steel: 12 000 · 7.85e-6 kg/mm³ · 9.81.
constexpr double q = 0.924102;

// One trolley of wheel base 1 200 in the position of maximum moment: wheels at L/2 − c/4 and
// 1 200 further, 2.5 kN dead weight and 25 kN hoist load per wheel.
Schnittkräftedaten träger() {
    Schnittkräftedaten d;
    d.stützweite = 16000;
    d.metergewicht = static_cast<float>(q);
    d.anzahlkatzen = 1;
    d.radort[0][3][1] = 7700;
    d.radort[0][3][2] = 8900;
    d.katzradlast[0][3][1] = d.katzradlast[0][3][2] = 2.5f;
    d.katzradlast[0][3][3] = d.katzradlast[0][3][4] = 25.0f;
    d.radstand = 2500;
    d.Iykt = 4e8f;
    d.itträger = 1.5e9f;
    d.trägerhöhe = 800;
    return d;
}

Schnittkrafttabelle rechne(const Schnittkräftedaten& d) {
    Schnittkrafttabelle S = markiert(-999.0f);
    schnittkräfterechnen(d, S);
    return S;
}

TEST(Schnittkraefte, TrolleyAtTheCriticalWheel) {
    auto d = träger();
    d.schnittort = 7700;
    const auto S = rechne(d);
    // Hoist: two 50 kN wheels; left reaction 50·(8 300 + 7 100)/16 000 = 48.125 kN.
    // M_max = P·(L − c/2)²/(2L) = 50·15 400²/32 000 = 370 562.5.
    EXPECT_TRUE(nahe(S(4, 2), -370562.5));
    EXPECT_TRUE(nahe(S(2, 2), -1.875));  // 48.125 − 50
    // Dead weight a tenth of it, plus q·x·(L − x)/2 = 29 529.68.
    EXPECT_TRUE(nahe(S(4, 1), -(q * 7700 * 8300 / 2 / 1000 + 37056.25)));
    EXPECT_TRUE(nahe(S(4, 1), -66585.93, 1e-7 * 2));
    // q·(L/2 − x) = 0.2772306, wheels −5·7 700/16 000 + 5·7 100/16 000 = −0.1875.
    // Single precision: −2.129 held between the wheels costs about 1e-7 kN here.
    EXPECT_TRUE(nahe(S(2, 1), 0.0897306, 2e-6));
    EXPECT_TRUE(nahe(S(5, 5), 6787.557, 1e-6));
    EXPECT_TRUE(nahe(S(1, 5), -0.0091469, 1e-4));
    EXPECT_TRUE(nahe(S(5, 6), 370562.5 / 9.81));
    EXPECT_TRUE(nahe(S(1, 6), 1.875 / 9.81));
    // Nothing eccentric, no frame moment: no torsion.
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(S(3, r), 0.0f) << r;
}

TEST(Schnittkraefte, HoistMomentAlongTheSpan) {
    // x, My of row 2, Qz of row 2 (left reaction 48.125 less the wheels left of x).
    struct Fall {
        float x;
        double My, Qz;
    };
    for (const Fall f : {Fall{7600, -48.125 * 7600, 48.125},
                         Fall{7800, -48.125 * 7800 + 50 * 100, -1.875}, Fall{8000, -370000, -1.875},
                         Fall{8900, -51.875 * 7100, -51.875}, Fall{3000, -48.125 * 3000, 48.125}}) {
        SCOPED_TRACE(f.x);
        auto d = träger();
        d.schnittort = f.x;
        const auto S = rechne(d);
        EXPECT_TRUE(nahe(S(4, 2), f.My));
        EXPECT_TRUE(nahe(S(2, 2), f.Qz));
        EXPECT_TRUE(nahe(S(5, 6), -f.My / 9.81));
    }
    auto d = träger();
    d.schnittort = 8000;
    d.anzahlkatzen = 0;
    const auto S = rechne(d);
    EXPECT_TRUE(nahe(S(4, 1), -q * L * L / 8 / 1000));
    EXPECT_TRUE(nahe(S(4, 1), -29571.26, 1e-6));
    EXPECT_NEAR(S(2, 1), 0.0f, 1e-9);
}

TEST(Schnittkraefte, DrivesOnceOrTwice) {
    auto d = träger();
    d.schnittort = 8000;
    d.anzahlkatzen = 0;
    d.metergewicht = 0;
    d.antriebsmasse = 150;
    d.antriebslage = 300;
    for (const auto& [index, mal] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 1}}) {
        d.antriebsindex = index;
        const auto S = rechne(d);
        EXPECT_TRUE(nahe(S(4, 1), -441.45 * mal)) << index;  // 150·9.81·300/1000
        EXPECT_TRUE(nahe(S(5, 5), 441.45 * mal / 9.81));
    }
}

TEST(Schnittkraefte, TorsionOfTheTrolleyWithFrameMoment) {
    auto d = träger();
    d.schnittort = 7700;
    d.zsmp = 300;
    d.katzl7[0] = 400;
    d.katzl8[0] = 1500;
    d.anschlusshöhe = 250;
    const auto S = rechne(d);
    auto X = [](double m) { return rahmenhand(m, 2500, L, 4e8, 1.5e9); };
    // Wheel 1 at the section (right-hand: +R·z with R = 2F·a/L), wheel 2 right of it
    // (−R·z with R = 2F·(L − a)/L); each adds X(2F·(z − hc)·(L − 2a)/L).
    auto torsion = [&](double F, double z) {
        return F * 2 * 7700 / L * z - F * 2 * 7100 / L * z +
               X(F * 2 * (z - 250) * (L - 2 * 7700) / L) +
               X(F * 2 * (z - 250) * (L - 2 * 8900) / L);
    };
    EXPECT_TRUE(nahe(S(3, 5), torsion(2.5, 700) / 9.81, 1e-5));
    EXPECT_TRUE(nahe(S(3, 6), torsion(25, 1800) / 9.81, 1e-5));
    EXPECT_EQ(S(3, 1), 0.0f);
    EXPECT_EQ(S(3, 2), 0.0f);
}

TEST(Schnittkraefte, PointAndDistributedMassesInTheSpan) {
    auto d = träger();
    d.anzahlkatzen = 0;
    d.metergewicht = 0;
    d.zsmp = 300;
    d.anschlusshöhe = 250;
    d.anzahlpunktmassen = 1;
    d.punktmassen[1][1] = 200;  // P = 1.962 kN at 4 000, e 100, height term 100: h = 400
    d.punktmassen[1][2] = 100;
    d.punktmassen[1][3] = 4000;
    d.punktmassen[1][4] = 100;
    d.anzahlvertMassen = 1;
    d.vertMassen[1][1] = 100;  // 0.000981 kN/mm from 2 000 to 6 000, W = 3.924 kN, e −50
    d.vertMassen[1][2] = -50;
    d.vertMassen[1][3] = 2000;
    d.vertMassen[1][4] = 6000;
    d.vertMassen[1][5] = 0;  // h = 500
    auto X = [](double m) { return rahmenhand(m, 2500, L, 4e8, 1.5e9); };
    const double P = 1.962, w = 0.000981, W = 3.924;
    const double RAp = P * 12000 / L, RBp = P * 4000 / L;
    const double RA = W * 12000 / L, RB = W * 4000 / L;  // load centre at 4 000
    const double Xe = X(P / L * 100 * (L - 8000)), Xh = X(P / L * (400 - 250) * (L - 8000));
    struct Fall {
        float x;
        double My, Qz, Mx, Mx5;
    };
    for (const Fall f : {Fall{1000, -(RAp + RA) * 1000, RAp + RA, -RAp * 100 + Xe + RA * 50,
                              (-RAp * 400 + Xh + RA * 500) / 9.81},
                         Fall{3000, -RAp * 3000 - RA * 3000 + w * 1000 * 1000 / 2,
                              RAp + RA - w * 1000, -RAp * 100 + Xe + (RA - w * 1000) * 50,
                              (-RAp * 400 + Xh + (RA - w * 1000) * 500) / 9.81},
                         Fall{4000, -RBp * 12000 - RA * 4000 + w * 2000 * 2000 / 2,
                              -RBp + RA - w * 2000, RBp * 100 + Xe + (RA - w * 2000) * 50,
                              (RBp * 400 + Xh + (RA - w * 2000) * 500) / 9.81},
                         Fall{7700, -(RBp + RB) * 8300, -(RBp + RB), RBp * 100 + Xe - RB * 50,
                              (RBp * 400 + Xh - RB * 500) / 9.81}}) {
        SCOPED_TRACE(f.x);
        d.schnittort = f.x;
        const auto S = rechne(d);
        EXPECT_TRUE(nahe(S(4, 1), f.My));
        EXPECT_TRUE(nahe(S(2, 1), f.Qz, 1e-5));
        EXPECT_TRUE(nahe(S(3, 1), f.Mx, 1e-5));
        EXPECT_TRUE(nahe(S(3, 5), f.Mx5, 1e-5));
        EXPECT_TRUE(nahe(S(1, 5), -f.Qz / 9.81, 1e-5));
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(S(c, 13), 0.0f);
    }
}

TEST(Schnittkraefte, SuspensionCraneCantileverRows) {
    auto d = träger();
    d.krantyp = torvel::core::Krantyp::einträgerHängekran;
    d.anzahlkatzen = 0;
    d.kragarm1 = 2000;
    d.kragarm2 = 3000;
    d.zsmp = 400;
    d.anschlusshöhe = 200;
    d.schnittort = 6000;
    d.anzahlpunktmassen = 2;
    d.punktmassen[1][1] = 100;  // on the left cantilever, 1 500 from the support
    d.punktmassen[1][2] = 50;
    d.punktmassen[1][3] = 500;
    d.punktmassen[1][4] = 100;  // h = 800 − 400 − 100
    d.punktmassen[2][1] = 300;  // exactly at the right support: in the span, at a = L
    d.punktmassen[2][3] = 18000;
    d.anzahlvertMassen = 1;
    d.vertMassen[1][1] = 100;  // over both supports: 1 000 left, 2 000 right, all the span
    d.vertMassen[1][3] = 1000;
    d.vertMassen[1][4] = 20000;
    const auto S = rechne(d);
    auto X = [](double m) { return rahmenhand(m, 2500, L, 4e8, 1.5e9); };
    const double x = 6000, P = 0.981, w = 0.000981;
    const double M1 = q / 1000 / 2 * 2000 * 2000 + w / 2 * 1000 * 1000 + P * 1500;
    const double M2 = q / 1000 / 2 * 3000 * 3000 + w / 2 * 2000 * 2000;
    EXPECT_TRUE(nahe(S(4, 13), M1 * (1 - x / L) + M2 * x / L));
    EXPECT_TRUE(nahe(S(2, 13), (M1 - M2) / L));
    EXPECT_TRUE(nahe(S(3, 13), P * 50 - X(P * 50), 1e-5));
    EXPECT_TRUE(
        nahe(S(3, 14), (P * 300 - X(-P * 500) - w * 1000 * 400 + w * 2000 * 400) / 9.81, 1e-5));
    EXPECT_TRUE(nahe(S(5, 14), -S(4, 13) / 9.81));
    EXPECT_TRUE(nahe(S(1, 14), -S(2, 13) / 9.81));
    // Span: girder and the distributed mass over the whole span; the mass at the right
    // support has no reaction at the left one and only its frame term X(P·(h − hc)·(−1)).
    EXPECT_TRUE(nahe(S(4, 1), -(q / 1000 + w) * x * (L - x) / 2));
    EXPECT_TRUE(nahe(S(2, 1), (q / 1000 + w) * (L / 2 - x), 1e-5));
    EXPECT_TRUE(nahe(S(3, 5), (w * (L / 2 - x) * 400 + X(-2.943 * 200)) / 9.81, 1e-5));
}

TEST(Schnittkraefte, DistributedMassesOnTheCantileversAlone) {
    auto d = träger();
    d.krantyp = torvel::core::Krantyp::einträgerHängekran;
    d.anzahlkatzen = 0;
    d.metergewicht = 0;
    d.kragarm1 = 2000;
    d.kragarm2 = 3000;
    d.zsmp = 400;
    d.schnittort = 4000;
    d.anzahlvertMassen = 2;
    d.vertMassen[1][1] = 100;  // 200 to 1 200 on the left: W 0.981 at 1 300 from the support
    d.vertMassen[1][2] = 20;
    d.vertMassen[1][3] = 200;
    d.vertMassen[1][4] = 1200;
    d.vertMassen[2][1] = 200;  // 17 000 to 21 000: 1 000 in the span, 3 000 on the right
    d.vertMassen[2][3] = 17000;
    d.vertMassen[2][4] = 21000;
    const auto S = rechne(d);
    const double x = 4000, w2 = 0.001962;
    const double M1 = 0.981 * 1300, M2 = w2 / 2 * 3000 * 3000;
    EXPECT_TRUE(nahe(S(4, 13), M1 * (1 - x / L) + M2 * x / L));
    EXPECT_TRUE(nahe(S(3, 13), 0.981 * 20, 1e-6));
    EXPECT_TRUE(nahe(S(3, 14), (-0.981 * 400 + w2 * 3000 * 400) / 9.81, 1e-5));
    // Span part 15 000 to 16 000: R_A = 1.962·500/16 000.
    EXPECT_TRUE(nahe(S(4, 1), -1.962 * 500 / L * x));
}

TEST(Schnittkraefte, RewritesItsCellsOnlyAndRepeats) {
    auto d = träger();
    d.schnittort = 7700;
    d.zsmp = 300;
    d.katzl8[0] = 900;
    Schnittkrafttabelle S = markiert(-999.0f);
    schnittkräfterechnen(d, S);
    const Schnittkrafttabelle erst = S;
    schnittkräfterechnen(d, S);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 17; ++r) {
            EXPECT_EQ(S(c, r), erst(c, r)) << c << ' ' << r;
            if (c == 0 || r == 0) {
                EXPECT_EQ(S(c, r), -999.0f) << c << ' ' << r;
            }
        }
    for (int r : {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(S(c, r), 0.0f) << c << ' ' << r;
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(S(1, r), 0.0f) << r;
        EXPECT_EQ(S(5, r), 0.0f) << r;
    }
}

}  // namespace
