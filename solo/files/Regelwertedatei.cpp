/*
 * Checks the rule page of the optimiser, collects its plate lists, materials and rules, and writes
 * them as a rule file whose values are known by their position alone. regelwertespeichern passes
 * the verdict of Prüfer, the collecting by Sammler and the writer to
 * project::regeldateienspeichern. Prüfer must run first, because its last check is given hwert,
 * the H-profile values that collecting and writing then use. The rule table's variable numbers
 * have to fit the order in which Sammler fills the lists.
 */
#include "solo/files/Regelwertedatei.h"

#include <algorithm>
#include <optional>

#include "core/SeqText.h"
#include "rules/Dateizahlen.h"
#include "rules/Regelwerte.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using rules::Meldung;

namespace {

// What the single-girder optimisers' rule reader holds.
constexpr std::size_t maxwerkstoffzeilen = 125;

// Two webs, 11 to 19 and 111 to 119.
bool zweiwege(core::Querschnittscode q) {
    return core::überUntergurtkästen(q) && core::bisHProfilObergurt(q);
}
bool zweizeller(core::Querschnittscode q) { return core::abWinkelkatzträgern(q); }

float wert(const std::string& text) { return rules::dateizahl(text); }

// The shared writers' numbers where this page's messages file has its own: a width list cut
// at 100 values (54), a right side with too many variables (135).
Meldung seitenmeldung(Meldung m) {
    // Only these two numbers change; every other message passes through as the shared code made
    // it.
    if (m.nummer == project::meldung::mehrals100) m.nummer = 54;
    if (m.nummer == project::meldung::zuvielevariable) m.nummer = 135;
    return m;
}

// The material lists in the order of the rule file's material block.
std::vector<int> werkstofflisten(core::Krantyp krantyp) {
    // List 4, the steel of the H-profile, is not among these; Sammler looks it up separately.
    return krantyp == core::Krantyp::einträgerWinkelkatze ? std::vector<int>{0, 1, 2, 3}
                                                          : std::vector<int>{1, 0};
}

using project::Abweisung;
using project::fehlteingabe;
using project::feldname;

// Walks the page in a fixed order and returns the first fault, with the label to show and the
// field it belongs to. It holds references only, so the page, environment and labels must outlive
// it.
class Prüfer {
  public:
    Prüfer(const Regelseite& seite, const project::Regelumgebung& umgebung,
           const project::Beschriftung& beschriftung)
        : s_(seite), u_(umgebung), b_(beschriftung) {}

    std::optional<Abweisung> prüfen() {
        const core::Querschnittscode q = s_.qtyp;
        std::string leer;
        // Empty material lists are gathered and not reported one by one: with lists 0 and 2 empty,
        // one message names both labels. Lists 2 and 3 are asked only for sections in
        // überUntergurtkästen.
        for (int k = 0; k <= (core::überUntergurtkästen(q) ? 3 : 1); ++k)
            if (project::anzahlgewählt(s_.wstliste[k]) == 0)
                leer += " " + b_(feldname("Wstlabelop", k));
        if (!leer.empty()) return fehlteingabe(leer, "");
        if (auto abweisung = project::steifenundregelnprüfen(s_.stlist, s_.stsichtbar,
                                                             s_.breitenregel, s_.dickenregel, b_))
            return abweisung;
        if (s_.amassg[0].empty() || s_.amassg[1].empty())
            return fehlteingabe(b_("NahtLabel1") + " " + b_("NahtLabel2"), "");
        // Checked under v2025 only, where 1 itself is refused; the value is handed to the end of
        // the rule file in either case.
        if (s_.v2025 && !(wert(s_.festwert[16]) > 1))
            return fehlteingabe(b_("Nahtmateriallabel"), "Festwert(16)");
        for (int i : {1, 2, 3, 8})
            if (!positiv(i)) return fehlteingabe(b_("Ziellabel(0)"), feldname("Festwert", i));
        for (int i : {5, 6, 7}) {
            // Field 7 is required only for these sections, yet schreiberegelwerte writes it for
            // every section.
            if (i == 7 && !(core::bisZweistegkästen(q) || core::hProfilObergurt(q))) continue;
            if (!positiv(i)) return fehlteingabe(b_("Schottlabel(0)"), feldname("Festwert", i));
        }
        if (core::überUntergurtkästen(q) && !positiv(15))
            return fehlteingabe(b_("Zwblabel"), "Festwert(15)");
        if (!positiv(4)) return fehlteingabe(b_("UOLabel"), "Festwert(4)");
        // Two-web sections need these fields only while aschiene is "A-Sch"; two-cell sections
        // need them with any rail. The label number follows from the field: 9 and 10 belong to
        // Schienenlabel 1 and 2, and further down 13 and 14 to 3 and 4.
        if ((zweiwege(q) && s_.aschiene == "A-Sch") || zweizeller(q)) {
            for (int i : {9, 10})
                if (!positiv(i))
                    return fehlteingabe(b_(feldname("Schienenlabel", i - 8)),
                                        feldname("Festwert", i));
        }
        if (zweizeller(q)) {
            for (int i : {13, 14})
                if (!positiv(i))
                    return fehlteingabe(b_(feldname("Schienenlabel", i - 10)),
                                        feldname("Festwert", i));
            if (!positiv(12)) return fehlteingabe(b_("UULabel"), "Festwert(12)");
        }
        // Sections without an H-profile are finished here, and hwert keeps its zeros.
        if (!core::mitHProfil(q)) return std::nullopt;
        // A rail name goes along only where the section can carry one and aschiene names something
        // other than "A-Sch"; otherwise the profile is checked without a rail.
        const bool schiene = core::bisHProfilObergurt(q) && s_.aschiene != "A-Sch";
        return project::hprofilprüfen(
            u_.pathtext, s_.hprofilreihe, s_.hprofilgröße,
            schiene ? std::optional<std::string>(s_.aschiene) : std::nullopt, b_, "HProflabel",
            hwert);
    }

    // Zeros until hprofilprüfen is reached. Sammler refers to this array and does not copy it, so
    // the Prüfer has to live until the file is written.
    std::array<float, 5> hwert{};

  private:
    bool positiv(int i) const { return wert(s_.festwert[static_cast<std::size_t>(i)]) > 0; }

    const Regelseite& s_;
    const project::Regelumgebung& u_;
    const project::Beschriftung& b_;
};

using project::Regeldaten;

// Fills a Regeldaten in three steps, lists, materials and rules, and stops at the first that
// fails. Messages go to the result given to the base class.
class Sammler : public project::Listensammler {
  public:
    Sammler(const Regelseite& seite, const project::Regelumgebung& umgebung,
            const std::array<float, 5>& hwert, project::Regeldateiergebnis& ergebnis)
        : Listensammler(ergebnis), s_(seite), u_(umgebung), hwert_(hwert) {}

    bool sammeln(Regeldaten& d) {
        const std::optional<std::vector<float>> bleche = rules::leseblechdicken(u_.pathdbmaterial);
        // HS, TS (TS1), BO, TO, BU, TU and the second web.
        d.listen.resize(s_.krantyp == core::Krantyp::einträgerWinkelkatze ? 7 : 6);
        // The page keeps its rules in the order bottom flange, top flange, web, while the lists
        // start with the web: breitenregel[2] fills list 0 and breitenregel[0] list 4. The chain
        // stops at the first list that fails, leaving the later ones empty. An angle-trolley
        // crane's second web, list 6, is built from the same thickness rule as the first.
        auto& l = d.listen;
        const bool ok =
            breite(s_.breitenregel[2], l[0]) && dicke(s_.dickenregel[2], bleche, l[1]) &&
            breite(s_.breitenregel[1], l[2]) && dicke(s_.dickenregel[1], bleche, l[3]) &&
            breite(s_.breitenregel[0], l[4]) && dicke(s_.dickenregel[0], bleche, l[5]) &&
            (s_.krantyp != core::Krantyp::einträgerWinkelkatze ||
             dicke(s_.dickenregel[2], bleche, l[6]));
        return ok && werkstoffe(d) && regeln(d);
    }

  private:
    bool werkstoffe(Regeldaten& d) {
        if (!werkstoffzeilen(u_.pathdbmaterial, s_.wstliste, werkstofflisten(s_.krantyp),
                             maxwerkstoffzeilen, d.werkstoffe))
            return false;
        // The profile's steel is sought in list 4 with the fourth H-profile value, and joins the
        // plate materials in d.werkstoffe. The search has no say in the result of this step.
        if (core::hProfilObergurt(s_.qtyp) || core::abWinkelkatzHProfil(s_.qtyp))
            project::hprofilstahlsuchen(u_.pathdbmaterial, s_.wstliste[4], hwert_[3], d.werkstoffe);
        return true;
    }

    bool regeln(Regeldaten& d) {
        // A copy, so the added rule reaches the file without showing up in the page's own text.
        // With no rule on the page the text becomes ";TS=>+0.15*TU", beginning with an empty rule,
        // which the table permits through leereregelgültig. The factor ties the web to the flange:
        // at TU = 20 the term is 3. The name used must exist in the crane type's table, TS in one
        // and TS2 in the other.
        std::string text = s_.abhängigkeitsregel;
        if (s_.krantyp != core::Krantyp::einträgerWinkelkatze) {
            text += ";TS=>+0.15*TU";
        } else if (core::unterWinkelkatzträgern(s_.qtyp)) {
            text += ";TS2=>+0.15*TO";
        }
        return regelnundsteifen(text, regeltabelle(s_.krantyp, s_.qtyp), s_.stlist, s_.stsichtbar,
                                s_.stwert, d);
    }

    const Regelseite& s_;
    const project::Regelumgebung& u_;
    const std::array<float, 5>& hwert_;
};

// Line 17 of an angle-trolley crane: bending share, bottom overhang, effective weld and rail.
void schreibeschiene(core::SeqWriter& w, const Regelseite& s) {
    const auto reell = [&](const std::string& text) { project::zeile(w, wert(text)); };
    reell(s.festwert[15]);
    reell(s.festwert[12]);
    reell(s.festwert[11]);
    project::zeile(w, int32_t{s.mittragend ? 1 : 0});
    reell(s.festwert[9]);
    // A rail other than "A-Sch" that does not count as effective is marked by the sign: a
    // Festwert(10) of 40 is written as -40, followed by aschienetag twice. Both branches write
    // three values, so what comes after keeps its place.
    if (s.aschiene != "A-Sch" && !s.mittragend) {
        project::zeile(w, -wert(s.festwert[10]));
        reell(s.aschienetag);
        reell(s.aschienetag);
    } else {
        reell(s.festwert[10]);
        reell(s.festwert[13]);
        reell(s.festwert[14]);
    }
}

void schreibehprofil(core::SeqWriter& w, const Regelseite& s, const Regeldaten& d,
                     const std::array<float, 5>& hwert) {
    // Written under mitHProfil, the same condition under which prüfen goes on to the H-profile
    // check, so hwert has been through it by then.
    for (float h : hwert) project::zeile(w, h);
    project::zeile(w, s.hprofilreihe);
    project::zeile(w, s.hprofilgröße);
    project::hprofilstahlschreiben(w, d.werkstoffe);
}

bool schreiberegelwerte(const fs::path& datei, const Regelseite& s, const Regeldaten& d,
                        const std::array<float, 5>& hwert, float spannweite) {
    core::SeqWriter w(datei);
    project::regelwertekopf(w, static_cast<int16_t>(s.qtyp.wert()), d.listen);
    // The order is that of the file, not of the page: Festwert(4) is its second value and
    // Festwert(1) its sixth. Sorting the indices would silently swap values for the reader.
    for (int i : {0, 4, 5, 6, 7, 1, 8, 2, 3}) project::zeile(w, wert(s.festwert[i]));
    project::zeile(w, s.comboUGR);
    project::zeile(w, wert(s.gammassug));
    // Each weld measure is followed directly by its own flag, 1 or 0: amassg[0] by ugurtnaht,
    // amassg[1] by doppelkehlnaht.
    project::zeile(w, wert(s.amassg[0]));
    project::zeile(w, int32_t{s.ugurtnaht ? 1 : 0});
    project::zeile(w, wert(s.amassg[1]));
    project::zeile(w, int32_t{s.doppelkehlnaht ? 1 : 0});
    // For the other crane types Festwert(9) to Festwert(15) do not reach the file, even where
    // prüfen asked for some of them.
    if (s.krantyp == core::Krantyp::einträgerWinkelkatze) {
        schreibeschiene(w, s);
        if (core::mitHProfil(s.qtyp)) schreibehprofil(w, s, d, hwert);
    }
    return project::regelwerteschluss(w, d, true, spannweite, wert(s.festwert[16]));
}

}  // namespace

namespace {
// The two-cell panel's right sides do not count its first web.
bool nichtgezählt(std::string_view name, core::Querschnittscode qtyp) {
    // Only the table of the angle-trolley crane knows the name TS1, so the other table is
    // unaffected.
    return name == "TS1" && core::abWinkelkatzträgern(qtyp);
}
}  // namespace

// The section code does not choose the table, hence the unnamed parameter; it has its effect
// through nichtgezählt.
const project::Regeltabelle& regeltabelle(core::Krantyp krantyp, core::Querschnittscode) {
    // The closing row holds one number per variable, in the order of the names: BU 5, TU 6, BO 3,
    // TO 4, HS 1 and the web thickness 2. For these six it is the place, counted from 1, of their
    // list in Sammler. A variable that is added or moved needs its number added or moved as well.
    const auto tabelle = [](const char* ts, const char* üs, int üsart) {
        return project::Regeltabelle{rules::Regelsprache{
                                         .variablen = {{"BU", 0},
                                                       {"TU", 1},
                                                       {"BO", 1},
                                                       {"TO", 1},
                                                       {"HS", 1},
                                                       {ts, 1},
                                                       {üs, üsart},
                                                       {"AS", 3},
                                                       {"ST1", 1},
                                                       {"ST2", 1},
                                                       {"ST3", 1},
                                                       {"ST4", 1},
                                                       {"ST5", 1}},
                                         .abgeleitet = 3,
                                         .versatz = 100,
                                         .leereregelgültig = true,
                                         .allevorkommen = true,
                                         .zweistegnamenprüfen = false,
                                         .unbekannterterm = 16,
                                         .folgezahlenprüfen = true,
                                         .nichtgezählt = nichtgezählt,
                                     },
                                     {5, 6, 3, 4, 1, 2, 8, 7, 9, 10, 11, 12, 13}};
    };
    // ÜS has kind 3, the value of abgeleitet, whereas TS2 has kind 1 like TS1. Both tables are
    // built once and stay for the program's life, so the returned reference remains valid.
    static const project::Regeltabelle gleichstege = tabelle("TS", "ÜS", 3);
    static const project::Regeltabelle winkelkatze = tabelle("TS1", "TS2", 1);
    return krantyp == core::Krantyp::einträgerWinkelkatze ? winkelkatze : gleichstege;
}

project::Regeldateiergebnis regelwertespeichern(const Regelseite& seite,
                                                const project::Regelumgebung& umgebung,
                                                const project::Beschriftung& beschriftung,
                                                const std::function<bool()>& zuerst) {
    Prüfer prüfer(seite, umgebung, beschriftung);
    const std::optional<Abweisung> abweisung = prüfer.prüfen();
    return project::regeldateienspeichern(
        abweisung, umgebung.pathopt, static_cast<int16_t>(seite.qtyp.wert()),
        [&](project::Regeldateiergebnis& e, Regeldaten& d) {
            Sammler sammler(seite, umgebung, prüfer.hwert, e);
            const bool gesammelt = sammler.sammeln(d);
            // Renumbered even when collecting failed, since the messages are shown in that case
            // too.
            for (Meldung& m : e.meldungen) m = seitenmeldung(m);
            // zuerst runs only after everything was collected, and its false fails this step just
            // as failed collecting does. An empty function counts as agreement.
            return gesammelt && (!zuerst || zuerst());
        },
        [&](const fs::path& datei, const Regeldaten& d) {
            return schreiberegelwerte(datei, seite, d, prüfer.hwert, umgebung.spannweite);
        });
}

}  // namespace torvel::solo
