#include "core/Zahlpruefung.h"

#include <algorithm>
#include <string>

namespace torvel::core {

NumberLocale systemZahlenformat() { return {".", ""}; }

std::string zahlAlsText(float wert) { return numberTextSingle(wert, systemZahlenformat()); }

bool istnumerisch(std::string_view text) {
    return parseNumber(text, systemZahlenformat()).has_value();
}

bool prüfeganzzahl(std::string_view text) {
    return istnumerisch(text) && text.find_first_of(".,") == std::string_view::npos;
}

bool prüfezahl(std::string_view text) {
    if (text.empty()) return true;
    if (text.size() == 1 && (text[0] == '+' || text[0] == '-')) return true;
    if (text.back() == '+' || text.back() == '-') return false;
    std::string punkt(text);
    std::replace(punkt.begin(), punkt.end(), ',', '.');
    return istnumerisch(punkt);
}

}  // namespace torvel::core
