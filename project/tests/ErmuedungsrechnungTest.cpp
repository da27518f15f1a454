#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "project/compute/Ermuedungsrechnung.h"
#include "project/compute/Spannungsverlauf.h"

using namespace torvel::project;
namespace core = torvel::core;

namespace {

double hoch3(double v) { return v * v * v; }

void erwarteRelativ(double ist, double soll, const char* was) {
    EXPECT_NEAR(ist, soll, 2e-5 * std::fabs(soll) + 1e-9) << was;
}

}  // namespace

TEST(Einflussformeln, HandValues) {
    // Mid-span moment: F·L/4 at mid-span by either form, 0 at the supports.
    EXPECT_FLOAT_EQ(mittenmoment(40, 10000, 10000), 40.0f * 20000 / 4);
    EXPECT_FLOAT_EQ(mittenmoment(40, 0, 10000), 0);
    EXPECT_FLOAT_EQ(mittenmoment(40, 20000, 10000), 0);
    EXPECT_FLOAT_EQ(mittenmoment(40, 15000, 10000), 40.0f * 5000 / 2);

    struct Fall {
        const char* name;
        std::function<void(float&)> aufruf;
        double soll;
    };
    const std::vector<Fall> fälle{
        // M = 50·3000/2 kN·mm, Δ = 1000·M·0.2·1e-6 = 15; φ 0.8 like 1.2
        {"dynamisch 1.2",
         [](float& D) { schwingbreitedynamisch(3000, 2, 10000, 50, D, 1.2f, 1e-6f); },
         2 * hoch3(15)},
        {"dynamisch 0.8",
         [](float& D) { schwingbreitedynamisch(3000, 2, 10000, 50, D, 0.8f, 1e-6f); },
         2 * hoch3(15)},
        {"dynamisch 1", [](float& D) { schwingbreitedynamisch(3000, 2, 10000, 50, D, 1, 1e-6f); },
         0},
        // 1000·(2e-6·0.5/9.81)·100·5000/2 + 0.5·40
        {"beschleunigung",
         [](float& D) {
             schwingbreitebeschleunigung(5000, 1, 10000, 100, 40, D, 0.2f, 0.3f, 2e-6f);
         },
         hoch3(250.0 / 9.81 + 20)},
        // 100 at mid-span less 40 at 4000
        {"leerkatze", [](float& D) { schwingbreiteleerkatze(4000, 1, 10000, 20, D, 1e-6f); },
         hoch3(60)},
        {"leerkatze mitte", [](float& D) { schwingbreiteleerkatze(10000, 1, 10000, 20, D, 1e-6f); },
         0},
        {"trägermasse", [](float& D) { schwingbreiteträgermasse(0.5f, 40, 0.2f, 0.3f, D); },
         0.5 * hoch3(20)},
        {"trägermasse ruhig", [](float& D) { schwingbreiteträgermasse(1, 40, 0, 0, D); }, 0},
        // right of mid-span: M = −30·(10000 − 6000)
        {"lastabwurf", [](float& D) { schwingbreitelastabwurf(12000, 1, 10000, 30, D, -1, 1e-6f); },
         hoch3(120)},
        // levers L − p: max 16000·(10 + 48), min 4000·10
        {"auflager links",
         [](float& D) {
             schwingbreite1(10, 40, 1.2f, 1.1f, {4000, 16000, 8000, 1}, 20000, 0, D);
         },
         hoch3(16000.0 * 58 / 20000 - 4000.0 * 10 / 20000)},
        // all positions equal, φ 1: the payload's share of the reaction
        {"auflager rechts",
         [](float& D) {
             schwingbreite2(10, 40, 1, 1, {6000, 6000, 6000, 2}, 20000, 500, D);
         },
         2 * hoch3(40.0 * 5500 / 20000)},
    };
    for (const auto& f : fälle) {
        float D = 0;
        f.aufruf(D);
        erwarteRelativ(D, f.soll, f.name);
    }

    // No cycles: nothing added anywhere.
    float D = 7;
    schwingbreitedynamisch(3000, 0, 10000, 50, D, 1.5f, 1e-6f);
    schwingbreitebeschleunigung(3000, 0, 10000, 50, 40, D, 1, 1, 1e-6f);
    schwingbreiteleerkatze(3000, 0, 10000, 50, D, 1e-6f);
    schwingbreiteträgermasse(0, 40, 1, 1, D);
    schwingbreitelastabwurf(3000, 0, 10000, 50, D, -1, 1e-6f);
    schwingbreite1(10, 40, 1.2f, 1.1f, {4000, 16000, 8000, 0}, 20000, 0, D);
    schwingbreite2(10, 40, 1.2f, 1.1f, {4000, 16000, 8000, 0}, 20000, 0, D);
    for (int fall = 1; fall <= 9; ++fall)
        schwingbreitefall(fall, Falldaten{.G = 20, .Q = 60, .GQ = 80, .x = 10000, .kv = 1e-6f},
                          {3000, 3000, 3000, 0}, D);
    EXPECT_FLOAT_EQ(D, 7);
}

// G 20, Q 60, kv 1e-6, kh 2e-6, cm 10, x 10000: S(F, a) = F·a/2000, H(F, α, a) = α·F·a/9810,
// C(α) = 10·α; the empty-trolley range at q2 is 100 − M(20, q2)/1000.
TEST(Spannungsfaelle, EachCaseAgainstHandValues) {
    const Falldaten basis{.G = 20,
                          .Q = 60,
                          .GQ = 80,
                          .cm = 10,
                          .x = 10000,
                          .kv = 1e-6f,
                          .kh = 2e-6f,
                          .phi2 = 1.2f,
                          .phi3 = 0,
                          .phi5e = 1.1f,
                          .acc = 0.3f,
                          .verz = 0.4f,
                          .überlagert = false,
                          .sa = 20000,
                          .P = 0};
    auto mit = [&](auto änderung) {
        Falldaten f = basis;
        änderung(f);
        return f;
    };
    const double H04_60_7000 = 0.4 * 60 * 7000 / 9810.0;
    struct Fall {
        const char* name;
        int fall;
        Falldaten f;
        Fahrtwerte q;
        double soll;
    };
    const std::vector<Fall> fälle{
        // all at 3000, no separate deceleration: S_max = 30 + 99 + H(80, 0.4, 3000)
        {"1 gleich",
         1,
         mit([](Falldaten& f) { f.sa = 0; }),
         {3000, 3000, 3000, 2},
         2 * (hoch3(99 + 0.4 * 80 * 3000 / 9810.0) + hoch3(70) + hoch3(4))},
        // S_min 40, S_max = S_mid(GQ) 400, empty trolley at 14000 right: 100 − 60
        {"2", 2, basis, {4000, 14000, 12000, 1}, hoch3(360) + hoch3(40) + hoch3(4)},
        // superimposed: lifting cycle 1000·60·2000·0.2·1e-6 = 24
        {"2 überlagert",
         2,
         mit([](Falldaten& f) { f.überlagert = true; }),
         {4000, 14000, 12000, 1},
         hoch3(360) + hoch3(24) + hoch3(40) + hoch3(4)},
        // S_min 20 − 3, S_max 80 + 288 + H(80, 0.3, 8000)
        {"3",
         3,
         basis,
         {8000, 2000, 5000, 1},
         hoch3(368 + 0.3 * 80 * 8000 / 9810.0 - 17) + hoch3(80) + hoch3(4)},
        // a loaded travel of 6000 beyond s_a adds the deceleration cycle at 2000
        {"3 verzögert",
         3,
         mit([](Falldaten& f) { f.sa = 1000; }),
         {8000, 2000, 5000, 1},
         hoch3(368 + 0.3 * 80 * 8000 / 9810.0 - 17) + hoch3(80.0 * 1000 * 0.8e-3 / 9.81 + 4) +
             hoch3(80) + hoch3(4)},
        // S_min 20; S_max 60 + 198 + H(60, 0.4, 6000); girder mass (0.3 + 0.4)·10
        {"4",
         4,
         basis,
         {2000, 6000, 15000, 1},
         hoch3(258 + 0.4 * 60 * 6000 / 9810.0 - 20) + hoch3(40) + hoch3(7)},
        // 2x − q3 = 5000 < 5500: empty trolley at the empty end, 50 − 3
        {"4 leerende",
         4,
         basis,
         {5500, 6000, 15000, 1},
         hoch3(258 + 0.4 * 60 * 6000 / 9810.0 - 47) + hoch3(40) + hoch3(7)},
        // S_min S(G, 3000) = 30, S_max 400, empty trolley at 13000: 100 − 70
        {"5", 5, basis, {3000, 13000, 8000, 1}, hoch3(370) + hoch3(30) + hoch3(7)},
        // P3: two inertia cycles 1000·80·3500·0.7·2e-6/9.81 + 7; release 60·3500/1000
        {"5 P3 abwurf",
         5,
         mit([](Falldaten& f) {
             f.P = 3;
             f.phi3 = -1;
         }),
         {3000, 13000, 8000, 1},
         2 * hoch3(392 / 9.81 + 7) + hoch3(210) + hoch3(370) + hoch3(30) + hoch3(7)},
        // S_min 20 − 3, S_max 60 + 216 + H(80, 0.3, 6000); girder mass 0.3·10
        {"6",
         6,
         basis,
         {6000, 2000, 14000, 1},
         hoch3(276 + 0.3 * 80 * 6000 / 9810.0 - 17) + hoch3(80) + hoch3(3)},
        // S_min 30, S_max S(80, 7000) + H(60, 0.4, 7000) + S(6, 7000)
        {"7", 7, basis, {3000, 7000, 5000, 1}, hoch3(280 + H04_60_7000 + 21 - 30) + hoch3(3)},
        // end candidate right of mid-span (9500): 10 + 398.5 + H(60, 0.4, 9500) beats 400
        {"8",
         8,
         basis,
         {3000, 10500, 16000, 1},
         hoch3(408.5 + 0.4 * 60 * 9500 / 9810.0 - 30) + hoch3(3)},
        // all equal and no travel accelerations: only S(φ2·Q, 3000) = 108
        {"9 gleich",
         9,
         mit([](Falldaten& f) {
             f.acc = 0;
             f.verz = 0;
         }),
         {3000, 3000, 3000, 1},
         hoch3(108)},
    };
    for (const auto& f : fälle) {
        ASSERT_TRUE(fallgilt(f.fall, f.q, 10000)) << f.name;
        float D = 0;
        schwingbreitefall(f.fall, f.f, f.q, D);
        erwarteRelativ(D, f.soll, f.name);
    }
}

TEST(Spannungsfaelle, ConditionsOnCommonBounds) {
    const Fahrtwerte gleich{3000, 3000, 3000, 1};
    std::vector<int> gelten;
    for (int fall = 1; fall <= 9; ++fall)
        if (fallgilt(fall, gleich, 10000)) gelten.push_back(fall);
    EXPECT_EQ(gelten, (std::vector<int>{1, 3, 7, 9}));
    EXPECT_TRUE(fallgilt(5, {3000, 10000, 10000, 1}, 10000));
    EXPECT_TRUE(fallgilt(8, {3000, 10000, 10000, 1}, 10000));
    EXPECT_FALSE(fallgilt(4, {3000, 10000, 12000, 1}, 10000));
}

TEST(Kranlage, SupportsByProgramAndType) {
    using core::Krantyp;
    struct Fall {
        Trägerbauart bauart;
        Krantyp krantyp;
        float L, a0, aR;
        bool voll, asymm;
    };
    const Fall fälle[] = {
        {Trägerbauart::zweiträger, Krantyp::zweiträger, 20000, 0, 0, true, false},
        {Trägerbauart::zweiträger, Krantyp::zweiträgerHängekran, 18800, 500, 700, false, false},
        {Trägerbauart::zweiträger, Krantyp::zweiträgerKopfträgerUnten, 20000, 0, 0, false, false},
        {Trägerbauart::einträger, Krantyp::einträgerUntergurtkatze, 20000, 500, 0, false, true},
        {Trägerbauart::einträger, Krantyp::einträgerWinkelkatze, 20000, 0, 0, true, false},
        {Trägerbauart::einträger, Krantyp::einträgerHängekran, 18800, 500, 700, false, false},
        // The single girder before base data: both overhangs, nothing more.
        {Trägerbauart::einträger, Krantyp::keiner, 20000, 500, 700, false, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(static_cast<int>(f.krantyp));
        const Kranlage k = kranlage(f.bauart, f.krantyp, 20000, 500, 700);
        EXPECT_FLOAT_EQ(k.L, f.L);
        EXPECT_FLOAT_EQ(k.a0, f.a0);
        EXPECT_FLOAT_EQ(k.aR, f.aR);
        EXPECT_EQ(k.volleRadlast, f.voll);
        EXPECT_EQ(k.ktAsymm, f.asymm);
    }
}

namespace {

// One trolley: 2000 kg, device 200 kg, load value 1000, wheels 2000 apart; loaded at the start
// end (1000/3000), at the far end (17000/19000) and at mid-span (9000/11000).
Katzwerte1 katze() {
    Katzwerte1 k;
    k.katzmasse = 2000;
    k.katzlam = 200;
    k.lastwert = 1000;
    k.fi2 = 1.2f;
    k.fi3 = 0;
    k.fi5e = 1.1f;
    k.radort = {{{1000, 3000}, {17000, 19000}, {9000, 11000}}};
    return k;
}

Ermuedungseingaben eingaben(Trägerbauart bauart) {
    Ermuedungseingaben e;
    e.bauart = bauart;
    // Type 1 of each program: the double girder on four wheels, the angle trolley's girder.
    e.krantyp = bauart == Trägerbauart::zweiträger ? core::Krantyp::zweiträger
                                                   : core::Krantyp::einträgerWinkelkatze;
    e.span = 20000;
    e.anzahlkatzen = 1;
    e.katzen[0] = katze();
    e.metergewicht = 5;
    e.kv = 1e-6f;
    e.kh = 2e-6f;
    e.tragfähigkeit = 10;
    e.arbeitsspiele = 400;
    e.kQ = 0.5f;
    e.kranweg = 10;
    e.vmax = 80;
    e.vmaxka = 20;
    e.acc = 0.3f;
    e.verz = 0.4f;
    e.fahrten[0] = {{5000, 15000, 5000, 3}};
    return e;
}

}  // namespace

TEST(Ermuedungsrechnung, DoubleGirderOneTrolleyAgainstHand) {
    const auto e = eingaben(Trägerbauart::zweiträger);
    const auto erg = rechnetragwerksmwerte(e);
    ASSERT_EQ(erg.fehler, Ermuedungsfehler::keiner);

    // One girder: G = 2200·9.81/1000/2, Q = 0.5^(1/3)·10/2 (load value within 1 % of 10 kN).
    const double G = 2200 * 9.81 / 1000 / 2, Q = std::cbrt(0.5) * 10 / 2;
    const double gw = G / 2, fw = (G + Q) / 2;
    // One row a day, so n = N = 400. Wheel 1 runs 4000..14000, wheel 2 6000..16000 (Δ 400).
    ASSERT_EQ(erg.summen.R.size(), 49u);
    for (int i = 1; i <= 49; ++i) {
        const int räder = (i >= 11 && i <= 34) + (i >= 16 && i <= 39);
        erwarteRelativ(erg.summen.R[i - 1], räder * (hoch3(fw) + hoch3(gw)) * 400, "R");
    }
    // Schienenlast: F_max = (1000·1.2/100 + 4·gw)/4.
    const double Fmax = (12 + 4 * gw) / 4;
    ASSERT_TRUE(erg.sm[1]);
    erwarteRelativ(*erg.sm[1], 2 * (hoch3(fw) + hoch3(gw)) * 400 / hoch3(Fmax) / 2000, "Schiene");

    // Kopf: left reaction spans from G at 15000 with the lifted load to G at 5000.
    const double DA = 400 * hoch3(15000 * (G + 1.2 * Q) / 20000 - 5000 * G / 20000);
    erwarteRelativ(erg.summen.DA, DA, "D_A");
    const double DB = 400 * hoch3(15000 * (G + 1.1 * Q) / 20000 - 5000 * G / 20000);
    erwarteRelativ(erg.summen.DB, DB, "D_B");
    // Centres 2000 and 18000: ΔR = (F·18000/20000 − G'·2000/20000)/1000/2 at both ends.
    const double F = 1200 * 9.81 * 1.2 + 2000 * 9.81, Gs = 2200 * 9.81;
    const double dR = (F * 0.9 - Gs * 0.1) / 1000 / 2;
    ASSERT_TRUE(erg.sm[2]);
    erwarteRelativ(*erg.sm[2], DA / hoch3(dR) / 2000, "Kopf");

    // Mitte: η(10000) = 5000 loaded, η(2000) = 1000 empty; cm = 20000²·(5/9.81)/8·2e-6.
    const double cm = 4e8 * (5 / 9.81) / 8 * 2e-6;
    const double sv = 1200 * 9.81 * 1.2 * 5000 * 1e-6 + 2000 * 9.81 * 5000 * 1e-6;
    const double sh = 1200 * 0.3 * 5000 * 2e-6;
    const double smax = cm * 0.3 + (sv + sh) / 2;
    const double smin = (2200 * 9.81 * 1000 * 1e-6 - 1000 * 2200 * 0.4 * 2e-6) / 2 -
                        4e8 * (5 / 9.81 * 0.4) / 8 * 2e-6;
    ASSERT_TRUE(erg.sm[0]);
    EXPECT_GT(erg.summen.DM, 0);
    erwarteRelativ(*erg.sm[0], erg.summen.DM / hoch3(smax - smin) / 2000, "Mitte");
}

TEST(Ermuedungsrechnung, SingleGirderOneTrolleyAgainstHand) {
    auto e = eingaben(Trägerbauart::einträger);
    const auto erg = rechnetragwerksmwerte(e);
    ASSERT_EQ(erg.fehler, Ermuedungsfehler::keiner);

    // The whole load on one girder; angle trolley: full wheel force; 100 points, Δ = 20000/101.
    const double G = 2200 * 9.81 / 1000, Q = std::cbrt(0.5) * 10;
    const double r = G / 2, R = (G + Q) / 2;
    ASSERT_EQ(erg.summen.R.size(), 100u);
    // Wheel 1 runs 4000..14000 (points 21..70), wheel 2 6000..16000 (points 31..80).
    for (int j = 1; j <= 100; ++j) {
        const int räder = (j >= 21 && j <= 70) + (j >= 31 && j <= 80);
        erwarteRelativ(erg.summen.R[j - 1], räder * (hoch3(R) + hoch3(r)) * 400, "S");
    }
    const double Fref = 0.5 * (12 + 2 * r);
    ASSERT_TRUE(erg.sm[1]);
    erwarteRelativ(*erg.sm[1], 2 * (hoch3(R) + hoch3(r)) * 400 / hoch3(Fref) / 2000, "Schiene");

    const double DA = 400 * hoch3(15000 * (G + 1.2 * Q) / 20000 - 5000 * G / 20000);
    const double F = 1200 * 9.81 * 1.2 + 2000 * 9.81, Gs = 2200 * 9.81;
    const double dR = (F * 0.9 - Gs * 0.1) / 1000;
    ASSERT_TRUE(erg.sm[2]);
    erwarteRelativ(*erg.sm[2], DA / hoch3(dR) / 2000, "Kopf");

    const double cm = 4e8 * (5 / 9.81) / 8 * 2e-6;
    const double smax = 1200 * 9.81 * 1.2 * 5000 * 1e-6 + 2000 * 9.81 * 5000 * 1e-6 +
                        1200 * 0.3 * 5000 * 2e-6 + cm * 0.3;
    const double smin =
        2200 * 9.81 * 1000 * 1e-6 - 1000 * 2200 * 0.4 * 2e-6 - 4e8 * (5 / 9.81 * 0.4) / 8 * 2e-6;
    ASSERT_TRUE(erg.sm[0]);
    erwarteRelativ(*erg.sm[0], erg.summen.DM / hoch3(smax - smin) / 2000, "Mitte");

    // Split wheel loads with two rail wheels a wheel: 2·(R/4)³ a passage and F_ref over 8.
    e.krantyp = core::Krantyp::einträgerUntergurtkatze;
    e.katzen[0].katzLa = 1;
    const auto geteilt = rechnetragwerksmwerte(e);
    erwarteRelativ(geteilt.summen.R[40], 2 * 2 * (hoch3(R / 4) + hoch3(r / 4)) * 400, "S geteilt");
    erwarteRelativ(*geteilt.sm[1],
                   2 * 2 * (hoch3(R / 4) + hoch3(r / 4)) * 400 / hoch3((12 + 2 * r) / 8) / 2000,
                   "Schiene geteilt");
}

TEST(Ermuedungsrechnung, WheelsStandingStillUseTheFallback) {
    // No wheel moves: every R stays 0 and R_max = fw³·N.
    auto e = eingaben(Trägerbauart::zweiträger);
    e.fahrten[0] = {{6000, 6000, 6000, 1}};
    const auto erg = rechnetragwerksmwerte(e);
    const double G = 2200 * 9.81 / 1000 / 2, Q = std::cbrt(0.5) * 10 / 2;
    const double fw = (G + Q) / 2, gw = G / 2;
    ASSERT_TRUE(erg.sm[1]);
    erwarteRelativ(*erg.sm[1], hoch3(fw) * 400 / hoch3((12 + 4 * gw) / 4) / 2000, "Schiene");
    // The lifted load still spans the support reactions.
    EXPECT_GT(erg.summen.DA, 0);
}

TEST(Ermuedungsrechnung, EquivalentPayloads) {
    auto e = eingaben(Trägerbauart::einträger);
    // Load value 2000 far from the capacity of 25: steps up to 20 kN count.
    e.tragfähigkeit = 25;
    e.katzen[0].lastwert = 2000;
    e.kollektiv = {{10, 50}, {20, 50}, {30, 10}};
    EXPECT_NEAR(kombinationen(e)[0].Q, std::cbrt(4500.0), 1e-3);
    e.bauart = Trägerbauart::zweiträger;
    EXPECT_NEAR(kombinationen(e)[0].Q, std::cbrt(4500.0) / 2, 1e-3);

    // Within 1 % of the capacity the spectrum is not used.
    e.tragfähigkeit = 20.1f;
    e.kQ = 0.5f;
    EXPECT_NEAR(kombinationen(e)[0].Q, std::cbrt(0.5) * 20 / 2, 1e-4);

    // Two trolleys: "1+2" takes the steps from 15 to 25 kN.
    e.bauart = Trägerbauart::einträger;
    e.anzahlkatzen = 2;
    e.katzen[0].lastwert = 1000;
    e.katzen[1] = katze();
    e.katzen[1].lastwert = 1500;
    e.kollektiv = {{10, 50}, {20, 30}, {25, 20}};
    const auto k = kombinationen(e);
    EXPECT_NEAR(k[3].Q, std::cbrt(11050.0), 1e-3);
    EXPECT_NEAR(k[3].fw, (k[3].G + k[3].Q) / 4, 1e-4);
    EXPECT_NEAR(k[0].Q, 10, 1e-4);  // only the 10 kN step
    // A step at the larger single load counts for that trolley and for the pair.
    e.kollektiv = {{15, 100}};
    const auto k15 = kombinationen(e);
    EXPECT_NEAR(k15[1].Q, 15, 1e-4);
    EXPECT_NEAR(k15[3].Q, 15, 1e-4);
    EXPECT_FLOAT_EQ(k15[0].Q, 0);  // no step within reach: no payload, not 0/0

    // An empty spectrum: the loaded weights are the dead weights.
    e.kollektiv.clear();
    for (const auto& c : kombinationen(e)) {
        EXPECT_FLOAT_EQ(c.Q, 0);
        EXPECT_FLOAT_EQ(c.fw, c.gw);
    }
}

TEST(Ermuedungsrechnung, CombinationsOfThreeTrolleys) {
    auto e = eingaben(Trägerbauart::zweiträger);
    e.anzahlkatzen = 3;
    e.katzen[1] = katze();
    e.katzen[2] = katze();
    e.katzen[0].radort[0] = {1000, 3000};
    e.katzen[1].radort[0] = {5000, 6000};
    e.katzen[2].radort[0] = {9000, 12000};
    e.katzen[0].fi2 = 1.1f;
    e.katzen[1].fi2 = 1.3f;
    e.katzen[2].fi3 = -0.5f;
    const auto k = kombinationen(e);
    struct Fall {
        int c;
        std::array<float, 6> d;
    };
    const Fall fälle[] = {
        {0, {-1000, 1000, 0, 0, 0, 0}},
        {2, {-1500, 1500, 0, 0, 0, 0}},
        {3, {-3000, -1000, 1000, 2000, 0, 0}},         // reference 4000
        {4, {-2500, -1500, 1500, 4500, 0, 0}},         // reference 7500
        {5, {-5500, -3500, -1500, -500, 2500, 5500}},  // reference 6500
    };
    for (const auto& f : fälle)
        for (int r = 0; r < 6; ++r) EXPECT_FLOAT_EQ(k[f.c].d[r], f.d[r]) << f.c << " " << r;
    EXPECT_FLOAT_EQ(k[3].phi2, 1.3f);
    EXPECT_FLOAT_EQ(k[4].phi3, 0);
    EXPECT_FLOAT_EQ(k[2].phi3, -0.5f);
    EXPECT_NEAR(k[5].G, 3 * 2200 * 9.81 / 1000 / 2, 1e-4);
    EXPECT_NEAR(k[5].gw, k[5].G / 6, 1e-5);
}

TEST(Ermuedungsrechnung, TwoTrolleysPassOverCombinationsThreeAndFive) {
    auto e = eingaben(Trägerbauart::zweiträger);
    e.anzahlkatzen = 2;
    e.katzen[1] = katze();
    const auto ohne = rechnetragwerksmwerte(e);
    e.fahrten[2] = {{2000, 18000, 2000, 5}};
    e.fahrten[4] = {{2000, 18000, 2000, 5}};
    const auto mit = rechnetragwerksmwerte(e);
    EXPECT_EQ(ohne.summen.DM, mit.summen.DM);
    EXPECT_EQ(ohne.summen.R, mit.summen.R);
    e.fahrten[5] = {{2000, 18000, 2000, 5}};
    EXPECT_NE(rechnetragwerksmwerte(e).summen.DM, ohne.summen.DM);
}

TEST(Ermuedungsrechnung, DegenerateInputsGiveDefinedResults) {
    auto leer = eingaben(Trägerbauart::zweiträger);
    leer.fahrten[0].clear();
    EXPECT_EQ(rechnetragwerksmwerte(leer).fehler, Ermuedungsfehler::nichtszurechnen);

    auto stehend = eingaben(Trägerbauart::zweiträger);
    stehend.vmax = 0;
    EXPECT_EQ(rechnetragwerksmwerte(stehend).fehler, Ermuedungsfehler::kranfahrgeschwindigkeit);

    for (auto bauart : {Trägerbauart::zweiträger, Trägerbauart::einträger}) {
        auto kurz = eingaben(bauart);
        kurz.span = 0;
        EXPECT_EQ(rechnetragwerksmwerte(kurz).fehler, Ermuedungsfehler::stützweite);
        auto hänge = eingaben(bauart);
        hänge.krantyp = bauart == Trägerbauart::zweiträger ? core::Krantyp::zweiträgerHängekran
                                                           : core::Krantyp::einträgerHängekran;
        hänge.c1 = hänge.c2 = 10000;
        EXPECT_EQ(rechnetragwerksmwerte(hänge).fehler, Ermuedungsfehler::stützweite);
    }

    // Trolley records without masses or loads: no reference range, no value, no NaN.
    auto nichts = eingaben(Trägerbauart::zweiträger);
    nichts.katzen[0] = Katzwerte1{};
    nichts.metergewicht = 0;
    const auto erg = rechnetragwerksmwerte(nichts);
    EXPECT_EQ(erg.fehler, Ermuedungsfehler::keiner);
    for (const auto& s : erg.sm) EXPECT_FALSE(s.has_value());

    // Cycles of 0 a day: nothing counted, finite values.
    auto ruhig = eingaben(Trägerbauart::einträger);
    ruhig.fahrten[0] = {{5000, 15000, 5000, 0}};
    const auto r = rechnetragwerksmwerte(ruhig);
    for (const auto& s : r.sm) {
        if (s) {
            EXPECT_TRUE(std::isfinite(*s));
        }
    }
    EXPECT_FLOAT_EQ(r.summen.DM, 0);
}

TEST(Ermuedungsrechnung, SmTexts) {
    EXPECT_EQ(smtext(Trägerbauart::einträger, 0.0123f), "0.01230");
    EXPECT_EQ(smtext(Trägerbauart::zweiträger, 0.0123f), "0.012300");
    EXPECT_EQ(smtext(Trägerbauart::zweiträger, 2.5f), "2.500000");
}

TEST(Ermuedungsrechnung, OverhangsOfSuspensionCranes) {
    // Single-girder suspension crane: supports 18800 apart, 500 from the start end.
    auto e = eingaben(Trägerbauart::einträger);
    e.krantyp = core::Krantyp::einträgerHängekran;
    e.c1 = 500;
    e.c2 = 700;
    const auto erg = rechnetragwerksmwerte(e);
    ASSERT_EQ(erg.fehler, Ermuedungsfehler::keiner);
    const double F = 1200 * 9.81 * 1.2 + 2000 * 9.81, Gs = 2200 * 9.81;
    // Levers from the supports: centres 2000 and 18000 with the overhang 500.
    const double dR1 = (F * 17300 / 18800 - Gs * 1300 / 18800) / 1000;
    const double dR2 = (F * 17500 / 18800 - Gs * 1500 / 18800) / 1000;
    const double sK = std::max(erg.summen.DA / hoch3(dR1), erg.summen.DB / hoch3(dR2)) / 2000;
    ASSERT_TRUE(erg.sm[2]);
    erwarteRelativ(*erg.sm[2], sK, "Kopf");
    // Left reaction of the row measured from the first support: lever 18800 − p + 500.
    const double G = 2200 * 9.81 / 1000, Q = std::cbrt(0.5) * 10;
    erwarteRelativ(erg.summen.DA, 400 * hoch3((14300 * (G + 1.2 * Q) - 4300 * G) / 18800), "D_A");
    // Mid-span 9400: η(10000) = 4400 loaded, η(1500) = 750 empty.
    const double cm = 18800.0 * 18800 * (5 / 9.81) / 8 * 2e-6;
    const double smax = 1200 * 9.81 * 1.2 * 4400 * 1e-6 + 2000 * 9.81 * 4400 * 1e-6 +
                        1200 * 0.3 * 4400 * 2e-6 + cm * 0.3;
    const double smin =
        2200 * 9.81 * 750 * 1e-6 - 750 * 2200 * 0.4 * 2e-6 - 4e8 * (5 / 9.81 * 0.4) / 8 * 2e-6;
    ASSERT_TRUE(erg.sm[0]);
    erwarteRelativ(*erg.sm[0], erg.summen.DM / hoch3(smax - smin) / 2000, "Mitte");
    // Half wheel forces on the rail, reference force over 4.
    const double r = G / 2, R = (G + Q) / 2;
    erwarteRelativ(erg.summen.R[40], 2 * (hoch3(R / 2) + hoch3(r / 2)) * 400, "S");

    // Double-girder type 3: the reactions keep the full span and no overhang.
    auto d = eingaben(Trägerbauart::zweiträger);
    d.krantyp = core::Krantyp::zweiträgerHängekran;
    d.c1 = 500;
    d.c2 = 700;
    const auto dz = rechnetragwerksmwerte(d);
    const double dR = (F * 0.9 - Gs * 0.1) / 1000 / 2;
    ASSERT_TRUE(dz.sm[2]);
    erwarteRelativ(*dz.sm[2], std::max(dz.summen.DA, dz.summen.DB) / hoch3(dR) / 2000, "Kopf");
    const double Gd = G / 2, Qd = Q / 2;
    erwarteRelativ(dz.summen.DA, 400 * hoch3((14300 * (Gd + 1.2 * Qd) - 4300 * Gd) / 18800), "D_A");
    // katzLa of trolley 1 set: a quarter of the wheel force a passage.
    d.katzen[0].katzLa = 1;
    const auto viertel = rechnetragwerksmwerte(d);
    erwarteRelativ(viertel.summen.R[20], 2 * (hoch3((Gd + Qd) / 2 / 4) + hoch3(Gd / 2 / 4)) * 400,
                   "R viertel");
}
