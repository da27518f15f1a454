#pragma once
// How the double-girder program takes the drive arrangement of its drive file.
#include <cstdint>

#include "core/Krantyp.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Antriebsleser.h"

namespace torvel::duo {

// The arrangement as the crane type takes it.
inline project::Antriebsvariante antriebsvariante() {
    return {[](int16_t krantyp, int16_t index) {
        return project::anordnungfürkrantyp(index, krantyp);
    }};
}

}  // namespace torvel::duo
