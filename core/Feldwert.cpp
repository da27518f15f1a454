#include "core/Feldwert.h"

#include <cmath>
#include <limits>

#include "core/Checked.h"
#include "core/NumberFormat.h"

namespace torvel::core {

std::optional<float> fieldFloat(std::string_view field) {
    // Values up to half a unit beyond the largest float round to it: the writer's shortest
    // text of ±FLT_MAX reads back to a double just above it.
    constexpr double kFloatLimit = 0x1.ffffffp127;
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    const auto d = parseFileNumber(field);
    if (!d || !(std::fabs(*d) < kFloatLimit)) return std::nullopt;
    return std::fabs(*d) > kFloatMax ? (*d > 0 ? kFloatMax : -kFloatMax) : static_cast<float>(*d);
}

std::optional<int16_t> fieldInt16(std::string_view field) {
    const auto number = parseFileNumber(field);
    return number ? roundTo<int16_t>(*number) : std::nullopt;
}

std::optional<bool> fieldBool(std::string_view field) {
    if (field == "#TRUE#" || field == "True") return true;
    if (field == "#FALSE#" || field == "False") return false;
    const auto number = parseFileNumber(field);
    if (!number) return std::nullopt;
    return *number != 0;
}

}  // namespace torvel::core
