#pragma once
// The girder's plate-buckling proof under text 58 of the static chapter: a rolled section's
// flange outstand and web, a welded one's panels (solo/compute/statik/Stegbeulgruppe). Plain C++.
#include <span>

#include "core/Querschnittscode.h"
#include "project/compute/Beulgrenzen.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

// Codes 100 to 110 and 120 to 200: rolled sections, proved as an I-section.
bool gewalzterträger(core::Querschnittscode qtyp);

struct Trägerbeulbefund {
    bool gewalzt = false;
    project::Iprofilbeulergebnis profil;  // a rolled section
    Stegbeulergebnis steg;                // a welded one

    bool versagt() const { return gewalzt ? profil.versagt : steg.versagt(); }
};

// The section's values of the welded group; radkraft is the angle trolley's design wheel force
// [kN] of the row proved.
Stegbeulwerte stegbeulwerte(const Statikkontext& k, float radkraft);
// The proof for the stresses sigma at the section's points (index = point number).
Trägerbeulbefund trägerbeulen(const Statikkontext& k, std::span<const float> sigma, float radkraft);

}  // namespace torvel::solo::statik
