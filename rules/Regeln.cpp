#include "rules/Regeln.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/DesktopStart.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/PathName.h"
#include "platform/Dialogs.h"
#include "platform/FieldColour.h"
#include "platform/FileLock.h"
#include "platform/Leftovers.h"
#include "platform/PictureBox.h"
#include "platform/Process.h"
#include "platform/Twips.h"
#include "rules/Ermuedung.h"
#include "rules/Regelfenster.h"

namespace torvel::rules {

namespace fs = std::filesystem;
using platform::ControlKind;

std::string text(const QWidget* feld) {
    if (const auto* box = qobject_cast<const QLineEdit*>(feld)) return box->text().toStdString();
    if (const auto* combo = qobject_cast<const QComboBox*>(feld))
        return combo->currentText().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(feld)) return label->text().toStdString();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(feld))
        return knopf->text().toStdString();
    return {};
}

void setzetext(QWidget* feld, const std::string& inhalt) {
    const QString t = QString::fromStdString(inhalt);
    if (auto* box = qobject_cast<QLineEdit*>(feld)) {
        box->setText(t);
    } else if (auto* combo = qobject_cast<QComboBox*>(feld)) {
        if (combo->isEditable()) {
            combo->setEditText(t);
        } else {
            combo->setCurrentIndex(combo->findText(t));
        }
    } else if (auto* label = qobject_cast<QLabel*>(feld)) {
        label->setText(t);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(feld)) {
        knopf->setText(t);
    }
}

std::vector<std::string> angekreuzt(const QListWidget* liste) {
    std::vector<std::string> namen;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            namen.push_back(liste->item(i)->text().toStdString());
    return namen;
}

void färben(QWidget* feld, bool gelb) {
    if (gelb)
        platform::setFieldColour(feld, platform::lightYellow);
    else
        platform::resetFieldColour(feld);
}

namespace {

constexpr int knopfbreite = 1600, knopfhöhe = 375;

}  // namespace

Regeln::Regeln() {
    setObjectName(QStringLiteral("Regeln"));
    setCaption("Regeln");
    setFormSize(13605, 11115);
    steuerelementeanlegen();
    querschnittsseiteanlegen();
    ermüdungsseiteanlegen();
}

Regeln::~Regeln() = default;

void Regeln::steuerelementeanlegen() {
    for (const auto& [index, caption, links] :
         {std::tuple{0, "Quer", 0}, std::tuple{4, "Ermüd", 1605}, std::tuple{9, "Save", 11760}}) {
        QWidget* taste = addControl({ControlKind::CommandButton, "tastenreihe", "", caption, links,
                                     0, knopfbreite, knopfhöhe, index});
        connectEvents(taste, {.click = [this, i = index] { tastenreihe_Click(i); }});
    }
    addControls({
        {ControlKind::Label, "tastedown", "", "tastedown", 0, 0, knopfbreite, knopfhöhe},
        {ControlKind::BorderlessFrame, "Frame_Bauform", "", "", 3400, 0, 7800, knopfhöhe},
        {ControlKind::Label, "Kranlabel", "Frame_Bauform", "Krantyp", 0, 60, 1200, 300},
        {ControlKind::OptionButton, "Kranoption1", "Frame_Bauform", "Eintr", 1300, 30, 1800, 300,
         1},
        {ControlKind::OptionButton, "Kranoption1", "Frame_Bauform", "Zweitr", 3300, 30, 1800, 300,
         2},
        {ControlKind::OptionButton, "Kranoption1", "Frame_Bauform", "Wkatz", 5300, 30, 1800, 300,
         3},
        {ControlKind::BorderlessFrame, "Übernahmeframe", "", "", 0, 10450, 13335, 600},
        {ControlKind::CommandButton, "Verwerfen", "Übernahmeframe", "Verwurf", 1200, 60, 2055, 495},
        {ControlKind::CommandButton, "Übernehmen", "Übernahmeframe", "Übernahme", 4500, 60, 3100,
         495},
        {ControlKind::Label, "Datum", "", "Date", 10000, 10480, 3300, 270},
        {ControlKind::Label, "namebearbeiter", "", "Bearbeiter", 10000, 10780, 3300, 270},
        {ControlKind::BorderlessFrame, "Querschnittsframe", "", "", 0, 480, 13335, 9900},
        {ControlKind::BorderlessFrame, "Frame_Ermüdung", "", "", 0, 480, 13335, 9900},
        {ControlKind::PictureBox, "Prinzip", "", "", 9500, 450, 3900, 3800},
    });
    tastedown = control<QLabel>("tastedown");
    tastedown->setStyleSheet(QStringLiteral("background-color: #FFFF80; border: 1px solid black;"));
    tastedown->setAlignment(Qt::AlignCenter);
    tastedown->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    Datum = control<QLabel>("Datum");
    namebearbeiter = control<QLabel>("namebearbeiter");
    Prinzip = control<platform::PictureBox>("Prinzip");
    for (const char* name :
         {"Frame_Bauform", "Übernahmeframe", "Querschnittsframe", "Frame_Ermüdung", "Prinzip"})
        findControl(name)->hide();
    for (int k = 1; k <= 3; ++k)
        connectEvents(Kranoption1(k), {.click = [this, k] { Kranoption1_Click(k); }});
    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
}

QPushButton* Regeln::tastenreihe(int index) const {
    return control<QPushButton>("tastenreihe", index);
}
QRadioButton* Regeln::Kranoption1(int k) const { return control<QRadioButton>("Kranoption1", k); }

bool Regeln::laden() {
    einleszustand = true;
    testansicht = true;
    breitbildanpassen();
    if (!ordnereinrichten()) {
        startfehler();
        return false;
    }
    // The user name names the work folder: it must be one folder inside the data folder.
    const std::optional<common::Handover> übergabe =
        common::übergabeannehmen(path0, common::Namensprüfung::benutzer);
    if (!übergabe) return false;
    Bearbeiter = übergabe->user;
    Oberflächensprache = übergabe->language;
    namebearbeiter->setText(QString::fromStdString(Bearbeiter));
    Datum->setText(QString::fromStdString(heute()));
    if (fs::exists(common::handoverPath(path0))) {
        startfehler();
        return false;
    }
    sprachdateienlesen();
    pathben = path0 / Bearbeiter;
    std::error_code fehler;
    if (benutzerordnersicher()) fs::create_directories(pathben, fehler);
    if (fehler) {
        startfehler();
        return false;
    }
    std::string startmeldung;
    materiallistenlesen(startmeldung);
    Querschnitt->setMaxVisibleItems(15 + 2);
    control<QComboBox>("nahtcombo")->setMaxVisibleItems(20 + 2);
    tastenindex = -1;
    common::janeintextelesen(*this);
    if (!startmeldung.empty()) platform::dialogs().msgBox(startmeldung);
    return regelordnersperren();
}

void Regeln::breitbildanpassen() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    breitbild = bildschirm && platform::pixelsToTwips(bildschirm->geometry().width()) >= 15360;
    if (!breitbild) return;
    common::verbreitere1600(this);
    setFormSize(formWidth() + 1600, formHeight());
    for (const char* name :
         {"Prinzip", "Syntaxframe", "Datum", "namebearbeiter", "Frame_Zusatzregeln"})
        common::verschiebe1600(findControl(name));
    common::verschiebe1600(tastenreihe(9));
    for (const char* name :
         {"Querschnittsframe", "QuRegelFrame1", "Frame_Ermüdung", "Übernahmeframe"})
        common::verbreitere1600(findControl(name));
}

bool Regeln::ordnereinrichten() {
    fs::path installation;
    common::datenpfadlesen(installation, path0);
    path00 = installation;
    pathtext = path0 / "TEXTE";
    pathdb = path0 / "DATENBANK";
    pathdbregelnET = pathdb / "RegelnET";
    pathdbregelnZT = pathdb / "RegelnZT";
    pathdbregelnWK = pathdb / "RegelnWK";
    pathdbmaterial = pathdb / "Material";
    pathdbregeln = pathdbregelnET;
    std::error_code fehler;
    for (const fs::path* ordner : {&path0, &pathtext, &pathdb, &pathdbregelnET, &pathdbregelnZT,
                                   &pathdbregelnWK, &pathdbmaterial}) {
        fs::create_directories(*ordner, fehler);
        if (fehler) return false;
    }
    return true;
}

void Regeln::sprachdateienlesen() {
    Printersprache = Oberflächensprache;
    common::sprachdateienlesen(this, pathtext, "Regeln", Oberflächensprache);
    // The empty section list shows the label's text in the chosen language.
    Querschnitt->setPlaceholderText(control<QLabel>("Quformlabel")->text());
}

bool Regeln::regelordnersperren() {
    for (auto [sperre, ordner] :
         {std::pair{&sperreET_, &pathdbregelnET}, std::pair{&sperreZT_, &pathdbregelnZT}}) {
        const fs::path pfad = *ordner / "handle.tmp";
        const bool vorhanden = fs::exists(pfad);
        *sperre = std::make_unique<platform::FileLock>(pfad);
        if ((*sperre)->tryLock()) {
            platform::removeAbandonedTemporaries(*ordner);
            continue;
        }
        if (!vorhanden) {
            startfehler();
            return false;
        }
        // Another editor holds the rules: back to the launcher, its lock stays.
        common::messagemittextausgeben(999, pfad.string());
        zumstarter();
        tastenindex = 9;
        unload();
        return false;
    }
    return true;
}

void Regeln::startfehler() {
    platform::dialogs().msgBox("Torvel läuft nur als/ runs only as System-Administrator !");
    tastenindex = 9;
    unload();
}

bool Regeln::benutzerordnersicher() const {
    return !Bearbeiter.empty() && core::isSinglePathComponent(Bearbeiter) &&
           pathben.parent_path() == path0;
}

void Regeln::zumstarter() {
    common::writeHandover(path0, {Bearbeiter, Oberflächensprache, std::nullopt},
                          common::UserCommas::Hidden);
    const fs::path exefiles = path00 / "exefiles";
    std::error_code fehler;
    fs::create_directories(exefiles, fehler);
    platform::Process hub;
    hub.start("TorvelHub", {}, exefiles.string(), platform::WindowMode::Normal);
}

void Regeln::meldung(int16_t nummer) { common::messageausgeben(nummer); }

void Regeln::meldungen(const std::vector<Meldung>& liste) {
    for (const Meldung& m : liste) {
        if (m.text) {
            common::messagemittextausgeben(m.nummer, *m.text);
        } else {
            common::messageausgeben(m.nummer);
        }
    }
}

void Regeln::fokus(QWidget* feld) {
    if (feld && feld->isVisible() && feld->isEnabled()) feld->setFocus();
}

void Regeln::optionenlöschen() {
    for (int k = 1; k <= 3; ++k) {
        QRadioButton* option = Kranoption1(k);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

Familie Regeln::familie() const {
    if (Kranoption1(2)->isChecked()) return Familie::Zweitr;
    if (Kranoption1(3)->isChecked()) return Familie::Wkatz;
    return Familie::Eintr;
}

bool Regeln::familiegewählt(Familie f) const {
    return Kranoption1(static_cast<int>(f))->isChecked();
}

void Regeln::tastenreihe_Click(int i) {
    if (tastenindex == 0) {
        if (!querschnittsseiteverlassen()) return;
    } else if (tastenindex == 4) {
        if (!ermüdungsseiteverlassen()) return;
    }
    if (tastenindex >= 0) tastenreihe(tastenindex)->show();
    QPushButton* knopf = tastenreihe(i);
    tastedown->setText(knopf->text());
    tastedown->setGeometry(knopf->geometry());
    tastedown->show();
    // Below the buttons, as a label lies below them: a button shown again is clicked, not the
    // marker.
    tastedown->lower();
    knopf->hide();
    tastenindex = static_cast<int16_t>(i);
    switch (i) {
        case 9:
            zumstarter();
            unload();
            return;
        case 0:
            findControl("Frame_Bauform")->show();
            querschnittsseitestart();
            return;
        case 4:
            findControl("Frame_Bauform")->show();
            ermüdungsseitestart();
            return;
        default:
            return;
    }
}

void Regeln::Kranoption1_Click(int k) {
    if (change) {
        meldung(9);
        fokus(Übernehmen);
        return;
    }
    const Familie f = static_cast<Familie>(k);
    pathdbregeln = f == Familie::Eintr    ? pathdbregelnET
                   : f == Familie::Zweitr ? pathdbregelnZT
                                          : pathdbregelnWK;
    if (tastenindex == 4) {
        ermüdungsseitefüllen();
    } else if (tastenindex == 0) {
        findControl("QuRegelFrame1")->hide();
        Prinzip->hide();
        projektname = "Regeln";
        querschnittslistefüllen(f);
    }
}

void Regeln::Übernehmen_Click() {
    if (tastenindex == 0) {
        regelsatzspeichern();
        if (!Prinzip->isHidden()) return;
    } else if (tastenindex == 4) {
        if (QLineEdit* abgewiesen = smfelder_.abgewiesen()) {
            färben(abgewiesen, true);
            return;
        }
        // An empty box would be stored as 0, which no stress history has.
        if (const std::string fehlt = smfelder_.fehlende(); !fehlt.empty()) {
            common::messagemittextausgeben(2, "\r\n" + fehlt);
            fokus(smfelder_.erstesfehlendes());
            return;
        }
        if (!control<QLineEdit>("Deltasigmawert")->text().isEmpty()) Ermüdungscommand2_Click(0);
        std::array<std::string, 3> sm;
        for (int i = 1; i <= 3; ++i) sm[i - 1] = SmWert(i)->text().toStdString();
        // A table that could not be written keeps the page open with its edits.
        if (!schreibeNahtdaten(nahtdatenpfad(pathdbregeln), Bearbeiter, heute(), ermüdungsspeicher,
                               sm)) {
            meldung(990);
            return;
        }
        findControl("Frame_Ermüdung")->hide();
        tastenreihe(4)->show();
        findControl("Frame_Bauform")->hide();
    }
    change = false;
    findControl("Übernahmeframe")->hide();
}

void Regeln::Verwerfen_Click() {
    if (tastenindex == 0) {
        querschnittsseiteverwerfen();
        querschnittsseiteverlassen();
        tastenreihe(0)->show();
    } else if (tastenindex == 4) {
        change = false;
        ermüdungsseiteverlassen();
        tastenreihe(4)->show();
    }
    change = false;
    for (const char* name : {"Frame_Ermüdung", "Frame_Bauform", "Übernahmeframe"})
        findControl(name)->hide();
}

int16_t Regeln::emsgbox(const std::string& frage, int16_t taste) {
    return common::emsgbox(*this, frage, taste);
}

void Regeln::leseASchiene(const std::string& schiene, Schienendaten& werte) {
    project::leseASchiene(pathtext, schiene, werte);
}

bool Regeln::queryUnload(int) {
    if (tastenindex == 9 || tastenindex == -1) return false;
    return emsgbox(common::messagetextlesen(1000), 2) != platform::vbYes;
}

void Regeln::formUnload(bool& cancel) {
    if (!einleszustand) {
        if (change && tastenindex >= 0 && tastenindex <= 8) {
            if (!common::änderungenverwerfen(*this, tastedown->text().toStdString())) {
                cancel = true;
                return;
            }
        }
        std::error_code fehler;
        if (benutzerordnersicher()) fs::remove_all(pathben, fehler);
    }
    if (sperreET_) sperreET_->release();
    if (sperreZT_) sperreZT_->release();
    if (common::vorschaufenster().geladen()) common::vorschaufenster().unload();
}

void Regeln::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        common::vorschaufenster().geladen())
        common::vorschaufenster().unload();
    platform::Form::changeEvent(event);
}

}  // namespace torvel::rules
