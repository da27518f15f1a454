#pragma once
// The scaled crane drawing of the report: what it reads of the crane data, the end carriage,
// the trolleys, the girders and the coupling, and the scale it draws at.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

struct Kranmodell {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float R = 0, R1 = 0, K2 = 0, P1 = 0, P2 = 0;
    int n = 0;  // trolleys
    // End carriage: overhang, height, width, clear height, wheel diameter; 0 A, 1 B, 2 C.
    float U = 0, Hk = 0, Bk = 0, Lh = 0, D = 0, r = 0;
    int anschluss = 2;
    struct Katze {
        int T = 0;
        bool plusY = true;
        std::string name;
        float La = 0, L2 = 0, Lb = 0, L5 = 0, L6 = 0, L7 = 0, L9 = 0, L10 = 0, Dt = 0;
    };
    std::array<Katze, 3> katzen;
    float S = 0;  // trolley gauge
    struct Träger {
        int t = 0;
        bool positiv = true;
        float w = 0, BO = 0, TO = 0, BU = 0, HS = 0, SB = 0, TS1 = 0, TS2 = 0;
        float Bo3 = 0, To3 = 0, Hs3 = 0, Ts3 = 0, As3 = 0, hr = 0, br = 0, v = 0;
    };
    std::array<Träger, 2> träger;
    int kt = 0;  // coupling: 0 rod, 1 plate
    float LS = 0;
    // Derived: rail top of girder 1 above the crane rail, trolley height on paper, connection
    // position, level offset of a two-cell girder, scale (paper mm per crane mm).
    float Kh = 0, Hz = 0, c = 0, off = 0, s = 0;
};

// Nothing when the drawing is to be left out (no crane data, a record missing or short, a
// girder type below 10, crane type 2 without its coupling).
std::optional<Kranmodell> kranmodelllesen(const Berichtszustand& z);

// Scale and the values derived from it.
void kranmaßstab(Kranmodell& m);

}  // namespace torvel::duo::bericht
