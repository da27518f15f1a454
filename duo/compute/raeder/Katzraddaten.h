#pragma once
// The governing trolley wheel of each trolley rail: the largest self-weight part plus φ2 times
// the hoist-load part over all trolleys and both load positions, with the shares of it and of
// the wheel opposite over the gauge. Plain C++.
#include <array>
#include <cstdint>

#include "core/Krantyp.h"

namespace torvel::duo {

struct Katzradlasten {
    // radlast[t][j]: place j = 4p + w of trolley t (w wheel 1..4; p 0 self weight, 1 and 2
    // the hoist load in the record's two positions).
    std::array<std::array<float, 13>, 3> radlast{};
    std::array<float, 3> fi2{}, katzL7{}, KatzL9{};
    float katzspur = 0;
};

// Index a = 1, 2 is the rail; callers pass what they hold and keep it where no wheel governs.
struct Maßgebenderad {
    std::array<float, 3> katzeig0{}, katzlast0{}, katzdeltaeig{}, katzdeltalast{};
    int16_t maxkatze1 = 1, maxkatze2 = 1;  // counted from 1
};

void katzraddaten(core::Krantyp krantyp, int16_t anzahlkatzen, const Katzradlasten& l,
                  Maßgebenderad& m);

}  // namespace torvel::duo
