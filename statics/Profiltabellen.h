#pragma once
// The rolled-profile tables of the texts folder (HEA, HEB, HEM, IPE, UPROF): per size H, B,
// S, T and R; and the series and size lists that offer them. Every program reads the
// tables through this one reader. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

// Entries of the profile lists (the empty first entries are the lists' own).
inline const std::vector<std::string> profilserien = {"HEA", "HEB", "HEM", "IPE"};
inline const std::vector<std::string> hprofilserien = {"HEA", "HEB", "HEM"};
inline const std::vector<std::string> hprofilgrößen = {
    "100", "120", "140", "160", "180", "200", "220", "240", "260", "280", "300", "320",
    "340", "360", "400", "450", "500", "550", "600", "650", "700", "800", "900", "1000"};
inline const std::vector<std::string> ipegrößen = {"80",  "100", "120", "140", "160", "180",
                                                   "200", "220", "240", "270", "300", "330",
                                                   "360", "400", "450", "500", "550", "600"};

// H, B, S, T, R as the table's texts.
using Profilwerte = std::array<std::string, 5>;

// The row of the size in <pathtext>/<serie>. Nothing when the table or the size is missing
// or the row holds fewer than four "|"; R is the whole rest after the fourth.
std::optional<Profilwerte> profillesen(const std::filesystem::path& pathtext,
                                       const std::string& serie, int32_t größe);
// The size as a list shows it: blanks dropped, "," or "." read, rounded; a text that is no
// size (such as the blank entry of the IPE list) finds nothing.
std::optional<Profilwerte> profillesen(const std::filesystem::path& pathtext,
                                       const std::string& serie, const std::string& größe);

// True when <pathtext>/<serie> is there but damaged: a record that does not read as a size
// and a text with four "|", or a file that ends inside its last line (a cut copy).
bool profiltabellebeschädigt(const std::filesystem::path& pathtext, const std::string& serie);

}  // namespace torvel::project
