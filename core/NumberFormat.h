#pragma once
// Number masks, number-to-text conversions and number recognition as the system uses them.

#include <optional>
#include <string>
#include <string_view>

namespace torvel::core {

// The decimal point and grouping sign shown on screen and in printouts (files always use ".").
struct NumberLocale {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
};

// A value formatted with a number mask such as "###,###,##0.0", "##0.#0" or "0.#####0e+#0":
// "0" a digit always shown, "#" a digit shown only when significant (a "#" after the point
// that stands before a "0" is shown like the "0"), "," between digit places thousands
// grouping, "." the decimal point, "e+"/"e-"/"E+"/"E-" followed by digit places scientific
// notation (with "+" the exponent always carries its sign). Text before and after the digit
// places is copied; "\x" and "..." quote literal characters. The value is taken to 15
// significant digits and rounded half away from zero. A value that rounds to zero shows no
// minus sign. A value that is not finite gives an empty text.
std::string formatMask(double v, std::string_view mask, const NumberLocale& locale = {});
// The same for a single-precision value, which is first turned into text with its 7
// significant digits ("the value is first turned into text with single precision").
std::string formatMaskSingle(float v, std::string_view mask, const NumberLocale& locale = {});

// The system's number-to-text conversion (CStr): no leading blank, up to 7 (single) or 15
// (double) significant digits, exponent form "1E+20" / "1.5E-05" outside 1E-04 to the
// precision, the locale's decimal point, no grouping.
std::string numberText(double v, const NumberLocale& locale = {});
std::string numberTextSingle(float v, const NumberLocale& locale = {});
// Str(): as numberText with "." as decimal point, a leading blank for a value that is not
// negative, and no zero before the point (" .5", "-.5", " 12").
std::string strText(double v);
std::string strTextSingle(float v);

// The system's number recognition: blanks around, an optional sign, digits with the locale's
// grouping signs in the integer part, at most one locale decimal point, an optional exponent
// (E or D). Empty or anything else: no value.
std::optional<double> parseNumber(std::string_view text, const NumberLocale& locale);
// A number field of a data file: "," or "." as decimal point, no grouping; an empty or blank
// field reads as 0.
std::optional<double> parseFileNumber(std::string_view text);

// Rounds to the given number of decimals, a half to the even neighbour (Round, CInt).
double roundHalfEven(double v, int decimals = 0);

}  // namespace torvel::core
