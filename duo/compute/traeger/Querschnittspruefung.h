#pragma once
// The input boxes of the girder cross-section page without a window: the check made when a box is
// left and its key-navigation targets. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Querschnittscode.h"

namespace torvel::duo {

// A control of the page; index is the control-array index where it has one.
struct Feld {
    enum class Art {
        Abmessung,
        Stort,
        StLang1,
        StLang2,
        StDick,
        hwert,
        Querschnitt,
        ASchiene,
        ASchHP,
        Schienemittragend,
        SchienemittragendHP,
        OrtsOption,
        Combo1,
        HUGCheck,
        QuMatCombo,
        ogurtnaht,
        ComboUG,
        GammasmUG,
        CheckParallelflansch,
        Trägername,
        Typ,
    };
    Art art = Art::Abmessung;
    int index = 0;
    bool operator==(const Feld&) const = default;
};

// The girder name's check: the message shown (0 none) and the name afterwards.
struct Feldprüfung {
    int16_t meldung = 0;
    std::string text;
};

// The limits of an Abmessung, stiffener or hwert box: 0 for a value it takes, else the message
// that refuses it (2, 4, 12 or 13).
int16_t feldgrenze(Feld feld, float v, core::Querschnittscode qtyp);

// What a value a box takes brings with it.
struct Feldfolgen {
    int16_t warnung = 0;  // a web angle beyond 30 degrees: message 26, the value stands
    // Abmessung(3) below code 10: the through-thickness list and its factor shown (true), or
    // hidden with ComboUG "Z35/Z25 (EN10164)" and GammasmUG "1.0" (false).
    std::optional<bool> zqualität;
};
Feldfolgen feldfolgen(Feld feld, float v, core::Querschnittscode qtyp);

// Abmessung(10) and (11) give the rail by its dimensions: a number typed in takes ASchiene to
// "A-Sch", even one its limits refuse.
bool schienenmaß(Feld feld);

// The girder name as it changes: a text that reads as a date (day, month and an optional year
// in the user's order, joined by ".", "/" or "-") gives message 2 and an empty name.
Feldprüfung namensänderung(const std::string& text, bool tagZuerst = true);

// Which boxes are shown, as far as the targets depend on it.
struct Feldsichtbarkeit {
    bool abmessung6 = false, abmessung17 = false, abmessung18 = false;
    std::array<bool, 5> stort{};  // Stort(r) shown
};

// Targets for Enter, Right, Left, Up and Down.
struct Feldziele {
    Feld enter, rechts, links, oben, unten;
    bool operator==(const Feldziele&) const = default;
};

// Nothing for a control without targets (and for Abmessung(11) while neither box 17 nor 18 is
// shown).
std::optional<Feldziele> feldziele(Feld feld, const Feldsichtbarkeit& sichtbar);

}  // namespace torvel::duo
