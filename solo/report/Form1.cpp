#include "solo/report/Form1.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Form2.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "common/form5.h"
#include "project/files/Projektstatus.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::solo {

using project::st;

namespace {
constexpr int16_t meldungUnvollständig = 21;
constexpr int16_t meldungNichtsgedruckt = 27;
constexpr int16_t textKrandaten = 159;
constexpr float balkenbreite = 6000;
}  // namespace

Form1::Form1(project::Hauptfenster& haupt) : Berichtsdialog(haupt) {
    steuerelementeanlegen();
    verbinden();
    Form_Load();
}

void Form1::steuerelementeanlegen() {
    berichtssteuerelementeanlegen();
    connectEvents(findControl("Ausgabentaste"), {.click = [this] { Ausgabentaste_Click(); }});
}

void Form1::Form_Load() {
    const project::Projektzustand& z = rufendeform.zustand();
    bericht.projekt = z;
    bericht.rufendeform = &rufendeform;
    bericht.krantyp = z.krantyp;
    berichtladen();
}

// The single-girder program writes its status flags as "#TRUE#" and "#FALSE#".
void Form1::Form_Activate() {
    statusvektorlesen(bericht.projekt.pathakt, bericht.statusvektor, true);
}

Berichtsauswahl Form1::auswahl() const {
    Berichtsauswahl w;
    for (size_t i = 0; i < w.box.size(); ++i) w.box[i] = box(static_cast<int>(i));
    w.box[15] = false;
    w.ersteller = Erstellercheck->isChecked() ? 1 : 0;
    w.nurmax = StatischeFestigkeit[1]->isChecked();
    for (int16_t i = 1; i <= 2; ++i)
        if (Ktwahl[static_cast<size_t>(i)]->isChecked()) w.ktwahl = i;
    for (int16_t i = 0; i < 3; ++i)
        if (Option1[static_cast<size_t>(i)]->isChecked()) w.option1 = i;
    w.startseite = project::startseite(st(Seitenzahlstart->text()));
    return w;
}

void Form1::berichtvorbereiten() {
    bericht.logoxy = {st(logoxy[0]->text()), st(logoxy[1]->text())};
    bericht.projekt.printersprache = printersprache;
    bericht.projekt.pathtext = pathtext;
    bericht.infofenster = this;
}

void Form1::Ausgabentaste_Click() {
    const common::Berichtszahlenformat zahlen;
    Ausgabentaste->setEnabled(false);
    const auto freigeben = [this] {
        Ausgabentaste->setEnabled(true);
        Ausgabentaste->setFocus();
    };
    drucksprachesetzen();
    berichtvorbereiten();
    const Berichtsauswahl w = auswahl();
    Berichtsablauf lauf(bericht, *this, w, prozeduren);
    lauf.vorbereiten();
    switch (laufsperre(w, bericht.statusvektor)) {
        case Laufsperre::keinKapitel:
            common::messageausgeben(meldungNichtsgedruckt);
            return freigeben();
        case Laufsperre::keineKrandaten:
            common::messagemittextausgeben(meldungUnvollständig,
                                           "  " + common::drucktext(textKrandaten));
            return freigeben();
        case Laufsperre::keine:
            break;
    }
    if (testansicht) {
        if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    } else if (!druckersetzen(0)) {
        // The PDF file was not chosen: no output.
        return freigeben();
    }
    Progressbar1->resize(0, Progressbar1->height());
    progressbarfaktor = balkenbreite / static_cast<float>(fortschrittsgewicht(w, bericht.krantyp));
    Progressbar0->show();
    Progressbar1->show();
    seitenzahl = 0;
    seitenzähler = 0;
    // The output starts with the first chapter that prints: a run that prints nothing
    // leaves no empty document behind.
    lauf.ausgabebeginnen = [this] {
        common::ausgabestart(4200, testansicht, *this);
        if (testansicht) common::wechsleordner(bericht.projekt.pathben, true);
    };
    lauf.kapiteldrucken();
    Progressbar0->hide();
    Progressbar1->hide();
    if (bericht.fehlervermerkt) {
        const project::Fehlerübersicht ü = project::fehlerübersicht(bericht.fehlerliste);
        bericht.fehlervermerkt = false;
        common::msgbx(*this, ü.text, ü.zeilen);
    }
    if (lauf.nichtsgedruckt()) {
        common::messageausgeben(meldungNichtsgedruckt);
        freigeben();
        return;
    }
    common::ausgabeende(testansicht);
    freigeben();
    common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
}

void Form1::druckertaste() {
    const common::Berichtszahlenformat zahlen;
    common::combodateisetzen(pathtext / ("Combo." + printersprache));
    berichtvorbereiten();
    Berichtsauswahl w = auswahl();
    bool gedruckt = false;
    for (size_t i = 0; i < w.box.size() && i < bericht.kapitelgedruckt.size(); ++i) {
        w.box[i] = bericht.kapitelgedruckt[i] == -1;
        gedruckt = gedruckt || w.box[i];
    }
    // No output run yet: nothing to repeat.
    if (!gedruckt) return;
    // The printer was chosen in the preview. The contents, flags and section code of the
    // output run stay as they are.
    drucklauf([&] {
        Berichtsablauf lauf(bericht, *this, w, prozeduren);
        lauf.kapiteldrucken();
    });
    common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
}

}  // namespace torvel::solo
