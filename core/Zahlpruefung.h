#pragma once
// The signs numbers are shown with, a number's text with them and the check whether a text is
// a number as the system shows one. Plain C++.
#include <string>
#include <string_view>

#include "core/NumberFormat.h"

namespace torvel::core {

// The signs numbers are shown and printed with, in every window, sheet and report and whatever
// the desktop's locale: a decimal point, the sign a box reads back, and no thousands sign (a
// point or comma reads as the decimal sign in another language, a blank splits a number in a
// row of numbers), so that no number reads two ways.
NumberLocale systemZahlenformat();

// A single-precision number as the system turns it into text, with its decimal point.
std::string zahlAlsText(float wert);

// Whether the text is a number as the system shows one: sign, digits, a decimal point,
// exponent, no thousands sign; blanks around it allowed.
bool istnumerisch(std::string_view text);

bool prüfeganzzahl(std::string_view text);
// Acceptable as a number while it is being typed: as istnumerisch, with "," read as the decimal
// point on every desktop (never as a thousands sign), so "1.234,5" is no number.
bool prüfezahl(std::string_view text);

}  // namespace torvel::core
