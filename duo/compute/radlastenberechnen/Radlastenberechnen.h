#pragma once
// The wheel-load engine of the static and fatigue proofs: the load of every crane wheel in
// two cases from the bridge's masses and the trolleys' wheel loads. Plain C++.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"

namespace torvel::duo {

struct Radlasteingabe {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    double span = 0;
    float kragarm1 = 0, kragarm2 = 0;
    double radstand = 0;
    std::array<double, 4> trägerlage{};  // 1..3
    double ktrbreite = 0;
    // Point masses: girder (1, else girder 2), mass [kg], offset y [mm], position x [mm].
    std::vector<std::array<float, 4>> einzellasten;
    // Line masses: girder, mass per length [kg/m], offset y, start, end [mm].
    std::vector<std::array<float, 5>> streckenlasten;
    std::array<float, 3> trägergewicht{};  // 1..2 [N/mm]
    double Axkt = 0;
    float ktüberstand = 0, ktendmasse = 0;
    int16_t antriebsindex = 0;
    float antriebsmasse = 0;
    std::array<float, 5> zusatzradlast{};  // suspension crane, wheel 1..4 [kN]
    int16_t führung = 0;
    float frmasse = 0;
    int16_t anzahlkatzen = 0;
    // katzradort[s][c][k]: axle k 1..2 of trolley s in case c 1..2 [mm];
    // katzradlast[s][c][j]: wheel loads 1..12 [kN].
    std::array<std::array<std::array<float, 3>, 3>, 3> katzradort{};
    std::array<std::array<std::array<float, 13>, 3>, 3> katzradlast{};
    float katzspur = 0;
};

// radlasten[c][w] for c = 1, 2 and the wheels 1..radanzahl [N]. False, with everything 0,
// when span, wheel base or the runway distance of a suspension crane is 0.
bool radlastenberechnen(std::array<std::array<float, 9>, 3>& radlasten, const Radlasteingabe& e);

}  // namespace torvel::duo
