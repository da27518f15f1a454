#pragma once
// The order file auftragswerte0.dat of the single-girder optimisers: what the project's files
// give, the load tables and derived values, and the records for TORVELOPTSOLO (crane types 0
// and 2) and TORVELOPTANG (crane type 1). No window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Statikeingaben.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/files/Nahtdatenladung.h"
#include "rules/Regelausdruck.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

// Everything the file takes from the project, as the readers give it.
struct Auftragseingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    core::Querschnittscode qtyp;
    project::Statikbasiswerte basis;
    float L = 0;                                       // span
    float a = 0, b = 0;                                // cantilevers of a suspension crane
    float bk = 0;                                      // end-carriage width
    std::vector<std::array<float, 4>> punktmassen;     // mass, lever, position, second lever
    std::vector<std::array<float, 5>> streckenmassen;  // kg/m, lever, start, end, second lever
    float totmasse = 0;                                // crane without girder [kg]
    std::vector<project::Katzwerte> katzen;
    std::vector<std::array<float, 2>> streben;  // angle trolleys: strut count and distance
    float x = 0;            // governing section, like the set-3 wheels from the left support
    int16_t k = 0, k2 = 0;  // decisive trolley and its neighbour, from 0
    int16_t art = 0;        // strut flag of the first angle trolley
    project::Antriebswerte antrieb;
    rules::Nahttabelle naht{};
    std::array<float, 3> swert{};
    bool v2025 = true;
    std::string bearbeiter, datum;
};

// A value the file would divide by is 0 (message 328 with its name); a value not finite
// (329 with its record).
inline constexpr int16_t meldungAuftragsnull = 328, meldungAuftragsunendlich = 329;

struct Auftragsergebnis {
    bool ok = false;
    int16_t art = 0;  // crane type 1: the first trolley's strut flag
    std::optional<rules::Meldung> meldung;
};

// Writes the records through a temporary file renamed at the end; a refusal or failure leaves
// an earlier file as it was.
Auftragsergebnis auftragsdateischreiben(const std::filesystem::path& datei,
                                        const Auftragseingaben& e);

// The main window's members the file is gathered from.
struct Auftragsprojekt {
    std::filesystem::path pathakt, pathopt;
    std::filesystem::path pathdbregeln;  // the crane family's rules folder (weld-detail default)
    Datenbankpfade db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    core::Querschnittscode qtyp;
    bool v2025 = true;
    std::string bearbeiter, datum;
    // The project's weld-detail table, asked for once the crane data are read: the page
    // refreshes and saves the structure's fatigue data first when the girder is accepted.
    // Empty: the project's table, else the rules folder's.
    std::function<project::Nahtdatenladung()> nahtdaten;
};

// Nothing when crane data, a trolley record, the end carriage or the drives are missing; a
// trolley record without hoisted mass is named in meldung (328).
std::optional<Auftragseingaben> auftragswertesammeln(const Auftragsprojekt& p,
                                                     std::optional<rules::Meldung>& meldung);

// The base data of a single-girder project as the proofs take them; nothing when unreadable.
std::optional<project::Statikbasiswerte> einträgerbasiswerte(const std::filesystem::path& pathakt);

// Gathers and writes auftragswerte0.dat in pathopt.
Auftragsergebnis auftragswerteschreiben(const Auftragsprojekt& p);

}  // namespace torvel::solo
