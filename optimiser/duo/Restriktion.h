#pragma once
// Dependency rules and flange-width check of a candidate's list positions.

#include <cstdint>

#include "optimiser/duo/DuoEingabe.h"

namespace torvel::optimiser::duo {

using Auswahl = Feld<int32_t, 16>;

// Applies the rules in stored order, raising positions (never lowering them), setting AS by
// an assignment to variable 8 and the stiffener types; then raises the flange that carries
// the webs to the width they need. REGELOK 0 when a list ends before a bound is reached.
// ASU is written for codes 31 to 110 only.
void RESTRIKTION(const Regelwerte& r, Auswahl& AUSWAHL, float& AS, float& ASU, float& REGELOK);

}  // namespace torvel::optimiser::duo
