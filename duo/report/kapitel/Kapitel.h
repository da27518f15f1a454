#pragma once
// The general chapters of the double-girder report that print the crane data: crane data
// with the plan sketch, the scaled crane drawing, the transport data and the functionality
// (deflections and natural frequencies). Each prints onto the current output object.
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

void krandatenausgabe(Berichtszustand& z);
void zeichnekranausgabe(Berichtszustand& z);
void transportgewichte(Berichtszustand& z);
void funktionalität(Berichtszustand& z);

}  // namespace torvel::duo::bericht
