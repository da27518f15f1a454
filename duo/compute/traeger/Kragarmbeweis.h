#pragma once
// The static proof of the girder cantilevers of crane type 3, computed before the chapter
// prints it: per chosen bridge and end the basic internal forces at the cantilever's root
// and, for every load combination of groups A, B and C, the design table with the stresses
// at the section's points with the girder's lines they prove. Plain C++; the chapter prints
// them.
#include <cstdint>
#include <optional>
#include <vector>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/compute/traeger/Endstabbeulen.h"
#include "project/compute/Beulgrenzen.h"
#include "project/compute/Nahtpruefung.h"
#include "project/compute/Punktspannung.h"
#include "project/compute/Vergleichsgrenzen.h"

namespace torvel::duo::statik {

// Cantilevers shorter than these shares of the span need no proof without an end strut.
inline constexpr double kragarmbeidekurz = 0.15, kragarmkurz = 0.2;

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

// One pass of a combination: the row it proves, the group's accelerations and what C3 and C4
// leave for the legend, the design table and wheel load, and the point stresses.
struct Kragarmdurchgang {
    int16_t gruppe = 0, nummer = 0;
    int zeile = zeile14;
    // The legend's sign: richtungsvorzeichen, or the one before (1 at the start of the end).
    float vorzeichen = 1;
    float a1 = 0, a = 0, adyn = 0, fi7 = 0;
    Kragarmtafel T;
    Radlastvektor R;
    project::Punktspannungen spannungen;  // points 1 to npu of the girder's section
    float Rspannung = 0;
    // The girder's lines at the root: von Mises, and the web welds with the end strut's
    // buckling lines (section codes below 10, without transverse stress) or the I-section
    // buckling lines (the others).
    project::Vergleichsbefund vergleich;
    std::optional<project::Nahtblock> stegnaht;
    std::optional<Endstabbeulergebnis> endstabbeulen;
    std::optional<project::Iprofilbeulergebnis> iprofilbeulen;
};

struct Kragarmende {
    int16_t brücke = 1, ende = 1;
    // Shorter than kragarmkurz of the span without an end strut: not proved.
    bool kurz = false;
    Kragarmtafel T;                            // the basic rows
    std::vector<Kragarmdurchgang> durchgänge;  // in the order proved
};

struct Kragarmbeweis {
    // Both cantilevers shorter than kragarmbeidekurz of the span without an end strut: no end
    // is proved.
    bool beidekurz = false;
    std::vector<Kragarmende> enden;  // the chosen bridges' ends in their order
};

// endstab: the end strut is accepted and its file is in the project; nurmax the report's
// "Nur  Max".
Kragarmbeweis kragarmbeweis(const Statikdaten& d, const Statikrechnung& r, bool endstab,
                            bool nurmax = true);

}  // namespace torvel::duo::statik
