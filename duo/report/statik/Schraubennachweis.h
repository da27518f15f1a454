#pragma once
// The bolt section of a bridge's connection in the static chapter: the bolt force
// coefficients per unit internal force, preload and slip data and the two tension
// resistances, of which the governing one goes to the connection proof.
#include <array>
#include <cstdint>
#include <string>

#include "project/compute/Schraubenbild.h"
#include "project/compute/Statikeingaben.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

// The note under a suspension crane's bolt section: N, Mx and My with reversed sign.
inline constexpr int textHängekranvorzeichen = 498;

struct Schraubennachweiswerte {
    int16_t brücke = 1;
    int16_t ktanschluss = 0;  // end-carriage connection type 0, 1 or 2
    int16_t krantyp = 1;
    // As read from the bridge's connection file: variant (4 welded), bolt pattern, preload,
    // resistances Ft1,Rd and Ft2,Rd (A, B, C1 | the bolt group), slip and hole factor, "Gleit".
    project::Anschlusswerte anschluss;
};

struct Schraubennachweisergebnis {
    // T: the bolt pair of the first table; Q: connection type 1's pair at the last row.
    project::Schraubentafel T{}, Q{};
    // False for a welded connection or a pattern without lever: no bolt line may pass.
    bool gültig = false;
    double gammaRs = 0;           // 1.1 × hole factor
    std::array<float, 2> FtRd{};  // the smaller of Ft1,Rd and Ft2,Rd (A, B, C1)
    std::string rdtext;           // "Ft1,Rd" or "Ft2,Rd"
};

// Prints the section from the current line; it breaks no page. A pattern whose tables
// cannot be formed prints a failed line and enters the failure list.
void schraubennachweis(const Schraubennachweiswerte& w, Schraubennachweisergebnis& e,
                       project::Berichtsziel& ziel);

}  // namespace torvel::duo::statik
