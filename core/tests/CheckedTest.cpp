#include <gtest/gtest.h>

#include "core/Checked.h"

namespace torvel::core {
namespace {

TEST(Checked, RoundingToWholeNumbers) {
    struct Case {
        double value;
        std::optional<int16_t> expected;
    };
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2.6, 3},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {std::nan(""), std::nullopt},
        {HUGE_VAL, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(roundTo<int16_t>(c.value), c.expected) << c.value;
    EXPECT_EQ(roundTo<int32_t>(1e10), std::nullopt);
    EXPECT_EQ(roundTo<int32_t>(-1e9 - 0.5), int32_t{-1000000000});
}

// Each rule at NaN, the infinities, the bounds of the type and just beyond them, and fractions.
TEST(Checked, RealsMadeWholeStayInRange) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        double value;
        std::optional<int32_t> truncated, roundedAway, roundedEven;
    };
    const std::optional<int32_t> none;
    const Case cases[] = {
        {nan, none, none, none},
        {inf, none, none, none},
        {-inf, none, none, none},
        {2.7, 2, 3, 3},
        {-2.7, -2, -3, -3},
        {2.5, 2, 3, 2},
        {-0.5, 0, -1, 0},
        {2147483647.0, 2147483647, 2147483647, 2147483647},
        {2147483647.9, 2147483647, none, none},
        {2147483646.5, 2147483646, 2147483647, 2147483646},
        {2147483647.5, 2147483647, none, none},  // the even neighbour is 2^31
        {2147483648.0, none, none, none},
        {-2147483648.0, -2147483648, -2147483648, -2147483648},
        {-2147483648.9, -2147483648, none, none},
        {-2147483649.0, none, none, none},
        {2e30, none, none, none},
        {3e15, none, none, none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncateTo<int32_t>(c.value), c.truncated) << c.value;
        EXPECT_EQ(roundAwayTo<int32_t>(c.value), c.roundedAway) << c.value;
        EXPECT_EQ(roundTo<int32_t>(c.value), c.roundedEven) << c.value;
    }
}

// The bounds of the narrower and wider types, whose largest value a double may not hold.
TEST(Checked, BoundsOfOtherWidths) {
    EXPECT_EQ(truncateTo<int16_t>(32767.9), int16_t{32767});
    EXPECT_EQ(truncateTo<int16_t>(32768.0), std::nullopt);
    EXPECT_EQ(truncateTo<int16_t>(-32768.9), int16_t{-32768});
    EXPECT_EQ(truncateTo<int16_t>(-32769.0), std::nullopt);
    EXPECT_EQ(truncateTo<int16_t>(2.1e8), std::nullopt);
    EXPECT_EQ(truncateTo<int64_t>(0x1p63), std::nullopt);  // INT64_MAX reads as 2^63
    EXPECT_EQ(truncateTo<int64_t>(-0x1p63), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(truncateTo<int64_t>(0x1.fffffffffffffp62), int64_t{0x7ffffffffffffc00});
    EXPECT_EQ(roundTo<int64_t>(0x1p63), std::nullopt);
    EXPECT_EQ(truncateTo<uint16_t>(65535.5), uint16_t{65535});
    EXPECT_EQ(truncateTo<uint16_t>(65536.0), std::nullopt);
    EXPECT_EQ(truncateTo<uint16_t>(-0.5), uint16_t{0});
    EXPECT_EQ(truncateTo<uint16_t>(-1.0), std::nullopt);
}

}  // namespace
}  // namespace torvel::core
