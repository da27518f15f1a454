#pragma once
// The list-text file Combo.<language>: one record a list entry, its list number, its item
// number and its text. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::core {

struct Comboeintrag {
    int16_t liste = 0;
    int16_t nummer = 0;
    std::string text;  // as stored, semicolons kept
};

// The records up to the end or the first that cannot be read whole (a number that is no
// 16-bit whole number, a record cut short); nothing when the file cannot be opened.
std::optional<std::vector<Comboeintrag>> combodateilesen(const std::filesystem::path& datei);

// The text of the first record of that list and item; nothing when none is read.
std::optional<std::string> combotext(const std::vector<Comboeintrag>& einträge, int16_t liste,
                                     int16_t nummer);

}  // namespace torvel::core
