#pragma once
// Local stresses of the flange that carries the wheels of an angle trolley, computed: one
// loaded side, the global stresses of the points 7 (web) and 8 (edge), and their proof.
#include <array>
#include <span>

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

// The stresses of points 0..3 with their limits (point 7's for point 0, point 8's for 1 and 2,
// fysteg / 1.045 for 3); point 3 only with a web stress; whether a point fails.
struct Winkellokalbefund {
    std::array<float, 4> P{}, grenze{};
    bool mitsteg = false;
    bool versagt = false;
};
Winkellokalbefund winkellokalbefund(const Winkellokalwerte& w);

}  // namespace torvel::solo
