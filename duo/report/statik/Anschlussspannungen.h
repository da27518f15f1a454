#pragma once
// The chapter of a bridge's welded connection section: weld data, the sketch and the unit
// stresses of the weld group at its ten proof points, which the connection proof takes.
#include <array>
#include <cstdint>

#include "duo/compute/Statikdaten.h"
#include "project/compute/Nahtgruppe.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

struct Anschlussspannungswerte {
    int16_t brindex = 1;
    int16_t qtyp = 0;  // section code of the bridge's girder
    int16_t krantyp = 1;
    bool v2025 = false;
    // Flange and web weld: 1 full penetration, 0 fillet weld.
    std::array<int16_t, 2> durchgeschweisst{};
    // The girder at the connection; ogurtbreite without the profile value.
    project::Anschlussnahtwerte naht;
    float profilwert = 0;  // added to the top flange width for codes above 110
    // A two-cell girder: naht holds the weld group of its main cell (hauptzellenuntergurt),
    // which the chapter says when the group can be formed; the connection proof moves the
    // forces to its centre.
    bool hauptzelle = false;
};

// The chapter's values of girder `brücke` (1 or 2) from the static chapter's data, with the
// connection a (its welds as the chapter limits them).
Anschlussspannungswerte anschlussspannungswerte(const Statikdaten& d, int16_t brücke,
                                                const project::Anschlusswerte& a, bool v2025);

// Prints the chapter from the current line and leaves the weld group in g. A group that
// cannot be formed (a zero throat or area) prints a failed line, enters the failure list and
// leaves g without table.
void anschlussspannungen(const Anschlussspannungswerte& w, project::Nahtgruppe& g,
                         project::Berichtsziel& ziel);

}  // namespace torvel::duo::statik
