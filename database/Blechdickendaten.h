#pragma once
// Plate thickness lists: per thickness the offered steel grades with cost and plate
// format, in the file Blechdickendaten of Material.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/Nachsatz.h"
#include "database/Werkstoffdaten.h"

namespace torvel::database {

struct Blechangebot {
    std::string stahl;  // grade key: name, ",", norm, without blanks
    float kosten = 0;
    float breite = 0;  // max. width
    float länge = 0;   // max. length
};

struct Blechdicke {
    float dicke = 0;
    std::string dickentext;  // as stored; the printout shows it
    std::vector<Blechangebot> angebote;
};

struct Blechtabelle {
    std::vector<Blechdicke> dicken;
    std::optional<Nachsatz> nachsatz;
    std::optional<Tabellenschaden> schaden;  // the records before it were read
};

// Reads the records. A header that is not a thickness and a count, a count beyond the
// lines that follow, or a row that is not a key and three numbers is damage: the records
// before it are kept and the damage is reported. nullopt when the file cannot be opened.
std::optional<Blechtabelle> leseBlechdickendaten(const std::filesystem::path& datei);
bool schreibeBlechdickendaten(const std::filesystem::path& datei, const Blechtabelle& tabelle);
bool blechdickendatenBereitstellen(const std::filesystem::path& material);

// Grade key of a plate offer: "S235JR" and "EN 10025-2" give "S235JR,EN10025-2".
std::string stahlschlüssel(const std::string& name, const std::string& norm);

// Entry of the thickness list: the shortest form of the thickness, padded so that the
// entries line up.
std::string blechlistentext(const Blechdicke& dicke);
// Shortest decimal text of a single with "." as separator.
std::string kurzzahl(float wert);

// One grid row of the plate editor: grade (name " , " norm), cost, max. width, max.
// length; the value cells with the decimal comma.
using Angebotszeile = std::array<std::string, 4>;

// The grade rows of the grid: one per grade whose name or norm differs from the
// previous grade's, values empty.
std::vector<Angebotszeile> stahlzeilen(const Werkstofftabelle& werkstoffe);

// Click on the grade cell of row i: adds an empty row of that grade right below.
// False (message 16) when the row has neither max. width nor max. length.
bool angebotszeileEinfügen(std::vector<Angebotszeile>& zeilen, std::size_t i);

// Loads a stored record into the grade rows; repeated offers of one grade get rows of
// their own below it, offers of grades no longer listed are left out.
void blechdickeLaden(std::vector<Angebotszeile>& zeilen, const Blechdicke& dicke);

// Orders the offers of each grade by max. width; a zero width blocks the ordering.
void angeboteOrdnen(std::vector<Angebotszeile>& zeilen);

// The record of thickness T from the grid: every row with a value.
Blechdicke blechdickeAusZeilen(float dicke, const std::vector<Angebotszeile>& zeilen);

// The rewrite of a save: the record replaces the one of equal thickness or goes in its
// sorted place; a new record of thickness 0 or less is not written.
Blechtabelle blechdickeEinsetzen(const Blechtabelle& alt, const Blechdicke& bearbeitet,
                                 const Nachsatz& nachsatz);
Blechtabelle blechdickeEntfernen(const Blechtabelle& alt, float dicke, const Nachsatz& nachsatz);

// Saves the record or deletes the thickness in the file; a missing file is created.
// False when the rewrite failed or the file is damaged, which leaves the old file.
bool blechdateischreiben(const std::filesystem::path& datei, Dateimodus modus,
                         const Blechdicke& dicke, const Nachsatz& nachsatz);

}  // namespace torvel::database
