#include "project/report/Radkontaktblatt.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/report/Radkontaktzeilen.h"

namespace torvel::project {

using common::ausgabe;
using common::druckexy;
using common::drucktext;

namespace {

void zeile(float x, const std::string& text) { druckexy(x, float(ausgabe().CurrentY()), text); }

// Factors and the static lines of a wheel or roller, after an empty line.
void statisch(const Kontaktergebnis& e) {
    ausgabe().Print();
    if (e.f1 && e.f2)
        faktorzeilen(35, *e.f1, *e.f2);
    else
        zeile(35, drucktext(37) + ":");
    if (e.FRd) widerstandszeile(*e.FRd);
    if (e.zm && e.FSd) schubtiefezeile(*e.zm, *e.FSd);
    ausgabe().Print();
}

}  // namespace

std::string härtekopf() { return drucktext(412); }

void druckeradeingaben(const std::string& kontakttext, const Maßzeilen& zeilen,
                       const std::array<std::string, 2>& werkstoffe,
                       const std::array<std::string, 2>& hbw, const Radklassen& k) {
    auto& a = ausgabe();
    druckexy(65, 20, kontakttext);
    zeile(68, drucktext(2) + "  [mm]");
    for (const auto& z : zeilen) {
        const float y = float(a.CurrentY());
        if (z[0]) druckexy(70, y, z[0]->label + z[0]->wert);
        if (z[1]) druckexy(110, y, z[1]->label + z[1]->wert);
    }
    a.Print();
    float y = float(a.CurrentY());
    druckexy(100, y, drucktext(10));
    druckexy(static_cast<float>(common::vorrahmen(140, härtekopf())), y, härtekopf());
    const std::array<std::string, 2> namen{drucktext(443) + ":", drucktext(95)};
    for (std::size_t i = 0; i < 2; ++i) {
        y = float(a.CurrentY());
        druckexy(68, y, namen[i]);
        const auto x = float(common::hinter(100, 68 + a.TextWidth(namen[i])));
        druckexy(x, y, werkstoffe[i]);
        druckexy(float(common::hinter(160, x + a.TextWidth(werkstoffe[i]))), y, hbw[i]);
    }
    a.Print();
    y = float(a.CurrentY());
    const std::string t444 = drucktext(444);
    druckexy(35, y, t444);
    const float x = float(a.TextWidth(t444)) + 40;
    const std::string rad = drucktext(446) + "  " + k.radtoleranz;
    if (k.toleranzzeile) {
        druckexy(x, y, drucktext(445) + " = " + k.toleranzklasse + " ;  ");
        druckexy(float(a.TextWidth(t444 + drucktext(445))) + 51, y, rad);
    } else {
        druckexy(x, y, rad);
    }
    if (k.lagerzeile.value_or(k.toleranzzeile))
        zeile(35, drucktext(447 + k.lagerung) + ";   " + drucktext(450 + k.oberfläche));
    else
        zeile(35, drucktext(450 + k.oberfläche));
}

void druckeradnachweis(const Kontaktergebnis& e, int16_t oberfläche, bool systemformat) {
    statisch(e);
    if (e.referenzschiene && e.referenzrad)
        ermüdungszeilen(*e.referenzschiene, *e.referenzrad, 443, systemformat);
    else
        ausgabe().Print(drucktext(201) + ":");
    if (e.ff3) ffzeile(e.f1, *e.ff3, oberfläche);
}

void druckerollennachweis(const Kontaktergebnis& e, const Rollenvariante& v) {
    statisch(e);
    ausgabe().Print(drucktext(201) + ":");
    if (e.referenzrad)
        zeile(3, drucktext(456) + v.trenner + drucktext(465) + " = " +
                     kontaktzahl(*e.referenzrad, "#####.0#"));
    zeile(3, drucktext(454) + ff1text(e.f1) + v.faktoren);
}

}  // namespace torvel::project
