#pragma once
// The principle sketches of the single-girder cranes on the crane-data page and in the report:
// fixed plans in millimetres on the current output object, x 0 to 187 and y 0 to 43, placed by
// its origin. Nothing of the project enters the geometry; the arguments choose the variant. The
// caller clears and chooses the target; the target keeps "Times New Roman" 12 and the last
// line width.
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::solo {

// Crane type 0, underslung trolley. Trolley T1 is always drawn, T2 from two trolleys on, T3
// with exactly three. ktanschluss: the girder butts against the end carriage (0), rests on it
// (1) or reaches over it (2); other values leave out the girder end. Hkorrektur adds "H",
// KtAsymm the dimension "R1".
void ZeichneEKran(int16_t anzahlkatzen, int16_t ktanschluss, bool Hkorrektur, bool KtAsymm);

// Crane type 1, angle trolley.
void ZeichneWKKran(int16_t anzahlkatzen);

// Crane type 2, suspension crane with the girder beyond both end carriages.
void ZeichneEHKran(int16_t anzahlkatzen, bool KtAsymm);

// The sketch of the crane type (0 to 2); other types draw nothing.
void ZeichneKranplan(core::Krantyp krantyp, int16_t anzahlkatzen, int16_t ktanschluss,
                     bool Hkorrektur, bool KtAsymm);

}  // namespace torvel::solo
