#pragma once
// The factor legends of the single-girder static chapter and wheel proofs.
#include <cstdint>

#include "core/Krantyp.h"
#include "project/report/Faktorenlegende.h"

namespace torvel::solo::statik {

// Member of a legend: 0 girder span, 1 end carriage, connection or crane wheels, 2 cantilever
// of a suspension-crane girder.
inline constexpr int16_t feld = 0, kopfträger = 1, kragarm = 2;

// The legend of combination kombination of the group (running numbers as the chapter counts
// them: for the end carriage group C 6 is the trolley buffer, 7 the emergency stop, 8 C7).
// accA, accB, accprobe and accnot of f are the accelerations of groups A and B (and C4), the
// dynamic test and the emergency stop. A suspension crane shows γp1f.
void faktorenlegende(int16_t gruppe, int16_t kombination, const project::Legendenfaktoren& f,
                     int16_t bauteil, core::Krantyp krantyp);

// The partial safety factors γp1 to γp7 explained once before the combinations, with γp1f for
// a suspension crane; x and y hold the last print position.
void teilsicherheitslegende(float& x, float& y, core::Krantyp krantyp);

}  // namespace torvel::solo::statik
