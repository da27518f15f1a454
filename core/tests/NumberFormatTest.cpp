#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumberFormat.h"

namespace torvel::core {
namespace {

const NumberLocale kGerman{",", "."};

struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

TEST(NumberFormat, MasksOfThePrintouts) {
    const MaskCase cases[] = {
        {1234.56, "###,###,##0.0", "1,234.6"},
        {0.5, "###,###,##0.0", "0.5"},
        {0.5, "###,###,###.0", ".5"},  // no forced digit before the point
        {0.0, "###.0", ".0"},
        {-1234.56, "##,##0.0", "-1,234.6"},
        {1234567.891, "###,###0.##0", "1,234,567.891"},  // a comma anywhere asks for grouping
        {1.0e12, "###,###,###,###,###.0", "1,000,000,000,000.0"},
        {12.0, "##0.##0", "12.000"},  // a "#" before a "0" is shown like the "0"
        {1.5, "##0.#0", "1.50"},
        {0.0, "##0.0", "0.0"},
        {2.25, "#0.0##", "2.25"},
        {2.0, "#0.0##", "2.0"},
        {3.14159, "###0.0##", "3.142"},
        {5.0, "#.##", "5."},
        {5.0, "#", "5"},
        {0.0, "#", ""},
        {123.0, "0", "123"},
        {7.0, "000", "007"},
        // Half away from zero, on the value taken to 15 significant digits.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {0.45, "0.0", "0.5"},
        {9.96, "0.0", "10.0"},
        {999.95, "###,##0.0", "1,000.0"},
        {-0.04, "0.0", "0.0"},  // rounds to zero: no minus sign
        {-0.05, "0.0", "-0.1"},
        // Scientific.
        {12345.6789, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.00E-00", "1.23E-04"},
        {12345.6789, "0.00E-00", "1.23E04"},
        {1234.5, "0.#####0e+#0", "1.234500e+3"},
        {-0.0012, "0.#####0e+#0", "-1.200000e-3"},
        {0.0, "0.0###0e+#0", "0.00000e+0"},
        {9.99999, "0.00E+00", "1.00E+01"},
        {1.0e-12, "0.0####0e+#0", "1.000000e-12"},
        // Literal text around the digits.
        {5.0, "0 mm", "5 mm"},
        {5.0, "0\\%", "5%"},
        {5.0, "\"ca. \"0", "ca. 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMask(c.value, c.mask), c.expected) << c.value << " " << c.mask;
}

TEST(NumberFormat, MaskUsesTheLocaleSigns) {
    EXPECT_EQ(formatMask(1234.5, "###,###,##0.0", kGerman), "1.234,5");
    EXPECT_EQ(formatMask(0.5, "0.#####0e+#0", kGerman), "5,000000e-1");
    EXPECT_EQ(formatMask(1234567.0, "###,###0.0", NumberLocale{".", "'"}), "1'234'567.0");
}

TEST(NumberFormat, MaskOfSingleGoesThroughSevenDigits) {
    EXPECT_EQ(formatMaskSingle(0.1f, "0.0000000000"), "0.1000000000");
    EXPECT_EQ(formatMask(0.1f, "0.0000000000"), "0.1000000015");
    EXPECT_EQ(formatMaskSingle(2.675f, "0.00"), "2.68");
    EXPECT_EQ(formatMask(2.675f, "0.00"), "2.67");
    EXPECT_EQ(formatMaskSingle(1234567.0f, "###,###,##0.0"), "1,234,567.0");
}

TEST(NumberFormat, NonFiniteValuesShowNothing) {
    EXPECT_EQ(formatMask(std::numeric_limits<double>::infinity(), "0.0"), "");
    EXPECT_EQ(formatMask(std::nan(""), "0.0"), "");
    EXPECT_EQ(formatMaskSingle(std::numeric_limits<float>::infinity(), "0.0"), "");
}

TEST(NumberFormat, NumberTextAndStr) {
    EXPECT_EQ(numberText(1.5), "1.5");
    EXPECT_EQ(numberText(0.5), "0.5");
    EXPECT_EQ(numberText(-2.5, kGerman), "-2,5");
    EXPECT_EQ(numberText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(numberText(1.0e14), "100000000000000");
    EXPECT_EQ(numberText(1.0e15), "1E+15");
    EXPECT_EQ(numberText(0.0001), "0.0001");
    EXPECT_EQ(numberText(0.000015), "1.5E-05");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberTextSingle(0.1f), "0.1");
    EXPECT_EQ(numberTextSingle(1234567.0f), "1234567");
    EXPECT_EQ(numberTextSingle(1.0e7f), "1E+07");
    EXPECT_EQ(numberTextSingle(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(numberTextSingle(206100.0f, kGerman), "206100");

    EXPECT_EQ(strText(0.5), " .5");
    EXPECT_EQ(strText(-0.5), "-.5");
    EXPECT_EQ(strText(12), " 12");
    EXPECT_EQ(strText(0), " 0");
    EXPECT_EQ(strText(-3), "-3");
    EXPECT_EQ(strText(1.0e20), " 1E+20");
    EXPECT_EQ(strTextSingle(7.85f), " 7.85");
}

TEST(NumberFormat, NumberRecognition) {
    const NumberLocale english{".", ","};
    const NumberLocale noGrouping{".", ""};
    struct Case {
        const char* text;
        const NumberLocale* locale;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.5", &english, 1.5},
        {" 1.5 ", &english, 1.5},
        {"1,5", &english, 15.0},  // "," groups on a system with "."
        {"1,5", &kGerman, 1.5},
        {"1.234,5", &kGerman, 1234.5},
        {"-.5", &english, -0.5},
        {"+3", &english, 3.0},
        {"1E3", &english, 1000.0},
        {"1.5e-2", &english, 0.015},
        {"2D2", &english, 200.0},
        {"", &english, std::nullopt},
        {"-", &english, std::nullopt},
        {"+-1", &english, std::nullopt},
        {"1.2.3", &english, std::nullopt},
        {"1,5", &noGrouping, std::nullopt},
        {"12abc", &english, std::nullopt},
        {"1E", &english, std::nullopt},
        {",5", &english, std::nullopt},
        {"1e999", &english, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text, *c.locale), c.expected) << c.text;

    EXPECT_EQ(parseFileNumber("1,5"), 1.5);
    EXPECT_EQ(parseFileNumber("1.5"), 1.5);
    EXPECT_EQ(parseFileNumber("  "), 0.0);
    EXPECT_EQ(parseFileNumber("1.234,5"), std::nullopt);
    EXPECT_EQ(parseFileNumber("-7.5E+02"), -750.0);
}

TEST(NumberFormat, RoundHalfEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2.0);
    EXPECT_EQ(roundHalfEven(3.5), 4.0);
    EXPECT_EQ(roundHalfEven(-2.5), -2.0);
    EXPECT_EQ(roundHalfEven(2.6), 3.0);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundHalfEven(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(roundHalfEven(1.35, 1), 1.4);
}

}  // namespace
}  // namespace torvel::core
