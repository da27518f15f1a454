#pragma once
// The fixed sketches of the end-stop bar and the coupling on the current output object, in
// millimetres from its origin; no entered value changes them. Each leaves the font and the
// line width as it found them.
#include <cstdint>

namespace torvel::duo {

// End-stop bar between the girders and its section A - A: fall 0 both sections, 1 the welded
// box, 2 the rolled profile, any other value neither.
void Zeichneendstab(float fall);

// Coupling: art 1 the coupling plate, any other value the coupling bar with its section.
void zeichnekoppel(int16_t art);

}  // namespace torvel::duo
