#pragma once
// The internal-force tables of the member proofs: the heading line and the rows of the
// girder and end-carriage tables. The plain rows are schnittkraftzeile5 and
// schnittkraftzeile6 of project/Schnittkraftzeilen.h.
#include <cstdint>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/report/Schnittkraftzeilen.h"

namespace torvel::duo::statik {

using project::schnittkraftzeile5;
using project::schnittkraftzeile6;

using project::schnittkraftkopf;

// Components 0 to 5 of a girder row and, when R is not zero, R: edges 31 to 148.5 mm and R
// at 172 mm (layout 3); with R zero the six edges move 23.5 mm right (layout 1).
void schnittkraftzeileträger(float y, const Trägertafel& tafel, float R, int16_t zeile);
void schnittkraftzeileträger(float y, const Kragarmtafel& tafel, float R, int16_t zeile);

// Components 0 to 5 of an end-carriage row at point k, edges 54.5 to 172 mm (layout 1).
void schnittkraftzeilekopfträger(float y, const Kopfträgertafel& tafel, int16_t zeile, int16_t k);

}  // namespace torvel::duo::statik
