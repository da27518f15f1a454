#pragma once
// The dynamic and partial safety factors a member proof's load combination carries, as its
// legend prints them.
#include <array>
#include <cstdint>

namespace torvel::project {

// Group of a load combination.
inline constexpr int16_t gruppeA = 1, gruppeB = 2, gruppeC = 3;

// What the calling proof passes to the legend.
struct Legendenfaktoren {
    int16_t anzahlkatzen = 1;
    std::array<float, 3> fi2{}, fi2c{};  // per trolley; fi2c 0: not given
    // Φ5 of the trolley travel drives: two values per trolley, index 1 and 2.
    std::array<std::array<float, 3>, 3> fi5ka{};
    float fi5kr = 0, fipos = 1, fiL = 0, fi7 = 0;
    float accA = 0, accB = 0, accprobe = 0, accnot = 0;  // m/s²
    bool hallenbetrieb = true;
    float risikobeiwert = 1;
};

}  // namespace torvel::project
