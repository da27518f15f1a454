#pragma once
// What the static chapter has computed when its member proofs run, besides the chapter data
// (Statikdaten): the frame results, wind results, wheel loads and proof parameters, and the
// governing trolley that the girder proof leaves for the later proofs.
#include <array>
#include <cstdint>

#include "duo/compute/rahmen/Rahmen.h"

namespace torvel::duo::statik {

struct Statikrechnung {
    const rahmen::Rahmentabellen* tabellen = nullptr;  // filled by the frame analysis
    // Wind on the crane, on the load and per trolley 0..2 [kN], and the frame's wind value W
    // that the group-B girder evaluators deduct from the design wheel load.
    float windgesamt = 0, windlast = 0, rahmenmaxwert = 0;
    std::array<float, 3> windkatze{};
    std::array<std::array<float, 9>, 3> radlasten{};      // of radlastenberechnen
    std::array<float, 17> nachweisparameter{};            // entries 1..16
    std::array<std::array<float, 8>, 3> streckgrenzen{};  // per bridge 1..2
    int16_t brückenwahl = 0;                              // 0 both, 1 or 2 that bridge only
    // The governing trolley k* and ΔG, ΔQ of the girder proof.
    int16_t maßgebendekatze = 0;
    float deltaG = 0, deltaQ = 0;
};

}  // namespace torvel::duo::statik
