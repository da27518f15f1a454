#pragma once
// The chapter "Querschnittsdaten": one page per girder with its section drawing, the section
// values, the mass per metre, materials, welds, diaphragms and the stresses at the section
// points; and the report's own drawing of the H-profile girders.
#include <cstdint>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// The page of girder träger (2: Girder2, else Girder; girder 2 without a file of its own reads
// Girder). A girder file missing or short before its date throws; a failure while printing
// shows "Printererror" and ends the page.
void trägerergebnisausgabe(Berichtszustand& z, int16_t träger);

// The H-profile girder of the section code z.trägerqtyp (102, 103, 110), centred on x = 135.
// y: in the top of the drawing, out the top face of the top flange. Codes 102 and 103 write B
// and T into BU and TU. br negative: rail "A" -br of the rail list. A section of no size shows
// "Printererror" and draws nothing.
void zeichnehprofilträger(const Berichtszustand& z, float& y, float B, float T, float S, float H,
                          float R, float hr, float br, float ZS, float& BU, float& TU, float HL,
                          float SU, float RU);

}  // namespace torvel::duo::bericht
