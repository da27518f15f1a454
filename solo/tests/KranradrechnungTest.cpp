// The crane-wheel spectra: evaluation routines and the stages of the run against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "solo/compute/raeder/Raeder.h"

namespace torvel::solo {
namespace {

double hoch(double x) { return std::pow(std::fabs(x), 10.0 / 3.0); }

// The worked example of the wheel routine: base loads 10, one trolley, G 4, F 20, x = 5 on a
// span of 10.
Spektrumlasten beispiel() {
    Spektrumlasten l;
    l.R0 = {0, 10, 10, 10, 10};
    l.G[0] = 4;
    l.F[0] = 20;
    l.span = 10;
    return l;
}

TEST(Kranradrechnung, WheelRoutineWorkedExampleAndPhases) {
    struct Fall {
        int16_t modus;
        float phi, x, n;
        std::array<double, 5> R;
    };
    Spektrumlasten l = beispiel();
    l.dG[0] = 2;
    l.dF[0] = 6;
    // R = 10 + 0.5·(G + M·F)·share + 0.5·phi·(dG + M·dF)·share.
    for (const Fall& f :
         {Fall{1, 0, 5, 1, {0, 16, 16, 16, 16}}, Fall{2, 0, 5, 1, {0, 11, 11, 11, 11}},  // M = 0
          Fall{1, 1, 0, 2, {0, 10 + 12 + 4, 10 + 12 + 4, 10, 10}},                       // at end A
          Fall{1, -1, 10, 1, {0, 10, 10, 10 + 12 - 4, 10 + 12 - 4}},
          Fall{1, 0, 5, 0, {0, 0, 0, 0, 0}}}) {
        std::array<float, 5> S{};
        summiereradlast(l, {f.modus, 0, f.phi, f.x, f.n}, S);
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(S[i], f.n * hoch(f.R[i]), 1e-6 * f.n * hoch(f.R[i]) + 1e-9)
                << f.modus << " " << f.phi << " " << f.x << " wheel " << i;
    }
    std::array<float, 5> S{};
    summiereradlast(beispiel(), {1, 0, 0, 5, 1}, S);
    EXPECT_NEAR(S[1], 10321.27, 0.01);
}

TEST(Kranradrechnung, ParkedTrolleysAndNegativeLoads) {
    Spektrumlasten l;
    l.anzahlkatzen = 3;
    l.span = 10;
    l.G = {2, 4, 6, 0, 0, 0};
    l.beta1[2] = 0.25f;
    l.beta2[2] = 0.75f;
    // Group "2" moves at end A: T1 parks at A, T3 at B with its own shares.
    const auto R = phasenradlasten(l, {1, 1, 0, 0, 1});
    EXPECT_FLOAT_EQ(R[1], 1 + 2);
    EXPECT_FLOAT_EQ(R[2], 1 + 2);
    EXPECT_FLOAT_EQ(R[3], 1.5f);
    EXPECT_FLOAT_EQ(R[4], 4.5f);
    // One trolley: nothing parks whatever k is.
    l.anzahlkatzen = 1;
    EXPECT_FLOAT_EQ(phasenradlasten(l, {1, 2, 0, 5, 1})[1], 0.25f * 6 * 0.5f);
    // A negative wheel load enters by its absolute value.
    Spektrumlasten n;
    n.R0 = {0, -3, 0, 0, 0};
    n.span = 10;
    std::array<float, 5> S{};
    summiereradlast(n, {1, 0, 0, 5, 1}, S);
    EXPECT_NEAR(S[1], hoch(3), 1e-4);
}

TEST(Kranradrechnung, RailRoutineWithAndWithoutOffset) {
    const Spektrumlasten l = beispiel();
    const double r = hoch(16);
    Schienenbins A{}, B{};
    summiereschienenlast(l, {1, 0, 0, 5, 1}, A, B, 7, 0);
    EXPECT_NEAR(A[7], 2 * r, 1e-6 * r);
    EXPECT_NEAR(B[7], 2 * r, 1e-6 * r);
    Schienenbins C{}, D{};
    summiereschienenlast(l, {1, 0, 0, 5, 1}, C, D, 7, 13);
    EXPECT_NEAR(C[7], r, 1e-6 * r);
    EXPECT_NEAR(C[20], r, 1e-6 * r);
    EXPECT_NEAR(D[20], r, 1e-6 * r);
    EXPECT_EQ(C[8], 0);
    // Positions outside the bins are dropped.
    Schienenbins E{}, F{};
    summiereschienenlast(l, {1, 0, 0, 5, 1}, E, F, 95, 13);
    EXPECT_NEAR(E[95], r, 1e-6 * r);
    for (float v : F) EXPECT_TRUE(std::isfinite(v));
}

TEST(Kranradrechnung, GuideRollerRoutine) {
    Spektrumlasten l;
    l.R0 = {0, 20, 20, 10, 10};
    l.span = 10000;
    const double h = 10000.0 * 5 / 6 / 2500;  // ξ = 1/6
    struct Fall {
        int16_t modus;
        float phi;
        std::array<double, 5> Y;
    };
    const double hv = 10000.0 * 2 / 6 / 2500;
    const double h0 = 10000.0 * 0.005 * 60 / 6 / 2500;
    for (const Fall& f : {Fall{1, 1, {0, 0, h, h, 0}}, Fall{2, 1, {0, hv, 0, 0, hv}},
                          Fall{1, -1, {0, 0, hv, hv, 0}}, Fall{2, -1, {0, h, 0, 0, h}},
                          Fall{1, 0, {0, 0, h0, h0, 0}}}) {
        std::array<float, 5> S{};
        summiererollenlast(l, {f.modus, 0, f.phi, 0, 1}, S, 2500, 5, 2);
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(S[i], hoch(f.Y[i]), 1e-5 * hoch(f.Y[i]) + 1e-9) << f.modus << f.phi << i;
    }
    std::array<float, 5> S{};
    summiererollenlast(l, {1, 0, 1, 0, 1}, S, 2500, 5, 2);
    EXPECT_NEAR(S[2], 55.326, 0.001);
    // Balanced loads, or no guide width: nothing.
    l.R0 = {0, 10, 10, 10, 10};
    std::array<float, 5> T{};
    summiererollenlast(l, {1, 0, 1, 0, 1}, T, 2500, 5, 2);
    summiererollenlast(beispiel(), {1, 0, 1, 0, 1}, T, 0, 5, 2);
    for (float v : T) EXPECT_EQ(v, 0);
}

Kranradspektrumeingaben kran() {
    Kranradspektrumeingaben e;
    e.span = 20000;
    e.tragfähigkeit = 100;
    e.kQ = 0.5f;
    e.csumme = 100;
    e.kranweg0 = 20;
    e.aK = 3000;
    e.anzahlkatzen = 1;
    e.katzen[0] = {1000, 100, 10000, 300, 500};
    e.D = 250;
    e.bF = 3000;
    e.vK = 40;
    e.aKplus = 0.3f;
    e.aKminus = 0.3f;
    e.vT = 20;
    e.aT = 0.2f;
    e.radlast0 = {0, 30, 30, 30, 30};
    e.radlast5 = {0, 80, 80, 80, 80};
    e.Mdreh = {0, 9000, 6000};
    e.prozent = true;
    e.fahrten[0] = {{2000, 18000, 2000, 100}};
    return e;
}

TEST(Kranradrechnung, SharesOfTheWheels) {
    struct Fall {
        int16_t krantyp;
        float k1, k2, Asym;
        bool asymm;
        float beta2;
    };
    // Angle trolley: (k1 − eQ) / aK = (800 − 500) / 3000; underslung with k2: k2 / aK;
    // suspension with A: A / aK; otherwise halves.
    for (const Fall& f : {Fall{1, 800, 400, 0, false, 0.1f}, Fall{0, 0, 600, 0, true, 0.2f},
                          Fall{2, 100, 100, 900, true, 0.3f}, Fall{0, 0, 0, 0, false, 0.5f}}) {
        Kranradspektrumeingaben e = kran();
        e.krantyp = torvel::core::einträgerkrantyp(f.krantyp);
        e.k1 = f.k1;
        e.k2 = f.k2;
        e.Asym = f.Asym;
        e.anzahlkatzen = 2;
        e.katzen[1] = e.katzen[0];
        Kranradspektrumwerte w;
        lastverteilung(e, w);
        EXPECT_EQ(w.KtAsymm, f.asymm);
        EXPECT_NEAR(w.lasten.beta2[0], f.beta2, 1e-6) << f.krantyp;
        EXPECT_NEAR(w.lasten.beta1[0], 1 - f.beta2, 1e-6);
        EXPECT_NEAR(w.lasten.beta2[3], f.beta2, 1e-6);  // mean of the pair
    }
    // A wheel base of 0 keeps the halves.
    Kranradspektrumeingaben e = kran();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.aK = 0;
    Kranradspektrumwerte w;
    lastverteilung(e, w);
    EXPECT_FLOAT_EQ(w.lasten.beta2[0], 0.5f);
}

TEST(Kranradrechnung, EquivalentLoads) {
    struct Fall {
        float Q;
        project::Kollektivstufen kollektiv;
        double V;
    };
    const project::Kollektivstufen k{{100, 20}, {50, 30}, {25, 50}};
    for (const Fall& f : {Fall{10000, {}, std::cbrt(0.5) * 100},  // within 1 %: kQ rule
                          Fall{10000, k, std::cbrt(0.5) * 100},
                          Fall{9950, k, std::cbrt(0.5) * 99.5},  // 0.5 % below
                          Fall{5000, {}, std::cbrt(0.5) * 50},   // empty collective
                          Fall{5000, k, 38.40}}) {               // levels 50, 25 rescaled
        Kranradspektrumeingaben e = kran();
        e.katzen[0].Q = f.Q;
        e.kollektiv = f.kollektiv;
        Kranradspektrumwerte w;
        lastverteilung(e, w);
        äquivalentlasten(e, w);
        EXPECT_NEAR(w.V[0], f.V, 0.005) << f.Q;
        EXPECT_NEAR(w.lasten.F[0], (1000 + 100) * 9.81 / 1000 + f.V, 0.005);
    }
}

TEST(Kranradrechnung, ReferenceLoadsAndMassCentre) {
    Kranradspektrumeingaben e = kran();
    e.hL = 100;
    e.tu = 20;
    e.zS = 400;
    e.hTr = 800;
    e.qG = 2;
    e.streckenmassen = {{100, 2000, 6000, 0}};
    Kranradspektrumwerte w;
    lastverteilung(e, w);
    äquivalentlasten(e, w);
    bezugslasten(e, w);
    const double a = 0.3 / 3000;
    const double hS = 10 + 400, hG = hS - 100, hR = 100 + 800;
    double dR1 = 2.0 * 20000 / 2000 / 9.81 * hG * a;
    // The distributed mass at its centre 4000 mm: 4000 mm × 100 kg/m.
    const double P = 4000.0 * 100 / 1e6 * 9.81, r = hR * P * a;
    EXPECT_NEAR(w.dR[3], dR1 + r * 4000 / 20000, 1e-5);
    dR1 += r * 16000 / 20000;
    EXPECT_NEAR(w.dR[1], dR1, 1e-5);
    EXPECT_NEAR(w.dR[2], -dR1, 1e-5);
    const double hT = 20 + 100;
    EXPECT_NEAR(w.lasten.dG[0], (hT + 300) * 1.0 * a, 1e-6);
    const double F = w.lasten.F[0];
    const double dF = (hT + 500) * F / 9.81 * a;
    EXPECT_NEAR(w.lasten.dF[0], dF, 1e-5);
    EXPECT_NEAR(w.Rs1, 80 + std::max(std::fabs(dR1 + dF), std::fabs(-dR1 - dF)), 1e-4);
    // The suspension crane halves, with a double wheel quarters.
    e.krantyp = torvel::core::Krantyp::einträgerHängekran;
    e.t10 = 1;
    lastverteilung(e, w);
    äquivalentlasten(e, w);
    bezugslasten(e, w);
    EXPECT_FLOAT_EQ(w.lasten.R0[1], 7.5f);
    EXPECT_NEAR(w.lasten.G[0], 1000 * 9.81 / 1000 / 4, 1e-6);
}

TEST(Kranradrechnung, TravelProfileAndRailSteps) {
    Kranradspektrumeingaben e = kran();
    Kranradspektrumwerte w;
    kranfahrprofil(e, w);
    // v 40 m/min = 666.67 mm/s, a 300 mm/s²: t_a 2.2222 s, s_a 740.74 mm.
    EXPECT_NEAR(w.profil.gesetz.taK, 2.22222, 1e-4);
    EXPECT_NEAR(w.profil.gesetz.saK, 740.741, 1e-2);
    schienensc(e, w);
    EXPECT_EQ(w.ns, 13);
    EXPECT_EQ(w.NR, 86);
    EXPECT_NEAR(e.aK / w.ns, 230.77, 0.005);
    // A crane path shorter than twice the acceleration path.
    e.kranweg0 = 1;
    kranfahrprofil(e, w);
    EXPECT_EQ(w.profil.gesetz.tcK, 0);
    EXPECT_FLOAT_EQ(w.profil.gesetz.saK, 500);
    EXPECT_NEAR(w.profil.gesetz.taK, std::sqrt(1000.0 / 300), 1e-5);
    // Beyond 99 wheel bases the rail walks 99 wheel bases.
    e.kranweg0 = 400;
    kranfahrprofil(e, w);
    schienensc(e, w);
    EXPECT_EQ(w.ns, 1);
    EXPECT_FLOAT_EQ(w.wegschiene, 99 * 3000);
    EXPECT_EQ(w.NR, 99);
}

TEST(Kranradrechnung, CycleWeightsAndCountingLists) {
    Kranradspektrumeingaben e = kran();
    e.prozent = false;
    e.anzahlkatzen = 2;
    e.fahrten[0] = {{0, 0, 0, 10}};
    e.fahrten[2] = {{0, 0, 0, 1000}};  // "3": never with two trolleys
    e.fahrten[4] = {{0, 0, 0, 1000}};  // "2+3"
    e.fahrten[5] = {{0, 0, 0, 30}};    // "1+2+3" counts
    Kranradspektrumwerte w;
    kranfahrprofil(e, w);
    EXPECT_FLOAT_EQ(w.omega, 1.0f / 40);
    // No cycle at all: no weight, no NaN.
    for (auto& f : e.fahrten) f.clear();
    kranfahrprofil(e, w);
    EXPECT_EQ(w.omega, 0);
}

TEST(Kranradrechnung, ScalingOfTheResults) {
    const Kranradspektrumeingaben e = kran();
    Kranradspektrumwerte w;
    const auto r = rechnekranradspektrum(e, w);
    ASSERT_TRUE(r.kranrad && r.schiene);
    EXPECT_GT(*r.kranrad, 0);
    EXPECT_GT(*r.schiene, 0);
    EXPECT_FALSE(r.führungsrolle);  // flanges
    // The crane-wheel value is inversely proportional to the wheel count, the rail value
    // proportional to the runway share; a double wheel doubles the rail value.
    Kranradspektrumeingaben f = e;
    f.kranradzahl = 2;
    f.bahnanteil = 50;
    const auto s = rechnekranradspektrum(f, w);
    EXPECT_NEAR(*s.kranrad, *r.kranrad / 2, 1e-6 * *r.kranrad);
    EXPECT_NEAR(*s.schiene, *r.schiene / 2, 1e-6 * *r.schiene);
    // A suspension crane with a double wheel: every load is halved once more, which leaves
    // the normalised sums alone, and the rail value is doubled.
    f = e;
    f.krantyp = torvel::core::Krantyp::einträgerHängekran;
    const auto einfach = rechnekranradspektrum(f, w);
    f.t10 = 1;
    const auto doppelt = rechnekranradspektrum(f, w);
    EXPECT_NEAR(*doppelt.schiene, 2 * *einfach.schiene, 1e-5 * *einfach.schiene);
    EXPECT_NEAR(*doppelt.kranrad, *einfach.kranrad, 1e-5 * *einfach.kranrad);
}

TEST(Kranradrechnung, GuideRollersAndTheirCount) {
    Kranradspektrumeingaben e = kran();
    e.führung = 1;
    e.rollenD = 125;
    Kranradspektrumwerte w;
    const auto eins = rechnekranradspektrum(e, w);
    ASSERT_TRUE(eins.führungsrolle);
    EXPECT_GT(*eins.führungsrolle, 0);
    // The rollers walk the full crane path: D·π steps over 20 m.
    EXPECT_EQ(w.NF, static_cast<int32_t>(20000 / (125 * 3.141592f)));
    e.rollenzahl = 2;
    const auto zwei = rechnekranradspektrum(e, w);
    EXPECT_NEAR(*zwei.führungsrolle, *eins.führungsrolle / 8, 1e-6 * *eins.führungsrolle);
    // A long path: the rollers keep the full path while the rail is cut.
    e.kranweg0 = 400;
    rechnekranradspektrum(e, w);
    EXPECT_EQ(w.NF, static_cast<int32_t>(400000 / (125 * 3.141592f)));
    EXPECT_EQ(w.NR, 99);
}

TEST(Kranradrechnung, ReturnTripRunsTheRailBack) {
    // A static trolley of 1000 kg without payload rides from end A to end B and back over a
    // crane path of one wheel base (20 rail steps). Rail point 0 takes wheel 1 at the loaded
    // trip's first step (trolley at A: 10 + 9.81) and at the return trip's last step (trolley
    // back at A, no payload: 10 + 4.905).
    Kranradspektrumeingaben e = kran();
    e.kranweg0 = 3;
    e.katzen[0] = {1000, 0, 0, 0, 0};
    e.radlast0 = {0, 10, 10, 10, 10};
    e.fahrten[0] = {{0, 20000, 0, 100}};
    Kranradspektrumwerte w;
    lastverteilung(e, w);
    äquivalentlasten(e, w);
    bezugslasten(e, w);
    kranfahrprofil(e, w);
    Schienenbins A{}, B{};
    schienengang(e, w, A, B);
    ASSERT_EQ(w.ns, 20);
    ASSERT_EQ(w.NR, 20);
    const double soll = hoch(10 + 9.81) + hoch(10 + 4.905);
    EXPECT_NEAR(A[0], soll, 1e-6 * soll);
    EXPECT_NEAR(B[0], 2 * hoch(10), 1e-6 * 2 * hoch(10));
    for (int i = w.NR + w.ns + 1; i <= 100; ++i) EXPECT_EQ(A[i], 0);
}

TEST(Kranradrechnung, StepCountsBeyondSixteenBits) {
    // 20 km of crane path on a wheel of 100 mm: 63661 revolutions, all walked.
    Kranradspektrumeingaben e = kran();
    e.kranweg0 = 20000;
    e.D = 100;
    Kranradspektrumwerte w;
    const auto r = rechnekranradspektrum(e, w);
    EXPECT_EQ(w.N, static_cast<int32_t>(2e7f / (100 * 3.141592f)));
    EXPECT_GT(w.N, 32767);
    ASSERT_TRUE(r.kranrad);
    EXPECT_TRUE(std::isfinite(*r.kranrad) && *r.kranrad > 0);
}

TEST(Kranradrechnung, NoInfOrNaNFromZeroInputs) {
    struct Fall {
        const char* name;
        void (*setze)(Kranradspektrumeingaben&);
    };
    const Fall fälle[] = {
        {"wheel base", [](Kranradspektrumeingaben& e) { e.aK = 0; }},
        {"diameter", [](Kranradspektrumeingaben& e) { e.D = 0; }},
        {"acceleration", [](Kranradspektrumeingaben& e) { e.aKplus = 0; }},
        {"reference load",
         [](Kranradspektrumeingaben& e) {
             e.radlast5 = {};
             e.katzen = {};
         }},
        {"guide width", [](Kranradspektrumeingaben& e) { e.bF = 0; }},
        {"span", [](Kranradspektrumeingaben& e) { e.span = 0; }},
        {"cycles",
         [](Kranradspektrumeingaben& e) {
             e.prozent = false;
             e.fahrten[0][0][3] = 0;
         }},
    };
    for (const Fall& f : fälle) {
        Kranradspektrumeingaben e = kran();
        e.führung = 1;
        e.rollenD = 125;
        f.setze(e);
        Kranradspektrumwerte w;
        const auto r = rechnekranradspektrum(e, w);
        for (const auto& v : {r.kranrad, r.schiene, r.führungsrolle})
            if (v) {
                EXPECT_TRUE(std::isfinite(*v)) << f.name;
            }
        for (float v : w.lasten.dF) EXPECT_TRUE(std::isfinite(v)) << f.name;
    }
}

}  // namespace
}  // namespace torvel::solo
