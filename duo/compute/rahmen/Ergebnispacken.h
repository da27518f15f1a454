#pragma once
// Six girder pairs packed into one array 1..12 and back: a1(1), a1(2), a2(1), ... a6(2).

#include <array>

namespace torvel::rahmen {

// Mode 0 packs a1..a6 into packed(1..12); any other mode unpacks them.
inline void ergebnispacken(int modus, std::array<double, 13>& gepackt,
                           std::array<std::array<double, 3>*, 6> a) {
    for (std::size_t k = 0; k < 6; ++k)
        for (std::size_t g = 1; g <= 2; ++g) {
            double& feld = gepackt[2 * k + g];
            if (modus == 0)
                feld = (*a[k])[g];
            else
                (*a[k])[g] = feld;
        }
}

}  // namespace torvel::rahmen
