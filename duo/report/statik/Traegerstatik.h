#pragma once
// The static proof of the two main girders: per chosen bridge the wheel-load data, the basic
// internal forces and, for every load combination of groups A, B and C and each travel
// direction, the design forces, the stresses at the section points with their von Mises,
// local flange, weld and plate-buckling lines, and the buffer travel of C4.
#include <cstdint>

#include "duo/compute/statik/Statik.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::statik {

// Prints the label of a combination's direction row at the left margin (C1 with its Φ2,c
// title).
void beschriftungdrucken(int16_t gruppe, int16_t nummer, int zeile, int16_t brücke, float a,
                         float a1);

// The proof of the bridges that entry 1 of r.nachweisparameter chooses; one contents entry
// per bridge through deltasumme. Leaves the governing trolley k*, ΔG and ΔQ in r.
void trägerstatik(Berichtszustand& z, const Statikdaten& d, Statikrechnung& r, int16_t& deltasumme);

}  // namespace torvel::duo::statik
