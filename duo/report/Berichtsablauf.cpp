/*
 * Binds the report's chapters to their printing procedures and runs them one by one as steps on
 * top of Kapitelschritte. kapitelprozeduren fills the table of procedures, and the steps test most
 * entries before use, so a table with gaps leaves chapters out instead of failing. The steps share
 * the report state z_, the project files read once per run and the frame tables tabellen_.
 * vorbereiten has to run before the chapters, since it loads the files and empties the tables.
 */
#include "duo/report/Berichtsablauf.h"

#include <exception>
#include <memory>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "duo/files/Krandatenleser.h"
#include "duo/report/Auftragsdaten.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/Deckblatt.h"
#include "duo/report/Endanschlag.h"
#include "duo/report/ermuedung/Ermuedungsnachweis.h"
#include "duo/report/kapitel/Anschlussausgabe.h"
#include "duo/report/kapitel/Antriebsdatenausgabe.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Katzdatenausgabe.h"
#include "duo/report/kapitel/Kopftraegerdaten.h"
#include "duo/report/kapitel/Querschnittsdaten.h"
#include "duo/report/kapitel/Traeger2.h"
#include "duo/report/kranbahn/KranbahnlastenEC.h"
#include "duo/report/statik/Statikausgabe.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::duo {

using core::Krantyp;

// Procedures whose signature matches are entered directly; the lambdas adapt the others to the
// table.
Kapitelprozeduren kapitelprozeduren() {
    Kapitelprozeduren p;
    p.deckblatt = duo::deckblatt;
    p.basisdatenausgabe = duo::basisdatenausgabe;
    p.krandatenausgabe = bericht::krandatenausgabe;
    p.AnschlussAusgabe = bericht::AnschlussAusgabe;
    p.zeichnekranausgabe = bericht::zeichnekranausgabe;
    p.funktionalität = bericht::funktionalität;
    p.transportgewichte = bericht::transportgewichte;
    p.Kranbahnlasten = duo::Kranbahnlasten;
    p.krandatenwertelesen = [](Berichtszustand& z, std::string& name, bool& ok, int16_t& fall3,
                               float& r, float& r1) {
        // The flag starts at 1, and the reader reports a failure by setting it to 0; the table
        // passes this on as ok.
        int16_t dateiflag = 1;
        bericht::krandatenwertelesen(laufdateien(z)->kransatz, name, dateiflag, fall3, r, r1);
        ok = dateiflag != 0;
    };
    p.KT1Datenausgabe = bericht::KT1Datenausgabe;
    // The second argument of the table's signature is not needed by this procedure and is dropped.
    p.KranbahnlastenEC = [](Berichtszustand& z, int16_t, int16_t fall1, int16_t katzen,
                            Kranbahnwerte& w) { kranbahn::KranbahnlastenEC(z, fall1, katzen, w); };
    p.trägerergebnisausgabe = bericht::trägerergebnisausgabe;
    p.träger2schreiben = bericht::träger2schreiben;
    p.ermüdungsnachweis = ermuedung::ermüdungsnachweis;
    p.katzenanzahllesen = [](Berichtszustand& z, Katzenslots& k) {
        // The reader delivers its marks for three slots as numbers; any value other than 0 becomes
        // true.
        std::array<int16_t, 3> minusY{};
        bericht::katzenanzahllesen(laufdateien(z)->kransatz, k.anzahl, k.name, minusY);
        for (size_t i = 0; i < minusY.size(); ++i) k.minusY[i] = minusY[i] != 0;
    };
    p.HKTDatenausgabe = bericht::HKTDatenausgabe;
    p.koppelausgabe = bericht::koppelausgabe;
    p.endstabausgabe = bericht::endstabausgabe;
    p.katzdatenausgabe = bericht::katzdatenausgabe;
    p.Antriebsdatenausgabe = [](Berichtszustand& z) { bericht::Antriebsdatenausgabe(z); };
    p.prüfepufferanschlag = prüfepufferanschlag;
    p.statikausgabe = statik::statikausgabe;
    return p;
}

Berichtsablauf::Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster,
                               const Berichtsauswahl& w, const Kapitelprozeduren& p)
    : Kapitelschritte(z, fenster, w, "ZProjektPrinttxt", p), w_(w) {
    // Files left in the state by an earlier run are dropped, so this run reads the project afresh.
    // The destructor drops them again, so they do not outlast the run.
    z_.dateien.reset();
}

Berichtsablauf::~Berichtsablauf() { z_.dateien.reset(); }

void Berichtsablauf::dateienlesen() {
    // Reads only if the state holds no files yet, which makes repeated calls from the chapters
    // cheap.
    if (!berichtsdateien(z_))
        z_.dateien = std::make_shared<Berichtsdateien>(berichtsdateienlesen(
            z_.projekt.pathakt, Datenbankordner(z_.projekt.pathdb), z_.kranform()));
}

void Berichtsablauf::vorbereiten() {
    Kapitelschritte::vorbereiten();
    dateienlesen();
    // Emptied for each run, so that statics and fatigue do not meet values from an earlier one.
    tabellen_ = rahmen::Rahmentabellen{};
    z_.verlassen = -1;
    // Statics (8) and fatigue (9) need the connection. If either is selected and the connection is
    // missing, the error list gets the message with the title of chapter 4, where the gap lies.
    block_ = (w_.box[8] || w_.box[9]) && !anschlussvorhanden();
    if (block_)
        z_.fehlereintragen(common::messagetextlesen(project::meldungUnvollständig) + "  " +
                           project::kapiteltitel(4));
}

Katzenslots Berichtsablauf::katzenlesen() {
    Katzenslots k;
    if (p_.katzenanzahllesen) p_.katzenanzahllesen(z_, k);
    return k;
}

void Berichtsablauf::krandaten() {
    if (!p_.krandatenausgabe) return;
    kapitel(2, [&] {
        p_.krandatenausgabe(z_);
        // The crane plan is drawn inside chapter 2, so it is left out together with the chapter.
        if (w_.kranplan && p_.zeichnekranausgabe) p_.zeichnekranausgabe(z_);
    });
}

void Berichtsablauf::kopfträgerdaten() {
    // Cleared before the early returns, so a chapter left out here does not count as printed.
    z_.kapitelgedruckt[3] = 0;
    if (!p_.krandatenwertelesen) return;
    std::string name;
    bool ok = true;
    int16_t fall3 = 0;
    float r = 0, r1 = 0;
    // Read before the chapter is opened: if the data fail, no heading without content appears.
    p_.krandatenwertelesen(z_, name, ok, fall3, r, r1);
    if (!ok) return;
    kapitel(3, [&] {
        // The database texts apply just to the end carriage record. eigenetexte switches back even
        // when the name is empty, and before the coupling is printed.
        datenbanktexte();
        if (!name.empty()) {
            // Standing four-wheel cranes are printed with r, the eight-wheel form with r1, and
            // hanging cranes through their own procedure.
            if (core::vierradstehend(z_.kranform()) && p_.KT1Datenausgabe)
                p_.KT1Datenausgabe(z_, 1, name, fall3, r);
            else if (z_.kranform() == Krantyp::zweiträgerAchtrad && p_.KT1Datenausgabe)
                p_.KT1Datenausgabe(z_, 1, name, fall3, r1);
            else if (core::hängekran(z_.kranform()) && p_.HKTDatenausgabe)
                p_.HKTDatenausgabe(z_, name, fall3, r);
        }
        eigenetexte();
        if (z_.statusvektor[7] && z_.kranform() == Krantyp::zweiträgerAchtrad && p_.koppelausgabe) {
            float y = 0;
            common::seitenumbruch(0, y);
            p_.koppelausgabe(z_);
        }
    });
}

void Berichtsablauf::querschnitte() {
    if (z_.statusvektor[5] && p_.trägerergebnisausgabe) {
        const std::string titel = common::drucktext(161);
        prolog(5, 5, titel);
        p_.trägerergebnisausgabe(z_, 1);
        start_ = false;
        // An open entry 6 means no second girder was stored; träger2schreiben then has to run
        // before the pass for girder 2.
        if (!z_.statusvektor[6] && p_.träger2schreiben) p_.träger2schreiben(z_);
        // The contents keep the chapter's first page.
        prolog(5, 5, titel, true);
        p_.trägerergebnisausgabe(z_, 2);
    } else {
        z_.kapitelgedruckt[5] = 0;
    }
    // Stands outside the girder branch, so the end member of a hanging crane is printed even when
    // entry 5 is open. Entry 7 serves here for the end member and in kopfträgerdaten for the
    // coupling of the eight-wheel form.
    if (core::hängekran(z_.kranform()) && p_.endstabausgabe) {
        start_ = false;
        if (z_.statusvektor[7]) {
            float y = 0;
            common::seitenumbruch(0, y);
            p_.endstabausgabe(z_);
        }
    }
}

void Berichtsablauf::katzdaten() {
    const Katzenslots k = katzenlesen();
    if (k.anzahl <= 0 || !p_.katzdatenausgabe) return;
    katzenkapitel(k.anzahl, k.name, [&](int16_t i, const std::string& name) {
        // i counts from 0, matching the three minusY slots that katzenanzahllesen fills.
        p_.katzdatenausgabe(z_, 1, name, i, k.minusY[static_cast<size_t>(i)], z_.kranform());
    });
}

void Berichtsablauf::statik() {
    if (!p_.statikausgabe) return;
    kapitel(8, [&] {
        // Does nothing if vorbereiten has already loaded the files.
        dateienlesen();
        p_.statikausgabe(z_, versatz_, tabellen_);
    });
}

void Berichtsablauf::ermüdung() {
    if (!p_.ermüdungsnachweis) return;
    kapitel(9, [&] {
        dateienlesen();
        // The 1 tells the proof that statics is selected in the same report. tabellen_ is the same
        // object that the statics chapter was given, so the order of the two chapters matters.
        p_.ermüdungsnachweis(z_, w_.box[8] ? 1 : 0, tabellen_);
    });
}

}  // namespace torvel::duo
