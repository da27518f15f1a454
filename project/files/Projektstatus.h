#pragma once
// The status vector file fertig (one flag a line, -1 True, 0 False), the project log
// <project>.log and the user's work folder of a project program.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

// How a flag is stored: -1/0 (TorvelDuo) or #TRUE#/#FALSE# (TorvelSolo).
enum class Fertigform { zahl, wahrheit };

// The flags read in order. Nothing when the file is missing; a short or damaged file gives
// the flags read before the first entry that is no integer (the rest are absent).
std::optional<std::vector<bool>> fertiglesen(const std::filesystem::path& datei, std::size_t anzahl,
                                             Fertigform form = Fertigform::zahl);

// Rewrites the file whole through a temporary file; false (old file kept) on failure.
bool fertigschreiben(const std::filesystem::path& datei, const std::vector<bool>& flags,
                     Fertigform form = Fertigform::zahl);

// The log line: one quoted text of the tab caption, the user with every "," as a blank,
// and the date, each separated by one blank.
std::string protokolltext(const std::string& caption, const std::string& bearbeiter,
                          const std::string& datum);
// Appends the line to the log, creating it; false when it cannot be written.
bool protokollanhängen(const std::filesystem::path& logdatei, const std::string& caption,
                       const std::string& bearbeiter, const std::string& datum);

// The work folder <data>/<user> when the user name is one path component; nothing else.
std::optional<std::filesystem::path> arbeitsordner(const std::filesystem::path& path0,
                                                   const std::string& bearbeiter);
// Deletes the work folder with its content; errors are ignored. A user name that is not
// one path component leaves every folder in place.
void arbeitsordnerlöschen(const std::filesystem::path& path0, const std::string& bearbeiter);

}  // namespace torvel::project
