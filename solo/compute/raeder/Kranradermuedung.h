#pragma once
// The two reference forces of the crane-wheel and guide-roller fatigue proofs: the greatest
// crane-wheel load with the increase from the crane's acceleration, and the greatest
// guide-roller force, both with the risk coefficient. The runway loads come from the caller
// (computed silently). Plain C++; masses kg, lengths mm, forces kN.
#include <array>
#include <cstdint>
#include <optional>

#include "core/Krantyp.h"

namespace torvel::solo {

struct Kranradermüdungseingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float gamma = 1;  // risk coefficient "Risiko"
    // Of the runway loads: the wheel loads of load case 5 and the turning moments, 1..4.
    std::array<float, 5> A{}, Mdreh{};
    float sgr1 = 0, sgr2 = 0;  // moment terms of the two crane sides [kg·m]
    float radstand = 0;        // as the runway loads left it
    int16_t führung = 0;       // 0: guided without guide rollers
    float führungsweite = 0;
    float zhebelkt = 0;
    float acc = 0;  // [m/s²]
    float ktfläche = 0, ktlänge = 0, antriebsmasse = 0, puffergewicht = 0, kopfplatte = 0;
    int16_t antriebsindex = 0;
    float ktl10 = 0;
    // Number of guide rollers of the guide-roller block; none without the block.
    std::optional<float> rollenzahl;
};

// The end-carriage mass [kg]: area [mm²] and length [mm] of the end carriage, two drives (one
// with a drive arrangement other than 0), two buffers and two head plates.
float kopfträgermasse(float ktfläche, float ktlänge, float antriebsmasse, float puffergewicht,
                      float kopfplatte, int16_t antriebsindex);

struct Kranradermüdungswerte {
    float Fradmax = 0, Frollenmax = 0;
    std::array<float, 5> Y{};  // acceleration increments 1..4
};

// A zero wheel base leaves out the acceleration increase; a zero guide width or roller count
// gives no roller force, so no inf or NaN comes out.
Kranradermüdungswerte Kranradermüdung(const Kranradermüdungseingaben& e);

}  // namespace torvel::solo
