#pragma once
// The head of a girder file of either program, read before its code tells the layout: the
// section code and the web angle as stored. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace torvel::core {

// Each record as stored; none when the file ends before it.
struct Girderkopf {
    std::optional<std::string> code, winkel;
};

// Nothing when the file cannot be opened.
std::optional<Girderkopf> girderkopflesen(const std::filesystem::path& datei);
// The same from the file's bytes.
Girderkopf girderkopflesen(std::string bytes);

// A number of a girder file as the double girder's readers take it: blanks anywhere aside,
// in single precision up to 3.4e38; nothing for any other text.
std::optional<float> girderfeldzahl(const std::string& feld);
// That number rounded half to even; nothing beyond 16 bits.
std::optional<int16_t> girderfeldganz(const std::string& feld);

}  // namespace torvel::core
