// The trolley-wheel spectra of the single-girder crane against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "project/files/KranradSmc.h"
#include "rules/Ermuedung.h"
#include "solo/compute/raeder/Raeder.h"

namespace torvel::solo {
namespace {

double hoch(double x) { return std::pow(x, 10.0 / 3.0); }

TEST(Katzradrechnung, EquivalentLoadsBySlot) {
    const project::Kollektivstufen k{{100, 10}, {80, 20}, {50, 30}, {25, 40}};
    // Alone: levels up to Q/100, shares rescaled; the pair shares N by the payloads.
    const auto zwei = project::katzlastäquivalent(2, {4000, 6000, 0}, 0.5f, 100, k);
    EXPECT_NEAR(zwei[0][0], 25, 1e-4);
    EXPECT_NEAR(zwei[1][0], std::cbrt((125000.0 * 0.3 + 15625.0 * 0.4) * 100 / 70), 1e-3);
    const double N = std::cbrt((1e6 * 0.1 + 512000.0 * 0.2) * 100 / 30);
    EXPECT_NEAR(zwei[0][1], 4000 * N / 10000, 1e-3);
    EXPECT_NEAR(zwei[1][1], 6000 * N / 10000, 1e-3);
    EXPECT_EQ(zwei[0][3], 0);
    // All three share like a pair: 3000 · N / 9000 with N from the level 80 alone.
    const auto drei = project::katzlastäquivalent(3, {3000, 3000, 3000}, 0.5f, 100, k);
    for (int t = 0; t < 3; ++t) EXPECT_NEAR(drei[t][3], 3000.0 * 80 / 9000, 1e-3);
}

Katzradspektrumeingaben katze() {
    Katzradspektrumeingaben e;
    e.anzahlkatzen = 1;
    Spektrumlaufkatze& k = e.katzen[0];
    k.mT = 2000;
    k.eT = 300;
    k.mLAM = 500;
    k.Q = 10000;
    k.eQ = 400;
    k.D = 200;
    k.R[1] = {0, 10, 20, 25};
    k.R[2] = {0, 10, 20, 15};
    e.bu = 200;
    e.iR = 20;
    e.span = 10100;
    e.tragfähigkeit = 100;
    e.kQ = 0.216f;  // kQ^(1/3) = 0.6: M = 60
    e.kranweg0 = 20;
    e.csumme = 100;
    e.vK = 40;
    e.aK = 0.5f;
    e.vT = 20;
    e.aT = 0.2f;
    e.prozent = true;
    return e;
}

TEST(Katzradrechnung, WheelLoadPartsAndLargestLoad) {
    const auto r = katzradlastteile(katze(), 0);
    // Track 200 − 2·20 = 160; self mass 300·2000/160·10/20/1000, payload case 3 larger.
    EXPECT_NEAR(r.teile[1][3], 1.875, 1e-6);
    EXPECT_NEAR(r.teile[2][3], -1.875, 1e-6);
    EXPECT_NEAR(r.teile[1][4], 10500.0 * 400 / 160 * 25 / 40 / 1000, 1e-5);
    EXPECT_NEAR(r.teile[3][4], 10500.0 * 400 / 160 * 20 / 40 / 1000, 1e-5);  // case 2 larger
    EXPECT_NEAR(r.maxkatzradlast, (16.40625 + 1.875) * 0.5 + 30, 1e-5);
    EXPECT_FLOAT_EQ(r.radumfang, 200 * 3.141592f);
    // The angle trolley tilts over its lever distance; no track, no tilting.
    Katzradspektrumeingaben e = katze();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.HW = 320;
    EXPECT_NEAR(katzradlastteile(e, 0).teile[1][3], 1.875 / 2, 1e-6);
    e.HW = 0;
    EXPECT_EQ(katzradlastteile(e, 0).teile[1][4], 0);
    // Shares of one class with the equivalent payload 60 kN, against the weights of 500 kg
    // and 10500 kg.
    const auto W = project::katzradanteile(500, 10000, r, 60);
    EXPECT_NEAR(W[1][2], (4.905 + 60) * 20.0 / 103.005 * 0.95, 1e-5);
    EXPECT_NEAR(W[1][5], 20.0 * 500 / 10500, 1e-6);
    EXPECT_NEAR(W[1][6], 16.40625 * 500 / 10500, 1e-6);
}

TEST(Katzradrechnung, BothTripFormsOnOneRevolution) {
    // Trips of length 0: one revolution each, at time 0 the crane accelerates (phase 1 on
    // the loaded trip, −1 on the return).
    Katzradspektrumeingaben e = katze();
    e.fahrten[0] = {{5000, 5000, 5000, 100}};
    e.csumme = 1000;  // well above the floor
    const auto r = rechnekatzradspektrum(e);
    const double a = 0.5, M = 60, lam = 500.0 / 10500, h = (5 + M) / 105 * 0.95;
    const double U3[5] = {0, 1.875, -1.875, 1.875, -1.875};
    const double U4[5] = {0, 16.40625, -16.40625, 13.125, -13.125};
    const double Fmax = (16.40625 + 1.875) * 0.5 + 30;
    double S = 0, schiene = 0;
    double A[5] = {};
    for (int u = 1; u <= 4; ++u) {
        const double beladen = 10 + h * 20 + a * U3[u] + a * h * U4[u];
        const double leer = 10 + 20 * lam - a * U3[u] - a * U4[u] * lam;
        A[u] = hoch(beladen) + hoch(leer);
        S = std::max(S, A[u]);
    }
    // The rail points of both axles coincide: wheels 1, 2 on side A, 3, 4 on side B.
    schiene = std::max(A[1] + A[2], A[3] + A[4]);
    const double faktor = 1000.0 * 1000 / 6.4e6;
    EXPECT_NEAR(r.sc[0], S / hoch(Fmax) * faktor, 1e-6 * S / hoch(Fmax) * faktor);
    EXPECT_NEAR(r.schiene, schiene / hoch(Fmax) * faktor, 1e-5 * schiene / hoch(Fmax) * faktor);
    // Two trolley wheels halve the wheel value, not the rail value.
    e.w3 = 2;
    const auto z = rechnekatzradspektrum(e);
    EXPECT_NEAR(z.sc[0], r.sc[0] / 2, 1e-6 * r.sc[0]);
    EXPECT_FLOAT_EQ(z.schiene, r.schiene);
}

// The load levels are kN: a collective of one level at 0.6 of the payload's weight (98.1 kN)
// loads the wheels as kQ^(1/3) = 0.6 does, with h = (katzlam + 0.6 · Q) / (Q + katzlam) =
// 65 / 105; the levels taken against the masses / 100 gave (5 + 58.86) / 105, 1.7 % less.
TEST(Katzradrechnung, ACollectiveLoadsAsTheKQOfTheSameShare) {
    Katzradspektrumeingaben e = katze();
    e.fahrten[0] = {{5000, 5000, 5000, 100}};
    e.csumme = 1000;
    const auto kQ = rechnekatzradspektrum(e);
    e.tragfähigkeit = 98.1f;
    e.kQ = 0.5f;
    e.kollektiv = {{58.86f, 100}};
    const auto stufen = rechnekatzradspektrum(e);
    EXPECT_NEAR(stufen.sc[0], kQ.sc[0], 1e-5 * kQ.sc[0]);
    EXPECT_NEAR(stufen.schiene, kQ.schiene, 1e-5 * kQ.schiene);
}

TEST(Katzradrechnung, FloorOfTheWheelValue) {
    Katzradspektrumeingaben e = katze();
    e.fahrten[0] = {{5000, 5000, 5000, 100}};
    e.csumme = 0.001f;
    const auto r = rechnekatzradspektrum(e);
    EXPECT_FLOAT_EQ(r.sc[0], 0.008f);
    EXPECT_EQ(project::katzsctext(r.sc[0]), "0.008");
    EXPECT_EQ(rules::scklassentext(r.sc[0]), "Sc0");
    EXPECT_LT(r.schiene, 0.008f);  // the rail has no floor
}

TEST(Katzradrechnung, RailFollowsTheTripAndTheLargestTrolley) {
    // A loaded trip down the rail from 8000 to 2000 mm (rail step 100 mm) touches the points
    // 80 down to 20 only; the empty return of length 0 stays at 20.
    Katzradspektrumeingaben e = katze();
    e.fahrten[0] = {{8000, 2000, 2000, 100}};
    const auto r = rechnekatzradspektrum(e);
    EXPECT_GT(r.schiene, 0);
    project::Katzradsummen s;
    project::Passdaten p;
    const auto teile = katzradlastteile(e, 0);
    const auto W = project::katzradanteile(500, 10000, teile, 60);
    p.anteile = &W;
    p.radumfang = teile.radumfang;
    p.schienenschritt = 100;
    p.acc = 0.5f;
    p.fahrt = project::fahrkennwerte(20, 40, 0.5f, 20, 0.2f);
    p.leerschiene = project::Leerschiene::wieRad;
    p.rückkappen = false;
    project::arbeitsspiel(p, {8000, 2000, 2000, 1}, 1, s);
    EXPECT_GT(s.schiene1[80], 0);
    EXPECT_GT(s.schiene1[20], 0);
    EXPECT_EQ(s.schiene1[81], 0);
    EXPECT_EQ(s.schiene1[19], 0);
    // A return near the far end leaves points beyond 100 out and stays finite.
    p.versatz = {-2, 2};
    project::arbeitsspiel(p, {5000, 9900, 10000, 1}, 1, s);
    EXPECT_GT(s.schiene1[100], 0);
    for (float v : s.schiene1) EXPECT_TRUE(std::isfinite(v));

    // Two trolleys: only trolley 2 runs, the rail is normalised by trolley 1's larger load.
    Katzradspektrumeingaben z = katze();
    z.anzahlkatzen = 2;
    z.kollektiv = {{100, 100}};
    for (int t = 0; t < 2; ++t) {
        Spektrumlaufkatze& k = z.katzen[t];
        k = Spektrumlaufkatze{};
        k.Q = 10000;
        k.D = 200;
        const float R = t == 0 ? 50 : 5;
        k.R[1] = {0, R, 2 * R, 2 * R};
        k.R[2] = k.R[1];
    }
    z.fahrten[1] = {{5000, 5000, 5000, 100}};
    const auto x = rechnekatzradspektrum(z);
    // Loaded: 5 + 100 kN / 98.1 kN (10000 kg) · 10 · 0.95 = 14.68; return: 5 (no carrying
    // means).
    const double beladen = 5 + 100 / 98.1 * 10 * 0.95;
    const double bins = 2 * (hoch(beladen) + hoch(5));
    const double soll = bins / hoch(150) * 100 * 1000 / 6.4e6;
    EXPECT_NEAR(x.schiene, soll, 1e-5 * soll);
    EXPECT_NEAR(x.sc[1], (hoch(beladen) + hoch(5)) / hoch(15) * 100 * 1000 / 6.4e6, 1e-5);
}

TEST(Katzradrechnung, NoInfOrNaNFromZeroInputs) {
    struct Fall {
        const char* name;
        void (*setze)(Katzradspektrumeingaben&);
    };
    const Fall fälle[] = {
        {"F_max", [](Katzradspektrumeingaben& e) { e.katzen[0].R = {}; }},
        {"diameter", [](Katzradspektrumeingaben& e) { e.katzen[0].D = 0; }},
        {"acceleration",
         [](Katzradspektrumeingaben& e) {
             e.aK = 0;
             e.aT = 0;
         }},
        {"span", [](Katzradspektrumeingaben& e) { e.span = 0; }},
        {"cycle total",
         [](Katzradspektrumeingaben& e) {
             e.prozent = false;
             e.fahrten[0][0][3] = 0;
         }},
        {"track", [](Katzradspektrumeingaben& e) { e.bu = 40; }},
    };
    for (const Fall& f : fälle) {
        Katzradspektrumeingaben e = katze();
        e.fahrten[0] = {{2000, 8000, 3000, 100}};
        f.setze(e);
        const auto r = rechnekatzradspektrum(e);
        EXPECT_TRUE(std::isfinite(r.sc[0]) && r.sc[0] >= 0.008f) << f.name;
        EXPECT_TRUE(std::isfinite(r.schiene)) << f.name;
        EXPECT_EQ(project::katzsctext(r.sc[0]).find_first_of("ni"), std::string::npos);
    }
}

}  // namespace
}  // namespace torvel::solo
