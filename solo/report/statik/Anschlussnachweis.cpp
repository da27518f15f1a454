/*
 * Prints the connection part of a statics report in two stages. anschlussdaten prepares the bolt
 * and weld figures, prints them and returns them, and the caller hands that result to
 * anschlussnachweis, which computes the proof and prints it end by end, group by group and
 * combination by combination. The helpers all draw on the one output from aus() and share its
 * state: cursor, font name, font size and left scale stay as the previous helper left them. Many
 * steps therefore save CurrentY, print something and set the cursor back, so the order of the
 * calls is part of the layout.
 */
#include "solo/report/statik/Anschlussnachweis.h"

#include <algorithm>
#include <cmath>

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Umbruch.h"
#include "core/Krantyp.h"
#include "platform/Drawing.h"
#include "project/report/Anschlusslinien.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Schnittkraftzeilen.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Fehlertexte.h"
#include "solo/report/statik/Kopftraegernachweis.h"
#include "solo/report/statik/Lastfallausgabe.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace {

using common::drucktext;

using statikdruck::aus;
using statikdruck::umbruch;
using statikdruck::zeile;

// Lets the six-column row printer read a bolt table by row and column. It holds only a reference,
// so the table must outlive it, and the indices go in unchecked, so a negative one would turn into
// a huge subscript.
struct Faktorsicht {
    const project::Schraubentafel& t;
    float operator()(int z, int c) const {
        return t[static_cast<size_t>(z)][static_cast<size_t>(c)];
    }
};

// Prints rows von to bis, both included. The loop never moves the cursor itself; it reads CurrentY
// afresh for each row and relies on the row printer to step down.
void faktorzeilen(const project::Schraubentafel& t, int von, int bis) {
    for (int z = von; z <= bis; ++z)
        project::schnittkraftzeile6(static_cast<float>(aus().CurrentY()), Faktorsicht{t},
                                    static_cast<int16_t>(z));
}

// Text 190 and a second item on one line.
void richtungszeile(const std::string& zweiter) {
    platform::DrawingOutput& a = aus();
    // The height is taken before zeile moves to the next line, so the second item can go back to
    // the same line, right behind the measured width of the first. The width depends on the
    // current font size, which must be set beforehand.
    const auto y = static_cast<float>(a.CurrentY());
    const std::string erster = drucktext(190);
    zeile(erster);
    common::druckexy(static_cast<float>(a.TextWidth(erster)), y, zweiter);
}

// A coefficient block after its direction heading: layout, labels, rows von..bis.
void faktorblock(const std::string& richtung, int16_t layout, const char* achse1,
                 const char* achse2, const project::Schraubentafel& t, int von, int bis) {
    platform::DrawingOutput& a = aus();
    zeile();
    a.setFontSize(12);
    richtungszeile(richtung);
    zeile(drucktext(191) + "   ");
    a.setCurrentY(a.CurrentY() + 2);
    schnittkraftkopfET(layout);
    a.setFontSize(10);
    // Three labels are printed downwards first, then the cursor returns to the first of them so
    // that the factor rows land beside the labels. The range von..bis must therefore span three
    // rows, as 1..3 and 4..6 do.
    const auto y = static_cast<float>(a.CurrentY());
    zeile(drucktext(192));
    zeile(drucktext(193) + achse1);
    zeile(drucktext(193) + achse2);
    a.setCurrentY(y);
    faktorzeilen(t, von, bis);
}

std::string zahl(double wert, const char* maske) { return project::nachweismaske(wert, maske); }

// Each table holds two directions, rows 1 to 3 and rows 4 to 6. With ktanschluss other than 1 only
// schraubenfaktor1 is printed, as two blocks. With ktanschluss 1 schraubenfaktor2 follows, which
// gives four blocks, or two when a single column leaves out rows 4 to 6 of both tables.
void schraubendaten(const Anschlussdaten& d, Anschlussvorbereitung& v) {
    platform::DrawingOutput& a = aus();
    const int16_t k = d.hebel.ktanschluss;
    float cy = 0;
    ktatext1(k, d.Richtung, d.nur1spalte, cy);
    a.setCurrentY(cy);
    faktorzeilen(v.schraubenfaktor1, 1, 3);
    // The single column counts only for Richtung 1; in the other direction nur1spalte has no
    // effect on the blocks below.
    const bool einspaltig = k == 1 && d.Richtung == 1 && d.nur1spalte == 1;
    const std::string gegen = drucktext(199);
    if (!einspaltig) {
        std::string r;
        if (k != 1)
            r = "1 (-Z), " + gegen + " (-Y)";
        else if (d.Richtung == 1)
            r = " 1 (-Y), " + gegen + " (-X)";
        else
            r = " 1 (-X), " + gegen + " (-Y)";
        faktorblock(r, k == 1 ? 2 : 1, k == 1 ? "x" : "y", k == 1 ? "y" : "z", v.schraubenfaktor1,
                    4, 6);
    }
    if (k == 1) {
        std::string r;
        if (d.Richtung == 1)
            r = d.nur1spalte == 0 ? " n (+Y), " + gegen + " (+X)" : std::string(" n (+Y)");
        else
            r = " n (+X), " + gegen + " (+Y)";
        faktorblock(r, 2, "x", "y", v.schraubenfaktor2, 1, 3);
        if (!einspaltig)
            faktorblock(
                d.Richtung == 1 ? " n (+Y), " + gegen + " (-X)" : " n (+X), " + gegen + " (-Y)", 2,
                "x", "y", v.schraubenfaktor2, 4, 6);
    }
    // Friction grip.
    a.setFontSize(12);
    zeile();
    zeile(drucktext(198));
    // The whole friction line is placed by this saved height, because the printing calls in
    // between may move the cursor.
    const auto y = static_cast<float>(a.CurrentY());
    a.setCurrentX(0);
    common::druckewert(30, 1, d.fpd, "  Fp,d =", " [kN]");
    common::druckexy(60, y, drucktext(179));
    // Measured while the text font is still active; after the switch to Symbol the width would no
    // longer fit the text just printed.
    const auto xm = static_cast<float>(a.TextWidth(drucktext(179)) + 65);
    // In the Symbol font the letter m shows as a Greek mu, and the g further on as a gamma. The
    // text font has to come back before each number or label, or those would turn into Greek signs
    // too.
    a.setFontName("Symbol");
    common::druckexy(xm, y, "m =");
    a.setFontName("Times New Roman");
    common::druckexy(xm + 10, y, zahl(d.reibzahl, "0.0##"));
    a.setFontName("Symbol");
    common::druckexy(120, y - 0.3f, "g");
    a.setFontName("Times New Roman");
    common::druckexy(122, y, "Rs  =");
    // The value at 130, or after "Rs  =" where that is wider.
    const auto xg = std::max(130.0f, static_cast<float>(122 + a.TextWidth("Rs  =") + 1));
    common::druckexy(xg, y, zahl(v.gammars, "0.0##"));
    // Back to the saved height first, so that the following zeile moves down exactly one line from
    // the friction line.
    a.setCurrentY(y);
    zeile();
    a.setCurrentY(a.CurrentY() + 0.3);
    // Tension resistances.
    for (int t : {185, 186}) {
        const std::array<float, 3>& ft = t == 185 ? d.ft1rd : d.ft2rd;
        const auto x = static_cast<float>(a.TextWidth(drucktext(t)) + 40);
        // Both values of a resistance share one line: y0 is its height, y1 the height after the
        // first value. The second value is printed at y0, then y1 is restored so the next
        // resistance starts below. Elements 1 and 2 of the array are used, not element 0.
        const auto y0 = static_cast<float>(a.CurrentY());
        a.setCurrentX(0);
        common::druckewert(x, 1, ft[1], drucktext(t) + " (A, B, C1)" + " =", " [kN] ;");
        const auto y1 = static_cast<float>(a.CurrentY());
        a.setCurrentY(y0);
        common::druckewertbeix(x + 15, x + 65, 1, ft[2], drucktext(237) + " : =", " [kN]");
        a.setCurrentY(y1);
    }
    zeile();
    if (d.zusatzhinweis == 1) zeile(drucktext(267));
    zeile();
    if (d.hebel.krantyp == Krantyp::einträgerHängekran) {
        zeile();
        a.setFontSize(14);
        zeile(drucktext(268));
        a.setFontSize(12);
    }
}

void nahtdaten(const Anschlussdaten& d, Anschlussvorbereitung& v, project::Berichtslauf& lauf,
               int16_t& deltasumme) {
    platform::DrawingOutput& a = aus();
    // For anschlussart 4 the bolt data are skipped in anschlussdaten, and with them the page break
    // and contents entry, so both are made here. For the other kinds the entry already exists and
    // a second one would list the section twice.
    if (d.anschlussart == 4) {
        umbruch(15);
        statikinhalt(lauf, deltasumme, "  " + drucktext(189));
    }
    // With this mark a single line stands in for the whole weld part: no sketch, no dimensions and
    // no stress table.
    if (d.nahtkennung == 1) {
        zeile();
        a.setFontSize(18);
        zeile(drucktext(262));
        return;
    }
    umbruch(250);
    if (d.anschlussart == 4) {
        // The left scale is changed for the heading alone and must be back at -20 before the body,
        // whose items are placed by x from that origin.
        a.setScaleLeft(-18);
        zeile();
        a.setFontSize(20);
        zeile(drucktext(37));
        a.setFontSize(18);
        a.setScaleLeft(-20);
    }
    a.setFontSize(18);
    zeile(drucktext(189) + "  " + drucktext(57));
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 2);
    const auto ystart = static_cast<float>(a.CurrentY());
    // The two rule sets print different data: without v2025 each weld names its kind through text
    // 63 or 64, with v2025 the kind is dropped and element 3 is added to the title line as a
    // stress in N/mm**2.
    if (!d.v2025) {
        zeile(drucktext(50));
        for (int i : {1, 2}) {
            a.setCurrentX(0);
            const int art = d.nahtart[static_cast<size_t>(i)] == 1 ? 63 : 64;
            common::druckewert(45, 0, v.anschlussnaht[static_cast<size_t>(i)],
                               drucktext(i == 1 ? 187 : 188), " " + drucktext(art) + " [mm], ");
        }
    } else {
        zeile(drucktext(50) + ";   " + drucktext(89) + "  " + zahl(v.anschlussnaht[3], "###0.0#") +
              " [N/mm**2] ");
        for (int i : {1, 2}) {
            a.setCurrentX(0);
            common::druckewert(45, 0, v.anschlussnaht[static_cast<size_t>(i)],
                               drucktext(i == 1 ? 187 : 188), " [mm]");
        }
    }
    const auto ynach = static_cast<float>(a.CurrentY());
    float yz = ystart;
    zeichnenachweispunkte(140, yz, d.querschnitt, d.hebel.krantyp);
    // The stresses' lines as wide as the page follow below the sketch.
    a.setCurrentY(std::max(ynach, yz));
    zeile(drucktext(5));
    if (d.v2025) project::spannungslegende();
    // The weld stresses per unit force at the ten points.
    static const char* köpfe[7] = {"", "Sigma-X", "Tau-Y", "Tau-Z", "Tau-X", "Sigma-Y", "Sigma-Z"};
    const auto y = static_cast<float>(a.CurrentY() + 2);
    common::druckexy(0, y, "Pt.");
    float x = static_cast<float>(a.TextWidth("Pt.")) - 14;
    for (int j = 1; j <= 6; ++j) {
        x += 28;
        // Under v2025 the three Sigma columns, 1, 5 and 6, get a bar in front and a lowered
        // underscore behind. The bar is part of kopf, so it also counts when the heading is
        // positioned.
        const bool strich = d.v2025 && (j == 1 || j == 5 || j == 6);
        const std::string kopf = strich ? std::string(" |") + köpfe[j] : köpfe[j];
        const auto xk = static_cast<float>(common::vorrahmen(x, kopf));
        common::druckexy(xk, y, kopf);
        if (strich)
            common::druckexy(xk + 0.3f + static_cast<float>(a.TextWidth(köpfe[j])), y + 0.3f, "_");
    }
    a.setCurrentY(y);
    zeile();
    a.setFontSize(10);
    for (size_t i = 1; i <= 10; ++i) {
        const auto yi = static_cast<float>(a.CurrentY());
        a.setCurrentX(1);
        a.Print("P" + std::to_string(i));
        for (size_t j = 1; j <= 6; ++j) {
            // Without valid stresses the table keeps its ten rows and shows zeros. Indices start
            // at 1, so the array is read up to [10][6]. Values are scaled by 1000, so a stored
            // 0.002 is formatted as 2, and the right edges lie at 30, 58 and so on up to 170.
            const float wert = d.nahtspannunggültig ? d.nahtspannung[i][j] : 0.0f;
            project::rechtsbündigbei(28.0 * static_cast<double>(j) + 2, yi,
                                     zahl(1000.0 * wert, "0.#####0e+#0"));
        }
        // The cells may have moved the cursor; returning to yi makes each row exactly one line
        // high.
        a.setCurrentY(yi);
        zeile();
    }
}

}  // namespace

Anschlussvorbereitung anschlussdaten(const Anschlussdaten& d, project::Berichtslauf& lauf,
                                     int16_t& deltasumme) {
    Anschlussvorbereitung v = anschlussvorbereitung(d);
    // The warning needs a window; without one it is dropped silently. In both cases the report
    // goes on with the prepared values.
    if (v.reihenzuweit && d.fenster) common::msgbx(*d.fenster, common::messagetextlesen(232), 2);
    if (d.anschlussart != 4) {
        umbruch(15);
        statikinhalt(lauf, deltasumme, "  " + drucktext(189));
        schraubendaten(d, v);
    }
    // Bolt and weld data do not exclude each other: an anschlussart other than 4 with a
    // ktanschluss other than 1 prints both, bolts first.
    if (d.hebel.ktanschluss != 1) nahtdaten(d, v, lauf, deltasumme);
    return v;
}

namespace {

// Rows of the connection table: five components for kind 0, six for kind 1.
void anschlusszeile(const Anschlussdaten& d, float y, const Schnittkrafttabelle& C, int16_t r) {
    // grundlasten and kombinationsdruck choose the table heading by this same test. Change all
    // three together, or the values no longer stand under their column titles.
    if (d.hebel.ktanschluss == 1)
        project::schnittkraftzeile6(y, Zeilensicht{C}, r);
    else
        schnittkraftzeile5(y, C, r);
}

void grundlasten(const Anschlussdaten& d, const Schnittkrafttabelle& C, int16_t kt,
                 bool hallenbetrieb) {
    platform::DrawingOutput& a = aus();
    schnittkraftkopfET(d.hebel.ktanschluss == 1 ? 2 : 0);
    // The row marks are printed first and the cursor is set back, so the load rows run down beside
    // their marks. The row order comes from grundlastzeilen and has to match that of the marks.
    const auto y = static_cast<float>(a.CurrentY());
    grundlastmarken(d.anzahlkatzen);
    a.setCurrentY(y);
    for (int16_t r : grundlastzeilen(d.anzahlkatzen))
        anschlusszeile(d, static_cast<float>(a.CurrentY()), C, r);
    // Row 10 is added only for an end that leads, and row 11 only when hallenbetrieb is off. Each
    // height is saved before its label is printed, so label and values share a line.
    if (führendeskopfende(d.führung, kt, d.hebel.krantyp)) {
        const auto yf = static_cast<float>(a.CurrentY());
        zeile(drucktext(167));
        anschlusszeile(d, yf, C, 10);
    }
    if (!hallenbetrieb) {
        const auto yw = static_cast<float>(a.CurrentY());
        common::druckexy(0, yw, drucktext(66));
        anschlusszeile(d, yw, C, 11);
    }
}

void schraubenzeilen(const Anschlusskombination& k, project::Berichtsziel& ziel) {
    platform::DrawingOutput& a = aus();
    float y = static_cast<float>(a.CurrentY());
    if (!k.schraubengeprüft) {
        // A pattern without factors proves nothing: the bolt proof fails.
        a.setFontSize(12);
        zeile(drucktext(365) + ": " + drucktext(399));
        project::nachweisfehlerblock(ziel, 365);
        return;
    }
    project::schraubenblock(y, k, ziel);
}

void nahtzeilen(const Anschlusskombination& k, project::Berichtsziel& ziel) {
    umbruch(240);
    float y = static_cast<float>(aus().CurrentY());
    project::punktblock(y, k, ziel);
}

void kombinationsdruck(const Anschlussdaten& d, const Kombinationswerte& w,
                       const Anschlusskombination& k, int16_t kt, project::Berichtslauf& lauf,
                       bool nurmax) {
    platform::DrawingOutput& a = aus();
    const Kombinationszustand& z = k.z;
    a.setFontSize(14);
    // The first combination of a group stands directly under the group title and needs no blank
    // line.
    if (z.lfindex != 1) zeile();
    if (z.gruppe != 3 && z.lfindex != 9) umbruch(240);
    kombinationslabeldrucken(kombinationslabel(Nachweisteil::anschluss, z.gruppe, z.lfindex,
                                               z.kombizeile, z.beschleunigungw != z.accw,
                                               d.hebel.krantyp == Krantyp::einträgerWinkelkatze,
                                               z.rolle));
    kombinationslegende(w, z, kopfträger);
    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopfET(d.hebel.ktanschluss == 1 ? 2 : 0);
    anschlusszeile(d, static_cast<float>(a.CurrentY()), k.C, z.kombizeile);
    umbruch(240);
    // Groups 1, 2 and 3 become the letters A, B and C. The text built from it names end, group and
    // number, and travels in ziel so that a failed proof can be traced to its combination.
    const std::string L(1, static_cast<char>('A' + z.gruppe - 1));
    const std::string fehlertext0 =
        drucktext(200) + " " + std::to_string(kt) + " " + drucktext(361) + " " + L +
        kombinationsnummer(Nachweisteil::anschluss, z.gruppe, z.lfindex);
    project::Berichtsziel ziel{lauf, fehlertext0, nurmax};
    // The two proofs are independent: a combination can print bolts, welds, both or neither.
    if (k.geschraubt) schraubenzeilen(k, ziel);
    if (k.nahtgeprüft) nahtzeilen(k, ziel);
}

}  // namespace

void anschlussnachweis(const Anschlussdaten& d, const Anschlussvorbereitung& v,
                       const Kombinationswerte& w, const Schnittkrafttabelle& sgr1,
                       const Schnittkrafttabelle& sgr2, Schnittkrafttabelle& C,
                       project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax,
                       const Schnittkrafttabelle* sgr1fern, const Schnittkrafttabelle* sgr2fern) {
    // The whole proof is computed here before anything is printed; the loops below only lay out
    // its results.
    const Anschlussbeweis e = anschlussbeweis(d, v, w, sgr1, sgr2, C, sgr1fern, sgr2fern);
    platform::DrawingOutput& a = aus();
    for (int16_t kt = 1; kt <= 2; ++kt) {
        const Anschlussende& ende = e.enden[static_cast<size_t>(kt)];
        // A welded connection has only its heading line before the first end, which then
        // follows on the heading's page rather than leave the heading alone.
        umbruch(kt == 1 && d.nahtkennung == 1 ? 60 : 0);
        statikinhalt(lauf, deltasumme, "    " + drucktext(200) + " " + std::to_string(kt));
        a.setScaleLeft(-18);
        zeile();
        a.setFontSize(20);
        zeile(drucktext(200) + " " + std::to_string(kt));
        a.setScaleLeft(-20);
        a.setFontSize(12);
        a.setCurrentY(a.CurrentY() + 2);
        zeile();
        zeile(drucktext(152));
        katzpositionen(d.anzahlkatzen, d.radort, kt);
        a.setCurrentY(a.CurrentY() + 5);
        a.setFontSize(12);
        zeile(drucktext(41));
        zeile(drucktext(46));
        grundlasten(d, ende.C, kt, w.legende.hallenbetrieb);

        // One iterator walks the list once per end and is never set back. The combinations must
        // therefore be sorted by group and then by lfindex; an entry out of order would stop the
        // walk, and it and all later ones would go unprinted. A number without an entry just
        // leaves the iterator where it is.
        auto k = ende.kombinationen.begin();
        double höhe = 0;  // the last combination's as printed on one page
        for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
            // The spacing is made even for an empty group; only the title and the combinations are
            // left out.
            project::kombinationsgruppenabstand();
            const int16_t anzahl = ende.anzahl[static_cast<size_t>(gruppe)];
            if (anzahl == 0) continue;
            project::kombinationsgruppentitel(gruppe);
            for (int16_t lfindex = 1; lfindex <= anzahl; ++lfindex) {
                umbruch(220);
                // B5 on wheel flanges has two variants, one for each guiding rail.
                while (k != ende.kombinationen.end() && k->z.gruppe == gruppe &&
                       k->z.lfindex == lfindex) {
                    // A distance of 2 means the current combination is the last but one. The check
                    // must come before k++ below, and höhe then holds the height of an earlier
                    // combination, or 0 if none has been measured at this end.
                    if (ende.kombinationen.end() - k == 2) common::vorletzterblock(höhe, 220);
                    const double anfang = a.CurrentY();
                    kombinationsdruck(d, w, *k++, kt, lauf, nurmax);
                    // A page change puts the cursor back up, so a smaller end value is no height
                    // and the old one is kept. From 60 to 110 gives 50; from 200 to 60 changes
                    // nothing.
                    if (a.CurrentY() > anfang) höhe = a.CurrentY() - anfang;
                }
            }
        }
    }
}

}  // namespace torvel::solo::statik
