#include "solo/pages/EProjekt.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/DesktopStart.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/Krantyp.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/Leftovers.h"
#include "platform/Process.h"
#include "project/files/Basisdatei.h"
#include "project/files/Projektstatus.h"
#include "project/pages/Basisdatenseite.h"
#include "project/pages/Antriebsseite.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Seitenvariante.h"
#include "solo/compute/Auftragswerte.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Nahtauswahl.h"
#include "solo/pages/Anschlussseite.h"
#include "solo/pages/Ermuedungsseite.h"
#include "solo/pages/Radschienenfenster.h"
#include "solo/pages/Kranseite.h"
#include "solo/pages/Optimierungsseite.h"
#include "solo/pages/Querschnittsseite.h"
#include "solo/pages/Raederseite.h"
#include "solo/report/Basisdatenausgabe.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/Deckblatt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/report/kapitel/Anschlussausgabe.h"
#include "solo/report/kapitel/Antriebsdatenausgabe.h"
#include "solo/report/kapitel/Funktionalitaet.h"
#include "solo/report/kapitel/Katzdaten.h"
#include "solo/report/kapitel/Kopftrdatenblatt.h"
#include "solo/report/kapitel/Krandatenausgabe.h"
#include "solo/report/kapitel/Transportgewichte.h"
#include "solo/report/kranbahn/Kranbahnkapitel.h"
#include "solo/report/statik/StatikNachweis.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;

Datenbankpfade EProjekt::seitendatenbank() const {
    Datenbankpfade fenster;
    fenster.pathdbkt = pathdbkt;
    fenster.pathdbHprofKt = pathdbHprofKt;
    fenster.pathdbhkt = pathdbhkt;
    fenster.pathdbek = pathdbek;
    fenster.pathdbwk = pathdbwk;
    return berichtsdatenbank(z.pathdb, fenster);
}

namespace {

using project::Platz;
// The button row as the window's design places it; "Antriebe" ends where "Brücke" begins, so
// that neither covers the other. "Querschn" and "Quanschl" open under "Brücke".
constexpr project::Tastenplatz tasten[] = {
    {0, "Basis", 0},
    {2, "Kran", 1605},
    {1, "Antriebe", 3240, 1560},
    {5, "Brücke", 4800},
    {3, "Optimum", 6420},
    {4, "Ermüdung", 8025},
    {6, "Ausgeben", 9630},
    {9, "Save", 11640},
    {11, "Mot/Puff", 3210, 1600, 1},
    {12, "KrRad", 4800, 1600, 1},
    {13, "KaRad", 6420, 1600, 1},
    {14, "?", 8025, 375, 1, Platz::fest, -1, true},
    {42, "Tragwerk", 8025, 1600, 4},
    {41, "Räder", 9630, 1600, 4},
    {51, "Querschn", 0, 1600, 5, Platz::unter, 5},
    {52, "Quanschl", 0, 1600, 5, Platz::nach, 51},
};

// The rail has no frame of its own: its list stands in the rule frame and moves with what stands
// right of the rule boxes.
constexpr const char* breiter[] = {"Frame_Krandaten",
                                   "Frame_Ermüdung",
                                   "Frame_Kranradermüdung",
                                   "Frame_Spannungsverlauf",
                                   "Frame_Hprofil",
                                   "Frame_Querschnittsdaten",
                                   "Frame_Querschnittsdaten_1",
                                   "Frame_Anschluss",
                                   "Frame_KTAgeschweißt",
                                   "Frame_Steifendaten",
                                   "Frame_Schottdaten",
                                   "Frame_Schienendaten",
                                   "NahtbedingungenCombo",
                                   "Trägername",
                                   "Frame_optimierung",
                                   "Frame_QuRegel1",
                                   "Frame_Optimierung2",
                                   "BreitenRegel(0)",
                                   "BreitenRegel(1)",
                                   "BreitenRegel(2)",
                                   "Dickenregel(0)",
                                   "Dickenregel(1)",
                                   "Dickenregel(2)",
                                   "Abhängigkeitsregel",
                                   "Regelrahmen"};
constexpr const char* weiter[] = {
    "Picture1", "Abmessungslabel(26)", "Combo1(2)",         "Combo1(3)", "Prinzip1", "Syntaxframe",
    "Datum",    "namebearbeiter",      "Frame_Zusatzregeln"};
constexpr const char* halbweiter[] = {"Prinzip"};

}  // namespace

EProjekt::EProjekt()
    : project::Projektfenster({.name = "EProjekt",
                               .bearbeiter = "Tester",
                               .tasten = tasten,
                               .variante = project::einträgervariante(),
                               .fertigform = project::Fertigform::wahrheit,
                               .ordnervorübergabe = true,
                               .vorschaubeiaktivierung = false,
                               .breitbild = {breiter, weiter, halbweiter}}) {
    z.krantyp = core::Krantyp::keiner;
    steuerelementeanlegen([](int16_t) { common::messageausgeben(243); },
                          {{ControlKind::CommandButton, "Ansichtstaste", "Frame_Übernahme",
                            "Ansicht", 7800, 0, 1300, 495}});
    kranseite_ = std::make_unique<Kranseite>(*this);
    seiteeinsetzen(2, kranseite_.get());
    querschnittsseite_ = std::make_unique<Querschnittsseite>(*this);
    seiteeinsetzen(51, querschnittsseite_.get());
    anschlussseite_ = std::make_unique<Anschlussseite>(*this);
    seiteeinsetzen(52, anschlussseite_.get());
    ermüdungsseite_ = std::make_unique<Ermuedungsseite>(*this);
    seiteeinsetzen(42, ermüdungsseite_.get());
    räderseite_ = std::make_unique<Raederseite>(*this);
    seiteeinsetzen(41, räderseite_.get());
    optimierungsseite_ = std::make_unique<Optimierungsseite>(*this);
    seiteeinsetzen(3, optimierungsseite_.get());
    optimierungsseite_->auftragswertespeichern = [this] { return auftragswertedatei(); };
}

bool EProjekt::auftragswertedatei() {
    Auftragsprojekt p;
    p.pathakt = z.pathakt;
    p.pathopt = z.pathopt;
    p.pathdbregeln = pathdbregeln;
    p.db = Datenbankpfade(z.pathdb);
    p.krantyp = z.krantyp;
    const core::Querschnittscode seitencode = querschnittsseite_->qtyp;
    p.qtyp = core::keinQuerschnitt(seitencode) ? qtyplesen(z.pathakt) : seitencode;
    p.v2025 = z.V2025;
    p.bearbeiter = z.bearbeiter;
    p.datum = common::heute();
    // An accepted girder: the structure's weld details are refreshed and saved first.
    if (fertigvektor[5])
        p.nahtdaten = [this] {
            ermüdungsseite_->tragwerkstart(1);
            ermüdungsseite_->ermüdungsnahtdatenschreiben();
            return project::nahtdatenladen(z.pathakt, pathdbregeln, false);
        };
    const Auftragsergebnis r = auftragswerteschreiben(p);
    // Whatever file the weld details came from, the run is today's, by the user logged in.
    kopfheute();
    if (!r.ok && r.meldung) {
        if (r.meldung->text)
            common::messagemittextausgeben(r.meldung->nummer, *r.meldung->text);
        else
            common::messageausgeben(r.meldung->nummer);
    }
    return r.ok;
}

EProjekt::~EProjekt() = default;

project::Radfenster* EProjekt::radseite() const { return form4_.get(); }
project::Berichtsdialog* EProjekt::berichtsseite() const { return form1_.get(); }

// ------------------------------------------------------------------------------- start

bool EProjekt::startdatenabgleichen() {
    if (!kopieredbdateien()) return false;
    // A stored connection that no longer fits the end carriage goes.
    if (solo::prüfeanschlusstyp(z.pathakt, {pathdbkt, pathdbHprofKt, pathdbhkt}, z.krantyp,
                                fertigvektor))
        fertigvektorout(4, 0);
    return true;
}

void EProjekt::ordnereinrichten() {
    z.pathtext = z.path0 / "TEXTE";
    z.pathpj = z.path0 / "EPROJEKTE";
    z.pathdb = z.path0 / "DATENBANK";
    pathdbek = z.pathdb / "EKatze";
    pathdbwk = z.pathdb / "WKatze";
    pathdbkt = z.pathdb / "Kopftr";
    pathdbHprofKt = z.pathdb / "HProfKopftr";
    pathdbhkt = z.pathdb / "HKopftr";
    pathdbanschl = z.pathdb / "Anschluss";
    pathdbmaterial = z.pathdb / "Material";
    pathdbregeln = z.pathdb / "RegelnET";
    z.pathdbZk = pathdbek;
    for (const fs::path* ordner :
         {&z.path0, &z.pathtext, &z.pathpj, &z.pathdb, &pathdbek, &pathdbkt, &pathdbHprofKt,
          &pathdbhkt, &pathdbanschl, &pathdbmaterial, &pathdbregeln})
        common::wechsleordner(*ordner, true);
}

void EProjekt::startbasisdatenlesen() {
    z.change = false;
    z.krantyp = core::Krantyp::keiner;
    project::Basisdaten basis;
    if (!basisdatenlesen(basis)) return;
    z.tragfähigkeit = core::textzuzahl(basis.wert[0]);
    z.span = core::textzuzahl(basis.wert[1]);
    regelordnersetzen();
    project::kranseiteschalten(*this,
                               project::einträgervariante().kranseitenschalter(z.krantyp, true));
}

// The base data of the project; krantyp and hallenbetrieb follow them. A missing or damaged
// file changes nothing.
bool EProjekt::basisdatenlesen(project::Basisdaten& basis) {
    if (!project::basisdatenlesen(z.pathakt / "Basisdaten", basis, project::einträgerformat).ok())
        return false;
    if (const core::Krantyp typ = project::einträgertyp(basis.typbool);
        typ != core::Krantyp::keiner)
        z.krantyp = typ;
    z.hallenbetrieb = !basis.ortsbool[1];
    return true;
}

// The angle-trolley crane has rules of its own.
void EProjekt::regelordnersetzen() {
    pathdbregeln = z.pathdb / *project::einträgervariante().regelordner(z.krantyp);
    common::wechsleordner(pathdbregeln, true);
}

bool EProjekt::kopieredbdateien() {
    const Kranprojekt p{z.pathakt, pathdbek, pathdbwk, z.krantyp};
    const auto bericht =
        solo::kopieredbdateien(p, {pathdbkt, pathdbHprofKt, pathdbhkt}, fertigvektor[2]);
    if (!bericht || abgleichmelden(*bericht)) return true;
    beendet_ = true;
    common::messageausgeben(990);
    zumstarter();
    unload();
    return false;
}

// ------------------------------------------------------------------------------- end

bool EProjekt::queryUnload(int) {
    // No question before the first press, nor when leaving through "Save".
    if (beendet_ || z.tastenindex == 9 || z.tastenindex == -1 || z.noentry) return false;
    z.mausclick = false;
    return emsgbox(common::messagetextlesen(1000), 2) != platform::vbYes;
}

void EProjekt::formUnload(bool& cancel) {
    // A run that went back at its start leaves the folder to the instance that holds the
    // project; a page being filled keeps it too.
    if (!beendet_ && !seitenfensteränderungenaufgeben()) {
        cancel = true;
        return;
    }
    if (!beendet_ && !z.einleszustand) {
        if (z.change && z.tastenindex >= 0 && z.tastenindex != 9) {
            z.mausclick = false;
            if (!common::änderungenverwerfen(*this, tastedown->text().toStdString())) {
                cancel = true;
                return;
            }
        }
        common::wechsleordner(z.path00 / "exefiles", true);
        project::arbeitsordnerlöschen(z.path0, z.bearbeiter);
    }
    // An optimiser the page started, watched or not, ends with the window.
    optimierungsseite_->fensterschliessen();
    z.noentry = true;
    if (sperre_) sperre_->release();
    if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    // The loop ends without closing the other windows one by one: their questions are past.
    QCoreApplication::exit(0);
}

// ------------------------------------------------------------------------------- button row

bool EProjekt::rahmentab(int16_t tab) const {
    return tab == 2 || tab == 3 || tab == 41 || tab == 42 || tab == 51 || tab == 52;
}

// Without base data only "Basis" and "Save" open.
bool EProjekt::tasteoffen(int16_t indexclick) {
    if (z.krantyp == core::Krantyp::keiner && indexclick != 0 && indexclick != 9) {
        common::messageausgeben(8);
        return false;
    }
    return true;
}

// The page starts by tab.
void EProjekt::betreten(int16_t tab) {
    if (tab == 0 || tab == 1 || (tab >= 11 && tab <= 13)) {
        z.mausclick = false;
        z.einleszustand = true;
        z.change = z.noentry = false;
    }
    switch (tab) {
        case 0:
        case 11:
            return basisfensteröffnen(tab);
        case 12:
        case 13:
            if (form4_) form4_.release()->deleteLater();
            form4_ = std::make_unique<solo::Form4>(*this);
            form4_->öffnen(tab);
            return;
        case 1:
            return reihe_->öffnen(1);
        case 4:
            ermüdungsseite_->ermüdungstart();
            return reihe_->öffnen(4);
        case 5:
            reihe_->öffnen(5);
            z.change = false;
            return;
        case 6:
            return ausgebenstart();
        case 9:
            return speichernundende();
        default:
            if (rahmentab(tab)) rahmenseitestart(tab);
            return;
    }
}

// "Ausgeben": the base data read again, so that a crane type accepted since counts.
void EProjekt::ausgebenstart() {
    project::Basisdaten basis;
    if (basisdatenlesen(basis)) risikofaktor = core::textzuzahl(basis.wert[7]);
    z.mausclick = false;
    z.einleszustand = true;
    z.change = z.noentry = false;
    // The old window goes at once: a later deletion could outlive this window it reads.
    form1_.reset();
    form1_ = std::make_unique<solo::Form1>(*this);
    berichtskapitelsetzen();
    form1_->show();
}

// The report's chapters built so far; the others print nothing.
void EProjekt::berichtskapitelsetzen() {
    Berichtszustand& b = form1_->bericht;
    b.pathdbek = pathdbek;
    b.pathdbwk = pathdbwk;
    b.pathdbkt = pathdbkt;
    b.pathdbHprofKt = pathdbHprofKt;
    b.pathdbhkt = pathdbhkt;
    Kapitelprozeduren& p = form1_->prozeduren;
    p.deckblatt = [this](Berichtszustand& b, int16_t ersteller) {
        Deckblattdaten d;
        d.kopf.path0 = b.projekt.path0;
        d.kopf.pathakt = b.projekt.pathakt;
        d.kopf.logoxy = b.logoxy;
        d.kopf.projektname = b.projekt.projektname;
        d.v2025 = z.V2025;
        d.krantyp = b.krantyp;
        d.pathdbek = pathdbek;
        d.pathdbwk = pathdbwk;
        d.bearbeiter = z.bearbeiter;
        d.dateien = laufdateien(b);
        deckblatt(d, ersteller, *b.infofenster);
    };
    p.basisdatenausgabe = basisdatenausgabe;
    p.krandatenausgabeET = krandatenausgabeET;
    p.funktionalität = funktionalität;
    p.transportgewichte = transportgewichte;
    p.Antriebsdatenausgabe = Antriebsdatenausgabe;
    p.ermüdungsnachweis = [this](Berichtszustand& b) { ermüdungsseite_->ermüdungsnachweis(b); };
    p.AnschlussAusgabe = [this](Berichtszustand& b, int16_t fall) {
        Anschlussfenster w{.pathakt = b.projekt.pathakt,
                           .db = {pathdbkt, pathdbHprofKt, pathdbhkt},
                           .krantyp = b.krantyp,
                           .v2025 = z.V2025,
                           .printersprache = z.printersprache,
                           .oberflächensprache = z.oberflächensprache,
                           .dateien = laufdateien(b)};
        AnschlussAusgabe(fall, w);
    };
    // The sheets print the result stored in Girder, loaded by querschnittsstart(1).
    p.querschnittsstart = [this](Berichtszustand& b, int16_t fall) {
        querschnittsseite_->querschnittsstart(fall, b.dateien);
    };
    p.trägerergebnis0 = [this](Berichtszustand&, int16_t) {
        querschnittsseite_->gespeichertesblatt();
    };
    p.trägerergebnishprofil = [this](Berichtszustand& b, int16_t) {
        querschnittsseite_->querschnittsstart(1, b.dateien);
        querschnittsseite_->gespeichertesblatt();
    };
    p.ekatzdatenausgabe = [](Berichtszustand& b, const std::string& name, int16_t index,
                             int16_t richtung) {
        const auto dateien = laufdateien(b);
        ekatzdatenausgabe(b.projekt, 1, name, index, richtung, {}, bytequelle(*dateien),
                          girderquelle(*dateien));
    };
    p.KT1Datenausgabe = [](Berichtszustand& b, const std::string& name, int16_t fall3,
                           float radstand) {
        Kopftrblattziel ziel;
        KT1Datenausgabe(b.projekt, 1, name, fall3, radstand, ziel, *laufdateien(b));
    };
    p.HKTDatenausgabe = [](Berichtszustand& b, const std::string& name, int16_t fall3,
                           float radstand) {
        Kopftrblattziel ziel;
        HKTDatenausgabe(b.projekt, name, fall3, radstand, ziel, *laufdateien(b));
    };
    // The static chapter.
    p.StatikNachweis = [this](Berichtszustand& b, int16_t& deltasumme, bool nurmax,
                              int16_t ktwahl) {
        statik::Tastenbeschriftung tasten;
        for (int i = 0; i < 6; ++i)
            if (QPushButton* t = tastenreihe(i)) tasten[i] = t->text().toStdString();
        statik::StatikNachweis(b, deltasumme, nurmax, ktwahl, tasten);
    };
    kranbahnkapitelsetzen(p);
}

void EProjekt::Ansichtstaste_MouseUp() {
    seitenzähler = 0;
    seitenzahl = 0;
    Projektfenster::Ansichtstaste_MouseUp();
}

void EProjekt::AsymKtverbergen() {
    project::Hauptfenster::AsymKtverbergen();
    kranseite_->AsymKt->hide();
}

void EProjekt::Hkorrekturzeigen() { kranseite_->Hkorrekturzeigen(); }

void EProjekt::seiteabgeschlossen(int16_t tab) {
    Projektfenster::seiteabgeschlossen(tab);
    // The drives page hands back the sub-row of "Antriebe".
    if (tab == 1) reihe_->öffnen(1);
    if (tab == 0) regelordnersetzen();
}

// ------------------------------------------------------------------------------- accept

// The accept of a tab whose page comes with a later part: the page closes unchanged.
bool EProjekt::übernehmenohneseite(int16_t tab) {
    switch (tab) {
        case 2:
        case 52:
            reihe_->abschließen(tab);
            break;
        case 41:
        case 42:
            tastenreihe(tab)->show();
            break;
        case 51: {
            tastenreihe(5)->show();
            reihe_->abschließen(tab);
            // An accept without edits completes only a section that is stored.
            std::error_code fehler;
            fertigvektorout(5, fs::is_regular_file(z.pathakt / "Girder", fehler) ? -1 : 0);
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace torvel::solo
