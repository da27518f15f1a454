#include <gtest/gtest.h>

#include <vector>

#include "project/compute/Kopftraegerpruefung.h"

namespace torvel::project {
namespace {

std::vector<int> gedruckt(const Kopfträgermisesbefund& b) {
    std::vector<int> v;
    for (std::size_t i = 1; i < b.gedruckt.size(); ++i)
        if (b.gedruckt[i]) v.push_back(static_cast<int>(i));
    return v;
}

// Box end carriage, points 1 to 4, no shear: points 1 and 2 (group A) against the web's
// 235 / 1.045 = 224.88, points 3 and 4 (group B) against the outer web's 355 / 1.045 = 339.71.
TEST(Kopftraegerpruefung, VonMisesRowsAndVerdict) {
    std::vector<float> sigma = {0, 230, 150, 300, 200}, tau(5, 0);
    Kopfträgerprüfwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fystegkt = 235, w.fystegaussenkt = 355;
    // Point 1 fails (230 > 224.88) and is A's worst, point 3 is B's worst.
    const Kopfträgermisesbefund b = kastenmisesbefund(w, true);
    EXPECT_NEAR(b.punkte[1].fRd, 224.880, 1e-3);
    EXPECT_NEAR(b.punkte[3].fRd, 339.713, 1e-3);
    EXPECT_FLOAT_EQ(b.punkte[3].svm, 300);
    EXPECT_TRUE(b.punkte[1].versagt);
    EXPECT_EQ(gedruckt(b), (std::vector<int>{1, 3}));
    EXPECT_TRUE(b.versagt);
    EXPECT_EQ(gedruckt(kastenmisesbefund(w, false)), (std::vector<int>{1, 2, 3, 4}));

    // Equal limits merge the groups: only the overall worst, point 3 with 200, prints.
    sigma = {0, 100, 150, 200, 120};
    w.fystegaussenkt = 235;
    const Kopfträgermisesbefund m = kastenmisesbefund(w, true);
    EXPECT_EQ(gedruckt(m), (std::vector<int>{3}));
    EXPECT_FALSE(m.versagt);
}

// Box end carriage, weld 0 of throat 4 on web 6 and bottom flange 10 (points 1 and 2), no
// weld 1 (points 3 and 4 unproved), S235:
//   Pt 1: a = min(4, 0.7·6) = 4, τw = 6/4·50 = 75 <= 0.6·235/1.1 = 128.18, σ 100 <= 213.64,
//         U = (75/128.18)² + (100/213.64)² = 0.5615; 2025: √3·75 = 129.90 > 120 fails.
//   Pt 2: τw = 6/4·10 = 15, √3·15 = 25.98.
TEST(Kopftraegerpruefung, WeldRowsAndVerdict) {
    const std::vector<float> sigma = {0, 100, 20, 0, 0}, tau = {0, 50, 10, 0, 0};
    Kopfträgerprüfwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fystegkt = 235, w.fystegaussenkt = 235, w.fyktnaht = 120;
    w.ktnaht = {4, 0};
    w.stegdickekt = 6, w.ugurtdickekt = 10, w.ogurtdickekt = 10, w.stegaussenkt = 6;

    const Kopfträgerverhältnisbefund v = kopfträgerverhältnisbefund(w, false, true);
    ASSERT_TRUE(v.gedruckt);
    ASSERT_EQ(v.punkte.size(), 1u);  // point 1 has the largest of every value
    EXPECT_EQ(v.punkte[0].punkt, 1);
    EXPECT_NEAR(v.punkte[0].n.tauw, 75, 1e-4);
    EXPECT_NEAR(v.punkte[0].n.U, 0.5615, 1e-4);
    EXPECT_FALSE(v.versagt);
    EXPECT_EQ(kopfträgerverhältnisbefund(w, false, false).punkte.size(), 2u);

    for (const bool nurMax : {true, false}) {
        SCOPED_TRACE(nurMax);
        const Kopfträgerschubbefund s = kopfträgerschubbefund(w, false, nurMax);
        ASSERT_EQ(s.punkte.size(), nurMax ? 1u : 2u);
        EXPECT_NEAR(s.punkte[0].s.v, 129.904, 1e-3);
        EXPECT_TRUE(s.punkte[0].s.versagt);
        if (!nurMax) {
            EXPECT_NEAR(s.punkte[1].s.v, 25.981, 1e-3);
            EXPECT_FALSE(s.punkte[1].s.versagt);
        }
        EXPECT_TRUE(s.versagt);
    }

    // A box end carriage without welds has no weld block.
    w.ktnaht = {0, 0};
    EXPECT_FALSE(kopfträgerverhältnisbefund(w, false, true).gedruckt);
    EXPECT_FALSE(kopfträgerschubbefund(w, false, true).gedruckt);
}

// Box end carriage, S235, webs 500 × 8 and 500 × 6, top flange 300 × 10 between them.
//   Web 1, σ(1) −120, σ(2) −80: c = 1, ψ = 0.6667, kσ = 8.2/1.71667 = 4.7767,
//     σe = 190000·(8/500)² = 48.64, λ = √(235/(4.7767·48.64)) = 1.00571,
//     ρ = 1.474 − 0.677·1.00571 = 0.79313, R = 235·0.79313/1.1 = 169.44: holds.
//   Web 2 in tension at its edge (σ(3) 50, σ(4) 20): no row.
//   Flange, σ(2) −80, σ(4) 20: ψ = −0.25, kσ = 9.99375, σe = 211.11, λ = 0.3337 → ρ 1.05,
//     R = 235·1.05/1.1 = 224.32.
//   Equal stresses −200 on web 1: c = 2, ψ = 1, kσ = 4, λ = √(235/(4·48.64)) = 1.09902,
//     ρ = 0.72996, R = 155.95 < 200: fails.
TEST(Kopftraegerpruefung, BoxPanelsByHand) {
    std::vector<float> sigma = {0, -120, -80, 50, 20};
    Kopfträgerprüfwerte w;
    w.sigma = sigma;
    w.fystegkt = 235;
    w.steghöhekt = 500, w.stegdickekt = 8, w.stegaussenkt = 6;
    w.schottbreitekt = 300, w.ogurtdickekt = 10;

    const Kopfträgerbeulbefund b = kastenbeulbefund(w, einträgerbeulen);
    ASSERT_EQ(b.felder.size(), 2u);
    EXPECT_EQ(b.felder[0].c, 1);
    EXPECT_EQ(b.felder[0].o, 2);
    EXPECT_FLOAT_EQ(b.felder[0].sigma, -120);
    EXPECT_NEAR(b.felder[0].R, 169.44, 0.01);
    EXPECT_FALSE(b.felder[0].versagt);
    EXPECT_EQ(b.felder[1].c, 2);
    EXPECT_EQ(b.felder[1].o, 4);
    EXPECT_NEAR(b.felder[1].R, 224.32, 0.01);
    EXPECT_FALSE(b.versagt);

    sigma = {0, -200, -200, 50, 50};
    const Kopfträgerbeulbefund f = kastenbeulbefund(w, einträgerbeulen);
    ASSERT_EQ(f.felder.size(), 2u);
    EXPECT_EQ(f.felder[0].c, 2);
    EXPECT_NEAR(f.felder[0].R, 155.95, 0.01);
    EXPECT_TRUE(f.felder[0].gültig);
    EXPECT_TRUE(f.felder[0].versagt);
    EXPECT_FALSE(f.felder[1].versagt);
    EXPECT_TRUE(f.versagt);

    // Web 1 without stress at its compressed edge: the single-girder variant proves nothing
    // there, the double-girder one proves it. A web without thickness fails unproved where
    // the variant checks its plates.
    sigma = {0, 0, 10, 10, 10};
    EXPECT_TRUE(kastenbeulbefund(w, einträgerbeulen).felder.empty());
    ASSERT_EQ(kastenbeulbefund(w, zweiträgerbeulen).felder.size(), 1u);
    sigma = {0, -120, -80, 50, 20};
    w.stegdickekt = 0;
    const Kopfträgerbeulbefund u = kastenbeulbefund(w, einträgerbeulen);
    ASSERT_EQ(u.felder.size(), 2u);
    EXPECT_FALSE(u.felder[0].gültig);
    EXPECT_TRUE(u.felder[0].versagt);
    EXPECT_TRUE(u.versagt);
}

// Suspension crane of hkttyp 3: web 400 × 6 (S235), top flange an outstand 100 × 10 (S355).
//   Web compressed only at point 3 (σ(4) 50, σ(8) 60): c = 3, o = 4, ψ = −0.5, kσ = 13.4,
//     σe = 190000·(6/400)² = 42.75, λ = 0.64049, ρ = 1.04039, R = 235·1.04039/1.1 = 222.26.
//   Outstand c = 2 (σ(6) not below σ(2)), o = 4: ψ = 50/−30, kσ = 0.57 + 0.35 + 0.19444
//     = 1.11444, σe = 1900, λ = 0.4095 → ρ 1.05, R = 355·1.05/1.1 = 338.86.
TEST(Kopftraegerpruefung, SuspensionCranePanelsByHand) {
    std::vector<float> sigma = {0, 0, -30, -100, 50, 0, 10, 0, 60};
    Kopfträgerprüfwerte w;
    w.sigma = sigma;
    w.hkttyp = 3;
    w.fystegkt = 235, w.fyogurtkt = 355;
    w.steghöhekt = 400, w.stegdickekt = 6;
    w.schottbreitekt = 100, w.ogurtdickekt = 10;

    const Kopfträgerbeulbefund b = hängekranbeulbefund(w, einträgerbeulen);
    ASSERT_EQ(b.felder.size(), 2u);
    EXPECT_EQ(b.felder[0].c, 3);
    EXPECT_EQ(b.felder[0].o, 4);
    EXPECT_NEAR(b.felder[0].R, 222.26, 0.01);
    EXPECT_EQ(b.felder[1].c, 2);
    EXPECT_EQ(b.felder[1].o, 4);
    EXPECT_NEAR(b.felder[1].R, 338.86, 0.01);
    EXPECT_FALSE(b.felder[1].programmierfehler);
    EXPECT_FALSE(b.versagt);

    // A free edge less compressed than the web's: the double-girder variant's programming
    // error, not the single-girder one's. The web at −250, 4 at −100: ψ = 0.4,
    // kσ = 8.2/1.45 = 5.65517, λ = √(235/(5.65517·42.75)) = 0.98592, ρ = 0.80653,
    // R = 235·0.80653/1.1 = 172.31 < 250: fails.
    sigma[2] = -30, sigma[4] = -100, sigma[3] = -250;
    EXPECT_TRUE(hängekranbeulbefund(w, zweiträgerbeulen).felder.back().programmierfehler);
    const Kopfträgerbeulbefund e = hängekranbeulbefund(w, einträgerbeulen);
    EXPECT_FALSE(e.felder.back().programmierfehler);
    EXPECT_NEAR(e.felder[0].R, 172.31, 0.01);
    EXPECT_TRUE(e.felder[0].versagt);
    EXPECT_TRUE(e.versagt);
}

}  // namespace
}  // namespace torvel::project
