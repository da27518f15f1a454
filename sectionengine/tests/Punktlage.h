#pragma once
// Where a stress point lies, read back from its bending values.

#include <cmath>

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section::test {

struct Punkt {
    float y, z, dz;  // place in the routine's axes, offset of the bending value
};

// Principal axes back to the routine's, with the centroid y the kernel used.
inline Punkt istpunkt(const Einheitsspannungen& ESP, const Querschnittswerte& w, int j, float dz,
                      float ysKern) {
    const double yp = -ESP(6, j) * double(w.IZ);
    const double zp = ESP(5, j) * double(w.IY) - dz;
    const double c = std::cos(w.ALPHA), s = std::sin(w.ALPHA);
    return {float(c * yp - s * zp + ysKern), float(s * yp + c * zp + w.ZS), dz};
}

// Points with a value per unit normal force, that is on a plate of some thickness.
inline int punktzahl(const Einheitsspannungen& ESP) {
    int n = 0;
    while (n < MAXPUNKT && ESP(1, n + 1) != 0) ++n;
    return n;
}

}  // namespace torvel::section::test
