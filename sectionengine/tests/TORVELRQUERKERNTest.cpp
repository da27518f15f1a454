#include <gtest/gtest.h>

#include <cmath>

#include "sectionengine/TORVELRQUERKERN.h"

using namespace torvel::section;

namespace {

struct Ergebnis {
    Querschnittsmodell m;
    Querschnittswerte w;
    Einheitsspannungen ESP;
};

Ergebnis rechne(Querschnittsmodell m, Kernversion version = Kernversion::A) {
    Ergebnis e{m, {}, {}};
    QUER1(e.m, e.w);
    QUER2(e.m, e.w, version);
    EINHSP(e.m, e.w, e.ESP, version);
    return e;
}

// Closed box 200 x 300 (centre-lines), all walls 10 thick, ring cut at the bottom middle.
Querschnittsmodell kasten() {
    Querschnittsmodell m;
    m.BLECH.leeren(5);
    m.BLECH.setze(1, 10, 0, 0, 100, 0);
    m.BLECH.setze(2, 10, 100, 0, 100, 300);
    m.BLECH.setze(3, 10, 100, 300, -100, 300);
    m.BLECH.setze(4, 10, -100, 300, -100, 0);
    m.BLECH.setze(5, 10, -100, 0, 0, 0);
    m.IZELL.leeren(1);
    for (int i = 1; i <= 5; ++i) m.IZELL(i, 1) = 1;
    m.punkte.setze({-2, 2});
    return m;
}

// I section: flanges 200 x 20, web 400 (between flange centre-lines) x 10.
Querschnittsmodell doppelT() {
    Querschnittsmodell m;
    m.BLECH.leeren(5);
    m.BLECH.setze(1, 20, -100, 0, 0, 0);
    m.BLECH.setze(2, -20, 100, 0, 0, 0);
    m.BLECH.setze(3, 10, 0, 0, 0, 400);
    m.BLECH.setze(4, -20, -100, 400, 0, 400);
    m.BLECH.setze(5, 20, 0, 400, 100, 400);
    m.IZELL.leeren(0);
    m.IZELL(2, 1) = -1;
    m.IZELL(4, 1) = -1;
    m.punkte.setze({3, -2});
    m.punkte.ZPUNKT(2) = -10;
    return m;
}

// Channel: flanges 100 from the web centre-line, web 200, all 10 thick, open towards +y.
Querschnittsmodell uProfil() {
    Querschnittsmodell m;
    m.BLECH.leeren(3);
    m.BLECH.setze(1, 10, 100, 200, 0, 200);
    m.BLECH.setze(2, 10, 0, 200, 0, 0);
    m.BLECH.setze(3, 10, 0, 0, 100, 0);
    m.IZELL.leeren(0);
    m.punkte.setze({-1});
    return m;
}

}  // namespace

TEST(QUER1, SingleHorizontalPlate) {
    Blechtabelle b;
    b.leeren(1);
    b.setze(1, 10, 0, 0, 100, 0);
    float F, IY, IZ, ALPHA, YS, ZS;
    QUER1(b, F, IY, IZ, ALPHA, YS, ZS);
    EXPECT_FLOAT_EQ(F, 1000);
    EXPECT_FLOAT_EQ(YS, 50);
    EXPECT_FLOAT_EQ(ZS, 0);
    EXPECT_NEAR(IY, 8333.33f, 0.01f);
    EXPECT_NEAR(IZ, 833333.3f, 0.1f);
    EXPECT_EQ(ALPHA, 0);
    EXPECT_FLOAT_EQ(b.Y1(1), -50);
    EXPECT_FLOAT_EQ(b.Y2(1), 50);
}

TEST(QUER1, InclinedPlateHasNoOwnTermAndIsTurnedIntoPrincipalAxes) {
    // A 45 degree plate: IY = IZ about the centroid, product moment non-zero.
    Blechtabelle b;
    b.leeren(2);
    b.setze(1, 4, 0, 0, 60, 60);
    b.setze(2, 0, 7, 7, 9, 9);  // absent row: untouched
    float F, IY, IZ, ALPHA, YS, ZS;
    QUER1(b, F, IY, IZ, ALPHA, YS, ZS);
    const float L = std::sqrt(7200.0f);
    EXPECT_NEAR(F, 4 * L, 1e-3);
    EXPECT_EQ(ALPHA, 0);  // IY == IZ exactly: no turn
    EXPECT_NEAR(IY, 4 * L * 30 * 30 / 3, 1.0);
    EXPECT_EQ(b.Y1(2), 7);
    EXPECT_EQ(b.LB(2), 0);
}

TEST(QUER1, RollingFilletsAddAreaAtTheNamedNode) {
    Blechtabelle b;
    b.leeren(1);
    b.setze(1, -10, 0, 0, 0, 100);
    WALZPROFIL = {};
    WALZPROFIL.RKEHLE = 10;
    WALZPROFIL.IKEHLE = 1;
    float F, IY, IZ, ALPHA, YS, ZS;
    QUER1(b, F, IY, IZ, ALPHA, YS, ZS);
    WALZPROFIL = {};
    const float fk = (4 - 3.1415927f) * 100 / 2;
    EXPECT_NEAR(F, 1000 + fk, 1e-3);
    EXPECT_NEAR(ZS, (1000 * 50 + fk * (100 - 2.23368f)) / (1000 + fk), 1e-3);
}

TEST(Kern, BoxAgainstHandCalculation) {
    const Ergebnis e = rechne(kasten());
    EXPECT_FLOAT_EQ(e.w.F, 10000);
    EXPECT_NEAR(e.w.IY, 135033333.0, 50);
    EXPECT_NEAR(e.w.IZ, 73383333.0, 50);
    EXPECT_NEAR(e.w.IT, 4 * 60000.0 * 60000.0 / (1000.0 / 10), 100);  // Bredt: (2A)^2 / sum(s/t)
    EXPECT_NEAR(e.w.YS, 0, 1e-4);
    EXPECT_NEAR(e.w.ZS, 150, 1e-4);
    EXPECT_NEAR(e.w.YM, 0, 1e-3);
    EXPECT_NEAR(e.w.ZM, 150, 1e-3);
    EXPECT_EQ(e.w.ALPHA, 0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(std::fabs(e.m.SCHUB(i, 3)), 1 / 120000.0, 1e-10);  // Bredt flow 1/(2A)
    // Web foot: static moment of the half bottom flange, no circulation by symmetry.
    EXPECT_NEAR(std::fabs(e.ESP(3, 1)), 1000 * 150 / (135033333.0 * 10), 1e-9);
    EXPECT_NEAR(std::fabs(e.ESP(4, 1)), 1 / (120000.0 * 10), 1e-10);
    EXPECT_NEAR(e.ESP(5, 2), 150 / 135033333.0, 1e-12);
    EXPECT_NEAR(e.ESP(6, 2), -100 / 73383333.0, 1e-12);
}

TEST(Kern, SymmetricISectionAgainstHandCalculation) {
    const Ergebnis e = rechne(doppelT());
    EXPECT_FLOAT_EQ(e.w.F, 12000);
    EXPECT_NEAR(e.w.IY, 373600000.0, 100);
    EXPECT_NEAR(e.w.IZ, 26700000.0, 20);
    const double it =
        4 * (1 - 0.63 * 20 / 100) * 100 * 8000 / 3.0 + (1 - 0.63 * 10 / 400) * 400 * 1000 / 3.0;
    EXPECT_NEAR(e.w.IT, it, 0.5);
    EXPECT_NEAR(e.w.ZS, 200, 1e-4);
    EXPECT_NEAR(e.w.YM, 0, 1e-3);
    EXPECT_NEAR(e.w.ZM, 200, 1e-3);
    // Head of the web: both bottom half flanges have flowed in, the web itself adds none.
    EXPECT_NEAR(std::fabs(e.ESP(3, 1)), 8e5 / (373.6e6 * 10), 1e-9);
    // Free edge with an offset: no shear and no torsion there, bending on the outer face.
    EXPECT_EQ(e.ESP(3, 2), 0);
    EXPECT_EQ(e.ESP(4, 2), 0);
    EXPECT_NEAR(e.ESP(5, 2), -210 / 373.6e6, 1e-12);
}

TEST(Kern, OpenChannelShearCentre) {
    const Ergebnis e = rechne(uProfil());
    EXPECT_FLOAT_EQ(e.w.F, 4000);
    EXPECT_NEAR(e.w.YS, 25, 1e-4);
    // Moments of the open shear flow about the centroid: web (integral of S = 2.6667e7)
    // at -25, each flange (integral 5e6) at lever 100; IY with the flanges' own terms.
    const double IY = 2 * 1000 * 100.0 * 100 + 10 * 200.0 * 200 * 200 / 12 + 2 * 1000 * 100 / 12.0;
    EXPECT_NEAR(e.w.IY, IY, 5);
    EXPECT_NEAR(e.w.YM, 25 - (80e6 / 3 * 25 + 2 * 5e6 * 100) / IY, 0.002);
    EXPECT_NEAR(e.w.ZM, 100, 0.01);
    const double it = 2 * (1 - 0.063) * 100 * 1000 / 3.0 + (1 - 0.0315) * 200 * 1000 / 3.0;
    EXPECT_NEAR(e.w.IT, it, 0.05);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(e.m.SCHUB(i, 3), 0);  // main-chain plates of an open section carry no cell flow
    EXPECT_NEAR(e.ESP(4, 1), 10 / it, 1e-9);
}

TEST(Kern, VersionsAgreeOnOneCellWithBranchesAndDifferAtOffsetStartPoints) {
    // The box with a branch plate standing off the right wall before it.
    Querschnittsmodell m;
    m.BLECH.leeren(6);
    m.BLECH.setze(1, 10, 0, 0, 100, 0);
    m.BLECH.setze(2, -8, 60, 100, 100, 100);
    m.BLECH.setze(3, 10, 100, 0, 100, 300);
    m.BLECH.setze(4, 10, 100, 300, -100, 300);
    m.BLECH.setze(5, 10, -100, 300, -100, 0);
    m.BLECH.setze(6, 10, -100, 0, 0, 0);
    m.IZELL.leeren(1);
    for (int i : {1, 3, 4, 5, 6}) m.IZELL(i, 1) = 1;
    m.punkte.setze({-3, -2, -4});
    m.punkte.ZPUNKT(3) = 5;
    const Ergebnis a = rechne(m, Kernversion::A);
    const Ergebnis b = rechne(m, Kernversion::B);
    EXPECT_FLOAT_EQ(a.w.AY, b.w.AY);
    EXPECT_FLOAT_EQ(a.w.AZ, b.w.AZ);
    EXPECT_FLOAT_EQ(a.w.IT, b.w.IT);
    EXPECT_FLOAT_EQ(a.w.YM, b.w.YM);
    EXPECT_FLOAT_EQ(a.w.ZM, b.w.ZM);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(a.ESP(k, 1), b.ESP(k, 1));
        EXPECT_FLOAT_EQ(a.ESP(k, 2), b.ESP(k, 2));
    }
    // Start of a cell wall with an offset: A keeps the static moment, B takes none.
    EXPECT_NE(a.ESP(3, 3) - a.m.YM0 * a.ESP(4, 3), 0);
    EXPECT_FLOAT_EQ(b.ESP(3, 3), b.m.YM0 * b.ESP(4, 3));
}

TEST(Kern, VersionBStopsOnTwoCells) {
    Querschnittsmodell m = kasten();
    m.IZELL.NZELL = 2;
    Querschnittswerte w;
    QUER1(m, w);
    EXPECT_THROW(QUER2(m, w, Kernversion::B), MehrzellerNichtProgrammiert);
}

TEST(Kern, GapRowBetweenChainPlates) {
    // Open chain: flange branch, gap row, web, flange; the gap hands the branch to the web.
    Querschnittsmodell m;
    m.BLECH.leeren(4);
    m.BLECH.setze(1, -10, 100, 200, 0, 200);
    m.BLECH.setze(2, 0, 0, 200, 0, 200);
    m.BLECH.setze(3, 10, 0, 200, 0, 0);
    m.BLECH.setze(4, 10, 0, 0, 100, 0);
    m.IZELL.leeren(0);
    m.IZELL(1, 1) = -1;
    m.punkte.setze({2, 3});
    const Ergebnis a = rechne(m, Kernversion::A);
    const Ergebnis b = rechne(m, Kernversion::B);
    const float ast = a.m.SCHUB(1, 2);
    EXPECT_FLOAT_EQ(a.m.SCHUB(2, 2), ast);  // A: a main-chain row without area
    EXPECT_EQ(b.m.SCHUB(2, 2), 0);          // B: a gap
    EXPECT_FLOAT_EQ(a.m.SCHUB(3, 2), b.m.SCHUB(3, 2));
    EXPECT_FLOAT_EQ(a.w.YM, b.w.YM);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(a.ESP(k, 1), 0);  // a point on an absent plate: six zeros
}
