/*
 * Runs the project window from its start to its closing. The constructor registers the frame pages
 * under their tab numbers, and betreten turns a tab number into a page, a sub-row, a separate
 * window or the save. These steps share the project state z, the status vector fertigvektor and
 * the crane form that kranform derives from z. At start the database folders must be set before
 * the record copies are compared, because the comparison looks up its folders in db. At the end
 * queryUnload asks and formUnload cleans up, and both decide by z.tastenindex, the button last in
 * use.
 */
#include "duo/pages/ZProjekt.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "common/DesktopStart.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "duo/compute/Zellenregeln.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Krandatenleser.h"
#include "duo/pages/Anschlussseite.h"
#include "duo/pages/Endstabseite.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Fensteranschluss.h"
#include "duo/pages/Radschienenfenster.h"
#include "duo/pages/Koppelseite.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/Kranform.h"
#include "duo/pages/Optimierungsseite.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/Raederseite.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/report/Kranplan.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/Leftovers.h"
#include "platform/Twips.h"
#include "project/files/Datensatzabgleich.h"
#include "project/files/Girderpfad.h"
#include "project/files/Projektstatus.h"
#include "project/files/Wertebereiche.h"
#include "project/pages/Basisdatenseite.h"
#include "project/pages/Antriebsseite.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Zelleneditor.h"
#include "project/report/Kapitellauf.h"
#include "sectioncalc/Kastenquerschnitt.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

using project::Platz;
// The tab bar; the sub-rows are placed under the main buttons when they open.
constexpr int unterbreite = 1110, infobreite = 375;
// The first number is the tab number that betreten, rahmentab and übernehmenohneseite switch on.
// Number 9 stands twice, for "Save" and for the "?" under row 5: betreten takes 9 as saving, while
// InfoCommand_Click has its own case 9. Under row 5 the chain of neighbours gives the order 51,
// 53, 52, 54, so a new button has to be hooked in at the right neighbour. 55 and 56 share the
// place after 54; brückeseitestart chooses by crane form which of them shows.
constexpr project::Tastenplatz tasten[] = {
    {0, "Basis", 0},
    {1, "Antriebe", 1605},
    {2, "Kran", 3210},
    {3, "Optimum", 4815},
    {4, "Ermüdung", 6420},
    {5, "Brücke", 8025},
    {6, "Ausgeben", 9630},
    {9, "Save", 11760},
    {11, "Mot/Puff", 0, 1600, 1, Platz::unter, 1},
    {12, "KrRad", 0, 1600, 1, Platz::unter, 5},
    {13, "KaRad", 0, 1600, 1, Platz::unter, 3},
    {14, "?", 0, infobreite, 1, Platz::unter, 4, true},
    {41, "Räder", 0, 1600, 4, Platz::unter, 6},
    {42, "Tragwerk", 0, 1600, 4, Platz::unter, 4},
    {51, "Querschn1", 0, unterbreite, 5, Platz::unter, 5},
    {53, "Querschn2", 0, unterbreite, 5, Platz::nach, 51},
    {52, "Quanschl1", 0, unterbreite, 5, Platz::nach, 53},
    {54, "Quanschl2", 0, unterbreite, 5, Platz::nach, 52},
    {55, "KT-Kopp", 0, unterbreite, 5, Platz::nach, 54},
    {56, "Querstab", 0, unterbreite, 5, Platz::nach, 54},
    {9, "?", 0, infobreite, 5, Platz::vor, 51, true},
};
// Both bounds belong to the range: zwischen(tab, 51, 56) is true for 51 and for 56.
bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// Controls are named here by text, so renaming one means changing its entry too. The constructor
// passes the three lists on as breitbild in the order breiter, weiter, halbweiter.
constexpr const char* breiter[] = {"Frame_Krandaten",         "Frame_Ermüdung",
                                   "Frame_Kranradermüdung",   "Frame_Spannungsverlauf",
                                   "Frame_Querschnittsdaten", "Frame_Querschnittsdaten_1",
                                   "Frame_Koppeldaten",       "Frame_Endstabdaten",
                                   "Frame_Anschluss",         "Frame_Schienendaten",
                                   "Frame_Steifendaten",      "Frame_Schottdaten",
                                   "Frame_Hprofil",           "Frame_Hschiene",
                                   "Frame_KTAgeschweißt",     "Zell2_Frame",
                                   "NahtbedingungenCombo",    "Frame_optimierung",
                                   "Frame_QuRegel1",          "Frame_Optimierung2",
                                   "Abhängigkeitsregel",      "BreitenRegel(0)",
                                   "BreitenRegel(1)",         "BreitenRegel(2)",
                                   "Dickenregel(0)",          "Dickenregel(1)",
                                   "Dickenregel(2)",          "Regelrahmen"};
// The additional rules and the rail stand in the rule frame without frames of their own: they
// move with what stands right of the rule boxes.
constexpr const char* weiter[] = {"Picture1",    "Prinzip3", "Prinzip1",
                                  "Syntaxframe", "Datum",    "namebearbeiter"};
constexpr const char* halbweiter[] = {"Prinzip"};

}  // namespace

// The window owns the pages through its unique_ptr members, while seiteeinsetzen receives plain
// pointers. Whoever replaces a page object later must register it again under all its tab numbers.
ZProjekt::ZProjekt()
    : project::Projektfenster({.name = "ZProjekt",
                               .bearbeiter = "Bearbeiter",
                               .tasten = tasten,
                               .variante = project::zweiträgervariante(),
                               .fertigform = project::Fertigform::zahl,
                               .ordnervorübergabe = false,
                               .vorschaubeiaktivierung = true,
                               .breitbild = {breiter, weiter, halbweiter}}) {
    // Must come before the lookup of Check1 below, which finds the box by the name given here.
    steuerelementeanlegen(
        [this](int16_t i) { InfoCommand_Click(i); },
        {
            {ControlKind::CheckBox, "Check1", "Frame_Übernahme", "beideQu", 7800, 60, 1300, 375},
            {ControlKind::CommandButton, "Ansichtstaste", "Frame_Übernahme", "Ansicht", 7800, 450,
             1300, 450},
        });
    Check1 = control<QCheckBox>("Check1");
    // Stays hidden until übernahmezeileheben shows it for tab 51.
    Check1->hide();
    zelleneditor_ = std::make_unique<project::Zelleneditor>(*this, z);
    // back() is the page just added. A second push_back may move the unique_ptrs within the vector
    // but not the pages themselves, so the pointer registered for 55 stays valid.
    stabseiten_.push_back(std::make_unique<Koppelseite>(*this));
    seiteeinsetzen(55, stabseiten_.back().get());
    stabseiten_.push_back(std::make_unique<Endstabseite>(*this));
    seiteeinsetzen(56, stabseiten_.back().get());
    kranseite_ = std::make_unique<Krandatenseite>(*this);
    seiteeinsetzen(2, kranseite_.get());
    ermüdungsseite_ = std::make_unique<Ermuedungsseite>(*this);
    seiteeinsetzen(42, ermüdungsseite_.get());
    querseite_ = std::make_unique<Querschnittsseite>(*this);
    // One page object serves both girders, 51 and 53, so what it holds is shared between the two
    // tabs. The connection page does the same for 52 and 54.
    seiteeinsetzen(51, querseite_.get());
    seiteeinsetzen(53, querseite_.get());
    anschlussseite_ = std::make_unique<Anschlussseite>(*this);
    seiteeinsetzen(52, anschlussseite_.get());
    seiteeinsetzen(54, anschlussseite_.get());
    räderseite_ = std::make_unique<Raederseite>(*this);
    seiteeinsetzen(41, räderseite_.get());
    optseite_ = std::make_unique<Optimierungsseite>(*this);
    seiteeinsetzen(3, optseite_.get());
}

// Defined here because the header only forward-declares the page classes, and unique_ptr needs the
// complete types to delete them.
ZProjekt::~ZProjekt() = default;

// An accepted cell value sets z.change. That flag makes querschnittübernehmen refuse an accept and
// formUnload ask before edits are dropped.
void ZProjekt::massengitteranmelden(platform::Grid* gitter, int index) {
    zelleneditor_->gitteranmelden(
        gitter, index,
        {.zahlenab = massenzahlspalte,
         .grenzen = massenzellengrenzen,
         .angenommen = [this](int, const std::string&) { z.change = true; }});
}

std::string ZProjekt::normversiontext() {
    return Normversion(z.V2025 ? 0 : 1)->text().toStdString();
}

project::Anschlusszeichnungen* ZProjekt::anschlusszeichnungen() {
    // Built at the first request and then kept; the caller gets a pointer that the window goes on
    // owning.
    if (!anschlusszeichner_) anschlusszeichner_ = std::make_unique<Fensteranschluss>(qtyp);
    return anschlusszeichner_.get();
}

// ------------------------------------------------------------------------------- start

void ZProjekt::startbasisdatenlesen() {
    // If the base data cannot be read, z keeps its values, einleszustand included.
    if (const auto basis = basisdatenlesen(z.pathakt)) {
        z.einleszustand = false;
        z.krantyp = basis->krantyp;
        z.span = basis->span;
        z.tragfähigkeit = basis->tragfähigkeit;
        z.hallenbetrieb = basis->hallenbetrieb;
    }
}

bool ZProjekt::startdatenabgleichen() {
    // A false result means the window is already being unloaded, so the connection check must not
    // run any more.
    if (!kopieredbdateien()) return false;
    prüfeanschlusstyp();
    return true;
}

void ZProjekt::ordnereinrichten() {
    z.pathtext = z.path0 / "TEXTE";
    z.pathpj = z.path0 / "ZPROJEKTE";
    // pathdb is set first because db is built from it, and the folders copied into z afterwards
    // come out of db. Turning these lines round would hand on folders of the earlier db.
    pathdb = z.pathdb = z.path0 / "DATENBANK";
    db = Datenbankordner(pathdb);
    z.pathdbZk = db.pathdbZk;
    z.pathdbZHKk = db.pathdbZHKk;
    pathdbanschl = pathdb / "Anschluss";
    pathdbmaterial = pathdb / "Material";
    for (const fs::path* ordner :
         {&z.path0, &z.pathtext, &z.pathpj, &pathdb, &db.pathdbZk, &db.pathdbZkt2, &db.pathdbZkt4,
          &db.pathdbHProfKT, &pathdbanschl, &pathdbmaterial, &db.pathdbregeln, &db.pathdbregelnHK})
        common::wechsleordner(*ordner, true);
}

// Collects the end carriage record and up to three trolley records, then has them compared with
// the project's copies in one call. Without finished crane data (entry 2) no records are chosen
// yet, and there is nothing to do.
bool ZProjekt::kopieredbdateien() {
    if (!fertigvektor[2]) return true;
    const core::Krantyp typ = kranform(z);
    const Kopfträgerwahl kt = sucheKtname(z.pathakt);
    // The eight-wheel form is tested first, then the hanging cranes; the remaining forms begin
    // with pathdbZkt2.
    fs::path ordner = typ == Krantyp::zweiträgerAchtrad ? db.pathdbZkt4
                      : core::hängekran(typ)            ? db.pathdbHKkt
                                                        : db.pathdbZkt2;
    std::error_code fehler;
    const bool vierradstehend =
        typ == Krantyp::zweiträger || typ == Krantyp::zweiträgerKopfträgerUnten;
    // A standing four-wheel crane may have its end carriage in either of two folders. The name is
    // looked for in pathdbZkt2, and if no file is there, the record is taken to be in
    // pathdbHProfKT.
    if (vierradstehend && !fs::is_regular_file(ordner / kt.ktname, fehler))
        ordner = db.pathdbHProfKT;
    // Picks the folder by the content of the copy, not by where the name was found: identifier 1
    // leads to pathdbZkt2, any other to pathdbHProfKT. An unreadable identifier counts as 0 and so
    // leads to pathdbHProfKT too. The lambda refers to local variables and must not outlive this
    // call.
    const auto rückordner = [&](const fs::path& kopie) {
        if (!vierradstehend) return ordner;
        return database::satzkennung(kopie).value_or(0) == 1 ? db.pathdbZkt2 : db.pathdbHProfKT;
    };
    const bool hängekran = core::hängekran(typ);
    const auto ktlesbar = [hängekran](const fs::path& datei, const std::string& inhalt) {
        return project::kopftrlesbar(datei, inhalt, hängekran);
    };
    std::vector<project::Projektsatz> sätze{{ordner, kt.ktname, ktlesbar, rückordner}};
    const database::Katzenart art = katzenart(typ);
    const auto katzlesbar = [art](const fs::path& datei, const std::string& inhalt) {
        return project::katzlesbar(datei, inhalt, art);
    };
    const project::Katzenwahl katzen = suchekatze();
    // At most three slots are read, so a count of 4 still gives slots 0 to 2.
    for (int k = 0; k < std::min<int>(katzen.anzahlkatzen, 3); ++k) {
        const std::string& name = katzen.katzname[k];
        // An empty name or "0" stands for a slot without a trolley record and adds nothing to the
        // comparison.
        if (!name.empty() && name != "0")
            sätze.push_back({db.katzordner(typ), name, katzlesbar, {}});
    }
    if (!abgleichmelden(project::datensätzeabgleichen(sätze, z.pathakt))) {
        // Crane data whose numbers cannot be read name no record: they are the cause.
        if (const auto f =
                project::krandatenlesefehler(krandatenpfad(z.pathakt), krandatenblöcke, true))
            project::wertefehlermelden(*f);
        else
            meldung(990);
        // From here on the window is closing; the false result tells the caller to leave the
        // project alone.
        zumstarter();
        unload();
        return false;
    }
    return true;
}

// Checks that the stored connections still fit the connection type of the chosen end carriage, and
// drops them if they do not. It needs finished crane data (entry 2) and a finished connection
// (entry 4). ktanschluss is taken over even when no connection file exists, since
// InfoCommand_Click and the report use it as well.
void ZProjekt::prüfeanschlusstyp() {
    if (!fertigvektor[2] || !fertigvektor[4]) return;
    const Kopfträgerwahl kt = sucheKtname(z.pathakt);
    int16_t typ = 0;
    if (!sucheKtAtyp(db, kranform(z), kt.ktname, typ)) return;
    ktanschluss = typ;
    const auto passt = [typ](const fs::path& datei) {
        core::SeqReader r(datei);
        std::string feld;
        double c = 0;
        // The first two fields are skipped and the third is the code to check. A file that ends
        // earlier or holds no number there counts as fitting, so it is not deleted on this ground.
        if (!r.readField(feld) || !r.readField(feld) || !r.readDouble(c)) return true;
        // The whole part v and the first decimal t are judged apart. With c = 2.1, v is 2 and t is
        // 1, which fits type 1 alone; with c = 2.0, t is 0, which fits every type except 1. A v of
        // 4 fits any type. Rounding t removes the binary remainder of c - v, which would otherwise
        // make t miss whole numbers.
        const double v = core::roundHalfEven(c);
        const double t = core::roundHalfEven((c - v) * 10);
        return v == 4 || (t == 0 && typ != 1) || (t != 0 && typ == 1);
    };
    std::error_code fehler;
    const fs::path erste = z.pathakt / "KtAnschluss", zweite = z.pathakt / "KtAnschluss2";
    // Without the first file nothing is checked, even if the second one exists.
    if (!fs::is_regular_file(erste, fehler)) return;
    if (passt(erste) && (!fs::is_regular_file(zweite, fehler) || passt(zweite))) return;
    meldung(992);
    // Both files go even if one of them would fit, and entry 4 goes back to 0 so that the
    // connection counts as open. With the error code argument a failed removal does not throw, and
    // the status is still reset.
    fs::remove(erste, fehler);
    fs::remove(zweite, fehler);
    fertigvektorout(4, 0);
}

void ZProjekt::meldung(int16_t nummer) { common::messageausgeben(nummer); }

// ------------------------------------------------------------------------------- end

bool ZProjekt::queryUnload(int) {
    // A result of true keeps the window open. Index -1 marks an ending already decided: beendet_
    // makes formUnload skip its questions and leave the working folder in place.
    if (z.tastenindex == -1) {
        beendet_ = true;
        return false;
    }
    // These cases close without the question; what happens to open edits is then up to formUnload.
    if (z.tastenindex == 9 || z.tastenindex == 6 || z.noentry) return false;
    // A visible abort button is pressed before the question appears, so this takes place whatever
    // the answer is.
    if (optseite_->Optimierungsabbruch->isVisible()) optseite_->Optimierungsabbruch_Click();
    return emsgbox(common::messagetextlesen(1000), 2) != platform::vbYes;
}

void ZProjekt::formUnload(bool& cancel) {
    // Both refusals in this method return before the folder or the lock is touched, so the window
    // can go on working with the project.
    if (!beendet_ && !seitenfensteränderungenaufgeben()) {
        cancel = true;
        return;
    }
    // The working folder is kept when the ending was already decided, or when edits are open and
    // the button is 9, 6 or negative. With other buttons open edits lead to the discard question,
    // and agreeing to it lets the folder be deleted. Without open edits it is deleted as well.
    bool ordnerbehalten = beendet_;
    if (!beendet_ && !z.einleszustand && z.change) {
        if (z.tastenindex == 9 || z.tastenindex == 6 || z.tastenindex < 0) {
            ordnerbehalten = true;
        } else {
            z.mausclick = false;
            if (!common::änderungenverwerfen(*this, tastedown->text().toStdString())) {
                cancel = true;
                return;
            }
        }
    }
    optseite_->fensterschliessen();
    if (!ordnerbehalten) {
        // The change to exefiles comes first, so that the program does not stand in the folder it
        // is about to delete.
        common::wechsleordner(z.path00 / "exefiles", true);
        project::arbeitsordnerlöschen(z.path0, z.bearbeiter);
    }
    // Released after the deletion: until then the lock still covers the folder.
    if (sperre_) sperre_->release();
    if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    // The loop ends without closing the other windows one by one: their questions are past.
    QCoreApplication::exit(0);
}

// ------------------------------------------------------------------------------- tab bar

bool ZProjekt::rahmentab(int16_t tab) const {
    // Tabs shown as pages inside this window. 0, 11, 12 and 13 open windows of their own, 1, 4 and
    // 5 open a sub-row; a new frame page needs its number here, or betreten ignores it.
    return tab == 2 || tab == 3 || tab == 41 || tab == 42 || zwischen(tab, 51, 56);
}

void ZProjekt::übernahmezeileheben(int16_t indexclick) {
    // The box is cleared for every tab and then ticked again for 51, so a tick removed earlier
    // does not last until the next visit to 51. On other tabs it is both hidden and off.
    Frame_Übernahme->raise();
    Check1->setChecked(false);
    Check1->setVisible(indexclick == 51);
    if (indexclick == 51) Check1->setChecked(true);
}

project::Radfenster* ZProjekt::radseite() const { return form4_.get(); }
project::Berichtsdialog* ZProjekt::berichtsseite() const { return form1_.get(); }

// Numbers without a case that are not frame tabs either, such as 14, do nothing.
void ZProjekt::betreten(int16_t tab) {
    switch (tab) {
        case 0:
        case 11:
            return basisfensteröffnen(tab);
        case 12:
        case 13: {
            z.mausclick = false;
            z.einleszustand = true;
            z.change = z.noentry = false;
            // The old window is given up by the unique_ptr and deleted by Qt once control is back
            // in the event loop. Deleting it at once could destroy an object whose own code is
            // still running.
            if (form4_) form4_.release()->deleteLater();
            form4_ = std::make_unique<duo::Form4>(*this, db);
            form4_->öffnen(tab);
            return;
        }
        case 1:
            return antriebeseitestart();
        case 4:
            return ermüdungstart();
        case 5:
            return brückeseitestart();
        case 6:
            return ausgabeseitestart();
        case 9:
            return speichernundende();
        default:
            if (rahmentab(tab)) rahmenseitestart(tab);
            return;
    }
}

void ZProjekt::antriebeseitestart() {
    z.mausclick = false;
    z.einleszustand = true;
    z.change = z.noentry = false;
    reihe_->öffnen(1);
}

void ZProjekt::ermüdungstart() {
    // Message 177 is a notice and does not stop the start: row 4 opens in any case. Unreadable
    // base data skip the notice.
    if (const auto basis = basisdatenlesen(z.pathakt))
        if (core::textzuzahl(basis->textf[7]) >= 1.2f) meldung(177);
    reihe_->öffnen(4);
    // The form is created once and refilled on each entry. z.change is cleared last, so that
    // filling the form does not count as an edit.
    if (!form0_) form0_ = std::make_unique<project::Form0>(*this);
    form0_->Basisdatenset();
    z.change = false;
}

void ZProjekt::brückeseitestart() {
    // Without a crane form neither the row nor the choice between 55 and 56 makes sense, so
    // message 8 is all that happens.
    if (kranform(z) == Krantyp::keiner) return meldung(8);
    reihe_->öffnen(5);
    tastenreihe(55)->setVisible(kranform(z) == Krantyp::zweiträgerAchtrad);
    tastenreihe(56)->setVisible(core::hängekran(kranform(z)));
    z.change = false;
}

void ZProjekt::ausgabeseitestart() {
    if (kranform(z) == Krantyp::keiner) return meldung(8);
    // The values are read again from the project before the refresh below, which works with the
    // crane form derived from z.
    if (const auto basis = basisdatenlesen(z.pathakt)) {
        z.krantyp = basis->krantyp;
        z.span = basis->span;
        z.tragfähigkeit = basis->tragfähigkeit;
        z.hallenbetrieb = basis->hallenbetrieb;
    }
    // The report proves the girder on file, which a take-over or the section page may have
    // changed since the stress-history parameters and the crane wheels' sc were last computed.
    tragwerksdatenauffrischen();
    räderseite_->kranradauffrischen();
    z.mausclick = false;
    z.einleszustand = true;
    z.change = z.noentry = false;
    duo::Form1& bericht = seitenfenster(form1_);
    // What the crane-data chapters take from the main window. An R1 on file marks the end
    // carriage asymmetric; an empty one leaves the mark as it was.
    if (const auto radstand1 = radstandlesen(z.pathakt, kranform(z))) {
        // The value 0 is passed on to the report but does not set KtAsymm; a value such as 3.5
        // does both.
        bericht.bericht.radstand1 = *radstand1;
        if (*radstand1 != 0) KtAsymm = true;
    }
    // Handed over before show(), so the report window has the connection type and the asymmetry
    // when it appears.
    bericht.bericht.KtAsymm = KtAsymm;
    bericht.bericht.ktanschluss = ktanschluss;
    bericht.show();
}

// ------------------------------------------------------------------------------- info

void ZProjekt::InfoCommand_Click(int16_t index) {
    // A result of 0 means that the section type has no text on diaphragms, and then no message
    // appears.
    const auto schotttext = [this]() -> int16_t {
        if (core::ohneSchotte(qtyp)) return 0;
        if (core::eigeneStegdicken(qtyp)) return 164;
        return 166;
    };
    int16_t nummer = 0;
    switch (index) {
        case 2:
            nummer = 25;
            break;
        case 3:
            nummer = 150;
            break;
        case 4:
            nummer = 151;
            break;
        case 5:
            nummer = 110;
            break;
        case 6:
        case 11:
            nummer = schotttext();
            break;
        case 7:
            nummer = 163;
            break;
        case 8:
            nummer = 161;
            break;
        case 9:
            // isVisibleTo asks whether the button itself has been hidden, without depending on the
            // window being on screen. brückeseitestart shows button 56 for hanging cranes, which
            // makes this 178 for them and 165 otherwise.
            nummer = tastenreihe(56)->isVisibleTo(this) ? 178 : 165;
            break;
        case 10:
            nummer = z.V2025 ? 176 : 175;
            break;
        case 12:
            nummer = 169;
            break;
        case 13:
            nummer = 153;
            break;
        case 14:
            nummer = 243;
            break;
        case 15:
            nummer = 250;
            break;
        case 16:
            // The lower end carriage form gives 173 with connection type 1 and 171 with the other
            // types, the eight-wheel form gives 172. Every other form leaves 0 and shows nothing.
            nummer = kranform(z) == Krantyp::zweiträgerKopfträgerUnten
                         ? (ktanschluss == 1 ? 173 : 171)
                     : kranform(z) == Krantyp::zweiträgerAchtrad ? 172
                                                                 : 0;
            break;
        default:
            break;
    }
    if (nummer) meldung(nummer);
}

void ZProjekt::druckersetzen(int16_t n) {
    if (urkundendruckerindex == -1) return;
    // An n other than 0 or 1 becomes -1 and ends at the range check, as does an unknown standard
    // printer. The check also catches an index beyond the current printer list, which is fetched
    // anew on each call.
    const int16_t index = n == 0 ? urkundendruckerindex : n == 1 ? standarddruckerindex : -1;
    const QStringList drucker = QPrinterInfo::availablePrinterNames();
    if (index < 0 || index >= drucker.size()) return;
    common::druckerwählen(drucker[index].toStdString());
}

void ZProjekt::zeichnequerschnitt0(sectioncalc::Kastenquerschnitt& q, float& cy0, float& cy1) {
    sectioncalc::zeichnequerschnitt0(q, cy0, cy1);
}

// A failure throws, for the caller to report.
void ZProjekt::zeichnequerschnitt01(sectioncalc::Zweizellerquerschnitt& q, float cy0, float& cy1) {
    // A text folder set by the caller is kept; an empty one is filled with the project's.
    if (q.pathtext.empty()) q.pathtext = z.pathtext;
    sectioncalc::zeichnequerschnitt01(q, cy0, cy1);
}

// ------------------------------------------------------------------------------- status

// Entry 11 is the drives' entry 1.
void ZProjekt::fertigvektorout(int16_t cindex, int16_t fall) {
    Projektfenster::fertigvektorout(cindex == 11 ? 1 : cindex, fall);
}

void ZProjekt::tragwerksdatenauffrischen() {
    // Without an accepted first girder there is nothing to compute from. The computation has to
    // precede the writing, which saves its result.
    if (!fertigvektor[5]) return;
    ermüdungsseite_->tragwerkstart(1);
    ermüdungsseite_->ermüdungsnahtdatenschreiben();
}

Nahtdatenladung ZProjekt::ermüdungsnahtdatenlesen() {
    Nahtdatenladung l = duo::ermüdungsnahtdatenlesen(z.pathakt, db, kranform(z));
    // Tables that need no project copy are returned as read.
    if (!l.projektkopieschreiben) return l;
    const fs::path kopie = rules::nahtdatenpfad(z.pathakt);
    if (!rules::schreibeNahtdaten(kopie, z.bearbeiter, heute(), l.tabelle, l.sm, true)) {
        // After a failed write the loaded table is still returned, but text0 and Text1 keep their
        // loaded values, so the page does not name the user as writer of a copy that was not
        // written.
        schreibfehler(kopie);
        return l;
    }
    // The page names who wrote the project's copy: the person, today.
    l.text0 = z.bearbeiter;
    l.Text1 = heute();
    return l;
}

project::Katzenwahl ZProjekt::suchekatze() { return duo::suchekatze(z.pathakt); }

void ZProjekt::ZeichneDGKran(int16_t anzahlkatzen) {
    duo::ZeichneDGKran(anzahlkatzen, kranform(z), ktanschluss, KtAsymm);
}
void ZProjekt::ZeichneDGHKran(int16_t anzahlkatzen) { duo::ZeichneDGHKran(anzahlkatzen, KtAsymm); }

// ------------------------------------------------------------------------------- accept

bool ZProjekt::querschnittübernehmen(int16_t tab) {
    // Returns false while edits are open, and puts the focus on the button that leads on to the
    // computation.
    if (z.change) {
        // The section page computes and writes the girder file; without it nothing is computed.
        meldung(18);
        Ansichtstaste->setFocus();
        return false;
    }
    // With the box ticked, accepting girder 1 removes a stored second girder and sets its entry 6
    // back to 0. Entry 5 is set here and once more at the end, where the file on disk decides.
    if (tab == 51 && Check1->isChecked()) {
        project::girderentfernen(z.pathakt, "Girder2");
        fertigvektorout(5, -1);
        fertigvektorout(6, 0);
    }
    tastenreihe(5)->show();
    seiteabgeschlossen(tab);
    // An accept without edits completes only a section that is stored.
    const fs::path träger = project::girderpfad(z.pathakt, tab == 51 ? "Girder" : "Girder2");
    std::error_code fehler;
    // -1 stands for done and 0 for open. Accepting tab 53, for example, looks for Girder2 and sets
    // entry 6 to -1 if the file exists, otherwise to 0.
    fertigvektorout(tab == 51 ? 5 : 6, fs::is_regular_file(träger, fehler) ? -1 : 0);
    return true;
}

bool ZProjekt::übernehmenohneseite(int16_t tab) {
    // Only the two section tabs can refuse an accept. For the other tabs the result is true, even
    // for those where no step is taken.
    if (tab == 51 || tab == 53) return querschnittübernehmen(tab);
    if (tab == 2 || zwischen(tab, 52, 56))
        seiteabgeschlossen(tab);
    else if (tab == 41 || tab == 42)
        tastenreihe(tab)->show();
    return true;
}

}  // namespace torvel::duo
