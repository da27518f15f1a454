#pragma once
// The end-carriage records of a single-girder project: the project's copies of the chosen
// records, the connection type, the box end carriage as the proofs take it, and the record of
// the crane wheels' rail and guide data. The H-profile and suspension-crane records are read by
// project::HProfktlesenET and project::hktlesen. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "project/files/Kopftraegerleser.h"
#include "solo/files/Kranradlasten.h"

namespace torvel::solo {

// The record folders of the database.
struct Datenbankpfade {
    std::filesystem::path pathdbkt, pathdbHprofKt, pathdbhkt, pathdbek, pathdbwk;
    explicit Datenbankpfade(const std::filesystem::path& pathdb = {});
    // Trolley records of the crane type.
    const std::filesystem::path& katzordner(core::Krantyp krantyp) const;
};

// The record of the end carriage named in Krandaten for crane types 0 and 1: the box record,
// else the H-profile record; nothing when the name is not one path component or neither
// record exists.
struct Kopftrsatzpfad {
    std::filesystem::path datei;
    bool hprofil = false;
};
std::optional<Kopftrsatzpfad> kopftrsatz(const Datenbankpfade& db, const std::string& ktname);

// A box end carriage: ktanschluss 0 A, 1 B, 2 C; q, ehskt: the first section block (the
// second when line 6 is 0 and the record holds it), the shear centre always read; values
// 3, 4 and 6 of the stress points turned when ehskt(1, 6) > 0. kranradlast: the dead load on
// each of the four wheels (kN), row 0.
struct Kastenkopftrdaten : project::Kastenkopftrwerte {
    Kranradlasten kranradlast;
};
// Nothing when the record is missing, short or damaged (gesamtmasse then unchanged);
// führung 0 without guide rollers; gesamtmasse grows by both end carriages.
std::optional<Kastenkopftrdaten> ktlesenET(const std::filesystem::path& filename, float radstand,
                                           float führung, float& gesamtmasse);
// The same from the record already read (nothing: no record).
std::optional<Kastenkopftrdaten> ktlesenET(const std::optional<database::Kopftrfelder>& satz,
                                           float radstand, float führung, float& gesamtmasse);

// The crane wheels' rail and guide data.
struct Dsgwerte {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;  // from the base data
    float spurspielalt = 0, kopfbreitealt = 0, Dradalt = 0;
    int16_t führungalt = 0;   // 0 wheel flanges, 1 guide rollers
    float führungsweite = 0;  // kept for an H-profile end carriage
    float ktl10 = 0;
};
}  // namespace torvel::solo
