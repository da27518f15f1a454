#include "duo/report/statik/Schraubennachweis.h"

#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "platform/Drawing.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

struct Tafelzeilen {
    const project::Schraubentafel& t;
    float operator()(int zeile, int c) const {
        return t[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(c)];
    }
};

struct Tabelle {
    const project::Schraubentafel* t;
    int basis;
    std::string bezeichnung;
};

std::vector<Tabelle> tabellen(const Schraubennachweiswerte& w, const Schraubennachweisergebnis& e) {
    const std::string seite = drucktext(199);
    if (w.ktanschluss != 1)
        return {{&e.T, 0, "1 (-Z), " + seite + " (+Y)"}, {&e.T, 3, "1 (-Z), " + seite + " (-Y)"}};
    const bool x = w.anschluss.richtung == 2;
    if (!x && w.anschluss.nureineSpalte == 1) return {{&e.T, 0, " 1 (-Y)"}, {&e.Q, 0, " n (+Y)"}};
    const std::string erste = x ? " 1 (-X), " : " 1 (-Y), ";
    const std::string letzte = x ? " n (+X), " : " n (+Y), ";
    const std::string plus = x ? " (+Y)" : " (+X)", minus = x ? " (-Y)" : " (-X)";
    return {{&e.T, 0, erste + seite + plus},
            {&e.T, 3, erste + seite + minus},
            {&e.Q, 0, letzte + seite + plus},
            {&e.Q, 3, letzte + seite + minus}};
}

void tabelledrucken(const Tabelle& tab, bool typ1) {
    auto& a = ausgabe();
    a.setFontSize(12);
    a.Print(drucktext(190) + tab.bezeichnung);
    a.Print("   " + drucktext(191));
    a.setCurrentY(a.CurrentY() + 2);
    schnittkraftkopf(typ1 ? 2 : 1);
    a.setFontSize(10);
    const std::string quer = drucktext(193);
    const std::string labels[3] = {drucktext(192), quer + (typ1 ? "x" : "y"),
                                   quer + (typ1 ? "y" : "z")};
    float y[3];
    for (int r = 0; r < 3; ++r) {
        y[r] = static_cast<float>(a.CurrentY());
        a.setCurrentX(0);
        a.Print(labels[r]);
    }
    const Tafelzeilen zeilen{*tab.t};
    for (int r = 0; r < 3; ++r)
        schnittkraftzeile6(y[r], zeilen, static_cast<int16_t>(tab.basis + r + 1));
    a.setFontSize(12);
    a.Print();
}

void nichtnachweisbar(project::Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setFontSize(12);
    a.setForeColor(platform::vbRed);
    a.setCurrentX(0);
    a.Print(drucktext(190) + ": " + drucktext(399));
    a.Print(drucktext(49));
    a.setForeColor(platform::vbBlack);
    ziel.lauf.fehlereintragen(ziel.fehlertext0 + " " + drucktext(365));
}

// Preload, slip factor and γRs on one line.
void vorspannung(const Schraubennachweiswerte& w, const Schraubennachweisergebnis& e) {
    auto& a = ausgabe();
    const auto y = static_cast<float>(a.CurrentY());
    common::druckewert(30, 1, w.anschluss.vorspannung, "  Fp,d =", " [kN]");
    const std::string reibzahl = drucktext(179);
    common::druckexy(60, y, reibzahl);
    const auto xm = static_cast<float>(65 + a.TextWidth(reibzahl));
    a.setFontName("Symbol");
    common::druckexy(xm, y, "m =");
    a.setFontName("Times New Roman");
    common::druckexy(xm + 10, y, common::zahlAlsText(w.anschluss.reibungszahl));
    a.setFontName("Symbol");
    common::druckexy(120, y - 0.3f, "g");
    a.setFontName("Times New Roman");
    common::druckexy(122, y, "Rs  =");
    // Seven significant digits, as the factor was typed: 1.1 · 1.15 prints 1,265.
    common::druckexy(130, y, common::zahlAlsText(static_cast<float>(e.gammaRs)));
}

void grenzkraft(int text, const std::array<float, 2>& Ft) {
    auto& a = ausgabe();
    const std::string name = drucktext(text);
    const auto w = static_cast<float>(a.TextWidth(name) + 40);
    const auto y = static_cast<float>(a.CurrentY());
    a.setCurrentX(0);
    common::druckewert(w, 1, Ft[0], name + " (A, B, C1)" + " =", " [kN] ;");
    a.setCurrentY(y);
    common::druckewertbeix(w + 15, w + 65, 1, Ft[1], drucktext(237) + " : =", " [kN]");
}

}  // namespace

void schraubennachweis(const Schraubennachweiswerte& w, Schraubennachweisergebnis& e,
                       project::Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setScaleLeft(-18);
    a.Print();
    a.setFontSize(20);
    a.Print(drucktext(37));
    a.setFontSize(18);
    const std::string kopf = drucktext(189) + " " + drucktext(38) + " " + std::to_string(w.brücke);
    if (w.anschluss.variante == 4) {
        a.Print(kopf);
        return;
    }
    a.Print(kopf + " " + drucktext(195));
    a.setScaleLeft(-20);
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 2);

    e = schraubenrechnung(w);
    if (e.gültig) {
        for (const Tabelle& t : tabellen(w, e)) tabelledrucken(t, w.ktanschluss == 1);
    } else {
        nichtnachweisbar(ziel);
    }

    a.setFontSize(12);
    a.Print();
    a.Print(drucktext(198));
    vorspannung(w, e);
    a.setCurrentY(a.CurrentY() + 0.3);
    grenzkraft(185, w.anschluss.Ft1);
    grenzkraft(186, w.anschluss.Ft2);

    a.Print();
    if (w.anschluss.gleitfest == 1) a.Print(drucktext(267));
    a.Print();
    if (core::hängekran(w.krantyp)) a.Print(drucktext(textHängekranvorzeichen));
}

}  // namespace torvel::duo::statik
