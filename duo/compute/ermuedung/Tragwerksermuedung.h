#pragma once
// What the fatigue page of the structure reads for the girder's stress-history parameters:
// the section-type code in force, the weld details a crane offers, and the inputs of the
// computation gathered from the project files. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/files/Girderdatei.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"
#include "project/compute/Ermuedungsrechnung.h"
#include "project/files/Antriebsleser.h"

namespace torvel::duo {

// Section-type code of the page from the codes of girder 1 and 2 (0 for a missing file):
// girder 2 wins, the rolled-profile code counts only when no other code is there.
core::Querschnittscode qtypbestimmen(core::Krantyp krantyp, int t1, int t2);
// The section code of a girder file as the girder's values are read by it; 0 when the file is
// missing or its code cannot be read.
int trägercode(const std::filesystem::path& datei);
// The same from the girder file as read (none: it cannot be read).
int trägercode(const std::optional<Girderdatei>& girder);

// Whether the weld detail applies to the crane (type, section code, end-carriage connection).
bool nahtangeboten(core::Krantyp krantyp, core::Querschnittscode qtyp, int16_t ktanschluss,
                   int naht);

// Mass of both end carriages named in the crane data; none when the record is missing.
std::optional<float> kopfträgermasse(const Datenbankordner& db, core::Krantyp krantyp,
                                     const Kopfträgerwahl& kt, float führung);

// The trolleys of the crane data as the trolley reader takes them.
Katzauftrag katzauftrag(const Krandatenlesung& kd, core::Krantyp krantyp, float span);
// The drive file read with the masses gathered so far (which it adds to); none when it is
// missing or unreadable.
std::optional<project::Antriebswerte> antriebswerte(const std::filesystem::path& pathakt,
                                                    core::Krantyp krantyp, int16_t anzahlkatzen,
                                                    project::Massensummen& summen);

// The values of the base-data page the computation takes.
struct Basiswerte {
    float tragfähigkeit = 0, arbeitsspiele = 0, kQ = 0, kranweg = 0;
    int P = 0;
    std::vector<std::pair<float, float>> kollektiv;  // step load [kN], share [%]
};

struct Tragwerksauftrag {
    std::filesystem::path pathakt, pathtext;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float span = 0;
    Basiswerte basis;
    bool überlagert = false, prozent = false;
    std::array<std::vector<project::Fahrtwerte>, 6> fahrten;
    std::string heute;  // today's date, dd.mm.yyyy, for a girder file that has none
};

// The inputs, or the message that stops the computation (21: no end-carriage record or no
// drive file; 100: crane data, girder or a trolley record missing).
struct Tragwerkslesung {
    std::optional<project::Ermuedungseingaben> eingaben;
    int16_t meldung = 0;
};
Tragwerkslesung tragwerkseingaben(const Tragwerksauftrag& a, const Datenbankordner& db);

}  // namespace torvel::duo
