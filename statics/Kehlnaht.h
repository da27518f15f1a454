#pragma once
// Fillet welds of the 2025 edition at their given throat: the stresses perpendicular and
// parallel to the weld axis, the equivalent weld stress and the limits, as the girder proofs
// of the reports and the optimisers prove them, and the points they are proved at. Plain C++.

#include <cstdint>
#include <span>

#include "core/Querschnittscode.h"

namespace torvel::statics {

// The points a box or two-cell section proves its top-flange welds at: 3 and 7 on the one-cell
// forms with the rail over the middle, the third web's top on the two-cell ones, else 3.
std::span<const int16_t> nahtpunkte(core::Querschnittscode qtyp, int16_t punktanzahl,
                                    int16_t (&puffer)[2]);

struct Naht2025 {
    bool gültig = false;
    float senkrecht = 0, parallel = 0, sigmav = 0, grenze = 0;
    bool versagt = false;
};
// σ⊥ = −0.70710678·1000 F/(a l), τ∥ = t/a·τ, σv = √(σ⊥² + 3 (σ⊥² + τ∥²)); fails when |σ⊥|
// exceeds fy / 1.1 or σv exceeds fw, or a value is not positive or not finite.
Naht2025 naht2025rechnen(float tau, float fy, float fw, float a, float t, float l, float F);
// The same against a given limit of |σ⊥| in place of fy / 1.1.
Naht2025 naht2025grenzrechnen(float tau, float grenze, float fw, float a, float t, float l,
                              float F);
// The web-to-flange weld under a wheel: σ⊥ = 0.70710678·1000 F/(a l), proved with its sign.
Naht2025 stegnaht2025rechnen(float tau, float fy, float fw, float a, float t, float l, float F);
// The same against a given limit of σ⊥ in place of fy / 1.1.
Naht2025 stegnaht2025grenzrechnen(float tau, float grenze, float fw, float a, float t, float l,
                                  float F);
// A weld between a profile and two plates: the throat capped at the thinner plate t_min,
// τ∥ = t_min/a_w·τ, σ⊥ = −1000 F/(a_w l), σv = √(σ⊥² + 3 τ∥²).
Naht2025 profilnaht2025rechnen(float tau, float fy1, float fy2, float fw, float a, float t1,
                               float t2, float l, float F);
Naht2025 profilnaht2025grenzrechnen(float tau, float grenze, float fw, float a, float t1, float t2,
                                    float l, float F);

}  // namespace torvel::statics
