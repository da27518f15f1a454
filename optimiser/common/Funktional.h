#pragma once
// Serviceability values, travel accelerations, buffer deceleration and the local bending of
// the bottom flange under a trolley wheel, all for one candidate.

#include "optimiser/common/Kombination.h"

namespace torvel::optimiser {

// Force (kN) of a power-law buffer F = c·u^(1/xi - 1) (N, travel u in m) once it has taken
// the energy E (N·m).
float pufferkraft(float E, float xi, float c);

}  // namespace torvel::optimiser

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

// Local bottom-flange stresses per kN of wheel load at the wheel position RADLASTLAGE.
void FLANSCH0(float BU, float TU, float TS1, float AS, float RADLASTLAGE, float zwbieg,
              Feld<float, 6>& FLANSCHWERTE);
// The same for an outstand of width `c0` from the web's middle plane, its flange counted
// `breite` wide in the web term.
void flanschwerte(float c0, float breite, float TU, float TS1, float RADLASTLAGE, float zwbieg,
                  Feld<float, 6>& FLANSCHWERTE);

}  // namespace torvel::optimiser::duo
