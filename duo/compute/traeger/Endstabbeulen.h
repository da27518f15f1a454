#pragma once
// Plate-buckling proof of a box section (type below 10) at the root of a girder cantilever:
// the outstand and the inner panel of the bottom flange and the panels of one web between
// its longitudinal stiffeners. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "project/compute/Beulgrenzen.h"

namespace torvel::duo::statik {

struct Endstabbeulwerte {
    float fysteg = 0, fyug = 0;  // web, bottom flange [N/mm²]
    float steghöhe = 0, stegdicke = 0;
    float schottbreite = 0;  // flange panel between the webs
    float ugurtdicke = 0, ugurtbreite = 0;
    // st0[2][j]: position of stiffener j in per cent of the web depth, from the web's end at
    // point 2 (point 6).
    std::array<std::array<float, 6>, 6> st0{};
    int16_t npu = 0;  // 8 no stiffener, 10 or 11 one, 12 or 13 two; others no web line
};

// One step of the group: a page-break test, then the line (none for a web panel whose edges
// are both in tension).
struct Endstabschritt {
    std::optional<project::Beulzeile> zeile;
    bool programmierfehler = false;  // "Programmierfehler Beulen1" of the outstand
};

struct Endstabbeulergebnis {
    // The outstand's points, whose label places the columns.
    int16_t M = 2, K = 1;
    std::vector<Endstabschritt> schritte;
    bool versagt = false;
};

// The group for the stresses sigma at the section points (index = point number), on the side
// of the more compressed flange edge (point 2 on a tie).
Endstabbeulergebnis endstabbeulen(const Endstabbeulwerte& w, std::span<const float> sigma);

}  // namespace torvel::duo::statik
