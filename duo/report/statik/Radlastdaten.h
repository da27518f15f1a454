#pragma once
// The wheel-load data at the head of a girder's proof: the governing trolley wheel and its
// loads, the wheel radius, the height and length over which a wheel load spreads into the
// web with a sketch of the section family, and for trolleys on the bottom flange the local
// flange stresses under a wheel.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "duo/compute/Kraeftetafel.h"
#include "duo/files/Traeger.h"
#include "project/files/Katzsatz.h"
#include "project/report/Berichtslauf.h"
#include "statics/Flanschbiegung.h"

namespace torvel::duo::statik {

// Print texts of the two load-introduction headings.
inline constexpr int TEXT_LASTEINLEITUNG_GURT = 396, TEXT_LASTEINLEITUNG_NAHT = 397;

struct Radlastauftrag {
    int16_t brücke = 1, krantyp = 1;
    int16_t qtyp = 0;  // the section code, made positive
    const Trägerwerte* träger = nullptr;
    std::span<const project::Katzwerte> katzen;
    float katzspur = 0;
    // Takes the "not proved" entry of a flange the local-bending formulas cannot take.
    project::Berichtslauf* lauf = nullptr;
};

struct Radlastwerte {
    Maßgebendesrad rad;
    float L2 = 0;          // load-introduction length of the stress proofs
    float b1 = 0, b2 = 0;  // plate widths of rolled sections for the buckling proof
    project::Flanschspannungen flansch;
    // Messages of the flange formulas (210 to 212) for the information box, 5 lines.
    std::vector<int16_t> meldungen;
};

// Girder data dated before 14 April 2023 ("dd.mm.yyyy"); an unreadable date counts as newer.
bool vordatum636(const std::string& qudatum);

// Finds the governing wheel and prints the block on the current output object. Trolleys on
// the bottom flange (crane types 3 and 4) take their envelope before anything is printed,
// so the lines show this bridge's wheel; there the load spreads into no web: no h, no L.
Radlastwerte radlastdaten(const Radlastauftrag& a);

// The sketches of the wheel-load introduction: 2 a single-web section beside the wheel
// (88.4 x 69.3 mm), 3 a box with two webs (94.2 x 66.7 mm), 4 the wheel alone (74.4 x
// 66.7 mm); top left at (x, y).
void zeichneradbild(int16_t bild, float x, float y);
// Width and height of a sketch in mm.
std::pair<float, float> radbildgröße(int16_t bild);

}  // namespace torvel::duo::statik
