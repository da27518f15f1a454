#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "optimiser/ang/AngNachweis.h"
#include "optimiser/common/Beulen.h"

namespace torvel::optimiser::ang {
namespace {

constexpr float FRD = 235 / (1.1f * 0.95f);

// S235 everywhere, HS2 800, TS1 = TS2 6, BO 500, asoben 300, TO 10, TU 8, diaphragms every
// 2000 mm, wheel spread 105 mm, factor 1.2; stiffeners at 25, 30, 60, 65 per cent.
Nachweiswerte werte(const section::Einheitsspannungen& E, int code, int n) {
    Nachweiswerte d;
    d.spannungspunkte = &E;
    d.spannungspunktzahl = n;
    d.querschnittstyp = d.uebergabetyp = code;
    d.HS2 = 800;
    d.BO = 500;
    d.asoben = 300;
    d.TO = 10;
    d.TU = 8;
    d.TS1 = d.TS2 = 6;
    d.schottabstand = 2000;
    d.frdug = d.frdog = d.frdsteg = d.frdsteg2 = d.frdprofilsteg = FRD;
    d.fyog = d.fysteg = d.fysteg2 = 235;
    d.fymin06 = 0.6f * 235;
    d.fymin09 = 0.9f * 235;
    d.frdog2 = 235 / 1.1f;
    d.fyprofil = 235 / 1.1f;
    d.anahtug = d.anahtog = 4;
    d.hprofil1 = d.hprofil2 = 200;
    d.hprofil3 = 9;
    d.hprofil4 = 15;
    d.ausbreitungsfaktor = 1.2f;
    d.lastausbreitung = 105;
    d.p1 = 25;
    d.p2 = 30;
    d.p3 = 60;
    d.p4 = 65;
    return d;
}

Schnittgroessen krafte(std::initializer_list<float> F) {
    Schnittgroessen S;
    int i = 1;
    for (float f : F) S(i++) = f;
    return S;
}

TEST(AngNachweis, TrolleyWheelOnWebOneAgainstTheLocalLoadBucklingLimit) {
    // No stresses, only F6 on web 1 (code 11, one panel 800 × 6): c = (2·10 + 105)·1.2 = 150,
    // alpha = 2000/800 = 2.5: k = 0.5 + 0.266·1.5 + 0.5·0.15 = 0.974; sigma_e = 10.6875;
    // lambda = sqrt(235·150/(0.974·10.6875·2000)) = 1.30121, rho = 1/lambda² = 0.590617,
    // fby = 126.1773. F6 130: sigma_z = 144.444, slot 8 = max(0.144774, 1.144774^1.121683 - 1
    // = 0.163764). The weld under the wheel: 130000/150/4.2 = 206.35 below 0.9·235.
    section::Einheitsspannungen E;
    const Nachweiswerte d = werte(E, 11, 8);
    struct Fall {
        float F6, slot8;
        int ja;
    } faelle[] = {{100, 0, 0}, {130, 0.163764f, 1}};
    for (const auto& f : faelle) {
        Verletzung v;
        const Schnittgroessen S = krafte({0, 0, 0, 0, 0, f.F6, 0});
        NACHWEIS(d, S, v);
        EXPECT_NEAR(v(8), f.slot8, 2e-5f) << f.F6;
        for (int i = 1; i <= 22; ++i)
            if (i != 8) {
                EXPECT_EQ(v(i), 0.0f) << f.F6 << " slot " << i;
            }
        EXPECT_EQ(NACHWEIS1(d, S), f.ja) << f.F6;
    }
}

TEST(AngNachweis, WheelPanelBesideARolledProfileTakesTheWeakerWeb) {
    // F6 100 alone on web 1's single panel (800 deep, c = 150, a = 2000, k = 0.974 as above):
    // sigma_z = 100000/150/6 = 111.111 on web 1 whatever the panel's plate. Beside a rolled
    // profile (code 111) the panel is the weaker of web 1 (6, S235) and the profile's web.
    // Profile web 5: sigma_e = 190000·(5/800)² = 7.421875, lambda = sqrt(235·150/(0.974·
    // 7.421875·2000)) = 1.561450, rho = 1/lambda² = 0.410151, fby = 235·rho/1.1 = 87.6232;
    // slot 8 = max(111.111/87.6232 - 1 = 0.268053, 1.268053^(1 + rho^4 = 1.028299) - 1 =
    // 0.276610). Profile yield 150 (web 9): lambda = sqrt(150·150/(0.974·10.6875·2000)) =
    // 1.039582, kappa = 1.474 - 0.677·lambda = 0.770209, fby = 150·kappa/1.1 = 105.0285; slot
    // 8 = max(0.057913, 1.057913^(1 + kappa^4 = 1.351912) - 1 = 0.079080). A thicker and
    // stronger profile web, or a code without a profile, leaves web 1's own 126.18: no breach.
    section::Einheitsspannungen E;
    struct Fall {
        int code;
        float profilsteg, fyprofil, slot8;
    } faelle[] = {
        {111, 5, 235, 0.276610f}, {111, 9, 150, 0.079080f}, {111, 9, 355, 0}, {11, 5, 150, 0}};
    for (const auto& f : faelle) {
        Nachweiswerte d = werte(E, f.code, f.code == 111 ? 10 : 8);
        d.hprofil3 = f.profilsteg;
        d.fyhprofil = f.fyprofil;
        Verletzung v;
        const Schnittgroessen S = krafte({0, 0, 0, 0, 0, 100, 0});
        NACHWEIS(d, S, v);
        EXPECT_NEAR(v(8), f.slot8, 2e-5f) << f.code << " " << f.profilsteg << " " << f.fyprofil;
        for (int i = 1; i <= 22; ++i)
            if (i != 8) {
                EXPECT_EQ(v(i), 0.0f) << f.code << " slot " << i;
            }
        EXPECT_EQ(NACHWEIS1(d, S), f.slot8 > 0 ? 1 : 0) << f.code << " " << f.profilsteg;
    }
}

TEST(AngNachweis, TopWeldOfTheNewEditionUnderTheWheelAtTheRulesThroat) {
    // Code 11, F6 alone on web 1's weld to the top flange, the rules' throat 4 over the wheel's
    // spread 2·10 + 105 = 125 (no factor), weld metal S235: fw = 235/1.1 = 213.6364.
    // sigma_perp = 0.70710678·1000·F6/(4·125), sigma_v = sqrt(sigma_perp² + 3 sigma_perp²):
    // F6 60: 84.853, 169.706, passes; F6 80: 113.137, 226.274, slot 19 = 12.638/213.636 =
    // 0.059155. The older edition proves F6 80 with its ratio (slot 19 stays 0).
    section::Einheitsspannungen E;
    struct Fall {
        int naht2025;
        float F6, slot19;
        int ja;
    } faelle[] = {{1, 60, 0, 0}, {1, 80, 0.059155f, 1}, {0, 80, 0, 0}};
    for (const auto& f : faelle) {
        Nachweiswerte d = werte(E, 11, 8);
        d.naht2025 = f.naht2025;
        d.fwnaht = 235 / 1.1f;
        d.nahtlaenge = 125;
        Verletzung v;
        const Schnittgroessen S = krafte({0, 0, 0, 0, 0, f.F6, 0});
        NACHWEIS(d, S, v);
        EXPECT_NEAR(v(19), f.slot19, 2e-5f) << f.naht2025 << " " << f.F6;
        EXPECT_EQ(NACHWEIS1(d, S), f.ja) << f.naht2025 << " " << f.F6;
    }
}

TEST(AngNachweis, RolledProfileWeldUnderTheWheelInNewtonsPerSquareMillimetre) {
    // Code 112 (11 points): the profile point n - 1 = 10 carries 1000·3e-4·1000 = 300 N/mm²
    // against f3 = 235/1.045 = 224.8804: x = 1.334042, slot 19 = x² - 1 = 0.779669.
    section::Einheitsspannungen E;
    E(5, 10) = 3e-4f;
    const Nachweiswerte d = werte(E, 112, 11);
    Verletzung v;
    const Schnittgroessen S = krafte({0, 0, 0, 1000, 0, 0, 0});
    NACHWEIS(d, S, v);
    EXPECT_NEAR(v(19), 0.779669f, 1e-5f);
    EXPECT_EQ(NACHWEIS1(d, S), 1);
}

TEST(AngNachweis, TopFlangeBetweenTheWebsTakesTheMiddleBeforeTheProfilePoints) {
    // Code 116 (12 points): the top-flange middle is point 10. Top flange 600 wide, 6 thick:
    // half width 300, sigma_e = 76. With point 10 as compressed as point 3 (200 N/mm²) psi = 1,
    // k = 4, rho = 1.474 - 0.677·0.879247 = 0.878749, fb = 187.737: slot 10 = 0.065320; with
    // point 12 compressed instead, psi = 0 and k = 7.81: fb = 224.318, nothing raised.
    struct Fall {
        int punkt;
        float slot10;
    } faelle[] = {{10, 0.065320f}, {12, 0.0f}};
    for (const auto& f : faelle) {
        section::Einheitsspannungen E;
        E(5, 3) = -2e-4f;
        E(5, f.punkt) = -2e-4f;
        Nachweiswerte d = werte(E, 116, 12);
        d.asoben = 600;
        d.BO = 900;
        d.TO = 6;
        Verletzung v;
        NACHWEIS(d, krafte({0, 0, 0, 1000, 0, 0, 0}), v);
        EXPECT_NEAR(v(10), f.slot10, 2e-5f) << f.punkt;
    }
}

TEST(AngNachweis, WheelChecksOnTheTopFlangeOnlyBelowCodeTwoHundred) {
    section::Einheitsspannungen E;
    struct Fall {
        int code, n;
        bool rad = false;
    } faelle[] = {{15, 12}, {115, 14}, {215, 12}, {225, 14}};
    for (auto f : faelle) {
        f.rad = f.code < 200;
        Nachweiswerte d = werte(E, f.code, f.n);
        d.stegrad = 10;  // 50 kN on the wheel: 500 N/mm² in web 2
        d.sxrand = 10;
        Verletzung v;
        NACHWEIS(d, krafte({0, 0, 0, 0, 0, 0, 50}), v);
        EXPECT_EQ(v(22) > 0, f.rad) << f.code;
        EXPECT_EQ(v(21) > 0, f.rad) << f.code;
        if (f.rad) {
            EXPECT_NEAR(v(22), 500 / FRD - 1, 1e-5f) << f.code;
        }
    }
}

TEST(AngNachweis, PenaltyAndPassFailFormsAgreeButForTheExtraWeldCheck) {
    // The pass/fail form alone fails x² + w² - 1 at point 3 when the wheel term z lowers the
    // interaction: x = 0.6, w = 0.81, z = 0.5 gives 0.0161 there and -0.034 in the penalty.
    {
        section::Einheitsspannungen E;
        E(5, 3) = 1e-4f;
        E(2, 3) = 1e-3f;
        Nachweiswerte d = werte(E, 11, 8);
        d.HS2 = 100;
        const float f3 = FRD;
        const float F4 = 0.6f * f3 / 1000 / 1e-4f;               // sigma_3 = 0.6·f3/1000
        const float F1 = 0.81f * 4.2f * 141 / 6 / 1000 / 1e-3f;  // w = 0.81
        const float F6 = 0.5f * 0.9f * 235 * 4.2f * 150 / 1000;  // z = 0.5
        const Schnittgroessen S = krafte({F1, 0, 0, F4, 0, F6, 0});
        Verletzung v;
        NACHWEIS(d, S, v);
        for (int i = 1; i <= 22; ++i) EXPECT_EQ(v(i), 0.0f) << "slot " << i;
        EXPECT_EQ(NACHWEIS1(d, S), 1);
    }

    // Random designs: the pass/fail form fails exactly when a slot rises or the extra check
    // fails.
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<float> e(-4e-4f, 4e-4f), kraft(-800, 800), rad(0, 120);
    const int codes[] = {11, 12, 13, 14, 15, 16, 19, 112, 116, 119, 211, 215, 219, 221, 225, 229};
    const int punkte[] = {8, 9, 10, 11, 12, 10, 13, 11, 12, 15, 8, 12, 13, 10, 14, 15};
    int gescheitert = 0, bestanden = 0;
    for (int lauf = 0; lauf < 3000; ++lauf) {
        const int c = lauf % 16;
        section::Einheitsspannungen E;
        for (int p = 1; p <= punkte[c]; ++p)
            for (int j = 2; j <= 7; ++j) E(j, p) = e(zufall) * (j == 7 ? 0.01f : 0.1f);
        Nachweiswerte d = werte(E, codes[c], punkte[c]);
        d.sxsteg = d.systeg = d.sxrad = d.syrad = d.sxrand = 1;
        d.stegrad = 2;
        const Schnittgroessen S =
            krafte({kraft(zufall) / 10, kraft(zufall) / 10, kraft(zufall), kraft(zufall),
                    kraft(zufall), rad(zufall), rad(zufall) / 4});
        Verletzung v;
        NACHWEIS(d, S, v);
        bool steigt = false;
        for (int i = 1; i <= 22; ++i) steigt = steigt || v(i) > 0;
        bool zusatz = false;
        if (codes[c] < 100 || (codes[c] > 200 && codes[c] < 220)) {
            const float s3 = E(5, 3) * S(4) + E(6, 3) * S(5) + E(7, 3) * S(6);
            const float t3 = E(2, 3) * S(1) + E(3, 3) * S(2) + E(4, 3) * S(3);
            const float x = 1000 * std::fabs(s3) / FRD, w = 1000 * std::fabs(t3) * 6 / 4.2f / 141;
            zusatz = x * x + w * w - 1 > 0;
        }
        const int ja = NACHWEIS1(d, S);
        EXPECT_EQ(ja, (steigt || zusatz) ? 1 : 0) << "lauf " << lauf << " code " << codes[c];
        (ja ? gescheitert : bestanden)++;
    }
    // Both outcomes occur, so the comparison bites.
    EXPECT_GT(gescheitert, 100);
    EXPECT_GT(bestanden, 100);
}

}  // namespace
}  // namespace torvel::optimiser::ang

namespace torvel::optimiser::ang {
namespace {

// Only detail k has a limit; moments of state 1 only, no horizontal share.
std::unique_ptr<Auftragswertesatz> ermuedungsauftrag(int k, float grenze) {
    auto a = std::make_unique<Auftragswertesatz>();
    a->nahtdetailzahl = 23;
    a->grenzschwingbreite(k) = grenze;
    a->ermmy1 = 1000;
    a->ermuedungsradlast = 60;
    a->radlastschalter = 1;
    return a;
}

TEST(AngErmuedung, LocalWebStressUnderTheWheelByFamily) {
    // Detail 3: below 200 the load cases' wheel force over (2·10 + 105)·1.2·6 = 900 mm²,
    // above 200 the fatigue wheel load 60 kN over 125·6 = 750 mm².
    section::Einheitsspannungen E;
    struct Fall {
        int code;
        float radkraftlf, grenze, slot4;
    } faelle[] = {
        {15, 0, 100, 0},           // no wheel data: nothing kept, passes
        {15, 120, 100, 1.0f / 3},  // 133.33
        {215, 120, 100, 0},        // 80
        {215, 0, 70, 0.142857f},   // 80 against 70
    };
    for (const auto& f : faelle) {
        auto a = ermuedungsauftrag(3, f.grenze);
        const Nachweiswerte d = werte(E, f.code, 12);
        Radkraefte rk;
        rk.radkraftlf = f.radkraftlf;
        Verletzung v;
        ERMUDNACHWEIS(*a, 0, 0, d, rk, v);
        EXPECT_NEAR(v(4), f.slot4, 1e-5f) << f.code << " " << f.radkraftlf;
        EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 0, d, rk), f.slot4 > 0 ? 1 : 0) << f.code;
    }
}

TEST(AngErmuedung, CombinedDetailUnderTheWheelAndItsPenaltyFormWithoutWheelData) {
    // Point 7: X = 1000·|1000·1e-4| = 100. With the wheel data, radlastlf 10, sxsteg 2,
    // systeg 1: X' = -15 - 100, Y = -7.5, R = sqrt(115² - 115·7.5 + 7.5²) = 111.4395.
    section::Einheitsspannungen E;
    E(5, 7) = 1e-4f;
    Nachweiswerte d = werte(E, 15, 12);
    d.sxsteg = 2;
    d.systeg = 1;
    Radkraefte rk;
    rk.radlastlf = 10;
    auto a = ermuedungsauftrag(23, 90);
    Verletzung v;
    ERMUDNACHWEIS(*a, 0, 0, d, rk, v);
    EXPECT_NEAR(v(15), 111.4395f / 90 - 1, 1e-5f);
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 0, d, rk), 1);

    // Without wheel data the penalty form skips it; the pass/fail form proves X = 100 > 90.
    a->radlastschalter = 0;
    Radkraefte null;
    Verletzung w;
    ERMUDNACHWEIS(*a, 0, 0, d, null, w);
    EXPECT_EQ(w(15), 0.0f);
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 0, d, null), 1);
    a->grenzschwingbreite(23) = 100;
    EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 0, d, null), 0);
}

// The web proof's panels by the transfer code's last digit, as the digit tests named them: web 2
// in one panel for 1, 2 and 6, in two for 3, 4, 7 and 8, in three for 5 and 9; web 1 in one for
// 1, in two for 2, 3 and 6, in three for every other digit, 0 and the negative codes' included,
// which prove no panel of web 2.
TEST(AngNachweis, WebPanelsByTheLastDigitOfTheTransferCode) {
    struct Fall {
        int code, steg1, steg2;
    } faelle[] = {
        {11, 1, 1},  {12, 2, 1},  {13, 2, 2},  {14, 3, 2},  {15, 3, 3},  {16, 2, 1},  {17, 3, 2},
        {18, 3, 2},  {19, 3, 3},  {117, 3, 2}, {211, 1, 1}, {216, 2, 1}, {217, 3, 2}, {219, 3, 3},
        {223, 2, 2}, {227, 3, 2}, {210, 3, 0}, {220, 3, 0}, {0, 3, 0},   {-13, 3, 0},
    };
    for (const auto& f : faelle) {
        const Stegfelder felder = stegfelder(f.code);
        EXPECT_EQ(felder.steg1, f.steg1) << f.code;
        EXPECT_EQ(felder.steg2, f.steg2) << f.code;
    }
}

TEST(AngErmuedung, StiffenerDetailsByTheLastDigitOfTheTransferCode) {
    // 1000·1000·1e-4 = 100 N/mm² at the loaded point against 80: 0.25.
    struct Fall {
        int detail, code, n, punkt;
        float slot;
    } faelle[] = {
        {5, 15, 12, 12, 0},       // no top-flange stiffener
        {5, 16, 10, 10, 0.25f},   // the last point
        {5, 116, 12, 10, 0.25f},  // the middle before the two profile points
        {5, 116, 12, 12, 0},      {5, 219, 13, 13, 0.25f}, {12, 11, 8, 9, 0},  // no web stiffener
        {12, 212, 9, 9, 0.25f},   {12, 16, 10, 10, 0},                         // point 9 alone
        {12, 13, 10, 10, 0.25f},                                               // points 9 and 10
        {12, 223, 12, 10, 0.25f},
    };
    for (const auto& f : faelle) {
        section::Einheitsspannungen E;
        E(5, f.punkt) = 1e-4f;
        auto a = ermuedungsauftrag(f.detail, 80);
        const Nachweiswerte d = werte(E, f.code, f.n);
        Verletzung v;
        ERMUDNACHWEIS(*a, 0, 0, d, Radkraefte{}, v);
        const int slot = f.detail == 5 ? 4 : 3;
        EXPECT_NEAR(v(slot), f.slot, 1e-5f) << f.detail << " " << f.code << " " << f.punkt;
        EXPECT_EQ(ERMUDNACHWEIS1(*a, 0, 0, d, Radkraefte{}), f.slot > 0 ? 1 : 0) << f.code;
    }
}

TEST(AngErmuedung, TheWheelLoadAloneLeavesARangeThroughTheLocalValue) {
    // Equal moments in both states; value 7 of point 3 is 1e-3 per kN: 60 kN give
    // 1000·0.06 = 60 N/mm² in detail 17 against 48: 0.25.
    section::Einheitsspannungen E;
    E(5, 3) = 1e-4f;
    E(7, 3) = 1e-3f;
    auto a = ermuedungsauftrag(17, 48);
    a->ermmy2 = a->ermmy1;
    Verletzung v;
    ERMUDNACHWEIS(*a, 0, 0, werte(E, 15, 12), Radkraefte{}, v);
    EXPECT_NEAR(v(4), 0.25f, 1e-5f);
}

}  // namespace
}  // namespace torvel::optimiser::ang

namespace torvel::optimiser::ang {
namespace {

TEST(AngBeulen2, StepAtAspectOneContinuityAtFourAndNoEdgeStresses) {
    // beta = 2c/a. Just below alpha 1: 3.3 + 16·(1 - alpha) + beta; at 1: 3.1 + 0.6·beta.
    float k = 0;
    FKAPPASIGY(k, 999.9f, 1000, 100);
    EXPECT_NEAR(k, 3.3f + 16 * 1e-4f + 0.200020f, 1e-4f);
    FKAPPASIGY(k, 1000, 1000, 100);
    EXPECT_NEAR(k, 3.1f + 0.6f * 0.2f, 1e-5f);
    // Just below 4 the middle row meets 0.5 + 0.5·beta.
    FKAPPASIGY(k, 3999.9f, 1000, 500);
    EXPECT_NEAR(k, 0.5f + 0.5f * 0.250006f, 1e-4f);
    FKAPPASIGY(k, 300, 1000, 100);
    EXPECT_EQ(k, 12.0f);
    // The edge stresses do not enter.
    float g1 = 0, r1 = 0, g2 = 0, r2 = 0;
    BEULEN2(235, 800, 6, -100, 50, 150, 2000, g1, r1);
    BEULEN2(235, 800, 6, 0, 0, 150, 2000, g2, r2);
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(r1, r2);
}

}  // namespace
}  // namespace torvel::optimiser::ang
