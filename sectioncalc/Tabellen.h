#pragma once
// The data files of the texts folder that feed the section calculator's lists: the section
// forms of the list file, the crane-rail table and the rolled-profile tables.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::sectioncalc {

// Entries of the profile and rail lists (the empty first entries are the lists' own).
inline const std::vector<std::string> profilserien = {"HEA", "HEB", "HEM", "IPE"};
inline const std::vector<std::string> hprofilgrößen = {"100", "120", "140", "160", "180", "200", "220", "240",
                                                       "260", "280", "300", "320", "340", "360", "400", "450",
                                                       "500", "550", "600", "650", "700", "800", "900", "1000"};
inline const std::vector<std::string> ipegrößen = {"80",  "100", "120", "140", "160", "180", "200", "220", "240",
                                                   "270", "300", "330", "360", "400", "450", "500", "550", "600"};
inline const std::vector<std::string> schienentypen = {"A-Sch", "A45",  "A55",  "A65",
                                                       "A75",   "A100", "A120", "A150"};

// One entry of the section-form list: its section-type code and its text.
struct Querschnittsform {
    int16_t code;
    std::string text;
};

// The section forms of a family (option 0 to 7) in file order; nothing when the list file is
// missing (the caller reports it).
std::optional<std::vector<Querschnittsform>> querschnittsformen(const std::filesystem::path& listdatei,
                                                                 int16_t option);

// The eight values of a rail (head width, ..., height at index 3, foot width at index 5) as
// texts; the array keeps what it held when the table or the rail is missing.
void leseASchiene(const std::filesystem::path& pathtext, const std::string& name,
                  std::array<std::string, 8>& werte);

// H, B, S, T, R of a rolled profile of a series table ("HEA", "HEB", "HEM", "IPE", "UPROF");
// nothing when the table or the size is missing.
std::optional<std::array<std::string, 5>> profillesen(const std::filesystem::path& pathtext,
                                                       const std::string& serie, int32_t größe);

}  // namespace torvel::sectioncalc
