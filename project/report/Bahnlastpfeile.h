#pragma once
// Arrows that the horizontal-force plans of both runway-action chapters (EN 1991-3) draw
// alike: the buffer and longitudinal forces on the rail ends of the four rails and the couples
// of the transverse forces beside the wheels. Fixed figure in mm from the diagram's origin.
#include <cstdint>

namespace torvel::project {

// HB heads and texts by fahrtrichtung (1 +X, 2 -X), HL heads by hlfall (1 drive, 2 brake),
// the "HL" texts with +X only; rail axes x 18, 72, 102, 156. Current line width and font.
void längskraftpfeile(int16_t fahrtrichtung, int16_t hlfall);

// The eight HT shafts at the outer side of the end carriages (wheels at y 6.5 and 31) with
// their heads at the heavy width: upper and lower wheels of a plan point opposite ways, the
// right plan opposite to the left, all reversed when hlfall differs from fahrtrichtung.
void querkraftpfeile(int16_t fahrtrichtung, int16_t hlfall);

}  // namespace torvel::project
