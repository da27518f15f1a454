#include "database/antriebe/Antriebseditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/antriebe/Antriebsdaten.h"
#include "database/antriebe/Antriebsdruck.h"
#include "database/antriebe/Satzeditor.h"
#include "database/antriebe/Satztabelle.h"
#include "platform/Twips.h"

namespace torvel::database {

namespace {

using platform::ControlKind;

constexpr int16_t druckartAntriebe = 12;

// Focus targets of the value boxes for Enter, Right, Left, Up and Down.
constexpr Nachbarn nachbarn[9] = {
    {1, 1, 0, 0, 3}, {2, 1, 0, 1, 4}, {3, 3, 2, 0, 2}, {4, 4, 2, 0, 5}, {5, 4, 3, 1, 6},
    {6, 6, 5, 3, 5}, {7, 6, 5, 4, 7}, {8, 7, 7, 6, 8}, {8, 8, 8, 7, 8},
};

}  // namespace

Antriebseditor::Antriebseditor(Datenbank& fenster) : fenster_(fenster) {
    steuerelementeanlegen();
    ereignisseverbinden();
    fenster.druckarteinsetzen(druckartAntriebe, {1500, true, [this] { antriebstabelle(); }});
}

void Antriebseditor::steuerelementeanlegen() {
    constexpr int b = 1095, h = 420;  // value boxes
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Frame_Motor", "", "", 0, 840, 13440, 9000},
        {ControlKind::Label, "Motorlabel", "Frame_Motor", "BezeichnungMot", 360, 1920, 4575, 300,
         0},
        {ControlKind::TextBox, "motorname", "Frame_Motor", "", 360, 2280, 4575, 420},
        {ControlKind::Label, "Motortlabel", "Frame_Motor", "AuswahlMot", 5040, 1920, 4575, 300, 11},
        {ControlKind::DropDownList, "Motorcombo", "Frame_Motor", "", 5040, 2325, 5265, 420},
        {ControlKind::CommandButton, "Motorkommand", "Frame_Motor", "Bearbeite", 10380, 2040, 2655,
         375, 0},
        {ControlKind::CommandButton, "Motorkommand", "Frame_Motor", "Kopiere", 10380, 2520, 2655,
         375, 1},
        {ControlKind::CommandButton, "Motorkommand", "Frame_Motor", "Lösch", 10380, 2910, 2655, 375,
         2},
        {ControlKind::CommandButton, "Motoransicht", "Frame_Motor", "Ansicht", 10980, 3600, 2055,
         420},
        {ControlKind::BorderlessFrame, "Motoroptionsframe", "Frame_Motor", "", 360, 2700, 6600,
         480},
        {ControlKind::OptionButton, "Motoroption", "Motoroptionsframe", "Kranfahrt", 0, 60, 2900,
         375, 0},
        {ControlKind::OptionButton, "Motoroption", "Motoroptionsframe", "Katzfahrt", 3300, 60, 2900,
         375, 1},
        {ControlKind::BorderlessFrame, "MotorKranFrame1", "Frame_Motor", "", 0, 3600, 10700, 1400},
        {ControlKind::Label, "Antriebslabel", "MotorKranFrame1", "Gewicht", 0, 300, 1500, 300, 0},
        {ControlKind::TextBox, "Antriebsdaten", "MotorKranFrame1", "", 2160, 240, b, h, 0},
        {ControlKind::Label, "Antriebslabel0", "MotorKranFrame1", "[kg]", 3315, 300, 900, 300, 33},
        {ControlKind::Label, "Antriebslabel", "MotorKranFrame1", "Schwer", 4800, 300, 1500, 300, 1},
        {ControlKind::TextBox, "Antriebsdaten", "MotorKranFrame1", "", 6600, 240, b, h, 1},
        {ControlKind::Label, "Antriebslabel0", "MotorKranFrame1", "[mm]", 7755, 300, 900, 300, 22},
        {ControlKind::Label, "Antriebslabel0", "MotorKranFrame1", "GSpiel", 1200, 920, 1600, 300,
         34},
        {ControlKind::OptionButton, "getriebeoption", "MotorKranFrame1", "normal", 2920, 893, 1400,
         375, 0},
        {ControlKind::OptionButton, "getriebeoption", "MotorKranFrame1", "erheblich", 4360, 893,
         2000, 375, 1},
        // Wide enough for "Variateur de fréquence".
        {ControlKind::DropDownList, "Motorcombo1", "MotorKranFrame1", "", 7200, 923, 3360, 420},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "V", 1700, 5160, 400, 300, 2},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 2160, 5100, b, h, 2},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "[m/min]", 3315, 5160, 1100, 300, 1},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "Beschl", 5400, 5160, 1100, 300, 3},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 6600, 5100, b, h, 3},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "[m/s**2]", 7755, 5160, 1100, 300, 5},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "Verz", 10400, 5160, 700, 300, 4},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 11205, 5100, b, h, 4},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "[m/s**2]", 12360, 5160, 1080, 300,
         3},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "alternat", 360, 5640, 1500, 300, 8},
        {ControlKind::CommandButton, "InfoCommand2", "Frame_Motor", "?", 1920, 5580, 420, 420},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "Summe Antr", 4800, 5640, 1700, 300,
         5},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 6600, 5580, b, h, 5},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "[KN]", 7755, 5640, 500, 300, 6},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "Summe Br", 9400, 5640, 1700, 300, 6},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 11205, 5580, b, h, 6},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "[KN]", 12360, 5640, 700, 300, 7},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "Kran Not", 9400, 6300, 1700, 300, 7},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 11205, 6240, b, h, 7},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "[KN]", 12360, 6300, 700, 300, 4},
        {ControlKind::Label, "Antriebslabel0", "Frame_Motor", "je zwei Antriebe", 4440, 6720, 4500,
         300, 2},
        {ControlKind::Label, "Antriebslabel", "Frame_Motor", "KostenPF", 9400, 7500, 1700, 300, 8},
        {ControlKind::TextBox, "Antriebsdaten", "Frame_Motor", "", 11205, 7440, b, h, 8},
    });
    Frame_Motor = fenster_.findControl("Frame_Motor");
    Frame_Motor->hide();
    MotorKranFrame1 = fenster_.findControl("MotorKranFrame1");
    motorname = fenster_.control<QLineEdit>("motorname");
    Motorcombo = fenster_.control<QComboBox>("Motorcombo");
    Motorcombo1 = fenster_.control<QComboBox>("Motorcombo1");
    QFont klein = Motorcombo->font();
    klein.setPointSizeF(8.25);
    Motorcombo->setFont(klein);
    for (int i = 0; i < 2; ++i) {
        Motoroption[i] = fenster_.control<QRadioButton>("Motoroption", i);
        getriebeoption[i] = fenster_.control<QRadioButton>("getriebeoption", i);
    }
    Motoroption[0]->setChecked(true);
    getriebeoption[0]->setChecked(true);
    for (int i = 0; i < 3; ++i) Motorkommand[i] = fenster_.control<QPushButton>("Motorkommand", i);
    knöpfezeigen(false);
    for (int i = 0; i < 9; ++i) {
        Antriebsdaten[i] = fenster_.control<QLineEdit>("Antriebsdaten", i);
        Antriebsdaten[i]->setAlignment(Qt::AlignRight);
        Antriebslabel[i] = fenster_.control<QLabel>("Antriebslabel", i);
    }
    for (int i : {1, 3, 4, 5, 6, 7}) {
        QLabel* label = einheit(i);
        QFont schrift = label->font();
        schrift.setPointSizeF(9.75);
        label->setFont(schrift);
    }
}

void Antriebseditor::ereignisseverbinden() {
    fenster_.connectEvents(Motorcombo, {.click = [this] { Motorcombo_Click(); }});
    // Filling the list when the window loads chooses an entry too: that is no change.
    fenster_.connectEvents(Motorcombo1, {.click = [this] {
                               if (!Frame_Motor->isHidden()) fenster_.geändert = true;
                           }});
    for (int i = 0; i < 2; ++i) {
        fenster_.connectEvents(Motoroption[i], {.click = [this, i] { Motoroption_Click(i); }});
        fenster_.connectEvents(getriebeoption[i], {.click = [this] { fenster_.geändert = true; }});
    }
    for (int i = 0; i < 3; ++i) {
        fenster_.connectEvents(Motorkommand[i], {.click = [this, i] { Motorkommand_Click(i); }});
    }
    fenster_.connectEvents(fenster_.findControl("Motoransicht"),
                           {.click = [this] { Motoransicht_Click(); }});
    fenster_.connectEvents(fenster_.findControl("InfoCommand2"),
                           {.click = [this] { fenster_.meldung(44); }});
    fenster_.connectEvents(motorname, {.gotFocus = [this] { eingabegelb(motorname); },
                                       .lostFocus = [this] { motorname_LostFocus(); },
                                       .keyPress = enterschlucken,
                                       .keyUp = [this](int& code, int) { motorname_KeyUp(code); }});
    for (int i = 0; i < 9; ++i) {
        fenster_.zahlfelder.eintragen(Antriebsdaten[i], regel(i));
        fenster_.connectEvents(
            Antriebsdaten[i],
            {.gotFocus = [this, i] { eingabegelb(Antriebsdaten[i]); },
             .lostFocus = [this, i] { Antriebsdaten_LostFocus(i); },
             .keyPress = enterschlucken,
             .keyUp = [this, i](int& code, int) { Antriebsdaten_KeyUp(i, code); }});
    }
}

QLabel* Antriebseditor::einheit(int index) const {
    return fenster_.control<QLabel>("Antriebslabel0", index);
}

std::filesystem::path Antriebseditor::tabelle() const {
    return fenster_.pathdbmaterial / antriebsdatei;
}

void Antriebseditor::knöpfezeigen(bool sichtbar) {
    for (QPushButton* knopf : Motorkommand) knopf->setVisible(sichtbar);
}

// The fourth motor kind when there are four, else the last one.
void Antriebseditor::motorartwählen(int index) {
    Motorcombo1->setCurrentIndex(std::min(index, Motorcombo1->count() - 1));
}

// Each label ends 100 twips left of its box, whatever its language makes it long.
void Antriebseditor::labelsetzen() {
    const int abstand = platform::twipsToPixels(100);
    const auto davor = [abstand](QLabel* label, const QWidget* box) {
        label->adjustSize();
        label->move(box->x() - label->width() - abstand, label->y());
    };
    for (int i = 0; i < 9; ++i) davor(Antriebslabel[i], Antriebsdaten[i]);
    davor(einheit(34), getriebeoption[0]);
}

void Antriebseditor::starten() {
    labelsetzen();
    namenlistefüllen(Motorcombo, {});
    motorname->clear();
    for (QLineEdit* box : Antriebsdaten) box->clear();
    Motoroption[0]->setChecked(true);
    getriebeoption[0]->setChecked(true);
    motorartwählen(3);
    fenster_.geändert = false;
    std::error_code fehler;
    if (std::filesystem::exists(tabelle(), fehler))
        satzlistelesen(Motorcombo, tabelle(), antriebszeilen);
    editorzeigen(fenster_, Frame_Motor);
}

bool Antriebseditor::verlassen() {
    if (änderungenoffen(fenster_)) return true;
    leereantrieb();
    editorverbergen(fenster_, Frame_Motor);
    return false;
}

void Antriebseditor::leereantrieb() {
    motorname->clear();
    getriebeoption[0]->setChecked(true);
    motorartwählen(Motorcombo1->count() - 1);
    for (QLineEdit* box : Antriebsdaten) box->clear();
    Motorcombo->setCurrentIndex(-1);
    knöpfezeigen(false);
    motorname->setFocus();
    fenster_.geändert = false;
}

void Antriebseditor::verwerfen() { leereantrieb(); }

bool Antriebseditor::prüfeantrieb() {
    std::array<std::string, 9> werte;
    for (int i = 0; i < 9; ++i) werte[i] = Antriebsdaten[i]->text().toStdString();
    const std::vector<int> fehlend = fehlendeAntriebsangaben(Motoroption[0]->isChecked(), werte);
    if (fehlend.empty()) return true;
    std::string liste;
    for (int i : fehlend) liste += "  " + Antriebslabel[i]->text().toStdString() + " ,";
    liste.pop_back();
    common::messagemittextausgeben(43, liste);
    Antriebsdaten[fehlend.front()]->setFocus();
    return false;
}

void Antriebseditor::übernehmen() {
    const std::string name = motorname->text().toStdString();
    if (name.empty()) {
        fenster_.meldung(40);
        return;
    }
    if (!prüfeantrieb()) return;
    if (fenster_.geändert) {
        const int motorart = Motorcombo1->currentIndex();
        std::vector<std::string> werte{
            Motoroption[1]->isChecked() ? "1" : "0",
            getriebeoption[1]->isChecked() ? "1" : "0",
            std::to_string(motorart < 0 ? 4 : Motorcombo1->itemData(motorart).toInt()),
        };
        for (QLineEdit* box : Antriebsdaten) werte.push_back(box->text().toStdString());
        if (!satzspeichern(fenster_, Motorcombo, motorname, tabelle(), antriebszeilen, werte))
            return;
    }
    leereantrieb();
}

void Antriebseditor::Motorcombo_Click() { knöpfezeigen(true); }

void Antriebseditor::Motoroption_Click(int index) {
    MotorKranFrame1->setVisible(index == 0);
    einheit(2)->setVisible(index == 0);
    getriebeoption[0]->setChecked(true);
    motorartwählen(Motorcombo1->count() - 1);
    for (int i = 0; i < 8; ++i) Antriebsdaten[i]->clear();
}

void Antriebseditor::Motorkommand_Click(int index) {
    if (gewählterName(Motorcombo).empty()) {
        fenster_.meldung(42);
        Motorkommand[0]->setFocus();
        return;
    }
    std::error_code fehler;
    if (!std::filesystem::exists(tabelle(), fehler)) return;
    if (index == 2) {
        if (satzlöschen(fenster_, Motorcombo, tabelle(), antriebszeilen)) leereantrieb();
    } else {
        satzladen(index == 1);
    }
}

void Antriebseditor::satzladen(bool kopieren) {
    const std::string name = gewählterName(Motorcombo);
    if (const auto werte = satzlesen(tabelle(), antriebszeilen, name)) {
        // Each value goes through the control that shows it, with its usual reaction.
        const auto& w = *werte;
        const std::size_t n = w.size();
        satzkopfzeigen(fenster_, w);
        if (n > antriebFahrart)
            Motoroption[ganzzahl(w[antriebFahrart]) == 0 ? 0 : 1]->setChecked(true);
        if (n > antriebGetriebespiel)
            getriebeoption[ganzzahl(w[antriebGetriebespiel]) == 0 ? 0 : 1]->setChecked(true);
        if (n > antriebMotorart) {
            const int stelle = Motorcombo1->findData(ganzzahl(w[antriebMotorart]));
            if (stelle >= 0) Motorcombo1->setCurrentIndex(stelle);
        }
        for (std::size_t i = antriebWerte; i < n; ++i)
            Antriebsdaten[i - antriebWerte]->setText(QString::fromStdString(w[i]));
    }
    if (kopieren) {
        motorname->setFocus();
    } else {
        motorname->setText(QString::fromStdString(name));
    }
    // The choices the load made are the record's own: opening it changes nothing.
    fenster_.geändert = false;
}

void Antriebseditor::motorname_KeyUp(int& keyCode) {
    if (keyCode == 13) {
        motorname_LostFocus();
    } else {
        fenster_.geändert = true;
    }
}

void Antriebseditor::motorname_LostFocus() {
    const int16_t meldung = namenprüfung(motorname->text().toStdString(), Motorcombo);
    if (meldung == 48) {
        motorname->clear();
        motorname->setFocus();
        return;
    }
    eingabeweiß(motorname);
    if (meldung == 0 && !Frame_Motor->isHidden()) Antriebsdaten[0]->setFocus();
}

void Antriebseditor::Antriebsdaten_KeyUp(int index, int& keyCode) {
    wertboxtaste(fenster_, Antriebsdaten, nachbarn[index], index, keyCode);
}

void Antriebseditor::Antriebsdaten_LostFocus(int index) {
    // The position of the centre of gravity may lie on either side; every other value is
    // greater than 0.
    wertprüfen(fenster_, Antriebsdaten[index]);
}

common::Zahlregel Antriebseditor::regel(int index) {
    return [index](float wert) -> int16_t { return index == 1 || wert > 0 ? 0 : 12; };
}

void Antriebseditor::Motoransicht_Click() { fenster_.tabellenansicht(druckartAntriebe); }

void Antriebseditor::antriebstabelle() {
    Antriebsbeschriftung text;
    text.titel = beschriftung(fenster_.tastenreihe(5));
    text.fahrart = {beschriftung(Motoroption[0]), beschriftung(Motoroption[1])};
    for (int i = 0; i < 9; ++i) text.wert[i] = beschriftung(Antriebslabel[i]);
    text.kg = beschriftung(einheit(33));
    text.mm = beschriftung(einheit(22));
    text.getriebespiel = beschriftung(einheit(34));
    text.mmin = beschriftung(einheit(1));
    text.ms2 = beschriftung(einheit(3));
    text.kn = beschriftung(einheit(4));
    text.getriebe = {beschriftung(getriebeoption[0]), beschriftung(getriebeoption[1])};
    text.motorart = [this](int code) {
        const int stelle = Motorcombo1->findData(code);
        return stelle < 0 ? std::string() : Motorcombo1->itemText(stelle).toStdString();
    };
    database::antriebstabelle(tabelle(), text, fenster_.seitenzahl);
}

}  // namespace torvel::database
