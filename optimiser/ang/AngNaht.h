#pragma once
// Throat thickness of the top-flange welds of the final angle-trolley design, which carry the
// trolley wheel; the bottom-flange weld is limited to it.

#include <array>
#include <string>

#include "optimiser/ang/AngLastfaelle.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::ang {

// The plates' material names of `index` as the girder file holds them: bottom flange, top
// flange, web 1, web 2.
std::array<std::string, 4> werkstoffnamen(const AngRegelwerte& r, const Indexvektor& index);

// The weld metal of the plates of `index`: the one the welds are proved with and the girder
// file holds.
float nahtgut(const AngRegelwerte& r, const Indexvektor& index);

// Start and lower end of the trial throats; with weld option 0 the rule file's throats are
// first bounded by the plates.
void nahtgrenzen(const AngRegelwerte& r, const Auftragswertesatz& a, float TO, float TU, float TS1,
                 float TS2, float& anahtug, float& anahtog, float& aS, float& aE);

// Weld option 0's check of the web-1 weld under the wheel for throat dicke: the wheel force F6
// [kN] over the spread L gives s against fU, then σ and τ of point 3 (τ carried through web
// 1's thickness TS1) in r1² + r2² + s² − s·r1 ≤ 1.
bool regel0versagt(float sig, float tau, float F6, float L, float dicke, float TS1, float fN,
                   float fV, float fU);

// Sizes `anahtog` in steps of 0.1 mm under every load case of the final design (its table,
// accelerations, buffer deceleration and wheel distance), then `anahtug` := min(anahtug,
// anahtog). The limits come from the top-flange and web-1 materials of `bestindex`; false
// (throats unchanged) when one has no material line. `rad`: the report's wheel values, as the
// load cases take them.
bool NAHTDICKEN(const AngRegelwerte& r, const Auftragswertesatz& a, const Schnitttabelle& U,
                const Beschleunigungswerte& b, float pufferverzoegerung, float radabstand,
                const section::Einheitsspannungen& P, float TO, float TU, float TS1, float TS2,
                float HS, float BO, const Indexvektor& bestindex, float& anahtug, float& anahtog,
                const Winkelradwerte* rad = nullptr);

}  // namespace torvel::optimiser::ang
