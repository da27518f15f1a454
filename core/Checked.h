#pragma once
// Checks where the system relied on a run-time error (an overflow, a division by zero) to stop
// a computation: the caller gets no value and takes the same way out.

#include <cmath>
#include <limits>
#include <optional>

namespace torvel::core {

// A real made whole by `rule`, or none when it is not finite or the whole number does not fit.
// The upper bound is compared as the power of two above Int's largest value, which a double
// holds exactly for every width.
template <class Int, class Rule>
std::optional<Int> wholeBy(double v, Rule rule) {
    constexpr double above = 2.0 * static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1);
    if (!std::isfinite(v)) return std::nullopt;
    const double whole = rule(v);
    if (!(whole >= static_cast<double>(std::numeric_limits<Int>::min()) && whole < above))
        return std::nullopt;
    return static_cast<Int>(whole);
}

// A real assigned to a whole number (CInt, CLng): rounded half to the even neighbour.
template <class Int>
std::optional<Int> roundTo(double v) {
    return wholeBy<Int>(v, [](double x) { return std::nearbyint(x); });
}

// A real taken as a whole number with its fraction dropped (Fix, a C++ cast, which is undefined
// for a real beyond the range).
template <class Int>
std::optional<Int> truncateTo(double v) {
    return wholeBy<Int>(v, [](double x) { return std::trunc(x); });
}

// A real rounded half away from zero (std::lround).
template <class Int>
std::optional<Int> roundAwayTo(double v) {
    return wholeBy<Int>(v, [](double x) { return std::round(x); });
}

}  // namespace torvel::core
