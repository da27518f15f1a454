#pragma once
// What a run of the crane runway loads hands back to its caller: wheel loads, drive moments,
// buffer and skewing forces, and the values the EN 1991-3 chapter takes over.
#include <array>
#include <cstdint>

namespace torvel::solo {

// radlast[j][c]: wheel j 1..4 (R1.1, R1.2, R2.1, R2.2), load case c 0..6 [kN].
using Bahnradlasten = std::array<std::array<float, 7>, 5>;
// ykraft[i][j]: trolley position i 1..2, wheel j 1..4, guide force j 5 [kN].
using Bahnschräglauf = std::array<std::array<float, 6>, 3>;

// What a run hands back to its caller. The run writes elements only: radlast is cleared at the
// start; radstandR1 is written only for an asymmetric end carriage, führung only when the crane
// data mark a guide.
struct Kranbahnergebnis {
    int16_t führung = 0;  // 0 wheel flanges, 1 guide rollers at runway 1, 2 at runway 2
    float radstand = 0, radstandR1 = 0, führungsmass = 0;
    float fantr = 0, fbrems = 0;  // halved: one runway side [kN]
    float fi5kr = 0, fi7kr = 0;
    std::array<float, 3> fi2{}, fi3{};
    std::array<float, 4> pufferkr1991{};  // 1 half crane with trolley share, 2 without, 3 trolley
    Bahnradlasten radlast{};
    std::array<float, 7> Mdreh{};            // 1..6 [kN mm]
    Bahnschräglauf ykraft1{}, ykraft2{};     // travel direction 1 and 2
    std::array<float, 3> hakenanfahrmass{};  // 1 at runway 1, 2 at runway 2 [mm]
    float LAMFaktorMW = 0;
    bool KtAsymm = false;  // set when the crane data give an asymmetric end carriage
};

}  // namespace torvel::solo
