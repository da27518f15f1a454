#pragma once
// The wheel files of a double-girder project: Kranrad (crane wheel, crane rail, guide rollers)
// and Katzrad (trolley rail, wheels of three trolleys). One value a line, CR LF; dimension and
// hardness values are the texts of their input fields, codes are whole numbers. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "project/files/Basisdatei.h"
#include "project/files/Raddateiteile.h"

namespace torvel::duo {

using project::Dateilesung;

// Contact kind 0 line, 1 point; surface 0 clean, 1 dirty; material kind 0 "Stahl",
// 1 "Gusseisen", 2 "Stahlhart" (guide rollers 3 to 5); list indexes -1 for no entry.
struct Führungsrollendaten {
    std::string hbw;  // g1
    std::string dw;   // g2
    std::string b;    // g3
    std::string w;    // g4
    std::string anzahl = "1";
    int16_t werkstoffart = 3;
    int16_t werkstoffindex = -1;
    std::string werkstoff;
    // Suspension crane (type 3) only: 0 no guide contact options, 4 line, 5 point; with 4 or 5
    // the guide's r3, rk and r3w follow.
    int16_t kontakt = 0;
    std::string r3, rk, r3w;
};

struct Kranraddaten : project::Kranradkopf {
    bool mitFührungsrollen = false;
    Führungsrollendaten führung;
};

using project::Katzradsatz;

struct Katzraddaten : project::Katzradkopf {
    int16_t oberfläche = 0;
    int16_t schienenwerkstoffindex = -1;
    std::string schienenwerkstoff;
    std::string hbwSchiene;
    std::string r3;
    std::string rk;
    std::array<Katzradsatz, 3> satz;  // always all three, also for missing trolleys
};

// The files' texts: 20 lines (crane type 3: 21) plus 8 guide-roller lines (type 3: 9 or 12);
// Katzrad always 36 lines.
std::string kranradtext(const Kranraddaten& d, core::Krantyp krantyp);
std::string katzradtext(const Katzraddaten& d);

// Replace the file whole through a temporary file: false leaves the old file as it was.
bool kranradschreiben(const std::filesystem::path& datei, const Kranraddaten& d,
                      core::Krantyp krantyp);
bool katzradschreiben(const std::filesystem::path& datei, const Katzraddaten& d);

// Read what the file holds. A missing file leaves the defaults (fehlt). A file cut short
// keeps the values read so far and the defaults for the rest; a code that is no number or
// outside its table takes its default. Either gives fehlerhaft with the first bad line. The
// guide-roller block is read when `führung` is set and the file goes on after line 20 (21).
// bytes: how the file is read.
Dateilesung kranradlesen(const std::filesystem::path& datei, core::Krantyp krantyp, bool führung,
                         Kranraddaten& d, const core::Bytequelle& bytes = core::readFileBytes);
Dateilesung katzradlesen(const std::filesystem::path& datei, Katzraddaten& d,
                         const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::duo
