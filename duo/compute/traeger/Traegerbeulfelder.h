#pragma once
// Plate-buckling proof of the H-profile girder (outstand, web and the wheel's transverse
// stress) and of the two-cell box's third web, and the girder's buckling lines they and the box
// group make. Plain C++.
#include <cstdint>
#include <optional>
#include <span>

#include "core/Krantyp.h"
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"
#include "project/compute/Beulgrenzen.h"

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

// Third web of the two-cell box (codes 311 to 319), from point 2 to point punktanzahl - 3.
struct Dreistegbeulwerte {
    float schottabstand = 0;  // panel length of the transverse check
    float fysteg3 = 0;
    float Hs3 = 0, Ts3 = 0;  // height and thickness of the third web
    int16_t punktanzahl = 0;
    float lastlänge = 0;
    float bemessungsradlast = 0;
};

// The transverse line of a web panel under the wheel load and its interaction.
struct Querbeulzeile {
    int16_t von = 0, bis = 0;
    // Load length, thickness, panel length and yield strength given; else the line fails
    // with text 399.
    bool bestimmt = false;
    float sigmay = 0;
    project::Querbeulgrenze grenze;
    bool versagt = false;     // |sigmay| > R, or not bestimmt
    std::optional<double> V;  // interaction with the longitudinal panel, where there is one
    bool interaktionversagt = false;
};

struct Hprofilbeulergebnis {
    project::Beulzeile gurt, steg;   // outstand 3 → rand, web 2 → 3
    bool programmierfehler = false;  // "Programmierfehler Beulen1" of the outstand
    std::optional<Querbeulzeile> quer;
    bool versagt = false;
};
// krantyp up to 2: the trolleys on the top flange load the web transversely.
Hprofilbeulergebnis hprofilbeulen(const Hprofilbeulwerte& w, std::span<const float> sigma,
                                  core::Krantyp krantyp);

struct Dreistegbeulergebnis {
    int16_t steg = 0;                         // the web's top point
    std::optional<project::Beulzeile> längs;  // only where the top is compressed
    Querbeulzeile quer;
    bool versagt = false;
};
Dreistegbeulergebnis dreistegbeulen(const Dreistegbeulwerte& w, std::span<const float> sigma);

// What the girder proof passes per bridge and load combination.
struct Trägerbeulwerte {
    Kastenbeulwerte kasten;  // qtyp, plates, strengths, load length and design wheel load
    int16_t brücke = 1;      // bridge 2 proves an H-profile web with fysteg2
    float stützweite = 0;    // panel length of an H-profile web
    float fysteg3 = 0, Ts3 = 0;
};

// The girder's buckling lines: the H-profile lines for 102, 103 and 110, else the box group;
// above 300 the third web follows.
struct Trägerbeulbefund {
    std::optional<Hprofilbeulergebnis> hprofil;
    std::optional<Kastenbeulergebnis> kasten;
    std::optional<Dreistegbeulergebnis> dreisteg;
    bool versagt() const;
};
Trägerbeulbefund trägerbeulen(const Trägerbeulwerte& w, std::span<const float> sigma,
                              core::Krantyp krantyp);

}  // namespace torvel::duo::statik
