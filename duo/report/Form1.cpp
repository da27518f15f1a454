#include "duo/report/Form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Eingabe.h"
#include "common/Form2.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/form5.h"
#include "platform/Control.h"
#include "project/Berichtsinhalt.h"
#include "project/Projektstatus.h"
#include "project/Seitenhilfen.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {
constexpr int16_t meldungNichtsgedruckt = 27;
constexpr int kapitelzeile = 420;
}  // namespace

namespace {
constexpr int fensterbreite = 13605, fensterhöhe = 11115;
}  // namespace

Form1::Form1(project::Hauptfenster& haupt) : Berichtsdialog(haupt) {
    setObjectName("Form1");
    setCaption("Projekt:");
    setFormSize(fensterbreite, fensterhöhe);
    steuerelementeanlegen();
    verbinden();
    Form_Load();
}

void Form1::steuerelementeanlegen() {
    project::tastenreiheanlegen(*this, 6);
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
        {ControlKind::Label, "logoname", "Frame_Ausgaben", "( ...\\Daten\\Firmenlogo.*)", 7400,
         1500, 4600, 330},
    });
    // The chapter boxes from the chapter table: 0 to 6 in the first column, 7 to 14 in the
    // second.
    for (const Kapitel& k : kapiteltabelle()) {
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
        {ControlKind::BorderlessFrame, "Frame_Katzpos", "Frame_Ausgaben", "", 3000,
         2100 + 2 * kapitelzeile, 1750, 800},
        {ControlKind::OptionButton, "Katzposausgabe", "Frame_Katzpos", "mitKP", 0, 0, 1750, 375, 0},
        {ControlKind::OptionButton, "Katzposausgabe", "Frame_Katzpos", "ohneKP", 0, 400, 1750, 375,
         1},
        {ControlKind::Frame, "Statfest1", "Frame_Ausgaben", "", 8000, 2000, 3900, 600},
        {ControlKind::OptionButton, "StatischeFestigkeit", "Statfest1", "Nur  Max", 120, 180, 1800,
         375, 1},
        {ControlKind::OptionButton, "StatischeFestigkeit", "Statfest1", "All", 2000, 180, 1700, 375,
         0},
        {ControlKind::Frame, "StatFest2", "Frame_Ausgaben", "", 8000, 2700, 3900, 900},
        {ControlKind::Label, "brückenwahl", "StatFest2", "Brücke", 120, 150, 3600, 330},
        {ControlKind::OptionButton, "Brwahl", "StatFest2", "Beide", 120, 480, 1150, 375, 0},
        {ControlKind::OptionButton, "Brwahl", "StatFest2", "Nur Br. 1", 1300, 480, 1300, 375, 1},
        {ControlKind::OptionButton, "Brwahl", "StatFest2", "Nur Br. 2", 2600, 480, 1300, 375, 2},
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
    Frame_Katzpos = findControl("Frame_Katzpos");
    for (int i = 0; i < 2; ++i) {
        Katzposausgabe[i] = control<QRadioButton>("Katzposausgabe", i);
        StatischeFestigkeit[i] = control<QRadioButton>("StatischeFestigkeit", i);
    }
    for (int i = 0; i < 3; ++i) {
        Brwahl[i] = control<QRadioButton>("Brwahl", i);
        Ktwahl[i] = control<QRadioButton>("Ktwahl", i);
    }
    Katzposausgabe[0]->setChecked(true);
    Brwahl[0]->setChecked(true);
    Ktwahl[0]->setChecked(true);
    control<QRadioButton>("Option1", 1)->setChecked(true);
    control<QRadioButton>("ausdruckframeoption", 0)->setChecked(true);
    control<QLabel>("tastedown")->setStyleSheet("background-color: #FFFF00;");
    for (const char* verborgen :
         {"Druckercombo", "Erstellercheck", "Frame_Katzpos", "Progressbar0", "Progressbar1"})
        findControl(verborgen)->hide();
    findControl("ausdruckframeoption", 2)->hide();
    auto* balken = control<QLineEdit>("Progressbar1");
    balken->setReadOnly(true);
    balken->setStyleSheet("background-color: palette(highlight);");
    control<QLineEdit>("Progressbar0")->setReadOnly(true);
    connectEvents(findControl("Ausgabentaste"), {.click = [this] { Ausgabentaste_Click(); }});
}

void Form1::Form_Load() {
    bildschirmanpassen(fensterbreite, fensterhöhe);
    common::fortschrittsformsetzen(this);
    const project::Projektzustand& z = rufendeform.zustand();
    bericht.projekt = z;
    bericht.rufendeform = &rufendeform;
    path0 = z.path0;
    pathtext = z.pathtext;
    if (auto* druck = dynamic_cast<common::Druckfenster*>(&rufendeform)) randoben = druck->randoben;
    bericht.krantyp = z.krantyp;
    projektname = z.projektname;
    noentry = z.noentry;
    testansicht = true;
    bericht.normversiontext = rufendeform.normversiontext();
    logoxylesen();
    for (QCheckBox* c : Ausgabencheck)
        if (c) c->setChecked(false);
    StatischeFestigkeit[1]->setChecked(true);
    sprachdateiensetzen();
    druckerlistefüllen();
}

void Form1::Form_Activate() {
    setCaption(st(rufendeform.fenster()->windowTitle()));
    bericht.statusvektor.fill(false);
    if (const auto flags = project::fertiglesen(bericht.projekt.pathakt / "fertig", 11))
        for (size_t i = 0; i < flags->size() && i < bericht.statusvektor.size(); ++i)
            bericht.statusvektor[i] = (*flags)[i];
    const bool plan = bericht.statusvektor[2] && bericht.statusvektor[5] &&
                      (bericht.krantyp == 1 || bericht.krantyp == 2);
    Frame_Katzpos->setVisible(plan);
}

void Form1::showEvent(QShowEvent* event) {
    Berichtsdialog::showEvent(event);
    Form_Activate();
}

void Form1::changeEvent(QEvent* event) {
    Berichtsdialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

Berichtsauswahl Form1::auswahl() const {
    Berichtsauswahl w;
    for (size_t i = 0; i < w.box.size(); ++i) w.box[i] = box(static_cast<int>(i));
    w.box[15] = false;
    w.ersteller = Erstellercheck->isChecked() ? 1 : 0;
    w.kranplan = !Frame_Katzpos->isHidden() && Katzposausgabe[0]->isChecked();
    for (int16_t i = 0; i < 3; ++i)
        if (Option1[i]->isChecked()) w.option1 = i;
    w.startseite = static_cast<int32_t>(common::textzuzahl(Seitenzahlstart->text()));
    if (w.startseite < 1) w.startseite = 1;
    return w;
}

int Form1::fortschrittsgewicht() const {
    int w = 0;
    for (int i = 0; i <= 12; ++i)
        if (box(i)) w += 2;
    if (box(14)) w += 1;
    if (box(8)) {
        const bool alle = StatischeFestigkeit[0]->isChecked();
        w += bericht.krantyp == 3 ? 75 : 55;
        if (alle) w += 65;
        if (!Brwahl[0]->isChecked()) w -= alle ? 22 : 10;
        if (!Ktwahl[0]->isChecked()) w -= alle ? 32 : 15;
        std::error_code fehler;
        if (fs::exists(bericht.projekt.pathakt / "Kranrad", fehler)) w += 4;
        if (fs::exists(bericht.projekt.pathakt / "Katzrad", fehler)) w += 4;
    }
    if (box(9)) w += 20;
    return w > 0 ? w : 1;
}

void Form1::berichtvorbereiten() {
    bericht.logoxy = {st(logoxy[0]->text()), st(logoxy[1]->text())};
    bericht.projekt.printersprache = printersprache;
    bericht.projekt.pathtext = pathtext;
    bericht.nurMax = StatischeFestigkeit[1]->isChecked();
}

void Form1::Ausgabentaste_Click() {
    berichtvorbereiten();
    const Berichtsauswahl w = auswahl();
    Berichtsablauf lauf(bericht, *this, w, prozeduren);
    lauf.vorbereiten();
    Ausgabentaste->setEnabled(false);
    const auto freigeben = [this] {
        Ausgabentaste->setEnabled(true);
        Ausgabentaste->setFocus();
    };
    if (testansicht) {
        if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    } else if (!druckersetzen(0)) {
        // The PDF file was not chosen: no output.
        return freigeben();
    }
    if ((w.box[8] || w.box[9]) && prozeduren.prüfepufferanschlag &&
        !prozeduren.prüfepufferanschlag(bericht)) {
        tastenreihe_Click(2);
        return;
    }
    bool gewählt = false;
    for (int i = 0; i <= 12; ++i) gewählt = gewählt || w.box[static_cast<size_t>(i)];
    if (!gewählt) {
        common::messageausgeben(meldungNichtsgedruckt);
        return freigeben();
    }
    Progressbar1->resize(0, Progressbar1->height());
    progressbarfaktor = 5200.0f / static_cast<float>(fortschrittsgewicht());
    Progressbar0->show();
    Progressbar1->show();
    seitenzahl = 0;
    seitenzähler = 0;
    common::ausgabestart(4200, testansicht, *this);
    if (testansicht) common::wechsleordner(bericht.projekt.pathben, true);
    lauf.kapiteldrucken();
    if (lauf.nichtsgedruckt()) common::messageausgeben(meldungNichtsgedruckt);
    Progressbar0->hide();
    Progressbar1->hide();
    if (bericht.fehlervermerkt) {
        const project::Fehlerübersicht ü = project::fehlerübersicht(bericht.fehlerliste);
        common::msgbx(*this, ü.text, ü.zeilen);
    }
    common::ausgabeende(testansicht);
    freigeben();
    common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
    noentry = false;
}

void Form1::druckertaste() {
    berichtvorbereiten();
    Berichtsauswahl w = auswahl();
    bool gedruckt = false;
    for (size_t i = 0; i < w.box.size() && i < bericht.kapitelgedruckt.size(); ++i) {
        w.box[i] = bericht.kapitelgedruckt[i] == -1;
        gedruckt = gedruckt || w.box[i];
    }
    // No output run yet: nothing to repeat.
    if (!gedruckt) return;
    // Checked before a printer document is opened, so a failure leaves no broken file.
    if ((w.box[8] || w.box[9]) && prozeduren.prüfepufferanschlag &&
        !prozeduren.prüfepufferanschlag(bericht)) {
        tastenreihe_Click(2);
        return;
    }
    drucklauf([&] {
        Berichtsablauf lauf(bericht, *this, w, prozeduren);
        lauf.vorbereiten();
        lauf.kapiteldrucken();
    });
}

}  // namespace torvel::duo
