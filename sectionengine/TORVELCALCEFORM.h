#pragma once
// Single-girder box (codes 1 to 6): two equal webs leaning by TANW, web
// stiffeners fitted to both webs (St1, St3 the lower), St5 under the middle
// of the top flange. The members without a top stiffener are symmetric; the
// driver writes 0 for their YS and ALPHA.

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

// The box rows of codes 1 to 6, also the box part of codes 51 to 56: web
// stiffener records from the lowest up (each fitted to both webs), the top
// stiffener or none.
struct Einzelkasten {
    float BO, TO, HSV, TS, AS, BU, TU, TANW;
};
void einzelkastenZeilen(Plattenfolge& p, const Einzelkasten& k,
                        std::initializer_list<const Steife*> stegsteifen, const Steife* obersteife);

void KOSTOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, Kernversion version = Kernversion::A);
void K2STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
             Kernversion version = Kernversion::A);
void K3STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, const Steife& R2, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w, Kernversion version = Kernversion::A);
void K4STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, const Steife& R2, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w, Kernversion version = Kernversion::A);
void K5STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, const Steife& R2, const Steife& R3, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, Kernversion version = Kernversion::A);
// Without `punkt9AufGurt` (the single-girder optimiser's variant) point 9 lies on the top
// flange's midline instead of its top surface.
void K1STOSA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU,
             const Steife& R1, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
             Kernversion version = Kernversion::A, bool punkt9AufGurt = true);

}  // namespace torvel::section
