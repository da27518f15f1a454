#pragma once
// The trolley-wheel proofs of both project programs: the order of their load combinations and
// the check of one combination's design wheel forces against the design contact force. Plain
// C++; nothing is read or printed.
#include <cstdint>
#include <functional>

#include "project/compute/Radkombinationen.h"

namespace torvel::project {

// The load combinations in their order: per group (1 A, 2 B, 3 C) gruppe(g, mit), where mit
// is false for group B without mitB, whose combinations are then left out; then combinations
// 1 to 3 (C: 1 to 8), each for the sign +1 and, with zweiseitig, -1 (C1, C3 and C8 for +1
// only). eine(g, n, s) false leaves out the combination's other sign.
void katzradkombinationsfolge(
    bool mitB, bool zweiseitig, const std::function<void(int16_t gruppe, bool mit)>& gruppe,
    const std::function<bool(int16_t gruppe, int16_t nummer, float s)>& eine);

// One combination's design wheel forces of row 6, wheels 1..4, against FRd [kN].
struct Katzradurteil {
    float Fmax = 0;          // the largest force, at least 0
    bool erfüllt = false;    // FRd > 0 and Fmax < FRd
    bool abgehoben = false;  // a force below 0: the wheel lifts
    bool bestanden() const { return erfüllt && !abgehoben; }
};
Katzradurteil katzradurteil(const Katzradkrafttafel& t, float FRd);

}  // namespace torvel::project
