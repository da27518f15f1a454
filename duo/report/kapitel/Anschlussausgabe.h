#pragma once
// The report chapter of the girder-to-end-carriage connections: one result sheet per girder
// with a connection file, drawn through the main window's connection drawings.
#include <cstdint>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// KtAnschluss (and KtAnschluss2 on a new page); text 176 alone without KtAnschluss. Leaves
// the printed girder's section type in z.trägerqtyp. A missing girder file or a connection
// file that ends early throws.
void AnschlussAusgabe(Berichtszustand& z, int16_t fall);

}  // namespace torvel::duo::bericht
