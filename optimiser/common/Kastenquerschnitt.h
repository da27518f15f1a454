#pragma once
// Section routines of the box families both girder optimisers call, chosen by section code.

#include "sectionengine/TORVELCALCFORM.h"
#include "sectionengine/TORVELCALCWKFORM.h"

namespace torvel::optimiser {

// Codes 11 to 19 (rail over web 1) and 111 to 119 (half an H-profile under the rail), not
// mirrored; stiffener records s[1] on in file order. Returns the number of stress points, or
// 0 for another code (nothing computed).
int kastenquerschnitt(int code, const section::Kastenmasse& k, const section::Steife s[6], float SB,
                      float SH, float TANW, section::Einheitsspannungen& E,
                      section::Querschnittswerte& w, float SEKFL, float SCHOTTAB,
                      section::Kernversion version, const section::Walzprofil& profil);

// Angle-trolley codes 211 to 219 and 221 to 229 (with half an H-profile); returns the number
// of stress points, or 0 for another code.
int winkelkatzquerschnitt(int code, const section::Winkelkatzmasse& k, const section::Steife s[6],
                          float SB, float SH, float SB2, float SH2, section::Einheitsspannungen& E,
                          section::Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                          section::Kernversion version, const section::Walzprofil& profil);

}  // namespace torvel::optimiser
