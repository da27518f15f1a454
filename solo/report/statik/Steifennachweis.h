#pragma once
// Stiffness check of the longitudinal stiffeners of the single-girder section in print: a
// failing check prints one red line and enters its text alone in the failure list; a passing
// one prints nothing. The check is computed in solo/compute/Steifenbefunde.
#include <cstdint>
#include <filesystem>
#include <span>

#include "project/report/Berichtslauf.h"
#include "solo/compute/Steifenbefunde.h"

namespace torvel::solo {

// The failures of the check p.
void steifenzeilen(const Steifenprüfung& p, project::Berichtslauf& lauf);
// The check of the first load combination: reads "Girder" in pathakt and prints the failures.
// False, with nothing printed, when a section with stiffeners has no readable record.
bool prüfeträgerquerschnitt(const std::filesystem::path& pathakt, int16_t qtyp, int16_t krantyp,
                            std::span<const float> sigma, project::Berichtslauf& lauf);

}  // namespace torvel::solo
