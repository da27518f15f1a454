#pragma once
// The values of the runway loads to EN 15011: the wheel-load and skewing-force tables and what
// the runway loads hand on. Plain C++.
#include <array>
#include <cstdint>

namespace torvel::duo {

// radlast[wheel 0..8][row 0..18] in kN; wheels 1..4 (eight-wheel crane 1..8) used.
using Radlasttabelle = std::array<std::array<float, 19>, 9>;
// ykraft[direction 0..2][case 0..2][j 0..9]: j = 1..radanzahl the wheel forces, radanzahl + 1
// the guide force, j = 0 the moment row.
using Schräglauftabelle = std::array<std::array<std::array<float, 10>, 3>, 3>;

// What the runway loads to EN 15011 hand on to the actions to EN 1991-3, to the drives
// chapter and to the crane-wheel proof.
struct Kranbahnwerte {
    int16_t führung = 0;  // 0 wheel flanges, 1 and 2 guide rollers at runway 1 or 2
    float radstand = 0, radstand1 = 0, kragarm1 = 0, kragarm2 = 0, führungsmass = 0;
    float fantr = 0, fbrems = 0;  // one runway side [kN]
    float fi5kr = 0, fi7kr = 0;
    std::array<float, 3> fi2{}, fi3{};
    std::array<float, 4> pufferkr1991{};  // 1 half crane with trolley share, 2 half crane alone
    Radlasttabelle radlast{};
    std::array<float, 7> mdreh{};  // 1..6 [kN mm]
    Schräglauftabelle ykraft{};
    std::array<float, 3> hakenanfahrmass{};  // 1 from runway 1, 2 from runway 2 [mm]
    float LAMFaktorMW = 0;
    // Also kept for the EN 1991-3 chapter and the diagrams.
    int16_t anzahlkatzen = 0;
    float endstablast = 0;      // half the mass of one end strut [kg]
    float schräglaufalpha = 0;  // [rad]
    float span = 0, schienenkopf = 0, reibwert0 = 0, spurspiel = 0;
};

}  // namespace torvel::duo
