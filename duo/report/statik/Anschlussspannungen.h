#pragma once
// The chapter of a bridge's welded connection section: weld data, the sketch and the unit
// stresses of the weld group at its ten proof points, which the connection proof takes.
#include <cstdint>

#include "duo/compute/Anschlussnahtrechnung.h"
#include "duo/report/statik/Statikdaten.h"
#include "project/compute/Nahtgruppe.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

// The chapter's values of girder `brücke` (1 or 2) from the static chapter's data, with the
// connection a (its welds as the chapter limits them).
Anschlussspannungswerte anschlussspannungswerte(const Statikdaten& d, int16_t brücke,
                                                const project::Anschlusswerte& a, bool v2025);

// Computes the weld group (anschlussnahtrechnung), prints the chapter from the current line
// and leaves the group in g. A group that cannot be formed (a zero throat or area) prints a
// failed line, enters the failure list and leaves g without table.
void anschlussspannungen(const Anschlussspannungswerte& w, project::Nahtgruppe& g,
                         project::Berichtsziel& ziel);

}  // namespace torvel::duo::statik
