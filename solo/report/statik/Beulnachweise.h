#pragma once
// Plate buckling of the single-girder program's stiffened box or angle-trolley section, panel
// by panel (with the transverse stress under the angle trolley's wheel), as
// solo/compute/statik/Stegbeulgruppe computes it. Stresses in N/mm² (compression negative), lengths
// in mm.
#include "project/report/Nachweisdruck.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo {

// The lines of the group: its panels, on an angle-trolley crane text 272 with the transverse
// check (or its "not proved" line), then one failure block.
void stegbeulblock(const Stegbeulergebnis& e, project::Berichtsziel& ziel);

}  // namespace torvel::solo
