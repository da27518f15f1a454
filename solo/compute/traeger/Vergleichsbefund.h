#pragma once
// The von Mises proof of the single-girder section computed: the limit of every point by the
// plates' yield strengths, the points whose lines print ("Nur  Max" or all) and the verdict.
#include <array>
#include <cstdint>
#include <span>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"

namespace torvel::solo {

struct Vergleichswerte {
    std::span<const float> sigma, tau;  // index = point number
    core::Querschnittscode qtyp;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    int16_t punktanzahl = 0;
    float fyug = 0, fyog = 0, fysteg = 0, fysteg2 = 0;
    float fyzusatz = 0;  // additional plate of the codes 111 to 119 and 221 to 229, else 0
    float gammasmugwert = 1.0f;
};

// The point that takes the top-flange limit besides 4 and 8; 0 for none.
int16_t punktS1(core::Querschnittscode qtyp, int16_t n);
int16_t punktS2(core::Querschnittscode qtyp, int16_t n);

// fy / (1.1 gammasm); 0 when the divisor is not positive.
float schweißgrenze(float fy, float gammasm);

// Limits of every point 1..n of a section below code 200 (blocks A to D). A point that no block
// names is held against the weakest plate.
void grenzenbilden1(const Vergleichswerte& w, std::span<float> grenzspannung);
// The limit a line of a section above code 200 is printed and judged with.
float druckgrenze2(const Vergleichswerte& w, int i);

inline constexpr int höchstpunkte = 20;

// The points 1..punktanzahl proved (at most 20 and one less than the limits hold), the lines
// that print and whether a printed point fails: above its limit, a limit of 0 or less, or a
// value that is not finite.
struct Vergleichsbefund {
    int punktanzahl = 0;
    std::array<bool, höchstpunkte + 1> gedruckt{};  // index = point number
    bool versagt = false;
};
// Sections below code 200; grenzspannung (index = point number) receives the limits of the
// points proved.
Vergleichsbefund vergleichsbefund1(const Vergleichswerte& w, bool nurMax,
                                   std::span<float> grenzspannung);
// Angle-trolley sections above code 200.
Vergleichsbefund vergleichsbefund2(const Vergleichswerte& w, bool nurMax,
                                   std::span<float> grenzspannung);

}  // namespace torvel::solo
