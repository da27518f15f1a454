#pragma once
// Number texts of the rule files: always "." as decimal separator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/Checked.h"
#include "core/NumberFormat.h"

namespace torvel::rules {

// A typed number as the files store it: "," as ".", an empty text as "0".
inline std::string mitpunkt(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text.empty() ? "0" : text;
}

// The value of a stored number text, read with "." or ","; 0 for no number, and the largest
// single for a number beyond it.
inline float dateizahl(const std::string& text) {
    constexpr double grenze = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(core::parseFileNumber(text).value_or(0), -grenze, grenze));
}

// A stored number the readers take as a single: nothing beyond the range of a single.
inline std::optional<float> dateisingle(const std::string& text) {
    const double wert = core::parseFileNumber(text).value_or(0);
    if (!(std::fabs(wert) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(wert);
}

// A stored count, code or state, a 16-bit integer where it was written: its whole part, or
// nothing when the number lies outside that range. The range is checked before the number is
// converted, so 65538 never becomes 2.
inline std::optional<int> dateiganzzahl(const std::string& text) {
    return core::truncateTo<int16_t>(core::parseFileNumber(text).value_or(0));
}

}  // namespace torvel::rules
