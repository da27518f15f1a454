#include "solo/EProjekt.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/Eingabe.h"
#include "common/Form7.h"
#include "common/Handover.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/form5.h"
#include "core/PathName.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/Leftovers.h"
#include "platform/Process.h"
#include "project/Basisdatei.h"
#include "project/Form0.h"
#include "project/Form3.h"
#include "project/Projektstatus.h"
#include "project/Seitenhilfen.h"
#include "project/Seitenvariante.h"
#include "solo/Anschlussausgabe.h"
#include "solo/Anschlussseite.h"
#include "solo/Auftragswerte.h"
#include "solo/Datensatzkopien.h"
#include "solo/Ermuedungsseite.h"
#include "solo/Form4.h"
#include "solo/Kranseite.h"
#include "solo/Nahtauswahl.h"
#include "solo/Optimierungsseite.h"
#include "solo/Querschnittsseite.h"
#include "solo/Raederseite.h"
#include "solo/report/kapitel/Antriebsdatenausgabe.h"
#include "solo/report/Basisdatenausgabe.h"
#include "solo/report/Deckblatt.h"
#include "solo/report/Form1.h"
#include "solo/report/kapitel/Funktionalitaet.h"
#include "solo/report/kapitel/Katzdaten.h"
#include "solo/report/kapitel/Kopftrdatenblatt.h"
#include "solo/report/kranbahn/Kranbahnkapitel.h"
#include "solo/report/kapitel/Krandatenausgabe.h"
#include "solo/report/kapitel/Transportgewichte.h"
#include "solo/report/statik/StatikNachweis.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;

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

// Pages that are frames of the main window and carry the accept/discard row.
bool rahmentab(int16_t tab) {
    return tab == 2 || tab == 3 || tab == 41 || tab == 42 || tab == 51 || tab == 52;
}

}  // namespace

EProjekt::EProjekt() {
    setObjectName(QStringLiteral("EProjekt"));
    setCaption("EProjekt");
    setFormSize(13605, 10500);
    QFont schrift = font();
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    z.krantyp = -1;
    steuerelementeanlegen();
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
    p.qtyp = querschnittsseite_->qtyp != 0 ? querschnittsseite_->qtyp : qtyplesen(z.pathakt);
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
    if (!r.ok && r.meldung) {
        if (r.meldung->text)
            common::messagemittextausgeben(r.meldung->nummer, *r.meldung->text);
        else
            common::messageausgeben(r.meldung->nummer);
    }
    return r.ok;
}

EProjekt::~EProjekt() = default;

template <class Seite>
Seite& EProjekt::seitenfenster(std::unique_ptr<Seite>& fenster) {
    if (fenster) fenster.release()->deleteLater();
    fenster = std::make_unique<Seite>(*this, project::einträgervariante());
    return *fenster;
}

void EProjekt::steuerelementeanlegen() {
    reihe_ = std::make_unique<project::Tastenreihe>(
        *this, tasten,
        [this](int16_t i) {
            if (!project::anseitenfenster(z.tastenindex, i, form0_.get(), form3_.get(),
                                          form4_.get(), form1_.get()))
                tastenreihe_Click(i);
        },
        [](int16_t) { common::messageausgeben(243); });
    addControls({
        {ControlKind::Frame, "Frame_Norm", "", "", 960, 1500, 6400, 1500},
        {ControlKind::Label, "Label_Norm", "Frame_Norm", "Nachweise gemäß", 240, 300, 5900, 300},
        {ControlKind::OptionButton, "Normversion", "Frame_Norm", "EN 13001-3-1 : 2025", 240, 660,
         5900, 300, 0},
        {ControlKind::OptionButton, "Normversion", "Frame_Norm", "EN 13001-3-1 : 2012 +A2 : 2018",
         240, 1020, 5900, 300, 1},
        {ControlKind::BorderlessFrame, "Frame_Übernahme", "", "", 0, 9400, 13335, 975},
        {ControlKind::CommandButton, "Verwerfen", "Frame_Übernahme", "Verwurf", 1200, 0, 2055, 495},
        {ControlKind::CommandButton, "Übernehmen", "Frame_Übernahme", "Übernahme", 4500, 0, 3100,
         495},
        {ControlKind::CommandButton, "Ansichtstaste", "Frame_Übernahme", "Ansicht", 7800, 0, 1300,
         495},
        {ControlKind::Label, "Datum", "", "", 10400, 10000, 2900, 250},
        {ControlKind::Label, "namebearbeiter", "", "Bearbeiter", 10400, 9700, 2900, 250},
    });
    tastedown = reihe_->tastedown();
    Frame_Norm = findControl("Frame_Norm");
    Frame_Übernahme = findControl("Frame_Übernahme");
    Frame_Übernahme->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    Ansichtstaste = control<QPushButton>("Ansichtstaste");
    Ansichtstaste->hide();
    Datum = control<QLabel>("Datum");
    namebearbeiter = control<QLabel>("namebearbeiter");
    Normversion(1)->setChecked(true);
    for (int16_t i : {0, 1})
        connectEvents(Normversion(i), {.click = [this, i] { Normversion_Click(i); }});
    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
    // The view runs on the release of a mouse button only, not from the keyboard.
    connectEvents(Ansichtstaste,
                  {.mouseUp = [this](int, int, double, double) { Ansichtstaste_MouseUp(); }});
}

QPushButton* EProjekt::tastenreihe(int index) const { return reihe_->taste(index); }
QPushButton* EProjekt::InfoCommand(int index) const { return reihe_->info(index); }

project::Rahmenseite* EProjekt::seite(int16_t tab) const {
    const auto gefunden = seiten_.find(tab);
    return gefunden == seiten_.end() ? nullptr : gefunden->second;
}
QRadioButton* EProjekt::Normversion(int index) const {
    return control<QRadioButton>("Normversion", index);
}

// ------------------------------------------------------------------------------- start

bool EProjekt::laden() {
    z.bearbeiter = "Tester";
    z.oberflächensprache = "D";
    z.einleszustand = true;
    testansicht = true;
    z.noentry = z.change = false;
    common::datenpfadlesen(z.path00, z.path0);
    common::ermittledezimalzeichen();
    ordnereinrichten();
    z.tastenindex = -1;
    // Without a usable hand-over only the data folders exist: no user or project folder.
    if (!übergabelesen()) {
        platform::dialogs().msgBox("Start nur/only via Torvel", platform::vbCritical);
        return false;
    }
    namebearbeiter->setText(QString::fromStdString(z.bearbeiter));
    Datum->setText(QString::fromStdString(heute()));
    z.pathben = z.path0 / z.bearbeiter;
    common::wechsleordner(z.pathben, true);
    // Picture files of the preview go to a folder private to this run.
    z.TMPPATH = TMPPATH = common::temporärordner();
    sprachdateienlesen();
    setCaption(caption() + "  " + z.projektname);
    z.pathakt = z.pathpj / z.projektname;
    z.pathopt = z.pathakt / "optimierung";
    common::wechsleordner(z.pathakt, true);
    common::wechsleordner(z.pathopt, true);
    projektname = z.projektname;
    startbasisdatenlesen();
    fertiglesen();
    if (!kopieredbdateien()) return false;
    // A stored connection that no longer fits the end carriage goes.
    const solo::Anschlussfenster anschluss{
        .pathakt = z.pathakt, .db = {pathdbkt, pathdbHprofKt, pathdbhkt}, .krantyp = z.krantyp};
    if (solo::prüfeanschlusstyp(anschluss, fertigvektor)) fertigvektorout(4, 0);
    if (z.V2025) {
        Normversion(0)->setChecked(true);
        Normversion_Click(0);
    }
    randoben = 10;
    seitenzahl = 0;
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
    return projektsperren();
}

bool EProjekt::übergabelesen() {
    const std::optional<common::Handover> übergabe = common::readHandover(z.path0);
    // User, language and project become parts of paths: each must be one component.
    if (!übergabe || !übergabe->third) return false;
    for (const std::string* name : {&übergabe->user, &übergabe->language, &*übergabe->third})
        if (!core::isSinglePathComponent(*name)) return false;
    z.bearbeiter = übergabe->user;
    z.oberflächensprache = übergabe->language;
    z.projektname = *übergabe->third;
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

void EProjekt::sprachdateienlesen() {
    z.printersprache = z.oberflächensprache;
    const std::string& s = z.oberflächensprache;
    common::formtextelesen(this, z.pathtext / ("EProjekt." + s));
    common::messagedateisetzen(z.pathtext / ("EProjektMessages." + s));
    const fs::path combo = z.pathtext / ("Combo." + s);
    common::combodateisetzen(combo);
    common::drucktextelesen(z.pathtext / ("EProjektPrinttxt." + z.printersprache));
    std::error_code fehler;
    if (!fs::is_regular_file(combo, fehler))
        platform::dialogs().msgBox("File " + combo.string() + " fehlt/missing!",
                                   platform::vbCritical);
}

void EProjekt::startbasisdatenlesen() {
    z.change = false;
    z.krantyp = -1;
    project::Basisdaten basis;
    if (!basisdatenlesen(basis)) return;
    z.tragfähigkeit = common::textzuzahl(basis.wert[0]);
    z.span = common::textzuzahl(basis.wert[1]);
    regelordnersetzen();
    project::kranseiteschalten(*this,
                               project::einträgervariante().kranseitenschalter(z.krantyp, true));
}

// The base data of the project; krantyp and hallenbetrieb follow them. A missing or damaged
// file changes nothing.
bool EProjekt::basisdatenlesen(project::Basisdaten& basis) {
    if (!project::basisdatenlesen(z.pathakt / "Basisdaten", basis, project::einträgerformat).ok())
        return false;
    for (std::size_t i = 0; i < basis.typbool.size(); ++i)
        if (basis.typbool[i]) z.krantyp = static_cast<int16_t>(i);
    z.hallenbetrieb = !basis.ortsbool[1];
    return true;
}

// The angle-trolley crane has rules of its own.
void EProjekt::regelordnersetzen() {
    pathdbregeln = z.pathdb / *project::einträgervariante().regelordner(z.krantyp);
    common::wechsleordner(pathdbregeln, true);
}

void EProjekt::fertiglesen() {
    z.V2025 = true;
    const auto gelesen =
        project::fertiglesen(z.pathakt / "fertig", fertiganzahl, project::Fertigform::wahrheit);
    if (!gelesen) return;
    // Entries a short or damaged file does not hold count as False; a file without entry 10
    // was written before the 2025 edition could be chosen: the older edition.
    std::fill(fertigvektor.begin(), fertigvektor.end(), false);
    std::copy(gelesen->begin(), gelesen->end(), fertigvektor.begin());
    z.V2025 = fertigvektor[10];
}

bool EProjekt::projektsperren() {
    const fs::path datei = z.pathakt / "handle.tmp";
    sperre_ = std::make_unique<platform::FileLock>(datei);
    if (sperre_->tryLock()) {
        platform::removeAbandonedTemporaries(z.pathakt);
        return true;
    }
    // Held by another instance, or not creatable: either way this run goes back.
    sperre_.reset();
    beendet_ = true;
    common::messagemittextausgeben(999, datei.string());
    inispeichern1();
    zumstarter();
    unload();
    return false;
}

void EProjekt::inispeichern1() {
    if (!common::writeHandover(z.path0, {z.bearbeiter, z.oberflächensprache, std::nullopt},
                               common::UserCommas::Hidden))
        schreibfehler(common::handoverPath(z.path0));
}

bool EProjekt::kopieredbdateien() {
    const Kranprojekt p{z.pathakt, pathdbek, pathdbwk, z.krantyp};
    if (solo::kopieredbdateien(p, {pathdbkt, pathdbHprofKt, pathdbhkt}, fertigvektor[2]) !=
        Kopienstand::fehlt)
        return true;
    beendet_ = true;
    common::messageausgeben(990);
    zumstarter();
    unload();
    return false;
}

void EProjekt::zumstarter() {
    const fs::path exefiles = z.path00 / "exefiles";
    common::wechsleordner(exefiles, true);
    platform::Process hub;
    hub.start("TorvelHub", {}, exefiles.string(), platform::WindowMode::Normal);
}

void EProjekt::schreibfehler(const fs::path& datei) {
    common::messagemittextausgeben(102, datei.string());
}

int16_t EProjekt::emsgbox(const std::string& text, int16_t taste) {
    return common::emsgbox(*this, text, taste);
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

void EProjekt::programmende() {
    z.noentry = true;
    z.change = false;
    unload();
}

void EProjekt::changeEvent(QEvent* event) {
    platform::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// The page window of the current button comes back in front of the main window.
void EProjekt::Form_Activate() {
    QWidget* seite = nullptr;
    if (z.tastenindex == 0) seite = form0_.get();
    if (z.tastenindex == 11) seite = form3_.get();
    if (z.tastenindex == 12 || z.tastenindex == 13) seite = form4_.get();
    if (!seite || !seite->isVisible()) return;
    if (seite->isMinimized()) seite->showNormal();
    seite->raise();
    seite->activateWindow();
}

// ------------------------------------------------------------------------------- button row

// The leave step of the current page: a page of the main window with edits not yet accepted
// refuses with message 9 and the focus on its accept button.
bool EProjekt::verlassen() {
    const int16_t tab = z.tastenindex;
    if (!rahmentab(tab)) return true;
    if (project::Rahmenseite* s = seite(tab)) return s->verlassen();
    if (z.change) {
        common::messageausgeben(9);
        Übernehmen->setFocus();
        return false;
    }
    Frame_Übernahme->hide();
    Ansichtstaste->hide();
    z.mausclick = false;
    z.einleszustand = false;
    return true;
}

void EProjekt::tastenreihe_Click(int16_t indexclick) {
    if (!tastenreihe(indexclick)) return;
    Frame_Norm->hide();
    if (!verlassen()) return;
    if (z.krantyp == -1 && indexclick != 0 && indexclick != 9) {
        common::messageausgeben(8);
        return;
    }
    reihe_->drücken(z, indexclick);
    betreten(indexclick);
    // A page fills its lists as it opens.
    platform::fitTexts(this);
    // "Save" has ended the window.
    if (z.tastenindex != 9) Frame_Übernahme->raise();
}

// The page starts by tab.
void EProjekt::betreten(int16_t tab) {
    if (tab == 0 || tab == 1 || (tab >= 11 && tab <= 13)) {
        z.mausclick = false;
        z.einleszustand = true;
        z.change = z.noentry = false;
    }
    switch (tab) {
        case 0: {
            project::Form0& seite = seitenfenster(form0_);
            seite.Basisdatenstart();
            seite.show();
            return;
        }
        case 11:
            seitenfenster(form3_).show();
            return;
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
            inispeichern1();
            zumstarter();
            unload();
            return;
        default:
            break;
    }
    if (!rahmentab(tab)) return;
    if (project::Rahmenseite* s = seite(tab)) return s->starten();
    // A page of a later part: the accept/discard row alone.
    z.mausclick = false;
    z.change = false;
    Frame_Übernahme->show();
}

// "Ausgeben": the base data read again, so that a crane type accepted since counts.
void EProjekt::ausgebenstart() {
    project::Basisdaten basis;
    if (basisdatenlesen(basis)) risikofaktor = common::textzuzahl(basis.wert[7]);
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
                           .oberflächensprache = z.oberflächensprache};
        AnschlussAusgabe(fall, w);
    };
    // The sheets print the result stored in Girder, loaded by querschnittsstart(1).
    p.querschnittsstart = [this](Berichtszustand&, int16_t fall) {
        querschnittsseite_->querschnittsstart(fall);
    };
    p.trägerergebnis0 = [this](Berichtszustand&, int16_t) {
        querschnittsseite_->gespeichertesblatt();
    };
    p.trägerergebnishprofil = [this](Berichtszustand&, int16_t) {
        querschnittsseite_->querschnittsstart(1);
        querschnittsseite_->gespeichertesblatt();
    };
    p.ekatzdatenausgabe = [](Berichtszustand& b, const std::string& name, int16_t index,
                             int16_t richtung) { ekatzdatenausgabe(b.projekt, 1, name, index, richtung); };
    p.KT1Datenausgabe = [](Berichtszustand& b, const std::string& name, int16_t fall3,
                           float radstand) {
        Kopftrblattziel ziel;
        KT1Datenausgabe(b.projekt, 1, name, fall3, radstand, ziel);
    };
    p.HKTDatenausgabe = [](Berichtszustand& b, const std::string& name, int16_t fall3,
                           float radstand) {
        Kopftrblattziel ziel;
        HKTDatenausgabe(b.projekt, name, fall3, radstand, ziel);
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
    if (project::Rahmenseite* s = seite(z.tastenindex)) s->ansicht();
}

void EProjekt::druckertaste() {
    Übernehmen->setFocus();
    common::messageausgeben(62);
}

void EProjekt::AsymKtverbergen() {
    project::Hauptfenster::AsymKtverbergen();
    kranseite_->AsymKt->hide();
}

void EProjekt::Hkorrekturzeigen() { kranseite_->Hkorrekturzeigen(); }

void EProjekt::seiteabgeschlossen(int16_t tab) {
    reihe_->abschließen(tab);
    // The drives page hands back the sub-row of "Antriebe".
    if (tab == 1) reihe_->öffnen(1);
    if (tab == 0) regelordnersetzen();
}

// ------------------------------------------------------------------------------- status

void EProjekt::Normversion_Click(int16_t index) {
    z.V2025 = index == 0;
    fertigvektorout(10, index == 0 ? -1 : 0);
}

void EProjekt::fertigvektorout(int16_t cindex, int16_t fall) {
    if (cindex < 0 || cindex >= fertiganzahl) return;
    const auto i = static_cast<std::size_t>(cindex);
    const bool vorher = fertigvektor[i];
    fertigvektor[i] = fall != 0;
    if (project::fertigschreiben(z.pathakt / "fertig", fertigvektor, project::Fertigform::wahrheit))
        return;
    // The file keeps its old content: so does the entry.
    fertigvektor[i] = vorher;
    schreibfehler(z.pathakt / "fertig");
}

// ------------------------------------------------------------------------------- accept

void EProjekt::Übernehmen_Click() {
    const int16_t tab = z.tastenindex;
    if (tab < 0) return;
    project::Rahmenseite* s = seite(tab);
    if (s ? !s->übernehmen() : !übernehmenohneseite(tab)) return;
    gemeinsamesende();
}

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

void EProjekt::gemeinsamesende() {
    Frame_Übernahme->hide();
    z.change = false;
    const fs::path log = z.pathakt / (z.projektname + ".log");
    if (!project::protokollanhängen(log, tastenreihe(z.tastenindex)->text().toStdString(),
                                    z.bearbeiter, heute()))
        schreibfehler(log);
}

void EProjekt::Verwerfen_Click() {
    const int16_t tab = z.tastenindex;
    if (tab < 0) return;
    if (project::Rahmenseite* s = seite(tab)) {
        if (s->teilverwerfen()) return;
        s->verwerfen();
    } else if (rahmentab(tab)) {
        tastenreihe(tab)->show();
    }
    tastedown->hide();
    Frame_Übernahme->hide();
    Ansichtstaste->hide();
    namebearbeiter->setText(QString::fromStdString(z.bearbeiter));
    Datum->setText(QString::fromStdString(heute()));
    z.change = false;
}

}  // namespace torvel::solo
