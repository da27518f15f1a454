#pragma once
// What both optimisation pages write into an optimiser's rule file the same way: the value
// lists of the width and thickness rules, the dependency records and the stiffener block.
// Each program plugs in its variable table and its optimiser's variable numbers. Plain C++.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Regelausdruck.h"

namespace torvel::core {
class SeqWriter;
}

namespace torvel::project {

using rules::Meldung;

// The page's rule language with the optimiser's number of each variable of its table.
struct Regeltabelle {
    rules::Regelsprache sprache;
    std::vector<int> nummern;  // per table entry, in table order
};

// Optimiser number of table entry 1, 2, ...; 0 for any other number.
int variablennummer(const Regeltabelle& tabelle, int tabellennummer);
// The optimiser number of the first table name within the first three characters of the
// text; the name is cut off the front. 0 and the text unchanged when there is none.
int regelvariablelesen(const Regeltabelle& tabelle, std::string& text);

// Limits of the optimisers' tables.
inline constexpr std::size_t maxlistenwerte = 100;
inline constexpr std::size_t maxregelsätze = 9;
inline constexpr std::size_t maxregelzahlen = 1000;  // value lists and stiffener values
inline constexpr std::size_t maxwerkstoffe = 10;     // steels of one material list
inline constexpr std::size_t maxwerkstoffzeilen = 250;

// Messages of the page's messages file that the writers show; the numbers below 100 of the
// rules library are shown 100 higher on the project pages.
namespace meldung {
inline constexpr int16_t schrittnull = 118;      // a width range with the step 0
inline constexpr int16_t fehlteingabe = 123;     // an input is missing
inline constexpr int16_t dickenohneblech = 125;  // thickness items that admit no plate
inline constexpr int16_t mehrals100 = 154;       // a list beyond 100 values
inline constexpr int16_t zuvielevariable = 320;  // three variables on one right side
inline constexpr int16_t werkstoffdaten = 321;   // a steel without plates or strengths
inline constexpr int16_t dickeüberband = 322;    // a plate beyond the last thickness band
inline constexpr int16_t zuvieleregeln = 323;    // more dependency records than the optimiser holds
inline constexpr int16_t zuvielewerkstoffe = 324;  // more steels in a list than the optimiser holds
inline constexpr int16_t zuvielezahlen = 325;      // value lists and stiffeners beyond its table
inline constexpr int16_t unlesbareregel = 326;     // a rule without an encoding (a nested if-rule)
inline constexpr int16_t zuvieledicken = 327;      // a thickness list beyond 100 plates
inline constexpr int16_t zuvielewerkstoffzeilen = 332;  // material lines beyond its table
}  // namespace meldung

// A value list: the values in the order the optimiser reads them, and the messages shown on
// the way. A refused list (ok false) must not be written.
struct Werteliste {
    bool ok = true;
    std::vector<float> werte;
    std::vector<Meldung> meldungen;
};

// Ranges stepped out, ascending without repeats; beyond 100 values the first 100 are kept
// with message 154. A step of 0 is refused.
Werteliste breitenregelwerte(std::string_view regel);
// The plate thicknesses of the plate list, in its order, that the rule admits; message 125
// names the items that admit none. More plates than a list holds are refused. Lowers
// `kleinste` and raises `größte` to the list's first and last value.
Werteliste dickenregelwerte(std::string_view regel,
                            const std::optional<std::vector<float>>& blechdicken, float& kleinste,
                            float& größte);

// One dependency record: type 1 (if-rule) or 2 (assignment) and its eight values.
struct Regelsatz {
    int32_t typ = 0;
    std::array<float, 8> r{};
    bool operator==(const Regelsatz&) const = default;
};
struct Regelsätze {
    std::vector<Regelsatz> sätze;
    std::optional<Meldung> fehler;  // the text cannot be written; nothing of it is
};
// The dependency rule as records: if-rules grouped by condition variable in table order,
// then the assignments grouped by their variable.
Regelsätze abhängigkeitsregelnkodieren(std::string_view regel, const Regeltabelle& tabelle);
// The records and the closing 0; `druckform`: the if-rule type and the 0 set off by blanks.
void abhängigkeitsregelnspeichern(core::SeqWriter& w, const std::vector<Regelsatz>& sätze,
                                  bool druckform = false);

// A shown stiffener list: its number 1 to 5, its height in % (none: the fixed 50 of St5) and
// its ticked entries as the list shows them ("100*80*8  (1)") with their item data (cost).
struct Steifenliste {
    int nummer = 0;
    std::optional<float> höhe;
    std::vector<std::string> einträge;
    std::vector<int> kosten;
};
// The stiffener block; the cost of a stiffener is its item data (kg/m) times the span (mm) /
// 10⁶: its mass in tonnes, as the plates count.
void steifenlistenspeichern(core::SeqWriter& w, const std::vector<Steifenliste>& listen,
                            float spannweite);
// Numbers of the stiffener block in the optimiser's table.
std::size_t steifenzahlen(const std::vector<Steifenliste>& listen);

// One value a line, as the optimiser reads the files.
void zeile(core::SeqWriter& w, float wert);
void zeile(core::SeqWriter& w, int32_t wert);
void zeile(core::SeqWriter& w, std::string_view text);
// A count in print form: the number between a blank and a blank.
void druckzeile(core::SeqWriter& w, int32_t wert);

}  // namespace torvel::project
