#pragma once
// The basic internal forces of one end carriage from the solved bridge frame: rows 1 to 19 at
// the five section points, in kN and Nm; nothing is printed.
#include <cstdint>

#include "core/Krantyp.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/rahmen/Rahmen.h"

namespace torvel::duo::statik {

struct Kopfträgerlasten {
    // Index of the end carriage in the frame results: 2 for end carriage 1 of the report,
    // 1 for end carriage 2.
    int16_t rahmenseite = 2;
    int16_t anzahlkatzen = 1;
    float psikt = 0;                             // principal-axis angle of the section [rad]
    float katzpufferkraft = 0;                   // one trolley buffer at impact, negative [N]
    float pufferverzögerung = 0;                 // crane at buffer impact [m/s²]
    float pufferkraft = 0;                       // crane buffer [kN]
    float gesamtmasse = 0, gesamtlastmasse = 0;  // [kg]
    int16_t starreführung = 0;                   // 1: the hoist load is rigidly guided
    int16_t führung = 0;                         // 0 wheel flanges, 1 or 2 guide rollers
    float span = 0;                              // [mm]
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    // Wheel flanges: the rail whose flange takes the guide force, 1 or 2 (report numbering).
    // Either can guide, so the proof takes both.
    int16_t führungsschiene = 2;
};

// Rows 1..19 of T at the sections 1..5 from the frame's end-carriage forces (N, Nmm) and the
// skewing forces schräglauf(case, rail side, entry) [N]. Rows 9, 13, 14 and 15 stay 0.
void kopfträgerschnittkräfte(const Kopfträgerlasten& e, const rahmen::Kopfträgertafel& rahmen,
                             const Schräglauftabelle& schräglauf, Kopfträgertafel& T);

}  // namespace torvel::duo::statik
