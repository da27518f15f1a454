#pragma once
// Girder 2's section file when the project has none of its own: Girder2 formed from Girder
// (duo/files/Traeger2bildung) and the status flag that records it.
#include <cstdint>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// Girder2 formed and status flag 6 set; a failure shows message 330 with the path and
// leaves file and flags unchanged.
void träger2schreiben(Berichtszustand& z);

// Sets entry index of the status vector (wert 0 false, else true) and rewrites `fertig`.
// False when the file cannot be written.
bool fertigflagschreiben(Berichtszustand& z, int16_t index, int16_t wert);

}  // namespace torvel::duo::bericht
