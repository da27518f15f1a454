#pragma once
// The fixed sketch beside the local flange stresses of a girder proof: a trolley wheel on the
// bottom flange, seen across the flange, with the wheel loads "R" and the stress points
// "0" (web), "1" (wheel contact), "2" (flange edge) and, in the one-web form, "3" (weld).
// Not to scale; x = 0 lies 140 mm right of the page's left edge, y is the caller's.
namespace torvel::project {

// einsteg: one web of 1 mm welded to the flange, one wheel load and the point "3"; else a
// web of 2 mm in the middle of the flange with a wheel load on either side. The double-girder
// proof draws the one-web form for section types below 10. Scale left, current y, font and
// drawing width are as found on return.
void zeichneflanschpunkte(bool einsteg);

}  // namespace torvel::project
