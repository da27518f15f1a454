#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "project/Kopftraegerlinien.h"
#include "project/Spannungsnachweise.h"
#include "solo/report/statik/Winkelnaht.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

class Nahtnachweise : public test::Solodruckprobe {
  protected:
    std::array<float, 21> sigma{}, tau{};
    // Box end carriage: τ ±40 at points 1 to 4, plates 8, welds 235/1.1.
    project::Kopfträgerlinienwerte kastenkopfträger() {
        tau[1] = 40, tau[2] = -40, tau[3] = 40, tau[4] = -40;
        project::Kopfträgerlinienwerte w;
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
    project::spannungsausgabe4(w, ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("71,4"));
    EXPECT_TRUE(gedruckt("70,0"));
    EXPECT_TRUE(gedruckt(t(62) + "   0,549"));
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
    spannungsausgabe3(w, ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_EQ(punktlabels(), std::vector<int>{3});
    EXPECT_TRUE(gedruckt("35,4"));
    EXPECT_TRUE(gedruckt("60,0"));
    EXPECT_TRUE(gedruckt(t(62) + "  125,698"));
    EXPECT_TRUE(gedruckt(" <= 213,6"));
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
    spannungsausgabe3(w, ziel);
    EXPECT_TRUE(gedruckt("35,4"));  // the sign of the force does not change |σ⊥|
    EXPECT_TRUE(gedruckt(" >   30,0"));
    EXPECT_TRUE(gedruckt(" >   120,0"));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});

    for (float Winkelnahtwerte::*feld : {&Winkelnahtwerte::nahtdicke, &Winkelnahtwerte::länge,
                                         &Winkelnahtwerte::blechdicke,
                                         &Winkelnahtwerte::sigmagrenz}) {
        Winkelnahtwerte v = w;
        v.sigmagrenz = 213.6f, v.fybrnaht = 213.6f;
        v.*feld = 0;
        const project::Naht2025 n = winkelnahtrechnen(v);
        EXPECT_FALSE(n.gültig);
        EXPECT_TRUE(n.versagt);
        lauf.fehlerliste.clear();
        spannungsausgabe3(v, ziel);
        EXPECT_TRUE(gedruckt(t(399)));
        EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    }
    keinunendlich();
}

TEST_F(Nahtnachweise, EndCarriageShearWeldsByHand) {
    // τ ±40 on plates 8 at throats 4: τw = 40·8/4 = 80, τv = √3·80 = 138.564 <= 235/1.1 = 213.6.
    project::Kopfträgerlinienwerte w = kastenkopfträger();
    w.ktnaht = {4, 4};
    project::Berichtsziel alle{lauf, fehlertext0, false};
    project::schubausgabe1(w, alle);
    EXPECT_EQ(punktlabels(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(gedruckt("-80,0"));  // τw keeps its sign
    EXPECT_TRUE(gedruckt(t(62) + "  138,564"));
    EXPECT_TRUE(gedruckt(" <= 213,6"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinunendlich();
}

TEST_F(Nahtnachweise, EndCarriageShearWeldSelection) {
    project::Kopfträgerlinienwerte w = kastenkopfträger();
    struct Fall {
        std::array<float, 2> naht;
        bool nurMax;
        std::vector<int> punkte;
        bool kopf;
    };
    const Fall fälle[] = {
        {{4, 4}, true, {4}, true},         // equal maxima: the last point
        {{0, 4}, false, {3, 4}, true},     // the first weld is left out
        {{4, 0}, false, {1, 2}, true},
        {{0, 0}, false, {}, false},        // no weld: not even the heading
    };
    for (const Fall& f : fälle) {
        r->clear();
        w.ktnaht = f.naht;
        project::Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        project::schubausgabe1(w, ziel);
        EXPECT_EQ(punktlabels(), f.punkte) << f.naht[0] << " " << f.naht[1];
        EXPECT_EQ(gedruckt(t(57)), f.kopf);
    }
}

}  // namespace
}  // namespace torvel::solo
