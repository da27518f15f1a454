#pragma once
// The weld at point 3 of an angle-trolley girder (2025 edition): the wheel force across the
// weld and the web shear along it.
#include <span>

#include "project/report/Nachweisdruck.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

struct Winkelnahtwerte {
    std::span<const float> tau;  // index = point number
    float sigmagrenz = 0;        // limit of |σ⊥|: the web's yield strength / 1.1
    float fybrnaht = 0;          // limit of σv: the weld's yield strength / 1.1
    float nahtdicke = 0, blechdicke = 0, länge = 0;
    float kraft = 0;  // [kN]
};

// σ⊥ = τ⊥ = -0.70710678·1000 F/(l a), τ∥ = τ(3) t/a.
project::Naht2025 winkelnahtrechnen(const Winkelnahtwerte& w);
// Heading and the one line of point 3; a failure adds the notice and text 364.
void spannungsausgabe3(const Winkelnahtwerte& w, project::Berichtsziel& ziel);

}  // namespace torvel::solo
