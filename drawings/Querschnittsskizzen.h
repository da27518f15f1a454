#pragma once
// Pieces of the box-section input sketches that the section program, the rules editor and the
// single-girder page share: drawn on the current output object in mm of the sketch, not to
// scale, with constant coordinates (top flange 8 to 52 at 7 to 10, webs at 12 and 46, bottom
// flange 5 to 55 at 50 to 54).
#include <array>
#include <cstdint>

namespace torvel::drawings {

// Index 1 to 5: stiffener St1 to St5 drawn.
using Skizzensteifen = std::array<bool, 6>;

// The sketch font, "Times New Roman" 12 regular, and width 1.
void skizzenanfang();
// The overhang UO of the top flange over the left web, named in size 10; the font returns to 12.
void überstandUO();

// The Z axis up from (30, 40) and the Y axis to its right or its left.
void achsenkreuzYZ(bool yNachRechts);

// The plates of the box with equal webs: top flange, both webs TS, bottom flange.
void kastenbleche();
// Their names but the web spacing AS: TS at yTS, the top width BO at yBO.
void kastenmaße(float yTS, float yBO);
// The web's inclination: the line and the Greek alpha at (xa, ya); the font returns to
// "Times New Roman" 12.
void stegneigung(float x1, float y1, float x2, float y2, float xa, float ya);
// The stiffeners of an equal-web box's code: 1, 31, 51 none; 2, 33, 52 St1; 3, 37, 53 St1
// and St5; 5, 39, 55 St1, St3 and St5; 6, 36, 56 St5; any other St1 and St3.
Skizzensteifen kastensteifenNachCode(int16_t code);
// The equal-web box's stiffeners: St1 as a pair with the heights HB down to hbBis, St5 from
// the top flange down to st5Unten and St3 as a pair.
void kastensteifen(const Skizzensteifen& vorhanden, float hbBis, float st5Unten);

// Stiffeners present by the last two digits of a two-web code: 11 none, 12 St1 ... 15 St1 to
// St4, 16 St1 and St5 ... 19 all five; any other all five.
Skizzensteifen steifenNachZiffer(int n);

// A web stiffener of a sketch: the web's face, the leg ends and the name's place.
struct Stegsteife {
    float xSteg, y, xEnde, unten, xName, yName;
};
// St1 to St4 on the box with webs TS1 and TS2.
inline constexpr std::array<Stegsteife, 4> zweistegsteifen{{{46, 22, 40, 26, 33, 23},
                                                            {14, 23, 20, 27, 21, 24},
                                                            {46, 30, 40, 34, 33, 31},
                                                            {14, 33, 20, 37, 21, 34}}};
// The present stiffeners St1 to St4 at their places, St1 with its height HB at hbX down to
// hbBis, and St5 under the top flange at st5Flansch named at st5NameX.
void stegsteifen(const Skizzensteifen& vorhanden, const std::array<Stegsteife, 4>& lage, float hbX,
                 float hbBis, float st5Flansch, float st5NameX = 24);

// The top of the rail-side web formed by half a rolled profile, the web down to stegUnten.
void halbesprofil(float stegUnten);
// The box with webs TS1 and TS2: the top flange and the rail-side web TS1 with TO and BO, or
// from code 100 on the half profile.
void zweistegoben(int16_t code);
// Its bottom flange, the names TS2 at yTS2 and TS1 at yTS1 (label layout layoutTS1), TU, HS,
// BU and AS, and the rail over TS1.
void zweistegunten(float yTS2, float yTS1, int16_t layoutTS1);

}  // namespace torvel::drawings
