#pragma once
// The trolley and the box girder the wheel-load tests share, with and without print.
#include <string>

#include "duo/files/Traeger.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik::test {

// Wheel 1 (bridge 1): G 30, Q 50 kN; wheel 3 (bridge 2): G 25, Q 40 kN; D 400 mm.
inline project::Katzwerte radlastkatze() {
    project::Katzwerte k;
    k.radlast[1][3] = 30, k.radlast[5][3] = 50;
    k.radlast[3][3] = 25, k.radlast[7][3] = 40;
    k.fi2 = 1.2f;
    k.katzraddm = 400;
    k.katzLi = 20;
    return k;
}

// A box girder: rail 50, top flange 20, webs 300 apart, bottom flange 400 wide, with the
// given weld distance.
inline Trägerwerte radlastkasten(const std::string& nahtabstand) {
    Trägerwerte t;
    t.schho = 50, t.ogurtdicke = 20, t.schottbreite = 300, t.stegdicke = 8;
    t.ugurtdicke = 20, t.ugurtbreite = 400, t.steghöhe = 1000, t.To3 = 15;
    t.ogurtbreite = 300, t.steg2dicke = 10;
    t.nahtabstand = nahtabstand;
    return t;
}

}  // namespace torvel::duo::statik::test
