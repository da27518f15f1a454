#pragma once
// The base-data files of a project folder: Basisdaten (editor, date, crane-type flags, the
// seventeen base values, classes, location, rail, wind and the load-spectrum steps) and
// Zusatzdaten (order and drawing texts). Values are kept as the texts the page shows, with
// "." as decimal point.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Krantyp.h"

namespace torvel::project {

// Where the two project programs' layouts differ.
struct Basisdatenformat {
    int typflags = 2;                    // crane-type flag lines after the date
    bool leereTragfähigkeitNull = true;  // an empty capacity is written as "0"
};

inline constexpr Basisdatenformat zweiträgerformat{2, true};
// Three crane types: underslung trolley, angle trolley, suspension crane.
inline constexpr Basisdatenformat einträgerformat{3, true};

struct Basisdaten {
    std::string bearbeiter;  // as shown, with its commas
    std::string datum;
    std::vector<bool> typbool;  // the crane-type flags
    std::array<std::string, 17> wert;
    std::string utext = "U", qtext = "Q", Ptext, atext;
    std::array<std::string, 3> dtext = {"Dc", "Dt", "Dh"};
    std::array<bool, 2> ortsbool = {true, false};
    std::array<bool, 2> schienenbool = {true, false};  // both false: "sphäroguss"
    std::array<bool, 4> windbool = {false, false, false, false};
    // Load-spectrum steps: net load and share, largest load first.
    std::vector<std::string> stufenlast, stufenanteil;
};

struct Zusatzdaten {
    std::string auftrag, zeichnung;
};

// Outcome of a reader: ok, the file is missing, or the first line that is absent or holds
// no value of its kind (counted from 1). On any failure the out value is left unchanged.
struct Dateilesung {
    enum class Stand { ok, fehlt, fehlerhaft } stand = Stand::ok;
    int zeile = 0;
    bool ok() const { return stand == Stand::ok; }
};

// The file's text (CR LF line ends). Decimal commas of the values become points.
std::string basisdatentext(const Basisdaten& b, const Basisdatenformat& f = zweiträgerformat);
std::string zusatzdatentext(const Zusatzdaten& z);

// Replace the file whole through a temporary file: false leaves the old file as it was.
bool basisdatenschreiben(const std::filesystem::path& datei, const Basisdaten& b,
                         const Basisdatenformat& f = zweiträgerformat);
// Both texts empty and no earlier file: nothing is written. An earlier file gets the
// two empty texts, so clearing them is kept.
bool zusatzdatenschreiben(const std::filesystem::path& datei, const Zusatzdaten& z);

Dateilesung basisdatenlesen(const std::filesystem::path& datei, Basisdaten& b,
                            const Basisdatenformat& f = zweiträgerformat);
Dateilesung zusatzdatenlesen(const std::filesystem::path& datei, Zusatzdaten& z);

// Crane type of the double-girder program from its two flags and back: the first for four
// wheels, the second for eight, both for the end carriages under the girders, none for the
// suspension crane. A type of no double girder has neither flag.
core::Krantyp zweiträgertyp(bool flag1, bool flag2);
std::vector<bool> zweiträgerflags(core::Krantyp krantyp);
// Crane type of the single-girder program from its three flags (underslung, angle trolley,
// suspension), the last one set (keiner when none is), and back.
core::Krantyp einträgertyp(const std::vector<bool>& flags);
std::vector<bool> einträgerflags(core::Krantyp krantyp);

// Replaces the file with the text (its lines ended by CR LF) through a temporary file: false
// leaves the old file as it was.
bool textdateischreiben(const std::filesystem::path& datei, const std::string& text);

// A value text as stored: "," becomes ".".
std::string punktzahl(std::string text);

}  // namespace torvel::project
