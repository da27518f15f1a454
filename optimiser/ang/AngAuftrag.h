#pragma once
// Order values of the angle-trolley optimiser: the single-girder order record in the layout
// the optimisation page writes for crane type 1.

#include "core/Fortran.h"
#include "optimiser/solo/SoloAuftrag.h"

namespace torvel::optimiser::ang {

using solo::Auftragswertesatz;
using solo::Schnitttabelle;

// Reads the order file from its start to the date; the rail height `schienenhoehe` of the
// rule file gives the wheel load's spreading length. A record that cannot be read, a first
// value that gives no positive span, a trolley count outside 1..3, a governing trolley
// outside 1..n, no trolley wheels with wheel data, more than 23 weld details or buffer data
// without a finite force end the run with the order file's code. The wheel record after the
// date is read where the file has it; a count of horizontal wheels below 1 ends the run.
void AUFTRAGSWERTELESEN(core::ListInput& auftrag, float schienenhoehe, Auftragswertesatz& a);

// Opens auftragswerte0.dat in `ordner` (ending with its separator) and reads it.
void leseAuftrag(const std::string& ordner, float schienenhoehe, Auftragswertesatz& a);

// Spreading length of the wheel load on the rail: 2·rail height + a tenth of the wheel
// diameter, that part at most 50 mm.
float lastausbreitung(float katzraddurchmesser, float schienenhoehe);

}  // namespace torvel::optimiser::ang
