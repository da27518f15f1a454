#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "project/compute/Anschlusszeilenbefund.h"
#include "project/report/Anschlusslinien.h"
#include "project/report/Kopftraegerlinien.h"
#include "project/report/Spannungsnachweise.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/compute/traeger/Traegernaehte.h"
#include "solo/report/statik/Nahtlinien.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

// One design row F proved and printed as the connection chapter does, with the weld group's
// unit stresses P or without them (nothing can be proved).
void punktlinien(float& y, const project::Anschlusszeile& F, const project::Nahttafel* P,
                 project::Anschlusspunktwerte w, bool v2025, project::Berichtsziel& ziel) {
    project::Anschlusszeilenbefund b;
    b.F = F;
    w.interaktionsmaske = "#0.0##";
    project::nahtprüfen(b, w, P, v2025);
    project::punktblock(y, b, ziel);
}

class Nahtnachweise : public test::Solodruckprobe {
  protected:
    std::array<float, 21> sigma{}, tau{};
    // Box end carriage: τ ±40 at points 1 to 4, plates 8, welds 235/1.1.
    project::Kopfträgerprüfwerte kastenkopfträger() {
        tau[1] = 40, tau[2] = -40, tau[3] = 40, tau[4] = -40;
        project::Kopfträgerprüfwerte w;
        w.sigma = sigma, w.tau = tau;
        w.fyktnaht = 235.0f / 1.1f;
        w.stegdickekt = 8, w.stegaussenkt = 8;
        return w;
    }
};

TEST_F(Nahtnachweise, WebWeldRatioUnderTheTrolleyWheelByHand) {
    // Point 2: τ 50, σ 120, throat 5 on web 6 and flange 15, BU 500, g22 380, L9 20, F 20 kN:
    // l = 500 - 380 - 2·6 - 2·20 = 68; a_eff = min(5, 0.7·6) = 4.2; τw = 6/4.2·50 = 71.43;
    // σz = 20 000/(4.2·68) = 70.03; fτ = 0.6·235/1.1 = 128.18, fσ = 213.64;
    // S = 0.3105 + 0.3155 + 0.1074 - 0.1841 = 0.549.
    sigma[2] = 120, tau[2] = 50;
    project::Stegnahtwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fy = 235, w.F2 = 20, w.F6 = 0, w.a = 5, w.t1 = 6, w.t2 = 15;
    w.l1 = 500, w.l2 = 380, w.c = 20;
    EXPECT_FLOAT_EQ(project::stegnahtlänge(w), 68);
    const project::Nahtverhältnis n =
        project::stegnahtverhältnisrechnen(120, 50, 235, 5, 6, 15, 68, 20, true);
    ASSERT_TRUE(n.gültig);
    EXPECT_NEAR(n.tauw, 71.43, 0.01);
    EXPECT_NEAR(n.sigmaz, 70.03, 0.01);
    EXPECT_NEAR(n.U, 0.549, 5e-4);
    project::Berichtsziel ziel{lauf, fehlertext0, true};
    project::nahtblockausgabe(project::stegnahtblock(w, false), ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("71.4"));
    EXPECT_TRUE(gedruckt("70.0"));
    EXPECT_TRUE(gedruckt(t(62) + "   0.549"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinunendlich();
}

TEST_F(Nahtnachweise, AngleTrolleyWeldAtPointThreeByHand) {
    // τ(3) 50, web 6, throat 5, F 50 kN, l 200: σ⊥ = τ⊥ = -0.70710678·50 000/(200·5) = -35.355;
    // τ∥ = 50·6/5 = 60; σv = √(1250 + 3·(1250 + 3600)) = √15800 = 125.698; 235/1.1 = 213.6.
    tau[3] = 50, tau[2] = 900;  // other points are not read
    Winkelnahtwerte w;
    w.tau = tau;
    w.sigmagrenz = 235.0f / 1.1f, w.fybrnaht = 235.0f / 1.1f;
    w.nahtdicke = 5, w.blechdicke = 6, w.länge = 200, w.kraft = 50;
    const project::Naht2025 n = winkelnahtrechnen(w);
    ASSERT_TRUE(n.gültig);
    EXPECT_NEAR(n.senkrecht, -35.355, 1e-3);
    EXPECT_NEAR(n.parallel, 60.0, 1e-4);
    EXPECT_NEAR(n.sigmav, 125.698, 1e-3);
    EXPECT_FALSE(n.versagt);
    project::Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblöcke({winkelnahtblock(w)}, ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_EQ(punktlabels(), std::vector<int>{3});
    EXPECT_TRUE(gedruckt("35.4"));
    EXPECT_TRUE(gedruckt("60.0"));
    EXPECT_TRUE(gedruckt(t(62) + "  125.698"));
    EXPECT_TRUE(gedruckt(" <= 213.6"));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinunendlich();
}

TEST_F(Nahtnachweise, AngleTrolleyWeldFailsOnceAndOnAZeroDivisor) {
    tau[3] = 50;
    Winkelnahtwerte w;
    w.tau = tau;
    w.sigmagrenz = 30, w.fybrnaht = 120;  // |σ⊥| 35.4 > 30 and σv 125.7 > 120
    w.nahtdicke = 5, w.blechdicke = 6, w.länge = 200, w.kraft = -50;
    project::Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblöcke({winkelnahtblock(w)}, ziel);
    EXPECT_TRUE(gedruckt("35.4"));  // the sign of the force does not change |σ⊥|
    EXPECT_TRUE(gedruckt(" >   30.0"));
    EXPECT_TRUE(gedruckt(" >   120.0"));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});

    for (float Winkelnahtwerte::*feld :
         {&Winkelnahtwerte::nahtdicke, &Winkelnahtwerte::länge, &Winkelnahtwerte::blechdicke,
          &Winkelnahtwerte::sigmagrenz}) {
        Winkelnahtwerte v = w;
        v.sigmagrenz = 213.6f, v.fybrnaht = 213.6f;
        v.*feld = 0;
        const project::Naht2025 n = winkelnahtrechnen(v);
        EXPECT_FALSE(n.gültig);
        EXPECT_TRUE(n.versagt);
        lauf.fehlerliste.clear();
        nahtblöcke({winkelnahtblock(v)}, ziel);
        EXPECT_TRUE(gedruckt(t(399)));
        EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    }
    keinunendlich();
}

// The box end carriage's 2025 shear weld rows as the end-carriage chapter finds and prints them.
void kastenschub(const project::Kopfträgerprüfwerte& w, project::Berichtsziel& z) {
    project::kopfträgerschubblock(project::kopfträgerschubbefund(w, false, z.nurMax), false,
                                  w.fyktnaht, z);
}

TEST_F(Nahtnachweise, EndCarriageShearWeldsByHand) {
    // τ ±40 on plates 8 at throats 4: τw = 40·8/4 = 80, τv = √3·80 = 138.564 <= 235/1.1 = 213.6.
    project::Kopfträgerprüfwerte w = kastenkopfträger();
    w.ktnaht = {4, 4};
    project::Berichtsziel alle{lauf, fehlertext0, false};
    kastenschub(w, alle);
    EXPECT_EQ(punktlabels(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(gedruckt("-80.0"));  // τw keeps its sign
    EXPECT_TRUE(gedruckt(t(62) + "  138.564"));
    EXPECT_TRUE(gedruckt(" <= 213.6"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinunendlich();
}

TEST_F(Nahtnachweise, EndCarriageShearWeldSelection) {
    project::Kopfträgerprüfwerte w = kastenkopfträger();
    struct Fall {
        std::array<float, 2> naht;
        bool nurMax;
        std::vector<int> punkte;
        bool kopf;
    };
    const Fall fälle[] = {
        {{4, 4}, true, {4}, true},      // equal maxima: the last point
        {{0, 4}, false, {3, 4}, true},  // the first weld is left out
        {{4, 0}, false, {1, 2}, true},
        {{0, 0}, false, {}, false},  // no weld: not even the heading
    };
    for (const Fall& f : fälle) {
        r->clear();
        w.ktnaht = f.naht;
        project::Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        kastenschub(w, ziel);
        EXPECT_EQ(punktlabels(), f.punkte) << f.naht[0] << " " << f.naht[1];
        EXPECT_EQ(gedruckt(t(57)), f.kopf);
    }
}

TEST_F(Nahtnachweise, AngleTrolleyPlateWeldAgainstTheGivenLimit) {
    // Point punktanzahl - 1 = 11, τ 40, plates 5, 8, 10 (8 the web), l 100, F 20 kN:
    // t2 = min(8, 10) = 8, t1 = min(5, 8) = 5; τ = 40·8/5 = 64; σ = 1000·(-20/100)/5 = -40;
    // σv = √(40² + 3·64²) = 117.847 against 235/1.1.
    tau[11] = 40;
    Profilnahtwerte w{12, tau, 0, 5, 8, 10, 100, 20, 235.0f / 1.1f};
    struct Fall {
        float grenze;
        std::string vergleich;
        bool versagt;
    };
    const Fall fälle[] = {
        {200, "Abs(Sigma | )  <=", false},
        {40, "Abs(Sigma | )  <=", false},  // equal to its limit: passes
        {35, "Abs(Sigma | )  >", true},
        {0, "", true},  // no limit: text 399
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.grenze);
        r->clear();
        lauf.fehlerliste.clear();
        w.sigmagrenz = f.grenze;
        project::Berichtsziel ziel{lauf, fehlertext0, true};
        nahtblöcke({profilnaht2025block(w)}, ziel);
        EXPECT_EQ(punktlabels(), std::vector<int>{11});
        if (f.grenze > 0) {
            EXPECT_TRUE(gedruckt("-40.0"));
            EXPECT_TRUE(gedruckt(f.vergleich));
            EXPECT_TRUE(gedruckt("64.0"));
            EXPECT_TRUE(gedruckt(t(62) + "  117.847"));
            EXPECT_TRUE(gedruckt(" <= 213.6"));
        } else {
            EXPECT_TRUE(gedruckt(t(399)));
        }
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u);
        keinunendlich();
    }
}

TEST_F(Nahtnachweise, WebWeldsOfThe2025EditionByVariant) {
    // l = 500 - 300 - 2·6 - 2·20 = 148, A = 4·148 = 592; point 2: F 20 kN,
    // σ⊥ = 0.70710678·20 000/592 = 23.889, τ∥ = 30·6/4 = 45, σv = 91.420; point 6: F 10 kN,
    // σ⊥ 11.944, τ∥ -45, σv 81.521; point 7 as point 2 with τ(7).
    tau[2] = 30, tau[6] = -30, tau[7] = 30;
    Stegnahtwerte2025 w{0, tau, 0, 20, 10, 4, 6, 500, 300, 20, 235.0f / 1.1f};
    struct Fall {
        int16_t variante;
        float grenze;
        std::vector<int> punkte;
        bool kopf, senkrecht, versagt;
    };
    const Fall fälle[] = {
        {0, 150, {2, 6}, true, true, false}, {7, 150, {7}, false, true, false},
        {0, 20, {2, 6}, true, true, true},    // σ⊥ 23.9 > 20 at point 2
        {1, 20, {2, 6}, true, false, false},  // no σ⊥ comparison in this variant
        {7, 0, {7}, false, false, true},      // no limit: text 399
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.variante) + " " + std::to_string(f.grenze));
        r->clear();
        lauf.fehlerliste.clear();
        w.variante = f.variante;
        w.sigmagrenz = f.grenze;
        project::Berichtsziel ziel{lauf, fehlertext0, true};
        nahtblöcke({stegnaht2025block(w)}, ziel);
        EXPECT_EQ(punktlabels(), f.punkte);
        EXPECT_EQ(gedruckt(t(57)), f.kopf);
        EXPECT_EQ(gedruckt("23.9"), f.senkrecht);
        if (f.grenze > 0) {
            EXPECT_TRUE(gedruckt(t(62) + "  91.42"));
            EXPECT_EQ(gedruckt(t(62) + "  81.521"), f.variante != 7);
        }
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u);
        keinunendlich();
    }
}

TEST_F(Nahtnachweise, AngleTrolleyRatioAtPointThreeByHand) {
    // τ 50, σ 100, plates 6 and 10, throat 5, l 200, F 30 kN, fy 235 and 355 (the smaller
    // counts). Double fillet: a_eff = min(5, 1.4·6) = 5, τw 60 (46.8 %), σ 100 (46.8 %),
    // σz = -30 000/(200·5) = -30 (14.0 %), S = 0.2191 + 0.2191 + 0.0197 + 0.0657 = 0.524.
    // Single fillet, not through-welded: a_eff 4.2, τw 71.4, σz -35.7 against 0.9·213.6 =
    // 192.3, S 0.651.
    sigma[3] = 100, tau[3] = 50;
    struct Fall {
        int16_t durchgeschweisst, doppelkehlnaht;
        std::vector<std::string> texte;
    };
    const Fall fälle[] = {
        {1,
         1,
         {"60.0", "128.2   (46.8%)", "213.6   (46.8%)", "30.0", "213.6   (14.0%)",
          t(62) + "   0.524"}},
        {0, 0, {"71.4", "35.7", "192.3   (18.6%)", t(62) + "   0.651"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.doppelkehlnaht);
        r->clear();
        project::Berichtsziel ziel{lauf, fehlertext0, true};
        nahtblöcke({winkelverhältnisblock({sigma, tau, 235, 355, 5, f.durchgeschweisst,
                                           f.doppelkehlnaht, 6, 10, 200, 30})},
                   ziel);
        EXPECT_EQ(punktlabels(), std::vector<int>{3});
        for (const std::string& text : f.texte) EXPECT_TRUE(gedruckt(text)) << text;
        EXPECT_TRUE(lauf.fehlerliste.empty());
    }
}

TEST_F(Nahtnachweise, EndCarriageRatioLinesAndTheirSelection) {
    // Weld 1 (points 1, 2): a 4 on web 8, flanges 6 (points 1, 3) and 12 (points 2, 4);
    // weld 2 (points 3, 4): a 5 on the outer web 10. fy 235 and 355, weld 2 through-welded.
    // Point 3: a_eff = min(5, 0.7·6) = 4.2, τw = 30·10/4.2 = 71.43 against 0.6·355/1.1 =
    // 193.6, σ 200 against 235/1.1 = 213.6: S = 0.136 + 0.876 = 1.012 > 1.0.
    // Point 4: τw 60, σ 250 against 355/1.1 = 322.7: S = 0.096 + 0.600 = 0.696.
    sigma[1] = 100, sigma[2] = 150, sigma[3] = 200, sigma[4] = 250;
    tau[1] = tau[2] = tau[3] = tau[4] = 30;
    project::Kopfträgerprüfwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fystegkt = 235, w.fystegaussenkt = 355;
    w.ktnaht = {4, 5}, w.ktnahttyp = {0, 1};
    w.stegdickekt = 8, w.stegaussenkt = 10, w.ogurtdickekt = 12, w.ugurtdickekt = 6;
    struct Fall {
        bool nurMax;
        std::vector<int> punkte;
    };
    // "Nur  Max": the largest τw (3) and the largest |σ| and τw² + σ² (4).
    for (const Fall& f : {Fall{false, {1, 2, 3, 4}}, Fall{true, {3, 4}}}) {
        SCOPED_TRACE(f.nurMax);
        r->clear();
        lauf.fehlerliste.clear();
        project::Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        project::kopfträgerverhältnisblock(project::kopfträgerverhältnisbefund(w, false, f.nurMax),
                                           ziel);
        EXPECT_EQ(punktlabels(), f.punkte);
        EXPECT_TRUE(gedruckt("71.4"));
        EXPECT_TRUE(gedruckt(t(62) + "  1.012"));
        EXPECT_TRUE(gedruckt("  > 1.0"));
        EXPECT_TRUE(gedruckt(t(62) + "  0.696"));
        EXPECT_TRUE(gedruckt("322.7"));
        EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
        EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});
    }
}

TEST_F(Nahtnachweise, SuspensionCraneEndCarriageShearWelds) {
    // Type 2: points 1, 2, 5, 6 at 30·10/5 = 60, √3·60 = 103.923; type 1: points 2, 6 at
    // 30·8/5 = 48 (83.138), points 3, 7 at 30·8/4 = 60.
    for (int i = 1; i <= 8; ++i) tau[static_cast<std::size_t>(i)] = -30;
    struct Fall {
        int16_t typ;
        float naht1, naht2;
        bool nurMax;
        std::vector<int> punkte;
        std::vector<std::string> texte;
    };
    const Fall fälle[] = {
        {2, 5, 5, false, {1, 2, 5, 6}, {"60.0", t(62) + "  103.923"}},
        {2, 5, 5, true, {6}, {"60.0"}},  // equal maxima: the last point
        {2, 0, 5, false, {}, {}},        // the heading alone
        {1, 4, 5, false, {2, 3, 6, 7}, {"48.0", t(62) + "  83.138", "60.0"}},
        {1, 4, 0, false, {3, 7}, {"60.0"}},
        {1, 0, 5, false, {2, 6}, {"48.0"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.typ) + " " + std::to_string(f.naht1) + " " +
                     std::to_string(f.naht2) + (f.nurMax ? " max" : ""));
        r->clear();
        project::Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        project::Kopfträgerprüfwerte w;
        w.tau = tau;
        w.hkttyp = f.typ;
        w.ktnaht = {f.naht1, f.naht2};
        w.stegdickekt = 8, w.stegaussenkt = 10;
        w.fyktnaht = 235.0f / 1.1f;
        project::kopfträgerschubblock(project::kopfträgerschubbefund(w, true, f.nurMax), true,
                                      w.fyktnaht, ziel);
        EXPECT_TRUE(gedruckt(t(57)));
        EXPECT_EQ(punktlabels(), f.punkte);
        for (const std::string& text : f.texte) EXPECT_TRUE(gedruckt(text)) << text;
        EXPECT_FALSE(gedruckt("-60.0"));  // printed without its sign
        EXPECT_TRUE(lauf.fehlerliste.empty());
    }
}

TEST_F(Nahtnachweise, ConnectionWeldLimitsByPointAndNurMaxKeepsFailures) {
    // Unit stresses: σ = 1000·Mz·P6, τ = 1000·Qy·P2 with Mz 1000 N·m, Qy 10 kN in row 15.
    // σ(1) 240 against the bottom flange's 275/1.1 = 250.0, σ(4) 300 against the top flange's
    // 355/1.1 = 322.7, σ(2) 220 against the web's 235/1.1 = 213.6 (fails), τ 20 everywhere.
    std::array<std::array<float, 7>, 11> P{};
    const float sigmas[] = {0, 240, 220, 100, 300, 100, 100, 100, 100, 100, 100};
    for (std::size_t i = 1; i <= 10; ++i) {
        P[i][6] = sigmas[i] / 1.0e6f;
        P[i][2] = 20 / 1.0e4f;
    }
    Schnittkrafttabelle F;
    F(1, 15) = 10, F(5, 15) = 1000;
    project::Anschlusszeile zeile15{};
    for (int k = 0; k < Schnittkrafttabelle::komponenten; ++k)
        zeile15[static_cast<std::size_t>(k)] = F(k, 15);
    // Web 235, top flange 355, bottom flange 275; σv against 700 in the 2025 edition.
    project::Anschlusspunktwerte grenzen;
    grenzen.fysteg1 = 235, grenzen.fyog = 355, grenzen.fyug = 275;
    project::Anschlusspunktwerte grenzen2025 = grenzen;
    grenzen2025.fdanschluss = 700;
    // 2025 edition: σv(4) = √(4·300² + 3·20²) = 600.999, the largest σv and |σ|; all τ are
    // equal, the first point takes that maximum; the failing point 2 is printed in both modes.
    // Before it: U(4) = (20/128.18)² + (300/322.73)² = 0.888; not through-welded, the flange
    // limits fall to 0.9: 225.0 for point 1 and 290.5 for point 4, which then fail too.
    struct Fall {
        bool v2025, nurMax;
        int16_t nahtflag;
        std::size_t punkte;
        std::vector<std::string> texte;
    };
    const Fall fälle[] = {
        {true, true, 1, 3, {" <= 250.0", " <= 322.7", " >   213.6", t(62) + "  600.999"}},
        {true, false, 1, 10, {" <= 250.0", " <= 322.7", " >   213.6"}},
        {false, true, 1, 3, {"250.0", "322.7", t(62) + "  0.888", " > 1.0"}},
        {false, true, 0, 3, {"225.0", "290.5"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.v2025) + std::to_string(f.nurMax) +
                     std::to_string(f.nahtflag));
        r->clear();
        lauf.fehlerliste.clear();
        float y = 20;
        project::Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        project::Anschlusspunktwerte vorher = grenzen;
        vorher.durchgeschweisst[1] = f.nahtflag;
        if (f.v2025)
            punktlinien(y, zeile15, &P, grenzen2025, true, ziel);
        else
            punktlinien(y, zeile15, &P, vorher, false, ziel);
        if (f.nurMax) {
            EXPECT_EQ(punktlabels(), (std::vector<int>{1, 2, 4}));
        }
        EXPECT_EQ(punktlabels().size(), f.punkte);
        for (const std::string& text : f.texte) EXPECT_TRUE(gedruckt(text)) << text;
        EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
        EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});
        keinunendlich();
    }

    // Without forces and unit stresses nothing can be proved: every point fails with text 399.
    r->clear();
    float y = 20;
    project::Berichtsziel alle{lauf, fehlertext0, false};
    punktlinien(y, {}, nullptr, grenzen2025, true, alle);
    EXPECT_EQ(punktlabels().size(), 10u);
    EXPECT_TRUE(gedruckt(t(399)));
    keinunendlich();
}

}  // namespace
}  // namespace torvel::solo
