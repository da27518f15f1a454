#pragma once
// Numbers as the user's desktop writes them: decimal and grouping signs of the
// current locale (QLocale(), the system's unless a test sets another default).
#include <string>

#include "core/NumberFormat.h"

namespace torvel::common {

core::NumberLocale systemZahlenformat();

// A single-precision number as the system turns it into text, with the system's decimal sign.
std::string zahlAlsText(float wert);

// Today's date in the locale's short form, the year always with four digits.
std::string heute();

}  // namespace torvel::common
