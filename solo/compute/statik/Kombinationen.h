#pragma once
// The load combinations of the static chapter: each routine combines the basic load cases in
// rows 1 to 14 of a member's force table into rows 15 (crane acceleration +X) and 16 (−X),
// with the partial and dynamic factors and the risk coefficient as the last factor. Plain
// C++; nothing is read or printed. Cells are single precision, factors double.
#include <array>
#include <cstdint>

#include "core/Krantyp.h"
#include "solo/compute/analyse/Analyse.h"

namespace torvel::solo::statik {

// What the routines read of the main window: crane type (0 underslung trolley, 1 angle
// trolley, 2 suspension crane), whether the cantilever is under proof, γrisk.
struct Kranlage {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool boolkragarm = false;
    float risikobeiwert = 1;
};

// Trolley factors from the trolley and drive readers; indices as the readers fill them
// (fi5ka entries 1 and 2, deltaf entries 1 to 3). anzahlkatzen is 0 to 3, katzindex the
// governing trolley.
struct Katzfaktoren {
    int16_t anzahlkatzen = 1;
    std::array<float, 3> fi2{}, fi2c{};
    std::array<std::array<float, 3>, 3> fi5ka{};
    std::array<std::array<float, 4>, 3> deltaf{};
    float fi5kr = 0, fipos = 1;
    int16_t katzindex = 0;
};

// Angle trolley's governing wheel value: dead and hoist part, and their inertia parts per
// 1 m/s² of crane acceleration.
struct Radlastanteile {
    float wE = 0, wH = 0, wEa = 0, wHa = 0;
};

// Angle-trolley vector beside the result rows: 1, 2, 15 dead, hoist and sum of row 15;
// 3, 4, 16 those of row 16. Written only for crane type 1.
using Winkelkatzwerte = std::array<float, 17>;

struct Kombinationsdaten {
    Kranlage kran;
    Katzfaktoren katzen;
    Radlastanteile rad;
};

void kombiA1(const Kombinationsdaten& d, Schnittkrafttabelle& t, float kranbeschleunigung,
             Winkelkatzwerte& w);
// katzfaktor becomes 1 + h of the governing trolley (kept when katzindex ≥ anzahlkatzen).
void kombiA3(const Kombinationsdaten& d, Schnittkrafttabelle& t, float kranbeschleunigung,
             float& katzfaktor, Winkelkatzwerte& w);
void kombiB1(const Kombinationsdaten& d, Schnittkrafttabelle& t, float kranbeschleunigung,
             Winkelkatzwerte& w);
void kombiB3(const Kombinationsdaten& d, Schnittkrafttabelle& t, float kranbeschleunigung,
             float& katzfaktor, Winkelkatzwerte& w);
// schräglaufzeile: the skewing row it takes, 9 or, for the other guiding role, 17; sinn −1
// takes it reversed, the crane skewing the other way.
void kombiB5(const Kombinationsdaten& d, Schnittkrafttabelle& t, Winkelkatzwerte& w,
             int schräglaufzeile = 9, int sinn = 1);
// B5 of the girder: the skewing row 9 as it stands, rows 13 and 14 as in B1 and B3, and the
// angle trolley's vector with γp1 and γp2 on its dead and hoist part.
void kombiB5Träger(const Kombinationsdaten& d, Schnittkrafttabelle& t, Winkelkatzwerte& w);
// katzfaktor becomes Φ2C (or Φ2) of the governing trolley; row 16 has no torsion.
void kombiC1(const Kombinationsdaten& d, Schnittkrafttabelle& t, float& katzfaktor,
             Winkelkatzwerte& w);

// Test load: prüfart 1 static (no acceleration, Φ6 1), 2 dynamic (Φ6 = (1 + Φ2) / 2);
// katzfaktor becomes Φ6 of the governing trolley.
struct Prüflast {
    bool hallenbetrieb = true;
    float prüffaktor = 1;          // fstatpl or fdynpl
    float prüfbeschleunigung = 0;  // [m/s²]
    int16_t prüfart = 1;
};
void kombiC3(const Kombinationsdaten& d, Schnittkrafttabelle& t, const Prüflast& p,
             float& katzfaktor, Winkelkatzwerte& w);

// The crane on its buffers. pufferfall 0 both buffers share the impact of the whole crane
// (girder span, connection); 1 and 2 one buffer with its share of the bridge (end-carriage
// tables, cantilever sides). Preconditions: ξ, umax, vmax and the masses positive; span and
// stützweite non-zero for a suspension crane with unequal cantilevers.
struct Kranpuffer {
    float vmax = 0;     // [m/min]
    float vpuffer = 0;  // [% of vmax]
    float fpumax = 0;   // [kN]
    float uMax = 0;     // [mm]
    float schi = 0;     // ξ
    int16_t starreführung = 0;
    float gesamtmasse = 0, gesamtkatzmasse = 0, gesamtlastmasse = 0;  // [kg]
    int16_t pufferfall = 0;
    float span = 0, stützweite = 0, kragarm1 = 0, kragarm2 = 0;  // [mm]
};
struct Pufferergebnis {
    float pufferverzögerung = 0;  // [m/s²]
    float fi7 = 0;
    float pufferweg = 0;  // [mm]
    float kraft = 0;      // [kN], the bare buffer force
    // false: a suspension crane with unequal cantilevers and no span or stützweite, where
    // the share D cannot be formed (a division by zero); rows 15 and 16 are then 0 and the
    // chapter reports the error.
    bool gültig = true;
};
// D of the one-buffer cases: the share of the bridge on the buffer's side of a suspension
// crane with unequal cantilevers; 1 otherwise. Not finite without span or stützweite.
float pufferverteilung(const Kranlage& k, const Kranpuffer& p);
Pufferergebnis kombiC4(const Kombinationsdaten& d, Schnittkrafttabelle& t, const Kranpuffer& p,
                       Winkelkatzwerte& w);

// The trolley on its buffers (end carriage and connection): rows 15 and 16 equal; returns φ7.
float kombiC4Katzpuffer(const Kombinationsdaten& d, Schnittkrafttabelle& t, float schika);

// Emergency stop with the deceleration notverz; katzfaktor becomes 1 + h of the governing
// trolley and is read back for the angle-trolley vector.
void kombiC6(const Kombinationsdaten& d, Schnittkrafttabelle& t, float notverz, float& katzfaktor,
             Winkelkatzwerte& w);
// Hoist loads scaled by fiL; rows 15 and 16 equal.
void kombiC7(const Kombinationsdaten& d, Schnittkrafttabelle& t, float fiL, Winkelkatzwerte& w);

}  // namespace torvel::solo::statik
