#pragma once
// Dead mass and centres of gravity of a double-rail trolley from its measured wheel
// loads: four wheels from the dead mass alone and four from the hoist load.
#include <array>
#include <optional>
#include <string>

namespace torvel::database {

struct Radlastmessung {
    float l1 = 0, l2 = 0, sk = 0;
    float abstand = 0;             // d, from hook position L5 to L6
    std::array<float, 4> eigen{};  // kN, wheels 1 to 4
    std::array<float, 4> last{};
    bool senkrecht = true;  // arrangement "Senkrecht", else "Parallel"
    bool lastBeiL5 = true;  // the load acts at L5, else at L6
};

struct Rückrechnung {
    std::string eigenmasse;           // kg
    std::array<std::string, 5> maße;  // L4, L5, L6, L8, L10
};

// The results as texts of the mask "######.0" with ".". nullopt when a row of loads
// adds up to 0, which has no centre of gravity.
std::optional<Rückrechnung> rechneRückrechnung(const Radlastmessung& m);

}  // namespace torvel::database
