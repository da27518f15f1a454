#pragma once
// The trolley-wheel calculation: every trolley runs the working cycles of the stress history
// wheel revolution by wheel revolution, and the wheel loads to the power 10/3 give the
// stress-history parameter sc of each trolley's wheels and of the trolley rail. Plain C++ in
// the order of its stages: equivalent loads and cycle totals, wheel-load tables, passes,
// results.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Katzfahrt.h"
#include "project/compute/Katzradspektrum.h"
#include "project/compute/Spannungsverlauf.h"

namespace torvel::duo {

// What the calculation takes of one trolley record.
struct Katzradkatze {
    float katzmasse = 0, katzlam = 0, lastwert = 0;  // kg
    float katzL7 = 0, KatzL9 = 0, katzLa = 0;        // heights of dead mass and payload [mm]
    float katzlänge = 0, katzraddm = 0;              // [mm]
    float radort1 = 0, radort2 = 0;                  // the two axles along the girders [mm]
    // R[w][c]: the record's twelve wheel loads, wheel w 1..4 of group c 1..3, in record order.
    std::array<std::array<float, 4>, 5> R{};
};

struct Katzradeingaben {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int anzahlkatzen = 1;
    std::array<Katzradkatze, 3> katzen{};
    float katzspur = 0;
    float span = 0, kQ = 0, tragfähigkeit = 0, kranweg = 0, arbeitsspiele = 0;
    project::Kollektivstufen kollektiv;
    float vmax = 0, vmaxka = 0, acc = 0, accka = 0;  // m/min, m/s²
    bool prozent = false;                            // cycle weights in %, else counts a day
    std::array<std::vector<project::Fahrtwerte>, 6> fahrten;  // "1" ... "1+2+3"
    float ADKrRad3 = 1;  // number of trolley wheels of the page
};

using project::arbeitsspiel;
using project::katzradsc;
using project::Katzradsummen;
using project::katzschienensc;
using project::Passdaten;
using project::Radanteile;
using project::Radlastteile;
using project::Äquivalenttabelle;

// Equivalent payload of trolley t (0..2) in class k: 0 alone, 1 "1+2", 2 "2+3", 3 "1+2+3";
// 0 where the trolley does not work in the class.
Äquivalenttabelle katzlastäquivalent(const Katzradeingaben& e);

// Cycle totals by trolley index (0 to 2 are read).
std::array<float, 6> arbeitsspielsumme(const Katzradeingaben& e);

// The wheel-load parts of trolley t on the double-girder crane.
Radlastteile katzradlastteile(const Katzradeingaben& e, int t);

// The wheel shares of one class with the equivalent payload Qe [kN].
Radanteile katzradanteile(const Katzradkatze& k, const Radlastteile& r, float Qe);

// The two axles' offsets from a working cycle's coordinate in rail points, for trolley t in
// class k.
std::pair<int32_t, int32_t> achsversatz(const Katzradeingaben& e, int t, int k,
                                        float schienenschritt);

// The two axles' offsets from a working cycle's coordinate in rail points, for trolley t in
// class k.
std::pair<int32_t, int32_t> achsversatz(const Katzradeingaben& e, int t, int k,
                                        float schienenschritt);

struct Katzradergebnis {
    std::array<float, 3> sc{};  // trolleys 0 .. anzahlkatzen - 1
    float schiene = 0;
};
Katzradergebnis rechnekatzrad(const Katzradeingaben& e);

// The box text of an sc value: mask "#0.0###0" with "."; the trolleys' lower bound as "0.008".
std::string sctext(float sc);

}  // namespace torvel::duo
