// The structure's sm values of a single-girder crane: the worked case of an underslung crane
// by hand, the local spectrum's eight passage tests, the load collectives, the refused
// divisors, and the run from the files of the sample projects with its stops.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/tests/TempDir.h"
#include "project/compute/Spannungsverlauf.h"
#include "project/tests/Dateitext.h"
#include "rules/Ermuedung.h"
#include "solo/compute/ermuedung/Ermuedung.h"
#include "solo/files/Girder.h"
#include "solo/tests/Naehe.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::Ermuedungseingaben;
using project::Katzwerte1;
using test::nahe;

double hoch3(double v) { return v * v * v; }

// The underslung crane: trolley 1000 kg with a 200 kg device, load value 5000,
// capacity 50, kQ 0.5, φ2 1.2, φ5 1.0, φ3 0; wheels 600/1400 against end 1, 18600/19400
// against end 2, 9600/10400 for the largest moment; span 20000, 200 cycles (csumme); one row
// 5000 -> 15000, empty back to 5000, 100 %; no crane acceleration or deceleration; crane path
// 20 m at 20 m/min against 20 m/min trolley speed gives sK 20000; not "Überlagert".
Ermuedungseingaben durchgerechnet() {
    Ermuedungseingaben e;
    e.bauart = project::Trägerbauart::einträger;
    e.krantyp = core::Krantyp::einträgerUntergurtkatze;
    e.span = 20000;
    e.anzahlkatzen = 1;
    Katzwerte1& k = e.katzen[0];
    k.katzmasse = 1000;
    k.katzlam = 200;
    k.lastwert = 5000;
    k.fi2 = 1.2f;
    k.fi3 = 0;
    k.fi5e = 1.0f;
    k.radort = {{{600, 1400}, {18600, 19400}, {9600, 10400}}};
    e.metergewicht = 4;
    e.kv = 1e-6f;  // W1
    e.kh = 2e-6f;  // W2
    e.tragfähigkeit = 50;
    e.arbeitsspiele = 200;
    e.kQ = 0.5f;
    e.kranweg = 20;
    e.vmax = 20;
    e.vmaxka = 20;
    e.acc = e.verz = 0;
    e.prozent = true;
    e.fahrten[0] = {{5000, 15000, 5000, 100}};
    return e;
}

// Worked by hand:
// G = 1200 · 9.81 / 1000 = 11.772 kN; λ / 100 = 50 is the capacity, so Q = 50 · 0.5^(1/3)
// = 39.685 kN, GQ = 51.457; per wheel R = 25.7285, r = 5.886. Row cycles 100 / 100 · 200 =
// 200. Wheel offsets ±400: wheel 1 runs 4600..14600 (points j · 20000/101 for j = 24..73),
// wheel 2 5400..15400 (j = 28..77), both back the same way empty; underslung, no two-wheel
// value: (R/2)³ loaded and (r/2)³ empty a passage. Smax at j = 28..73:
// 2 · 200 · (12.8643³ + 2.943³) = 861754; Fref = (5000 · 1.2 / 100 + 2 · 5.886) / 4 = 17.943;
// sm2 = 861754 / 17.943³ / 2000 = 0.074588 -> "0.07459", S4.
// Support 1: the five states 15000·G, 15000·(G + 1.2Q), 5000·GQ, 5000·G, 15000·G over 20000
// span 58860 .. 890910, range 41.6025 kN; support 2 (levers x): 35.6498 kN. Reactions with
// Fl = 5200 · 9.81 · 1.2 + 1000 · 9.81 = 71024.4 N, Fe = 11772 N, centres 1000 and 19000:
// ΔR1 = ΔR2 = (71024.4 · 0.95 − 11772 · 0.05) / 1000 = 66.8846 kN;
// sm3 = 200 · 41.6025³ / 66.8846³ / 2000 = 0.024065, S2.
// Mid-span (m 10000): the positions 5000/15000/5000 meet case 5 only; S_min = the empty
// trolley at 5000, S_max = GQ at mid-span, with the empty-trolley cycle at 15000:
// D0 = 200 · W1³ · ((1000 · 51.457 · 5000 − 1000 · 11.772 / 2 · 5000)³ + (1000 · 11.772 · 2500)³);
// Smx − Smn = W1 · (71024.4 · 5000 − 11772 · 500) = W1 · 3.49236e8;
// sm1 = 0.027833, S2.
TEST(Tragwerksermuedung, WorkedUnderslungCraneByHand) {
    const Ermuedungseingaben e = durchgerechnet();
    const Tragwerkswerte w = tragwerksmwerte(e);
    ASSERT_TRUE(w.gerechnet);
    EXPECT_EQ(w.meldung, 0);
    const project::Ermuedungsergebnis& r = w.ergebnis;

    const double G = 11.772, Q = 50 * std::cbrt(0.5), R = (G + Q) / 2, rr = G / 2;
    const double Smax = 2 * 200 * (hoch3(R / 2) + hoch3(rr / 2));
    ASSERT_EQ(r.summen.R.size(), 100u);
    for (int j = 1; j <= 100; ++j) {
        const double soll = j >= 28 && j <= 73 ? Smax : 0;
        if (soll != 0)
            EXPECT_TRUE(nahe(r.summen.R[j - 1], soll, 1e-5)) << j;
        else
            EXPECT_LT(r.summen.R[j - 1], Smax * 0.6) << j;
    }
    EXPECT_TRUE(nahe(r.bezug.Fref, 17.943, 1e-5));
    EXPECT_EQ(w.SmWert[1], "0.07459");
    EXPECT_EQ(w.SCombo[1], "S4");

    EXPECT_TRUE(nahe(r.summen.DA, 200 * hoch3(41.602524), 1e-5));
    EXPECT_TRUE(nahe(r.summen.DB, 200 * hoch3(35.649770), 1e-5));
    EXPECT_TRUE(nahe(r.bezug.dRA, 66.88458, 1e-5));
    EXPECT_TRUE(nahe(r.bezug.dRB, 66.88458, 1e-5));
    EXPECT_TRUE(nahe(w.sm[2], 0.0240647, 1e-4));
    EXPECT_EQ(w.SmWert[2], "0.02406");
    EXPECT_EQ(w.SCombo[2], "S2");

    const project::Fahrtwerte q{5000, 15000, 5000, 200};
    for (int fall = 1; fall <= 9; ++fall) EXPECT_EQ(project::fallgilt(fall, q, 10000), fall == 5);
    const double haupt = 1000 * (G + Q) * 5000 - 1000 * G / 2 * 5000;
    const double leer = 1000 * G * 5000 - 1000 * G * 2500;
    EXPECT_TRUE(nahe(r.summen.DM, 200 * hoch3(1e-6) * (hoch3(haupt) + hoch3(leer)), 1e-4));
    EXPECT_TRUE(nahe(r.bezug.Smax - r.bezug.Smin, 1e-6 * (71024.4 * 5000 - 11772 * 500), 1e-5));
    EXPECT_TRUE(nahe(w.sm[0], 0.0278326, 1e-4));
    EXPECT_EQ(w.SmWert[0], "0.02783");
    EXPECT_EQ(w.SCombo[0], "S2");
}

// The spectrum tests on a span of 20200, so that point j stands exactly at 200 · j. The
// trolley's wheels stand 10 either side of its reference point; one row at 100 %: every
// passage adds its term 200 times. Expected: the points that take a term, and how many
// loaded (Tl) and empty (Te) passages each takes.
struct Durchgang {
    const char* fall;
    project::Fahrtwerte zeile;
    std::vector<std::array<int, 3>> punkte;  // j, loaded passages, empty passages
};

TEST(Tragwerksermuedung, LocalSpectrumPassageTests) {
    const Durchgang fälle[] = {
        {"1 loaded forward over 5200, 5400", {5050, 5450, 5450, 100}, {{26, 2, 0}, {27, 2, 0}}},
        {"2 loaded backward", {5450, 5050, 5050, 100}, {{26, 2, 0}, {27, 2, 0}}},
        {"3 empty forward", {5050, 5050, 5450, 100}, {{26, 0, 2}, {27, 0, 2}}},
        {"4 empty backward", {5450, 5450, 5050, 100}, {{26, 0, 2}, {27, 0, 2}}},
        {"5 loaded forward inside 5200..5400", {5250, 5300, 5300, 100}, {{26, 2, 0}}},
        {"6 loaded backward inside", {5300, 5250, 5250, 100}, {{26, 2, 0}}},
        {"7 empty forward inside", {5250, 5250, 5300, 100}, {{26, 0, 2}}},
        {"8 empty backward inside", {5300, 5300, 5250, 100}, {{26, 0, 2}}},
        {"loaded and back empty", {5050, 5450, 5050, 100}, {{26, 2, 2}, {27, 2, 2}}},
        {"0.3 w across point 27, once", {5370, 5430, 5430, 100}, {{27, 2, 0}}},
        {"wheel 1 ends on point 27: counted nowhere", {5250, 5410, 5410, 100}, {{27, 1, 0}}},
        {"start = end: no loaded term", {5050, 5050, 5050, 100}, {}},
    };
    for (const Durchgang& f : fälle) {
        Ermuedungseingaben e = durchgerechnet();
        e.span = 20200;
        e.katzen[0].radort = {{{990, 1010}, {19190, 19210}, {10090, 10110}}};
        e.fahrten[0] = {f.zeile};
        const auto k = project::kombinationen(e);
        const double Tl = hoch3(k[0].fw / 2.0), Te = hoch3(k[0].gw / 2.0);
        const Tragwerkswerte w = tragwerksmwerte(e);
        std::array<double, 101> soll{};
        for (const auto& [j, l, leer] : f.punkte) soll[j] = 200 * (l * Tl + leer * Te);
        for (int j = 1; j <= 100; ++j)
            EXPECT_TRUE(nahe(w.ergebnis.summen.R[j - 1], soll[j], 1e-6)) << f.fall << " j " << j;
    }
}

// A spectrum that stays 0 takes R[1]³ · csumme: sm2 = R³ · 200 / Fref³ / 2000.
TEST(Tragwerksermuedung, StandingTrolleyTakesTheWheelForceOfCombinationOne) {
    Ermuedungseingaben e = durchgerechnet();
    e.fahrten[0] = {{5050, 5050, 5050, 100}};
    const Tragwerkswerte w = tragwerksmwerte(e);
    ASSERT_TRUE(w.gerechnet);
    const double G = 11.772, R = (G + 50 * std::cbrt(0.5)) / 2;
    EXPECT_TRUE(nahe(w.sm[1], hoch3(R) * 200 / hoch3(17.943) / 2000, 1e-5));
}

// Force terms a passage by crane type and two-wheel value, and the reference force.
TEST(Tragwerksermuedung, WheelForceTermsByCraneType) {
    struct Fall {
        int16_t krantyp;
        float zweirad;
        double teiler, anzahl;  // Tl = anzahl · (R / teiler)³
        double frefteiler;      // Fref = (λφ/100 + 2r) / frefteiler
    };
    const Fall fälle[] = {
        {0, 0, 2, 1, 4},                     // underslung: half the wheel force on each flange
        {0, 400, 4, 2, 8},                   // two wheels a wheel: a quarter twice
        {2, 0, 2, 1, 4},                     // suspension crane as underslung
        {2, 400, 4, 2, 8}, {1, 0, 1, 1, 2},  // angle trolley: the full wheel force, Fref halved
        {1, 400, 1, 1, 2},                   // the two-wheel value does not count there
    };
    for (const Fall& f : fälle) {
        Ermuedungseingaben e = durchgerechnet();
        e.krantyp = core::einträgerkrantyp(f.krantyp);
        e.katzen[0].katzLa = f.zweirad;
        const Tragwerkswerte w = tragwerksmwerte(e);
        const double G = 11.772, Q = 50 * std::cbrt(0.5), R = (G + Q) / 2, r = G / 2;
        const double S = 2 * 200 * f.anzahl * (hoch3(R / f.teiler) + hoch3(r / f.teiler));
        EXPECT_TRUE(nahe(w.ergebnis.summen.R[49], S, 1e-5)) << f.krantyp << " " << f.zweirad;
        const double Fref = (60 + 2 * r) / f.frefteiler;
        EXPECT_TRUE(nahe(w.ergebnis.bezug.Fref, Fref, 1e-5)) << f.krantyp << " " << f.zweirad;
    }
}

// Two trolleys: combination "2" takes trolley 2's two-wheel value for its wheels, and the
// reference force the larger of trolley 1 over 4 and trolley 2 over 8.
TEST(Tragwerksermuedung, CombinationTwoTakesItsOwnTrolleysTwoWheelValue) {
    Ermuedungseingaben e = durchgerechnet();
    e.anzahlkatzen = 2;
    e.katzen[1] = e.katzen[0];
    e.katzen[1].katzmasse = 3000;
    e.katzen[1].katzLa = 400;
    e.kollektiv = {{40, 100}};
    e.tragfähigkeit = 100;
    e.fahrten[0].clear();
    e.fahrten[1] = {{5000, 15000, 5000, 100}};
    const Tragwerkswerte w = tragwerksmwerte(e);
    ASSERT_TRUE(w.gerechnet);
    // Trolley 2 alone: G = 3200 · 9.81 / 1000, Q = 40 (the only step up to 50).
    const double G2 = 31.392, R2 = (G2 + 40) / 2, r2 = G2 / 2;
    EXPECT_TRUE(nahe(w.ergebnis.summen.R[49], 2 * 200 * 2 * (hoch3(R2 / 4) + hoch3(r2 / 4)), 1e-5));
    const double F1 = (60 + 11.772) / 4, F2 = (60 + G2) / 8;
    EXPECT_TRUE(nahe(w.ergebnis.bezug.Fref, std::max(F1, F2), 1e-5));
}

// Equivalent payloads, cycles and the walked combinations.
TEST(Tragwerksermuedung, LoadCollectivesAndCycles) {
    struct Fall {
        const char* fall;
        std::function<void(Ermuedungseingaben&)> setzen;
        int c;  // combination 0..5
        double Q;
    };
    const Fall fälle[] = {
        {"within 1 % of the capacity: kQ, the collective unused",
         [](Ermuedungseingaben& e) {
             e.tragfähigkeit = 50.4f;
             e.kollektiv = {{10, 100}};
         },
         0, 50 * std::cbrt(0.5)},
        {"2000 against 25: both steps up to 20 count",
         [](Ermuedungseingaben& e) {
             e.katzen[0].lastwert = 2000;
             e.tragfähigkeit = 25;
             e.kollektiv = {{10, 50}, {20, 50}};
         },
         0, 16.50964},
        {"1+2 takes the steps from 15 to 25",
         [](Ermuedungseingaben& e) {
             e.anzahlkatzen = 2;
             e.katzen[1] = e.katzen[0];
             e.katzen[0].lastwert = 1000;
             e.katzen[1].lastwert = 1500;
             e.kollektiv = {{10, 50}, {20, 30}, {25, 20}};
         },
         3, 22.27345},
        {"a step at the larger single load counts for the pair",
         [](Ermuedungseingaben& e) {
             e.anzahlkatzen = 2;
             e.katzen[1] = e.katzen[0];
             e.katzen[0].lastwert = 1000;
             e.katzen[1].lastwert = 1500;
             e.kollektiv = {{15, 100}};
         },
         3, 15},
    };
    for (const Fall& f : fälle) {
        Ermuedungseingaben e = durchgerechnet();
        f.setzen(e);
        EXPECT_TRUE(nahe(project::kombinationen(e)[f.c].Q, f.Q, 1e-5)) << f.fall;
    }

    // Two trolleys: combinations 5 and 6 carry no loads, their factors are formed all the same.
    Ermuedungseingaben zwei = durchgerechnet();
    zwei.anzahlkatzen = 2;
    zwei.katzen[1] = zwei.katzen[0];
    zwei.katzen[1].fi2 = 1.4f;
    const auto k = project::kombinationen(zwei);
    for (int c : {4, 5}) {
        EXPECT_EQ(k[c].G, 0);
        EXPECT_EQ(k[c].Q, 0);
        EXPECT_EQ(k[c].fw, 0);
        EXPECT_EQ(k[c].d, (std::array<float, 6>{}));
    }
    EXPECT_FLOAT_EQ(k[4].phi2, 1.4f);
    EXPECT_FLOAT_EQ(k[5].phi2, 1.4f);

    // Cycles a day, rows 200 and 300: factor 1/500, so 0.4 and 0.6 of the 200 cycles. The
    // second row 5000 -> 10000 spans support 1 from 15000 · (G + 1.2Q) to 10000 · G.
    Ermuedungseingaben tag = durchgerechnet();
    tag.prozent = false;
    tag.fahrten[0] = {{5000, 15000, 5000, 200}, {5000, 10000, 5000, 300}};
    const double G = 11.772, Q = 50 * std::cbrt(0.5);
    const double dA1 = 41.602524, dA2 = (15000 * (G + 1.2 * Q) - 10000 * G) / 20000;
    EXPECT_TRUE(
        nahe(tragwerksmwerte(tag).ergebnis.summen.DA, 80 * hoch3(dA1) + 120 * hoch3(dA2), 1e-5));
    // Per cent: 25 of 200 work cycles are 50.
    Ermuedungseingaben pc = durchgerechnet();
    pc.fahrten[0] = {{5000, 15000, 5000, 25}};
    EXPECT_TRUE(nahe(tragwerksmwerte(pc).ergebnis.summen.DA, 50 * hoch3(dA1), 1e-5));

    // One trolley walks combination "1" only; two trolleys never "3" and "2+3", but "1+2+3".
    Ermuedungseingaben eine = durchgerechnet();
    for (int c = 1; c < 6; ++c) eine.fahrten[c] = {{2000, 18000, 2000, 100}};
    EXPECT_EQ(tragwerksmwerte(eine).ergebnis.summen.DA,
              tragwerksmwerte(durchgerechnet()).ergebnis.summen.DA);
    // With two trolleys "1+2+3" carries no loads: only the girder's own mass under the
    // crane's acceleration shows that it is walked.
    Ermuedungseingaben paar = zwei;
    paar.acc = paar.verz = 0.2f;
    const float ohne = tragwerksmwerte(paar).ergebnis.summen.DM;
    paar.fahrten[2] = paar.fahrten[4] = {{2000, 18000, 2000, 100}};
    EXPECT_EQ(tragwerksmwerte(paar).ergebnis.summen.DM, ohne);
    paar.fahrten[5] = {{2000, 18000, 2000, 100}};
    EXPECT_NE(tragwerksmwerte(paar).ergebnis.summen.DM, ohne);
}

// Divisors of 0 end the run with message 21 and leave the boxes as they were.
TEST(Tragwerksermuedung, ZeroDivisorsGiveMessage21) {
    struct Fall {
        const char* fall;
        std::function<void(Ermuedungseingaben&)> setzen;
    };
    const Fall fälle[] = {
        {"no collective step up to the trolley's load",
         [](Ermuedungseingaben& e) {
             e.tragfähigkeit = 100;
             e.kollektiv = {{80, 100}};
         }},
        {"steps in range that share 0 %",
         [](Ermuedungseingaben& e) {
             e.tragfähigkeit = 100;
             e.kollektiv = {{30, 0}, {80, 100}};
         }},
        {"no cycles a day",
         [](Ermuedungseingaben& e) {
             e.prozent = false;
             e.fahrten[0] = {{5000, 15000, 5000, 0}};
         }},
        {"crane speed 0", [](Ermuedungseingaben& e) { e.vmax = 0; }},
        {"no trolley masses or loads: Fref and the reaction ranges 0",
         [](Ermuedungseingaben& e) { e.katzen[0] = Katzwerte1{}; }},
        {"unit stress 0: Smx = Smn", [](Ermuedungseingaben& e) { e.kv = 0; }},
    };
    for (const Fall& f : fälle) {
        Ermuedungseingaben e = durchgerechnet();
        f.setzen(e);
        const Tragwerkswerte w = tragwerksmwerte(e);
        EXPECT_EQ(w.meldung, 21) << f.fall;
        EXPECT_FALSE(w.gerechnet) << f.fall;
        for (const std::string& t : w.SmWert) EXPECT_TRUE(t.empty()) << f.fall;
    }
    // A collective step for a combination that has no rows divides nothing.
    Ermuedungseingaben e = durchgerechnet();
    e.anzahlkatzen = 2;
    e.katzen[1] = e.katzen[0];
    e.katzen[1].lastwert = 2000;
    e.tragfähigkeit = 100;
    e.kollektiv = {{30, 100}};
    EXPECT_TRUE(tragwerksmwerte(e).gerechnet);
    e.fahrten[1] = {{5000, 15000, 5000, 50}};
    EXPECT_EQ(tragwerksmwerte(e).meldung, 21);
}

// ------------------------------------------------------------------ the run from the files

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// A copy of a sample project and the seed database; girder and all pages accepted.
struct Probelauf {
    core::test::TempDir tmp;
    Tragwerksauftrag a;
    Probelauf(const std::string& projekt, int16_t krantyp) {
        fs::copy(daten / "DATENBANK", tmp.path() / "DATENBANK", fs::copy_options::recursive);
        fs::copy(daten / "EPROJEKTE" / projekt, tmp.path() / "p", fs::copy_options::recursive);
        a.pathakt = tmp.path() / "p";
        a.pathtext = daten / "TEXTE";
        a.db = Datenbankpfade(tmp.path() / "DATENBANK");
        a.krantyp = torvel::core::einträgerkrantyp(krantyp);
        a.fertig = {true, true, true, false, true, true, false, false, false, false, true};
        a.prozent = true;
        a.heute = "18.12.2026";
    }
};

// The request with the project's files read now, as the page reads them for one computation.
Tragwerksauftrag gelesen(Tragwerksauftrag a) {
    a.dateien = laufdateien(nullptr, a.pathakt, a.db, a.krantyp);
    return a;
}

// What each sample's files hold: base data (span, cycles, kQ, crane path, P class), crane
// data (overhangs), drives (crane 40, 40, 20 m/min; 0.2, 0.2, 0.15 m/s²) and the trolleys.
TEST(Tragwerksermuedung, GathersTheInputsOfTheSamples) {
    struct Fall {
        const char* projekt;
        int16_t krantyp;
        float span, csumme, kQ, kranweg;
        int P;
        float c1, c2;
        int katzen;
        float lastwert, vmax, acc;
        project::Fahrtwerte zeile;
    };
    const Fall fälle[] = {
        {"sample",
         0,
         16000,
         630,
         0.2415f,
         40,
         0,
         0,
         0,
         2,
         10000,
         40,
         0.2f,
         {3000, 12000, 3000, 60}},
        {"Winkelkatzkran",
         1,
         14000,
         250,
         0.25f,
         20,
         1,
         1200,
         1050,
         1,
         5000,
         40,
         0.2f,
         {3000, 11000, 3000, 100}},
        {"Hängekran",
         2,
         10000,
         100,
         0.125f,
         10,
         1,
         500,
         500,
         1,
         5000,
         20,
         0.15f,
         {2000, 8000, 2000, 100}},
    };
    for (const Fall& f : fälle) {
        Probelauf p(f.projekt, f.krantyp);
        p.a.fahrten[0] = {f.zeile};
        if (f.katzen == 2) p.a.fahrten[3] = {{5000, 11000, 5000, 40}};
        const Tragwerkslesung l = tragwerkseingaben(gelesen(p.a));
        ASSERT_TRUE(l.eingaben) << f.projekt;
        const Ermuedungseingaben& e = *l.eingaben;
        EXPECT_EQ(e.bauart, project::Trägerbauart::einträger);
        EXPECT_EQ(e.krantyp, core::einträgerkrantyp(f.krantyp));
        EXPECT_FLOAT_EQ(e.span, f.span) << f.projekt;
        EXPECT_FLOAT_EQ(e.arbeitsspiele, f.csumme) << f.projekt;
        EXPECT_FLOAT_EQ(e.kQ, f.kQ) << f.projekt;
        EXPECT_FLOAT_EQ(e.kranweg, f.kranweg) << f.projekt;
        EXPECT_EQ(e.P, f.P) << f.projekt;
        EXPECT_FLOAT_EQ(e.c1, f.c1) << f.projekt;
        EXPECT_FLOAT_EQ(e.c2, f.c2) << f.projekt;
        EXPECT_EQ(e.anzahlkatzen, f.katzen) << f.projekt;
        EXPECT_FLOAT_EQ(e.katzen[0].lastwert, f.lastwert) << f.projekt;
        EXPECT_FLOAT_EQ(e.vmax, f.vmax) << f.projekt;
        EXPECT_FLOAT_EQ(e.acc, f.acc) << f.projekt;
        EXPECT_TRUE(e.prozent);
        EXPECT_FALSE(l.ktAsymm);
        // W1 and W2: values 5 and 6 of the girder's first stress point.
        Trägerdaten t;
        ASSERT_EQ(trägerlesen({p.a.pathakt, p.a.pathtext, core::einträgerkrantyp(f.krantyp), f.span,
                               0, p.a.heute},
                              t),
                  Trägerlesestand::gelesen);
        ASSERT_FALSE(t.ehs.empty());
        EXPECT_FLOAT_EQ(e.kv, t.ehs[0][4]) << f.projekt;
        EXPECT_FLOAT_EQ(e.kh, t.ehs[0][5]) << f.projekt;
        EXPECT_NE(e.kv, 0) << f.projekt;

        const Tragwerkslauf lauf = rechnetragwerksmwerte(gelesen(p.a));
        ASSERT_TRUE(lauf.werte.gerechnet) << f.projekt << " " << lauf.werte.meldung;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_GT(lauf.werte.sm[i], 0) << f.projekt << " " << i;
            EXPECT_TRUE(std::isfinite(lauf.werte.sm[i])) << f.projekt << " " << i;
            EXPECT_EQ(lauf.werte.SCombo[i], rules::sklassentext(lauf.werte.sm[i]));
            EXPECT_EQ(lauf.werte.SmWert[i].find('.'), lauf.werte.SmWert[i].size() - 6);
        }
    }
}

// An underslung crane with a second overhang: KtAsymm, and computed without it.
TEST(Tragwerksermuedung, SecondOverhangOfAnUnderslungCraneIsDropped) {
    Probelauf p("sample", 0);
    p.a.fahrten[0] = {{3000, 12000, 3000, 100}};
    const Tragwerkslauf ohne = rechnetragwerksmwerte(gelesen(p.a));
    auto zeilen = project::test::zeilen(project::test::lies(p.a.pathakt / "Krandaten"));
    ASSERT_EQ(zeilen.at(31), "");  // the second overhang, after the guide flags
    zeilen.at(31) = "300";
    project::test::schreibe(p.a.pathakt / "Krandaten", project::test::zeilentext(zeilen));
    const Tragwerkslauf mit = rechnetragwerksmwerte(gelesen(p.a));
    EXPECT_TRUE(mit.ktAsymm);
    EXPECT_FALSE(ohne.ktAsymm);
    ASSERT_TRUE(mit.werte.gerechnet);
    EXPECT_EQ(mit.werte.SmWert, ohne.werte.SmWert);
}

// Where the run stops: silently, or with message 21 and nothing computed.
TEST(Tragwerksermuedung, StopsOfTheRun) {
    struct Fall {
        const char* fall;
        std::function<void(Tragwerksauftrag&)> setzen;
        int16_t meldung;
    };
    const auto weg = [](const fs::path& datei) { ASSERT_TRUE(fs::remove(datei)) << datei; };
    const Fall fälle[] = {
        {"girder not accepted", [](Tragwerksauftrag& a) { a.fertig[5] = false; }, 0},
        {"no stress history", [](Tragwerksauftrag& a) { a.fahrten = {}; }, 0},
        {"base data not accepted", [](Tragwerksauftrag& a) { a.fertig[0] = false; }, 21},
        {"drives not accepted", [](Tragwerksauftrag& a) { a.fertig[1] = false; }, 21},
        {"crane data not accepted", [](Tragwerksauftrag& a) { a.fertig[2] = false; }, 21},
        {"no base data", [&](Tragwerksauftrag& a) { weg(a.pathakt / "Basisdaten"); }, 21},
        {"no crane data", [&](Tragwerksauftrag& a) { weg(a.pathakt / "Krandaten"); }, 21},
        {"no end-carriage record",
         [&](Tragwerksauftrag& a) { weg(a.db.pathdbkt / "KT 300x200 S355"); }, 21},
        {"no girder", [&](Tragwerksauftrag& a) { weg(a.pathakt / "Girder"); }, 21},
        {"no trolley record", [&](Tragwerksauftrag& a) { weg(a.db.pathdbek / "EK 5t"); }, 21},
        {"no drives", [&](Tragwerksauftrag& a) { weg(a.pathakt / "Antriebsdaten"); }, 21},
    };
    for (const Fall& f : fälle) {
        Probelauf p("sample", 0);
        p.a.fahrten[0] = {{3000, 12000, 3000, 100}};
        f.setzen(p.a);
        const Tragwerkslauf lauf = rechnetragwerksmwerte(gelesen(p.a));
        EXPECT_EQ(lauf.werte.meldung, f.meldung) << f.fall;
        EXPECT_FALSE(lauf.werte.gerechnet) << f.fall;
    }
}

// The run takes the project's base data, crane data and girder as they were read: each removed
// after the read leaves the values as they were.
TEST(Tragwerksermuedung, TakesTheProjectFilesAsTheyWereRead) {
    for (const char* datei : {"Basisdaten", "Krandaten", "Girder"}) {
        Probelauf p("sample", 0);
        p.a.fahrten[0] = {{3000, 12000, 3000, 100}};
        const Tragwerksauftrag a = gelesen(p.a);
        const Tragwerkslauf vorher = rechnetragwerksmwerte(a);
        ASSERT_TRUE(vorher.werte.gerechnet);
        ASSERT_TRUE(fs::remove(a.pathakt / datei)) << datei;
        const Tragwerkslauf nachher = rechnetragwerksmwerte(a);
        EXPECT_TRUE(nachher.werte.gerechnet) << datei;
        EXPECT_EQ(nachher.werte.SmWert, vorher.werte.SmWert) << datei;
        // Read again, the file is missing.
        EXPECT_EQ(rechnetragwerksmwerte(gelesen(p.a)).werte.meldung, 21) << datei;
    }
}

// The stress history as the report reads katzwege: the same run as from the page's lists.
TEST(Tragwerksermuedung, StressHistoryFromKatzwege) {
    Probelauf p("sample", 0);
    project::Katzwege w;
    w.einheit = 0;
    w.überlagert = true;
    w.kombinationen[0] = {{{"3000"}, {"12000.0"}, {"3000"}, {"6"}}};
    w.kombinationen[3] = {{{"5000", "4000"}, {"11000", "12000"}, {"5000", "4000"}, {"4", "2"}}};
    p.a.fahrten = ermuedung::fahrtlisten(w);
    p.a.prozent = w.einheit == 1;
    p.a.überlagert = w.überlagert;
    ASSERT_EQ(p.a.fahrten[3].size(), 2u);
    EXPECT_EQ(p.a.fahrten[3][1], (project::Fahrtwerte{4000, 12000, 4000, 2}));
    EXPECT_TRUE(p.a.fahrten[1].empty());
    const Tragwerkslauf aus = rechnetragwerksmwerte(gelesen(p.a));
    ASSERT_TRUE(aus.werte.gerechnet);

    Probelauf q("sample", 0);
    q.a.prozent = false;
    q.a.überlagert = true;
    q.a.fahrten[0] = {{3000, 12000, 3000, 6}};
    q.a.fahrten[3] = {{5000, 11000, 5000, 4}, {4000, 12000, 4000, 2}};
    EXPECT_EQ(rechnetragwerksmwerte(gelesen(q.a)).werte.SmWert, aus.werte.SmWert);
}

}  // namespace
}  // namespace torvel::solo
