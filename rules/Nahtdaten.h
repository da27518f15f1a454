#pragma once
// The weld-detail table Ermüdungsnahtdaten of a crane family: editor, date, the bounds 30
// and 8, the 240 values of welds 1 to 30 row by row, and the three stress-history
// parameters sm; one value a line, numbers with ".".
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace torvel::rules {

inline constexpr int nahtzeilen = 30;
inline constexpr int nahtspalten = 8;

// Row = weld number, columns 1 Δσc (0: not in the proof list), 2 m, 3 γMf, 4 access and
// 5 hazard position, 6 picture code, 7 detail and 8 condition sub-number; row and column 0
// unused.
using Nahttabelle = std::array<std::array<float, nahtspalten + 1>, nahtzeilen + 1>;

std::filesystem::path nahtdatenpfad(const std::filesystem::path& regelordner);

// Writes through a temporary file that replaces the old one at the end. The editor is
// written with its commas as "??"; an empty sm text as "0". The project programs write the
// values with a sign position (" 71", " 1.15").
bool schreibeNahtdaten(const std::filesystem::path& datei, const std::string& bearbeiter,
                       const std::string& datum, const Nahttabelle& tabelle,
                       const std::array<std::string, 3>& sm, bool vorzeichenstelle = false);

struct Nahtdatenkopf {
    std::string bearbeiter;  // as stored, commas as "??"
    std::string datum;
};

// Reads the table over the given one: cells the file holds replace theirs, the rest stays.
// The sm texts are only given when the whole table was read. No file: nothing read. A count
// or value out of range (beyond a single, or a count or code column beyond 16 bits) is
// damage: the reading ends before it and names its line.
struct Nahtdatenlesung {
    Nahtdatenkopf kopf;
    std::optional<std::array<std::string, 3>> sm;
    std::optional<int> beschädigteZeile;  // counted from 1
};
std::optional<Nahtdatenlesung> leseNahtdaten(const std::filesystem::path& datei,
                                             Nahttabelle& tabelle);

}  // namespace torvel::rules
