#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/RecorderOutput.h"
#include "project/report/Spannungsnachweise.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

TEST(Spannungsnachweise, VonMisesLimitAndWeldValuesByHand) {
    // S235 up to 16 mm: 235 / 1.045 = 224.88; √(180² + 3·45²) = √38475 = 196.15.
    EXPECT_NEAR(grenzspannungrechnen(235), 224.880, 1e-3);
    EXPECT_NEAR(vergleichsspannungrechnen(-180, 45), 196.150, 1e-3);

    // Throat min(5, 0.7·6) = 4.2; τw = 6/4.2·50 = 71.429; σz = -50000/(200·4.2) = -59.524;
    // τR = 0.6·235/1.1 = 128.18, σR = 213.64;
    // U = 0.55724² + 0.56170² + 0.27862² - 59.524·120/213.64² ... = 0.8602.
    const Nahtverhältnis n = nahtverhältnisrechnen(120, 50, 235, 355, 5, 1, 0, 6, 15, 200, 50);
    ASSERT_TRUE(n.gültig);
    EXPECT_NEAR(n.aw, 4.2, 1e-6);
    EXPECT_NEAR(n.tauw, 71.429, 1e-3);
    EXPECT_NEAR(n.sigmaz, -59.524, 1e-3);
    EXPECT_NEAR(n.tauR, 128.182, 1e-3);
    EXPECT_NEAR(n.sigmaR, 213.636, 1e-3);
    EXPECT_NEAR(n.U, 0.8602, 1e-4);
    EXPECT_FALSE(n.versagt);
    // Weld form 1 caps at 1.4·6 = 8.4, so the given 5 stays; w = 0 lowers the transverse limit.
    EXPECT_NEAR(nahtverhältnisrechnen(120, 50, 235, 355, 5, 0, 1, 6, 15, 200, 50).aw, 5, 1e-6);
    EXPECT_NEAR(nahtverhältnisrechnen(120, 50, 235, 355, 5, 0, 1, 6, 15, 200, 50).sigmazR,
                0.9 * 213.636, 1e-3);

    // 2025: τ∥ = 6/5·50 = 60; σ⊥ = -0.70711·50000/(200·5) = -35.355;
    // σv = √(1250 + 3·(1250 + 3600)) = √15800 = 125.698.
    const Naht2025 m = naht2025rechnen(50, 235, 200, 5, 6, 200, 50);
    ASSERT_TRUE(m.gültig);
    EXPECT_NEAR(m.parallel, 60.0, 1e-4);
    EXPECT_NEAR(m.senkrecht, -35.355, 1e-3);
    EXPECT_NEAR(m.sigmav, 125.698, 1e-3);
    EXPECT_NEAR(m.grenze, 213.636, 1e-3);
    EXPECT_FALSE(m.versagt);
    EXPECT_TRUE(naht2025rechnen(50, 235, 120, 5, 6, 200, 50).versagt);  // σv above fw

    // A zero throat, length or strength cannot be proved and fails.
    for (const Nahtverhältnis z :
         {nahtverhältnisrechnen(120, 50, 235, 355, 0, 1, 0, 6, 15, 200, 50),
          nahtverhältnisrechnen(120, 50, 235, 355, 5, 1, 0, 6, 15, 0, 50),
          nahtverhältnisrechnen(120, 50, 0, 355, 5, 1, 0, 6, 15, 200, 50)}) {
        EXPECT_FALSE(z.gültig);
        EXPECT_TRUE(z.versagt);
    }
    EXPECT_TRUE(naht2025rechnen(50, 235, 200, 0, 6, 200, 50).versagt);
}

TEST(Spannungsnachweise, WeldPointsBySectionCode) {
    int16_t p[2];
    auto punkte = [&](int16_t q, int16_t n) {
        const auto s = nahtpunkte(q, n, p);
        return std::vector<int16_t>(s.begin(), s.end());
    };
    EXPECT_EQ(punkte(31, 9), (std::vector<int16_t>{3, 7}));
    EXPECT_EQ(punkte(299, 9), (std::vector<int16_t>{3, 7}));
    EXPECT_EQ(punkte(30, 9), (std::vector<int16_t>{3}));
    EXPECT_EQ(punkte(300, 9), (std::vector<int16_t>{3}));
    EXPECT_EQ(punkte(311, 14), (std::vector<int16_t>{11}));
}

class Nachweiszeilen : public test::Druckprobe {
  protected:
    Berichtslauf lauf;
    std::string fehlertext0 = "C1 Träger 1";
};

struct Vmfall {
    const char* name;
    int16_t qtyp, punktanzahl;
    float fyug, fyog, fysteg1, fysteg2, fyprofil, fysteg3;
    std::vector<std::pair<int, float>> sigma;  // other points 50
    bool nurMax;
    std::vector<int> gedruckt;
    bool versagt;
};

TEST_F(Nachweiszeilen, VonMisesPointSelectionNurMaxAndAll) {
    // clang-format off
    const std::vector<Vmfall> fälle{
        // Plain box, one grade: the equal limits merge all groups into the worst point.
        {"box one grade", 1, 8, 235, 235, 235, 235, 0, 0, {{3, 120}, {6, 110}}, true, {3}, false},
        {"box all points", 1, 8, 235, 235, 235, 235, 0, 0, {{3, 120}}, false, {1, 2, 3, 4, 5, 6, 7, 8}, false},
        // Bottom flange of S355: its own governing point beside the webs' one.
        {"box two grades", 1, 8, 355, 235, 235, 235, 0, 0, {{5, 90}, {3, 120}}, true, {3, 5}, false},
        // Equal worst values of two merged groups: the earlier group's point wins.
        {"equal values", 1, 8, 235, 235, 235, 235, 0, 0, {{1, 120}, {3, 120}}, true, {1}, false},
        // Two failing web points are both printed.
        {"two failures", 1, 8, 235, 235, 235, 235, 0, 0, {{2, 240}, {6, -230}}, true, {2, 6}, true},
        // Rolled-profile part weaker than the web: point 3 fails its own limit (224.9) but is
        // not the web's worst point (339.7 group); point 4 always prints; two points fewer.
        {"profile point 3", 111, 10, 355, 355, 355, 355, 235, 0, {{2, 300}, {3, 230}}, true, {2, 3, 4}, true},
        {"profile all", 111, 10, 355, 355, 355, 355, 235, 0, {}, false, {1, 2, 3, 4, 5, 6, 7, 8}, false},
        // Two-cell box: point 6 (third web) is in no group, yet fails and is printed.
        {"two-cell point 6", 311, 14, 355, 355, 355, 355, 0, 235, {{6, 230}, {2, 300}}, true, {2, 6}, true},
    };
    // clang-format on
    for (const Vmfall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        lauf = {};
        std::array<float, 21> sigma{}, tau{}, grenze{};
        sigma.fill(50);
        for (const auto& [i, s] : f.sigma) sigma[static_cast<std::size_t>(i)] = s;
        Vergleichsspannungswerte w{sigma,         tau,        0,      f.qtyp,
                                   f.punktanzahl, f.fyug,     f.fyog, f.fysteg1,
                                   f.fysteg2,     f.fyprofil, f.fyog, f.fysteg3};
        Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        vergleichsblock(vergleichsbefund(w, ziel.nurMax, grenze), ziel);
        EXPECT_EQ(punktlabels(), f.gedruckt);
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u);
        EXPECT_EQ(rot(), f.versagt ? std::vector<std::string>{t(49)} : std::vector<std::string>{});
        keinunendlich();
    }
}

TEST_F(Nachweiszeilen, VonMisesLineShowsHandValues) {
    std::array<float, 21> sigma{}, tau{}, grenze{};
    sigma[3] = -180, tau[3] = 45;
    Vergleichsspannungswerte w{sigma, tau, 0, 1, 8, 235, 235, 235, 235};
    Berichtsziel ziel{lauf, fehlertext0, true};
    vergleichsblock(vergleichsbefund(w, ziel.nurMax, grenze), ziel);
    EXPECT_TRUE(gedruckt("-180.0"));
    EXPECT_TRUE(gedruckt("196.2"));
    EXPECT_TRUE(gedruckt("224.9   (87.2%)"));
    EXPECT_TRUE(gedruckt(" <= "));
    EXPECT_NEAR(grenze[3], 224.88, 1e-2);
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

// A failed line shows its failure in its digits. τ = 0, limit 235 / 1.045 = 224.8804:
// σvm = 224.93 reads 224.9 against 224.9 with one place, so all three take a second:
// 224.93 > 224.88 and 100 · 224.93 / 224.8804 = 100.022 reads 100.02 %; σvm = 240 keeps the
// masks' places, 100 · 240 / 224.8804 = 106.7 %.
TEST_F(Nachweiszeilen, VonMisesFailureShowsItsFailureInTheDigits) {
    const std::vector<std::pair<float, std::vector<std::string>>> fälle{
        {224.93f, {"224.93", "224.88   (100.02%)"}}, {240.0f, {"240.0", "224.9   (106.7%)"}}};
    for (const auto& [vm, texte] : fälle) {
        SCOPED_TRACE(vm);
        r->clear();
        lauf = {};
        std::array<float, 21> sigma{}, tau{}, grenze{};
        sigma[3] = vm;
        Vergleichsspannungswerte w{sigma, tau, 0, 1, 8, 235, 235, 235, 235};
        Berichtsziel ziel{lauf, fehlertext0, true};
        vergleichsblock(vergleichsbefund(w, ziel.nurMax, grenze), ziel);
        for (const std::string& t : texte) EXPECT_TRUE(gedruckt(t)) << t;
        EXPECT_TRUE(gedruckt(" > "));
        EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    }
}

TEST_F(Nachweiszeilen, VonMisesCombinedCheckOnLastBoxPoint) {
    // Code 31, 9 points: point 9 always printed with its combined line. f = 235/1.045;
    // σ 100, σsek 80, τ 20: (100/f)² + (80/f)² - 8000/f² + 3·(20/f)² = 9600/f² = 0.1898.
    std::array<float, 21> sigma{}, tau{}, grenze{};
    sigma[9] = 100, tau[9] = 20;
    Vergleichsspannungswerte w{sigma, tau, 80, 31, 9, 235, 235, 235, 235};
    Berichtsziel ziel{lauf, fehlertext0, true};
    vergleichsblock(vergleichsbefund(w, ziel.nurMax, grenze), ziel);
    EXPECT_TRUE(gedruckt("sigma-sec = 80.0"));
    EXPECT_TRUE(gedruckt(t(62) + "   0.19"));
    EXPECT_TRUE(gedruckt(" <=          1.0"));
}

TEST_F(Nachweiszeilen, VonMisesPointNoRuleNamesTakesTheWeakestPlate) {
    // Code 55 of 14 points: point 13 is named by no rule. Plates S355 but the second web S235:
    // the weakest limit is 235 / 1.045 = 224.88. σ13 = 200: 88.9 %, passes; 230 fails.
    for (const auto& [s13, versagt] : {std::pair{200.0f, false}, std::pair{230.0f, true}}) {
        r->clear();
        lauf = {};
        std::array<float, 21> sigma{}, tau{}, grenze{};
        sigma.fill(50);
        sigma[13] = s13;
        Vergleichsspannungswerte w{sigma, tau, 0, 55, 14, 355, 355, 355, 235};
        Berichtsziel ziel{lauf, fehlertext0, false};
        vergleichsblock(vergleichsbefund(w, ziel.nurMax, grenze), ziel);
        EXPECT_NEAR(grenze[13], 224.88, 1e-2) << s13;
        EXPECT_EQ(gedruckt("224.9   (88.9%)"), !versagt) << s13;
        EXPECT_EQ(lauf.fehlerliste.size(), versagt ? 1u : 0u) << s13;
        EXPECT_FALSE(gedruckt(t(399))) << s13;
    }
}

TEST_F(Nachweiszeilen, ZeroStrengthFailsWithMessageNoInfinity) {
    std::array<float, 21> sigma{}, tau{}, grenze{};
    sigma.fill(50);
    Vergleichsspannungswerte w{sigma, tau, 0, 1, 8, 0, 235, 235, 235};
    Berichtsziel ziel{lauf, fehlertext0, false};
    vergleichsblock(vergleichsbefund(w, ziel.nurMax, grenze), ziel);
    EXPECT_TRUE(gedruckt(t(399)));
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(3)});
    keinunendlich();
}

TEST_F(Nachweiszeilen, RatioAndWeldLinesShowHandValues) {
    std::array<float, 21> sigma{}, tau{};
    sigma[3] = 120, tau[3] = 50;
    Nahtwerte w;
    w.qtyp = 1, w.punktanzahl = 8, w.sigma = sigma, w.tau = tau;
    w.fy1 = 235, w.fy2 = 355, w.fw = 200, w.a = 5, w.w = 1, w.d = 0;
    w.t1 = 6, w.t2 = 15, w.l = 200, w.F = 50;
    Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblockausgabe(kastennahtblock(w, false), ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("71.4"));
    EXPECT_TRUE(gedruckt("128.2   (55.7%)"));
    EXPECT_TRUE(gedruckt("Abs(Sigma-X) =          120.0"));
    EXPECT_TRUE(gedruckt("59.5"));
    EXPECT_TRUE(gedruckt(t(62) + "   0.86"));
    EXPECT_TRUE(gedruckt(" <=          1.0"));
    EXPECT_EQ(punktlabels(), std::vector<int>{3});
    r->clear();
    nahtblockausgabe(kastennahtblock(w, true), ziel);
    EXPECT_TRUE(gedruckt("35.4"));
    EXPECT_TRUE(gedruckt(" <= 213.6"));
    EXPECT_TRUE(gedruckt("60.0"));
    EXPECT_TRUE(gedruckt(t(62) + "  125.698"));
    EXPECT_TRUE(gedruckt(" <= 200.0"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Nachweiszeilen, FailingWeldGivesOneRedBlockPerCall) {
    // Code 31 proves points 3 and 7; both fail (τw 142.9 > 128.2), one entry.
    std::array<float, 21> sigma{}, tau{};
    tau[3] = 100, tau[7] = 100;
    Nahtwerte w;
    w.qtyp = 31, w.punktanzahl = 9, w.sigma = sigma, w.tau = tau;
    w.fy1 = w.fy2 = 235, w.a = 5, w.t1 = w.t2 = 6, w.l = 200, w.F = 10;
    Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblockausgabe(kastennahtblock(w, false), ziel);
    EXPECT_EQ(punktlabels(), (std::vector<int>{3, 7}));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});
    // A zero load length: printed as failed with the message, no infinity.
    r->clear();
    lauf = {};
    w.l = 0;
    nahtblockausgabe(kastennahtblock(w, false), ziel);
    EXPECT_TRUE(gedruckt(t(399)));
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    keinunendlich();
}

// Limits of S235: τR = 0.6·235/1.1 = 128.182, σR = 235/1.1 = 213.636.

TEST(Spannungsnachweise, WebWeldUnderLocalLoadByHand) {
    // a 5, t1 6 (web), t2 12: a_w = min(0.7·6, 5) = 4.2; τw = 6/4.2·40 = 57.143.
    // l = 300 - 50 - 2·6 - 2·20 = 198; σz = 1000·30/(4.2·198) = 36.075 with the capped throat
    // (the given throat would give 30.303).
    // U = (57.143/128.182)² + (80/213.636)² + (36.075/213.636)² - 36.075·80/213.636² = 0.30424.
    Stegnahtwerte w;
    w.fy = 235, w.a = 5, w.t1 = 6, w.t2 = 12, w.l1 = 300, w.l2 = 50, w.c = 20;
    const float l = stegnahtlänge(w);
    EXPECT_FLOAT_EQ(l, 198);
    const Nahtverhältnis n = stegnahtverhältnisrechnen(80, 40, 235, 5, 6, 12, l, 30, true);
    ASSERT_TRUE(n.gültig);
    EXPECT_NEAR(n.aw, 4.2, 1e-6);
    EXPECT_NEAR(n.tauw, 57.1429, 1e-3);
    EXPECT_NEAR(n.sigmaz, 36.0750, 1e-3);
    EXPECT_NEAR(n.sigmaR, 213.636, 1e-3);
    EXPECT_NEAR(n.sigmazR, 213.636, 1e-3);
    EXPECT_NEAR(n.U, 0.30424, 1e-4);
    EXPECT_FALSE(n.versagt);
    // A compressive transverse stress never fails its own comparison, but enters U:
    // σz = -36.075: U = 0.19873 + 0.14023 + 0.02851 + 0.06323 = 0.43070 (τw/τR = 0.44579).
    const Nahtverhältnis d = stegnahtverhältnisrechnen(80, 40, 235, 5, 6, 12, l, -300, true);
    EXPECT_NEAR(d.sigmaz, -360.750, 1e-2);
    EXPECT_TRUE(d.versagt);  // U = 0.1987 + 0.1402 + 2.8514 + 0.6323 > 1
    const Nahtverhältnis e = stegnahtverhältnisrechnen(80, 40, 235, 5, 6, 12, l, -30, true);
    EXPECT_NEAR(e.U, 0.43070, 1e-4);
    EXPECT_FALSE(e.versagt);
    // Without the transverse line: U = 0.19873 + 0.14023, the load length is not needed.
    const Nahtverhältnis o = stegnahtverhältnisrechnen(80, 40, 235, 5, 6, 12, 0, 30, false);
    ASSERT_TRUE(o.gültig);
    EXPECT_NEAR(o.U, 0.33896, 1e-4);
}

TEST(Spannungsnachweise, ProfileWeldAndWebWeld2025ByHand) {
    // Profile weld: t_min 8, a_w = min(8, 10) = 8; τw = 8/8·50 = 50; σz = -40000/(200·8) = -25;
    // w = 0: σzR = 0.9·213.636 = 192.273; U = 0.15216 + 0.21910 + 0.01691 + 0.06086 = 0.44903.
    const Nahtverhältnis n = profilnahtverhältnisrechnen(100, 50, 235, 275, 10, 0, 8, 12, 200, 40);
    ASSERT_TRUE(n.gültig);
    EXPECT_NEAR(n.aw, 8, 1e-6);
    EXPECT_NEAR(n.tauw, 50, 1e-4);
    EXPECT_NEAR(n.sigmaz, -25, 1e-4);
    EXPECT_NEAR(n.sigmazR, 192.273, 1e-3);
    EXPECT_NEAR(n.U, 0.44903, 1e-4);
    EXPECT_FALSE(n.versagt);

    // 2025 web weld: τ∥ = 6/4·40 = 60; l 198; σ⊥ = 0.70710678·30000/(4·198) = 26.784 (sign of
    // the load); σv = √(26.784² + 3·(26.784² + 60²)) = 116.917.
    const Naht2025 s = stegnaht2025rechnen(40, 235, 200, 4, 6, 198, 30);
    ASSERT_TRUE(s.gültig);
    EXPECT_NEAR(s.parallel, 60, 1e-4);
    EXPECT_NEAR(s.senkrecht, 26.7843, 1e-3);
    EXPECT_NEAR(s.sigmav, 116.917, 1e-3);
    EXPECT_FALSE(s.versagt);
    // σ⊥ is proved with its sign: -300 kN gives -267.8, below the limit 213.6 by its sign.
    const Naht2025 z = stegnaht2025rechnen(0, 235, 2000, 4, 6, 198, -300);
    EXPECT_NEAR(z.senkrecht, -267.843, 1e-2);
    EXPECT_FALSE(z.versagt);
    EXPECT_TRUE(stegnaht2025rechnen(0, 235, 2000, 4, 6, 198, 300).versagt);

    // 2025 profile weld: a_w = min(8, 6) = 6; τ∥ = 30·(8/6) = 40; σ⊥ = -60000/(250·6) = -40;
    // σv = √(1600 + 3·1600) = 80; limit min(235, 355)/1.1 = 213.636.
    const Naht2025 p = profilnaht2025rechnen(30, 235, 355, 180, 6, 10, 8, 250, 60);
    ASSERT_TRUE(p.gültig);
    EXPECT_NEAR(p.parallel, 40, 1e-4);
    EXPECT_NEAR(p.senkrecht, -40, 1e-4);
    EXPECT_NEAR(p.sigmav, 80, 1e-4);
    EXPECT_NEAR(p.grenze, 213.636, 1e-3);
    EXPECT_FALSE(p.versagt);
    EXPECT_TRUE(profilnaht2025rechnen(30, 235, 355, 79.9f, 6, 10, 8, 250, 60).versagt);
}

class Nahtzeilendruck : public Nachweiszeilen {
  protected:
    // Right end of a drawn text.
    double ende(const std::string& s) const {
        const platform::DrawOp* op = r->findText(s);
        if (op == nullptr) return -1;
        return op->x + r->TextWidth(s);
    }
    Stegnahtwerte stegnaht() {
        sigma[2] = 80, tau[2] = 40, sigma[6] = 80, tau[6] = 40;
        Stegnahtwerte w;
        w.sigma = sigma, w.tau = tau;
        w.fy = 235, w.fw = 200, w.F2 = w.F6 = 30, w.a = 5, w.t1 = 6, w.t2 = 12;
        w.l1 = 300, w.l2 = 50, w.c = 20;
        return w;
    }
    std::array<float, 21> sigma{}, tau{};
};

TEST_F(Nahtzeilendruck, WebWeldRatioLinesShowHandValues) {
    Stegnahtwerte w = stegnaht();
    Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblockausgabe(stegnahtblock(w, false), ziel);
    EXPECT_EQ(punktlabels(), (std::vector<int>{2, 6}));
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_NEAR(ende("57.1"), 45, 0.01);
    EXPECT_TRUE(gedruckt("128.2   (44.6%)"));
    EXPECT_TRUE(gedruckt("Abs(Sigma-X) =          80.0"));
    EXPECT_TRUE(gedruckt("213.6   (37.4%)"));
    EXPECT_TRUE(gedruckt("Sigma-Z ="));
    EXPECT_NEAR(ende("36.1"), 45, 0.01);  // capped throat; 30,3 with the given one
    EXPECT_FALSE(gedruckt("30.3"));
    EXPECT_TRUE(gedruckt("213.6   (16.9%)"));
    EXPECT_TRUE(gedruckt(t(62) + "   0.304"));
    EXPECT_TRUE(gedruckt(" <=        1.0"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    EXPECT_TRUE(rot().empty());

    // The end strut: line 1 only, no interaction.
    r->clear();
    w.m = 1;
    nahtblockausgabe(stegnahtblock(w, false), ziel);
    EXPECT_EQ(punktlabels(), (std::vector<int>{2, 6}));
    EXPECT_FALSE(gedruckt("Sigma-Z ="));
    EXPECT_FALSE(gedruckt(t(62) + "   0.339"));
}

struct Versagensfall {
    const char* name;
    bool nurMax;
    float tau2, tau6;
    std::vector<int> gedruckt;
    bool versagt;
};

TEST_F(Nahtzeilendruck, FailingWebWeldPrintedAndReportedInBothModes) {
    // τ 100 at point 2: τw = 6/4.2·100 = 142.9 > 128.2. The points are fixed, so "Nur  Max"
    // and "All" print the same lines.
    const std::vector<Versagensfall> fälle{
        {"Nur Max, point 2 fails", true, 100, 40, {2, 6}, true},
        {"All, point 2 fails", false, 100, 40, {2, 6}, true},
        {"Nur Max, both fail", true, 100, 100, {2, 6}, true},
        {"All, none fails", false, 40, 40, {2, 6}, false},
    };
    for (const Versagensfall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        lauf = {};
        Stegnahtwerte w = stegnaht();
        tau[2] = f.tau2, tau[6] = f.tau6;
        Berichtsziel ziel{lauf, fehlertext0, f.nurMax};
        nahtblockausgabe(stegnahtblock(w, false), ziel);
        EXPECT_EQ(punktlabels(), f.gedruckt);
        EXPECT_EQ(gedruckt(" > "), f.versagt);
        EXPECT_EQ(rot(), f.versagt ? std::vector<std::string>{t(49)} : std::vector<std::string>{});
        EXPECT_EQ(lauf.fehlerliste, f.versagt ? std::vector<std::string>{fehlertext0 + " " + t(364)}
                                              : std::vector<std::string>{});
    }
}

TEST_F(Nahtzeilendruck, ProfileWeldLinesShowHandValues) {
    sigma[7] = 100, tau[7] = 50;
    Nahtwerte w;
    w.qtyp = 113, w.punktanzahl = 8, w.sigma = sigma, w.tau = tau;
    w.fy1 = 235, w.fy2 = 275, w.a = 10, w.w = 0, w.t1 = 8, w.t2 = 12, w.l = 200, w.F = 40;
    Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblockausgabe(profilnahtblock(w, false), ziel);
    EXPECT_EQ(punktlabels(), std::vector<int>{7});
    EXPECT_NEAR(ende("50.0"), 42, 0.01);
    EXPECT_TRUE(gedruckt("128.2   (39.0%)"));
    EXPECT_TRUE(gedruckt("213.6   (46.8%)"));
    EXPECT_TRUE(gedruckt("Abs(Sig-Z) ="));
    EXPECT_NEAR(ende("25.0"), 42, 0.01);
    EXPECT_TRUE(gedruckt("192.3   (13.0%)"));  // 0.9·213.6 with w = 0
    EXPECT_TRUE(gedruckt(t(62) + "   0.449"));
    EXPECT_TRUE(gedruckt(" <=          1.0"));
    EXPECT_TRUE(lauf.fehlerliste.empty());

    // 2025: point 9 of 10 points; values of the hand case above.
    r->clear();
    sigma = {}, tau = {};
    tau[9] = 30;
    w.punktanzahl = 10, w.fy2 = 355, w.fw = 180, w.a = 6, w.t1 = 10, w.t2 = 8, w.l = 250;
    w.F = 60;
    nahtblockausgabe(profilnahtblock(w, true), ziel);
    EXPECT_EQ(punktlabels(), std::vector<int>{9});
    EXPECT_TRUE(gedruckt("Sigma |  = "));
    EXPECT_NEAR(ende("-40.0"), 35, 0.01);
    EXPECT_TRUE(gedruckt("Abs(Sigma |)  <="));
    EXPECT_NEAR(ende("213.6"), 75, 0.01);
    EXPECT_NEAR(ende("40.0"), 102, 0.01);
    EXPECT_TRUE(gedruckt(t(62) + "  80.0"));
    EXPECT_TRUE(gedruckt(" <= 180.0"));
    const std::vector<std::string> texte = r->texts();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "_"), 2);  // two perpendicular marks
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Nahtzeilendruck, WebWeld2025LinesAndVariants) {
    Stegnahtwerte w = stegnaht();
    w.a = 4;
    tau[6] = -40;
    Berichtsziel ziel{lauf, fehlertext0, true};
    nahtblockausgabe(stegnahtblock(w, true), ziel);
    EXPECT_EQ(punktlabels(), (std::vector<int>{2, 6}));
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("Sigma |  =  Tau |  = "));
    EXPECT_NEAR(ende("26.8"), 45, 0.01);
    EXPECT_TRUE(gedruckt("60.0"));
    EXPECT_TRUE(gedruckt("-60.0"));
    EXPECT_TRUE(gedruckt(t(62) + "  116.917"));
    EXPECT_TRUE(gedruckt(" <= 200.0"));
    EXPECT_TRUE(lauf.fehlerliste.empty());

    // Point 7 alone, without the heading.
    r->clear();
    tau[7] = 40;
    w.variante = 7;
    nahtblockausgabe(stegnahtblock(w, true), ziel);
    EXPECT_EQ(punktlabels(), std::vector<int>{7});
    EXPECT_FALSE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("60.0"));

    // Without the σ⊥ part a load above the σ⊥ limit fails only through σv.
    r->clear();
    w.variante = 1;
    w.F2 = w.F6 = 300;  // σ⊥ 267.8 > 213.6; σv = √(4·267.8² + 3·60²) = 545.7 <= 600
    w.fw = 600;
    nahtblockausgabe(stegnahtblock(w, true), ziel);
    EXPECT_FALSE(gedruckt("Sigma |  =  Tau |  = "));
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Nahtzeilendruck, ZeroDivisorsFailWithMessage) {
    Berichtsziel ziel{lauf, fehlertext0, true};
    Stegnahtwerte w = stegnaht();
    w.a = 0;
    nahtblockausgabe(stegnahtblock(w, false), ziel);
    w.a = 4, w.l1 = 0;  // load length 0 - 50 - 12 - 40 < 0
    nahtblockausgabe(stegnahtblock(w, true), ziel);
    Nahtwerte n;
    n.punktanzahl = 8, n.sigma = sigma, n.tau = tau;
    n.fy1 = n.fy2 = 235, n.fw = 200, n.a = 5, n.t1 = 8, n.t2 = 8, n.l = 0, n.F = 10;
    nahtblockausgabe(profilnahtblock(n, false), ziel);
    nahtblockausgabe(profilnahtblock(n, true), ziel);
    const std::vector<std::string> texte = r->texts();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), t(399)), 2 + 2 + 1 + 1);
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>(4, fehlertext0 + " " + t(364)));
    EXPECT_EQ(rot(), std::vector<std::string>(4, t(49)));
    keinunendlich();
}

}  // namespace
}  // namespace torvel::project
