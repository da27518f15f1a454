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

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/compute/traeger/Radlasteinleitung.h"
#include "duo/compute/traeger/Traegerbefunde.h"
#include "duo/compute/traeger/Traegerbeulfelder.h"
#include "project/compute/Lokalspannung.h"
#include "project/compute/Nahtpruefung.h"
#include "project/compute/Punktspannung.h"
#include "project/compute/Vergleichsgrenzen.h"

namespace torvel::duo::statik {

// Rows 0 to 11 of T for bridge brücke (1, 2) from result point 2 of the frame results;
// every other row 0. Row 0 holds case 66 for crane type 3 only. The load cases of the
// trolley rows are chosen by the larger |My| (ties the first), the inertia rows follow.
void grundlastfälleTräger(int16_t brücke, core::Krantyp krantyp, const rahmen::Trägertafel& F,
                          Trägertafel& T);

// Rows 18 and 19 of T for bridge brücke from result point 2: the skewing forces K (travel
// direction 1 and 2, the trolleys at the side of the bridge's number, as its connection takes
// them) [N] on the unit lateral cases of the wheels, in kN and Nm. With wheel flanges the
// guide force acts at the leading wheel of rail führungsschiene (1 or 2); guide rollers are
// supports of the frame and take it as their reaction (führungsschiene 0).
void schräglaufzeilenTräger(int16_t brücke, core::Krantyp krantyp, int16_t führungsschiene,
                            const rahmen::Trägertafel& F, const Schräglauftabelle& K, double span,
                            Trägertafel& T);

// A variant of skewing B5: the rail whose flange takes the guide force (0 guide rollers) and
// the sense of the lateral actions.
struct Schräglaufvariante {
    int16_t führungsschiene = 0;
    float sinn = 1;
};

// The sign a direction row's label gives the accelerations of its factor legend; none for
// skewing B5 (nummer 9) and the group-C labels other than the crane buffers (nummer 5),
// which keep the sign before.
std::optional<float> richtungsvorzeichen(int16_t gruppe, int16_t nummer, int zeile, int16_t brücke);

// One travel direction of a combination: row 14 or 15.
struct Trägerrichtung {
    int16_t zeile = zeile14;
    // The legend's sign: richtungsvorzeichen, or the one before (1 at the start of the run).
    float vorzeichen = 1;
    float R = 0;  // design wheel load [kN]
    project::Punktspannungen s;
    // The stress the section codes 31 to 99 give at the last point; every other code keeps
    // the value of the row before, from combination to combination and bridge to bridge.
    float Rspannung = 0;
    // The von Mises lines, and each point's limit (index = point number), which the local
    // lines take.
    project::Vergleichsbefund vergleich;
    std::vector<float> grenze;
    // Crane types 3 and 4: the flange under the trolley wheels.
    std::optional<project::Lokalbefund> lokal;
    std::vector<project::Nahtblock> nähte;  // in print order
    Trägerbeulbefund beulen;
    // A1: the failed stiffener checks with these stresses; none when the girder file cannot
    // be read (and for the other combinations).
    std::optional<std::vector<Steifenbefund>> steifenbefunde;
    // B5: the variant that governs this direction.
    std::optional<Schräglaufvariante> schräglauf;
};

// One combination as its evaluator leaves it, with the accelerations, the test-load
// acceleration and the crane buffers' φ7 and travel its factor legend and C4 print; those
// not set by this combination keep the value of the one before.
struct Trägerkombinationswerte {
    int16_t gruppe = 1, nummer = 1;  // group 1 A, 2 B, 3 C; B5 is number 9
    Trägertafel T;                   // the design rows 14 and 15
    float a1 = 0, a = 0, adyn = 0, fi7 = 0, weg = 0;
    std::vector<Trägerrichtung> richtungen;  // row 14; groups A, B5 and C4 also row 15
};

struct Trägergruppenwerte {
    int16_t gruppe = 1;
    bool nachgewiesen = true;  // under roof group B proves skewing B5 alone
    // Group B of bridge 1 starts with a negative acceleration against the wind (message 190).
    bool anfahrengegenwind = false;
    std::vector<Trägerkombinationswerte> kombinationen;  // C1 only with a φ2,C
};

struct Trägerbrückenwerte {
    int16_t brücke = 1;
    core::Querschnittscode qtyp;
    Trägertafel grundlast;  // the basic rows, crane type 3's row 1 before row 0 is taken off
    Radlastwerte radlast;
    std::array<Trägergruppenwerte, 3> gruppen;  // A, B, C
    std::optional<Verdrehung> verdrehung;       // the rolled girder 103 under the rail loads
};

// The report's choices that change what the lines prove: "Nur  Max" and the edition of 2025
// (its weld lines).
struct Trägerlinienwahl {
    bool nurmax = true;
    bool v2025 = true;
};

// The bridges that entry 1 of r.nachweisparameter chooses (0 both), in order.
std::vector<Trägerbrückenwerte> trägerbemessung(core::Krantyp krantyp, const Statikdaten& d,
                                                const Statikrechnung& r,
                                                Trägerlinienwahl wahl = {});

// The trolleys the girder proof combines: the first of d.katzen, as many as entry 2 of
// r.nachweisparameter counts, at most three.
std::span<const project::Katzwerte> trägerkatzen(const Statikdaten& d, const Statikrechnung& r);

}  // namespace torvel::duo::statik
