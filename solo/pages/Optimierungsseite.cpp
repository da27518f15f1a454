/*
 * Drives the tab from entry to take-over: optimierungstart fills the form list by crane type,
 * strut flag and rail position, a click on a form opens the rule panel, and OpStart_Click runs the
 * optimiser case by case. The page reaches the panel through the regeleditor hooks once the
 * constructor has set them, and both share the flag z_.change, which marks unsaved rules.
 * optimierungsfall carries the run state: at 0 the next start prepares a new run, otherwise it
 * continues behind the last case. Rules must be on disk before the first case is searched. Results
 * are proved and viewed on copies, so the project's own girder changes with the take-over alone.
 */
#include "solo/pages/Optimierungsseite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <span>
#include <system_error>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "project/files/Regeldateien.h"
#include "project/pages/Seitenhilfen.h"
#include "solo/compute/Auftragswerte.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Ergebnisprobe.h"
#include "solo/pages/Querschnittsseite.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {

constexpr const char* FO = "Frame_optimierung";
constexpr int lh = 255;

// Messages of the page besides those of its base.
enum : int16_t {
    schreibfehler = 314,
    ordnerunlesbar = 319,
    hilfe = 331,
};

// The forms of an angle-trolley crane on entry: by the strut flag and, for fall 2, the rail
// over half the H-profile.
bool winkelkatzform(int fall, int strebe, core::Querschnittscode code) {
    // A strut flag of -1 (no trolley or no record) is not 0 and so takes the same branch as 1.
    if (fall == 2) return strebe == 0 ? core::winkelkatzHProfil(code) : core::hProfilObergurt(code);
    return strebe == 0 ? core::winkelkatzzweisteg(code) : core::zweistegkasten(code);
}

// The forms a click on a rail position offers.
bool schienenform(int index, int strebe, core::Querschnittscode code) {
    if (index == 1)
        return strebe != 0 ? core::zweistegkastenband(code) : core::winkelkatzzweisteg(code);
    // For rail position 2 a strut flag of -1 lets no form pass and the lists stay empty, whereas
    // position 1 treats -1 like 1.
    if (strebe == 0) return core::winkelkatzHProfil(code);
    return strebe == 1 && core::hProfilObergurt(code);
}

// The project folder set to another one for the length of a scope.
class Ordnerwechsel {
  public:
    Ordnerwechsel(fs::path& ordner, const fs::path& anderer) : ordner_(ordner), alt_(ordner) {
        ordner_ = anderer;
    }
    // Runs on every way out of the scope, so z_.pathakt names the project again even when the
    // drawing in between throws.
    ~Ordnerwechsel() { ordner_ = alt_; }
    Ordnerwechsel(const Ordnerwechsel&) = delete;
    Ordnerwechsel& operator=(const Ordnerwechsel&) = delete;

  private:
    fs::path& ordner_;
    // A copy and not a reference: ordner_ is overwritten in the constructor body, after this
    // member has taken the old path.
    const fs::path alt_;
};

}  // namespace

Optimierungsseite::Optimierungsseite(EProjekt& fenster)
    : Optimierungsseitenbasis(fenster, {.zeilen = 9}), f_(fenster) {
    // Must come before the rule panel is built, because the panel looks up the form list and the
    // save and discard buttons on the window by name.
    steuerelementeanlegen();
    laufanlegen(optimierungsvariante(z_.krantyp));
    // The crane type given here is a start value; optimierungstart hands over the real project on
    // each entry. With &z_.change the panel's edits raise the page's own flag, which
    // optimierungende asks before leaving.
    regeln_ = std::make_unique<Optimierungsregeln>(
        f_, "Regelrahmen", Regelprojekt{.krantyp = core::Krantyp::einträgerWinkelkatze},
        &z_.change);
    regeleditor.listenladen = [this] { regeln_->regellistenladen(); };
    regeleditor.offen = [this] { return regeln_->offen(); };
    regeleditor.formwählen = [this](int16_t code) { regeln_->formwählen(code); };
    regeleditor.speichern = [this](int16_t code) {
        // The panel names its files by its own qtyp, so the code of the page's open form is set
        // before saving.
        regeln_->qtyp = code;
        return regeln_->speichern();
    };
    regeleditor.verwerfen = [this] { regeln_->verwerfen(); };
    regeleditor.schliessen = [this] { regeln_->schließen(); };
}

Regelprojekt Optimierungsseite::regelprojekt() const {
    const auto basis = einträgerbasiswerte(z_.pathakt);
    // Without readable basic values the panel gets a span of 0.
    return project::regelprojekt(z_, f_.pathdbregeln, f_.pathdbmaterial,
                                 basis ? static_cast<float>(basis->span) : 0);
}

Optimierungsseite::~Optimierungsseite() = default;

void Optimierungsseite::steuerelementeanlegen() {
    using K = ControlKind;
    // Wide enough for the longest French form name.
    seiteanlegen(5800, {
                           {K::CommandButton, "InfoCommand", FO, "?", 6000, 120, 375, 375, 7},
                           {K::OptionButton, "SchienenortOption", FO, "Schiene über Steg", 6500,
                            120, 3400, lh, 1},
                           {K::OptionButton, "SchienenortOption", FO, "Schiene über 1/2 H-Profil",
                            6500, 420, 3400, lh, 2},
                       });
    InfoCommand7 = f_.control<QPushButton>("InfoCommand", 7);
    f_.connectEvents(InfoCommand7, {.click = [] { common::messageausgeben(hilfe); }});
    for (int i : {1, 2}) {
        SchienenortOption[i]->hide();
        f_.connectEvents(SchienenortOption[i],
                         {.click = [this, i] { SchienenortOption_Click(i); }});
    }
    SchienenortOption[1]->setChecked(true);
    laufrahmenanlegen();
    f_.connectEvents(Querschnitt_Regeln, {.click = [this] { Querschnitt_Regeln_Click(); }});
    f_.connectEvents(OpStart, {.click = [this] { OpStart_Click(); }});
    f_.connectEvents(Regelspeichercommand, {.click = [this] { Regelspeichercommand_Click(); }});
    f_.connectEvents(Regellöschencommand, {.click = [this] { Regellöschencommand_Click(); }});
}

int Optimierungsseite::schienenort() const { return SchienenortOption[2]->isChecked() ? 2 : 1; }

// An empty hook counts as a closed panel, so the page also works without a rule editor.
bool Optimierungsseite::paneloffen() const { return regeleditor.offen && regeleditor.offen(); }

int Optimierungsseite::strebe() const {
    Datenbankpfade db;
    db.pathdbwk = f_.pathdbwk;
    const auto stop = ersterpufferstop(db, f_.suchekatze());
    return stop ? stop->orientierung : -1;
}

void Optimierungsseite::prinzip(bool zeigen) {
    if (QWidget* p = f_.findControlIfAny("Prinzip1")) p->setVisible(zeigen);
}

// Leaves z_.change and the form list alone; callers clear the flag and reset the list where their
// case needs it.
void Optimierungsseite::panelschliessen() {
    if (regeleditor.schliessen) regeleditor.schliessen();
    Regellöschencommand->hide();
    Regelspeichercommand->hide();
    prinzip(false);
}

void Optimierungsseite::regellistezurück() {
    // Blocked so that going back to the prompt does not run Querschnitt_Regeln_Click.
    const QSignalBlocker sperre(Querschnitt_Regeln);
    Querschnitt_Regeln->setCurrentIndex(-1);
    Querschnitt_Regeln->setPlaceholderText(qs(regellistentext));
}

// The lists emptied, then the forms that pass.
void Optimierungsseite::formenfüllen(std::initializer_list<QComboBox*> listen,
                                     const std::function<bool(int)>& nimm) {
    for (QComboBox* liste : listen) {
        const QSignalBlocker sperre(liste);
        liste->clear();
    }
    project::formenlesen(listen, z_.pathtext / ("Combo." + z_.oberflächensprache), nimm);
    for (QComboBox* liste : listen) {
        // Qt selects the first entry when an empty combo box is filled. Setting -1 takes that
        // back, so no form seems chosen.
        const QSignalBlocker sperre(liste);
        liste->setCurrentIndex(-1);
    }
}

// ------------------------------------------------------------------------------- entry

void Optimierungsseite::optimierungstart(int16_t fall) {
    regeln_->projektsetzen(regelprojekt());
    // The folders are known once the project is open; a case left running keeps its object.
    if (!lauf().läuft()) laufanlegen(optimierungsvariante(z_.krantyp));
    // The lists are loaded once in the page's life, on the first entry and after projektsetzen has
    // given the panel its project.
    if (!listengeladen) {
        if (regeleditor.listenladen) regeleditor.listenladen();
        listengeladen = true;
    }
    // Entry from the tab puts an angle-trolley crane back to rail position 1. Falls 1 and 2 come
    // from neueoptimierung and keep the chosen position.
    if (fall == 0 && z_.krantyp == core::Krantyp::einträgerWinkelkatze &&
        !SchienenortOption[1]->isChecked()) {
        {
            // The signal is blocked because the handler is called directly below; otherwise it
            // could run twice.
            const QSignalBlocker sperre(SchienenortOption[1]);
            SchienenortOption[1]->setChecked(true);
        }
        SchienenortOption_Click(1);
    }
    z_.change = false;
    // With incomplete data the entry ends here: the form list is not refilled and optimierungsfall
    // keeps its value.
    if (!datenvollständig()) return;
    // Keeps the list's first prompt, which regellistezurück writes back later.
    if (regellistentext.empty()) regellistentext = st(Querschnitt_Regeln->placeholderText());
    const int s = z_.krantyp == core::Krantyp::einträgerWinkelkatze ? strebe() : 0;
    // Has to be read before formenfüllen, which empties the list and with it the current entry.
    const QVariant offeneform = Querschnitt_Regeln->currentData();
    if (z_.krantyp == core::Krantyp::einträgerWinkelkatze) {
        for (int i : {1, 2}) SchienenortOption[i]->show();
        const int art = fall == 2 ? 2 : 1;
        formenfüllen({Querschnitt_Regeln}, [&](int c) { return winkelkatzform(art, s, c); });
    } else {
        for (int i : {1, 2}) SchienenortOption[i]->hide();
        formenfüllen({Querschnitt_Regeln}, [](int c) { return core::untergurtkasten(c); });
    }
    // A panel left open keeps its form on the list.
    if (const int i = Querschnitt_Regeln->findData(offeneform); i >= 0 && paneloffen()) {
        // Without the block, selecting the entry would count as a click and lay out the open panel
        // anew over the user's inputs.
        const QSignalBlocker sperre(Querschnitt_Regeln);
        Querschnitt_Regeln->setCurrentIndex(i);
    } else {
        regellistezurück();
    }
    Querschnitt_Regeln->show();
    InfoCommand7->show();
    Frame_optimierung->show();
    Frame_optimierung1->show();
    Frame_optimierung->raise();
    prinzip(paneloffen());
    // The start button shows at once: a start with the panel open keeps its rules first, one
    // without any rule values says so.
    OpStart->show();
    // Makes the next OpStart_Click a first start with full preparation.
    optimierungsfall = 0;
    optimierungslistefüllen();
}

// ------------------------------------------------------------------------------- leave

bool Optimierungsseite::optimierungende() {
    // Asked only while a case is watched: after an abort or a finished run nothing runs.
    if (beobachtet() && f_.emsgbox(common::messagetextlesen(laufverlassen), 2) == platform::vbYes) {
        seiteschliessen();
        fensterschliessen();
    }
    // Runs after the question about a watched case, so a panel with changes can still hold the
    // page. The focus goes to the save button as the way out.
    if (paneloffen() && z_.change) {
        common::messageausgeben(regelnoffen);
        Regelspeichercommand->setFocus();
        return false;
    }
    // Unwatched from here; the run object stays, so a new start or closing the window still
    // ends an optimiser left running.
    progressTimer1->stop();
    seiteschliessen();
    prinzip(false);
    return true;
}

// ------------------------------------------------------------------------------- rail

void Optimierungsseite::SchienenortOption_Click(int index) {
    // The open rule set keeps its rail position.
    const auto ort = [](int code) {
        // Gives the rail position a code belongs to: 1 for forms with the rail over the web, 2 for
        // the rest. schienenortwechsel compares the open form with it, and on false the lists and
        // the panel stay as they are.
        return core::bisZweistegkästen(code) || core::winkelkatzzweisteg(code) ? 1 : 2;
    };
    if (!schienenortwechsel(ort)) return;
    panelschliessen();
    const int s = strebe();
    // The rule list and the cross-section page's list are filled with one filter, so both offer
    // the same forms after a change of position.
    formenfüllen({Querschnitt_Regeln, f_.querschnittsseite().Querschnitt},
                 [&](int c) { return schienenform(index, s, c); });
    regellistezurück();
    optimierungslistefüllen();
}

// ------------------------------------------------------------------------------- rules

void Optimierungsseite::Querschnitt_Regeln_Click() {
    // The open form stays on the list.
    if (!formwechsel(InfoCommand7, qtyp.wert())) return;
    // Index -1 is the prompt and not a form.
    if (Querschnitt_Regeln->currentIndex() < 0 || !regeleditor.formwählen) return;
    // The code travels as the entry's data, not as its position. It is kept in qtyp because
    // saving, discarding and the first start refer to the open form by it.
    qtyp = static_cast<int16_t>(Querschnitt_Regeln->currentData().toInt());
    regeleditor.formwählen(qtyp.wert());
    Regelspeichercommand->show();
    Regellöschencommand->show();
    // Cleared after the panel is filled, so that filling it does not count as an edit by the user.
    z_.change = false;
}

void Optimierungsseite::Regelspeichercommand_Click() {
    // A refused save returns before the flag and the panel are touched, so the inputs stay open
    // for correction.
    if (!regeleditor.speichern || !regeleditor.speichern(qtyp.wert())) return;
    z_.change = false;
    panelschliessen();
    regellistezurück();
    optimierungslistefüllen();
    OpStart->show();
}

void Optimierungsseite::Regellöschencommand_Click() {
    std::error_code ec;
    // Also deletes rule values saved earlier for this form, which is why the list of optimisable
    // forms is refilled below. A file that does not exist is no error, and ec keeps other failures
    // from throwing.
    fs::remove(project::regelwertepfad(z_.pathopt, static_cast<int16_t>(qtyp.wert())), ec);
    if (regeleditor.verwerfen) regeleditor.verwerfen();
    z_.change = false;
    panelschliessen();
    optimierungslistefüllen();
    regellistezurück();
}

// ------------------------------------------------------------------------------- runs

bool Optimierungsseite::auftragswerte() {
    std::error_code ec;
    // Without the hook the presence of the order file is enough; its content is not checked here.
    const bool geschrieben = auftragswertespeichern
                                 ? auftragswertespeichern()
                                 : fs::is_regular_file(z_.pathopt / "auftragswerte0.dat", ec);
    if (!geschrieben) common::messagemittextausgeben(unvollständig, st(f_.tastenreihe(3)->text()));
    return geschrieben;
}

// The steps depend on their order: folder check, new run object, order file, the panel's rules,
// then the search for a first case. Rules that exist only on the open panel must be written before
// nächsterfall looks through the folder, or their form would be missed. On false OpStart_Click
// sets optimierungsfall back to 0.
bool Optimierungsseite::erstenfallvorbereiten() {
    // The optimisers read the folder as one item: a comma or an over-long text would cut it.
    if (!übergabeordnerlesbar(z_.pathopt)) {
        common::messagemittextausgeben(ordnerunlesbar, z_.pathopt.string());
        return false;
    }
    // A new run: whatever an earlier start left running goes.
    laufanlegen(optimierungsvariante(z_.krantyp));
    optimierungsfall = 1;
    Progressbar4->resize(0, Progressbar4->height());
    if (!auftragswerte()) return false;
    if (paneloffen()) {
        // The open panel's form, whatever the cross-section page's list holds.
        if (!regeleditor.speichern || !regeleditor.speichern(qtyp.wert())) {
            // Raised again because OpStart_Click has cleared it: the refused inputs are still
            // unsaved, and leaving the tab must be held.
            z_.change = true;
            return false;
        }
        panelschliessen();
        regellistezurück();
    }
    z_.change = false;
    bereich_ =
        fallbereich(z_.krantyp, z_.krantyp == core::Krantyp::einträgerWinkelkatze ? strebe() : 0,
                    schienenort());
    // An empty bereich_ is tested first, since the search reads its offset and limits.
    if (!bereich_ || !project::nächsterfall(z_.pathopt, bereich_->versatz, bereich_->erster,
                                            bereich_->letzter)) {
        common::messageausgeben(keineregeldatei);
        return false;
    }
    // The selection gives way to the progress frame only after the last check.
    Querschnitt_Regeln->hide();
    InfoCommand7->hide();
    for (int i : {1, 2}) SchienenortOption[i]->hide();
    Optimierungsliste->hide();
    Frame_optimierung1->hide();
    Frame_Optimierung2->show();
    Frame_Optimierung2->raise();
    return true;
}

// Serves the button and, through nächsterfall(), the follow-up cases, so each call has to work out
// whether it is the first.
void Optimierungsseite::OpStart_Click() {
    z_.change = false;
    Optimierungsliste->hide();
    if (!startbereit()) return;
    const bool erster = optimierungsfall == 0;
    if (erster && !erstenfallvorbereiten()) {
        optimierungsfall = 0;
        return;
    }
    // A follow-up starts one behind the last case: after case 3 the search begins at 4 and ends at
    // bereich_->letzter. bereich_ was set by the first start and is kept for the whole run.
    const int ab = erster ? bereich_->erster : lauf().fall() + 1;
    const auto start = fallstarten(bereich_->versatz, ab, erster, bereich_->letzter);
    // A start that fails clears optimierungsfall only on the first case; a failed follow-up keeps
    // the code of the case before.
    if (start == project::Optimierungslauf::Start::gestartet)
        optimierungsfall = static_cast<int16_t>(lauf().code());
    else if (erster)
        optimierungsfall = 0;
}

bool Optimierungsseite::fallfolgt() { return solo::fallfolgt(z_.krantyp, lauf().code()); }

bool Optimierungsseite::lückenlos() const {
    return z_.krantyp == core::Krantyp::einträgerWinkelkatze;
}

fs::path Optimierungsseite::ergebnisdatei(int code) {
    // Without a result the path still gets a name for messages, for code 12 the file girder12 in
    // the optimisation folder.
    return solo::ergebnisdatei(z_.pathopt, code)
        .value_or(z_.pathopt / ("girder" + std::to_string(code)));
}

// Nullopt covers three outcomes: no result file, a passed proof and a proof that could not be set
// up. A text comes back only for a proof that ran and failed.
std::optional<std::string> Optimierungsseite::nichtbewiesen(int code) {
    // Without a result file there is nothing to prove; view and take-over name it.
    const auto ergebnis = solo::ergebnisdatei(z_.pathopt, code);
    if (!ergebnis) return std::nullopt;
    Ergebnisprobeauftrag a;
    statik::Statikauftrag& b = a.bericht;
    b.pathakt = z_.pathakt;
    b.pathtext = z_.pathtext;
    b.pathdbmaterial = z_.pathdb / "Material";
    b.db = f_.seitendatenbank();
    b.krantyp = z_.krantyp;
    b.v2025 = z_.V2025;
    b.heute = common::heute();
    b.listentext = common::combotextlesen;
    a.girderdatei = optimierungsvariante(z_.krantyp).girderdatei;
    a.werkstoffdaten = werkstoffdaten();
    a.arbeitsordner = common::temporärordner();
    switch (katzradbewiesen(a, *ergebnis)) {
        case Ergebnisprobe::bestanden:
            return std::nullopt;
        case Ergebnisprobe::ohneKopie:
            // Not proved, not failed: the result stays on offer.
            common::messagemittextausgeben(schreibfehler, a.arbeitsordner.string());
            return std::nullopt;
        case Ergebnisprobe::nichtbestanden:
            break;
    }
    // The failure list's entry of the report, in the page's language.
    const fs::path texte = z_.pathtext / ("EProjektPrinttxt." + z_.oberflächensprache);
    const auto text = [&](int16_t n) { return common::messagetextlesen(texte, n); };
    return text(478) + ": " + text(37) + "\n" + text(49);
}

void Optimierungsseite::ansichtzeigen(int code) {
    const auto ergebnis = solo::ergebnisdatei(z_.pathopt, code);
    if (!ergebnis)
        return common::messagemittextausgeben(ergebnisfehlt, ergebnisdatei(code).string());
    // Drawn from a copy of the project holding the result as its girder: the project's own
    // files are never written by a view.
    const Ergebniskopie kopie(z_.pathakt, *ergebnis, optimierungsvariante(z_.krantyp).girderdatei,
                              werkstoffdaten(), common::temporärordner());
    if (kopie.stand() == Ergebniskopie::Stand::ohneErgebnis)
        return common::messagemittextausgeben(ergebnisfehlt, ergebnis->string());
    if (kopie.stand() == Ergebniskopie::Stand::nichtgeschrieben)
        return common::messagemittextausgeben(schreibfehler, common::temporärordner().string());
    Querschnittsseite& q = f_.querschnittsseite();
    // Showing the result makes the cross-section page read another girder, so its own form code is
    // kept and put back at the end.
    const core::Querschnittscode qtypvorher = q.qtyp;
    // On the window's output, as every view of the window: the preview.
    f_.seitenzahl = 0;
    f_.seitenzähler = 0;
    common::ausgabestart(2950, f_.testansicht, f_);
    {
        // The inner scope ends the switch before the output is closed. kopie was declared outside
        // and lives longer, so z_.pathakt no longer points to the copy when kopie is destroyed.
        const Ordnerwechsel wechsel(z_.pathakt, kopie.ordner());
        q.querschnittsstart(1);
        q.gespeichertesblatt();
    }
    common::ausgabeende(f_.testansicht);
    q.qtyp = qtypvorher;
}

fs::path Optimierungsseite::werkstoffdaten() const { return f_.pathdbmaterial / "Werkstoffdaten"; }

std::string Optimierungsseite::trägername() const {
    Querschnittseingaben s;
    // Reads the stored girder into a throw-away set of inputs, so the page's values stay
    // untouched. The empty date affects only the contents returned, which are dropped.
    querschnittlesen(z_.pathakt / "Girder", s, {});
    return s.Trägername;
}

void Optimierungsseite::übernommen(const std::string& vorigername) {
    // Entry 5 is set before writing and taken back if the cross-section page cannot write the
    // girder.
    f_.fertigvektorout(5, 1);
    z_.change = false;
    // The optimiser's sheet is its own kernel's: the girder holds what the engine gives.
    if (!f_.querschnittsseite().übernahmeschreiben(vorigername)) f_.fertigvektorout(5, 0);
}

void Optimierungsseite::neueoptimierung() {
    if (z_.krantyp != core::Krantyp::einträgerWinkelkatze) return optimierungstart(0);
    for (int i : {1, 2})
        if (SchienenortOption[i]->isChecked()) {
            // Passing the position as the fall keeps optimierungstart from resetting it to 1, as
            // it does for fall 0.
            optimierungstart(static_cast<int16_t>(i));
            // The run has hidden both options. The chosen one is shown again even if
            // optimierungstart returned early.
            SchienenortOption[i]->show();
        }
}

}  // namespace torvel::solo
