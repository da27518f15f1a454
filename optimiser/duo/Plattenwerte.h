#pragma once
// Plate material values of the double girder's rule set and the plate share of its objective.

#include "optimiser/common/Aufwand.h"
#include "optimiser/duo/DuoEingabe.h"

namespace torvel::optimiser::duo {

// Yield strength and cost factor of a plate of kind `art` (2 top flange, 3 web 1, 4 web 2,
// anything else bottom flange), material `wst`, thickness `t` and width `b`: the first entry
// of exactly that thickness whose width limit is 0 or above `b`. False when none fits; the
// outputs are then left alone and the candidate is not to be used.
bool WSTWERT(const Regelwerte& r, int art, int wst, float t, float b, float& fy, float& faktor);

// Weighted mass of the four plates over the girder length, in tonnes for factors 1.
void AUFWAND(float& AUFWANDWERT, float FAKTORUG, float FAKTOROG, float FAKTORSTEG1,
             float FAKTORSTEG2, float TRAEGERLAENGE, float STEGHOEHE, float BO, float BU, float TS1,
             float TS2, float TU, float TO);

}  // namespace torvel::optimiser::duo
