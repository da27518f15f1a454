#pragma once
// Local stresses of the box sections, value 7 of the unit-stress table:
// bending of the rail-side strip between transverse stiffeners (AZWB, AZWB2Z)
// and transverse bending of the top flange under a middle rail (QUERSPANNUNG).

#include <array>

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

// One-cell boxes, called before QUER1 on the table in the routine's own axes
// (plate 1 on z = 0). The strip: SEKFLBR*B2 of plate 1, SEKFLBR*B1 of the
// branch row IPL1 opposite it, the rail row IPL2 (0 = none) and the web rows
// 3 .. IPL1-1. Writes ESP row 7 of every point (0 when SEKFLBR is 0 or the
// point lies on a row after IPL1); ISTR gets the strip's second moment.
// Columns 6 and 7 of the rows used are scratch until QUER1 rewrites them.
void AZWB(float SEKFLBR, float ABSTAND, Blechtabelle& BLECH, const Spannungspunkte& punkte,
          float& ISTR, Einheitsspannungen& ESP, float B1, float B2, int IPL1, int IPL2);

// Two-cell boxes: the strip of rows 2, 3, 4 (and 5 when IFLAG > 0); writes
// ESP row 7 of the points 5, 6, NPUNKT-3 and NPUNKT-2 only.
void AZWB2Z(float SEKFLBR, float ABSTAND, const Blechtabelle& BLECH, int NPUNKT, float& ISTR,
            Einheitsspannungen& ESP, int IFLAG);

// Transverse bending stress of the top flange next to a middle rail per unit
// wheel load, into ESP(7, JP) only. STEIFE: the angle under the rail
// (position unused, L1, L2, t; zeros for none); BW: distance of the web
// centre lines at the top flange; LQ: spacing of the transverse supports
// (below 100 the value LQ/1000 is stored as it is).
void QUERSPANNUNG(float TO, const Steife& STEIFE, float SB, float SH, float BW,
                  Einheitsspannungen& ESP, int JP, float LQ);

// Stiffness matrix of a plane beam element (deflection, rotation of node 1,
// deflection, rotation of node 2), 1-based as KEL(i, j) = KEL[i-1][j-1].
using Elementmatrix = std::array<std::array<double, 4>, 4>;
void QUERSPANNUNG1(Elementmatrix& KEL, float L, float EI);

}  // namespace torvel::section
