#pragma once
// The proof lines of the local stresses of the flange that carries the wheels of an angle
// trolley, as solo/compute/traeger/Winkellokalbefund computes them.
#include "project/report/Nachweisdruck.h"
#include "solo/compute/traeger/Traeger.h"

namespace torvel::solo {

// Heading 301 and the lines of points 2, 1, 0 (and 3 with a web stress); one failure entry
// with text 3.
void winkellokalzeilen(const Winkellokalbefund& b, project::Berichtsziel& ziel);

}  // namespace torvel::solo
