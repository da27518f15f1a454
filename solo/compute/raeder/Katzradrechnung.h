#pragma once
// The trolley-wheel spectra of the single-girder crane: each trolley runs the working cycles
// of the stress history wheel revolution by wheel revolution while the crane travels, and
// the wheel loads to the power 10/3 give the sc values of each trolley's wheels and of the
// trolley rail. The single-girder crane's own part is the wheel-load table of a trolley
// (tilting across the track) and the axle offsets; the walk and the sc values are those both
// project programs share. Plain C++; masses kg, lengths mm, loads kN.
#include <array>
#include <cstdint>

#include "core/Krantyp.h"
#include "project/compute/Katzradspektrum.h"

namespace torvel::solo {

struct Spektrumlaufkatze {
    float mT = 0, mLAM = 0, Q = 0;  // self mass, carrying means, load [kg]
    float eT = 0, eQ = 0;           // levers of the self mass and of the loaded weight
    float z = 0;                    // not 0: the trolley counts twice on the rail
    float a1 = 0, a2 = 0;           // axle positions in trolley position 1
    float D = 0;                    // wheel diameter
    // R[r][k]: wheel load of load row r 1, 2 in load case k 1 (self weight), 2, 3 (payload).
    std::array<std::array<float, 4>, 3> R{};
};

struct Katzradspektrumeingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    int anzahlkatzen = 1;
    std::array<Spektrumlaufkatze, 3> katzen{};
    float iR = 0;  // value 9 of the first trolley's record
    float bu = 0;  // bottom-flange width of the girder
    float HW = 0;  // lever distance of the angle trolley
    float span = 0, kQ = 0, tragfähigkeit = 0, kranweg0 = 0, csumme = 0;
    project::Kollektivstufen kollektiv;
    float vK = 0, aK = 0, vT = 0, aT = 0;  // m/min, m/s²
    bool prozent = false;
    project::Fahrtlisten fahrten;
    float w3 = 1;  // number of trolley wheels of the page
};

// The track of the tilting: bottom flange less twice the record's value 9; the angle trolley
// its lever distance.
float kippspur(const Katzradspektrumeingaben& e);

// The wheel-load parts of trolley t: wheels 1, 2 take load row 1, wheels 3, 4 row 2; the
// tilting parts of wheels 2 and 4 are those of 1 and 3 with the other sign. A track of 0 or
// load rows without load give no tilting part.
project::Radlastteile katzradlastteile(const Katzradspektrumeingaben& e, int t);

// The axles' offsets in rail points; the trolleys of a combination stand at the cycle's
// coordinate without offset against each other.
std::pair<int32_t, int32_t> achsversatz(const Spektrumlaufkatze& k, float schienenschritt);

struct Katzradspektrumergebnis {
    std::array<float, 3> sc{};  // trolleys 0 .. anzahlkatzen - 1
    float schiene = 0;
};
Katzradspektrumergebnis rechnekatzradspektrum(const Katzradspektrumeingaben& e);

}  // namespace torvel::solo
