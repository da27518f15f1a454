#pragma once
// The cover sheet of the double-girder report: logo, title, edition, project, order and
// drawing texts, capacity line and, on request, date and editor.
#include <cstdint>
#include <filesystem>

#include "duo/report/Berichtszustand.h"
#include "project/report/Deckblatt.h"

namespace torvel::duo {

using project::firmenlogo;
using project::logomass;

void deckblatt(Berichtszustand& z, int16_t ersteller);

}  // namespace torvel::duo
