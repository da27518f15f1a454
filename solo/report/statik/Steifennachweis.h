#pragma once
// Stiffness check of the longitudinal stiffeners of the single-girder section in print: a
// failing check prints one red line and enters its text alone in the failure list; a passing
// one prints nothing. The check is computed in solo/compute/traeger/Steifenbefunde.
#include "project/report/Berichtslauf.h"
#include "solo/compute/traeger/Traeger.h"

namespace torvel::solo {

// The failures of the check p.
void steifenzeilen(const Steifenprüfung& p, project::Berichtslauf& lauf);

}  // namespace torvel::solo
