#pragma once
// The buffer force and the local bending of the bottom flange under a trolley wheel, for one
// candidate of any of the girder optimisers.

#include "optimiser/common/Feld.h"

namespace torvel::optimiser {

// Force (kN) of a power-law buffer F = c·u^(1/xi - 1) (N, travel u in m) once it has taken
// the energy E (N·m).
float pufferkraft(float E, float xi, float c);

// Local bottom-flange stresses per kN of wheel load at the wheel position RADLASTLAGE.
void FLANSCH0(float BU, float TU, float TS1, float AS, float RADLASTLAGE, float zwbieg,
              Feld<float, 6>& FLANSCHWERTE);
// The same for an outstand of width `c0` from the web's middle plane, its flange counted
// `breite` wide in the web term.
void flanschwerte(float c0, float breite, float TU, float TS1, float RADLASTLAGE, float zwbieg,
                  Feld<float, 6>& FLANSCHWERTE);

}  // namespace torvel::optimiser
