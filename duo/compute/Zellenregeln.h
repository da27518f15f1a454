#pragma once
// What the cell editor of TorvelDuo takes in the mass grids of the crane data: column 1 any
// text, column 2 the girder (a number above 0 and at most 2), further columns numbers.
#include <cstdint>

namespace torvel::duo {

inline constexpr int massenzahlspalte = 2;

// Message 2 for a girder out of range, else 0.
int16_t massenzellengrenzen(int spalte, float wert);

}  // namespace torvel::duo
