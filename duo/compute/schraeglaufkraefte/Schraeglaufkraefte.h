#pragma once
// Skewing forces of the double-girder crane with four or eight wheels, for both directions
// of travel and the two wheel-load cases. Plain C++.
#include <array>
#include <cstdint>

#include "core/Krantyp.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"

namespace torvel::duo {

struct Schräglaufeingabe {
    float spurspiel = 0, schienenkopf = 0, reibwert0 = 0;
    float breite = 0;  // distance of the runways
    float radstand = 0, radstand1 = 0;
    int16_t führung = 0;
    float führungsmass = 0;
    int16_t koppelung = 0, antriebsoption = 0;
};

// radlastmittel[case 1..2][wheel 1..8]
using Mittelradlasten = std::array<std::array<float, 9>, 3>;

// Writes ykraft(B, i, 1..radanzahl + 1) for B, i = 1, 2 and alpha; ohnemoment 1 leaves the
// moment row j = 0 as it was. krantyp 2 has eight wheels. A case whose h cannot be formed
// (no guide length, loads 0) gets forces 0; false then.
bool schräglaufkräfte(core::Krantyp krantyp, const Schräglaufeingabe& e, Schräglauftabelle& ykraft,
                      const Mittelradlasten& radlastmittel, float& schräglaufalpha,
                      int16_t ohnemoment);

}  // namespace torvel::duo
