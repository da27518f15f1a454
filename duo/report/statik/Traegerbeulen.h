#pragma once
// Plate-buckling lines of a girder per bridge and load combination: the box group, the
// H-profile girder (outstand, web and the wheel's transverse stress) and the third web of the
// two-cell box.
#include <cstdint>
#include <span>

#include "duo/report/statik/Beulnachweisausgabe.h"

namespace torvel::duo::statik {

// H-profile girders, section codes 102, 103 and 110.
struct Hprofilbeulwerte {
    float feldlänge = 0;  // web panel length of the transverse check
    float fysteg = 0, fyog = 0;
    float steghöhe = 0, stegdicke = 0;
    float ogurtdicke = 0, ogurtbreite = 0;
    float lastlänge = 0;          // c, over which the wheel load acts on the web
    float bemessungsradlast = 0;  // F [kN]
};
void beulausgabehprofil(const Hprofilbeulwerte& w, std::span<const float> sigma, Beulbericht& b);

// Third web of the two-cell box (codes 311 to 319), from point 2 to point punktanzahl - 3.
struct Dreistegbeulwerte {
    float schottabstand = 0;  // panel length of the transverse check
    float fysteg3 = 0;
    float Hs3 = 0, Ts3 = 0;  // height and thickness of the third web
    int16_t punktanzahl = 0;
    float lastlänge = 0;
    float bemessungsradlast = 0;
};
void beulausgabedreisteg(const Dreistegbeulwerte& w, std::span<const float> sigma, Beulbericht& b);

// What the girder proof passes per bridge and load combination.
struct Trägerbeulwerte {
    Kastenbeulwerte kasten;  // qtyp, plates, strengths, load length and design wheel load
    int16_t brücke = 1;      // bridge 2 proves an H-profile web with fysteg2
    float stützweite = 0;    // panel length of an H-profile web
    float fysteg3 = 0, Ts3 = 0;
};

// The girder's buckling lines: the box group, or the H-profile lines for 102, 103 and 110;
// above 300 the third web follows.
void trägerbeulnachweis(const Trägerbeulwerte& w, std::span<const float> sigma, Beulbericht& b);

}  // namespace torvel::duo::statik
