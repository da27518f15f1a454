#pragma once
// The static proof of the crane wheels and guide rollers of a single-girder crane, one section
// of the static chapter: the contact forces read, the proof computed by
// solo/compute/Kranradstatikrechnung and printed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "project/compute/Radkombinationen.h"
#include "project/report/Berichtslauf.h"
#include "solo/compute/Kranbahnrechnung.h"
#include "solo/compute/Kranradstatikrechnung.h"

namespace torvel::solo::statik {

// From the crane data, the end-carriage record and the project's Kranrad. Nothing when a file
// or the record is missing or the wheel block cannot be read whole.
std::optional<Kranradwiderstand> kranradwiderstandlesen(const Datenbankpfade& db,
                                                        const std::filesystem::path& pathakt,
                                                        int16_t krantyp);

// The crane wheels' contact values of the fatigue chapter from the same files. Nothing when
// a file or the record is missing, the wheel block cannot be read or the skew reference
// length is 0.
std::optional<Kranradkontakt> kranradkontaktlesen(const Datenbankpfade& db,
                                                  const std::filesystem::path& pathakt,
                                                  int16_t krantyp);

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
