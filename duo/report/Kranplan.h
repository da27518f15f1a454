#pragma once
// The explanatory plans of the crane-data tab and the report: the double-girder crane and
// the double-girder suspension crane, fixed sketches in millimetres on the current output
// object. Nothing of the project enters the geometry; the inputs choose the variant.
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::duo {

// Crane types 1, 2 and 4: trolley count (1 to 3), connection kind of the end carriage
// (0, 1, 2) and an asymmetric end carriage choose what is drawn.
void ZeichneDGKran(int16_t anzahlkatzen, core::Krantyp krantyp, int16_t ktanschluss, bool KtAsymm);

// Crane type 3.
void ZeichneDGHKran(int16_t anzahlkatzen, bool KtAsymm);

}  // namespace torvel::duo
