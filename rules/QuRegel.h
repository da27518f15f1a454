#pragma once
// The rule-set file QuRegel.<code> of a section form in its family's rules folder: quoted
// texts and plain numbers, one item a line, the layout chosen by the code band.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/Querschnittsformen.h"

namespace torvel::rules {

// Everything a rule set holds, as the section-form page shows it.
struct Regelsatz {
    std::string datum;
    std::string bearbeiter;
    std::array<std::string, 3> breitenregel;  // BU, BO, HS
    std::array<std::string, 3> dickenregel;   // TU, TO, TS (or TSi)
    std::string abhängigkeitsregel;
    // Fixed values 0 to 16 (15 unused): angle, deflection, frequencies, overhangs, diaphragms,
    // HK, rail, effective weld share, second rail, weld metal.
    std::array<std::string, 17> festwert{"0", "500", "1.2", "2.2", "10", "4", "1500", "10", "800",
                                         "",  "",    "0",   "10",  "",   "",  "",     "235"};
    std::string schiene = "A-Sch";  // rail type, "A-Sch" when none is chosen from the list
    std::string schienentag;        // value 6 of the rail in the rail list
    bool schienemittragend = true;
    std::array<std::vector<std::string>, 5> werkstoffe;  // ticked materials of lists 0 to 4
    std::array<std::string, 5> steifenhöhe{"", "66", "66", "50", "50"};  // St1 to St4 in % HS
    std::array<std::vector<std::string>, 6> steifenprofile;              // St1 to St5: L1*L2*t
    std::string plattenqualitätUG = "Z35/Z25 (EN10164)";
    std::string plattenqualitätOG = "Z35/Z25 (EN10164)";
    std::array<std::string, 3> amass;  // weld a-measures
    // The item before the third a-measure; a single-girder project's copy holds it empty.
    std::string amassvorspann = "0";
    bool ugurtdurchgeschweißt = false;
    bool ugurtdoppelkehlnaht = false;
    bool ogurtdurchgeschweißt = false;
    bool ogurtdoppelkehlnaht = false;
    std::string zwischenbiegung = "25";  // intermediate deflection in %
    std::string quersteifenabstand;      // transverse stiffener spacing in mm
    std::string hprofilreihe;
    std::string hprofilgröße;
};

// The file is named by the code's number.
std::filesystem::path quregelpfad(const std::filesystem::path& regelordner,
                                  core::Querschnittscode qtyp);

// Writes the rule set through a temporary file that replaces the old one at the end; false
// when it could not be written, which leaves the old file.
bool schreibeQuRegel(const std::filesystem::path& datei, core::Querschnittscode qtyp,
                     Familie familie, const Regelsatz& satz);

// What reading a rule set found: true when there was a file. A count, list number or state
// beyond 16 bits is damage: the reading ends before it and names its field.
struct QuRegellesung {
    bool datei = false;
    std::optional<int> beschädigtesFeld;  // counted from 1
    explicit operator bool() const { return datei; }
};

// Reads a stored rule set over the values the page holds: what the file has replaces them,
// the rest stays. A file that ends early keeps what was read.
QuRegellesung leseQuRegel(const std::filesystem::path& datei, core::Querschnittscode qtyp,
                          Familie familie, Regelsatz& satz);

}  // namespace torvel::rules
