#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/SeqText.h"
#include "project/compute/Anschlussschrauben.h"

using namespace torvel::project;

namespace {

// Relative tolerance for values worked by hand to five or six digits.
void nahe(float ist, double soll, const char* was) {
    EXPECT_NEAR(ist, soll, std::fabs(soll) * 2e-5 + 1e-6) << was;
}

// Variant A with nut, M20, dh 22, dw 30, L2 20, Lk 40, Tc 18, TI 18, tw 2.
Schraubenmaße m20() {
    Schraubenmaße m;
    m.d = 20, m.dh = 22, m.dw = 30, m.L2 = 20, m.Lk = 40, m.Tc = 18, m.TI = 18, m.tw = 2;
    return m;
}

// The variant A bolt with its lists, preload and four bolt rows.
Schraubeneingaben eingaben(const char* güte, const char* vorlast, float FV) {
    Schraubeneingaben e;
    e.maße = m20();
    e.güte = güte;
    e.vorlast = vorlast;
    e.lasteinleitung = "1 Mittig";
    e.FV = FV;
    e.nb = 4;
    return e;
}

}  // namespace

TEST(Anschlussschrauben, StressAreaBySizeWholePart) {
    const struct {
        float m, fläche;
    } fälle[] = {{20, 245}, {20.9f, 245}, {27, 459}, {12, 84.3f}, {36, 817},
                 {13, 0},   {10, 0},      {39, 0},   {0, 0}};
    for (const auto& f : fälle) EXPECT_EQ(sucheSpannungsquerschnitt(f.m), f.fläche) << f.m;
}

TEST(Anschlussschrauben, SubstituteAreaByHand) {
    // x = (30·40 / 70²)^(1/3) = 0.244898^(1/3) = 0.625644; (x + 1)² − 1 = 1.642719;
    // 0.785398·(900 − 484) = 326.7256; 0.392699·30·40·1.642719 = 774.1150; sum 1100.84.
    nahe(*rechneersatzquerschnitt(30, 22, 40), 1100.8407, "lk 40");
    // lk 0: only (π/4)(dw² − dh²) = 0.785398·416 = 326.7256.
    nahe(*rechneersatzquerschnitt(30, 22, 0), 326.72557, "lk 0");
    // An empty bolt row has no cone: dw + lk must be above 0.
    EXPECT_FALSE(rechneersatzquerschnitt(0, 0, 0));
    EXPECT_FALSE(rechneersatzquerschnitt(20, 22, -25));
}

TEST(Anschlussschrauben, VariantAStiffnessAndLoadFactorByHand) {
    // cS = 206100 / (4·(40 − 20 + 16) / (3.141592·400) + (20 + 10) / 245)
    //    = 206100 / (0.1145916 + 0.1224490) = 206100 / 0.2370406 = 869471;
    // A = Aers(30, 22, 40) = 1100.84; cP = 1100.84·206100 / 40 = 5672082;
    // Φn = 1 · 869471 / (869471 + 5672082) = 0.132915.
    const auto s = rechneschraubensteifigkeit(m20(), 2, false, 1);
    ASSERT_TRUE(s.ok());
    nahe(s.werte.cS, 869471.4, "cS");
    nahe(s.werte.A, 1100.8407, "A");
    nahe(s.werte.cP, 5672081.5, "cP");
    nahe(s.werte.phin, 0.1329151, "phin");
    // Φn grows with the load-introduction factor; a threaded hole takes the same cone in
    // every variant, so B and C with a thread equal A.
    nahe(rechneschraubensteifigkeit(m20(), 2, false, 0.5f).werte.phin, 0.0664576, "n 0.5");
    for (int16_t variante : {1, 3}) {
        Schraubenmaße m = m20();
        m.dS = 26, m.tS = 4, m.LS = 30;
        nahe(rechneschraubensteifigkeit(m, variante, true, 1).werte.A, 1100.8407, "thread");
    }
}

TEST(Anschlussschrauben, VariantBResilienceSumByHand) {
    // The shipped record "Seitl M24 2 Spalten B": d 24, dh 26, dw 44, Lk 70, Tc = TI = 25,
    // dS 50, tS 15, tw 4. dw + Lk = 114 > dS.
    // o = (15 − 70 + 8 + 25 + 25) / 2 = 1.5; per side tw + T + tS − o = 42.5:
    // dS/2 = 25 < 42.5 + 22, so neither side fits and the resiliences are summed.
    // Side: G = 4 + 25 − 1.5 = 27.5; e = 11 + 13.75 − 12.5 = 12.25; l = 15.25;
    //   Aers(44, 26, 30.5): x = (1342 / 5550.25)^(1/3) = 0.622989, t = 1.634093,
    //   0.785398·1260 + 0.392699·1342·1.634093 = 989.6015 + 861.1695 = 1850.771;
    //   Aers(50, 26, 24.5): x = (1225 / 5550.25)^(1/3) = 0.604330, t = 1.573875,
    //   0.785398·1824 + 0.392699·1225·1.573875 = 1432.566 + 757.1229 = 2189.689;
    //   15.25 / 1850.771 + 12.25 / 2189.689 = 0.00823979 + 0.00559442 = 0.0138342.
    // Spacer: 15 / (0.785398·(2500 − 676)) = 15 / 1432.566 = 0.0104707.
    // R = 2·0.0138342 + 0.0104707 = 0.0381391; A = 70 / 0.0381391 = 1835.385.
    Schraubenmaße m;
    m.d = 24, m.dh = 26, m.dw = 44, m.L2 = 50, m.Lk = 70, m.Tc = 25, m.TI = 25;
    m.dS = 50, m.tS = 15, m.tw = 4;
    const auto s = rechneschraubensteifigkeit(m, 1, false, 1);
    ASSERT_TRUE(s.ok());
    nahe(s.werte.A, 1835.3847, "A");
    nahe(s.werte.cP, 1835.3847 * 206100 / 70, "cP");

    // A spacer at least dw + Lk wide takes the simple cone Aers(44, 26, 70).
    m.dS = 114;
    nahe(rechneschraubensteifigkeit(m, 1, false, 1).werte.A, *rechneersatzquerschnitt(44, 26, 70),
         "wide spacer");
}

TEST(Anschlussschrauben, VariantCResilienceSumByHand) {
    // The shipped record "Seitl M20 C": dh 22, dw 37, Lk 78, Tc 20, LS 50, dS 40, tw 4.
    // Tube: 50 / (0.785398·(1600 − 484)) = 50 / 876.5042 = 0.0570448.
    // G = 24; e = 9.25 + 12 − 10 = 11.25; l = 12.75;
    //   Aers(37, 22, 25.5): x = (943.5 / 3906.25)^(1/3) = 0.622769, t = 1.633381,
    //   0.785398·885 + 0.392699·943.5·1.633381 = 695.0772 + 605.1863 = 1300.2635;
    //   Aers(40, 22, 22.5): x = (900 / 3906.25)^(1/3) = 0.613048, t = 1.601922,
    //   0.785398·1116 + 0.392699·900·1.601922 = 876.5042 + 566.1660 = 1442.6702;
    //   12.75 / 1300.264 + 11.25 / 1442.670 = 0.00980571 + 0.00779804 = 0.0176038.
    // R = 0.0570448 + 0.0176038 = 0.0746485; A = 78 / 0.0746485 = 1044.897.
    Schraubenmaße m;
    m.d = 20, m.dh = 22, m.dw = 37, m.L2 = 45, m.Lk = 78, m.Tc = 20, m.LS = 50, m.dS = 40;
    m.tw = 4;
    const auto s = rechneschraubensteifigkeit(m, 3, false, 1);
    ASSERT_TRUE(s.ok());
    nahe(s.werte.A, 1044.8965, "A");
}

TEST(Anschlussschrauben, LimitForcesBothEditionsByHand) {
    // Grade 10.9, α 0.14, FV 150 kN, four bolt rows, Φn of the variant A case (0.1329151).
    // K = 0.14 / √8 = 0.0494975, raised to 0.1.
    // Before 2025: fyb 900, Fy = 245·900/1000 = 220.5, FV,max = 0.7·220.5 = 154.35, γ 1.001:
    //   Ft1(1) = (220.5/1.001 − 150·1.14) / Φn = 49.27972 / 0.1329151 = 370.7608;
    //   Ft2(1) = 150·0.86 / 1.001 / 0.8670849 = 148.6257;
    //   Ft1(2) = (220.27972 − 165) / Φn = 415.9024; Ft2(2) = 135 / 1.001 / 0.8670849 = 155.5386.
    // 2025: fyb 940, Fy 230.3, FV,max 161.21, γ 1.045:
    //   Ft1(1) = (220.38278 − 171) / Φn = 371.5361; Ft2(1) = 129 / 1.045 / 0.8670849 = 142.3678;
    //   Ft1(2) = (220.38278 − 165) / Φn = 416.6777; Ft2(2) = 135 / 1.045 / 0.8670849 = 148.9896.
    const struct {
        bool v2025;
        double fyb, FVmax, Ft1a, Ft2a, Ft1b, Ft2b;
    } fälle[] = {{false, 900, 154.35, 370.76077, 148.62574, 415.90235, 155.53857},
                 {true, 940, 161.21, 371.53611, 142.36781, 416.67769, 148.98957}};
    for (const auto& f : fälle) {
        const auto g = rechneschraubengrenzkräfte(20, 150, {10, 9}, 0.14f, 0.1329151f, 4, f.v2025);
        ASSERT_TRUE(g.ok());
        nahe(g.werte.fyb, f.fyb, "fyb");
        nahe(g.werte.FVmax, f.FVmax, "FVmax");
        nahe(g.werte.K, 0.1, "K");
        nahe(g.werte.Ft1[0], f.Ft1a, "Ft1(1)");
        nahe(g.werte.Ft2[0], f.Ft2a, "Ft2(1)");
        nahe(g.werte.Ft1[1], f.Ft1b, "Ft1(2)");
        nahe(g.werte.Ft2[1], f.Ft2b, "Ft2(2)");
    }
}

TEST(Anschlussschrauben, YieldStrengthPreloadLimitAndGroupScatter) {
    const struct {
        Schraubengüte güte;
        float d;
        bool v2025;
        float fyb;
    } grenzen[] = {{{8, 8}, 16, false, 640},   {{8, 8}, 20, false, 640},  {{8, 8}, 16, true, 640},
                   {{8, 8}, 20, true, 660},    {{10, 9}, 20, false, 900}, {{10, 9}, 20, true, 940},
                   {{12, 9}, 20, false, 1080}, {{12, 9}, 20, true, 1100}, {{5, 6}, 20, true, 300}};
    for (const auto& f : grenzen) {
        EXPECT_EQ(streckgrenze(f.güte, f.d, f.v2025), f.fyb) << f.güte.a << "." << f.güte.b;
    }
    // 2025: grades of 8 and more other than 8, 10, 12 have no rule.
    EXPECT_FALSE(streckgrenze({9, 8}, 20, true));
    EXPECT_EQ(streckgrenze({9, 8}, 20, false), 720);

    // FV,max of M20 10.9: 0.7·220.5 = 154.35 and 0.7·230.3 = 161.21; with α 0.09 0.85·Fy:
    // 187.425 and 195.755.
    nahe(*rechnevorspannung(20, "10.9", "0.14 Drehmoment", false), 154.35, "0.14");
    nahe(*rechnevorspannung(20, "10.9", "0.14 Drehmoment", true), 161.21, "0.14 2025");
    nahe(*rechnevorspannung(20, "10.9", "0.09 Drehwinkel", false), 187.425, "0.09");
    nahe(*rechnevorspannung(20, "10.9", "0.09 Drehwinkel", true), 195.755, "0.09 2025");
    // The box keeps its text while size, grade or method is missing or has no rule.
    EXPECT_FALSE(rechnevorspannung(0, "10.9", "0.14 x", false));
    EXPECT_FALSE(rechnevorspannung(13, "10.9", "0.14 x", false));
    EXPECT_FALSE(rechnevorspannung(20, "109", "0.14 x", false));
    EXPECT_FALSE(rechnevorspannung(20, "10.9", "", false));
    EXPECT_FALSE(rechnevorspannung(20, "9.8", "0.14 x", true));

    // 0.14/√8 = 0.0495 → 0.1; 0.09/√8 = 0.0318 → 0.05; 0.09/√2 = 0.0636 stays;
    // 0.4/√2 = 0.2828 stays.
    nahe(gruppenstreuung(0.14f, 4), 0.1, "0.14, 4");
    nahe(gruppenstreuung(0.09f, 4), 0.05, "0.09, 4");
    nahe(gruppenstreuung(0.09f, 1), 0.0636396, "0.09, 1");
    nahe(gruppenstreuung(0.4f, 1), 0.2828427, "0.4, 1");
}

TEST(Anschlussschrauben, WorkedExampleOfSingleGirderFromTheSameCode) {
    // Variant A with nut, M20, n 1, grade 8.8 before 2025, V 100, x 0.2, four bolt pairs:
    // Fy = 245·640/1000 = 156.8; FV,max = 109.76; x_g = 0.2/√8 = 0.0707 → 0.1;
    // F_A(1) = (156.8/1.001 − 120) / 0.1329151 = 275.6899; F_off(1) = 80/1.001/0.8670849
    // = 92.1710; F_A(2) = (156.6434 − 110) / Φn = 350.9258; F_off(2) = 90/1.001/0.8670849
    // = 103.6924.
    const auto w = rechneschraubenwerte(eingaben("8.8", "0.2 Schlagschrauber", 100));
    ASSERT_TRUE(w.ok());
    nahe(w.werte.steifigkeit.A, 1100.8407, "A");
    nahe(w.werte.steifigkeit.phin, 0.1329151, "phin");
    nahe(w.werte.grenzen.FVmax, 109.76, "FVmax");
    nahe(w.werte.grenzen.Ft1[0], 275.68986, "F_A(1)");
    nahe(w.werte.grenzen.Ft2[0], 92.171002, "F_off(1)");
    nahe(w.werte.grenzen.Ft1[1], 350.92583, "F_A(2)");
    nahe(w.werte.grenzen.Ft2[1], 103.69238, "F_off(2)");
}

TEST(Anschlussschrauben, UndefinedValuesAreErrorsNeverInfOrNaN) {
    const Schraubeneingaben gut = eingaben("10.9", "0.14 Drehmoment", 150);
    ASSERT_TRUE(rechneschraubenwerte(gut).ok());

    const auto mit = [&gut](auto ändern) {
        Schraubeneingaben e = gut;
        ändern(e);
        return rechneschraubenwerte(e).fehler;
    };
    using F = Schraubenfehler;
    // Φn of 1 or more: load introduction 8 gives 8·0.1329 = 1.06.
    EXPECT_EQ(mit([](auto& e) { e.lasteinleitung = "8 x"; }), F::lastfaktor);
    EXPECT_EQ(mit([](auto& e) { e.lasteinleitung = "0 x"; }), F::lastfaktor);
    // A clamp length typed "0.0" passes the zero-cell check but divides by 0.
    EXPECT_EQ(mit([](auto& e) { e.maße.Lk = 0; }), F::lastfaktor);
    // An empty bolt row: dw + lk not above 0.
    EXPECT_EQ(mit([](auto& e) { e.maße.dw = 0, e.maße.Lk = -1; }), F::ersatzquerschnitt);
    // Variant C with a tube as wide as the hole: the tube's resilience has no value.
    EXPECT_EQ(mit([](auto& e) {
                  e.variante = 3;
                  e.maße.dS = e.maße.dh;
                  e.maße.LS = 30;
              }),
              F::nachgiebigkeit);
    // Variant C without tube, plate and washer: the resilience sum is 0.
    EXPECT_EQ(mit([](auto& e) {
                  e.variante = 3;
                  e.maße.LS = 0, e.maße.Tc = 0, e.maße.tw = 0, e.maße.dS = 40;
              }),
              F::nachgiebigkeit);
    // Variant B with a side of negative length: its cone has no value.
    EXPECT_EQ(mit([](auto& e) {
                  e.variante = 1;
                  e.maße.dS = 26, e.maße.tS = 0, e.maße.Tc = 20, e.maße.TI = -20, e.maße.tw = 0;
              }),
              F::ersatzquerschnitt);
    EXPECT_EQ(mit([](auto& e) { e.güte = "9.8", e.v2025 = true; }), F::güte);
    EXPECT_EQ(mit([](auto& e) { e.güte = "109"; }), F::liste);
    EXPECT_EQ(mit([](auto& e) { e.vorlast = "0.14"; }), F::liste);
    EXPECT_EQ(mit([](auto& e) { e.nb = 0; }), F::undefiniert);
    // No bolted variant chosen, also with a threaded hole.
    EXPECT_EQ(mit([](auto& e) { e.variante = 0, e.gewinde = true; }), F::undefiniert);
}

TEST(Anschlussschrauben, ShippedBoltListsGiveDefinedValues) {
    // Grades hold a point and have a yield strength in both editions; preload methods and
    // load introductions begin with their number and a blank, α above 0, n in (0, 1].
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        torvel::core::SeqReader r(std::string(TORVEL_SOURCE_DIR) + "/data/TEXTE/Combo." + sprache);
        std::map<int, std::vector<std::string>> gruppen;
        int16_t gruppe = 0, nummer = 0;
        std::string text;
        while (r.readInt16(gruppe) && r.readInt16(nummer) && r.readField(text)) {
            gruppen[gruppe].push_back(text);
        }
        for (int g : {5, 6, 7, 8, 9}) EXPECT_FALSE(gruppen[g].empty()) << g;
        for (const std::string& t : gruppen[7]) {
            const auto güte = gütelesen(t);
            ASSERT_TRUE(güte) << t;
            EXPECT_TRUE(streckgrenze(*güte, 20, true)) << t;
        }
        for (const std::string& t : gruppen[8]) {
            const auto alpha = listenzahl(t);
            ASSERT_TRUE(alpha) << t;
            EXPECT_GT(*alpha, 0) << t;
        }
        for (const std::string& t : gruppen[9]) {
            const auto n = listenzahl(t);
            ASSERT_TRUE(n) << t;
            EXPECT_TRUE(*n > 0 && *n <= 1) << t;
        }
    }
}

TEST(Anschlussschrauben, ShippedBoltListsHoldThePublishedValues) {
    // Slip factors by class of friction surface, EN 1090-2:2008+A1:2011 Table 18: A 0.50
    // (blasted, loose rust removed), B 0.40 (blasted and metallized or alkali-zinc silicate
    // paint), C 0.30 (wire-brushed or flame cleaned), D 0.20 (as rolled).
    const struct {
        int nummer;
        float wert;
    } reibung[] = {{1, 0.5f}, {2, 0.4f}, {3, 0.3f}, {4, 0.2f}};
    // ISO 898-1, mechanical properties of bolts by property class: lower yield strength
    // ReL nominal 240 (4.6) and 300 (5.6); 0.2 % proof stress Rp0.2 nominal 640 (8.8),
    // 900 (10.9), 1080 (12.9), minimum 640 (8.8, d <= 16), 660 (8.8, d > 16), 940 (10.9),
    // 1100 (12.9). The 2025 edition takes the minimum, the older one the nominal value.
    const struct {
        int nummer;
        const char* klasse;
        float nominal, minimum16, minimum20;
    } iso898[] = {
        {1, "4.6", 240, 240, 240},  {2, "5.6", 300, 300, 300},     {3, "8.8", 640, 640, 660},
        {4, "10.9", 900, 940, 940}, {5, "12.9", 1080, 1100, 1100},
    };
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        torvel::core::SeqReader r(std::string(TORVEL_SOURCE_DIR) + "/data/TEXTE/Combo." + sprache);
        std::map<std::pair<int, int>, std::string> einträge;
        int16_t gruppe = 0, nummer = 0;
        std::string text;
        while (r.readInt16(gruppe) && r.readInt16(nummer) && r.readField(text))
            einträge[{gruppe, nummer}] = text;
        const auto anzahl = [&](int g) {
            return std::count_if(einträge.begin(), einträge.end(),
                                 [g](const auto& e) { return e.first.first == g; });
        };
        ASSERT_EQ(anzahl(5), static_cast<long>(std::size(reibung)));
        for (const auto& z : reibung) {
            const auto mu = listenzahl(einträge[{5, z.nummer}]);
            ASSERT_TRUE(mu) << z.nummer;
            EXPECT_EQ(*mu, z.wert) << z.nummer;
        }
        ASSERT_EQ(anzahl(7), static_cast<long>(std::size(iso898)));
        for (const auto& k : iso898) {
            SCOPED_TRACE(k.klasse);
            EXPECT_EQ(einträge[std::pair(7, k.nummer)], k.klasse);
            const auto güte = gütelesen(einträge[std::pair(7, k.nummer)]);
            ASSERT_TRUE(güte);
            EXPECT_EQ(streckgrenze(*güte, 20, false), k.nominal);
            EXPECT_EQ(streckgrenze(*güte, 16, true), k.minimum16);
            EXPECT_EQ(streckgrenze(*güte, 20, true), k.minimum20);
        }
    }
}
