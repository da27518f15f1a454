#pragma once
// The bolts of a bridge's connection in the static chapter, computed before the chapter
// prints them: the bolt force coefficients per unit internal force, γRs and the governing
// tension resistance, which the connection proof takes. Plain C++.
#include <array>
#include <cstdint>
#include <string>

#include "core/Krantyp.h"
#include "project/compute/Schraubenbild.h"
#include "project/compute/Statikeingaben.h"

namespace torvel::duo::statik {

struct Schraubennachweiswerte {
    int16_t brücke = 1;
    int16_t ktanschluss = 0;  // end-carriage connection type 0, 1 or 2
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    // As read from the bridge's connection file: variant (4 welded), bolt pattern, preload,
    // resistances Ft1,Rd and Ft2,Rd (A, B, C1 | the bolt group), slip and hole factor, "Gleit".
    project::Anschlusswerte anschluss;
};

struct Schraubennachweisergebnis {
    // T: the bolt pair of the first table; Q: connection type 1's pair at the last row.
    project::Schraubentafel T{}, Q{};
    // False for a pattern without lever: no bolt line may pass; T and Q are then zero.
    bool gültig = false;
    double gammaRs = 0;           // 1.1 × hole factor
    std::array<float, 2> FtRd{};  // the smaller of Ft1,Rd and Ft2,Rd (A, B, C1)
    std::string rdtext;           // "Ft1,Rd" or "Ft2,Rd"
};

// Connection type 1 distributes the bolt forces over one plane, the other types take the
// pattern symmetric to the web. A tie of the two resistances takes Ft1,Rd. A welded
// connection (variant 4) has no bolts to prove: the chapter does not call this for it.
Schraubennachweisergebnis schraubenrechnung(const Schraubennachweiswerte& w);

}  // namespace torvel::duo::statik
