#pragma once
// rechnekranrad: the crane-wheel calculation of a double-girder project as the page "Räder",
// the fatigue tabs' accept and the output tab run it. It checks its preconditions, reads the
// stored page values back, gathers its inputs from the project files and the database
// records, computes, and puts sc and class of crane wheels, rail and guide rollers into the
// page, storing KranradSmc after each. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/compute/raeder/Kranradrechnung.h"
#include "duo/files/Nachschlagen.h"
#include "project/files/Katzwege.h"
#include "project/files/KranradSmc.h"

namespace torvel::duo {

// What the main window holds when it starts the calculation.
struct Kranradauftrag {
    std::filesystem::path pathakt, pathtext;
    Datenbankordner db;
    core::Krantyp krantyp = core::Krantyp::keiner;
    core::Querschnittscode qtyp;
    float span = 0;
    std::array<bool, 11> fertig{};
    // Base-data page: Basisdatenwert(0..4) and the load collective (levels, shares in %).
    std::array<std::string, 5> Basisdatenwert;
    std::vector<std::string> KollektivList3, KollektivList4;
    // The stress history in the coordinate lists; einheit 1: cycle values in %.
    project::Katzwege wege;
    std::string heute;
};

struct Kranradlauf {
    enum class Ausgang {
        still,      // no Kranrad, girder 1 not accepted or no stress history: page unchanged
        meldung21,  // base data, drives, crane data, end carriage or drive file missing
        gerechnet,
    } ausgang = Ausgang::still;
    std::vector<int> meldungen;  // 2 for an sc above 8, in the order shown
    bool gespeichert = true;     // every KranradSmc write succeeded
    int16_t ktanschluss = 0;     // as the end-carriage reader set it
    Kranradergebnis ergebnis;
    Kranradwerte werte;
};

// The buffer-stop dimensions of the crane data's text "e1.e2", or one for both.
std::pair<float, float> pufferlagen(const std::string& text);
// The girder pair's offset on the end carriage: crane type 1 with R1 > 0 takes it from the
// wheel base value 0, the others keep value 7.
float versatz(core::Krantyp krantyp, float wert0, float R1, float wert7);

// The inputs as the project files hold them; false (meldung 21) when the end-carriage record
// or the drive file is missing.
bool kranradeingaben(const Kranradauftrag& a, Kranradeingaben& e, int16_t& ktanschluss);

Kranradlauf rechnekranrad(const Kranradauftrag& a, project::Radseite& seite);

}  // namespace torvel::duo
