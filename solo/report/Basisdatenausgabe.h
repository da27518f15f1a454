#pragma once
// The order data chapter of the single-girder report.
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

// The base data of the project; no rail head for a suspension crane. A missing file is
// reported (message 100) and the labels print with empty values; a damaged one ends the
// chapter after its heading.
void basisdatenausgabe(Berichtszustand& z);

}  // namespace torvel::solo
