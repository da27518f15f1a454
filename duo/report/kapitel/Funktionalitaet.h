#pragma once
// What the functionality chapter takes from the project's drive file.
#include <cstdint>
#include <filesystem>

#include "duo/files/Berichtsdateien.h"

namespace torvel::duo::bericht {

struct Antriebswahl {
    int16_t lastführung = 0;
    bool satzB = false;  // drive-kind code 1
};

// Load guidance and drive kind of the project's drive file; both unset unless the file holds
// both as numbers.
Antriebswahl antriebswahl(const std::filesystem::path& pathakt,
                          const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::duo::bericht
