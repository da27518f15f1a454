#pragma once
// The single-girder chapter's weld blocks, printed through the lines both project programs
// share.
#include <vector>

#include "project/compute/Nahtpruefung.h"
#include "project/report/Nachweisdruck.h"
#include "solo/compute/traeger/Traeger.h"

namespace torvel::solo {

// The girder's weld blocks of Traegernaehte in order, each printed as the proof found it;
// this program prints the rolled-profile 2025 block's "Abs(Sigma | )" with a blank before
// the bracket.
void nahtblöcke(const std::vector<project::Nahtblock>& nähte, project::Berichtsziel& ziel);

}  // namespace torvel::solo
