#pragma once
// The optimiser's material file regelWstwerte<n>.dat: per chosen steel and plate thickness
// its yield strength, width limit and cost factor, from the database's steel grades and
// plate list; and the two look-ups of a rolled profile's steel. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/Regelausdruck.h"

namespace torvel::database {
struct Werkstofftabelle;
struct Blechtabelle;
}  // namespace torvel::database

namespace torvel::project {

// One line of the material file.
struct Werkstoffzeile {
    int32_t dicke = 0;
    float fy = 0;
    float breite = 0;  // width limit, 0 for none
    float kosten = 0;  // cost factor
    bool operator==(const Werkstoffzeile&) const = default;
};

// A chosen steel (the entry text of its list) and its lines; none when the grade list does
// not hold it.
struct Stahlwerte {
    std::string name;
    std::vector<Werkstoffzeile> zeilen;
};

// The lines of each chosen steel of one material list for the plates from `kleinste` to
// `größte`. Each plate takes the thickness band that holds it (a plate at a band's limit
// the next band). A line's cost factor is the plate's price over the lowest price of the plate
// list, so the optimisers weigh every plate in tonnes of the cheapest steel whatever currency
// the list prices in, as the stiffener and diaphragm shares are. A refusal names its message:
// a steel without a plate that has a cost factor, a plate beyond the steel's last band.
std::optional<rules::Meldung> werkstoffwertespeichern(const database::Werkstofftabelle& werkstoffe,
                                                      const database::Blechtabelle& bleche,
                                                      const std::vector<std::string>& auswahl,
                                                      float kleinste, float größte,
                                                      std::vector<Stahlwerte>& stähle);

// Writes the lines of the steels in order through a temporary file; false leaves the old
// file.
bool schreibeWerkstoffwerte(const std::filesystem::path& datei,
                            const std::vector<std::vector<Stahlwerte>>& listen);

// fy of the steel at thickness t: the first band whose limit reaches t, else the last.
// False and `fy` unchanged when the grade list does not hold the steel.
bool streckgrenzesuchen(const database::Werkstofftabelle& werkstoffe, const std::string& stahl,
                        float t, float& fy);
// streckgrenzesuchen on the material table file: the proofs' look-up of a plate's or weld's
// fy. False and `fy` unchanged when the file cannot be read or holds no such steel; a damaged
// table is searched up to its damage.
bool werkstoffwertsuchen(const std::filesystem::path& tabelle, const std::string& stahl, float t,
                         float& fy);
// The cost factor of the steel in the plate record of thickness t (or of thickness 0); the
// last such row counts. False and `wert` unchanged when there is none.
bool blechwertsuchen(const database::Blechtabelle& bleche, const std::string& stahl, float t,
                     float& wert);

}  // namespace torvel::project
