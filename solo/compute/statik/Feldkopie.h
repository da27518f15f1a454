#pragma once
// Copies between arrays of the same float layout, whatever their nesting: the run's record and
// the proofs' inputs hold the same fields in arrays of other shapes.
#include <cstring>

namespace torvel::solo::statik {

template <class Q, class Z>
void kopieren(const Q& q, Z& z) {
    static_assert(sizeof(Q) == sizeof(Z));
    std::memcpy(&z, &q, sizeof(Q));
}

}  // namespace torvel::solo::statik
