#pragma once
// The computing stages of the runway loads after the reading stage: the trolley train
// against either end, the result rows, the suspension-crane re-split, the drive moments,
// the buffer forces, the trolley forces and the skewing forces. Plain C++.
#include <array>
#include <cstdint>

#include "core/Krantyp.h"
#include "duo/compute/kranbahn/Kranbahndaten.h"

namespace torvel::duo {

// What the printout shows besides the values handed back.
struct Kranbahnkräfte {
    // Buffer force [kN] and travel [mm] of the cases 0 (whole crane), 1 (trolley),
    // 2 (one buffer, half crane and trolley share), 3 (one buffer, half crane alone).
    std::array<float, 4> pufferkraft{}, pufferweg{};
    float fantrkatz = 0, fbremskatz = 0;  // [kN]
};

// Rows 1 to 14 and the hook approaches; nothing without a trolley.
void katzenzugverteilen(Kranbahndaten& d, Kranbahnwerte& w);
// Rows 0 and 15 to 18, the load-handling shares, the asymmetric end carriage; endstabfläche
// is the end strut's area of a suspension crane (0 without struts).
void ergebniszeilen(Kranbahndaten& d, Kranbahnwerte& w, float endstabfläche);
// Suspension crane: rows 0 to 16 of wheels 1 to 4 moved from the girder ends onto the
// runways kragarm1 and kragarm2 inside them; rows summing to 0 stay.
void kragarmradlasten(Radlasttabelle& radlast, float span, float kragarm1, float kragarm2,
                      float radstand);
// mdreh 1..6 about the centre of mass; fantr and fbrems replaced by mass times acceleration
// when one is given.
void mdrehberechnen(core::Krantyp krantyp, int16_t anzahlkatzen,
                    const std::array<int16_t, 3>& katztyp, const Radlasttabelle& radlast,
                    float breite, float beschlkran, float verzkran, float& fantr, float& fbrems,
                    float fnotkran, std::array<float, 7>& mdreh);
// The distance of the runways: the span, less both cantilevers for the suspension crane.
float bahnbreite(const Kranbahndaten& d, const Kranbahnwerte& w);
// Everything the chapter prints after the wheel-load table: drive moments, buffer forces,
// halved drive and brake forces, trolley forces and skewing forces.
void kranbahnkräfte(Kranbahndaten& d, Kranbahnwerte& w, Kranbahnkräfte& k);

}  // namespace torvel::duo
