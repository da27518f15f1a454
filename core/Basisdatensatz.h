#pragma once
// The base-data files of a project folder read once, their items as stored: Basisdaten (one
// item a line as the project programs write it) and Zusatzdaten (the order and drawing
// texts). Plain C++.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::core {

struct Basisdatensatz {
    // Every line without its line end, as far as the file goes.
    std::vector<std::string> zeilen;
    // The head as fields (a comma or a line end ends one, a text in quotes may span lines):
    // editor, date, the crane-type flags and the capacity; fewer when the file ends first.
    std::vector<std::string> kopf;
    static constexpr std::size_t flagbeginn = 2;  // index of the first flag in kopf
};

// The file, or nullopt when it cannot be opened. typflags: the crane-type flags of the
// family's layout.
std::optional<Basisdatensatz> basisdatensatzlesen(const std::filesystem::path& datei, int typflags);

// The crane-type flags of the head as fieldBool takes them; nullopt when one is absent or no
// flag.
std::optional<std::vector<bool>> kopfflags(const Basisdatensatz& s, int typflags);

// The order and the drawing text as fields, fewer when the file ends first; nullopt when it
// cannot be opened.
std::optional<std::vector<std::string>> zusatzdatensatzlesen(const std::filesystem::path& datei);

}  // namespace torvel::core
