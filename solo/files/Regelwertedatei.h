#pragma once
// The rule panel of a section form as the single-girder optimisers read it: the rule file
// regelwerte<n>.dat with its material file regelWstwerte<n>.dat, for underslung-trolley and
// suspension cranes (equal webs) and angle-trolley cranes (two webs or two cells). Plain C++:
// the page hands in what its controls hold.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/files/Optimierungsregeln.h"
#include "project/files/Regeldateien.h"

namespace torvel::solo {

// The page's thirteen rule variables BU, TU, BO, TO, HS, TS, ÜS, AS, ST1 to ST5 (TS1 and TS2
// for an angle-trolley crane) with the optimisers' numbers; ÜS is a dependent distance like
// AS, TS2 a plate. The section form `qtyp` decides which names the checks know.
const project::Regeltabelle& regeltabelle(core::Krantyp krantyp, core::Querschnittscode qtyp = {});

// What a rule panel holds for one section form.
struct Regelseite {
    core::Querschnittscode qtyp;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool v2025 = false;
    std::array<std::string, 3> breitenregel;  // BU, BO, HS
    std::array<std::string, 3> dickenregel;   // TU, TO, TS (TSi)
    std::string abhängigkeitsregel = "AS=BU-100";
    std::array<std::string, 17> festwert{"0", "500", "1.2", "2.2", "10", "4", "1500", "10", "800",
                                         "",  "",    "0",   "10",  "",   "",  "25",   "235"};
    std::array<std::string, 5> stwert{"", "66", "66", "50", "50"};  // St1 to St4 in %
    std::array<std::vector<project::Listeneintrag>, 6> stlist;      // St1 to St5
    std::array<bool, 6> stsichtbar{};
    // TU; TO with TS (equal webs) or TO; TS1; TS2; the H-profile.
    std::array<std::vector<project::Listeneintrag>, 5> wstliste;
    std::array<std::string, 2> amassg;  // bottom and top flange welds
    bool ugurtnaht = false;             // bottom flange welded through
    bool doppelkehlnaht = false;
    std::string comboUGR = "Z35/Z25 (EN10164)";
    std::string gammassug = "1.0";
    std::string aschiene = "A-Sch";  // rail type, "A-Sch" for a rail typed by its dimensions
    std::string aschienetag;         // the rail's value 6 of its record
    bool mittragend = false;
    std::string hprofilreihe, hprofilgröße;
};

// Checks the panel once more and writes both files, each through a temporary file renamed
// at the end. A refusal writes nothing and leaves the files of an earlier save. `zuerst`, when
// given, runs once the checks pass and before the files are written; false (it shows its own
// message) stops the save there.
project::Regeldateiergebnis regelwertespeichern(const Regelseite& seite,
                                                const project::Regelumgebung& umgebung,
                                                const project::Beschriftung& beschriftung,
                                                const std::function<bool()>& zuerst = {});

}  // namespace torvel::solo
