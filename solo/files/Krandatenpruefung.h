#pragma once
// The check of the crane-data page before Krandaten is written: the inputs against each
// other, against the span, against the wheel-base range of the end carriage's record and
// the rated loads of the trolleys' records. It tidies the page on its way (trolleys move
// up, a distributed mass's ends in order), as it is stored; a refused page is not the one to
// show. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

// The end-carriage folders of the database.
struct Kopftrordner {
    std::filesystem::path pathdbkt;       // box end carriages, crane types 0 and 1
    std::filesystem::path pathdbHprofKt;  // H-profile end carriages, crane types 0 and 1
    std::filesystem::path pathdbhkt;      // suspension-crane end carriages, crane type 2
};

// The record of an end carriage of the crane type: the box folder before the H-profile
// folder; nothing when the name is no single path component or no record has it.
std::optional<std::filesystem::path> kopfträgersatz(const Kopftrordner& db, core::Krantyp krantyp,
                                                    const std::string& name);

// The record of a trolley of the crane type; nothing as above.
std::optional<std::filesystem::path> katzsatz(const Kranprojekt& p, const std::string& name);

// The run-time captions the gap list is built from.
struct Prüftexte {
    std::string Kranlabel2_0;  // "Katztyp"
    std::string Kranlabel7;    // "R1 =" (suspension crane)
    std::string Kranlabel9;    // "SR=" (angle-trolley crane)
    std::string Kranlabel15;   // "Kopfträger"
    std::string Kranlabel16;   // "Spiel="
    std::string Kranlabel17;   // "Puffer P"
    std::string KranLabel18;   // "P2 ="
    std::string Kranlabel20;   // "R1=" or "H ="
};

struct Krandatenmeldung {
    int16_t nummer = 0;
    std::string text;  // shown after the message text; empty for none
    bool operator==(const Krandatenmeldung&) const = default;
};

// The message for a named record the database no longer holds, followed by its name.
inline constexpr int16_t meldungDatensatzfehlt = 994;

struct Krandatenbefund {
    bool ok = false;                          // false: nothing is stored
    std::optional<bool> eintrag2;             // entry 2 of the status vector, when it is set
    std::vector<Krandatenmeldung> meldungen;  // in the order they are shown
    // The value box to mend: the first one named, else S1 when the overhangs reach the span;
    // -1: none.
    int leeresfeld = -1;
    // The mass cell off the span (grid, row, column); grid -1: none.
    struct Zelle {
        int gitter = -1, zeile = 0, spalte = 0;
    } fehlerzelle;
};

// Checks and tidies the page values s: the span as the page shows it, the capacity of the base
// data.
Krandatenbefund krandatenprüfen(const Kranprojekt& p, Krandatenseite& s, const Kopftrordner& db,
                                const Prüftexte& texte, float spannweite, float tragfähigkeit);

}  // namespace torvel::solo
