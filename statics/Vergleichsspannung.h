#pragma once
// The equivalent stresses and the plate and weld limits that the report proofs and the
// optimisers prove alike; the templates compute in the caller's precision. Plain C++.
#include <cmath>
#include <concepts>

namespace torvel::statics {

// von Mises: √(σ² + 3 τ²).
template <class T>
T vergleichsspannung(T sigma, T tau) {
    return std::sqrt(sigma * sigma + 3 * tau * tau);
}

// Square of the von Mises stress of two normal stresses with shear: σx² + σy² − σx σy + 3 τ²,
// for proofs that compare it with the square of their limit.
template <class T>
T vergleichsspannungsquadrat(T sx, T sy, T tau) {
    return sx * sx + sy * sy - sx * sy + 3 * (tau * tau);
}

// von Mises of two normal stresses without shear: √(σx² + σy² − σx σy).
template <class T>
T zweiachsigevergleichsspannung(T sx, T sy) {
    return std::sqrt(vergleichsspannungsquadrat(sx, sy, T{0}));
}

// Fillet weld of the 2025 edition: σv = √(σ⊥² + 3 (τ∥² + σ⊥²)).
template <class T>
T nahtvergleichsspannung(T senkrecht, T parallel) {
    return std::sqrt(senkrecht * senkrecht + 3 * (parallel * parallel + senkrecht * senkrecht));
}

// Fillet weld of the older edition: the transverse, parallel and shear stresses each over its
// limit, U = r⊥² + r∥² − r⊥ r∥ + rτ²; the weld holds for U ≤ 1.
template <class T>
T nahtverhältnis(T senkrecht, T parallel, T schub) {
    return senkrecht * senkrecht + parallel * parallel - senkrecht * parallel + schub * schub;
}

// The same without a transverse stress: U = r∥² + rτ². Written apart so that an infinite
// ratio gives an infinite U, where 0 · ∞ in the full form would give NaN.
template <class T>
T nahtverhältnis(T parallel, T schub) {
    return parallel * parallel + schub * schub;
}

// Limit stress by the general resistance factor γm = 1.1, fy / γm: the welds, the plates they
// join, a buckled panel's fy·κ. A factor on fy goes into the argument, so that 0.6 fy / 1.1 is
// rounded as (0.6 fy) / 1.1.
template <std::floating_point T>
T widerstandsgrenze(T fy) {
    return fy / T(1.1);
}

// Design limit of a plate: fy / 1.045, computed in double.
float grenzspannungrechnen(float fy);
// fy / γm of a single-precision strength, computed in double.
float widerstandsgrenzerechnen(float fy);
// von Mises of single-precision stresses, computed in double.
float vergleichsspannungrechnen(float sigma, float tau);

}  // namespace torvel::statics
