#include <gtest/gtest.h>

#include <vector>

#include "project/compute/Vergleichsgrenzen.h"

namespace torvel::project {
namespace {

std::vector<int> gedruckt(const Vergleichsbefund& b) {
    std::vector<int> v;
    for (std::size_t i = 1; i < b.gedruckt.size(); ++i)
        if (b.gedruckt[i]) v.push_back(static_cast<int>(i));
    return v;
}

// Code 10, eight points: 1, 5 bottom flange, 2, 3 web 1, 4, 8 top flange (S355: 355 / 1.045 =
// 339.71), 6, 7 web 2, all others S235 (224.88).
//   Pt 2: σ 220, τ 40: √(220² + 3·40²) = 230.65 > 224.88 fails;
//   Pt 3: σ 200, τ 30: √(200² + 3·30²) = 206.64 passes.
// "Nur  Max": the groups of 224.88 merge, so their worst point 2 prints, and the top flange's
// worst, point 4 with 300.
TEST(Vergleichsbefund, LimitsRowsAndVerdict) {
    const std::vector<float> sigma = {0, 100, 220, 200, 300, 50, 60, 70, 10},
                             tau = {0, 0, 40, 30, 0, 0, 0, 0, 0};
    Vergleichsspannungswerte w;
    w.sigma = sigma, w.tau = tau;
    w.qtyp = 10, w.punktanzahl = 8;
    w.fyug = 235, w.fyog = 355, w.fysteg1 = 235, w.fysteg2 = 235;
    for (const bool nurMax : {true, false}) {
        SCOPED_TRACE(nurMax);
        std::vector<float> grenze(21, 0);
        const Vergleichsbefund b = vergleichsbefund(w, nurMax, grenze);
        ASSERT_EQ(b.punkte.size(), 9u);
        EXPECT_NEAR(b.punkte[2].svm, 230.651, 1e-3);
        EXPECT_NEAR(b.punkte[2].grenze, 224.880, 1e-3);
        EXPECT_TRUE(b.punkte[2].versagt);
        EXPECT_NEAR(b.punkte[4].grenze, 339.713, 1e-3);
        EXPECT_NEAR(grenze[4], 339.713, 1e-3);
        EXPECT_FALSE(b.punkte[4].versagt);
        const std::vector<int> zeilen =
            nurMax ? std::vector<int>{2, 4} : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(gedruckt(b), zeilen);
        if (!nurMax) {
            EXPECT_NEAR(b.punkte[3].svm, 206.640, 1e-3);
            EXPECT_FALSE(b.punkte[3].versagt);
        }
        EXPECT_FALSE(b.sekundär);
        EXPECT_TRUE(b.versagt);
    }
    std::vector<float> kurz(8, 0);  // no room for point 8: nothing is proved
    EXPECT_TRUE(vergleichsbefund(w, true, kurz).punkte.empty());
}

// Code 40, four points, all S235 (f = 224.88): the last point with σ 100, τ 20 and the
// secondary stress 50: U = (100² + 50² − 100·50 + 3·20²) / f² = 8700 / 50571.19 = 0.17203.
TEST(Vergleichsbefund, SecondaryStressInteraction) {
    const std::vector<float> sigma = {0, 10, 20, 30, 100}, tau = {0, 0, 0, 0, 20};
    Vergleichsspannungswerte w;
    w.sigma = sigma, w.tau = tau;
    w.qtyp = 40, w.punktanzahl = 4, w.sigmasek = 50;
    w.fyug = w.fyog = w.fysteg1 = w.fysteg2 = 235;
    std::vector<float> grenze(21, 0);
    const Vergleichsbefund b = vergleichsbefund(w, true, grenze);
    ASSERT_TRUE(b.sekundär);
    EXPECT_TRUE(b.gedruckt[4]);
    EXPECT_TRUE(b.ugültig);
    EXPECT_NEAR(b.U, 0.17203, 1e-5);
    EXPECT_FALSE(b.versagt);
    w.sigmasek = -250;  // U = (10000 + 62500 + 25000 + 1200) / f² = 1.9517 > 1
    EXPECT_TRUE(vergleichsbefund(w, true, grenze).versagt);
}

}  // namespace
}  // namespace torvel::project
