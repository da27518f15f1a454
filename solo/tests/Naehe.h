#pragma once
// Relative comparison of kernel results with hand calculations, and a marked table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo::test {

inline ::testing::AssertionResult nahe(double ist, double soll, double relativ = 1e-6,
                                       double absolut = 1e-9) {
    if (std::abs(ist - soll) <= std::max(absolut, relativ * std::abs(soll)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << " instead of " << soll;
}

// A table with every cell set to a mark, to show which cells a kernel leaves alone.
inline Schnittkrafttabelle markiert(float marke) {
    Schnittkrafttabelle T;
    for (int c = 0; c < Schnittkrafttabelle::komponenten; ++c)
        for (int r = 0; r < Schnittkrafttabelle::zeilen; ++r) T(c, r) = marke;
    return T;
}

}  // namespace torvel::solo::test
