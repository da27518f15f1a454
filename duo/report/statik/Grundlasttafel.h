#pragma once
// The girder's basic load table at the head of its proof: the internal forces of the basic
// load cases at mid-span in kN and Nm (grundlastfälleTräger, duo/compute/Traegerbemessung).
#include <cstdint>
#include <span>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/traeger/Traeger.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik {

// The printed table: trolley positions, headings, row labels and the basic rows that the
// number of trolleys and the hall leave. versatz is added to the wheel positions
// ((kragarm1 - kragarm2) / 2, 0 but for crane type 3).
void grundlasttafeldrucken(int16_t brücke, const Trägertafel& T,
                           std::span<const project::Katzwerte> katzen, float versatz, bool halle);

}  // namespace torvel::duo::statik
