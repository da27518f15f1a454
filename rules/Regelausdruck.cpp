/*
 * Checks rule texts typed for widths, thicknesses, dependent variables and stiffeners, and answers
 * with an ok flag plus numbered messages. Each check normalises the text first, because the later
 * searches and prefix comparisons expect it without blanks and with commas as separators. Range
 * lists are judged item by item, while dependency rules go through a small recursive parser that
 * resolves names by prefix against the variable table. The remaining checks do not parse: they
 * look for patterns such as "AS=" in the whole text. A Regelsprache passed along supplies the
 * variables, the message offset and the switches that change individual decisions.
 */
#include "rules/Regelausdruck.h"

#include <algorithm>
#include <cctype>

#include "core/Querschnittscode.h"
#include "core/Zahltext.h"

namespace torvel::rules {

namespace {

// Where a section form knows TS (one web thickness), and where TS1 and TS2: every other code.
bool kenntTS(core::Querschnittscode qtyp) {
    // kenntTS12 is the exact negation, so a section code knows either TS or the pair TS1 and TS2,
    // never both. suchevariable relies on this to tell TS from TS1, since one name is a prefix of
    // the other.
    return core::untergurtkastenOderKeiner(qtyp) || core::gleichstegig(qtyp);
}
bool kenntTS12(core::Querschnittscode qtyp) { return !kenntTS(qtyp); }
// Forms whose right-hand sides do not count TS among their variable references.
bool zähltTSnicht(core::Querschnittscode qtyp) {
    return core::zweistegig(qtyp) || core::abWinkelkatzträgern(qtyp);
}

// A text shorter than the prefix compares unequal, so empty input is no special case.
bool beginntmit(std::string_view text, std::string_view anfang) {
    return text.substr(0, anfang.size()) == anfang;
}

bool kennt(std::string_view name, core::Querschnittscode qtyp) {
    if (name == "TS") return kenntTS(qtyp);
    if (name == "TS1" || name == "TS2") return kenntTS12(qtyp);
    return true;
}

// Numbers below 100 are shifted by the language's offset and higher ones pass unchanged. With an
// offset of 200, 13 would become 213 while 112 stays 112. The shift must happen once only, which
// is why prüfeeintrag returns raw numbers and leaves it to abgelehnt.
int16_t nummer(int16_t n, const Regelsprache& sprache) {
    return n < 100 ? static_cast<int16_t>(n + sprache.versatz) : n;
}

Prüfung abgelehnt(int16_t n, const Regelsprache& sprache,
                  std::optional<std::string> text = std::nullopt) {
    return {false, {{nummer(n, sprache), std::move(text)}}};
}

// How often the name occurs in the text: every occurrence, or 1 and 2 for more.
int vorkommen(std::string_view text, std::string_view name, bool alle) {
    int n = 0;
    // The search resumes one character after the last hit, and names are matched as plain
    // substrings: "TS1" therefore also counts as an occurrence of "TS".
    for (std::size_t stelle = text.find(name); stelle != std::string_view::npos;
         stelle = text.find(name, stelle + 1)) {
        if (++n == 2 && !alle) return n;
    }
    return n;
}

double zahl(std::string_view text) { return core::anfangszahl(text); }

// Splits at commas and keeps empty parts, so "a,,b" gives three parts and an empty text gives one
// empty part. The parts are views into the text, whose owner must outlive them.
std::vector<std::string_view> teile(std::string_view text) {
    std::vector<std::string_view> teile;
    for (;;) {
        const std::size_t komma = text.find(',');
        teile.push_back(text.substr(0, komma));
        if (komma == std::string_view::npos) return teile;
        text.remove_prefix(komma + 1);
    }
}

bool vorzeichen(char c) { return c == '+' || c == '-'; }

// One item of a width or thickness list.
std::optional<Meldung> prüfeeintrag(std::string_view eintrag, Regelart regelart) {
    // Reached through a doubled comma, for example "300,,400".
    if (eintrag.empty()) return Meldung{112};
    const std::size_t strich = eintrag.find('-');
    if (strich == std::string_view::npos) {
        if (!istregelzahl(eintrag)) return Meldung{13};
        return std::nullopt;
    }
    // Refuses a second dash as well as a dash with nothing behind it, so the upper part is not
    // empty from here on.
    if (eintrag.find('-', strich + 1) != std::string_view::npos || strich + 1 == eintrag.size())
        return Meldung{16};
    const std::string_view unten = eintrag.substr(0, strich);
    const std::string_view rest = eintrag.substr(strich + 1);
    if (!istregelzahl(unten)) return Meldung{13};
    // A thickness range is just "8-20". It takes no step, and a bracket gets its own message
    // before the number check could report it as a malformed number.
    if (regelart == Regelart::Dicke) {
        if (rest.find('(') != std::string_view::npos) return Meldung{34};
        if (!istregelzahl(rest)) return Meldung{13};
        if (!(zahl(rest) > zahl(unten))) return Meldung{15};
        return std::nullopt;
    }
    // A width range needs its step in brackets: "300-500(50)" splits into 300, 500 and 50, and
    // "300-500" alone is refused with 14.
    const std::size_t auf = rest.find('(');
    if (auf == std::string_view::npos) return Meldung{14};
    const std::string_view oben = rest.substr(0, auf);
    if (!istregelzahl(oben)) return Meldung{13};
    if (!(zahl(oben) > zahl(unten))) return Meldung{15};
    const std::string_view klammer = rest.substr(auf + 1);
    const std::size_t zu = klammer.find(')');
    if (zu == std::string_view::npos) return Meldung{14};
    // Nothing may follow the closing bracket.
    if (zu + 1 != klammer.size()) return Meldung{16};
    const std::string_view schritt = klammer.substr(0, zu);
    if (!istregelzahl(schritt)) return Meldung{13};
    // A step of 0 would never reach the upper value.
    if (!(zahl(schritt) > 0)) return Meldung{18};
    // At least one whole step must fit: "300-350(50)" passes because 350 is not above 350, while
    // "300-320(50)" is refused. The range need not be a multiple of the step.
    if (zahl(unten) + zahl(schritt) > zahl(oben)) return Meldung{17};
    return std::nullopt;
}

// Parser for the statements of one dependency rule. It keeps a reference to the language, which
// must outlive it, and gathers messages over several calls to anweisung. Its private steps return
// false as soon as a rejection has been recorded, so callers can simply pass the value on.
class Abhängigkeitsprüfung {
  public:
    Abhängigkeitsprüfung(core::Querschnittscode qtyp, const Regelsprache& sprache)
        : qtyp_(qtyp), sprache_(sprache) {}

    // Read by the caller after the last statement. It can hold hints although ok was not cleared,
    // so an empty message list is not the test for acceptance.
    Prüfung ergebnis;

    // The second argument is the number of the variable tested by the enclosing IF, or 0 for an
    // unconditional statement. Conditions recurse through here.
    bool anweisung(std::string_view s, int bedingung) {
        return beginntmit(s, "IF(") ? bedingt(s, bedingung) : zuweisung(s, bedingung);
    }

  private:
    bool ablehnen(int16_t n, std::optional<std::string> text = std::nullopt) {
        ergebnis.ok = false;
        ergebnis.meldungen.push_back({nummer(n, sprache_), std::move(text)});
        return false;
    }

    // Variable numbers count from 1 because 0 means "not found"; a 0 must be handled before name
    // or art is called.
    std::string_view name(int v) const { return sprache_.variablen[v - 1].name; }
    int art(int v) const { return sprache_.variablen[v - 1].art; }
    int anzahl() const { return static_cast<int>(sprache_.variablen.size()); }
    int suche(std::string_view s) const { return suchevariable(s, qtyp_, sprache_); }

    // More than one name in a condition's value.
    bool mehrerenamen(std::string_view wert) const {
        int summe = 0;
        for (int v = 1; v <= anzahl(); ++v) {
            summe += vorkommen(wert, name(v), sprache_.allevorkommen);
            if (summe >= 2) return true;
        }
        return false;
    }

    // Checks target, relation and right-hand side of one assignment. The order of the checks
    // decides which message appears: too many operands are reported before a missing or unsuitable
    // relation.
    bool zuweisung(std::string_view s, int bedingung) {
        const int ziel = suche(s);
        if (ziel == 0) return ablehnen(20, std::string(s.substr(0, 2)));
        // A conditional assignment may not change the variable its own condition tests. Without a
        // condition the comparison is with 0 and cannot match a found target.
        if (ziel == bedingung) return ablehnen(22, std::string(name(ziel)));
        const std::string_view hinterziel = s.substr(name(ziel).size());
        const int relation = leseoperator(hinterziel);
        // This is only a hint: the message is stored, ok stays as it is and checking goes on.
        if (bedingung == 0 && art(ziel) <= 1 && relation == 2)
            ergebnis.meldungen.push_back({nummer(28, sprache_), std::string(name(ziel))});
        // Variables of kind 0, in the built-in table just BU, may not be assigned under a
        // condition.
        if (bedingung != 0 && art(ziel) == 0) return ablehnen(29, std::string(name(ziel)));
        const std::string_view rechts =
            relation == 0 ? hinterziel : hinterziel.substr(regeloperatoren[relation - 1].size());

        int summe = 0;
        for (int v = 1; v <= anzahl(); ++v) {
            // A function supplied by the language replaces the built-in exclusion entirely.
            // Without an exclusion "TS1+TS2" would count two hits for TS and then one for TS1,
            // reaching the limit of 3 although only two variables are named.
            if (sprache_.nichtgezählt ? sprache_.nichtgezählt(name(v), qtyp_)
                                      : name(v) == "TS" && zähltTSnicht(qtyp_))
                continue;
            const int n = vorkommen(rechts, name(v), sprache_.allevorkommen);
            // These codes know TS but not TS1 or TS2. The later lookup would match such a name as
            // TS by its prefix, so it is refused here by its full name.
            if (n > 0 && sprache_.zweistegnamenprüfen && core::untergurtkastenOderKeiner(qtyp_) &&
                (name(v) == "TS1" || name(v) == "TS2"))
                return ablehnen(20, std::string(name(v)));
            summe += n;
            // At most two counted references are allowed. When the language does not count every
            // occurrence, each name contributes no more than 2.
            if (summe >= 3) return ablehnen(35, std::string(hinterziel));
        }
        if (!zahlterme(rechts)) return ablehnen(35, std::string(hinterziel));

        // Only the first two operators can link a target to its right-hand side. The message shows
        // the target and whichever operator was read, if there was one.
        if (relation != 1 && relation != 2) {
            std::string text(name(ziel));
            if (relation != 0) text += regeloperatoren[relation - 1];
            return ablehnen(21, text);
        }
        return operanden(rechts, ziel);
    }

    // At most one term of a right-hand side is a plain number.
    static bool zahlterme(std::string_view rechts) {
        if (!rechts.empty() && vorzeichen(rechts.front())) rechts.remove_prefix(1);
        int zahlen = 0;
        for (;;) {
            const std::size_t zeichen = rechts.find_first_of("+-");
            if (istregelzahl(rechts.substr(0, zeichen)) && ++zahlen == 2) return false;
            if (zeichen == std::string_view::npos) return true;
            rechts.remove_prefix(zeichen + 1);
        }
    }

    // Walks the right-hand side operand by operand, cutting off one operand and its operator per
    // round until no operator is left. Each operand must be a number or a known variable that is
    // neither the target nor a derived one.
    bool operanden(std::string_view rest, int ziel) {
        for (;;) {
            // One sign may stand before an operand, including directly after an operator; two more
            // in a row are refused.
            if (!rest.empty() && vorzeichen(rest.front())) {
                rest.remove_prefix(1);
                if (!rest.empty() && vorzeichen(rest.front())) return ablehnen(16);
            }
            const Operatorfund fund = sucheoperator(rest);
            // A further relation inside the right-hand side is not an operand link.
            if (fund.nummer == 1 || fund.nummer == 2) return ablehnen(16);
            if (fund.nummer == 0) {
                // An empty remainder, as left by a trailing operator, is neither a number nor a
                // name and is therefore refused below.
                if (istregelzahl(rest)) return true;
                const int v = suche(rest);
                if (v == 0) return ablehnen(sprache_.unbekannterterm, std::string(rest));
                if (v == ziel) return ablehnen(19);
                if (art(v) == sprache_.abgeleitet) return ablehnen(30, std::string(name(v)));
                // The lookup matches by prefix, so the last operand must also equal the name
                // exactly: "HSX" finds HS but is rejected here.
                if (rest == name(v)) return true;
                return ablehnen(20, std::string(rest));
            }
            const std::string_view davor = rest.substr(0, fund.position - 1);
            if (!istregelzahl(davor)) {
                const int v = suche(rest);
                if (v == 0) return ablehnen(16, std::string(rest));
                if (v == ziel) return ablehnen(19);
                if (art(v) == sprache_.abgeleitet) return ablehnen(30, std::string(name(v)));
            }
            // Positions count from 1, hence the subtraction; the operator's own length is dropped
            // too, so each round shortens the text.
            rest.remove_prefix(fund.position - 1 + regeloperatoren[fund.nummer - 1].size());
        }
    }

    // Splits "IF(HS=>500)THENTU=12" into the condition "HS=>500" and the consequence "TU=12", then
    // checks both. The condition must compare a non-derived variable with one plain number. The
    // incoming condition number is unused, since the inner condition replaces it.
    bool bedingt(std::string_view s, int) {
        const std::size_t then = s.find(")THEN", 3);
        if (then == std::string_view::npos) return ablehnen(19);
        const std::string_view bedingung = s.substr(3, then - 3);
        const std::string_view folge = s.substr(then + 5);

        const int v = suche(bedingung);
        if (v != 0 && art(v) == sprache_.abgeleitet) return ablehnen(27, std::string(name(v)));

        // The language decides whether the condition or the consequence is examined for surplus
        // names and numbers. Skipping three characters fits a two-letter name and "=": "HS=>500"
        // leaves ">500", and dropping the ">" leaves "500".
        const std::string_view geprüft = sprache_.bedingungswertprüfen ? bedingung : folge;
        std::string_view wert = geprüft.size() > 3 ? geprüft.substr(3) : std::string_view{};
        if (wert.find('>') != std::string_view::npos) wert.remove_prefix(1);
        if (mehrerenamen(wert)) return ablehnen(35, std::string(folge));
        if ((sprache_.bedingungswertprüfen || sprache_.folgezahlenprüfen) && !zahlterme(wert))
            return ablehnen(35, std::string(folge));

        // Tested only now, so an unknown variable is reported after a surplus of names or numbers.
        if (v == 0) return ablehnen(20, std::string(bedingung.substr(0, 2)));
        std::string_view vergleich = bedingung.substr(name(v).size());
        if (!beginntmit(vergleich, "=>")) return ablehnen(21, std::string(vergleich.substr(0, 3)));
        vergleich.remove_prefix(2);
        // A single sign is accepted before the limit; it has to go first because istregelzahl
        // takes no signs.
        if (!vergleich.empty() && vorzeichen(vergleich.front())) vergleich.remove_prefix(1);
        if (sucheoperator(vergleich).nummer != 0) return ablehnen(21, std::string(vergleich));
        if (!istregelzahl(vergleich)) return ablehnen(19, std::string(vergleich));
        // The consequence is a statement again and may itself be another IF. The number passed is
        // not 0 here, which is how zuweisung recognises a conditional assignment.
        return anweisung(folge, v);
    }

    core::Querschnittscode qtyp_;
    const Regelsprache& sprache_;
};

// Unconditional definitions of a name: "AS=" not followed by ">" nor following THEN.
int definitionen(const std::string& regel, std::string_view name) {
    const std::string gleich = std::string(name) + "=";
    int zuweisungen = 0;
    for (std::size_t stelle = regel.find(gleich); stelle != std::string::npos;
         stelle = regel.find(gleich, stelle + 1)) {
        const std::size_t hinter = stelle + gleich.size();
        const bool mindestens = hinter < regel.size() && regel[hinter] == '>';
        // The N is the last letter of THEN, which stands directly before the name once blanks are
        // gone. In "AS=10,IF(HS=>500)THENAS=20" only the first definition counts.
        const bool nachTHEN = stelle > 0 && regel[stelle - 1] == 'N';
        if (!mindestens && !nachTHEN) ++zuweisungen;
    }
    return zuweisungen;
}

int asdefinitionen(const std::string& regel) { return definitionen(regel, "AS"); }

}  // namespace

// The order matters: a variable's number is its position plus 1, and the first matching prefix
// wins in the lookup. The second value is the kind that the assignment checks test, and that the
// language compares with its kind for derived variables.
const std::array<Regelvariable, anzahlregelvariablen>& regelvariablen() {
    static const std::array<Regelvariable, anzahlregelvariablen> tabelle{{
        {"BU", 0},
        {"TU", 1},
        {"BO", 1},
        {"TO", 1},
        {"HS", 1},
        {"TS", 1},
        {"UO", 3},
        {"AS", 3},
        {"ST1", 1},
        {"ST2", 1},
        {"ST3", 1},
        {"ST4", 1},
        {"ST5", 1},
        {"TS1", 1},
        {"TS2", 1},
    }};
    return tabelle;
}

// Built once on first use; fields not named here keep the defaults of Regelsprache.
const Regelsprache& editorsprache() {
    static const Regelsprache sprache{
        .variablen = {regelvariablen().begin(), regelvariablen().end()}};
    return sprache;
}

// Removes blanks, turns semicolons into commas and optionally raises letters to capitals. Other
// white space such as tabs stays and makes a number invalid later.
std::string normalisiere(std::string_view text, bool großbuchstaben) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ') continue;
        if (c == ';') c = ',';
        if (großbuchstaben) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // ä, ö, ü (UTF-8 C3 A4, B6, BC) as Ä, Ö, Ü: a variable such as "ÜS" typed small.
            const auto folge = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            if (static_cast<unsigned char>(c) == 0xC3 &&
                (folge == 0xA4 || folge == 0xB6 || folge == 0xBC)) {
                ergebnis += c;
                // In UTF-8 the capital's second byte lies 0x20 below the small one, so A4 becomes
                // 84. Both bytes are consumed together.
                ergebnis += static_cast<char>(folge - 0x20);
                ++i;
                continue;
            }
        }
        ergebnis += c;
    }
    return ergebnis;
}

// Accepts digits with at most one decimal point, such as "12", "5." or ".5". An empty text, a lone
// point and any sign are refused.
bool istregelzahl(std::string_view text) {
    bool ziffer = false;
    bool punkt = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ziffer = true;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            return false;
        }
    }
    return ziffer;
}

// Returns the number of the first variable whose name begins the text, or 0. For a code with two
// web thicknesses "TS1=8" skips the unknown TS and finds TS1, number 14 in the built-in table. If
// the language lets unknown names end the search, TS matches first and the result is 0.
int suchevariable(std::string_view text, core::Querschnittscode qtyp, const Regelsprache& sprache) {
    for (std::size_t i = 0; i < sprache.variablen.size(); ++i) {
        const std::string_view name = sprache.variablen[i].name;
        const bool bekannt = kennt(name, qtyp);
        if (!bekannt && !sprache.unbekanntbeendetsuche) continue;
        if (beginntmit(text, name)) return bekannt ? static_cast<int>(i) + 1 : 0;
    }
    return 0;
}

// Returns the operator's position in regeloperatoren plus 1, or 0. If one operator begins with
// another, the one listed first wins, so that order is part of the behaviour.
int leseoperator(std::string_view text) {
    for (std::size_t i = 0; i < regeloperatoren.size(); ++i)
        if (beginntmit(text, regeloperatoren[i])) return static_cast<int>(i) + 1;
    return 0;
}

Operatorfund sucheoperator(std::string_view text) {
    Operatorfund fund;
    for (std::size_t i = 0; i < regeloperatoren.size(); ++i) {
        const std::size_t stelle = text.find(regeloperatoren[i]);
        // The strict comparison keeps the operator listed first when two begin at the same place.
        if (stelle != std::string_view::npos && static_cast<int>(stelle) + 1 < fund.position) {
            fund = {static_cast<int>(i) + 1, static_cast<int>(stelle) + 1};
        }
    }
    return fund;
}

Prüfung prüfebereichsregel(std::string_view text, Regelart art, const Regelsprache& sprache) {
    std::string liste = normalisiere(text, false);
    if (liste.empty()) return sprache.leereregelgültig ? Prüfung{} : abgelehnt(16, sprache);
    // Just one trailing comma is forgiven: "300," passes, while "300,," leaves an empty item and
    // is refused.
    if (liste.back() == ',') liste.pop_back();
    for (std::string_view eintrag : teile(liste)) {
        if (const std::optional<Meldung> fehler = prüfeeintrag(eintrag, art))
            return abgelehnt(fehler->nummer, sprache);
    }
    return {};
}

// Runs the statements in order and stops at the first rejection. Hints from earlier statements
// stay in the result ahead of the rejecting message. A rule that is empty, or consists only of
// commas, returns the untouched result.
Prüfung prüfeabhängigkeitsregel(std::string_view text, core::Querschnittscode qtyp,
                                const Regelsprache& sprache) {
    std::string regel = normalisiere(text, true);
    while (!regel.empty() && regel.back() == ',') regel.pop_back();
    Abhängigkeitsprüfung prüfung(qtyp, sprache);
    if (regel.empty()) return prüfung.ergebnis;
    for (std::string_view anweisung : teile(regel)) {
        if (!prüfung.anweisung(anweisung, 0)) break;
    }
    return prüfung.ergebnis;
}

Prüfung prüfezuweisungen(std::string_view text, core::Querschnittscode qtyp) {
    const Regelsprache& sprache = editorsprache();
    const std::string regel = normalisiere(text, true);
    // A quick presence test that also matches "AS=>" and assignments after THEN; whether a real
    // definition exists is settled by the count at the end.
    const bool asgesetzt = regel.find("AS=") != std::string::npos;
    if (!asgesetzt) return abgelehnt(32, sprache, "AS");
    if (regel.find("UO=") != std::string::npos) return abgelehnt(33, sprache, "UO ,AS");
    // The rail on the top flange: neither the plain boxes, the rolled top chords nor the
    // angle trolleys.
    const bool mitBO = !(core::einfacherKasten(qtyp) || core::hProfilObergurt(qtyp) ||
                         core::abWinkelkatzträgern(qtyp));
    if (mitBO) {
        // The search starts at the third character, so a name opening the rule does not count:
        // "BO=300,AS=10" fails, "AS=BO-20" passes.
        if (regel.find("BO", 2) == std::string::npos) return abgelehnt(39, sprache);
    } else if (regel.find("BU", 2) == std::string::npos) {
        return abgelehnt(38, sprache);
    }
    const int zuweisungen = asdefinitionen(regel);
    if (zuweisungen > 1) return abgelehnt(26, sprache, "AS");
    // Reached when AS occurs only as a minimum or in a consequence, as in "AS=>50".
    if (zuweisungen == 0) return abgelehnt(32, sprache, "AS");
    return {};
}

// Does the same for the derived variables of a given language, taken in table order. Of two
// neighbours the later must be set and the earlier must not: with UO and AS derived, AS is
// required and UO refused.
Prüfung prüfeabhängigevariablen(std::string_view text, const Regelsprache& sprache) {
    const std::string regel = normalisiere(text, true);
    const auto gesetzt = [&](std::string_view name) {
        return regel.find(std::string(name) + "=") != std::string::npos;
    };
    std::vector<std::string_view> abhängige;
    for (const Regelvariable& v : sprache.variablen)
        if (v.art == sprache.abgeleitet) abhängige.push_back(v.name);
    // Writing i + 1 on the left avoids the unsigned wrap of size() - 1 when nothing is derived.
    for (std::size_t i = 0; i + 1 < abhängige.size(); ++i) {
        const std::string_view früh = abhängige[i], spät = abhängige[i + 1];
        if (!gesetzt(spät)) return abgelehnt(32, sprache, std::string(spät));
        if (gesetzt(früh))
            return abgelehnt(33, sprache, std::string(früh) + " ," + std::string(spät));
    }
    const bool mitAS = std::find(abhängige.begin(), abhängige.end(), "AS") != abhängige.end();
    if (mitAS && regel.find("BU", 2) == std::string::npos) return abgelehnt(38, sprache);
    for (std::string_view name : abhängige) {
        // Names not set are skipped, so a single derived variable may be missing without a message
        // from this loop.
        if (!gesetzt(name)) continue;
        const int n = definitionen(regel, name);
        if (n > 1) return abgelehnt(26, sprache, std::string(name));
        if (n == 0) return abgelehnt(32, sprache, std::string(name));
    }
    return {};
}

// Here the caller decides between BO and BU, and the missing flange name is reported before a
// missing or repeated AS.
Prüfung prüfeASregel(std::string_view text, bool mitBO, const Regelsprache& sprache) {
    const std::string regel = normalisiere(text, true);
    if (regel.find(mitBO ? "BO" : "BU", 2) == std::string::npos)
        return abgelehnt(mitBO ? 39 : 38, sprache);
    const int zuweisungen = asdefinitionen(regel);
    if (zuweisungen > 1) return abgelehnt(26, sprache, "AS");
    if (zuweisungen == 0) return abgelehnt(32, sprache, "AS");
    return {};
}

// Compares the stiffener choices written in the rule with those ticked. A stiffener named but not
// ticked is refused; one that is ticked but not named is ignored.
Prüfung prüfesteifenregel(std::string_view text, const Steifenauswahl& angekreuzt,
                          const Regelsprache& sprache) {
    const std::string regel = normalisiere(text, true);
    for (int n = 1; n <= 5; ++n) {
        const std::string steife = "ST" + std::to_string(n);
        const std::size_t stelle = regel.find(steife + "=");
        if (stelle == std::string::npos) continue;
        if (!angekreuzt[n]) return abgelehnt(20, sprache, steife);
        const std::size_t ziffernstelle = stelle + steife.size() + 1;
        const char ziffer = ziffernstelle < regel.size() ? regel[ziffernstelle] : '\0';
        // One character is read after "=", and anything but a digit counts as 0. With 3 ticked for
        // stiffener 2, "ST2=4" gives 4 > 3 and is refused, quoting "ST2=4" on a new line.
        const int gewählt = (ziffer >= '0' && ziffer <= '9') ? ziffer - '0' : 0;
        if (gewählt > *angekreuzt[n]) {
            std::string zusatz = "\r\n" + steife + "=";
            if (ziffer != '\0') zusatz += ziffer;
            return abgelehnt(37, sprache, zusatz);
        }
    }
    return {};
}

}  // namespace torvel::rules
