#include "core/Zahltext.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "core/NumberFormat.h"

namespace torvel::core {

namespace {

std::string ersetze(std::string_view text, char von, char nach) {
    std::string ergebnis(text);
    std::replace(ergebnis.begin(), ergebnis.end(), von, nach);
    return ergebnis;
}

}  // namespace

std::string entferneleerzeichen(std::string_view text) {
    std::string ergebnis(text);
    std::erase(ergebnis, ' ');
    return ergebnis;
}

std::string kommazupunkt(std::string_view text) {
    return text.empty() ? "0" : ersetze(text, ',', '.');
}

// Either sign is read as the decimal sign, whatever the desktop uses, so that a number gives
// the same value everywhere; a text with two decimal signs is no number.
float textzuzahl(std::string_view text) {
    const std::string zahl = entferneleerzeichen(text);
    if (zahl.empty()) return 0;
    return static_cast<float>(parseFileNumber(zahl).value_or(0));
}

double anfangszahl(std::string_view text) {
    // The program's locale may be the desktop's (Qt takes it from the environment), where
    // plain strtod would stop "12.5" at the point.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(std::string(text).c_str(), nullptr, c);
}

}  // namespace torvel::core
