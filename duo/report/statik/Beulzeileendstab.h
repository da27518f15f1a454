#pragma once
// Plate-buckling lines of a box section (type below 10) at the root of a girder cantilever,
// printed from duo/compute/Endstabbeulen.
#include <string>

#include "duo/compute/traeger/Traeger.h"
#include "project/report/Berichtslauf.h"

namespace torvel::duo::statik {

// The lines as endstabbeulen found them; after any failed line text 49 in red and one
// failure-list entry.
void endstabbeulblock(const Endstabbeulergebnis& e, project::Berichtslauf& lauf,
                      const std::string& fehlertext0);

}  // namespace torvel::duo::statik
