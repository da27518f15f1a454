#pragma once
// Stiffener table: angles and flat bars with a cost figure, in the file Steifendaten
// of Material, ordered by cost.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/Tabellendatei.h"

namespace torvel::database {

struct Steife {
    std::string l1, l2, t, kosten;  // number texts with "."
    std::string anzeige;            // text of the selection list
};

struct Steifentabelle {
    std::string bearbeiter;
    std::string datum;
    std::vector<Steife> steifen;
    std::optional<Tabellenschaden> schaden;  // the records before it were read
};

// Reads header and records, one value a line. A line of more than one value, a record
// cut short, a measure or cost that is no number (or a cost without a key) or a display
// text that is a number is damage: the records before it are kept and the damage is
// reported. nullopt when the file cannot be opened.
std::optional<Steifentabelle> leseSteifendaten(const std::filesystem::path& datei);
bool schreibeSteifendaten(const std::filesystem::path& datei, const Steifentabelle& tabelle);

// Display text: "L1*L2*t" without blanks, two blanks, the cost in parentheses.
std::string steifenanzeige(const std::string& l1, const std::string& l2, const std::string& t,
                           const std::string& kosten);

// Sort key: cost × 100 rounded half to even. nullopt when it leaves the 16-bit range.
std::optional<int16_t> steifenschlüssel(const std::string& kosten);
// Largest cost that still has a key.
inline constexpr float steifenkostenMax = 327.67f;
// Key of a stored record; a hand-edited cost beyond the 16-bit range keeps its order.
// nullopt for a cost whose key leaves the 32-bit range.
std::optional<int32_t> schlüsselwert(const std::string& kosten);
// The key of a record as read (the reader has checked its range).
int32_t gespeicherterSchlüssel(const std::string& kosten);

// L1, L2 and t as the Edit button takes them back from a display text.
struct Steifenmaße {
    std::string l1, l2, t;
};
std::optional<Steifenmaße> anzeigeZerlegen(const std::string& anzeige);

// Outcome of a save.
enum class Steifenspeicherung {
    geschrieben,
    schonVorhanden,  // the display text is listed: nothing written
};

// The save: the record of the selected entry (if any) goes, the new record goes
// before the first record whose key is greater.
Steifenspeicherung steifeEinsetzen(Steifentabelle& tabelle, const Steife& neu,
                                   std::optional<std::size_t> ausgewählt);

// The save and the delete on the file: the table on disk is changed and written with the
// new header through a temporary file. nullopt when the file cannot be read or written
// or is damaged, which leaves it as it was; otherwise the table as written.
struct Steifenkopf {
    std::string bearbeiter;
    std::string datum;
};
std::optional<Steifentabelle> steifeSpeichern(const std::filesystem::path& datei,
                                              const Steifenkopf& kopf, const Steife& neu,
                                              std::optional<std::size_t> ausgewählt,
                                              Steifenspeicherung& ergebnis);
std::optional<Steifentabelle> steifeLöschen(const std::filesystem::path& datei,
                                            const Steifenkopf& kopf, std::size_t index);

}  // namespace torvel::database
