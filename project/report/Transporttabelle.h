#pragma once
// The table of the transport chapter of both programs: one row per component with its mass
// and transport sizes, below the heading row, in a grid.
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

// Label, mass [kg] and the transport sizes in mm (printed in m).
struct Transportzeile {
    std::string text;
    float masse = 0;
    std::optional<float> L, B, H;
    const char* lmaske = "###,###,##0.#0";
};

// The heading row "[kg]", "L [m]", "B [m]", "H [m]", the rows and the grid, from y 25.
void transporttabelle(const std::vector<Transportzeile>& zeilen);

}  // namespace torvel::project
