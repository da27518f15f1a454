#pragma once
// The weld-detail table of a project as its fatigue page loads it: the project's own file,
// else the default of the rules folder of its crane family. Plain C++.
#include <array>
#include <filesystem>
#include <string>

#include "rules/Nahtdaten.h"

namespace torvel::project {

struct Nahtdatenladung {
    std::string text0, Text1;  // editor and date lines
    rules::Nahttabelle tabelle{};
    std::array<std::string, 3> sm{"0.002", "0.002", "0.002"};  // shown texts
    std::array<float, 3> swert{0.002f, 0.002f, 0.002f};
    std::filesystem::path quelle;  // the file read, empty when none exists
    // The default of the rules folder was the source (or was to be): the project copy is
    // to be written.
    bool projektkopieschreiben = false;
};

// kopie: a default read (or none at all) asks for the project copy.
Nahtdatenladung nahtdatenladen(const std::filesystem::path& pathakt,
                               const std::filesystem::path& regelordner, bool kopie);

}  // namespace torvel::project
