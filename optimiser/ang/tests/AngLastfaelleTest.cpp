#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AngFaelle.h"
#include "optimiser/ang/AngLastfaelle.h"
#include "optimiser/common/Funktional.h"

namespace torvel::optimiser::ang {
namespace {

constexpr float EGF = 14000 * 77.0085e-9f;
constexpr float SGF = EGF * 8 / 2000;

// Span 14 000, one trolley, shear section at 400, outdoors; the order groups hold only the
// values a test names.
std::unique_ptr<Auftragswertesatz> auftrag() {
    auto a = std::make_unique<Auftragswertesatz>();
    a->spannweite = 14000;
    a->katzenzahl = 1;
    a->radkatze = 1;
    a->querkraftort = 400;
    a->imfreien = 1;
    return a;
}

AngRegelwerte schiene(int mittragend, float breite = 50, float wert3 = 0) {
    AngRegelwerte r;
    r.schienemittragend = mittragend;
    r.schienenhoehe = 40;
    r.schienenbreite = breite;
    r.schienenwert3 = wert3;
    return r;
}

TEST(AngSgrohnefak, GirderWeightWithOrWithoutTheRail) {
    // Section 19 800 mm² (rail 50 × 40 included), diaphragms 8 mm every 2000 mm, HS2 800,
    // AS 300: 19800·EGF + 800·300·SGF = 22.38175 kN; a rail outside the section adds
    // 2000·EGF, a list rail its area value 6000·EGF.
    struct Fall {
        const char* was;
        AngRegelwerte r;
        float gewicht, schienenmasse;
    } faelle[] = {
        {"rail in the section", schiene(1), 22.38175f, 15.7f},
        {"rail outside the section", schiene(0), 24.53799f, 15.7f},
        {"list rail", schiene(0, -1, 6000), 28.85046f, 47.1f},
        {"no rail", schiene(0, 0), 22.38175f, 0.0f},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(feldgewicht(f.r, 19800, EGF, SGF, 800, 300), f.gewicht, 2e-5f) << f.was;
        EXPECT_NEAR(schienenmasse(f.r), f.schienenmasse, 1e-5f) << f.was;
        float fg = 0, masse = 0;
        Schnitttabelle U;
        auto a = auftrag();
        SGROHNEFAK(f.r, *a, 19800, EGF, SGF, 800, 800, 300, 10, 8, 6, 5, 400, 0, fg, masse, U);
        EXPECT_NEAR(fg, f.gewicht, 2e-5f) << f.was;
        EXPECT_NEAR(masse, f.gewicht / 9.81f * 1000, 2e-3f) << f.was;
    }
}

TEST(AngSgrohnefak, RailTorsionLeversUpToTheRailTopAndWind) {
    // hs = HS2 800 + TO 10 + TU 8 - ZS 400 = 418, hr = 458; wind lever HS + TO + rail = 850.
    auto a = auftrag();
    Schnitttabelle& G = a->auftragsschnittgroessen;
    G(2, 1) = 7;
    G(4, 1) = 1000;
    G(1, 3) = 55;  // replaced by the girder's own inertia
    G(5, 3) = 11;
    G(6, 3) = 0.2f;
    G(7, 3) = 0.1f;
    G(3, 4) = 99;  // replaced
    G(7, 4) = 0.3f;
    G(1, 9) = 1;
    G(2, 9) = 2;
    G(4, 9) = 3;
    G(5, 9) = 4;
    G(7, 9) = 0.5f;
    struct Fall {
        int mittragend;
        float U21, U41, U31, U33, U13, U53;
    } faelle[] = {
        // rail outside: weight 24.53799; torsion (306/2 + YS 5)·9.81·15.7/1000 and 418·0.0157
        {0, 18.56791f, -41941.48f, 24.33469f, 135.9626f, -1.892753f, 4388.317f},
        // rail in the section: weight 22.38175, no rail torsion; the lever hr keeps the rail
        {1, 17.55140f, -38168.06f, 0.0f, 129.4f, -1.789133f, 4003.667f},
    };
    for (const auto& f : faelle) {
        float fg = 0, masse = 0;
        Schnitttabelle U;
        SGROHNEFAK(schiene(f.mittragend), *a, 19800, EGF, SGF, 800, 800, 300, 10, 8, 6, 5, 400, 0,
                   fg, masse, U);
        EXPECT_NEAR(U(2, 1), f.U21, 2e-4f) << f.mittragend;
        EXPECT_NEAR(U(4, 1), f.U41, 0.05f) << f.mittragend;
        EXPECT_NEAR(U(3, 1), f.U31, 2e-4f) << f.mittragend;
        EXPECT_NEAR(U(3, 3), f.U33, 2e-4f) << f.mittragend;
        EXPECT_NEAR(U(1, 3), f.U13, 2e-5f) << f.mittragend;
        EXPECT_NEAR(U(5, 3), f.U53, 5e-3f) << f.mittragend;
        EXPECT_NEAR(U(3, 4), 458 * 0.3f, 1e-4f) << f.mittragend;
        EXPECT_EQ(U(1, 9), 1 + 850 * 2.0f);
        EXPECT_EQ(U(2, 9), 0.0f);
        EXPECT_EQ(U(5, 9), 4 + 850 * 3.0f);
        EXPECT_EQ(U(4, 9), 0.0f);
        EXPECT_EQ(U(3, 9), 458 * 0.5f);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(U(i, 10) + U(i, 11), 0.0f);
    }

    // Indoors the wind column stays as the order has it (zero).
    a->imfreien = 0;
    for (int i = 1; i <= 7; ++i) G(i, 9) = 0;
    float fg = 0, masse = 0;
    Schnitttabelle U;
    SGROHNEFAK(schiene(0), *a, 19800, EGF, SGF, 800, 800, 300, 10, 8, 6, 5, 400, 0, fg, masse, U);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(U(i, 9), 0.0f);
}

TEST(AngSgrohnefak, PrincipalAxesAtAQuarterTurnSwapWithASignChange) {
    auto a = auftrag();
    for (int i = 1; i <= 7; ++i)
        for (int c = 1; c <= 9; ++c) a->auftragsschnittgroessen(i, c) = 10.0f * i + c;
    float fg = 0, masse = 0;
    Schnitttabelle U0, U;
    SGROHNEFAK(schiene(1), *a, 19800, EGF, SGF, 800, 800, 300, 10, 8, 6, 5, 400, 0, fg, masse, U0);
    SGROHNEFAK(schiene(1), *a, 19800, EGF, SGF, 800, 800, 300, 10, 8, 6, 5, 400, 1.5707964f, fg,
               masse, U);
    for (int c = 1; c <= 9; ++c) {
        const float tol = 1e-6f * (std::fabs(U0(4, 1)) + std::fabs(U0(5, 1))) + 1e-4f;
        EXPECT_NEAR(U(1, c), U0(2, c), tol) << c;
        EXPECT_NEAR(U(2, c), -U0(1, c), tol) << c;
        EXPECT_NEAR(U(4, c), U0(5, c), tol) << c;
        EXPECT_NEAR(U(5, c), -U0(4, c), tol) << c;
        for (int i : {3, 6, 7}) EXPECT_EQ(U(i, c), U0(i, c)) << i << "," << c;
    }
}

// Row 4 only: permanent 100, hoist 10, crane inertia 2, trolley inertia 1, wind 5.
std::unique_ptr<Auftragswertesatz> lastfallauftrag() {
    auto a = auftrag();
    a->fi2(1) = 1.2f;
    a->fi5kran = 1.5f;
    a->pklassenfaktor = 1.15f;
    a->gamman = 1.1f;
    a->lastzuschlag1(1) = 0.2f;
    a->radlastlast = 20;
    a->radlastkatze = 10;
    a->fi7 = 1.25f;
    a->starrefuehrung = 0;
    return a;
}

Schnitttabelle zeile4(float torsion) {
    Schnitttabelle U;
    U(4, 1) = 100;
    U(4, 2) = 10;
    U(4, 3) = 2;
    U(4, 4) = 1;
    U(4, 9) = 5;
    U(3, 1) = torsion;  // its sign sets the sense of the horizontal actions
    return U;
}

TEST(AngSgrlf, MirroredCasesNegateInertiaAndWind) {
    auto a = lastfallauftrag();
    Beschleunigungswerte b;
    b.auftragsbeschleunigung1 = 0.4f;
    b.beschleunigung1 = 0.3f;
    // case 1: 1.1·(1.1·1.22·100 + 1.34·1.2·10 + 1.5·1.15·1.34·0.4·(2 + 1)) = 168.35918;
    // mirrored 162.25682. Case 13: 1.1·(1.1·1.16·100 + 1.22·1.2·10 + 1.5·1.15·1.22·0.3·3
    // - 1.22·5) = 151.83746; mirrored (wind too) 161.09055.
    struct Fall {
        int lastfall;
        float torsion, My;
    } faelle[] = {
        {1, 0, 168.35918f},  {2, 0, 162.25682f},  {17, 0, 162.25682f},
        {0, 0, 162.25682f},  {1, -1, 162.25682f}, {2, -1, 168.35918f},
        {13, 0, 151.83746f}, {14, 0, 161.09055f}, {13, -1, 161.09055f},
    };
    for (const auto& f : faelle) {
        Schnittgroessen S;
        Radkraefte rk;
        SGRLF(*a, f.lastfall, zeile4(f.torsion), S, b, 0, 400, rk);
        EXPECT_NEAR(S(4), f.My, 2e-4f) << f.lastfall << " torsion " << f.torsion;
    }
    // Cases 5, 6, 7 and 12 have no twin: no inertia, no wind indoors.
    a->imfreien = 0;
    a->fi2c(1) = 1.1f;
    Schnittgroessen S;
    Radkraefte rk;
    SGRLF(*a, 5, zeile4(0), S, b, 0, 400, rk);
    EXPECT_NEAR(S(4), 1.1f * (1.21f * 100 + 1.1f * 1.1f * 10), 1e-4f);
}

TEST(AngSgrlf, TrolleyWheelForcesAndTheValuesKeptForFatigue) {
    auto a = lastfallauftrag();
    a->radlastschalter = 1;
    a->katzradzahl = 4;
    a->katzhebelh = 500;
    a->katzhebelv = 600;
    a->lasthebelh = 700;
    a->lasthebelv = 800;
    Beschleunigungswerte b;
    b.maxbeschleunigung = 0.5f;
    // Case 3: Q = (1 + 1.15·0.2·1.34)·20 = 26.164, P = 1.22·10, H = 1.5·1.15·1.34·0.5;
    // C = (Q·800 + P·600 - (700·20 + 500·10)/9.81·H)/400 = 65.03176; R6 = V + C, R7 = 2C/4.
    struct Fall {
        int lastfall;
        float R6, R7;
    } faelle[] = {
        {3, 103.39586f, 32.51593f},
        {4, 114.58814f, 38.11207f},
        // buffer case: only the trolley weight's lever, whatever the guidance: t = 1.25·1.1·2
        {8, 89.99592f, 28.49796f},
        {9, 97.00408f, 32.00204f},
    };
    for (const auto& f : faelle) {
        Schnittgroessen S;
        Radkraefte rk;
        SGRLF(*a, f.lastfall, zeile4(0), S, b, 2.0f, 400, rk);
        EXPECT_NEAR(S(6), f.R6, 2e-4f) << f.lastfall;
        EXPECT_NEAR(S(7), f.R7, 2e-4f) << f.lastfall;
    }

    // radkraftlf: R6 of the later of cases 3 and 4 above the fatigue wheel load;
    // radlastlf: the larger R7 of the two.
    struct Ermuedung {
        float radlast, radkraftlf;
    } grenzen[] = {{100, 114.58814f}, {110, 114.58814f}, {120, 0.0f}};
    for (const auto& g : grenzen) {
        a->ermuedungsradlast = g.radlast;
        Radkraefte rk;
        Schnittgroessen S;
        for (int lf = 1; lf <= 16; ++lf) SGRLF(*a, lf, zeile4(0), S, b, 2.0f, 400, rk);
        EXPECT_NEAR(rk.radkraftlf, g.radkraftlf, 2e-4f) << g.radlast;
        EXPECT_NEAR(rk.radlastlf, 38.11207f, 2e-4f) << g.radlast;
    }
    // Case 3 alone after case 4 keeps the later one.
    a->ermuedungsradlast = 100;
    Radkraefte rk;
    Schnittgroessen S;
    SGRLF(*a, 4, zeile4(0), S, b, 2.0f, 400, rk);
    SGRLF(*a, 3, zeile4(0), S, b, 2.0f, 400, rk);
    EXPECT_NEAR(rk.radkraftlf, 103.39586f, 2e-4f);
    EXPECT_NEAR(rk.radlastlf, 38.11207f, 2e-4f);

    // Without the wheel data: R6 = V, value 7 untouched, nothing kept.
    a->radlastschalter = 0;
    Radkraefte ohne;
    Schnittgroessen T;
    SGRLF(*a, 3, zeile4(0), T, b, 2.0f, 400, ohne);
    EXPECT_NEAR(T(6), 38.364f, 1e-4f);
    EXPECT_EQ(T(7), 0.0f);
    EXPECT_EQ(ohne.radkraftlf, 0.0f);
    EXPECT_EQ(ohne.radlastlf, 0.0f);
}

// With the order's wheel record the wheel forces are the report's: on a candidate with BO 400,
// AS 300, TS1 8, TS2 8 and the wheels 20 from the edge the moments X1 1000, X2 4000 act on
// c = 300 + 50 + 8 - 20 = 338: wE = 10 + 1000/338 = 12.95858, wH = 20 + 4000/338 = 31.83432,
// wEa = 10/9.81·500/338 = 1.507941, wHa = 20/9.81·700/338 = 4.222234 (L7 500, L9 700).
// Case 3 (H = 1.5·1.15·1.34·0.5 = 1.15575): D = 1.22 wE - H wEa = 14.06666, Q = (1 + 1.15·0.2·
// 1.34) wH - H wHa = 36.76581, R6 = 50.83247; a0 = 300 + 50 + 4 - 20 = 334, L10 800, L8 600,
// two horizontal wheels: R7 = 2 (800 Q/1134 + 600 D/934)/2 = 34.97348. Case 4 turns H:
// 64.07777, 44.09777. Buffers (t = 1.25·1.1·2, the hoist load without inertia): 1.1 wE - t wEa
// + 1.1 wH = 45.12535, R7 31.19699; mirrored 53.41903, 36.52483. Code 215 proves no
// horizontal wheel without the trolley's wheel data: R7 = 0, R6 the same.
TEST(AngSgrlf, WheelRecordGivesTheReportsWheelForces) {
    auto a = lastfallauftrag();
    a->winkelrad = true;
    a->radmomentkatze = 1000;
    a->radmomentlast = 4000;
    a->hebelL7 = 500;
    a->hebelL8 = 600;
    a->hebelL9 = 700;
    a->hebelL10 = 800;
    a->strebenabstand = 20;
    a->strebenzahl = 2;
    Beschleunigungswerte b;
    b.maxbeschleunigung = 0.5f;
    struct Fall {
        int code, lastfall;
        float R6, R7;
    } faelle[] = {
        {15, 3, 50.83247f, 34.97348f}, {15, 4, 64.07777f, 44.09777f}, {15, 8, 45.12535f, 31.19699f},
        {15, 9, 53.41903f, 36.52483f}, {215, 3, 50.83247f, 0.0f},
    };
    for (const auto& f : faelle) {
        const test::AngRegelbau r(f.code);
        const auto rad = winkelradwerte(r.r, *a, 400, 300, 8, 8);
        ASSERT_TRUE(rad);
        Schnittgroessen S;
        Radkraefte rk;
        SGRLF(*a, f.lastfall, zeile4(0), S, b, 2.0f, 400, rk, &*rad);
        EXPECT_NEAR(S(6), f.R6, 2e-4f) << f.code << " case " << f.lastfall;
        EXPECT_NEAR(S(7), f.R7, 2e-4f) << f.code << " case " << f.lastfall;
    }
    a->winkelrad = false;
    EXPECT_FALSE(winkelradwerte(test::AngRegelbau(15).r, *a, 400, 300, 8, 8));
}

TEST(AngFunktional, GirderWeightWithoutCantilevers) {
    // IY 2e9, IZ 5e8, weight 22.38175 kN over 14 000 mm, no order loads:
    // deflection 14000³·22.38175·13.0209/(206100·2e9) = 1.940042 mm.
    auto a = auftrag();
    a->spannweite3 = 14000.0f * 14000.0f * 14000.0f;
    const Funktionalwerte f = FUNKTIONAL(*a, 22.38175f, 2e9f, 5e8f);
    EXPECT_NEAR(f.durchbiegung, 1.940042f, 1e-4f);
    EXPECT_EQ(f.durchbiegunglast, 0.0f);
}

}  // namespace
}  // namespace torvel::optimiser::ang

namespace torvel::optimiser::ang {
namespace {

TEST(AngFlansch0, OutstandOverHalfTheProfileFlangeWithRolledProfiles) {
    // Flange 500 × 10, web 6, clear spacing 300, wheel 50 mm from the edge; mu = 0.6.
    // sxsteg = 1000/10²·(0.194q² + 0.48q + 0.123 - 0.5·atan(5·0.6 - 1.375)) with
    // q = 50/(c0 - 6): code 15 c0 = 100, code 115 c0 = 200/2 + 200 - 3 = 297.
    struct Fall {
        int code;
        float sxsteg;
    } faelle[] = {{15, -0.763630f}, {115, -2.983697f}};
    for (const auto& f : faelle) {
        AngRegelwerte r;
        r.querschnittstyp = f.code;
        r.hprofilwerte(2) = 200;
        r.schotthmass = 100;
        Feld<float, 6> FW;
        FLANSCH0(r, 500, 10, 6, 300, 50, FW);
        EXPECT_NEAR(FW(1), f.sxsteg, 2e-5f) << f.code;
        for (int i = 1; i <= 6; ++i) EXPECT_TRUE(std::isfinite(FW(i))) << f.code << " " << i;
    }
    // Below 110 the twin's routine with the top flange's values.
    AngRegelwerte r;
    r.querschnittstyp = 15;
    r.schotthmass = 100;
    Feld<float, 6> FW, D;
    FLANSCH0(r, 500, 10, 6, 300, 50, FW);
    optimiser::FLANSCH0(500, 10, 6, 300, 50, 100, D);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(FW(i), D(i)) << i;
}

// The report's flange bending under the horizontal wheels: flange 500 × 10, web 2 6 mm, AS 300,
// so the outstand (500 - 300)/2 = 100. Wheels 50 from its edge: μ = 50/(100 - 6) = 0.531915,
// ν = 0.6, sxsteg = 1000/10²·(0.194 μ² + 0.48 μ + 0.123 - 0.5 atan(1.625)) = -0.763630; the weld
// beside them 500 - 300 - 2·6 - 2·50 = 88 long. At 100 from the edge the formulas take no
// wheel (shortfall 0.01 + 0/100, no stresses); at 95 the 2025 weld has -2 mm (0.01 + 2/500).
TEST(AngWinkelflansch, ReportsFlangeBendingAndTheWeldBesideTheWheels) {
    struct Fall {
        float n;
        int nahtoption;
        float sxsteg, geometrie, naht;
    } faelle[] = {
        {50, 1, -0.763630f, 0, 88},
        {100, 0, 0, 0.01f, -12},
        {95, 1, -1, 0.014f, -2},
        {95, 0, -1, 0, -2},
    };
    for (const auto& f : faelle) {
        AngRegelwerte r;
        r.querschnittstyp = 15;
        auto a = auftrag();
        a->strebenabstand = f.n;
        a->nahtoption = f.nahtoption;
        Entwurf e;
        e.BO = 500, e.TO = 10, e.TS2 = 6, e.AS = 300, e.HS = 800;
        Feld<float, 6> FW;
        float geometrie = -1, naht = 0;
        winkelflansch(r, *a, e, FW, geometrie, naht);
        EXPECT_NEAR(geometrie, f.geometrie, 1e-6f) << f.n;
        EXPECT_FLOAT_EQ(naht, f.naht) << f.n;
        if (f.sxsteg != -1) {
            EXPECT_NEAR(FW(1), f.sxsteg, 2e-5f) << f.n;
        }
    }
}

}  // namespace
}  // namespace torvel::optimiser::ang
