#pragma once
// The sketch of a bridge's welded connection section beside its weld lines: outline of the
// box at the connection, rail mark, proof points P1 to P10 and the axes at the weld group's
// centroid, scaled to 35 mm.
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::duo::statik {

struct Anschlussskizze {
    int16_t qtyp = 0;  // section code of the bridge's girder: places the rail mark
    core::Krantyp krantyp = core::Krantyp::zweiträger;  // type 4 has no rail mark
    float b1 = 0, b2 = 0;                               // top and bottom flange width [mm]
    float hc = 0;                                       // height of the connection
    float sb = 0;     // clear width between the webs at the bottom flange
    float alpha = 0;  // web angle [°]
    float H = 0;      // web height at the connection
    float e = 0;      // centroid above the bottom flange weld
};

// Draws with the top edge at (X0, Y0); Y0 becomes the bottom edge + 5. A sketch without
// extent draws nothing and leaves Y0; false then.
bool zeichneanschlussquerschnitt(const Anschlussskizze& s, float X0, float& Y0);

}  // namespace torvel::duo::statik
