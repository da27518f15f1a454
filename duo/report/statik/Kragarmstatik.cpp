/*
 * Prints the proof of the girder cantilevers from a record that kragarmbeweis computes in one go;
 * nothing is designed here except table positions, labels and the factor legend. kragarmstatik
 * prints the chapter title, leaves early when both ends are short, and otherwise passes each end
 * to one Kragarmnachweis. That object prints an end as title, table of basic internal forces and
 * then groups A to C, each group picking its own passes from the end's list. The bridge number b_
 * is set once per end and read by all later steps, so ende must run first. Print position and font
 * are shared state of the output object, which makes the order of the calls part of the layout.
 */
#include "duo/report/statik/Kragarmstatik.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/statik/Statik.h"
#include "duo/report/statik/Beulzeileendstab.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "duo/report/statik/Traegerstatik.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

// A line at the left margin; the line before has ended there.
void zeile(const std::string& text = {}) { ausgabe().Print(text); }

void umbruch(int16_t grenze) { project::umbruchzeile(grenze); }

std::string zahl(double wert) { return core::numberText(wert, common::systemZahlenformat()); }

// Adds the trolley number only when there is more than one trolley: n = 1 gives the bare text, n =
// 2 with k = 2 gives the text followed by " 2".
std::string nummeriert(int text, int n, int k) {
    return n > 1 ? drucktext(text) + " " + std::to_string(k) : drucktext(text);
}

// The end strut is accepted and its file is in the project.
bool mitendstab(const Berichtszustand& z) {
    // With the error code, exists returns false instead of throwing when the path cannot be
    // checked, so the proof then runs without the end strut.
    std::error_code fehler;
    return z.statusvektor[7] && std::filesystem::exists(z.projekt.pathakt / "Endstab", fehler);
}

// Holds only references to the report state and the input data, so both must outlive it. One
// object serves all ends of a run; b_ and fehlertext0_ are overwritten as it goes along.
class Kragarmnachweis {
  public:
    Kragarmnachweis(Berichtszustand& z, const Statikdaten& d) : z_(z), d_(d) {}

    void ende(const Kragarmende& k, int16_t& deltasumme);

  private:
    void grundtabelle(const Kragarmende& k);
    void gruppe(int16_t g, const Kragarmende& k);
    void richtung(const Kragarmdurchgang& p);
    void zeilennachweis(const Kragarmdurchgang& p);

    int n() const { return katzenzahl(d_.kran.anzahlkatzen); }
    // The trolleys in use, cut to the size of the array, so that a larger trolley count cannot
    // produce a span past its end.
    std::span<const project::Katzwerte> katzen() const {
        const auto& k = d_.katzen.katzen;
        return std::span<const project::Katzwerte>(k).first(
            std::min(static_cast<std::size_t>(n()), k.size()));
    }
    float gammaN() const { return d_.basis.risikobeiwert; }
    bool halle() const { return d_.basis.halle; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    int16_t b_ = 1;
    std::string fehlertext0_;
};

// Raises deltasumme before the test for a short end, so a short end also gets its contents entry.
// The entry goes to slot deltasumme + 8: the first end of a run that starts at 0 lands in slot 9.
// A slot outside the title list is skipped, but the end is still counted and printed.
void Kragarmnachweis::ende(const Kragarmende& k, int16_t& deltasumme) {
    auto& a = ausgabe();
    b_ = k.brücke;
    umbruch(200);
    ++deltasumme;
    const std::string titel = drucktext(124) + " " + std::to_string(k.ende) + " " + drucktext(38) +
                              " " + std::to_string(k.brücke);
    const auto slot = static_cast<std::size_t>(deltasumme + 8);
    if (deltasumme >= 0 && slot < z_.inhaltstitel.size()) {
        z_.inhaltstitel[slot] = "  " + titel;
        // The page number is read after the page break above; read earlier, it could name the page
        // before the title. Without an output form the entry gets page 0.
        z_.inhaltseite[slot] = common::ausgabeform() ? common::ausgabeform()->seitenzahl : 0;
    }
    a.setFontSize(20);
    zeile(titel);
    a.setFontSize(16);
    if (k.kurz) {
        zeile(drucktext(379));
        zeile();
        zeile();
        zeile();
        return;
    }
    grundtabelle(k);
    // Group B is left out for a crane in a hall, as is the wind row of the basic table.
    for (int16_t g = gruppeA; g <= gruppeC; ++g)
        if (g != gruppeB || !halle()) gruppe(g, k);
    umbruch(0);
    zeile();
}

void Kragarmnachweis::grundtabelle(const Kragarmende& ke) {
    auto& a = ausgabe();
    const int16_t e = ke.ende;
    const Kragarmtafel& T = ke.T;
    const double ktrbreite = d_.kt.ktrbreite;

    zeile();
    a.setCurrentX(0);
    a.setFontSize(13);
    zeile(drucktext(39));
    // Height of the heading's following line, kept so that the wheel positions of all trolleys
    // share it. The trolleys stand 55 apart: x = 5, 60 and 115.
    const auto y = static_cast<float>(a.CurrentY());
    a.setFontSize(12);
    const auto ort = [](float x) {
        return core::formatMaskSingle(x, "####,###.0#", common::systemZahlenformat());
    };
    const auto k = katzen();
    for (std::size_t t = 0; t < k.size(); ++t)
        common::druckexy(static_cast<float>(55 * t + 5), y,
                         ort(k[t].radort[1][static_cast<std::size_t>(e)]) + "      " +
                             ort(k[t].radort[2][static_cast<std::size_t>(e)]));
    zeile();
    zeile(drucktext(266));
    zeile();

    // The section proved lies half an end-carriage width outside the support. With kragarm1 =
    // 3000, stützweite = 20000 and ktrbreite = 400, end 1 gives 2800 and end 2 gives 23200, both
    // measured from the tip of cantilever 1.
    const float x = e == 1 ? static_cast<float>(d_.kragarm1 - ktrbreite / 2)
                           : static_cast<float>(d_.kragarm1 + d_.stützweite + ktrbreite / 2);
    a.setFontSize(14);
    zeile(drucktext(40) + core::numberTextSingle(x, common::systemZahlenformat()) + " [mm]");
    zeile();
    a.setFontSize(13);
    zeile(drucktext(41));
    zeile(drucktext(242));
    a.setFontSize(12);
    zeile(drucktext(46));
    schnittkraftkopf(1);

    // The labels are printed first as a column from y0, then the values start again at y0. Both
    // columns must have the same number of rows, 2 + 2 * nk, or the values slip against their
    // labels.
    const auto y0 = static_cast<float>(a.CurrentY());
    float yl = y0;
    const auto marke = [&](const std::string& text) {
        common::druckexy(0, yl, text);
        yl = static_cast<float>(a.CurrentY());
    };
    const int nk = n();
    marke(drucktext(42));
    for (int t = 1; t <= nk; ++t) marke(nummeriert(43, nk, t));
    marke(drucktext(44));
    for (int t = 1; t <= nk; ++t) marke(nummeriert(45, nk, t));
    float yz = y0;
    for (int16_t z = 1; z <= 8; ++z) {
        const int t = (z - 1) % 4;  // trolley of rows 2..4 and 6..8
        // Rows 1 and 5 have t = 0 and are printed for any trolley count; the others need their
        // trolley. With one trolley rows 1, 2, 5 and 6 remain, matching the four labels.
        if (t >= 1 && t > nk) continue;
        project::schnittkraftzeile6(yz, T, z);
        yz = static_cast<float>(a.CurrentY());
    }
    if (!halle()) {
        const int16_t w = kragarmwindzeile(b_);
        // yz now stands below the last value row, so label and wind forces share the next line.
        // The sign of the direction follows the bridge.
        common::druckexy(0, yz, drucktext(66) + (b_ == 1 ? " +X" : " -X"));
        project::schnittkraftzeile6(yz, T, w);
    }
}

void Kragarmnachweis::gruppe(int16_t g, const Kragarmende& k) {
    auto& a = ausgabe();
    umbruch(220);
    a.setFontSize(14);
    zeile();
    project::kombinationsgruppentitel(g);
    zeile();
    for (const Kragarmdurchgang& p : k.durchgänge) {
        if (p.gruppe != g) continue;
        // A pass of row zeile15 starts with a page-break check of its own and a blank line, which
        // sets it apart from the passes before it.
        if (p.zeile == zeile15) {
            umbruch(240);
            zeile();
        }
        richtung(p);
    }
}

void Kragarmnachweis::richtung(const Kragarmdurchgang& p) {
    auto& a = ausgabe();
    a.setFontSize(14);
    if (p.nummer > 1) zeile();
    umbruch(230);
    beschriftungdrucken(p.gruppe, p.nummer, p.zeile, b_, p.a, p.a1);
    zeilennachweis(p);
}

void Kragarmnachweis::zeilennachweis(const Kragarmdurchgang& p) {
    auto& a = ausgabe();
    const int16_t g = p.gruppe, c = p.nummer;
    const int r = p.zeile;
    const project::Antriebswerte& w = d_.antrieb;
    // The general factors come first; the fields below then replace those that depend on this
    // pass. Combination 1 shows w.acc and a1, the others w.beschleunigung and a, with the sign of
    // the pass.
    Legendenfaktoren f = legendenfaktoren(katzen(), d_.kran.anzahlkatzen, w, d_.basis.klassenfaktor,
                                          halle(), gammaN());
    f.fi7 = p.fi7;
    f.accA = p.vorzeichen * (c == 1 ? w.acc : w.beschleunigung);
    f.accB = p.vorzeichen * (c == 1 ? p.a1 : p.a);
    f.accprobe = p.adyn;
    faktorenlegende(g, c, f, 0);

    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(1);
    schnittkraftzeileträger(static_cast<float>(a.CurrentY()), p.T, p.R(r), static_cast<int16_t>(r));
    zeile(drucktext(73));

    // In group C the internal numbers 3 and 4 are the static and dynamic case of the printed
    // number 3, so internal 5 is printed as 4. The group letter is counted from 'A': g = 3 with c
    // = 4 ends the failure text in "C3 (dyn.)".
    std::string nummer = std::to_string(c);
    if (g == gruppeC && c == 5) nummer = "4";
    if (g == gruppeC && c == 3) nummer = "3 (stat.)";
    if (g == gruppeC && c == 4) nummer = "3 (dyn.)";
    fehlertext0_ = drucktext(360) + " " + std::to_string(b_) + ", " + drucktext(361) + " " +
                   std::string(1, static_cast<char>('A' + g - 1)) + nummer;

    project::Berichtsziel ziel{z_, fehlertext0_, z_.nurmax};
    project::vergleichsblock(p.vergleich, ziel);
    zeile();
    umbruch(250);
    // Weld, I-section buckling and end-strut buckling are printed only when the pass carries a
    // result for them; the blank lines and page-break checks between them run in either case.
    if (p.stegnaht) project::nahtblockausgabe(*p.stegnaht, ziel);
    zeile();
    umbruch(240);
    if (p.iprofilbeulen)
        project::iprofilbeulblock(*p.iprofilbeulen, project::zweiträgerbeulen.gruppenüberschrift,
                                  z_, fehlertext0_);
    if (p.endstabbeulen) endstabbeulblock(*p.endstabbeulen, z_, fehlertext0_);
}

}  // namespace

void kragarmstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                   int16_t& deltasumme) {
    auto& a = ausgabe();
    a.setScaleLeft(-18);
    a.setCurrentX(0);
    zeile();
    a.setFontSize(20);
    zeile(drucktext(37) + " : " + drucktext(123));
    const Kragarmbeweis k = kragarmbeweis(d, r, mitendstab(z), z.nurmax);
    // Returns before any end is visited, so deltasumme stays unchanged and no contents entry is
    // made.
    if (k.beidekurz) {
        a.setFontSize(16);
        zeile();
        zeile(drucktext(378) + " " + zahl(kragarmbeidekurz));
        zeile();
        umbruch(0);
        return;
    }
    Kragarmnachweis nachweis(z, d);
    for (const Kragarmende& e : k.enden) nachweis.ende(e, deltasumme);
}

}  // namespace torvel::duo::statik
