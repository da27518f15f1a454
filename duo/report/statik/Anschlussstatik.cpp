/*
 * Computes the whole connection proof of one girder first and then prints it, end by end. Each end
 * gets a heading with the wheel positions and a table of basic forces, followed by its passes
 * sorted into groups A, B and C. A pass is one block: caption, factor legend, design forces, then
 * bolt and weld lines. Two things carry over between these steps: the name under which failures
 * are listed, built up from end to combination, and the height of the last printed head, from
 * which the space for the next block is estimated.
 */
#include "duo/report/statik/Anschlussstatik.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Umbruch.h"
#include "duo/compute/anschluss/Anschluss.h"
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/statik/Statik.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "platform/Drawing.h"
#include "project/report/Anschlusslinien.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Kombinationstitel.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kAnschlussende = 200;  // print text: connection to an end carriage
constexpr int kUngültig = 399;       // print text: value cannot be proved

void zeile(const std::string& text = {}) {
    ausgabe().setCurrentX(0);
    ausgabe().Print(text);
}

void umbruch(int16_t grenze) { project::umbruchzeile(grenze); }

// Keeps references to the report state, the input data and the connection values, so these must
// outlive it. One object serves both ends of a girder, and ende() is its only entry.
class Anschlussdruck {
  public:
    Anschlussdruck(Berichtszustand& z, const Statikdaten& d, int16_t brücke,
                   const project::Anschlusswerte& anschluss, bool nurmax)
        : z_(z), d_(d), b_(brücke), a_(anschluss), nurmax_(nurmax) {}

    void ende(int e, const Anschlussende& n);

  private:
    void kopf(int e);
    void grundtabelle(const Anschlusstafel& T);
    void durchgang(const Anschlussdurchgang& p);
    void beschriftung(const Anschlussdurchgang& p);
    void legende(const Anschlussdurchgang& p);
    void linien(const Anschlussdurchgang& p);
    double höhe(const Anschlussdurchgang& p) const;

    int16_t anzahlkatzen() const { return d_.kran.anzahlkatzen; }
    std::span<const project::Katzwerte> katzen() const {
        // The count derived from the crane is capped at the number of stored trolleys, because
        // first() with more elements than the span holds is undefined behaviour.
        const auto n = static_cast<std::size_t>(katzenzahl(anzahlkatzen()));
        return std::span<const project::Katzwerte>(d_.katzen.katzen)
            .first(std::min(n, d_.katzen.katzen.size()));
    }
    // Connection type 1 prints its forces as Qx, Qy, N.
    int16_t layout() const { return d_.anschluss == 1 ? 2 : 1; }
    bool ohnewind() const { return d_.basis.halle; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    int16_t b_;
    const project::Anschlusswerte& a_;
    bool nurmax_;
    std::string basisname_, fehlertext0_;
    // The height of the last block's head (title, legend, forces) as printed on one page; 0
    // before the first.
    double kopfhöhe_ = 0;
};

void Anschlussdruck::kopf(int e) {
    auto& a = ausgabe();
    // A welded connection printed only its heading at the top of a page: the first end
    // follows on that page.
    const bool nurkopf = a_.variante == 4;
    umbruch(e == 1 && nurkopf ? 60 : 20);
    // The heading is printed with the left edge at -18, the rest with -20, so the heading starts 2
    // units further left. The value -20 stays in force for the tables that follow.
    a.setScaleLeft(-18);
    zeile();
    a.setFontSize(20);
    const std::string ende = drucktext(kAnschlussende) + " " + std::to_string(e);
    zeile(drucktext(38) + " " + std::to_string(b_) + " " + ende);
    // Start of the failure text for this end; ende() appends the combination name for each pass,
    // so kopf() has to run first.
    basisname_ = drucktext(360) + " " + std::to_string(b_) + " " + ende + " " + drucktext(361);
    a.setScaleLeft(-20);
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 2);
    zeile();

    zeile(drucktext(152));
    const auto y = static_cast<float>(a.CurrentY());
    const auto vorhanden = katzen();
    for (std::size_t t = 0; t < vorhanden.size(); ++t) {
        const auto& ort = vorhanden[t].radort;
        const auto s = static_cast<std::size_t>(e);
        // Both wheel positions of a trolley at end e share one text, and the trolleys stand side
        // by side 55 apart: the first at x = 5, the second at x = 60.
        common::druckexy(static_cast<float>(55 * t + 5), y,
                         project::nachweismaske(ort[1][s], "####,###.0#") + "     " +
                             project::nachweismaske(ort[2][s], "####,###.0#"));
    }
}

void Anschlussdruck::grundtabelle(const Anschlusstafel& T) {
    auto& a = ausgabe();
    const int16_t n = anzahlkatzen();
    auto katzname = [n](int text, int t) {
        return n > 1 ? drucktext(text) + " " + std::to_string(t) : drucktext(text);
    };
    // Each entry pairs a row number of T with its name. The numbers are fixed places, not a
    // running count: with two trolleys the list begins 1, 2, 3, 5, 6, 7. Trolley names get a
    // number only if the crane has more than one.
    std::vector<std::pair<int, std::string>> zeilen{{1, drucktext(42)}};
    for (int t = 1; t <= katzenzahl(n); ++t) zeilen.emplace_back(1 + t, katzname(43, t));
    zeilen.emplace_back(5, drucktext(44));
    for (int t = 1; t <= katzenzahl(n); ++t) zeilen.emplace_back(5 + t, katzname(45, t));
    if (core::hängekran(z_.kranform())) zeilen.emplace_back(10, drucktext(167));
    // Girder 2 takes its wind forces from row 12 with the sign -X, girder 1 from row 11 with +X.
    // For a crane in a hall the row is left out.
    if (!ohnewind())
        zeilen.emplace_back(b_ == 2 ? 12 : 11, drucktext(66) + (b_ == 2 ? " -X" : " +X"));

    zeile();
    a.setFontSize(12);
    zeile(drucktext(41));
    zeile(drucktext(46));
    schnittkraftkopf(layout());
    for (const auto& [r, name] : zeilen) {
        const auto z = static_cast<int16_t>(r);
        schnittkraftzeile6(project::zeilenname(name, 55, T(z, 0)), T, z);
    }
}

void Anschlussdruck::ende(int e, const Anschlussende& n) {
    auto& a = ausgabe();
    kopf(e);
    if (!n.berechnet) {
        // Without the frame results, or with a span of 0, there is nothing to prove.
        a.setForeColor(platform::vbRed);
        zeile(drucktext(kUngültig));
        a.setForeColor(platform::vbBlack);
        z_.fehlereintragen(drucktext(360) + " " + std::to_string(b_) + " " +
                           drucktext(kAnschlussende) + " " + std::to_string(e) + " " +
                           drucktext(kUngültig));
        return;
    }
    grundtabelle(n.T);
    for (int16_t g = gruppeA; g <= gruppeC; ++g) {
        project::kombinationsgruppenabstand();
        project::kombinationsgruppentitel(g);
        // The passes are scanned once per group, so the print is ordered A, B, C whatever their
        // order in the list; within a group the list order stays. A group without passes still
        // gets its title.
        for (const Anschlussdurchgang& p : n.durchgänge) {
            if (p.gruppe != g) continue;
            fehlertext0_ = basisname_ + " " + kombinationsname(p.gruppe, p.nummer);
            project::kombinationsumbruch(240, 250);
            // The object lives until the end of the loop body and so spans the whole block. The
            // height is estimated before anything of the block is printed.
            const common::Blockhalt halt(höhe(p));
            durchgang(p);
        }
    }
}

// Builds the caption from group, number and direction of travel. The printed name is not always
// the internal number: in group C, 4 appears as C3, 5 and 6 as C4, 7 as C6, and B with number 9 as
// B5.
void Anschlussdruck::beschriftung(const Anschlussdurchgang& p) {
    const std::string L(1, static_cast<char>('A' + p.gruppe - 1));
    const std::string nr = std::to_string(p.nummer);
    const bool r14 = p.zeile == zeile14;
    if (p.gruppe == gruppeC) {
        switch (p.nummer) {
            case 4:
                zeile("C3 " + drucktext(69) + ")");
                break;
            case 5:
                zeile("C4 " + drucktext(70) + (r14 ? " +X)" : " -X)"));
                break;
            case 6:
                zeile("C4 " + drucktext(171));
                break;
            case 7:
                zeile("C6 " + drucktext(149) + ")");
                break;
            default:  // C1 (Φ2,c), C3 static test load, C7
                project::Titelwerte t;
                t.gruppe = gruppeC;
                t.nummer = p.nummer;
                project::kombinationstitel(t);
        }
        return;
    }
    if (p.gruppe == gruppeB && p.nummer == 9) {
        zeile("B5  (" + drucktext(166) + (r14 ? " + X)" : " - X)"));
        return;
    }
    std::string ende;
    // The second pass of a group A combination carries the opposite sign of the first: with
    // anfahren set, the first pass reads + X and the second - X.
    if (p.gruppe == gruppeA && p.zweiter) {
        if (p.nummer > 1) zeile();
        umbruch(230);
        ende = p.anfahren ? " - X )" : " + X )";
    } else {
        umbruch(235);
        if (p.gruppe == gruppeA)
            ende = p.anfahren ? " + X)" : " - X )";
        else {
            // In group B the sign depends on the girder too: with anfahren set, girder 2 gives + X
            // and girder 1 gives - X; without it the signs swap.
            const bool plus = (b_ == 2) == p.anfahren;
            ende = plus ? " + X)" : " - X)";
        }
    }
    zeile(L + nr + " (" + drucktext(p.anfahren ? 22 : 23) + ende);
}

void Anschlussdruck::legende(const Anschlussdurchgang& p) {
    Legendenfaktoren f =
        legendenfaktoren(katzen(), anzahlkatzen(), d_.antrieb, d_.basis.klassenfaktor, ohnewind(),
                         d_.basis.risikobeiwert);
    // The factors so far hold for the whole crane; these four belong to the single pass and must
    // be set before the legend is printed.
    f.fi7 = p.fi7;
    f.accA = p.accA;
    f.accB = p.accB;
    f.accprobe = p.accprobe;
    faktorenlegende(p.gruppe, p.nummer, f, p.nummer == 1 ? 0 : 1);
}

// Bolt and weld lines are independent of each other: a pass may print both, one or neither.
void Anschlussdruck::linien(const Anschlussdurchgang& p) {
    project::Berichtsziel ziel{z_, fehlertext0_, nurmax_};
    float y = project::umbruchzeile(240);
    if (p.geschraubt) project::schraubenblock(y, p, ziel);
    if (!p.nahtgeprüft) return;
    // The test before the weld lines moves y onto a new page with it.
    y = project::umbruchzeile(250);
    project::punktblock(y, p, ziel);
}

// The head as the block before printed it, or counted by its lines (an empty line and the
// title at 14 points, two legend lines and an empty one at 9, the forces' header and row), and
// the proof lines.
double Anschlussdruck::höhe(const Anschlussdurchgang& p) const {
    double kopf = kopfhöhe_;
    if (kopf == 0) {
        auto& a = ausgabe();
        const double größe = a.FontSize();
        // Until a head has been measured, its seven lines are added up font by font, since
        // TextHeight depends on the current size. The size is therefore restored afterwards.
        // Spelling out the first entry as std::pair gives the list its element type.
        for (const auto& [pt, zeilen] : {std::pair{14.0, 2}, {9.0, 3}, {10.0, 1}, {12.0, 1}}) {
            a.setFontSize(pt);
            kopf += zeilen * a.TextHeight();
        }
        a.setFontSize(größe);
    }
    // A line to spare: a head may hold one line more than the one before (a second pass).
    return kopf + project::linienhöhe(p, nurmax_) + 5;
}

void Anschlussdruck::durchgang(const Anschlussdurchgang& p) {
    auto& a = ausgabe();
    const double anfang = a.CurrentY();
    a.setFontSize(14);
    zeile();
    beschriftung(p);
    legende(p);
    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(layout());
    const auto y = static_cast<float>(a.CurrentY());
    schnittkraftzeile6(y, p.T, static_cast<int16_t>(p.zeile));
    // Measured before the proof lines, which höhe() adds separately. A head from 100 to 135 stores
    // 35. If a page break inside the head has put the position above the start, the difference
    // would be negative and the earlier height is kept.
    if (a.CurrentY() > anfang) kopfhöhe_ = a.CurrentY() - anfang;
    linien(p);
}

}  // namespace

void anschlussstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                     int16_t brücke, const project::Anschlusswerte& anschluss,
                     const Schraubennachweisergebnis& schrauben, const project::Nahtgruppe& naht,
                     bool nurmax) {
    // Any other girder number prints nothing and enters no failure.
    if (brücke != 1 && brücke != 2) return;
    const Anschlussbeweis b =
        anschlussbeweis(d, r, brücke, anschluss, schrauben, naht, z.kranform(), z.projekt.V2025);
    Anschlussdruck druck(z, d, brücke, anschluss, nurmax);
    // Ends are counted from 1, so element 0 of enden is not read. The head height measured at end
    // 1 still serves the first block of end 2.
    for (int e = 1; e <= 2; ++e) druck.ende(e, b.enden[static_cast<std::size_t>(e)]);
}

}  // namespace torvel::duo::statik
