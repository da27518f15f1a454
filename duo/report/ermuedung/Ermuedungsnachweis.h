#pragma once
// The chapter "Ermüdungsfestigkeit" of the double-girder report: set-up, the crane-wheel
// proof in compute-only mode, the stress-history block, the girder weld details, then the
// connection and the wheels.
#include <cstdint>

#include "duo/compute/rahmen/Rahmen.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::ermuedung {

// statikgewählt 1: the static chapter ran in this run and its frame analysis filled the
// tables; 0: the chapter runs its own, without wind.
void ermüdungsnachweis(Berichtszustand& z, int16_t statikgewählt, rahmen::Rahmentabellen& t);

}  // namespace torvel::duo::ermuedung
