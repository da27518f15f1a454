#pragma once
// The trolley paths of the stress history (file "katzwege", the same in both project programs)
// and the travel limits of the trolleys' reference points. Plain C++.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

// Six combinations "1", "2", "3", "1+2", "2+3", "1+2+3", each with the columns start point,
// end point, empty end and cycles, as list texts.
using Fahrtliste = std::array<std::vector<std::string>, 4>;

struct Katzwege {
    std::string bearbeiter;
    std::string datum;
    int einheit = 0;  // 0 cycles a day, 1 per cent
    bool überlagert = false;
    std::array<Fahrtliste, 6> kombinationen;
};

// Writes through a temporary file; false leaves the old file as it was.
bool schreibeKatzwege(const std::filesystem::path& datei, const Katzwege& wege);
// Whether a combination holds a motion: a file without one stores no stress history.
bool mitFahrt(const Katzwege& wege);
// None when the file is missing. Every combination comes from the file; reading stops at the
// first damaged line and keeps what was read before it.
std::optional<Katzwege> leseKatzwege(const std::filesystem::path& datei);

// Lowest and highest position of a trolley's reference point: trolleys keep their order from
// the P1 end. laenge: the trolley's length along the girder; bezug: its reference point from
// its end on the P1 side.
struct Katzgrenze {
    float unten = 0, oben = 0;
};
std::array<Katzgrenze, 3> katzgrenzen(float span, float P1, float P2, int anzahlkatzen,
                                      const std::array<float, 3>& laenge,
                                      const std::array<float, 3>& bezug);
// The range of a combination 0..5: a group stands midway between its outer trolleys.
Katzgrenze kombinationsgrenzen(const std::array<Katzgrenze, 3>& grenzen, int kombination);

}  // namespace torvel::project
