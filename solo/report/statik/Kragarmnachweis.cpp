#include "solo/report/statik/Kragarmnachweis.h"

#include <cmath>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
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

namespace {

// The chapter's heading on a new page; below grenze on the page it finds.
void kopf(int16_t& deltasumme, project::Berichtslauf& lauf, int16_t grenze) {
    platform::DrawingOutput& a = aus();
    umbruch(grenze);
    statikinhalt(lauf, deltasumme, "    " + drucktext(372));
    a.setScaleLeft(-18);
    zeile();
    a.setFontSize(20);
    zeile(drucktext(37) + " : " + drucktext(372));
    a.setFontSize(16);
}

void seite(const Kragarmnachweisdaten& d, const Kombinationswerte& w, const Kragarmseite& e,
           Kragarmprüfer& p, Schnittkrafttabelle& T, int16_t s, project::Berichtslauf& lauf,
           int16_t& deltasumme, bool nurmax) {
    platform::DrawingOutput& a = aus();
    if (s == 2) umbruch(0);
    a.setFontSize(18);
    zeile(drucktext(373) + " " + std::to_string(s));
    statikinhalt(lauf, deltasumme, "    " + drucktext(373) + " " + std::to_string(s));
    if (!e.geprüft) {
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
    a.setCurrentY(y);
    zeile();
    zeile();
    if (d.qtyp.wert() != 1 && d.qtyp.wert() != 102) {
        zeile(drucktext(266));
        zeile();
    }
    a.setFontSize(16);
    zeile(drucktext(40) + "  " + länge(e.x0) + " [mm]");
    zeile();
    a.setFontSize(12);
    zeile(drucktext(41));
    zeile(drucktext(242));
    zeile(drucktext(46));
    float yl = 0;
    lastfallausgabe(yl, d.anzahlkatzen, e.T);
    if (!w.legende.hallenbetrieb) {
        const auto yw = static_cast<float>(a.CurrentY());
        common::druckexy(0, yw, drucktext(66));
        schnittkraftzeile5(yw, e.T, 11);
    }
    T = e.T;
    auto k = e.kombinationen.begin();
    for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
        const std::string L(1, static_cast<char>('A' + gruppe - 1));
        project::kombinationsgruppenabstand();
        const int16_t anzahl = e.anzahl[static_cast<size_t>(gruppe)];
        if (anzahl == 0) continue;
        project::kombinationsgruppentitel(gruppe);
        if (e.beschleunigungnegativ[static_cast<size_t>(gruppe)]) common::messageausgeben(190);
        for (; k != e.kombinationen.end() && k->z.gruppe == gruppe; ++k) {
            const Kombinationszustand& z = k->z;
            T = k->T;
            a.setFontSize(14);
            if (z.lfindex > 1) zeile();
            umbruch(230);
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
            const std::string fehlertext0 =
                drucktext(360) + " " + drucktext(361) + " " + L +
                kombinationsnummer(Nachweisteil::kragarm, z.gruppe, z.lfindex);
            project::Berichtsziel ziel{lauf, fehlertext0, nurmax};
            p.spannungen(T, z.kombizeile, z.gruppe == 1 && z.lfindex == 1, k->wurzel, ziel);
            zeile();
            umbruch(250);
            if (!core::walzprofilfamilie(d.qtyp))
                p.nähte(e.wurzelradfaktor, d.v2025, z, k->wurzel, ziel);
            zeile();
            umbruch(240);
            zeile(drucktext(58));
            p.beulen(k->wurzel, ziel);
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
    const Kragarmbeweis e = kragarmbeweis(d, w);
    kragarmnachweis(e, d, w, p, T, lauf, deltasumme, nurmax);
}

void kragarmnachweis(const Kragarmbeweis& e, const Kragarmnachweisdaten& d,
                     const Kombinationswerte& w, Kragarmprüfer& p, Schnittkrafttabelle& T,
                     project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax) {
    if (!e.nachgewiesen) return;
    platform::DrawingOutput& a = aus();
    // A finding of one sentence follows on the page where it fits.
    kopf(deltasumme, lauf, e.befund == Kragarmbefund::prüfen ? 0 : 230);
    switch (e.befund) {
        case Kragarmbefund::höhenkorrektur:
            zeile();
            a.setFontSize(12);
            zeile(drucktext(380));
            return;
        case Kragarmbefund::zukurz:
            // In the heading's size the line runs off the page and loses its factor.
            a.setFontSize(12);
            common::druckeumbrochen(drucktext(378) + " " +
                                    core::formatMask(0.15, "0.0#", common::systemZahlenformat()));
            return;
        case Kragarmbefund::prüfen:
            break;
    }
    for (int16_t s = 1; s <= 2; ++s)
        seite(d, w, e.seiten[static_cast<size_t>(s)], p, T, s, lauf, deltasumme, nurmax);
}

}  // namespace torvel::solo::statik
