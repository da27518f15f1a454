#pragma once
// The wheel loads of the single-girder proofs: which trolley and wheel stand at the position
// of the largest girder moment, and whose wheel governs.
#include <cstdint>
#include <span>

#include "project/Katzsatz.h"

namespace torvel::solo {

struct Katzsuche {
    int16_t katzindex = 0;   // the trolley found, from 0
    int16_t radindex = 0;    // its wheel, 1 or 2
    int16_t katzindex2 = 0;  // the trolley whose wheel governs
};

// Searches position set 3 of the trolleys for suchwert: an exact wheel first, else by the
// number of trolleys (the middle one of three). With three trolleys and the middle one found,
// the neighbour's adjacent wheel governs when it carries more than 1.1 times the found
// wheel's load. What the search does not reach keeps the caller's value in s.
void suchetabellenindex(std::span<const project::Katzwerte> katzen, float suchwert, int16_t krantyp,
                        Katzsuche& s);

}  // namespace torvel::solo
