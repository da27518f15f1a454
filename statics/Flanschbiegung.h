#pragma once
// Local bending of the flange that carries the trolley wheels: stresses per kN of wheel
// load at the web junction (0), under the wheel (1), at the free edge (2) and, for box
// girders, in the web above the flange (3). Plain C++.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Querschnittscode.h"

namespace torvel::project {

struct Flanschspannungen {
    float sigmax0 = 0, sigmay0 = 0, sigmax1 = 0, sigmay1 = 0, sigmax2 = 0, sigmaz3 = 0;
};

struct Flanschgeometrie {
    float n = 0;                 // wheel contact from the flange's free edge
    float t = 0, b = 0;          // flange thickness and width
    float s = 0;                 // web thickness
    float a = 0;                 // clear width between the webs (box set)
    float l = 0;                 // web length of the point-3 stress (box set)
    int16_t flanschneigung = 0;  // rolled flanges: 0 parallel, else tapered
    // Box set under an angle trolley with a rolled part (single girder, codes 111 to 119): the
    // rolled part's flange width w; the overhang becomes b - a - s/2 + w/2 and the width
    // 2 overhang + a + s. 0 for every other section.
    float profilbreite = 0;
};

// The H-profile regressions (rolled flanges: hprofil true) or the overhanging box flange,
// whose range check names messages 210 (μ < 0.1, then computed with 0.1), 211 (b ≥ 16 c)
// and 212 (ν outside 0.15 to 0.8) in this order. Nothing for a geometry the formulas
// cannot take (a zero thickness, width or overhang, the wheel beyond the overhang).
std::optional<Flanschspannungen> flanschbiegungrechnen(bool hprofil, const Flanschgeometrie& g,
                                                       std::vector<int16_t>& meldungen);
// The same without the messages, allocating nothing (the optimisers' candidates).
std::optional<Flanschspannungen> flanschbiegungrechnen(bool hprofil, const Flanschgeometrie& g);

// The double-girder program's choice of the set: rolled flanges for 102, 110 and 51 to 59.
bool gewalzterflansch(core::Querschnittscode qtyp);

}  // namespace torvel::project
