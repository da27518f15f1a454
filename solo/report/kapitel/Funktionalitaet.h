#pragma once
// The functionality chapter of the single-girder report: mid-span deflections f0 to f4 of
// the girder and its vertical and horizontal natural frequencies against their limits.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Krantyp.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

// A trolley as the deflections take it: axle positions radort[c][a] and wheel loads
// radlast[c][w] [kN] in positions c 1 to 3 (w 1, 2 own weight, 3, 4 hoist load at axle 1, 2).
struct Funktionskatze {
    float katzlam = 0, lastwert = 0;
    std::array<std::array<float, 3>, 4> radort{};
    std::array<std::array<float, 5>, 4> radlast{};
};

struct Funktionseingabe {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float L = 0;                                       // span between the supports
    float k1 = 0, k2 = 0;                              // cantilevers (suspension crane)
    std::vector<std::array<float, 2>> punktmassen;     // mass [kg], x
    std::vector<std::array<float, 3>> streckenmassen;  // mass per metre [kg/m], xs, xe
    std::vector<Funktionskatze> katzen;
    float Iy = 0, Iz = 0, A = 0, Vs = 0, s = 1;
    bool lastführung = false;   // rigid load guidance
    bool antriebsart1 = false;  // drive kind 1: the lower limits
};

struct Funktionsergebnis {
    float f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    float md = 0, mp = 0, Mq = 0, Mc = 0, mh = 0;
    float fv = 0, fh = 0, fvgrenze = 0, fhgrenze = 0;
};

// Rigid load guidance and drive kind 1 from the project's drive file, its bytes from bytes;
// each stays as it was where the file ends before it.
void antriebswahllesen(const std::filesystem::path& datei, Funktionseingabe& e,
                       const core::Bytequelle& bytes = core::readFileBytes);

// Nothing when a value cannot be formed (no span or stiffness, a frequency that is not a
// finite number).
std::optional<Funktionsergebnis> funktionswerte(const Funktionseingabe& e);

// The deflection and frequency lines of a result below the headings; a frequency not above
// its limit prints in red and lists the chapter title once.
void funktionsdruck(Berichtszustand& z, const Funktionsergebnis& r, float L);

// Reads the project and prints the chapter. Missing crane data, end carriage, trolley record
// or girder file: message 21 in the information box and nothing further.
void funktionalität(Berichtszustand& z);

}  // namespace torvel::solo
