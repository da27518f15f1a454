#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "sectionengine/TORVELCALCWKFORM.h"
#include "sectionengine/tests/Engine.h"
#include "sectionengine/tests/Punktlage.h"

using namespace torvel::section;
using namespace torvel::section::test;

namespace {

const Winkelkatzmasse masse{600, 20,  1400, 1100, 12,
                            10,  500, 700,  25};  // BO TO HSV HS2 TS1 TS2 AS BU TU
const float SB = 60, SH = 55, SB2 = 30, SH2 = 120;
const Steife st1{70, 150, 80, 10}, st2{60, 140, 70, 9}, st3{30, 120, 60, 8}, st4{25, 110, 50, 7},
    st5{50, 130, 90, 11};
const Walzprofil halbprofil{400, 300, 13.5f, 24, 27};  // half of an HEB 400

struct Lauf {
    Querschnittswerte w;
    Einheitsspannungen ESP;
    int code = 0;
};

using Routine = std::function<void(Einheitsspannungen&, Querschnittswerte&,
                                   const std::array<Steife, 5>&, float, const Walzprofil&)>;

// The members in code order, each with its records taken from r (St1 .. St4, St5).
struct Glied {
    int code, nStege;
    bool mitte;
    Routine rechne;
};

#define WK_ARGS SB, SH, SB2, SH2, e, w, sek, 2500
#define HPR_ARGS WK_ARGS, Kernversion::A, p
std::vector<Glied> glieder() {
    using A = const std::array<Steife, 5>&;
    using P = const Walzprofil&;
    return {
        {211, 0, false, [](auto& e, auto& w, A, float sek, P) { K0STWK(masse, WK_ARGS); }},
        {212, 1, false, [](auto& e, auto& w, A r, float sek, P) { K1STWK(masse, r[0], WK_ARGS); }},
        {213, 2, false,
         [](auto& e, auto& w, A r, float sek, P) { K2STWK(masse, r[0], r[1], WK_ARGS); }},
        {214, 3, false,
         [](auto& e, auto& w, A r, float sek, P) { K30STWK(masse, r[0], r[1], r[2], WK_ARGS); }},
        {215, 4, false,
         [](auto& e, auto& w, A r, float sek, P) {
             K4STWK(masse, r[0], r[1], r[2], r[3], WK_ARGS);
         }},
        {216, 1, true,
         [](auto& e, auto& w, A r, float sek, P) { K11STWK(masse, r[0], r[4], WK_ARGS); }},
        {217, 2, true,
         [](auto& e, auto& w, A r, float sek, P) { K21STWK(masse, r[0], r[1], r[4], WK_ARGS); }},
        {218, 3, true,
         [](auto& e, auto& w, A r, float sek, P) {
             K31STWK(masse, r[0], r[1], r[2], r[4], WK_ARGS);
         }},
        {219, 4, true,
         [](auto& e, auto& w, A r, float sek, P) {
             K41STWK(masse, r[0], r[1], r[2], r[3], r[4], WK_ARGS);
         }},
        {221, 0, false, [](auto& e, auto& w, A, float sek, P p) { K0STWKHPR(masse, HPR_ARGS); }},
        {222, 1, false,
         [](auto& e, auto& w, A r, float sek, P p) { K1STWKHPR(masse, r[0], HPR_ARGS); }},
        {223, 2, false,
         [](auto& e, auto& w, A r, float sek, P p) { K2STWKHPR(masse, r[0], r[1], HPR_ARGS); }},
        {224, 3, false,
         [](auto& e, auto& w, A r, float sek, P p) {
             K30STWKHPR(masse, r[0], r[1], r[2], HPR_ARGS);
         }},
        {225, 4, false,
         [](auto& e, auto& w, A r, float sek, P p) {
             K4STWKHPR(masse, r[0], r[1], r[2], r[3], HPR_ARGS);
         }},
        {226, 1, true,
         [](auto& e, auto& w, A r, float sek, P p) { K11STWKHPR(masse, r[0], r[4], HPR_ARGS); }},
        {227, 2, true,
         [](auto& e, auto& w, A r, float sek, P p) {
             K21STWKHPR(masse, r[0], r[1], r[4], HPR_ARGS);
         }},
        {228, 3, true,
         [](auto& e, auto& w, A r, float sek, P p) {
             K31STWKHPR(masse, r[0], r[1], r[2], r[4], HPR_ARGS);
         }},
        {229, 4, true,
         [](auto& e, auto& w, A r, float sek, P p) {
             K41STWKHPR(masse, r[0], r[1], r[2], r[3], r[4], HPR_ARGS);
         }},
    };
}
#undef HPR_ARGS
#undef WK_ARGS

Lauf rechne(const Glied& g, const std::array<Steife, 5>& r = {st1, st2, st3, st4, st5},
            float sek = 0.5f) {
    Lauf l;
    l.code = g.code;
    g.rechne(l.ESP, l.w, r, sek, halbprofil);
    return l;
}

// Where the Part puts every stress point of a member, in its final axes (web 1 on -y).
std::vector<Punkt> sollpunkte(const Glied& g) {
    const auto& k = masse;
    const bool hpr = g.code > 220;
    const float a = k.TU / 2, zTO = k.TO / 2 + k.HS2 + k.TU / 2, zU = k.HS2 + k.TU / 2;
    const float y1 = -(k.TS1 / 2 + k.AS / 2), y2 = k.AS / 2 + k.TS2 / 2;
    const float zC = halbprofil.TPROF / 2 + zTO - halbprofil.HPROF / 2;
    std::vector<Punkt> p = {
        {y1, hpr ? k.HS2 - halbprofil.HPROF / 2 - k.HSV + a : k.HS2 - k.HSV + a, 0},
        {y1, hpr ? a : 0, 0},
        {y1, hpr ? zTO - halbprofil.TPROF / 2 : zU, 0},
        {hpr ? y1 - halbprofil.BPROF / 2 : -k.BO / 2, zTO, hpr ? halbprofil.TPROF / 2 : k.TO / 2},
        {k.BU - k.AS / 2, 0, -k.TU / 2},
        {y2, a, 0},
        {y2, zU, 0},
        {hpr ? y1 + halbprofil.BPROF / 2 + k.BO : k.BO / 2, zTO, k.TO / 2},
    };
    const Steife* st[] = {&st1, &st2, &st3, &st4};
    for (int i = 0; i < g.nStege; ++i)
        p.push_back({i % 2 == 0 ? y1 : y2, (*st[i])[0] / 100 * k.HS2 + a, 0});
    if (g.mitte) p.push_back({0, zTO, 0});
    if (hpr) {
        p.push_back({y1, zC, 0});
        p.push_back({y1 + halbprofil.BPROF / 2, zTO, 0});
    }
    return p;
}

}  // namespace

TEST(Winkelkatze, StressPointsLieWhereThePartPutsThem) {
    // Counts the driver writes: 8 .. 12, 10 .. 13, 10 .. 14, 12 .. 15.
    const int anzahl[] = {8, 9, 10, 11, 12, 10, 11, 12, 13, 10, 11, 12, 13, 14, 12, 13, 14, 15};
    int i = 0;
    for (const auto& g : glieder()) {
        SCOPED_TRACE(g.code);
        const Lauf l = rechne(g);
        const auto soll = sollpunkte(g);
        ASSERT_EQ(int(soll.size()), anzahl[i++]);
        EXPECT_EQ(punktzahl(l.ESP), int(soll.size()));
        for (int j = 1; j <= int(soll.size()); ++j) {
            const Punkt ist = istpunkt(l.ESP, l.w, j, soll[j - 1].dz, l.w.YS);
            EXPECT_NEAR(ist.y, soll[j - 1].y, 0.05) << "point " << j;
            EXPECT_NEAR(ist.z, soll[j - 1].z, 0.05) << "point " << j;
        }
    }
}

// A record of thickness 0 drops its legs: the member equals the one without it.
TEST(Winkelkatze, StiffenerOfNoThicknessDropsOut) {
    const auto g = glieder();
    auto ohne = [](Steife s) {
        s[3] = 0;
        return s;
    };
    const struct {
        int mit, ohne;
        std::array<Steife, 5> r;
    } faelle[] = {
        {1, 0, {ohne(st1), st2, st3, st4, st5}},    // 212 without St1 = 211
        {8, 4, {st1, st2, st3, st4, ohne(st5)}},    // 219 without St5 = 215
        {4, 3, {st1, st2, st3, ohne(st4), st5}},    // 215 without St4 = 214
        {17, 13, {st1, st2, st3, st4, ohne(st5)}},  // 229 without St5 = 225
        {10, 9, {ohne(st1), st2, st3, st4, st5}},   // 222 without St1 = 221
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(g[f.mit].code);
        const Lauf a = rechne(g[f.mit], f.r), b = rechne(g[f.ohne]);
        EXPECT_NEAR(a.w.F, b.w.F, b.w.F * 1e-6);
        EXPECT_NEAR(a.w.IY, b.w.IY, b.w.IY * 1e-5);
        EXPECT_NEAR(a.w.IZ, b.w.IZ, b.w.IZ * 1e-5);
        EXPECT_NEAR(a.w.YS, b.w.YS, 1e-3);
        EXPECT_NEAR(a.w.ZS, b.w.ZS, 1e-3);
        EXPECT_NEAR(a.w.IT, b.w.IT, b.w.IT * 1e-5);
    }
}

TEST(Winkelkatze, AreaOfThePlatesAndTheFillets) {
    const auto& k = masse;
    const auto g = glieder();
    // Web 1 from its foot to the top flange, the flanges over their widths, rail and track bar.
    const double gemeinsam =
        k.BU * double(k.TU) + k.HS2 * double(k.TS2) + SB * double(SH) + SB2 * double(SH2);
    EXPECT_NEAR(rechne(g[0]).w.F, gemeinsam + k.BO * double(k.TO) + k.HSV * double(k.TS1), 0.5);

    // 221: web 1 reaches the profile's cut edge, the profile's half and its two fillets count.
    const auto& p = halbprofil;
    const double hpr = gemeinsam + k.BO * double(k.TO) + (k.HSV + p.TPROF / 2 + k.TO / 2) * k.TS1 +
                       (p.HPROF / 2 - p.TPROF) * p.SPROF + p.BPROF * double(p.TPROF) +
                       (4 - PI) * p.RKEHLE * p.RKEHLE / 2;
    EXPECT_NEAR(rechne(g[9]).w.F, hpr, 0.5);
}

TEST(Winkelkatze, StripBendingOnlyOnTheRailSide) {
    const auto g = glieder();
    for (int i : {2, 12}) {
        SCOPED_TRACE(g[i].code);
        const Lauf ohne = rechne(g[i], {st1, st2, st3, st4, st5}, 0);
        const Lauf mit = rechne(g[i]);
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(ohne.ESP(7, j), 0.0f);
        // Points on web 1 up to the top flange edge carry the strip's bending,
        // those on web 2 and beyond it none; the section values stay.
        for (int j : {1, 2, 3, 4, 9}) EXPECT_NE(mit.ESP(7, j), 0.0f) << j;
        for (int j : {5, 6, 7, 8, 10}) EXPECT_EQ(mit.ESP(7, j), 0.0f) << j;
        EXPECT_EQ(mit.w.IY, ohne.w.IY);
        EXPECT_EQ(mit.ESP(5, 3), ohne.ESP(5, 3));
    }
}

// The two fillets sit at the head of the profile web, (-(TS1 + AS) / 2, zTO - TPROF / 2) in the
// final axes, their centroid 0.223368 r below it: against the same member with r = 0 the area
// grows by fk = (4 - pi) r^2 / 2 and the first moments by fk times that point, with or without
// web stiffeners before the profile web (221, 225).
TEST(Winkelkatze, ProfileMembersPutTheFilletsAtTheHeadOfTheProfileWeb) {
    const auto& k = masse;
    const auto g = glieder();
    Walzprofil ohneKehle = halbprofil;
    ohneKehle.RKEHLE = 0;
    const float r = halbprofil.RKEHLE;
    const double fk = (4 - 3.1415927) * r * r / 2;
    const double yK = -(k.TS1 + k.AS) / 2.0;
    const double zK = k.TO / 2.0 + k.HS2 + k.TU / 2.0 - halbprofil.TPROF / 2 - 0.223368 * r;
    for (int i : {9, 13}) {
        SCOPED_TRACE(g[i].code);
        const Lauf mit = rechne(g[i]);
        Lauf ohne;
        ohne.code = g[i].code;
        g[i].rechne(ohne.ESP, ohne.w, {st1, st2, st3, st4, st5}, 0.5f, ohneKehle);
        EXPECT_NEAR(mit.w.F - ohne.w.F, fk, 0.05);
        EXPECT_NEAR(double(mit.w.F) * mit.w.YS - double(ohne.w.F) * ohne.w.YS, fk * yK, 20);
        EXPECT_NEAR(double(mit.w.F) * mit.w.ZS - double(ohne.w.F) * ohne.w.ZS, fk * zK, 50);
    }
    // A plain member right after a profile member adds no fillets.
    const Lauf erst = rechne(g[0]);
    rechne(g[9]);
    Lauf danach;
    K0STWK(masse, SB, SH, SB2, SH2, danach.ESP, danach.w, 0, 0);
    EXPECT_EQ(danach.w.F, erst.w.F);
}

// Orders through the real engine: a plain member with its trailing pair and a
// half-profile member with St5, a web angle and the profile record.
TEST(Winkelkatze, OrdersThroughTheEngine) {
    const auto& k = masse;
    {
        const std::string order =
            auftrag({213,    0,      k.BO, k.TO,   k.BU,   k.TU,   1400,   k.TS1, k.AS,   k.TS2,
                     k.HS2,  1,      SB,   SH,     SB2,    SH2,    2,      1,     st1[0], st1[1],
                     st1[2], st1[3], 2,    st2[0], st2[1], st2[2], st2[3], 50,    2500});
        Lauf l;
        K2STWK(k, st1, st2, SB, SH, SB2, SH2, l.ESP, l.w, 0.5f, 2500);
        const auto soll = ergebniszeilen(213, 0, l.w, {1, 2, 0, 0, 0}, l.ESP, 10);
        EXPECT_EQ(engineLauf(order), soll);
        EXPECT_EQ(soll.size(), 18u + 7 * 10);
    }
    {
        const float W = 10, HS = 1420;
        const auto& p = halbprofil;
        // The five profile values stand on one line.
        const std::string order =
            auftrag({229, W, k.BO, k.TO, k.BU, k.TU, HS, k.TS1, k.AS, k.TS2, k.HS2, 0, SB2, SH2}) +
            std::to_string(p.HPROF) + " " + std::to_string(p.BPROF) + " " +
            std::to_string(p.SPROF) + " " + std::to_string(p.TPROF) + " " +
            std::to_string(p.RKEHLE) + "\r\n" +
            auftrag({5,      1,      st1[0], st1[1], st1[2], st1[3], 2,      st2[0], st2[1],
                     st2[2], st2[3], 3,      st3[0], st3[1], st3[2], st3[3], 4,      st4[0],
                     st4[1], st4[2], st4[3], 5,      st5[0], st5[1], st5[2], st5[3]});
        Winkelkatzmasse kw = k;
        kw.HSV = HS * std::cos(W * GRAD);
        Lauf l;
        K41STWKHPR(kw, st1, st2, st3, st4, st5, 0, 0, SB2, SH2, l.ESP, l.w, 0, 0, Kernversion::A,
                   p);
        const auto soll = ergebniszeilen(229, std::tan(W * GRAD), l.w, {1, 2, 3, 4, 5}, l.ESP, 15);
        EXPECT_EQ(engineLauf(order), soll);
        EXPECT_EQ(soll.size(), 18u + 7 * 15);
    }
}

// Degenerate input gives values that are no numbers, which the driver writes
// as its error form; the routines return.
TEST(Winkelkatze, ZeroDimensionsReturn) {
    const Winkelkatzmasse null{};
    const Steife s{};
    for (bool profil : {false, true}) {
        Lauf a, b;
        if (profil) {
            K0STWKHPR(null, 0, 0, 0, 0, a.ESP, a.w, 0.5f, 2500, Kernversion::A, {});
            K41STWKHPR(null, s, s, s, s, s, 0, 0, 0, 0, b.ESP, b.w, 0.5f, 2500, Kernversion::A, {});
        } else {
            K0STWK(null, 0, 0, 0, 0, a.ESP, a.w, 0.5f, 2500);
            K41STWK(null, s, s, s, s, s, 0, 0, 0, 0, b.ESP, b.w, 0.5f, 2500);
        }
        for (const Lauf* l : {&a, &b}) {
            EXPECT_EQ(l->w.F, 0.0f);
            EXPECT_FALSE(std::isfinite(l->w.YS));
        }
    }
}

// Thin walls (1 mm) around a 501 x 801 rectangle, no overhangs, rail or track
// bar: the cell twists as Bredt's tube, IT = 4 A^2 / (perimeter / t).
TEST(Winkelkatze, BoxWithoutOverhangsTwistsAsABredtTube) {
    const Winkelkatzmasse k{501, 1, 800.5f, 800, 1, 1, 500, 500.5f, 1};
    Lauf l;
    K0STWK(k, 0, 0, 0, 0, l.ESP, l.w, 0, 0);
    const double flaeche = 501.0 * 801, umfang = 2 * 501.0 + 2 * 801.0;
    EXPECT_NEAR(l.w.IT, 4 * flaeche * flaeche / umfang, 4 * flaeche * flaeche / umfang * 5e-3);
    // Bredt's shear flow 1/(2A) per unit torque at the head of web 2.
    EXPECT_NEAR(std::fabs(l.ESP(4, 7)), 1 / (2 * flaeche), 1 / (2 * flaeche) * 5e-3);
    // Doubly symmetric but for the bottom flange's split: shear centre near the middle.
    EXPECT_NEAR(l.w.YM, 0, 1.0);
}
