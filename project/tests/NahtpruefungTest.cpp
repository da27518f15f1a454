#include <gtest/gtest.h>

#include <vector>

#include "project/compute/Nahtpruefung.h"

namespace torvel::project {
namespace {

// Two-cell section (code 31): welds at points 3 and 7, S235 against S355, throat 5 on plates
// 6 and 15, 200 mm under 50 kN.
//   Pt 3: σ 120, τ 50: a_w = min(5, 0.7·6) = 4.2, τw = 6/4.2·50 = 71.429 <= τR = 0.6·235/1.1
//         = 128.18, σz = -50000/(200·4.2) = -59.524, U = 0.8602 <= 1: passes.
//   Pt 7: σ 220 > σR = 235/1.1 = 213.64: fails, τ 0 gives τw 0.
TEST(Nahtpruefung, RatioBlockPointsValuesAndVerdict) {
    std::vector<float> sigma(10, 0), tau(10, 0);
    sigma[3] = 120, tau[3] = 50, sigma[7] = 220;
    Nahtwerte w;
    w.qtyp = 31, w.punktanzahl = 9;
    w.sigma = sigma, w.tau = tau;
    w.fy1 = 235, w.fy2 = 355, w.a = 5, w.t1 = 6, w.t2 = 15, w.l = 200, w.F = 50;
    const Verhältnisbefund b = kastennahtbefund(w);
    ASSERT_EQ(b.punkte.size(), 2u);
    EXPECT_EQ(b.punkte[0].punkt, 3);
    EXPECT_EQ(b.punkte[1].punkt, 7);
    EXPECT_TRUE(b.quer);
    EXPECT_NEAR(b.punkte[0].n.tauw, 71.429, 1e-3);
    EXPECT_NEAR(b.punkte[0].n.sigmaz, -59.524, 1e-3);
    EXPECT_NEAR(b.punkte[0].n.U, 0.8602, 1e-4);
    EXPECT_FALSE(b.punkte[0].n.versagt);
    EXPECT_FLOAT_EQ(b.punkte[1].sigma, 220);
    EXPECT_TRUE(b.punkte[1].n.versagt);
    EXPECT_TRUE(b.versagt);

    // σ 100 at point 7: U = (100/213.64)² + (59.524/213.64)² + 59.524·100/213.64² = 0.4271.
    sigma[7] = 100;
    const Verhältnisbefund h = kastennahtbefund(w);
    EXPECT_NEAR(h.punkte[1].n.U, 0.4271, 1e-4);
    EXPECT_FALSE(h.versagt);

    // A box section (code 30) proves point 3 alone.
    w.qtyp = 30;
    const Verhältnisbefund k = kastennahtbefund(w);
    ASSERT_EQ(k.punkte.size(), 1u);
    EXPECT_EQ(k.punkte[0].punkt, 3);
}

// Web welds under a wheel, 2025 edition: l = 212 - 0 - 2·6 - 0 = 200, a 5, 50 kN, τ 50 at
// points 2, 6 and 7: σ⊥ = 0.70711·50000/(5·200) = 35.355, τ∥ = 6/5·50 = 60,
// σv = √(35.355² + 3·(35.355² + 60²)) = √15800 = 125.698. With σ⊥ limited to 30 and fw 200 the
// weld fails by σ⊥ alone; a variant that does not prove σ⊥ holds.
TEST(Nahtpruefung, WebWeldBlockByVariant) {
    const std::vector<float> sigma(10, 0), tau = {0, 0, 50, 0, 0, 0, 50, 50};
    Stegnahtwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fy = 235, w.fw = 200, w.F2 = 50, w.F6 = 50, w.a = 5, w.t1 = 6, w.t2 = 12;
    w.l1 = 212;
    w.sigmagrenz = 30;
    struct Fall {
        int16_t variante;
        std::vector<int16_t> punkte;
        bool senkrecht, versagt;
    };
    for (const Fall& f :
         {Fall{0, {2, 6}, true, true}, Fall{7, {7}, true, true}, Fall{2, {2, 6}, false, false}}) {
        SCOPED_TRACE(f.variante);
        w.variante = f.variante;
        const Naht2025befund b = stegnaht2025befund(w);
        std::vector<int16_t> punkte;
        for (const Naht2025punkt& p : b.punkte) {
            punkte.push_back(p.punkt);
            EXPECT_NEAR(p.n.senkrecht, 35.355, 1e-3);
            EXPECT_NEAR(p.n.parallel, 60.0, 1e-4);
            EXPECT_NEAR(p.n.sigmav, 125.698, 1e-3);
            EXPECT_EQ(p.n.versagt, f.versagt);
        }
        EXPECT_EQ(punkte, f.punkte);
        EXPECT_EQ(b.senkrecht, f.senkrecht);
        EXPECT_EQ(b.versagt, f.versagt);
    }
    // σv above fw fails also where σ⊥ is not proved.
    w.fw = 120;
    EXPECT_TRUE(stegnaht2025befund(w).versagt);
}

}  // namespace
}  // namespace torvel::project
