#pragma once
// The weld group of a girder end welded to its connection: a weld along the top and along the
// bottom flange (an outer run and two inner runs under the overhangs) and one along each web.
// Unit stresses at its ten proof points, computed analytically. Plain C++.
#include <array>

namespace torvel::project {

// Stress at point 1..10 per unit of component 1..6 (N, Qy, Qz, Mx, My, Mz) in N/mm² per N or
// per N·mm; component 0 stays 0. Points 1, 5 outer ends of the bottom weld, 2, 6 bottom weld
// at the webs, 3, 7 top weld at the webs, 4, 8 outer ends of the top weld, 9, 10 the webs at
// the centroid; 1 to 4 and 9 on the side of negative Mz stress.
using Nahttafel = std::array<std::array<float, 7>, 11>;

struct Nahtgruppe {
    Nahttafel P{};
    float zs = 0;  // centroid above the bottom flange weld [mm]
    float A = 0, Iz = 0;
    double Iy = 0;
    // False when a divisor is zero or a value not finite: the table is all zero then and no
    // weld line may pass on it.
    bool gültig = false;
};

// The double-girder connection: throats, flange widths b1 (top, with a rolled profile's
// width added by the caller) and b2, flange thicknesses, connection height, clear width sb
// between the webs at the bottom flange, web thicknesses (steg2dicke 0: as the first), web
// angle [°], web height H at the connection and the web connection plate (0: none).
struct Anschlussnahtwerte {
    std::array<float, 3> anschlussnaht{};  // flange weld, web weld, weld material fy
    float ogurtbreite = 0, ugurtbreite = 0, ogurtdicke = 0, ugurtdicke = 0;
    float anschlusshöhe = 0, schottbreite = 0, stegdicke = 0, steg2dicke = 0;
    float stegwinkel = 0, steghöheanschluss = 0, anschlussblechdicke = 0;
};
// Before the 2025 edition the throats are capped at 0.7 times the plate they join.
bool anschlussquerschnitt(const Anschlussnahtwerte& w, bool v2025, Nahtgruppe& g);

// A two-cell girder (codes above 300) is proved at its connection with the weld group of its
// main cell: web 1, the middle web, the main top flange and the bottom flange under the main
// cell, with the overhang beyond web 1 on both sides. With every force moved to the group's
// centre it carries the whole connection force and leaves the second cell's welds unloaded,
// so its stresses lie on the safe side. The width of that bottom flange: the clear width AS
// and twice the overhang u + TS1/2 from web 1's inner face, u the bottom flange's projection
// beyond the centre lines of web 1 and web 3 of the bottom flange width BU.
float hauptzellenuntergurt(float BU, float AS, float AS3, float TS1, float TS2, float TS3);

// Across a two-cell girder, from the middle of its bottom flange towards the second cell (as
// ys of an unmirrored section): web 3's centre line, on which the rail stands, and the middle
// of the main cell's clear width, on which its weld group is centred (negative). AS and AS3
// are the clear widths of the main and the second cell, TS1, TS2 and TS3 the thicknesses of
// web 1, the middle web and web 3.
struct Zweizellerquerlage {
    float schiene = 0, hauptzelle = 0;
};
Zweizellerquerlage zweizellerquerlage(float AS, float AS3, float TS1, float TS2, float TS3);

// The single-girder welded end: flange weld aF and web weld aS, flange widths and
// thicknesses, connection height hA, clear width bi between the webs, web thickness ts, web
// angle [°], girder height H and the web connection weld aA.
struct Endnahtwerte {
    float aF = 0, aS = 0;
    float bo = 0, bu = 0, to = 0, tu = 0, hA = 0, bi = 0, ts = 0, winkel = 0, H = 0, aA = 0;
};
bool nahtspannungen(const Endnahtwerte& w, bool v2025, Nahtgruppe& g);

// The shared weld model. Both flange welds: outer run b and two inner runs u at throat a;
// web welds a3 (right) and a4 (left) over the height h, lengthened by k = 1/cos α and leaning
// by t per mm of height. The two programs place the web welds' levers and the torsion cell
// differently; they pass them here.
struct Nahtmodell {
    float bO = 0, uO = 0, aO = 0;  // top flange weld
    float bU = 0, uU = 0, aU = 0;  // bottom flange weld
    float a3 = 0, a4 = 0, h = 0, k = 1, t = 0;
    float yi = 0;                    // half clear width between the webs at the bottom flange
    float stegabstand = 0;           // lever of the web welds in Iz
    float zelle = 0;                 // twice the area of the torsion cell
    float qhebel0 = 0, qhebel1 = 0;  // Qy lever at a flange weld: qhebel0 + qhebel1 · distance
    float f = 1;                     // 2025 edition: 1/√2 on the normal stresses
    bool izkehrwertsingle = false;   // 1/Iz held in single precision
};
bool nahtgruppe(const Nahtmodell& m, Nahtgruppe& g);

}  // namespace torvel::project
