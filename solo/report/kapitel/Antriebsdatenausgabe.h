#pragma once
// The drives chapter of the single-girder report: drives and buffers, then the wheel/rail
// contact of the crane wheels with their guide rollers and of the trolley wheels.
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

void Antriebsdatenausgabe(Berichtszustand& z);

// The two wheel sections, each from its project file and on its own page; nothing when the
// file is missing. An error in one (a file cut short, a trolley record missing) ends the
// chapter as std::runtime_error.
void kranradkontaktausgabe(Berichtszustand& z);
void katzradkontaktausgabe(Berichtszustand& z);

}  // namespace torvel::solo
