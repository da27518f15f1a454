#pragma once
// Plate-buckling lines of a box section (type below 10) at the root of a girder cantilever,
// printed from duo/compute/Endstabbeulen.
#include <span>
#include <string>

#include "duo/compute/Endstabbeulen.h"
#include "project/report/Berichtslauf.h"

namespace torvel::duo::statik {

// The lines for the stresses sigma at the section points (index = point number), on the side
// of the more compressed flange edge (point 2 on a tie); after any failed line text 49 in red
// and one failure-list entry.
void beulzeileendstab(const Endstabbeulwerte& w, std::span<const float> sigma,
                      project::Berichtslauf& lauf, const std::string& fehlertext0);
// The same lines as endstabbeulen found them.
void endstabbeulblock(const Endstabbeulergebnis& e, project::Berichtslauf& lauf,
                      const std::string& fehlertext0);

}  // namespace torvel::duo::statik
