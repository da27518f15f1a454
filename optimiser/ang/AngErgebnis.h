#pragma once
// The girder file TORVELOPTANG writes for the final angle-trolley design.

#include <string>
#include <vector>

#include "optimiser/ang/AngQuerschnitt.h"
#include "optimiser/ang/AngRegeln.h"

namespace torvel::optimiser::ang {

// What the girder file needs of the final design beyond its plates.
struct Endwerte {
    Querschnitt s;                   // section values as the search leaves them (mirrored)
    float anahtog = 0, anahtug = 0;  // weld throats as sized
    std::string bearbeiter, datum;   // of the order
};

// Lines of the girder file: the section description as the cross-section page writes it for
// angle-trolley sections, then the section values.
std::vector<std::string> ERGEBNISSPEICHER(const AngRegelwerte& r, const Entwurf& e,
                                          const Endwerte& w);

}  // namespace torvel::optimiser::ang
