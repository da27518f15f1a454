#pragma once
// The angle trolley's wheel on the girder's top flange: the governing wheel pair, its vertical
// wheel values with the wheel moments turned into forces on the flange, and the horizontal
// wheel force from the trolley's levers. The report's girder proof and the angle-trolley
// optimiser both take them. Plain C++.
#include <cstdint>
#include <functional>

#include "core/Querschnittscode.h"

namespace torvel::statics {

// A wheel's own-weight load R1 and hoist load R2 of load set 3, with their wheel moments X1, X2.
struct Winkelradpaar {
    float R1 = 0, R2 = 0, X1 = 0, X2 = 0;
};
// Of `katzen` trolleys (at most 3) the pair of own-weight load i (1, 2) and hoist load j (i + 2,
// i + 4) of the largest sum, a later pair only when larger; last(t, e) gives load e (1 to 12:
// 7 to 12 the moments of 1 to 6) of trolley t in load set 3.
Winkelradpaar maßgebendesradpaar(int katzen, const std::function<float(int, int)>& last);

// The lever c of the wheel moments: from web 1 over the diaphragm width s and half the
// outstand to the outer face of web 2 (thickness t2), less the wheel's edge distance.
float momentenhebel(float schottbreite, float ogurtbreite, float stegdicke2, float randabstand);

// The wheel values the combinations take: own weight wE = R1 + X1/c and hoist load
// wH = R2 + X2/c, and their parts per m/s² of crane acceleration wEa = R1/g·L7/c and
// wHa = R2/g·L9/c. With no lever (c = 0) the loads alone.
struct Winkelradlasten {
    float wE = 0, wH = 0, wEa = 0, wHa = 0;
};
Winkelradlasten winkelradlasten(const Winkelradpaar& p, float L7, float L9, float c);

// The lever a0 of the horizontal wheel force: to the middle of web 1 (thickness t1), or to the
// outer edge of the H-profile's half width r2 for the codes 111 to 119, less the edge distance.
double radhebel(core::Querschnittscode qtyp, float schottbreite, float ogurtbreite,
                float stegdicke1, float r2, float randabstand);

// The design wheel force per horizontal wheel: 2 (l10·H/(a0 + l10) + l8·D/(a0 + l8)) / n from
// the hoist part H and own-weight part D of the vertical wheel force and the trolley's levers
// l10 and l8. 0 where n or a lever sum is 0.
float winkelradkraft(double a0, float l10, float l8, int n, float hub, float eigen);

}  // namespace torvel::statics
