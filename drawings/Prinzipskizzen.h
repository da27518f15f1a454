#pragma once
// Sketches of the section forms (not to scale) with the names of the rule variables, drawn
// on the current output object in millimetres within about 65 x 63 mm of its origin.
#include "core/Querschnittscode.h"

namespace torvel::drawings {

// The sketch of a code within the angle-trolley family or the other two; codes without a
// sketch draw nothing.
void zeichneprinzip(core::Querschnittscode qtyp, bool winkelkatze);
// The box with equal webs TS: single girder (codes below 10) or rail in the middle (above 30).
void zeichneskizzeTS(core::Querschnittscode qtyp);
// The box with webs TS1/TS2 and the rail over one web; above 100 a rolled-profile corner.
void zeichneskizzeTS12(core::Querschnittscode qtyp, bool hk);

}  // namespace torvel::drawings
