#include <gtest/gtest.h>

#include <memory>

#include "core/Krantyp.h"
#include "optimiser/duo/Kombination.h"

namespace torvel::optimiser::duo {
namespace {

// One trolley, outdoor crane, all load-combination factors 1 so that each combination's
// factors show plainly: accelerations 2 (crane) and 3 to 8, hoist factor 1.2, HUBFAKTOR
// 1.5 in combinations 3, 4, 14 and 0.6 in 10, 11.
struct Kranfall {
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    Lastfallschnitt lf;
    Lfwahl wahl;
    Beschleunigungen b{2, 0, 3, 4, 5, 6, 7, 8};  // BESCHL1 as the order gives it
    Feld<float, 3> hub;

    explicit Kranfall(int krantyp = 1) {
        a->KRANTYP = core::zweiträgerkrantyp(krantyp);
        a->NKATZ = 1;
        a->WINDFALL = 1;
        a->NLF = krantyp == 3 ? 11 : 10;
        a->BESCHL1 = 2;
        a->KRANWERT9 = a->KRANWERT10 = a->KRANWERT11 = a->KRANWERT12 = a->KRANWERT14 = 1;
        a->KATZANTEIL = 1;
        a->PUFFERFAKTOR = 1;
        a->KATZMITFLAG = 1;
        const float daten[] = {1.2f, 0, 0, 1, 1.2f, 1.5f, 1, 0, 0.5f, 0};
        for (int s = 1; s <= 10; ++s) a->KATZDATEN(1, s) = daten[s - 1];
        a->MASSGKATZE1 = a->MASSGKATZE2 = 1;
        const float r[] = {10, 20, 1, 2};
        for (int g = 1; g <= 2; ++g)
            for (int j = 1; j <= 4; ++j) a->LOKALRADLAST(g, j) = r[j - 1];
        a->WINDRADLAST = 3;
        // My of both girders: dead 100, first set 10, second 20, third 30, inertia 1 and 2,
        // second-set inertia 4, third 5, wind 50 (girder 1) and 60 (girder 2), cantilevers 40.
        const float my[] = {100, 10, 20, 30, 1, 2, 4, 5, 50, 60, 40};
        for (int g = 1; g <= 2; ++g)
            for (int l = 1; l <= 11; ++l) lf(g, 5, l) = my[l - 1];
        for (int g = 1; g <= 2; ++g) wahl(g, 1) = 0;
    }

    Schnittgroessen rechne(int komb) {
        Schnittgroessen s;
        SGRLF(*a, komb, lf, wahl, s, b, hub);
        return s;
    }
};

TEST(Kombination, EachCombinationOfDeadHoistInertiaAndWind) {
    // By hand with D = 110, A = 3, V = 20, H = 4, W = 50 at girder 1.
    const struct {
        int komb;
        float my1, rad1;
    } faelle[] = {
        {1, 8.04f + 147.62f + 10.72f + 32.16f, 32.16f + 2.68f + 13.42f + 5.36f},
        {2, -8.04f + 147.62f - 10.72f + 32.16f, 32.16f - 2.68f + 13.42f - 5.36f},
        {3, 12.06f + 134.2f + 60.2f + 16.08f, 60.2f + 4.02f + 12.2f + 8.04f},
        {4, -12.06f + 134.2f + 60.2f - 16.08f, 60.2f - 4.02f + 12.2f - 8.04f},
        {5, 133.1f + 26.4f, 26.4f + 12.1f},
        {6, 9.28f + 133.1f + 22.0f, 22.0f + 12.1f},
        {7, 9.28f - 19.8f + 133.1f - 26.4f + 24.2f, 24.2f + 12.1f},
        {8, 23.1f + 121.0f + 22.0f + 30.8f, 18.7f + 37.4f},
        {9, -23.1f + 121.0f + 22.0f - 30.8f, 3.3f + 6.6f},
        {10, 26.4f + 121.0f + 33.2f + 35.2f, 19.8f + 63.36f},
        {11, -26.4f + 121.0f + 33.2f - 35.2f, 2.2f + 7.04f},
        {12, 121.0f + 22.0f, 22.0f + 11.0f},
        {13, 61.0f - 14.64f + 140.36f - 19.52f + 29.28f, 7.656f + 17.568f - 3.0f},
        {14, 61.0f - 18.3f + 127.6f - 24.4f + 56.6f, 56.6f - 6.1f + 11.6f - 12.2f - 3.0f},
        {15, -8.04f + 147.62f - 10.72f + 32.16f, 32.16f - 2.68f + 13.42f - 5.36f},  // as 2
    };
    Kranfall k;
    for (const auto& f : faelle) {
        const auto s = k.rechne(f.komb);
        EXPECT_NEAR(s(1, 5), f.my1, 1e-3f) << f.komb;
        EXPECT_NEAR(s(1, 7), f.rad1, 1e-3f) << f.komb;
        EXPECT_EQ(s(1, 1), 0.0f) << f.komb;
    }
    // Girder 2 sees the opposite inertia direction and its own wind case.
    EXPECT_NEAR(k.rechne(7)(2, 5), 11.136f + 19.8f + 133.1f + 26.4f + 24.2f, 1e-3f);
}

TEST(Kombination, ThirdSetCantileverAndOverallFactor) {
    Kranfall k(3);
    EXPECT_NEAR(k.rechne(5)(1, 5), 133.1f - 44.0f + 26.4f, 1e-3f);  // cantilever subtracted
    EXPECT_NEAR(k.rechne(1)(1, 5), 198.54f + 44.0f, 1e-3f);
    k.a->KRANWERT14 = 2;
    EXPECT_NEAR(k.rechne(12)(1, 5), (143.0f + 40.0f) * 2, 1e-3f);
    EXPECT_NEAR(k.rechne(13)(1, 7), (7.656f + 17.568f) * 2 - 3.0f, 1e-3f);

    // Third wheel-load set at girder 1: V = 30, H = 5 in combination 12 and 8.
    Kranfall d;
    d.wahl(1, 1) = 1;
    EXPECT_NEAR(d.rechne(12)(1, 5), 121.0f + 33.0f, 1e-3f);
    EXPECT_NEAR(d.rechne(8)(1, 5), 23.1f + 121.0f + 33.0f + 38.5f, 1e-3f);
    EXPECT_NEAR(d.rechne(12)(2, 5), 143.0f, 1e-3f);
    // Without the trolley mass in the impact its inertia and the hoist pair drop out.
    d.a->KATZMITFLAG = 0;
    EXPECT_NEAR(d.rechne(8)(1, 5), 23.1f + 121.0f + 33.0f, 1e-3f);
    EXPECT_NEAR(d.rechne(8)(1, 7), 18.7f, 1e-3f);
    // No wind: combinations 6 and 7 lose their wind term.
    d.a->WINDFALL = 0;
    EXPECT_NEAR(d.rechne(6)(2, 5), 133.1f + 22.0f, 1e-3f);
}

}  // namespace
}  // namespace torvel::optimiser::duo
