#pragma once
// The buffer drawings of the drives page on the current output: the three characteristic
// sketches, the chart of the curve view and the curve through its points.
#include "database/antriebe/Pufferkennlinie.h"

namespace torvel::project {

// The sketches A, B and C side by side, their corners at x = 5, 35, 65 mm.
void zeichnepuffer();
// Clears the picture and draws the chart with its end points.
void zeichnepufferrahmen(float umax, float fmax);
// The curve's lines and arcs, drawn on the chart.
void zeichnepufferkurve(const database::Kennlinie& kurve);

}  // namespace torvel::project
