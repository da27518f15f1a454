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
#include "common/Systemformat.h"
#include "common/form5.h"
#include "core/Checked.h"
#include "platform/Control.h"
#include "project/files/Projektstatus.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {
constexpr int16_t meldungNichtsgedruckt = 27;
constexpr int kapitelzeile = 420;
}  // namespace

Form1::Form1(project::Hauptfenster& haupt) : Berichtsdialog(haupt) {
    steuerelementeanlegen();
    verbinden();
    Form_Load();
}

void Form1::steuerelementeanlegen() {
    berichtssteuerelementeanlegen();
    addControls({
        {ControlKind::BorderlessFrame, "Frame_Katzpos", "Frame_Ausgaben", "", 3000,
         2100 + 2 * kapitelzeile, 1750, 800},
        {ControlKind::OptionButton, "Katzposausgabe", "Frame_Katzpos", "mitKP", 0, 0, 1750, 375, 0},
        {ControlKind::OptionButton, "Katzposausgabe", "Frame_Katzpos", "ohneKP", 0, 400, 1750, 375,
         1},
        {ControlKind::Frame, "StatFest2", "Frame_Ausgaben", "", 8000, 2700, 3900, 900},
        {ControlKind::Label, "brückenwahl", "StatFest2", "Brücke", 120, 150, 3600, 330},
        {ControlKind::OptionButton, "Brwahl", "StatFest2", "Beide", 120, 480, 1150, 375, 0},
        {ControlKind::OptionButton, "Brwahl", "StatFest2", "Nur Br. 1", 1300, 480, 1300, 375, 1},
        {ControlKind::OptionButton, "Brwahl", "StatFest2", "Nur Br. 2", 2600, 480, 1300, 375, 2},
    });
    Frame_Katzpos = findControl("Frame_Katzpos");
    for (int i = 0; i < 2; ++i) Katzposausgabe[i] = control<QRadioButton>("Katzposausgabe", i);
    for (int i = 0; i < 3; ++i) Brwahl[i] = control<QRadioButton>("Brwahl", i);
    Katzposausgabe[0]->setChecked(true);
    Brwahl[0]->setChecked(true);
    Frame_Katzpos->hide();
    connectEvents(findControl("Ausgabentaste"), {.click = [this] { Ausgabentaste_Click(); }});
}

void Form1::Form_Load() {
    const project::Projektzustand& z = rufendeform.zustand();
    bericht.projekt = z;
    bericht.rufendeform = &rufendeform;
    bericht.krantyp = z.krantyp;
    bericht.normversiontext = rufendeform.normversiontext();
    berichtladen();
}

void Form1::Form_Activate() {
    bericht.statusvektor.fill(false);
    statusvektorlesen(bericht.projekt.pathakt, bericht.statusvektor);
    const bool plan = bericht.statusvektor[2] && bericht.statusvektor[5] &&
                      (bericht.krantyp == 1 || bericht.krantyp == 2);
    Frame_Katzpos->setVisible(plan);
}

Berichtsauswahl Form1::auswahl() const {
    Berichtsauswahl w;
    for (size_t i = 0; i < w.box.size(); ++i) w.box[i] = box(static_cast<int>(i));
    w.box[15] = false;
    w.ersteller = Erstellercheck->isChecked() ? 1 : 0;
    w.kranplan = !Frame_Katzpos->isHidden() && Katzposausgabe[0]->isChecked();
    for (int16_t i = 0; i < 3; ++i)
        if (Option1[i]->isChecked()) w.option1 = i;
    w.startseite =
        core::truncateTo<int32_t>(common::textzuzahl(Seitenzahlstart->text())).value_or(1);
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
    bericht.infofenster = this;
    bericht.nurmax = StatischeFestigkeit[1]->isChecked();
    bericht.brückenwahl = 0;
    bericht.kopfträgerwahl = 0;
    for (int16_t i = 1; i <= 2; ++i) {
        if (Brwahl[static_cast<size_t>(i)]->isChecked()) bericht.brückenwahl = i;
        if (Ktwahl[static_cast<size_t>(i)]->isChecked()) bericht.kopfträgerwahl = i;
    }
}

void Form1::Ausgabentaste_Click() {
    const common::Berichtszahlenformat zahlen;
    drucksprachesetzen();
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
    Progressbar0->hide();
    Progressbar1->hide();
    if (bericht.verlassen >= 0) {
        common::ausgabeende(testansicht);
        tastenreihe_Click(bericht.verlassen);
        return;
    }
    if (lauf.nichtsgedruckt()) common::messageausgeben(meldungNichtsgedruckt);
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
    const common::Berichtszahlenformat zahlen;
    drucksprachesetzen();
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
    if (bericht.verlassen >= 0) tastenreihe_Click(bericht.verlassen);
}

}  // namespace torvel::duo
