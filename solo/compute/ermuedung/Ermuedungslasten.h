#pragma once
// The loads of the fatigue chapter of a single-girder crane: heights, the design wheel load
// with the local bottom-flange stresses and the internal forces of the upper and the lower
// load state at both girder ends and at the examined girder section. Plain C++; mm, kN,
// kN·mm, kg, m/s².
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"

namespace torvel::solo::ermuedung {

// One trolley as its record and the girder give it. Arrays are indexed as the readers
// number them: arrangement j 1..3, wheel w 1..2, load kind k 1..6 (1, 2 self weight of
// wheels 1, 2; 3, 4 hoist load with the hook at position 1; 5, 6 at position 2).
struct Ermüdungskatze {
    float katzmasse = 0, katzlam = 0, lastwert = 0, fi2 = 0;
    std::array<float, 3> fi5ka{}, deltaf{};  // 1, 2: hoisting, lowering
    std::array<std::array<float, 3>, 4> radort{};
    std::array<std::array<float, 7>, 4> radlast{};
    std::array<std::array<float, 7>, 4> H{};  // angle trolley: second wheel-load set
    float L7 = 0, L8 = 0, L9 = 0, L10 = 0;
    int16_t n = 0;  // angle trolley: wheel count (0 when the record has none)
    float F = 0;    // angle trolley: wheel distance
    // The bottom flange's local bending per unit wheel load under this trolley's wheels: the
    // largest, the smallest and the further stress of the flange-bending calculation.
    float s1 = 0, s2 = 0, s5 = 0;
};

struct Punktmasse {
    float masse = 0, x = 0, z = 0;  // kg, position from girder end 1, height
};
struct Streckenmasse {
    float masse = 0, x1 = 0, x2 = 0, z = 0;  // kg/m, start, end, height
};

struct Ermüdungslasteingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float span = 0;
    // Crane data; for the angle trolley kragarm2 is the height of its geometry (zL).
    float kragarm1 = 0, kragarm2 = 0, radstand = 0;
    int16_t führung = 0;
    int16_t ktanschluss = 0;
    std::vector<Punktmasse> punktmassen;
    std::vector<Streckenmasse> vertMassen;
    // End carriage: box, H-profile or suspension record.
    float lichtehöhe = 0, kthöhe = 0, steghöhekt = 0, Iykt = 0, zhebel = 0, zhebel1 = 0;
    // Girder record: height, centroid, section coordinate, weight per length [N/mm], plates.
    float hG = 0, ys = 0, zM = 0, metergewicht = 0;
    float tU = 0, bU = 0, tO = 0, bO = 0, tS = 0, hS = 0;
    float g14 = 0, g15 = 0, g17 = 0, g22 = 0, sV = 0, g34 = 0, g35 = 0, hA = 0;
    core::Querschnittscode quertyp;
    float a = 0;  // the examined section: position of the largest moment
    std::vector<Ermüdungskatze> katzen;
    bool pufferstop = false;  // angle trolley record's buffer-stop flag
    float acc = 0, verz = 0, φK = 2;
    float risikowert = 1;
};

// Ymax(c, e), Ymin(c, e): component c 0..5 at place e 1 (girder end 1), 2 (end 2), 3 (the
// examined section).
using Kraftfeld = std::array<std::array<float, 4>, 6>;

struct Ermüdungslasten {
    float k1 = 0, Ls = 0, amax = 0;
    float zG = 0, zN = 0, zY = 0, zL = 0, mW = 0, hD = 0;
    std::vector<float> φ;
    float P = 0, PW = 0;
    int16_t n = 0;
    float FE = 0, FF = 0, F22 = 0;
    Kraftfeld Ymax{}, Ymin{};
    float sgr1 = 0, sgr2 = 0;
};

// φ of a trolley: φ2, raised by 1 + φ5·ΔF of hoisting and lowering.
float hubfaktor(const Ermüdungskatze& k);

// Box girders (section codes below 10): every trolley's wheels stand on the bottom flange's
// outstand, (bU − g22 − 2·tS)/2 greater than its L9.
bool flanschüberstandreicht(const Ermüdungslasteingaben& e);

// The loads, or nothing when a divisor is 0 (support distance, a trolley's self mass, the
// angle trolley's lever hD or wheel count): the chapter ends then.
std::optional<Ermüdungslasten> ermüdungslasten(const Ermüdungslasteingaben& e);

}  // namespace torvel::solo::ermuedung
