#pragma once
// What the transport chapter and the functionality chapter take from the project's strut
// files Endstab and Koppel: items counted in file order, numbers by the field rules. An item
// missing or unreadable up to the last one taken gives nothing, damage after it does not; a
// missing file gives what an unreadable one gives. Plain C++.
#include <filesystem>
#include <optional>

#include "core/FileBytes.h"

namespace torvel::duo::bericht {

// bytes: how the files are read.
// Half the steel mass of the end strut over the trolley gauge [kg]; 0 without its area.
float endstabhälfte(const std::filesystem::path& pathakt, float katzspur,
                    const core::Bytequelle& bytes = core::readFileBytes);

struct Koppelwerte {
    float lk = 0, mk = 0;  // length [mm] and mass [kg] of one coupling
};
// Zeros without the coupling's length or area.
Koppelwerte koppel(const std::filesystem::path& pathakt,
                   const core::Bytequelle& bytes = core::readFileBytes);

struct Endstabmaße {
    float hs = 0, bs = 0, As = 0;  // height, width, area
};
// Nothing without all three.
std::optional<Endstabmaße> endstabmaße(const std::filesystem::path& pathakt,
                                       const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::duo::bericht
