#pragma once
// The crane-wheel forces of the static wheel proof: the girder-end forces of the frame
// analysis per girder and end carriage, spread onto the wheels as the rows of the
// wheel-force table, the guide-roller forces, and the design maxima of wheel and guide
// roller that the fatigue chapter reads; prints nothing.
#include <array>
#include <cstdint>
#include <optional>

#include "core/Krantyp.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "project/compute/Radkombinationen.h"

namespace torvel::duo::statik {

// Girder-end forces: component 0..5 (N, Qy, Qz, Mx, My, Mz) by row 1..19 by entry 1..2.
// Rows 5 bridge masses and 6..8 trolleys per unit acceleration, 11 and 12 wind in operation
// (negative and positive direction), 16 buffer impact; kN and kN·m after the call.
using Trägerendtafel = rahmen::Tafel<float, 5, 19, 2>;

// What the girder end takes from the frame analysis and the drive data.
struct Endkraftquelle {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    const rahmen::Trägertafel* T1 = nullptr;   // girder, component, load case, node 1..3
    const rahmen::Kragarmtafel* T2 = nullptr;  // suspension crane only
    int16_t anzahlkatzen = 1;
    std::array<int16_t, 3> katztyp{};
    float pufferverzögerung = 0;  // [m/s²]
    int16_t starreführung = 0;
};

// Girder g (1, 2) at end carriage e (1, 2); apsi the principal-axis angle of the girder's
// section [rad]. The table is cleared first.
void kranradschnittkräfte(int16_t trägerindex, int16_t kopfträgerindex, Trägerendtafel& t,
                          const Endkraftquelle& q, double apsi);

struct Kranradeingaben {
    Endkraftquelle quelle;
    std::array<double, 3> apsi{}, trägerlagey{}, trägerlagez{}, radgeometrie{};  // 1, 2
    double kthebel = 0;
    double ktmassenanteil = 0;  // wheel-force change of the end-carriage mass per 1 m/s²
    double radstand = 0, radstand1 = 0;
    float führungsmass = 0;
    int16_t führung = 0;  // 0 wheel flanges, 1 or 2 guide rollers at end carriage 1 or 2
    float span = 0;       // effective span: the suspension crane's without its cantilevers
    float FRdFR = 0;      // 0: no guide rollers to prove
    int16_t anzahlFR = 1;
    const Radlasttabelle* radlast = nullptr;  // runway wheel loads [kN]
    float acc = 0, verz = 0;
    float risikowert = 1;
};

struct Kranradkräfte {
    project::Radkrafttafel tafel;
    float Fradmax = 0;
    std::optional<float> Frollenmax;  // only with guide rollers
};

// The wheel-force table rows 1..8, 11, 12 and the guide-roller column 9, with the design
// maxima of a crane wheel and a guide roller.
Kranradkräfte kranradkräfte(const Kranradeingaben& e);

}  // namespace torvel::duo::statik
