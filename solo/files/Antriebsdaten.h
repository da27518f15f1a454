#pragma once
// The drives and buffers of a single-girder project as the proofs take them: the values of
// the project's Antriebsdaten, the buffer and drive masses added to the crane's mass and
// its wheel loads, and the accelerations derived from them. Plain C++.
#include <cstdint>
#include <filesystem>

#include "core/FileBytes.h"
#include "project/files/Antriebsleser.h"
#include "solo/files/Kranradlasten.h"

namespace torvel::solo {

// gesamtmasse and the row 0 of kranradlast (kN) are added to: four crane buffers, two
// trolley buffers per trolley, two drives (four with arrangement 0; arrangement 1 loads
// wheels 1 and 3, 2 wheels 2 and 4). fall 0 derives the accelerations read as 0,
// beschleunigung and notverz from gesamtmasse + gesamtlastmasse. False for a missing or
// short file or a value that is no number (nothing added), or a mass of 0 to divide by
// (the masses and loads added, the derivations before it kept). A file that is not a regular
// file counts as missing before its bytes are taken.
bool antriebslesen(const std::filesystem::path& filename, int16_t anzahlkatzen, float& gesamtmasse,
                   float gesamtlastmasse, Kranradlasten& kranradlast, int16_t fall,
                   project::Antriebswerte& w, const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::solo
