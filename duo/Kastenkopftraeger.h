#pragma once
// The box end carriages of the double-girder cranes (ZKopftr2, ZKopftr4) as the proofs take
// them: plates, weld data, section and stress-point values, length and masses. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "project/Kopftraegerleser.h"

namespace torvel::duo {

struct Kastenkopftrwerte {
    float kranradmasse = 0, Drad = 100, frmasse = 0, führungsweite = 0, l2 = 0, ktrbreite = 0;
    std::string werkstoffkt;
    float ogurtdickekt = 0, ugurtdickekt = 0, stegdickekt = 0, stegaussenkt = 0;
    float pufferhöhe = 0, lichtehöhe = 0, kthöhe = 0, länge = 0, steghöhekt = 0;
    float schottbreitekt = 0, kopfplatte = 0;
    std::array<float, 2> ktnaht{};
    std::array<int16_t, 2> ktnahttyp{};
    std::optional<float> fyktnaht;  // not for a record without wheel data
    project::Kopftrquerschnitt q;   // psikt that of the section through d
    std::array<std::array<float, 7>, 4> ehskt{};
    int16_t ktanschluss = 0;  // 2 connection type A, 1 type B, 0 type C
    double masse = 0;         // both end carriages, kg
};

// The record at filename for a wheel base radstand; führung 0 without guide rollers.
// Nothing when the record is missing, short or damaged; gesamtmasse grows by the mass of
// both end carriages only when the record is read.
std::optional<Kastenkopftrwerte> ktlesen4R(const std::filesystem::path& filename, int16_t krantyp,
                                           float radstand, float führung, float& gesamtmasse);

}  // namespace torvel::duo
