#pragma once
// Crane runway loads to EN 15011 of the double-girder crane: the wheel loads of every wheel
// with the trolley train against either end, the lateral forces of the drives, buffer and
// skewing forces, and the chapter "Kranbahnbelastung" that prints them on the report's output
// object. The values handed on are in duo/compute/Kranbahnwerte.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/FileBytes.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"

namespace torvel::duo {

struct Berichtszustand;

// The chapter and its compute-only mode (fall 2: the same values, nothing drawn, the output
// object left as it was). A missing input file gives message 21 and ok false.
void Kranbahnlasten(Berichtszustand& z, bool& ok, int16_t fall, Kranbahnwerte& w);

// The area A of the end strut: item 8 of the project's Endstab; 0 when the file is missing or
// holds fewer items. bytes: how the file is read.
float endstabfläche(const std::filesystem::path& pathakt,
                    const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::duo
