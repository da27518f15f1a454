#pragma once
// Checks where the system relied on a run-time error (an overflow, a division by zero) to stop
// a computation: the caller gets no value and takes the same way out.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace torvel::core {

// A whole number narrowed to Int, or none when it does not fit.
template <class Int>
std::optional<Int> narrowTo(long long v) {
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(v);
}

// A real assigned to a whole number (CInt, CLng): rounded half to the even neighbour, none
// when the result does not fit or the value is not finite.
template <class Int>
std::optional<Int> roundTo(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double rounded = std::nearbyint(v);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

inline std::optional<int16_t> toInt16(long long v) { return narrowTo<int16_t>(v); }
inline std::optional<int32_t> toInt32(long long v) { return narrowTo<int32_t>(v); }
inline std::optional<int16_t> roundToInt16(double v) { return roundTo<int16_t>(v); }
inline std::optional<int32_t> roundToInt32(double v) { return roundTo<int32_t>(v); }

// A result that may be stored, shown or printed: none for infinity and NaN (a division by zero
// or an overflow on the way).
template <class Real>
std::optional<Real> finiteResult(Real v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace torvel::core
