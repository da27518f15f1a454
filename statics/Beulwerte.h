#pragma once
// Plate buckling of one panel, written once for the precision each caller computes in: float
// (the optimisers) or double (the report proofs). Stresses in N/mm², compression negative.
#include <concepts>

#include "core/Querschnittscode.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::statics {

// Reduction factor κ of the slenderness λ; the pieces do not join at 0.635 and 1.26.
template <std::floating_point T>
T beulabminderung(float lambda) {
    if (lambda <= 0.635f) return T(1.05);
    if (lambda < 1.26f) return T(1.474) - T(0.677) * lambda;
    return T(1) / (T(lambda) * lambda);
}

// Design limit fy·κ/1.1 of a panel with the reduction factor κ.
template <std::floating_point T>
T beulgrenze(float fy, T kappa) {
    return widerstandsgrenze(T(fy) * kappa);
}

// Edge-stress ratio ψ = σ2/σ1; an unstressed reference edge is taken as uniform stress.
template <std::floating_point T>
float randverhältnis(float sigma1, float sigma2) {
    return sigma1 == 0 ? 1.0f : static_cast<float>(T(sigma2) / sigma1);
}

// Buckling coefficient of a panel under a local edge load at the aspect ratio α = a/b and
// x = 2c/a (c the load length); 12 below α = 0.5. Differences from the whole-number bounds 4,
// 2 and 1 are taken in single precision.
template <std::floating_point T>
float beulbeiwertquer(float alpha, float x) {
    T d = 0.5, e;
    if (alpha >= 4) {
        e = 0.5;
    } else if (alpha >= 2.5f) {
        e = T(0.5) + T(0.266) * T(4 - alpha);
    } else if (alpha >= 2) {
        e = T(0.9) + T(0.6) * (T(2.5) - alpha);
    } else if (alpha >= 1.5f) {
        e = T(1.2) + T(2 - alpha);
    } else if (alpha >= 1) {
        d = 0.6;
        e = T(1.7) + T(2.8) * (T(1.5) - alpha);
    } else if (alpha >= 0.5f) {
        d = 1;
        e = T(3.3) + T(16 * (1 - alpha));
    } else {
        return 12;
    }
    return static_cast<float>(x * d + e);
}

// The plate of web 1's panel under the trolley wheel: beside a rolled profile (codes 111 to 119)
// the weaker of web 1 and the profile's web, in yield strength and thickness each.
struct Radfeldblech {
    float fy = 0, t = 0;
};
inline Radfeldblech radfeldblech(core::Querschnittscode code, float fysteg, float stegdicke,
                                 float fyprofil, float profilstegdicke) {
    Radfeldblech b{fysteg, stegdicke};
    if (core::hProfilObergurt(code)) {
        if (fyprofil < b.fy) b.fy = fyprofil;
        if (profilstegdicke < b.t) b.t = profilstegdicke;
    }
    return b;
}

}  // namespace torvel::statics
