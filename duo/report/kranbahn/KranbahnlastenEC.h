#pragma once
// The chapter of the crane runway actions to EN 1991-3: classes S and C, dynamic factors,
// wheel-load diagram and dimensions (first pass), then Qc and Qh per wheel at the trolley
// positions A1 and A2, HL, HB, HT, the skewing forces and, with dead load on the hook, the
// self-weight wheel loads. Pass 0 prints characteristic values, pass 1 design values.
#include <array>
#include <cstdint>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::kranbahn {

// What the runway loads to EN 15011 computed just before, as the chapter reads it.
struct ECwerte {
    int16_t führung = 0;
    float radstand = 0, radstand1 = 0, kragarm1 = 0, kragarm2 = 0, führungsmass = 0;
    float fantr = 0, fbrems = 0, fi5kr = 0, fi7kr = 0;
    std::array<float, 3> fi2{}, fi3{};
    std::array<float, 4> pufferkr1991{};
    std::array<std::array<float, 19>, 9> radlast{};  // [wheel][load component]
    std::array<float, 7> mdreh{};
    std::array<std::array<std::array<float, 10>, 3>, 3>
        ykraft{};  // [travel case][arrangement][wheel]
    std::array<float, 3> hakenanfahrmass{};
    float lamfaktor = 0;
};

// One pass (fall1 0 or 1) on the current output object. A wheel base of 0 or a crane without
// any load ends the chapter with an error (std::domain_error).
void KranbahnlastenEC(Berichtszustand& z, int16_t fall1, int16_t anzahlkatzen, const ECwerte& w);

}  // namespace torvel::duo::kranbahn
