#include <gtest/gtest.h>

#include <cmath>

#include "duo/compute/raeder/Kranradrechnung.h"
#include "project/compute/Kranradgang.h"

using namespace torvel::duo;
namespace core = torvel::core;

namespace {

// The trolley of the worked crane of the trolley-loop stage.
Kranradkatze beispielkatze() {
    Kranradkatze k;
    k.katzmasse = 3000, k.lastwert = 16000, k.katztyp = 0, k.katzlänge = 2800;
    k.katzl4 = 900, k.katzL5 = 1300, k.katzL6 = 700, k.katzL7 = 600, k.katzl8 = 1300;
    k.KatzL9 = 300, k.katzL10 = 1500;
    return k;
}

Kranradeingaben beispielkran(int16_t krantyp) {
    Kranradeingaben e;
    e.krantyp = core::zweiträgerkrantyp(krantyp);
    e.span = 20000, e.katzspur = 2000, e.radstand = 3000, e.versatz = 100, e.acc = 0.25f;
    e.führungsweite = 3400, e.ktrbreite = 500, e.pufferlage1 = 150, e.pufferlage2 = 200;
    e.anzahlkatzen = 1;
    e.katzen[0] = beispielkatze();
    if (krantyp == 2) e.radstand = 5000, e.R1 = 2400;
    return e;
}

// A crane whose wheels carry the same dead load E and nothing else: a weightless trolley,
// no lever arms. Every crane-wheel load of the walk is then the reference load.
Kranradeingaben gleichlastkran() {
    Kranradeingaben e;
    e.krantyp = core::Krantyp::zweiträger;
    e.span = 20000, e.radstand = 3000, e.katzspur = 2000;
    e.metergewicht = 2;  // E = 2 · 20000 / 2000 = 20 kN
    e.anzahlkatzen = 1;
    e.arbeitsspiele = 200;
    e.kranweg = 10, e.Drad = 200;  // U = 628.3184, n = 15
    e.vmax = 40, e.vmaxka = 20, e.acc = 0.2f, e.accka = 0.2f, e.verz = 0.2f;
    e.prozent = true;
    e.fahrten[0] = {{1000, 9000, 2000, 100}};
    return e;
}

}  // namespace

TEST(Kranradrechnung, EquivalentTrolleyLoads) {
    Kranradwerte w;
    Kranradeingaben e;
    e.anzahlkatzen = 1;
    e.kQ = 0.125f, e.tragfähigkeit = 100;
    e.katzen[0].lastwert = 10000;
    e.katzen[0].katzmasse = 1500, e.katzen[0].katzlam = 500;
    e.kollektiv = {{100, 20}, {50, 30}, {25, 50}};
    // Lifting the capacity (within 1 %): kQ^(1/3) · 100, whatever the collective holds.
    äquivalentkatzlasten(e, w);
    EXPECT_NEAR(w.lastäquivalent[0], 50, 1e-4);
    EXPECT_NEAR(w.katzeigenlast[0], 2000 * 9.81 / 1000 / 2, 1e-5);
    EXPECT_NEAR(w.katzlastwert[0], 50 + 9.81, 1e-4);
    // 5000 kg: only the levels 50 and 25 count; S = 80, N = 1.25,
    // A = (50³·0.30 + 25³·0.50)·1.25 = 56640.625, cube root 38.40.
    e.katzen[0].lastwert = 5000;
    äquivalentkatzlasten(e, w);
    EXPECT_NEAR(w.lastäquivalent[0], 38.40396, 1e-3);
    for (int k = 1; k < 6; ++k) EXPECT_EQ(w.lastäquivalent[k], 0);

    // Two trolleys 5000 and 8000 kg: "1+2" takes 130, 100 and 80 (the larger single
    // capacity counts), not 50: A = (130³·0.1 + 100³·0.2 + 80³·0.3)·100/60 = 955500.
    e.anzahlkatzen = 2;
    e.katzen[1].lastwert = 8000;
    e.katzen[1].katzmasse = 1000;
    e.kollektiv = {{130, 10}, {100, 20}, {80, 30}, {50, 40}};
    äquivalentkatzlasten(e, w);
    EXPECT_NEAR(w.lastäquivalent[3], 98.49410, 1e-3);
    EXPECT_NEAR(w.lastäquivalent[0], 50, 1e-4);  // only the level 50 passes
    // 80 and 50: A = (80³·0.3 + 50³·0.4)·100/70 = 290857.14, cube root 66.2562.
    EXPECT_NEAR(w.lastäquivalent[1], 66.25621, 1e-3);
    EXPECT_NEAR(w.katzeigenlast[3], (2000 + 1000) * 9.81 / 1000 / 2, 1e-4);
    EXPECT_EQ(w.lastäquivalent[4], 0);
    EXPECT_EQ(w.katzlastwert[5], 0);
    // No collective with two trolleys: every equivalent payload is 0.
    e.kollektiv.clear();
    äquivalentkatzlasten(e, w);
    EXPECT_EQ(w.lastäquivalent[3], 0);
    EXPECT_EQ(w.katzlastwert[0], w.katzeigenlast[0]);
}

TEST(Kranradrechnung, TrolleyLoadsOnTheCraneWheelsWorkedCases) {
    struct Fall {
        int16_t krantyp;
        std::vector<float> R;
        float G1, G2;
    };
    const Fall fälle[] = {
        {1, {107.45f, 94.39f, 108.21f, 95.07f}, 11.36f, -11.54f},
        {2, {42.23f, 69.01f, 67.28f, 41.16f, 42.45f, 69.37f, 67.66f, 41.40f}, 11.36f, -11.48f},
    };
    for (const auto& f : fälle) {
        const Kranradeingaben e = beispielkran(f.krantyp);
        Kranradwerte w;
        w.hebelkatze = 1200;
        katzradlasten(e, w);
        for (std::size_t i = 0; i < f.R.size(); ++i)
            EXPECT_NEAR(w.maxradlast[i + 1], f.R[i], 0.006) << f.krantyp << " wheel " << i + 1;
        EXPECT_NEAR(w.führungskraft1, f.G1, 0.006) << f.krantyp;
        EXPECT_NEAR(w.führungskraft2, f.G2, 0.006) << f.krantyp;
    }
    // L5 and L6 exchanged give the same loads; a roller spacing of 0 leaves the guide forces.
    Kranradeingaben e = beispielkran(1);
    std::swap(e.katzen[0].katzL5, e.katzen[0].katzL6);
    e.führungsweite = 0;
    Kranradwerte w;
    w.hebelkatze = 1200;
    w.führungskraft1 = w.führungskraft2 = 3;
    katzradlasten(e, w);
    EXPECT_NEAR(w.maxradlast[1], 107.45f, 0.006);
    EXPECT_EQ(w.führungskraft1, 3);
    EXPECT_EQ(w.führungskraft2, 3);
}

TEST(Kranradrechnung, LoadPartsAndReferenceValues) {
    // Four wheels: m 10000 kg, s 2000, L4 1000, a 4000, e 200, h 1000, L7 500, acc 0.2.
    Kranradeingaben e;
    e.krantyp = core::Krantyp::zweiträger, e.anzahlkatzen = 1, e.katzspur = 2000, e.radstand = 4000,
    e.versatz = 200;
    e.acc = 0.2f;
    e.katzen[0].katzmasse = 10000, e.katzen[0].katzl4 = 1000, e.katzen[0].katzL7 = 500;
    Kranradwerte w;
    w.hebelkatze = 1000;
    w.radanzahl = 4;
    w.maxradlast = {0, 10, -30, 20, 5};
    w.führungskraft1 = -5, w.führungskraft2 = 3;
    lastanteile(e, w);
    EXPECT_FLOAT_EQ(w.Fmax, 30);
    EXPECT_FLOAT_EQ(w.Gmax, 5);
    const auto& T = w.anteile;
    EXPECT_NEAR(T.P[1][0], 53.955, 1e-4);
    EXPECT_NEAR(T.P[2][0], 44.145, 1e-4);
    EXPECT_NEAR(T.A[1][0], 0.75, 1e-6);
    EXPECT_NEAR(T.A[2][0], -0.75, 1e-6);
    for (int c = 1; c < 6; ++c) EXPECT_EQ(T.P[1][c], 0);
    EXPECT_EQ(T.P[3][0], 0);

    // Eight wheels: m 10000, s 3000, L4 1000, a 6000, b 2000: F1 65.4, F2 32.7, λ1 0.25,
    // λ2 0.75.
    e.krantyp = core::Krantyp::zweiträgerAchtrad, e.katzspur = 3000, e.radstand = 6000, e.R1 = 2000;
    w.radanzahl = 8;
    lastanteile(e, w);
    const float P[] = {16.35f, 49.05f, 24.525f, 8.175f};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(T.P[k][0], P[k - 1], 1e-4) << k;

    // Two trolleys: column "1+2" is the sum, "3", "2+3" and "1+2+3" stay 0.
    e.anzahlkatzen = 2;
    e.katzen[1] = e.katzen[0];
    e.katzen[1].katzl4 = 0;
    lastanteile(e, w);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(T.P[k][3], T.P[k][0] + T.P[k][1]);
        EXPECT_EQ(T.P[k][2], 0);
        EXPECT_EQ(T.P[k][5], 0);
    }
    // Centre of gravity on girder 1: no dead load on wheels 3 and 4, acceleration parts remain.
    EXPECT_EQ(T.P[3][1], 0);
    EXPECT_NE(T.A[3][1], 0);
}

TEST(Kranradrechnung, DeadWeightWheelLoadsAndOwnGuideForce) {
    // Crane type 1 without additional masses: G = metergewicht · span / 2000 on every wheel,
    // s = G / 9.81 · acc · hebelträger / radstand alternating.
    Kranradeingaben e;
    e.krantyp = core::Krantyp::zweiträger, e.span = 20000, e.radstand = 3000, e.metergewicht = 2.5f,
    e.acc = 0.3f;
    Kranradwerte w;
    w.hebelträger = 800;
    rechnebrückenradlast(e, w);
    const float G = 2.5f * 20000 / 2000;
    const float s = G / 9.81f * 0.3f * 800 / 3000;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(w.eigenradlast[i], G);
        EXPECT_NEAR(w.beschlradlast[i], i % 2 ? s : -s, 1e-6);
    }
    // A single mass of girder 1 at position 0 loads only wheels 1 and 2.
    e.einzelmassen = {{1, 1000, 0, 0, 0}};
    rechnebrückenradlast(e, w);
    EXPECT_FLOAT_EQ(w.eigenradlast[3], G);
    EXPECT_FLOAT_EQ(w.eigenradlast[4], G);
    EXPECT_NEAR(w.eigenradlast[1] + w.eigenradlast[2], 2 * G + 9.81f, 1e-4);

    // Four wheels 40, 40, 30, 30 kN, span 20000, rollers 4000 apart, acc 0.2:
    // (80 - 60) · 20000 / 2 / 4000 / 9.81 · 0.2 = 1.0194 kN on both sides.
    Kranradeingaben f;
    f.krantyp = core::Krantyp::zweiträger, f.span = 20000, f.führungsweite = 4000, f.acc = 0.2f,
    f.führung = 1;
    Kranradwerte v;
    v.eigenradlast = {0, 40, 40, 30, 30};
    eigenlastsummen(f, v);
    EXPECT_NEAR(v.führungskraft1, 1.0194, 1e-4);
    EXPECT_EQ(v.führungskraft2, v.führungskraft1);
    f.führung = 0;
    eigenlastsummen(f, v);
    EXPECT_EQ(v.führungskraft1, 0);
}

TEST(Kranradrechnung, EveryDriveCarriesItsFullMass) {
    // The wheels carry as many drive masses as the crane has drives.
    struct Fall {
        int16_t krantyp, antriebsindex;
        float antriebe;  // drive masses on all wheels together
    };
    const Fall fälle[] = {{1, 0, 4}, {1, 1, 2}, {1, 2, 2}, {2, 0, 4}, {2, 3, 8}};
    for (const auto& f : fälle) {
        Kranradeingaben e;
        e.krantyp = core::zweiträgerkrantyp(f.krantyp), e.antriebsindex = f.antriebsindex,
        e.antriebsmasse = 300;
        e.radstand = 3000, e.R1 = 1000;
        Kranradwerte w;
        rechnekopfträgerradlast(e, w);
        float summe = 0;
        for (int i = 1; i <= 8; ++i) summe += w.eigenradlast[i];
        EXPECT_NEAR(summe, f.antriebe * 300 * 9.81f / 1000, 1e-4) << f.krantyp << f.antriebsindex;
    }
    // Index 1 on the four-wheel crane: wheels 1 and 3 each carry one whole drive.
    Kranradeingaben e;
    e.krantyp = core::Krantyp::zweiträger, e.antriebsindex = 1, e.antriebsmasse = 300,
    e.radstand = 3000;
    Kranradwerte w;
    rechnekopfträgerradlast(e, w);
    EXPECT_NEAR(w.eigenradlast[1], 2.943f, 1e-5);
    EXPECT_EQ(w.eigenradlast[2], 0);
}

TEST(Kranradrechnung, CraneWheelScFromEveryStepAtTheReferenceLoad) {
    // Every step of both trips at F_max: S = 2 · 16 = 32 after normalisation;
    // sc = 200 · 32 · 1000 / 6.4e6 = 1.0; with two crane wheels counted 0.5.
    Kranradeingaben e = gleichlastkran();
    Kranradwerte w;
    auto r = rechnekranradwerte(e, w);
    EXPECT_NEAR(3.141592f * 200, 628.3184f, 1e-3);
    EXPECT_EQ(w.n, 15);
    EXPECT_FLOAT_EQ(w.Fmax, 20);
    ASSERT_TRUE(r.kranrad);
    EXPECT_NEAR(*r.kranrad, 1.0, 1e-5);
    e.kranradzahl = 2;
    r = rechnekranradwerte(e, w);
    EXPECT_NEAR(*r.kranrad, 0.5, 1e-5);
}

TEST(Kranradrechnung, StepCountsBeyond16Bits) {
    // 25 km: 25000000 / 628.3184 = 39788.7 steps, counted in full:
    // sc = 200 · 2 · 39789 · 1000 / 6.4e6 = 2486.81.
    Kranradeingaben e = gleichlastkran();
    e.kranweg = 25000;
    Kranradwerte w;
    const auto r = rechnekranradwerte(e, w);
    EXPECT_EQ(w.n, 39788);
    ASSERT_TRUE(r.kranrad);
    EXPECT_NEAR(*r.kranrad, 2486.8125, 2486.8125 * 1e-3);
}

TEST(Kranradrechnung, CycleWeightsAndSelectedCombinations) {
    Kranradeingaben e = gleichlastkran();
    Kranradwerte w;
    // Cycles a day: rows of 100 and 300 weigh 0.25 and 0.75, together one cycle.
    e.prozent = false;
    e.fahrten[0] = {{1000, 9000, 2000, 100}, {2000, 3000, 1000, 300}};
    auto r = rechnekranradwerte(e, w);
    EXPECT_FLOAT_EQ(w.omega, 1.0f / 400);
    EXPECT_NEAR(*r.kranrad, 1.0, 1e-5);
    // One trolley walks list "1" only; rows elsewhere change nothing.
    e.fahrten[1] = {{1000, 9000, 2000, 500}};
    e.fahrten[5] = {{1000, 9000, 2000, 500}};
    r = rechnekranradwerte(e, w);
    EXPECT_FLOAT_EQ(w.omega, 1.0f / 400);
    // Two trolleys: "1+2+3" cannot be formed and is not walked, like "3" and "2+3".
    e.anzahlkatzen = 2;
    EXPECT_TRUE(torvel::project::kombinationzählt(2, 3, false));
    for (int c : {2, 4, 5}) EXPECT_FALSE(torvel::project::kombinationzählt(2, c, false)) << c;
    r = rechnekranradwerte(e, w);
    EXPECT_FLOAT_EQ(w.omega, 1.0f / 900);
    EXPECT_NEAR(*r.kranrad, 1.0, 1e-5);
    // Every count 0: no weight at all, sc 0.
    e.fahrten = {};
    e.fahrten[0] = {{1000, 9000, 2000, 0}};
    r = rechnekranradwerte(e, w);
    EXPECT_EQ(w.omega, 0);
    EXPECT_EQ(*r.kranrad, 0);
}

TEST(Kranradrechnung, RailStepsAndSc) {
    struct Fall {
        float kranweg;
        int16_t kR;
        float UR;
        int32_t nR;
        int16_t d;
        float wegschiene;
    };
    // 20 m on a 3000 mm wheel base: 20000 / 150 = 133.3 > 80, down to k_R 13
    // (86.7 <= 87). 400 m: k_R ends at 1 and the rail walk is cut to 297 m.
    const Fall fälle[] = {{20, 13, 230.7692f, 86, 4, 20000}, {400, 1, 3000, 99, 0, 297000}};
    for (const auto& f : fälle) {
        Kranradeingaben e = gleichlastkran();
        e.kranweg = f.kranweg;
        Kranradwerte w;
        const auto r = rechnekranradwerte(e, w);
        EXPECT_EQ(w.kR, f.kR);
        EXPECT_NEAR(w.UR, f.UR, 1e-3);
        EXPECT_EQ(w.nR, f.nR);
        EXPECT_EQ(w.dR, f.d);
        EXPECT_EQ(w.wegschiene, f.wegschiene);
        // Each inner rail point is passed by both wheels of a side on both trips: M = 4,
        // sc = 4 · 200 · 1000 / 6.4e6 = 0.125.
        ASSERT_TRUE(r.schiene);
        EXPECT_NEAR(*r.schiene, 0.125, 1e-6);
    }
    // Half the runway: half the value; a suspension-crane end carriage with ktl10 doubles it.
    Kranradeingaben e = gleichlastkran();
    e.kranweg = 20;
    e.bahnanteil = 50;
    Kranradwerte w;
    EXPECT_NEAR(*rechnekranradwerte(e, w).schiene, 0.0625, 1e-6);
    e.ktl10 = 1;
    EXPECT_NEAR(*rechnekranradwerte(e, w).schiene, 0.125, 1e-6);
}

TEST(Kranradrechnung, GuideRollersWalkTheFullPath) {
    Kranradeingaben e = gleichlastkran();
    // Rail 1 carries more: an additional mass on girder 1 near side 1.
    e.einzelmassen = {{1, 4000, 0, 2000, 0}};
    e.führung = 1, e.führungsweite = 3400, e.gesamtmasse = 40000;
    e.kranweg = 400;
    e.führungsrollen = Führungsrollenblock{100, 1};
    Kranradwerte w;
    const auto eins = rechnekranradwerte(e, w);
    // 400000 / 314.1592 = 1273.2 steps, not those of the rail's cut 297 m.
    EXPECT_EQ(w.nG, 1273);
    ASSERT_TRUE(eins.führungsrollen);
    EXPECT_GT(*eins.führungsrollen, 0);
    e.führungsrollen->anzahl = 2;
    const auto zwei = rechnekranradwerte(e, w);
    EXPECT_FLOAT_EQ(*zwei.führungsrollen, *eins.führungsrollen / 8);
    // Wheel flanges, or no roller block: no value.
    e.führung = 0;
    EXPECT_FALSE(rechnekranradwerte(e, w).führungsrollen);
    e.führung = 1;
    e.führungsrollen.reset();
    EXPECT_FALSE(rechnekranradwerte(e, w).führungsrollen);
}

TEST(Kranradrechnung, DegenerateInputsGiveFiniteValues) {
    // Zero span, wheel base, gauge, diameter or speeds: the failing steps are skipped and
    // every value that leaves the calculation is finite.
    std::vector<Kranradeingaben> fälle;
    fälle.push_back(Kranradeingaben{});
    for (int fall = 0; fall < 5; ++fall) {
        Kranradeingaben e = beispielkran(fall % 2 ? 2 : 1);
        e.fahrten[0] = {{1000, 9000, 2000, 50}};
        e.kranweg = 20, e.Drad = 200, e.arbeitsspiele = 100, e.vmax = 40, e.vmaxka = 20;
        e.accka = 0.2f, e.verz = 0.2f, e.führung = 1;
        e.führungsrollen = Führungsrollenblock{0, 2};
        if (fall == 0) e.span = 0;
        if (fall == 1) e.radstand = 0, e.R1 = 0;
        if (fall == 2) e.katzspur = 0;
        if (fall == 3) e.Drad = 0;
        if (fall == 4) e.vmaxka = 0, e.acc = 0;
        fälle.push_back(e);
    }
    for (std::size_t i = 0; i < fälle.size(); ++i) {
        Kranradwerte w;
        const auto r = rechnekranradwerte(fälle[i], w);
        for (const auto& v : {r.kranrad, r.schiene, r.führungsrollen}) {
            if (v) {
                EXPECT_TRUE(std::isfinite(*v)) << i;
            }
        }
        for (float x : w.maxradlast) EXPECT_TRUE(std::isfinite(x)) << i;
        EXPECT_LE(w.nR + w.kR, 100) << i;
    }
}

namespace {

double hoch(double r) { return std::pow(std::fabs(r), 10.0 / 3.0); }

// A four-wheel crane with 10 kN own load per wheel and the parts of trolley 1 in column 0.
struct Summenfall {
    Kranradeingaben e;
    Kranradwerte w;
    Summenfall() {
        e.krantyp = core::Krantyp::zweiträger, e.span = 10000, e.anzahlkatzen = 1;
        w.eigenradlast = {0, 10, 10, 10, 10};
        auto& T = w.anteile;
        T.P[1][0] = 4, T.P[2][0] = 2, T.Q[1][0] = 6, T.Q[2][0] = 3;
        T.A[1][0] = 1, T.A[2][0] = -1, T.B[1][0] = 0.5f, T.B[2][0] = -0.5f;
    }
};

}  // namespace

TEST(Kranradrechnung, CraneWheelLoadSums) {
    struct Fall {
        int16_t fahrt, zeichen;
        float x;
        std::array<double, 5> R;  // by hand from the shares (L - x)/L and x/L
    };
    const Fall fälle[] = {
        // Loaded, accelerating, x = 2500: 10 + 0.75·(4 + 6) + 0.75·(1 + 0.5) and so on.
        {1, 1, 2500, {0, 18.625, 12.625, 12.875, 10.875}},
        // Empty return at constant speed: only the dead-weight parts.
        {2, 0, 2500, {0, 13, 11.5, 11, 10.5}},
        // x = 0: rail 1 carries the whole share; braking on the loaded trip.
        {1, -1, 0, {0, 18.5, 16.5, 10, 10}},
    };
    for (const auto& f : fälle) {
        Summenfall s;
        Radfeld S{};
        rechnekranradkollektiv(s.e, s.w, {f.fahrt, 0, f.zeichen, f.x, 0.5f}, S);
        for (int k = 1; k <= 4; ++k)
            EXPECT_NEAR(S[k], 0.5 * hoch(f.R[k]), 1e-4 * hoch(f.R[k])) << f.fahrt << " " << k;
        for (int k = 5; k <= 8; ++k) EXPECT_EQ(S[k], 0);
    }
    // Two trolleys working "2": trolley 1 stands parked on rail 1 with its dead weight only.
    Summenfall s;
    s.e.anzahlkatzen = 2;
    Radfeld S{};
    rechnekranradkollektiv(s.e, s.w, {1, 1, 1, 0, 1}, S);
    EXPECT_NEAR(S[1], hoch(14), 1e-3);
    EXPECT_NEAR(S[2], hoch(12), 1e-3);
    EXPECT_NEAR(S[3], hoch(10), 1e-3);
    // A negative wheel load enters by its amount.
    s.w.eigenradlast[4] = -20;
    S = {};
    rechnekranradkollektiv(s.e, s.w, {2, 1, 0, 10000, 1}, S);
    EXPECT_NEAR(S[4], hoch(20), 1e-3);
}

TEST(Kranradrechnung, RailLoadSums) {
    Summenfall s;
    std::array<float, 101> S1{}, S2{};
    // Supports 1000 and 9000: at x = 1000 rail 1 carries the whole share; wheel 1 at point 0,
    // wheel 2 a wheel base (K = 20) further.
    rechneschienenkollektiv(s.e, s.w, {2, 0, 0, 1000, 1}, S1, S2, 0, 20, 7, 8000, 1000);
    EXPECT_NEAR(S1[0], hoch(14), 1e-3);
    EXPECT_NEAR(S1[20], hoch(12), 1e-3);
    EXPECT_NEAR(S2[0], hoch(10), 1e-3);
    EXPECT_NEAR(S2[20], hoch(10), 1e-3);
    // A wheel without load adds nothing to its point.
    s.w.eigenradlast = {0, 0, -5, 10, 10};
    S1 = {}, S2 = {};
    rechneschienenkollektiv(s.e, s.w, {2, 0, 0, 9000, 1}, S1, S2, 3, 20, 7, 8000, 1000);
    EXPECT_EQ(S1[3], 0);
    EXPECT_EQ(S1[23], 0);
    // Eight wheels, K = 2, d = 1: both inner wheels of a side stand on point b + 1.
    Summenfall acht;
    acht.e.krantyp = core::Krantyp::zweiträgerAchtrad;
    acht.w.eigenradlast = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    acht.w.anteile = {};
    S1 = {}, S2 = {};
    rechneschienenkollektiv(acht.e, acht.w, {1, 0, 0, 5000, 1}, S1, S2, 10, 2, 1, 10000, 0);
    EXPECT_NEAR(S1[10], hoch(1), 1e-5);
    EXPECT_NEAR(S1[11], hoch(2) + hoch(3), 1e-3);
    EXPECT_NEAR(S1[12], hoch(4), 1e-3);
    EXPECT_NEAR(S2[11], hoch(6) + hoch(7), 1e-3);
}

TEST(Kranradrechnung, GuideRollerForcesAndSums) {
    struct Fall {
        std::array<float, 5> E;
        int16_t fahrt, zeichen;
        std::array<double, 5> F;
    };
    // L 10000, e_F 4000, F_acc 8, F_brake 6; side 1 heavier: ξ = 0.5 - 20/60 = 1/6.
    const double xi = 0.5 - 20.0 / 60;
    const double brems = 10000 * 6 * xi / 4000, beschl = 10000 * 8 * xi / 4000;
    const double lauf = 60 * 0.005 * xi * 10000 / 4000;
    const Fall fälle[] = {
        // Loaded trip braking with ξ > 0: rollers 2 and 3 with L·F_brake·ξ/e_F = 2.5.
        {{0, 20, 20, 10, 10}, 1, -1, {0, 0, brems, brems, 0}},
        {{0, 20, 20, 10, 10}, 1, 1, {0, 0, beschl, beschl, 0}},
        {{0, 20, 20, 10, 10}, 1, 0, {0, 0, lauf, lauf, 0}},
        {{0, 20, 20, 10, 10}, 2, 1, {0, brems, 0, 0, brems}},
        // Return trip accelerating (σ = -1) with ξ < 0: rollers 2 and 3 with |L·F_acc·ξ/e_F|.
        {{0, 10, 10, 20, 20}, 2, -1, {0, 0, beschl, beschl, 0}},
        // Symmetric loads: ξ = 0 and nothing added.
        {{0, 10, 10, 10, 10}, 1, 1, {0, 0, 0, 0, 0}},
    };
    for (const auto& f : fälle) {
        Kranradeingaben e;
        e.krantyp = core::Krantyp::zweiträger, e.span = 10000, e.führungsweite = 4000,
        e.anzahlkatzen = 1;
        Kranradwerte w;
        w.massenkraftacc = 8, w.massenkraftverz = 6;
        std::copy(f.E.begin(), f.E.end(), w.eigenradlast.begin());
        Radfeld S{};
        rechneführungsrollenkollektiv(e, w, {f.fahrt, 0, f.zeichen, 0, 1}, S, 10000, 0);
        for (int r = 1; r <= 4; ++r)
            EXPECT_NEAR(S[r], hoch(f.F[r]), 1e-4 * hoch(f.F[r]) + 1e-9)
                << f.fahrt << f.zeichen << r;
    }
}

TEST(Kranradrechnung, LeverArmsAndEndCarriageCases) {
    // Crane type 4 on an H-profile end carriage: no rail or trolley lever.
    Kranradeingaben e;
    e.krantyp = core::Krantyp::zweiträgerKopfträgerUnten, e.ktanschluss = 1, e.kthöhe = 600,
    e.ugurtdicke = 20, e.zs = 300;
    e.radstand = 3000, e.katzspur = 2000;
    Kranradwerte w;
    hebelarme(e, w);
    EXPECT_EQ(w.hebelschiene, 0);
    EXPECT_EQ(w.hebelkatze, 0);
    EXPECT_FLOAT_EQ(w.hebelträger, 300 + 310);
    EXPECT_FLOAT_EQ(w.trägerlage, 500);
    // Crane type 2 with rollers at the second end: wheels 5 and 8 carry their mass.
    Kranradeingaben acht;
    acht.krantyp = core::Krantyp::zweiträgerAchtrad, acht.führung = 2, acht.frmasse = 100,
    acht.R1 = 2000;
    Kranradwerte v;
    rechnekopfträgerradlast(acht, v);
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR(v.eigenradlast[i], i == 5 || i == 8 ? 0.981 : 0, 1e-6) << i;
    // Crane type 1 with R1 = radstand / 2: the asymmetry step changes nothing.
    Kranradeingaben eins;
    eins.krantyp = core::Krantyp::zweiträger, eins.span = 20000, eins.radstand = 3000,
    eins.R1 = 1500;
    eins.metergewicht = 2;
    Kranradwerte u;
    rechnebrückenradlast(eins, u);
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(u.eigenradlast[i], 20);
    // Suspension crane with no load on side 2: x = -R1 / (span - R1 - H).
    Kranradeingaben h;
    h.krantyp = core::Krantyp::zweiträgerHängekran, h.span = 20000, h.R1 = 500, h.H = 700,
    h.radstand = 3000;
    h.einzelmassen = {{1, 1000, 0, 0, 0}};
    Kranradwerte z;
    rechnebrückenradlast(h, z);
    const float x = -500.0f / 18800;
    const float s = 9.81f * (3000 - 0.0f) / 3000;  // the mass at position 0, wheel 1
    EXPECT_NEAR(z.eigenradlast[3], x * s, 1e-5);
    EXPECT_NEAR(z.eigenradlast[1], (1 - x) * s, 1e-5);
}
