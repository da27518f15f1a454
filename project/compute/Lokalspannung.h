#pragma once
// Local stresses of the flange that carries the trolley wheels, added to the girder's global
// stresses, and their proof at the flange points 0 to 3 of both flange halves, as both
// project programs prove them. Plain C++.
#include <array>
#include <cstdint>
#include <span>

#include "core/Querschnittscode.h"
#include "statics/Flanschbiegung.h"

namespace torvel::project {

struct Lokalspannungswerte {
    float radlast1 = 0, radlast2 = 0;  // wheel load on flange half 1 and 2 [kN]
    float katzLi = 0;                  // wheel contact from the flange's free edge
    float ugurtbreite = 0;             // width of the wheel-carrying flange
    float schottbreite = 0;            // clear width between the webs
    std::span<const float> sigma;      // global normal stress, index = point number
    // Web-side point of codes 51 to 59: the section's bottom web-flange point (double-girder
    // program) or the number of points (single-girder program).
    int16_t stegpunkt = 0;
    std::span<const float> grenzspannung;  // limits of the von Mises lines, index = point
    float fysteg1 = 0;                     // point 3 is proved against fysteg1 / 1.045
    Flanschspannungen flansch;             // per kN of wheel load
    core::Querschnittscode qtyp;           // the girder under proof
    int fehlereintrag = 367;               // print text of the failure-list entry
};

// T[h][p] of flange half h = 1, 2 (row 0 unused) at point p = 0..3: points 0 and 1 von Mises
// stresses, point 2 the edge's normal stress, point 3 the web's vertical stress.
using Lokaltabelle = std::array<std::array<float, 4>, 3>;
Lokaltabelle lokalspannungenrechnen(const Lokalspannungswerte& w);

// √(σx² + σy² − σx σy).
float lokalvergleich(double sx, double sy);
// The value a line compares: point 2 (an edge's normal stress) by its magnitude.
float lokalnachweiswert(int p, float t);
// A line holds with a limit above 0, finite values and the value at most the limit.
bool lokalhält(int p, float t, float grenze);

// The proof of both flange halves: the stresses, the limits of points 0 to 3, the halves and
// lines that print ("Nur  Max" leaves out a half's lines that the other half exceeds, never a
// failing one) and whether a printed line fails.
struct Lokalbefund {
    Lokaltabelle T{};
    std::array<float, 4> grenze{};
    std::array<bool, 3> hälfte{};                   // index 1, 2
    std::array<std::array<bool, 4>, 3> gedruckt{};  // [half][point]
    bool versagt = false;
};
Lokalbefund lokalbefund1(const Lokalspannungswerte& w, bool nurMax);

}  // namespace torvel::project
