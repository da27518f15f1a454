#pragma once
// The static proof of a girder's bolted connection to its two end carriages: per girder end
// the basic internal forces at the connection and, for every load combination of groups A, B
// and C, the design forces with the bolt lines and the weld lines, printed on the report's
// output object.
#include <cstdint>

#include "duo/compute/Statikdaten.h"
#include "duo/compute/Statikrechnung.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "duo/report/statik/Schraubennachweis.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Statikeingaben.h"

namespace torvel::duo::statik {

// The crane's skewing forces with their moment row, from the chapter data and the run's mean
// crane wheel loads; the end-carriage proof takes the same table.
Schräglauftabelle statikschräglauf(const Statikdaten& d, const Statikrechnung& r);

// The proof of girder `brücke` (1 or 2) with that girder's connection values, the results of
// its bolt proof and the weld group of its connection section (a group without a valid table
// fails every stress line it would print). nurmax: the report's choice "Nur  Max". Failures
// go to z's failure list, one line per failed block.
void anschlussstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                     int16_t brücke, const project::Anschlusswerte& anschluss,
                     const Schraubennachweisergebnis& schrauben, const project::Nahtgruppe& naht,
                     bool nurmax);

}  // namespace torvel::duo::statik
