#include <gtest/gtest.h>

#include <vector>

#include "framesolver/ArrayListInput.h"

namespace torvel::framesolver {
namespace {

TEST(ArrayListInput, ArrayRecordsRunOverLinesAndSkipTheRestOfTheirLastLine) {
    ArrayListInput input = ArrayListInput::fromString(
        "3,2 rest of the header\r\n"
        "1.5 -2 +3\n"
        ".25E1, 1D2 ,\n"
        "-7.5d-1 9 not read\n"
        "4\t5\n");
    int32_t n = 0;
    int32_t nrhs = 0;
    ASSERT_TRUE(input.read(n, nrhs));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(nrhs, 2);
    std::vector<double> first(6);
    ASSERT_TRUE(input.readArray(first));
    EXPECT_EQ(first, (std::vector<double>{1.5, -2, 3, 2.5, 100, -0.75}));
    std::vector<double> second(2);
    ASSERT_TRUE(input.readArray(second));
    EXPECT_EQ(second, (std::vector<double>{4, 5}));
}

TEST(ArrayListInput, NullValueKeepsItsElement) {
    ArrayListInput input = ArrayListInput::fromString("1,,3\n");
    std::vector<double> values{0, 8, 0};
    ASSERT_TRUE(input.readArray(values));
    EXPECT_EQ(values, (std::vector<double>{1, 8, 3}));
}

TEST(ArrayListInput, FailsOnMissingOrUnreadableValues) {
    for (const char* text : {"1 2\n", "1 2 x\n", "1 \"2\" 3\n", "1 2/ 3\n", "1 2 3E\n"}) {
        SCOPED_TRACE(text);
        ArrayListInput input = ArrayListInput::fromString(text);
        std::vector<double> values(3);
        EXPECT_FALSE(input.readArray(values));
    }
    int32_t n = 0;
    int32_t nrhs = 0;
    EXPECT_FALSE(ArrayListInput::fromString("3 2.5\n").read(n, nrhs));
    EXPECT_FALSE(ArrayListInput::fromString("3\n").read(n, nrhs));
}

}  // namespace
}  // namespace torvel::framesolver
