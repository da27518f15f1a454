#pragma once
// What the table files of the database share: the safe rewrite, the trailer, the
// factory copy and the reading of number texts.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// Where a table file stops making sense: the file and the number of the record (from 1)
// whose lines do not fit. The records before it were read; a save to the table is refused.
struct Tabellenschaden {
    std::filesystem::path datei;
    int satz = 0;
    bool operator==(const Tabellenschaden&) const = default;
};

// Where a damaged table stops, as every report of the damage names it: the file, then on a
// line of its own the word for a record and the record's number ("Datensatz 3").
std::string schadenstelle(const Tabellenschaden& schaden, const std::string& satzwort);

// The lines of a table file, each split into its fields as the sequential reader splits
// them. A line whose quotes do not pair up has no fields. nullopt when the file cannot be
// read.
using Tabellenzeile = std::vector<std::string>;
Tabellenzeile zeilenfelder(const std::string& zeile);
std::optional<std::vector<Tabellenzeile>> tabellenzeilen(const std::filesystem::path& datei);

// A number field: "," or "." as decimal point, blanks around it ignored. nullopt for an
// empty field, for no number and for a value beyond single precision.
std::optional<float> feldzahl(const std::string& feld);
// A number field that may be empty (then 0).
std::optional<float> feldzahlOderLeer(const std::string& feld);
// A count field: digits only (blanks around them ignored), at most max.
std::optional<int> feldanzahl(const std::string& feld, int max);

// Number of a stored or typed number text, with "." or "," as decimal separator and
// blanks ignored; 0 for a text that is not a number.
float zahlwert(const std::string& text);

}  // namespace torvel::database
