#pragma once
// The weld at point 3 of an angle-trolley girder (2025 edition) printed.
#include "project/report/Nachweisdruck.h"
#include "solo/compute/Traegernaehte.h"

namespace torvel::solo {

// Heading and the one line of point 3; a failure adds the notice and text 364.
void spannungsausgabe3(const Winkelnahtwerte& w, project::Berichtsziel& ziel);

}  // namespace torvel::solo
