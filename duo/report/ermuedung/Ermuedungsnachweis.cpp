#include "duo/report/ermuedung/Ermuedungsnachweis.h"

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/Loeserstart.h"
#include "duo/report/ermuedung/Anschlussermuedung.h"
#include "duo/report/ermuedung/Ermuedungskopf.h"
#include "duo/report/ermuedung/Radermuedung.h"
#include "duo/report/ermuedung/Traegernaehte.h"
#include "duo/report/statik/Kranradstatik.h"
#include "duo/report/statik/Rahmeneingaben.h"
#include "platform/Drawing.h"

namespace torvel::duo::ermuedung {

namespace {

constexpr int16_t tabBrücke = 5;

void melden(Berichtszustand& z, const Ermüdungsende& e) {
    if (e.still) return;
    if (e.liste) {
        z.fehlereintragen(e.text);
        return;
    }
    if (e.text.empty())
        common::messageausgeben(e.meldung);
    else
        common::messagemittextausgeben(e.meldung, e.text);
    if (e.zurück) z.verlassen = tabBrücke;
}

// The chapter's own frame analysis, always under roof; a failure shows its message.
bool rahmenanalyse(Berichtszustand& z, Ermüdungsdaten& d, rahmen::Rahmentabellen& t) {
    statik::Statikdaten s = d.s;
    s.kt.ktrbreite = d.ktrbreite;
    rahmen::Rahmenargumente a = statik::rahmeneingaben(s, true);
    rahmen::Rahmenumgebung u;
    u.projekt.pathakt = z.projekt.pathakt;
    u.projekt.endstabEingegeben = z.statusvektor[7];
    u.projekt.bytequelle = berichtsbytes(z);
    u.löser.pathben = z.projekt.pathben;
    u.löser.path00 = z.projekt.path00;
    u.löser.start = löserstarten;
    const rahmen::Rahmenlauf lauf = rahmen::rahmenberechnung(a, t, u);
    if (lauf.rechnungok) return true;
    const rahmen::Rahmenfehler& f = lauf.fehler;
    if (f.meldung != 0)
        common::messageausgeben(static_cast<int16_t>(f.meldung));
    else if (!f.text.empty() && z.infofenster)
        common::msgbx(*z.infofenster, f.text, 2);
    return false;
}

void kapitelanfang(const Ermüdungsdaten& d) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(0);
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-18);
    float y = 0;
    spannungsverlaufausgabe(y, d.swert, d.wege, d.nahtdatenvorhanden);
}

// The connection section's inputs from the set-up and the girder details.
Anschlussermüdungsdaten anschlussdaten(const Berichtszustand& z, const Ermüdungsdaten& d,
                                       const rahmen::Rahmentabellen& t,
                                       const Trägernahtstand& stand) {
    const statik::Statikdaten& s = d.s;
    Anschlussermüdungsdaten a;
    a.krantyp = z.kranform();
    a.anschluss = s.anschluss;
    a.V2025 = z.projekt.V2025;
    a.brückenwahl = z.brückenwahl;
    a.tabellen = &t;
    a.anzahlkatzen = static_cast<int16_t>(s.katzen.katzen.size());
    for (size_t k = 0; k < stand.φ.size() && k < a.φ.size(); ++k) a.φ[k] = stand.φ[k];
    a.rm = stand.rm.value_or(1.0f);
    a.fi5kr = s.antrieb.fi5kr;
    a.a = d.a;
    for (int b = 1; b <= 2; ++b) {
        const Trägerwerte& g = s.träger[b];
        Anschlussträger& at = a.träger[b];
        at.quertyp = d.quertyp[b];
        at.apsi = g.apsi;
        at.ogurtbreite = g.ogurtbreite;
        at.ugurtbreite = g.ugurtbreite;
        at.ogurtdicke = g.ogurtdicke;
        at.ugurtdicke = g.ugurtdicke;
        at.schottbreite = g.schottbreite;
        at.stegdicke = g.stegdicke;
        at.steg2dicke = g.steg2dicke;
        at.stegwinkel = g.stegwinkel;
        at.trägerhöhe = g.Trägerhöhe;
        at.As3 = g.As3;
        at.Ts3 = g.Ts3;
    }
    a.kthöhe = s.kt.kthöhe;
    a.ermüdungsspeicher = d.nahttabelle;
    a.swert = d.swert;
    a.lastkollektivwert = d.lastkollektivwert;
    a.kollektiv = lastkollektiv(z);
    anschlussverbindungenlesen(z.projekt.pathakt, a, *laufdateien(z));
    return a;
}

// The wheel section's inputs from the set-up.
Radermüdungsdaten raddaten(const Ermüdungsdaten& d) {
    const statik::Statikdaten& s = d.s;
    Radermüdungsdaten r;
    r.führung = s.führung;
    r.ktl10 = s.kt.ktl10;
    r.nahtdatenvorhanden = d.nahtdatenvorhanden;
    r.wege = d.wege;
    r.risikowert = s.basis.risikobeiwert;
    r.acc = s.antrieb.acc;
    r.verz = s.antrieb.verz;
    r.katzspur = s.katzen.katzspur;
    katzwerteübernehmen(s.katzen.katzen, r);
    return r;
}

}  // namespace

void ermüdungsnachweis(Berichtszustand& z, int16_t statikgewählt, rahmen::Rahmentabellen& t) {
    Ermüdungsdaten d;
    if (const Ermüdungsende e = ermüdungsdatenlesen(z, d)) return melden(z, e);
    if (statikgewählt == 0) d.rahmenok = rahmenanalyse(z, d, t);

    statik::Kranradstatikeingaben kr = statik::kranradeingaben(d.s, t, 1);
    statik::Kranradstatik(z, kr);
    if (!d.rahmenok) return;
    kapitelanfang(d);

    Trägernahtstand stand;
    if (d.nahtdatenvorhanden) {
        trägernähte(z, d, t, stand);
        anschlussermüdung(z, anschlussdaten(z, d, t, stand), stand.ρ_min);
    }
    radermüdung(z, raddaten(d));
}

}  // namespace torvel::duo::ermuedung
