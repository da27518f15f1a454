#include "solo/report/statik/Kragarmnachweis.h"

#include <cmath>
#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/report/Nachweisdruck.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Kopftraegernachweis.h"
#include "solo/report/statik/Lastfallausgabe.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo::statik {

using statikdruck::aus;
using statikdruck::umbruch;
using statikdruck::zeile;

namespace {

using common::drucktext;

std::string länge(float wert) {
    return core::formatMask(wert, "####,###.0#", common::systemZahlenformat());
}

}  // namespace

Kragarmbefund kragarmbefund(float kragarm1, float kragarm2, float stützweite, float Hkorrwert) {
    if (Hkorrwert > 0) return Kragarmbefund::höhenkorrektur;
    const auto grenze = static_cast<float>(0.15 * stützweite);
    if (grenze > kragarm1 && grenze > kragarm2) return Kragarmbefund::zukurz;
    return Kragarmbefund::prüfen;
}

bool kragarmseiteprüfen(float Lk, float stützweite) {
    return !(static_cast<float>(0.2 * stützweite) > Lk);
}

float kragarmwurzel(int16_t seite, float Lk, float stützweite, float kragarm1, float ktrbreite) {
    if (seite == 1) return Lk - ktrbreite / 2;
    return stützweite + kragarm1 + ktrbreite / 2;
}

float wurzelradfaktor(int16_t seite, float span, float kragarm1, float kragarm2, float ktrbreite,
                      const Radorte& radort, int16_t anzahlkatzen) {
    float faktor = 1;
    for (int k = 0; k < anzahlkatzen && k < 3; ++k)
        for (int w = 1; w <= 2; ++w) {
            const float x = radort[k][seite][w];
            const float d =
                seite == 1 ? kragarm1 - ktrbreite / 2 - x : kragarm2 - ktrbreite / 2 - (span - x);
            if (0 < d && d < 500) faktor = 0;
        }
    return faktor;
}

namespace {

void kopf(int16_t& deltasumme, project::Berichtslauf& lauf) {
    platform::DrawingOutput& a = aus();
    umbruch(0);
    statikinhalt(lauf, deltasumme, "    " + drucktext(372));
    a.setScaleLeft(-18);
    zeile();
    a.setFontSize(20);
    zeile(drucktext(37) + " : " + drucktext(372));
    a.setFontSize(16);
}

void seite(const Kragarmnachweisdaten& d, Kombinationswerte& w, Kragarmprüfer& p,
           Schnittkrafttabelle& T, int16_t s, project::Berichtslauf& lauf, int16_t& deltasumme,
           bool nurmax) {
    platform::DrawingOutput& a = aus();
    const float span = d.kern.span;
    const float Ls = span - d.kragarm1 - d.kragarm2;
    const float Lk = s == 1 ? d.kragarm1 : d.kragarm2;
    if (s == 2) umbruch(0);
    a.setFontSize(18);
    zeile(drucktext(373) + " " + std::to_string(s));
    statikinhalt(lauf, deltasumme, "    " + drucktext(373) + " " + std::to_string(s));
    if (!kragarmseiteprüfen(Lk, Ls)) {
        a.setFontSize(16);
        zeile(drucktext(379));
        return;
    }
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 10);
    zeile(drucktext(39));
    const auto y = static_cast<float>(a.CurrentY());
    for (int k = 0; k < d.anzahlkatzen && k < 3; ++k)
        common::druckexy(static_cast<float>(55 * k + 5), y,
                         länge(d.kern.radort[k][s][1]) + "      " + länge(d.kern.radort[k][s][2]));
    const float faktor = wurzelradfaktor(s, span, d.kragarm1, d.kragarm2, d.ktrbreite,
                                         d.kern.radort, d.anzahlkatzen);
    a.setCurrentY(y);
    zeile();
    zeile();
    if (d.qtyp != 1 && d.qtyp != 102) {
        zeile(drucktext(266));
        zeile();
    }
    a.setFontSize(16);
    const float x0 = kragarmwurzel(s, Lk, Ls, d.kragarm1, d.ktrbreite);
    zeile(drucktext(40) + "  " + länge(x0) + " [mm]");
    zeile();
    a.setFontSize(12);
    zeile(drucktext(41));
    zeile(drucktext(242));
    zeile(drucktext(46));
    Kragarmdaten k = d.kern;
    k.seite = s;
    k.x0 = x0;
    T = {};
    radkräfterechnen(k, T);
    float yl = 0;
    lastfallausgabe(yl, d.anzahlkatzen, T);
    if (!w.legende.hallenbetrieb) {
        const auto yw = static_cast<float>(a.CurrentY());
        auflagerkräfte3(k, T);
        common::druckexy(0, yw, drucktext(66));
        schnittkraftzeile5(yw, T, 11);
    }
    Kombinationsplan plan{Nachweisteil::kragarm, 2, w.legende.hallenbetrieb, 0, s, 0,
                          w.legende.fi2c};
    Kombinationszustand z;
    std::string fehlertext0;
    for (z.gruppe = 1; z.gruppe <= 3; ++z.gruppe) {
        const std::string L(1, static_cast<char>('A' + z.gruppe - 1));
        project::kombinationsgruppenabstand();
        const int16_t anzahl = kombinationsanzahl(plan, z.gruppe);
        if (anzahl == 0) continue;
        project::kombinationsgruppentitel(z.gruppe);
        if (!gruppenbeschleunigung(w, z)) common::messageausgeben(190);
        for (z.lfindex = 1; z.lfindex <= anzahl; ++z.lfindex) {
            if (!kombinationgebaut(plan, z.gruppe, z.lfindex)) continue;
            kombinationbauen(Nachweisteil::kragarm, w, z, T, s);
            z.kombizeile = kombinationszeile(T);
            a.setFontSize(14);
            if (z.lfindex > 1) zeile();
            umbruch(230);
            if (z.gruppe != 3) z.richtungsfaktor = richtungsfaktor(z.kombizeile);
            kombinationslabeldrucken(kombinationslabel(Nachweisteil::kragarm, z.gruppe, z.lfindex,
                                                       z.kombizeile, z.beschleunigungw != z.accw,
                                                       false));
            kombinationslegende(w, z, kragarm);
            umbruch(250);
            a.setFontSize(12);
            schnittkraftkopfET(0);
            const auto yk = static_cast<float>(a.CurrentY());
            umbruch(260);
            schnittkraftzeile5(yk, T, z.kombizeile);
            zeile();
            zeile(drucktext(48));
            fehlertext0 = drucktext(360) + " " + drucktext(361) + " " + L +
                          kombinationsnummer(Nachweisteil::kragarm, z.gruppe, z.lfindex);
            project::Berichtsziel ziel{lauf, fehlertext0, nurmax};
            p.spannungen(T, z.kombizeile, z.gruppe == 1 && z.lfindex == 1, ziel);
            zeile();
            umbruch(250);
            if (d.qtyp < 100 || d.qtyp > 200) p.nähte(faktor, d.v2025, z, ziel);
            zeile();
            umbruch(240);
            zeile(drucktext(58));
            p.beulen(ziel);
            if (z.gruppe == 3 && z.lfindex == 5) {
                umbruch(245);
                zeile();
                project::pufferwegausgabe(z.puffergültig ? z.pufferwegkr : NAN, w.puffer.uMax,
                                          "umax", lauf, fehlertext0);
            }
        }
    }
}

}  // namespace

void kragarmnachweis(const Kragarmnachweisdaten& d, Kombinationswerte& w, Kragarmprüfer& p,
                     Schnittkrafttabelle& T, project::Berichtslauf& lauf, int16_t& deltasumme,
                     bool nurmax) {
    if (w.daten.kran.krantyp != 2 || static_cast<float>(d.kragarm1 + d.kragarm2) == 0) return;
    w.daten.kran.boolkragarm = true;
    platform::DrawingOutput& a = aus();
    kopf(deltasumme, lauf);
    const float Ls = d.kern.span - d.kragarm1 - d.kragarm2;
    switch (kragarmbefund(d.kragarm1, d.kragarm2, Ls, d.Hkorrwert)) {
        case Kragarmbefund::höhenkorrektur:
            zeile();
            a.setFontSize(12);
            zeile(drucktext(380));
            return;
        case Kragarmbefund::zukurz:
            // In the heading's size the line runs off the page and loses its factor.
            a.setFontSize(12);
            zeile(drucktext(378) + " " +
                  core::formatMask(0.15, "0.0#", common::systemZahlenformat()));
            return;
        case Kragarmbefund::prüfen:
            break;
    }
    for (int16_t s = 1; s <= 2; ++s) seite(d, w, p, T, s, lauf, deltasumme, nurmax);
}

}  // namespace torvel::solo::statik
