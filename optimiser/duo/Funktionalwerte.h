#pragma once
// Serviceability values, travel accelerations and the buffer deceleration of one
// double-girder candidate.

#include "optimiser/common/Funktional.h"
#include "optimiser/duo/Kombination.h"

namespace torvel::optimiser::duo {

struct Funktionalwerte {
    float DURCHBIEGUNG = 0, TEILDURCHBIEGUNG = 0, FV = 0, FH = 0;
};

// Midspan deflection, its DURCHBIEGUNG3 part and the two natural frequencies of girder i.
Funktionalwerte FUNKTIONAL(const Auftragswerte& a, int i, float IY, float IZ, float QEIG);

// The travel accelerations of the candidate; BESCHL1 and BESCHL2 of 0 are derived from the
// forces and the candidate's own girder mass (b.BESCHL1, b.BESCHL2), never stored back.
void ACCWERTE(const Auftragswerte& a, float QEIG, float hoehe, Beschleunigungen& b);
// Deceleration at the buffer impact.
float PUFFER(const Auftragswerte& a, float QEIG);

}  // namespace torvel::optimiser::duo
