#include <gtest/gtest.h>

#include <cmath>

#include "duo/compute/raeder/Katzraddaten.h"
#include "duo/compute/raeder/Katzradrechnung.h"
#include "rules/Ermuedung.h"

using namespace torvel::duo;
namespace core = torvel::core;
using torvel::project::Fahrtwerte;

namespace {

double p103(double F) { return std::pow(F, 10.0 / 3.0); }

Katzradeingaben einekatze(float lastwert, float tragfähigkeit, float kQ) {
    Katzradeingaben e;
    e.anzahlkatzen = 1;
    e.katzen[0].lastwert = lastwert;
    e.tragfähigkeit = tragfähigkeit;
    e.kQ = kQ;
    return e;
}

// The trolley of the wheel-load cases: pair sums 22 and 14 in group 1, group 3 larger than
// group 2 at wheels 2 and 4.
Katzradeingaben radlastfall(int16_t krantyp, float katzLa) {
    Katzradeingaben e;
    e.krantyp = core::zweiträgerkrantyp(krantyp);
    e.katzspur = 2000;
    e.acc = 0.4f;
    Katzradkatze& k = e.katzen[0];
    k.katzmasse = 2000;
    k.katzL7 = 500;
    k.lastwert = 10000;
    k.katzlam = 500;
    k.KatzL9 = 1000;
    k.katzLa = katzLa;
    k.katzraddm = 250;
    const float R[4][3] = {{10, 20, 18}, {12, 20, 25}, {8, 15, 10}, {6, 15, 16}};
    for (int w = 1; w <= 4; ++w)
        for (int c = 1; c <= 3; ++c) k.R[w][c] = R[w - 1][c - 1];
    return e;
}

// The parts of that trolley with an equivalent payload of 60, on rail points of 100 mm.
Radanteile passanteile() {
    const Katzradeingaben e = radlastfall(1, 0);
    return katzradanteile(e.katzen[0], katzradlastteile(e, 0), 60);
}
Passdaten passdaten(const Radanteile& a) {
    Passdaten p;
    p.anteile = &a;
    p.radumfang = 250 * 3.141592f;
    p.schienenschritt = 100;
    p.acc = 0.4f;
    p.fahrt = torvel::project::fahrkennwerte(20, 60, 0.4f, 30, 0.2f);
    return p;
}

}  // namespace

TEST(Katzlastaequivalent, OneTrolley) {
    Katzradeingaben voll = einekatze(10000, 100.5f, 0.5f);
    voll.kollektiv = {{100, 20}, {50, 80}};
    // Payload within 1 % of the capacity: kQ^(1/3)·P whatever the collective holds.
    EXPECT_NEAR(katzlastäquivalent(voll)[0][0], std::cbrt(0.5) * 100, 1e-3);  // 79.37

    Katzradeingaben teil = einekatze(5000, 100, 0.5f);
    teil.kollektiv = {{100, 20}, {50, 30}, {20, 50}};
    // Levels 50 and 20 of the three: ((50³·30 + 20³·50) / 80)^(1/3) = 37.30.
    EXPECT_NEAR(katzlastäquivalent(teil)[0][0], std::cbrt((125000.0 * 30 + 8000.0 * 50) / 80),
                1e-3);

    Katzradeingaben ohne = einekatze(5000, 100, 0.5f);
    EXPECT_NEAR(katzlastäquivalent(ohne)[0][0], std::cbrt(0.5) * 50, 1e-3);
}

TEST(Katzlastaequivalent, TwoTrolleysShareTheLevelsAboveTheLargerPayload) {
    Katzradeingaben e;
    e.anzahlkatzen = 2;
    e.katzen[0].lastwert = 10000;
    e.katzen[1].lastwert = 6000;
    Äquivalenttabelle leer = katzlastäquivalent(e);
    for (const auto& zeile : leer)
        for (float wert : zeile) EXPECT_EQ(wert, 0);

    e.kollektiv = {{160, 10}, {120, 20}, {100, 30}, {50, 40}};
    const Äquivalenttabelle äq = katzlastäquivalent(e);
    // "1+2" takes 160, 120 and 100; trolley 1 alone 100 and 50; trolley 2 alone 50.
    const double S = std::cbrt((160.0 * 160 * 160 * 10 + 120.0 * 120 * 120 * 20 + 1e6 * 30) / 60);
    EXPECT_NEAR(äq[0][1], S * 10000 / 16000, 1e-3);
    EXPECT_NEAR(äq[1][1], S * 6000 / 16000, 1e-3);
    EXPECT_NEAR(äq[0][0], std::cbrt((1e6 * 30 + 125000.0 * 40) / 70), 1e-3);
    EXPECT_NEAR(äq[1][0], 50, 1e-4);
    EXPECT_EQ(äq[2][0], 0);
    EXPECT_EQ(äq[1][2], 0);
    EXPECT_EQ(äq[0][3], 0);
}

TEST(Katzlastaequivalent, ThreeEqualTrolleysCarryEqualLoadsInEveryPair) {
    Katzradeingaben e;
    e.anzahlkatzen = 3;
    for (auto& k : e.katzen) k.lastwert = 5000;
    e.kollektiv = {{150, 20}, {100, 30}, {50, 50}};
    const Äquivalenttabelle äq = katzlastäquivalent(e);
    const double paar = std::cbrt((1e6 * 30 + 125000.0 * 50) / 80) / 2;   // 100 and 50
    const double drei = std::cbrt((3375000.0 * 20 + 1e6 * 30) / 50) / 3;  // 150 and 100
    for (int t = 0; t < 3; ++t) EXPECT_NEAR(äq[t][0], 50, 1e-4);
    EXPECT_NEAR(äq[0][1], paar, 1e-3);
    EXPECT_NEAR(äq[1][1], paar, 1e-3);
    EXPECT_NEAR(äq[1][2], paar, 1e-3);
    EXPECT_NEAR(äq[2][2], paar, 1e-3);
    for (int t = 0; t < 3; ++t) EXPECT_NEAR(äq[t][3], drei, 1e-3);
}

TEST(Arbeitsspielsumme, CombinationsTheCraneCannotFormDoNotCount) {
    Katzradeingaben e;
    e.anzahlkatzen = 2;
    e.fahrten[0] = {{0, 1000, 0, 200}};
    e.fahrten[1] = {{0, 1000, 0, 100}};
    e.fahrten[2] = {{0, 1000, 0, 999}};  // "3"
    e.fahrten[3] = {{0, 1000, 0, 60}, {0, 1000, 0, 40}};
    const auto s = arbeitsspielsumme(e);
    EXPECT_FLOAT_EQ(s[0], 400);
    EXPECT_FLOAT_EQ(s[1], 400);
    e.anzahlkatzen = 1;
    EXPECT_FLOAT_EQ(arbeitsspielsumme(e)[0], 200);
    e.anzahlkatzen = 3;
    EXPECT_FLOAT_EQ(arbeitsspielsumme(e)[2], 1399);
}

TEST(Katzradlastteile, WheelLoadsAndTheirShiftUnderCraneAcceleration) {
    const Radlastteile r = katzradlastteile(radlastfall(1, 0), 0);
    // m·L7/spur = 500, (Q + lam)·L9/spur = 5250, shared by the pair's loads, / 1000.
    struct Erwartet {
        double p1, p2, p3, p4;
    };
    const Erwartet erwartet[5] = {{},
                                  {10, 20, 500.0 * 10 / 22 / 1000, 5250.0 * 20 / 40 / 1000},
                                  {12, 25, 500.0 * 12 / 22 / 1000, 5250.0 * 25 / 43 / 1000},
                                  {8, 15, -500.0 * 8 / 14 / 1000, -5250.0 * 15 / 30 / 1000},
                                  {6, 16, -500.0 * 6 / 14 / 1000, -5250.0 * 16 / 26 / 1000}};
    double summe3 = 0, max = 0;
    for (int w = 1; w <= 4; ++w) {
        const Erwartet& x = erwartet[w];
        EXPECT_NEAR(r.teile[w][1], x.p1, 1e-5) << w;
        EXPECT_NEAR(r.teile[w][2], x.p2, 1e-5) << w;
        EXPECT_NEAR(r.teile[w][3], x.p3, 1e-5) << w;
        EXPECT_NEAR(r.teile[w][4], x.p4, 1e-5) << w;
        summe3 += r.teile[w][3];
        max = std::max(max, x.p1 + x.p2 + std::fabs((x.p3 + x.p4) * 0.4));
    }
    EXPECT_NEAR(summe3, 0, 1e-6);
    EXPECT_NEAR(r.maxkatzradlast, max, 1e-4);  // wheel 2: 37 + 0.4·3.3251
    EXPECT_NEAR(r.radumfang, 250 * 3.141592, 1e-3);

    // Suspension crane: La ≠ 0 halves every part and turns the shift; La = 0 only turns it.
    const Radlastteile h = katzradlastteile(radlastfall(3, 100), 0);
    const Radlastteile g = katzradlastteile(radlastfall(3, 0), 0);
    for (int w = 1; w <= 4; ++w) {
        EXPECT_NEAR(h.teile[w][1], r.teile[w][1] / 2, 1e-5);
        EXPECT_NEAR(h.teile[w][4], -r.teile[w][4] / 2, 1e-5);
        EXPECT_NEAR(g.teile[w][2], r.teile[w][2], 1e-5);
        EXPECT_NEAR(g.teile[w][3], -r.teile[w][3], 1e-5);
    }
}

TEST(Katzradanteile, EquivalentPayloadAndLoadHandlingDevice) {
    const Katzradeingaben e = radlastfall(1, 0);
    const Radlastteile r = katzradlastteile(e, 0);
    const Radanteile a = katzradanteile(e.katzen[0], r, 60);
    // Qe in kN against the weights of 500 kg and 10500 kg: (4.905 + 60) / 103.005.
    const double h = (500 * 9.81 / 1000 + 60) / (10500 * 9.81 / 1000);
    EXPECT_NEAR(a[1][1], 10, 1e-6);
    EXPECT_NEAR(a[1][2], h * 20 * 0.95, 1e-5);
    EXPECT_NEAR(a[2][4], h * r.teile[2][4] * 0.95, 1e-5);
    EXPECT_NEAR(a[1][5], 20.0 * 500 / 10500, 1e-6);
    EXPECT_NEAR(a[1][6], 2.625 * 500 / 10500, 1e-6);
    Katzradkatze ohne = e.katzen[0];
    ohne.katzlam = 0;
    const Radanteile b = katzradanteile(ohne, katzradlastteile(e, 0), 60);
    EXPECT_EQ(b[3][5], 0);
    EXPECT_EQ(b[3][6], 0);
}

TEST(Achsversatz, RoundedToTheEvenPointAndShiftedInGroups) {
    Katzradeingaben e;
    e.katzen[0].radort1 = 1000;
    e.katzen[0].radort2 = 2500;  // 1500: 7.5 points
    e.katzen[1].radort2 = 2500;  // 2500: 12.5 points
    e.katzen[0].katzlänge = 3000;
    e.katzen[1].katzlänge = 2000;
    e.katzen[2].katzlänge = 2600;
    using P = std::pair<int32_t, int32_t>;
    EXPECT_EQ(achsversatz(e, 0, 0, 100), (P{-8, 8}));
    EXPECT_EQ(achsversatz(e, 1, 0, 100), (P{-12, 12}));
    EXPECT_EQ(achsversatz(e, 0, 1, 100), (P{-23, -7}));  // d = -15
    EXPECT_EQ(achsversatz(e, 1, 1, 100), (P{-2, 22}));   // d = +10
    EXPECT_EQ(achsversatz(e, 1, 3, 100), (P{-12, 12}));
    EXPECT_EQ(achsversatz(e, 0, 3, 100), (P{-33, -17}));  // d = -25
    EXPECT_EQ(achsversatz(e, 2, 3, 100), (P{23, 23}));    // wheel base 0, d = +23
}

TEST(Katzradpass, FirstContactSeesTheCraneAccelerateAndTheReturnBrake) {
    const Radanteile a = passanteile();
    const Passdaten p = passdaten(a);
    Katzradsummen s;
    arbeitsspiel(p, Fahrtwerte{5000, 5000, 5000, 0}, 0.5f, s);
    for (int w = 1; w <= 4; ++w) {
        const double beladen = a[w][1] + a[w][2] + 0.4 * (a[w][3] + a[w][4]);
        const double leer = a[w][1] + a[w][5] - 0.4 * (a[w][3] + a[w][6]);
        EXPECT_NEAR(s.rad[w], 0.5 * (p103(beladen) + p103(leer)), 1e-3 * s.rad[w]) << w;
    }
    // Point 50 carries both axles of each rail (no wheel base); the empty return's rail
    // contact has no dead-mass shift.
    const double schiene1 = p103(a[1][1] + a[1][2] + 0.4 * (a[1][3] + a[1][4])) +
                            p103(a[2][1] + a[2][2] + 0.4 * (a[2][3] + a[2][4])) +
                            p103(a[1][1] + a[1][5] - 0.4 * a[1][6]) +
                            p103(a[2][1] + a[2][5] - 0.4 * a[2][6]);
    EXPECT_NEAR(s.schiene1[50], 0.5 * schiene1, 1e-3 * s.schiene1[50]);
    EXPECT_EQ(s.schiene1[49], 0);
    EXPECT_EQ(s.schiene1[51], 0);
}

TEST(Katzradpass, RailContactsFollowTheTrolley) {
    const Radanteile a = passanteile();
    const Passdaten p = passdaten(a);
    struct Fall {
        Fahrtwerte q;
        std::vector<int> belegt, frei;
    };
    const Fall fälle[] = {
        // Loaded 8000 → 5000 runs down over 80..50 and returns up over 50..60.
        {{8000, 5000, 6000, 1}, {80, 65, 50, 55, 60}, {81, 90, 49}},
        // Loaded 2000 → 4000 up over 20..40, returns down over 40..10.
        {{2000, 4000, 1000, 1}, {20, 30, 40, 10}, {41, 9}},
        // A start near the end of the model: no loaded rail contact beyond point 100.
        {{10500, 10600, 10600, 1}, {}, {99}},
    };
    for (const Fall& f : fälle) {
        Katzradsummen s;
        arbeitsspiel(p, f.q, f.q[3], s);
        for (int i : f.belegt) EXPECT_GT(s.schiene1[i], 0) << f.q[0] << " " << i;
        for (int i : f.frei) EXPECT_EQ(s.schiene1[i], 0) << f.q[0] << " " << i;
        EXPECT_GT(s.rad[1], 0);
    }
}

namespace {

// One trolley of 10000 kg without shift under acceleration (L7 = L9 = 0), wheel loads 10 and
// 20, the largest 30; 100 000 cycles, one cycle of 100 % over two wheel revolutions loaded
// (three contacts) and no return travel.
Katzradeingaben stillstehend(float tragfähigkeit, float kQ) {
    Katzradeingaben e = einekatze(10000, tragfähigkeit, kQ);
    e.span = 10100;  // 100 mm a rail point
    e.arbeitsspiele = 100;
    e.prozent = true;
    e.katzspur = 2000;
    e.vmax = 60;
    e.vmaxka = 30;
    e.acc = 0.4f;
    e.accka = 0.2f;
    e.kranweg = 20;
    Katzradkatze& k = e.katzen[0];
    k.katzmasse = 4000;
    k.katzraddm = 200;
    for (int w = 1; w <= 4; ++w) {
        k.R[w][1] = 10;
        k.R[w][2] = 20;
    }
    const double umfang = 200 * 3.141592;
    e.fahrten[0] = {
        {5000, static_cast<float>(5000 + 2 * umfang), static_cast<float>(5000 + 2 * umfang), 100}};
    return e;
}

}  // namespace

TEST(Katzradergebnis, OneTrolleyStandingStillByHand) {
    // Loaded 10 + 0.95·20 = 29, empty 10.
    Katzradeingaben e = stillstehend(100, 1);
    const Katzradergebnis x = rechnekatzrad(e);
    const double rad = (3 * p103(29) + p103(10)) / p103(30);
    EXPECT_NEAR(x.sc[0], 100 * 1000 * rad / 6.4e6, 1e-4 * x.sc[0]);
    // Rail points 50 to 63 (1256.6 mm, 13 points) take both axles loaded once; the return
    // starts at point 63 (62.57) and adds both axles empty there.
    const double schiene = 2 * (p103(29) + p103(10)) / p103(30);
    EXPECT_NEAR(x.schiene, 100 * 1000 * schiene / 6.4e6, 1e-4 * x.schiene);
    EXPECT_EQ(torvel::rules::scklassentext(x.sc[0]), "Sc3");  // 0.0423

    // Two trolley wheels of the page halve the wheels' value; the rail stays.
    e.ADKrRad3 = 2;
    const Katzradergebnis halb = rechnekatzrad(e);
    EXPECT_NEAR(halb.sc[0], x.sc[0] / 2, 1e-6);
    EXPECT_EQ(halb.schiene, x.schiene);
    // A count of 0 read back counts as 1.
    e.ADKrRad3 = 0;
    EXPECT_EQ(rechnekatzrad(e).sc[0], x.sc[0]);
}

// The load levels are kN: a collective of one level at the payload's weight (10000 kg:
// 98.1 kN, every cycle at full load) loads the wheels as kQ = 1 does, 10 + 0.95·20 = 29 of 30
// loaded and 10 + 20·300/10300 = 10.58 on the empty return (katzlam 300 kg), sc =
// 10^5 · (3·29^(10/3) + 10.58^(10/3)) / 30^(10/3) / 6.4·10^6 = 0.04235. The levels' kN taken
// against the masses / 100 gave (3 + 98.1) / 103 = 0.982 of the payload part and 0.0407, 4 %
// low.
TEST(Katzradergebnis, ACollectiveAtThePayloadsWeightLoadsAsKQOne) {
    struct Fall {
        const char* name;
        float tragfähigkeit, kQ;
        torvel::project::Kollektivstufen kollektiv;
    };
    const Fall fälle[] = {
        {"kQ", 100, 1, {}},
        {"one level", 98.1f, 0.5f, {{98.1f, 100}}},
        {"two levels", 98.1f, 0.5f, {{120, 30}, {98.1f, 70}}},
    };
    const double rad = (3 * p103(29) + p103(10 + 20.0 * 300 / 10300)) / p103(30);
    for (const Fall& f : fälle) {
        Katzradeingaben e = stillstehend(f.tragfähigkeit, f.kQ);
        e.kollektiv = f.kollektiv;
        e.katzen[0].katzlam = 300;
        const Katzradergebnis x = rechnekatzrad(e);
        EXPECT_NEAR(x.sc[0], 100 * 1000 * rad / 6.4e6, 1e-4 * x.sc[0]) << f.name;
        EXPECT_EQ(torvel::rules::scklassentext(x.sc[0]), "Sc3") << f.name;
    }
}

TEST(Katzradergebnis, NoPassGivesTheLowerBoundAndNoRail) {
    Katzradeingaben e = einekatze(10000, 100, 1);
    e.span = 10100;
    e.arbeitsspiele = 100;
    e.katzen[0].R[1][1] = 10;
    e.fahrten[1] = {{1000, 2000, 1000, 5}};  // "2" of a one-trolley crane
    const Katzradergebnis x = rechnekatzrad(e);
    EXPECT_EQ(x.sc[0], 0.008f);
    EXPECT_EQ(sctext(x.sc[0]), "0.008");
    EXPECT_EQ(torvel::rules::scklassentext(x.sc[0]), "Sc0");
    EXPECT_EQ(x.schiene, 0);
    EXPECT_EQ(sctext(x.schiene), "0.00000");
    EXPECT_EQ(torvel::rules::scklassentext(x.schiene), "Sc0");
    // No finite value is lost to inf or NaN without a wheel load at all.
    Katzradeingaben null = einekatze(0, 0, 0);
    null.fahrten[0] = {{0, 1000, 0, 1}};
    const Katzradergebnis n = rechnekatzrad(null);
    EXPECT_TRUE(std::isfinite(n.sc[0]) && std::isfinite(n.schiene));
}

TEST(Katzradergebnis, Texts) {
    EXPECT_EQ(sctext(0.0123456f), "0.01235");
    EXPECT_EQ(sctext(1.5f), "1.50000");
    EXPECT_EQ(sctext(0.25f), "0.25000");
}

TEST(Katzraddaten, GoverningWheelOfEachRail) {
    Katzradlasten l;
    const float r[13] = {0, 10, 12, 9, 11, 20, 22, 18, 21, 19, 25, 17, 24};
    for (int j = 1; j <= 12; ++j) l.radlast[0][j] = l.radlast[1][j] = r[j];
    l.fi2 = {1.2f, 1.2f, 1.2f};
    l.katzL7 = {600, 600, 600};
    l.KatzL9 = {1500, 1500, 1500};
    l.katzspur = 2000;
    Maßgebenderad m;
    katzraddaten(core::Krantyp::zweiträger, 2, l, m);
    // Rail 1: wheel 2 in load position 2, 12 + 1.2·25 = 42; opposite wheel 4: 11 and 24.
    EXPECT_FLOAT_EQ(m.katzeig0[1], 12);
    EXPECT_FLOAT_EQ(m.katzlast0[1], 25);
    EXPECT_NEAR(m.katzdeltaeig[1], 23 / 9.81 * 600 / 2000, 1e-5);
    EXPECT_NEAR(m.katzdeltalast[1], 49 / 9.81 * 1500 / 2000, 1e-5);
    // Rail 2: wheel 4 in position 2, 11 + 1.2·24; the shares turned.
    EXPECT_FLOAT_EQ(m.katzeig0[2], 11);
    EXPECT_FLOAT_EQ(m.katzlast0[2], 24);
    EXPECT_NEAR(m.katzdeltaeig[2], -23 / 9.81 * 600 / 2000, 1e-5);
    // An equal second trolley does not take over.
    EXPECT_EQ(m.maxkatze1, 1);
    EXPECT_EQ(m.maxkatze2, 1);

    l.radlast[2] = l.radlast[0];
    l.radlast[2][3] = 30;  // trolley 3 governs rail 2 only
    Maßgebenderad drei;
    katzraddaten(core::Krantyp::zweiträgerHängekran, 3, l, drei);
    EXPECT_EQ(drei.maxkatze1, 1);
    EXPECT_EQ(drei.maxkatze2, 3);
    EXPECT_FLOAT_EQ(drei.katzeig0[2], 30);
    // Suspension crane: rail 1 turned, rail 2 kept.
    EXPECT_NEAR(drei.katzdeltaeig[1], -23 / 9.81 * 600 / 2000, 1e-5);
    EXPECT_FLOAT_EQ(drei.katzlast0[2], 18);
    EXPECT_NEAR(drei.katzdeltalast[2], (18 + 20) / 9.81 * 1500 / 2000, 1e-5);
}
