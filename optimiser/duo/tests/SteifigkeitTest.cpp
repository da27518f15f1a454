#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optimiser/duo/Steifigkeit.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::optimiser::duo {
namespace {

TEST(Steifigkeit, BeamEntriesFromTheSectionValues) {
    Matrix12 k;
    STEIFIGKEITSMATRIX(k, 1000, 1000, 1e6f, 1e6f, 1e6f);
    const struct {
        int i, j;
        double wert;
    } faelle[] = {
        {1, 1, 206100.0},  {3, 3, 2473.2},     {3, 5, -1.2366e6}, {5, 5, 8.244e8},
        {5, 11, 4.122e8},  {4, 4, 7.9461e7},   {2, 6, 1.2366e6},  {9, 11, 1.2366e6},
        {7, 1, -206100.0}, {10, 4, -7.9461e7}, {2, 3, 0.0},
    };
    for (const auto& f : faelle) EXPECT_NEAR(k(f.i, f.j), f.wert, 1e-9 * 1e9) << f.i << f.j;
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(k(i, j), k(j, i));
}

TEST(Steifigkeit, TurningAndMirroring) {
    Matrix12 k, aus, zurueck;
    STEIFIGKEITSMATRIX(k, 2000, 5000, 3e8f, 1e8f, 2e8f);
    STEIFIGKEITSMATRIXALFA(k, aus, 0.0f);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(aus(i, j), k(i, j));
    STEIFIGKEITSMATRIXALFA(k, aus, 1.5707964f);
    EXPECT_NEAR(aus(2, 2), k(3, 3), 1e-9 * k(3, 3));
    EXPECT_NEAR(aus(3, 3), k(2, 2), 1e-9 * k(3, 3));

    STEIFIGKEITSMATRIX2(k, aus);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(aus(i, j), k(i, j));
    Matrix12 gedreht, gespiegelt, minus;
    STEIFIGKEITSMATRIXALFA(k, gedreht, 0.3f);
    STEIFIGKEITSMATRIX2(gedreht, gespiegelt);
    STEIFIGKEITSMATRIXALFA(k, minus, -0.3f);
    STEIFIGKEITSMATRIX2(gespiegelt, zurueck);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            EXPECT_NEAR(gespiegelt(i, j), minus(i, j), 1e-6 * k(5, 5)) << i << " " << j;
            EXPECT_EQ(zurueck(i, j), gedreht(i, j));
        }

    STEIFIGKEITSMATRIXGAMMA(k, aus, -1.0f);
    EXPECT_EQ(aus(2, 2), k(1, 1));
    EXPECT_EQ(aus(3, 3), k(3, 3));
    EXPECT_EQ(aus(1, 1), k(2, 2));
}

// A cantilever of one element, clamped at node 1, tip load P along global z on a section
// whose principal axes are turned by 30°: by hand w = PL³/(3E)·(c²/Iy + s²/Iz) and the
// sideways part v = ±PL³/(3E)·c·s·(1/Iz - 1/Iy); the tip rotation PL²/(2E·Iy) when unturned.
TEST(Steifigkeit, CantileverSolvedThroughTheAssembledMatrix) {
    const float l = 3000, iy = 4e8f, iz = 1e8f;
    const double p = 1000;
    for (float alfa : {0.0f, 0.5235988f}) {
        Matrix12 k, k1;
        STEIFIGKEITSMATRIX(k, l, 8000, iy, iz, 2e8f);
        STEIFIGKEITSMATRIXALFA(k, k1, alfa);
        const int n = 12;
        std::vector<double> kg(n * n, 0.0);
        GESAMTMATRIX(kg, n, k1, 1, 2);
        // Keep the free degrees of freedom 7-12.
        std::vector<double> a(36);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) a[j * 6 + i] = kg[(j + 6) * n + (i + 6)];
        std::vector<double> b(6, 0.0);
        b[2] = p;
        int m = 6, nrhs = 1, info = -1, ipiv[6];
        dgesv_(&m, &nrhs, a.data(), &m, ipiv, b.data(), &m, &info);
        ASSERT_EQ(info, 0);
        const double c = std::cos(static_cast<double>(alfa)),
                     s = std::sin(static_cast<double>(alfa));
        const double f = p * l * l * l / (3 * EMODUL);
        EXPECT_NEAR(b[2], f * (c * c / iy + s * s / iz), 1e-6 * b[2]);
        EXPECT_NEAR(std::abs(b[1]), f * c * s * (1 / iz - 1 / iy), 1e-6 * b[2]);
        if (alfa == 0.0f) {
            EXPECT_NEAR(b[4], -p * l * l / (2 * EMODUL * iy), 1e-6 * std::abs(b[4]));
        }
    }
    // Two additions of one element double its share.
    Matrix12 k;
    STEIFIGKEITSMATRIX(k, l, 8000, iy, iz, 2e8f);
    std::vector<double> kg(24 * 24, 0.0);
    GESAMTMATRIX(kg, 24, k, 2, 4);
    GESAMTMATRIX(kg, 24, k, 2, 4);
    EXPECT_EQ(kg[(6 + 2) * 24 + (6 + 2)], 2 * k(3, 3));    // (9, 9): node 2, z
    EXPECT_EQ(kg[(18 + 4) * 24 + (6 + 2)], 2 * k(3, 11));  // (9, 23)
    EXPECT_EQ(kg[0], 0.0);
}

}  // namespace
}  // namespace torvel::optimiser::duo
