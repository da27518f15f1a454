#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "project/report/Beulnachweis.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

using platform::DrawOp;

// Published buckling coefficients kσ, EN 1993-1-5 Table 4.1 (internal compression elements)
// and Table 4.2 (outstand elements, largest compression at the free edge).
TEST(Beulwerte, BucklingCoefficientsMatchTheStandardsTables) {
    struct Fall {
        float psi;
        double innen, krag;
    };
    // Table 4.1: ψ = 1: 4.0; ψ = 0: 7.81; ψ = -1: 23.9.
    // Table 4.2: ψ = 1: 0.43; ψ = 0: 0.57; ψ = -1: 0.85.
    for (const Fall f : {Fall{1, 4.0, 0.43}, Fall{0, 7.81, 0.57}, Fall{-1, 23.9, 0.85}}) {
        EXPECT_NEAR(beulbeiwertinnen(f.psi), f.innen, 0.03) << f.psi;
        EXPECT_NEAR(beulbeiwertkragplatte(f.psi), f.krag, 1e-6) << f.psi;
    }
    // Pieces: 8.2 / (0.5 + 1.05) = 5.2903; 7.81 + 6.29·0.5 + 9.78·0.25 = 13.4; 5.98·3² = 53.82.
    EXPECT_NEAR(beulbeiwertinnen(0.5f), 8.2 / 1.55, 1e-5);
    EXPECT_NEAR(beulbeiwertinnen(-0.5f), 7.81 + 3.145 + 2.445, 1e-5);
    EXPECT_NEAR(beulbeiwertinnen(-2.0f), 53.82, 1e-4);
    EXPECT_FLOAT_EQ(beulbeiwertinnen(-1.0f), 23.92f);  // the last formula at ψ = -1
}

TEST(Beulwerte, ReductionFactorStepsAtBothThresholds) {
    EXPECT_DOUBLE_EQ(beulabminderung(0.1758f), 1.05);
    EXPECT_DOUBLE_EQ(beulabminderung(0.635f), 1.05);
    // 1.474 - 0.677·0.635 = 1.044105: a step down from 1.05.
    EXPECT_NEAR(beulabminderung(std::nextafter(0.635f, 1.0f)), 1.044105, 1e-6);
    // 1.474 - 0.677·1.26 = 0.62098 just below; 1 / 1.26² = 0.629882 at 1.26.
    EXPECT_NEAR(beulabminderung(std::nextafter(1.26f, 0.0f)), 0.62098, 1e-6);
    EXPECT_NEAR(beulabminderung(1.26f), 1 / 1.5876, 1e-6);
}

TEST(Beulwerte, InternalPanelResistance) {
    struct Fall {
        float s1, s2;
        double R, kappa;
    };
    // fy 235, b 1000, t 10: σe = 190000·0.01² = 19.
    const Fall fälle[] = {
        // ψ = 1, kσ 4: λ = √(235/4/19) = 1.75844, κ = 1/λ² = 0.32340, R = 235·κ/1.1 = 69.09
        {-100, -100, 69.091, 0.32340},
        // ψ = 0, kσ 7.81: λ = √(235/7.81/19) = 1.25844, κ = 1.474 - 0.677λ = 0.62204, R 132.89
        {-100, 0, 132.890, 0.62204},
        // ψ = -1, kσ 23.92: λ = 0.71908, κ = 0.98718, R 210.90
        {-100, 100, 210.898, 0.98718},
        // ψ = 2 is taken as 1
        {-50, -100, 69.091, 0.32340},
        // σ1 = 0: ψ = 1 whatever σ2
        {0, 80, 69.091, 0.32340},
    };
    for (const Fall& f : fälle) {
        const Beulgrenze g = beulwertberechnen(235, 1000, 10, f.s1, f.s2);
        EXPECT_NEAR(g.R, f.R, 0.01) << f.s1 << " " << f.s2;
        EXPECT_NEAR(g.kappa, f.kappa, 1e-5) << f.s1 << " " << f.s2;
    }
    // b 100: σe = 1900, λ = 0.17584, κ = 1.05, R = 235·1.05/1.1 = 224.32 (above fy/1.1)
    const Beulgrenze kurz = beulwertberechnen(235, 100, 10, -100, -100);
    EXPECT_NEAR(kurz.R, 224.318, 0.001);
    EXPECT_FLOAT_EQ(kurz.kappa, 1.05f);
}

TEST(Beulwerte, SingleGirderGivesNoLimitWithoutReferenceStress) {
    const Beulgrenze g = beulwertberechnen(235, 1000, 10, 0, -80, einträgerbeulen, 0.77f);
    EXPECT_EQ(g.R, 0);
    EXPECT_FLOAT_EQ(g.kappa, 0.77f);
    EXPECT_NEAR(beulwertberechnen(235, 1000, 10, -100, 0, einträgerbeulen).R, 132.890, 0.01);
}

TEST(Beulwerte, OutstandResistanceAndItsWarning) {
    struct Fall {
        float sigma1, sigma2;
        const Beulvariante* v;
        double R;
        bool programmierfehler;
    };
    // fy 235, b 150, t 10: σe = 190000·(10/150)² = 844.44.
    const Fall fälle[] = {
        // ψ = 1, kσ 0.43: λ = √(235/0.43/844.44) = 0.80448, κ = 0.92937, R = 198.55
        {-100, -100, &zweiträgerbeulen, 198.547, false},
        // ψ = 0.5, kσ = 0.57 - 0.105 + 0.0175 = 0.4825: λ = 0.75945, κ = 0.95985, R = 205.06
        {-100, -50, &zweiträgerbeulen, 205.059, false},
        // The free edge less compressed: the warning, ψ = 2, kσ = 0.57 - 0.42 + 0.28 = 0.43.
        {-50, -100, &zweiträgerbeulen, 198.547, true},
        // ψ = 3: kσ = 0.57 - 0.63 + 0.63 = 0.57, λ = 0.69873, κ = 1.00096, R = 213.84; the
        // single-girder program cuts ψ to 1 and warns of nothing.
        {-10, -30, &zweiträgerbeulen, 213.841, true},
        {-10, -30, &einträgerbeulen, 198.547, false},
        // A free edge without stress is uniform stress, in both programs; being the less
        // compressed edge, it warns in the double-girder program.
        {0, -80, &zweiträgerbeulen, 198.547, true},
        {0, -80, &einträgerbeulen, 198.547, false},
    };
    for (const Fall& f : fälle) {
        const Kragplattengrenze g = kragplattengrenze(235, 150, 10, f.sigma1, f.sigma2, *f.v);
        EXPECT_NEAR(g.R, f.R, 0.01) << f.sigma1 << " " << f.sigma2;
        EXPECT_EQ(g.programmierfehler, f.programmierfehler) << f.sigma1 << " " << f.sigma2;
    }
    platform::ScriptedDialogs dialoge;
    kragplattenfehler();
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text, "Programmierfehler Beulen1");
}

TEST(Beulwerte, ZeroWidthOrThicknessGiveFiniteLimits) {
    // No width cannot buckle: λ = 0, κ = 1.05; no plate carries nothing.
    EXPECT_NEAR(kragplattengrenze(235, 0, 10, -100, -100).R, 224.318, 0.001);
    EXPECT_NEAR(beulwertberechnen(235, 0, 10, -100, -100).R, 224.318, 0.001);
    EXPECT_EQ(beulwertberechnen(235, 1000, 0, -100, -100).R, 0);
    EXPECT_TRUE(std::isfinite(kragplattengrenze(235, 0, 0, -100, -100).R));
    EXPECT_TRUE(std::isfinite(querbeulgrenze(235, 0, 10, -1, 0, 200, 0).R));
}

TEST(Beulwerte, TransverseCoefficientByAspectRatio) {
    struct Fall {
        float a, b, c;
        double k;
    };
    const Fall fälle[] = {
        {2000, 1000, 200, 0.5 * 0.2 + 1.2},              // α 2, q 0.2: 1.3
        {1500, 1000, 300, 0.5 * 0.4 + 1.2 + 0.5},        // α 1.5 takes d 0.5: 1.9
        {1000, 1000, 300, 0.6 * 0.6 + 1.7 + 2.8 * 0.5},  // α 1 takes d 0.6: 3.46
        {500, 1000, 100, 1.0 * 0.4 + 3.3 + 16 * 0.5},    // α 0.5: 11.7
        {3000, 1000, 300, 0.5 * 0.2 + 0.5 + 0.266},      // α 3: 0.866
        {4000, 1000, 400, 0.5 * 0.2 + 0.5},              // α 4: 0.6
        {2200, 1000, 220, 0.5 * 0.2 + 0.9 + 0.6 * 0.3},  // α 2.2: 1.18
    };
    for (const Fall& f : fälle) {
        const Querbeulwert k = beulbeiwertquer(f.a, f.b, f.c);
        EXPECT_NEAR(k.k, f.k, 1e-5) << f.a;
        EXPECT_FALSE(k.seitenverhältnisklein);
    }
    const Querbeulwert kurz = beulbeiwertquer(400, 1000, 200);
    EXPECT_EQ(kurz.k, 12);
    EXPECT_TRUE(kurz.seitenverhältnisklein);
}

TEST(Beulwerte, TransverseResistanceScalesYieldByLoadLength) {
    // σe = 19, k = 1.3: λ = √(200/2000 · 235/1.3/19) = 0.97541, κ = 1.474 - 0.677λ = 0.81365,
    // R = 235·0.81365/1.1 = 173.83
    const Querbeulgrenze g = querbeulgrenze(235, 1000, 10, -100, 0, 200, 2000);
    EXPECT_NEAR(g.R, 173.825, 0.01);
    EXPECT_NEAR(g.kappa, 0.81365, 1e-5);
    EXPECT_FALSE(g.seitenverhältnisklein);
    EXPECT_FALSE(g.programmierfehler);
    // σ1 above σ2 warns and still computes.
    const Querbeulgrenze verkehrt = querbeulgrenze(235, 1000, 10, 0, -100, 200, 2000);
    EXPECT_NEAR(verkehrt.R, 173.825, 0.01);
    EXPECT_TRUE(verkehrt.programmierfehler);
    platform::ScriptedDialogs dialoge;
    querbeulfehler();
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text, "Programmierfehler Beulen2");
    // a/b = 0.4: k = 12, λ = √(200/400 · 235/12/19) = 0.71787, κ = 0.98801, R = 211.07
    const Querbeulgrenze kurz = querbeulgrenze(235, 1000, 10, -100, 0, 200, 400);
    EXPECT_TRUE(kurz.seitenverhältnisklein);
    EXPECT_NEAR(kurz.R, 235 * (1.474 - 0.677 * std::sqrt(0.5 * 235 / 12.0 / 19)) / 1.1, 0.01);
}

class Beulzeilen : public test::Druckprobe {
  protected:
    // The text as drawn, or null.
    const DrawOp* text(const std::string& s) const { return r->findText(s); }
};

TEST_F(Beulzeilen, ProofLinePlacesItsColumnsAndComparesTheAbsoluteStress) {
    std::array<float, 18> sigma{};
    sigma[3] = -150.25f;
    sigma[4] = 69.0909f;  // tension, equal to R to the printed digit
    bool versagt = false;
    float y = 0;
    const float x0 = 60;
    r->setFontSize(10);
    beulzeiledrucken(y, x0, beulzeile(2, 3, sigma, 200, zweiträgerbeulen), versagt);
    EXPECT_EQ(y, 20);
    EXPECT_FALSE(versagt);
    ASSERT_NE(text(t(59) + "  (Pt2-Pt3):"), nullptr);
    EXPECT_EQ(text(t(59) + "  (Pt2-Pt3):")->y, 20);
    EXPECT_EQ(text("Abs(Sigma-x) = ")->x, x0 - 18);
    const DrawOp* wert = text("150.3");  // "##,##0.0" of 150.25 in single precision
    ASSERT_NE(wert, nullptr);
    EXPECT_NEAR(wert->x + r->TextWidth("150.3"), x0 + 20, 1e-9);
    EXPECT_EQ(wert->y, 20);
    // 100·150.25/200 = 75.125 → "75,1"
    const DrawOp* vergleich = text("<=   200.0   (75.1%)");
    ASSERT_NE(vergleich, nullptr);
    EXPECT_EQ(vergleich->x, x0 + 25);
    EXPECT_EQ(vergleich->y, 20);
    EXPECT_GT(r->CurrentY(), 20);

    // A tensile stress above its limit fails too; the flag stays set.
    sigma[5] = 300;
    beulzeiledrucken(y, x0, beulzeile(4, 5, sigma, 250, zweiträgerbeulen), versagt);
    EXPECT_TRUE(versagt);
    EXPECT_NE(text(">  250.0   (120.0%)"), nullptr);  // 100·300/250 = 120
    // Exactly at the limit: "<=" and 100 %.
    sigma[6] = -250;
    beulzeiledrucken(y, x0, beulzeile(5, 6, sigma, 250, zweiträgerbeulen), versagt);
    EXPECT_NE(text("<=   250.0   (100.0%)"), nullptr);
    EXPECT_TRUE(rot().empty());
}

TEST_F(Beulzeilen, LimitZeroPrintsNoLineInTheSingleGirderProgramAndNoInfinity) {
    std::array<float, 8> sigma{};
    sigma[3] = -10;
    bool versagt = false;
    float y = 7;
    beulzeiledrucken(y, 60, beulzeile(2, 3, sigma, 0, einträgerbeulen), versagt);
    EXPECT_TRUE(r->texts().empty());
    EXPECT_EQ(y, 7);
    EXPECT_FALSE(versagt);
    beulzeiledrucken(y, 60, beulzeile(2, 3, sigma, 0, zweiträgerbeulen), versagt);
    EXPECT_TRUE(versagt);
    EXPECT_NE(text(">  0.0"), nullptr);
    for (const std::string& s : r->texts()) {
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    }
}

TEST_F(Beulzeilen, IsectionGroupChoosesTheMoreCompressedFreeEdge) {
    struct Fall {
        int16_t art;
        std::array<float, 7> s;  // σ(0..6)
        std::string outstand;
    };
    // Points: 2, 3 web ends; 4, 6 free edges at 3; 1, 5 free edges at 2.
    const Fall fälle[] = {
        {0, {0, 50, 40, -100, -99, 60, -95}, "  (Pt3-Pt4):"},  // σ(4) < σ(6)
        {0, {0, 50, 40, -100, -90, 60, -99}, "  (Pt3-Pt6):"},  // σ(4) > σ(6)
        {0, {0, -50, -40, 100, 90, -60, 95}, "  (Pt2-Pt5):"},  // both at 3 in tension, σ(1) > σ(5)
        {0, {0, -70, -40, 100, 90, -60, 95}, "  (Pt2-Pt1):"},    // both in tension, σ(1) < σ(5)
        {1, {0, -70, -40, -80, -90, -60, -95}, "  (Pt2-Pt1):"},  // kind 1: the flange at 2
    };
    project::Berichtslauf lauf;
    for (const Fall& f : fälle) {
        r->clear();
        Iprofilbeulen p{f.art, 235, 355, 800, 8, 12, 300};
        beulzeileausgabe(p, f.s, lauf, "A1 Träger 1");
        const auto texte = r->texts();
        ASSERT_GE(texte.size(), 1u);
        EXPECT_EQ(texte[0], t(58));
        EXPECT_NE(text(t(59) + f.outstand), nullptr) << f.outstand;
        EXPECT_NE(text(t(59) + "  (Pt2-Pt3):"), nullptr);
    }
    EXPECT_TRUE(lauf.fehlerliste.empty());
    EXPECT_FALSE(lauf.fehlervermerkt);
}

TEST_F(Beulzeilen, IsectionValuesAndOneFailureBlockForTwoFailedLines) {
    std::array<float, 7> sigma{0, 10, 20, -300, -250, 10, -260};
    // Outstand 3 → 6: c = (300 - 8)/2 = 146, t 12, fy 355, ψ = -300/-260 = 1.1538:
    // kσ = 0.57 - 0.21ψ + 0.07ψ² = 0.42089; σe = 190000·(12/146)² = 1283.54;
    // λ = √(355/0.42089/1283.54) = 0.81064, κ = 1.474 - 0.677λ = 0.92520, R = 298.59.
    // Web 2 → 3: h 800, t 8, ψ = 20/-300 = -0.0667: kσ = 7.81 + 0.41933 + 0.04347 = 8.2728;
    // σe = 190000·(8/800)² = 19, λ = √(235/8.2728/19) = 1.22273, κ = 0.64621, R = 138.05.
    Iprofilbeulen p{0, 235, 355, 800, 8, 12, 300};
    project::Berichtslauf lauf;
    beulzeileausgabe(p, sigma, lauf, "A1 Träger 1");
    // σ(6) is the free edge, less compressed than σ(3).
    EXPECT_TRUE(dialoge.wasShown("Programmierfehler Beulen1"));
    EXPECT_NE(text("<=   298.6   (87.1%)"), nullptr);  // 100·260/298.59 = 87.08
    EXPECT_NE(text(">  138.1   (217.3%)"), nullptr);   // 100·300/138.05 = 217.3
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{"A1 Träger 1 " + t(363)});
    EXPECT_TRUE(lauf.fehlervermerkt);
    EXPECT_EQ(r->ForeColor(), platform::vbBlack);

    // The single-girder program prints no heading of its own.
    r->clear();
    beulzeileausgabe(p, sigma, lauf, "B1", einträgerbeulen);
    EXPECT_NE(r->texts().at(0), t(58));
    EXPECT_EQ(lauf.fehlerliste.size(), 2u);
}

}  // namespace
}  // namespace torvel::project
