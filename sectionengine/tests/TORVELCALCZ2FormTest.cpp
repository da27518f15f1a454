#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "sectionengine/TORVELCALCZ2Form.h"
#include "sectionengine/tests/Engine.h"
#include "sectionengine/tests/Punktlage.h"

using namespace torvel::section;
using namespace torvel::section::test;

namespace {

const Kastenmasse masse{1100, 20, 1500, 12, 10, 800, 1700, 25};  // BO TO HSV TS1 TS2 AS BU TU
const Zelle2 zelle{650, 16, 700, 9, 560};                        // BO3 TO3 HS3 TS3 AS3
const float SB = 60, SH = 55;
const Steife st1{80, 150, 80, 10}, st2{85, 140, 70, 9}, st3{40, 120, 60, 8}, st4{60, 110, 50, 7},
    st5{50, 130, 90, 11};

struct Lauf {
    Querschnittswerte w;
    Einheitsspannungen ESP;
};

using Records = std::array<Steife, 5>;
struct Glied {
    int code, nStege;
    bool mitte;
    std::function<void(const Kastenmasse&, const Records&, float, float, int, Lauf&, float, float,
                       const Zelle2&)>
        rechne;
};

#define Z2_ARGS SB, SH, M, l.ESP, l.w, sek, ab, z
std::vector<Glied> glieder() {
    using K = const Kastenmasse&;
    using R = const Records&;
    return {
        {311, 0, false,
         [](K k, R, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z0ST(k, Z2_ARGS);
         }},
        {312, 1, false,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z1ST(k, r[0], Z2_ARGS);
         }},
        {313, 2, false,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z2ST(k, r[0], r[1], Z2_ARGS);
         }},
        {314, 3, false,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z3ST(k, r[0], r[1], r[2], Z2_ARGS);
         }},
        {315, 4, false,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z4ST(k, r[0], r[1], r[2], r[3], Z2_ARGS);
         }},
        {316, 1, true,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z11ST(k, r[0], r[4], Z2_ARGS);
         }},
        {317, 2, true,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z21ST(k, r[0], r[1], r[4], Z2_ARGS);
         }},
        {318, 3, true,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z31ST(k, r[0], r[1], r[2], r[4], Z2_ARGS);
         }},
        {319, 4, true,
         [](K k, R r, float SB, float SH, int M, Lauf& l, float sek, float ab, const Zelle2& z) {
             K2Z41ST(k, r[0], r[1], r[2], r[3], r[4], Z2_ARGS);
         }},
    };
}
#undef Z2_ARGS

Lauf rechne(const Glied& g, int mirror = 1, const Records& r = {st1, st2, st3, st4, st5},
            float sek = 0.5f, float ab = 2500, const Kastenmasse& k = masse,
            const Zelle2& z = zelle, float sb = SB, float sh = SH) {
    Lauf l;
    g.rechne(k, r, sb, sh, mirror, l, sek, ab, z);
    return l;
}

float mitteUntergurt(const Kastenmasse& k, const Zelle2& z) {
    const float y3 = k.TS2 / 2 + z.AS3 + z.TS3 / 2;
    const float u = (k.BU - k.AS - z.AS3 - k.TS2 - k.TS1 / 2 - z.TS3 / 2) / 2;
    return (y3 + u) - k.BU / 2;
}

// Where the Part puts the stress points, before mirroring.
std::vector<Punkt> sollpunkte(const Glied& g) {
    const auto& k = masse;
    const auto& z = zelle;
    const float a = k.TU / 2, zTO = k.TO / 2 + k.HSV + a, zU = zTO - k.TO / 2,
                z3 = z.TO3 / 2 + z.HS3 + a;
    const float y1 = -k.AS - (k.TS1 + k.TS2) / 2, y3 = k.TS2 / 2 + z.AS3 + z.TS3 / 2;
    const float u = (k.BU - k.AS - z.AS3 - k.TS2 - k.TS1 / 2 - z.TS3 / 2) / 2;
    const float o = (k.BO - k.AS - k.TS1 - k.TS2) / 2;
    std::vector<Punkt> p = {
        {y1 - u, 0, -k.TU / 2}, {y1, a, 0}, {y1, zU, 0}, {y1 - k.TS1 / 2 - o, zTO, k.TO / 2},
        {y3 + u, 0, -k.TU / 2}, {y3, a, 0}, {0, zU, 0},  {k.TS2 / 2 + o, zTO, k.TO / 2}};
    const Steife* st[] = {&st1, &st2, &st3, &st4};
    for (int i = 0; i < g.nStege; ++i)
        p.push_back({i % 2 == 0 ? y1 : 0, (*st[i])[0] / 100 * k.HSV + a, 0});
    if (g.mitte)
        p.push_back({g.code == 316 ? -(k.AS / 2 + k.TS1 / 2 + k.TS2 / 2) : -(k.AS / 2 + k.TS2 / 2),
                     zTO, 0});
    p.push_back({y3, z.HS3 + a, 0});
    p.push_back({z.BO3 + k.TS2 / 2, z3, z.TO3 / 2});
    p.push_back({0, z3, 0});
    p.push_back({0, a, 0});
    return p;
}

}  // namespace

TEST(Zweizeller, StressPointsLieWhereThePartPutsThemMirroredOrNot) {
    const int anzahl[] = {12, 13, 14, 15, 16, 14, 15, 16, 17};
    const float yM = mitteUntergurt(masse, zelle);
    int i = 0;
    for (const auto& g : glieder()) {
        const auto soll = sollpunkte(g);
        ASSERT_EQ(int(soll.size()), anzahl[i++]);
        for (int mirror : {1, 2}) {
            SCOPED_TRACE(testing::Message() << g.code << " MIRROR " << mirror);
            const Lauf l = rechne(g, mirror);
            const float seite = mirror == 1 ? 1.0f : -1.0f;
            EXPECT_EQ(punktzahl(l.ESP), int(soll.size()));
            for (int j = 1; j <= int(soll.size()); ++j) {
                const Punkt ist = istpunkt(l.ESP, l.w, j, soll[j - 1].dz, l.w.YS + seite * yM);
                EXPECT_NEAR(ist.y, seite * soll[j - 1].y, 0.05) << "point " << j;
                EXPECT_NEAR(ist.z, soll[j - 1].z, 0.05) << "point " << j;
            }
        }
    }
}

// Mirroring keeps every value but turns the signs of the horizontal ones;
// the centroid, measured from the middle of the bottom flange, mirrors too.
TEST(Zweizeller, MirroredTwinHasTheSameValues) {
    for (const auto& g : glieder()) {
        SCOPED_TRACE(g.code);
        const Lauf a = rechne(g, 1), b = rechne(g, 2);
        EXPECT_FLOAT_EQ(b.w.F, a.w.F);
        EXPECT_FLOAT_EQ(b.w.IY, a.w.IY);
        EXPECT_FLOAT_EQ(b.w.IZ, a.w.IZ);
        EXPECT_NEAR(b.w.IT, a.w.IT, a.w.IT * 1e-5);
        EXPECT_NEAR(b.w.AY, a.w.AY, a.w.AY * 1e-4);
        EXPECT_NEAR(b.w.AZ, a.w.AZ, a.w.AZ * 1e-4);
        EXPECT_FLOAT_EQ(b.w.ALPHA, -a.w.ALPHA);
        EXPECT_NEAR(b.w.YS, -a.w.YS, 1e-3);
        EXPECT_FLOAT_EQ(b.w.ZS, a.w.ZS);
        EXPECT_NEAR(b.w.YM, -a.w.YM, 1e-2);
        EXPECT_NEAR(b.w.ZM, a.w.ZM, 1e-2);
        for (int j = 1; j <= punktzahl(a.ESP); ++j) {
            EXPECT_NEAR(b.ESP(5, j), a.ESP(5, j), std::fabs(a.ESP(5, j)) * 1e-4 + 1e-12) << j;
            EXPECT_NEAR(b.ESP(6, j), -a.ESP(6, j), std::fabs(a.ESP(6, j)) * 1e-4 + 1e-12) << j;
            EXPECT_FLOAT_EQ(b.ESP(7, j), a.ESP(7, j)) << j;
        }
    }
}

// Two cells of thin walls (all 1 mm) around the rectangles 601 x 501 (second
// cell) and 801 x 1001 (main cell) sharing 500.5 mm of the middle web: the
// circulations per unit twist solve
//   d11 q1 - d12 q2 = 2 A1,  -d12 q1 + d22 q2 = 2 A2,  IT = 2 (A1 q1 + A2 q2).
TEST(Zweizeller, TorsionOfASymmetricTwoCellBoxByHand) {
    const Kastenmasse k{802, 1, 1000, 1, 1, 800, 1402, 1};
    const Zelle2 z{600.5f, 1, 500, 1, 600};
    Lauf l = rechne(glieder()[0], 1, {}, 0, 0, k, z, 0, 0);

    const double A1 = 601.0 * 501, A2 = 801.0 * 1001;
    const double geteilt =
        501 - 0.5;  // shared wall, foot of the middle web to the second cell's flange
    const double d11 = 601 + 500 + 600.5 + geteilt;
    const double d22 = (1000.5 - 501) + 801 + (1000.5 - 0.5) + 801 + geteilt;
    const double det = d11 * d22 - geteilt * geteilt;
    const double q1 = (2 * A1 * d22 + 2 * A2 * geteilt) / det;
    const double q2 = (2 * A2 * d11 + 2 * A1 * geteilt) / det;
    const double IT = 2 * (A1 * q1 + A2 * q2);
    EXPECT_NEAR(l.w.IT, IT, IT * 3e-3);
    // Torsional shear per unit torque: web 1 (point 3) carries q2, web 3 (point 6) q1,
    // the shared wall (point 12) their difference.
    EXPECT_NEAR(std::fabs(l.ESP(4, 3)), q2 / IT, q2 / IT * 3e-3);
    EXPECT_NEAR(std::fabs(l.ESP(4, 6)), q1 / IT, q1 / IT * 3e-3);
    EXPECT_NEAR(std::fabs(l.ESP(4, 12)), std::fabs(q2 - q1) / IT, q1 / IT * 3e-3);
}

TEST(Zweizeller, StripBendingAtTheFourPointsOfWebThree) {
    for (const auto& g : glieder()) {
        SCOPED_TRACE(g.code);
        const Lauf ohne = rechne(g, 1, {st1, st2, st3, st4, st5}, 0, 0);
        const Lauf mit = rechne(g, 1);
        const int n = punktzahl(mit.ESP);
        for (int j = 1; j <= n; ++j) {
            EXPECT_EQ(ohne.ESP(7, j), 0.0f) << j;
            const bool amSteg3 = j == 5 || j == 6 || j == n - 3 || j == n - 2;
            EXPECT_EQ(mit.ESP(7, j) != 0, amSteg3) << j;
        }
        EXPECT_EQ(mit.w.IY, ohne.w.IY);
    }
}

TEST(Zweizeller, StiffenerOfNoThicknessDropsOut) {
    const auto g = glieder();
    auto ohne = [](Steife s) {
        s[3] = 0;
        return s;
    };
    const struct {
        int mit, ohne;
        Records r;
    } faelle[] = {
        {5, 1, {st1, st2, st3, st4, ohne(st5)}},  // 316 without St5 = 312
        {8, 4, {st1, st2, st3, st4, ohne(st5)}},  // 319 without St5 = 315
        {2, 1, {st1, ohne(st2), st3, st4, st5}},  // 313 without St2 = 312
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(g[f.mit].code);
        const Lauf a = rechne(g[f.mit], 1, f.r), b = rechne(g[f.ohne]);
        EXPECT_NEAR(a.w.F, b.w.F, b.w.F * 1e-6);
        EXPECT_NEAR(a.w.IY, b.w.IY, b.w.IY * 1e-5);
        EXPECT_NEAR(a.w.IZ, b.w.IZ, b.w.IZ * 1e-5);
        EXPECT_NEAR(a.w.YS, b.w.YS, 1e-3);
        EXPECT_NEAR(a.w.ALPHA, b.w.ALPHA, 1e-6);
        EXPECT_NEAR(a.w.IT, b.w.IT, b.w.IT * 1e-5);
    }
}

TEST(Zweizeller, ZeroDimensionsReturn) {
    for (const auto& g : glieder()) {
        SCOPED_TRACE(g.code);
        const Lauf l = rechne(g, 1, {}, 0.5f, 2500, Kastenmasse{}, Zelle2{}, 0, 0);
        EXPECT_EQ(l.w.F, 0.0f);
        EXPECT_FALSE(std::isfinite(l.w.YS));
    }
}

// Orders through the real engine: a mirrored member with its trailing pair and
// the largest member, 137 lines, without it.
TEST(Zweizeller, OrdersThroughTheEngine) {
    const auto& k = masse;
    const auto& z = zelle;
    auto zweiteZelle = [&z] {
        return std::to_string(z.BO3) + " " + std::to_string(z.TO3) + " " + std::to_string(z.HS3) +
               " " + std::to_string(z.TS3) + " " + std::to_string(z.AS3) + "\r\n";
    };
    {
        const std::string order =
            auftrag({313, 0, k.BO, k.TO, k.BU, k.TU, k.HSV, k.TS1, k.AS, k.TS2, 1, SB, SH, 2}) +
            zweiteZelle() +
            auftrag({2, 1, st1[0], st1[1], st1[2], st1[3], 2, st2[0], st2[1], st2[2], st2[3], 40,
                     3000});
        Lauf l;
        K2Z2ST(k, st1, st2, SB, SH, 2, l.ESP, l.w, 0.4f, 3000, z);
        const auto soll = ergebniszeilen(313, 0, l.w, {1, 2, 0, 0, 0}, l.ESP, 14);
        EXPECT_EQ(engineLauf(order), soll);
    }
    {
        const float W = 5, HS = 1510;
        const std::string order =
            auftrag({319, W, k.BO, k.TO, k.BU, k.TU, HS, k.TS1, k.AS, k.TS2, 0, 1}) +
            zweiteZelle() +
            auftrag({5,      1,      st1[0], st1[1], st1[2], st1[3], 2,      st2[0], st2[1],
                     st2[2], st2[3], 3,      st3[0], st3[1], st3[2], st3[3], 4,      st4[0],
                     st4[1], st4[2], st4[3], 5,      st5[0], st5[1], st5[2], st5[3]});
        Kastenmasse kw = k;
        kw.HSV = HS * std::cos(W * GRAD);
        Lauf l;
        K2Z41ST(kw, st1, st2, st3, st4, st5, 0, 0, 1, l.ESP, l.w, 0, 0, z);
        const auto soll = ergebniszeilen(319, std::tan(W * GRAD), l.w, {1, 2, 3, 4, 5}, l.ESP, 17);
        EXPECT_EQ(engineLauf(order), soll);
        EXPECT_EQ(soll.size(), 137u);
    }
}
