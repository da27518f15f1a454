#include "project/pages/Berichtsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/Eingabe.h"
#include "common/Infofenster.h"
#include "common/Fragefenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/Feldfolge.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/Screen.h"
#include "project/files/Projektstatus.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Berichtsinhalt.h"
#include "project/report/Kapitellauf.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {
constexpr int breiterBildschirm = 15360;
constexpr int enter = 13;
constexpr int pfeilrunter = 40;
// Title of the save chooser of a PDF output.
constexpr int16_t meldungPdfdatei = 36;
constexpr int kapitelzeile = 420;
}  // namespace

using platform::ControlKind;

Berichtsdialog::Berichtsdialog(Hauptfenster& haupt, const Ausgabeform& form)
    : rufendeform(haupt), rufformname(haupt.fenstername()), form_(form) {
    druckerbau = [](const std::string& name, const fs::path& pdf) {
        return std::make_unique<platform::PrinterOutput>(name, pdf.string());
    };
    setObjectName("Form1");
    setCaption("Projekt:");
    setFormSize(fensterbreite, fensterhöhe);
}

bool Berichtsdialog::box(int i) const {
    const QCheckBox* c = Ausgabencheck[static_cast<size_t>(i)];
    return c && c->isChecked();
}

void Berichtsdialog::berichtssteuerelementeanlegen() {
    tastenreiheanlegen(*this, rufendeform.tastenplätze(), 6);
    addControls({
        {ControlKind::BorderlessFrame, "Frame_Ausgaben", "", "", 750, 640, 12100, 9900},
        {ControlKind::Label, "ausgabenlabel", "Frame_Ausgaben", "Ausgaben auf", 240, 120, 2600, 330,
         0},
        {ControlKind::BorderlessFrame, "Ausdruckframe", "Frame_Ausgaben", "", 240, 480, 2600, 1200},
        {ControlKind::OptionButton, "ausdruckframeoption", "Ausdruckframe", "Bildschirm", 0, 0,
         2600, 375, 0},
        {ControlKind::OptionButton, "ausdruckframeoption", "Ausdruckframe", "Drucker", 0, 400, 2600,
         375, 1},
        {ControlKind::OptionButton, "ausdruckframeoption", "Ausdruckframe", "PDF", 0, 800, 2600,
         375, 2},
        {ControlKind::ComboBox, "Druckercombo", "Frame_Ausgaben", "druckercombo", 2900, 860, 4000,
         375},
        {ControlKind::Label, "Sprachlabel", "Frame_Ausgaben", "Sprache", 7400, 120, 3000, 330},
        {ControlKind::ComboBox, "Sprachcombo", "Frame_Ausgaben", "Sprachcombo", 7400, 480, 3000,
         375},
        {ControlKind::Label, "Logo", "Frame_Ausgaben", "Logo:", 7400, 1080, 900, 330, 0},
        {ControlKind::TextBox, "logoxy", "Frame_Ausgaben", "100", 8350, 1020, 800, 375, 0},
        {ControlKind::Label, "Logo", "Frame_Ausgaben", "x", 9220, 1080, 250, 330, 2},
        {ControlKind::TextBox, "logoxy", "Frame_Ausgaben", "14", 9500, 1020, 800, 375, 1},
        {ControlKind::Label, "Logo", "Frame_Ausgaben", "mm", 10380, 1080, 600, 330, 1},
        {ControlKind::Label, "logoname", "Frame_Ausgaben", "( .../Daten/Firmenlogo.*)", 7400, 1500,
         4600, 330},
    });
    // The chapter boxes: 0 to 6 in the first column, 7 to 14 in the second.
    for (const Kapitelkopf& k : kapitelköpfe()) {
        const int zeile = k.box <= 6 ? k.box : (k.box == 14 ? 6 : k.box - 7);
        const int x = k.box <= 6 ? 240 : 4800;
        addControl({ControlKind::CheckBox, "Ausgabencheck", "Frame_Ausgaben", k.caption, x,
                    2100 + zeile * kapitelzeile, k.box <= 6 ? 2500 : 3100, 375, k.box});
    }
    addControls({
        {ControlKind::CheckBox, "Ausgabencheck", "Frame_Ausgaben", "Alles wählen", 240,
         2100 + 7 * kapitelzeile + 120, 3300, 375, 15},
        {ControlKind::CheckBox, "Erstellercheck", "Frame_Ausgaben", "Ersteller", 3000, 2100, 1750,
         375},
        {ControlKind::Frame, "Statfest1", "Frame_Ausgaben", "", 8000, 2000, 3900, 600},
        {ControlKind::OptionButton, "StatischeFestigkeit", "Statfest1", "Nur  Max", 120, 180, 1800,
         375, 1},
        {ControlKind::OptionButton, "StatischeFestigkeit", "Statfest1", "All", 2000, 180, 1700, 375,
         0},
        {ControlKind::Frame, "Kt_frame", "Frame_Ausgaben", "", 8000, 3700, 3900, 900},
        {ControlKind::Label, "Ktlwahl", "Kt_frame", "Kopfträger", 120, 150, 3600, 330},
        {ControlKind::OptionButton, "Ktwahl", "Kt_frame", "Beide", 120, 480, 1150, 375, 0},
        {ControlKind::OptionButton, "Ktwahl", "Kt_frame", "Nur Kt. 1", 1300, 480, 1300, 375, 1},
        {ControlKind::OptionButton, "Ktwahl", "Kt_frame", "Nur Kt. 2", 2600, 480, 1300, 375, 2},
        {ControlKind::Frame, "Frame_ENStandards", "Frame_Ausgaben", "", 8000, 4700, 3900, 600},
        {ControlKind::OptionButton, "Option1", "Frame_ENStandards", "EN 15011", 120, 180, 1350, 375,
         0},
        {ControlKind::OptionButton, "Option1", "Frame_ENStandards", "EN 1991-3", 1450, 180, 1450,
         375, 1},
        {ControlKind::OptionButton, "Option1", "Frame_ENStandards", "All", 2950, 180, 900, 375, 2},
        {ControlKind::Label, "Seitenzahllabel", "Frame_Ausgaben", "Start Seitennummer", 240, 6100,
         2800, 330},
        {ControlKind::TextBox, "Seitenzahlstart", "Frame_Ausgaben", "1", 3100, 6040, 800, 375},
        {ControlKind::CommandButton, "Ausgabentaste", "Frame_Ausgaben", "Ausgeben", 4300, 6900,
         3200, 600},
        {ControlKind::TextBox, "Progressbar0", "Frame_Ausgaben", "", 240, 7900, 6100, 300},
        {ControlKind::TextBox, "Progressbar1", "Frame_Ausgaben", "", 240, 7900, 0, 300},
    });
    for (int i = 0; i < 2; ++i)
        StatischeFestigkeit[i] = control<QRadioButton>("StatischeFestigkeit", i);
    for (int i = 0; i < 3; ++i) Ktwahl[i] = control<QRadioButton>("Ktwahl", i);
    Ktwahl[0]->setChecked(true);
    control<QRadioButton>("Option1", 1)->setChecked(true);
    control<QRadioButton>("ausdruckframeoption", 0)->setChecked(true);
    control<QLabel>("tastedown")->setStyleSheet("background-color: #FFFF00;");
    for (const char* verborgen : {"Druckercombo", "Erstellercheck", "Progressbar0", "Progressbar1"})
        findControl(verborgen)->hide();
    findControl("ausdruckframeoption", 2)->hide();
    auto* balken = control<QLineEdit>("Progressbar1");
    balken->setReadOnly(true);
    balken->setStyleSheet("background-color: palette(highlight);");
    control<QLineEdit>("Progressbar0")->setReadOnly(true);
}

void Berichtsdialog::berichtladen() {
    bildschirmanpassen(fensterbreite, fensterhöhe);
    common::fortschrittsformsetzen(this);
    const Projektzustand& z = rufendeform.zustand();
    path0 = z.path0;
    pathtext = z.pathtext;
    if (auto* druck = dynamic_cast<common::Druckfenster*>(&rufendeform)) randoben = druck->randoben;
    projektname = z.projektname;
    noentry = z.noentry;
    testansicht = true;
    logoxylesen();
    for (QCheckBox* c : Ausgabencheck)
        if (c) c->setChecked(false);
    StatischeFestigkeit[1]->setChecked(true);
    sprachdateiensetzen();
    druckerlistefüllen();
}

void Berichtsdialog::Form_Load() {
    Berichtsgrundlage& b = grundlage();
    const Projektzustand& z = rufendeform.zustand();
    b.projekt = z;
    b.rufendeform = &rufendeform;
    b.krantyp = z.krantyp;
    berichtladen();
}

void Berichtsdialog::berichtvorbereiten() {
    Berichtsgrundlage& b = grundlage();
    b.logoxy = {st(logoxy[0]->text()), st(logoxy[1]->text())};
    b.projekt.printersprache = printersprache;
    b.projekt.pathtext = pathtext;
    b.infofenster = this;
}

void Berichtsdialog::wahllesen(Berichtswahl& w) const {
    for (size_t i = 0; i < w.box.size(); ++i) w.box[i] = box(static_cast<int>(i));
    w.box[15] = false;
    w.ersteller = Erstellercheck->isChecked() ? 1 : 0;
    for (int16_t i = 0; i < 3; ++i)
        if (Option1[static_cast<size_t>(i)]->isChecked()) w.option1 = i;
}

std::array<bool, 16> Berichtsdialog::gedrucktekapitel() {
    std::array<bool, 16> boxen{};
    for (size_t i = 0; i < boxen.size(); ++i) boxen[i] = grundlage().kapitelgedruckt[i] == -1;
    return boxen;
}

void Berichtsdialog::ausgabetastefreigeben() {
    Ausgabentaste->setEnabled(true);
    Ausgabentaste->setFocus();
}

void Berichtsdialog::fehlerzeigen() {
    Berichtsgrundlage& b = grundlage();
    if (!b.fehlervermerkt) return;
    const Fehlerübersicht ü = fehlerübersicht(b.fehlerliste);
    b.fehlervermerkt = false;
    common::msgbx(*this, ü.text, ü.zeilen);
}

void Berichtsdialog::Ausgabentaste_Click() {
    if (zahlfelder_.abgewiesen()) return;
    Ausgabentaste->setEnabled(false);
    drucksprachesetzen();
    berichtvorbereiten();
    const std::unique_ptr<Kapitellauf> lauf = laufanlegen(nullptr);
    lauf->vorbereiten();
    const auto weiter = [this](Laufgang g) {
        if (g == Laufgang::halt) ausgabetastefreigeben();
        return g == Laufgang::weiter;
    };
    if (!weiter(vordemdrucker(lauf->boxen()))) return;
    if (testansicht) {
        if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    } else if (!druckersetzen(0)) {
        // The PDF file was not chosen: no output.
        return ausgabetastefreigeben();
    }
    if (!weiter(nachdemdrucker(lauf->boxen()))) return;
    Progressbar1->resize(0, Progressbar1->height());
    progressbarfaktor = form_.balkenbreite / static_cast<float>(fortschrittsgewicht());
    Progressbar0->show();
    Progressbar1->show();
    seitenzahl = 0;
    seitenzähler = 0;
    const auto beginnen = [this] {
        common::ausgabestart(4200, testansicht, *this);
        if (testansicht) common::wechsleordner(grundlage().projekt.pathben, true);
    };
    if (form_.ausgabebeimerstenkapitel)
        lauf->ausgabebeginnen = beginnen;
    else
        beginnen();
    lauf->kapiteldrucken();
    Progressbar0->hide();
    Progressbar1->hide();
    if (verlassen() >= 0) {
        common::ausgabeende(testansicht);
        tastenreihe_Click(verlassen());
        return;
    }
    if (form_.ausgabebeimerstenkapitel) {
        fehlerzeigen();
        if (lauf->nichtsgedruckt()) {
            common::messageausgeben(meldungNichtsgedruckt);
            return ausgabetastefreigeben();
        }
    } else {
        if (lauf->nichtsgedruckt()) common::messageausgeben(meldungNichtsgedruckt);
        fehlerzeigen();
    }
    common::ausgabeende(testansicht);
    ausgabetastefreigeben();
    common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
    nachderausgabe();
}

void Berichtsdialog::druckertaste() {
    if (form_.druckwieausgabe)
        common::combodateisetzen(pathtext / ("Combo." + printersprache));
    else
        drucksprachesetzen();
    berichtvorbereiten();
    const std::array<bool, 16> boxen = gedrucktekapitel();
    // No output run yet: nothing to repeat.
    if (std::none_of(boxen.begin(), boxen.end(), [](bool b) { return b; })) return;
    // Checked before a printer document is opened, so a failure leaves no broken file.
    if (vordemdruckerlauf(boxen) != Laufgang::weiter) return;
    drucklauf([&] {
        const std::unique_ptr<Kapitellauf> lauf = laufanlegen(&boxen);
        if (!form_.druckwieausgabe) lauf->vorbereiten();
        lauf->kapiteldrucken();
    });
    if (verlassen() >= 0)
        tastenreihe_Click(verlassen());
    else if (form_.druckwieausgabe)
        common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
}

void Berichtsdialog::statusvektorlesen(const fs::path& pathakt, std::array<bool, 11>& status,
                                       bool wahrheit) {
    setCaption(st(rufendeform.fenster()->windowTitle()));
    if (const auto flags =
            fertiglesen(pathakt / "fertig", 11, wahrheit ? Fertigform::wahrheit : Fertigform::zahl))
        for (size_t i = 0; i < flags->size() && i < status.size(); ++i) status[i] = (*flags)[i];
}

void Berichtsdialog::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    Form_Activate();
}

void Berichtsdialog::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void Berichtsdialog::verbinden() {
    for (int i = 0; i < 3; ++i) {
        ausdruckframeoption[i] = control<QRadioButton>("ausdruckframeoption", i);
        Option1[i] = control<QRadioButton>("Option1", i);
        connectEvents(ausdruckframeoption[i],
                      {.click = [this, i] { ausdruckframeoption_Click(i); }});
        connectEvents(Option1[i], {.click = [this, i] { Option1_Click(i); }});
    }
    for (int i = 0; i < 16; ++i) {
        if (i == 13) continue;
        Ausgabencheck[i] = control<QCheckBox>("Ausgabencheck", i);
        connectEvents(Ausgabencheck[i], {.click = [this, i] { Ausgabencheck_Click(i); }});
    }
    for (int i = 0; i < 2; ++i) {
        logoxy[i] = control<QLineEdit>("logoxy", i);
        // A logo size is never negative.
        zahlfelder_.eintragen(logoxy[i], [](float mm) -> int16_t { return mm < 0 ? 2 : 0; });
        connectEvents(logoxy[i], {.gotFocus = [this, i] { logoxy_GotFocus(i); },
                                  .lostFocus = [this, i] { logoxy_LostFocus(i); },
                                  .keyPress = [this, i](int& k) { logoxy_KeyPress(i, k); },
                                  .keyUp = [this, i](int& k, int) { logoxy_KeyUp(i, k); }});
    }
    Druckercombo = control<QComboBox>("Druckercombo");
    Sprachcombo = control<QComboBox>("Sprachcombo");
    Erstellercheck = control<QCheckBox>("Erstellercheck");
    Seitenzahlstart = control<QLineEdit>("Seitenzahlstart");
    zahlfelder_.eintragen(Seitenzahlstart, [](float seite) -> int16_t {
        return seite >= 1 && seite == std::floor(seite) ? 0 : 2;
    });
    Ausgabentaste = control<QPushButton>("Ausgabentaste");
    Progressbar0 = control<QLineEdit>("Progressbar0");
    Progressbar1 = control<QLineEdit>("Progressbar1");
    connectEvents(Ausgabentaste, {.click = [this] { Ausgabentaste_Click(); }});
    connectEvents(Druckercombo, {.validate = [this](bool&) { Druckercombo_Validate(); }});
    connectEvents(Sprachcombo, {.click = [this] { Sprachcombo_Change(); },
                                .change = [this] { Sprachcombo_Change(); }});
    connectEvents(Seitenzahlstart, {.change = [this] { Seitenzahlstart_Change(); },
                                    .gotFocus = [this] { Seitenzahlstart_GotFocus(); },
                                    .lostFocus = [this] { Seitenzahlstart_LostFocus(); }});
    for (QWidget* w : findChildren<QPushButton*>()) {
        const QString n = w->objectName();
        if (!n.startsWith("tastenreihe(")) continue;
        const int index = n.mid(12, n.size() - 13).toInt();
        connectEvents(w, {.click = [this, index] { tastenreihe_Click(index); }});
    }
}

void Berichtsdialog::sprachdateiensetzen() {
    const Projektzustand& z = rufendeform.zustand();
    oberflächensprache = z.oberflächensprache;
    printersprache = oberflächensprache;
    seitentextesetzen(*this, rufendeform, "Form1");
    common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
    common::drucktextelesen(pathtext / (rufformname + "Printtxt." + printersprache));
    const fs::path sprachen = pathtext / "Sprachen";
    std::error_code fehler;
    if (fs::exists(sprachen, fehler)) {
        const QSignalBlocker still(Sprachcombo);
        Sprachcombo->clear();
        for (const std::string& eintrag :
             core::felderlesen(sprachen).value_or(std::vector<std::string>())) {
            Sprachcombo->addItem(qs(eintrag));
            if (eintrag.substr(0, 1) == printersprache)
                Sprachcombo->setCurrentIndex(Sprachcombo->count() - 1);
        }
    }
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
}

void Berichtsdialog::bildschirmanpassen(int breite, int höhe) {
    grossbild = 0;
    if (platform::screenWidthTwips() < breiterBildschirm) return;
    grossbild = 1;
    setFormSize(breite + 1600, höhe);
    if (QWidget* rahmen = findControl("Frame_Ausgaben")) common::verschiebe800(rahmen);
    if (QWidget* zurück = findControl("tastenreihe", 9)) common::verschiebe1600(zurück);
}

void Berichtsdialog::logoxylesen() {
    const fs::path datei = path0 / "logoxy";
    std::error_code fehler;
    if (!fs::exists(datei, fehler)) return;
    core::SeqReader leser(datei);
    std::string wert;
    for (QLineEdit* feld : logoxy)
        if (!leser.atEnd() && leser.readField(wert)) feld->setText(qs(wert));
}

void Berichtsdialog::logoxyschreiben() {
    core::SeqWriter schreiber(path0 / "logoxy");
    if (!schreiber.isOpen()) return;
    for (QLineEdit* feld : logoxy) {
        schreiber.field(st(feld->text()));
        schreiber.endRecord();
    }
    schreiber.close();
}

void Berichtsdialog::druckerlistefüllen() {
    standarddruckername = platform::defaultPrinterName();
    Druckercombo->clear();
    ausgabedruckernr = -1;
    Druckercombo->setEditText(qs(standarddruckername));
    standarddruckernr = 0;
    const std::vector<std::string> namen = platform::printerNames();
    for (size_t i = 0; i < namen.size(); ++i) {
        Druckercombo->addItem(qs(namen[i]));
        if (namen[i] == standarddruckername) standarddruckernr = static_cast<int16_t>(i);
        if (namen[i].find("PDF") != std::string::npos) {
            pdfdruckernr = static_cast<int16_t>(i);
            ausdruckframeoption[2]->show();
        }
    }
    Druckercombo->setEditText(qs(standarddruckername));
    ausgabedruckername = standarddruckername;
    ausgabedruckernr = standarddruckernr;
}

bool Berichtsdialog::druckersetzen(int16_t n) {
    if (ausgabedruckernr == -1) return true;
    if (n == 1) {
        common::druckersetzen(druckerbau(standarddruckername, {}));
        return true;
    }
    if (n != 0) return true;
    pdfdatei.clear();
    if (platform::isPdfPrinter(ausgabedruckername)) {
        std::string name = projektname.empty() ? std::string("Torvel") : projektname;
        for (char& c : name)
            if (c == '/') c = '_';
        const std::string gewählt = platform::dialogs().saveFileName(
            common::messagetextlesen(meldungPdfdatei),
            (rufendeform.zustand().pathben / (name + ".pdf")).string(), "PDF (*.pdf)");
        if (gewählt.empty()) return false;
        pdfdatei = gewählt;
    }
    common::druckersetzen(druckerbau(ausgabedruckername, pdfdatei));
    return true;
}

void Berichtsdialog::drucklauf(const std::function<void()>& kopie) {
    const bool vorher = testansicht;
    testansicht = false;
    for (int32_t k = 0; k < std::max<int32_t>(anzahldrucke1, 1); ++k) {
        seitenzahl = 0;
        seitenzähler = 0;
        common::ausgabestart(2950, false, *this);
        kopie();
        common::ausgabeende(false);
    }
    testansicht = vorher;
}

void Berichtsdialog::drucksprachesetzen() {
    const int gefunden = Sprachcombo->findText(Sprachcombo->currentText(), Qt::MatchExactly);
    if (gefunden >= 0 && !Sprachcombo->currentText().isEmpty()) {
        printersprache = st(Sprachcombo->currentText().left(1));
        rufendeform.zustand().printersprache = printersprache;
    } else if (Sprachcombo->count() > 0) {
        const QSignalBlocker still(Sprachcombo);
        Sprachcombo->setCurrentIndex(0);
        Sprachcombo->setEditText(Sprachcombo->itemText(0));
    }
    common::drucktextelesen(pathtext / (rufformname + "Printtxt." + printersprache));
    common::combodateisetzen(pathtext / ("Combo." + printersprache));
}

int16_t Berichtsdialog::emsgbox(const std::string& text, int16_t taste) {
    return common::emsgbox(*this, text, taste);
}

void Berichtsdialog::ausdruckframeoption_Click(int index) {
    if (noentry) {
        noentry = false;
        return;
    }
    drucksprachesetzen();
    switch (index) {
        case 1:
            Druckercombo->show();
            testansicht = false;
            ausgabedruckername = standarddruckername;
            ausgabedruckernr = standarddruckernr;
            Druckercombo->setEditText(qs(ausgabedruckername));
            break;
        case 0:
            Druckercombo->hide();
            testansicht = true;
            break;
        case 2:
            ausgabedruckernr = pdfdruckernr;
            if (pdfdruckernr >= 0) ausgabedruckername = st(Druckercombo->itemText(pdfdruckernr));
            Druckercombo->hide();
            testansicht = false;
            break;
    }
    noentry = false;
}

void Berichtsdialog::Druckercombo_Validate() {
    const int i = Druckercombo->findText(Druckercombo->currentText(),
                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        ausgabedruckernr = static_cast<int16_t>(i);
        ausgabedruckername = st(Druckercombo->currentText());
    } else {
        ausgabedruckernr = -1;
        Druckercombo->setEditText(qs(standarddruckername));
    }
}

void Berichtsdialog::Sprachcombo_Change() { drucksprachesetzen(); }

void Berichtsdialog::Ausgabencheck_Click(int index) {
    if (index == 0) {
        Erstellercheck->setVisible(box(0));
    } else if (index == 15) {
        const bool alle = box(15);
        for (int i = 0; i <= 14; ++i)
            if (Ausgabencheck[i]) Ausgabencheck[i]->setChecked(alle);
        Erstellercheck->setChecked(alle);
        Erstellercheck->setVisible(alle);
    }
}

void Berichtsdialog::Option1_Click(int) { Ausgabencheck[11]->setChecked(true); }

void Berichtsdialog::Seitenzahlstart_GotFocus() { färben(Seitenzahlstart, Eingabefarbe::gelb); }

void Berichtsdialog::Seitenzahlstart_Change() {
    // A 0 is a page number being begun; a fraction never is one.
    common::zahltippenprüfen(
        Seitenzahlstart, [](float seite) -> int16_t { return seite == std::floor(seite) ? 0 : 2; });
}

void Berichtsdialog::Seitenzahlstart_LostFocus() {
    // The numbering needs its start page: an empty box gets its own value back.
    if (Seitenzahlstart->text().isEmpty()) {
        common::messageausgeben(2);
        common::wertzurück(Seitenzahlstart);
        if (Seitenzahlstart->isVisible()) Seitenzahlstart->setFocus();
        return;
    }
    if (zahlfelder_.verlassen(Seitenzahlstart)) färben(Seitenzahlstart, Eingabefarbe::weiß);
}

void Berichtsdialog::logoxy_GotFocus(int index) { färben(logoxy[index], Eingabefarbe::fokus); }

void Berichtsdialog::logoxy_KeyPress(int, int& keyAscii) {
    if (keyAscii == enter) keyAscii = 0;
}

void Berichtsdialog::logoxy_KeyUp(int index, int& keyCode) {
    if (keyCode != enter && keyCode != pfeilrunter) return;
    if (index == 0)
        logoxy[1]->setFocus();
    else
        Seitenzahlstart->setFocus();
}

bool Berichtsdialog::logoxy_LostFocus(int index) {
    QLineEdit* feld = logoxy[index];
    const bool gut = zahlfelder_.verlassen(feld);
    if (gut) färben(feld, Eingabefarbe::weiß);
    return gut;
}

void Berichtsdialog::tastenreihe_Click(int index) {
    // The logo size is written as the boxes hold it: none may hold a text it refuses.
    if (zahlfelder_.abgewiesen()) return;
    logoxyschreiben();
    druckersetzen(1);
    noentry = true;
    rufendeform.tastenreihe_Click(static_cast<int16_t>(index));
    hide();
    unload();
}

bool Berichtsdialog::queryUnload(int) {
    if (noentry) return false;
    if (emsgbox(common::messagetextlesen(1000), 2) == platform::vbYes) {
        // The main window's own end: the project's lock and work folder.
        noentry = true;
        rufendeform.programmende();
        return false;
    }
    return true;
}

}  // namespace torvel::project
