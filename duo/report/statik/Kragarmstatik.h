#pragma once
// The static proof of the girder cantilevers of crane type 3: per chosen bridge and end the
// section at the cantilever's root with its basic internal forces and, for every load
// combination of groups A, B and C, the design forces, the von Mises, weld and
// plate-buckling lines, printed on the report's output object.
#include <cstdint>

#include "duo/compute/Kraeftetafel.h"
#include "duo/compute/Statikdaten.h"
#include "duo/compute/Statikrechnung.h"
#include "duo/compute/rahmen/Elementlasten.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::statik {

// The moment factor of the proved section: (L − ktrbreite / 2) / L, the section's distance
// from the cantilever's tip over its length L; 0 for a cantilever of length 0 or one whose tip
// lies within the end carriage (L <= ktrbreite / 2), which carries no moment at that section.
float kragarmmomentfaktor(float L, double ktrbreite);

// The basic rows of the cantilever table of bridge b at end e from the frame's cantilever
// forces [N, Nmm], in kN and Nm with My and Mz times f: 1 dead loads, 2 + t the hoist load
// of trolley t (of its two cases the one with the larger |My|, ties the first), 5 and 6 + t
// the inertia per 1 m/s², 11 and 12 the wind; n trolleys. Every other row is 0.
void kragarmgrundlasten(const rahmen::Kragarmtafel& F, int16_t b, int16_t e, int n, float f,
                        Kragarmtafel& T);

// The wind row of bridge b that its cantilever proof prints and combines.
inline int16_t kragarmwindzeile(int16_t b) { return b == 2 ? 12 : 11; }

// The proof; deltasumme counts the chapter's contents entries, one per bridge and end proved
// or reported as short.
void kragarmstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                   int16_t& deltasumme);

}  // namespace torvel::duo::statik
