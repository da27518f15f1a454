#pragma once
// The pages of the chapter "Kopfträgerdaten" for welded box end carriages and H-profile end
// carriages: the record's dimensions, masses, welds, section values with a small section
// sketch, the unit stresses and the principle sketch. The caller has begun the page and
// loaded the database program's print texts. Any fault ends the page with "Printererror".
#include <cstdint>
#include <string>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// Box record of the crane type (ZKopftr2 for types 1 and 4, ZKopftr4 for type 2); without
// one the H-profile page of the same name. fall is not used; fall3 1 for guide rollers.
void KT1Datenausgabe(Berichtszustand& z, int16_t fall, const std::string& kname, int16_t fall3,
                     float radstand);

void HProfKTDatenausgabe(Berichtszustand& z, const std::string& kname, int16_t fall3,
                         float radstand);

}  // namespace torvel::duo::bericht
