#include "optimiser/duo/Steifigkeit.h"

namespace torvel::optimiser::duo {

void STEIFIGKEITSMATRIX2(const Matrix12& KEIN, Matrix12& KAUS) {
    KAUS = KEIN;
    for (int i : {2, 6, 8, 12})
        for (int j : {3, 5, 9, 11}) {
            KAUS(i, j) = -KEIN(i, j);
            KAUS(j, i) = -KEIN(j, i);
        }
}

}  // namespace torvel::optimiser::duo
