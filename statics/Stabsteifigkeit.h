#pragma once
// Stiffness matrices of the spatial beam elements of the bridge frame, their turnings and
// their assembly; shared by the report's frame analysis and the double-girder optimiser.

#include <array>
#include <cstddef>
#include <span>

namespace torvel::rahmen {

inline constexpr double EMODUL = 206100.0;  // N/mm²
inline constexpr double GMODUL = 79461.0;   // N/mm²

// 12 × 12, by columns; rows and columns 1-6 the start node, 7-12 the end node, each x, y, z,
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

// Beam without shear deformation or warping: axial, St. Venant torsion, bending with I1
// (deflection along local z) and I2 (along local y). The powers of L are formed in the
// length's own precision: the optimiser works in single, the report in double.
template <class Laenge>
void elementsteifigkeit(Matrix12& K, Laenge L, double A, double I1, double I2, double It);

// Turned about the element axis by φ (radians): Tᵀ·K·T with the blocks ((1,0,0),(0,c,s),(0,-s,c)).
void drehungumstabachse(const Matrix12& K, Matrix12& Kd, double phi);
// A quarter turn about the vertical: σ -1 puts the element axis along global +y, +1 along -y.
void drehungumhochachse(const Matrix12& K, Matrix12& Kd, double sigma);

// A square global matrix of order n, numbered from 1, stored by columns.
class Gesamtmatrix {
  public:
    Gesamtmatrix(std::span<double> werte, int n) : w_(werte), n_(n) {}
    double& operator()(int i, int j) const {
        return w_[static_cast<std::size_t>((j - 1) * n_ + i - 1)];
    }

  private:
    std::span<double> w_;
    int n_;
};

// Adds KE (global axes) at the degrees of freedom of the two nodes; one node twice adds all
// four blocks into its own block.
void elementeinbauen(const Gesamtmatrix& S, const Matrix12& KE, int knoten1, int knoten2);

}  // namespace torvel::rahmen
