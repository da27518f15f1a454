#pragma once
// The report's readers of single component records and project files, reduced to what the
// transport chapter, the functionality chapter and the end-stop check need: transport masses
// and sizes, end-carriage widths, the drives' and buffers' masses, the girders' weight per
// length. A name from the data that is no plain file name counts as missing. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Nachschlagen.h"
#include "project/compute/Kopftraegertransport.h"

namespace torvel::duo::bericht {

using project::Kopftrtransport;
using project::ktlesenHKTTG;

// The record of a name in folder, matched regardless of case; nothing when missing.
std::optional<std::filesystem::path> satzpfad(const std::filesystem::path& ordner,
                                              const std::string& name);

// L1 and L3 of the trolley; false (unchanged) when its record is missing or short. The record
// as katzfelder gives it of the project's files gelesen.
bool katzlesenpufferstop(const Datenbankordner& db, core::Krantyp krantyp,
                         const std::string& katzname, float& L1, float& L3,
                         const Berichtsdateien& gelesen);

struct Katztransport {
    float gewicht = 0, gewichtlam = 0, lx = 0, ly = 0, katzspur = 0;
};
// bytes: how the record is read (each reader below that takes it alike).
std::optional<Katztransport> katzlesenTG(const Datenbankordner& db, core::Krantyp krantyp,
                                         const std::string& katzname,
                                         const core::Bytequelle& bytes = core::readFileBytes);

// Box end carriage of crane types 1, 2, 4, else its H-profile record of the same name;
// false with t and ktanschluss unchanged when neither exists or the record is short.
// ktanschluss 1 for the connection option B, else 0.
bool ktlesenTG(const Datenbankordner& db, core::Krantyp krantyp, const std::string& ktname,
               float radstand, int16_t führung, float koppellänge, Kopftrtransport& t,
               int16_t& ktanschluss, const core::Bytequelle& bytes = core::readFileBytes);

// Masses of the buffers and the travel drives; both 0 without Antriebsdaten.
void antriebTG(const std::filesystem::path& pathakt, core::Krantyp krantyp, float& gewichtPF,
               float& gewichtantr, const core::Bytequelle& bytes = core::readFileBytes);

struct Trägertransport {
    float Trägerhöhe = 0, ugurtbreite = 0, ogurtbreite = 0, metergewicht = 0;  // N/mm
};
// Girder indexbr (2 reads Girder2 when it exists, else Girder); nothing when the file is
// missing or short.
std::optional<Trägertransport> trägerlesenTG(const std::filesystem::path& pathakt,
                                             const std::filesystem::path& pathtext,
                                             core::Krantyp krantyp, int16_t indexbr, float span,
                                             float ktrbreite, int16_t ktanschluss,
                                             const core::Bytequelle& bytes = core::readFileBytes);

// Width of the end carriage (box record, else H-profile record); unchanged when neither. The
// record as kopftrfelder gives it of the project's files gelesen.
void ktlesenpufferstop(const Datenbankordner& db, core::Krantyp krantyp, const std::string& ktname,
                       float& ktrbreite, const Berichtsdateien& gelesen);

}  // namespace torvel::duo::bericht
