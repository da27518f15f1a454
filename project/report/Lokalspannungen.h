#pragma once
// Local stresses of the flange that carries the trolley wheels, added to the girder's global
// stresses, and their proof lines at the flange points 0 to 3 of both flange halves, as both
// project programs print them.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/Fenster.h"
#include "project/report/Spannungsnachweise.h"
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
    int16_t qtyp = 0;                      // section code of the girder under proof
    int fehlereintrag = 367;               // print text of the failure-list entry
};

// T[h][p] of flange half h = 1, 2 (row 0 unused) at point p = 0..3: points 0 and 1 von Mises
// stresses, point 2 the edge's normal stress, point 3 the web's vertical stress.
using Lokaltabelle = std::array<std::array<float, 4>, 3>;
Lokaltabelle lokalspannungenrechnen(const Lokalspannungswerte& w);

// The proof lines of both flange halves; "Nur  Max" leaves out a half's lines that the other
// half exceeds, never a failing one. One failure entry per call.
void lokalspannungausgabe1(const Lokalspannungswerte& w, Berichtsziel& ziel);

// √(σx² + σy² − σx σy).
float lokalvergleich(double sx, double sy);
// The line of point p = 0..3 (text 54, the label, the value at 108, the comparison at 113),
// point 2 compared by its magnitude; a limit of 0 or less or a value that is not finite fails
// with text 399. beschriftung replaces the point's usual label. False when the line fails.
bool lokalpunktzeile(int p, float t, float grenze, const char* beschriftung = nullptr);
// The page-break test before a point line.
void lokalumbruch();

// The range messages of the box flange's formulas, joined in one information box of 5 lines;
// nothing without a message.
void flanschmeldungenzeigen(const std::vector<int16_t>& meldungen, common::Infofenster& fenster);

}  // namespace torvel::project
