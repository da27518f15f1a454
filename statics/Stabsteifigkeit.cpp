#include "statics/Stabsteifigkeit.h"

#include <cmath>
#include <utility>

namespace torvel::rahmen {

template <class Laenge>
void elementsteifigkeit(Matrix12& K, Laenge L, double A, double I1, double I2, double It) {
    const double ea = EMODUL * A, ei1 = EMODUL * I1, ei2 = EMODUL * I2, git = GMODUL * It;
    const Laenge l2 = L * L;
    const Laenge l3 = l2 * L;
    K.null();
    auto paar = [&](int i, int j, double v) {
        K(i, j) = v;
        K(j, i) = v;
    };
    paar(1, 1, ea / L);
    paar(7, 7, ea / L);
    paar(1, 7, -ea / L);
    paar(2, 2, 12 * ei2 / l3);
    paar(8, 8, 12 * ei2 / l3);
    paar(2, 8, -12 * ei2 / l3);
    for (auto [i, j] : {std::pair{2, 6}, {2, 12}}) paar(i, j, 6 * ei2 / l2);
    for (auto [i, j] : {std::pair{6, 8}, {8, 12}}) paar(i, j, -6 * ei2 / l2);
    paar(6, 6, 4 * ei2 / L);
    paar(12, 12, 4 * ei2 / L);
    paar(6, 12, (4 * ei2 / L) / 2);
    paar(3, 3, 12 * ei1 / l3);
    paar(9, 9, 12 * ei1 / l3);
    paar(3, 9, -12 * ei1 / l3);
    for (auto [i, j] : {std::pair{3, 5}, {3, 11}}) paar(i, j, -6 * ei1 / l2);
    for (auto [i, j] : {std::pair{5, 9}, {9, 11}}) paar(i, j, 6 * ei1 / l2);
    paar(5, 5, 4 * ei1 / L);
    paar(11, 11, 4 * ei1 / L);
    paar(5, 11, (4 * ei1 / L) / 2);
    paar(4, 4, git / L);
    paar(10, 10, git / L);
    paar(4, 10, -git / L);
}

template void elementsteifigkeit<float>(Matrix12&, float, double, double, double, double);
template void elementsteifigkeit<double>(Matrix12&, double, double, double, double, double);

namespace {

// Kd = T · K · Tᵀ with T four equal blocks r on the diagonal.
void drehe(const Matrix12& K, Matrix12& Kd, const double (&r)[3][3]) {
    Matrix12 t, h;
    for (int b = 0; b < 4; ++b)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) t(3 * b + i, 3 * b + j) = r[i - 1][j - 1];
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            double s = 0;
            for (int k = 1; k <= 12; ++k) s += t(i, k) * K(k, j);
            h(i, j) = s;
        }
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            double s = 0;
            for (int k = 1; k <= 12; ++k) s += h(i, k) * t(j, k);
            Kd(i, j) = s;
        }
}

}  // namespace

void drehungumstabachse(const Matrix12& K, Matrix12& Kd, double phi) {
    const double c = std::cos(phi), s = std::sin(phi);
    // Tᵀ·K·T is T'·K·T'ᵀ with the transposed blocks.
    const double r[3][3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    drehe(K, Kd, r);
}

void drehungumhochachse(const Matrix12& K, Matrix12& Kd, double sigma) {
    const double r[3][3] = {{0, sigma, 0}, {-sigma, 0, 0}, {0, 0, 1}};
    drehe(K, Kd, r);
}

void elementeinbauen(const Gesamtmatrix& S, const Matrix12& KE, int knoten1, int knoten2) {
    const int a = 6 * (knoten1 - 1), b = 6 * (knoten2 - 1);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            S(a + i, a + j) += KE(i, j);
            S(a + i, b + j) += KE(i, j + 6);
            S(b + i, a + j) += KE(i + 6, j);
            S(b + i, b + j) += KE(i + 6, j + 6);
        }
}

}  // namespace torvel::rahmen
