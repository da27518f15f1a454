#pragma once
// Values of the single-girder optimisers' order file that come from the project alone: the
// trolley wheels' loads at the governing section, the largest wheel loads, deflection sums of
// the additional masses, buffer values and the weld details' fatigue limits. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"

namespace torvel::solo {

// Load table: 10 groups × 7 components, group g component c at [g - 1][c - 1].
using Lasttabelle = std::array<std::array<float, 7>, 10>;
inline float& feld(Lasttabelle& t, int gruppe, int komponente) {
    return t[static_cast<std::size_t>(gruppe - 1)][static_cast<std::size_t>(komponente - 1)];
}

// A trolley's case-3 wheels: positions p1, p2 and wheel loads g1 to g6 [kN], levers L7, L8;
// an angle trolley's further loads h1 to h6 and its hoist-load lever L9.
struct Radstellung {
    std::array<float, 2> p{};
    std::array<float, 6> g{};
    float L7 = 0, L8 = 0;
    std::array<float, 6> h{};
    float L9 = 0;
};
// The wheels of the trolleys on the main table at x, span between the supports Li, whole span
// L: group 1 own masses, group 1 + i the hoist load of trolley i, their horizontal groups 5 and
// 5 + i. Underslung-trolley and suspension cranes count a wheel load for the axle's pair and
// take the horizontal groups over the whole span; the angle trolley (krantyp 1) adds the
// torsion of its loads h and keeps its horizontal lever terms positive.
void katzräderauflasten(const std::vector<Radstellung>& katzen, float x, float Li, float L,
                        Lasttabelle& t,
                        core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze);

// The fatigue chapter's design wheel load of case 1 times risk: each wheel's own mass times
// 1.1 beside its hoist loads (hook positions 1 and 2) times the trolley's φ, the hoist load
// halved where L10 is not 0 (the chapter and the order file pass 0 for the angle trolley).
struct Radlasten {
    std::array<float, 6> g{};  // g1 to g6 of case 1
    float phi = 1;
    float L10 = 0;
};
float größtedynamischeradlast(const std::vector<Radlasten>& katzen, float risiko);

// Record B5 of an underslung-trolley or suspension crane: of each wheel's own load with its
// hoist load in hook position 1 or 2 (case 3, halved where L10 is above 0) the pair of the
// largest sum (a later pair only when larger), and their masses times the levers L7 and L8;
// each times risk.
struct Radlastpaar {
    float eigen = 0, hub = 0, eigenmoment = 0, hubmoment = 0;
};
Radlastpaar größtesradlastpaar(const std::vector<Radstellung>& katzen,
                               const std::vector<float>& L10, float risiko);

// EI·δ at mid-span [N·mm³] of the additional masses on the span Li (crane types 0 and 1): a
// point mass m [kg] at xm; a distributed mass q [kg/m] from xs to xe whole-span (both ends
// within 5 % of the supports) or in ten slices.
double punktmassendurchbiegung(float Li, float xm, float m);
double streckenmassendurchbiegung(float Li, float xs, float xe, float q);

// Record C2 but for the rigid-load flag: C, ξ, φ7, v_b²/2. None when ξ is not above 0.
struct Pufferwerte {
    float C = 0, xi = 0, fi7 = 0, energie = 0;
};
std::optional<Pufferwerte> pufferwerte(float Fmax, float umax, float xi, float vmax, float vproz);

// Fatigue limits of weld details 1 to m (row j: Δσc, slope m, γ): 0 where Δσc is 0; detail 7
// takes s2, detail 23 s2 (2 / n_s)^(2/3), the others s1. A used detail with slope or γ 0, or
// a non-positive s, gives none and `fehlt` names the detail.
std::optional<std::vector<float>> ermüdungsgrenzwerte(
    const std::vector<std::array<float, 3>>& details, float s1, float s2, int ns,
    std::string& fehlt);

}  // namespace torvel::solo
