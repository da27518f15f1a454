#include "solo/report/statik/Statikabschnitte.h"

#include <memory>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "solo/compute/anschluss/Anschluss.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/report/statik/Traegernachweis.h"

namespace torvel::solo::statik {

using core::Krantyp;

Kombinationswerte kombinationswerte(const Statikkontext& k) {
    Kombinationswerte w;
    w.daten = kombinationsdaten(k);
    w.legende = legendenfaktoren(k);
    w.puffer = kranpuffer(k);
    w.acc = k.acc;
    w.beschleunigung = k.beschleunigung;
    w.verz = k.verz;
    w.fantr = k.fantr;
    w.fbrems = k.fbrems;
    w.gesamtwindlast = k.gesamtwindlast;
    w.fstatpl = k.fstatpl;
    w.fdynpl = k.fdynpl;
    w.notverz = k.notverz;
    w.fiL = k.fiL;
    w.schika = k.antrieb.schika;
    return w;
}

void kragarmnachweis(Statikkontext& k, project::Berichtslauf& lauf, int16_t& deltasumme) {
    Kombinationswerte w = kombinationswerte(k);
    const Kragarmnachweisdaten d = kragarmnachweisdaten(k);
    Kragarmbeweis e = kragarmbeweis(d, w);
    wurzelbefunde(k, e);
    const std::unique_ptr<Kragarmprüfer> p = kragarmprüfer(k, lauf);
    kragarmnachweis(e, d, w, *p, k.kragarmtabelle, lauf, deltasumme, k.nurmax);
    k.boolkragarm = w.daten.kran.boolkragarm;
}

Anschlussdaten anschlussdaten(const Statikkontext& k) {
    const project::Anschlusswerte& w = k.anschluss;
    const Trägerdaten& g = k.träger;
    Anschlussdaten d;
    d.hebel = {k.ktanschluss, k.krantyp,       k.kt.ktrbreite,
               k.kt.kthöhe,   k.kt.lichtehöhe, k.kt.zhebel1};
    d.anschlussart = w.variante;
    d.Richtung = w.richtung;
    d.nur1spalte = w.nureineSpalte;
    d.bild = {w.p, w.m, w.koordinaten, w.koordinaten2, w.BL, w.BLm};
    d.reihenlage = w.koordinaten;
    d.gitterwert7 = w.M;
    d.ogurtdickekt = k.kt.ogurtdickekt;
    d.ugurtdickekt = k.kt.ugurtdickekt;
    d.fpd = w.vorspannung;
    d.reibzahl = w.reibungszahl;
    d.gammarsbasis = w.lochfaktor;
    d.ft1rd = {0, w.Ft1[0], w.Ft1[1]};
    d.ft2rd = {0, w.Ft2[0], w.Ft2[1]};
    d.zusatzhinweis = w.gleitfest;
    d.nahtkennung = w.nahtnachweis;
    d.anschlussnaht = {0, w.naht[0], w.naht[1], w.naht[2]};
    d.nahtart = {0, w.durchgeschweißt[0], w.durchgeschweißt[1]};
    d.t10 = k.t10;
    d.t12 = k.t12;
    d.tnaht3 = w.steganschluss;
    d.fy12 = k.fy12;
    d.fy10 = k.fy10;
    d.fy8 = k.fy8;
    d.v2025 = k.v2025;
    d.anzahlkatzen = k.anzahlkatzen;
    kopieren(k.radort, d.radort);
    d.führung = k.führung;

    Anschlussspannungswerte e;
    e.ktanschluss = k.ktanschluss;
    e.anschlussart = w.variante;
    e.aF = w.naht[0], e.aS = w.naht[1], e.aA = w.steganschluss;
    e.HS = w.HS, e.kthöhe = k.kt.kthöhe;
    e.bo = g.ogurtbreite, e.bu = g.ugurtbreite, e.to = g.ogurtdicke, e.tu = g.ugurtdicke;
    e.bi = g.schottbreite, e.ts = g.stegdicke, e.stegwinkel = g.stegwinkel, e.H = k.h;
    e.z = k.z;
    e.v2025 = k.v2025;
    const Anschlussnahtergebnis n = anschlussnahtrechnung(e);
    d.nahtspannung = n.P;
    d.nahtspannunggültig = n.gültig;
    Nachweisquerschnitt& q = d.querschnitt;
    q.bo = g.ogurtbreite;
    q.bu = g.ugurtbreite;
    q.hw = n.hw;
    q.bi = g.schottbreite;
    q.alpha = g.stegwinkel;
    q.hg = k.krantyp != Krantyp::einträgerWinkelkatze ? k.h
           : core::abWinkelkatzträgern(k.qtyp)        ? g.steghöhe - g.steg2höhe
                                                      : 0;
    q.zc = n.zc;
    return d;
}

void anschlussnachweis(Statikkontext& k, project::Berichtslauf& lauf, int16_t& deltasumme,
                       common::Infofenster* fenster) {
    Anschlussdaten d = anschlussdaten(k);
    d.fenster = fenster;
    const Anschlussvorbereitung v = anschlussdaten(d, lauf, deltasumme);
    // The connection table reuses end carriage 1's; its rows 1..13 and 15, 16 are rewritten.
    anschlussnachweis(d, v, kombinationswerte(k), k.sgr1, k.sgr2, k.sgrktA[1], lauf, deltasumme,
                      k.nurmax, &k.sgr1fern, &k.sgr2fern);
}

Kranradstatikeingaben kranradstatikeingaben(const Statikkontext& k) {
    Kranradstatikeingaben e;
    e.krantyp = k.krantyp;
    for (int f = 1; f <= 12; ++f)
        for (int c = 0; c < 6; ++c) {
            e.sgr1[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = k.sgr1(c, f);
            e.sgr2[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = k.sgr2(c, f);
        }
    e.zhebelkt = k.zhebelkt;
    e.Deltaradkraftkt = k.Deltaradkraftkt;
    e.anzahlrad = k.krantyp == Krantyp::einträgerHängekran && k.kt.ktl10 > 0 ? 4 : 2;
    e.anzahlkatzen = k.anzahlkatzen;
    e.starreführung = k.starreführung;
    e.fi2c = k.fi2c;
    for (std::size_t t = 0; t < 3; ++t) e.hub[t] = {k.fi5ka[t], k.deltaf[t]};
    e.fi5kr = k.fi5kr;
    e.fipos = k.fipos;
    e.fiL = k.fiL;
    e.fstatpl = k.fstatpl;
    e.fdynpl = k.fdynpl;
    e.fi7 = k.fi7;
    e.acc = k.acc;
    e.accw = k.accw;
    e.accwrad = k.accwrad;
    e.beschleunigung = k.beschleunigung;
    e.beschleunigungw = k.beschleunigungw;
    e.beschleunigungwrad = k.beschleunigungwrad;
    e.beschleunigungp = k.beschleunigungp;
    e.beschleunigunglfc3 = k.beschleunigunglfc3;
    e.notverz = k.notverz;
    e.hallenbetrieb = k.hallenbetrieb;
    e.gesamtmasse = k.gesamtmasse;
    e.gesamtlastmasse = k.gesamtlastmasse;
    e.ylage = k.ylage;
    e.SR = k.SR;
    e.gammarisk = k.risikobeiwert;
    return e;
}

Katzradstatikeingaben katzradstatikeingaben(const Statikkontext& k) {
    Katzradstatikeingaben e;
    e.krantyp = k.krantyp;
    e.hallenbetrieb = k.hallenbetrieb;
    e.fi2 = k.fi2;
    e.fi2c = k.fi2c;
    e.fi7 = k.fi7;
    e.fiL = k.fiL;
    e.fipos = k.fipos;
    e.fstatpl = k.fstatpl;
    e.fdynpl = k.fdynpl;
    e.fi5kr = k.fi5kr;
    for (std::size_t t = 0; t < 3; ++t) e.hub[t] = {k.fi5ka[t], k.deltaf[t]};
    e.katzmasse = k.katzmasse;
    e.lastwert = k.lastwert;
    e.katzlam = k.katzlam;
    e.acc = k.acc;
    e.verz = k.verz;
    e.fantr = k.fantr;
    e.fbrems = k.fbrems;
    e.notverz = k.notverz;
    e.gesamtmasse = k.gesamtmasse;
    e.gesamtlastmasse = k.gesamtlastmasse;
    e.gesamtwindlast = k.gesamtwindlast;
    kopieren(k.katzwindfläche, e.katzwindfläche);
    e.lastwindfläche = k.lastwindfläche;
    e.v3 = k.v3;
    e.cabrücke = k.cabrücke;
    e.calast = k.calast;
    e.ugurtbreite = k.ugurtbreite;
    kopieren(k.katzl7, e.katzl7);
    kopieren(k.katzl8, e.katzl8);
    kopieren(k.katzl9, e.katzl9);
    kopieren(k.katzl10, e.katzl10);
    e.beschleunigungprad = k.beschleunigungprad;
    e.starreführung = k.starreführung;
    e.gammarisk = k.risikobeiwert;
    return e;
}

void radnachweise(Statikkontext& k, const Statikauftrag& a, project::Berichtslauf& lauf,
                  int16_t& deltasumme) {
    if (core::findNoCase(k.pathakt, "Kranrad")) {
        Kranbahnauftrag b{a.pathakt, a.pathtext, a.db, k.krantyp, k.ktanschluss, a.dateien};
        Kranradstatikeingaben e = kranradstatikeingaben(k);
        Radnachweisziel ziel{&lauf, deltasumme, false};
        Kranradstatik(b, e, ziel, k.fi2, k.fi3);
        deltasumme = ziel.deltasumme;
    }
    if (core::findNoCase(k.pathakt, "Katzrad")) {
        float y = 0;
        common::seitenumbruch(15, y);
        statikinhalt(lauf, deltasumme, "  " + common::drucktext(478));
        Radnachweisziel ziel{&lauf, deltasumme, false};
        Katzradstatik(a.db, a.pathdbmaterial, katzradstatikeingaben(k), ziel, *a.dateien);
        deltasumme = ziel.deltasumme;
    }
}

}  // namespace torvel::solo::statik
