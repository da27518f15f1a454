#pragma once
// The two plan views of the runway-action chapter (EN 1991-3): the vertical wheel loads with
// the trolleys at A1 and at A2, and the horizontal forces for one direction of travel. Fixed
// figures, not to scale, in mm from the origin the chapter sets; they draw no values.
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::duo::kranbahn {

// y 0 to 38. Leaves Times New Roman 12 and the thin line.
void zeichneradlastbild(core::Krantyp krantyp, int16_t führung, float radstand, float führungsmass,
                        int16_t endstabflag);

// fahrtrichtung 1 +X (up the page), 2 -X; hlfall 1 drive, 2 brake. y -5.5 to 43. Leaves
// Times New Roman 8 and the heavy line.
void zeichnehorizontalkraftbild(core::Krantyp krantyp, int16_t fahrtrichtung, int16_t hlfall,
                                int16_t führung, float radstand, float führungsmass,
                                int16_t endstabflag);

}  // namespace torvel::duo::kranbahn
