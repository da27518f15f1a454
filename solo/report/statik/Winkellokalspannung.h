#pragma once
// Local stresses of the flange that carries the wheels of an angle trolley: one loaded side,
// the global stresses of the points 7 (web) and 8 (edge).
#include <array>
#include <span>

#include "project/report/Nachweisdruck.h"
#include "statics/Flanschbiegung.h"

namespace torvel::solo {

struct Winkellokalwerte {
    float radkraft = 0;                           // wheel force of the loaded side [kN]
    float randabstand = 0;                        // n: wheel contact from the flange's free edge
    float gurtbreite = 0;                         // b
    float zusatzbreite = 0;                       // 0, or half the flange width of an H-profile
    float stegabstand = 0;                        // a
    std::span<const float> sigma, grenzspannung;  // index = point number
    float fysteg = 0;                             // point 3 against fysteg / 1.045
    project::Flanschspannungen flansch;           // per kN of wheel force
};

// Points 0..3: von Mises stresses at 0 and 1, |edge stress| at 2, web stress at 3.
std::array<float, 4> winkellokalrechnen(const Winkellokalwerte& w);
// Heading 301 and the lines of points 2, 1, 0 (and 3 when sigmaz3 is not 0); one failure
// entry with text 3.
void lokalspannungausgabe2(const Winkellokalwerte& w, project::Berichtsziel& ziel);

}  // namespace torvel::solo
