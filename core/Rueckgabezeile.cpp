#include "core/Rueckgabezeile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "core/Fortran.h"
#include "core/NumberFormat.h"

namespace torvel::core {

std::string rückgabezahl(float x) {
    if (std::isfinite(x) && x != 0.0f) {
        // Decimal exponent of the value rounded to seven significant digits (the mantissa's
        // decimal sign, which follows the locale, is not used).
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%.6e", static_cast<double>(x));
        const char* e = std::strchr(puffer, 'e');
        const int exponent = e ? std::atoi(e + 1) : 99;
        if (exponent >= -1 && exponent <= 6) return formatF(x, 11, 6 - exponent) + "    ";
    }
    return formatE(x, 15, 7);
}

std::string rückgabezeile(Rückgabeform form, float status, std::optional<float> kosten) {
    if (form == Rückgabeform::zweiträger)
        return " " + formatE(status, 15, 8) + " " + formatE(kosten.value_or(0), 15, 8);
    return " " + rückgabezahl(status) + (kosten ? rückgabezahl(*kosten) : "  ");
}

std::optional<Rückgabe> rückgabezeilelesen(const std::string& zeile) {
    std::istringstream s(zeile);
    std::string a, b;
    if (!(s >> a)) return std::nullopt;
    const auto status = parseFileNumber(a);
    const auto kosten = s >> b ? parseFileNumber(b) : std::optional<double>(0.0);
    if (!status || !kosten || !std::isfinite(*status) || !std::isfinite(*kosten) ||
        std::abs(*status) > 32767)
        return std::nullopt;
    return Rückgabe{static_cast<int16_t>(roundHalfEven(*status)), static_cast<float>(*kosten)};
}

}  // namespace torvel::core
