#pragma once
// The chapter "Ermüdungsfestigkeit" of the single-girder report on the output object: the
// stress-history page, the girder's weld details, the connection welds and bolts with the
// S class of the smallest reserve, then the crane wheels, guide rollers and trolley wheels.
// The chapter computes from one record that its reader fills from the project's files.
#include <cstdint>

#include "solo/compute/ermuedung/Ermuedung.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo::ermuedung {

// Whether detail k is proved on this crane and section.
bool detailgeprüft(const Ermüdungskapitel& k, int16_t detail);

// The chapter from its record. A box girder whose bottom-flange outstand does not carry a
// trolley's wheels gives message 265 and nothing is printed. When the loads cannot be formed,
// message 21 goes to the run's failure list and nothing is printed. Failures print red with text 49
// and enter the list.
void ermüdungskapitel(Berichtszustand& z, const Ermüdungskapitel& k);

}  // namespace torvel::solo::ermuedung
