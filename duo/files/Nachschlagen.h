#pragma once
// Small look-ups of the main window in database records and rule folders: the connection
// type of a box end carriage, the position code of a suspension-crane end carriage and the
// weld-detail table of the project. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "database/katzen/Katzdaten.h"
#include "project/files/Nahtdatenladung.h"
#include "rules/Nahtdaten.h"

namespace torvel::duo {

// Database folders by crane type.
struct Datenbankordner {
    std::filesystem::path pathdbZkt2, pathdbZkt4, pathdbHKkt, pathdbHProfKT;
    std::filesystem::path pathdbZk, pathdbZHKk;
    std::filesystem::path pathdbregeln, pathdbregelnHK;

    explicit Datenbankordner(const std::filesystem::path& pathdb = {});
    // Trolley records of the crane type.
    const std::filesystem::path& katzordner(core::Krantyp krantyp) const;
};

// The kind of the trolley records of the crane type.
database::Katzenart katzenart(core::Krantyp krantyp);

// The end-carriage record of a crane type: box records with two wheels (types 1 and 4; the
// H-profile record when no box record of the name exists), four wheels (2), suspension
// cranes (3).
struct Kopfträgersatz {
    std::filesystem::path datei;
    bool hprofil = false;
};
Kopfträgersatz kopfträgersatz(const Datenbankordner& db, core::Krantyp krantyp,
                              const std::string& name);

// Connection type of the end carriage: 0 A, 1 B, 2 C. An empty name leaves anschluss as it
// was; crane types 1 and 4 without a box record, and type 3, give 1. False when the record
// of crane type 2 cannot be read (anschluss unchanged). bytes: how the record is read.
bool sucheKtAtyp(const Datenbankordner& db, core::Krantyp krantyp, const std::string& ktname,
                 int16_t& anschluss, const core::Bytequelle& bytes = core::readFileBytes);

// The position code (third item) of a suspension-crane end-carriage record; nothing when
// the record cannot be read.
std::optional<int16_t> suchekttypHK(const Datenbankordner& db, const std::string& ktname);

using project::Nahtdatenladung;

// The project's table, or the default of the rules folder of the crane type.
Nahtdatenladung ermüdungsnahtdatenlesen(const std::filesystem::path& pathakt,
                                        const Datenbankordner& db, core::Krantyp krantyp);

}  // namespace torvel::duo
