#pragma once
// Numbers as the system shows and prints them, and dates as files keep them and windows show them.
#include <string>

#include "core/NumberFormat.h"
#include "core/Zahlpruefung.h"

namespace torvel::common {

// The signs numbers are shown and printed with and a number's text with them, plain in
// core/Zahlpruefung.
using core::systemZahlenformat;
using core::zahlAlsText;

// Today's date as files keep it whatever the desktop's locale: dd.mm.yyyy, the form of the
// shipped data and the one every reader takes for a date.
std::string heute();

// A date as a file keeps it (dd.mm.yyyy, or the desktop's short form older versions wrote) in
// this desktop's short form, the year with four digits, so that a window shows every date
// alike; a text that is no date of a known form stays as it is.
std::string datumanzeige(const std::string& gespeichert);

}  // namespace torvel::common
