#pragma once
// The crane wheels' rail and guide data of a single-girder project, read with the crane type
// of its base data.
#include <filesystem>
#include <string>

#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

// Reads Krandaten, Basisdaten (from the report run's read when given) and the end-carriage
// record ktname into w. False when a file or the record is missing or short; what was read
// stays in w.
bool Dsglesen(const Datenbankpfade& db, const std::filesystem::path& pathakt,
              const std::string& ktname, Dsgwerte& w, const Berichtsdateien* gelesen = nullptr);

}  // namespace torvel::solo
