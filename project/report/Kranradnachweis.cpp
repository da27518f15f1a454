#include "project/report/Kranradnachweis.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "project/report/Faktorzeilen.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kombinationstitel.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::project {

using common::ausgabe;
using common::druckexy;
using common::drucktext;

namespace {

constexpr int textÜberschrift = 440, textNichterfüllt = 37, textVersagt = 49, textAbheben = 458,
              textRolle = 465;

void umbruch(int16_t grenze) {
    float y = 0;
    common::seitenumbruch(grenze, y);
}

void rechts(float x, float y, const std::string& text) {
    druckexy(static_cast<float>(x - ausgabe().TextWidth(text)), y, text);
}

// "<" or ">" against FRdtext at (x, y) with the utilisation; text 49 in red on failure.
void vergleich(Kranradprüfung& p, float x, float y, const Kontaktvergleich& v,
               const std::string& FRdtext, const char* maske) {
    druckexy(x, y,
             std::string(v.versagt ? ">  " : "<  ") + FRdtext + "  (" +
                 radzahl(v.auslastung, maske) + "%)");
    if (!v.versagt) return;
    rotdrucken(drucktext(textVersagt));
    p.versagt = true;
}

}  // namespace

void kranradüberschrift() {
    auto& a = ausgabe();
    a.setScaleLeft(-18);
    a.setFontSize(8);
    a.Print("");
    a.setFontSize(20);
    a.Print(drucktext(textÜberschrift));
    a.setFontSize(14);
    a.Print("");
}

void kranradkombinationen(const Kranradnachweis& n,
                          const std::function<void(const Kranradkombinationsnachweis&)>& vorher,
                          const std::function<void(const Kranradkombinationsnachweis&)>& drucke,
                          const std::function<void(const Kranradkombinationsnachweis&)>& b5) {
    auto& a = ausgabe();
    auto k = n.kombinationen.begin();
    for (int gruppe = 1; gruppe <= 3; ++gruppe) {
        umbruch(220);
        a.setFontSize(14);
        a.Print("");
        if (!kranradgruppeläuft(n.gang, gruppe)) continue;
        kombinationsgruppentitel(gruppe);
        for (; k != n.kombinationen.end() && k->gruppe == gruppe; ++k) {
            if (vorher) vorher(*k);
            a.setFontSize(14);
            if (k->nummer > 1) a.Print("");
            if (gruppe == 2 && k->nummer == 9) {
                b5(*k);
                continue;
            }
            drucke(*k);
            if (!(gruppe == 3 && k->nummer == 8)) umbruch(240);
        }
    }
}

Legendenfaktoren kranradlegende(const Kranradlastwerte& w, float risikobeiwert) {
    Legendenfaktoren f;
    f.anzahlkatzen = static_cast<int16_t>(w.anzahlkatzen);
    f.fi2 = w.fi2;
    f.fi2c = w.fi2c;
    for (std::size_t t = 0; t < 3; ++t) f.fi5ka[t] = w.hub[t].fi5ka;
    f.fi5kr = w.fi5kr, f.fipos = w.fipos, f.fiL = w.fiL, f.fi7 = w.fi7;
    f.hallenbetrieb = w.hallenbetrieb;
    f.risikobeiwert = risikobeiwert;
    return f;
}

void kranradtitel(int gruppe, int nummer, int pass, bool start, bool unterKopfC) {
    if (gruppe == 3) return kranradtitelC(nummer, pass, unterKopfC);
    umbruch(240);
    std::string text;
    if (pass == 15)
        text = start ? drucktext(22) + " + X)" : drucktext(23) + " - X )";
    else
        text = start ? drucktext(22) + " - X )" : drucktext(23) + " + X )";
    ausgabe().Print(std::string(gruppe == 1 ? "A" : "B") + std::to_string(nummer) + " (" + text);
}

Kranradprüfung kranradprüfung(float FRdRad, float FRdFR, Berichtslauf* lauf) {
    Kranradprüfung p;
    p.FRdRad = FRdRad;
    p.FRdFR = FRdFR;
    p.FRdRadtext = radzahl(FRdRad, "####0.0#");
    p.FRdFRtext = radzahl(FRdFR, "####0.0#");
    p.lauf = lauf;
    return p;
}

void kranradrollenzeile(Kranradprüfung& p, const Kontaktvergleich& v) {
    const float y = static_cast<float>(ausgabe().CurrentY());
    druckexy(37, y, drucktext(textRolle));
    rechts(79, y, radzahl(v.F, "#####0.#0"));
    vergleich(p, 85, y, v, p.FRdFRtext, "#####0.#0");
}

void kranradergebnis(Kranradprüfung& p, const Kranradkombinationsnachweis& k,
                     const std::function<float(const Kranradkombinationsnachweis& k)>& zeilen) {
    auto& a = ausgabe();
    umbruch(250);
    a.setFontSize(12);
    if (a.CurrentY() > 15) a.setCurrentY(a.CurrentY() - 3);
    const float y = zeilen(k);
    vergleich(p, 135, y, k.rad, p.FRdRadtext, "#####0.0#");
    if (k.abgehoben) {
        if (p.lauf)
            p.lauf->fehlereintragen(drucktext(textÜberschrift) + ": " + drucktext(textAbheben));
        p.abgehoben = true;
        rotdrucken(drucktext(textAbheben));
    }
    if (k.rolle) kranradrollenzeile(p, *k.rolle);
}

void kranradb5(Kranradprüfung& p, int titeltext, float risikowert, const Kontaktvergleich& v) {
    auto& a = ausgabe();
    a.Print("B5 " + drucktext(titeltext));
    a.setFontSize(9);
    float x = 6;
    const float y = static_cast<float>(a.CurrentY());
    common::druckesymbol("g", "p6", x, y);
    const std::string p6 = gleich(1.16f);
    druckexy(x, y, p6);
    x = static_cast<float>(x + 6 + a.TextWidth(p6));
    common::druckesymbol("g", risikoindex, x, y);
    druckexy(x, y, gleich(risikowert));
    a.setFontSize(12);
    kranradrollenzeile(p, v);
}

void kranradabschluss(const Kranradprüfung& p) {
    if (p.versagt && p.lauf)
        p.lauf->fehlereintragen(drucktext(textÜberschrift) + ": " + drucktext(textNichterfüllt));
}

}  // namespace torvel::project
