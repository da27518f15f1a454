#pragma once
// The section-engine runs of the end-carriage saves: the order written into the user's
// work folder, TORVELCALC started hidden in exefiles, the wait for its order to
// disappear, and the record written only from a complete output.
#include <filesystem>

#include "common/Motorlauf.h"
#include "database/kopftraeger/Kopftrsaetze.h"

namespace torvel::database {

using common::Motorlauf;
using common::Motorordner;

// The three saves. Each writes the record only after a complete run and returns false
// when the run failed (the caller shows message 30); an older record stays as it was.
bool kastenspeichern(const Motorordner& ordner, const Kastenkopftr& k,
                     const std::filesystem::path& satzdatei);
bool hprofspeichern(const Motorordner& ordner, const Hprofkopftr& k,
                    const std::filesystem::path& satzdatei);
bool hängespeichern(const Motorordner& ordner, const Hängekopftr& k, const Profilwerte& profilwerte,
                    const std::filesystem::path& satzdatei);

}  // namespace torvel::database
