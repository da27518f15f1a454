#pragma once
// The trolleys of the crane data as the proofs take them: geometry, masses, dynamic
// factors and wheel loads of each database record, placed on the bridge against the left
// end stop, the right end stop and with their resultant at mid-span. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Nachschlagen.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo {

using project::Katzwerte;
using project::Massensummen;

struct Katzgruppe {
    float katzspur = 0;  // of the last trolley read
    std::vector<Katzwerte> katzen;
};

struct Katzauftrag {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    std::vector<std::string> katzname;  // 1 to 3 trolleys
    std::vector<int16_t> katzrichtung;  // 1 as stored, 2 turned end for end
    float span = 0, ktrbreite = 0;
    std::string pufferstoptxt;  // "e1.e2" or one distance for both ends
};

// Reads the database records (never the project copies), as katzsatz gives them of the
// project's files gelesen; nothing when a record is missing or short, the sums then unchanged.
std::optional<Katzgruppe> katzlesen(const Datenbankordner& db, const Katzauftrag& auftrag,
                                    Massensummen& summen, const Berichtsdateien& gelesen);

}  // namespace torvel::duo
