#pragma once
// The wheel files of a single-girder project: Kranrad (crane wheel, rail, guide rollers) and
// Katzrad (trolley wheels of three sets). One value a line, CR LF; dimensions and hardnesses
// are the texts of their input fields, codes whole numbers written as " 0", "-1". The wheels
// page, the wheel spectra, the wheel fatigue values and the wheel chapters share this one
// layout. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "project/files/Basisdatei.h"
#include "project/files/Raddateiteile.h"

namespace torvel::solo {

using project::Dateilesung;

// The guide-roller block. kontakt: crane types 0, 1 always the text "1"; crane type 2 the
// option index 2 (line) or 3 (point), 0 for no contact line (end-carriage type below 2).
struct Führungsrollensatz {
    int16_t kontakt = 0;
    // Abmessung(8) to Abmessung(15): HBW, Dw, b, r3, W, rk, r3w, number of guide rollers.
    std::array<std::string, 8> mass{};
    int16_t werkstoffart = 3;  // 3 "Stahl", 4 "Gusseisen", 5 "Stahlhart"
    int16_t werkstoffindex = -1;
    std::string werkstoff;
};

// The crane-wheel block: Abmessung(1) b (crane type 2 only), (2) r3, (3) W or B, (4) rk,
// (5) r3w, (6) HBW wheel, (7) HBW rail; `oberfläche` 0 clean, 1 not clean.
struct Kranraddaten : project::Kranradkopf {
    std::optional<Führungsrollensatz> führung;
};

// A trolley's wheel set: Abmessung(23 + 10 j) W, (24 + 10 j) b or r3w in `bb`, (25 + 10 j)
// r3w or rk, (46 + 10 j) HBW.
using project::Katzradsatz;

struct Katzraddaten : project::Katzradkopf {
    Katzraddaten() { kontakt = 4; }  // 4 line, 5 point
    int16_t sauberkeit = 2;          // 2 clean, 3 not clean
    // Angle-trolley crane only.
    int16_t schienenwerkstoffindex = -1;
    std::string schienenwerkstoff, hbwSchiene, r3;
    std::array<Katzradsatz, 3> satz;  // always all three
};

// The files' texts: Kranrad 20 lines (crane type 2: 21) and the guide-roller block of 12
// lines (11 without its contact line); Katzrad 31 lines (crane type 1: 35).
std::string kranradtext(const Kranraddaten& d, core::Krantyp krantyp);
std::string katzradtext(const Katzraddaten& d, core::Krantyp krantyp);

// <pathakt>/Kranrad, <pathakt>/Katzrad, replaced whole through a temporary file: false
// leaves the old file as it was.
bool kranradschreiben(const std::filesystem::path& pathakt, const Kranraddaten& d,
                      core::Krantyp krantyp);
bool katzradschreiben(const std::filesystem::path& pathakt, const Katzraddaten& d,
                      core::Krantyp krantyp);

// Read back (file name in any letter case). A missing file leaves the defaults (fehlt); a
// file cut short keeps what was read and the defaults for the rest, a code that is no number
// or outside its range its default (fehlerhaft, with the first bad line). The guide-roller block is
// read when the file goes on after its two empty lines; ohneKontaktzeile: a suspension crane whose
// end carriage is of a type below 2 (its block has no contact line).
// Each reader here takes the file from bytes (a report run gives its read of it).
Dateilesung kranradrücklesen(const std::filesystem::path& pathakt, core::Krantyp krantyp,
                             bool ohneKontaktzeile, Kranraddaten& d,
                             const core::Bytequelle& bytes = core::readFileBytes);
Dateilesung katzradrücklesen(const std::filesystem::path& pathakt, core::Krantyp krantyp,
                             Katzraddaten& d, const core::Bytequelle& bytes = core::readFileBytes);

// True when Kranrad exists and holds data after its two empty lines.
bool kranradlesen(const std::filesystem::path& pathakt, core::Krantyp krantyp,
                  const core::Bytequelle& bytes = core::readFileBytes);

// Roller diameter and number of guide rollers of the guide-roller block, as numbers; none
// without the block. A count that is missing or no number above 0 counts one roller.
struct Führungsrollenwerte {
    float D = 0;
    float anzahl = 1;
};
std::optional<Führungsrollenwerte> führungsrollenlesen(
    const std::filesystem::path& pathakt, core::Krantyp krantyp, bool ohneKontaktzeile,
    const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::solo
