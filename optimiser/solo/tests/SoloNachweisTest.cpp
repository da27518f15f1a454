#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "optimiser/common/Beulen.h"
#include "optimiser/solo/SoloNachweis.h"

namespace torvel::optimiser::solo {
namespace {

// A box with plain plates and limits; the unit stresses are set by each test.
struct Fixture {
    section::Einheitsspannungen E;
    Nachweiswerte d;
    Schnittgroessen S;
    Fixture() {
        d.spannungspunkte = &E;
        d.spannungspunktzahl = 13;
        d.querschnittstyp = 1;
        d.HS = 800;
        d.BU = 400;
        d.AS = 200;
        d.BO = 300;
        d.asoben = 200;
        d.TO = 10;
        d.TU = 12;
        d.TS1 = 8;
        d.radrandabstand = 40;
        d.frdug = d.frdug2 = d.frdog = d.frdsteg = 300;
        d.fyog = d.fysteg = 355;
        d.anahtug = 5;
        d.anahtog = 4;
        d.ugurtdurchgeschweisst = 1;
        d.steifenlage1 = 70;
        d.steifenlage2 = 30;
    }
    // normal stress per unit moment about y at point i (N/mm² per kN·mm)/1000
    void sigma(int i, float s) { E(5, i) = s; }
};

TEST(SoloBeulen, CoefficientsAndReductionCurve) {
    // slender panel: rho = 1/lambda², so fb·1.1/sigma_e gives k back
    const float se = 190000.0f * (5.0f / 1000) * (5.0f / 1000);
    auto k0 = [&](float s1, float s2) {
        float fb = 0, chi = 0;
        BEULEN0(355, 1000, 5, s1, s2, fb, chi);
        return fb * 1.1f / se;
    };
    EXPECT_NEAR(k0(-1, -1), 4.0f, 1e-4);
    EXPECT_NEAR(k0(-1, -3), 4.0f, 1e-4);  // psi clipped to 1
    EXPECT_NEAR(k0(-1, 0), 7.81f, 1e-4);
    EXPECT_NEAR(k0(-1, 1), 23.92f, 1e-3);
    float fb = 0;
    BEULEN1(355, 1000, 5, -1, -1, fb);
    EXPECT_NEAR(fb * 1.1f / se, 0.43f, 1e-5);
    EXPECT_EQ(beulKappa(0.635f), 1.05f);
    EXPECT_FLOAT_EQ(beulKappa(1.26f), 1 / (1.26f * 1.26f));
    EXPECT_FLOAT_EQ(beulKappa(1.0f), 1.474f - 0.677f);
}

// The 2025 edition proves the bottom welds under the wheels as the report does: each point with
// its own wheel load. By hand, a = 5, t = 8, l = 400 - 200 - 16 - 80 = 104:
// σ⊥ = 0.70710678·1000·P/(5·104), τ∥ = 8/5·1000·τ, σv = √(4 σ⊥² + 3 τ∥²).
TEST(SoloNachweis, WeldsUnderTheWheelsOfThe2025Edition) {
    struct Fall {
        float P1, P2, tau2, fw;
        float slot17, slot18;
    } faelle[] = {
        // P1 = 60: σ⊥ = 81.59, σv = 163.18 against fw 150; P2 = 10 at point 6 passes
        {60, 10, 0, 150, 81.59f / (355 / 1.1f) - 1, 163.18f / 150 - 1},
        // τ = 0.05 kN/mm² at point 2: τ∥ = 80, σv = √(4·81.589² + 3·80²) = 214.07
        {60, 10, 0.05f, 200, 81.59f / (355 / 1.1f) - 1, 214.07f / 200 - 1},
        // the larger load at point 6
        {10, 60, 0, 150, 81.59f / (355 / 1.1f) - 1, 163.18f / 150 - 1},
    };
    for (const Fall& f : faelle) {
        Fixture x;
        x.d.naht2025 = 1;
        x.d.fwnaht = f.fw;
        x.d.nahtlaenge = 104;
        x.E(2, 2) = f.tau2;
        x.S(1) = 1;  // shear force 1 kN gives τ = E(2, i)
        Verletzung v;
        NACHWEIS(x.d, x.S, f.P1, f.P2, v);
        EXPECT_NEAR(v(17), std::max(f.slot17, 0.0f), 2e-4) << f.P1 << " " << f.tau2;
        EXPECT_NEAR(v(18), f.slot18, 2e-4) << f.P1 << " " << f.tau2;
        EXPECT_EQ(NACHWEIS1(x.d, x.S, f.P1, f.P2), 1);
        x.d.fwnaht = 1000;  // a weld metal strong enough passes
        EXPECT_EQ(NACHWEIS1(x.d, x.S, f.P1, f.P2), 0) << f.P1;
    }
}

TEST(SoloNachweis, WeldAreaThroatFloorAndPenetration) {
    Fixture f;
    f.d.frdsteg = 100;
    float r1 = 100;
    // a1 = min(5.6, 5, 8.4) = 5; Aw = 2·5·((400 - 200 - 16)/2 - 40) = 520
    Verletzung v;
    NACHWEIS(f.d, f.S, r1, 0, v);
    EXPECT_NEAR(v(17), (1000.0f * 100 / 520 - 100) / 100, 1e-5);
    f.d.ugurtdurchgeschweisst = 0;
    Verletzung v0;
    NACHWEIS(f.d, f.S, r1, 0, v0);
    EXPECT_NEAR(v0(17), (1000.0f * 100 / 468 - 100) / 100, 1e-5);
    f.d.ugurtdurchgeschweisst = 1;
    f.d.anahtug = 1;  // raised to 2 mm
    Verletzung v2;
    NACHWEIS(f.d, f.S, r1, 0, v2);
    EXPECT_NEAR(v2(17), (1000.0f * 100 / 208 - 100) / 100, 1e-5);
    // equal stresses at points 2 and 6: the pressure is radlast1's
    Verletzung v3;
    NACHWEIS(f.d, f.S, 0, r1, v3);
    EXPECT_EQ(v3(17), 0);
}

TEST(SoloNachweis, BucklingProvesOnlyCompressedEdges) {
    Fixture f;
    f.S(4) = 1000;  // moment about y
    for (int code = 1; code <= 6; ++code) {
        f.d.querschnittstyp = code;
        // top flange and webs in tension: nothing to prove however slender
        for (int i = 1; i <= 13; ++i) f.sigma(i, 1e-4f);
        f.d.TS1 = f.d.TO = 0.5f;
        Verletzung v;
        NACHWEIS(f.d, f.S, 0, 0, v);
        EXPECT_EQ(v(9), 0) << code;
        EXPECT_EQ(v(10), 0) << code;
        EXPECT_EQ(v(14), 0) << code;
        // the same in compression fails the webs and (codes 1 to 5) the top flange
        for (int i = 1; i <= 13; ++i) f.sigma(i, -1e-4f);
        Verletzung w;
        NACHWEIS(f.d, f.S, 0, 0, w);
        EXPECT_GT(w(9), 0) << code;
        EXPECT_GT(w(14), 0) << code;
        EXPECT_EQ(w(10) > 0, code != 6) << code;
        f.d.TS1 = 8;
        f.d.TO = 10;
    }
}

TEST(SoloNachweis, GoverningSideOfTheWebs) {
    // side 1 webs compressed and slender, side 2 webs in tension
    Fixture f;
    f.S(4) = 1000;
    f.d.HS = 3000;
    for (int i : {2, 3}) f.sigma(i, -1e-4f);
    for (int i : {6, 7}) f.sigma(i, 1e-4f);
    struct Fall {
        float s4, s8, s1, s5;
        bool feld, kragarm;  // slot 9 raised
    } faelle[] = {
        {-1e-5f, 1e-5f, -1e-5f, 1e-5f, true, true},  // both choose side 1
        {1e-5f, -1e-5f, 1e-5f, -1e-5f, false, false},
        {-2e-5f, -2e-5f, 3e-5f, 3e-5f, true, true},   // ties go to side 1
        {-1e-5f, 1e-5f, 1e-5f, -1e-5f, true, false},  // the cantilever looks at the bottom
    };
    for (const Fall& c : faelle) {
        f.sigma(4, c.s4);
        f.sigma(8, c.s8);
        f.sigma(1, c.s1);
        f.sigma(5, c.s5);
        Verletzung v, w;
        NACHWEIS(f.d, f.S, 0, 0, v);
        NACHWEISKA(f.d, f.S, 0, 0, 1, w);
        EXPECT_EQ(v(9) > 0, c.feld) << c.s4 << " " << c.s1;
        EXPECT_EQ(w(9) > 0, c.kragarm) << c.s4 << " " << c.s1;
    }
}

TEST(SoloNachweis, TopFlangeOutstandByHand) {
    Fixture f;
    f.S(4) = 1000;
    f.sigma(4, -1e-4f);  // -100 N/mm² at the free edge of side 1
    f.sigma(3, -1e-4f);
    f.sigma(8, 1e-4f);
    f.sigma(7, 1e-4f);
    Verletzung v;
    NACHWEIS(f.d, f.S, 0, 0, v);
    // b = (300 - 200)/2 - 8 = 42, t = 10: sigma_e = 10771.0, k = 0.43,
    // lambda = sqrt(355/(0.43·10771)) = 0.2769 -> rho 1.05, fb = 338.86
    const float fb = 1.05f * 355 / 1.1f;
    EXPECT_EQ(v(14), 0);  // 100 below its limit
    f.S(4) = 4000;
    Verletzung w;
    NACHWEIS(f.d, f.S, 0, 0, w);
    EXPECT_NEAR(w(14), (400 - fb) / fb, 1e-5);
}

TEST(SoloNachweis, RepeatedLoadCaseLeavesTheSlotsOfOneCall) {
    Fixture f;
    for (int i = 1; i <= 13; ++i) f.sigma(i, -2e-4f * i);
    f.S(4) = 1500;
    Verletzung eins, zehn;
    NACHWEIS(f.d, f.S, 80, 60, eins);
    for (int i = 0; i < 10; ++i) NACHWEIS(f.d, f.S, 80, 60, zehn);
    for (int s = 1; s <= VERLETZUNGSPLAETZE; ++s) EXPECT_EQ(eins(s), zehn(s)) << s;
}

TEST(SoloNachweisKA, WheelSwitchAndNoTopFlangeBuckling) {
    Fixture f;
    for (int i = 1; i <= 13; ++i) f.sigma(i, -1e-4f);
    f.S(4) = 3000;
    f.d.TO = 0.5f;
    f.d.stegrad = 1;  // web stress 500 against 300 when the wheels are proved
    Verletzung v;
    v(5) = 0.25f;
    NACHWEISKA(f.d, f.S, 500, 500, 1, v);
    EXPECT_EQ(v(5), 0.25f);
    EXPECT_EQ(v(6), 0);
    EXPECT_EQ(v(8), 0);
    EXPECT_EQ(v(10), 0);
    EXPECT_EQ(v(14), 0);
    EXPECT_GT(v(9), 0);
    Verletzung w;
    NACHWEISKA(f.d, f.S, 500, 500, 0, w);
    EXPECT_GT(w(8), 0);
    // stiffened webs with the stiffener points in tension: only the lower panel proves
    f.d.querschnittstyp = 2;
    f.d.HS = 3000;
    for (int i : {9, 10, 3, 7}) f.sigma(i, 1e-4f);
    Verletzung u;
    NACHWEISKA(f.d, f.S, 0, 0, 1, u);
    EXPECT_GT(u(9), 0);
    for (int i : {2, 6}) f.sigma(i, 1e-4f);
    Verletzung t;
    NACHWEISKA(f.d, f.S, 0, 0, 1, t);
    EXPECT_EQ(t(9), 0);
}

TEST(SoloERMUDNACHWEIS, DetailRangesByHand) {
    Fixture f;
    auto a = std::make_unique<Auftragswertesatz>();
    a->nahtdetailzahl = 22;
    a->ermmy1 = 1e5f;
    a->ermmy2 = -1e5f;
    a->ermmz1 = 1e5f;
    a->ermmz2 = 2e5f;
    a->ermuedungsradlast = 40;
    f.E(5, 2) = 1e-6f;
    f.E(6, 2) = 2e-6f;
    f.E(5, 6) = 0.5e-6f;
    f.E(5, 1) = 1e-6f;
    f.d.ermsxsteg = 2;
    f.d.ermsysteg = -1;
    f.d.ermsxrand = 3;
    // the static proof's coefficients of the governing trolley take no part
    f.d.sxsteg = 50, f.d.systeg = 50, f.d.sxrand = 50;
    // all limits 0: nothing proved
    Verletzung v;
    v(1) = 0.5f;
    ERMUDNACHWEIS(*a, 0, 1, f.d, v);
    EXPECT_EQ(v(1), 0.5f);
    EXPECT_EQ(v(15), 0);
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 1, f.d), 0);
    // detail 7: X = 1000·(0.2 + 0.6) = 800, X' = 740, Y = 30, R = sqrt(526300)
    a->grenzschwingbreite(7) = 500;
    ERMUDNACHWEIS(*a, 0, 1, f.d, v);
    EXPECT_NEAR(v(15), (std::sqrt(526300.0) - 500) / 500, 1e-5);
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 1, f.d), 1);
    // detail 22: 1000·0.2 + 0.75·40·3 = 290 against 200 raises slot 1 over 0.5? no: 0.45
    a->grenzschwingbreite(7) = 0;
    a->grenzschwingbreite(22) = 200;
    Verletzung w;
    ERMUDNACHWEIS(*a, 0, 1, f.d, w);
    EXPECT_NEAR(w(1), 0.45, 1e-5);
    ERMUDNACHWEIS(*a, 0, 1, f.d, v);
    EXPECT_EQ(v(1), 0.5f);  // the static proof's larger value stays
    // a range equal to its limit passes
    a->grenzschwingbreite(22) = 290;
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 1, f.d), 0);
    // details 3 and 13 to 17 are never proved; detail 12 not for code 1
    a->grenzschwingbreite(22) = 0;
    for (int k : {3, 12, 13, 14, 15, 16, 17}) a->grenzschwingbreite(k) = 1e-3f;
    f.E(5, 9) = f.E(5, 10) = 1e-6f;
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 1, f.d), 0);
    f.d.querschnittstyp = 2;
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 1, f.d), 1);
    // the girder's weight enters the horizontal moments through massenmomentfaktor
    a->grenzschwingbreite(12) = 0;
    a->grenzschwingbreite(8) = 1000;  // 1000·max(D1, D5)
    a->massenmomentfaktor = 0.5f;
    f.E(6, 1) = 1e-5f;
    Verletzung u;
    ERMUDNACHWEIS(*a, 20, 2, f.d, u);
    // Mz1 = (10 + 1e5)·2, Mz2 = (10 + 2e5)·2; D1 = |0.2 + (Mz1 - Mz2)·1e-5|
    const double D1 = std::abs(0.2 + (2 * (10 + 1e5) - 2 * (10 + 2e5)) * 1e-5);
    EXPECT_NEAR(u(1), std::max(0.0, (1000 * D1 - 1000) / 1000), 1e-4);
}

// Both forms are one code: on random designs the pass/fail form answers 0 exactly when the
// penalty form leaves its slots at 0, also for values that are not finite.
TEST(SoloNachweisformen, PassFailMatchesPenaltyOnRandomDesigns) {
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<float> e(-4e-6f, 4e-6f), kraft(-2e5f, 2e5f);
    std::uniform_real_distribution<float> rad(0, 60), lage(20, 80), faktor(0.5f, 2);
    std::uniform_int_distribution<int> code(1, 6), schalter(0, 1), zehntel(0, 9);
    const float NAN_F = std::numeric_limits<float>::quiet_NaN();
    const int feld[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 16, 17, 18, 19};
    const int kragarm[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19};
    const int ermuedung[] = {1, 2, 3, 4, 15};
    int bestanden[3] = {0, 0, 0}, gesamt = 0;
    auto a = std::make_unique<Auftragswertesatz>();
    a->nahtdetailzahl = 22;
    for (int n = 0; n < 3000; ++n) {
        Fixture f;
        f.d.querschnittstyp = code(zufall);
        f.d.spannungspunktzahl = 13;
        for (int i = 1; i <= 13; ++i)
            for (int j = 2; j <= 6; ++j) f.E(j, i) = e(zufall) / (j == 5 || j == 6 ? 40 : 1);
        for (int i = 1; i <= 5; ++i) f.S(i) = kraft(zufall) / (i <= 3 ? 2000 : 1);
        f.d.TS1 = 4 + 8 * faktor(zufall);
        f.d.TO = 4 + 8 * faktor(zufall);
        f.d.steifenlage1 = lage(zufall);
        f.d.steifenlage2 = lage(zufall) / 3;
        f.d.sxsteg = faktor(zufall);
        f.d.systeg = -faktor(zufall);
        f.d.sxrad = faktor(zufall);
        f.d.syrad = faktor(zufall);
        f.d.sxrand = faktor(zufall);
        f.d.stegrad = faktor(zufall);
        f.d.ermsxsteg = f.d.sxsteg, f.d.ermsysteg = f.d.systeg, f.d.ermsxrand = f.d.sxrand;
        const float r1 = rad(zufall), r2 = rad(zufall);
        if (zehntel(zufall) == 0) f.S(1 + n % 5) = NAN_F;
        if (n % 97 == 0) f.d.frdsteg = 0;  // a limit of 0: quotients without a value
        const int ohne = schalter(zufall);
        a->ermmy1 = kraft(zufall);
        a->ermmy2 = kraft(zufall);
        a->ermmz1 = kraft(zufall) / 10;
        a->ermmz2 = kraft(zufall) / 10;
        a->ermuedungsradlast = rad(zufall);
        for (int k = 1; k <= 22; ++k)
            a->grenzschwingbreite(k) = zehntel(zufall) < 3 ? 0 : 80 * faktor(zufall);
        if (n % 53 == 0) a->ermmz1 = NAN_F;

        Verletzung v1, v2, v3;
        NACHWEIS(f.d, f.S, r1, r2, v1);
        NACHWEISKA(f.d, f.S, r1, r2, ohne, v2);
        ERMUDNACHWEIS(*a, 3, 0.4f, f.d, v3);
        auto null = [](const Verletzung& v, const auto& plaetze) {
            for (int s : plaetze)
                if (v(s) != 0) return false;
            return true;
        };
        const int j1 = NACHWEIS1(f.d, f.S, r1, r2);
        const int j2 = NACHWEISKA1(f.d, f.S, r1, r2, ohne);
        const int j3 = ERMUDNACHWEIS1(*a, 3, 0.4f, f.d);
        EXPECT_EQ(j1 == 0, null(v1, feld)) << n;
        EXPECT_EQ(j2 == 0, null(v2, kragarm)) << n;
        EXPECT_EQ(j3 == 0, null(v3, ermuedung)) << n;
        bestanden[0] += j1 == 0;
        bestanden[1] += j2 == 0;
        bestanden[2] += j3 == 0;
        ++gesamt;
    }
    // the sample holds passing and failing designs of every form
    for (int b : bestanden) {
        EXPECT_GT(b, gesamt / 20);
        EXPECT_LT(b, gesamt - gesamt / 20);
    }
}

TEST(SoloNachweisformen, ValuesWithoutANumberReject) {
    Fixture f;
    f.S(4) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(NACHWEIS1(f.d, f.S, 10, 10), 1);
    EXPECT_EQ(NACHWEISKA1(f.d, f.S, 10, 10, 1), 1);
    Verletzung v;
    NACHWEIS(f.d, f.S, 10, 10, v);
    EXPECT_TRUE(std::isinf(v(1)));
    // a compressed buckling edge beside an edge stress without a value
    Fixture g;
    g.S(4) = 1000;
    g.sigma(3, -1e-4f);
    g.sigma(2, std::numeric_limits<float>::infinity());
    g.d.querschnittstyp = 6;
    EXPECT_EQ(NACHWEIS1(g.d, g.S, 0, 0), 1);
}

}  // namespace
}  // namespace torvel::optimiser::solo
