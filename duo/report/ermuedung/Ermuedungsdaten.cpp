#include "duo/report/ermuedung/Ermuedungsdaten.h"

#include <algorithm>
#include <system_error>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "core/Querschnittscode.h"
#include "duo/files/Nachschlagen.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/Traeger2.h"
#include "duo/report/statik/Rahmeneingaben.h"
#include "duo/report/statik/Sprachtexte.h"

namespace torvel::duo::ermuedung {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

Ermüdungsende ende(int16_t meldung, std::string text = {}) {
    Ermüdungsende e;
    e.meldung = meldung;
    e.text = std::move(text);
    return e;
}

bool vorhanden(const fs::path& ordner, const std::string& name) {
    return core::findNoCase(ordner, name).has_value();
}

// The project's data the chapter needs before anything else is read.
Ermüdungsende eingabenprüfen(Berichtszustand& z) {
    const auto& s = z.statusvektor;
    if (!s[0] || !s[1] || !s[2] || !s[5]) return ende(MELDUNG_PRÜFEN);
    if (!s[6]) bericht::träger2schreiben(z);
    if (z.kranform() == Krantyp::zweiträgerAchtrad && !vorhanden(z.projekt.pathakt, "koppel")) {
        Ermüdungsende e = ende(MELDUNG_PRÜFEN, common::messagetextlesen(statik::MELDUNG_KOPPEL));
        e.zurück = true;
        return e;
    }
    return {};
}

void nahtdatenlesen(Berichtszustand& z, Ermüdungsdaten& d) {
    const Nahtdatenladung l =
        ermüdungsnahtdatenlesen(z.projekt.pathakt, bericht::datenbank(z), z.kranform());
    d.nahttabelle = l.tabelle;
    d.swert = l.swert;
    d.nahtdatenvorhanden = false;
    for (int i = 1; i <= rules::nahtzeilen; ++i)
        if (d.nahttabelle[static_cast<size_t>(i)][1] != 0) {
            d.nahtdatenvorhanden = true;
            break;
        }
}

// The static chapter's reader without yield strengths; the fatigue chapter names a missing
// record with message 21 where the static one shows 15.
Ermüdungsende kapiteldatenlesen(Berichtszustand& z, Ermüdungsdaten& d) {
    statik::Statikauftrag a;
    a.pathakt = z.projekt.pathakt;
    a.pathtext = z.projekt.pathtext;
    a.pathdbmaterial = z.projekt.pathdb / "Material";
    a.db = bericht::datenbank(z);
    a.krantyp = z.kranform();
    a.V2025 = true;  // no weld-size check here
    a.radstand1 = z.radstand1;
    a.heute = common::heute();
    a.basis = d.s.basis;
    a.werkstoffe = false;
    a.texte = statik::sprachtexte();
    const statik::Statikfehler f = statik::statikdatenlesen(a, *laufdateien(z), d.s);
    if (f.meldung == statik::MELDUNG_EINGABEN) return ende(MELDUNG_UNVOLLSTÄNDIG);
    // The wheel distances are checked below on the chapter's own geometry.
    if (f && f.meldung != statik::MELDUNG_RADABSTAND) return ende(f.meldung, f.text);
    return {};
}

// Frame-model geometry on the chapter's section codes: rolled sections with a rail on top
// (111..119) take the row of the box sections 11..19.
bool geometrie(Ermüdungsdaten& d) {
    statik::Statikdaten& s = d.s;
    for (size_t b = 1; b <= 2; ++b) {
        const core::Querschnittscode q = s.qtyp0[b];
        d.quertyp[b] =
            static_cast<int16_t>((core::hProfilObergurt(q) ? core::grundform(q) : q).wert());
    }
    statik::Statikdaten g = s;
    for (size_t b = 0; b < g.qtyp0.size(); ++b) g.qtyp0[b] = d.quertyp[b];
    const bool ok = statik::brückengeometrie(g, s.anschluss1.variante);
    s.trägerlage = g.trägerlage, s.höhenversatz = g.höhenversatz;
    s.schienenexz = g.schienenexz, s.lasthöhe = g.lasthöhe;
    s.kthebel = g.kthebel, s.radabstand = g.radabstand;
    return ok;
}

void kopfträgeranschluss(const Berichtszustand& z, Ermüdungsdaten& d) {
    statik::Statikdaten& s = d.s;
    if (s.kt.hprofil) {
        s.anschluss = 1;
        s.kt.psikt = 0, s.kt.schottbreitekt = 0;
    } else if (!core::hängekran(z.kranform())) {
        sucheKtAtyp(bericht::datenbank(z), z.kranform(), s.kran.kopfträger, s.anschluss,
                    berichtsbytes(z));
    } else {
        s.anschluss = 1;
    }
    // The record's width; the frame analysis alone takes 0 for a type-1 connection.
    s.kt.ktrbreite = s.kt.ktrbreitesatz;
    d.ktrbreite = s.kt.ktrbreitesatz;
}

}  // namespace

Ermüdungsende ermüdungsdatenlesen(Berichtszustand& z, Ermüdungsdaten& d) {
    d = Ermüdungsdaten{};
    if (Ermüdungsende e = eingabenprüfen(z)) return e;
    bdlesenermüdung(z, d.lastkollektivwert, d.pklassenziffer);
    nahtdatenlesen(z, d);
    if (!d.nahtdatenvorhanden && !vorhanden(z.projekt.pathakt, "kranrad")) {
        Ermüdungsende e;
        e.still = true;
        return e;
    }
    d.wege = project::leseKatzwege(z.projekt.pathakt / "katzwege");
    bdlesenstatik(z, d.s.basis);
    if (Ermüdungsende e = kapiteldatenlesen(z, d)) return e;
    kopfträgeranschluss(z, d);

    statik::Statikdaten& s = d.s;
    const size_t n = std::min<size_t>(s.katzen.katzen.size(), 3);
    Katzradlasten l;
    for (size_t t = 0; t < n; ++t) {
        const project::Katzwerte& k = s.katzen.katzen[t];
        for (size_t j = 1; j <= 12; ++j) l.radlast[t][j] = k.radlast[j][1];
        l.fi2[t] = k.fi2, l.katzL7[t] = k.katzL7, l.KatzL9[t] = k.KatzL9;
    }
    l.katzspur = s.katzen.katzspur;
    katzraddaten(z.kranform(), static_cast<int16_t>(n), l, d.rad);
    d.a = std::max(s.antrieb.verz, s.antrieb.acc);

    if (!geometrie(d)) {
        Ermüdungsende e =
            ende(statik::MELDUNG_RADABSTAND, common::messagetextlesen(statik::MELDUNG_RADABSTAND));
        e.liste = true;
        return e;
    }
    d.ktzusatzmasse =
        s.kt.kopfplatte + s.kt.kranradmasse + s.antrieb.puffergewicht +
        (z.kranform() == Krantyp::zweiträgerKopfträgerUnten ? s.anschluss1.blechmasse : 0.0f);
    Radlasteingabe r = statik::radlasteingabe(s);
    r.ktendmasse = d.ktzusatzmasse;
    radlastenberechnen(d.radlasttabelle, r);
    if (s.anschluss == 1 || core::hängekran(z.kranform())) d.ktrbreite = 0;
    d.trägerabstand = s.trägerlage[1] + s.trägerlage[2];
    return {};
}

}  // namespace torvel::duo::ermuedung
