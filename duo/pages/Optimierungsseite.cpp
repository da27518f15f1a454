/*
 * Runs the optimisation tab: it offers the section forms for the chosen rail position, embeds the
 * rule frame, starts the optimiser case by case and takes over or shows its results.
 * optimierungstart() prepares the page on entry and has to run before rules are edited, because
 * the rule frame is created with an empty project. OpStart_Click() then writes the order values,
 * saves an open rule set and starts the case, and optimierungende() decides whether the page may
 * be left. The page and the rule frame share the change flag z_.change, and optimierungsfall holds
 * the current case, with 0 for no run yet.
 */
#include "duo/pages/Optimierungsseite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <system_error>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Feldwert.h"
#include "core/Girderkopf.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "duo/compute/traeger/Traeger.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Traegerdatei.h"
#include "duo/pages/Ergebnisansicht.h"
#include "duo/pages/Kranform.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/Raederseite.h"
#include "duo/report/ermuedung/Radermuedung.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "project/files/Girderpfad.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {

// What the trolley-wheel proof takes of the order's values, as the report reads them.
ermuedung::Radermüdungsdaten raddaten(const Auftragsdaten& d) {
    ermuedung::Radermüdungsdaten r;
    r.risikowert = d.risiko;
    r.acc = d.acc;
    r.verz = d.verz;
    r.katzspur = d.katzspur;
    ermuedung::katzwerteübernehmen(d.katzen, r);
    return r;
}

constexpr const char* FO = "Frame_optimierung";
constexpr int bh = 315, lh = 255;

// Messages of the page besides those of its base.
enum : int16_t {
    spannweitefehlt = 310,
    radlastenfehlen = 311,
    pufferfehlt = 312,
    nichtberechenbar = 313,
    auftragschreibfehler = 314,
};

}  // namespace

Optimierungsseite::Optimierungsseite(ZProjekt& fenster)
    : Optimierungsseitenbasis(fenster, {.zeilen = 11}), f_(fenster) {
    // The order matters: the rule frame looks up the form list and the save and discard buttons on
    // the window, so the page's controls have to be there first.
    steuerelementeanlegen();
    laufanlegen();
    regeln_ = std::make_unique<Optimierungsregeln>(f_, "Regelrahmen", Regelprojekt{}, &z_.change);
    regeln_->info = [this](int16_t i) {
        // The info call receives only a number, so the window is first set to the form the rule
        // frame is working on.
        f_.qtyp = regeln_->qtyp;
        f_.InfoCommand_Click(i);
    };
    regeleditor.listenladen = [this] { regeln_->regellistenladen(); };
    regeleditor.offen = [this] { return regeln_->offen(); };
    // The code passed in becomes the frame's form before saving, because the checks and the name
    // of the rule file depend on it.
    regeleditor.speichern = [this](int16_t qtyp) {
        regeln_->qtyp = qtyp;
        return regeln_->speichern();
    };
    regeleditor.schliessen = [this] { regeln_->schließen(); };
    f_.connectEvents(Querschnitt_Regeln, {.click = [this] { Querschnitt_Regeln_Click(); }});
    f_.connectEvents(Regelspeichercommand, {.click = [this] { Regelspeichercommand_Click(); }});
    f_.connectEvents(Regellöschencommand, {.click = [this] { Regellöschencommand_Click(); }});
}

// Gathers paths and span afresh on each call, so it has to be called again after one of the rule
// paths changes. Without readable basic data the span is 0.
Regelprojekt Optimierungsseite::regelprojekt() const {
    const auto b = basisdatenlesen(z_.pathakt);
    return project::regelprojekt(z_, f_.db.pathdbregeln, f_.pathdbmaterial, b ? b->span : 0);
}

Optimierungsseite::~Optimierungsseite() = default;

void Optimierungsseite::laufanlegen() {
    Laufrahmen::laufanlegen({"ZOPTÜbergabe.dat", "ZOPTRückgabefile0.dat", "TORVELOPTDUO", false,
                             project::Girderdatei::zweiträger});
}

void Optimierungsseite::steuerelementeanlegen() {
    using K = ControlKind;
    seiteanlegen(
        4700,
        {
            {K::OptionButton, "SchienenortOption", FO, "Schiene über Steg", 5400, 120, 3000, lh, 0},
            {K::OptionButton, "SchienenortOption", FO, "Schiene Mitte OG", 5400, 420, 3000, lh, 1},
            {K::OptionButton, "SchienenortOption", FO, "Schiene über 1/2 H-Profil", 5400, 720, 3000,
             lh, 2},
        });
    // The section page has a button of this name too: the page keeps its own.
    InfoCommand13 = qobject_cast<QPushButton*>(
        f_.addControl({K::CommandButton, "InfoCommand", FO, "?", 4880, 120, 315, bh, 13}));
    laufrahmenanlegen();
    // The rail options stay hidden until optimierungstart() shows them for a crane type that has
    // this choice.
    for (QRadioButton* o : SchienenortOption) o->hide();
    f_.connectEvents(OpStart, {.click = [this] { OpStart_Click(); }});
    f_.connectEvents(InfoCommand13, {.click = [this] { f_.InfoCommand_Click(13); }});
    for (int i = 0; i < 3; ++i)
        f_.connectEvents(SchienenortOption[i],
                         {.click = [this, i] { SchienenortOption_Click(i); }});
}

// Falls back to position 0 when no option is checked.
int Optimierungsseite::schienenort() const {
    for (int i = 0; i < 3; ++i)
        if (SchienenortOption[i]->isChecked()) return i;
    return 0;
}

// The offset that goes with crane type and rail position. The test for rule files and the start of
// a case both take it from here, so they refer to the same position.
int16_t Optimierungsseite::versatz() const {
    return project::schienenversatz(z_.krantyp, schienenort());
}

namespace {

// Codes offered at rail position 0, 1 and 2.
bool amschienenort(int schienenort, int code) {
    if (schienenort == 1) return core::gleichstegband(code);
    if (schienenort == 2) return core::hProfilObergurt(code);
    return core::grundkastenband(code);
}

}  // namespace

// Puts the list back on the remembered form without the change counting as a choice, which would
// open that form's rules. If the form is no longer offered, findText() gives -1 and the list shows
// no selection.
void Optimierungsseite::regelformzurück() {
    const QSignalBlocker sperre(Querschnitt_Regeln);
    Querschnitt_Regeln->setCurrentIndex(Querschnitt_Regeln->findText(qs(regelformtext)));
}

void Optimierungsseite::SchienenortOption_Click(int i) {
    // The rule set on the page keeps its rail position.
    if (!schienenortwechsel([](int code) {
            // Turns a form code back into the rail option it belongs to. The tests build on each
            // other: the second is reached only by codes that failed the first, and what remains
            // belongs to option 2.
            return core::bisZweistegkästen(code) ? 0 : core::vorWalzprofilen(code) ? 1 : 2;
        }))
        return;
    // The rule frame reads the rail position in its checks, so it has to follow the option. It is
    // closed because its form may not be offered at the new position.
    regeln_->schienenort = i;
    regeln_->schließen();
    QComboBox* querschnitt = f_.querschnittsseite().Querschnitt;
    // The section page and the rule list offer the same forms and are refilled together. Signals
    // are blocked so that emptying a list is not taken for a choice.
    for (QComboBox* l : {Querschnitt_Regeln, querschnitt}) {
        const QSignalBlocker sperre(l);
        l->clear();
    }
    project::formenlesen({querschnitt, Querschnitt_Regeln},
                         z_.pathtext / ("Combo." + z_.oberflächensprache),
                         [i](int c) { return amschienenort(i, c); });
    // Qt selects the first entry by itself when an empty combo box is filled, so the selection is
    // removed again before the remembered form is restored.
    for (QComboBox* l : {Querschnitt_Regeln, querschnitt}) {
        const QSignalBlocker sperre(l);
        l->setCurrentIndex(-1);
    }
    regelformzurück();
    optimierungslistefüllen();
}

void Optimierungsseite::Querschnitt_Regeln_Click() {
    // The changed rule set stays; the list shows its form again.
    if (!formwechsel(InfoCommand13, regeln_->qtyp.wert())) return;
    const auto code = static_cast<int16_t>(Querschnitt_Regeln->currentData().toInt());
    // The window and the rule frame each keep a form code; both are set here so that they agree.
    f_.qtyp = code;
    regeln_->formwählen(code);
}

void Optimierungsseite::Regelspeichercommand_Click() {
    // A refused save leaves the frame, the list and the buttons as they are, so the entries can be
    // corrected.
    if (!regeln_->speichern()) return;
    regelformzurück();
    optimierungslistefüllen();
    InfoCommand13->show();
    OpStart->show();
}

void Optimierungsseite::Regellöschencommand_Click() {
    regeln_->verwerfen();
    regelformzurück();
    optimierungslistefüllen();
    InfoCommand13->show();
}

// ------------------------------------------------------------------------------- entry

void Optimierungsseite::optimierungstart(int16_t schienenortwahl) {
    // The folders are known once the project is open; a case left running keeps its object.
    if (!lauf().läuft()) laufanlegen();
    // Must come before the lists are loaded, since until now the rule frame has only the empty
    // project from the constructor.
    regeln_->projektsetzen(regelprojekt());
    if (!listengeladen) {
        if (regeleditor.listenladen) regeleditor.listenladen();
        listengeladen = true;
    }
    for (QRadioButton* o : SchienenortOption) o->show();
    const fs::path combo = z_.pathtext / ("Combo." + z_.oberflächensprache);
    if (core::mitHängekatze(kranform(z_))) {
        for (QRadioButton* o : SchienenortOption) o->hide();
        f_.db.pathdbregeln = f_.db.pathdbregelnHK;
        // The rule database has just been switched, and regelprojekt() picks up its path at the
        // time of the call, so the project is handed over a second time.
        regeln_->projektsetzen(regelprojekt());
        // Clearing the list loses the selection, so the text is kept and looked up again among the
        // new entries. If it is not among them, nothing is selected.
        const QString text = Querschnitt_Regeln->currentText();
        {
            const QSignalBlocker sperre(Querschnitt_Regeln);
            Querschnitt_Regeln->clear();
        }
        // Without the file of forms there is nothing to offer: the message appears and the frames
        // below are not shown.
        if (!project::formenlesen({Querschnitt_Regeln}, combo,
                                  [](int c) { return core::untergurtkastenOderKeiner(c); })) {
            platform::dialogs().msgBox("File " + combo.string() + " fehlt/missing!",
                                       platform::vbCritical);
            return;
        }
        const QSignalBlocker sperre(Querschnitt_Regeln);
        Querschnitt_Regeln->setCurrentIndex(Querschnitt_Regeln->findText(text));
    } else if (Querschnitt_Regeln->count() == 0) {
        // The forms of rail option 0, as the main window sets them at its start.
        project::formenlesen({Querschnitt_Regeln}, combo,
                             [](int c) { return amschienenort(0, c); });
        {
            const QSignalBlocker sperre(Querschnitt_Regeln);
            Querschnitt_Regeln->setCurrentIndex(-1);
        }
        // Blocked because checking the option would otherwise run its click handler and refill the
        // lists that were just read.
        const QSignalBlocker sperre(SchienenortOption[0]);
        SchienenortOption[0]->setChecked(true);
        regeln_->schienenort = 0;
    }
    // With incomplete data the entry ends here, before the frames are shown.
    if (!datenvollständig()) return;
    z_.change = false;
    f_.findControl("Prinzip1")->raise();
    Querschnitt_Regeln->show();
    InfoCommand13->show();
    // A value outside 0 to 2, such as -1, keeps the present position, and an option already
    // checked is not set again, which spares refilling the lists.
    if (!core::mitHängekatze(kranform(z_)) && schienenortwahl >= 0 && schienenortwahl <= 2 &&
        !SchienenortOption[schienenortwahl]->isChecked())
        SchienenortOption[schienenortwahl]->setChecked(true);  // its Click refills the forms
    optimierungslistefüllen();
    Frame_optimierung->show();
    Frame_optimierung1->show();
    Frame_optimierung->raise();
    if (regeln_->offen()) f_.findControl("Prinzip1")->show();
    // This text is what regelformzurück() returns to after saving or discarding rules or changing
    // the rail position.
    regelformtext = st(Querschnitt_Regeln->currentText());
    // The next press of the start button therefore begins a new run with case 1.
    optimierungsfall = 0;
}

// ------------------------------------------------------------------------------- leave

bool Optimierungsseite::verlassen() { return optimierungende(); }

// Returns false only when the page must stay open, which is the case for an open rule set with
// changes. A visible progress bar leads to a question first; answering no does not keep the user
// on the page, and the steps below follow either way.
bool Optimierungsseite::optimierungende() {
    f_.findControl("Prinzip1")->hide();
    if (!Progressbar4->isHidden()) {
        if (f_.emsgbox(common::messagetextlesen(laufverlassen), 2) == platform::vbYes) {
            // Has to be read before the timer is stopped, as a stopped timer is never active. The
            // case is ended only if the page was still watching it.
            const bool beobachtet = progressTimer1->isActive();
            progressTimer1->stop();
            seiteschliessen();
            if (beobachtet) lauf().beenden();
        }
    }
    const bool editor = regeleditor.offen && regeleditor.offen();
    if (!editor) {
        // Unwatched from here; the case's process object stays, so a new start or closing
        // the window still ends it.
        progressTimer1->stop();
    } else if (z_.change) {
        common::messageausgeben(regelnoffen);
        Regelspeichercommand->setFocus();
        return false;
    }
    seiteschliessen();
    return true;
}

// ------------------------------------------------------------------------------- runs

bool Optimierungsseite::auftragswertespeichern() {
    Auftragsprojekt p;
    p.pathakt = z_.pathakt;
    p.krantyp = kranform(z_);
    p.V2025 = z_.V2025;
    p.bearbeiter = z_.bearbeiter;  // the user logged in, not the editor of the girder on show
    p.datum = common::heute();
    // The structure data is refreshed first, so that the weld details are read on the basis of the
    // present state.
    p.nahtdaten = [this] {
        f_.tragwerksdatenauffrischen();
        return f_.ermüdungsnahtdatenlesen();
    };
    p.katzradnachweise = [this](const Auftragsdaten& d) {
        return ermuedung::katzradnachweise(z_.pathakt, f_.db, f_.pathdbmaterial, kranform(z_),
                                           raddaten(d));
    };
    const Auftragssammlung s = auftragswertesammeln(p, f_.db);
    // The weld details read on the way showed their file's editor and date: the run is today's,
    // by the user logged in.
    f_.kopfheute();
    const fs::path datei = z_.pathopt / "auftragswerte0.dat";
    // When the values cannot be gathered, an order file from an earlier run is removed, because
    // OpStart_Click() takes the presence of this file as permission to start a case. The error
    // code overload keeps a failed removal from throwing.
    if (!s.daten) {
        std::error_code ec;
        fs::remove(datei, ec);
        // Only incomplete data is reported here, with the caption of the button concerned; for the
        // other reasons this method just returns false.
        if (s.meldung == unvollständig)
            common::messagemittextausgeben(unvollständig, st(f_.tastenreihe(2)->text()));
        return false;
    }
    switch (auftragswerteschreiben(datei, *s.daten)) {
        case Auftragsfehler::keiner:
            return true;
        case Auftragsfehler::spannweite:
            common::messageausgeben(spannweitefehlt);
            break;
        case Auftragsfehler::radlasten:
            common::messageausgeben(radlastenfehlen);
            break;
        case Auftragsfehler::puffer:
            common::messageausgeben(pufferfehlt);
            break;
        case Auftragsfehler::nichtendlich:
            common::messageausgeben(nichtberechenbar);
            break;
        case Auftragsfehler::schreibfehler:
            common::messagemittextausgeben(auftragschreibfehler, datei.string());
            break;
    }
    return false;
}

// One button serves two purposes: with optimierungsfall at 0 it prepares a new run, otherwise it
// moves on to the next case. Each early exit of the preparation sets the case back to 0, so that
// the next press prepares everything again.
void Optimierungsseite::OpStart_Click() {
    if (!startbereit()) return;
    if (optimierungsfall != 0) {
        ++optimierungsfall;
    } else {
        // A new run: whatever an earlier start left running goes.
        laufanlegen();
        optimierungsfall = 1;
        Progressbar4->resize(1, Progressbar4->height());
        // Comes before the rules are saved, so that missing crane data stops the run while the
        // rule set is still open for editing.
        if (!auftragswertespeichern()) {
            optimierungsfall = 0;
            return;
        }
        // An open rule set is saved first, so that the run uses what is on the page. If it is
        // refused, the change flag is set again and the editor stays open.
        if (regeleditor.offen && regeleditor.offen()) {
            const auto regelcode = static_cast<int16_t>(Querschnitt_Regeln->currentData().toInt());
            f_.qtyp = regelcode;
            if (!regeleditor.speichern || !regeleditor.speichern(regelcode)) {
                z_.change = true;
                optimierungsfall = 0;
                return;
            }
            if (regeleditor.schliessen) regeleditor.schliessen();
            Regellöschencommand->hide();
            Regelspeichercommand->hide();
            const QSignalBlocker sperre(Querschnitt_Regeln);
            Querschnitt_Regeln->setCurrentIndex(Querschnitt_Regeln->findText(qs(regelformtext)));
            InfoCommand13->hide();
            Optimierungsliste->hide();
        }
        z_.change = false;
        // The run needs a rule file for the present rail position. The choices are hidden and the
        // progress frame is shown only after this test, so without a file the user can still
        // choose a form.
        if (!project::regeldateienda(z_.pathopt, versatz())) {
            optimierungsfall = 0;
            common::messageausgeben(keineregeldatei);
            z_.change = false;
            return;
        }
        Querschnitt_Regeln->hide();
        for (QRadioButton* o : SchienenortOption) o->hide();
        InfoCommand13->hide();
        Optimierungsliste->hide();
        Frame_Optimierung2->show();
        Frame_Optimierung2->raise();
        Frame_optimierung1->hide();
    }
    std::error_code ec;
    // This test holds for later cases too, which do not write the order file again.
    if (!fs::is_regular_file(z_.pathopt / "auftragswerte0.dat", ec)) return;
    const bool erster = optimierungsfall == 1;
    // The run may settle on another case than the one asked for, so its number is taken back: if 4
    // was asked for and the run reports 6, the next press asks for 7.
    if (fallstarten(versatz(), optimierungsfall, erster) ==
        project::Optimierungslauf::Start::gestartet)
        optimierungsfall = static_cast<int16_t>(lauf().fall());
}

fs::path Optimierungsseite::ergebnisdatei(int code) {
    return z_.pathopt / ("Girder" + std::to_string(code) + ".dat");
}

fs::path Optimierungsseite::werkstoffdaten() const { return f_.pathdbmaterial / "Werkstoffdaten"; }

// The name needs two steps, as the girder file is read by form code and the code stands in its
// head. The sign is dropped, so -12 is read as form 12. If the head, the code or the girder cannot
// be read, the name is empty.
std::string Optimierungsseite::trägername() const {
    const fs::path girder = project::girderpfad(z_.pathakt);
    const auto kopf = core::girderkopflesen(girder);
    const auto q = kopf && kopf->code ? core::fieldInt16(*kopf->code) : std::nullopt;
    if (!q) return {};
    const auto t = trägerdateilesen(girder, static_cast<int16_t>(std::abs(*q)), 1);
    return t ? t->trägername : std::string();
}

void Optimierungsseite::übernommen(const std::string& vorigername) {
    // Entry 5 is set before the girder is written and put back to 0 if that fails; in that case
    // the refreshes below are left out as well.
    f_.fertigvektorout(5, -1);
    f_.fertigvektorout(6, 0);
    f_.querschnittsseite().schieneinnen = true;
    // The optimiser's sheet is its own kernel's: the girder holds what the engine gives.
    if (!f_.querschnittsseite().übernahmeschreiben(vorigername)) return f_.fertigvektorout(5, 0);
    // What follows the girder is computed for the one taken over at once, as the output tab
    // does: the stress-history parameters and the crane wheels' sc, so that every page and file
    // read after the take-over holds them.
    f_.tragwerksdatenauffrischen();
    // Follows the refresh of the structure data, so that the wheel values are worked out with the
    // girder just taken over.
    f_.räderseite().kranradauffrischen();
}

// Starts again at the rail position in use. With an underslung trolley there is no such choice, so
// 0 is passed.
void Optimierungsseite::neueoptimierung() {
    optimierungstart(core::mitHängekatze(kranform(z_)) ? 0 : static_cast<int16_t>(schienenort()));
}

// Shows one result file in the test view. A file that cannot be read ends the method before any
// output has begun, so ausgabestart() and ausgabeende() always run as a pair.
void Optimierungsseite::ansichtzeigen(int code) {
    const fs::path datei = z_.pathopt / ("Girder" + std::to_string(code) + ".dat");
    const auto g = ergebnisdateilesen(datei);
    if (!g) return common::messagemittextausgeben(ergebnisfehlt, datei.string());
    f_.qtyp = g->code;
    // Forms with an H-profile top flange also need their five profile values in the fields of the
    // section page before the view is drawn.
    if (core::hProfilObergurt(g->code))
        for (int i = 0; i < 5; ++i) f_.querschnittsseite().hwert[i]->setText(qs(g->hwert[i]));
    // The former state is kept and put back at the end, so a call made while the test view is
    // already on does not switch it off.
    const bool vorher = f_.testansicht;
    f_.testansicht = true;
    common::ausgabestart(2950, true, f_);
    f_.seitenzähler = 1;
    ergebnisansicht(*g, {z_.pathtext, z_.printersprache, z_.V2025, &f_, trägername()});
    common::ausgabeende(true);
    f_.testansicht = vorher;
}

}  // namespace torvel::duo
