#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "core/Zahltext.h"

namespace torvel::core {
namespace {

// Without any desktop: either decimal sign, blanks anywhere, E or D exponents; what is no
// number reads as 0.
TEST(Zahltext, TextToNumberWithoutADesktop) {
    struct Fall {
        const char* text;
        float wert;
    };
    const Fall fälle[] = {
        {"12,5", 12.5f}, {"12.5", 12.5f}, {" - 3 , 5 ", -3.5f}, {"1,5e-3", 0.0015f},
        {"2D2", 200.0f}, {"  ", 0.0f},    {"-", 0.0f},          {"1..5", 0.0f},
        {"1,2.5", 0.0f}, {"3 kN", 0.0f},  {".5", 0.5f},         {"7.", 7.0f},
    };
    for (const Fall& fall : fälle) EXPECT_FLOAT_EQ(textzuzahl(fall.text), fall.wert) << fall.text;
}

// A program runs in the desktop's locale once Qt has set it up; strtod then reads "12.5" as 12.
TEST(Zahltext, LeadingNumberReadsThePointWhateverTheProgramsLocale) {
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    EXPECT_EQ(std::strtod("12.5", nullptr), 12.0);  // the locale bites plain strtod
    const struct {
        const char* text;
        double wert;
    } fälle[] = {
        {"12.5", 12.5}, {" -3.25e2 mm", -325}, {"+.5", 0.5}, {"1,5", 1}, {"abc", 0}, {"", 0},
    };
    for (const auto& f : fälle) EXPECT_EQ(anfangszahl(f.text), f.wert) << f.text;
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST(Zahltext, DecimalSignsAndBlanks) {
    EXPECT_EQ(kommazupunkt("1,5;2,25"), "1.5;2.25");
    EXPECT_EQ(kommazupunkt(""), "0");
    EXPECT_EQ(entferneleerzeichen("  a b  c "), "abc");
    EXPECT_EQ(entferneleerzeichen(""), "");
}

}  // namespace
}  // namespace torvel::core
