#pragma once
// Plate-buckling proofs of the single-girder program: the stiffened box or angle-trolley
// section panel by panel (with the transverse stress under the angle trolley's wheel), and the
// panels of the end carriages. Stresses in N/mm² (compression negative), lengths in mm.
#include <array>
#include <cstdint>
#include <span>

#include "project/report/Nachweisdruck.h"

namespace torvel::solo {

// The section's stiffener table: per slot 1..5 a kind code and the position in per cent of
// the web depth, counted from the web's far end (point 2 or 6).
struct Steifentabelle {
    std::array<int16_t, 6> art{};
    std::array<float, 6> lage{};
};

struct Stegbeulwerte {
    int16_t krantyp = 0;
    float fysteg1 = 0, fysteg2 = 0, fygurt = 0;
    float fyzusatz = 0;  // the additional plate of codes 111 to 119 and 221 to 229
    float steghöhe = 0;
    float stegdicke1 = 0, stegdicke2 = 0;
    float stegdicke3 = 0;    // codes 111 to 119: the rolled profile's web
    float zusatzdicke = 0;   // the additional plate
    float profilbreite = 0;  // B of the rolled profile beside it (codes 111..119, 221..229)
    float lichteweite = 0;   // between the webs, before the inclination term
    float feldlänge = 0;     // a of the transverse check
    float gurtdicke = 0;
    Steifentabelle steifen;
    int16_t querschnittscode = 0;
    float stegneigung = 0;  // degrees
    float gurtbreite = 0;
    int16_t steifenpunkt = 0;  // point at the flange stiffener
    float lastlänge = 0;       // over which the wheel load spreads in the web
    float radkraft = 0;        // [kN]
};

// The compressed flange between the webs and its outstand, the web panels between flanges and
// stiffeners and, on an angle-trolley crane, the transverse check; one failure block. True
// when the transverse check's panel is shorter than half its depth (message 988).
bool beulnachweisausgabe(const Stegbeulwerte& w, std::span<const float> sigma,
                         project::Berichtsziel& ziel);

// Box end carriage: web 1 (points 1-2), web 2 (3-4) and the flange between them (2-4), one
// yield strength for all three.
struct Kastenkopfbeulwerte {
    float streckgrenze = 0;
    float steghöhe = 0, stegdicke1 = 0, stegdicke2 = 0;
    float gurtbreite = 0, gurtdicke = 0;
};
void beulausgabe1(const Kastenkopfbeulwerte& w, std::span<const float> sigma,
                  project::Berichtsziel& ziel);

// End carriage of a suspension crane of kind 2 or 3: the web, the flange (an outstand for
// kind 3) and for kind 2 the third plate.
struct Hängekopfbeulwerte {
    int16_t kopfträgerform = 2;
    float fysteg = 0, streckgrenze3 = 0, fygurt = 0;
    float steghöhe = 0, stegdicke = 0, blechdicke3 = 0;
    float gurtbreite = 0, gurtdicke = 0;
};
void beulausgabe2(const Hängekopfbeulwerte& w, std::span<const float> sigma,
                  project::Berichtsziel& ziel);

}  // namespace torvel::solo
