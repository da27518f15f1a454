#pragma once
// What one report run keeps while its chapters print, in both project programs: the
// chapters printed, the contents slots and the failures found.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torvel::project {

struct Berichtslauf {
    // -1 for every chapter index that printed in this run, else 0.
    std::array<int16_t, 26> kapitelgedruckt{};
    std::array<std::string, 26> inhaltstitel{};
    std::array<int32_t, 26> inhaltseite{};
    // One line per failed proof or missing data; shown at the end of the run.
    std::vector<std::string> fehlerliste;
    bool fehlervermerkt = false;

    void fehlereintragen(const std::string& zeile) {
        fehlerliste.push_back(zeile);
        fehlervermerkt = true;
    }
};

}  // namespace torvel::project
