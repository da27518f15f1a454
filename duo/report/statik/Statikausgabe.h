#pragma once
// The chapter "Statische Festigkeit" of the double-girder report: it checks the inputs,
// reads the chapter data, has the bridge frame solved and runs the member proofs in their
// fixed order, with the contents entries of the connection and wheel sections.
#include <cstdint>

#include "duo/compute/rahmen/Rahmen.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::statik {

// deltasumme counts the contents entries the run has added beyond one per chapter; the
// frame analysis fills the tables, which stay filled for the fatigue chapter.
void statikausgabe(Berichtszustand& z, int16_t& deltasumme, rahmen::Rahmentabellen& tabellen);

}  // namespace torvel::duo::statik
