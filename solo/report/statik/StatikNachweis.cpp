#include "solo/report/statik/StatikNachweis.h"

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "platform/Drawing.h"
#include "project/report/Nachweisdruck.h"
#include "solo/compute/statik/Statik.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/statik/Flanschblock.h"
#include "solo/report/statik/Statikabschnitte.h"
#include "solo/report/statik/Statikzeilen.h"
#include "solo/report/statik/Traegernachweis.h"

namespace torvel::solo::statik {

namespace {

constexpr int16_t textKapitel = 37, textTräger = 38, textRadorte = 39, textQuerschnitt = 266;

using statikdruck::aus;
using statikdruck::text;

// Message 21 in the window's own box: the data-missing exit.
void datenfehlen(Berichtszustand& z) {
    if (z.infofenster) common::msgbx(*z.infofenster, common::messagetextlesen(21), 2);
}

void meldungzeigen(Berichtszustand& z, const Statikstand& s) {
    if (s.meldung == meldungDatenfehlen)
        datenfehlen(z);
    else if (s.text.empty())
        common::messageausgeben(s.meldung);
    else
        common::messagemittextausgeben(s.meldung, s.text);
}

Statikauftrag auftrag(const Berichtszustand& z) {
    Statikauftrag a;
    a.pathakt = z.projekt.pathakt;
    a.pathtext = z.projekt.pathtext;
    a.pathdbmaterial = z.projekt.pathdb / "Material";
    a.db = berichtsdatenbank(z);
    a.krantyp = z.krantyp;
    a.dateien = laufdateien(z);
    a.v2025 = z.projekt.V2025;
    a.heute = common::heute();
    a.listentext = common::combotextlesen;
    return a;
}

void kapitelkopf() {
    platform::DrawingOutput& a = aus();
    a.Print();
    a.Print(text(textKapitel));
    a.setScaleLeft(-20);
    a.Print(text(textTräger));
}

}  // namespace

void radortausgabe(const Statikkontext& k) {
    platform::DrawingOutput& a = aus();
    a.setFontSize(14);
    a.Print(text(textRadorte));
    a.setFontSize(12);
    const auto y0 = static_cast<float>(a.CurrentY());
    for (int t = 0; t < k.anzahlkatzen && t < 3; ++t) {
        const auto f = [&](int r) {
            return project::nachweismaske(k.kragarm1 + k.radort[t][3][r], "####,###.0#");
        };
        common::druckexy(static_cast<float>(55 * t + 5), y0, f(1) + "      " + f(2));
    }
    a.Print();
}

void StatikNachweis(Berichtszustand& z, int16_t& deltasumme, bool nurmax, int16_t Ktwahl,
                    const Tastenbeschriftung& tasten) {
    for (int i : {0, 1, 2, 4, 5}) {
        if (z.statusvektor[static_cast<std::size_t>(i)]) continue;
        common::messagemittextausgeben(21, tasten[static_cast<std::size_t>(i)]);
        return;
    }
    Statikkontext k;
    k.nurmax = nurmax;
    k.Ktwahl = Ktwahl;
    k.ktanschluss = z.ktanschluss;
    platform::DrawingOutput& a = aus();
    const double links = a.ScaleLeft();
    a.setCurrentY(0);
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-18);
    const Statikauftrag auf = auftrag(z);

    const auto ende = [&] { a.setScaleLeft(links); };
    // A set-up step that ends the run: its message, the scale restored.
    const auto abbruch = [&](const Statikstand& s) {
        if (!s) return false;
        meldungzeigen(z, s);
        ende();
        return true;
    };
    if (abbruch(eingabeteil1(auf, k))) return;
    z.ktanschluss = k.ktanschluss;
    kapitelkopf();
    if (abbruch(eingabeteil2(auf, k)) || abbruch(kernvoraussetzungen(k))) return;
    z.KtAsymm = k.KtAsymm;
    stellungwählen(k);
    statikinhalt(z, deltasumme, "  " + text(textTräger));
    flanschblock(k, z);
    radortausgabe(k);
    if (k.qtyp.wert() != 1 && k.qtyp.wert() != 102 && k.qtyp.wert() != 211) {
        a.Print(text(textQuerschnitt));
        a.Print();
    }
    trägernachweis(k, z);

    kragarmnachweis(k, z, deltasumme);
    const float pufferweg = kopfträgerrechnen(k);
    kopfträgernachweis(kopfträgernachweisdaten(k, pufferweg), kombinationswerte(k), k.sgrktA,
                       k.sgrktB, z, deltasumme, nurmax, {&k.sgrktAfern, &k.sgrktBfern});
    anschlussnachweis(k, z, deltasumme, z.infofenster);
    radnachweise(k, auf, z, deltasumme);
    ende();
}

}  // namespace torvel::solo::statik
