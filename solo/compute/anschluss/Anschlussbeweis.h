#pragma once
// The proof of the girder-to-end-carriage connection for both end carriages: the connection
// forces from each end-carriage table and, for every load combination built, the design row
// with the bolt checks and the checks at the ten points of the welded girder end. Plain C++;
// the static chapter prints from the result.
#include <array>
#include <cstdint>
#include <vector>

#include "project/compute/Anschlusszeilenbefund.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/anschluss/Anschlussvorbereitung.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

// Rows 1 to 13 and the other guiding role's skewing row 17 of the connection table C from the
// end-carriage table S of end carriage kt; rows 0, 14 to 16 are not touched.
void anschlusskräfte(const Schnittkrafttabelle& S, int16_t kt, const Anschlusshebel& h,
                     Schnittkrafttabelle& C);

// What the proof reads besides the fixed data, by the set-up's names.
struct Anschlussnachweisdaten : Anschlussgrundwerte {
    // Weld stresses per unit force of component j at point i, [i][j], i = 1..10, j = 1..6;
    // not gültig: no weld line can pass.
    std::array<std::array<float, 7>, 11> nahtspannung{};
    bool nahtspannunggültig = false;
    float fy12 = 0, fy10 = 0, fy8 = 0;
    // Trolley positions for the section heads.
    int16_t anzahlkatzen = 1;
    Radorte radort = {};
    int16_t führung = 0;
};

// One load combination built and proved: its design row with the bolt and weld checks (a
// bolted connection, kind other than 4, proves its bolts where the pattern has factor tables;
// a welded girder end, ktanschluss other than 1, its weld points unless the weld proof is left
// out).
struct Anschlusskombination : project::Anschlusszeilenbefund {
    // The loop's state after building it: group, running number, row proved, direction
    // factor and the accelerations and factors its label and legend show.
    Kombinationszustand z;
    Schnittkrafttabelle C;  // the connection table with the combination in rows 15 and 16
};

struct Anschlussende {
    Schnittkrafttabelle C;            // the basic load cases (rows 1..13) the section lists
    std::array<int16_t, 4> anzahl{};  // running numbers of groups 1..3
    std::vector<Anschlusskombination> kombinationen;  // in the order built
    // A combination fails its bolts or welds.
    bool versagt() const;
};

// Both end carriages (index 1, 2) from sgr1 and sgr2, whatever the end-carriage choice. C is
// the connection table the proof works in: its rows 0 and 14 go into the combinations as
// given; it is left as the last combination leaves it. With sgr1fern and sgr2fern (the
// tables with the trolleys at the far end) B5 is proved with the trolleys at either end.
struct Anschlussbeweis {
    std::array<Anschlussende, 3> enden;
};
Anschlussbeweis anschlussbeweis(const Anschlussnachweisdaten& d, const Anschlussvorbereitung& v,
                                const Kombinationswerte& w, const Schnittkrafttabelle& sgr1,
                                const Schnittkrafttabelle& sgr2, Schnittkrafttabelle& C,
                                const Schnittkrafttabelle* sgr1fern = nullptr,
                                const Schnittkrafttabelle* sgr2fern = nullptr);

}  // namespace torvel::solo::statik
