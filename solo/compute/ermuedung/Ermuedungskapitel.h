#pragma once
// The record the fatigue chapter of the single-girder report computes from: weld-detail table,
// stress history and collective, loads, weld details, connection, bolts, crane wheels and
// trolley wheels, as its reader fills it from the project's files. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/files/Katzwege.h"
#include "rules/Nahtdaten.h"
#include "solo/compute/ermuedung/Ermuedungsdetails.h"
#include "solo/compute/ermuedung/Ermuedungslasten.h"
#include "solo/compute/raeder/Raeder.h"

namespace torvel::solo::ermuedung {

// The crane wheels and guide rollers, from KranradSmc (recomputed first), the contact values
// of Kranrad and the fatigue forces of the crane.
struct Kranradteil {
    bool kranrad = false;  // the project has Kranrad
    bool smc = false;      // KranradSmc read
    std::array<float, 8> sc{};
    std::array<std::string, 8> cls{};
    std::array<float, 4> ADKrRad{0, 1, 100, 1};
    float f1 = 0, f2 = 0, Fuw = 0, Fur = 0, Fug = 0;
    float Fradmax = 0, Frollenmax = 0;
    bool rollen = false;  // guide rollers and their block in Kranrad
    // With kraft set, Fradmax and Frollenmax are formed in the chapter from these inputs and
    // the moment terms of its loads.
    bool kraft = false;
    Kranradermüdungseingaben eingaben;
};

struct Katzradeintrag {
    float fw = 0;  // 0: no wheel data
    int16_t mat = 0;
    float fr = 0, Dka = 0, b = 0;
    float f1 = 1;  // skew factor (with 0.95 by the file's code)
    Katzradkraftwerte kraft;
};
struct Katzradteil {
    bool katzrad = false;  // the project has Katzrad
    std::vector<Katzradeintrag> katzen;
};

struct Ermüdungskapitel {
    rules::Nahttabelle tabelle{};
    std::array<float, 3> swert{};
    std::array<std::string, 4> SmWert{}, SCombo{};  // 1 to 3
    std::optional<project::Katzwege> wege;
    // Load collective (level, share in per cent), the first step first, and kQ.
    std::vector<std::pair<float, float>> kollektiv;
    float kqwert = 0;
    int16_t anschlussvariante = 0;   // 4: welded
    bool anschlussnähteaus = false;  // details 13 to 15 not proved
    bool hprofilkopfträger = false;
    Ermüdungslasteingaben lasten;
    Detaileingaben details;  // P, PW, FE, FF, F22 come from the loads
    Anschlussdetaileingaben anschluss;
    Schraubeneingaben schrauben;
    Kranradteil kranrad;
    Katzradteil katzrad;
};

}  // namespace torvel::solo::ermuedung
