#pragma once
// The design-force tables of the member proofs: rows of basic actions and combination
// results by six components, and the values of the governing trolley wheel.
#include <cstdint>

#include "duo/compute/rahmen/Rahmen.h"

namespace torvel::duo::statik {

// Components: 0 N, 1 Qy, 2 Qz [kN], 3 Mx, 4 My, 5 Mz [Nm].
inline constexpr int komponenten = 6;
// Rows 14 and 15: the combination for the positive and the negative direction of motion.
inline constexpr int zeile14 = 14, zeile15 = 15;

using Trägertafel = rahmen::Tafel<float, 19, 5>;     // girder: row, component
using Kragarmtafel = rahmen::Tafel<double, 19, 5>;   // cantilever of the suspension crane
using Anschlusstafel = rahmen::Tafel<float, 19, 5>;  // girder-to-end-carriage connection
using Kopfträgertafel =
    rahmen::Tafel<float, 5, 19, 5>;  // end carriage: section 1..5, row, component

// The design load R of the governing trolley wheel [kN], rows 14 and 15.
struct Radlastvektor {
    float r14 = 0, r15 = 0;
    float& operator()(int zeile) { return zeile == zeile15 ? r15 : r14; }
    float operator()(int zeile) const { return zeile == zeile15 ? r15 : r14; }
};

// The governing trolley and wheel of a girder, from the envelope routines.
struct Maßgebendesrad {
    int16_t k = 0;  // trolley, from 0
    float D = 0;    // wheel diameter [mm]
    float G = 0;    // wheel load from the trolley's own weight [kN]
    float Q = 0;    // wheel load from the hoist load [kN]
    float dG = 0;   // change of G per 1 m/s² of crane acceleration, signed by bridge
    float dQ = 0;   // the same for Q
    float l = 0;    // load length under the wheel [mm] (wheels on the top flange)
    float s = 1;    // wheel-load share: 0.5 for a trolley hanging on two flanges
};

}  // namespace torvel::duo::statik
