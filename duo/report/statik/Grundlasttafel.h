#pragma once
// The girder's basic load table: the internal forces of the basic load cases at mid-span
// from the solved frame, in kN and Nm, and their printout at the head of the girder proof.
#include <cstdint>
#include <span>

#include "duo/compute/Kraeftetafel.h"
#include "duo/compute/rahmen/Elementlasten.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik {

// Rows 0 to 11 of T for bridge brücke (1, 2) from result point 2 of the frame results;
// every other row 0. Row 0 holds case 66 for crane type 3 only. The load cases of the
// trolley rows are chosen by the larger |My| (ties the first), the inertia rows follow.
void grundlastfälleTräger(int16_t brücke, int16_t krantyp, const rahmen::Trägertafel& F,
                          Trägertafel& T);

// The printed table: trolley positions, headings, row labels and the basic rows that the
// number of trolleys and the hall leave. versatz is added to the wheel positions
// ((kragarm1 - kragarm2) / 2, 0 but for crane type 3).
void grundlasttafeldrucken(int16_t brücke, const Trägertafel& T,
                           std::span<const project::Katzwerte> katzen, float versatz, bool halle);

}  // namespace torvel::duo::statik
