#include "project/pages/Projektfenster.h"

#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "common/DesktopStart.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/Testansicht.h"
#include "core/PathName.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/Leftovers.h"
#include "platform/Process.h"
#include "platform/Twips.h"
#include "project/files/Datensatzabgleich.h"
#include "project/pages/Berichtsdialog.h"
#include "project/pages/Basisdatenseite.h"
#include "project/pages/Antriebsseite.h"
#include "project/pages/Radfenster.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Seitenvariante.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

Projektfenster::Projektfenster(const Fensterform& form) : form_(form) {
    setObjectName(QString::fromUtf8(form_.name));
    setCaption(form_.name);
    setFormSize(13605, 10500);
    QFont schrift = font();
    schrift.setPointSizeF(8.25);
    setFont(schrift);
}

Projektfenster::~Projektfenster() = default;

void Projektfenster::steuerelementeanlegen(
    std::function<void(int16_t)> infoklick,
    std::initializer_list<platform::ControlSpec> übernahmezeile) {
    reihe_ = std::make_unique<Tastenreihe>(
        *this, form_.tasten,
        [this](int16_t i) {
            if (!anseitenfenster(z.tastenindex, i, form0_.get(), form3_.get(), radseite(),
                                 berichtsseite()))
                tastenreihe_Click(i);
        },
        std::move(infoklick));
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
    });
    for (const platform::ControlSpec& steuerelement : übernahmezeile) addControl(steuerelement);
    addControls({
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

QPushButton* Projektfenster::tastenreihe(int index) const { return reihe_->taste(index); }
QPushButton* Projektfenster::InfoCommand(int index) const { return reihe_->info(index); }
QRadioButton* Projektfenster::Normversion(int index) const {
    return control<QRadioButton>("Normversion", index);
}

Rahmenseite* Projektfenster::seite(int16_t tab) const {
    const auto gefunden = seiten_.find(tab);
    return gefunden == seiten_.end() ? nullptr : gefunden->second;
}

// ------------------------------------------------------------------------------- start

bool Projektfenster::laden() {
    z.bearbeiter = form_.bearbeiter;
    z.oberflächensprache = "D";
    z.einleszustand = true;
    testansicht = true;
    z.noentry = z.change = false;
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    fensterbreiteanpassen(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    common::datenpfadlesen(z.path00, z.path0);
    if (form_.ordnervorübergabe) ordnereinrichten();
    z.tastenindex = -1;
    // Without a usable hand-over no user or project folder is made.
    if (!übergabelesen()) return false;
    if (!form_.ordnervorübergabe) ordnereinrichten();
    kopfheute();
    z.pathben = z.path0 / z.bearbeiter;
    common::wechsleordner(z.pathben, true);
    // Picture files of printouts go to a folder private to this run.
    z.TMPPATH = TMPPATH = common::temporärordner();
    sprachdateienlesen();
    setCaption(caption() + "  " + z.projektname);
    z.pathakt = z.pathpj / z.projektname;
    z.pathopt = z.pathakt / "optimierung";
    common::wechsleordner(z.pathakt, true);
    // Nothing of the project is written before its lock is held.
    if (!projektsperren()) return false;
    common::wechsleordner(z.pathopt, true);
    projektname = z.projektname;
    startbasisdatenlesen();
    fertiglesen();
    // Choosing the 2025 edition runs its click, which stores entry 10 (a new project gets
    // its status file here).
    if (z.V2025) Normversion(0)->setChecked(true);
    if (!startdatenabgleichen()) return false;
    randoben = 10;
    seitenzahl = 0;
    common::janeintextelesen(*this);
    return true;
}

bool Projektfenster::übergabelesen() {
    // User, language and project become parts of paths: each must be one component.
    const std::optional<common::Handover> übergabe =
        common::übergabeannehmen(z.path0, common::Namensprüfung::projekt);
    if (!übergabe) return false;
    z.bearbeiter = übergabe->user;
    z.oberflächensprache = übergabe->language;
    z.projektname = *übergabe->third;
    return true;
}

void Projektfenster::sprachdateienlesen() {
    z.printersprache = z.oberflächensprache;
    common::sprachdateienlesen(this, z.pathtext, form_.name, z.oberflächensprache);
    common::combodateiverlangen(z.pathtext, z.oberflächensprache);
}

void Projektfenster::fertiglesen() {
    z.V2025 = true;
    const auto gelesen = project::fertiglesen(z.pathakt / "fertig", fertiganzahl, form_.fertigform);
    if (!gelesen) return;
    // Entries a short or damaged file does not hold count as False; a file without entry 10
    // was written before the 2025 edition could be chosen: the older edition.
    std::fill(fertigvektor.begin(), fertigvektor.end(), false);
    std::copy(gelesen->begin(), gelesen->end(), fertigvektor.begin());
    z.V2025 = fertigvektor[10];
}

bool Projektfenster::projektsperren() {
    const fs::path datei = z.pathakt / "handle.tmp";
    sperre_ = std::make_unique<platform::FileLock>(datei);
    if (sperre_->tryLock()) {
        platform::removeAbandonedTemporaries(z.pathakt);
        return true;
    }
    // Held by another instance, or not creatable: that lock stays as it is and this run goes
    // back. A folder this user cannot write is said as such.
    const bool ordnergesperrt =
        !sperre_->heldByAnother() && ::access(z.pathakt.c_str(), W_OK | X_OK) != 0;
    sperre_.reset();
    beendet_ = true;
    if (ordnergesperrt)
        common::messagemittextausgeben(998, z.pathakt.string());
    else
        common::messagemittextausgeben(999, datei.string());
    inispeichern1(0);
    zumstarter();
    unload();
    return false;
}

void Projektfenster::inispeichern1(int16_t fall) {
    common::Handover h{z.bearbeiter, z.oberflächensprache, std::nullopt};
    if (fall == 1) h.third = z.projektname;
    if (!common::writeHandover(z.path0, h, common::UserCommas::Hidden))
        schreibfehler(common::handoverPath(z.path0));
}

void Projektfenster::zumstarter() { common::starterstarten(z.path00); }

void Projektfenster::speichernundende() {
    inispeichern1(0);
    zumstarter();
    unload();
}

bool Projektfenster::abgleichmelden(const Abgleichbericht& bericht) {
    for (const fs::path& datei : bericht.unlesbar)
        common::messagemittextausgeben(995, datei.string());
    if (bericht.ende.stand == Abgleich::fehler)
        common::messagemittextausgeben(993, bericht.ende.datei.string());
    return bericht.ende.stand != Abgleich::fehlt;
}

void Projektfenster::schreibfehler(const fs::path& datei) {
    common::messagemittextausgeben(102, datei.string());
}

int16_t Projektfenster::emsgbox(const std::string& text, int16_t taste) {
    return common::emsgbox(*this, text, taste);
}

void Projektfenster::fensterbreiteanpassen(int bildschirmbreite) {
    if (bildschirmbreite < 15360 || breitbild) return;
    breitbild = true;
    setFormSize(formWidth() + 1600, formHeight());
    for (const char* name : form_.breitbild.verbreitern)
        if (QWidget* w = findControl(name)) common::verbreitere1600(w);
    std::vector<QWidget*> verschoben;
    for (const char* name : form_.breitbild.verschieben)
        if (QWidget* w = findControl(name)) {
            common::verschiebe1600(w);
            verschoben.push_back(w);
        }
    common::verschiebe1600(tastenreihe(9));
    for (const char* name : form_.breitbild.halbverschieben)
        if (QWidget* w = findControl(name)) common::verschiebe800(w);
    const auto rechtsvon = [&](QWidget* rahmen, int rand, int unten) {
        for (QWidget* w : rahmen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->x() >= rand && w->y() < unten &&
                std::find(verschoben.begin(), verschoben.end(), w) == verschoben.end())
                common::verschiebe1600(w);
    };
    // The additional rules and the rail stand right of the widened rule boxes, in the rule
    // frame itself: they move along.
    rechtsvon(findControl("Frame_QuRegel1"), platform::twipsToPixels(3500), INT_MAX);
    // The crane plan, moved 800, takes room of the column beside it, which moves on to the
    // frame's new right-hand part.
    if (QWidget* plan = findControl("Prinzip"))
        rechtsvon(plan->parentWidget(), plan->geometry().right() - platform::twipsToPixels(800),
                  plan->geometry().bottom());
}

// ------------------------------------------------------------------------------- end

void Projektfenster::programmende() {
    z.noentry = true;
    z.change = false;
    unload();
}

bool Projektfenster::seitenfensteränderungenaufgeben() {
    const auto geändert = [](const QWidget* seite, bool change) {
        return seite && !seite->isHidden() && change;
    };
    // An end that a page window asked for has had its answer there.
    if (z.noentry) return true;
    const int16_t tab = z.tastenindex;
    const Radfenster* räder = radseite();
    const bool offen = (tab == 0 && geändert(form0_.get(), form0_ && form0_->change)) ||
                       (tab == 11 && geändert(form3_.get(), form3_ && form3_->change)) ||
                       ((tab == 12 || tab == 13) && geändert(räder, räder && räder->change));
    if (!offen) return true;
    z.mausclick = false;
    return common::änderungenverwerfen(*this, tastedown->text().toStdString());
}

void Projektfenster::changeEvent(QEvent* event) {
    platform::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// The page window of the current tab comes back in front of the main window.
void Projektfenster::Form_Activate() {
    if (form_.vorschaubeiaktivierung && common::vorschaufenster().geladen())
        common::vorschaufenster().hide();
    QWidget* seite = nullptr;
    if (z.tastenindex == 0) seite = form0_.get();
    if (z.tastenindex == 11) seite = form3_.get();
    if (z.tastenindex == 12 || z.tastenindex == 13) seite = radseite();
    // A page already closed by its accept or discard stays closed.
    if (!seite || !seite->isVisible()) return;
    if (seite->isMinimized()) seite->showNormal();
    seite->raise();
    seite->activateWindow();
}

// ------------------------------------------------------------------------------- tab bar

// The leave step of the current page: a page of the main window with edits not yet accepted
// refuses with message 9 and the focus on its accept button.
bool Projektfenster::verlassen() {
    const int16_t tab = z.tastenindex;
    if (!rahmentab(tab)) return true;
    if (Rahmenseite* s = seite(tab)) return s->verlassen();
    if (z.change) {
        common::messageausgeben(9);
        Übernehmen->setFocus();
        return false;
    }
    Frame_Übernahme->hide();
    Ansichtstaste->hide();
    if (tab == 42 || tab == 41) tastenreihe(tab)->show();
    z.mausclick = false;
    z.einleszustand = false;
    return true;
}

void Projektfenster::tastenreihe_Click(int16_t indexclick) {
    if (!tastenreihe(indexclick)) return;
    Frame_Norm->hide();
    if (!verlassen()) return;
    if (!tasteoffen(indexclick)) return;
    reihe_->drücken(z, indexclick);
    betreten(indexclick);
    // A page fills its lists as it opens.
    platform::fitTexts(this);
    // "Save" has ended the window.
    if (z.tastenindex != 9) übernahmezeileheben(indexclick);
}

void Projektfenster::übernahmezeileheben(int16_t) { Frame_Übernahme->raise(); }

void Projektfenster::basisfensteröffnen(int16_t tab) {
    z.mausclick = false;
    z.einleszustand = true;
    z.change = z.noentry = false;
    if (tab == 0) {
        project::Form0& seite = seitenfenster(form0_, form_.variante);
        seite.Basisdatenstart();
        seite.show();
    } else {
        seitenfenster(form3_, form_.variante).show();
    }
}

void Projektfenster::rahmenseitestart(int16_t tab) {
    if (Rahmenseite* s = seite(tab)) return s->starten();
    // A page of a later part: the accept/discard row alone.
    z.mausclick = false;
    z.change = false;
    Frame_Übernahme->show();
}

void Projektfenster::Ansichtstaste_MouseUp() {
    if (Rahmenseite* s = seite(z.tastenindex)) s->ansicht();
}

void Projektfenster::druckertaste() {
    Übernehmen->setFocus();
    common::messageausgeben(62);
}

void Projektfenster::seiteabgeschlossen(int16_t tab) { reihe_->abschließen(tab); }

// ------------------------------------------------------------------------------- status

void Projektfenster::Normversion_Click(int16_t index) {
    z.V2025 = index == 0;
    fertigvektorout(10, index == 0 ? -1 : 0);
}

void Projektfenster::fertigvektorout(int16_t cindex, int16_t fall) {
    if (cindex < 0 || cindex >= fertiganzahl) return;
    const auto i = static_cast<std::size_t>(cindex);
    const bool vorher = fertigvektor[i];
    fertigvektor[i] = fall != 0;
    if (project::fertigschreiben(z.pathakt / "fertig", fertigvektor, form_.fertigform)) return;
    // The file keeps its old content: so does the entry.
    fertigvektor[i] = vorher;
    schreibfehler(z.pathakt / "fertig");
}

// ------------------------------------------------------------------------------- accept

void Projektfenster::Übernehmen_Click() {
    const int16_t tab = z.tastenindex;
    if (tab < 0) return;
    Rahmenseite* s = seite(tab);
    if (s ? !s->übernehmen() : !übernehmenohneseite(tab)) return;
    gemeinsamesende();
}

void Projektfenster::gemeinsamesende() {
    Frame_Übernahme->hide();
    z.change = false;
    const fs::path log = z.pathakt / (z.projektname + ".log");
    if (!project::protokollanhängen(log, tastenreihe(z.tastenindex)->text().toStdString(),
                                    z.bearbeiter, common::heute()))
        schreibfehler(log);
}

void Projektfenster::Verwerfen_Click() {
    const int16_t tab = z.tastenindex;
    if (tab < 0) return;
    if (Rahmenseite* s = seite(tab)) {
        if (s->teilverwerfen()) return;
        s->verwerfen();
    } else if (rahmentab(tab)) {
        tastenreihe(tab)->show();
    }
    tastedown->hide();
    Frame_Übernahme->hide();
    Ansichtstaste->hide();
    kopfheute();
    z.change = false;
}

void Projektfenster::kopfheute() {
    namebearbeiter->setText(QString::fromStdString(z.bearbeiter));
    Datum->setText(QString::fromStdString(common::datumanzeige(common::heute())));
}

}  // namespace torvel::project
