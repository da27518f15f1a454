#pragma once
// The local flange stresses under the trolley wheels, computed for the static chapter: the
// governing trolley, the stresses per kN of wheel load at the points 0 to 3 and, for the angle
// trolley, the governing wheel pair's values and the load-spread length. Nothing printed.
#include <cstdint>

#include "core/Querschnittscode.h"
#include "solo/compute/statik/Statik.h"
#include "statics/Winkelrad.h"

namespace torvel::solo::statik {

// The angle trolley's governing wheel pair over all trolleys of position 3.
using Radpaar = statics::Winkelradpaar;
Radpaar maßgebendesradpaar(const Statikkontext& k);
// The section codes whose flange (below 110, 121..219, above 230) enters the load spread with
// the rail; the additional plate of the H-profile forms (core::mitHProfil) enters instead.
bool flanschinausbreitung(core::Querschnittscode qtyp);
// The load-spread length of the angle trolley: a tenth of the wheel diameter, at most 50,
// plus twice the flange and rail height by section code.
float lastausbreitung(const Statikkontext& k);

// Sets nachweiskatze, maßgebendekatze, flansch and flanschflag; the angle trolley also W1..W4,
// Lw and spannungslänge (its flange only below code 200). False when the flange formulas
// cannot take the geometry (the stresses stay 0).
bool flanschrechnen(Statikkontext& k);

}  // namespace torvel::solo::statik
