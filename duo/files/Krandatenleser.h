#pragma once
// The report's readers of the crane-data file Krandaten: trolley slots, the leading values
// with end carriage and guide kind, the trolleys for the end-stop check, and everything the
// transport and functionality chapters compute with; none writes anything. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"

namespace torvel::duo::bericht {

using Katzennamen = std::array<std::string, 3>;

// Count of used slots (set to 0 first), names as read ("0" empty), minus-Y flags 1 or 0.
// A missing file: count 0, names and flags unchanged. Each reader of this file also takes
// the fields as read once (a report run's).
void katzenanzahllesen(const std::filesystem::path& pathakt, int16_t& anzahl, Katzennamen& namen,
                       std::array<int16_t, 3>& minusY);
void katzenanzahllesen(const Kransatz& s, int16_t& anzahl, Katzennamen& namen,
                       std::array<int16_t, 3>& minusY);

// dateiflag := 0 only when the file is missing. Otherwise wert0 and wert1 (values 0 and 1),
// the end-carriage name and führungsflag (1 when guided by rollers, else 0).
void krandatenwertelesen(const Kransatz& s, std::string& ktname, int16_t& dateiflag,
                         int16_t& führungsflag, float& wert0, float& wert1);

// False (nothing set) when the file is missing; a slot with neither option keeps its code.
bool krandatenkatzenlesen(const std::filesystem::path& pathakt, std::string& pufferzeile,
                          int16_t& anzahl, Katzennamen& namen, std::array<int16_t, 3>& richtung,
                          std::string& ktname);

struct Krandatenausgabe {
    float wert0 = 0, wert1 = 0, wert2 = 0, wert6 = 0, wert3 = 0;
    std::string pufferzeile;
    int16_t anzahl = 0;
    Katzennamen namen;
    std::array<int16_t, 3> richtung{};
    // girder, mass, X, Y, Z / girder, mass per m, X, Y0, Y1, Z
    std::vector<std::array<float, 5>> einzelmassen;
    float zusatzmasse = 0;
    std::vector<std::array<float, 6>> streckenmassen;
    std::string ktname;
    int16_t führung = 0;  // last guide option set; unchanged when none is
};

// True when the whole file was read; false when it is missing or a named trolley has no
// record in the trolley folder of the crane type (what was read before is delivered).
bool krandatenlesenausgabe(const std::filesystem::path& pathakt, const Datenbankordner& db,
                           core::Krantyp krantyp, Krandatenausgabe& a);
// The same from the file read once as l (read for the crane type's trolley folder).
bool krandatenlesenausgabe(const std::filesystem::path& pathakt, const Krandatenlesung& l,
                           Krandatenausgabe& a);

// The buffer line "P1.P2" split at its first point; without a point both are the line.
std::array<std::string, 2> pufferteilen(const std::string& zeile);

}  // namespace torvel::duo::bericht
