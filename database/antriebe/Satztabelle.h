#pragma once
// Tables of records of a fixed number of lines, one value a line, in the order the
// records were written: the drive and buffer tables of Material. The first line of a
// record is its name, stored with every "," as "??".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/Tabellendatei.h"

namespace torvel::database {

// The value a line holds, read by the list-input rules: leading blanks dropped, a comma
// ends the value, a quoted text taken without its quotes.
std::string zeilenwert(const std::string& zeile);

// The whole number a value holds (rounded half away from zero); 0 for no number, -1, which no
// code or option has, for one beyond any whole number.
int ganzzahl(const std::string& wert);

// A record fits when every line holds one value; a drive or buffer record (15 or 9 lines)
// also needs a name, its option lines as whole numbers in their range and its values as
// numbers or empty. The first record that does not fit, or is cut short, is damage: the
// readers below give the records before it, and a rewrite is refused.
std::optional<Tabellenschaden> satzschaden(const std::filesystem::path& datei, int zeilenJeSatz);

// Values of the records in file order, up to any damage. nullopt when the file cannot be
// read.
std::optional<std::vector<std::vector<std::string>>> satzwerte(const std::filesystem::path& datei,
                                                               int zeilenJeSatz);

// Names of the records in file order, "??" read as ",", up to any damage. Empty when the
// file is missing.
std::vector<std::string> satznamen(const std::filesystem::path& datei, int zeilenJeSatz);

// Values of the first record of that name before any damage. nullopt when the file is
// missing or has no such record.
std::optional<std::vector<std::string>> satzlesen(const std::filesystem::path& datei,
                                                  int zeilenJeSatz, const std::string& name);

// Rewrites the table without every record of the name ersetzt (when given) and appends
// the new record (when given, its values as they are to stand in the file). Written
// through a temporary file renamed over the table, so a failure leaves the old table
// whole. False when the table cannot be read or written or is damaged.
bool satztabelleschreiben(const std::filesystem::path& datei, int zeilenJeSatz,
                          const std::optional<std::string>& ersetzt,
                          const std::vector<std::string>* neu);

}  // namespace torvel::database
