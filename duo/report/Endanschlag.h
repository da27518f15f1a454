#pragma once
// The end-stop check before the proof chapters: the outermost trolleys, standing at their
// end stops, must keep a clearance to the end carriages.
#include "duo/report/Berichtszustand.h"

namespace torvel::duo {

// Clearances at both ends [mm]: half the end-carriage width, the trolley's buffer
// dimension and the end stop of that end (single precision).
struct Endanschlagabstand {
    float e1 = 0, e2 = 0;
    bool frei() const { return e1 > 0 && e2 > 0; }
};
Endanschlagabstand endanschlagabstände(float ktrbreite, float l1, float l3, float s1, float s2);

// Reads the crane data, the end-carriage record (not for suspension cranes: width 0) and the
// records of the first and last trolley. False with message 21 when the crane data are
// missing, with message 275 when a clearance is not positive. A crane without trolleys passes.
bool prüfepufferanschlag(Berichtszustand& z);

}  // namespace torvel::duo
