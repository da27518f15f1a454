#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sectionengine/Bandsystem.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::section {
namespace {

// The dense column-major copy of a band matrix and its solution by LAPACK.
template <int N>
struct Dicht {
    std::vector<double> a = std::vector<double>(N * N, 0.0);
    double& operator()(int i, int j) { return a[(j - 1) * N + (i - 1)]; }

    // The right-hand side after DGESV and its INFO.
    int loese(std::array<double, N>& b) {
        std::vector<int> ipiv(N);
        const int n = N, eins = 1;
        int info = 0;
        dgesv_(&n, &eins, a.data(), &n, ipiv.data(), b.data(), &n, &info);
        return info;
    }
};

// Fills band and dense copy alike with values over several orders of magnitude, signs mixed,
// so that the factorisation interchanges rows.
template <int N, int KL, int KU>
void fuelle(Bandsystem<N, KL, KU>& band, Dicht<N>& dicht, std::mt19937& zufall) {
    std::uniform_real_distribution<double> mantisse(-1, 1);
    std::uniform_int_distribution<int> exponent(-6, 6);
    for (int i = 1; i <= N; ++i)
        for (int j = std::max(1, i - KL); j <= std::min(N, i + KU); ++j)
            band(i, j) = dicht(i, j) = std::ldexp(mantisse(zufall), exponent(zufall));
}

template <int N, int KL, int KU>
void vergleicheMitDgesv(unsigned saat, int faelle) {
    std::mt19937 zufall(saat);
    for (int fall = 0; fall < faelle; ++fall) {
        SCOPED_TRACE(fall);
        Bandsystem<N, KL, KU> band;
        Dicht<N> dicht;
        fuelle(band, dicht, zufall);
        std::array<double, N> b{}, d{};
        std::uniform_real_distribution<double> last(-100, 100);
        for (int i = 0; i < N; ++i) b[i] = d[i] = last(zufall);
        ASSERT_EQ(dicht.loese(d), 0);
        ASSERT_TRUE(band.loese(b));
        for (int i = 0; i < N; ++i) ASSERT_EQ(b[i], d[i]) << "unknown " << i + 1;
    }
}

TEST(Bandsystem, SolvesGeneralBandsBitForBitAsDgesv) {
    vergleicheMitDgesv<98, 3, 3>(1, 200);  // the half model's shape
    vergleicheMitDgesv<40, 2, 1>(2, 200);
    vergleicheMitDgesv<17, 1, 4>(3, 200);
    vergleicheMitDgesv<6, 5, 5>(4, 200);  // the band covers the whole matrix
}

// A beam on springs, symmetric and diagonally weak as the half model is: the pivots come from
// below the diagonal in most columns.
TEST(Bandsystem, SolvesABeamOnSpringsBitForBitAsDgesv) {
    constexpr int N = 98;
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> laenge(10, 60), feder(0.1, 500), ei(1e9, 1e12);
    for (int fall = 0; fall < 300; ++fall) {
        SCOPED_TRACE(fall);
        Bandsystem<N, 3, 3> band;
        Dicht<N> dicht;
        const double l = laenge(zufall), EI = ei(zufall), ksp = feder(zufall),
                     krot = feder(zufall) * 1e4;
        const double k[4][4] = {
            {12 * EI / (l * l * l), 6 * EI / (l * l), -12 * EI / (l * l * l), 6 * EI / (l * l)},
            {6 * EI / (l * l), 4 * EI / l, -6 * EI / (l * l), 2 * EI / l},
            {-12 * EI / (l * l * l), -6 * EI / (l * l), 12 * EI / (l * l * l), -6 * EI / (l * l)},
            {6 * EI / (l * l), 2 * EI / l, -6 * EI / (l * l), 4 * EI / l}};
        auto addiere = [&](int i, int j, double v) {
            band(i, j) = band(i, j) + v;
            dicht(i, j) = dicht(i, j) + v;
        };
        for (int e = 0; e < 48; ++e)
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    if (2 * e + i >= 1 && 2 * e + j >= 1 && 2 * e + i <= N && 2 * e + j <= N)
                        addiere(2 * e + i, 2 * e + j, k[i][j]);
        for (int i = 2; i <= N; i += 2) addiere(i, i, ksp);
        for (int i = 1; i <= N; i += 2) addiere(i, i, krot);
        std::array<double, N> b{}, d{};
        b[N - 1] = d[N - 1] = 0.5;
        ASSERT_EQ(dicht.loese(d), 0);
        ASSERT_TRUE(band.loese(b));
        for (int i = 0; i < N; ++i) ASSERT_EQ(b[i], d[i]) << "unknown " << i + 1;
    }
}

// DGESV leaves the right-hand side of a singular system as it is; so does the band.
TEST(Bandsystem, SingularSystemLeavesTheRightHandSide) {
    Bandsystem<4, 1, 1> band;
    Dicht<4> dicht;
    const double werte[4][4] = {{2, 1, 0, 0}, {4, 2, 0, 0}, {0, 0, 1, 3}, {0, 0, 5, 1}};
    for (int i = 1; i <= 4; ++i)
        for (int j = std::max(1, i - 1); j <= std::min(4, i + 1); ++j)
            band(i, j) = dicht(i, j) = werte[i - 1][j - 1];
    std::array<double, 4> b{1, 2, 3, 4}, d = b;
    EXPECT_GT(dicht.loese(d), 0);
    EXPECT_FALSE(band.loese(b));
    EXPECT_EQ(b, d);
    EXPECT_EQ(b, (std::array<double, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace torvel::section
