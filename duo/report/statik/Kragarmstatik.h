#pragma once
// The static proof of the girder cantilevers of crane type 3: per chosen bridge and end the
// section at the cantilever's root with its basic internal forces and, for every load
// combination of groups A, B and C, the design forces, the von Mises, weld and
// plate-buckling lines, printed on the report's output object.
#include <cstdint>

#include "duo/compute/rahmen/Rahmen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/compute/traeger/Traeger.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::statik {

// The proof (kragarmbeweis) printed with the girder's lines; deltasumme counts the chapter's
// contents entries, one per bridge and end proved or reported as short.
void kragarmstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                   int16_t& deltasumme);

}  // namespace torvel::duo::statik
