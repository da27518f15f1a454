#pragma once
// The girder files Girder and Girder2 read back into the cross-section page: which box, list
// and check box gets which item. The page applies the result in file order, after it has made
// the layout of the stored section type. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/Querschnittscode.h"
#include "duo/files/Girderdatei.h"

namespace torvel::duo {

// Stiffener k (1 to 5): position, L1, L2, thickness as shown.
using Steifenfelder = std::array<std::string, 4>;

struct Trägerdateiinhalt {
    core::Querschnittscode q;  // stored code: negative for the rail over the outer web
    // The items in the order the page takes them; only what the file holds is set.
    std::map<int, std::string> Abmessung;
    std::map<int, std::string> hwert;
    std::map<int, Steifenfelder> steifen;  // by k - 1
    std::optional<bool> Schienemittragend, SchienemittragendHP, CheckParallelflansch;
    std::optional<std::string> ASchiene, ASchHP;
    std::map<int, std::string> QuMatCombo, Combo1;
    std::optional<std::string> Typ;
    std::optional<bool> durchgeschweißt, doppelkehlnaht;  // ogurtnaht(1), ogurtnaht(0)
    std::optional<std::string> ComboUG, GammasmUG;
    std::string bearbeiter, datum, trägername;
    // False when the file ended before its tail; what was read is still set.
    bool vollständig = false;
};

// The code as the list carries it: the amount, 110 as 102.
int16_t listencode(int16_t q);

// The text without a point at its end ("1200." gives "1200").
std::string endpunktentfernen(const std::string& wert);

// Reads the girder file for the section type qtyp that the layout took (the amount of the
// stored code; 110 stays 110). girder 2 shows the amount of St5's L2 below code 10, which
// its engine record stores negative. Nothing when the file cannot be opened.
std::optional<Trägerdateiinhalt> trägerdateilesen(const std::filesystem::path& pfad,
                                                  core::Querschnittscode qtyp,
                                                  int16_t trägernummer);

// The rail value of a girder file by its code's own layout: rolled 102 and 103 the rail
// value after the rail height; a box whose rail is stored with its dimensions the rail
// width; any other box the value after the stiffeners, diaphragm and rail height
// (negative: an A-rail by its size). Nothing for 110, which holds no rail, or for a file
// missing or ending before the value.
struct Trägerschiene {
    enum class Art { gewalzt, maße, liste } art = Art::liste;
    float wert = 0;
};
std::optional<Trägerschiene> trägerschienelesen(const std::filesystem::path& girder);
// The same from the file read before (none: it could not be read).
std::optional<Trägerschiene> trägerschienelesen(const std::optional<Girderdatei>& girder);

// The old-calculation note of a TS1/TS2 box with an effective weld stored before the
// 14 April 2023: 260 with a co-acting rail, 261 without; 0 for none.
int16_t altberechnungsmeldung(core::Querschnittscode qtyp, const std::string& effektivenaht,
                              bool schienemittragend, const std::string& datum);

}  // namespace torvel::duo
