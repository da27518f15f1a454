#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "sectionengine/TORVELCALCOFORM.h"
#include "sectionengine/tests/Engine.h"
#include "sectionengine/tests/Punktlage.h"

using namespace torvel::section;

namespace {

struct Lauf {
    Querschnittswerte w;
    Einheitsspannungen ESP;
};

// Open-plate torsion term of the kernel: (1 - 0.63 c/b) b c^3 / 3.
double rechteckTorsion(double laenge, double dicke) {
    const double b = std::max(laenge, dicke), c = std::min(laenge, dicke);
    return (1 - 0.63 * c / b) * b * c * c * c / 3;
}

void erwarteRelativ(double ist, double soll, double toleranz, const char* was) {
    EXPECT_NEAR(ist / soll, 1.0, toleranz) << was << ": " << ist << " against " << soll;
}

// Published values of rolled profiles (EN 10365 tables): dimensions in mm,
// A in cm^2, Iy, Iz, It in cm^4.
struct Walzprofilwerte {
    const char* name;
    float h, b, tw, tf, r;
    double A, Iy, Iz, It;
};

const Walzprofilwerte tabellenprofile[] = {
    {"HEA 300", 290, 300, 8.5f, 14, 27, 112.5, 18260, 6310, 85.17},
    {"HEB 200", 200, 200, 9, 15, 18, 78.08, 5696, 2003, 59.28},
    {"HEB 300", 300, 300, 11, 19, 27, 149.1, 25170, 8563, 185.0},
    {"IPE 300", 300, 150, 7.1f, 10.7f, 15, 53.81, 8356, 603.8, 20.12},
    {"IPE 400", 400, 180, 8.6f, 13.5f, 21, 84.46, 23130, 1318, 51.08},
};

}  // namespace

TEST(KEHLE, FourthPowerOfTheRootRadius) {
    EXPECT_FLOAT_EQ(KEHLE(10), 240.08f);
    EXPECT_EQ(KEHLE(0), 0.0f);
}

// Area and second moments agree with the tables to within the fillet
// approximation: A 0.2 %, Iy and Iz 0.5 %. The plate model has no torsion of
// the root fillets: It is the thin-walled sum of its five plates (to 0.01 %),
// which lies 15 % to 55 % below the published value.
TEST(HPOS, RolledProfilesAgreeWithPublishedTables) {
    for (const auto& p : tabellenprofile) {
        SCOPED_TRACE(p.name);
        Lauf l;
        HPOS(p.h, p.b, p.tf, p.tw, p.r, l.ESP, l.w);
        erwarteRelativ(l.w.F, p.A * 1e2, 0.002, "A");
        erwarteRelativ(l.w.IY, p.Iy * 1e4, 0.005, "Iy");
        erwarteRelativ(l.w.IZ, p.Iz * 1e4, 0.005, "Iz");

        const double itBleche =
            4 * rechteckTorsion(p.b / 2, p.tf) + rechteckTorsion(p.h - 2 * p.tf, p.tw);
        erwarteRelativ(l.w.IT, itBleche, 1e-4, "It of the plates");
        EXPECT_GT(p.It * 1e4 / l.w.IT, 1.15);
        EXPECT_LT(p.It * 1e4 / l.w.IT, 1.55);

        // Doubly symmetric: no rotation, centroid and shear centre at mid-height of the flange
        // lines.
        EXPECT_EQ(l.w.ALPHA, 0.0f);
        EXPECT_NEAR(l.w.YS, 0, 1e-3);
        EXPECT_NEAR(l.w.ZS, (p.h - p.tf) / 2, 1e-3);
        EXPECT_NEAR(l.w.YM, 0, 1e-3);
        EXPECT_NEAR(l.w.ZM, (p.h - p.tf) / 2, 1e-2);
    }
}

TEST(HPOS, StressPointsAtTheFlangeTipsAndTheWeb) {
    const float H = 300, B = 300, S = 11, T = 19;
    Lauf l;
    HPOS(H, B, T, S, 27, l.ESP, l.w);
    // Points: right and left tip of the bottom flange (bottom face), web foot,
    // web head, right and left tip of the top flange (top face).
    const struct {
        int j;
        float y, z;
    } punkte[] = {{1, B / 2, -H / 2}, {2, 0, -H / 2 + T},  {3, 0, H / 2 - T},
                  {4, B / 2, H / 2},  {5, -B / 2, -H / 2}, {6, -B / 2, H / 2}};
    for (const auto& p : punkte) {
        SCOPED_TRACE(p.j);
        EXPECT_FLOAT_EQ(l.ESP(1, p.j), 1 / l.w.F);
        EXPECT_NEAR(l.ESP(5, p.j) * l.w.IY, p.z, 1e-2);
        EXPECT_NEAR(-l.ESP(6, p.j) * l.w.IZ, p.y, 1e-2);
    }
    // Free edges carry no shear flow; the web foot carries the flange's static moment.
    EXPECT_EQ(l.ESP(3, 1), 0.0f);
    const float sFlansch = B * T * (H - T) / 2;
    EXPECT_NEAR(std::fabs(l.ESP(3, 2)) * S * l.w.IY, sFlansch, sFlansch * 1e-4);
    EXPECT_EQ(l.ESP(7, 1), 0.0f);
}

TEST(HPMS, RailOnTheTopFlangeByParallelAxes) {
    const float H = 300, B = 300, S = 11, T = 19, R = 27;
    Lauf ohne, nichts, mit;
    HPOS(H, B, T, S, R, ohne.ESP, ohne.w);
    HPMS(H, B, T, S, R, 0, 0, nichts.ESP, nichts.w);
    EXPECT_NEAR(nichts.w.F, ohne.w.F, ohne.w.F * 1e-6);
    EXPECT_NEAR(nichts.w.ZS, ohne.w.ZS, 1e-3);
    EXPECT_NEAR(nichts.w.IY, ohne.w.IY, ohne.w.IY * 1e-6);
    EXPECT_NEAR(nichts.w.IZ, ohne.w.IZ, ohne.w.IZ * 1e-6);

    const float SH = 60, SB = 50;
    HPMS(H, B, T, S, R, SH, SB, mit.ESP, mit.w);
    const double aS = SB * SH, zS = H - T / 2 + SH / 2;
    const double F = ohne.w.F + aS;
    const double ZS = (ohne.w.F * ohne.w.ZS + aS * zS) / F;
    const double IY = ohne.w.IY + ohne.w.F * (ZS - ohne.w.ZS) * (ZS - ohne.w.ZS) +
                      aS * (zS - ZS) * (zS - ZS) + SB * double(SH) * SH * SH / 12;
    erwarteRelativ(mit.w.F, F, 1e-6, "A");
    EXPECT_NEAR(mit.w.ZS, ZS, 1e-3);
    erwarteRelativ(mit.w.IY, IY, 1e-5, "Iy");
    erwarteRelativ(mit.w.IZ, ohne.w.IZ + SH * double(SB) * SB * SB / 12, 1e-5, "Iz");
    // Point 6 on the rail axis, at the top face of the flange plus half its thickness;
    // its lever arm is taken from the plates' centroid, which the fillets move by about 1 mm.
    EXPECT_EQ(mit.ESP(6, 6), 0.0f);
    EXPECT_NEAR(mit.ESP(5, 6) * mit.w.IY, H - ZS, 1.5);
    // The shear centre of a mono-symmetric I lies nearer the heavier flange.
    EXPECT_GT(mit.w.ZM, ohne.w.ZM);
}

TEST(HPSUG, RepeatedUpperPartIsTheRolledProfile) {
    const float H = 300, B = 300, S = 11, T = 19, R = 27;
    Lauf h, s;
    HPOS(H, B, T, S, R, h.ESP, h.w);
    HPSUG(H, B, T, S, R, R, H / 2 - T, B, S, T, s.ESP, s.w);
    EXPECT_NEAR(s.w.F, h.w.F, h.w.F * 1e-6);
    EXPECT_NEAR(s.w.ZS, h.w.ZS, 1e-3);
    EXPECT_NEAR(s.w.IY, h.w.IY, h.w.IY * 1e-6);
    EXPECT_NEAR(s.w.IZ, h.w.IZ, h.w.IZ * 1e-6);
    // Point 7 at the junction of the two webs, at mid-height.
    EXPECT_NEAR(s.ESP(5, 7), 0, 1e-9);
}

TEST(HPSUG, WithoutFilletsTheCentroidIsThePlates) {
    Lauf l;
    HPSUG(400, 200, 15, 10, 0, 0, 150, 300, 12, 20, l.ESP, l.w);
    // Plates: lower flange 300 x 20 at 0, webs 12 x 150 and 10 x (400-17.5-7.5-160), upper flange
    // 200 x 15.
    const double zo = 400 - 17.5;
    const double a1 = 300 * 20, a2 = 12 * 150, a3 = 10 * (zo - 7.5 - 160), a4 = 200 * 15;
    const double zs = (a2 * 85 + a3 * (160 + zo - 7.5) / 2 + a4 * zo) / (a1 + a2 + a3 + a4);
    erwarteRelativ(l.w.F, a1 + a2 + a3 + a4, 1e-6, "A");
    EXPECT_NEAR(l.w.ZS, zs, 1e-3);
    EXPECT_TRUE(std::isfinite(l.w.IY) && std::isfinite(l.w.ZM));
}

// Thin channel without root radius: shear centre at e = 3 b^2 tf / (6 b tf + h tw)
// behind the web centre line (b flange to web centre line, h between flange centre lines).
TEST(UPROF, ShearCentreOfAThinChannel) {
    const float H = 210, B = 100, S = 10, T = 10;
    Lauf l;
    UPROF(H, B, S, T, 0, l.ESP, l.w);
    const double b = B - S / 2, h = H - T;
    const double e = 3 * b * b * T / (6 * b * T + h * S);
    const double yWeb = -(B - S) / 2;
    EXPECT_NEAR(l.w.YM, yWeb - e, e * 0.005);
    EXPECT_NEAR(l.w.ZM, h / 2, 1e-3);
    EXPECT_NEAR(l.w.ZS, h / 2, 1e-3);
    erwarteRelativ(l.w.F, 2 * b * T + h * S, 1e-6, "A");
    // Thin-walled second moment about the axis of symmetry.
    erwarteRelativ(l.w.IY,
                   2 * b * T * (h / 2) * (h / 2) + S * h * h * h / 12 + 2 * b * T * T * T / 12,
                   1e-5, "Iy");
}

TEST(UMITPLATTE, ClosedChannelTwistsAsABredtCell) {
    const float H = 210, B = 100, S = 10, T = 10, TP = 12;
    Lauf l;
    UMITPLATTE(H, B, S, T, 0, TP, l.ESP, l.w);
    const double breite = (B - TP) / 2 + (B - S) / 2, hoehe = H - T;
    const double flaeche = breite * hoehe;
    const double umlauf = 2 * breite / T + hoehe / TP + hoehe / S;
    erwarteRelativ(l.w.IT, 4 * flaeche * flaeche / umlauf, 1e-5, "It");
    // Point 1 on the closing plate: Bredt flow 1/(2A) over its thickness.
    EXPECT_NEAR(std::fabs(l.ESP(4, 1)), 1 / (2 * flaeche * TP), 1e-5 / (2 * flaeche * TP));
}

TEST(UPROF, RootFilletsMoveTheCentroidTowardsTheWeb) {
    Lauf ohne, mit;
    UPROF(200, 75, 8.5f, 11.5f, 0, ohne.ESP, ohne.w);
    UPROF(200, 75, 8.5f, 11.5f, 11.5f, mit.ESP, mit.w);
    const float Af = (4 - PI) * 11.5f * 11.5f / 2;
    EXPECT_NEAR(mit.w.F, ohne.w.F + Af * 3 / 4, 1e-2);
    EXPECT_LT(mit.w.YS, ohne.w.YS);
    EXPECT_GT(mit.w.IY, ohne.w.IY);
}

TEST(OKTR, BoxWithAnOpeningIsOpen) {
    const float HA = 100, H = 500, B = 300, TO = 20, TU = 20, TS1 = 10, TS2 = 8;
    Lauf l;
    OKTR(HA, H, B, TO, TU, TS1, TS2, l.ESP, l.w);
    const double hs = H - TO - TU;  // webs between the flange faces
    const double flaeche = 2.0 * B * TO + TS1 * hs + TS2 * (hs - HA);
    erwarteRelativ(l.w.F, flaeche, 1e-6, "A");
    const double it = 2 * rechteckTorsion(B, TO) + rechteckTorsion(hs, TS1) +
                      2 * rechteckTorsion((hs - HA) / 2, TS2);
    erwarteRelativ(l.w.IT, it, 1e-5, "It");

    // HA = 0: the two parts of web 2 meet, the section is still open.
    OKTR(0, H, B, TO, TU, TS1, TS2, l.ESP, l.w);
    EXPECT_LT(l.w.IT, 1e7);
}

// End carriage 450 x 300, flanges 20, webs 10, opening 110 in web 2, by hand on the centre
// lines (z from the bottom flange's centre line, y from the middle of the width):
//   flanges 300 x 20 at z = 0 and 430; web 1 at y = +145 from z = 10 to 420 (410 long);
//   web 2 at y = -145 from z = 10 to 160 and from 270 to 420 (2 x 150 long).
//   A  = 2*6000 + 4100 + 2*1500 = 19100; ys = (145*4100 - 145*3000)/19100 = 8.3508; zs = 215
//   Iz = flanges 2*6000*(y1^2 + y1 y2 + y2^2)/3 with y1,2 = -+150 - ys, webs A y^2 + A t^2/12
//      = 90.837e6 + 76.593e6 + 70.574e6 = 238.005e6
//   Iy = 2*6000*215^2 + 2*6000*20^2/12 + 10*410^3/12 + 2*1500*(55^2 + 55*205 + 205^2)/3
//      = 554.7e6 + 0.4e6 + 57.434e6 + 56.325e6 = 668.859e6
//   It = open plates only (no cell): sum (1 - 0.63 t/l) l t^3/3 = 1.763167e6
//   Static moment of Vz entering web 1: Sz = -(1500*130 + 6000*215) = -1.485e6 mm^3,
//   at the foot of web 2: -1500*130 = -195000 mm^3.
//   Shear centre (moment of the Vz shear flow about the centroid), integrals of Sz along
//   each wall times its lever: web-2 parts 2 * 11.8125e6 * 153.351, flanges
//   2 * 252e6 * 215, web 1 666.284e6 * 136.649, sum 2.030305e11; ym0 = sum/Iy = 303.546,
//   outside web 1 as for a channel.
//   Vz through the centroid also twists the open section by ym0:
//   tau/Vz at web 1 = Sz/(t Iy) + ym0 t/It = 2.2202e-4 + 1.72160e-3 = 1.94362e-3 1/mm^2,
//   at web 2 = 195000/(10 Iy) + 1.72160e-3 = 1.75075e-3; tau/Mx = t/It = 5.6716e-6 1/mm^3.
// A closed box of the same plates would give about 1e-4 and 4e-7: the opening is what makes
// these values large, not the kernel.
TEST(OKTR, UnitShearStressesOfTheOpenEndCarriageSection) {
    Lauf l;
    OKTR(110, 450, 300, 20, 20, 10, 10, l.ESP, l.w);
    const double A = 2 * 6000.0 + 4100 + 2 * 1500;
    const double ys = (145.0 * 4100 - 145.0 * 3000) / A;
    const double Iy = 2 * 6000 * 215.0 * 215 + 2 * 6000 * 400.0 / 12 + 10 * 410.0 * 410 * 410 / 12 +
                      2 * 1500 * (55.0 * 55 + 55.0 * 205 + 205.0 * 205) / 3;
    const double y1 = -150 - ys, y2 = 150 - ys;
    const double Iz = 2 * 6000 * (y1 * y1 + y1 * y2 + y2 * y2) / 3 +
                      4100 * ((145 - ys) * (145 - ys) + 100.0 / 12) +
                      3000 * ((145 + ys) * (145 + ys) + 100.0 / 12);
    const double It =
        2 * rechteckTorsion(300, 20) + rechteckTorsion(410, 10) + 2 * rechteckTorsion(150, 10);
    // Integral of Sz along each wall, from the free edge of the opening round to the other.
    const double stub = 10 * (55.0 * 150 * 150 / 2 + 150.0 * 150 * 150 / 6);
    const double gurt = 195000.0 * 300 + 20 * 215.0 * 300 * 300 / 2;
    const double steg1 = 1485000.0 * 410 + 10 * (205.0 * 410 * 410 / 2 - 410.0 * 410 * 410 / 6);
    const double ym0 = (2 * stub * (145 + ys) + 2 * gurt * 215 + steg1 * (145 - ys)) / Iy;
    erwarteRelativ(l.w.F, A, 1e-6, "A");
    erwarteRelativ(l.w.YS, ys, 1e-5, "ys");
    erwarteRelativ(l.w.IY, Iy, 1e-5, "Iy");
    erwarteRelativ(l.w.IZ, Iz, 1e-5, "Iz");
    erwarteRelativ(l.w.IT, It, 1e-5, "It");
    erwarteRelativ(l.w.YM - l.w.YS, ym0, 1e-4, "ym - ys");
    EXPECT_NEAR(ym0, 303.546, 1e-3);
    EXPECT_NEAR(l.w.ZM, 215, 1e-3);

    const double torsion = 10 / It;
    struct Punktfall {
        int j;
        double Sz, z, y;  // static moment entering the point, place from the centroid
    };
    const Punktfall punkte[] = {{1, 1485000, -205, 145 - ys},
                                {2, 1485000, 205, 145 - ys},
                                {3, 195000, -205, -145 - ys},
                                {4, 195000, 205, -145 - ys}};
    for (const Punktfall& p : punkte) {
        SCOPED_TRACE(p.j);
        erwarteRelativ(l.ESP(1, p.j), 1 / A, 1e-6, "N");
        erwarteRelativ(l.ESP(3, p.j), p.Sz / (10 * Iy) + ym0 * torsion, 1e-4, "Vz");
        erwarteRelativ(l.ESP(4, p.j), torsion, 1e-5, "Mx");
        erwarteRelativ(l.ESP(5, p.j), p.z / Iy, 1e-5, "My");
        erwarteRelativ(l.ESP(6, p.j), -p.y / Iz, 1e-5, "Mz");
    }
    EXPECT_NEAR(l.ESP(3, 1), 1.94362e-3, 1e-8);
    EXPECT_NEAR(l.ESP(3, 3), 1.75075e-3, 1e-8);
    EXPECT_NEAR(l.ESP(4, 1), 5.6716e-6, 1e-10);
}

TEST(HPOS, DegenerateProfileReturnsWithoutNumbers) {
    Lauf l;
    HPOS(0, 0, 0, 0, 0, l.ESP, l.w);
    EXPECT_EQ(l.w.F, 0.0f);
    EXPECT_FALSE(std::isfinite(l.w.YS));
}

// Orders through the real engine: every line as the routine's values in E15.8.
TEST(OFORM, OrdersThroughTheEngine) {
    using namespace torvel::section::test;
    const float H = 300, B = 300, S = 11, T = 19, R = 27;
    struct Fall {
        int code, nres;
        std::string auftrag;
        std::function<void(Einheitsspannungen&, Querschnittswerte&)> rechne;
    };
    const Fall faelle[] = {
        {101, 4, auftrag({101, 0, 100, 500, 300, 20, 25, 10, 8}),
         [](auto& E, auto& w) { OKTR(100, 500, 300, 20, 25, 10, 8, E, w); }},
        {102, 6, auftrag({102, 0, H, B, S, T, R, 0}),
         [&](auto& E, auto& w) { HPOS(H, B, T, S, R, E, w); }},
        {103, 6, auftrag({-103, 0, H, B, S, T, R, 60, -1}),
         [&](auto& E, auto& w) { HPMS(H, B, T, S, R, 0, 0, E, w); }},
        {110, 7, auftrag({110, 0, 400, 200, 10, 15, 0, 12, 150, 300, 12, 20}),
         [](auto& E, auto& w) { HPSUG(400, 200, 15, 10, 0, 12, 150, 300, 12, 20, E, w); }},
        {120, 4, auftrag({120, 0, 200, 75, 8.5, 11.5, 11.5, 10}),
         [](auto& E, auto& w) { UMITPLATTE(200, 75, 8.5f, 11.5f, 11.5f, 10, E, w); }},
        {121, 4, auftrag({121, 0, 200, 75, 8.5, 11.5, 11.5}),
         [](auto& E, auto& w) { UPROF(200, 75, 8.5f, 11.5f, 11.5f, E, w); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        Einheitsspannungen ESP;
        Querschnittswerte w;
        f.rechne(ESP, w);
        // Every point the driver writes lies on a plate, but the rail point of 103 without its
        // rail.
        EXPECT_EQ(punktzahl(ESP), f.code == 103 ? f.nres - 1 : f.nres);
        const auto soll = ergebniszeilen(float(f.code), 0, w, {}, ESP, f.nres);
        EXPECT_EQ(engineLauf(f.auftrag), soll);
        EXPECT_EQ(soll.size(), 18u + 7u * f.nres);
    }
}
