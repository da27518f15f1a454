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

// A record read with numbers of up to 32 bits, as some lists are taken.
struct Combosatz {
    int32_t liste = 0;
    int32_t nummer = 0;
    std::string text;  // as stored, semicolons kept
};

// The records up to the end or the first that cannot be read whole (a number that is no
// 16-bit whole number, a record cut short); nothing when the file cannot be opened.
std::optional<std::vector<Comboeintrag>> combodateilesen(const std::filesystem::path& datei);

// The same with numbers of up to 32 bits: a record beyond 16 bits is read on.
std::optional<std::vector<Combosatz>> combosätzelesen(const std::filesystem::path& datei);

// The text of the first record of that list and item; nothing when none is read.
std::optional<std::string> combotext(const std::vector<Comboeintrag>& einträge, int16_t liste,
                                     int16_t nummer);

// The name of section form code, the text of its record in list 1 of the file; empty when
// there is none, nothing when the file cannot be opened.
std::optional<std::string> formnamelesen(const std::filesystem::path& datei, int code);

}  // namespace torvel::core
