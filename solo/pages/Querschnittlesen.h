#pragma once
// querschnittlesen without the window: the project's Girder read back into the inputs of the
// cross-section page in the order its writers follow (the engine record, the accept's page
// values, editor, girder name and date), and the rail notes shown on entry. No window.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "solo/pages/Querschnittssatz.h"

namespace torvel::solo {

// What the file sets beyond the inputs of Querschnittseingaben.
struct Querschnittsinhalt {
    enum class Stand {
        gelesen,
        fehlt,       // no file
        beschädigt,  // ends early or holds a value of the wrong kind; what was read stays
    };
    Stand stand = Stand::fehlt;
    bool HUGCheck = false;  // code 110: the profile under the bottom flange
    // The through-thickness list and factor shown (true) or hidden (false); nothing: unchanged.
    std::optional<bool> zqualität;
    std::string namebearbeiter;  // with the stored "??" turned back into commas
    std::string Datum;           // the date text as stored
    std::string qudatum;         // dd.mm.yyyy: the stored date, or heute when it is none
    // The lines of the engine's results that follow (the stored result sheet's input).
    std::vector<std::string> ergebniszeilen;
};

// Reads pfad into s (qtyp and every value the section stores; s.Trägername keeps its text when
// the file holds no girder name). heute is today as dd.mm.yyyy; quelle gives the file's bytes.
Querschnittsinhalt querschnittlesen(const std::filesystem::path& pfad, Querschnittseingaben& s,
                                    const std::string& heute,
                                    const core::Bytequelle& quelle = core::readFileBytes);

// The note on a stored effective rail weld: 260 for a two-cell section, 260 or 261 (rail acting
// or not) for codes 11 to 19 stored before 15 June 2023; 0 none.
int16_t schienenhinweis(const Querschnittseingaben& s, const std::string& qudatum);

}  // namespace torvel::solo
