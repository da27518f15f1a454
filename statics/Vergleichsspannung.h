#pragma once
// The equivalent stresses and the plate limit that the report proofs and the optimisers prove
// alike; the templates compute in the caller's precision. Plain C++.
#include <cmath>

namespace torvel::statics {

// von Mises: √(σ² + 3 τ²).
template <class T>
T vergleichsspannung(T sigma, T tau) {
    return std::sqrt(sigma * sigma + 3 * tau * tau);
}

// Fillet weld of the 2025 edition: σv = √(σ⊥² + 3 (τ∥² + σ⊥²)).
template <class T>
T nahtvergleichsspannung(T senkrecht, T parallel) {
    return std::sqrt(senkrecht * senkrecht + 3 * (parallel * parallel + senkrecht * senkrecht));
}

// Design limit of a plate: fy / 1.045, computed in double.
float grenzspannungrechnen(float fy);
// von Mises of single-precision stresses, computed in double.
float vergleichsspannungrechnen(float sigma, float tau);

}  // namespace torvel::statics
