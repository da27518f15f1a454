#pragma once
// The girder's skewing load case at its proof section. The lateral wheel forces and the guide
// force of the skewing computation cross the bridge from one end carriage to the other: the
// girder carries the pair that one end carriage passes on as its axial force, and the moment of
// that end carriage's forces about its connection as its horizontal moment. With coupled wheels
// the two end moments differ; the longitudinal wheel forces that balance the difference give a
// horizontal shear and a moment that runs linearly between the ends. Plain C++.
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/analyse/Analyse.h"

namespace torvel::solo::statik {

// The row of the girder table that takes the skewing load case.
inline constexpr int schräglaufzeile = 9;

struct Trägerschräglauf {
    // The skewing forces of travel +X (tabelle[0]) and −X (tabelle[1]), each with the trolleys
    // at end carriage 1 (index 1) or 2 (index 2): crane wheels 1..4, the guide force at 5 [kN].
    Schräglauftabelle tabelle[2] = {};
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool symmetrisch = true;  // the end carriages' model: wheels at ± radstand / 2
    float radstand = 0, führungsweite = 0;
    float SR = 0, ylage = 0;  // the asymmetric model's connection: SR + ylage from wheels 1 and 3
    int16_t führung = 0;      // 0 wheel flanges, else the end carriage with the guide rollers
    bool gekoppelt = false;   // the drive couples the wheels of both rails
    float stützweite = 0, schnittort = 0;  // [mm], the section from end carriage 1's support
    float psi = 0;  // the girder's principal-axis angle (angle trolley), 0 otherwise
};

// One way the skewing forces can stand: the crane's travel (1 +X, 2 −X), the trolleys' side
// (1, 2), the end carriage whose guide takes S, and sinn −1 for the crane skewing the other way.
struct Schräglaufvariante {
    int16_t richtung = 1, lage = 1, führungskraft = 1, sinn = 1;
    bool rollenwahl = false;  // either end carriage could guide
};

// Every variant the girder's proof takes: both travels, both trolley sides, both senses, and on
// wheel flanges or a suspension crane's guides either end carriage guiding; with guide rollers
// the rollers' end carriage.
std::vector<Schräglaufvariante> schräglaufvarianten(const Trägerschräglauf& s);

// The axial force F [kN] an end carriage passes on to the girder and the moment M [N m] of its
// forces about its connection, x along the rail in the direction of travel +X.
struct Endkräfte {
    double F = 0, M = 0;
};
Endkräfte endkräfte(const Trägerschräglauf& s, const Schräglaufvariante& v, int16_t kopfträger);

// Row schräglaufzeile of T for variant v: N, Qy and Mz (turned into the principal axes by psi);
// the other components 0.
void trägerschräglaufzeile(const Trägerschräglauf& s, const Schräglaufvariante& v,
                           Schnittkrafttabelle& T);

}  // namespace torvel::solo::statik
