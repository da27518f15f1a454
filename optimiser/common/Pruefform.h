#pragma once
// The two forms of every proof of the single-girder optimisers: a penalty form that raises
// slots of an exceedance vector, and a pass/fail form that stops at the first exceeded check.

#include <cmath>
#include <limits>

namespace torvel::optimiser {

inline constexpr float KEINE_ZAHL = std::numeric_limits<float>::quiet_NaN();

// The larger value; no number when either is none, so a fault is never hidden.
inline float mx(float x, float y) {
    if (std::isnan(x) || std::isnan(y)) return KEINE_ZAHL;
    return x > y ? x : y;
}

// Penalty form: slot := max(slot, r, 0); a value that is not finite makes the slot infinite.
template <class V>
class Strafe {
  public:
    explicit Strafe(V& v) : v_(v) {}
    bool operator()(int slot, float r) {
        if (std::isnan(r) || r == std::numeric_limits<float>::infinity())
            v_(slot) = std::numeric_limits<float>::infinity();
        else if (r > v_(slot))
            v_(slot) = r;
        return false;
    }

  private:
    V& v_;
};

// Pass/fail form: stop at the first r > 0 or at a value that is not a number.
struct JaNein {
    bool operator()(int, float r) const { return !(r <= 0); }
};

}  // namespace torvel::optimiser
