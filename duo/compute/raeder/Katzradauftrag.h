#pragma once
// What the trolley-wheel calculation reads before it computes: its preconditions and its
// inputs from the project files and the database records. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/ermuedung/Ermuedung.h"
#include "duo/compute/raeder/Katzradrechnung.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Nachschlagen.h"

namespace torvel::duo {

using project::Katzradhalt;
using project::katzradvoraussetzung;

struct Katzradauftrag {
    std::filesystem::path pathakt, pathtext;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float span = 0;
    Basiswerte basis;
    bool prozent = false;
    std::array<std::vector<project::Fahrtwerte>, 6> fahrten;
    float ADKrRad3 = 1;
    std::string heute;  // today's date, dd.mm.yyyy, for a girder file that has none
};

// The inputs, or message 21 for a missing end-carriage record or drive file (a missing
// trolley record or girder file stops it without one). The crane data, the trolley records and
// the girder are taken from dateien, read once for the project and the trolley folder of db.
struct Katzradlesung {
    std::optional<Katzradeingaben> eingaben;
    int16_t meldung = 0;
};
Katzradlesung katzradeingaben(const Katzradauftrag& a, const Datenbankordner& db,
                              const Berichtsdateien& dateien);

}  // namespace torvel::duo
