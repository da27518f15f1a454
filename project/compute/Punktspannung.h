#pragma once
// Normal and shear stress at the stress points of a cross-section from one row of design
// forces and the section's unit stresses. Plain C++, both project programs.
#include <array>
#include <cstddef>
#include <vector>

#include "project/files/Kopftraegerleser.h"

namespace torvel::project {

// σ(i) and τ(i) [N/mm²] at the points i = 1 to n; index 0 is not used. The arrays grow to
// the point count of the section they are filled for, whatever it is.
struct Punktspannungen {
    std::vector<float> σ, τ;
    explicit Punktspannungen(std::size_t n = 0) : σ(n + 1, 0.0f), τ(n + 1, 0.0f) {}
};

// Components N, Qy, Qz [kN], Mx, My, Mz [Nm] of one design row.
using Kraftkomponenten = std::array<double, 6>;

// For the points 1 to n of C (C[i - 1][j - 1] the unit stress of point i for force j:
// N, Qy, Qz, Mx, My, Mz, then the additional load w [kN]):
//   σ(i) = 1000 (C1 N + C5 My + C6 Mz), and, when w is not 0, σ(i) += 1000 w C7;
//   τ(i) = 1000 (C2 Qy + C3 Qz + C4 Mx).
// Each value is stored in single precision. Points beyond n keep their values.
void punktspannungen(const Kraftkomponenten& f, const Spannungspunkte& C, int n, double w,
                     Punktspannungen& s);

}  // namespace torvel::project
