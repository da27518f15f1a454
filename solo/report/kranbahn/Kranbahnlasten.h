#pragma once
// The chapter of the crane runway loads to EN 15011 of the single-girder report and its
// compute-only modes for the proofs, the drive chapter and the wheel fatigue.
#include <cstdint>

#include "core/Krantyp.h"
#include "solo/compute/kranbahn/Kranbahn.h"

namespace torvel::solo {

// fall below 2 prints the chapter on the current output object; 2 or more only computes and
// touches no output; 3 also keeps back message 21, except for a missing end carriage or girder
// file, which is shown in every mode. ok false after every failure. ScaleTop is as on entry.
void Kranbahnlasten(const Kranbahnauftrag& a, bool& ok, int16_t fall, Kranbahnergebnis& e);

// The crane plan that opens the chapter: rails, girder, trolley at A1 and A2, axes and the
// longitudinal and guide forces. Fixed figure in mm; leaves Times New Roman 12.
void zeichnekranbahnlasten(core::Krantyp krantyp, int16_t führung);

}  // namespace torvel::solo
