#include "solo/report/statik/Kranradstatik.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kranradnachweis.h"
#include "solo/report/kranbahn/Kranbahnlasten.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo::statik {

using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::radzahl;
using project::rotdrucken;
using statikdruck::umbruch;

namespace {

constexpr int16_t textÜberschrift = 440, textNichterfüllt = 37, textRolle = 465, textRad = 443;
constexpr int16_t meldungUnvollständig = 21;

void rechts(float x, float y, const std::string& text) {
    druckexy(static_cast<float>(x - ausgabe().TextWidth(text)), y, text);
}

float radkopfausgabe(bool mitRolle) {
    const float y = static_cast<float>(ausgabe().CurrentY());
    for (int i = 1; i <= 4; ++i)
        druckexy(static_cast<float>(27 * i + 10), y,
                 drucktext(textRad) + " " + (i <= 2 ? "1." : "2.") + (i % 2 == 0 ? "2" : "1"));
    if (mitRolle) druckexy(142, y, drucktext(textRolle));
    return y;
}

void radzeilenausgabe(float y, const project::Radkraftzeile& F, int räder) {
    for (int i = 1; i <= räder; ++i)
        rechts(static_cast<float>(27 * i + 25), y,
               radzahl(F[static_cast<std::size_t>(i)], "#####0.#0"));
    ausgabe().setCurrentY(y);
    ausgabe().Print("");
}

struct Lauf {
    const Kranradstatikeingaben& e;
    const project::Radkrafttafel& T;
    project::Kranradprüfung prüfung;
};

// The legend's accelerations for pass e (+1 or -1).
void legendenbeschleunigung(const Kranradstatikeingaben& e, int g, int k, float s,
                            project::Legendenfaktoren& f) {
    f.accprobe = e.beschleunigunglfc3;
    f.accnot = e.notverz;
    if (g == 1) {
        f.accA = s * (k == 1 ? e.acc : e.beschleunigung);
        f.accB = s * (k == 1 ? e.accw : e.beschleunigungw);
    } else if (g == 2) {
        f.accA = s * (k == 1 ? e.acc : e.beschleunigung);
        f.accB = s * (k == 1 ? e.accwrad : e.beschleunigungwrad);
    } else if (k == 1) {
        f.accA = s * e.acc;
        f.accB = s * e.accw;
    } else {
        f.accA = s * e.beschleunigung;
        f.accB = k == 5 ? -s * e.beschleunigungp : s * e.beschleunigungw;
        f.accprobe = s * e.beschleunigunglfc3;
        f.accnot = k == 5 ? e.notverz : -s * e.notverz;
    }
}

void gruppen(Lauf& l, const project::Kranradnachweis& n) {
    const auto& e = l.e;
    const auto drucke = [&](const project::Kranradkombinationsnachweis& k) {
        const int g = k.gruppe, nummer = k.nummer, R = k.pass;
        project::kranradtitel(g, nummer, R, nummer == 1 || e.accw == e.beschleunigungw, true);
        project::Legendenfaktoren f = project::kranradlegende(k.werte, e.gammarisk);
        legendenbeschleunigung(e, g, nummer, R == 15 ? 1.0f : -1.0f, f);
        faktorenlegende(static_cast<int16_t>(g), static_cast<int16_t>(nummer), f, kopfträger,
                        e.krantyp);
        project::kranradergebnis(l.prüfung, k, [](const project::Kranradkombinationsnachweis& z) {
            radkopfausgabe(false);
            const float y = static_cast<float>(ausgabe().CurrentY());
            radzeilenausgabe(y, z.F, 4);
            return y;
        });
    };
    const auto b5 = [&](const project::Kranradkombinationsnachweis& k) {
        umbruch(240);
        project::kranradb5(l.prüfung, 173, e.gammarisk, *k.rolle);
    };
    project::kranradkombinationen(n, nullptr, drucke, b5);
}

// Heading and contents entry, with mitTabelle the head of the table of basic wheel forces.
void kopf(Radnachweisziel& ziel, bool mitTabelle) {
    auto& a = ausgabe();
    const int32_t seite = project::titelseite(10);
    if (ziel.lauf)
        ziel.deltasumme =
            project::inhaltstextspeicher(*ziel.lauf, 8, seite, "  " + drucktext(textÜberschrift),
                                         static_cast<int16_t>(ziel.deltasumme + 1));
    project::kranradüberschrift();
    if (!mitTabelle) return;
    a.Print(drucktext(457));
    a.Print(drucktext(46));
    a.Print("");
    a.setFontSize(10);
}

void grundtabelle(const Lauf& l) {
    auto& a = ausgabe();
    const bool rolle = l.prüfung.FRdFR != 0;
    const int räder = rolle ? 5 : 4;
    radkopfausgabe(rolle);
    const int n = l.e.anzahlkatzen;
    const float y0 = static_cast<float>(a.CurrentY());
    a.Print(drucktext(42));
    for (int t = 1; t <= n; ++t) a.Print(drucktext(43) + (n != 1 ? " " + std::to_string(t) : ""));
    a.Print(drucktext(44));
    for (int t = 1; t <= n; ++t) a.Print(drucktext(45) + (n != 1 ? " " + std::to_string(t) : ""));
    a.setCurrentY(y0);
    for (int t = 1; t <= 8; ++t) {
        if (n == 1 && (t == 3 || t == 4 || t == 7 || t == 8)) continue;
        if (n == 2 && (t == 4 || t == 8)) continue;
        radzeilenausgabe(static_cast<float>(a.CurrentY()), project::radkraftzeile(l.T, t), räder);
    }
    if (!l.e.hallenbetrieb) {
        const float y = static_cast<float>(a.CurrentY());
        druckexy(0, y, drucktext(66));
        radzeilenausgabe(y, project::radkraftzeile(l.T, 11), räder);
    }
}

}  // namespace

void kranradausgabe(const Kranradstatikeingaben& e, const Kranbahnergebnis& b,
                    const Kranradwiderstand& w, project::Radkrafttafel& T, Radnachweisziel& ziel) {
    const project::Kranradnachweis n = kranradstatikrechnung(e, b, w, T);
    Lauf l{e, T, project::kranradprüfung(w.FRdRad, w.FRdRolle, ziel.lauf)};
    kopf(ziel, true);
    grundtabelle(l);
    gruppen(l, n);
    project::kranradabschluss(l.prüfung);
    if (n.versagt || n.abgehoben) ziel.nachweisnichterfüllt = true;
}

void Kranradstatik(const Kranbahnauftrag& a, Kranradstatikeingaben& e, Radnachweisziel& ziel,
                   std::array<float, 3>& fi2, std::array<float, 3>& fi3) {
    const auto abbrechen = [&](const std::string& grund) {
        kopf(ziel, false);
        ausgabe().setFontSize(12);
        rotdrucken(grund);
        if (ziel.lauf)
            ziel.lauf->fehlereintragen(drucktext(textÜberschrift) + ": " +
                                       drucktext(textNichterfüllt));
        ziel.nachweisnichterfüllt = true;
    };
    const auto w = kranradwiderstandlesen(a.db, e.krantyp, *a.dateien);
    if (!w || !(w->FRdRad > 0)) return abbrechen(common::messagetextlesen(meldungUnvollständig));
    Kranbahnergebnis b;
    b.fi2 = fi2;
    b.fi3 = fi3;
    bool ok = false;
    Kranbahnlasten(a, ok, 3, b);
    fi2 = b.fi2;
    fi3 = b.fi3;
    // Without runway loads there is nothing to prove.
    if (!ok) return abbrechen(common::messagetextlesen(meldungUnvollständig));
    auto T = kranradgrundkräfte(e, b, *w);
    if (!T) return abbrechen(common::messagetextlesen(meldungUnvollständig));
    kranradausgabe(e, b, *w, *T, ziel);
}

}  // namespace torvel::solo::statik
