#pragma once
// The checks of the rule panel's dependency box: the rule's grammar, the dependent distances
// (ÜS and AS, or AS alone) and the stiffener choices, every message in its order.
#include <cstdint>
#include <string_view>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "rules/Regelausdruck.h"

namespace torvel::solo {

rules::Prüfung prüfeabhängigkeiten(std::string_view text, core::Krantyp krantyp,
                                   core::Querschnittscode qtyp,
                                   const rules::Steifenauswahl& angekreuzt);

}  // namespace torvel::solo
