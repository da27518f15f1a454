#pragma once
// Proof lines of a bolted girder-to-end-carriage connection for one design row: the bolt
// tension and slip lines, and the stress ratio or weld lines at the ten points of the
// connection section, as both project programs print them.
#include "project/compute/Anschlusspruefung.h"
#include "project/compute/Anschlusszeilenbefund.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::project {

// The bolt lines of the checks e of w; y: line after the block. Four corner bolts in two rows
// (end-carriage connection type 1):
void gleitnachweisausgabe(float& y, const Schraubenlinienwerte& w, const Schraubenprüfung& e,
                          Berichtsziel& ziel);
// Bolts on a +Y and a -Y side of the web (the other connection types):
void anschlusskraftausgabe(float& y, const Schraubenlinienwerte& w, const Schraubenprüfung& e,
                           Berichtsziel& ziel);

// The point lines of the checks e of w. "Nur  Max" prints the searched maxima and every
// failing point.
// Shear, normal stress and their interaction (without the 2025 edition):
void spannungsausgabe7(float& y, const Anschlusspunktwerte& w, const Anschlusspunktprüfung& e,
                       Berichtsziel& ziel);
// Weld lines of the 2025 edition:
void spannungsausgabe8(float& y, const Anschlusspunktwerte& w, const Anschlusspunktprüfung& e,
                       Berichtsziel& ziel);

// The lines of a proved row b, as it was proved: its bolt lines (corner bolts or sides) and
// its point lines (the 2025 edition's weld lines or the stress ratios).
void schraubenblock(float& y, const Anschlusszeilenbefund& b, Berichtsziel& ziel);
void punktblock(float& y, const Anschlusszeilenbefund& b, Berichtsziel& ziel);
// The height [mm] those lines take, so that a block keeps them with its head.
double linienhöhe(const Anschlusszeilenbefund& b, bool nurMax);

}  // namespace torvel::project
