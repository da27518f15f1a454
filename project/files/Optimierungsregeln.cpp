#include "project/files/Optimierungsregeln.h"

#include <algorithm>

#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "rules/Regelwerte.h"

namespace torvel::project {

namespace {

float zahl(std::string_view text) { return static_cast<float>(core::anfangszahl(text)); }

// The rules library numbers its messages below 100; the pages show them 100 higher.
Meldung seitenmeldung(const Meldung& m) {
    return {static_cast<int16_t>(m.nummer < 100 ? m.nummer + 100 : m.nummer), m.text};
}

std::vector<std::string_view> kommateile(std::string_view text) {
    std::vector<std::string_view> teile;
    while (!text.empty()) {
        const std::size_t komma = text.find(',');
        if (komma != 0) teile.push_back(text.substr(0, komma));
        if (komma == std::string_view::npos) break;
        text.remove_prefix(komma + 1);
    }
    return teile;
}

bool vorzeichen(char c) { return c == '+' || c == '-'; }

// One term of a right side: factor × variable (table number, 0 for a plain number).
struct Term {
    float faktor = 1;
    int variable = 0;
};

// The table entry whose name the text is.
int variablemitnamen(const Regeltabelle& tabelle, std::string_view text) {
    for (std::size_t i = 0; i < tabelle.sprache.variablen.size(); ++i)
        if (text == tabelle.sprache.variablen[i].name) return static_cast<int>(i) + 1;
    return 0;
}

// A signed term «-2*TS1», «BU», «100»; nothing when it is neither a number nor a name.
std::optional<Term> leseterm(const Regeltabelle& tabelle, std::string_view text, float zeichen) {
    const std::size_t mal = text.find('*');
    if (mal == std::string_view::npos) {
        if (rules::istregelzahl(text)) return Term{zeichen * zahl(text), 0};
        const int v = variablemitnamen(tabelle, text);
        if (v == 0) return std::nullopt;
        return Term{zeichen, v};
    }
    std::string_view links = text.substr(0, mal);
    std::string_view rechts = text.substr(mal + 1);
    if (!rules::istregelzahl(links)) std::swap(links, rechts);
    const int v = variablemitnamen(tabelle, rechts);
    if (!rules::istregelzahl(links) || v == 0) return std::nullopt;
    return Term{zeichen * zahl(links), v};
}

// A right side as its name terms in table order and the sum of its plain numbers.
struct Rechteseite {
    std::vector<Term> namen;
    float konstante = 0;
};

std::optional<Rechteseite> leserechteseite(const Regeltabelle& tabelle, std::string_view text) {
    Rechteseite seite;
    while (!text.empty()) {
        float zeichen = 1;
        while (!text.empty() && vorzeichen(text.front())) {
            if (text.front() == '-') zeichen = -zeichen;
            text.remove_prefix(1);
        }
        const std::size_t ende = text.find_first_of("+-");
        const std::optional<Term> term = leseterm(tabelle, text.substr(0, ende), zeichen);
        if (!term) return std::nullopt;
        if (term->variable == 0) {
            seite.konstante += term->faktor;
        } else {
            seite.namen.push_back(*term);
        }
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende);
    }
    std::stable_sort(seite.namen.begin(), seite.namen.end(),
                     [](const Term& a, const Term& b) { return a.variable < b.variable; });
    return seite;
}

// The rule that starts at `stelle`: up to, not including, the next ",".
std::string regelab(const std::string& text, std::size_t stelle) {
    return text.substr(stelle, text.find(',', stelle) - stelle);
}

// Takes every occurrence of the rule out of the text.
void entferne(std::string& text, const std::string& regel) {
    for (std::size_t stelle = text.find(regel); stelle != std::string::npos;
         stelle = text.find(regel, stelle))
        text.erase(stelle, regel.size());
    for (std::size_t stelle = text.find(",,"); stelle != std::string::npos;
         stelle = text.find(",,", stelle))
        text.erase(stelle, 1);
}

class Kodierer {
  public:
    explicit Kodierer(const Regeltabelle& tabelle) : tabelle_(tabelle) {}

    // IF(<name><op><value>)THEN<name><op><right side>
    bool wennregel(const std::string& regel, int g, Regelsätze& ergebnis) {
        const std::size_t then = regel.find(")THEN");
        if (then == std::string::npos) return unlesbar(regel, ergebnis);
        std::string_view bedingung = std::string_view(regel).substr(3, then - 3);
        bedingung.remove_prefix(std::string_view(name(g)).size());
        const bool mindestens = bedingung.substr(0, 2) == "=>";
        bedingung.remove_prefix(std::min<std::size_t>(mindestens ? 2 : 1, bedingung.size()));
        std::string folge = regel.substr(then + 5);
        if (folge.rfind("IF(", 0) == 0) return unlesbar(regel, ergebnis);

        Regelsatz satz{1, {}};
        satz.r[0] = static_cast<float>(variablennummer(tabelle_, g));
        satz.r[1] = mindestens ? 2.0f : 1.0f;
        satz.r[2] = zahl(bedingung);
        satz.r[3] = static_cast<float>(regelvariablelesen(tabelle_, folge));
        const bool folgemindestens = folge.rfind("=>", 0) == 0;
        satz.r[4] = folgemindestens ? 2.0f : 1.0f;
        const std::optional<Rechteseite> seite =
            leserechteseite(tabelle_, std::string_view(folge).substr(folgemindestens ? 2 : 1));
        if (!seite) return unlesbar(regel, ergebnis);
        if (seite->namen.size() > 1) return zuviele(regel, ergebnis);
        if (!seite->namen.empty()) {
            satz.r[5] = seite->namen[0].faktor;
            satz.r[6] = static_cast<float>(variablennummer(tabelle_, seite->namen[0].variable));
        }
        satz.r[7] = seite->konstante;
        ergebnis.sätze.push_back(satz);
        return true;
    }

    // <name><op><right side>
    bool zuweisung(const std::string& regel, int g, Regelsätze& ergebnis) {
        std::string_view rest = std::string_view(regel).substr(std::string_view(name(g)).size());
        const bool mindestens = rest.substr(0, 2) == "=>";
        rest.remove_prefix(mindestens ? 2 : 1);
        const std::optional<Rechteseite> seite = leserechteseite(tabelle_, rest);
        if (!seite) return unlesbar(regel, ergebnis);
        if (seite->namen.size() > 2) return zuviele(regel, ergebnis);
        Regelsatz satz{2, {}};
        satz.r[0] = static_cast<float>(variablennummer(tabelle_, g));
        satz.r[1] = mindestens ? 2.0f : 1.0f;
        for (std::size_t k = 0; k < seite->namen.size(); ++k) {
            satz.r[2 + 2 * k] = seite->namen[k].faktor;
            satz.r[3 + 2 * k] =
                static_cast<float>(variablennummer(tabelle_, seite->namen[k].variable));
        }
        satz.r[6] = seite->konstante;
        ergebnis.sätze.push_back(satz);
        return true;
    }

    const char* name(int g) const { return tabelle_.sprache.variablen[g - 1].name; }

  private:
    static bool unlesbar(const std::string& regel, Regelsätze& ergebnis) {
        ergebnis.fehler = Meldung{meldung::unlesbareregel, regel};
        return false;
    }
    static bool zuviele(const std::string& regel, Regelsätze& ergebnis) {
        ergebnis.fehler = Meldung{meldung::zuvielevariable, regel};
        return false;
    }

    const Regeltabelle& tabelle_;
};

}  // namespace

int variablennummer(const Regeltabelle& tabelle, int tabellennummer) {
    if (tabellennummer < 1 || tabellennummer > static_cast<int>(tabelle.nummern.size())) return 0;
    return tabelle.nummern[static_cast<std::size_t>(tabellennummer - 1)];
}

int regelvariablelesen(const Regeltabelle& tabelle, std::string& text) {
    const std::string_view anfang = std::string_view(text).substr(0, 3);
    for (std::size_t i = 0; i < tabelle.sprache.variablen.size(); ++i) {
        const std::string_view name = tabelle.sprache.variablen[i].name;
        if (anfang.find(name) == std::string_view::npos) continue;
        text.erase(0, name.size());
        return variablennummer(tabelle, static_cast<int>(i) + 1);
    }
    return 0;
}

Werteliste breitenregelwerte(std::string_view regel) {
    const std::string normal = rules::normalisiere(regel, false);
    for (std::string_view eintrag : kommateile(normal)) {
        const std::size_t auf = eintrag.find('(');
        if (eintrag.find('-') != std::string_view::npos && auf != std::string_view::npos &&
            !(zahl(eintrag.substr(auf + 1)) > 0))
            return {false, {}, {Meldung{meldung::schrittnull, std::string(eintrag)}}};
    }
    const rules::Regelwerte werte = rules::ermittlebreitenwerte(regel);
    Werteliste liste{true, werte.werte, {}};
    for (const Meldung& m : werte.meldungen) liste.meldungen.push_back(seitenmeldung(m));
    return liste;
}

Werteliste dickenregelwerte(std::string_view regel,
                            const std::optional<std::vector<float>>& blechdicken, float& kleinste,
                            float& größte) {
    const rules::Regelwerte werte = rules::ermittledickenwerte(regel, blechdicken);
    Werteliste liste{true, werte.werte, {}};
    for (const Meldung& m : werte.meldungen) {
        liste.meldungen.push_back(seitenmeldung(m));
        // A thickness list that the optimiser's list cannot hold is not cut short.
        if (liste.meldungen.back().nummer == meldung::mehrals100) {
            liste.ok = false;
            liste.meldungen.back() = Meldung{meldung::zuvieledicken, std::string(regel)};
            return liste;
        }
    }
    if (!liste.werte.empty()) {
        kleinste = std::min(kleinste, liste.werte.front());
        größte = std::max(größte, liste.werte.back());
    }
    return liste;
}

Regelsätze abhängigkeitsregelnkodieren(std::string_view regel, const Regeltabelle& tabelle) {
    std::string text = rules::normalisiere(regel, true);
    if (!text.empty() && text.back() != ',') text += ',';
    Regelsätze ergebnis;
    Kodierer kodierer(tabelle);
    const int anzahl = static_cast<int>(tabelle.sprache.variablen.size());
    for (int g = 1; g <= anzahl; ++g) {
        const std::string anfang = std::string("IF(") + kodierer.name(g);
        for (std::size_t stelle = text.find(anfang); stelle != std::string::npos;
             stelle = text.find(anfang)) {
            const std::string wenn = regelab(text, stelle);
            if (!kodierer.wennregel(wenn, g, ergebnis)) return {{}, ergebnis.fehler};
            entferne(text, wenn);
        }
    }
    for (int g = 1; g <= anzahl; ++g) {
        const std::string anfang = std::string(kodierer.name(g)) + "=";
        for (std::size_t stelle = text.find(anfang); stelle != std::string::npos;
             stelle = text.find(anfang)) {
            const std::string zuweisung = regelab(text, stelle);
            if (!kodierer.zuweisung(zuweisung, g, ergebnis)) return {{}, ergebnis.fehler};
            entferne(text, zuweisung);
        }
    }
    if (ergebnis.sätze.size() > maxregelsätze)
        return {{}, Meldung{meldung::zuvieleregeln, std::to_string(ergebnis.sätze.size())}};
    return ergebnis;
}

void abhängigkeitsregelnspeichern(core::SeqWriter& w, const std::vector<Regelsatz>& sätze,
                                  bool druckform) {
    for (const Regelsatz& satz : sätze) {
        if (druckform && satz.typ == 1) {
            druckzeile(w, satz.typ);
        } else {
            zeile(w, satz.typ);
        }
        for (float r : satz.r) zeile(w, r);
    }
    if (druckform) {
        druckzeile(w, 0);
    } else {
        zeile(w, int32_t{0});
    }
}

std::size_t steifenzahlen(const std::vector<Steifenliste>& listen) {
    std::size_t n = 0;
    for (const Steifenliste& liste : listen) n += 4 * liste.einträge.size();
    return n;
}

void steifenlistenspeichern(core::SeqWriter& w, const std::vector<Steifenliste>& listen,
                            float spannweite) {
    druckzeile(w, static_cast<int32_t>(listen.size()));
    if (listen.empty()) return;
    int32_t erste = 1;
    for (const Steifenliste& liste : listen) {
        const auto anzahl = static_cast<int32_t>(liste.einträge.size());
        zeile(w, static_cast<int32_t>(liste.nummer));
        if (liste.höhe) {
            zeile(w, *liste.höhe);
        } else {
            zeile(w, int32_t{50});
        }
        zeile(w, erste);
        zeile(w, anzahl);
        erste += anzahl;
    }
    druckzeile(w, static_cast<int32_t>(steifenzahlen(listen)));
    for (const Steifenliste& liste : listen) {
        for (std::size_t k = 0; k < liste.einträge.size(); ++k) {
            const std::string& eintrag = liste.einträge[k];
            const std::size_t stern1 = eintrag.find('*');
            const std::size_t stern2 = eintrag.find('*', stern1 + 1);
            const std::size_t blank = eintrag.find(' ', stern2);
            zeile(w, zahl(eintrag.substr(0, stern1)));
            zeile(w, zahl(eintrag.substr(stern1 + 1, stern2 - stern1 - 1)));
            zeile(w, zahl(eintrag.substr(stern2 + 1, blank - stern2 - 1)));
            const int kosten = k < liste.kosten.size() ? liste.kosten[k] : 0;
            // Its mass over the span in tonnes, the unit of the plates' share of the cost.
            zeile(w, static_cast<float>(kosten * static_cast<double>(spannweite) / 1.0e6));
        }
    }
}

void zeile(core::SeqWriter& w, float wert) {
    w.field(wert);
    w.endRecord();
}

void zeile(core::SeqWriter& w, int32_t wert) {
    w.field(wert);
    w.endRecord();
}

void zeile(core::SeqWriter& w, std::string_view text) {
    w.field(text);
    w.endRecord();
}

void druckzeile(core::SeqWriter& w, int32_t wert) { w.line(" " + std::to_string(wert) + " "); }

}  // namespace torvel::project
