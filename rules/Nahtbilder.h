#pragma once
// The weld-detail pictures of the fatigue page, drawn as schematic details: plates in section,
// the welds filled, the direction of the stress as an arrow.
namespace torvel::platform {
class DrawingOutput;
}

namespace torvel::rules {

// Draws the picture of a weld-detail code filling the output's page; false for a code that
// has no picture.
bool zeichnenahtbild(platform::DrawingOutput& a, int code);

}  // namespace torvel::rules
