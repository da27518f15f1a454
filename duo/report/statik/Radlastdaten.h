#pragma once
// The printed wheel-load data at the head of a girder's proof (duo/compute/Radlasteinleitung):
// the governing wheel's loads, the wheel radius, the load introduction with a sketch of the
// section family, and for trolleys on the bottom flange the local flange stresses.
#include <cstdint>

#include "duo/compute/traeger/Traeger.h"
#include "project/report/Berichtslauf.h"

namespace torvel::duo::statik {

// Print texts of the two load-introduction headings.
inline constexpr int TEXT_LASTEINLEITUNG_GURT = 396, TEXT_LASTEINLEITUNG_NAHT = 397;

struct Radlastauftrag : Radlastvorgabe {
    // Takes the "not proved" entry of a flange the local-bending formulas cannot take.
    project::Berichtslauf* lauf = nullptr;
};

// Prints the block of w on the current output object; trolleys on the bottom flange (crane
// types 3 and 4) print no h and no L.
void radlastdatendrucken(const Radlastauftrag& a, const Radlastwerte& w);

// The sketches of the wheel-load introduction: 2 a single-web section beside the wheel
// (88.4 x 69.3 mm), 3 a box with two webs (94.2 x 66.7 mm), 4 the wheel alone (74.4 x
// 66.7 mm); top left at (x, y).
void zeichneradbild(int16_t bild, float x, float y);

}  // namespace torvel::duo::statik
