#pragma once
// Plate-buckling lines of a girder per bridge and load combination: the box group, the
// H-profile girder (outstand, web and the wheel's transverse stress) and the third web of the
// two-cell box.
#include <cstdint>
#include <span>

#include "duo/compute/Traegerbeulfelder.h"
#include "duo/report/statik/Beulnachweisausgabe.h"

namespace torvel::duo::statik {

// The H-profile girder's lines, printed from hprofilbeulen.
void beulausgabehprofil(const Hprofilbeulwerte& w, std::span<const float> sigma, Beulbericht& b);

// The third web's lines, printed from dreistegbeulen.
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
