#pragma once
// The print of a girder's connection proof (anschlussbeweis) to its two end carriages: per
// girder end the basic internal forces at the connection and, for every load combination of
// groups A, B and C, the design forces with the bolt lines and the weld lines.
#include <cstdint>

#include "duo/compute/anschluss/Anschluss.h"
#include "duo/compute/statik/Statik.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/statik/Schraubennachweis.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Statikeingaben.h"

namespace torvel::duo::statik {

// The proof of girder `brücke` (1 or 2) with that girder's connection values, the results of
// its bolt proof and the weld group of its connection section (a group without a valid table
// fails every stress line it would print), computed and then printed on the report's output
// object. nurmax: the report's choice "Nur  Max". Failures go to z's failure list, one line
// per failed block.
void anschlussstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                     int16_t brücke, const project::Anschlusswerte& anschluss,
                     const Schraubennachweisergebnis& schrauben, const project::Nahtgruppe& naht,
                     bool nurmax);

}  // namespace torvel::duo::statik
