#pragma once
// The crane data chapter of the single-girder report: span, wheel base, the geometry of the
// crane type, track play and capacity, trolleys, masses, end carriage with guide and buffer
// stops, height correction and the plan sketch.
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

// Sets z.KtAsymm (never back to false), z.Hkorrektur and, for an underslung-trolley crane
// with a named end carriage, z.ktanschluss. A crane-data file that ends early stops the
// chapter with an error.
void krandatenausgabeET(Berichtszustand& z);

}  // namespace torvel::solo
