#pragma once
// The data sheets of the report's chapter "Katzdaten", one per trolley, on the current output
// object with the database editor's print texts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "project/files/Krandatenfolge.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::solo {

// The record name in a database folder, matched regardless of case; nothing when it is
// missing or not one path component.
std::optional<std::filesystem::path> berichtsatz(const std::filesystem::path& ordner,
                                                 const std::string& name);

// The sheet of trolley kname in slot katzindex (0 to 2) with its direction in the crane:
// EKatze for crane types 0 and 2, WKatze with the height H from Girder for type 1. A record
// or girder file that cannot be read, or a name that is not one path component, ends the
// sheet with "Printererror"; the report goes on. fall0 0 sets z.projektname to the editor
// and datum for the footer. The record's bytes from bytes, Girder's from girder.
void ekatzdatenausgabe(project::Projektzustand& z, int16_t fall0, const std::string& kname,
                       int16_t katzindex, int16_t richtung, const std::string& datum = {},
                       const core::Bytequelle& bytes = core::readFileBytes,
                       const core::Bytequelle& girder = core::readFileBytes);

}  // namespace torvel::solo
