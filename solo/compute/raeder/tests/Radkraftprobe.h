#pragma once
// The small wheel-force table the crane-wheel proof's tests share, with and without print.
#include "project/compute/Radkombinationen.h"

namespace torvel::solo::test {

// One trolley: dead load 10, hoist load 20, crane mass 1 and trolley 2 per unit acceleration
// on wheel 1; the others carry 5.
inline project::Radkrafttafel radkraftprobe() {
    project::Radkrafttafel T;
    T.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    T(1, 1) = 10;
    T(1, 2) = 20;
    T(1, 5) = 1;
    T(1, 6) = 2;
    for (int j = 2; j <= 4; ++j) T(j, 1) = 5;
    return T;
}

}  // namespace torvel::solo::test
