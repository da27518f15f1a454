// The static proof of the trolley wheels: contact force and basic wheel forces by hand, the
// trolleys that share a proof, and the printed combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/Krantyp.h"
#include "project/report/Katzradnachweis.h"
#include "solo/report/statik/Katzradstatik.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo::test {
namespace {

using statik::Katzradstatikeingaben;
using statik::Katzradwerte;

// One trolley: Dka 125, W 40, b_r 20, r3w 5, steel HBW 300 on a flange of s_R 282 (fu 470),
// class 2 with the support forced to 1. Loads [case][wheel]: own weight 10/12, hoist load
// 20/24 and 22/18.
Katzradwerte katze(const std::string& name = "EK 5t") {
    Katzradwerte w;
    Katzrad k;
    k.katzname = name;
    k.Dka = 125;
    k.radlast[1] = {0, 10, 12};
    k.radlast[2] = {0, 20, 24};
    k.radlast[3] = {0, 22, 18};
    w.räder.katzen = {k};
    w.rad.kontaktart = 0;
    w.rad.toleranzklasse = "2";
    w.rad.lagerung = 1;
    w.rad.radmass[3] = 40;
    w.rad.radmass[4] = 20;
    w.rad.radmass[5] = 5;
    w.rad.radhärte[0] = 300;
    w.sR = 282;
    return w;
}

Katzradstatikeingaben eingaben() {
    Katzradstatikeingaben e;
    e.fi2 = {1.2f, 1.2f, 1.2f};
    e.ugurtbreite = 300;
    e.katzl7[0] = 300;
    e.katzl8[0] = 400;
    e.katzl9[0] = 50;  // lever 300 - 2·50 = 200
    e.katzmasse[0] = 2000;
    e.katzlam[0] = 100;
    e.lastwert[0] = 5000;
    e.acc = 0.4f;
    e.verz = 0.5f;
    return e;
}

// f1 = (0.15·5/40 + 0.58)/0.7 = 0.8554, f2 0.9; the flange governs: (7·282)²/1.1·π·125·20·0.91
// /210000·f1·f2/1000 = 92.81 kN.
TEST(Katzradwiderstand, FlanschVonHand) {
    const double f1 = (0.15 * 0.125 + 0.58) / 0.7;
    EXPECT_NEAR(f1, 0.8554, 5e-5);
    EXPECT_NEAR(statik::katzradwiderstand(eingaben(), katze(), 0), 92.81, 0.01);
    // Angle trolley: b = rail width 50 - 2 r3 (r3 4 of the rail), f1 from r3/W = 0.1: 0.85.
    Katzradwerte w = katze();
    w.räder.breite = 50;
    w.rad.radmass[1] = 4;
    w.rad.lagerung = 0;
    Katzradstatikeingaben e = eingaben();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    const double hand =
        49.0 * 282 * 282 / 1.1 * 3.141592 * 125 * 42 * 0.91 / 210000 * 0.85 * 0.85 / 1000;
    EXPECT_NEAR(statik::katzradwiderstand(e, w, 0), hand, 0.01);
}

// Lever 200: col 3 = R1·l7·m/e/Σ1/1000, col 4 the larger hoist case, col 5 the wind
// (v3 20: q 250; load 1.2·250·4/1000 = 1.2 kN, trolley 1.5·250·2/1000 = 0.75 kN).
TEST(Katzradgrundkraefte, SpaltenVonHand) {
    Katzradstatikeingaben e = eingaben();
    e.hallenbetrieb = false;
    e.v3 = 20;
    e.calast = 1.2f;
    e.lastwindfläche = 4;
    e.cabrücke = 1.5f;
    e.katzwindfläche[0] = 2;
    float hebel = 0;
    auto T = statik::katzradgrundkräfte(e, katze(), 0, hebel);
    ASSERT_TRUE(T);
    EXPECT_EQ(hebel, 200);
    struct Zelle {
        int rad, spalte;
        double wert;
    };
    const Zelle zellen[] = {
        {1, 1, 10},
        {1, 2, 22},
        {1, 3, 10.0 * 300 * 2000 / 200 / 22 / 1000},
        {1, 4, 22.0 * 400 * 5100 / 200 / 40 / 1000},  // case 3 larger than case 2 (4.636)
        {1, 5, -0.75 * 300 * 10 / 200 / 22 - 1.2 * 400 * 22 / 200 / 40},
        {2, 3, -10.0 * 300 * 2000 / 200 / 22 / 1000},
        {2, 2, 22},
        {3, 1, 12},
        {3, 2, 24},
        {3, 4, 24.0 * 400 * 5100 / 200 / 44 / 1000},  // case 2 here (4.59 for case 3)
        {3, 5, -0.75 * 300 * 12 / 200 / 22 - 1.2 * 400 * 24 / 200 / 44},
        {4, 4, -24.0 * 400 * 5100 / 200 / 44 / 1000},
    };
    for (const Zelle& z : zellen)
        EXPECT_NEAR((*T)(z.rad, z.spalte), z.wert, 1e-5) << z.rad << " " << z.spalte;

    // L10 set: every value halved; an angle trolley ignores it and uses AbstandH.
    e.katzl10[0] = 1;
    T = statik::katzradgrundkräfte(e, katze(), 0, hebel);
    EXPECT_NEAR((*T)(3, 2), 12, 1e-6);
    Katzradwerte w = katze();
    w.räder.AbstandH = 400;
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    T = statik::katzradgrundkräfte(e, w, 0, hebel);
    EXPECT_EQ(hebel, 400);
    EXPECT_NEAR((*T)(2, 1), 12, 1e-6);
    EXPECT_NEAR((*T)(2, 3), 12.0 * 300 * 2000 / 400 / 22 / 1000, 1e-6);
    EXPECT_EQ((*T)(3, 1), 0);

    // No lever: no shares; a zero wheel-load sum with a lever gives nothing.
    e.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    e.katzl10[0] = 0;
    e.katzl9[0] = 150;
    T = statik::katzradgrundkräfte(e, katze(), 0, hebel);
    EXPECT_EQ((*T)(1, 3), 0);
    EXPECT_EQ((*T)(1, 5), 0);
    e.katzl9[0] = 50;
    w = katze();
    w.räder.katzen[0].radlast[1] = {0, 0, 0};
    EXPECT_FALSE(statik::katzradgrundkräfte(e, w, 0, hebel));
}

TEST(Katzradstatik, NachweiskatzenUndBeschleunigung) {
    Katzradwerte w = katze();
    w.räder.katzen.push_back(w.räder.katzen[0]);
    w.räder.katzen.push_back(w.räder.katzen[0]);
    for (int k = 1; k <= 2; ++k)
        for (int i = 3; i <= 5; ++i) w.rad.radmass[10 * k + i] = w.rad.radmass[i];
    EXPECT_EQ(statik::nachweiskatzen(w), (std::array<int16_t, 3>{0, 0, 0}));
    // Different W: apart for line contact, equal for point contact.
    w.rad.radmass[13] = w.rad.radmass[23] = 50;
    EXPECT_EQ(statik::nachweiskatzen(w), (std::array<int16_t, 3>{0, 1, 1}));
    w.rad.kontaktart = 1;
    EXPECT_EQ(statik::nachweiskatzen(w), (std::array<int16_t, 3>{0, 0, 0}));
    w.rad.kontaktart = 0;
    w.räder.katzen[2].katzname = "anders";
    EXPECT_EQ(statik::nachweiskatzen(w), (std::array<int16_t, 3>{0, 1, 2}));

    // acc = verz = 0: the larger drive force over the total mass.
    Katzradstatikeingaben e;
    e.fantr = 3;
    e.fbrems = 4;
    e.gesamtmasse = 7000;
    e.gesamtlastmasse = 1000;
    EXPECT_NEAR(statik::katzbeschleunigungen(e).a, 0.5, 1e-6);
    e.verz = 0.6f;
    e.acc = 0.2f;
    EXPECT_NEAR(statik::katzbeschleunigungen(e).a, 0.6, 1e-6);
}

// The record in a hall, one trolley, lever 200: the combinations in the order the chapter
// prints them (no group B, no C1 with φ2,c 0, C3 static and C7 once), and A1 +X by hand
// with fi5kr 0 (no acceleration terms): wheel 1 1.22·1.1·10 + 1.34·1.2·22 = 48.796, wheel 2
// the same (its shares only change sign), below F_Rd 92.81.
TEST(Katzradbeweis, KombinationenInDruckfolgeUndA1VonHand) {
    const statik::Katzradbeweis r = statik::katzradbeweis(eingaben(), katze());
    ASSERT_EQ(r.katzen.size(), 1u);
    ASSERT_TRUE(r.katzen[0].probe);
    const statik::Katzradprobe& p = *r.katzen[0].probe;
    EXPECT_EQ(p.hebel, 200);
    EXPECT_NEAR(p.FRd, 92.81, 0.01);
    // (group, number, sign) by the walk's numbers: C 3 and 4 the static and the dynamic test
    // load, 5 the buffers, 7 the emergency stop, 8 C7.
    std::vector<std::tuple<int, int, float>> folge;
    for (const auto& c : p.kombinationen) folge.emplace_back(c.gruppe, c.nummer, c.s);
    const std::vector<std::tuple<int, int, float>> erwartet = {
        {1, 1, 1},  {1, 1, -1}, {1, 3, 1},  {1, 3, -1}, {3, 3, 1},  {3, 4, 1},
        {3, 4, -1}, {3, 5, 1},  {3, 5, -1}, {3, 7, 1},  {3, 7, -1}, {3, 8, 1}};
    EXPECT_EQ(folge, erwartet);
    const statik::Katzradkombination& a1 = p.kombinationen[0];
    EXPECT_NEAR(a1.a, 0.4, 1e-6);
    EXPECT_NEAR(a1.tafel(1, 6), 1.22 * 1.1 * 10 + 1.34 * 1.2 * 22, 1e-4);
    EXPECT_NEAR(a1.tafel(2, 6), a1.tafel(1, 6), 1e-6);
    EXPECT_NEAR(a1.urteil.Fmax, 1.22 * 1.1 * 12 + 1.34 * 1.2 * 24, 1e-4);  // wheel 3
    EXPECT_TRUE(a1.urteil.bestanden());
    EXPECT_TRUE(r.bestanden());
}

// What fails the section: a force at F_Rd or above (a soft running surface), no F_Rd, a wheel
// lifting (a negative dead load, the force below 0), a trolley whose wheel loads sum to 0.
// A trolley without wheel hardness is not proved and fails nothing.
TEST(Katzradbeweis, WasDenAbschnittVersagenLaesst) {
    struct Fall {
        const char* name;
        void (*ändern)(Katzradwerte&);
        bool versagt, abgehoben;
    };
    const Fall fälle[] = {
        {"as shipped", [](Katzradwerte&) {}, false, false},
        {"soft flange", [](Katzradwerte& w) { w.sR = 60; }, true, false},
        {"no F_Rd", [](Katzradwerte& w) { w.räder.katzen[0].Dka = 0; }, true, false},
        {"wheel lifts",
         [](Katzradwerte& w) {
             w.räder.katzen[0].radlast[1] = {0, -60, 12};
         },
         false, true},
        {"no shares",
         [](Katzradwerte& w) {
             w.räder.katzen[0].radlast[1] = {0, 0, 0};
         },
         true, false},
        {"no wheel data", [](Katzradwerte& w) { w.rad.radhärte[0] = 0; }, false, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Katzradwerte w = katze();
        f.ändern(w);
        const statik::Katzradbeweis r = statik::katzradbeweis(eingaben(), w);
        EXPECT_EQ(r.versagt, f.versagt);
        EXPECT_EQ(r.abgehoben, f.abgehoben);
        EXPECT_EQ(r.bestanden(), !f.versagt && !f.abgehoben);
    }
}

class Katzradausgabetest : public Solodruckprobe {
  protected:
    int anzahl(const std::string& s) const {
        int n = 0;
        for (const std::string& x : r->texts()) n += x == s;
        return n;
    }
    statik::Radnachweisziel ziel() {
        statik::Radnachweisziel z;
        z.lauf = &lauf;
        return z;
    }
};

// In a hall, one trolley: no group B, no C1 (φ2,c 0), four wheel columns, each ± combination
// twice; all below 92.81 kN.
TEST_F(Katzradausgabetest, HalleEineKatze) {
    auto z = ziel();
    statik::katzradstatikausgabe(eingaben(), katze(), z);
    EXPECT_TRUE(gedruckt(t(478)));
    EXPECT_TRUE(gedruckt(t(87) + " T1 EK 5t"));
    EXPECT_FALSE(gedruckt(t(65)));
    EXPECT_FALSE(gedruckt("C1 ("));
    EXPECT_TRUE(gedruckt("A1 (" + t(22) + " + X)"));
    EXPECT_TRUE(gedruckt("A1 (" + t(22) + " - X)"));
    // A3 with verz 0.5 > acc: the brake title, against the direction.
    EXPECT_TRUE(gedruckt("A3 (" + t(23) + " - X)"));
    EXPECT_TRUE(gedruckt("C4 " + t(70) + " +X)"));
    EXPECT_TRUE(gedruckt("C4 " + t(70) + " -X)"));
    EXPECT_TRUE(gedruckt("L 2(-X)"));
    EXPECT_NE(r->findText("<  92.81", true), nullptr);
    EXPECT_TRUE(lauf.fehlerliste.empty());
    EXPECT_FALSE(z.nachweisnichterfüllt);
    keinunendlich();
}

// No lever (+X only), an angle trolley's two columns, a failing contact force with one entry,
// message 246 for a trolley without wheel hardness.
TEST_F(Katzradausgabetest, HebelNullWinkelkatzeVersagenUndOhneRaddaten) {
    Katzradstatikeingaben e = eingaben();
    e.katzl9[0] = 150;
    auto z = ziel();
    statik::katzradstatikausgabe(e, katze(), z);
    EXPECT_TRUE(gedruckt("A1 (" + t(22) + " + X)"));
    EXPECT_FALSE(gedruckt("A1 (" + t(22) + " - X)"));
    EXPECT_FALSE(gedruckt("C4 " + t(70) + " -X)"));

    r->clear();
    e = eingaben();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    Katzradwerte w = katze();
    w.räder.AbstandH = 400;
    w.räder.breite = 50;
    w.rad.radmass[1] = 4;
    w.sR = 10;  // a soft rail: every combination fails
    statik::katzradstatikausgabe(e, w, z);
    EXPECT_TRUE(gedruckt("L 2"));
    EXPECT_FALSE(gedruckt("L 2(-X)"));
    EXPECT_NE(r->findText(">  ", true), nullptr);
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{t(478) + ": " + t(37)});
    EXPECT_TRUE(z.nachweisnichterfüllt);

    r->clear();
    w = katze();
    w.rad.radhärte[0] = 0;
    statik::katzradstatikausgabe(eingaben(), w, z);
    EXPECT_TRUE(gedruckt(common::messagetextlesen(246)));
    EXPECT_FALSE(gedruckt(t(47)));
}

// Two equal trolleys: one proof under both headings.
TEST_F(Katzradausgabetest, ZweiGleicheKatzen) {
    Katzradwerte w = katze();
    w.räder.katzen.push_back(w.räder.katzen[0]);
    for (int i = 3; i <= 5; ++i) w.rad.radmass[10 + i] = w.rad.radmass[i];
    w.rad.radhärte[1] = 300;
    auto z = ziel();
    statik::katzradstatikausgabe(eingaben(), w, z);
    EXPECT_TRUE(gedruckt(t(87) + " T2 EK 5t"));
    EXPECT_EQ(anzahl(t(47)), 1);
}

}  // namespace
}  // namespace torvel::solo::test
