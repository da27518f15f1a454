/*
 * Turns the report window's controls into the choices of a run and checks them before printing.
 * auswahl() reads the controls afresh at each call, and both the progress weight and every new run
 * start from it. vordemdrucker is the gate: it first tests the chosen chapters, then reads the
 * project's files and checks their values.
 */
#include "solo/report/Berichtsfenster.h"

#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "common/Programmumgebung.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Kapitellauf.h"
#include "solo/report/Berichtsdatenbank.h"

namespace torvel::solo {

using project::st;

namespace {
constexpr float balkenbreite = 6000;
}  // namespace

Form1::Form1(project::Hauptfenster& haupt)
    : Berichtsdialog(haupt, {.balkenbreite = balkenbreite,
                             .ausgabebeimerstenkapitel = true,
                             .druckwieausgabe = true}) {
    berichtssteuerelementeanlegen();
    verbinden();
    Form_Load();
}

// The single-girder program writes its status flags as "#TRUE#" and "#FALSE#".
void Form1::Form_Activate() {
    statusvektorlesen(bericht.projekt.pathakt, bericht.statusvektor, true);
}

Berichtsauswahl Form1::auswahl() const {
    Berichtsauswahl w;
    wahllesen(w);
    w.nurmax = StatischeFestigkeit[1]->isChecked();
    // With neither button checked ktwahl stays 0, which stands for both end carriages.
    for (int16_t i = 1; i <= 2; ++i)
        if (Ktwahl[static_cast<size_t>(i)]->isChecked()) w.ktwahl = i;
    w.startseite = project::startseite(st(Seitenzahlstart->text()));
    return w;
}

int Form1::fortschrittsgewicht() const {
    return solo::fortschrittsgewicht(auswahl(), bericht.krantyp);
}

std::unique_ptr<project::Kapitellauf> Form1::laufanlegen(const std::array<bool, 16>* boxen) {
    // Boxes passed in replace only the chapter selection; first page, end carriage and the other
    // choices still come from the window. A null pointer keeps the window's own boxes.
    Berichtsauswahl w = auswahl();
    if (boxen) w.box = *boxen;
    return std::make_unique<Berichtsablauf>(bericht, *this, w, prozeduren);
}

Form1::Laufgang Form1::vordemdrucker(const std::array<bool, 16>& boxen) {
    switch (laufsperre(boxen, bericht.statusvektor)) {
        case Laufsperre::keinKapitel:
            common::messageausgeben(project::meldungNichtsgedruckt);
            return Laufgang::halt;
        case Laufsperre::keineKrandaten:
            // The message names chapter 2, where the missing data belongs, and not the chosen
            // chapter that needs it.
            common::messagemittextausgeben(project::meldungUnvollständig,
                                           "  " + project::kapiteltitel(2));
            return Laufgang::halt;
        case Laufsperre::keine:
            break;
    }
    // The run's one read of its files, checked before any chapter computes with them.
    bericht.dateien = std::make_shared<const Berichtsdateien>(
        berichtsdateienlesen(bericht.projekt.pathakt, berichtsdatenbank(bericht), bericht.krantyp));
    // On a bad value the record stays in bericht.dateien. The next call replaces it, and
    // constructing a Berichtsablauf empties it.
    if (const auto fehler = wertefehler(*bericht.dateien)) {
        project::wertefehlermelden(*fehler);
        return Laufgang::halt;
    }
    return Laufgang::weiter;
}

}  // namespace torvel::solo
