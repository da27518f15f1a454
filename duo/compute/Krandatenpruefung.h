#pragma once
// The check of the crane-data tab before its file is written: inputs against each other
// and against the records of the chosen trolleys and end carriage. Plain C++; the tab
// hands over its values and shows the one message the check asks for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"

namespace torvel::duo {

// A row of a mass grid: its name (column 0) and its cells from column 1 on.
struct Gitterzeile {
    std::string name;
    std::vector<std::string> zellen;
    bool belegt() const;
};

// Captions the list of missing inputs is built from, as the language file sets them.
struct Prüftexte {
    std::string kranlabel11, kranlabel7, kranlabel16, kranlabel17, kranlabel19, kranlabel21;
    std::string kranlabel2, kranlabel15;
    std::string meldung2;  // text of message 2
};

struct Krandatenprüfung {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    bool KtAsymm = false;
    float spannweite = 0;
    float tragfähigkeit = 0;  // capacity [kN] of the base data
    Krandaten daten;          // values, trolley slots and end carriage of the tab
    std::vector<Gitterzeile> einzelmassen, streckenmassen;  // the grids' rows 1 to 9
};

struct Prüfergebnis {
    bool ok = true;            // true: the file is written and status entry 2 set; else neither
    int16_t meldung = 0;       // 0: none
    std::string meldungstext;  // shown after the message text, empty when none
    int leeresfeld = -1;       // the first value box named to mend; -1: none
    // The mass cell that stopped the check (grid, row, column); grid -1: none.
    struct Zelle {
        int gitter = -1, zeile = 0, spalte = 0;
    } fehlerzelle;
};

// The message for a named record the database no longer holds.
inline constexpr int16_t meldungDatensatzfehlt = 994;

// Runs the check; p is tidied as the tab is to store it (trolleys moved to the front, Y0 and Y1
// of a distributed mass in order). A refused p is not the tab's to show.
Prüfergebnis krandatenprüfen(Krandatenprüfung& p, const Prüftexte& texte,
                             const Datenbankordner& db);

// The track gauge of a trolley record of the crane type; nothing when it cannot be read.
std::optional<float> katzspurlesen(const Datenbankordner& db, core::Krantyp krantyp,
                                   const std::string& katzname);

}  // namespace torvel::duo
