#pragma once
// The wheel-load data at the head of a girder's proof: the governing trolley wheel and its
// loads, the height and length over which a wheel load spreads into the web, and for
// trolleys on the bottom flange the local flange stresses under a wheel.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/files/Traeger.h"
#include "project/files/Katzsatz.h"
#include "statics/Flanschbiegung.h"

namespace torvel::duo::statik {

struct Radlastvorgabe {
    int16_t brücke = 1;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    core::Querschnittscode qtyp;  // made positive
    const Trägerwerte* träger = nullptr;
    std::span<const project::Katzwerte> katzen;
    float katzspur = 0;
};

// One line of the load introduction: the heading of the spread to the flange or to the weld,
// or the value of h or L [mm].
struct Einleitungszeile {
    enum class Art { gurtkopf, nahtkopf, h, L };
    Art art = Art::h;
    float wert = 0;
};

struct Radlastwerte {
    Maßgebendesrad rad;
    float L2 = 0;          // load-introduction length of the stress proofs
    float b1 = 0, b2 = 0;  // plate widths of rolled sections for the buckling proof
    // The load spreads to the flange and to the weld (a weld distance or a rolled section).
    bool zweiebenen = false;
    std::vector<Einleitungszeile> einleitung;  // none for trolleys on the bottom flange
    project::Flanschspannungen flansch;
    // Bottom-flange trolleys: false when the local-bending formulas cannot take the flange.
    bool flanschnachgewiesen = true;
    // Messages of the flange formulas (210 to 212) for the information box, 5 lines.
    std::vector<int16_t> meldungen;
};

// Girder data dated before 14 April 2023 ("dd.mm.yyyy"); an unreadable date counts as newer.
bool vordatum636(const std::string& qudatum);

// Finds the governing wheel; trolleys on the bottom flange (crane types 3 and 4) take the
// flange envelope, their load spreads into no web and their flange's local bending is
// computed.
Radlastwerte radlastwerte(const Radlastvorgabe& v);

}  // namespace torvel::duo::statik
