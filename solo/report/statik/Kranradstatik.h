#pragma once
// The static proof of the crane wheels and guide rollers of a single-girder crane, one section
// of the static chapter: the proof computed by solo/compute/raeder/Kranradstatikrechnung and
// printed.
#include <array>
#include <cstdint>

#include "project/compute/Radkombinationen.h"
#include "project/report/Berichtslauf.h"
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/compute/raeder/Raeder.h"

namespace torvel::solo::statik {

// Where the section goes: the run's failure list and contents.
struct Radnachweisziel {
    project::Berichtslauf* lauf = nullptr;
    int16_t deltasumme = 0;             // in and out: the contents counter
    bool nachweisnichterfüllt = false;  // out
};

// Computes the proof for the basic forces t and prints the section on the current output
// object.
void kranradausgabe(const Kranradstatikeingaben& e, const Kranbahnergebnis& b,
                    const Kranradwiderstand& w, project::Radkrafttafel& t, Radnachweisziel& ziel);

// The whole proof: contact forces, silent runway loads, basic forces, printout. fi2 and fi3
// come back from the runway loads. Missing data or a zero divisor print the heading, the
// reason in red and one failure line; nothing is proved then.
void Kranradstatik(const Kranbahnauftrag& a, Kranradstatikeingaben& e, Radnachweisziel& ziel,
                   std::array<float, 3>& fi2, std::array<float, 3>& fi3);

}  // namespace torvel::solo::statik
