#pragma once
// The internal-force tables of the member proofs: the heading line and the rows of the
// girder and end-carriage tables. The plain rows are schnittkraftzeile5 and
// schnittkraftzeile6 of project/Schnittkraftzeilen.h.
#include <cstdint>

#include "duo/report/statik/Kraeftetafel.h"
#include "project/Schnittkraftzeilen.h"

namespace torvel::duo::statik {

using project::schnittkraftzeile5;
using project::schnittkraftzeile6;

// Font size 10 and the column labels of the layout on the current line:
// 0 Qy to Mz from 42 mm, 27 mm apart; 1 N to Mz from 40 mm, 23.5 mm apart; 2 as 1 with
// Qx first and N third; 3 N to Mz and R from 15 mm. Another layout prints nothing.
void schnittkraftkopf(int16_t layout);

// Components 0 to 5 of a girder row and, when R is not zero, R: edges 31 to 148.5 mm and R
// at 172 mm (layout 3); with R zero the six edges move 23.5 mm right (layout 1).
void schnittkraftzeileträger(float y, const Trägertafel& tafel, float R, int16_t zeile);
void schnittkraftzeileträger(float y, const Kragarmtafel& tafel, float R, int16_t zeile);

// Components 0 to 5 of an end-carriage row at point k, edges 54.5 to 172 mm (layout 1).
void schnittkraftzeilekopfträger(float y, const Kopfträgertafel& tafel, int16_t zeile, int16_t k);

}  // namespace torvel::duo::statik
