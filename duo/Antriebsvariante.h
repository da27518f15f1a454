#pragma once
// How the double-girder program takes the drive arrangement of its drive file.
#include <cstdint>

#include "project/Antriebsleser.h"

namespace torvel::duo {

// Crane type 1 takes 3 (eight drives) as 0, crane type 2 takes 1 and 2 as 0; arrangement 0
// has four drives.
inline project::Antriebsvariante antriebsvariante() {
    return {[](int16_t krantyp, int16_t index) -> int16_t {
                if (krantyp == 1 && index == 3) return 0;
                if (krantyp == 2 && (index == 1 || index == 2)) return 0;
                return index;
            },
            0};
}

}  // namespace torvel::duo
