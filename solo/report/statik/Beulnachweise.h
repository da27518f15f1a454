#pragma once
// Plate-buckling proofs of the single-girder program: the stiffened box or angle-trolley
// section panel by panel (with the transverse stress under the angle trolley's wheel) as
// solo/compute/Stegbeulgruppe computes it, and the panels of the end carriages. Stresses in
// N/mm² (compression negative), lengths in mm.
#include <cstdint>
#include <span>

#include "project/report/Nachweisdruck.h"
#include "solo/compute/Stegbeulgruppe.h"

namespace torvel::solo {

// The lines of the group: its panels, on an angle-trolley crane text 272 with the transverse
// check (or its "not proved" line), then one failure block.
void stegbeulblock(const Stegbeulergebnis& e, project::Berichtsziel& ziel);

// End carriage of a suspension crane of kind 2 or 3: the web, the flange (an outstand for
// kind 3) and for kind 2 the third plate.
struct Hängekopfbeulwerte {
    int16_t kopfträgerform = 2;
    float fysteg = 0, streckgrenze3 = 0, fygurt = 0;
    float steghöhe = 0, stegdicke = 0, blechdicke3 = 0;
    float gurtbreite = 0, gurtdicke = 0;
};
void beulausgabe2(const Hängekopfbeulwerte& w, std::span<const float> sigma,
                  project::Berichtsziel& ziel);

}  // namespace torvel::solo
