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

// Closed box 200 x 300 (centre-lines), all walls 10 thick unless given, ring cut at the bottom
// middle and listed anticlockwise.
Querschnittsmodell kasten(float unten = 10, float steg = 10, float oben = 10) {
    Querschnittsmodell m;
    m.BLECH.leeren(5);
    m.BLECH.setze(1, unten, 0, 0, 100, 0);
    m.BLECH.setze(2, steg, 100, 0, 100, 300);
    m.BLECH.setze(3, oben, 100, 300, -100, 300);
    m.BLECH.setze(4, steg, -100, 300, -100, 0);
    m.BLECH.setze(5, unten, -100, 0, 0, 0);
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

// Open chain of the channel: flange branch, gap row (t = 0), web, flange.
Querschnittsmodell kanalMitLuecke() {
    Querschnittsmodell m;
    m.BLECH.leeren(4);
    m.BLECH.setze(1, -10, 100, 200, 0, 200);
    m.BLECH.setze(2, 0, 0, 200, 0, 200);
    m.BLECH.setze(3, 10, 0, 200, 0, 0);
    m.BLECH.setze(4, 10, 0, 0, 100, 0);
    m.IZELL.leeren(0);
    m.IZELL(1, 1) = -1;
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
    float F, IY, IZ, ALPHA, YS, ZS;
    QUER1(b, F, IY, IZ, ALPHA, YS, ZS, 1, 10);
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

TEST(Kern, GapRowBetweenChainPlates) {
    Querschnittsmodell m = kanalMitLuecke();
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

// Kernel B, the optimisers' version, on its own cases.
namespace {

// The box with bottom 10, webs 8, top 20 thick: enclosed area A = 60000, sum of L/t = 200/10 + 2 *
// 300/8 + 200/20 = 105.
Querschnittsmodell bredtKasten() {
    Querschnittsmodell m = kasten(10, 8, 20);
    m.punkte.setze({1, 2, -3});
    m.punkte.ZPUNKT(3) = 10;
    return m;
}

// The uniform box of kasten() with its top wall split at y = 0 and a leg 50 long, 10 thick
// hanging from there (a branch, cell number -1): symmetric about the z axis.
Querschnittsmodell kastenMitSteg() {
    Querschnittsmodell m;
    Plattenfolge p(m);
    p.ring(10, 0, 0, 100, 0);
    p.ring(10, 100, 0, 100, 300);
    p.ring(10, 100, 300, 0, 300);
    p.neuerAst(-10, 0, 250, 0, 300);
    p.ring(10, 0, 300, -100, 300);
    p.ring(10, -100, 300, -100, 0);
    p.ring(10, -100, 0, 0, 0);
    p.fertig();
    m.punkte.setze({1, 4, -4});
    return m;
}

// Bottom flange of two branch pieces left of the web and one right of it, then the web up:
// flange -100 .. 100 at z = 0 and web 0 .. 200, all 10 thick; centroid (0, 50).
Querschnittsmodell astketten(int zelleZweitesStueck) {
    Querschnittsmodell m;
    m.BLECH.leeren(4);
    m.BLECH.setze(1, -10, -100, 0, -50, 0);
    m.BLECH.setze(2, -10, -50, 0, 0, 0);
    m.BLECH.setze(3, -10, 100, 0, 0, 0);
    m.BLECH.setze(4, 10, 0, 0, 0, 200);
    m.IZELL.leeren(0);
    m.IZELL(1, 1) = -1;
    m.IZELL(2, 1) = zelleZweitesStueck;
    m.IZELL(3, 1) = -1;
    m.punkte.setze({4});
    return m;
}

}  // namespace

// Open section: every plate off a cell wall carries t^2/IT per unit torque, whatever its sign;
// a plate marked as cell wall carries nothing and adds no open term. Channel of uProfil():
// flange term (1 - 0.63 * 10/100) * 100 * 10^3 / 3 = 31233.33, web (1 - 0.63 * 10/200) * 200 *
// 10^3 / 3 = 64566.67.
TEST(KernB, OpenSectionTorsion) {
    const double flansch = (1 - 0.063) * 100000 / 3.0, steg = (1 - 0.0315) * 200000 / 3.0;
    const struct {
        int stegzelle;
        double IT;
        double flussSteg;
    } faelle[] = {
        {0, 2 * flansch + steg, 100 / (2 * flansch + steg)},  // all three plates open
        {1, 2 * flansch, 0},                                  // web marked as a wall
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stegzelle);
        Querschnittsmodell m = uProfil();
        m.IZELL(2, 1) = f.stegzelle;
        m.punkte.setze({-1, 2});
        const Ergebnis e = rechne(m, Kernversion::B);
        EXPECT_EQ(e.w.status, Kernstatus::gerechnet);
        EXPECT_NEAR(e.w.IT, f.IT, f.IT * 1e-6);
        const double tol = 1e-4 / f.IT;  // a millionth of the flow
        EXPECT_NEAR(e.m.SCHUB(1, 3), 100 / f.IT, tol);
        EXPECT_NEAR(e.m.SCHUB(3, 3), 100 / f.IT, tol);
        EXPECT_NEAR(e.m.SCHUB(2, 3), f.flussSteg, tol);
        EXPECT_NEAR(e.ESP(4, 1), 10 / f.IT, tol / 10);  // open plate: |t| / IT
        EXPECT_NEAR(e.ESP(4, 2), f.flussSteg / 10, tol / 10);
    }
}

// Bredt: IT = 4 A^2 / sum(L/t) = 4 * 60000^2 / 105 = 137142857; the flow per unit torque is
// 1/(2A) = 1/120000 in every wall, the shear stress 1/(2A t): 1/(120000 * 10) at the end of the
// bottom plate, 1/(120000 * 8) at the head of the right web, 1/(120000 * 20) on the top wall.
TEST(KernB, SingleCellTwistsAsBredtsTube) {
    const Ergebnis e = rechne(bredtKasten(), Kernversion::B);
    EXPECT_NEAR(e.w.IT, 4 * 60000.0 * 60000.0 / 105, 137142857 * 1e-6);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(e.m.SCHUB(i, 3), 1 / 120000.0, 1e-11) << i;
    EXPECT_NEAR(e.ESP(4, 1), 1 / 1.2e6, 1e-12);
    EXPECT_NEAR(e.ESP(4, 2), 1 / 0.96e6, 1e-12);
    EXPECT_NEAR(e.ESP(4, 3), 1 / 2.4e6, 1e-12);
    // The box is symmetric about z: the shear centre lies on that axis.
    EXPECT_NEAR(e.w.YM, 0, 1e-3);
}

// A gap row (t = 0) between the left flange branch and the web of the channel: its own first
// moments are 0; the web takes the pending branch and the chain. Centroid (25, 100): branch
// (75 + -25) * 1000 / 2 = 25000 and (100 + 100) * 1000 / 2 = 1e5; web (-25 - 25) * 2000 / 2 =
// -50000 and 0; so the web ends at (-25000, 1e5).
TEST(KernB, GapRowHandsThePendingBranchToTheChain) {
    Querschnittsmodell m = kanalMitLuecke();
    m.punkte.setze({3});
    const Ergebnis e = rechne(m, Kernversion::B);
    EXPECT_EQ(e.m.SCHUB(2, 1), 0);
    EXPECT_EQ(e.m.SCHUB(2, 2), 0);
    EXPECT_NEAR(e.m.SCHUB(1, 1), 25000, 0.05);
    EXPECT_NEAR(e.m.SCHUB(1, 2), 1e5, 0.05);
    EXPECT_NEAR(e.m.SCHUB(3, 1), -25000, 0.05);
    EXPECT_NEAR(e.m.SCHUB(3, 2), 1e5, 0.05);
    // The flange at the foot closes the chain: the whole section's first moment is 0.
    EXPECT_NEAR(e.m.SCHUB(4, 1), 0, 0.05);
    EXPECT_NEAR(e.m.SCHUB(4, 2), 0, 0.05);
}

// Branch chains on the flange of astketten(), centroid (0, 50), so the flange lies at z = -50.
// Own shares: piece 1 (-100 - 50) * 500 / 2 = -37500 and -50 * 500 = -25000; piece 2 -12500 and
// -25000; piece 3 (100 + 0) * 1000 / 2 = 50000 and -50000; web 0 and (-50 + 150) * 2000 / 2 = 1e5.
// Piece 2 with 0 continues piece 1 (-50000, -50000); with -1 it starts afresh (-12500, -25000).
// Either way the web enters with the sum of all pending branches (0, -1e5) and ends at (0, 0).
TEST(KernB, BranchChainsStartWithMinusOneAndContinueWithZero) {
    const struct {
        int zelle;
        float y2, z2;
    } faelle[] = {{0, -50000, -50000}, {-1, -12500, -25000}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zelle);
        const Ergebnis e = rechne(astketten(f.zelle), Kernversion::B);
        EXPECT_NEAR(e.m.SCHUB(1, 1), -37500, 0.01);
        EXPECT_NEAR(e.m.SCHUB(1, 2), -25000, 0.01);
        EXPECT_NEAR(e.m.SCHUB(2, 1), f.y2, 0.01);
        EXPECT_NEAR(e.m.SCHUB(2, 2), f.z2, 0.01);
        EXPECT_NEAR(e.m.SCHUB(3, 1), 50000, 0.01);
        EXPECT_NEAR(e.m.SCHUB(3, 2), -50000, 0.01);
        // Start of the web: its first moment less its own share.
        EXPECT_NEAR(e.m.SCHUB(4, 1) - 0, 0, 0.01);
        EXPECT_NEAR(e.m.SCHUB(4, 2) - 1e5, -1e5, 0.01);
    }
}

// A plate shorter than it is thick: b = |t| = 20, s = L = 5 in the open term,
// (1 - 0.63 * 5/20) * 20 * 5^3 / 3 = 702.083, beside the flange's 31233.33.
TEST(KernB, PlateShorterThanThick) {
    Querschnittsmodell m;
    m.BLECH.leeren(2);
    m.BLECH.setze(1, 10, 0, 0, 100, 0);
    m.BLECH.setze(2, 20, 100, 0, 100, 5);
    m.IZELL.leeren(0);
    m.punkte.setze({2});
    for (auto version : {Kernversion::A, Kernversion::B}) {
        const Ergebnis e = rechne(m, version);
        EXPECT_NEAR(e.w.IT, (1 - 0.063) * 1e5 / 3 + (1 - 0.1575) * 2500 / 3.0, 0.01);
    }
}

// A start point with an offset takes no first moment: on the channel's open flange (t > 0)
// values 2, 3 and 4 are 0; on a cell wall of bredtKasten() values 2 and 3 are only the second
// pass's shear-centre terms, value 4 the wall's flow. Value 5 is (z + offset) / IY.
TEST(KernB, StartPointWithOffset) {
    Querschnittsmodell u = uProfil();
    u.punkte.ZPUNKT(1) = 5;
    const Ergebnis o = rechne(u, Kernversion::B);
    // Centroid z 100, so the flange's start lies at z = 100; IY as in OpenChannelShearCentre.
    const double IY = 2 * 1000 * 100.0 * 100 + 10 * 200.0 * 200 * 200 / 12 + 2 * 1000 * 100 / 12.0;
    EXPECT_EQ(o.ESP(2, 1), 0);
    EXPECT_EQ(o.ESP(3, 1), 0);
    EXPECT_EQ(o.ESP(4, 1), 0);
    EXPECT_NEAR(o.ESP(5, 1), 105 / IY, 1e-6 * 105 / IY);
    // Kernel A keeps the flange's static moment and the open-plate torsion there.
    const Ergebnis a = rechne(u, Kernversion::A);
    EXPECT_NE(a.ESP(4, 1), 0);

    const Ergebnis b = rechne(bredtKasten(), Kernversion::B);
    EXPECT_FLOAT_EQ(b.ESP(2, 3), b.m.ZM0 * b.ESP(4, 3));
    EXPECT_FLOAT_EQ(b.ESP(3, 3), b.m.YM0 * b.ESP(4, 3));
    EXPECT_NEAR(b.ESP(4, 3), 1 / 2.4e6, 1e-12);
    // Centroid z (200*10*0 + 2*300*8*150 + 200*20*300) / 10800 = 177.78; top wall at 122.22.
    const double zs = (2 * 300 * 8 * 150.0 + 200 * 20 * 300.0) / 10800;
    EXPECT_NEAR(b.ESP(5, 3), (300 - zs + 10) / b.w.IY, 1e-6 * (310 - zs) / b.w.IY);
}

// Plate 1 with a negative torsion flow (the box listed clockwise, kastenMitSteg() mirrored)
// turns the signs of values 2 and 3 everywhere and of value 4 on open plates; walls keep theirs.
// Centroid z = (10000 * 150 + 500 * 275) / 10500 = 155.952; at the end of plate 1 the first moment
// for Vz is -155.952 * 1000 (no circulation: the cut lies on the axis of symmetry), so value 3
// there is +-15595.2 / IY. IT = 4 * 60000^2 / 100 + (1 - 0.63 * 10/50) * 50 * 10^3 / 3.
TEST(KernB, NegativeFlowInPlateOneTurnsTheSigns) {
    const double zs = (10000 * 150.0 + 500 * 275.0) / 10500;
    const double IT = 4 * 60000.0 * 60000 / 100 + (1 - 0.126) * 50000 / 3.0;
    for (float vorz : {1.0f, -1.0f}) {
        SCOPED_TRACE(vorz);
        Querschnittsmodell m = kastenMitSteg();
        if (vorz < 0) m.BLECH.spiegeln();
        const Ergebnis e = rechne(m, Kernversion::B);
        EXPECT_NEAR(e.w.IT, IT, IT * 1e-6);
        EXPECT_EQ(e.m.SCHUB(1, 3) < 0, vorz < 0);
        EXPECT_NEAR(e.ESP(3, 1), vorz * zs * 100 / e.w.IY, 1e-4 * zs * 100 / e.w.IY);
        // Wall: the flow's own sign, (2A / sum(L/t)) / IT / t.
        EXPECT_NEAR(e.ESP(4, 1), vorz * (120000.0 / 100) / IT / 10, 1e-12);
        // Leg, an open plate, at both ends: |t| / IT times the sign.
        EXPECT_NEAR(e.ESP(4, 2), vorz * 10 / IT, 1e-13);
        EXPECT_NEAR(e.ESP(4, 3), vorz * 10 / IT, 1e-13);
    }
}

// More than one cell: no exception, a status the optimiser turns into its record -5, and no
// values: the section values and the unit stresses keep what they held.
TEST(KernB, MoreThanOneCellGivesAStatusAndNoValues) {
    for (int zellen : {2, 5, 6}) {
        SCOPED_TRACE(zellen);
        Querschnittsmodell m = kasten();
        m.IZELL.NZELL = zellen;
        Querschnittswerte w;
        w.AY = w.AZ = w.IT = w.YM = w.ZM = -7;
        Einheitsspannungen ESP;
        ESP(2, 1) = -7;
        EXPECT_EQ(querschnittRechnen(m, w, ESP, Kernversion::B), Kernstatus::Mehrzeller);
        EXPECT_EQ(w.status, Kernstatus::Mehrzeller);
        for (float v : {w.AY, w.AZ, w.IT, w.YM, w.ZM}) EXPECT_EQ(v, -7);
        EXPECT_EQ(ESP(2, 1), -7);
    }
    EXPECT_STREQ(MEHRZELLER_MELDUNG, "Mehrzeller nicht programmiert");
    // The same section with one cell computes, and the status says so.
    Querschnittsmodell m = kasten();
    Querschnittswerte w;
    w.status = Kernstatus::Mehrzeller;
    Einheitsspannungen ESP;
    EXPECT_EQ(querschnittRechnen(m, w, ESP, Kernversion::B), Kernstatus::gerechnet);
    EXPECT_EQ(w.status, Kernstatus::gerechnet);
}
