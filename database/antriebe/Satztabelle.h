#pragma once
// Tables of records of a fixed number of lines, one value a line, in the order the
// records were written: the drive and buffer tables of Material. The first line of a
// record is its name, stored with every "," as "??".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::database {

// The value a line holds, read by the list-input rules: leading blanks dropped, a comma
// ends the value, a quoted text taken without its quotes.
std::string zeilenwert(const std::string& zeile);

// The whole number a value holds (rounded half away from zero); 0 for no number.
int ganzzahl(const std::string& wert);

// Values of all records in file order; the last one is short when the file ends inside
// it. nullopt when the file cannot be read.
std::optional<std::vector<std::vector<std::string>>> satzwerte(const std::filesystem::path& datei,
                                                               int zeilenJeSatz);

// Names of the records in file order, "??" read as ","; a record cut short is listed
// too. Empty when the file is missing.
std::vector<std::string> satznamen(const std::filesystem::path& datei, int zeilenJeSatz);

// Values of the first record of that name; a record cut short gives the values read.
// nullopt when the file is missing or has no record of that name.
std::optional<std::vector<std::string>> satzlesen(const std::filesystem::path& datei,
                                                  int zeilenJeSatz, const std::string& name);

// Rewrites the table without every record of the name ersetzt (when given) and appends
// the new record (when given, its values as they are to stand in the file). Written
// through a temporary file renamed over the table, so a failure leaves the old table
// whole. A record cut short at the end of the file keeps its lines, filled up with empty
// ones. False when the table cannot be read or written.
bool satztabelleschreiben(const std::filesystem::path& datei, int zeilenJeSatz,
                          const std::optional<std::string>& ersetzt,
                          const std::vector<std::string>* neu);

}  // namespace torvel::database
