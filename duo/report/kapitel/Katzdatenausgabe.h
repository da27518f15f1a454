#pragma once
// The report chapter of one trolley: its database record as a page with the trolley drawing.
#include <cstdint>
#include <string>

#include "core/Krantyp.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// The page of trolley name in slot (0 to 2) with the slot's direction flag; the record is
// looked up in the trolley folder of the crane type. The texts are the database editor's,
// which the caller has loaded.
void katzdatenausgabe(Berichtszustand& z, int16_t dateinummer, const std::string& name,
                      int16_t slot, bool richtung, core::Krantyp krantyp);

}  // namespace torvel::duo::bericht
