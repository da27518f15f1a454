#pragma once
// Plate-buckling proof of a box section: the outstand and the inner panel of the compression
// flange, the panels of both webs between flanges and stiffeners, and the transverse stress
// under the trolley wheel with its interaction. Plain C++.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Kastenbeulfelder.h"

namespace torvel::duo::statik {

struct Kastenbeulwerte {
    float fysteg = 0, fysteg2 = 0, fyog = 0;
    // Rolled profile of types 101 to 299 (for 111 to 119 also the outstand beyond web 1).
    float fyprofil = 0;
    float steghöhe = 0;
    float Hs3 = 0;  // shortening of web 2's lowest panel above type 300
    float stegdicke = 0, steg2dicke = 0;
    float profilstegdicke = 0;  // web of the rolled profile, types 101 to 299
    float schottbreite = 0;     // clear width between the webs
    float schottabstand = 0;    // panel length of the transverse check
    float ogurtdicke = 0;
    int16_t npu = 0;
    // st0(i, j): value i of stiffener j; value 2 is the height in per cent of the web.
    std::array<std::array<float, 6>, 6> st0{};
    core::Querschnittscode qtyp;
    float stegwinkel = 0;  // degrees
    float ogurtbreite = 0;
    float lastlänge = 0;   // c, over which the wheel load acts on the web
    float radlast = 0;     // design wheel load F [kN]
    float b1 = 0, b2 = 0;  // outstands beyond web 1 and web 2, types 111 to 119
};

// One step of the group in print order: a panel's line, the heading of the transverse check
// (text 272 after a page-break test) or a transverse line with its interaction.
struct Kastenbeulschritt {
    enum class Art { feld, querkopf, quer };
    Art art = Art::feld;
    project::Kastenfeld feld;
    project::Querfeld quer;
};

struct Kastenbeulergebnis {
    bool radlastkopf = false;  // text 271 under the heading
    std::vector<Kastenbeulschritt> schritte;
    bool versagt = false;
    bool seitenverhältnisklein = false;  // message 988 belongs in the infotext
};

// The group for the stresses sigma at the section points (index = point number).
Kastenbeulergebnis kastenbeulen(const Kastenbeulwerte& w, std::span<const float> sigma,
                                core::Krantyp krantyp);

}  // namespace torvel::duo::statik
