#pragma once
// The crane wheels' rail and guide data of a single-girder project, read with the crane type
// of its base data.
#include <filesystem>
#include <string>

#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

// The crane data, the base data and the end-carriage record ktname of the project's files
// into w. False when a file or the record is missing or short; what was read stays in w.
bool Dsglesen(const Datenbankpfade& db, const Berichtsdateien& dateien, const std::string& ktname,
              Dsgwerte& w);

}  // namespace torvel::solo
