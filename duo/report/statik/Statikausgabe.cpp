#include "duo/report/statik/Statikausgabe.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "duo/compute/radlastenberechnen/Radlastenberechnen.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/files/Traeger2bildung.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/Loeserstart.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/statik/Anschlussspannungen.h"
#include "duo/report/statik/Anschlussstatik.h"
#include "duo/report/statik/Katzradstatik.h"
#include "duo/report/statik/Kopftraegerstatik.h"
#include "duo/report/statik/Kragarmstatik.h"
#include "duo/report/statik/Kranradstatik.h"
#include "duo/report/statik/Rahmeneingaben.h"
#include "duo/report/statik/Schraubennachweis.h"
#include "duo/report/statik/Sprachtexte.h"
#include "duo/report/statik/Traegerstatik.h"
#include "platform/Drawing.h"
#include "project/compute/Nahtgrenzen.h"
#include "project/compute/Nahtgruppe.h"
#include "project/report/Berichtsinhalt.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

constexpr int16_t MELDUNG_SCHRAUBENREIHEN = 232;
constexpr int16_t TEXT_ANSCHLUSS = 189;
constexpr int16_t TEXT_GESCHWEISST = 262;
constexpr int16_t TEXT_KRANRAD = 440;
constexpr int16_t TEXT_KATZRAD = 478;
constexpr int16_t TAB_BRÜCKE = 5;

bool vorhanden(const fs::path& ordner, const char* name) {
    return core::findNoCase(ordner, name).has_value();
}

void information(Berichtszustand& z, const std::string& text, int16_t zeilen) {
    if (z.infofenster) common::msgbx(*z.infofenster, text, zeilen);
}

void fehlerzeigen(Berichtszustand& z, const Statikfehler& f) {
    if (f.liste)
        z.fehlereintragen(f.text);
    else if (f.text.empty())
        common::messageausgeben(f.meldung);
    else
        common::messagemittextausgeben(f.meldung, f.text);
}

// A sub-entry of the chapter in the next contents slot; a slot beyond the table throws.
void inhalt(Berichtszustand& z, int16_t& deltasumme, const std::string& titel, int32_t seite) {
    ++deltasumme;
    const auto slot = static_cast<std::size_t>(deltasumme + 8);
    z.inhaltstitel.at(slot) = "  " + titel;
    z.inhaltseite.at(slot) = seite;
}

std::string anschlusstitel(int16_t brücke) {
    return common::drucktext(TEXT_ANSCHLUSS) + " " + std::to_string(brücke);
}

Statikauftrag auftrag(Berichtszustand& z) {
    Statikauftrag a;
    a.pathakt = z.projekt.pathakt;
    a.pathtext = z.projekt.pathtext;
    a.pathdbmaterial = z.projekt.pathdb / "Material";
    a.db = bericht::datenbank(z);
    a.krantyp = z.kranform();
    a.V2025 = z.projekt.V2025;
    a.radstand1 = z.radstand1;
    a.heute = common::heute();
    bdlesenstatik(z, a.basis);
    a.texte = sprachtexte();
    return a;
}

// A bolt pattern longer than the end carriage's web between its flanges and the plate.
void schraubenreihenprüfen(Berichtszustand& z, const Statikdaten& d) {
    if (core::hängekran(d.krantyp) || d.anschluss == 1) return;
    const std::vector<float>& reihen = d.anschluss1.koordinaten;
    if (reihen.size() < 2) return;
    const Statikkopfträger& k = d.kt;
    const float frei = k.kthöhe - k.ogurtdickekt - k.ugurtdickekt - d.anschluss1.steganschluss;
    if (reihen.back() - reihen.front() > frei)
        information(z, common::messagetextlesen(MELDUNG_SCHRAUBENREIHEN), 2);
}

// One bridge's connection as its sections leave it for the connection proof.
struct Anschlussteil {
    int16_t brücke = 1;
    project::Anschlusswerte anschluss;
    Schraubennachweisergebnis schrauben;
    project::Nahtgruppe nahtgruppe;
};

// The connection code 1 (always for crane type 3): a welded connection, no weld stresses.
bool geschweisst(const Statikdaten& d, const project::Anschlusswerte& a) {
    return core::hängekran(d.krantyp) || a.nahtnachweis == 1;
}

void nahtreduktion(Berichtszustand& z, const Statikdaten& d, Anschlussteil& t) {
    project::Nahtmaße n{t.anschluss.naht[0], t.anschluss.naht[1]};
    project::Nahtreduktionanschluss(z.projekt.pathakt, t.brücke, d.qtyp0[t.brücke],
                                    t.anschluss.steganschluss, n,
                                    trägerdickenquelle(*laufdateien(z)));
    t.anschluss.naht[0] = n.aF;
    t.anschluss.naht[1] = n.aW;
}

void schrauben(Berichtszustand& z, const Statikdaten& d, Anschlussteil& t,
               const std::string& fehlertext0) {
    Schraubennachweiswerte w;
    w.brücke = t.brücke;
    w.ktanschluss = d.anschluss;
    w.krantyp = d.krantyp;
    w.anschluss = t.anschluss;
    project::Berichtsziel ziel{z, fehlertext0, z.nurmax};
    schraubennachweis(w, t.schrauben, ziel);
}

void nahtspannungen(Berichtszustand& z, const Statikdaten& d, Anschlussteil& t,
                    const std::string& fehlertext0) {
    const Anschlussspannungswerte w =
        anschlussspannungswerte(d, t.brücke, t.anschluss, z.projekt.V2025);
    project::Berichtsziel ziel{z, fehlertext0, z.nurmax};
    anschlussspannungen(w, t.nahtgruppe, ziel);
}

// The next sub-entry of the chapter; its page is the one after the page-break test.
void inhaltneueseite(Berichtszustand& z, int16_t& deltasumme, const std::string& titel,
                     int16_t grenze) {
    inhalt(z, deltasumme, titel, project::titelseite(grenze));
}

// Bridge 1 up to its connection proof; false when the proof does not run ("Nur Br. 2",
// unless variant 4 of a suspension crane, which has no bolts: its proof gets the heading
// alone, as bridge 2's). A welded connection of another crane type gets its one entry here.
bool anschluss1(Berichtszustand& z, int16_t& deltasumme, const Statikdaten& d, Anschlussteil& t) {
    const bool ohneschrauben = t.anschluss.variante == 4 && core::hängekran(d.krantyp);
    if (z.brückenwahl == 2 && !ohneschrauben) return false;
    const std::string fehlertext0 = anschlusstitel(1);
    inhaltneueseite(z, deltasumme, anschlusstitel(1), 15);
    schrauben(z, d, t, fehlertext0);
    if (ohneschrauben) return true;
    if (geschweisst(d, t.anschluss)) {
        common::ausgabe().Print(common::drucktext(TEXT_GESCHWEISST));
    } else if (d.anschluss != 1) {
        if (!z.projekt.V2025) nahtreduktion(z, d, t);
        nahtspannungen(z, d, t, fehlertext0);
    }
    return true;
}

// Bridge 2 up to its connection proof, with its own connection file when the project has
// one, else bridge 1's connection.
void anschluss2(Berichtszustand& z, int16_t& deltasumme, Statikdaten& d, Anschlussteil& t,
                int16_t dateien) {
    const std::string fehlertext0 = anschlusstitel(2);
    inhaltneueseite(z, deltasumme, anschlusstitel(2), 15);
    if (dateien == 2) {
        t.anschluss = {};
        t.anschluss.masse = d.summen.gesamtmasse;
        project::anschlusslesen(z.projekt.pathakt, 2, d.anschluss, d.krantyp, t.anschluss,
                                common::combotextlesen, project::zweiträgerlesen, berichtsbytes(z));
        d.summen.gesamtmasse = t.anschluss.masse;
    }
    d.anschlussnaht[2] = statics::widerstandsgrenzerechnen(t.anschluss.naht[2]);
    if (!z.projekt.V2025) nahtreduktion(z, d, t);
    schrauben(z, d, t, fehlertext0);
    if (d.anschluss != 1) {
        if (geschweisst(d, t.anschluss))
            common::ausgabe().Print(common::drucktext(TEXT_GESCHWEISST));
        else
            nahtspannungen(z, d, t, fehlertext0);
    }
}

void kranräder(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r) {
    Kranradstatikeingaben e = kranradeingaben(d, *r.tabellen, 0);
    Kranradstatik(z, e);
}

void katzräder(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r) {
    Katzradeingaben e;
    const project::Antriebswerte& a = d.antrieb;
    e.span = d.stützweite;
    e.hallenbetrieb = d.basis.halle;
    e.fiL = a.fiL;
    e.fipos = d.basis.klassenfaktor;
    e.fstatpl = d.basis.prüflaststatisch;
    e.fdynpl = d.basis.prüflastdynamisch;
    e.fi5kr = a.fi5kr;
    e.katzwindlast = r.windkatze;
    const int16_t n = d.kran.anzahlkatzen;
    e.lastwindlast = n > 0 ? r.windlast / static_cast<float>(n) : 0;
    for (std::size_t t = 0; t < std::min<std::size_t>(d.katzen.katzen.size(), 3); ++t) {
        const Katzwerte& k = d.katzen.katzen[t];
        e.fi2[t] = k.fi2, e.fi2c[t] = k.fi2c;
        e.hub[t] = {k.fi5ka, k.deltaf};
        e.katzmasse[t] = k.katzmasse, e.lastwert[t] = k.lastwert, e.katzlam[t] = k.katzlam;
        e.radort[t] = {k.radort[1][1], k.radort[2][1]};
        e.katzL2[t] = k.katzL2, e.katzL7[t] = k.katzL7, e.KatzL9[t] = k.KatzL9;
        e.katzLa[t] = k.katzLa;
        e.katzrichtung[t] = d.kran.richtung[t] == 2 ? int16_t{2} : int16_t{1};
    }
    e.acc = a.acc, e.accka = a.accka, e.verz = a.verz, e.verzka = a.verzka;
    e.fantr = a.fantr, e.fantrka = a.fantrka, e.fbrems = a.fbrems, e.fbremska = a.fbremska;
    e.notverz = a.notverz, e.fnotauska = a.fnotauska;
    e.gesamtmasse = d.summen.gesamtmasse;
    e.gesamtkatzmasse = d.summen.gesamtkatzmasse;
    e.gesamtlastmasse = d.summen.gesamtlastmasse;
    e.gesamtwindlast = r.windgesamt;
    e.katzspur = d.katzen.katzspur;
    e.vmax = a.vmax, e.vpuffer = a.vpuffer, e.fpumax = a.fpumax, e.uMax = a.uMax;
    e.schi = a.schi;
    e.vmaxka = a.vmaxka, e.fpumaxka = a.fpumaxka, e.umaxka = a.umaxka, e.schika = a.schika;
    e.starreführung = a.starreführung;
    e.risikowert = d.basis.risikobeiwert;
    Katzradstatik(z, e);
}

}  // namespace

void statikausgabe(Berichtszustand& z, int16_t& deltasumme, rahmen::Rahmentabellen& tabellen) {
    const auto& fertig = z.statusvektor;
    if (!(fertig[5] && fertig[1] && fertig[0] && fertig[2])) {
        common::messageausgeben(MELDUNG_EINGABEN);
        return;
    }
    const fs::path& akt = z.projekt.pathakt;
    if (z.kranform() == Krantyp::zweiträgerAchtrad && !vorhanden(akt, "koppel")) {
        common::messagemittextausgeben(MELDUNG_EINGABEN, common::messagetextlesen(MELDUNG_KOPPEL));
        z.verlassen = TAB_BRÜCKE;
        return;
    }
    // Girder 2 takes girder 1's section; the status vector stays as the project has it.
    if (!fertig[6])
        if (auto geschrieben = girder2bilden(akt, berichtsbytes(z)))
            girder2übernehmen(z, std::move(*geschrieben));

    Statikdaten d;
    if (const Statikfehler f = statikdatenlesen(auftrag(z), *laufdateien(z), d)) {
        fehlerzeigen(z, f);
        return;
    }
    Statikrechnung r;
    radlastenberechnen(r.radlasten, radlasteingabe(d));

    rahmen::Rahmenargumente rahmen = rahmeneingaben(d, d.basis.halle);
    rahmen::Rahmenumgebung umgebung;
    umgebung.projekt.pathakt = akt;
    umgebung.projekt.endstabEingegeben = fertig[7];
    umgebung.projekt.bytequelle = berichtsbytes(z);
    umgebung.löser.pathben = z.projekt.pathben;
    umgebung.löser.path00 = z.projekt.path00;
    umgebung.löser.start = löserstarten;
    const rahmen::Rahmenlauf lauf = rahmen::rahmenberechnung(rahmen, tabellen, umgebung);
    if (!lauf.rechnungok) {
        const rahmen::Rahmenfehler& f = lauf.fehler;
        const std::string text =
            f.meldung != 0 ? common::messagetextlesen(static_cast<int16_t>(f.meldung)) : f.text;
        if (!text.empty()) information(z, text, 2);
        return;
    }

    r.tabellen = &tabellen;
    r.windgesamt = rahmen.windkraftgesamt;
    r.windlast = rahmen.lastwindkraft;
    r.windkatze = rahmen.katzwindkraft;
    r.rahmenmaxwert = rahmen.windradlast;
    r.brückenwahl = z.brückenwahl;
    r.nachweisparameter = nachweisparameter(d, r.brückenwahl, r.windgesamt);
    r.streckgrenzen = streckgrenzen(d);

    trägerstatik(z, d, r, deltasumme);
    // The girder proof may leave φ7 of its buffer combination in parameter 3; the later
    // proofs start from 0 again.
    r.nachweisparameter[3] = 0;
    if (core::hängekran(z.kranform())) kragarmstatik(z, d, r, deltasumme);

    Kopfträgerlauf kt;
    kopfträgerdaten(d, r, z.kopfträgerwahl, kt);
    kopfträgerstatik(kt.daten, z, z.nurmax, deltasumme);

    schraubenreihenprüfen(z, d);
    const int16_t dateien = vorhanden(akt, "ktAnschluss2") ? 2 : 1;

    Anschlussteil brücke1{1, d.anschluss1, {}, {}};
    const auto anschlussnachweis = [&](const Anschlussteil& t) {
        anschlussstatik(z, d, r, t.brücke, t.anschluss, t.schrauben, t.nahtgruppe, z.nurmax);
    };
    if (anschluss1(z, deltasumme, d, brücke1)) anschlussnachweis(brücke1);
    if (z.brückenwahl != 1) {
        Anschlussteil brücke2{2, d.anschluss1, {}, {}};
        anschluss2(z, deltasumme, d, brücke2, dateien);
        anschlussnachweis(brücke2);
    }

    if (vorhanden(akt, "Kranrad")) {
        inhaltneueseite(z, deltasumme, common::drucktext(TEXT_KRANRAD), 20);
        kranräder(z, d, r);
    }
    if (vorhanden(akt, "Katzrad")) {
        // The chapter's heading tests for a break at 100 mm.
        inhaltneueseite(z, deltasumme, common::drucktext(TEXT_KATZRAD), 100);
        katzräder(z, d, r);
    }
}

}  // namespace torvel::duo::statik
