#pragma once
// What the table files of the database share: the safe rewrite, the trailer, the
// factory copy and the reading of number texts.
#include <filesystem>
#include <functional>
#include <string>

#include "database/Nachsatz.h"

namespace torvel::core {
class SeqWriter;
}

namespace torvel::database {

// Writes the table through a temporary file beside it that is renamed over it at the
// end, so a failure at any point leaves the old file whole. False on any failure.
bool schreibeTabelle(const std::filesystem::path& datei,
                     const std::function<void(core::SeqWriter&)>& inhalt);

void schreibeNachsatz(core::SeqWriter& schreiber, const Nachsatz& nachsatz);

// Copies the factory file over a missing table. False when both are missing or the
// copy fails.
bool fabrikdateiBereitstellen(const std::filesystem::path& datei,
                              const std::filesystem::path& fabrikdatei);

// Number of a stored or typed number text, with "." or "," as decimal separator and
// blanks ignored; 0 for a text that is not a number.
float zahlwert(const std::string& text);

}  // namespace torvel::database
