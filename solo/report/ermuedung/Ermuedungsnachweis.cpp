/*
 * Prints the fatigue chapter on the current output object: the stress history, one proof for each
 * chosen detail, the summary class, then the crane and trolley wheels. ermüdungskapitel works out
 * the loads once and hands them on, and detailgeprüft decides which details are proved. A Lauf
 * goes through all proofs and carries the smallest reserve and the text entered in the report
 * state on failure, so each proof has to set fehlertext0 before its verdict. Values that cannot be
 * formed travel as empty optionals and end as a failed proof, not as a skipped one.
 */
#include "solo/report/ermuedung/Ermuedungsnachweis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Ermuedungsfestigkeit.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Nahtnachweiskopf.h"
#include "rules/Ermuedung.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::ermuedung {

using core::Krantyp;

namespace {

constexpr int16_t textKapitel = 201, textSmwerte = 202, textSchweißnähte = 57;
// The heading of the wheels' sc lines.
constexpr int16_t textScwerte = 411;
constexpr int16_t textSdZeile = 217, textEnde = 151, textNichterfüllt = 49;
constexpr int16_t textNichtnachweisbar = 399, textSummenklasse = 250;
constexpr int16_t meldungUnvollständig = 21, meldungOhneRadwerte = 246, meldungÜberstand = 265;
constexpr int16_t umbruchgrenze = 200;

// Fetched anew at each use, so the functions here keep no output object of their own beyond a
// call.
platform::DrawingOutput& aus() { return common::ausgabe(); }

std::string zahl(float wert, const char* maske) {
    return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
}

float zeile() { return static_cast<float>(aus().CurrentY()); }

// The chapter's running state: the smallest reserve and the failure text of the proof.
struct Lauf {
    // Held by reference: failures go straight into the caller's report state.
    Berichtszustand& z;
    // Stays at 10 while no proof gives a smaller reserve; 0 marks a failed proof.
    float minreserve = 10.0f;
    std::string fehlertext0{};

    // Prints the failure text in red, enters fehlertext0 in the report and sets the reserve to 0.
    // The colour goes back to black here, which callers that switched to red before the call rely
    // on.
    void versagen() {
        platform::DrawingOutput& a = aus();
        a.setForeColor(platform::vbRed);
        a.Print(common::drucktext(textNichterfüllt));
        z.fehlereintragen(fehlertext0);
        minreserve = 0;
        a.setForeColor(platform::vbBlack);
    }
    // The reserve is the resistance over the factored stress range: 100 against 40 with a factor
    // of 1.25 gives 100 / 50 = 2. The smallest value is kept.
    void reserve(float Δσc, float ΔσSd, float γ) {
        // A range of 0 has no quotient, and after a failure the 0 must stand, or a later detail
        // could raise the reserve again.
        if (ΔσSd == 0 || minreserve == 0) return;
        const float r = Δσc / (ΔσSd * γ);
        // A factor of 0 gives no finite quotient and is passed over.
        if (std::isfinite(r) && r < minreserve) minreserve = r;
    }
    // Design value against limit at (x, y); false after the failure block. A value that
    // could not be formed fails with text 399.
    bool urteil(float x, float y, std::optional<float> Sd, std::optional<float> Rd,
                const char* maske) {
        if (!Sd || !Rd) {
            aus().setForeColor(platform::vbRed);
            common::druckexy(x, y, common::drucktext(textNichtnachweisbar));
            versagen();
            return false;
        }
        // Equal values count as fulfilled and are printed with the "<" sign.
        const bool erfüllt = *Sd <= *Rd;
        common::druckexy(x, y,
                         zahl(*Sd, maske) + (erfüllt ? "  <   " : "  >   ") + zahl(*Rd, maske));
        if (!erfüllt) versagen();
        return erfüllt;
    }
};

bool detailsgewählt(const rules::Nahttabelle& t) {
    for (int k = 1; k <= rules::nahtzeilen; ++k)
        if (t[static_cast<std::size_t>(k)][1] != 0) return true;
    return false;
}

// Looks at the first cell of each combination's first list; one filled cell is enough for the
// table to be printed. The empty test has to come before front().
bool mitzeilen(const std::optional<project::Katzwege>& wege) {
    if (!wege) return false;
    for (const project::Fahrtliste& l : wege->kombinationen)
        if (!l[0].empty() && !l[0].front().empty()) return true;
    return false;
}

// Writes from the top of the current page without starting a new one. The heading uses a left edge
// of -18 and the text after it -20, so the heading begins 2 units further left.
void kapitelkopf() {
    platform::DrawingOutput& a = aus();
    a.setCurrentY(0);
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-18);
    a.Print("");
    a.Print(common::drucktext(textKapitel));
    a.setScaleLeft(-20);
    a.setFontSize(18);
    a.Print("");
}

std::string smzeile(const std::string& wert, const std::string& klasse) {
    return "sm =  " + wert + "      (" + klasse + ")";
}

// The sm lines and the stress-history table; returns smwinkel (0 unless converted).
float spannungsverlaufseite(const Ermüdungskapitel& k, int16_t n) {
    platform::DrawingOutput& a = aus();
    a.Print(common::drucktext(438));
    a.Print(common::drucktext(textSmwerte));
    float smw = 0;
    const core::Krantyp krantyp = k.lasten.krantyp;
    for (int i = 1; i <= 3; ++i) {
        a.setFontSize(14);
        float y = zeile();
        // Text 270 replaces 204 on the second line for the angle trolley; where that type gets an
        // extra line below, 204 appears there.
        const int16_t text = i == 1   ? 203
                             : i == 2 ? (krantyp == Krantyp::einträgerWinkelkatze ? 270 : 204)
                                      : 205;
        a.Print(common::drucktext(text));
        common::druckexy(70, y, smzeile(k.SmWert[i], k.SCombo[i]));
        if (i != 2 || krantyp != Krantyp::einträgerWinkelkatze ||
            !core::unterWinkelkatzträgern(k.lasten.quertyp))
            continue;
        y = zeile();
        a.Print(common::drucktext(204));
        // The converted value is worked out from the typed text, not from swert. It is returned
        // for detail 23, which smdetail gives this value.
        const float sm = core::textzuzahl(k.SmWert[2]);
        smw = smwinkel(sm, n);
        // Without a wheel count the value stays as typed.
        if (n == 0 || n == 2)
            common::druckexy(70, y, smzeile(k.SmWert[2], k.SCombo[2]));
        else
            common::druckexy(
                70, y,
                "sm =  " + zahl(smw, "####0.#####0") + "      (" + rules::sklassentext(smw) + ")");
    }
    // The test also covers a missing wege, so the dereference is valid.
    if (mitzeilen(k.wege)) project::katzwegetabelle(*k.wege);
    a.setFontSize(16);
    a.Print("");
    a.Print(common::drucktext(textSchweißnähte));
    return smw;
}

// swert counts from 0: details 3, 7 and 22 take the value printed on the second sm line, detail 23
// the converted one, the rest the first. The third value belongs to the connection details.
float smdetail(const Ermüdungskapitel& k, int16_t d, float smw) {
    if (d == 3 || d == 7 || d == 22) return k.swert[1];
    if (d == 23) return smw;
    return k.swert[0];
}

// Proves one girder detail: limit from the table row, range from the largest and smallest loads,
// then the verdict. The factor 1.0 stands where anschlussdetail puts the one from the load
// collective.
void trägerdetail(Lauf& l, const Ermüdungskapitel& k, const Ermüdungslasten& L, int16_t d,
                  float smw) {
    const auto& T = k.tabelle[static_cast<std::size_t>(d)];
    const std::optional<float> Rd =
        project::grenzschwingbreite(T[1], T[3], T[2], smdetail(k, d, smw), 1.0);
    project::grenzschwingbreitezeile(Rd, d);
    l.fehlertext0 = common::drucktext(360) + " " + common::drucktext(366);
    float y = 0;
    const float x = project::schwingbreitenlabel(common::drucktext(textSdZeile), d, y);
    // Works on a copy, since k is const and the loads L have to be added to the stored values.
    Detaileingaben e = k.details;
    e.krantyp = k.lasten.krantyp;
    e.quertyp = k.lasten.quertyp;
    e.P = L.P;
    e.PW = L.PW;
    e.FE = L.FE;
    e.FF = L.FF;
    e.F22 = L.F22;
    const std::optional<float> Sd = trägerschwingbreite(d, e, L.Ymax, L.Ymin);
    const bool erfüllt = l.urteil(x + 10, y, Sd, Rd, "####0.#0");
    platform::DrawingOutput& a = aus();
    // Returns before the reserve is updated, so a fulfilled detail 3 does not affect the summary
    // class; a failed one still sets the reserve to 0 through urteil.
    if (d == 3) {
        if (erfüllt) {
            a.setCurrentY(a.CurrentY() + 5);
            a.setCurrentX(a.CurrentX() - 5);
        }
        return;
    }
    if (Sd) l.reserve(T[1], *Sd, T[3]);
    a.setCurrentY(a.CurrentY() + 10);
}

// The label of an end's proof line; returns the x of "  =".
float endlabel(int16_t d, int e, float& y) {
    platform::DrawingOutput& a = aus();
    a.setCurrentY(a.CurrentY() + 1);
    // Taken before Print moves to the next line; the symbol and the values are set at this height.
    y = zeile();
    const std::string nr = std::to_string(e);
    a.Print(common::drucktext(textEnde) + " " + nr + ": " + common::drucktext(textSdZeile));
    // The measured text has two more spaces than the printed one, and 2 units are added, which
    // keeps the symbol clear of the label.
    float x = static_cast<float>(a.TextWidth(common::drucktext(textEnde) + "  " + nr + " : " +
                                             common::drucktext(textSdZeile)) +
                                 2);
    common::druckesymbol(project::schubdetail(d) ? "Dt" : "Ds", "Sd", x, y);
    common::druckexy(x, y, "  =");
    return x + 10;
}

// Proves one connection detail at both ends against a common limit, which is printed once above
// them.
void anschlussdetail(Lauf& l, const Ermüdungskapitel& k, const Ermüdungslasten& L, int16_t d) {
    const auto& T = k.tabelle[static_cast<std::size_t>(d)];
    l.fehlertext0 = common::drucktext(174) + " " + common::drucktext(366);
    // Without a collective factor there is no limit either, and urteil then fails each end with
    // text 399.
    const std::optional<double> κ = project::kollektivbeiwert(T[2], k.kollektiv, k.kqwert);
    const std::optional<float> Rd =
        κ ? project::grenzschwingbreite(T[1], T[3], T[2], k.swert[2], *κ) : std::nullopt;
    project::grenzschwingbreitezeile(Rd, d);
    const core::Krantyp krantyp = k.lasten.krantyp;
    // For detail 16 on this crane type the limit line is printed, but no end is proved.
    if (!(d == 16 && krantyp == Krantyp::einträgerHängekran)) {
        Anschlussdetaileingaben ae = k.anschluss;
        ae.krantyp = krantyp;
        ae.kragarm1 = k.lasten.kragarm1;
        ae.mW = L.mW;
        for (int e = 1; e <= 2; ++e) {
            float y = 0;
            const float x = endlabel(d, e, y);
            if (d == 30) {
                const std::optional<float> Sd =
                    schraubenschwingbreite(k.schrauben, e, L.Ymax, L.Ymin);
                l.urteil(x, y, Sd, Rd, "####0.0##0");
                if (Sd) l.reserve(T[1], *Sd, T[3]);
                continue;
            }
            // Names the end in the failure text, so a failure at end 2 is entered as such.
            if (d == 16)
                l.fehlertext0 =
                    common::drucktext(362) + " " + std::to_string(e) + " " + common::drucktext(366);
            const std::optional<float> Sd = anschlussschwingbreite(d, e, ae, L.Ymax, L.Ymin);
            l.urteil(x, y, Sd, Rd, "####0.#0");
            // Of the connection details, 16 and 30 lower the reserve gradually; the others act on
            // it only by failing, which sets it to 0.
            if (d == 16 && Sd) l.reserve(T[1], *Sd, T[3]);
        }
    }
    platform::DrawingOutput& a = aus();
    a.setCurrentY(a.CurrentY() + 5);
    a.setCurrentX(a.CurrentX() - 5);
}

// Prints nothing when summenklasse gives no class for the reserve reached.
void summenzeile(const Lauf& l, const Ermüdungskapitel& k) {
    const std::string klasse = summenklasse(l.minreserve, k.swert);
    if (klasse.empty()) return;
    float y = zeile();
    common::seitenumbruch(255, y);
    aus().Print("");
    aus().Print(common::drucktext(textSummenklasse) + " " + klasse);
}

// ------------------------------------------------------------------------------ wheels

void scline(int16_t text, float sc, const std::string& klasse) {
    const float y = zeile();
    aus().Print(common::drucktext(text));
    common::druckexy(70, y, "sc =  " + common::zahlAlsText(sc) + "      (" + klasse + ")");
}

void faktorzeile(const std::string& rest) {
    const float y = zeile();
    float x = 0;
    common::druckesymbol("g", "cf", x, y);
    common::druckexy(x, y, rest);
}

// The 1.1 and 10/3 are fixed text and are not handed to kontaktgrenzkraft; a change in the
// calculation has to be repeated here and in the roller line of kranräder.
std::string fftext(float f) {
    return "  = 1.1     ;   m = 10/3    ;    fft = " + zahl(f, "#0.0##");
}

void widerstandszeile(int16_t text, std::optional<float> FRd, const char* maske) {
    aus().Print(common::drucktext(460) + " " + common::drucktext(text) + "  FRd,f = " +
                (FRd ? zahl(*FRd, maske) : common::drucktext(textNichtnachweisbar)) + " [kN]");
}

// The wheels' counterpart to urteil, printed as a running line instead of at a given position.
// Equal forces count as fulfilled here too.
void radurteil(Lauf& l, std::optional<float> FSd, std::optional<float> FRd, const char* maske) {
    platform::DrawingOutput& a = aus();
    a.Print("");
    if (!FSd || !FRd) {
        a.setForeColor(platform::vbRed);
        a.Print(common::drucktext(461) + "  " + common::drucktext(textNichtnachweisbar));
        l.versagen();
        return;
    }
    const bool erfüllt = *FSd <= *FRd;
    a.Print(common::drucktext(461) + "  " + zahl(*FSd, maske) + (erfüllt ? "  <  " : "  >  ") +
            zahl(*FRd, maske));
    if (!erfüllt) l.versagen();
}

// One missing resistance makes the result empty, so the other cannot pass for the governing one.
// With 120 for the wheel and 95 for the rail it gives 95.
std::optional<float> kleiner(std::optional<float> rad, std::optional<float> schiene) {
    if (!rad || !schiene) return std::nullopt;
    return *schiene < *rad ? schiene : rad;
}

// Wheel and rail of one contact: the factor line, both resistances and the verdict of the
// design force against the smaller.
struct Kontakt {
    // Filled by position in the callers, so the order of the fields matters: Fuw goes with scRad,
    // Fur with scSchiene.
    float Fuw = 0, Fur = 0, f = 0, scRad = 0, scSchiene = 0;
};
void radundschiene(Lauf& l, int16_t radtext, const Kontakt& c, std::optional<float> FSd) {
    const std::optional<float> rad = kontaktgrenzkraft(c.Fuw, c.f, c.scRad);
    const std::optional<float> schiene = kontaktgrenzkraft(c.Fur, c.f, c.scSchiene);
    faktorzeile(fftext(c.f));
    widerstandszeile(radtext, rad, "#####.0##");
    widerstandszeile(445, schiene, "#####.0##");
    radurteil(l, FSd, kleiner(rad, schiene), "#####.0##");
}

// A proof whose sc values are not all above 0 is not made: its line says why.
bool ohnesc(Lauf& l, std::initializer_list<float> sc) {
    // True means the proof is left out and the caller has to skip it. fehlertext0 must be set
    // before, as it goes into the report's entry.
    if (std::ranges::all_of(sc, [](float s) { return s > 0; })) return false;
    aus().setFontSize(14);
    project::nichtnachgewiesen(l.z, l.fehlertext0, project::textOhneSc);
    return true;
}

void kranräder(Lauf& l, const Ermüdungskapitel& k, const Ermüdungslasten& L, bool details) {
    const Kranradteil& r = k.kranrad;
    float Fradmax = r.Fradmax, Frollenmax = r.Frollenmax;
    // With kraft set, the wheel forces are worked out again from this chapter's sgr1 and sgr2;
    // otherwise the stored ones are used.
    if (r.kraft) {
        Kranradermüdungseingaben e = r.eingaben;
        e.sgr1 = L.sgr1;
        e.sgr2 = L.sgr2;
        const Kranradermüdungswerte w = Kranradermüdung(e);
        Fradmax = w.Fradmax;
        Frollenmax = w.Frollenmax;
    }
    platform::DrawingOutput& a = aus();
    float y = zeile();
    common::seitenumbruch(150, y);
    l.fehlertext0 = common::drucktext(440) + " " + common::drucktext(366);
    a.setFontSize(20);
    a.Print(common::drucktext(440));
    if (!ohnesc(l, {r.sc[1], r.sc[2]})) {
        a.setFontSize(18);
        a.Print(common::drucktext(textScwerte));
        a.setFontSize(14);
        scline(440, r.sc[1], r.cls[1]);
        scline(445, r.sc[2], r.cls[2]);
        // With details chosen, the stress-history part has already printed this table.
        if (!details && mitzeilen(k.wege)) project::katzwegetabelle(*k.wege);
        a.setFontSize(14);
        a.Print("");
        a.Print(common::drucktext(459) + "  " + common::zahlAlsText(r.ADKrRad[1]));
        a.Print(common::drucktext(462) + "  " + common::zahlAlsText(r.ADKrRad[2]) + " %");
        radundschiene(l, 443, {r.Fuw, r.Fur, r.f1, r.sc[1], r.sc[2]}, Fradmax);
    }
    // The guide rollers are proved even when the wheel proof above was left out.
    if (!r.rollen) return;
    a.setFontSize(20);
    a.Print("");
    a.Print("");
    a.Print(common::drucktext(465));
    if (ohnesc(l, {r.sc[3]})) return;
    a.setFontSize(18);
    a.Print(common::drucktext(textScwerte));
    a.setFontSize(14);
    scline(465, r.sc[3], r.cls[3]);
    a.Print("");
    faktorzeile("  = 1.1     ;   m = 10/3     ;    fft = " + zahl(r.f2, "#0.0##"));
    // A single resistance is compared here; there is no second value for a rail as there is with
    // the wheels.
    const std::optional<float> rolle = kontaktgrenzkraft(r.Fug, r.f2, r.sc[3]);
    widerstandszeile(465, rolle, "####0.0##");
    radurteil(l, Frollenmax, rolle, "####0.0##");
}

// yvorher is the height before any wheel proof. Above 50 there is text to keep clear of, and a
// blank line is put in.
void katzräder(Lauf& l, const Ermüdungskapitel& k, float yvorher) {
    const Kranradteil& r = k.kranrad;
    platform::DrawingOutput& a = aus();
    float y = zeile();
    common::seitenumbruch(150, y);
    l.fehlertext0 = common::drucktext(478) + " " + common::drucktext(366);
    a.setFontSize(20);
    if (yvorher > 50) a.Print("");
    y = zeile();
    common::seitenumbruch(170, y);
    a.Print(common::drucktext(478));
    // Without smc a single 0 is passed on purpose: ohnesc then prints its reason, and no trolley
    // is listed.
    if (!r.smc) {
        ohnesc(l, {0});
        return;
    }
    // At most three trolleys, with their sc values in 5, 6 and 7; sc[4] is the contact partner's
    // and is shared by all of them.
    for (std::size_t t = 0; t < k.katzrad.katzen.size() && t < 3; ++t) {
        const Katzradeintrag& e = k.katzrad.katzen[t];
        a.setFontSize(18);
        if (t > 0) a.Print("");
        y = zeile();
        common::seitenumbruch(200, y);
        a.Print(common::drucktext(87) + " T" + std::to_string(t + 1));
        if (ohnesc(l, {r.sc[5 + t], r.sc[4]})) continue;
        a.Print(common::drucktext(textScwerte));
        a.setFontSize(14);
        scline(478, r.sc[5 + t], r.cls[5 + t]);
        scline(270, r.sc[4], r.cls[4]);
        a.Print("");
        a.Print(common::drucktext(459) + "  " + common::zahlAlsText(r.ADKrRad[3]));
        // Without fw the message is printed in place of a verdict; this does not count as a
        // failure.
        if (e.fw == 0) {
            a.Print(common::messagetextlesen(meldungOhneRadwerte));
            continue;
        }
        float Fur = 0, Fuw = 0;
        // Gives Fur before Fuw, while Kontakt takes Fuw first; the two must not be swapped in the
        // next call.
        project::linienkontaktwiderstand(Fur, Fuw, e.mat, e.fw, e.fr, e.Dka, e.b);
        radundschiene(l, 478, {Fuw, Fur, e.f1, r.sc[5 + t], r.sc[4]}, katzradkraft(e.kraft));
    }
}

// The forms whose detail 7 the chapter leaves out: the boxes on a rolled web 51 to 55 and the
// rolled profiles 101 and 102.
bool ohneDetail7(core::Querschnittscode q) {
    const int c = q.wert();
    return (core::gewalzterSteg(q) && c < 56) ||
           (core::walzprofil(q) && core::bisEinfachesWalzprofil(q));
}

// The forms whose stiffener welds (details 5 and 12) the chapter leaves out.
bool ohneSteifennähte(core::Querschnittscode q) {
    static constexpr std::array<int, 5> formen{1, 11, 51, 111, 211};
    return std::ranges::find(formen, q.wert()) != formen.end();
}

// The forms of the lists without a top-flange stiffener St5, whose detail 5 the chapter leaves
// out besides; the angle trolley's H-profile forms are proved.
bool ohneSt5naht(core::Querschnittscode q) {
    const bool form = core::untergurtkastenform(q) || core::zweistegkasten(q) ||
                      core::hProfilObergurt(q) || core::winkelkatzzweisteg(q);
    // St5 is looked up just for the listed forms. Any other form gives false, and its detail 5
    // stays in the chapter.
    return form && !core::steifenInGebrauch(q)[5];
}

}  // namespace

// Each test can only leave a detail out; what passes them all is proved. A detail that is not
// chosen drops out first, through the 0 in column 1.
bool detailgeprüft(const Ermüdungskapitel& k, int16_t d) {
    const core::Querschnittscode code = k.lasten.quertyp;
    const core::Krantyp krantyp = k.lasten.krantyp;
    if (k.tabelle[static_cast<std::size_t>(d)][1] == 0) return false;
    // Details 13 to 15 need the weld factors, which are not read for connection kind 1.
    if ((d >= 13 && d <= 15) && (k.anschlussnähteaus || k.lasten.ktanschluss == 1)) return false;
    if (d == 30 && k.anschlussvariante == 4) return false;
    if (d == 7 && ohneDetail7(code)) return false;
    if ((d == 5 || d == 12) && ohneSteifennähte(code)) return false;
    if (d == 5 && ohneSt5naht(code)) return false;
    if (krantyp == Krantyp::einträgerWinkelkatze &&
        (d == 7 || (d == 23 && core::abWinkelkatzträgern(code))))
        return false;
    // The suspended single-girder crane is excepted, and for it anschlussdetail prints just the
    // limit.
    if (d == 16 && krantyp != Krantyp::einträgerHängekran && k.hprofilkopfträger) return false;
    return true;
}

void ermüdungskapitel(Berichtszustand& z, const Ermüdungskapitel& k) {
    const bool details = detailsgewählt(k.tabelle);
    if (!details && !k.kranrad.kranrad && !k.katzrad.katzrad) return;
    // A proof the inputs cannot make still shows its chapter, with the reason.
    const auto nichtnachweisbar = [&](const std::string& grund) {
        kapitelkopf();
        aus().setFontSize(12);
        project::nichtnachgewiesen(z, common::drucktext(textKapitel), grund);
    };
    // Checked before the loads are worked out, so that this case shows its own message and reason
    // instead of the general one for incomplete data.
    if (!flanschüberstandreicht(k.lasten)) {
        common::messageausgeben(meldungÜberstand);
        return nichtnachweisbar(common::drucktext(project::textFlanschgeometrie));
    }
    const std::optional<Ermüdungslasten> L = ermüdungslasten(k.lasten);
    if (!L) return nichtnachweisbar(common::messagetextlesen(meldungUnvollständig));
    // One Lauf serves the whole chapter: after one failure the reserve stays 0 for the details
    // that follow.
    Lauf l{z};
    kapitelkopf();
    if (details) {
        const float smw = spannungsverlaufseite(k, L->n);
        for (int16_t d = 1; d <= rules::nahtzeilen; ++d) {
            if (!detailgeprüft(k, d)) continue;
            project::nahtdetailkopf(k.tabelle, d, umbruchgrenze);
            // Details 13 to 16 and 30 belong to the connection and are proved at each end; the
            // others belong to the girder and get one verdict.
            if ((d >= 13 && d <= 16) || d == 30)
                anschlussdetail(l, k, *L, d);
            else
                trägerdetail(l, k, *L, d, smw);
        }
        // Printed before the wheels, because a failed wheel also sets the reserve to 0 and would
        // change a class meant for the details.
        summenzeile(l, k);
    }
    // Read before the crane wheels print, so katzräder can tell whether anything stands above the
    // wheel part.
    const float yvorher = zeile();
    // Without the wheel page's values every sc reads 0: each wheel proof says it is not made.
    if (k.kranrad.kranrad) kranräder(l, k, *L, details);
    if (k.katzrad.katzrad) katzräder(l, k, yvorher);
}

}  // namespace torvel::solo::ermuedung
