#pragma once
// Square band systems solved by LU factorisation with partial pivoting, operation for
// operation as LAPACK's dense DGESV does it on the reference BLAS: the same pivots, the same
// roundings in the same order, and no arithmetic on the zeros outside the band, so the
// solution is the dense one to the last bit at a fraction of the work.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace torvel::section {

// N equations, KL diagonals below the main one and KU above it.
template <int N, int KL, int KU>
class Bandsystem {
  public:
    // A(i, j), 1-based, for i - KL <= j <= i + KU.
    double& operator()(int i, int j) { return a(i - 1, j - 1); }

    // Solves A·x = b into b; the matrix holds its factors afterwards. A zero pivot leaves b
    // as it is (DGESV does not solve a singular system) and gives false.
    bool loese(std::array<double, N>& b) {
        if (!zerlege()) return false;
        vorwaerts(b);
        rueckwaerts(b);
        return true;
    }

  private:
    // Column j keeps rows j - KL - KU .. j + KL: the interchanges widen the upper band by KL.
    static constexpr int ZEILEN = 2 * KL + KU + 1;

    double& a(int i, int j) { return werte_[j * ZEILEN + KL + KU + i - j]; }

    bool zerlege() {
        for (int k = 0; k < N; ++k) {
            const int unten = std::min(N - 1, k + KL);
            const int rechts = std::min(N - 1, k + KL + KU);
            int p = k;  // the first of the largest, as IDAMAX finds it
            for (int i = k + 1; i <= unten; ++i)
                if (std::fabs(a(i, k)) > std::fabs(a(p, k))) p = i;
            pivot_[k] = p;
            if (a(p, k) == 0) return false;
            if (p != k)
                for (int j = k; j <= rechts; ++j) std::swap(a(k, j), a(p, j));
            const double d = a(k, k);
            if (std::fabs(d) >= std::numeric_limits<double>::min()) {
                const double kehrwert = 1 / d;
                for (int i = k + 1; i <= unten; ++i) a(i, k) *= kehrwert;
            } else {
                for (int i = k + 1; i <= unten; ++i) a(i, k) /= d;
            }
            for (int j = k + 1; j <= rechts; ++j) {
                const double u = a(k, j);
                if (u == 0) continue;
                for (int i = k + 1; i <= unten; ++i) a(i, j) -= u * a(i, k);
            }
        }
        return true;
    }

    // L·y = P·b with the interchanges applied step by step.
    void vorwaerts(std::array<double, N>& b) {
        for (int k = 0; k < N; ++k) {
            std::swap(b[k], b[pivot_[k]]);
            if (b[k] == 0) continue;
            for (int i = k + 1; i <= std::min(N - 1, k + KL); ++i) b[i] -= b[k] * a(i, k);
        }
    }

    // U·x = y, column by column from the last.
    void rueckwaerts(std::array<double, N>& b) {
        for (int k = N - 1; k >= 0; --k) {
            if (b[k] == 0) continue;
            b[k] /= a(k, k);
            for (int i = std::max(0, k - KL - KU); i < k; ++i) b[i] -= b[k] * a(i, k);
        }
    }

    std::array<double, N * ZEILEN> werte_{};
    std::array<int, N> pivot_{};
};

}  // namespace torvel::section
