#pragma once
// The title line of each load combination of the trolley-wheel proofs of both project
// programs, printed at the current position of the output object.
#include <cstdint>
#include <string>

namespace torvel::project {

// The double-girder form. gruppe 1 A, 2 B, 3 C; s +1 or -1. a1, a2 the crane and the
// trolley acceleration the combination uses; richtung 0 crane travel (X), 1 trolley travel
// (Y). A3 and B3 name the drive (text 22) or the brake (text 23) by which of acc/verz,
// accka/verzka or accwind/verzwind the acceleration used equals.
void kombinationstitel(int16_t gruppe, int16_t kombination, float s, float a1, float a2,
                       int16_t richtung, float acc, float accka, float verz, float verzka,
                       float accwind, float verzwind);

// The single-girder form: travel in X only. a the deciding acceleration, a1, a2 start and
// brake of group A, a3, a4 those of group B.
void katzradkombititel(int16_t gruppe, int16_t kombination, float s, float a, float a1, float a2,
                       float a3, float a4);

}  // namespace torvel::project
