#pragma once
// The load sketch of the runway-load chapter (EN 15011): a plan view of the crane on its
// runways with the wheel names, the longitudinal and lateral forces, the trolley in two
// positions and the axes X and Y. Fixed figure in mm from the origin the chapter sets.
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::duo::kranbahn {

// Crane types 1, 2 and 4; führung 0 wheel flanges, 1 or 2 guide rollers at runway 1 or 2.
void zeichnelastbild(core::Krantyp krantyp, int16_t führung);
// Crane type 3; the end struts when endstablast is not 0.
void zeichnelastbildHK(int16_t führung, float endstablast);

}  // namespace torvel::duo::kranbahn
