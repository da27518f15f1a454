#pragma once
// The girder proof of the static chapter at the governing trolley position, computed: the wind
// of the head, the accelerations of groups A, B and C, and per combination its design forces
// (rows 15 and 16), the angle trolley's vector, the accelerations its heading and legend read
// and, per direction proved, the stresses at the section's points with their von Mises proof,
// the wheel forces on the flange and its local proof and the weld blocks; C4's buffer travel.
// No window, nothing printed.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "project/compute/Lokalspannung.h"
#include "project/compute/Nahtpruefung.h"
#include "project/compute/Puffermodell.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Radlasten.h"
#include "solo/compute/traeger/Steifenbefunde.h"
#include "solo/compute/traeger/Traegerbeulfelder.h"
#include "solo/compute/traeger/Traegernaehte.h"
#include "solo/compute/traeger/Traegerschraeglauf.h"
#include "solo/compute/traeger/Vergleichsbefund.h"
#include "solo/compute/traeger/Winkellokalbefund.h"

namespace torvel::solo::statik {

// The combination builders' data and the crane buffers of the run, as every member's proof
// takes them.
Kombinationsdaten kombinationsdaten(const Statikkontext& k);
Kranpuffer kranpuffer(const Statikkontext& k);

// Combinations of a group: 3 in A, 9 in B (B5, the skewing, is internal number 9), 8 in C.
int16_t anzahlkombinationen(int16_t gruppe);
// Index 2 of every group, B4 to B8, B1 and B3 indoors, C1 without any Φ2C and C8 are not
// proved.
bool kombinationentfällt(int16_t gruppe, int16_t lfindex, const Statikkontext& k);
// 15, or 16 when |Mx| of row 16 is larger (single precision; a tie keeps 15).
int16_t kombizeilewählen(const Schnittkrafttabelle& t);
// The crane's acceleration under the dynamic test load.
float prüflastbeschleunigung(const Statikkontext& k);

// The angle trolley's design wheel force from the combination's R (dead and hoist part of row
// 15 in R(1), R(2), of row 16 in R(3), R(4)) over the lever a0 of the governing trolley.
// 0 where a lever or the wheel count is 0.
float winkelradkraft(const Statikkontext& k, int16_t kombizeile, const Winkelkatzwerte& R);

// The factors of the wheel-load combination, columns 5 to 13 of its table. filast,
// beschleunigungw and fi7 are the combination's own.
Radkraftfaktoren radfaktoren(const Statikkontext& k, int16_t gruppe, int16_t lfindex, float filast,
                             float beschleunigungw, float fi7);
// The wheel forces of the combination over every trolley; 0 where the lever gives none.
Radkräfte kombinationsradkräfte(const Statikkontext& k, int16_t kombizeile,
                                const Radkraftfaktoren& f);

// σ and τ at the girder's points from row kombizeile of T with R of the row as the additional
// load; room for 20 points at least.
project::Punktspannungen trägerspannungen(const Statikkontext& k, const Schnittkrafttabelle& T,
                                          int16_t kombizeile, const Winkelkatzwerte& R);

// The von Mises proof of the girder's points: none for code 200; grenze (index = point
// number, 32 long) the limits of the points proved.
struct Trägervergleich {
    bool geprüft = false;
    std::vector<float> grenze;
    Vergleichsbefund befund;
};
// The section's values with the stresses s (sigma and tau point into s).
Vergleichswerte vergleichswerte(const Statikkontext& k, const project::Punktspannungen& s);
Trägervergleich trägervergleich(const Statikkontext& k, const project::Punktspannungen& s);

// The local flange proof of crane types 0 and 2 under the wheel forces rk, on the point
// stresses s and the limits grenze of their von Mises proof.
project::Lokalbefund lokalbefund(const Statikkontext& k, const project::Punktspannungen& s,
                                 std::span<const float> grenze, const Radkräfte& rk);

// The angle trolley's local flange proof under its design wheel force, on the point stresses
// s and the limits grenze of their von Mises proof.
Winkellokalbefund winkellokalbefund(const Statikkontext& k, const project::Punktspannungen& s,
                                    std::span<const float> grenze, float radkraft);

// The accelerations and φ7 as they stand after a combination's builder.
struct Kombinationsstand {
    float accw = 0, beschleunigungw = 0, beschleunigunglfc3 = 0, fi7 = 0;
};

// One direction of a combination: row 15 (+X) or 16 (−X).
struct Beweisrichtung {
    int16_t kombizeile = 15;
    float richtungsfaktor = 0;  // the sign of the legend's accelerations
    // False for the angle trolley's row 15 of the static test load and of C7, proved once.
    bool bewiesen = true;
    project::Punktspannungen spannungen;  // at the section's points
    Trägervergleich vergleich;
    // Crane types 0 and 2: the combination's wheel forces on the flange; the angle trolley
    // below code 200: its design wheel force in radkraft1.
    Radkräfte radkraft;
    project::Lokalbefund lokal;     // crane types 0 and 2
    Winkellokalbefund winkellokal;  // the angle trolley below code 200
    // The buckling lines and, in A1 once a transverse panel of the run was shorter than half
    // its depth, message 988 after them; A1's stiffener check on the girder file.
    Trägerbeulbefund beulen;
    bool seitenverhältnismeldung = false;
    Steifenprüfung steifen;
    // The weld blocks in print order (trägernähte) and whether one of them fails.
    std::vector<project::Nahtblock> nähte;
    bool nahtversagt() const;
};

// C4: the crane's buffer travel against umax.
struct Pufferwegbeweis {
    float weg = 0, grenze = 0;
    project::Pufferwegbefund befund;
};

struct Kombinationsbeweis {
    int16_t gruppe = 0, lfindex = 0;
    Schnittkrafttabelle T;  // the girder table with the combination's rows 15 and 16
    Winkelkatzwerte R{};
    Kombinationsstand stand;
    std::vector<Beweisrichtung> richtungen;
    std::optional<Pufferwegbeweis> pufferweg;      // C4 only
    std::optional<Schräglaufvariante> schräglauf;  // B5: the variant that governs
};

// How far the proved directions' lines go: the largest von Mises share of a limit, beyond 1000
// when a line fails.
float auslastung(const Kombinationsbeweis& b);

// The skewing forces and the geometry the girder's B5 takes from k: the end carriages' frame
// passes run on a copy of the wheel loads.
Trägerschräglauf trägerschräglauf(const Statikkontext& k);

struct Beweisgruppe {
    bool beschleunigungnegativ = false;  // group B: the wind exceeds the drive (message 190)
};

struct Trägerbemessung {
    std::array<Beweisgruppe, 3> gruppen;  // A, B, C
    std::vector<Kombinationsbeweis> kombinationen;
};

// Outdoors, the wind into row 11 and 12 of T with gesamtwindlast and windmoment; then every
// combination proved, in print order; group B indoors has only B5. Leaves in k what the later
// sections and the wheel proofs read (T with the last combination, accw, beschleunigungw and their
// copies, beschleunigunglfc3, beschleunigungp, beschleunigungprad, fi7, pufferwegkr).
Trägerbemessung trägerbemessung(Statikkontext& k);

}  // namespace torvel::solo::statik
