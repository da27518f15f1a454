#include "core/Checked.h"

#include <gtest/gtest.h>

namespace torvel::core {
namespace {

TEST(Checked, NarrowingOfWholeNumbers) {
    EXPECT_EQ(toInt16(32767), int16_t{32767});
    EXPECT_EQ(toInt16(-32768), int16_t{-32768});
    EXPECT_EQ(toInt16(32768), std::nullopt);
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt32(2147483647LL), int32_t{2147483647});
    EXPECT_EQ(toInt32(2147483648LL), std::nullopt);
}

TEST(Checked, RoundingToWholeNumbers) {
    struct Case {
        double value;
        std::optional<int16_t> expected;
    };
    const Case cases[] = {
        {2.5, 2},     {3.5, 4},        {-2.5, -2},          {2.6, 3},
        {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768}, {-32768.6, std::nullopt},
        {std::nan(""), std::nullopt},  {HUGE_VAL, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(roundToInt16(c.value), c.expected) << c.value;
    EXPECT_EQ(roundToInt32(1e10), std::nullopt);
    EXPECT_EQ(roundToInt32(-1e9 - 0.5), int32_t{-1000000000});
}

TEST(Checked, FiniteResults) {
    const float zero = 0.0f;
    EXPECT_EQ(finiteResult(1.5), 1.5);
    EXPECT_EQ(finiteResult(1.0f / zero), std::nullopt);
    EXPECT_EQ(finiteResult(zero / zero), std::nullopt);
    EXPECT_EQ(finiteResult(1e308 * 10.0), std::nullopt);
}

}  // namespace
}  // namespace torvel::core
