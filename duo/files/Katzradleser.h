#pragma once
// The report's readers of the trolley wheels: the trolley rail's material from the girder, the
// project's trolley-wheel file and the trolleys' wheels from the crane data, the girder file
// and the trolley records. The drives chapter, the static wheel proofs and the
// fatigue chapter call them. A value a reader could not read is left out, never guessed. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"

namespace torvel::duo::bericht {

// The girder's material as the running surface of a suspension crane's trolley.
struct Schienenwerkstoff {
    bool girder = false;          // false: no girder file, hbw 0 and werkstoff empty
    core::Querschnittscode qtyp;  // the section-type code as stored
    std::string werkstoff;        // the girder material (code 110: its second material)
    float hbw = 0;                // 0.6 × its strength at 10 mm; 0 when not found
    bool materialdatei = true;    // false when neither material file exists
};
// Girder as girderdatei gives it of the project's files gelesen.
Schienenwerkstoff schienenwerkstofflesen(const std::filesystem::path& pathakt,
                                         const std::filesystem::path& pathdbmaterial,
                                         const Berichtsdateien& gelesen);
// The same from the girder file as read (none: it cannot be read).
Schienenwerkstoff schienenwerkstoff(const std::optional<Girderdatei>& girder,
                                    const std::filesystem::path& pathdbmaterial);

struct Katzradsatzwerte {
    std::string W, B, r3w;        // as typed (crane types 3, 4: W, b, r3w or rk)
    int16_t werkstoffgruppe = 0;  // 0 steel, 1 cast iron, 2 hardened steel
    std::string werkstoff;
    float hbw = 0;
};

struct Katzradwerte {
    int16_t kontakt = 0;  // 0 line, 1 point
    std::string toleranzklasse;
    int16_t lagerung = 0;  // 0 rigid, 1 elastic rail, 2 self-aligning wheel; 1 for types 3, 4
    std::string radtoleranz;
    int16_t umgebung = 0;  // 0 clean, 1 not clean
    std::string schienenwerkstoff;
    float schienenhbw = 0;
    std::string r3, rk;  // of the rail, as typed
    // The wheel sets that the file holds complete; a set cut off is missing.
    std::array<std::optional<Katzradsatzwerte>, 3> satz;
    bool materialdatei = true;  // see Schienenwerkstoff
};
// Nothing when the file is missing or ends before its wheel sets. Crane types 3 and 4 take
// the rail from the girder (schienenwerkstofflesen); without girder file the rail keeps the
// file's material and hardness 0.
// gelesen: the project's files the file and the girder are taken from (dateibytes, girderdatei).
std::optional<Katzradwerte> katzradlesen(const std::filesystem::path& pathakt,
                                         const std::filesystem::path& pathdbmaterial,
                                         core::Krantyp krantyp, const Berichtsdateien& gelesen);

struct Laufkatzwerte {
    float D = 0;  // wheel diameter [mm]
    // lasten[r][w]: the record's wheel loads [kN], row r 1..3, wheel w 1..4.
    std::array<std::array<float, 5>, 4> lasten{};
    float FSd = 0;            // the governing wheel load [kN]
    int16_t führung = 0;      // 0 wheel flanges, 1 and 2 guide rollers
    float führungsbasis = 0;  // guide-roller spacing, for flanges and types 3, 4 L2 [mm]
    float spiel = 0;          // least clearance [mm]
};

struct Katzradträger {
    int16_t anzahl = 0;  // trolleys in the crane data; 0 without crane data
    std::array<std::string, 3> namen;
    // Rail head width [mm], never negative; read for crane types 1 and 2 only, nothing when
    // the girder file is missing or short or holds no rail (code 110).
    std::optional<float> bh;
    // Per trolley slot 0 .. anzahl - 1; nothing when its record is missing or short.
    std::array<std::optional<Laufkatzwerte>, 3> katzen;
};
// Of the crane data, Girder and the trolley records of the project's files dateien.
Katzradträger trägerlesenkatzrad(const Berichtsdateien& dateien, const Datenbankordner& db,
                                 core::Krantyp krantyp);

}  // namespace torvel::duo::bericht
