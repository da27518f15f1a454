#pragma once
// The trolley slots of the crane data as the proofs of both programs take them. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "project/files/Krandatenfolge.h"

namespace torvel::project {

// The named trolleys in slot order, closed up over empty slots ("0" after them), each with
// its direction 1 ("+ Y") or 2 ("- Y") where a flag is set; a direction left unset keeps
// what it held. False when a named trolley has no record in katzordner (or its name is no
// record name): the trolleys up to it stay, its direction unset.
bool katzenplätzelesen(Krandatenwerte& f, const std::vector<std::string>& katzen,
                       const std::filesystem::path& katzordner, int16_t& anzahl,
                       std::array<std::string, 3>& namen, std::array<int16_t, 3>& richtung);

}  // namespace torvel::project
