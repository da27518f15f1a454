#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/RecorderOutput.h"
#include "project/Spannungsnachweise.h"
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
    // The point numbers of the "Pt n" labels, in print order.
    std::vector<int> punkte() const {
        std::vector<int> v;
        for (const std::string& s : r->texts())
            if (s.rfind("Pt ", 0) == 0) v.push_back(std::stoi(s.substr(3)));
        return v;
    }
    void ohneUnzahl() const {
        for (const std::string& s : r->texts()) {
            EXPECT_EQ(s.find("inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        }
    }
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
        vergleichsspannungausgabe1(w, grenze, ziel);
        EXPECT_EQ(punkte(), f.gedruckt);
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u);
        EXPECT_EQ(rot(), f.versagt ? std::vector<std::string>{t(49)} : std::vector<std::string>{});
        ohneUnzahl();
    }
}

TEST_F(Nachweiszeilen, VonMisesLineShowsHandValues) {
    std::array<float, 21> sigma{}, tau{}, grenze{};
    sigma[3] = -180, tau[3] = 45;
    Vergleichsspannungswerte w{sigma, tau, 0, 1, 8, 235, 235, 235, 235};
    Berichtsziel ziel{lauf, fehlertext0, true};
    vergleichsspannungausgabe1(w, grenze, ziel);
    EXPECT_TRUE(gedruckt("-180,0"));
    EXPECT_TRUE(gedruckt("196,2"));
    EXPECT_TRUE(gedruckt("224,9   (87,2%)"));
    EXPECT_TRUE(gedruckt(" <= "));
    EXPECT_NEAR(grenze[3], 224.88, 1e-2);
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Nachweiszeilen, VonMisesCombinedCheckOnLastBoxPoint) {
    // Code 31, 9 points: point 9 always printed with its combined line. f = 235/1.045;
    // σ 100, σsek 80, τ 20: (100/f)² + (80/f)² - 8000/f² + 3·(20/f)² = 9600/f² = 0.1898.
    std::array<float, 21> sigma{}, tau{}, grenze{};
    sigma[9] = 100, tau[9] = 20;
    Vergleichsspannungswerte w{sigma, tau, 80, 31, 9, 235, 235, 235, 235};
    Berichtsziel ziel{lauf, fehlertext0, true};
    vergleichsspannungausgabe1(w, grenze, ziel);
    EXPECT_TRUE(gedruckt("sigma-sec = 80,0"));
    EXPECT_TRUE(gedruckt(t(62) + "   0,19"));
    EXPECT_TRUE(gedruckt(" <=          1.0"));
}

TEST_F(Nachweiszeilen, ZeroStrengthFailsWithMessageNoInfinity) {
    std::array<float, 21> sigma{}, tau{}, grenze{};
    sigma.fill(50);
    Vergleichsspannungswerte w{sigma, tau, 0, 1, 8, 0, 235, 235, 235};
    Berichtsziel ziel{lauf, fehlertext0, false};
    vergleichsspannungausgabe1(w, grenze, ziel);
    EXPECT_TRUE(gedruckt(t(399)));
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(3)});
    ohneUnzahl();
}

TEST_F(Nachweiszeilen, RatioAndWeldLinesShowHandValues) {
    std::array<float, 21> sigma{}, tau{};
    sigma[3] = 120, tau[3] = 50;
    Nahtwerte w;
    w.qtyp = 1, w.punktanzahl = 8, w.sigma = sigma, w.tau = tau;
    w.fy1 = 235, w.fy2 = 355, w.fw = 200, w.a = 5, w.w = 1, w.d = 0;
    w.t1 = 6, w.t2 = 15, w.l = 200, w.F = 50;
    Berichtsziel ziel{lauf, fehlertext0, true};
    spannungsausgabe2(w, ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("71,4"));
    EXPECT_TRUE(gedruckt("128,2   (55,7%)"));
    EXPECT_TRUE(gedruckt("Abs(Sigma-X) =          120,0"));
    EXPECT_TRUE(gedruckt("59,5"));
    EXPECT_TRUE(gedruckt(t(62) + "   0,86"));
    EXPECT_TRUE(gedruckt(" <=          1.0"));
    EXPECT_EQ(punkte(), std::vector<int>{3});
    r->clear();
    spannungsausgabe3(w, ziel);
    EXPECT_TRUE(gedruckt("35,4"));
    EXPECT_TRUE(gedruckt(" <= 213,6"));
    EXPECT_TRUE(gedruckt("60,0"));
    EXPECT_TRUE(gedruckt(t(62) + "  125,698"));
    EXPECT_TRUE(gedruckt(" <= 200,0"));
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
    spannungsausgabe2(w, ziel);
    EXPECT_EQ(punkte(), (std::vector<int>{3, 7}));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});
    // A zero load length: printed as failed with the message, no infinity.
    r->clear();
    lauf = {};
    w.l = 0;
    spannungsausgabe2(w, ziel);
    EXPECT_TRUE(gedruckt(t(399)));
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    ohneUnzahl();
}

}  // namespace
}  // namespace torvel::project
