#pragma once
// The limit design stress range of the fatigue proofs, shared by the weld details of the
// reports and the wheel/rail contacts of the reports and the optimisers. Plain C++.
#include <cmath>
#include <optional>

namespace torvel::project {

// Δσ_Rd = Δσc / γMf / sm^(1/m) · κ. None when γMf, m or sm is not above 0.
inline std::optional<float> grenzschwingbreite(float Δσc, float γMf, float m, float sm, double κ) {
    if (!(γMf > 0) || !(m > 0) || !(sm > 0)) return std::nullopt;
    const float Δσ = static_cast<float>(Δσc / double{γMf} / std::pow(double{sm}, 1.0 / m) * κ);
    if (!std::isfinite(Δσ)) return std::nullopt;
    return Δσ;
}

}  // namespace torvel::project
