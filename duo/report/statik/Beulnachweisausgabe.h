#pragma once
// Plate-buckling lines of a box section: the outstand and the inner panel of the compression
// flange, the panels of both webs between flanges and stiffeners, and the transverse stress
// under the trolley wheel with its interaction, printed from duo/compute/Kastenbeulgruppe.
#include <cstdint>
#include <string>

#include "core/Krantyp.h"
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"
#include "project/report/Berichtslauf.h"

namespace torvel::duo::statik {

// What the group reads of the report run and leaves there.
struct Beulbericht {
    project::Berichtslauf& lauf;
    const std::string& fehlertext0;
    std::string& infotext;  // message 988 for a transverse panel shorter than half its depth
    core::Krantyp krantyp = core::Krantyp::zweiträger;
};

// The lines of a computed group.
void kastenbeulblock(const Kastenbeulergebnis& e, Beulbericht& b);

}  // namespace torvel::duo::statik
