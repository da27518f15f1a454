#pragma once
// Input sketches of the double-girder box sections, not to scale, on the current output object:
// the cross-section page's picture and the rule editor's. fall 1 turns the Y axis to the right,
// any other value to the left; regelskizze 1 adds the overhang "UO" the rules need.
#include <cstdint>

namespace torvel::sectioncalc {

// Equal webs TS: codes 1 to 9 (with the corner "HK") and 31 to 99 (rail in the middle).
void zeichneskizzeTS(int16_t qtyp, int16_t fall, int16_t regelskizze);
// Webs TS1 and TS2, rail over TS1: codes 11 to 29 and, with the half profile, 111 to 119.
void zeichneskizzeTS12(int16_t qtyp, int16_t fall, int16_t regelskizze);
// The two-cell box, codes 311 to 319.
void zeichneskizzedreisteg(int16_t qtyp, int16_t fall);

}  // namespace torvel::sectioncalc
