#pragma once
// Bolt forces of a girder-to-end-carriage connection per unit of each internal force: the
// coefficient tables of the bolted connection proofs. Plain C++.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"

namespace torvel::project {

// Rows 1 to 3: axial force and the two shear components of the bolt of the first table
// label, rows 4 to 6 those of the bolt on the opposite side; components 0 to 5 are the
// internal forces of the connection in the order of its force table. Forces in kN per kN,
// and per N·m for the moments (coordinates in mm).
using Schraubentafel = std::array<std::array<float, 6>, 7>;

struct Schraubenbild {
    int16_t p = 0, m = 0;      // pairs of the first and second bolt column
    std::vector<float> z, z2;  // their coordinates [mm]
    float BL = 0, BLm = 0;     // distance of the two columns of each list [mm]
};

// What the two project programs compute differently. TorvelDuo: torsion by the elastic bolt
// group, lever sum of one plane from the last row. TorvelSolo: torsion by the radius sum
// (each bolt (1/R)/N at right angles to the extreme pair's radius), lever sum of one plane
// from the first row.
struct Schraubenbildregeln {
    bool radiensumme = false;
};
inline constexpr Schraubenbildregeln zweiträgerbild{false};
inline constexpr Schraubenbildregeln einträgerbild{true};

// Pairs symmetric to the web (end-carriage connection types 0 and 2; type 2 carries no
// shear in z). Torsion by the elastic bolt group: the bolt of the outer column at z(1)
// takes Mx·r/Σr² at right angles to its radius r from the group's centre. False when the pattern
// has no lever (a single pair) or no bolt.
bool schraubenbildkennwerte(const Schraubenbild& b, int16_t ktanschluss, Schraubentafel& T,
                            const Schraubenbildregeln& regeln = zweiträgerbild);

// One plane of bolts (end-carriage connection type 1) in rows along Y (richtung 1) or X (2),
// in two columns or one (on the axis). P: the bolt at the first end, Q: at the last.
// Suspension cranes turn N, Mx and My. False as above, and for a zero bolt distance.
bool schraubenkräfteverteilen(const Schraubenbild& b, int16_t richtung, bool einespalte,
                              core::Krantyp krantyp, Schraubentafel& P, Schraubentafel& Q,
                              const Schraubenbildregeln& regeln = zweiträgerbild);

}  // namespace torvel::project
