#pragma once
// The rule language of a section form: width and thickness lists and the dependency rule
// with its conditionals. Rules are only checked and taken apart here, never evaluated.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Querschnittscode.h"

namespace torvel::rules {

// A numbered message of the window's messages file, with the text shown behind it after a
// blank (none: the message alone).
struct Meldung {
    Meldung(int16_t n, std::optional<std::string> t = std::nullopt)
        : nummer(n), text(std::move(t)) {}
    int16_t nummer;
    std::optional<std::string> text;
    bool operator==(const Meldung&) const = default;
};

// Outcome of a check: accepted or not, and the messages it shows in their order (a check
// may show notice 28 and still accept).
struct Prüfung {
    bool ok = true;
    std::vector<Meldung> meldungen;
};

// Rule variables in their search order. Kind 0 may not be the target of a conditional,
// kind 3 is a target only, kind 1 takes every role.
struct Regelvariable {
    const char* name;
    int art;
};
inline constexpr int anzahlregelvariablen = 15;
const std::array<Regelvariable, anzahlregelvariablen>& regelvariablen();

// Where a window's rule boxes read the language differently from the rules editor: its
// variable table and message numbers, and a few rules of the checks.
struct Regelsprache {
    std::vector<Regelvariable> variablen;
    int abgeleitet = 3;   // the kind of the derived dimension, which no right side may use
    int16_t versatz = 0;  // added to every message number below 100
    // A name the section form does not know ends the search (else the search goes on).
    bool unbekanntbeendetsuche = false;
    bool leereregelgültig = false;  // an empty width or thickness rule
    // Names on a right side are counted however often they occur (else once or twice).
    bool allevorkommen = false;
    bool zweistegnamenprüfen = true;    // TS1 and TS2 on a right side of an equal-web form
    int16_t unbekannterterm = 20;       // message of a last term that names nothing
    bool bedingungswertprüfen = false;  // screens the condition's value, else the then-part
    // The then-part's value may hold one plain number at most.
    bool folgezahlenprüfen = false;
    // A name a right side does not count for the section form (none: the editor's rule,
    // TS on the two-web and two-cell forms).
    bool (*nichtgezählt)(std::string_view name, core::Querschnittscode qtyp) = nullptr;
};
// The rules editor's language: the table above.
const Regelsprache& editorsprache();

// Operators in their search order: 1 "=>", 2 "=", 3 "+", 4 "-", 5 "*".
inline constexpr std::array<std::string_view, 5> regeloperatoren{"=>", "=", "+", "-", "*"};

// Working copy of a rule: ";" becomes ",", blanks go; the dependency rule is also upper case.
std::string normalisiere(std::string_view text, bool großbuchstaben);

// A decimal number as the rules write it: digits with at most one ".", no sign.
bool istregelzahl(std::string_view text);

// The first variable whose name begins the text (1 to 15, 0 none); TS, TS1 and TS2 only
// where the section form knows them.
int suchevariable(std::string_view text, core::Querschnittscode qtyp,
                  const Regelsprache& sprache = editorsprache());
// The operator the text begins with (0 none).
int leseoperator(std::string_view text);
// The earliest operator anywhere in the text and its 1-based position ("=>" before "=" at
// equal positions); number 0 and position 100 when there is none.
struct Operatorfund {
    int nummer = 0;
    int position = 100;
};
Operatorfund sucheoperator(std::string_view text);

enum class Regelart { Breite = 1, Dicke = 2 };

// A width rule («300-500(50),600») or thickness rule («12-20,30»).
Prüfung prüfebereichsregel(std::string_view text, Regelart art,
                           const Regelsprache& sprache = editorsprache());
// The grammar of a dependency rule.
Prüfung prüfeabhängigkeitsregel(std::string_view text, core::Querschnittscode qtyp,
                                const Regelsprache& sprache = editorsprache());
// Which dimensions a dependency rule assigns: AS exactly once, never UO, and BU (or BO).
Prüfung prüfezuweisungen(std::string_view text, core::Querschnittscode qtyp);
// The dependent distances of a project panel (the kind `abgeleitet`): of two such in the
// table the later must be set and the earlier not besides it; each one set is set exactly
// once without a condition; AS needs BU.
Prüfung prüfeabhängigevariablen(std::string_view text, const Regelsprache& sprache);
// The derived dimension of a project page: the flange the rail stands on (BO or BU) named,
// then AS defined exactly once without a condition.
Prüfung prüfeASregel(std::string_view text, bool mitBO, const Regelsprache& sprache);
// Stiffener choices «ST1=2» against the stiffener lists: per list 1 to 5 the number of
// ticked entries, or none when the section form hides the list.
using Steifenauswahl = std::array<std::optional<int>, 6>;
Prüfung prüfesteifenregel(std::string_view text, const Steifenauswahl& angekreuzt,
                          const Regelsprache& sprache = editorsprache());

}  // namespace torvel::rules
