#pragma once
// A bridge's welded connection section, computed before the static chapter prints it: the
// girder's values at the connection and the unit stresses of the weld group at its ten proof
// points, which the connection proof takes. Plain C++.
#include <array>
#include <cstdint>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/compute/statik/Statik.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Statikeingaben.h"

namespace torvel::duo::statik {

struct Anschlussspannungswerte {
    int16_t brindex = 1;
    core::Querschnittscode qtyp;  // the bridge's girder
    core::Krantyp krantyp = core::Krantyp::zweiträger;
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

struct Anschlussnahtergebnis {
    project::Anschlussnahtwerte naht;  // as the group is formed: the profile value added
    project::Nahtgruppe gruppe;        // without table when it cannot be formed
    bool hauptzellenhinweis = false;   // the main cell's group, formed
};

// The chapter's values of girder `brücke` (1 or 2) from the static chapter's data, with the
// connection a (its welds as the chapter limits them).
Anschlussspannungswerte anschlussspannungswerte(const Statikdaten& d, int16_t brücke,
                                                const project::Anschlusswerte& a, bool v2025);

// A rolled profile of code 110 keeps its flange width as it stands, as 102 and 103 do.
Anschlussnahtergebnis anschlussnahtrechnung(const Anschlussspannungswerte& w);

}  // namespace torvel::duo::statik
