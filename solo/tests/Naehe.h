#pragma once
// Relative comparison of kernel results with hand calculations.
#include <gtest/gtest.h>

#include <cmath>

namespace torvel::solo::test {

inline ::testing::AssertionResult nahe(double ist, double soll, double relativ = 1e-6,
                                       double absolut = 1e-9) {
    if (std::abs(ist - soll) <= std::max(absolut, relativ * std::abs(soll)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << " instead of " << soll;
}

}  // namespace torvel::solo::test
