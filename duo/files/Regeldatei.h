#pragma once
// The rules of the optimisation page of a section form as TORVELOPTDUO reads them: the rule
// file regelwerte<n>.dat with its material file regelWstwerte<n>.dat, and the page's rule
// language. Plain C++: the page hands in what its controls hold.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/files/Optimierungsregeln.h"
#include "project/files/Regeldateien.h"

namespace torvel::duo {

// The page's fourteen rule variables, in their search order, with the optimiser's numbers:
// BU 5, TU 6, BO 3, TO 4, HS 1, TS1 2, TS2 7, AS 8, ST1 to ST5 9 to 13, TS 2.
const project::Regeltabelle& regeltabelle();
const rules::Regelsprache& regelsprache();

// Rail positions of the page.
enum Schienenort { überSteg = 0, mitteOG = 1, überHProfil = 2 };

// The checks of the dependency box: the rules, AS with the flange of the rail position and
// the stiffener choices; every message in its order.
rules::Prüfung prüfeabhängigkeiten(std::string_view text, core::Querschnittscode qtyp,
                                   int schienenort, const rules::Steifenauswahl& angekreuzt);

using project::Listeneintrag;

// What the rule frame holds for one section form.
struct Regelseite {
    core::Querschnittscode qtyp;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    bool v2025 = false;
    int schienenort = überSteg;
    std::array<std::string, 3> breitenregel;  // BU, BO, HS
    std::array<std::string, 3> dickenregel;   // TU, TO, TSi
    std::string abhängigkeitsregel;
    std::array<std::string, 13> festwert{"0",   "500", "1.2", "2.2", "60", "4",  "1500",
                                         "800", "",    "",    "0",   "",   "235"};
    std::array<std::string, 5> stwert{"", "66", "66", "50", "50"};  // St1 to St4 in %
    std::array<std::vector<Listeneintrag>, 6> stlist;               // St1 to St5
    std::array<bool, 6> stsichtbar{};
    std::array<std::vector<Listeneintrag>, 5> wstliste;
    std::array<std::string, 3> amassg;
    std::string aschiene = "A-Sch";  // rail type, "A-Sch" for a rail typed by its dimensions
    std::string aschienetag;         // the rail's area, value 6 of its record
    bool mittragend = false;
    bool ogurtsnaht = false;      // top flange welded through
    bool doppelkehlnaht = false;  // double fillet weld
    std::string comboUGR = "Z35/Z25 (EN10164)";
    std::string gammassug = "1.0";
    std::string zwischenbiegung = "0";
    std::string quersteifenabstand;
    std::string hprofilreihe, hprofilgröße;
};

using project::Beschriftung;
using project::Regeldateiergebnis;
using project::Regelumgebung;
using project::regelwertepfad;
using project::regelwstwertepfad;

// Checks the page once more and writes both files, each through a temporary file renamed at
// the end. A refusal writes nothing and leaves the files of an earlier save. The page's
// material selections of web 2 take those of web 1, and NahtOGS that of NahtOG where the
// form has one web thickness.
Regeldateiergebnis regelwertespeichern(Regelseite& seite, const Regelumgebung& umgebung,
                                       const Beschriftung& beschriftung);

}  // namespace torvel::duo
