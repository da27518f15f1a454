#pragma once
// The sketch of one buffer characteristic on the current output: A linear, B constant,
// C degressive, with its letter, axes and the travel mark.
#include <cstdint>

namespace torvel::common {

// Top left corner at (cx0, cy0) mm; another fall draws the axes and letter only.
void zeichnepuffer0(int16_t fall, float cx0, float cy0);

// The chart of a force-travel curve: axes, captions, guide lines at Umax and Fmax (74 mm
// from the origin at (12, 90) mm) and the two end points. Leaves the line width at 2.
void zeichnepufferrahmen(float umax, float fmax);

}  // namespace torvel::common
