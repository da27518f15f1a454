#pragma once
// The input sketch of the angle-trolley girder (codes 211 to 229), not to scale, on the current
// output object: the section program, the rules editor and the single-girder program draw it.
#include <cstdint>

namespace torvel::drawings {

// Variant 1 names HS2, variant 0 the strip distances UO and UU, any other neither.
void zeichneskizzewinkelkatze(int16_t code, int16_t variante);

}  // namespace torvel::drawings
