#include "duo/report/Berichtsfenster.h"

#include <QLineEdit>
#include <QRadioButton>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "platform/Control.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Kapitellauf.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {
constexpr int kapitelzeile = 420;
}  // namespace

Form1::Form1(project::Hauptfenster& haupt) : Berichtsdialog(haupt, {}) {
    steuerelementeanlegen();
    verbinden();
    bericht.normversiontext = rufendeform.normversiontext();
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
}

void Form1::Form_Activate() {
    bericht.statusvektor.fill(false);
    statusvektorlesen(bericht.projekt.pathakt, bericht.statusvektor);
    const bool plan = bericht.statusvektor[2] && bericht.statusvektor[5] &&
                      (core::mitObenlaufkatze(bericht.kranform()));
    Frame_Katzpos->setVisible(plan);
}

Berichtsauswahl Form1::auswahl() const {
    Berichtsauswahl w;
    wahllesen(w);
    w.kranplan = !Frame_Katzpos->isHidden() && Katzposausgabe[0]->isChecked();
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
        w += core::hängekran(bericht.kranform()) ? 75 : 55;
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
    Berichtsdialog::berichtvorbereiten();
    bericht.nurmax = StatischeFestigkeit[1]->isChecked();
    bericht.brückenwahl = 0;
    bericht.kopfträgerwahl = 0;
    for (int16_t i = 1; i <= 2; ++i) {
        if (Brwahl[static_cast<size_t>(i)]->isChecked()) bericht.brückenwahl = i;
        if (Ktwahl[static_cast<size_t>(i)]->isChecked()) bericht.kopfträgerwahl = i;
    }
}

std::unique_ptr<project::Kapitellauf> Form1::laufanlegen(const std::array<bool, 16>* boxen) {
    Berichtsauswahl w = auswahl();
    if (boxen) w.box = *boxen;
    return std::make_unique<Berichtsablauf>(bericht, *this, w, prozeduren);
}

Form1::Laufgang Form1::vordemdrucker(const std::array<bool, 16>&) {
    if (!bericht.dateien) return Laufgang::weiter;
    const auto fehler = wertefehler(*bericht.dateien, bericht.kranform());
    if (!fehler) return Laufgang::weiter;
    project::wertefehlermelden(*fehler);
    return Laufgang::halt;
}

Form1::Laufgang Form1::vordemdruckerlauf(const std::array<bool, 16>& boxen) {
    if ((boxen[8] || boxen[9]) && prozeduren.prüfepufferanschlag &&
        !prozeduren.prüfepufferanschlag(bericht)) {
        tastenreihe_Click(2);
        return Laufgang::verlassen;
    }
    return Laufgang::weiter;
}

Form1::Laufgang Form1::nachdemdrucker(const std::array<bool, 16>& boxen) {
    if (const Laufgang g = vordemdruckerlauf(boxen); g != Laufgang::weiter) return g;
    if (!project::kapitelgewählt(boxen)) {
        common::messageausgeben(project::meldungNichtsgedruckt);
        return Laufgang::halt;
    }
    return Laufgang::weiter;
}

}  // namespace torvel::duo
