#pragma once
// The input boxes of the girder cross-section page without a window: the check made when a box is
// left, its key-navigation targets, and which inputs reach the section engine's record (a
// change to one of them means the section must be computed again before it is accepted). Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

// What leaving a box does to it.
struct Feldprüfung {
    int16_t meldung = 0;           // message shown; 0 none
    std::string text;              // the box's text afterwards
    std::optional<Feld> fokus;     // the box takes the focus back (a refused value)
    bool schieneAusListe = false;  // ASchiene := "A-Sch" (a rail given by its dimensions)
    // Abmessung(3) below code 10: the through-thickness list and its factor shown (true), or
    // hidden with ComboUG "Z35/Z25 (EN10164)" and GammasmUG "1.0" (false).
    std::optional<bool> zqualität;
};

// The check on leaving an Abmessung, stiffener or hwert box: an empty text is accepted; a text
// that is no number gives message 1, a value out of its range message 2, 4, 12 or 13, each
// with textsave back in the box; a web angle beyond 30 degrees gives message 26 and stays.
Feldprüfung feldverlassen(Feld feld, const std::string& text, const std::string& textsave,
                          int16_t qtyp);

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

// True when the input reaches the engine record of section type qtyp (directly, or through
// the values a list fills in): a change to it clears querschnittgerechnet.
bool gehtInDenSatz(Feld feld, int16_t qtyp);

}  // namespace torvel::duo
