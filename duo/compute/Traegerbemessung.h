#pragma once
// The design of the two main girders: per chosen bridge the basic rows from the solved frame,
// the wheel-load data and, for every load combination of groups A, B and C and each travel
// direction, the design forces, the design wheel load and the stresses at the section points.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "duo/compute/Kraeftetafel.h"
#include "duo/compute/Radlasteinleitung.h"
#include "duo/compute/Statikdaten.h"
#include "duo/compute/Statikrechnung.h"
#include "duo/compute/Traegerbefunde.h"
#include "duo/compute/rahmen/Elementlasten.h"
#include "project/compute/Punktspannung.h"

namespace torvel::duo::statik {

// Rows 0 to 11 of T for bridge brücke (1, 2) from result point 2 of the frame results;
// every other row 0. Row 0 holds case 66 for crane type 3 only. The load cases of the
// trolley rows are chosen by the larger |My| (ties the first), the inertia rows follow.
void grundlastfälleTräger(int16_t brücke, int16_t krantyp, const rahmen::Trägertafel& F,
                          Trägertafel& T);

// One travel direction of a combination: row 14 or 15.
struct Trägerrichtung {
    int16_t zeile = zeile14;
    float R = 0;  // design wheel load [kN]
    project::Punktspannungen s;
    // The stress the section codes 31 to 99 give at the last point; every other code keeps
    // the value of the row before, from combination to combination and bridge to bridge.
    float Rspannung = 0;
    // A1: the failed stiffener checks with these stresses; none when the girder file cannot
    // be read (and for the other combinations).
    std::optional<std::vector<Steifenbefund>> steifenbefunde;
};

// One combination as its evaluator leaves it, with the accelerations, the test-load
// acceleration and the crane buffers' φ7 and travel its factor legend and C4 print; those
// not set by this combination keep the value of the one before.
struct Trägerkombinationswerte {
    int16_t gruppe = 1, nummer = 1;  // group 1 A, 2 B, 3 C
    Trägertafel T;                   // the design rows 14 and 15
    float a1 = 0, a = 0, adyn = 0, fi7 = 0, weg = 0;
    std::vector<Trägerrichtung> richtungen;  // row 14; groups A and C4 also row 15
};

struct Trägergruppenwerte {
    int16_t gruppe = 1;
    bool nachgewiesen = true;  // group B is not proved under roof
    // Group B of bridge 1 starts with a negative acceleration against the wind (message 190).
    bool anfahrengegenwind = false;
    std::vector<Trägerkombinationswerte> kombinationen;  // C1 only with a φ2,C
};

struct Trägerbrückenwerte {
    int16_t brücke = 1, qtyp = 0;
    Trägertafel grundlast;  // the basic rows, crane type 3's row 1 before row 0 is taken off
    Radlastwerte radlast;
    std::array<Trägergruppenwerte, 3> gruppen;  // A, B, C
    std::optional<Verdrehung> verdrehung;       // the rolled girder 103 under the rail loads
};

// The bridges that entry 1 of r.nachweisparameter chooses (0 both), in order; the girder
// files are read from pathakt.
std::vector<Trägerbrückenwerte> trägerbemessung(int16_t krantyp,
                                                const std::filesystem::path& pathakt,
                                                const Statikdaten& d, const Statikrechnung& r);

// The trolleys the girder proof combines: the first of d.katzen, as many as entry 2 of
// r.nachweisparameter counts, at most three.
std::span<const project::Katzwerte> trägerkatzen(const Statikdaten& d, const Statikrechnung& r);

}  // namespace torvel::duo::statik
