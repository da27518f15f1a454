#pragma once
// Numbers as the user's desktop writes them: decimal and grouping signs of the
// current locale (QLocale(), the system's unless a test sets another default).
#include <string>

#include "core/NumberFormat.h"

namespace torvel::common {

// The desktop's signs, for recognising what the user typed.
core::NumberLocale desktopZahlenformat();
// The signs numbers are shown and printed with: the desktop's, or the report's while a
// Berichtszahlenformat lives.
core::NumberLocale systemZahlenformat();

// While one lives, numbers turned into text take the report's signs in every print language:
// a decimal point, as the values a report prints as stored carry, and no thousands sign (a
// point or comma reads as the decimal sign in another language, a blank splits a number in a
// row of numbers), so that no number reads two ways.
class Berichtszahlenformat {
  public:
    Berichtszahlenformat();
    ~Berichtszahlenformat();
    Berichtszahlenformat(const Berichtszahlenformat&) = delete;
    Berichtszahlenformat& operator=(const Berichtszahlenformat&) = delete;

  private:
    bool vorher_;
};

// A number text with "." as decimal point, written with the decimal sign numbers are shown with.
std::string mitdezimalzeichen(std::string text);

// A single-precision number as the system turns it into text, with the system's decimal sign.
std::string zahlAlsText(float wert);

// Today's date as files keep it whatever the desktop's locale: dd.mm.yyyy, the form of the
// shipped data and the one every reader takes for a date.
std::string heute();

// A date as a file keeps it (dd.mm.yyyy, or the desktop's short form older versions wrote) in
// this desktop's short form, the year with four digits, so that a window shows every date
// alike; a text that is no date of a known form stays as it is.
std::string datumanzeige(const std::string& gespeichert);

}  // namespace torvel::common
