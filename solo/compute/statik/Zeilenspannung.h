#pragma once
// The stresses at the section points from one row of a member's force table.
#include <cstdint>

#include "project/compute/Punktspannung.h"
#include "project/files/Kopftraegerleser.h"
#include "solo/compute/analyse/Analyse.h"

namespace torvel::solo::statik {

// σ and τ at the points 1 to n from row zeile, w the additional value (R of the row).
void punktspannungen(const Schnittkrafttabelle& t, int16_t zeile, const project::Spannungspunkte& C,
                     int n, project::Punktspannungen& s, float w);

}  // namespace torvel::solo::statik
