// The static proof of the crane wheels and guide rollers: contact forces by hand, the basic
// wheel forces of the lever rule, the printed combinations and their failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/Pdfdruck.h"
#include "core/Krantyp.h"
#include "platform/PrinterOutput.h"
#include "project/report/Katzradnachweis.h"
#include "solo/compute/raeder/tests/Radkraftprobe.h"
#include "solo/report/statik/Katzradstatik.h"
#include "solo/report/statik/Kranradstatik.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo::test {
namespace {

namespace fs = std::filesystem;
using statik::Kranradstatikeingaben;
using statik::Kranradwiderstand;

// FRd,s by hand: (7 HBW)²/1.1·π·Dw·b·(1 − ν²)/E·f1·f2/1000 [kN].
double handkraft(double hbw, double Dw, double b, double nu, double E, double f1, double f2) {
    return 49.0 * hbw * hbw / 1.1 * 3.141592 * Dw * b * (1 - nu * nu) / E * f1 * f2 / 1000;
}

std::string radzahl(float v, const char* maske = "#####0.#0") { return project::radzahl(v, maske); }

Kranraddaten linienrad() {
    Kranraddaten d;
    d.kontakt = 0;
    d.r3 = "4";
    d.wb = "60";
    d.r3w = "3";
    d.hbwRad = "300";
    d.hbwSchiene = "250";
    d.toleranzklasse = "2";
    d.lagerung = 0;
    return d;
}

Dsgwerte rad250() {
    Dsgwerte g;
    g.kopfbreitealt = 50;
    g.Dradalt = 250;
    return g;
}

// Line contact, Dw 250, bh 50, r3 4, W 60, class 2, rigid rail: b = 42, f1 = 0.85 (4/60 below
// 0.1), f2 = 0.85. Rail 250: 287.53 kN; wheel 300: 414.04 kN.
TEST(Kranradwiderstand, KontaktkraftVonHand) {
    struct Fall {
        const char* was;
        int16_t werkstoff;
        const char* hbwSchiene;
        int16_t kontakt;
        const char* wb;
        double erwartet;
    };
    const double E = 210000, Eg = 191500;
    const Fall fälle[] = {
        {"rail governs", 0, "250", 0, "60", 287.53},
        {"wheel governs", 0, "400", 0, "60", 414.04},
        // Cast iron: wheel E 191500 nu 0.28, rail nu 0.3 with the same E.
        {"cast iron", 1, "250", 0, "60",
         std::min(handkraft(300, 250, 42, 0.28, Eg, 0.85, 0.85),
                  handkraft(250, 250, 42, 0.3, Eg, 0.85, 0.85))},
        // Point contact: f1 = f2 = 1, b = min(42, W − 2 r3w = 30 − 6 = 24).
        {"point, wheel narrower", 0, "250", 1, "30",
         std::min(handkraft(300, 250, 24, 0.3, E, 1, 1), handkraft(250, 250, 24, 0.3, E, 1, 1))},
    };
    for (const Fall& f : fälle) {
        Kranraddaten d = linienrad();
        d.radwerkstoffart = f.werkstoff;
        d.hbwSchiene = f.hbwSchiene;
        d.kontakt = f.kontakt;
        d.wb = f.wb;
        const Kranradwiderstand w = statik::kranradwiderstand(
            d, rad250(), torvel::core::Krantyp::einträgerUntergurtkatze, 0);
        EXPECT_NEAR(w.FRdRad, f.erwartet, 0.01) << f.was;
        EXPECT_EQ(w.FRdRolle, 0) << f.was;
    }
}

// Suspension crane: b is the running width, f1 from r3w/W, f2 1 whatever the class.
TEST(Kranradwiderstand, HaengekranLaufbreite) {
    Kranraddaten d = linienrad();
    d.b = "20";
    d.r3w = "30";  // 30/60 = 0.5: f1 = (0.15·0.5 + 0.58)/0.7
    const Kranradwiderstand w =
        statik::kranradwiderstand(d, rad250(), torvel::core::Krantyp::einträgerHängekran, 0);
    const double f1 = (0.15 * 0.5 + 0.58) / 0.7;
    EXPECT_NEAR(w.FRdRad, handkraft(250, 250, 20, 0.3, 210000, f1, 1), 0.01);
}

// Guide rollers (HBW 300, Dw 100, b 10, r3 11, W 40, steel): the roller's f1 takes the crane
// wheel's rail radius r3 4 (4/40: 0.85); on a suspension crane of end-carriage type below 2,
// whose page empties the roller's r3, its b (10/40 = 0.25: 0.88214) with f2 1, the f1 of its
// wheel chapter; type 2 and point contact: 1 and 1.
TEST(Kranradwiderstand, FuehrungsrolleNimmtDenRichtigenRadius) {
    struct Fall {
        int16_t krantyp, hkttyp, kontakt;
        double f1, f2;
    };
    const Fall fälle[] = {{0, 0, 1, 0.85, 0.85},
                          {2, 0, 2, (0.15 * 0.25 + 0.58) / 0.7, 1},
                          {2, 1, 2, (0.15 * 0.25 + 0.58) / 0.7, 1},
                          {2, 2, 3, 1, 1},
                          {2, 2, 2, 0.85, 1}};
    for (const Fall& f : fälle) {
        Kranraddaten d = linienrad();
        d.b = "42";
        Führungsrollensatz r;
        r.kontakt = f.kontakt;
        r.mass = {"300", "100", "10", "11", "40", "", "", "0"};
        r.werkstoffart = 3;
        d.führung = r;
        Dsgwerte g = rad250();
        g.führungalt = 1;
        const Kranradwiderstand w =
            statik::kranradwiderstand(d, g, torvel::core::einträgerkrantyp(f.krantyp), f.hkttyp);
        EXPECT_NEAR(w.FRdRolle, handkraft(250, 100, 10, 0.3, 210000, f.f1, f.f2), 0.005)
            << f.krantyp << " " << f.hkttyp << " " << f.kontakt;
        EXPECT_EQ(w.AnzahlFR, 0);
    }
    // Wheel flanges: no roller whatever the file holds.
    Kranraddaten d = linienrad();
    d.führung = Führungsrollensatz{};
    EXPECT_EQ(
        statik::kranradwiderstand(d, rad250(), torvel::core::Krantyp::einträgerUntergurtkatze, 0)
            .FRdRolle,
        0);
}

// Fatigue contact values: reference forces (3 HBW)²·π·Dw·b·(1 − ν²)/E/1000; ff3 for wheel
// flanges, s 20 > 4/3·10: y = 15, α = 15/2500 + 0.1·50/2500 + 0.0025 = 0.0105,
// ff3 = (0.005/α)^(1/3); an unclean surface takes 0.95 of f1·ff3.
TEST(Kranradkontakt, BezugskraefteUndSchraeglauf) {
    Dsgwerte g = rad250();
    g.spurspielalt = 20;
    const auto k = statik::kranradkontakt(linienrad(), g,
                                          torvel::core::Krantyp::einträgerUntergurtkatze, 2500);
    ASSERT_TRUE(k);
    const double ref = 3.141592 * 250 * 42 * 0.91 / 210000 / 1000;
    EXPECT_NEAR(k->Frad, 900.0 * 900 * ref, 0.01);
    EXPECT_NEAR(k->Fschiene, 750.0 * 750 * ref, 0.01);
    const double ff3 = std::cbrt(0.005 / 0.0105);
    EXPECT_NEAR(k->faktor1, 0.85 * ff3, 1e-5);
    EXPECT_EQ(k->Frolle, 0);
    Kranraddaten unrein = linienrad();
    unrein.oberfläche = 1;
    EXPECT_NEAR(
        statik::kranradkontakt(unrein, g, torvel::core::Krantyp::einträgerUntergurtkatze, 2500)
            ->faktor1,
        0.95 * k->faktor1, 1e-6);
    // Guide rollers (distance 3000, c 0.03, x 5): roller f1 from the wheel's r3 and its W; its
    // reference force from its own hardness on the rail's.
    Kranraddaten mitRolle = linienrad();
    Führungsrollensatz r;
    r.mass = {"300", "100", "10", "11", "40", "", "", "2"};
    mitRolle.führung = r;
    g.führungalt = 1;
    g.führungsweite = 3000;
    const auto f =
        statik::kranradkontakt(mitRolle, g, torvel::core::Krantyp::einträgerUntergurtkatze, 2500);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->faktor2, 0.85, 1e-6);
    EXPECT_NEAR(f->Frolle, 900.0 * 900 * 3.141592 * 100 * 10 * 0.91 / 210000 / 1000, 0.01);
    const double alpha = 15.0 / 3000 + 0.03 * 50 / 3000 + 0.0025;
    EXPECT_NEAR(f->faktor1, 0.85 * std::cbrt(0.005 / alpha), 1e-5);
    // No wheel base: no skew factor.
    g.führungalt = 0;
    EXPECT_FALSE(
        statik::kranradkontakt(linienrad(), g, torvel::core::Krantyp::einträgerUntergurtkatze, 0));
}

Kranbahnergebnis bahn(float radstand) {
    Kranbahnergebnis b;
    b.radstand = radstand;
    return b;
}

// Lever rule: A 2000, SR 1000, ylage 200, vertical force -10 of trolley 1: 4.0 and 6.0; the
// lifting attachment's tenth (LAMFaktorMW 1/9) leaves the dead load, 0.4 and 0.6; a moment
// 1000 adds ±0.5 (4.5, 5.5).
TEST(Kranradgrundkraefte, HebelgesetzUndAnteile) {
    Kranradstatikeingaben e;
    e.SR = 1000;
    e.ylage = 200;
    e.sgr1[2][2] = -10;
    e.sgr2[2][2] = -10;
    Kranbahnergebnis b = bahn(2000);
    b.LAMFaktorMW = 1.0f / 9;
    for (int j = 1; j <= 4; ++j) {
        b.radlast[j][0] = 10;
        b.radlast[j][1] = 1;
        b.radlast[j][3] = 3;
    }
    auto T = statik::kranradgrundkräfte(e, b, {});
    ASSERT_TRUE(T);
    EXPECT_NEAR((*T)(1, 2), 4.0, 1e-5);
    EXPECT_NEAR((*T)(2, 2), 6.0, 1e-5);
    EXPECT_NEAR((*T)(1, 1), 11 - 0.4, 1e-5);
    EXPECT_NEAR((*T)(2, 1), 11 - 0.6, 1e-5);
    EXPECT_NEAR((*T)(3, 1), 13 - 0.4, 1e-5);
    e.sgr1[2][4] = 1000;
    T = statik::kranradgrundkräfte(e, b, {});
    EXPECT_NEAR((*T)(1, 2), 4.5, 1e-5);
    EXPECT_NEAR((*T)(2, 2), 5.5, 1e-5);

    // Inertia and wind columns: zhebelkt · component 0 / A, the moment share, opposite signs.
    e.zhebelkt = 500;
    e.sgr1[5][0] = 8;
    e.sgr2[11][0] = 4;
    e.sgr2[11][4] = 1000;
    e.Deltaradkraftkt = 0.25f;
    T = statik::kranradgrundkräfte(e, b, {});
    EXPECT_NEAR((*T)(1, 5), 2.25, 1e-5);
    EXPECT_NEAR((*T)(2, 5), -2.25, 1e-5);
    EXPECT_NEAR((*T)(3, 11), 0.5, 1e-5);
    EXPECT_NEAR((*T)(4, 11), -0.5, 1e-5);
}

TEST(Kranradgrundkraefte, HaengekranRollenreiheUndNullteiler) {
    Kranradstatikeingaben e;
    e.krantyp = torvel::core::Krantyp::einträgerHängekran;
    e.anzahlrad = 4;
    e.SR = 1000;
    e.sgr1[2][2] = -8;
    e.sgr1[7][5] = -100;
    Kranbahnergebnis b = bahn(2000);
    b.führung = 1;
    b.führungsmass = 500;
    Kranradwiderstand w;
    w.FRdRad = 100;
    w.FRdRolle = 50;
    w.AnzahlFR = 0;  // no count in the block: one roller
    auto T = statik::kranradgrundkräfte(e, b, w);
    ASSERT_TRUE(T);
    EXPECT_NEAR((*T)(1, 2), 4.0 / 4, 1e-6);
    // The guide-roller row is not divided by anzahlrad: |-100 / 500 / 1|.
    EXPECT_NEAR((*T)(5, 7), 0.2, 1e-6);
    w.AnzahlFR = 2;
    EXPECT_NEAR((*statik::kranradgrundkräfte(e, b, w))(5, 7), 0.1, 1e-6);

    // Zero divisors give no table.
    EXPECT_FALSE(statik::kranradgrundkräfte(e, bahn(0), w));
    Kranbahnergebnis ohneweite = b;
    ohneweite.führungsmass = 0;
    EXPECT_FALSE(statik::kranradgrundkräfte(e, ohneweite, w));
    e.anzahlrad = 0;
    EXPECT_FALSE(statik::kranradgrundkräfte(e, b, w));
}

class Kranradausgabetest : public Solodruckprobe {
  protected:
    std::vector<std::string> fehler() const { return lauf.fehlerliste; }
    int anzahl(const std::string& s) const {
        int n = 0;
        for (const std::string& t : r->texts()) n += t == s;
        return n;
    }
    statik::Radnachweisziel ziel() {
        statik::Radnachweisziel z;
        z.lauf = &lauf;
        return z;
    }
};

// One trolley outdoors with guide rollers. A1 of wheel 1 by hand (γ 1): 1.22·1.1·10 +
// 0.5·1.34·1.5·1 + 1.34·1.2·20 + 0.5·1.34·1.5·2 = 48.595, -X 42.565.
TEST_F(Kranradausgabetest, GruppenTitelUndPruefungen) {
    Kranradstatikeingaben e;
    e.fi5kr = 1.5f;
    e.acc = 0.5f;
    e.accw = e.beschleunigungw = 0.3f;
    e.hallenbetrieb = false;
    e.fi2c = {1.3f, 0, 0};
    Kranbahnergebnis b = bahn(2000);
    b.fi2 = {1.2f, 0, 0};
    b.führung = 1;
    b.ykraft1[1][5] = -20;
    b.ykraft2[1][5] = 25;
    Kranradwiderstand w;
    w.FRdRad = 500;
    w.FRdRolle = 30;
    w.AnzahlFR = 2;
    project::Radkrafttafel T = radkraftprobe();
    auto z = ziel();
    // Page 7 at y 20: the heading's break test at 10 mm turns the page first.
    fenster.seitenzahl = 7;
    statik::kranradausgabe(e, b, w, T, z);
    EXPECT_TRUE(gedruckt(radzahl(48.595f)));
    EXPECT_TRUE(gedruckt(radzahl(42.565f)));
    for (int n : {440, 457, 46, 47, 65, 67}) EXPECT_TRUE(gedruckt(t(n))) << n;
    EXPECT_TRUE(gedruckt("A1 (" + t(22) + " + X)"));
    EXPECT_TRUE(gedruckt("A1 (" + t(22) + " - X )"));
    // accw equal to beschleunigungw: A3 takes text 22 both ways.
    EXPECT_TRUE(gedruckt("A3 (" + t(22) + " + X)"));
    EXPECT_TRUE(gedruckt("B3 (" + t(22) + " - X )"));
    EXPECT_TRUE(gedruckt("C4 " + t(70) + " + X  )"));
    EXPECT_TRUE(gedruckt("C7 " + t(148)));
    EXPECT_TRUE(gedruckt("C1 ("));
    // B5: guide force max(20, 25)·1.16 = 29 against 30: passes with 96.67 %.
    EXPECT_TRUE(gedruckt("B5 " + t(173)));
    EXPECT_TRUE(gedruckt(radzahl(29.0f)));
    EXPECT_TRUE(gedruckt("<  30.0  (" + radzahl(29.0f / 30 * 100) + "%)"));
    EXPECT_TRUE(fehler().empty());
    EXPECT_FALSE(z.nachweisnichterfüllt);
    EXPECT_EQ(lauf.inhaltstitel[9], "  " + t(440));
    // The contents gives the page the heading stands on.
    EXPECT_EQ(lauf.inhaltseite[9], 8);
    const platform::DrawOp* kopf = r->findText(t(440));
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->page, 2);
    EXPECT_EQ(z.deltasumme, 1);
    keinunendlich();
}

// A largest force equal to FRd fails (">", text 49 in red), a lifting wheel enters text 458
// per pass, and the failed checks give one "440: 37" line at the end.
TEST_F(Kranradausgabetest, GleichheitVersagtUndAbhebenWirdGemeldet) {
    Kranradstatikeingaben e;  // in a hall, no rollers: no group B
    e.anzahlkatzen = 1;
    Kranbahnergebnis b = bahn(2000);
    b.fi2 = {1.0f, 0, 0};
    Kranradwiderstand w;
    // C7 with φL 0: 1.1·10 = 11 on wheel 1.
    w.FRdRad = 11;
    project::Radkrafttafel T;
    T.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    T(1, 1) = 10;
    T(2, 1) = -1;
    auto z = ziel();
    statik::kranradausgabe(e, b, w, T, z);
    EXPECT_FALSE(gedruckt(t(65)));
    EXPECT_FALSE(gedruckt("C1 ("));  // φ2,c 0 for every trolley
    EXPECT_TRUE(gedruckt(">  11.0  (" + radzahl(100, "#####0.0#") + "%)"));
    const auto rote = rot();
    EXPECT_NE(std::find(rote.begin(), rote.end(), t(49)), rote.end());
    EXPECT_NE(std::find(rote.begin(), rote.end(), t(458)), rote.end());
    const std::string abheben = t(440) + ": " + t(458), versagt = t(440) + ": " + t(37);
    const auto f = fehler();
    EXPECT_EQ(std::count(f.begin(), f.end(), versagt), 1);
    // A1, A3, C3 dynamic, C4, C6 both ways, C3 static and C7 once: 12 passes.
    EXPECT_EQ(std::count(f.begin(), f.end(), abheben), 12);
    EXPECT_TRUE(z.nachweisnichterfüllt);
}

// φ2,c of the second trolley alone brings C1 in (the sum of the three is tested).
TEST_F(Kranradausgabetest, C1MitZweiterKatze) {
    Kranradstatikeingaben e;
    e.anzahlkatzen = 2;
    e.fi2c = {0, 1.3f, 0};
    Kranbahnergebnis b = bahn(2000);
    Kranradwiderstand w;
    w.FRdRad = 100;
    project::Radkrafttafel T;
    T.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    T(1, 1) = 10;
    auto z = ziel();
    statik::kranradausgabe(e, b, w, T, z);
    EXPECT_TRUE(gedruckt("C1 ("));
    EXPECT_TRUE(gedruckt(t(43) + " 2"));
    EXPECT_TRUE(gedruckt(t(45) + " 2"));
}

class Kranradstatiktest : public Kranradausgabetest {
  protected:
    fs::path tmp;
    void SetUp() override {
        Kranradausgabetest::SetUp();
        beispiel("sample", 0);
    }
    void beispiel(const std::string& ordner, int16_t krantyp) {
        tmp = fs::temp_directory_path() /
              ("krstat_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(tmp);
        const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "EPROJEKTE" / ordner, tmp / "EPROJEKTE" / ordner,
                 fs::copy_options::recursive);
        fs::copy(daten / "DATENBANK", tmp / "DATENBANK", fs::copy_options::recursive);
        auftrag.pathakt = tmp / "EPROJEKTE" / ordner;
        auftrag.pathtext = daten / "TEXTE";
        auftrag.db = Datenbankpfade(tmp / "DATENBANK");
        auftrag.krantyp = torvel::core::einträgerkrantyp(krantyp);
        auftrag.ktanschluss = 2;
        lesen();
    }
    // The project's files as they are now.
    Berichtsdateien jetzt() const {
        return berichtsdateienlesen(auftrag.pathakt, auftrag.db, auftrag.krantyp);
    }
    // The request takes them.
    void lesen() { auftrag.dateien = std::make_shared<const Berichtsdateien>(jetzt()); }
    void TearDown() override {
        fs::remove_all(tmp);
        Kranradausgabetest::TearDown();
    }
    Kranbahnauftrag auftrag;
};

// The sample: contact force from its files, runway loads computed silently, every group
// printed; with a cast-iron wheel the rail term keeps nu 0.3.
TEST_F(Kranradstatiktest, BeispielUndGusseisen) {
    const auto w = statik::kranradwiderstandlesen(
        auftrag.db, torvel::core::Krantyp::einträgerUntergurtkatze, *auftrag.dateien);
    ASSERT_TRUE(w);
    EXPECT_GT(w->FRdRad, 0);
    Kranradstatikeingaben e;
    e.SR = 1250;
    e.fi2c = {1.1f, 0, 0};
    auto z = ziel();
    std::array<float, 3> fi2{}, fi3{};
    statik::Kranradstatik(auftrag, e, z, fi2, fi3);
    EXPECT_GT(fi2[0], 1);  // from the trolley record
    for (int n : {457, 47, 67}) EXPECT_TRUE(gedruckt(t(n))) << n;
    EXPECT_NE(r->findText("<  " + radzahl(w->FRdRad, "####0.0#"), true), nullptr);
    EXPECT_TRUE(fehler().empty());
    keinunendlich();

    Kranraddaten d;
    ASSERT_TRUE(
        kranradrücklesen(auftrag.pathakt, core::Krantyp::einträgerUntergurtkatze, false, d).ok());
    // Dw 200 (end carriage), bh 65 (base data), r3 5, W 55: b 55, f1 0.85, class 2 rigid f2
    // 0.85. Cast iron HBW 300 on a rail of 260: the rail governs, E 191500 with nu 0.3
    // (357.27 kN; nu 0.28 would give 361.84).
    d.radwerkstoffart = 1;
    d.hbwRad = "300";
    ASSERT_TRUE(kranradschreiben(auftrag.pathakt, d, core::Krantyp::einträgerUntergurtkatze));
    EXPECT_NEAR(statik::kranradwiderstandlesen(
                    auftrag.db, torvel::core::Krantyp::einträgerUntergurtkatze, jetzt())
                    ->FRdRad,
                handkraft(260, 200, 55, 0.3, 191500, 0.85, 0.85), 0.01);
    EXPECT_NEAR(handkraft(260, 200, 55, 0.3, 191500, 0.85, 0.85), 357.27, 0.01);
    // The record read before the change keeps the steel wheel.
    EXPECT_FLOAT_EQ(
        statik::kranradwiderstandlesen(auftrag.db, torvel::core::Krantyp::einträgerUntergurtkatze,
                                       *auftrag.dateien)
            ->FRdRad,
        w->FRdRad);
}

// Without drive data the runway loads fail: the heading, message 21 in red, one failure line
// and no combination.
TEST_F(Kranradstatiktest, OhneBahnlastenKeinNachweis) {
    fs::remove(auftrag.pathakt / "Antriebsdaten");
    Kranradstatikeingaben e;
    auto z = ziel();
    std::array<float, 3> fi2{}, fi3{};
    lesen();  // the files as the test left them
    statik::Kranradstatik(auftrag, e, z, fi2, fi3);
    EXPECT_TRUE(gedruckt(t(440)));
    const auto rote = rot();
    ASSERT_EQ(rote.size(), 1u);
    EXPECT_EQ(rote[0], common::messagetextlesen(21));
    EXPECT_FALSE(gedruckt(t(47)));
    EXPECT_EQ(fehler(), std::vector<std::string>{t(440) + ": " + t(37)});
    EXPECT_TRUE(z.nachweisnichterfüllt);
    // Message 21 went onto the page, not into a box.
    EXPECT_TRUE(dialoge.shown().empty());
}

// The samples' wheel proofs printed through the PDF printer; a copy of the sample with
// soft rails lists its failures.
TEST_F(Kranradstatiktest, BeispieleAlsPdfUndVersagendeKopie) {
    struct Beispiel {
        const char* ordner;
        int16_t krantyp;
        bool versagen;
    };
    for (const Beispiel b :
         {Beispiel{"sample", 0, false}, Beispiel{"Winkelkatzkran", 1, false},
          Beispiel{"Hängekran", 2, false}, Beispiel{"Hängekran Kragarm", 2, false},
          Beispiel{"sample", 0, true}}) {
        fs::remove_all(tmp);
        beispiel(b.ordner, b.krantyp);
        lauf = {};
        if (b.versagen) {
            Kranraddaten d;
            ASSERT_TRUE(
                kranradrücklesen(auftrag.pathakt, core::Krantyp::einträgerUntergurtkatze, false, d)
                    .ok());
            d.hbwSchiene = "20";
            ASSERT_TRUE(
                kranradschreiben(auftrag.pathakt, d, core::Krantyp::einträgerUntergurtkatze));
        }
        const fs::path pdf = tmp / "Raeder.pdf";
        common::druckersetzen(
            std::make_unique<platform::PrinterOutput>(platform::pdfPrinterName, pdf.string()));
        common::ausgabestart(297, false, fenster);
        Kranradstatikeingaben e;
        e.krantyp = torvel::core::einträgerkrantyp(b.krantyp);
        e.anzahlrad = 2;
        e.SR = 1250;
        e.fi2c = {1.1f, 0, 0};
        auto z = ziel();
        std::array<float, 3> fi2{}, fi3{};
        lesen();  // the files as the test left them
        statik::Kranradstatik(auftrag, e, z, fi2, fi3);
        statik::Katzradstatikeingaben k;
        k.krantyp = torvel::core::einträgerkrantyp(b.krantyp);
        k.fi2 = fi2;
        k.ugurtbreite = 300;
        k.acc = 0.3f;
        k.verz = 0.4f;
        statik::Katzradstatik(auftrag.db, tmp / "DATENBANK" / "Material", k, z, *auftrag.dateien);
        common::ausgabeende(false);
        ASSERT_TRUE(fs::exists(pdf)) << b.ordner;
        const std::string text = common::test::pdftext(pdf);
        for (int n : {440, 457, 47, 67, 478, 480})
            EXPECT_NE(text.find(t(n)), std::string::npos) << b.ordner << " " << n;
        for (const char* s : {"nan", "inf", "-0.00"})
            EXPECT_EQ(text.find(s), std::string::npos) << b.ordner << " " << s;
        // The suspension crane runs on guide rollers: their column and the B5 check.
        if (b.krantyp == 2) {
            EXPECT_NE(text.find(t(465)), std::string::npos);
            EXPECT_NE(text.find("B5 " + t(173)), std::string::npos);
        }
        // The short suspension crane's rollers (C45E, HBW 210, Dw 125, b 10, W 30) on the
        // runway's HBW 146: f1 = (0.15 · 10 / 30 + 0.58) / 0.7 = 0.9, f2 = 1; FRd,s = 49 · 146²
        // / 1.1 · π · 125 · 10 · (1 − 0.3²) / 210000 · 0.9 / 1000 = 14.54, below the roller's
        // 30.09 at HBW 210.
        if (std::string(b.ordner) == "Hängekran") {
            EXPECT_NE(text.find("< 14.54 ("), std::string::npos) << text;
        }
        if (b.versagen) {
            EXPECT_NE(text.find(t(49)), std::string::npos);
            EXPECT_NE(
                std::find(lauf.fehlerliste.begin(), lauf.fehlerliste.end(), t(440) + ": " + t(37)),
                lauf.fehlerliste.end());
        } else {
            // The static chapter's factors are not given here: only the crane wheels of the
            // sample (rail 260 on wheels of 210) are sure to pass.
            if (b.krantyp == 0) {
                EXPECT_EQ(std::count(lauf.fehlerliste.begin(), lauf.fehlerliste.end(),
                                     t(440) + ": " + t(37)),
                          0);
            }
        }
    }
    common::druckersetzen(nullptr);
}

}  // namespace
}  // namespace torvel::solo::test
