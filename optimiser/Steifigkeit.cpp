#include "optimiser/Steifigkeit.h"

#include <cmath>

namespace torvel::optimiser::duo {

void STEIFIGKEITSMATRIX(Matrix12& K, float L, float A, float IY, float IZ, float IT) {
    const double ea = EMODUL * A, eiy = EMODUL * IY, eiz = EMODUL * IZ, git = GMODUL * IT;
    const float l2 = L * L;
    const float l3 = l2 * L;
    K.null();
    auto paar = [&](int i, int j, double v) {
        K(i, j) = v;
        K(j, i) = v;
    };
    paar(1, 1, ea / L);
    paar(7, 7, ea / L);
    paar(1, 7, -ea / L);
    paar(2, 2, 12 * eiz / l3);
    paar(8, 8, 12 * eiz / l3);
    paar(2, 8, -12 * eiz / l3);
    for (auto [i, j] : {std::pair{2, 6}, {2, 12}}) paar(i, j, 6 * eiz / l2);
    for (auto [i, j] : {std::pair{6, 8}, {8, 12}}) paar(i, j, -6 * eiz / l2);
    paar(6, 6, 4 * eiz / L);
    paar(12, 12, 4 * eiz / L);
    paar(6, 12, (4 * eiz / L) / 2);
    paar(3, 3, 12 * eiy / l3);
    paar(9, 9, 12 * eiy / l3);
    paar(3, 9, -12 * eiy / l3);
    for (auto [i, j] : {std::pair{3, 5}, {3, 11}}) paar(i, j, -6 * eiy / l2);
    for (auto [i, j] : {std::pair{5, 9}, {9, 11}}) paar(i, j, 6 * eiy / l2);
    paar(5, 5, 4 * eiy / L);
    paar(11, 11, 4 * eiy / L);
    paar(5, 11, (4 * eiy / L) / 2);
    paar(4, 4, git / L);
    paar(10, 10, git / L);
    paar(4, 10, -git / L);
}

namespace {

// KAUS = T · KEIN · Tᵀ with T four equal rotation blocks R on the diagonal.
void drehe(const Matrix12& KEIN, Matrix12& KAUS, const double (&r)[3][3]) {
    Matrix12 t, h;
    for (int b = 0; b < 4; ++b)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) t(3 * b + i, 3 * b + j) = r[i - 1][j - 1];
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            double s = 0;
            for (int k = 1; k <= 12; ++k) s += t(i, k) * KEIN(k, j);
            h(i, j) = s;
        }
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            double s = 0;
            for (int k = 1; k <= 12; ++k) s += h(i, k) * t(j, k);
            KAUS(i, j) = s;
        }
}

}  // namespace

void STEIFIGKEITSMATRIXALFA(const Matrix12& KEIN, Matrix12& KAUS, float ALFA) {
    const double c = std::cos(static_cast<double>(ALFA)), s = std::sin(static_cast<double>(ALFA));
    const double r[3][3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    drehe(KEIN, KAUS, r);
}

void STEIFIGKEITSMATRIX2(const Matrix12& KEIN, Matrix12& KAUS) {
    KAUS = KEIN;
    for (int i : {2, 6, 8, 12})
        for (int j : {3, 5, 9, 11}) {
            KAUS(i, j) = -KEIN(i, j);
            KAUS(j, i) = -KEIN(j, i);
        }
}

void STEIFIGKEITSMATRIXGAMMA(const Matrix12& KEIN, Matrix12& KAUS, float GAMMA) {
    const double g = GAMMA;
    const double r[3][3] = {{0, g, 0}, {-g, 0, 0}, {0, 0, 1}};
    drehe(KEIN, KAUS, r);
}

void GESAMTMATRIX(std::span<double> KG, int n, const Matrix12& KE, int knoten1, int knoten2) {
    const int a = 6 * (knoten1 - 1), b = 6 * (knoten2 - 1);
    auto kg = [&](int i, int j) -> double& {
        return KG[static_cast<std::size_t>((j - 1) * n + i - 1)];
    };
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            kg(a + i, a + j) += KE(i, j);
            kg(a + i, b + j) += KE(i, j + 6);
            kg(b + i, a + j) += KE(i + 6, j);
            kg(b + i, b + j) += KE(i + 6, j + 6);
        }
}

}  // namespace torvel::optimiser::duo
