#pragma once
// The static proof of a girder's connection to its two end carriages: per girder end the
// basic internal forces at the connection and, for every load combination of groups A, B and
// C, the design row with the bolt checks and the checks at the ten points of the welded
// connection section. Plain C++; the static chapter prints from the result.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/anschluss/Schraubenrechnung.h"
#include "duo/compute/kopftraegerpuffer/Kopftraegerpuffer.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/statik/Statik.h"
#include "project/compute/Anschlusszeilenbefund.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Statikeingaben.h"

namespace torvel::duo::statik {

// The crane's skewing forces with their moment row, from the chapter data and the run's mean
// crane wheel loads; the end-carriage proof takes the same table.
Schräglauftabelle statikschräglauf(const Statikdaten& d, const Statikrechnung& r);

// One pass of a combination slot: the row it proves, what its label and legend show and the
// row's checks (bolts for variants other than 4; the weld points for other connection types
// than 1 unless the weld proof is left out).
struct Anschlussdurchgang : project::Anschlusszeilenbefund {
    int16_t gruppe = 0, nummer = 0;
    int zeile = zeile14;
    bool zweiter = false;   // the slot's second pass
    bool anfahren = false;  // groups A and B: the label names the starting acceleration
    // The legend's buffer factor φ7 and accelerations, signed by the pass's direction.
    float fi7 = 0, accA = 0, accB = 0, accprobe = 0;
    Anschlusstafel T;  // the connection table with the slot's rows 14 and 15
};

struct Anschlussende {
    // False without the frame results, or with a span of 0: nothing is proved.
    bool berechnet = false;
    Anschlusstafel T;                            // the basic rows 1..19
    std::vector<Anschlussdurchgang> durchgänge;  // in the order proved
    // Not computed, or a pass fails its bolts or welds.
    bool versagt() const;
};

struct Anschlussbeweis {
    Kopfträgerpuffer puffer;
    std::array<Anschlussende, 3> enden;  // girder end 1 and 2
};

// The proof of girder `brücke` (1 or 2) with its connection values, its bolts' results and
// the weld group of its connection section (a group without a valid table fails every
// point); krantyp and v2025 as the report run has them. A bridge other than 1 or 2 proves no
// end.
Anschlussbeweis anschlussbeweis(const Statikdaten& d, const Statikrechnung& r, int16_t brücke,
                                const project::Anschlusswerte& anschluss,
                                const Schraubennachweisergebnis& schrauben,
                                const project::Nahtgruppe& naht, core::Krantyp krantyp, bool v2025);

}  // namespace torvel::duo::statik
