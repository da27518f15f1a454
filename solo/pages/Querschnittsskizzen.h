#pragma once
// Input sketches of the single-girder cross-section page, not to scale, on the current output
// object (67 mm square picture, origin top left): which input names which dimension.
#include <cstdint>

namespace torvel::solo {

// The rolled profile: variant 2 with the lower part ("SchUG"), any other the plain profile.
void zeichneskizzehprofil(int16_t variante);
// Box girders with two equal webs, codes 1 to 6; flag 0 adds the overhang "UO".
void zeichneskizzeTS(int16_t code, int16_t flag);
// Webs TS1 under the rail and TS2, codes 11 to 19 and, with the half profile, 111 to 119; flag 0
// adds "UO".
void zeichneskizzeTS12(int16_t code, int16_t flag);

}  // namespace torvel::solo
