#include "database/antriebe/Puffereditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/antriebe/Antriebsdaten.h"
#include "database/antriebe/Antriebsdruck.h"
#include "database/antriebe/Satzeditor.h"
#include "database/antriebe/Satztabelle.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"

namespace torvel::database {

namespace {

using platform::ControlKind;

constexpr int16_t druckartPuffer = 13;
constexpr int formfaktor = 2;  // the shape-factor box
constexpr const char* formfaktorText[] = {"0.5", "1.0"};

// Focus targets of the value boxes for Enter, Right, Left, Up and Down.
constexpr Nachbarn nachbarn[5] = {
    {1, 1, 0, 0, 3}, {3, 1, 0, 1, 1}, {3, 1, 2, 2, 4}, {4, 4, 3, 0, 3}, {4, 4, 3, 4, 4},
};

bool imBereich(float xi) { return xi >= 0.5f && xi <= 1.0f; }

}  // namespace

Puffereditor::Puffereditor(Datenbank& fenster) : fenster_(fenster) {
    steuerelementeanlegen();
    kennlinie = std::make_unique<Kennlinienrahmen>(fenster, Pufferdaten[0], Pufferdaten[1],
                                                   Pufferdaten[formfaktor]);
    ereignisseverbinden();
    fenster.druckarteinsetzen(druckartPuffer, {1500, true, [this] { puffertabelle(); }});
}

void Puffereditor::steuerelementeanlegen() {
    constexpr int h = 420;
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Frame_Puffer", "", "", 0, 840, 13440, 9000},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "BezeichnungPF", 360, 2640, 4575, 300,
         12},
        {ControlKind::TextBox, "Puffername", "Frame_Puffer", "", 360, 3000, 4575, h},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "AuswahlPF", 5160, 2640, 4575, 300, 13},
        {ControlKind::DropDownList, "PFCombo", "Frame_Puffer", "", 5160, 3045, 4995, h},
        {ControlKind::CommandButton, "PFkommand", "Frame_Puffer", "Bearbeite", 10200, 2760, 2655,
         375, 0},
        {ControlKind::CommandButton, "PFkommand", "Frame_Puffer", "Kopiere", 10200, 3255, 2655, 375,
         1},
        {ControlKind::CommandButton, "PFkommand", "Frame_Puffer", "Lösch", 10200, 3630, 2655, 375,
         2},
        {ControlKind::CommandButton, "PFAnsicht", "Frame_Puffer", "Ansicht", 10800, 4320, 2055, h},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "Typ:", 480, 4100, 2000, 300, 14},
        {ControlKind::BorderlessFrame, "Kranpuffertypframe", "Frame_Puffer", "", 480, 4500, 10200,
         660, 0},
        {ControlKind::OptionButton, "Kranpuffer", "Kranpuffertypframe(0)", "ALin", 40, 240, 3600,
         375, 0},
        {ControlKind::OptionButton, "Kranpuffer", "Kranpuffertypframe(0)", "BConst", 4040, 240,
         3600, 375, 1},
        {ControlKind::OptionButton, "Kranpuffer", "Kranpuffertypframe(0)", "CDeg", 8040, 240, 2100,
         375, 2},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "Fmax", 1900, 5595, 1100, 300, 0},
        {ControlKind::TextBox, "Pufferdaten", "Frame_Puffer", "", 3060, 5535, 1215, h, 0},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "[KN]", 4335, 5595, 700, 300, 10},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "Umax", 5500, 5595, 1100, 300, 1},
        {ControlKind::TextBox, "Pufferdaten", "Frame_Puffer", "", 6660, 5535, 1215, h, 1},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "[mm]", 7935, 5595, 800, 300, 11},
        // "x" in the font Symbol: the Greek letter.
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "ξ", 9480, 5595, 300, 300, 2},
        {ControlKind::TextBox, "Pufferdaten", "Frame_Puffer", "", 9840, 5535, 1020, h, 2},
        {ControlKind::CommandButton, "Infocommand8", "Frame_Puffer", "?", 10920, 5558, 330, 375},
        {ControlKind::CommandButton, "SchiRechnen", "Frame_Puffer", "Rechne", 11280, 5498, 1575, h},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "MassePF", 1200, 6420, 1800, 300, 3},
        {ControlKind::TextBox, "Pufferdaten", "Frame_Puffer", "", 3060, 6360, 1215, h, 3},
        {ControlKind::Label, "Antriebslabel0", "Frame_Puffer", "[kg]", 4335, 6420, 700, 300, 0},
        {ControlKind::Label, "Pufferlabel", "Frame_Puffer", "KostenPF", 7800, 6420, 1980, 300, 4},
        {ControlKind::TextBox, "Pufferdaten", "Frame_Puffer", "", 9840, 6360, 1215, h, 4},
    });
    Frame_Puffer = fenster_.findControl("Frame_Puffer");
    Frame_Puffer->hide();
    Puffername = fenster_.control<QLineEdit>("Puffername");
    PFCombo = fenster_.control<QComboBox>("PFCombo");
    QFont klein = PFCombo->font();
    klein.setPointSizeF(8.25);
    PFCombo->setFont(klein);
    for (int i = 0; i < 3; ++i) {
        Kranpuffer[i] = fenster_.control<QRadioButton>("Kranpuffer", i);
        PFkommand[i] = fenster_.control<QPushButton>("PFkommand", i);
    }
    knöpfezeigen(false);
    for (int i = 0; i < 5; ++i) Pufferdaten[i] = fenster_.control<QLineEdit>("Pufferdaten", i);
    Pufferdaten[formfaktor]->setText("0.5");
    Pufferdaten[formfaktor]->setEnabled(false);
    SchiRechnen = fenster_.control<QPushButton>("SchiRechnen");
    SchiRechnen->hide();
    Infocommand8 = fenster_.control<QPushButton>("Infocommand8");
    Infocommand8->hide();
}

void Puffereditor::ereignisseverbinden() {
    fenster_.connectEvents(PFCombo, {.click = [this] { PFCombo_Click(); }});
    for (int i = 0; i < 3; ++i) {
        fenster_.connectEvents(Kranpuffer[i], {.click = [this, i] { Kranpuffer_Click(i); }});
        fenster_.connectEvents(PFkommand[i], {.click = [this, i] { PFkommand_Click(i); }});
    }
    fenster_.connectEvents(fenster_.findControl("PFAnsicht"),
                           {.click = [this] { PFAnsicht_Click(); }});
    fenster_.connectEvents(Infocommand8, {.click = [this] { fenster_.meldung(84); }});
    fenster_.connectEvents(SchiRechnen, {.click = [this] { kennlinie->SchiRechnen_Click(); }});
    fenster_.connectEvents(Puffername, {.gotFocus = [this] { eingabegelb(Puffername); },
                                        .lostFocus = [this] { Puffername_LostFocus(); },
                                        .keyPress = enterschlucken,
                                        .keyUp = [this](int&, int) { fenster_.geändert = true; }});
    for (int i = 0; i < 5; ++i) {
        // One rule for leaving a box and for Accept: it also refuses the 0 the curve frame
        // hands over when it computed no factor.
        fenster_.zahlfelder.eintragen(Pufferdaten[i], regel(i));
        fenster_.connectEvents(
            Pufferdaten[i], {.gotFocus = [this, i] { eingabegelb(Pufferdaten[i]); },
                             .lostFocus = [this, i] { Pufferdaten_LostFocus(i); },
                             .keyPress = enterschlucken,
                             .keyUp = [this, i](int& code, int) { Pufferdaten_KeyUp(i, code); }});
    }
}

QLabel* Puffereditor::label(int index) const {
    return fenster_.control<QLabel>("Pufferlabel", index);
}

std::filesystem::path Puffereditor::tabelle() const {
    return fenster_.pathdbmaterial / pufferdatei;
}

void Puffereditor::knöpfezeigen(bool sichtbar) {
    for (QPushButton* knopf : PFkommand) knopf->setVisible(sichtbar);
}

int Puffereditor::gewählteKennlinie() const {
    for (int i = 0; i < 3; ++i) {
        if (Kranpuffer[i]->isChecked()) return i;
    }
    return -1;
}

// Chooses the characteristic through its option, whose handler runs when the choice
// changes.
void Puffereditor::kennliniewählen(int index) { Kranpuffer[index]->setChecked(true); }

void Puffereditor::starten() {
    Frame_Puffer->hide();
    fenster_.picturename = fenster_.Prinzip;
    common::bildzielsetzen(fenster_);
    common::ausgabe().Cls();
    namenlistefüllen(PFCombo, {});
    Puffername->clear();
    kennliniewählen(0);
    for (QLineEdit* box : Pufferdaten) box->clear();
    for (QRadioButton* option : Kranpuffer) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    fenster_.geändert = false;
    std::error_code fehler;
    if (!std::filesystem::exists(tabelle(), fehler) &&
        !satztabelleschreiben(tabelle(), pufferzeilen, std::nullopt, nullptr)) {
        fenster_.schreibfehler();
    }
    satzlistelesen(PFCombo, tabelle(), pufferzeilen);
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setDrawWidth(common::strichstärke(1));
    zeichnepufferskizzen();
    fenster_.Prinzip->show();
    fenster_.Prinzip->raise();
    SchiRechnen->hide();
    Infocommand8->hide();
    editorzeigen(fenster_, Frame_Puffer);
}

bool Puffereditor::verlassen() {
    if (änderungenoffen(fenster_)) return true;
    // An open curve frame stays, with its points, for the next opening.
    leerepuffer();
    editorverbergen(fenster_, Frame_Puffer);
    fenster_.Prinzip->hide();
    return false;
}

void Puffereditor::übernehmen() {
    if (kennlinie->gezeigt()) {
        kennlinie->übernehmen();
    } else {
        pufferspeichern();
    }
}

void Puffereditor::verwerfen() {
    if (kennlinie->gezeigt()) kennlinie->schließen();
    leerepuffer();
}

void Puffereditor::leerepuffer() {
    Puffername->clear();
    kennliniewählen(0);
    for (QLineEdit* box : Pufferdaten) box->clear();
    Pufferdaten[formfaktor]->setText(formfaktorText[0]);
    PFCombo->setCurrentIndex(-1);
    knöpfezeigen(false);
    Puffername->setFocus();
    fenster_.namebearbeiter->setText(QString::fromStdString(fenster_.Bearbeiter));
    fenster_.Datum->setText(QString::fromStdString(heute()));
    fenster_.geändert = false;
}

void Puffereditor::pufferspeichern() {
    const std::string name = Puffername->text().toStdString();
    if (name.empty()) {
        fenster_.meldung(36);
        return;
    }
    const int art = gewählteKennlinie();
    if (art < 0) {
        common::messagemittextausgeben(37, " A, B, C");
        return;
    }
    QLineEdit* xi = Pufferdaten[formfaktor];
    if (art == 2 && xi->text().isEmpty()) {
        fenster_.meldung(37);
        xi->setFocus();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (Pufferdaten[i]->text().isEmpty()) {
            fenster_.meldung(37);
            Pufferdaten[i]->setFocus();
            return;
        }
    }
    if (fenster_.geändert) {
        std::vector<std::string> werte{kennlinienzeile(art)};
        for (QLineEdit* box : Pufferdaten) werte.push_back(box->text().toStdString());
        if (!satzspeichern(fenster_, PFCombo, Puffername, tabelle(), pufferzeilen, werte)) return;
    }
    leerepuffer();
}

void Puffereditor::PFCombo_Click() {
    knöpfezeigen(true);
    Puffername->clear();
    PFkommand[0]->setFocus();
}

void Puffereditor::Kranpuffer_Click(int index) {
    const bool formfaktorfrei = index == 2;
    SchiRechnen->setVisible(formfaktorfrei);
    Infocommand8->setVisible(formfaktorfrei);
    QLineEdit* xi = Pufferdaten[formfaktor];
    xi->setEnabled(formfaktorfrei);
    xi->setText(formfaktorfrei ? QString() : QString::fromLatin1(formfaktorText[index]));
    // A new characteristic is a change of the record (loading and clearing reset the flag).
    fenster_.geändert = true;
}

void Puffereditor::PFkommand_Click(int index) {
    if (gewählterName(PFCombo).empty()) {
        fenster_.meldung(33);
        PFkommand[0]->setFocus();
        return;
    }
    if (index == 2) {
        if (satzlöschen(fenster_, PFCombo, tabelle(), pufferzeilen)) leerepuffer();
    } else {
        satzladen(index == 1);
    }
}

void Puffereditor::satzladen(bool kopieren) {
    const std::string name = gewählterName(PFCombo);
    if (const auto werte = satzlesen(tabelle(), pufferzeilen, name)) {
        const auto& w = *werte;
        const std::size_t n = w.size();
        satzkopfzeigen(fenster_, w);
        if (n > pufferKennlinie) {
            const int art = ganzzahl(w[pufferKennlinie]);
            if (art >= 0 && art <= 2) kennliniewählen(art);
        }
        for (std::size_t i = pufferWerte; i < n; ++i)
            Pufferdaten[i - pufferWerte]->setText(QString::fromStdString(w[i]));
        if (gewählteKennlinie() != 2) Pufferdaten[formfaktor]->setEnabled(false);
    }
    if (kopieren) {
        Puffername->clear();
        Puffername->setFocus();
    } else {
        Puffername->setText(QString::fromStdString(name));
    }
    fenster_.geändert = false;
}

void Puffereditor::Puffername_LostFocus() {
    if (namenprüfung(Puffername->text().toStdString(), PFCombo) == 48) {
        Puffername->setFocus();
        return;
    }
    eingabeweiß(Puffername);
}

void Puffereditor::Pufferdaten_KeyUp(int index, int& keyCode) {
    wertboxtaste(fenster_, Pufferdaten, nachbarn[index], index, keyCode);
}

void Puffereditor::Pufferdaten_LostFocus(int index) {
    eingabeweiß(Pufferdaten[index]);
    fenster_.zahlfelder.verlassen(Pufferdaten[index]);
}

common::Zahlregel Puffereditor::regel(int index) {
    return [index](float wert) -> int16_t {
        if (!(wert > 0)) return 12;
        return index == formfaktor && !imBereich(wert) ? 35 : 0;
    };
}

void Puffereditor::PFAnsicht_Click() { fenster_.tabellenansicht(druckartPuffer); }

void Puffereditor::puffertabelle() {
    const auto text = beschriftung;
    Pufferbeschriftung b;
    b.titel = text(fenster_.tastenreihe(4));
    b.typ = text(label(14));
    b.kennlinie = {text(Kranpuffer[0]), text(Kranpuffer[1]), text(Kranpuffer[2])};
    b.fmax = text(label(0));
    b.umax = text(label(1));
    b.masse = text(label(3));
    b.kn = text(label(10));
    b.mm = text(label(11));
    b.kg = text(fenster_.findControl("Antriebslabel0", 0));
    database::puffertabelle(tabelle(), b, fenster_.seitenzahl);
}

}  // namespace torvel::database
