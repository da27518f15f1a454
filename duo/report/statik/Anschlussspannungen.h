#pragma once
// The chapter of a bridge's welded connection section: weld data, the sketch and the unit
// stresses of the weld group at its ten proof points, which the connection proof takes.
#include <cstdint>

#include "duo/compute/anschluss/Anschluss.h"
#include "project/compute/Nahtgruppe.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

// Computes the weld group (anschlussnahtrechnung), prints the chapter from the current line
// and leaves the group in g. A group that cannot be formed (a zero throat or area) prints a
// failed line, enters the failure list and leaves g without table.
void anschlussspannungen(const Anschlussspannungswerte& w, project::Nahtgruppe& g,
                         project::Berichtsziel& ziel);

}  // namespace torvel::duo::statik
