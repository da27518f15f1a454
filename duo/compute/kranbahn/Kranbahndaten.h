#pragma once
// The runway loads' reading stage and its quantities: crane data, end-carriage record,
// coupling, girder files, drives and trolley records turned into dead masses per wheel,
// girder-end loads, drive and buffer values and the trolley geometry. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Krandaten.h"

namespace torvel::duo {

// Everything one run works with besides the results handed back (Kranbahnwerte).
struct Kranbahndaten {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float spurspiel = 0, anschlusswinkel = 90;
    int16_t anzahlkatzen = 0;
    std::array<std::string, 3> katzname{"0", "0", "0"};
    std::array<int16_t, 3> katzrichtung{};
    std::array<float, 3> pufferstop{};  // 1, 2
    int16_t radanzahl = 4, ktart = 0, anschlussart = 2;
    float führungsweite = 0, l2 = 0, kthöhe = 0, ktrbreite = 0, Axkt = 0;
    std::array<float, 9> radeigenmasse{};
    // ktlast[g][j]: girder g 1..2; j 1 mass, 2 minus Σ mass × lever, 3 additional masses.
    std::array<std::array<float, 4>, 3> ktlast1{}, ktlast2{};
    std::array<core::Querschnittscode, 3> querschnittstypen{};
    std::array<bool, 3> innenschiene{true, true, true};
    std::array<float, 3> stegwinkel{}, trägerwert2{}, trägerhöhe{}, trägerbreite{},
        schienenversatz{};
    float vkran = 0, beschlkran = 0, verzkran = 0, vkatz = 0, beschlkatz = 0, verzkatz = 0;
    float fantrkatz = 0, fbremskatz = 0, fnotkran = 0;
    float fmaxpuffer = 0, umaxpuffer = 0, xipuffer = 0;
    float fmaxkatzpuffer = 0, umaxkatzpuffer = 0, xikatzpuffer = 0, pufferv = 0;
    int16_t antriebsoption = 0, lastführung = 0, koppelung = 0;
    std::array<int16_t, 3> katztyp{};
    std::array<float, 3> katzl1{}, katzl12{}, katzl123{}, katzl5{}, katzl6{}, katzl10{};
    float katzspur = 0, katzmassensumme = 0, lamsumme = 0, hublastsumme = 0;
    std::array<float, 3> lamanteil{};
    std::array<std::array<float, 13>, 3> katzradlast{};  // (k, 1..12) [kN]
    float radverteilung = 0;
    // Made by the result stage.
    std::array<float, 3> trägerlage{};
    float brückenmasse = 0;
};

// The folders a run reads from.
struct Kranbahnordner {
    std::filesystem::path pathakt, pathtext;
    std::filesystem::path pathdbZkt2, pathdbZkt4, pathdbHKkt, pathdbHProfKT, pathdbZk, pathdbZHKk;
    // The main window's asymmetric end carriage.
    bool KtAsymm = false;
    float radstand1 = 0;
    // The project's files of pathakt.
    const Berichtsdateien& dateien;
};

// Reads every input after the base data (span etc. already in w). False when a file the run
// needs is missing: Krandaten, the end-carriage record, koppel (crane type 2), Girder,
// Antriebsdaten or a trolley record. A record too short or damaged counts as missing.
bool kranbahndatenlesen(const Kranbahnordner& o, Kranbahndaten& d, Kranbahnwerte& w);

// Mass of the table rail named by the girder file's rail code c (< 0: rail "A" + -c) from
// the rail list; 0 when the list lacks it.
float schienenfläche(const std::filesystem::path& pathtext, float code);

}  // namespace torvel::duo
