#pragma once
// The static proof's sketch of the girder section at the end-carriage connection: every
// plate one line, the proof points P1 to P10 and the axis cross, on the current output object.
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::solo {

struct Nachweisquerschnitt {
    float bo = 0;     // top flange width
    float bu = 0;     // bottom flange width
    float hw = 0;     // web height at the connection
    float bi = 0;     // clear width between the webs at the bottom line
    float alpha = 0;  // web angle [degrees]
    // Crane types 0 and 2: girder height; type 1: the right web's length below the bottom line.
    float hg = 0;
    float zc = 0;  // height of the axis point above the bottom line
};

// Draws with its centre line at x0 and its top line at y0; y0 becomes the y 5 mm below the
// bottom line. Crane type 1 draws the angle trolley's long right web and its rail square.
// False, with nothing drawn and y0 kept, when no dimension gives the scale.
bool zeichnenachweispunkte(float x0, float& y0, const Nachweisquerschnitt& q,
                           core::Krantyp krantyp);

}  // namespace torvel::solo
