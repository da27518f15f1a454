#pragma once
// Steel grades of the database: the file Werkstoffdaten in Material and the
// rewrite that saves or deletes one grade.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/Nachsatz.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

// Thickness limit, fu, fy as texts with "." as decimal separator.
using Festigkeitszeile = std::array<std::string, 3>;

struct Stahlsorte {
    std::string name;
    std::string norm;
    std::vector<Festigkeitszeile> zeilen;
};

struct Werkstofftabelle {
    std::vector<Stahlsorte> sorten;
    std::optional<Nachsatz> nachsatz;        // absent in a file the editor created anew
    std::optional<Tabellenschaden> schaden;  // the grades before it were read
};

// The editor's grid holds ten value rows.
inline constexpr int werkstoffzeilenMax = 10;

// Sort key of a name or norm: blanks removed, upper case.
std::string werkstoffschlüssel(const std::string& text);
// Order of the file: norm first, then name, each by its key, byte by byte.
bool sortiertVor(const Stahlsorte& a, const Stahlsorte& b);

// Reads the grades. A header that is not name, norm and a count, a count beyond the
// lines that follow, or a row that is not three numbers or empty values is damage: the
// grades before it are kept and the damage is reported. nullopt when the file cannot be
// opened.
std::optional<Werkstofftabelle> leseWerkstoffdaten(const std::filesystem::path& datei);
// Reads the grades field after field, line ends aside: a name, a norm, a count and three
// texts a row, as stored, neither checked nor damage reported. Reading ends at a count that
// is no number from 0 to 32767 (decimals rounded, an empty field 0), as at the trailer, and
// before a grade whose rows the file does not hold. nullopt when the file cannot be opened.
std::optional<std::vector<Stahlsorte>> leseWerkstofffolge(const std::filesystem::path& datei);
// Writes through a temporary file renamed over the target; false leaves the old file.
bool schreibeWerkstoffdaten(const std::filesystem::path& datei, const Werkstofftabelle& tabelle);

// Copies the factory file over a missing Werkstoffdaten. False when both are missing.
bool werkstoffdatenBereitstellen(const std::filesystem::path& material);

// The rewrite of a save: the edited grade replaces the grade of the same name and norm
// in its place, or a new grade goes before the first grade whose key sorts after it.
Werkstofftabelle werkstoffEinsetzen(const Werkstofftabelle& alt, const Stahlsorte& bearbeitet,
                                    const Nachsatz& nachsatz);
// The rewrite of a delete: every grade of that name and norm goes.
Werkstofftabelle werkstoffEntfernen(const Werkstofftabelle& alt, const std::string& name,
                                    const std::string& norm, const Nachsatz& nachsatz);

// Saves or deletes one grade in the file. A missing file is created with the saved grade
// alone and without trailer; a delete then writes nothing. False when the rewrite failed
// or the file is damaged, which leaves the old file.
enum class Dateimodus { speichern, löschen };
bool werkstoffdateischreiben(const std::filesystem::path& datei, Dateimodus modus,
                             const Stahlsorte& sorte, const Nachsatz& nachsatz);

// Outcome of preparing the strength rows of the grid for a save.
enum class Zeilenbefund {
    gültig,
    ersteDickeFehlt,  // message 18
    gleicheDicken,    // message 19
};

// Prepares grid rows 1 to 10 (index 0 to 9) for a save: marks rows with any text,
// closes gaps, turns "," into ".", orders by thickness limit and checks. The rows keep
// the prepared state also when the check fails; n is the number of marked rows.
Zeilenbefund festigkeitszeilenVorbereiten(std::array<Festigkeitszeile, werkstoffzeilenMax>& zeilen,
                                          int& n);

// Norm as the editor leaves it: "en10025-2" becomes "EN 10025-2".
std::string normNormalisieren(const std::string& norm);

}  // namespace torvel::database
