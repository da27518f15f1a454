/*
 * Checks the inputs of the rule page, gathers the value lists and materials that follow from them
 * and writes both to the rule-value file; it also holds the table of the rule language and the
 * check of a rule text. regelwertespeichern runs Prüfer first and gives its refusal, if there is
 * one, to project::regeldateienspeichern together with two callbacks, one for Sammler and one for
 * the writer. Both callbacks use the profile values hwert that the check has filled, so the check
 * must come first. It also completes some inputs in the page itself, which the later steps then
 * read.
 */
#include "duo/files/Regeldatei.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "project/files/Werkstoffwerte.h"
#include "rules/Dateizahlen.h"
#include "rules/Regelwerte.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using rules::Meldung;

namespace {

// The forms with the rail over the middle of the top flange, up to the rolled profiles.
bool formmitteOG(core::Querschnittscode q) {
    return core::überEinfachenKästen(q) && core::vorHProfilband(q);
}

float wert(const std::string& text) { return rules::dateizahl(text); }

using project::Abweisung;
using project::anzahlgewählt;
using project::fehlteingabe;
using project::feldname;

// Keeps references only, so the page, the environment and the labels must outlive it. The checks
// stop at the first refusal, and their order decides which input is reported.
class Prüfer {
  public:
    Prüfer(Regelseite& seite, const Regelumgebung& umgebung, const Beschriftung& beschriftung)
        : s_(seite), u_(umgebung), b_(beschriftung) {}

    // The checks of the page before anything is written; nothing when they pass.
    std::optional<Abweisung> prüfen() {
        const core::Querschnittscode q = s_.qtyp;
        const bool untergurt = core::untergurtkastenOderKeiner(q);
        if (untergurt || formmitteOG(q)) {
            // A material chosen in list 2 is also chosen in list 3, up to the end of the shorter
            // list. Marks are only added, so choices made in list 3 itself stay. This has to
            // precede the count below, which for the forms over the middle of the flange also asks
            // for a choice in list 3.
            for (std::size_t i = 0; i < s_.wstliste[2].size() && i < s_.wstliste[3].size(); ++i)
                if (s_.wstliste[2][i].gewählt) s_.wstliste[3][i].gewählt = true;
        }
        // One of the two spacings is enough; the page is refused only when both are 0.
        if (formmitteOG(q) && wert(s_.zwischenbiegung) == 0 && wert(s_.quersteifenabstand) == 0)
            return fehlteingabe(b_("Zwblabel") + ", " + b_("Quersteife"), "");
        for (int k = 0; k <= (untergurt ? 1 : 3); ++k)
            if (anzahlgewählt(s_.wstliste[k]) == 0) return fehlteingabe(b_("Wstlabel(0)"), "");
        if (core::überGewalztemHProfil(q)) {
            // The rolled profile needs exactly one steel: no choice is reported as a missing
            // input, two or more as message 259.
            const std::size_t n = anzahlgewählt(s_.wstliste[4]);
            if (n == 0) return fehlteingabe(b_("Wstlabel(0)"), "");
            if (n > 1) return Abweisung{{259}, ""};
        }
        for (int i = 0; i <= (untergurt ? 1 : 2); ++i) {
            // Copied before the empty test of the same round. Size 1 has passed that test one
            // round earlier, so size 2 cannot be found empty for these forms.
            if (formmitteOG(q) && i == 2) s_.amassg[2] = s_.amassg[1];
            if (s_.amassg[i].empty())
                return fehlteingabe(b_(feldname("NahtLabel", i)), feldname("AMassG", i));
        }
        // Written as !(x > 0), the condition also refuses a NaN, which x <= 0 would let pass.
        if (!(wert(s_.festwert[4]) > 0)) return fehlteingabe(b_("UOLabel"), "festwert(4)");
        if (core::überUntergurtkästen(q) && s_.aschiene == "A-Sch") {
            // The labels count from 1 here: field 8 is reported under index 1, field 9 under index
            // 2.
            for (int i : {8, 9})
                if (!(wert(s_.festwert[i]) > 0))
                    return fehlteingabe(b_(feldname("Schienenlabel", i - 7)),
                                        feldname("festwert", i));
        }
        // A value of exactly 1 is refused too; without v2025 the field is not looked at.
        if (s_.v2025 && !(wert(s_.festwert[12]) > 1))
            return fehlteingabe(b_("NahtLabel(3)"), "festwert(12)");
        // Fields 5 and 6 are reported under their own label, the others under the common one.
        // Field 4 has been checked above.
        for (int i : {1, 2, 3, 5, 6, 7})
            if (!(wert(s_.festwert[i]) > 0))
                return fehlteingabe(b_(i == 5 || i == 6 ? "Schottlabel(0)" : "Ziellabel(0)"),
                                    feldname("festwert", i));
        if (auto abweisung = project::steifenundregelnprüfen(s_.stlist, s_.stsichtbar,
                                                             s_.breitenregel, s_.dickenregel, b_))
            return abweisung;
        if (!core::hProfilObergurt(q)) return std::nullopt;
        // "A-Sch" is no rail name, so the profile check then gets no rail at all.
        const bool schiene = s_.aschiene != "A-Sch";
        return project::hprofilprüfen(
            u_.pathtext, s_.hprofilreihe, s_.hprofilgröße,
            schiene ? std::optional<std::string>(s_.aschiene) : std::nullopt, b_,
            "Schienenlabel(3)", hwert);
    }

    // Profile values for the steps after the check. They stay 0 for forms without an H-profile top
    // flange, because prüfen returns before the profile check.
    std::array<float, 5> hwert{};

  private:
    Regelseite& s_;
    const Regelumgebung& u_;
    const Beschriftung& b_;
};

using project::Regeldaten;

// Values from position j on: the least that a stiffener or the rail leaves room for.
std::optional<Meldung> abschneiden(std::vector<float>& werte, std::size_t vorn, int16_t meldung) {
    // vorn is the number of values that are too small. Erasing that many from the front removes
    // the right ones only in an ascending list: 300, 400, 500 with vorn 1 leaves 400, 500. If
    // nothing would remain, also with an empty list, the list is left alone and the message
    // returned.
    if (vorn >= werte.size()) return Meldung{meldung};
    werte.erase(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(vorn));
    return std::nullopt;
}

// Fills Regeldaten from a page that has passed the check. It holds hwert by reference, so the
// Prüfer owning it must live as long.
class Sammler : public project::Listensammler {
  public:
    Sammler(Regelseite& seite, const Regelumgebung& umgebung, const std::array<float, 5>& hwert,
            Regeldateiergebnis& ergebnis)
        : Listensammler(ergebnis), s_(seite), u_(umgebung), hwert_(hwert) {}

    // False after a refusal, whose message is the last of the result.
    bool sammeln(Regeldaten& d) {
        const core::Querschnittscode q = s_.qtyp;
        // HS, TSi, BO, TO, BU, TU and the second web.
        d.listen.resize(7);
        auto& l = d.listen;
        if (!breite(s_.breitenregel[2], l[0])) return false;
        if (core::hProfilObergurt(q) && s_.stsichtbar[1]) {
            // Smallest web height that, less stwert[1] percent, still reaches half of hwert[0].
            // With 300 and 25 percent this is 150 / 0.75 = 200, so heights below 200 are cut off.
            const float hmin = hwert_[0] / 2 / (1 - wert(s_.stwert[1]) / 100);
            const auto darunter =
                std::count_if(l[0].begin(), l[0].end(), [&](float v) { return v < hmin; });
            if (!weiter(abschneiden(l[0], static_cast<std::size_t>(darunter), 257))) return false;
        }
        // Read once and used for all four thickness lists.
        const std::optional<std::vector<float>> bleche = rules::leseblechdicken(u_.pathdbmaterial);
        if (!dicke(s_.dickenregel[2], bleche, l[1]) || !breite(s_.breitenregel[1], l[2]) ||
            !dicke(s_.dickenregel[1], bleche, l[3]) || !breite(s_.breitenregel[0], l[4]))
            return false;
        if (core::hProfilObergurt(q) && s_.stsichtbar[5]) {
            // A bottom-flange width must exceed hwert[1] by at least 100: with 300, a width of 390
            // is dropped and 400 stays.
            const auto zuschmal = std::count_if(l[4].begin(), l[4].end(),
                                                [&](float v) { return v - 100 < hwert_[1]; });
            if (!weiter(abschneiden(l[4], static_cast<std::size_t>(zuschmal), 258))) return false;
        }
        // The second web takes the same thickness rule as the first, dickenregel[2].
        if (!dicke(s_.dickenregel[0], bleche, l[5]) || !dicke(s_.dickenregel[2], bleche, l[6]))
            return false;
        // A copy, so that the rule added for trolleys of the suspended kind does not show up in
        // the page's own text. With TU 20 its right side is 3.
        std::string regel = s_.abhängigkeitsregel;
        if (core::mitHängekatze(s_.krantyp)) regel += ";TS=>0.15*TU";
        return werkstoffe(d) &&
               regelnundsteifen(regel, regeltabelle(), s_.stlist, s_.stsichtbar, s_.stwert, d);
    }

  private:
    bool werkstoffe(Regeldaten& d) {
        // Four places are filled for either kind of form. The bottom-flange forms have only lists
        // 0 and 1 checked, so list 1 stands in for lists 2 and 3.
        const std::vector<int> listen = core::untergurtkastenOderKeiner(s_.qtyp)
                                            ? std::vector<int>{0, 1, 1, 1}
                                            : std::vector<int>{0, 1, 2, 3};
        if (!werkstoffzeilen(u_.pathdbmaterial, s_.wstliste, listen, project::maxwerkstoffzeilen,
                             d.werkstoffe))
            return false;
        // List 4 is mandatory only for forms over a rolled profile; elsewhere it may be empty, and
        // the search is left out.
        if (!core::untergurtkastenOderKeiner(s_.qtyp) && anzahlgewählt(s_.wstliste[4]) > 0)
            project::hprofilstahlsuchen(u_.pathdbmaterial, s_.wstliste[4], hwert_[3], d.werkstoffe);
        return true;
    }

    Regelseite& s_;
    const Regelumgebung& u_;
    const std::array<float, 5>& hwert_;
};

// Writes the rail and weld block. Values have no names in the file, so the order is fixed, and
// optional entries must be recognisable from what stands before them.
void schreibeschiene(core::SeqWriter& w, const Regelseite& s, const std::array<float, 5>& hwert) {
    const auto reell = [&](const std::string& text) { project::zeile(w, wert(text)); };
    project::zeile(w, s.mittragend ? 1.0f : 0.0f);
    reell(s.festwert[8]);
    if (s.aschiene == "A-Sch" || s.mittragend) {
        reell(s.festwert[9]);
    } else {
        // The minus sign goes with one extra entry, aschienetag: a field 9 of 40 is written as 40
        // alone, or as -40 followed by the tag.
        project::zeile(w, -wert(s.festwert[9]));
        reell(s.aschienetag);
    }
    reell(s.amassg[0]);
    if ((s.schienenort == überSteg || s.schienenort == überHProfil) && !s.mittragend) {
        reell(s.festwert[10]);
    } else {
        // The 0 holds the place, so the entries behind it do not move up.
        project::zeile(w, int32_t{0});
    }
    reell(s.amassg[1]);
    project::zeile(w, int32_t{s.ogurtsnaht ? 1 : 0});
    reell(s.amassg[2]);
    project::zeile(w, int32_t{s.doppelkehlnaht ? 1 : 0});
    // The intermediate value has precedence; the stiffener spacing is written only when that text
    // is empty.
    reell(s.zwischenbiegung.empty() ? s.quersteifenabstand : s.zwischenbiegung);
    // Seven more entries for H-profile forms: the five values of the check, then series and size.
    if (core::hProfilObergurt(s.qtyp)) {
        for (float h : hwert) project::zeile(w, h);
        project::zeile(w, s.hprofilreihe);
        project::zeile(w, s.hprofilgröße);
    }
}

// Counterpart of schreibeschiene for the remaining forms. It writes two weld sizes, the same two
// that the check demands for the bottom-flange forms, each followed by its flag.
void schreibeuntergurt(core::SeqWriter& w, const Regelseite& s) {
    project::zeile(w, wert(s.festwert[11]));
    project::zeile(w, s.comboUGR);
    project::zeile(w, wert(s.gammassug));
    project::zeile(w, wert(s.amassg[0]));
    project::zeile(w, int32_t{s.ogurtsnaht ? 1 : 0});
    project::zeile(w, wert(s.amassg[1]));
    project::zeile(w, int32_t{s.doppelkehlnaht ? 1 : 0});
}

bool schreiberegelwerte(const fs::path& datei, const Regelseite& s, const Regeldaten& d,
                        const std::array<float, 5>& hwert, float spannweite) {
    core::SeqWriter w(datei);
    project::regelwertekopf(w, static_cast<int16_t>(s.qtyp.wert()), d.listen);
    // The file does not follow the numbering of the page. Fields 8 to 10 come with the rail block,
    // 11 with the bottom-flange block and 12 at the end.
    for (int i : {0, 4, 5, 6, 1, 7, 2, 3}) project::zeile(w, wert(s.festwert[i]));
    if (core::überUntergurtkästen(s.qtyp)) {
        schreibeschiene(w, s, hwert);
    } else {
        schreibeuntergurt(w, s);
    }
    // The steel comes from d.werkstoffe, where Sammler has had it looked up, so gathering must be
    // finished before writing.
    if (core::hProfilObergurt(s.qtyp)) project::hprofilstahlschreiben(w, d.werkstoffe);
    return project::regelwerteschluss(w, d, false, spannweite, wert(s.festwert[12]));
}

}  // namespace

const project::Regeltabelle& regeltabelle() {
    // Built at the first call and kept to the end of the program, so references to it stay valid.
    // The closing list runs parallel to variablen and gives the place, counted from 1, in the
    // order in which Sammler fills its lists: BU 5, TU 6, HS 1. TS1 and TS share place 2. A new
    // variable needs an entry in both.
    static const project::Regeltabelle tabelle{rules::Regelsprache{
                                                   .variablen = {{"BU", 0},
                                                                 {"TU", 1},
                                                                 {"BO", 1},
                                                                 {"TO", 1},
                                                                 {"HS", 1},
                                                                 {"TS1", 1},
                                                                 {"TS2", 1},
                                                                 {"AS", 2},
                                                                 {"ST1", 1},
                                                                 {"ST2", 1},
                                                                 {"ST3", 1},
                                                                 {"ST4", 1},
                                                                 {"ST5", 1},
                                                                 {"TS", 1}},
                                                   .abgeleitet = 2,
                                                   .versatz = 100,
                                                   .unbekanntbeendetsuche = true,
                                                   .leereregelgültig = true,
                                                   .allevorkommen = true,
                                                   .zweistegnamenprüfen = false,
                                                   .unbekannterterm = 16,
                                                   .bedingungswertprüfen = true,
                                               },
                                               {5, 6, 3, 4, 1, 2, 7, 8, 9, 10, 11, 12, 13, 2}};
    return tabelle;
}

const rules::Regelsprache& regelsprache() { return regeltabelle().sprache; }

rules::Prüfung prüfeabhängigkeiten(std::string_view text, core::Querschnittscode qtyp,
                                   int schienenort, const rules::Steifenauswahl& angekreuzt) {
    rules::Prüfung gesamt;
    for (const rules::Prüfung& p :
         {rules::prüfeabhängigkeitsregel(text, qtyp, regelsprache()),
          rules::prüfeASregel(text, schienenort == mitteOG, regelsprache()),
          rules::prüfesteifenregel(text, angekreuzt, regelsprache())}) {
        // The three checks have all run by now, so a failure in one does not hide the messages of
        // the next; they are joined in the order of the checks.
        gesamt.ok = gesamt.ok && p.ok;
        gesamt.meldungen.insert(gesamt.meldungen.end(), p.meldungen.begin(), p.meldungen.end());
    }
    return gesamt;
}

Regeldateiergebnis regelwertespeichern(Regelseite& seite, const Regelumgebung& umgebung,
                                       const Beschriftung& beschriftung) {
    // Lives to the end of the function because both callbacks below refer to its hwert.
    Prüfer prüfer(seite, umgebung, beschriftung);
    const std::optional<Abweisung> abweisung = prüfer.prüfen();
    return project::regeldateienspeichern(
        abweisung, umgebung.pathopt, static_cast<int16_t>(seite.qtyp.wert()),
        [&](Regeldateiergebnis& e, Regeldaten& d) {
            return Sammler(seite, umgebung, prüfer.hwert, e).sammeln(d);
        },
        [&](const fs::path& datei, const Regeldaten& d) {
            return schreiberegelwerte(datei, seite, d, prüfer.hwert, umgebung.spannweite);
        });
}

}  // namespace torvel::duo
