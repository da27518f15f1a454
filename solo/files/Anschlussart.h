#pragma once
// The connection type of an end carriage as its record gives it. Plain C++.
#include <cstdint>

namespace torvel::solo {

struct Anschlussart {
    int16_t anschluss = 2;  // 0 A, 1 B, 2 C
    int16_t kttyp = 0;      // 0 box end carriage, 3 H-profile end carriage
};

}  // namespace torvel::solo
