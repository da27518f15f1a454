#pragma once
// Stiffness matrices of the spatial beam elements and their assembly.

#include <array>
#include <span>

namespace torvel::optimiser::duo {

inline constexpr double EMODUL = 206100.0;
inline constexpr double GMODUL = 79461.0;

// 12 × 12, by columns; rows and columns 1-6 the first node, 7-12 the second, each x, y, z,
// rotation about x, y, z of the element's axes.
class Matrix12 {
  public:
    double& operator()(int i, int j) { return w_[static_cast<std::size_t>((j - 1) * 12 + i - 1)]; }
    double operator()(int i, int j) const {
        return w_[static_cast<std::size_t>((j - 1) * 12 + i - 1)];
    }
    void null() { w_.fill(0.0); }

  private:
    std::array<double, 144> w_{};
};

// Beam without shear deformation or warping: axial, St. Venant torsion, two bending planes.
void STEIFIGKEITSMATRIX(Matrix12& K, float L, float A, float IY, float IZ, float IT);
// Turned about the element axis by ALFA (radians).
void STEIFIGKEITSMATRIXALFA(const Matrix12& KEIN, Matrix12& KAUS, float ALFA);
// Mirrored: the terms coupling the bending planes change sign.
void STEIFIGKEITSMATRIX2(const Matrix12& KEIN, Matrix12& KAUS);
// A quarter turn about the vertical: GAMMA -1 puts the element axis along +y, +1 along -y.
void STEIFIGKEITSMATRIXGAMMA(const Matrix12& KEIN, Matrix12& KAUS, float GAMMA);
// Adds KE at the degrees of freedom of nodes `knoten1` and `knoten2` into the global matrix
// of order n, stored by columns.
void GESAMTMATRIX(std::span<double> KG, int n, const Matrix12& KE, int knoten1, int knoten2);

}  // namespace torvel::optimiser::duo
