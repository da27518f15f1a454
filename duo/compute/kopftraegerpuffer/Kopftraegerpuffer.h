#pragma once
// The two buffer impacts of the end-carriage and connection proofs: the trolley against its
// buffer and the crane against the buffer of the crane side. Plain C++.
#include <array>
#include <cstdint>

#include "project/files/Antriebsleser.h"

namespace torvel::duo::statik {

struct Puffereingabe {
    project::Antriebswerte antrieb;  // buffers, rigid guidance
    float span = 0;                  // [mm]
    int16_t anzahlkatzen = 1;
    std::array<float, 3> katzmasse{}, lastwert{};  // per trolley [kg]
    // Wheel positions of each trolley at end carriage 1, wheels 1..2 [mm].
    std::array<std::array<float, 3>, 3> radort{};
    float gesamtkatzmasse = 0, gesamtmasse = 0, gesamtlastmasse = 0;  // [kg]
};

struct Kopfträgerpuffer {
    float katzpufferkraft = 0;  // [N], negative
    float fi7ka = 0, pufferwegkatze = 0;
    float pufferkraft = 0, pufferverzögerung = 0, pufferwegkran = 0, fi7kr = 0;
};

// The trolley's buffer stops all trolleys and their loads; the crane's takes each trolley's
// share by its wheel positions (at most three trolleys).
Kopfträgerpuffer kopfträgerpuffer(const Puffereingabe& e);

}  // namespace torvel::duo::statik
