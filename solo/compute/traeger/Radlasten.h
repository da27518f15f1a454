#pragma once
// The wheel loads of the single-girder proofs: which trolley and wheel stand at the position
// of the largest girder moment, and whose wheel governs.
#include <cstdint>
#include <optional>
#include <span>

#include "core/Krantyp.h"
#include "project/files/Katzsatz.h"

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
void suchetabellenindex(std::span<const project::Katzwerte> katzen, float suchwert,
                        core::Krantyp krantyp, Katzsuche& s);

// The factors of one load combination for the wheel forces on the flange.
struct Radkraftfaktoren {
    float teil1a = 0, teil1b = 0;  // own weight (rows 1, 2)
    float teil2a = 0, teil2b = 0;  // hoist load (rows 3 to 6)
    float quer1 = 0, quer2 = 0;    // transverse part
    float gemeinsam = 0;           // hoist load and transverse part
    float beschleunigung = 0;      // [m/s²]
    float zusatzmoment = 0;        // added to the transverse part's numerator
};

struct Radkräfte {
    float radkraft1 = 0, radkraft2 = 0;  // the governing force plus and minus its transverse part
};

// The governing wheel force of a combination over all trolleys and wheel pairs, with its
// transverse part over the lever gurtbreite - 2 randmass (katzL-values per trolley in
// hebelteil1/2, randmass, halbierung). Wheel i under hoist position j takes its own weight
// R(i) and its hoist load R(i + 2j). A lever of 0 or less, or a value that is not finite,
// gives nothing. seitenwahl 16 exchanges the results.
struct Radkraftkatze {
    const project::Katzwerte* katze = nullptr;
    float hebelteil1 = 0, hebelteil2 = 0, randmass = 0, halbierung = 0;
};
std::optional<Radkräfte> radkraftkombination(std::span<const Radkraftkatze> katzen,
                                             const Radkraftfaktoren& f, float gurtbreite,
                                             float risikobeiwert, int16_t seitenwahl);

}  // namespace torvel::solo
