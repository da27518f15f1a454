#pragma once
// The wheel/rail contact parts of the drives chapter: crane wheels with their guide rollers,
// then the trolley wheels, each from its project file and on its own page.
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// Crane wheels and guide rollers from `Kranrad`; nothing when it is missing. False when the
// chapter ends here (the crane data are missing).
bool kranradkontaktausgabe(Berichtszustand& z);
// Trolley wheels from `Katzrad`; nothing when it is missing.
void katzradkontaktausgabe(Berichtszustand& z);

}  // namespace torvel::duo::bericht
