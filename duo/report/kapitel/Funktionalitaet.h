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
// both as numbers. dateien: the report run's read of the file (none: read here).
Antriebswahl antriebswahl(const std::filesystem::path& pathakt,
                          const Berichtsdateien* dateien = nullptr);

}  // namespace torvel::duo::bericht
