#pragma once
// The basic internal forces of one girder-to-end-carriage connection from the member forces
// of the bridge frame: rows 1 to 19 of the connection's table in kN and N·m, in the axes of
// the connection; nothing is printed.
#include <cstdint>

#include "core/Krantyp.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/rahmen/Rahmen.h"

namespace torvel::duo::statik {

struct Anschlusskraftwerte {
    // Member forces of the girders (bridge, component, load case, girder point 1..3) and, for
    // crane type 3, of the extra members at the girder ends (bridge, side, component, load
    // case, member end), in N and N·mm.
    const rahmen::Trägertafel& träger;
    const rahmen::Kragarmtafel& kragarm;
    // Skewing forces (skew case 1..2, rail side read with the bridge number, entry 0..9) [N].
    const Schräglauftabelle& schräglaufkraft;
    int16_t brindex = 1;
    int16_t seite = 1;  // 1 girder end at end carriage 1, 2 at end carriage 2
    double apsi = 0;    // principal-axis angle of the girder section [rad]
    int16_t anzahlkatzen = 1;
    float pufferverzögerung = 0;                 // crane at buffer impact [m/s²]
    float pufferkraft = 0;                       // crane buffer force [kN]
    float gesamtmasse = 0, gesamtlastmasse = 0;  // [kg]
    int16_t starreführung = 0;
    int16_t führung = 0;                          // 0 wheel flanges
    double span = 0, kragarm1 = 0, kragarm2 = 0;  // [mm]
    float katzpufferkraft = 0;                    // trolley buffer force, negative [N]
    float hebeloben = 0;                          // crane type 3: girder height less zs [mm]
    float hebelkt = 0;                            // lever of the connection, other crane types [mm]
    float ys = 0;                                 // horizontal centroid distance [mm]
    // The connection's centre across the girder, measured as ys: its forces are moved from
    // the centroid to there [mm].
    float anschlussmitte = 0;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int16_t anschluss = 0;  // connection type of the end carriage
    // Wheel flanges: the rail whose flange guides, 1 or 2.
    int16_t führungsschiene = 2;
};

// Clears rows 1 to 19 of R and fills them; rows 9, 13, 14 and 15 stay zero, row 0 is not
// touched. False, with rows 1 to 19 zero, when the skewing rows cannot be formed (a span, or
// for crane type 3 a cantilever length, of 0) or bridge, side or trolley count are out of range.
bool anschlussschnittkräfte(const Anschlusskraftwerte& w, Anschlusstafel& R);

}  // namespace torvel::duo::statik
