#pragma once
// Stiffness matrices of the spatial beam elements and their assembly, in the optimiser's
// single-precision lengths and angles; the kernel is the frame analysis' own.

#include <span>

#include "statics/Stabsteifigkeit.h"

namespace torvel::optimiser::duo {

using rahmen::EMODUL;
using rahmen::GMODUL;
using rahmen::Matrix12;

// Beam without shear deformation or warping: axial, St. Venant torsion, two bending planes.
inline void STEIFIGKEITSMATRIX(Matrix12& K, float L, float A, float IY, float IZ, float IT) {
    rahmen::elementsteifigkeit<float>(K, L, A, IY, IZ, IT);
}
// Turned about the element axis by ALFA (radians).
inline void STEIFIGKEITSMATRIXALFA(const Matrix12& KEIN, Matrix12& KAUS, float ALFA) {
    rahmen::drehungumstabachse(KEIN, KAUS, ALFA);
}
// Mirrored: the terms coupling the bending planes change sign.
void STEIFIGKEITSMATRIX2(const Matrix12& KEIN, Matrix12& KAUS);
// A quarter turn about the vertical: GAMMA -1 puts the element axis along +y, +1 along -y.
inline void STEIFIGKEITSMATRIXGAMMA(const Matrix12& KEIN, Matrix12& KAUS, float GAMMA) {
    rahmen::drehungumhochachse(KEIN, KAUS, GAMMA);
}
// Adds KE at the degrees of freedom of nodes `knoten1` and `knoten2` into the global matrix
// of order n, stored by columns.
inline void GESAMTMATRIX(std::span<double> KG, int n, const Matrix12& KE, int knoten1,
                         int knoten2) {
    rahmen::elementeinbauen(rahmen::Gesamtmatrix(KG, n), KE, knoten1, knoten2);
}

}  // namespace torvel::optimiser::duo
