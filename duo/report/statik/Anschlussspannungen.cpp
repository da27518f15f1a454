/*
 * Prints one chapter: heading, weld data, a sketch of the section and a table of ten points by six
 * stress components. The weld lines come straight from the input; anschlussnahtrechnung then
 * yields the group, which is handed to the caller in g whether valid or not. Weld lines and sketch
 * start from nearly the same height, so the table has to begin below the lower of the two.
 * Position, font and colour live in the shared output object and carry over from step to step.
 */
#include "duo/report/statik/Anschlussspannungen.h"

#include <algorithm>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/report/statik/Anschlusszeichnung.h"
#include "platform/Drawing.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

// Index 0 stays empty so that the names share the column numbers 1 to 6 with the table P.
const char* const spalten[7] = {"", "Sigma-X", "Tau-Y", "Tau-Z", "Tau-X", "Sigma-Y", "Sigma-Z"};

std::string maske(float x, const char* m) {
    return core::formatMaskSingle(x, m, common::systemZahlenformat());
}

// For the 2025 edition naht[2] is printed as a stress and both lengths follow unconditionally.
// Otherwise a length appears only if its durchgeschweisst entry is 0 or 1, and naht[2] is left
// out.
void nahtzeilen(const Anschlussspannungswerte& w) {
    auto& a = ausgabe();
    const auto& naht = w.naht.anschlussnaht;
    if (w.v2025) {
        a.Print(drucktext(50) + ";   " + drucktext(229) + "  " + maske(naht[2], "###0.0#") +
                " [N/mm**2] ");
        common::druckewert(45, 0, naht[0], drucktext(187), " [mm]");
        common::druckewert(45, 0, naht[1], drucktext(188), " [mm]");
        return;
    }
    a.Print(drucktext(50) + " " + drucktext(340));
    for (int k = 0; k < 2; ++k) {
        const int16_t art = w.durchgeschweisst[static_cast<std::size_t>(k)];
        if (art != 0 && art != 1) continue;
        common::druckewert(45, 0, naht[static_cast<std::size_t>(k)], drucktext(187 + k),
                           " [mm], " + drucktext(art == 1 ? 63 : 64));
    }
}

// Column names; the normal stresses of the 2025 edition with the sign ⊥ from a bar and an
// underscore.
void tabellenkopf(bool v2025) {
    auto& a = ausgabe();
    const auto yh = static_cast<float>(a.CurrentY() + 2);
    common::druckexy(0, yh, "Pt.");
    // Starting 14 back and adding 28 before each name puts the names 14, 42 and so on up to 154 to
    // the right of the position read here.
    auto x = static_cast<float>(a.CurrentX() - 14);
    for (int j = 1; j <= 6; ++j) {
        x += 28;
        const std::string name = spalten[j];
        const bool senkrecht = v2025 && (j == 1 || j == 5 || j == 6);
        if (!senkrecht) {
            common::druckexy(x, yh, name);
            continue;
        }
        common::druckexy(x, yh, name + " |");
        common::druckexy(static_cast<float>(x + 0.3 + a.TextWidth(name)), yh + 0.3f, "_");
    }
}

void tabelle(const project::Nahttafel& P) {
    auto& a = ausgabe();
    a.setFontSize(10);
    for (int i = 1; i <= 10; ++i) {
        a.setCurrentX(1);
        const double yi = a.CurrentY();
        a.Print("P" + std::to_string(i));
        for (int j = 1; j <= 6; ++j) {
            const std::string v = maske(
                1000 * P[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], "0.0####0e+#0");
            // Print has moved on to the next line, so each value returns to yi. Subtracting the
            // text width aligns the right edges at 28 * j + 2: 30 for column 1, 170 for column 6.
            a.setCurrentY(yi);
            a.setCurrentX(28 * j + 2 - a.TextWidth(v));
            a.Print(v);
        }
    }
}

void nichtnachweisbar(project::Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setForeColor(platform::vbRed);
    a.setCurrentX(0);
    a.Print(drucktext(399));
    a.Print(drucktext(49));
    a.setForeColor(platform::vbBlack);
    ziel.lauf.fehlereintragen(ziel.fehlertext0 + " " + drucktext(364));
}

}  // namespace

void anschlussspannungen(const Anschlussspannungswerte& w, project::Nahtgruppe& g,
                         project::Berichtsziel& ziel) {
    auto& a = ausgabe();
    float y = 0;
    common::seitenumbruch(250, y);
    const auto y0 = static_cast<float>(a.CurrentY());
    a.setFontSize(18);
    a.Print(drucktext(57));
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 2);
    nahtzeilen(w);

    const Anschlussnahtergebnis e = anschlussnahtrechnung(w);
    g = e.gruppe;
    const project::Anschlussnahtwerte& n = e.naht;
    const auto nahtende = static_cast<float>(a.CurrentY());

    y = y0 + 3;
    if (g.gültig) {
        Anschlussskizze s;
        s.qtyp = w.qtyp.wert(), s.krantyp = w.krantyp;
        s.b1 = n.ogurtbreite, s.b2 = n.ugurtbreite, s.hc = n.anschlusshöhe, s.sb = n.schottbreite;
        s.alpha = n.stegwinkel, s.H = n.steghöheanschluss, s.e = g.zs;
        // The sketch is centred on x = 140 and moves y to its bottom edge + 5. It is at most 35
        // high, so y ends no lower than y0 + 43. If nothing is drawn, y stays at y0 + 3.
        zeichneanschlussquerschnitt(s, 140, y);
    } else {
        // No sketch to stand beside: the table follows the weld lines.
        y = std::max(y, static_cast<float>(a.CurrentY()));
    }
    // The lines as wide as the page follow below the sketch and the weld lines.
    a.setCurrentY(std::max(y, nahtende));
    if (e.hauptzellenhinweis) {
        a.setFontSize(10);
        a.Print(drucktext(347));
        a.setFontSize(12);
    }

    a.Print(drucktext(5));
    if (w.v2025) project::spannungslegende();
    tabellenkopf(w.v2025);
    if (g.gültig)
        tabelle(g.P);
    else
        nichtnachweisbar(ziel);
}

}  // namespace torvel::duo::statik
