#pragma once
// Stresses at the stress points of a girder or end-carriage section for one design row.
#include <cstdint>

#include "core/Querschnittscode.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/compute/Punktspannung.h"

namespace torvel::duo::statik {

using project::Punktspannungen;
using project::Spannungspunkte;

// σ and τ of the points 1 to n of the girder section for row zeile. R [kN] enters σ at
// every point for the section codes 11 to 29, 111 to 119 and above 300; for the codes 31
// to 99 it gives only Rspannung = 1000 C(n, 7) R, the stress at the last point, which
// keeps its value for every other code. The cantilever table takes the same way.
void punktspannungenträger(core::Querschnittscode qtyp, const Trägertafel& tafel, float R,
                           int16_t zeile, const Spannungspunkte& C, int n, Punktspannungen& s,
                           float& Rspannung);
void punktspannungenträger(core::Querschnittscode qtyp, const Kragarmtafel& tafel, float R,
                           int16_t zeile, const Spannungspunkte& C, int n, Punktspannungen& s,
                           float& Rspannung);

// σ and τ of the end-carriage points 1 to n for row zeile at end-carriage point k; no R.
void punktspannungenkopfträger(const Kopfträgertafel& tafel, int16_t zeile, int16_t k,
                               const Spannungspunkte& C, int n, Punktspannungen& s);

}  // namespace torvel::duo::statik
