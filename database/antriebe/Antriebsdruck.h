#pragma once
// The printed drive and buffer tables on the current output object: every record of
// the table with the captions of the editor's controls as they stand.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace torvel::database {

struct Antriebsbeschriftung {
    std::string titel;                   // the button of the editor
    std::array<std::string, 2> fahrart;  // crane travel, trolley travel
    std::array<std::string, 9> wert;     // labels of the nine values
    std::string kg, mm, getriebespiel, mmin, ms2, kn;
    std::array<std::string, 2> getriebe;  // normal, considerable
    std::function<std::string(int code)> motorart;
};

struct Pufferbeschriftung {
    std::string titel;  // the button of the editor
    std::string typ;
    std::array<std::string, 3> kennlinie;
    std::string fmax, umax, masse;
    std::string kn, mm, kg;
};

// Crane drives under the crane-travel heading, then trolley drives under theirs. A
// missing table prints nothing; a table cut short prints its whole records and reports
// the failure.
void antriebstabelle(const std::filesystem::path& datei, const Antriebsbeschriftung& text,
                     int16_t& seitenzahl);
void puffertabelle(const std::filesystem::path& datei, const Pufferbeschriftung& text,
                   int16_t& seitenzahl);

}  // namespace torvel::database
