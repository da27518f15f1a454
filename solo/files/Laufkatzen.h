#pragma once
// The trolleys of a single-girder crane as the proofs take them from their database
// records: masses, dynamic factors, wheel loads, the group against the left and right end
// stops and in the position of the largest girder moment, and the trolley wheels. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/files/Katzsatz.h"
#include "project/files/Krandatenfolge.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

struct Katzauftrag {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    std::vector<std::string> katzname;  // 1 to 3 trolleys
    std::vector<int16_t> katzrichtung;  // 1 "+ Y", 2 "- Y" (the other way than the record)
    float span = 0;
    float stützweite = 0;  // whose middle the largest-moment position aims at
    float ktrbreite = 0;
    std::string pufferstoptxt;  // "left.right" or one distance for both
};

// Per trolley radort[wheel 1, 2][set 1..3] and radlast[load][set 1..3]: loads 1 to 6 the
// record's (own weight on wheels 1 and 2, hoist load at the first, then the second load
// position), 7 to 12 the angle trolley's further loads.
struct Katzgruppe {
    std::vector<project::Katzwerte> katzen;
    std::array<float, 3> stanzahl{}, absti{};  // angle trolleys oriented "Parallel"
    float radortmax = 0;
    int16_t endfall = 1;  // 1 the left end gives the larger support moment, 2 the right
    float katzraddm = 0;  // the largest wheel diameter
};

// What the proofs take of trolley t's wheels: L9, for underslung and suspension trolleys the
// wheel load's distance from the flange edge, for the angle trolley the hoist load's height
// term; for an angle trolley with horizontal supports their number, rounded to a whole
// number, and their spacing (0 for any other trolley).
struct Katzradmaße {
    float L9 = 0;
    int16_t anzahl = 0;
    float abstand = 0;
};
Katzradmaße katzradmaße(const Katzgruppe& g, std::size_t t);
// The trolley record of the crane type, from gelesen when it holds it (katzdateienlesen for a
// caller outside a run); nothing when the name is not one path component or the record is
// missing or short.
std::optional<database::Katzdatensatz> katzsatz(const Datenbankpfade& db, core::Krantyp krantyp,
                                                const std::string& name,
                                                const Berichtsdateien& gelesen);

// Nothing when a name is not one path component, a record is missing or short, a hoist
// mass is 0, the design loads sum to 0, or there are no or more than three trolleys; summen
// then unchanged. Otherwise the trolleys' masses are added to summen and gesamtmasse grows by
// the whole of gesamtkatzmasse. The records as katzsatz takes them.
std::optional<Katzgruppe> katzlesen(const Datenbankpfade& db, const Katzauftrag& a,
                                    project::Massensummen& summen, const Berichtsdateien& gelesen);

// The buffer-stop measure of an angle trolley: H_max, plus Absti when oriented "Parallel".
struct Pufferstop {
    int16_t orientierung = 0;  // 1 "Parallel"
    float pufferstopmass = 0;
};
std::optional<Pufferstop> katzlesenpufferstop(const Datenbankpfade& db, const std::string& katzname,
                                              const Berichtsdateien& gelesen);
// The same of the first trolley katzen name, its record read now; none without a trolley.
std::optional<Pufferstop> ersterpufferstop(const Datenbankpfade& db,
                                           const project::Katzenwahl& katzen);

// The trolley wheels: radlast[row 1..6][side 1, 2] of each trolley.
struct Katzrad {
    std::string katzname;
    float Dka = 0, maxradlast = 0, katzL2 = 0;
    std::array<std::array<float, 3>, 7> radlast{};
};
struct Katzräder {
    std::vector<Katzrad> katzen;
    float breite = 0;    // crane type 1: width of the rail on the girder
    float AbstandH = 0;  // angle trolleys with a horizontal wheel pair
};
// The trolleys of gelesen's crane data; for crane type 1 the rail width of its project's Girder
// (50 without it). Nothing when a record or the girder file is short, a record is missing, or
// AbstandH is 0 where the loads divide by it.
std::optional<Katzräder> DsglesenKa(const Datenbankpfade& db, core::Krantyp krantyp, float breite,
                                    const Berichtsdateien& gelesen);

// What the wheels page shows of the trolleys: names, wheel diameters (crane types 0 and 2: 0
// read as 100) and, for crane type 1, the rail width of the project's Girder (50 without it).
// A record that is missing or unreadable is named in fehlt and its diameter stays 0; a girder
// file that is short or damaged leaves the width 0 and is named in fehlt too.
struct Katzraddurchmesser {
    project::Katzenwahl wahl;
    std::array<float, 3> Dka{};
    float breite = 0;
    std::vector<std::filesystem::path> fehlt;
};
Katzraddurchmesser DsglesenKa0(const Datenbankpfade& db, const std::filesystem::path& pathakt,
                               core::Krantyp krantyp);

// The strength value of the girder material on which the trolley wheels run (crane types
// 0 and 2): 0.6 x its yield strength at 10 mm. Without the project's girder file 0, qtyp and
// werkstoff unchanged. Nothing when the girder file is short or damaged, no material file
// exists or it does not hold the material (qtyp and werkstoff then hold what was read). The
// girder file's bytes from girder.
std::optional<float> schienenwerkstofflesen(const std::filesystem::path& pathakt,
                                            const std::filesystem::path& pathdbmaterial,
                                            core::Querschnittscode& qtyp, std::string& werkstoff,
                                            const core::Bytequelle& girder = core::readFileBytes);

// The trolley-wheel inputs of the wheels page (the project's Katzrad).
struct Katzradeingaben {
    int16_t kontaktart = 0;  // 0 line, 1 point contact
    std::string toleranzklasse;
    int16_t lagerung = 0;  // 1 unless crane type 1
    std::string radtoleranz;
    int16_t sauberkeit = 0;         // 0 clean, 1 not clean
    std::string schienenwerkstoff;  // crane type 1
    float schienenhärte = 0;
    // 1: rail head radius r3 (crane type 1); 10 j + 3, 4, 5: W, br, r3w of trolley j.
    std::array<float, 26> radmass{};
    std::array<int16_t, 3> radwerkstoffart{};  // 0 "Stahl", 1 "Gusseisen", 2 "Stahlhart"
    std::array<std::string, 3> radwerkstoff;
    std::array<float, 3> radhärte{};
};
// False when the file is missing, ends early or holds a text where a number belongs; what
// was read stays in e. The file's bytes from bytes.
bool katzradlesen(const std::filesystem::path& pathakt, core::Krantyp krantyp, Katzradeingaben& e,
                  const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::solo
