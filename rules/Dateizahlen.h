#pragma once
// Number texts of the rule files: always "." as decimal separator.
#include <algorithm>
#include <string>

#include "core/NumberFormat.h"

namespace torvel::rules {

// A typed number as the files store it: "," as ".", an empty text as "0".
inline std::string mitpunkt(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text.empty() ? "0" : text;
}

// The value of a stored number text, read with "." or ","; 0 for no number.
inline float dateizahl(const std::string& text) {
    return static_cast<float>(core::parseFileNumber(text).value_or(0));
}

}  // namespace torvel::rules
