#pragma once
// The data files of the texts folder that feed the section calculator's lists: the section
// forms of the list file, the crane-rail table and the rolled-profile tables.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::sectioncalc {

// The profile lists and the readers of the rail list and the profile tables are the
// project programs' own.
using project::hprofilgrößen;
using project::ipegrößen;
using project::leseASchiene;
using project::profillesen;
using project::profilserien;

// Entries of the rail list (the empty first entry is the list's own).
inline const std::vector<std::string> schienentypen = {"A-Sch", "A45",  "A55",  "A65",
                                                       "A75",   "A100", "A120", "A150"};

// One entry of the section-form list: its section-type code and its text.
struct Querschnittsform {
    int16_t code;
    std::string text;
};

// The section forms of a family (option 0 to 7) in file order; nothing when the list file is
// missing (the caller reports it).
std::optional<std::vector<Querschnittsform>> querschnittsformen(
    const std::filesystem::path& listdatei, int16_t option);

}  // namespace torvel::sectioncalc
