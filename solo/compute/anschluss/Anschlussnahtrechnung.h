#pragma once
// The welded girder end's weld stresses per unit force and the section height and axis point
// the connection proof places them on, computed before the static chapter prints them.
// Plain C++.
#include <cstdint>

#include "project/compute/Nahtgruppe.h"

namespace torvel::solo::statik {

// The connection's and the girder's values the weld group is built from.
struct Anschlussspannungswerte {
    int16_t ktanschluss = 0;       // 1: no weld group
    int16_t anschlussart = 1;      // 4 welded: no HS, the end carriage's height instead
    float aF = 0, aS = 0, aA = 0;  // flange weld, web weld, web connection weld
    float HS = 0, kthöhe = 0;      // connection height, end carriage height
    // The girder: flange widths and thicknesses, clear width between the webs, web
    // thickness, web angle [°] and height.
    float bo = 0, bu = 0, to = 0, tu = 0, bi = 0, ts = 0, stegwinkel = 0, H = 0;
    float z = 0;  // the girder's axis height, taken when no weld group is computed
    bool v2025 = false;
};

struct Anschlussnahtergebnis {
    project::Nahttafel P{};  // all zero unless gültig
    bool gültig = false;
    float hw = 0;  // web height at the connection: the lower of connection and girder height
    float zc = 0;  // the weld group's centroid above the bottom flange weld, else z
};

Anschlussnahtergebnis anschlussnahtrechnung(const Anschlussspannungswerte& e);

}  // namespace torvel::solo::statik
