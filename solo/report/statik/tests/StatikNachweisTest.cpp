#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "project/files/Antriebsleser.h"
#include "project/tests/Beulgang.h"
#include "project/tests/Dateitext.h"
#include "solo/compute/analyse/Schnittkraefte.h"
#include "solo/compute/kopftraeger/Kopftraegerbeweis.h"
#include "solo/compute/kopftraeger/Kopftraegerrahmen.h"
#include "solo/compute/statik/Statik.h"
#include "solo/report/statik/Anschlussnachweis.h"
#include "solo/report/statik/Flanschblock.h"
#include "solo/report/statik/StatikNachweis.h"
#include "solo/report/statik/Statikabschnitte.h"
#include "solo/report/statik/Traegernachweis.h"
#include "solo/tests/Naehe.h"
#include "solo/tests/Solodruckprobe.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo::statik {
namespace {

using test::nahe;

// The kernel example: L 16 000, one trolley with wheels at 7 700 and 8 900 (2.5 kN dead
// weight, 25 kN hoist load each), 12 000 mm² of steel; φ2 1.2, Φpos 1, Φ5kr 1.5, acc 0.2.
Statikkontext kernbeispiel() {
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    k.L = k.span = 16000;
    k.q = 0.924102f;
    k.anzahlkatzen = 1;
    k.radort[0][3][1] = 7700;
    k.radort[0][3][2] = 8900;
    k.katzradlast[0][3][1] = k.katzradlast[0][3][2] = 2.5f;
    k.katzradlast[0][3][3] = k.katzradlast[0][3][4] = 25.0f;
    k.radstand = 2500;
    k.kt.Iykt = 4e8f;
    k.träger.ait = 1.5e9f;
    k.h = 800;
    k.xK = 7700;
    k.fi2 = {1.2f, 0, 0};
    k.fipos = 1;
    k.fi5kr = 1.5f;
    k.acc = k.beschleunigung = 0.2f;
    k.fiL = 1;
    k.risikobeiwert = 1;
    return k;
}

TEST(StatikEinrichtung, DerivedValuesByCraneType) {
    // zträger = t8/2 + z = 7.5 + 300 = 307.5 throughout; end carriage 500 high.
    struct Fall {
        int16_t krantyp, qtyp, ktanschluss;
        float kragarm1, kragarm2, Asymwert;
        float L, SR, a2, k1, k2, zkopfträger;
        bool asymm;
    };
    const Fall fälle[] = {
        // Suspension crane 2 000/1 500 on 20 000: L 16 500, SR half the wheel base 2 500;
        // zkopfträger −(250 + 900 − 307.5 − 20).
        {2, 3, 1, 2000, 1500, 0, 16500, 1250, 0, 2000, 1500, -822.5f, false},
        {2, 3, 1, 2000, 1500, 800, 16500, 800, 0, 2000, 0, -822.5f, true},
        // Underslung trolley without asymmetry; zträger − 250 + 20, or + 250 with type B.
        {0, 3, 0, 0, 0, 0, 20000, 1250, 0, 0, 0, 77.5f, false},
        {0, 3, 1, 0, 0, 0, 20000, 1250, 0, 0, 0, 577.5f, false},
        // kragarm2 names the connection's place on the end carriage.
        {0, 3, 0, 0, 1200, 0, 20000, 1200, 0, 0, 0, 77.5f, true},
        {0, 50, 0, 0, 0, 0, 20000, 1250, 0, 0, 0, 0, false},
        // Angle trolley: SR = kragarm1, a2 = kragarm2; a2 − h + zträger − lichtehöhe − kth/2.
        {1, 3, 0, 900, 600, 0, 20000, 900, 600, 0, 0, 600 - 900 + 307.5f - 100 - 250, false},
    };
    for (const Fall& f : fälle) {
        Statikkontext k;
        k.krantyp = torvel::core::einträgerkrantyp(f.krantyp);
        k.qtyp = f.qtyp;
        k.ktanschluss = f.ktanschluss;
        k.span = 20000;
        k.radstand = 2500;
        k.kragarm1 = f.kragarm1;
        k.kragarm2 = f.kragarm2;
        k.Asymwert = f.Asymwert;
        k.Hkorrwert = 20;
        k.t8 = 15;
        k.z = 300;
        k.h = 900;
        k.kt.kthöhe = 500;
        k.kt.lichtehöhe = 100;
        k.fybrnaht = 235;
        ableiten(k);
        SCOPED_TRACE(std::to_string(f.krantyp) + "/" + std::to_string(f.qtyp));
        EXPECT_FLOAT_EQ(k.L, f.L);
        EXPECT_FLOAT_EQ(k.SR, f.SR);
        EXPECT_FLOAT_EQ(k.a2, f.a2);
        EXPECT_FLOAT_EQ(k.kragarm1, f.k1);
        EXPECT_FLOAT_EQ(k.kragarm2, f.k2);
        EXPECT_FLOAT_EQ(k.zträger, 307.5f);
        EXPECT_FLOAT_EQ(k.zkopfträger, f.zkopfträger);
        EXPECT_EQ(k.KtAsymm, f.asymm);
        EXPECT_NEAR(k.fybrnaht, 213.6364, 1e-4);
    }
}

TEST(StatikEinrichtung, GirderMassJoinsTheMovingMassOfEveryCraneType) {
    // Span 20 000, end carriage 200 wide, q 1.962 N/mm: the girder between the end carriages
    // weighs 19 800 · 1.962 / 9.81 = 3 960 kg (suspension crane: all 20 000, 4 000 kg).
    // Crane 10 000 kg, load 6 040 kg; a drive force of 30 kN accelerates the whole
    // 10 000 + 3 960 + 6 040 = 20 000 kg by 1000 · 30 / 20 000 = 1.5 m/s².
    for (int16_t krantyp : {0, 1, 2}) {
        Statikkontext k;
        k.krantyp = torvel::core::einträgerkrantyp(krantyp);
        k.qtyp = 3;
        k.span = 20000;
        k.kt.ktrbreite = 200;
        k.q = 1.962f;
        k.gesamtmasse = 10000;
        k.gesamtlastmasse = 6040;
        ableiten(k);
        const float mträger = krantyp == 2 ? 4000.0f : 3960.0f;
        EXPECT_NEAR(k.trägermasse, mträger, 1e-3);
        EXPECT_NEAR(k.gesamtmasse, 10000 + mträger, 1e-3);
        project::Antriebswerte w;
        w.fantr = 30;
        w.fbrems = 20;
        w.fnotaus = 40;
        w.accka = w.verzka = 1;
        ASSERT_TRUE(project::beschleunigungenableiten(w, k.gesamtmasse, k.gesamtlastmasse));
        const double m = 10000 + mträger + 6040;
        EXPECT_NEAR(w.acc, 1000 * 30 / m, 1e-5);
        EXPECT_NEAR(w.notverz, 1000 * 40 / m, 1e-5);
    }
}

TEST(StatikEinrichtung, WheelsMustStandOnTheOutstand) {
    // b 500, a 380, web 6: outstand (500 − 380 − 12)/2 = 54. The wheel needs room to its
    // edge distance L9: 20 fits, 54 and 60 do not; codes from 10 on are not checked.
    struct Fall {
        int16_t qtyp;
        float L9;
        bool passt;
    };
    for (const Fall& f : {Fall{3, 20, true}, Fall{3, 53.9f, true}, Fall{3, 54, false},
                          Fall{3, 60, false}, Fall{12, 60, true}}) {
        Statikkontext k;
        k.qtyp = f.qtyp;
        k.anzahlkatzen = 2;
        k.ugurtbreite = 500;
        k.träger.schottbreite = 380;
        k.t12 = 6;
        k.katzl9[0] = 10;
        k.katzl9[1] = f.L9;
        EXPECT_EQ(radpassung(k), f.passt) << f.L9;
    }
}

TEST(StatikEinrichtung, WeldThroatAgainstItsLimit) {
    // Web 6: throat 4.2, double fillet welds 8.4; the 2025 edition does not check.
    struct Fall {
        int16_t qtyp;
        float grenzeug, grenzeog;
        int16_t doppel;
        bool v2025, läuft;
    };
    for (const Fall& f :
         {Fall{3, 4.2f, 99, 0, false, true}, Fall{3, 4.3f, 0, 0, false, false},
          Fall{3, 8.4f, 0, 1, false, true}, Fall{3, 4.3f, 0, 0, true, true},
          Fall{15, 99, 4.3f, 0, false, false}, Fall{15, 99, 4.2f, 0, false, true},
          Fall{215, 99, 4.3f, 0, false, false}, Fall{102, 99, 99, 0, false, true}}) {
        Statikkontext k;
        k.qtyp = f.qtyp;
        k.t12 = 6;
        k.träger.amassug = f.grenzeug;
        k.träger.amassog = f.grenzeog;
        k.träger.doppelkehlnaht = f.doppel;
        k.v2025 = f.v2025;
        EXPECT_EQ(nahtausreichend(k), f.läuft) << f.qtyp << " " << f.grenzeug << " " << f.grenzeog;
    }
}

TEST(StatikEinrichtung, KernelPreconditionsNameTheFirstValueOutOfRange) {
    // The kernel example with buffers and a trolley of 1 000 kg runs; each case puts one
    // value outside what the kernels take and names it. ξ 1 and the tenth mass still run.
    const auto gültig = [] {
        Statikkontext k = kernbeispiel();
        k.gesamtmasse = 20000;
        k.katzmasse[0] = 1000;
        k.antrieb.uMax = 100, k.antrieb.fpumax = 100, k.antrieb.schi = 0.5f;
        k.antrieb.umaxka = 70, k.antrieb.fpumaxka = 30, k.antrieb.schika = 1;
        k.anzahlpunktmassen = 10;
        k.kt.führungsweite = 2500;
        k.SR = 1250;
        return k;
    };
    EXPECT_FALSE(kernvoraussetzungen(gültig()));
    struct Fall {
        const char* text;  // empty: runs
        std::function<void(Statikkontext&)> ändern;
    };
    const Fall fälle[] = {
        {"L = 0", [](Statikkontext& k) { k.L = 0; }},
        // Cantilevers as long as the span leave the frame no support distance.
        {"L = 0", [](Statikkontext& k) { k.kragarm1 = 10000, k.kragarm2 = 6000; }},
        {"radstand = -1", [](Statikkontext& k) { k.radstand = -1; }},
        {"Iykt = 0", [](Statikkontext& k) { k.kt.Iykt = 0; }},
        {"It = 0", [](Statikkontext& k) { k.träger.ait = 0; }},
        {"umax = 0", [](Statikkontext& k) { k.antrieb.uMax = 0; }},
        {"fpumax = 0", [](Statikkontext& k) { k.antrieb.fpumax = 0; }},
        {"umaxka = 0", [](Statikkontext& k) { k.antrieb.umaxka = 0; }},
        {"fpumaxka = -5", [](Statikkontext& k) { k.antrieb.fpumaxka = -5; }},
        {"gesamtmasse = 0", [](Statikkontext& k) { k.gesamtmasse = 0; }},
        {"anzahlkatzen = 0", [](Statikkontext& k) { k.anzahlkatzen = 0; }},
        {"anzahlkatzen = 4", [](Statikkontext& k) { k.anzahlkatzen = 4; }},
        {"katzmasse 2 = 0", [](Statikkontext& k) { k.anzahlkatzen = 2; }},
        {"", [](Statikkontext& k) { k.anzahlkatzen = 2, k.katzmasse[1] = 500; }},
        {"anzahlpunktmassen = 11", [](Statikkontext& k) { k.anzahlpunktmassen = 11; }},
        {"anzahlvertMassen = 11", [](Statikkontext& k) { k.anzahlvertMassen = 11; }},
        {"schi = 0", [](Statikkontext& k) { k.antrieb.schi = 0; }},
        {"schi = 1.01", [](Statikkontext& k) { k.antrieb.schi = 1.01f; }},
        {"", [](Statikkontext& k) { k.antrieb.schi = 1; }},
        {"schika = 1.5", [](Statikkontext& k) { k.antrieb.schika = 1.5f; }},
        // Angle trolley: wheel base 2 500, girder axis 1 250 + ylage from wheel B.
        {"",
         [](Statikkontext& k) {
             k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze, k.ylage = 200;
         }},
        {"a = 0",
         [](Statikkontext& k) {
             k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze, k.ylage = 1250;
         }},
        {"b = 0",
         [](Statikkontext& k) {
             k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze, k.ylage = -1250;
         }},
        // Guide points 1 500 apart inside the 2 500 wheel base: e = −500, aF = 1 050 − 500,
        // bF = 1 450 − 500; with the axis 1 000 further over bF is −50.
        {"",
         [](Statikkontext& k) {
             k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze, k.ylage = 200,
             k.kt.führungsweite = 1500;
         }},
        {"bF = -50",
         [](Statikkontext& k) {
             k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze, k.SR = 250, k.ylage = 200,
             k.kt.führungsweite = 1500;
         }},
    };
    for (const Fall& f : fälle) {
        Statikkontext k = gültig();
        f.ändern(k);
        const Statikstand s = kernvoraussetzungen(k);
        SCOPED_TRACE(f.text);
        if (!*f.text) {
            EXPECT_FALSE(s) << s.text;
            continue;
        }
        EXPECT_EQ(s.meldung, meldungWertebereich);
        EXPECT_EQ(s.text, f.text);
    }
}

TEST(StatikEinrichtung, GoverningTrolleyPosition) {
    // At x_K 7 700: My dead −66 585.93, hoist −370 562.5; Mz per 1 m/s² 6 787.557 and
    // 370 562.5/9.81. M = −0.402 · 44 561.5 − 1.342 · 66 585.93 − 1.608 · 370 562.5 =
    // −703 136.5; at mid-span the hoist moment is 48.125 · 8 000 − 50 · 300 = 370 000, less:
    // x_K stays.
    Statikkontext k = kernbeispiel();
    EXPECT_FLOAT_EQ(stellungwählen(k), 7700);
    EXPECT_TRUE(nahe(k.T(4, 2), -370562.5));
    EXPECT_NEAR(bemessungsmoment(k, k.T), -703136.5, 0.5);
    // Told the trolley stands at 2 000, the mid-span table is stronger: components 1..5 of
    // rows 1..16 come from it, component 0 stays.
    k = kernbeispiel();
    k.xK = 2000;
    k.T(0, 3) = 7;
    EXPECT_FLOAT_EQ(stellungwählen(k), 8000);
    EXPECT_TRUE(nahe(k.T(4, 2), -370000.0));
    EXPECT_FLOAT_EQ(k.T(0, 3), 7);
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 16; ++r) EXPECT_EQ(k.T(c, r), k.Tmitte(c, r));
    // A tie keeps the reader's position.
    EXPECT_FALSE(mitteistmaßgebend(k, k.T, k.T));
}

// The kernel example at its governing position, ready for the girder proof: code 5, 20 t
// crane on buffers of 60 m/min at 100 %, 100 kN at 100 mm, ξ 0.5; the trolley's wheel
// loads as its record gives them.
Statikkontext beweisbeispiel() {
    Statikkontext k = kernbeispiel();
    stellungwählen(k);
    k.qtyp = 5;
    k.gesamtmasse = 20000;
    k.antrieb.vmax = 60, k.antrieb.vpuffer = 100, k.antrieb.fpumax = 100;
    k.antrieb.uMax = k.umax = 100, k.antrieb.schi = 0.5f;
    project::Katzwerte katze;
    katze.radlast[1][3] = katze.radlast[2][3] = 2.5f;
    katze.radlast[3][3] = katze.radlast[4][3] = 25.0f;
    k.katzen = {katze};
    k.ugurtbreite = 500;
    k.katzl9[0] = 20;
    return k;
}

class Traegerbeweis : public test::Solodruckprobe {};

TEST_F(Traegerbeweis, HeadingsAndIdentifications) {
    struct Fall {
        int16_t gruppe, lfindex, krantyp, zeile;
        bool wechsel;
        std::string kopf, kennung;
    };
    const std::string A = t(22), B = t(23);
    const Fall fälle[] = {
        {1, 1, 0, 15, false, "A1 (" + A + " + X)", "A1"},
        {1, 1, 0, 16, true, "A1 (" + A + " - X)", "A1"},
        {1, 3, 0, 15, true, "A3 (" + B + " - X )", "A3"},
        {2, 3, 0, 16, true, "B3 (" + B + " + X )", "B3"},
        {2, 3, 0, 16, false, "B3 (" + A + " - X)", "B3"},
        {3, 3, 0, 15, false, "C3 " + t(68), "C3 (stat.)"},
        {3, 4, 0, 15, false, "C3 " + t(69) + " )", "C3 (dyn.)"},
        {3, 4, 1, 15, false, "C3 " + t(69) + " + X)", "C3 (dyn.)"},
        {3, 5, 0, 16, false, "C4 " + t(70) + " )", "C4"},
        {3, 5, 1, 15, false, "C4 " + t(70) + " - X)", "C4"},
        {3, 5, 1, 16, false, "C4 " + t(70) + " + X)", "C4"},
        {3, 6, 1, 16, false, "C6 " + t(149) + " + X)", "C6"},
        {3, 7, 1, 16, false, "C7 " + t(148), "C7"},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(kombinationskopf(f.gruppe, f.lfindex, core::einträgerkrantyp(f.krantyp), f.zeile,
                                   f.wechsel),
                  f.kopf);
        EXPECT_EQ(kombinationskennung(f.gruppe, f.lfindex),
                  t(360) + " " + t(361) + " " + f.kennung);
    }
    Schnittkrafttabelle T;
    T(3, 15) = -5, T(3, 16) = 5;
    EXPECT_EQ(kombizeilewählen(T), 15);
    T(3, 16) = -5.001f;
    EXPECT_EQ(kombizeilewählen(T), 16);
    Statikkontext k;
    EXPECT_TRUE(kombinationentfällt(3, 1, k));
    k.fi2c[2] = 1.1f;
    EXPECT_FALSE(kombinationentfällt(3, 1, k));
    EXPECT_TRUE(kombinationentfällt(1, 2, k));
    EXPECT_TRUE(kombinationentfällt(3, 8, k));
    EXPECT_FALSE(kombinationentfällt(3, 7, k));
}

TEST_F(Traegerbeweis, CombinationsOnTheKernelExample) {
    // Indoors, one trolley, γrisk 1, ΦL 1, Φ2C 1.1; buffers: 60 m/min at 100 %, 100 kN at
    // 100 mm, ξ 0.5 (linear): E = 20 000 · 0.5 / 2 = 5 000 J, u = √(5 000 / 0.5 / 1e6) =
    // 0.1 m = umax, F = 100 kN, deceleration 1000 · 2 · 100 / 20 000 = 10 m/s², Φ7 1.25.
    Statikkontext k = beweisbeispiel();
    k.fi2c = {1.1f, 0, 0};
    k.fstatpl = 1.25f;
    k.fdynpl = 1.1f;
    Statikkontext kopie = k;
    const Trägerbemessung beweis = trägerbemessung(kopie);
    trägernachweis(k, lauf);
    // A1 row 15: My = 1.1·1.22·(−66 585.93) + 1.34·1.2·(−370 562.5) = −685 222.8;
    // Mz = 1.34·1.5·0.2·(6 787.557 + 37 773.95) = 17 913.73. C7: 1.1·(−66 585.93) +
    // 1.1·1·(−370 562.5) = −480 863.3. The builders sum in single precision: A1's My lands
    // one unit of the last printed digit off the exact −685 222.82.
    EXPECT_TRUE(gedruckt("-6.852228e+5") || gedruckt("-6.852229e+5"));
    EXPECT_TRUE(gedruckt("1.791373e+4"));
    EXPECT_TRUE(gedruckt("-4.808633e+5"));
    EXPECT_TRUE(gedruckt("A1 (" + t(22) + " + X)"));
    EXPECT_TRUE(gedruckt("C3 " + t(68)));
    EXPECT_TRUE(gedruckt("C3 " + t(69) + " )"));
    EXPECT_TRUE(gedruckt("C4 " + t(70) + " )"));
    EXPECT_TRUE(gedruckt("C6 " + t(149) + " )"));
    EXPECT_TRUE(gedruckt("C7 " + t(148)));
    EXPECT_TRUE(gedruckt("C1 ("));
    EXPECT_TRUE(gedruckt("2,c)"));
    // Indoors: no wind row; group B has only the skewing B5.
    EXPECT_TRUE(gedruckt(t(65)));
    EXPECT_FALSE(gedruckt(t(66)));
    const auto beginnt = [&](const std::string& s) {
        return std::ranges::any_of(r->texts(),
                                   [&](const std::string& x) { return x.rfind(s, 0) == 0; });
    };
    EXPECT_FALSE(beginnt("B1 ("));
    EXPECT_FALSE(beginnt("B3 ("));
    EXPECT_TRUE(beginnt("B5  (" + t(173)));
    EXPECT_TRUE(gedruckt(t(260) + ":   100.0 <  umax =100.0 [mm]"));
    EXPECT_NEAR(k.beschleunigungprad, 10, 1e-4);
    EXPECT_FLOAT_EQ(k.beschleunigungp, k.beschleunigungprad);
    EXPECT_FLOAT_EQ(k.fi7, 1.25f);
    EXPECT_NEAR(k.pufferwegkr, 100, 1e-3);
    // The last combination's identification.
    ASSERT_FALSE(beweis.kombinationen.empty());
    const Kombinationsbeweis& letzte = beweis.kombinationen.back();
    EXPECT_EQ(kombinationskennung(letzte.gruppe, letzte.lfindex), t(360) + " " + t(361) + " C7");
    keinunendlich();
}

TEST_F(Traegerbeweis, WindAboveTheDriveForceShowsMessage190AndGoesOn) {
    // Outdoors, v3 20 m/s: the wind on girder (h 800, c 1.6), trolley (2 m²) and load
    // (3 m², c 2.4) is 7.72 kN against a drive force of 1 kN: group B's acceleration
    // 1000 · (1 − 7.72) / 20 000 is negative. Message 190 once, group B and C follow.
    Statikkontext k = beweisbeispiel();
    k.hallenbetrieb = false;
    k.v3 = 20, k.cabrücke = 1.6f, k.lastwindfläche = 3, k.calast = 2.4f;
    k.katzwindfläche[0] = 2;
    k.fantr = 1;
    trägernachweis(k, lauf);
    EXPECT_NEAR(k.gesamtwindlast, 7.72, 1e-4);
    EXPECT_NEAR(k.accw, 1000 * (1 - 7.72) / 20000, 1e-5);
    const std::vector<std::string> boxen = dialoge.texts();
    EXPECT_EQ(std::count(boxen.begin(), boxen.end(), common::messagetextlesen(190)), 1);
    EXPECT_TRUE(gedruckt(t(65)));
    EXPECT_TRUE(gedruckt("C7 " + t(148)));
    keinunendlich();
}

TEST_F(Traegerbeweis, FlangeBlockOfTheUnderslungTrolley) {
    // Box flange b 500, a 380, web 6, flange 15, wheel 20 from the edge, web 800: per kN
    // σx2 6.0432, σx1 7.6544, σy1 3.1113, σx0 0.2137, σy0 −4.7886, σz3 6.2396.
    // A wheel 70 from the edge stands beyond the overhang of (500 − 380) / 2 = 60: the
    // formulas give nothing, and the block says the flange bending is not proved.
    struct Fall {
        int16_t qtyp;
        float L9;
        bool z3, flag, bewiesen;
    };
    for (const Fall& f : {Fall{3, 20, true, false, true}, Fall{3, 0, true, true, true},
                          Fall{102, 20, false, false, true}, Fall{110, 20, false, false, true},
                          Fall{3, 70, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << f.qtyp << " " << f.L9);
        r->clear();
        lauf.fehlerliste.clear();
        r->setCurrentY(20);
        Statikkontext k;
        k.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
        k.qtyp = f.qtyp;
        k.anzahlkatzen = 1;
        k.t8 = 15, k.t12 = 6, k.ugurtbreite = 500;
        k.träger.steghöhe = 800, k.träger.schottbreite = 380;
        k.katzl9[0] = f.L9;
        project::Katzwerte katze;
        katze.radort[1][3] = 7700, katze.radort[2][3] = 8900;
        k.katzen = {katze};
        k.xK = 7700;
        flanschblock(k, lauf);
        const std::string nicht = "nicht nachgewiesen: " + t(492);
        EXPECT_EQ(rot(), f.bewiesen ? std::vector<std::string>{} : std::vector<std::string>{nicht});
        EXPECT_EQ(lauf.fehlerliste, f.bewiesen ? std::vector<std::string>{}
                                               : std::vector<std::string>{t(360) + " " + nicht});
        const std::string p = t(54);
        if (f.qtyp == 3 && !f.flag && f.bewiesen) {
            for (const char* s : {" 2:  Sigma-X2 =  6.04", " 1:  Sigma-X1 =  7.65",
                                  " 0:  Sigma-X0 =  0.21", " 3:  Sigma-Z3 =  6.24"})
                EXPECT_TRUE(gedruckt(p + s)) << s;
            EXPECT_TRUE(gedruckt("Sigma-Y1 =  3.11"));
            EXPECT_TRUE(gedruckt("Sigma-Y0 =  -4.79"));
        }
        bool z3 = false;
        for (const std::string& x : r->texts()) z3 = z3 || x.find("Sigma-Z3") != std::string::npos;
        EXPECT_EQ(z3, f.z3);
        EXPECT_EQ(k.flanschflag == 1, f.flag);
        const platform::DrawOp* t53 = r->findText(t(53));
        ASSERT_NE(t53, nullptr);
        const platform::DrawOp* t265 = r->findText(t(265));
        EXPECT_EQ(t265 != nullptr, f.flag);
        if (t265) {
            EXPECT_LT(t265->y, t53->y);
        }
        // The sketch restores the scale and the current line.
        EXPECT_DOUBLE_EQ(r->ScaleLeft(), 0);
        keinunendlich();
    }
}

TEST_F(Traegerbeweis, AngleTrolleyWheelPairAndSpread) {
    // Position 3 of two trolleys: pairs (dead i, hoist i + 2 or i + 4); 10 + 40 of trolley 1
    // governs, trolley 2's 20 + 30 only ties it and does not replace it.
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    k.anzahlkatzen = 2;
    k.katzradlast[0][3][1] = 10, k.katzradlast[0][3][3] = 40, k.katzradlast[0][3][2] = 5;
    k.katzradlast[0][3][6] = 30;
    k.katzradmoment[0][3][1] = 100, k.katzradmoment[0][3][3] = 400;
    k.katzradlast[1][3][2] = 20, k.katzradlast[1][3][4] = 30;
    const Radpaar p = maßgebendesradpaar(k);
    EXPECT_FLOAT_EQ(p.R1, 10);
    EXPECT_FLOAT_EQ(p.R2, 40);
    EXPECT_FLOAT_EQ(p.X1, 100);
    EXPECT_FLOAT_EQ(p.X2, 400);
    // Lw: 0.1 D at most 50, then 2 (flange + rail) for code 5, 2 (r4 + rail) for 115,
    // unchanged for 110.
    k.katzraddm = 400;
    k.t10 = 12, k.r4 = 20, k.träger.schienenhöhe = 30;
    k.qtyp = 5;
    EXPECT_FLOAT_EQ(lastausbreitung(k), 40 + 2 * (12 + 30));
    k.katzraddm = 800;
    EXPECT_FLOAT_EQ(lastausbreitung(k), 50 + 2 * (12 + 30));
    k.qtyp = 115;
    EXPECT_FLOAT_EQ(lastausbreitung(k), 50 + 2 * (20 + 30));
    k.qtyp = 110;
    EXPECT_FLOAT_EQ(lastausbreitung(k), 50);
}

TEST(Winkelradkraft, ByRowAndSectionCode) {
    // Flange 400, webs 300 apart, web 8, wheel 20 from the edge: a0 = 300 + 50 + 4 − 20 =
    // 334; L10 100, L8 200, two wheels a side. Row 15 (Ra, Rb) = (R2, R3) = (50, 30):
    // 2 (100·50/434 + 200·30/534)/2 = 22.7567; row 16 (20, 10): 8.3536. Code 115 with r2 25:
    // a0 = 400 + 25 − 20 = 405: 100·50/505 + 200·30/605 = 19.8184.
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    k.träger.ogurtbreite = 400, k.träger.schottbreite = 300;
    k.t12 = 8;
    k.katzl11[1] = 20, k.katzl10[1] = 100, k.katzl8[1] = 200, k.katzN[1] = 2;
    k.nachweiskatze = 1;
    k.r2 = 25;
    Winkelkatzwerte R{};
    R[1] = 30, R[2] = 50, R[3] = 10, R[4] = 20;
    k.qtyp = 5;
    EXPECT_NEAR(winkelradkraft(k, 15, R), 22.7567, 1e-4);
    EXPECT_NEAR(winkelradkraft(k, 16, R), 8.3536, 1e-4);
    k.qtyp = 115;
    EXPECT_NEAR(winkelradkraft(k, 15, R), 19.8184, 1e-4);
    k.katzN[1] = 0;
    EXPECT_EQ(winkelradkraft(k, 15, R), 0);
}

TEST_F(Traegerbeweis, AngleTrolleyProvesBothDirections) {
    // Each combination twice, +X then −X, but the static test load, C7 and the skewing B5
    // once (row 16); outdoors with group B; code 213 prints text 3 after the forces, code 200
    // nothing.
    for (int16_t qtyp : {213, 200}) {
        SCOPED_TRACE(qtyp);
        r->clear();
        Statikkontext k = kernbeispiel();
        stellungwählen(k);
        k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
        k.qtyp = qtyp;
        k.hallenbetrieb = false;
        k.fi2c = {1.1f, 0, 0};
        k.gesamtmasse = 20000;
        k.antrieb.vmax = 60, k.antrieb.vpuffer = 100, k.antrieb.fpumax = 100;
        k.antrieb.uMax = k.umax = 100, k.antrieb.schi = 0.5f;
        trägernachweis(k, lauf);
        const auto anzahl = [&](const std::string& s) {
            int n = 0;
            for (const std::string& x : r->texts()) n += x == s;
            return n;
        };
        EXPECT_EQ(anzahl("A1 (" + t(22) + " + X)"), 1);
        EXPECT_EQ(anzahl("A1 (" + t(22) + " - X)"), 1);
        EXPECT_EQ(anzahl("B1 (" + t(22) + " + X)"), 1);
        EXPECT_EQ(anzahl("B1 (" + t(22) + " - X)"), 1);
        EXPECT_EQ(anzahl("C3 " + t(68)), 1);
        EXPECT_EQ(anzahl("C3 " + t(69) + " + X)"), 1);
        EXPECT_EQ(anzahl("C3 " + t(69) + " - X)"), 1);
        EXPECT_EQ(anzahl("C4 " + t(70) + " - X)"), 1);
        EXPECT_EQ(anzahl("C4 " + t(70) + " + X)"), 1);
        EXPECT_EQ(anzahl("C6 " + t(149) + " - X)"), 1);
        EXPECT_EQ(anzahl("C7 " + t(148)), 1);
        EXPECT_EQ(anzahl(t(65)), 1);
        // A1, A3, B1, B3, C1, C3 dyn., C4, C6 twice, B5, C3 stat. and C7 once: 19 blocks.
        EXPECT_EQ(anzahl(t(3)), qtyp == 213 ? 19 : 0);
        EXPECT_EQ(anzahl(t(48)), 0);
        EXPECT_TRUE(gedruckt("R [kN]"));
    }
}

TEST_F(Traegerbeweis, ShortTransversePanelPrintsMessage988UnderA1sBucklingLines) {
    // An angle-trolley box, webs 800 × 6 and a load length of 200: a panel 300 long is shorter
    // than half the web (0.375): message 988 in red after the buckling lines of A1's two
    // directions, never after a later combination; 2000 long it never prints.
    for (const float a : {300.0f, 2000.0f}) {
        SCOPED_TRACE(a);
        r->clear();
        Statikkontext k = kernbeispiel();
        stellungwählen(k);
        k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
        k.qtyp = 60;
        k.Lw = 200;
        k.fy10 = k.fy12 = k.fy15 = 235;
        k.t10 = 20, k.t12 = k.t15 = 6;
        k.träger.steghöhe = 800;
        k.träger.schottbreite = 400;
        k.träger.schottabstand = a;
        trägernachweis(k, lauf);
        const std::string m988 = common::messagetextlesen(988);
        const std::vector<std::string> rote = rot();
        EXPECT_EQ(std::count(rote.begin(), rote.end(), m988), a < 400 ? 2 : 0);
        // Both stand before A3's heading.
        const std::vector<std::string> texte = r->texts();
        const auto a3 = std::find_if(texte.begin(), texte.end(),
                                     [](const std::string& x) { return x.rfind("A3 (", 0) == 0; });
        ASSERT_NE(a3, texte.end());
        EXPECT_EQ(std::count(a3, texte.end(), m988), 0);
    }
}

TEST_F(Traegerbeweis, BufferTravelLine) {
    pufferwegausgabe(100, 100, fehlertext0, lauf);
    EXPECT_TRUE(gedruckt(t(260) + ":   100.0 <  umax =100.0 [mm]"));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
    r->clear();
    pufferwegausgabe(110, 100, fehlertext0, lauf);
    EXPECT_TRUE(gedruckt(t(260) + ":    110.0  >  umax =  100.0  [mm]"));
    EXPECT_EQ(rot(), std::vector<std::string>{t(261)});
    EXPECT_DOUBLE_EQ(r->findText(t(261))->x, 80);
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(260)});
}

}  // namespace
}  // namespace torvel::solo::statik

namespace torvel::solo::statik {
namespace {

namespace fs = std::filesystem;

// The shipped samples with the seed database, copied to a temporary folder.
class Statikbeispiel : public test::Solodruckprobe {
  protected:
    void SetUp() override {
        Solodruckprobe::SetUp();
        common::combodateisetzen(daten / "TEXTE" / "Combo.D");
        tmp = fs::temp_directory_path() /
              ("statik_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
    }
    void TearDown() override {
        fs::remove_all(tmp);
        Solodruckprobe::TearDown();
    }
    Berichtszustand zustand(const std::string& ordner, int16_t krantyp) {
        fs::copy(daten / "EPROJEKTE" / ordner, tmp / "EPROJEKTE" / ordner,
                 fs::copy_options::recursive);
        Berichtszustand z;
        z.projekt.pathakt = tmp / "EPROJEKTE" / ordner;
        z.projekt.pathdb = tmp / "DATENBANK";
        z.projekt.pathtext = daten / "TEXTE";
        z.projekt.V2025 = true;
        z.krantyp = core::einträgerkrantyp(krantyp);
        z.statusvektor.fill(true);
        return z;
    }
    // The run's folders as the report passes them.
    static Statikauftrag auftrag(const Berichtszustand& z) {
        Statikauftrag a;
        a.pathakt = z.projekt.pathakt;
        a.pathtext = z.projekt.pathtext;
        a.pathdbmaterial = z.projekt.pathdb / "Material";
        a.db = Datenbankpfade(z.projekt.pathdb);
        a.krantyp = z.krantyp;
        a.dateien = laufdateien(nullptr, a.pathakt, a.db, z.krantyp);
        a.listentext = common::combotextlesen;
        return a;
    }
    // The set-up of a run on z's project up to the governing trolley position.
    static bool eingerichtet(const Berichtszustand& z, Statikkontext& k) {
        if (eingabeteil1(auftrag(z), k) || eingabeteil2(auftrag(z), k)) return false;
        stellungwählen(k);
        return true;
    }
    std::vector<std::string> texte() const { return r->texts(); }
    bool beginnt(const std::string& s) const {
        for (const std::string& x : r->texts())
            if (x.rfind(s, 0) == 0) return true;
        return false;
    }
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    fs::path tmp;
    Tastenbeschriftung tasten{"Basis", "Antriebe", "Krandaten", "Opt", "Anschluss", "Querschnitt"};
};

TEST_F(Statikbeispiel, SamplesPrintTheChapter) {
    struct Beispiel {
        const char* ordner;
        int16_t krantyp;
        bool kragarmseiten;  // both cantilever sides proved
    };
    for (const Beispiel b :
         {Beispiel{"sample", 0, false}, Beispiel{"Winkelkatzkran", 1, false},
          Beispiel{"Hängekran", 2, false}, Beispiel{"Hängekran Kragarm", 2, true}}) {
        SCOPED_TRACE(b.ordner);
        r->clear();
        dialoge.clear();
        Berichtszustand z = zustand(b.ordner, b.krantyp);
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        EXPECT_TRUE(dialoge.shown().empty()) << ::testing::PrintToString(dialoge.texts());
        // Girder, (the suspension crane's 500/500 cantilevers: too short, their heading
        // only; the long ones: both sides), both end carriages, the connection and its proof
        // per end carriage, crane wheels, trolley wheels.
        std::vector<std::string> zeilen{"  " + t(38)};
        if (b.krantyp == 2) zeilen.push_back("    " + t(372));
        if (b.kragarmseiten)
            zeilen.insert(zeilen.end(), {"    " + t(373) + " 1", "    " + t(373) + " 2"});
        zeilen.insert(zeilen.end(), {"  " + t(151) + " 1", "  " + t(151) + " 2", "  " + t(189),
                                     "    " + t(200) + " 1", "    " + t(200) + " 2", "  " + t(440),
                                     "  " + t(478)});
        EXPECT_EQ(delta, static_cast<int16_t>(zeilen.size()));
        for (std::size_t i = 0; i < zeilen.size(); ++i) EXPECT_EQ(z.inhaltstitel[9 + i], zeilen[i]);
        EXPECT_EQ(beginnt(t(378)), b.krantyp == 2 && !b.kragarmseiten);
        EXPECT_TRUE(gedruckt(t(151) + " 2"));
        EXPECT_TRUE(gedruckt(t(440)));
        EXPECT_TRUE(gedruckt(t(37)));
        EXPECT_TRUE(gedruckt(t(47)));
        EXPECT_TRUE(gedruckt(t(67)));
        EXPECT_TRUE(beginnt("A1 (" + t(22)));
        EXPECT_TRUE(beginnt("C7 " + t(148)));
        keinunendlich();
        if (getenv("STATIKDUMP"))
            for (const std::string& x : r->texts()) std::cout << x << "\n";
        // The printer's run after the preview starts again from the files: the same pages
        // (the weld limit fybrnaht / 1.1 taken once, not twice).
        const std::vector<std::string> vorschau = r->texts();
        r->clear();
        delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        EXPECT_EQ(r->texts(), vorschau);
    }
}

}  // namespace
}  // namespace torvel::solo::statik

namespace torvel::solo::statik {
namespace {

// Replaces line n (from 0) of a CRLF file.
void zeileersetzen(const fs::path& datei, std::size_t n, const std::string& neu) {
    std::string s = test::bytesOf(datei);
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < n; ++i) anfang = s.find("\r\n", anfang) + 2;
    const std::size_t ende = s.find("\r\n", anfang);
    s.replace(anfang, ende - anfang, neu);
    test::writeBytes(datei, s);
}

TEST_F(Statikbeispiel, InputFailuresEndTheChapter) {
    struct Info : common::Infofenster {};
    struct Fall {
        const char* name;
        std::function<void(Berichtszustand&)> ändern;
        std::string meldung;  // the message box's text, empty: the window's box shows 21
        bool kopfgedruckt;    // the chapter heading stands before the exit
    };
    const std::string m21 = common::messagetextlesen(21);
    const Fall fälle[] = {
        {"trolley record",
         [&](Berichtszustand&) { fs::remove(tmp / "DATENBANK" / "EKatze" / "EK 5t"); }, "", false},
        {"end carriage",
         [&](Berichtszustand&) { fs::remove(tmp / "DATENBANK" / "Kopftr" / "KT 300x200 S355"); },
         "", false},
        // A record name that leaves its folder is no record, though the path would reach one.
        {"end carriage path",
         [&](Berichtszustand& z) {
             zeileersetzen(z.projekt.pathakt / "Krandaten", 27, "\"../Kopftr/KT 300x200\"");
         },
         "", false},
        {"drives", [&](Berichtszustand& z) { fs::remove(z.projekt.pathakt / "Antriebsdaten"); }, "",
         true},
        {"material file", [&](Berichtszustand&) { fs::remove_all(tmp / "DATENBANK" / "Material"); },
         "", true},
        // Bottom flange 202 between webs 6 thick, 190 apart: (202 - 190 - 12)/2 = 0 carries
        // neither trolley's wheels (L9 30 and 25).
        {"wheel fit",
         [&](Berichtszustand& z) { zeileersetzen(z.projekt.pathakt / "Girder", 4, "202"); },
         common::messagetextlesen(265), false},
        // Before the 2025 edition the double fillet's throat 2 · 0.7 · 6 = 8.4 on the web is
        // checked against the girder's limit (Abmessung 13, line 29): 8.5 stops.
        {"weld throat",
         [&](Berichtszustand& z) {
             z.projekt.V2025 = false;
             zeileersetzen(z.projekt.pathakt / "Girder", 28, "8.5");
         },
         common::messagetextlesen(254), false},
        {"material",
         [&](Berichtszustand& z) { zeileersetzen(z.projekt.pathakt / "Girder", 30, "\"X999\""); },
         common::messagetextlesen(341) + " X999 - t10 = 12 mm", true},
        // The drive file's crane-buffer ξ (line 25) and trolley-buffer ξ (line 30).
        {"crane buffer",
         [&](Berichtszustand& z) { zeileersetzen(z.projekt.pathakt / "Antriebsdaten", 24, "0"); },
         common::messagetextlesen(342) + " schi = 0", true},
        {"trolley buffer",
         [&](Berichtszustand& z) { zeileersetzen(z.projekt.pathakt / "Antriebsdaten", 29, "1.2"); },
         common::messagetextlesen(342) + " schika = 1.2", true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
        Berichtszustand z = zustand("sample", 0);
        Info info;
        z.infofenster = &info;
        f.ändern(z);
        r->clear();
        dialoge.clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        if (f.meldung.empty()) {
            EXPECT_EQ(info.infotext, m21);
            EXPECT_EQ(info.itanzahl, 2);
        } else {
            EXPECT_EQ(dialoge.texts(), std::vector<std::string>{f.meldung});
        }
        EXPECT_EQ(gedruckt(t(37)), f.kopfgedruckt);
        EXPECT_FALSE(gedruckt(t(47)));
        EXPECT_EQ(delta, 0);
        EXPECT_TRUE(z.fehlerliste.empty());
    }
}

TEST_F(Statikbeispiel, ContentsLinesByEndCarriageChoice) {
    // Line 1 always; line 4 per end carriage proved; the connection's general line and line 7
    // for both end carriages whatever the choice; the crane wheels' line and line 8 with the
    // wheel files.
    for (int16_t ktwahl : {0, 1, 2}) {
        SCOPED_TRACE(ktwahl);
        fs::remove_all(tmp / "EPROJEKTE");
        fs::create_directories(tmp / "EPROJEKTE");
        Berichtszustand z = zustand("sample", 0);
        r->clear();
        const int16_t start = 2;
        int16_t delta = start;
        StatikNachweis(z, delta, true, ktwahl, tasten);
        EXPECT_TRUE(gedruckt(t(200) + " 1"));
        EXPECT_TRUE(gedruckt(t(200) + " 2"));
        std::vector<std::string> zeilen{"  " + t(38)};
        for (int16_t v = 1; v <= 2; ++v)
            if (ktwahl == 0 || ktwahl == v)
                zeilen.push_back("  " + t(151) + " " + std::to_string(v));
        zeilen.push_back("  " + t(189));
        zeilen.push_back("    " + t(200) + " 1");
        zeilen.push_back("    " + t(200) + " 2");
        zeilen.push_back("  " + t(440));
        zeilen.push_back("  " + t(478));
        EXPECT_EQ(delta, start + static_cast<int16_t>(zeilen.size()));
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            EXPECT_EQ(z.inhaltstitel[8 + start + 1 + i], zeilen[i]);
    }
    // Without the trolley-wheel file no line 8; the crane wheels keep theirs.
    fs::remove_all(tmp / "EPROJEKTE");
    fs::create_directories(tmp / "EPROJEKTE");
    Berichtszustand z = zustand("sample", 0);
    fs::remove(z.projekt.pathakt / "Katzrad");
    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const auto& titel = z.inhaltstitel;
    EXPECT_EQ(std::count(titel.begin(), titel.end(), "  " + t(478)), 0);
    EXPECT_EQ(std::count(titel.begin(), titel.end(), "  " + t(440)), 1);
    EXPECT_EQ(delta, 7);
}

TEST_F(Statikbeispiel, FrameLoadsTravelIntoTheEndCarriageAndWheelProofs) {
    // The set-up's record feeds the frame; both end carriages' load cases write their skewing
    // row back, and the crane-wheel proof takes rows 1..12 of both tables as they stand.
    struct Beispiel {
        const char* ordner;
        int16_t krantyp;
    };
    for (const Beispiel b :
         {Beispiel{"sample", 0}, Beispiel{"Winkelkatzkran", 1}, Beispiel{"Hängekran", 2}}) {
        SCOPED_TRACE(b.ordner);
        Berichtszustand z = zustand(b.ordner, b.krantyp);
        const Statikauftrag a = auftrag(z);
        Statikkontext k;
        k.Ktwahl = 1;
        ASSERT_FALSE(eingabeteil1(a, k));
        ASSERT_FALSE(eingabeteil2(a, k));
        stellungwählen(k);
        const Kopfträgerrahmendaten r = kopfträgerrahmendaten(k);
        const Katzhöhen& last = b.krantyp == 1 ? k.katzl9 : k.katzl8;
        EXPECT_EQ(r.rahmen.katzl8[0], last[0]);
        EXPECT_EQ(r.wind.lasthöhe[0], last[0]);
        const float zhebelrecord = k.zhebelkt;
        kopfträgerrechnen(k);
        // Lever of the load cases: half the end carriage plus the clear height, the
        // suspension end carriage's own from its record.
        EXPECT_FLOAT_EQ(k.zhebelkt,
                        b.krantyp == 2 ? zhebelrecord : k.kt.kthöhe / 2 + k.kt.lichtehöhe);
        for (const Schnittkrafttabelle* S : {&k.sgr1, &k.sgr2}) {
            EXPECT_LT((*S)(2, 1), 0);  // dead load down
            float schräglauf = 0;
            for (int c = 0; c < 6; ++c) {
                schräglauf += std::fabs((*S)(c, 9));
                EXPECT_EQ((*S)(c, 16), 0);
            }
            EXPECT_GT(schräglauf, 0);  // written by both end carriages' passes, Ktwahl 1
        }
        for (int kt : {1, 2}) EXPECT_NE(k.sgrktA[kt](2, 1), 0);
        const Kranradstatikeingaben e = kranradstatikeingaben(k);
        for (int f = 1; f <= 12; ++f)
            for (int c = 0; c < 6; ++c) {
                EXPECT_EQ(e.sgr1[f][c], k.sgr1(c, f));
                EXPECT_EQ(e.sgr2[f][c], k.sgr2(c, f));
            }
        EXPECT_EQ(e.Deltaradkraftkt, k.Deltaradkraftkt);
        EXPECT_EQ(e.zhebelkt, k.zhebelkt);
    }
}

TEST_F(Statikbeispiel, EndCarriageRecordCarriesTheVonMisesAndBucklingFindings) {
    // The suspension sample's HEB end carriage (kind 0, six points, web S235), A1 of end
    // carriage 1, side A, point 3 with the record's σ −31.012 and τ −32.095:
    // σvm = √(31.012² + 3·32.095²) = √(961.73 + 3 090.27) = 63.655 <= 235/1.045 = 224.88.
    // Every point has the web's limit, so "Nur  Max" keeps the worst alone: point 6 with
    // √(49.561² + 3·24.583²) = 65.339.
    Berichtszustand z = zustand("Hängekran", 2);
    Statikkontext k;
    k.Ktwahl = 1;
    ASSERT_TRUE(eingerichtet(z, k));
    const float pufferweg = kopfträgerrechnen(k);
    const Kopfträgernachweisdaten d = kopfträgernachweisdaten(k, pufferweg);
    const Kopfträgerbeweis e = kopfträgerbeweis(d, kombinationswerte(k), k.sgrktA, k.sgrktB);
    ASSERT_EQ(d.hkttyp, 0);
    ASSERT_FALSE(e.enden[1].kombinationen.empty());
    const Kopfträgerkombination& a1 = e.enden[1].kombinationen.front();
    ASSERT_EQ(a1.z.gruppe, 1);
    ASSERT_EQ(a1.z.lfindex, 1);
    ASSERT_NEAR(a1.A.s.σ[3], -31.012, 1e-3);
    ASSERT_NEAR(a1.A.s.τ[3], -32.095, 1e-3);
    const Kopfträgerlinien& l = a1.A.linien;
    EXPECT_NEAR(l.mises.punkte[3].svm, 63.655, 1e-3);
    EXPECT_NEAR(l.mises.punkte[3].fRd, 224.880, 1e-3);
    EXPECT_FALSE(l.mises.punkte[3].versagt);
    EXPECT_NEAR(l.mises.punkte[6].svm, 65.339, 1e-3);
    EXPECT_EQ(l.mises.gedruckt,
              (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_FALSE(l.mises.versagt);
    // Kind 0 has no weld block and proves its buckling as an I-section; the sample holds.
    EXPECT_FALSE(l.verhältnis.has_value());
    EXPECT_FALSE(l.schub.has_value());
    EXPECT_FALSE(l.beulen.has_value());
    ASSERT_TRUE(l.iprofil.has_value());
    EXPECT_FALSE(l.iprofil->versagt);
}

TEST_F(Statikbeispiel, MissingMaterialFileIsReadFromTheFactoryFileWithoutACopy) {
    const fs::path material = tmp / "DATENBANK" / "Material";
    Berichtszustand z = zustand("sample", 0);
    Statikkontext eigene;
    ASSERT_TRUE(eingerichtet(z, eigene));
    fs::rename(material / "Werkstoffdaten", material / "Werkstoffgrunddaten");
    Statikkontext grund;
    ASSERT_TRUE(eingerichtet(z, grund));
    EXPECT_FALSE(fs::exists(material / "Werkstoffdaten"));
    EXPECT_GT(grund.fy10, 0);
    EXPECT_EQ(grund.fy10, eigene.fy10);
    EXPECT_EQ(grund.fyogurtkt, eigene.fyogurtkt);
    fs::remove(material / "Werkstoffgrunddaten");
    Statikkontext keine;
    EXPECT_FALSE(eingerichtet(z, keine));
}

TEST_F(Statikbeispiel, HoistMassOfTheUnderslungSampleTurnsTheGuidedEndCarriage) {
    // Span 16 000, guide rollers on end carriage 1. The 10 t trolley at end carriage 1: hook
    // approach 1 300, its wheels at 950 and 2 750, hoist load 10 000 + 80 kg: 10.08 t, its
    // wheel pair 39.8286 and 9.6138 kN. Per 1 m/s² each end takes N = 10.08/2 = 5.04 (t, so
    // kN at 1 m/s²), and the guided end carriage the yaw moment
    // 10.08 · (16 000/2 − 1 300) = 67 536 t·mm = N·m per m/s²; the connection prints −Mz.
    Berichtszustand z = zustand("sample", 0);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.span, 16000);
    ASSERT_EQ(k.führung, 1);
    ASSERT_EQ(k.radort[0][1][1], 950);
    ASSERT_EQ(k.radort[0][1][2], 2750);
    ASSERT_TRUE(nahe(k.katzradlast[0][1][3], 39.8286));
    ASSERT_TRUE(nahe(k.katzradlast[0][1][4], 9.6138));
    kopfträgerrechnen(k);
    EXPECT_TRUE(nahe(k.sgr1(0, 6), 5.04));
    EXPECT_TRUE(nahe(k.sgr2(0, 6), 5.04));
    EXPECT_TRUE(nahe(k.sgr1(5, 6), 10.08 * (8000 - 1300), 1e-6));
    EXPECT_EQ(k.sgr2(5, 6), 0);  // end carriage 2 has no guide
    Schnittkrafttabelle C;
    anschlusskräfte(k.sgr1, 1, Anschlusshebel{}, C);
    EXPECT_TRUE(nahe(C(5, 6), -67536, 1e-6));

    // The other mass rows, g 9.81, levers from 8 000: bridge (row 5) cabin 0.8 t at 3 000,
    // walkway centred, the trolleys' dead weight (10 t: 3.447125/1.948375 kN at 950/2 750;
    // 5 t: 1.16902/2.01922 at 3 400/4 900):
    // 4 000 + 2/9.81·(3.447125·7 050 + 1.948375·5 250 + 1.16902·4 600 + 2.01922·3 100)
    // = 4 000 + 7 040.00 + 2 372.49 = 13 412.49; the 5 t hoist load (row 7)
    // 2/9.81·(13.1977·4 600 + 11.548·3 100) = 19 675.48.
    for (const auto& [t, i, Q] :
         {std::tuple{0, 1, 3.447125}, std::tuple{0, 2, 1.948375}, std::tuple{1, 1, 1.16902},
          std::tuple{1, 2, 2.01922}, std::tuple{1, 3, 13.1977}, std::tuple{1, 4, 11.548}})
        ASSERT_TRUE(nahe(k.katzradlast[t][1][i], Q, 1e-5)) << t << ' ' << i;
    ASSERT_EQ(k.radort[1][1][1], 3400);
    ASSERT_EQ(k.radort[1][1][2], 4900);
    EXPECT_TRUE(nahe(k.sgr1(5, 5), 13412.49, 1e-6));
    EXPECT_TRUE(nahe(k.sgr1(5, 7), 19675.48, 1e-6));

    // Connection of end carriage 1, A1 (acc 0.2, Φ5kr 2, γp4 1.34), the row before the bolt
    // forces: Mz = −(13 412.49 + 67 536 + 19 675.48)·0.2·2·1.34 = −53 934.45 N·m, of which
    // the 10 t hoist load gives 36 199.30.
    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const std::vector<std::string> s = texte();
    const auto schraube = std::find(s.begin(), s.end(), t(182));
    ASSERT_GE(schraube - s.begin(), 5);
    std::string mz = *(schraube - 1);
    std::replace(mz.begin(), mz.end(), ',', '.');
    EXPECT_TRUE(nahe(std::stod(mz), -53934.45, 1e-6)) << mz;
}

TEST_F(Statikbeispiel, EndCarriageMomentsAtTheEdgeOfTheConnection) {
    // The underslung sample's bolted connection is BL 320 long along its 2 500 wheel base,
    // connection at mid wheel base (a = b = 1 250): end carriage 1's vertical moments are
    // taken at the edge, (2 500 − 320)/2 500 = 0.872 of the centre's R·b/L·a + My·a/L; it
    // carries the guide rollers, so its horizontal moments take (LF − 320)/LF with LF the
    // guide width. Rows 2 (hoist load) and 6 (its inertia: 67 536 N·m per m/s²).
    Berichtszustand z = zustand("sample", 0);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.anschluss.BL, 320);
    ASSERT_EQ(k.radstand, 2500);
    ASSERT_EQ(k.SR, 1250);
    ASSERT_EQ(k.kt.psikt, 0);
    kopfträgerrechnen(k);
    const double a = 1250, b = 1250, L = 2500, LF = k.kt.führungsweite;
    ASSERT_GT(LF, 320);
    const double f = (L - 320) / L, g = (LF - 320) / LF;
    const double R = k.sgr1(2, 2), My = k.sgr1(4, 2), Mz = k.sgr1(5, 6);
    EXPECT_TRUE(nahe(k.sgrktA[1](4, 2), (R * b / L * a + My * a / L) * f, 1e-6));
    EXPECT_TRUE(nahe(k.sgrktB[1](4, 2), (R * b / L * a - My * b / L) * f, 1e-6));
    EXPECT_TRUE(nahe(Mz, 10.08 * (8000 - 1300), 1e-6));
    EXPECT_TRUE(nahe(k.sgrktA[1](5, 6), Mz * a / L * g, 1e-6));
    EXPECT_TRUE(nahe(k.sgrktB[1](5, 6), -Mz * b / L * g, 1e-6));
}

// The record's combination of group gruppe, number lfindex, of one end carriage.
const Kopfträgerkombination* kombination(const Kopfträgerende& e, int gruppe, int lfindex) {
    for (const Kopfträgerkombination& c : e.kombinationen)
        if (c.z.gruppe == gruppe && c.z.lfindex == lfindex) return &c;
    return nullptr;
}

// B5 of one end carriage with the guide force on the rail of end carriage führungskraft, in
// lateral sense sinn.
const Kopfträgerkombination* b5variante(const Kopfträgerende& e, int führungskraft, int sinn) {
    for (const Kopfträgerkombination& c : e.kombinationen)
        if (c.z.gruppe == 2 && c.z.lfindex == 9 && c.z.rolle.führungskraft == führungskraft &&
            c.z.rolle.sinn == sinn)
            return &c;
    return nullptr;
}

// The skewing tables of the frame passes on k's record, as the end-carriage proof takes them.
Kopfträgerrahmen rahmenpässe(const Statikkontext& k) {
    Kranradlasten lasten = k.kranradlast;
    Kopfträgerrahmen r;
    kopfträgerrahmenrechnen(kopfträgerrahmendaten(k), lasten, r);
    return r;
}

// Whether a printed number (text item) lies within relativ of soll.
bool zahlgedruckt(const std::vector<std::string>& texte, double soll, double relativ) {
    for (std::string x : texte) {
        std::replace(x.begin(), x.end(), ',', '.');
        char* ende = nullptr;
        const double w = std::strtod(x.c_str(), &ende);
        if (ende != x.c_str() && std::abs(w - soll) <= relativ * std::abs(soll)) return true;
    }
    return false;
}

TEST_F(Statikbeispiel, GuidedEndCarriageTakesEachSkewingForceByItsOwnLever) {
    // The underslung sample's end carriage 1 carries the guide rollers: guide width 2 740, wheel
    // base 2 500, connection at mid wheel base, BL 320 long, so the section proved stands
    // 160 from the connection's centre. Skewing with the trolleys at end carriage 1: S = 25.185
    // at the roller (1 370 from the centre), YA = −20.547 at wheel A (1 250), YB = 0.934 at
    // wheel B (1 250). Free body of side A from the roller to the edge:
    // Mz,A = 25.185·(1 370 − 160) − 20.547·(1 250 − 160) = 30 473.9 − 22 396.2 = 8 077.6 N·m,
    // side B: Mz,B = 0.934·(1 250 − 160) = 1 018.2 N·m. B5 takes row 9 with γp6 = 1.16:
    // 9 370.0 and 1 181.1 N·m (no other row of B5 turns the end carriage here). Scaling both
    // forces of side A by (2 740 − 320)/2 740 would give 9 036.0, 3.6 % less.
    Berichtszustand z = zustand("sample", 0);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.führung, 1);
    ASSERT_EQ(k.radstand, 2500);
    ASSERT_EQ(k.SR, 1250);
    ASSERT_EQ(k.kt.führungsweite, 2740);
    ASSERT_EQ(k.anschluss.BL, 320);
    const Kopfträgerrahmen r = rahmenpässe(k);
    ASSERT_TRUE(nahe(r.schräglauftabelle1[1][5], 25.185, 1e-4));
    ASSERT_TRUE(nahe(r.schräglauftabelle1[1][2], -20.547, 1e-4));
    ASSERT_TRUE(nahe(r.schräglauftabelle1[1][1], 0.934, 1e-3));

    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const std::vector<std::string> s = texte();
    EXPECT_TRUE(zahlgedruckt(s, 9370.0, 2e-4));
    EXPECT_TRUE(zahlgedruckt(s, 1181.1, 5e-4));

    const float pufferweg = kopfträgerrechnen(k);
    const Kopfträgerbeweis e = kopfträgerbeweis(kopfträgernachweisdaten(k, pufferweg),
                                                kombinationswerte(k), k.sgrktA, k.sgrktB);
    const Kopfträgerkombination* b5 = kombination(e.enden[1], 2, 9);
    ASSERT_NE(b5, nullptr);
    EXPECT_TRUE(nahe(b5->A.T(5, 15), 9370.0, 2e-4));
    EXPECT_TRUE(nahe(b5->B.T(5, 15), 1181.1, 5e-4));
    // The connection takes the moment about its centre, side A at negative x:
    // −25.185·1 370 + 20.547·1 250 + 0.934·1 250 = −34 503.5 + 25 683.8 + 1 167.7 = −7 652.0 N·m.
    EXPECT_TRUE(nahe(k.sgr1(5, 9), -7652.0, 2e-4));
}

// The design row printed under the first B5 label of the section titel that ends in rolle
// (its role and sense) with the line katzen (the trolley position) under it: side A's N to
// Mz of an end carriage, or Qy to Mz of a connection (spalten 5); empty when there is none.
std::vector<double> b5seiteA(const std::vector<std::string>& s, const std::string& titel,
                             const std::string& rolle, const std::string& katzen,
                             int spalten = 6) {
    auto i = std::find(s.begin(), s.end(), titel);
    for (; i != s.end() && std::next(i) != s.end(); ++i) {
        if (i->rfind("B5", 0) != 0 || i->size() < rolle.size() ||
            i->compare(i->size() - rolle.size(), rolle.size(), rolle) != 0 ||
            *std::next(i) != katzen)
            continue;
        const auto mz = std::find(i, s.end(), "Mz [Nm]");
        if (s.end() - mz <= spalten) break;
        std::vector<double> w;
        for (auto z = mz + 1; z != mz + 1 + spalten; ++z) {
            std::string x = *z;
            std::replace(x.begin(), x.end(), ',', '.');
            w.push_back(std::stod(x));
        }
        return w;
    }
    return {};
}

TEST_F(Statikbeispiel, GuidedEndCarriageSkewsHardestWithTheTrolleysAtTheFarEnd) {
    // The underslung sample's end carriage 1 carries the guide rollers (guide width 2 740,
    // wheel base 2 500, BL 320: the section 160 from the connection's centre). Skewing,
    // rollers: α = 0.001 + 0.75·20/2 740 + 0.03·65/2 740 = 0.0071861, f = 0.3·(1 − e^(−250α))
    // = 0.25024; the leading wheels R1.2, R2.2 stand ε = 120 behind the rollers, the trailing
    // ones 2 620. The trolleys at end carriage 2 (Q = dead + trolley + hoist):
    // Q1 = 16.4023 + 1.6516 + 13.4438 = 31.4977, Q2 = 30.3205, Q3 = 13.9498 + 6.9321 + 60.7443
    // = 81.6262, Q4 = 80.4490; h = ΣQe²/ΣQe = 2 512.69; Y = f·Q·(1 − e/h): Y1 = −0.3366,
    // Y2 = 7.2250, Y3 = −0.8723, Y4 = 19.1700, S = ΣY = 25.1861 (the same as with the trolleys
    // at end carriage 1: the axle sums do not change). The rollers take S, wheel A (R1.2) its
    // own 7.2250 back: side A passes on S − Y2 = 17.9611 and turns the section by
    // Mz,A = 25.1861·(1 370 − 160) − 7.2250·(1 250 − 160) = 30 475.2 − 7 875.3 = 22 599.9 N·m;
    // B5 takes 1.16 (no other row of B5 turns the end carriage): Qy −20.835, Mz 26 215.9,
    // 2.8 times the 9 370.2 with the trolleys at end carriage 1, where wheel A takes back
    // 20.548. The vertical rows are the far pass's, side A: dead −15.1353, hoist loads
    // −11.7426 and −1.7012: Qz = 1.16·(−15.1353) + 1.22·(−13.4438) = −33.958.
    // The connection takes the moment about its centre: −25.1861·1 370 + 7.2250·1 250 +
    // 0.3366·1 250 = −25 052.9.
    Berichtszustand z = zustand("sample", 0);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.führung, 1);
    ASSERT_EQ(k.spurspiel, 20);
    ASSERT_EQ(k.basiswert8, 65);
    ASSERT_NEAR(k.basiswert9, 0.3, 1e-6);
    ASSERT_EQ(k.kt.führungsweite, 2740);
    ASSERT_EQ(k.anschluss.BL, 320);
    Kranradlasten lasten = k.kranradlast;
    Kopfträgerrahmen r;
    kopfträgerrahmenrechnen(kopfträgerrahmendaten(k), lasten, r);
    const double Q[] = {0, 31.4977, 30.3205, 81.6262, 80.4490};
    for (int j = 1; j <= 4; ++j)
        ASSERT_NEAR(lasten(j, 0) + lasten(j, 3) + lasten(j, 4), Q[j], 1e-3) << j;
    EXPECT_NEAR(r.schräglauftabelle1fern[1][5], 25.1861, 1e-3);
    EXPECT_NEAR(r.schräglauftabelle1fern[1][2], -7.2250, 1e-3);
    EXPECT_NEAR(r.schräglauftabelle1fern[1][1], 0.3366, 1e-3);

    const float pufferweg = kopfträgerrechnen(k);
    const Kopfträgerbeweis e =
        kopfträgerbeweis(kopfträgernachweisdaten(k, pufferweg), kombinationswerte(k), k.sgrktA,
                         k.sgrktB, true, {&k.sgrktAfern, &k.sgrktBfern});
    const Kopfträgerkombination* nah = nullptr;
    const Kopfträgerkombination* fern = nullptr;
    for (const Kopfträgerkombination& c : e.enden[1].kombinationen)
        if (c.z.gruppe == 2 && c.z.lfindex == 9 && c.z.rolle.sinn == 1)
            (c.z.rolle.katzen == 0 ? nah : fern) = &c;
    ASSERT_NE(nah, nullptr);
    ASSERT_NE(fern, nullptr);
    EXPECT_EQ(fern->z.rolle.katzen, 2);
    EXPECT_TRUE(nahe(nah->A.T(5, 15), 9370.2, 1e-4));
    EXPECT_TRUE(nahe(fern->A.T(1, 15), -20.835, 1e-4));
    EXPECT_TRUE(nahe(fern->A.T(5, 15), 26215.9, 1e-4));
    EXPECT_TRUE(nahe(k.sgr1fern(5, 9), -25052.9, 1e-4));
    for (const auto& [zeile, qz] : {std::pair{1, -15.1353}, std::pair{2, -11.7426}, std::pair{3, -1.7012}})
        EXPECT_TRUE(nahe(k.sgrktAfern[1](2, zeile), qz, 1e-4)) << zeile;

    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const std::vector<std::string> s = texte();
    const std::vector<double> a = b5seiteA(s, t(151) + " 1", "X)", t(17));
    ASSERT_EQ(a.size(), 6u);
    EXPECT_TRUE(nahe(a[1], -20.835, 1e-4));
    EXPECT_TRUE(nahe(a[2], -33.958, 1e-4));
    EXPECT_TRUE(nahe(a[5], 26215.9, 1e-4));
    // Indoors the connection has no group B.
}

TEST_F(Statikbeispiel, EndCarriagesOnWheelFlangesGuideWithTheTrolleysAtEitherEnd) {
    // The underslung sample on wheel flanges (symmetric end carriage): either end carriage
    // guides. α = 0.001 + 0.75·20/2 500 + 0.1·65/2 500 = 0.0096, f = 0.3·(1 − e^(−2.4)) =
    // 0.27278; the trailing wheels R1.1, R2.1 stand at h = L and take nothing, the leading
    // ones f·Q, S = f·(Q2 + Q4). The guiding end carriage's wheel A passes on S − f·Q(own)
    // = f·Q(other rail), largest with the trolleys at the far end:
    //   end carriage 1 guiding, trolleys at end carriage 2: Q4 = 12.6844 + 6.9321 + 60.7443 =
    //     80.3608, f·Q4 = 21.9212; B5 Qy −1.16·21.9212 = −25.4286,
    //     Mz 25.4286·(1 250 − 160) = 27 717.2 N·m (trolleys at its own end: f·Q4 = 6.6693,
    //     Mz 8 432.7, 30 %);
    //   end carriage 2 guiding, trolleys at end carriage 1: Q2 = 15.1369 + 7.1774 + 63.8298 =
    //     86.1441, f·Q2 = 23.4988; Qy 27.2586, Mz 29 711.9 (own end: 9.5664, 10 427.4).
    // Free body of the bridge: what the guiding carriage passes on is what the other rail's
    // wheel takes, so each equals the other end carriage's non-guiding force with the trolleys
    // at that carriage's own end.
    Berichtszustand z = zustand("sample", 0);
    {
        const fs::path p = z.projekt.pathakt / "Krandaten";
        std::string text = project::test::lies(p);
        const std::string rollen = "\"KT 300x200 S355\"\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#";
        const auto stelle = text.find(rollen);
        ASSERT_NE(stelle, std::string::npos);
        text.replace(stelle, rollen.size(), "\"KT 300x200 S355\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#");
        project::test::schreibe(p, text);
    }
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.führung, 0);
    ASSERT_FALSE(k.KtAsymm);
    const float pufferweg = kopfträgerrechnen(k);
    const Kopfträgerbeweis e =
        kopfträgerbeweis(kopfträgernachweisdaten(k, pufferweg), kombinationswerte(k), k.sgrktA,
                         k.sgrktB, true, {&k.sgrktAfern, &k.sgrktBfern});
    const auto b5 = [&](int kt, int führungskraft, int katzen) -> const Kopfträgerkombination* {
        for (const Kopfträgerkombination& c : e.enden[static_cast<std::size_t>(kt)].kombinationen)
            if (c.z.gruppe == 2 && c.z.lfindex == 9 && c.z.rolle.sinn == 1 &&
                c.z.rolle.führungskraft == führungskraft && c.z.rolle.katzen == katzen)
                return &c;
        return nullptr;
    };
    struct Fall {
        int kt, katzen;
        double qy, mz, qyeigen;
    };
    for (const Fall& f : {Fall{1, 2, -25.4286, 27717.2, -7.7364}, Fall{2, 1, 27.2586, 29711.9, 9.5664}}) {
        SCOPED_TRACE(f.kt);
        const Kopfträgerkombination* führend = b5(f.kt, f.kt, f.katzen);
        const Kopfträgerkombination* eigen = b5(f.kt, f.kt, 0);
        const Kopfträgerkombination* andere = b5(3 - f.kt, f.kt, 0);
        ASSERT_NE(führend, nullptr);
        ASSERT_NE(eigen, nullptr);
        ASSERT_NE(andere, nullptr);
        EXPECT_TRUE(nahe(führend->A.T(1, 15), f.qy, 1e-4));
        EXPECT_TRUE(nahe(führend->A.T(5, 15), f.mz, 1e-4));
        EXPECT_TRUE(nahe(eigen->A.T(1, 15), f.qyeigen, 1e-4));
        EXPECT_TRUE(nahe(andere->A.T(1, 15), f.qy, 1e-4));
    }

    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const std::vector<std::string> s = texte();
    const std::string kt1 = t(151) + " 1", kt2 = t(151) + " 2";
    const std::vector<double> eins = b5seiteA(s, kt1, t(286) + ": " + kt1, t(17));
    const std::vector<double> zwei = b5seiteA(s, kt2, t(286) + ": " + kt2, t(15));
    ASSERT_EQ(eins.size(), 6u);
    ASSERT_EQ(zwei.size(), 6u);
    EXPECT_TRUE(nahe(eins[1], -25.4286, 1e-4));
    EXPECT_TRUE(nahe(eins[5], 27717.2, 1e-4));
    EXPECT_TRUE(nahe(zwei[1], 27.2586, 1e-4));
    EXPECT_TRUE(nahe(zwei[5], 29711.9, 1e-4));
}

TEST_F(Statikbeispiel, EndCarriagesAndConnectionsOnWheelFlangesProvedInBothRolesAndSenses) {
    // The angle-trolley sample runs on wheel flanges: either end carriage can guide. The
    // skewing computation (uncoupled wheels: the trailing ones take nothing) gives the leading
    // wheels 1 and 3 the forces f·Q, their sum the guide force S = 14.122. Trolleys at side 1:
    // Q1 = 18.542 + 5.954 + 36.115 = 60.611, Q3 = 17.455 + 0.667 + 3.478 = 21.600, so
    // HS1 = 14.122·60.611/82.211 = 10.412 and HS3 = 3.711; trolleys at side 2: Q1 = 23.984,
    // Q3 = 58.227, HS1 = 4.120, HS3 = 10.002. The guide force acts with the leading wheel B.
    // Guide force on its own rail, end carriage 1 (trolleys at its side) passes on S − HS1 =
    // 3.711, on the other rail its own −10.412; end carriage 2 −4.120 and 10.002 (sign −1).
    // Side B, b = SR + ylage = 1 200 + 242.494 = 1 442.494 (welded, BL 0): Mz = Y·b; B5 takes
    // γp6 1.16 (no other row of B5 loads side B laterally here):
    //   end carriage 1, guide on rail 1: Qy 4.3042, Mz 3.7105·1 442.494·1.16 = 6 208.8;
    //                   guide on rail 2: Qy −12.0777, Mz −17 422.0;
    //   end carriage 2, guide on rail 2: Qy −4.7792, Mz 6 894.1; on rail 1: 11.6027, −16 736.8.
    // Connection, h = zhebelkt = 280: My = Mx + h·Qy of the end carriage's resultant = 2h·Qy
    // for the skewing row, Mz = −(moment about the centre). B5 = 1.16·dead + 1.22·hoist +
    // 1.16·skewing (the wind row has no My, Mz). Connection 2: dead My −4 166.801, hoist
    // −5 512.553: 1.16·(−4 166.801) + 1.22·(−5 512.553) = −11 558.80; guide on rail 2,
    // Qy −4.1200: −11 558.80 + 1.16·560·(−4.1200) = −14 235.2, Mz −1.16·4.1200·1 442.494 =
    // −6 894.1; on rail 1, Qy 10.0023: −5 061.3 and +16 736.8. The other rail's role takes
    // |My| up from 5 061 to 14 235 at connection 2 while it lowers Mz, so both are proved.
    // Connection 1: −4 461.101·1.16 − 5 689.308·1.22 = −12 115.83; rail 1, Qy 3.7105:
    // −9 705.5, Mz −6 208.8; rail 2, Qy −10.4118: −18 879.3, Mz 17 422.0.
    // A crane skews either way: B5 takes the skewing row also reversed, the rest as it stands.
    // End carriage side B has no other lateral row: its reversed Qy and Mz are the negatives.
    // The connections, 1.16·2h = 649.6 per kN of Qy: connection 2, rail 1 reversed:
    // −11 558.80 − 649.6·10.0023 = −18 056.3, its largest |My| (+27 % on 14 235.2); rail 2
    // reversed: −11 558.80 + 649.6·4.1200 = −8 882.4. Connection 1, rail 1 reversed:
    // −12 115.83 − 649.6·3.7105 = −14 526.2; rail 2 reversed: −12 115.83 + 6 763.5 = −5 352.3.
    Berichtszustand z = zustand("Winkelkatzkran", 1);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.führung, 0);
    ASSERT_EQ(k.SR, 1200);
    ASSERT_NEAR(k.ylage, 242.494, 1e-3);
    ASSERT_EQ(k.anschluss.BL, 0);
    const Kopfträgerrahmen r = rahmenpässe(k);
    const auto& tab = r.schräglauftabelle2;
    for (int i : {1, 2}) {
        ASSERT_NEAR(tab[i][5], 14.1223, 1e-3);
        ASSERT_EQ(tab[i][2], 0);
        ASSERT_EQ(tab[i][4], 0);
    }
    ASSERT_NEAR(tab[1][1], -10.4118, 1e-3);
    ASSERT_NEAR(tab[1][3], -3.7105, 1e-3);
    ASSERT_NEAR(tab[2][1], -4.1201, 1e-3);
    ASSERT_NEAR(tab[2][3], -10.0023, 1e-3);

    const float pufferweg = kopfträgerrechnen(k);
    ASSERT_NEAR(k.zhebelkt, 280, 1e-3);
    const Kopfträgerbeweis e = kopfträgerbeweis(kopfträgernachweisdaten(k, pufferweg),
                                                kombinationswerte(k), k.sgrktA, k.sgrktB);
    struct Rolle {
        int kt, führungskraft;
        double qyB5, mzB5;
    };
    const Rolle rollen[] = {{1, 1, 4.3042, 6208.8},
                            {1, 2, -12.0777, -17422.0},
                            {2, 2, -4.7792, 6894.1},
                            {2, 1, 11.6027, -16736.8}};
    for (const Rolle& f : rollen)
        for (const int sinn : {1, -1}) {
            SCOPED_TRACE(testing::Message() << f.kt << ' ' << f.führungskraft << ' ' << sinn);
            const Kopfträgerkombination* b5 =
                b5variante(e.enden[static_cast<std::size_t>(f.kt)], f.führungskraft, sinn);
            ASSERT_NE(b5, nullptr);
            EXPECT_TRUE(nahe(b5->B.T(1, 15), sinn * f.qyB5, 2e-4));
            EXPECT_TRUE(nahe(b5->B.T(5, 15), sinn * f.mzB5, 1e-4));
        }
    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const std::vector<std::string> s = texte();
    for (const double w : {4.3042, -12.0777, 6208.8, -17422.0, -4.7792, 11.6027, 6894.1, -16736.8,
                           -14235.2, -5061.3, 16736.8, -9705.5, -18879.3, -18056.3, -8882.4,
                           -14526.2, -5352.3})
        EXPECT_TRUE(zahlgedruckt(s, w, 1e-4)) << w;
    // With the trolleys at the far end the guiding carriage passes on the other rail's wheel
    // force of that position: end carriage 1, trolleys at side 2, S − HS1 = 14.1223 − 4.1201 =
    // 10.0022 (3.7105 with the trolleys at its own side); its connection Mz
    // −1.16·10.0022·1 442.494 = −16 736.7 (−6 208.8). Connection 2, trolleys at side 1:
    // S − HS3 = 14.1223 − 3.7105 = 10.4118, Mz −1.16·10.4118·1 442.494 = −17 422.0 (−6 894.1).
    const std::string an1 = t(200) + " 1", an2 = t(200) + " 2";
    const std::vector<double> c1 =
        b5seiteA(s, an1, t(286) + ": " + t(151) + " 1", t(17), 5);
    const std::vector<double> c2 =
        b5seiteA(s, an2, t(286) + ": " + t(151) + " 2", t(15), 5);
    ASSERT_EQ(c1.size(), 5u);
    ASSERT_EQ(c2.size(), 5u);
    EXPECT_TRUE(nahe(c1[4], -16736.7, 1e-4));
    EXPECT_TRUE(nahe(c2[4], -17422.0, 1e-4));
    // The reversed variants are labelled: both end carriages and connections, two roles each,
    // with the trolleys at either end.
    EXPECT_EQ(std::count_if(s.begin(), s.end(),
                            [](const std::string& t) {
                                return t.find("Gegensinn") != std::string::npos;
                            }),
              16);
}

TEST_F(Statikbeispiel, SuspensionEndCarriageOuterWebMaterial) {
    // The outer web takes the record's second material when it names one, else the first.
    struct Fall {
        const char* werkstoffkt1;
        bool läuft;
    };
    for (const Fall& f :
         {Fall{"\"Y1\"", false}, Fall{"\"\"", true}, Fall{"\"S355J2 , EN 10025-2\"", true}}) {
        SCOPED_TRACE(f.werkstoffkt1);
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
        Berichtszustand z = zustand("Hängekran", 2);
        // The box record (position 1) has an outer web; line 27 its second material.
        zeileersetzen(z.projekt.pathakt / "Krandaten", 27, "\"HK Kasten 300x250\"");
        zeileersetzen(tmp / "DATENBANK" / "HKopftr" / "HK Kasten 300x250", 26, f.werkstoffkt1);
        r->clear();
        dialoge.clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        if (f.läuft) {
            EXPECT_TRUE(dialoge.texts().empty());
            EXPECT_TRUE(gedruckt(t(47)));
        } else {
            ASSERT_EQ(dialoge.texts().size(), 1u);
            EXPECT_EQ(dialoge.texts()[0].rfind(common::messagetextlesen(341) + " Y1 - Kt = ", 0),
                      0u)
                << dialoge.texts()[0];
            EXPECT_FALSE(gedruckt(t(47)));
        }
    }
}

TEST_F(Statikbeispiel, EndCarriageWeldsTakeTheRecordsOwnLimit) {
    // Both records store 355: fyktnaht = 355/1.1 = 322.73 for the 2025 weld rows, not the
    // girder's 235/1.1.
    struct Fall {
        const char* ordner;
        int16_t krantyp;
        const char* kopfträger;  // a suspension record put into Krandaten line 28
    };
    for (const Fall& f : {Fall{"sample", 0, nullptr}, Fall{"Hängekran", 2, "HK Kasten 300x250"}}) {
        SCOPED_TRACE(f.ordner);
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
        Berichtszustand z = zustand(f.ordner, f.krantyp);
        if (f.kopfträger)
            zeileersetzen(z.projekt.pathakt / "Krandaten", 27,
                          std::string("\"") + f.kopfträger + "\"");
        const Statikauftrag a = auftrag(z);
        Statikkontext k;
        ASSERT_FALSE(eingabeteil1(a, k));
        EXPECT_NEAR(k.kt.fyktnaht, 322.727, 1e-3);
        EXPECT_EQ(kopfträgernachweisdaten(k, 0).querschnitt.fyktnaht, k.kt.fyktnaht);
        if (f.kopfträger) {
            EXPECT_EQ(k.kt.hkttyp, 1);
        }

        r->clear();
        dialoge.clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 1, tasten);
        EXPECT_TRUE(dialoge.texts().empty()) << ::testing::PrintToString(dialoge.texts());
        const std::vector<std::string> x = r->texts();
        const auto kt1 = std::find(x.begin(), x.end(), t(151) + " 1");
        ASSERT_NE(kt1, x.end());
        const auto grenze = [](const std::string& s) {
            return s.find("322.7") != std::string::npos;
        };
        EXPECT_GT(std::count_if(kt1, x.end(), grenze), 0);
        // The kind-1 end carriage proves its panels: a web line under every buckling heading.
        if (f.kopfträger) {
            const std::vector<std::string> g = project::test::beulgang(*r);
            EXPECT_GT(std::count(g.begin(), g.end(), "2-3"), 0);
        }
        keinunendlich();
    }
}

TEST_F(Statikbeispiel, CantileverProofOnTheSuspensionSample) {
    // 2 500 / 1 500 on 10 000: L_s 6 000, both sides at least 0.2 L_s = 1 200 long, both
    // proved at their roots on the girder proof's printers.
    Berichtszustand z = zustand("Hängekran", 2);
    zeileersetzen(z.projekt.pathakt / "Krandaten", 3, "2500");
    zeileersetzen(z.projekt.pathakt / "Krandaten", 31, "1500");
    const Statikauftrag a = auftrag(z);
    Statikkontext k;
    ASSERT_FALSE(eingabeteil1(a, k));
    ASSERT_FALSE(eingabeteil2(a, k));
    ASSERT_EQ(k.span, 10000);
    ASSERT_EQ(k.kragarm1, 2500);
    ASSERT_EQ(k.kragarm2, 1500);
    const float b = k.kt.ktrbreite;
    ASSERT_GT(b, 0);
    const Kragarmnachweisdaten d = kragarmnachweisdaten(k);
    EXPECT_EQ(d.ktrbreite, b);
    EXPECT_EQ(d.kern.span, 10000);
    EXPECT_EQ(d.kern.metergewicht, k.q);

    r->clear();
    dialoge.clear();
    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    EXPECT_TRUE(dialoge.shown().empty()) << ::testing::PrintToString(dialoge.texts());
    const std::vector<std::string> zeilen{
        "  " + t(38),           "    " + t(372),        "    " + t(373) + " 1",
        "    " + t(373) + " 2", "  " + t(151) + " 1",   "  " + t(151) + " 2",
        "  " + t(189),          "    " + t(200) + " 1", "    " + t(200) + " 2",
        "  " + t(440),          "  " + t(478)};
    EXPECT_EQ(delta, static_cast<int16_t>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) EXPECT_EQ(z.inhaltstitel[9 + i], zeilen[i]);
    EXPECT_TRUE(gedruckt(t(37) + " : " + t(372)));
    EXPECT_FALSE(beginnt(t(378)));
    EXPECT_FALSE(beginnt(t(379)));
    // Roots by hand: side 1 at L_k - b/2, side 2 at L_s + kragarm1 + b/2.
    const auto m = [](double v) { return project::nachweismaske(v, "####,###.0#"); };
    EXPECT_TRUE(gedruckt(t(40) + "  " + m(2500 - b / 2) + " [mm]"));
    EXPECT_TRUE(gedruckt(t(40) + "  " + m(6000 + 2500 + b / 2) + " [mm]"));
    // The trolley's end positions of each side as the girder file gives them.
    for (int s = 1; s <= 2; ++s)
        EXPECT_TRUE(gedruckt(m(k.radort[0][s][1]) + "      " + m(k.radort[0][s][2]))) << s;
    // Side 2's combinations reach the buckling printers before the end carriages begin.
    const std::vector<std::string> x = r->texts();
    const auto seite2 = std::find(x.begin(), x.end(), t(373) + " 2");
    const auto kt1 = std::find(seite2, x.end(), t(151) + " 1");
    ASSERT_NE(seite2, x.end());
    EXPECT_GE(std::count(seite2, kt1, t(58)), 5);
    keinunendlich();
}

TEST_F(Statikbeispiel, ConnectionPartsByVariantAndType) {
    // The general connection part and its contents line stand unless the connection is
    // welded (variant 4) with connection type 1; both connection proofs follow always. Bolt
    // data only for the bolted variants, weld data only for types other than 1, a welded end
    // without its weld proof prints text 262.
    struct Fall {
        const char* ordner;
        int16_t krantyp;
        const char* variante;  // stored variant code, empty: the sample's
        bool allgemein, schrauben, nähte, hängekran;
    };
    const Fall fälle[] = {
        {"sample", 0, "", true, true, true, false},
        {"Hängekran", 2, "", true, true, false, true},
        {"Hängekran", 2, "4.11", false, false, false, false},
        {"Winkelkatzkran", 1, "", true, false, false, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.ordner) + " " + f.variante);
        fs::remove_all(tmp / "EPROJEKTE");
        fs::create_directories(tmp / "EPROJEKTE");
        Berichtszustand z = zustand(f.ordner, f.krantyp);
        if (*f.variante) zeileersetzen(z.projekt.pathakt / "KtAnschluss", 2, f.variante);
        r->clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        const auto& titel = z.inhaltstitel;
        EXPECT_EQ(std::count(titel.begin(), titel.end(), "  " + t(189)), f.allgemein ? 1 : 0);
        EXPECT_EQ(std::count(titel.begin(), titel.end(), "    " + t(200) + " 1"), 1);
        EXPECT_EQ(std::count(titel.begin(), titel.end(), "    " + t(200) + " 2"), 1);
        EXPECT_EQ(gedruckt(t(198)), f.schrauben);
        EXPECT_EQ(gedruckt(t(182)), f.schrauben);
        EXPECT_EQ(gedruckt(t(189) + "  " + t(57)), f.nähte);
        EXPECT_EQ(gedruckt(t(268)), f.hängekran);
        // The angle-trolley sample's welded end is stored without its weld proof.
        EXPECT_EQ(gedruckt(t(262)), f.krantyp == 1);
        // The suspension crane's connection is type 1.
        if (f.krantyp == 2) {
            EXPECT_EQ(z.ktanschluss, 1);
        }
        keinunendlich();
    }
}

// A printed number of the masks ("-1.23456e+3", "1234.5"), as on the German desktop.
bool zahllesen(std::string s, double& x) {
    if (s.empty() || s.find_first_not_of("+-0123456789.e ") != std::string::npos) return false;
    std::size_t n = 0;
    try {
        x = std::stod(s, &n);
    } catch (const std::exception&) {
        return false;
    }
    return n > 0;
}

// Printed texts in order, and the numbers of a printed line.
struct Druckzeilen {
    std::vector<platform::DrawOp> t;
    explicit Druckzeilen(const platform::RecorderOutput& r)
        : t(r.opsOf(platform::DrawOp::Kind::Text)) {}
    // The first text equal to s at or after index ab (beginning with s when anfang).
    std::size_t suche(const std::string& s, std::size_t ab = 0, bool anfang = false) const {
        for (std::size_t i = ab; i < t.size(); ++i)
            if (anfang ? t[i].text.rfind(s, 0) == 0 : t[i].text == s) return i;
        ADD_FAILURE() << "not printed: " << s;
        return t.size();
    }
    // The numbers on the line of text i, left to right.
    std::vector<double> zahlen(std::size_t i) const {
        std::vector<std::pair<double, double>> v;
        if (i >= t.size()) return {};
        for (const platform::DrawOp& o : t) {
            double x = 0;
            if (o.page == t[i].page && std::fabs(o.y - t[i].y) < 0.01 && zahllesen(o.text, x))
                v.push_back({o.x, x});
        }
        std::sort(v.begin(), v.end());
        std::vector<double> w;
        for (const auto& p : v) w.push_back(p.second);
        return w;
    }
    // Rows of six bolt factors after index i, each to its seven printed digits.
    void faktorzeilen(std::size_t& i, const std::vector<std::vector<double>>& soll) const {
        for (const std::vector<double>& z : soll) {
            const std::vector<double> ist = nächstezeile(i, 6);
            for (std::size_t c = 0; c < 6; ++c)
                EXPECT_NEAR(ist[c], z[c], 1e-5 * std::fabs(z[c]) + 1e-12) << c;
        }
    }
    // The numbers of the first line after index i that holds n of them.
    std::vector<double> nächstezeile(std::size_t& i, std::size_t n) const {
        for (++i; i < t.size(); ++i) {
            double x = 0;
            if (!zahllesen(t[i].text, x)) continue;
            const std::vector<double> z = zahlen(i);
            // Past the line's last text.
            while (i + 1 < t.size() && t[i + 1].page == t[i].page &&
                   std::fabs(t[i + 1].y - t[i].y) < 0.01)
                ++i;
            if (z.size() == n) return z;
        }
        ADD_FAILURE() << "no line of " << n << " numbers";
        return std::vector<double>(n, 0.0);
    }
};

// The numbers among the blank-separated words of a printed text.
std::vector<double> zahlenim(const std::string& text) {
    std::vector<double> v;
    std::istringstream w(text);
    std::string wort;
    double x = 0;
    while (w >> wort)
        if (zahllesen(wort, x)) v.push_back(x);
    return v;
}

TEST_F(Statikbeispiel, BoltRowsBeyondTheClearWebShowMessage232AndTheChapterGoesOn) {
    // KT 300x200: clear web 300 − 12 − 12 less the bolt size M 24 = 252; the first column
    // from −100 to its last row.
    struct Info : common::Infofenster {};
    for (const auto& [letzte, meldung] : {std::pair{"152", false}, std::pair{"153", true}}) {
        SCOPED_TRACE(letzte);
        fs::remove_all(tmp / "EPROJEKTE");
        fs::create_directories(tmp / "EPROJEKTE");
        Berichtszustand z = zustand("sample", 0);
        zeileersetzen(z.projekt.pathakt / "KtAnschluss", 6, letzte);
        Info info;
        z.infofenster = &info;
        r->clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        EXPECT_EQ(info.infotext, meldung ? common::messagetextlesen(232) : "");
        EXPECT_EQ(info.itanzahl, meldung ? 2 : 0);
        EXPECT_TRUE(gedruckt(t(198)));
        EXPECT_TRUE(gedruckt(t(200) + " 2"));
        EXPECT_TRUE(gedruckt(t(478)));
    }
}

TEST_F(Statikbeispiel, SlipResistanceNotRequiredPrints267WithoutSlipLines) {
    // The sample's proof code: 0 slip lines under every bolt line; 10 (slip resistance not
    // required) text 267 in the data and no slip line, the welds still proved.
    for (const char* code : {" 0 ", "10"}) {
        SCOPED_TRACE(code);
        const bool ohne = std::string(code) == "10";
        fs::remove_all(tmp / "EPROJEKTE");
        fs::create_directories(tmp / "EPROJEKTE");
        Berichtszustand z = zustand("sample", 0);
        zeileersetzen(z.projekt.pathakt / "KtAnschluss", 40, code);
        r->clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        EXPECT_EQ(gedruckt(t(267)), ohne);
        EXPECT_EQ(beginnt("  " + t(196)), !ohne);
        EXPECT_TRUE(beginnt("  " + t(199) + "  "));
        EXPECT_TRUE(gedruckt(t(189) + "  " + t(57)));
    }
}

TEST_F(Statikbeispiel, EndCarriageTablesTravelIntoTheConnectionProof) {
    // Crane type 0 takes its connection type from the end-carriage record at the set-up,
    // whatever the window holds: the frame, the connection's lever and its printers follow
    // it, and the printer's run prints what the preview printed.
    struct Fall {
        const char* a;  // the record's flags A and B
        const char* b;
        int16_t fenster, typ;
    };
    for (const Fall& f : {Fall{"#TRUE#", "#FALSE#", 1, 0}, Fall{"#FALSE#", "#TRUE#", 0, 1},
                          Fall{"#FALSE#", "#FALSE#", 1, 2}}) {
        SCOPED_TRACE(f.typ);
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
        Berichtszustand z = zustand("sample", 0);
        zeileersetzen(tmp / "DATENBANK" / "Kopftr" / "KT 300x200 S355", 16, f.a);
        zeileersetzen(tmp / "DATENBANK" / "Kopftr" / "KT 300x200 S355", 17, f.b);
        const Statikauftrag a = auftrag(z);
        Statikkontext k;
        k.ktanschluss = f.fenster;
        ASSERT_FALSE(eingabeteil1(a, k));
        EXPECT_EQ(k.ktanschluss, f.typ);
        ASSERT_FALSE(eingabeteil2(a, k));
        // Type 1 joins the girder above the end carriage: zkopfträger one end-carriage
        // height higher.
        const float zt = k.zträger + k.Hkorrwert;
        EXPECT_FLOAT_EQ(k.zkopfträger, f.typ == 1 ? zt + k.kt.kthöhe / 2 : zt - k.kt.kthöhe / 2);
        stellungwählen(k);
        kopfträgerrechnen(k);

        z.ktanschluss = f.fenster;
        r->clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        EXPECT_EQ(z.ktanschluss, f.typ);
        const std::vector<std::string> vorschau = r->texts();
        EXPECT_EQ(gedruckt(t(189) + "  " + t(57)), f.typ != 1);

        // Row 1 of end carriage 1 at the connection (axes turned): Qy = −N, My by the type's
        // lever: ktrbreite/2 · Qz + (kthöhe/2 + lichtehöhe) · Qy, type 1 (lichtehöhe +
        // kthöhe) · Qy.
        const Schnittkrafttabelle& S = k.sgr1;
        const float b = k.kt.ktrbreite, h = k.kt.kthöhe, l = k.kt.lichtehöhe;
        const double My = f.typ == 1 ? S(3, 1) + (l + h) * S(1, 1)
                                     : S(3, 1) + b * S(2, 1) / 2 + (h / 2 + l) * S(1, 1);
        const Druckzeilen d(*r);
        std::size_t i = d.suche(t(200) + " 1");
        i = d.suche(f.typ == 1 ? "Qx [kN]" : "Qy [kN]", i);
        const std::vector<double> zeile = d.nächstezeile(i, f.typ == 1 ? 6 : 5);
        const std::size_t o = f.typ == 1 ? 1 : 0;  // kind 1 prints N first
        EXPECT_NEAR(zeile[o], -S(0, 1), 1e-5 * std::fabs(S(0, 1)) + 1e-9);
        EXPECT_NEAR(zeile[o + 3], My, 1e-5 * std::fabs(My));
        EXPECT_NE(S(2, 1), 0);  // the types' levers differ

        r->clear();
        delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        EXPECT_EQ(r->texts(), vorschau);
    }
}

TEST_F(Statikbeispiel, ConnectionOfTheUnderslungSampleByHand) {
    // The sample's connection A, old edition, every weld point. Bolts: first column at
    // −100, 0, 100 (BL 320), second at −50, 50 (BLm 220): 2N = 10 bolts; the lever sum from
    // row 3: S = 4 · 100 − (−100 + 0) − (−50 + 50) = 500; n BL + m BLm = 960 + 440 = 1 400;
    // R = 2 √(160² + 100²) + 160 + 2 √(110² + 50²) = 377.3592 + 160 + 241.6609 = 779.0201,
    // g = 1 / (5 R) = 2.567328e-4, ρ = −100 / 160 = −0.625, torsion g / √(1 + ρ²) =
    // 2.177089e-4 in the Qy row, −ρ times that = 1.360681e-4 in the Qz row.
    const double r1 = 0.1, t14 = -1.0 / 1000, t15 = -1.0 / 1400, t23 = 2.177089e-4,
                 t33 = 1.360681e-4;
    // Welds: flange aF 8 (below 0.7 · 12 = 8.4), web aS 4 (0.7 · 6 = 4.2 does not cut it),
    // h = HS 300 below the girder, webs vertical, b_o 450, b_u 300, b_i 190, t_s 6:
    // e_u = (300 − 190 − 6)/2 = 52, e_o = (450 − 196)/2 = 127;
    // A = 704 · 8 + 404 · 8 + 2 · 300 · 4 = 11 264;
    // z = 150 (3 600 − 2 400) / 11 264 = 15.980114, d_o = 134.019886, d_u = 165.980114;
    // I_y = 5 632 · 138.0199² + 3 232 · 165.9801² + (2 · 300³ · 4 + 512 · 450 + 512 · 300)/12
    //     = 2.143584e8; I_z = (8 · 450³ + 8 · 300³ + 2 · 4³ · 300)/12 + 103² · 8 · 300
    //     + (8 (450³ − 196³) + 8 (300³ − 196³))/12 = 1.729254e8.
    // Per unit force × 1000: N 1/A = 0.08877841; My at P1 −(165.980114 + 4)/I_y =
    // −7.929716e-4; Mz at P1 −150/I_z = −8.674260e-4; at P2 Qy (97 · 169.9801)/I_z
    // = 0.09534787, Qz S_u/(I_y · 4) with S_u = 169.9801 · 8 · 150 = 203 976.1: 0.2378915,
    // Mx 1/(2 · 308 · 194 · 4) = 2.091980e-3.
    fs::remove_all(tmp / "EPROJEKTE");
    fs::create_directories(tmp / "EPROJEKTE");
    Berichtszustand z = zustand("sample", 0);
    z.projekt.V2025 = false;
    r->clear();
    int16_t delta = 0;
    StatikNachweis(z, delta, false, 0, tasten);
    keinunendlich();
    const Druckzeilen d(*r);

    std::size_t i = d.suche(t(189) + "  " + t(195));
    const std::vector<std::vector<double>> faktoren{
        {r1, 0, 0, 0, t14, t15}, {0, r1, 0, t23, 0, 0}, {0, 0, r1, t33, 0, 0}};
    d.faktorzeilen(i, faktoren);
    EXPECT_TRUE(gedruckt(t(198)));

    i = d.suche(t(5), i);
    std::size_t p = d.suche("P1", i);
    const std::vector<double> P1 = d.zahlen(p);
    ASSERT_EQ(P1.size(), 6u);
    EXPECT_NEAR(P1[0], 0.08877841, 1e-6);
    EXPECT_NEAR(P1[4], -7.929716e-4, 1e-8);
    EXPECT_NEAR(P1[5], -8.674260e-4, 1e-8);
    for (std::size_t c : {1, 2, 3}) EXPECT_EQ(P1[c], 0);
    p = d.suche("P2", p);
    const std::vector<double> P2 = d.zahlen(p);
    ASSERT_EQ(P2.size(), 6u);
    EXPECT_NEAR(P2[1], 0.09534787, 1e-6);
    EXPECT_NEAR(P2[2], 0.2378915, 1e-6);
    EXPECT_NEAR(P2[3], 2.091980e-3, 1e-8);

    // A1 of end carriage 1: the forces Qy, Qz, Mx, My, Mz as printed.
    i = d.suche(t(200) + " 1", p);
    i = d.suche("A1 (", i, true);
    i = d.suche("Qy [kN]", i);
    const std::vector<double> F = d.nächstezeile(i, 5);
    const double Qy = F[0], Qz = F[1], Mx = F[2], My = F[3], Mz = F[4];
    // Bolt tension of the outer pair: +Y row 1, −Y row 4 (Mz turned): the larger, against
    // Ft2,Rd = 189.460 (below Ft1,Rd 482.050, first elements): M24 10.9, As 353, fyb 940,
    // FV 220, α 0.2, γ 1.045; cS = 206 100 / (4 (48 − 20 + 19.2)/(π 24²) + 32/353)
    // = 1 056 996; Aers(40, 26, 48) = 0.785398 (40² − 26²) + 0.392699 · 40 · 48 ((x + 1)² − 1)
    // with x = ∛(1 920 / 88²) = 0.628220: 1 970.609, cP = 1 970.609 · 206 100 / 48 = 8 461 301;
    // Φn = cS / (cS + cP) = 0.1110489; Ft2 = 220 · 0.8 / 1.045 / (1 − Φn) = 189.460,
    // Ft1 = (353 · 940 / 1000 / 1.045 − 220 · 1.2) / Φn = 482.050.
    const double plus = t14 * My + t15 * Mz, minus = t14 * My - t15 * Mz;
    const double Fext = std::max(plus, minus);
    std::size_t b = d.suche("  " + t(199) + (minus > plus ? "  -Y:" : "  +Y:"), i, true);
    std::vector<double> w = zahlenim(d.t[b].text);
    ASSERT_EQ(w.size(), 2u) << d.t[b].text;
    EXPECT_NEAR(w[0], Fext, 1e-3);
    EXPECT_NEAR(w[1], 189.460, 1e-3);
    EXPECT_NE(d.t[b].text.find("(Ft2,Rd)"), std::string::npos) << d.t[b].text;
    // Slip at +Y: √((0.1 Qy + t23 Mx)² + (0.1 Qz + t33 Mx)²) against
    // (220 − F+Y) · 0.4 / (1.1 · 1.1) in normal holes.
    const double Fsd = std::hypot(r1 * Qy + t23 * Mx, r1 * Qz + t33 * Mx);
    b = d.suche("  " + t(196) + "  " + t(199) + "  +Y:  Fsd =", b, true);
    w = zahlenim(d.t[b].text);
    ASSERT_EQ(w.size(), 2u) << d.t[b].text;
    EXPECT_NEAR(w[0], Fsd, 1e-3);
    EXPECT_NEAR(w[1], (220 - plus) * 0.4 / 1.21, 1e-3);
    // Weld point 2: τ = 1000 (Qy Q(2,2) + Qz Q(2,3) + Mx Q(2,4)) per the factors above.
    const double tau2 = std::fabs(Qy * 0.09534787 + Qz * 0.2378915 + Mx * 2.091980e-3);
    b = d.suche("Pt 2", b);
    const std::vector<double> pt2 = d.zahlen(b);
    ASSERT_GE(pt2.size(), 2u);
    EXPECT_NEAR(pt2[0], tau2, 0.051);  // one decimal
    // Against 0.6 · 355 / 1.1 = 193.6 for the girder's S355J2.
    EXPECT_NEAR(pt2[1], 193.6, 1e-9);
}

TEST_F(Statikbeispiel, SuspensionConnectionBoltsByHand) {
    // The suspension sample's connection type 1: one column of n = 2 rows at −100, 100 along
    // Y, BL 160. Tension 1/(2n) = 0.25 from Qz (printed "N"), Mx over S = 100 − (−100) = 200:
    // 1/(2S) = 1/400, My over n BL = 320: 1/320; the suspension crane turns Qz, Mx and My.
    // Slip: the four bolts at (±80, ±100), Σr² = 4 (80² + 100²) = 65600: on Mz 80/65600
    // across and 100/65600 along.
    fs::remove_all(tmp / "EPROJEKTE");
    fs::create_directories(tmp / "EPROJEKTE");
    Berichtszustand z = zustand("Hängekran", 2);
    r->clear();
    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    keinunendlich();
    const Druckzeilen d(*r);
    std::size_t i = d.suche(t(189) + "  " + t(195));
    const std::vector<std::vector<double>> faktoren{{0, 0, -0.25, 1.0 / 400, 1.0 / 320, 0},
                                                    {0.25, 0, 0, 0, 0, 100.0 / 65600},
                                                    {0, 0.25, 0, 0, 0, 80.0 / 65600}};
    d.faktorzeilen(i, faktoren);
    EXPECT_TRUE(gedruckt(t(268)));

    // A1 of end carriage 1: Qx, Qy, N(Qz), Mx, My, Mz as printed.
    i = d.suche(t(200) + " 1", i);
    i = d.suche("A1 (", i, true);
    i = d.suche("Qx [kN]", i);
    const std::vector<double> F = d.nächstezeile(i, 6);
    // The four corner bolts take −Qz/4 ± Mx/400 ± My/320; the largest against
    // Ft2,Rd 177.646 of the connection file (below Ft1,Rd 561.343); the gap limit goes with
    // the preload: 142.1168 at 160 kN, · 200 / 160 = 177.646.
    const double Fext = -F[2] / 4 + std::fabs(F[3]) / 400 + std::fabs(F[4]) / 320;
    std::size_t b = d.suche("  " + t(228), i, true);
    // The last two numbers: the bolt's label may hold its row number.
    std::vector<double> w = zahlenim(d.t[b].text);
    ASSERT_GE(w.size(), 2u) << d.t[b].text;
    EXPECT_NEAR(w[w.size() - 2], Fext, 1e-3);
    EXPECT_NEAR(w.back(), 177.646, 1e-9);
    EXPECT_NE(d.t[b].text.find("(Ft2,Rd)"), std::string::npos) << d.t[b].text;
    // Slip at bolt 1 on +X: √((0.25 Qx + 100/65600 Mz)² + (0.25 Qy + 80/65600 Mz)²)
    // against (200 − F1) · 0.4 / (1.1 · 1.3), F1 = −Qz/4 + Mx/400 + My/320.
    const double Fsd =
        std::hypot(0.25 * F[0] + 100.0 / 65600 * F[5], 0.25 * F[1] + 80.0 / 65600 * F[5]);
    const double F1 = -F[2] / 4 + F[3] / 400 + F[4] / 320;
    b = d.suche("  " + t(196) + "  " + t(228) + "  1 (-Y), " + t(199) + " (+X)", b, true);
    w = zahlenim(d.t[b].text);
    ASSERT_GE(w.size(), 2u) << d.t[b].text;
    EXPECT_NEAR(w[w.size() - 2], Fsd, 1e-3);
    EXPECT_NEAR(w.back(), (200 - F1) * 0.4 / 1.43, 1e-3);
}

TEST_F(Statikbeispiel, CompletionFlagsBeforeAnythingIsPrinted) {
    // Flags 0, 1, 2, 4, 5 must be set; flag 3 (optimisation) is not asked for.
    for (int i : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(i);
        fs::remove_all(tmp / "EPROJEKTE");
        fs::create_directories(tmp / "EPROJEKTE");
        Berichtszustand z = zustand("sample", 0);
        z.statusvektor[static_cast<std::size_t>(i)] = false;
        r->clear();
        dialoge.clear();
        int16_t delta = 0;
        StatikNachweis(z, delta, true, 0, tasten);
        if (i == 3) {
            EXPECT_TRUE(dialoge.texts().empty());
            EXPECT_TRUE(gedruckt(t(37)));
        } else {
            EXPECT_EQ(dialoge.texts(),
                      std::vector<std::string>{common::messagetextlesen(21) + " " +
                                               tasten[static_cast<std::size_t>(i)]});
            EXPECT_TRUE(r->texts().empty());
        }
    }
}

// The trolleys' wheel values as both chapters read them: L9 of the record for every crane type
// (the underslung sample's "EK 10t Schwinge" 30 and "EK 5t" 25 in from the flange edge, the
// angle trolley's 120); an angle trolley with horizontal supports ("3.6" of them, 50 apart)
// gives N 4 and s 50, one without them N 1 and s 0.
TEST_F(Statikbeispiel, TrolleyWheelValuesFromTheRecords) {
    struct Fall {
        const char* ordner;
        int16_t krantyp;
        bool stützen;
        std::vector<float> katzl9, katzl11;
        std::vector<int16_t> katzN;
    };
    const Fall fälle[] = {
        {"sample", 0, false, {30, 25}, {0, 0}, {1, 1}},
        {"Winkelkatzkran", 1, false, {120}, {0}, {1}},
        {"Winkelkatzkran", 1, true, {120}, {50}, {4}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.ordner) + (f.stützen ? " with supports" : ""));
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
        Berichtszustand z = zustand(f.ordner, f.krantyp);
        if (f.stützen) {
            const fs::path satz = z.projekt.pathdb / "WKatze" / "WK 5t";
            auto zeilen = project::test::zeilen(project::test::lies(satz));
            zeilen[30] = "1";
            zeilen.insert(zeilen.begin() + 32, {"3.6", "50"});
            project::test::schreibe(satz, project::test::zeilentext(zeilen));
        }
        Statikkontext k;
        ASSERT_FALSE(eingabeteil1(auftrag(z), k));
        ASSERT_EQ(k.anzahlkatzen, static_cast<int>(f.katzl9.size()));
        for (std::size_t i = 0; i < f.katzl9.size(); ++i) {
            EXPECT_FLOAT_EQ(k.katzl9[i], f.katzl9[i]) << i;
            EXPECT_FLOAT_EQ(k.katzl11[i], f.katzl11[i]) << i;
            EXPECT_EQ(k.katzN[i], f.katzN[i]) << i;
        }
    }
}

}  // namespace
}  // namespace torvel::solo::statik

namespace torvel::solo::statik {
namespace {

// A1 of each sample worked by hand from the girder file's point coefficients (k2 … k7 per
// point, 1/mm² and 1/mm³ as stored) and the chapter's own printed A1 force row:
// σ = 1000 (k5 My + k6 Mz + k7 R), τ = 1000 (k2 Qy + k3 Qz + k4 Mx), σvm = √(σ² + 3τ²).
TEST_F(Statikbeispiel, GirderStressesOfA1ByHand) {
    struct Punkt {
        int nummer;
        double k2, k3, k4, k5, k6, k7;
        const char *sigma, *tau, *vm;  // the hand results, one decimal
    };
    struct Beispiel {
        const char* ordner;
        int16_t krantyp;
        std::vector<const char*> kräfte;  // Qy, Qz, Mx, My, Mz (, R) as printed
        std::vector<Punkt> punkte;
    };
    const std::vector<Beispiel> fälle{
        // 1000 (-1.3634197e-7 · -9.716599e5 - 3.8616895e-7 · 3.664757e4) = 132.478 - 14.152
        // = 118.3; 1000 (2.4876956e-4 · 1.525516 + 5.1799299e-5 · -40.80554 + 4.0208832e-7
        // · 1245.349) = 0.380 - 2.114 + 0.501 = -1.2; √(118.326² + 3 · 1.233²) = 118.3.
        // Point 4: 1000 (1.1705441e-7 · -9.716599e5 - 8.8661238e-7 · 3.664757e4) = -113.737
        // - 32.492 = -146.2, no shear.
        {"sample",
         0,
         {"1.525516e+0", "-4.080554e+1", "1.245349e+3", "-9.716599e+5", "3.664757e+4"},
         {{2, 2.4876956e-4, 5.1799299e-5, 4.0208832e-7, -1.3634197e-7, -3.8616895e-7, 0, "118.3",
           "-1.2", "118.3"},
          {4, 0, 0, 0, 1.1705441e-7, -8.8661238e-7, 0, "-146.2", "0.0", "146.2"}}},
        // Point 1: 1000 (-2.2632686e-7 · -3.954801e5 - 1.0838117e-8 · -1.077024e5) + 1000
        // · 3.5243397e-4 · 113.2806 = 89.508 + 1.167 + 39.924 = 130.6. Point 2: 23.511 - 7.717
        // + 11.711 = 27.5; τ 0.405 + 1.361 + 3.583 = 5.3; √(27.504² + 3 · 5.349²) = 29.0.
        {"Winkelkatzkran",
         1,
         {"6.767845e+0", "-1.904706e+1", "-1.768776e+4", "-3.954801e+5", "-1.077024e+5",
          "1.132806e+2"},
         {{1, 0, 0, 0, -2.2632686e-7, -1.0838117e-8, 3.5243397e-4, "130.6", "0.0", "130.6"},
          {2, 5.9797498e-5, -7.1479939e-5, -2.0258642e-7, -5.9448166e-8, 7.1653119e-8, 1.0337699e-4,
           "27.5", "5.3", "29.0"}}},
        // HEB 300: k5 = -1/Wy = -150/2.5165350e8, k6 = -150/8.5625024e7. Point 1: 111.464
        // - 9.232 = 102.2. Point 2 (web): 1000 · 5.2055702e-7 · 1.870017e5 = 97.3; τ
        // 1000 (2.8930473e-4 · -24.32443 + 7.9971123e-6 · 204.1810) = -7.037 + 1.633 = -5.4;
        // √(97.345² + 3 · 5.404²) = 97.8.
        {"Hängekran",
         2,
         {"6.770105e-1", "-2.432443e+1", "2.041810e+2", "-1.870017e+5", "5.270116e+3"},
         {{1, 0, 0, 0, -5.9605765e-7, -1.7518244e-6, 0, "102.2", "0.0", "102.2"},
          {2, 0, 2.8930473e-4, 7.9971123e-6, -5.2055702e-7, 0, 0, "97.3", "-5.4", "97.8"}}}};
    for (const Beispiel& b : fälle) {
        SCOPED_TRACE(b.ordner);
        r->clear();
        Berichtszustand z = zustand(b.ordner, b.krantyp);
        int16_t delta = 0;
        StatikNachweis(z, delta, false, 0, tasten);
        const std::vector<std::string> x = r->texts();
        const auto a1 = std::find_if(x.begin(), x.end(),
                                     [](const std::string& s) { return s.rfind("A1 (", 0) == 0; });
        const auto kopf = std::find(a1, x.end(), b.krantyp == 1 ? "R [kN]" : "Mz [Nm]");
        ASSERT_LT(kopf + static_cast<std::ptrdiff_t>(b.kräfte.size()), x.end());
        for (std::size_t i = 0; i < b.kräfte.size(); ++i) EXPECT_EQ(kopf[1 + i], b.kräfte[i]) << i;
        std::vector<double> f;  // Qy, Qz, Mx, My, Mz, R
        for (std::string k : b.kräfte) {
            std::replace(k.begin(), k.end(), ',', '.');
            f.push_back(std::stod(k));
        }
        f.resize(6, 0.0);
        for (const Punkt& p : b.punkte) {
            SCOPED_TRACE(p.nummer);
            // The table's k and forces give its hand results.
            const double sigma = 1000 * (p.k5 * f[3] + p.k6 * f[4] + p.k7 * f[5]);
            const double tau = 1000 * (p.k2 * f[0] + p.k3 * f[1] + p.k4 * f[2]);
            EXPECT_EQ(project::nachweismaske(sigma, "##,##0.0"), p.sigma);
            EXPECT_EQ(project::nachweismaske(tau, "##,##0.0"), p.tau);
            EXPECT_EQ(project::nachweismaske(std::sqrt(sigma * sigma + 3 * tau * tau), "##,##0.0"),
                      p.vm);
            const auto pt = std::find(kopf, x.end(), "Pt " + std::to_string(p.nummer));
            ASSERT_LT(pt + 6, x.end());
            EXPECT_EQ(pt[1], "Sigma =");
            EXPECT_EQ(pt[2], p.sigma);
            EXPECT_EQ(pt[3], "Tau =");
            EXPECT_EQ(pt[4], p.tau);
            EXPECT_EQ(pt[5], "Sigma-vm =");
            EXPECT_EQ(pt[6], p.vm);
        }
    }
}

// The girder's B5 variants of a sample, each with the axial force and horizontal moment of its
// skewing row (row 9) and the end carriages' forces F1, F2 and moments M1, M2.
struct Schräglauffall {
    Schräglaufvariante v;
    double F1, M1, F2, M2, N, Mz;
};
void schräglauffälle(const Trägerschräglauf& s, std::initializer_list<Schräglauffall> fälle) {
    for (const Schräglauffall& f : fälle) {
        SCOPED_TRACE(testing::Message()
                     << f.v.richtung << f.v.lage << f.v.führungskraft << f.v.sinn);
        const Endkräfte e1 = endkräfte(s, f.v, 1), e2 = endkräfte(s, f.v, 2);
        EXPECT_NEAR(e1.F, f.F1, 1e-3);
        EXPECT_NEAR(e1.M, f.M1, 0.2);
        EXPECT_NEAR(e2.F, f.F2, 1e-3);
        EXPECT_NEAR(e2.M, f.M2, 0.2);
        Schnittkrafttabelle T;
        trägerschräglaufzeile(s, f.v, T);
        EXPECT_NEAR(T(0, schräglaufzeile), f.N, 1e-3);
        EXPECT_NEAR(T(5, schräglaufzeile), f.Mz, 0.2);
        EXPECT_EQ(T(1, schräglaufzeile), 0);  // uncoupled wheels: no horizontal shear
        EXPECT_EQ(T(3, schräglaufzeile), 0);
    }
}

// Entries 1 to 5 of a row of a skewing table: the wheels' forces and the guide force.
void schräglaufkräfte(const float (&zeile)[6], std::initializer_list<double> soll) {
    int j = 1;
    for (const double w : soll) {
        EXPECT_TRUE(nahe(zeile[j], w, 1e-3)) << j << ": " << zeile[j];
        ++j;
    }
}

// The chapter printed B5 once, with its heading and the line of its variant, and the numbers.
void b5gedruckt(const std::vector<std::string>& p, const std::string& kopf,
                const std::string& variante, std::initializer_list<double> zahlen) {
    EXPECT_EQ(std::ranges::count(p, kopf), 1);
    EXPECT_EQ(std::ranges::count(p, variante), 1);
    for (const double w : zahlen) EXPECT_TRUE(zahlgedruckt(p, w, 2e-5)) << w;
}

TEST_F(Statikbeispiel, GirderProvesSkewingWhereTheRollersTakeTheGuideForce) {
    // The underslung sample (indoors, uncoupled wheels) has its guide rollers on end carriage 1:
    // wheel base 2 500, guide width 2 740, symmetric end carriages, so along the rail from the
    // connection's centre wheels 1 and 3 stand at −1 250, wheels 2 and 4 at +1 250, and the
    // rollers half the guide width out before the leading wheels: at +1 370 in travel +X
    // (wheels 2, 4 lead), at −1 370 in travel −X (wheels 1, 3 lead). Each end carriage passes
    // its lateral forces on to the girder: F = ΣY (+ S where it guides), M = Σ x·Y (+ x_S·S).
    // Travel −X, trolleys at side 2: Y1 −7.5049, Y2 0.3379, Y3 −19.4488, Y4 0.8966, S 25.7191:
    //   F1 = −7.5049 + 0.3379 + 25.7191 = 18.5521, F2 = −19.4488 + 0.8966 = −18.5522;
    //   M1 = 1 250·7.5049 + 1 250·0.3379 − 1 370·25.7191 = 9 381.1 + 422.4 − 35 235.2
    //      = −25 431.7 N·m, M2 = 1 250·19.4488 + 1 250·0.8966 = 25 431.8 = −M1.
    // The girder carries the pair: N = F2 = −18.5522, Mz = M1 = −25 431.7 all along (the
    // forces balance without longitudinal wheel forces, Qy 0); skewing the other way,
    // +18.5522 and +25 431.7. B5 = 1.16·dead + 1.22·hoist + 1.16·skewing (indoors no wind; no
    // other row of the section has N or Mz): N = 1.16·18.5522 = 21.5206, Mz = 1.16·25 431.7 =
    // 29 500.8. This variant governs: the heavy rail's wheels pass their forces across the
    // bridge to the rollers. Travel +X with the trolleys at side 1 (Y1 0.9341, Y2 −20.5481,
    // Y3 0.2748, Y4 −5.8469, S 25.1861 at +1 370) gives only F1 = 5.5721 and
    // M1 = −1 250·0.9341 − 1 250·20.5481 + 1 370·25.1861 = 7 652.2 (6.464 kN and 8 876.6 N·m
    // with γp6), with the trolleys at side 2 (S −25.1861) F1 = −0.3366 + 7.2250 − 25.1861 =
    // −18.2977, M1 = 420.8 + 9 031.3 − 34 505.0 = −25 052.9.
    Berichtszustand z = zustand("sample", 0);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.führung, 1);
    ASSERT_EQ(k.antrieb.mkoppelung, 0);
    ASSERT_TRUE(k.hallenbetrieb);
    const Trägerschräglauf s = trägerschräglauf(k);
    schräglaufkräfte(s.tabelle[1][2], {-7.5049, 0.3379, -19.4488, 0.8966, 25.7191});
    // With guide rollers only their end carriage guides.
    EXPECT_EQ(schräglaufvarianten(s).size(), 8u);
    schräglauffälle(s, {{{2, 2, 1, 1}, 18.5521, -25431.7, -18.5522, 25431.8, -18.5522, -25431.7},
                        {{2, 2, 1, -1}, 18.5521, -25431.7, -18.5522, 25431.8, 18.5522, 25431.7},
                        {{1, 1, 1, 1}, 5.5721, 7652.2, -5.5721, -7652.2, -5.5721, 7652.2},
                        {{1, 2, 1, 1}, -18.2977, -25052.9, 18.2977, 25052.9, 18.2977, -25052.9}});

    Statikkontext kopie = k;
    const Trägerbemessung bemessung = trägerbemessung(kopie);
    const auto b5 = std::ranges::find_if(bemessung.kombinationen, [](const Kombinationsbeweis& b) {
        return b.gruppe == 2 && b.lfindex == 9;
    });
    ASSERT_NE(b5, bemessung.kombinationen.end());
    ASSERT_TRUE(b5->schräglauf);
    EXPECT_EQ(b5->schräglauf->richtung, 2);
    EXPECT_EQ(b5->schräglauf->lage, 2);
    EXPECT_EQ(b5->schräglauf->sinn, -1);
    EXPECT_TRUE(nahe(b5->T(0, 15), 21.5206, 1e-4));
    EXPECT_TRUE(nahe(b5->T(5, 15), 29500.8, 1e-4));

    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    const std::vector<std::string> p = texte();
    b5gedruckt(p, "B5  (" + t(173) + " - X)", "    " + t(17) + ", " + t(494),
               {21.5206, 29500.8, 18.5522, 25431.7});
    EXPECT_EQ(std::ranges::count(p, t(495)), 1);
}

TEST_F(Statikbeispiel, GirderOnWheelFlangesProvesSkewingWithEitherRailGuiding) {
    // The angle-trolley sample runs outdoors on uncoupled wheel flanges: either end carriage's
    // leading wheel can take S. Asymmetric end carriages: wheels 1 and 3 at −b, b = SR + ylage
    // = 1 200 + 242.494 = 1 442.494, wheels 2 and 4 at 3 000 − b = 1 557.506. Travel −X
    // (wheels 1 and 3 lead; the trailing ones take nothing), trolleys at side 1: Y1 −10.4118,
    // Y3 −3.7105, S 14.1223.
    //   S at rail 2 (wheel 3): F1 = −10.4118, M1 = 1 442.494·10.4118 = 15 018.9 N·m,
    //                          F2 = −3.7105 + 14.1223 = 10.4118, M2 = −15 018.9;
    //   S at rail 1 (wheel 1): F1 = 3.7105, M1 = −5 352.4, F2 = −3.7105, M2 = 5 352.4.
    // With the guide on the other rail the girder carries 2.8 times the pair. N = F2; Mz = M1
    // turned into the girder's principal axes (ψ = −0.304337): Mz' = cos ψ·M1 = 0.954037·
    // 15 018.9 = 14 328.8, My' = sin ψ·M1 = −0.299666·15 018.9 = −4 500.6. B5 governs with
    // S at rail 2: N = 1.16·10.4118 = 12.0777 (end carriage 1's connection of that role takes
    // the same 12.0777).
    Berichtszustand z = zustand("Winkelkatzkran", 1);
    Statikkontext k;
    ASSERT_TRUE(eingerichtet(z, k));
    ASSERT_EQ(k.führung, 0);
    ASSERT_EQ(k.antrieb.mkoppelung, 0);
    ASSERT_NEAR(k.träger.apsi, -0.304337, 1e-6);
    const Trägerschräglauf s = trägerschräglauf(k);
    ASSERT_FALSE(s.symmetrisch);
    schräglaufkräfte(s.tabelle[1][1], {-10.4118, 0, -3.7105, 0, 14.1223});
    // Both travels, both trolley sides, both senses, either rail guiding.
    EXPECT_EQ(schräglaufvarianten(s).size(), 16u);
    for (const auto& [f, N, M1] :
         {std::tuple{2, 10.4118, 15018.9}, std::tuple{1, -3.7105, -5352.4}}) {
        SCOPED_TRACE(f);
        const Schräglaufvariante v{2, 1, static_cast<int16_t>(f), 1};
        EXPECT_NEAR(endkräfte(s, v, 1).M, M1, 0.2);
        EXPECT_NEAR(endkräfte(s, v, 2).M, -M1, 0.2);
        Schnittkrafttabelle T;
        trägerschräglaufzeile(s, v, T);
        EXPECT_NEAR(T(0, schräglaufzeile), N, 1e-3);
        EXPECT_NEAR(T(5, schräglaufzeile), 0.954037 * M1, 0.2);
        EXPECT_NEAR(T(4, schräglaufzeile), -0.299666 * M1, 0.2);
    }

    int16_t delta = 0;
    StatikNachweis(z, delta, true, 0, tasten);
    b5gedruckt(texte(), "B5  (" + t(173) + " - X)",
               "    " + t(15) + ", " + t(286) + ": " + t(151) + " 2",
               {12.0777, 10.4118, 14328.8, -4500.6});
}

}  // namespace
}  // namespace torvel::solo::statik

