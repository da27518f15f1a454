/*
 * Gives the permissible stress range of a weld detail and, separately, the factor by which a load
 * spectrum raises it when the slope is not 3.
 */
#include "project/compute/Ermuedungsfestigkeit.h"

#include <cmath>

namespace torvel::project {

float ermüdungsgrenze(float dsc, float m, float gammaMf, float s) {
    if (s == 0) s = 0.002f;
    return static_cast<float>(dsc / gammaMf / std::pow(static_cast<double>(s), 1.0 / m));
}

std::optional<double> kollektivbeiwert(float m,
                                       const std::vector<std::pair<float, float>>& kollektiv,
                                       float kQ) {
    if (m == 3 || kollektiv.empty()) return 1.0;
    const double Q1 = kollektiv.front().first;
    if (Q1 == 0 || m == 0) return std::nullopt;
    double S = 0;
    for (const auto& [Q, p] : kollektiv) S += std::pow(Q / Q1, double{m}) * p / 100;
    // Written as a negation so that NaN is refused too, before S becomes a divisor.
    if (!(S > 0)) return std::nullopt;
    const double κ = std::pow(kQ / S, 1.0 / m);
    if (!std::isfinite(κ)) return std::nullopt;
    return κ;
}

}  // namespace torvel::project
