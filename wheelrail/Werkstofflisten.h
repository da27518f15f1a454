#pragma once
// The wheel and rail material lists and the bearing list of the window: entries with the
// hardness value each carries, read from the data files with their factory copies.
#include <filesystem>
#include <string>
#include <vector>

namespace torvel::wheelrail {

struct Werkstoffeintrag {
    std::string text;  // name, a blank, second designation
    int hbw = 0;
};

struct Werkstoffliste {
    std::vector<Werkstoffeintrag> einträge;
    // The factory copy that was missing as well; empty when a file was read.
    std::filesystem::path fehlt;
};

// Records of name, designation and HBW from datei, else from grunddatei (not copied over).
Werkstoffliste leseHärteliste(const std::filesystem::path& datei,
                              const std::filesystem::path& grunddatei);

// Steels of the materials table, each carrying 0.6 fu of its last thickness row.
Werkstoffliste leseStahlhartliste(const std::filesystem::path& datei,
                                  const std::filesystem::path& grunddatei);

// Texts of the records with the given number in a combo-text file; fehlt set when it is missing.
Werkstoffliste leseComboliste(const std::filesystem::path& datei, int nummer);

// The message for a missing file: "File " + path + " fehlt/missing!".
std::string fehltText(const std::filesystem::path& datei);

}  // namespace torvel::wheelrail
