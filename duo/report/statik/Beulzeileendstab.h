#pragma once
// Plate-buckling lines of a box section (type below 10) at the root of a girder cantilever:
// the outstand and the inner panel of the bottom flange and the panels of one web between
// its longitudinal stiffeners.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "project/report/Berichtslauf.h"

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

// The lines for the stresses sigma at the section points (index = point number), on the side
// of the more compressed flange edge (point 2 on a tie); after any failed line text 49 in red
// and one failure-list entry.
void beulzeileendstab(const Endstabbeulwerte& w, std::span<const float> sigma,
                      project::Berichtslauf& lauf, const std::string& fehlertext0);

}  // namespace torvel::duo::statik
