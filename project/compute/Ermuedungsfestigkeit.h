#pragma once
// The limit design stress range of a weld detail: Δσc over γMf and the stress-history
// parameter, raised by the load spectrum for slopes other than 3. Plain C++.
#include <optional>
#include <utility>
#include <vector>

#include "statics/Schwingbreite.h"

namespace torvel::project {

// The fatigue limit of a weld detail: Δσc / γMf / s^(1/m) (s 0 taken as 0.002).
float ermüdungsgrenze(float dsc, float m, float gammaMf, float s);

// κ = (kQ / Σ (Q_k / Q_1)^m · p_k / 100)^(1/m) over the spectrum steps (load level Q_k,
// share p_k in per cent, the highest level first); 1 for m = 3 or an empty spectrum. None
// when the sum is not above 0.
std::optional<double> kollektivbeiwert(float m,
                                       const std::vector<std::pair<float, float>>& kollektiv,
                                       float kQ);

}  // namespace torvel::project
