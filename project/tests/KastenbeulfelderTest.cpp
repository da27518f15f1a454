#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "project/compute/Kastenbeulfelder.h"

namespace torvel::project {
namespace {

// Points 2 and 3 the ends of a web 1000 × 10 (fy 235), σe = 190000·(10/1000)² = 19.
const std::array<float, 8> sigma{0, 0, 0, -100, 20, 30, 0, 0};

TEST(Kastenbeulfelder, PanelLinesAndTheirVerdicts) {
    const Kastenbeulfelder z(sigma, zweiträgerbeulen);
    // Uniform -100: ψ = 1, kσ = 4, λ = √(235/4/19) = 1.75844, κ = 1/λ² = 0.32340,
    // R = 235κ/1.1 = 69.09 < 100.
    const Kastenfeld gleich = z.gleichfeld(2, 3, 1000, 235, 10);
    EXPECT_NEAR(gleich.grenze.R, 69.091, 0.01);
    EXPECT_NEAR(gleich.grenze.kappa, 0.32340, 1e-5);
    EXPECT_FLOAT_EQ(gleich.zeile.wert, -100);
    EXPECT_TRUE(gleich.zeile.versagt);
    // Both edges in tension: no line when zugfrei, else a line.
    EXPECT_FALSE(z.feld(4, 5, 1000, 235, 10, true).has_value());
    EXPECT_TRUE(z.feld(4, 5, 1000, 235, 10, false).has_value());
    // Outstand whose free edge 4 is less compressed than point 3: the message belongs.
    EXPECT_TRUE(z.kragfeld(3, 4, 100, 235, 10).programmierfehler);
    EXPECT_FALSE(z.kragfeld(4, 3, 100, 235, 10).programmierfehler);
}

TEST(Kastenbeulfelder, SingleGirderPanelWithoutPlateFails) {
    const Kastenbeulfelder z(sigma, einträgerbeulen);
    for (const Kastenfeld& f : {z.gleichfeld(2, 3, 0, 235, 10), z.kragfeld(3, 4, 100, 0, 10),
                                *z.feld(2, 3, 1000, 235, 0, false)}) {
        EXPECT_TRUE(f.ungültig);
        EXPECT_TRUE(f.zeile.versagt);
        EXPECT_EQ(f.grenze.R, 0);
    }
    const Querfeld q = z.querfeld(150, 2, 3, 1000, 235, 10, 200, 0, {});
    EXPECT_TRUE(q.ungültig && q.versagt && q.interaktionversagt);
    EXPECT_FALSE(std::isfinite(q.V));
    // The double-girder variant does not check the plate.
    EXPECT_FALSE(Kastenbeulfelder(sigma, zweiträgerbeulen).gleichfeld(2, 3, 0, 235, 10).ungültig);
}

TEST(Kastenbeulfelder, TransverseLineAndInteraction) {
    const Kastenbeulfelder z(sigma, zweiträgerbeulen);
    // a = 2000, c = 200, k = 1.3: λ = √(200/2000 · 235/1.3/19) = 0.97541,
    // κ = 1.474 - 0.677λ = 0.81365, R = 173.83 holds σy = 150.
    // With the top panel R 69.091, κ 0.32340, σ -50:
    // V = (50/69.091)^1.010939 + (150/173.825)^1.43828 + 50·150/(69.091·173.825)
    //   = 0.72112 + 0.80894 + 0.62448 = 2.1545 > 1.
    const Kopffeld kopf{1000, 69.091f, 0.32340f, -50, 2};
    const Querfeld q = z.querfeld(150, 2, 3, 1000, 235, 10, 200, 2000, kopf);
    EXPECT_NEAR(q.grenze.R, 173.825, 0.01);
    EXPECT_FALSE(q.versagt);
    EXPECT_NEAR(q.V, 2.1545, 1e-3);
    EXPECT_TRUE(q.interaktionversagt);
    EXPECT_FALSE(q.grenze.programmierfehler);
    EXPECT_FALSE(q.grenze.seitenverhältnisklein);
    // A small transverse stress against a panel without longitudinal stress holds:
    // V = (30/173.825)^1.43828 = 0.07991.
    const Querfeld klein = z.querfeld(30, 2, 3, 1000, 235, 10, 200, 2000, {});
    EXPECT_NEAR(klein.V, 0.07991, 1e-4);
    EXPECT_FALSE(klein.interaktionversagt);
}

}  // namespace
}  // namespace torvel::project
