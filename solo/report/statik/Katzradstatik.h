#pragma once
// The static proof of the trolley wheels of a single-girder crane, one section of the static
// chapter: the proof computed (solo/compute/raeder/Katzradstatikrechnung.h) and printed per
// trolley, its table of basic wheel forces and the combinations of groups A, B and C with their
// check against the design contact force on the girder flange or the angle trolley's rail.
#include <filesystem>
#include <optional>

#include "solo/compute/raeder/Raeder.h"
#include "solo/report/statik/Kranradstatik.h"

namespace torvel::solo::statik {

// Prints the section; without w the heading and message 21.
void katzradstatikausgabe(const Katzradstatikeingaben& e, const std::optional<Katzradwerte>& w,
                          Radnachweisziel& ziel);

// The proof of gelesen's project.
void Katzradstatik(const Datenbankpfade& db, const std::filesystem::path& pathdbmaterial,
                   const Katzradstatikeingaben& e, Radnachweisziel& ziel,
                   const Berichtsdateien& gelesen);

}  // namespace torvel::solo::statik
