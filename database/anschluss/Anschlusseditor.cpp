#include "database/anschluss/Anschlusseditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Namen.h"
#include "core/Checked.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/Satzliste.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/anschluss/Anschlussdatenblatt.h"
#include "database/anschluss/Anschlusspruefung.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "platform/Control.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"

namespace torvel::database {

namespace {

constexpr double namenschrift = 8.25;  // the list's designed font size

// A short list is shown in a larger font, up to that size as far as every name still fits the
// closed box; else in its designed size.
void schriftvergrößern(QComboBox* liste, double bis) {
    QStyleOptionComboBox option;
    option.initFrom(liste);
    option.frame = liste->hasFrame();
    const int platz =
        liste->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste)
            .width() -
        2;
    QFont schrift = liste->font();
    for (double größe = bis; größe > namenschrift; größe -= 0.75) {
        schrift.setPointSizeF(größe);
        const QFontMetrics maß(schrift);
        bool passt = true;
        for (int i = 0; i < liste->count() && passt; ++i)
            passt = maß.horizontalAdvance(liste->itemText(i)) <= platz;
        if (passt) return liste->setFont(schrift);
    }
    schrift.setPointSizeF(namenschrift);
    liste->setFont(schrift);
}

using platform::Control;
using platform::ControlKind;

// Width of a dimension column; thirteen columns fit the frame.
constexpr int maßspaltenbreite = 1000;
constexpr int tasteEntf = 46, tasteRück = 8;
// Row height of the three grids and the room their border takes, in twips.
constexpr int zeilenhöhe = 300, rand = 45;
constexpr const char* zeilenumbruch = "\n";

bool istnull(const std::string& text) { return text.empty() || core::textzuzahl(text) == 0; }

std::vector<std::string> zeile(const platform::Grid& g, int row, int ab) {
    std::vector<std::string> texte;
    for (int spalte = ab; spalte < g.Cols(); ++spalte) texte.push_back(g.TextMatrix(row, spalte));
    return texte;
}

void zeilesetzen(platform::Grid& g, int row, int ab, const std::vector<std::string>& texte) {
    for (std::size_t i = 0; i < texte.size() && ab + static_cast<int>(i) < g.Cols(); ++i)
        g.setTextMatrix(row, ab + static_cast<int>(i), texte[i]);
}

void zeileleeren(platform::Grid& g, int row, int ab) {
    for (int spalte = ab; spalte < g.Cols(); ++spalte) g.setTextMatrix(row, spalte, "");
}

}  // namespace

Anschlusseditor::Anschlusseditor(Datenbank& fenster) : fenster_(fenster) {
    steuerelementeanlegen();
    ereignisseverbinden();
    gitteranmelden();
    fenster.druckarteinsetzen(
        druckartAnschluss,
        {500, false, [this] { anschlussseite(fenster_, fenster_.datensatzname); }});
}

void Anschlusseditor::steuerelementeanlegen() {
    const std::string f = "Frame_Kt_Anschluss";
    constexpr int spalte = 10920, spaltenbreite = 2400;  // the list column
    fenster_.addControls({
        {ControlKind::BorderlessFrame, f, "", "", 0, 840, 13440, 9000},
        {ControlKind::PictureBox, "Picture3", f, "", 120, 300, 5150, 4000},
        // The detail sketch leaves the list column room for the record names.
        {ControlKind::PictureBox, "Picture4", f, "", 5400, 300, 5400, 4000},
        {ControlKind::Label, "Anschlusslabel0", f, "AuswahlAnschl", spalte, 120, spaltenbreite, 300,
         2},
        {ControlKind::DropDownList, "AnschlussCombo", f, "", spalte, 420, spaltenbreite, 420},
        {ControlKind::CommandButton, "Anschlusskommand", f, "Bearbeite", spalte, 960, spaltenbreite,
         400, 0},
        {ControlKind::CommandButton, "Anschlusskommand", f, "Kopiere", spalte, 1410, spaltenbreite,
         400, 1},
        {ControlKind::CommandButton, "Anschlusskommand", f, "Lösch", spalte, 1860, spaltenbreite,
         400, 2},
        {ControlKind::Label, "Anschlusslabel0", f, "BezeichnungAnschl", spalte, 2520, spaltenbreite,
         300, 1},
        {ControlKind::TextBox, "AnschlussName", f, "", spalte, 2820, spaltenbreite, 420},
        {ControlKind::BorderlessFrame, "Frame_Variante", f, "", 120, 4400, 3000, 1100},
        {ControlKind::Label, "Anschlusslabel0", "Frame_Variante", "variante", 0, 0, 3000, 300, 0},
        {ControlKind::OptionButton, "AnschlussOption1", "Frame_Variante", "A ohne Distanzstück", 0,
         300, 3000, 260, 2},
        {ControlKind::OptionButton, "AnschlussOption1", "Frame_Variante", "B mit Distanzstück", 0,
         560, 3000, 260, 1},
        {ControlKind::OptionButton, "AnschlussOption1", "Frame_Variante", "C mit Distanzrohr", 0,
         820, 3000, 260, 3},
        {ControlKind::BorderlessFrame, "Frame_Mutter", f, "", 3150, 4400, 2300, 1100},
        {ControlKind::Label, "Verschraubunglabel", "Frame_Mutter", "Verschraubung", 0, 0, 2300,
         300},
        {ControlKind::OptionButton, "SchraubOption", "Frame_Mutter", "Mutter", 0, 300, 2300, 260,
         0},
        {ControlKind::OptionButton, "SchraubOption", "Frame_Mutter", "Gewinde", 0, 560, 2300, 260,
         1},
        {ControlKind::BorderlessFrame, "Frame_Schraubenreihen", f, "", 5600, 4700, 2300, 800},
        {ControlKind::OptionButton, "Schraubenoption", "Frame_Schraubenreihen", "1 Spalte", 0, 0,
         2300, 260, 0},
        {ControlKind::OptionButton, "Schraubenoption", "Frame_Schraubenreihen", "2 Spalten", 0, 260,
         2300, 260, 1},
        {ControlKind::BorderlessFrame, "Frame_Schraubenrichtung", f, "", 5600, 4700, 2300, 800},
        {ControlKind::OptionButton, "Schraubenrichtungsoption", "Frame_Schraubenrichtung",
         "Y-Richt", 0, 0, 2300, 260, 1},
        {ControlKind::OptionButton, "Schraubenrichtungsoption", "Frame_Schraubenrichtung",
         "X-Richt", 0, 260, 2300, 260, 2},
        {ControlKind::CheckBox, "AnschlussdatenCheck", f, "nureineSpalte", 8100, 4700, 3000, 300,
         0},
        {ControlKind::Label, "Anschlusslabel", f, "anzahl Paare", 120, 5700, 2500, 300, 0},
        {ControlKind::TextBox, "Anschlussdaten", f, "", 2700, 5640, 700, 420, 0},
        {ControlKind::Label, "Anschlusslabel", f, "anzahl m", 3600, 5700, 1350, 300, 1},
        {ControlKind::TextBox, "Anschlussdaten", f, "", 5000, 5640, 700, 420, 1},
        {ControlKind::Label, "Anschlusslabel", f, "Z-", 120, 6360, 400, 300, 9},
        {ControlKind::Label, "Anschlusslabel", f, "Lochkoordinaten", 520, 6360, 2500, 300, 2},
        {ControlKind::Grid, "Flexgrid", f, "", 2620, 6300, 1800, 550, 6},
        {ControlKind::Grid, "Flexgrid", f, "", 2620, 6850, 1800, 300, 8},
        {ControlKind::Label, "Anschlusslabel", f, "Abmessung", 120, 7500, 4000, 300, 3},
        {ControlKind::Grid, "Flexgrid", f, "", 120, 7800, 10040, 600, 7},
    });
    Frame_Kt_Anschluss = fenster_.findControl(f);
    Frame_Kt_Anschluss->hide();
    AnschlussCombo = fenster_.control<QComboBox>("AnschlussCombo");
    AnschlussName = fenster_.control<QLineEdit>("AnschlussName");
    for (int i = 0; i < 3; ++i)
        Anschlusskommand[i] = fenster_.control<QPushButton>("Anschlusskommand", i);
    for (int i = 1; i <= 3; ++i)
        AnschlussOption1[i] = fenster_.control<QRadioButton>("AnschlussOption1", i);
    for (int i = 0; i < 2; ++i) {
        Schraubenoption[i] = fenster_.control<QRadioButton>("Schraubenoption", i);
        SchraubOption[i] = fenster_.control<QRadioButton>("SchraubOption", i);
        Anschlussdaten[i] = fenster_.control<QLineEdit>("Anschlussdaten", i);
    }
    for (int i = 1; i <= 2; ++i)
        Schraubenrichtungsoption[i] = fenster_.control<QRadioButton>("Schraubenrichtungsoption", i);
    nureineSpalte = fenster_.control<QCheckBox>("AnschlussdatenCheck", 0);
    löchergitter = fenster_.control<platform::Grid>("Flexgrid", 6);
    maßgitter = fenster_.control<platform::Grid>("Flexgrid", 7);
    zweitgitter = fenster_.control<platform::Grid>("Flexgrid", 8);
    Picture3 = fenster_.control<platform::PictureBox>("Picture3");
    Picture4 = fenster_.control<platform::PictureBox>("Picture4");

    QFont schrift = AnschlussCombo->font();
    schrift.setPointSizeF(namenschrift);
    AnschlussCombo->setFont(schrift);
    for (platform::Grid* g : {löchergitter, maßgitter}) {
        g->setRows(2);
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setRowHeight(1, zeilenhöhe);
    }
    maßgitter->setRowHeight(0, zeilenhöhe);
    Control(maßgitter).setHeight(2 * zeilenhöhe + rand);
    löchergitter->setFixedCols(1);
    zweitgitter->setRows(1);
    zweitgitter->setFixedRows(0);
    zweitgitter->setFixedCols(1);
    zweitgitter->setRowHeight(0, zeilenhöhe);
    Control(zweitgitter).setHeight(zeilenhöhe + rand);
    // The grids are laid out to show every cell.
    for (platform::Grid* g : {löchergitter, maßgitter, zweitgitter}) ohneRollbalken(g);
    Schraubenrichtungsoption[1]->setChecked(true);
    knöpfezeigen(false);
}

void Anschlusseditor::ereignisseverbinden() {
    // The list cannot be typed into: a typed letter would choose another record.
    fenster_.connectEvents(AnschlussCombo, {.click = [this] { AnschlussCombo_Click(); },
                                            .keyPress = [](int& ascii) { ascii = 0; }});
    for (int i = 0; i < 3; ++i)
        fenster_.connectEvents(Anschlusskommand[i],
                               {.click = [this, i] { Anschlusskommand_Click(i); }});
    fenster_.connectEvents(AnschlussName,
                           {.gotFocus = [this] { AnschlussName_GotFocus(); },
                            .lostFocus = [this] { AnschlussName_LostFocus(); },
                            .keyPress = [this](int& ascii) { AnschlussName_KeyPress(ascii); }});
    for (int i = 1; i <= 3; ++i)
        fenster_.connectEvents(AnschlussOption1[i],
                               {.click = [this, i] { AnschlussOption1_Click(i); }});
    for (int i = 0; i < 2; ++i) {
        fenster_.connectEvents(Schraubenoption[i],
                               {.click = [this, i] { Schraubenoption_Click(i); }});
        fenster_.connectEvents(SchraubOption[i], {.click = [this, i] { SchraubOption_Click(i); }});
        fenster_.zahlfelder.eintragen(Anschlussdaten[i], anzahlregel(i));
        fenster_.connectEvents(
            Anschlussdaten[i],
            {.gotFocus = [this, i] { Anschlussdaten_GotFocus(i); },
             .lostFocus = [this, i] { Anschlussdaten_LostFocus(i); },
             .keyPress = [this](int& ascii) { Anschlussdaten_KeyPress(ascii); },
             .keyUp = [this, i](int& code, int) { Anschlussdaten_KeyUp(i, code); }});
    }
    for (int i = 1; i <= 2; ++i) {
        fenster_.connectEvents(Schraubenrichtungsoption[i],
                               {.click = [this, i] { Schraubenrichtungsoption_Click(i); }});
    }
}

void Anschlusseditor::gitteranmelden() {
    Zelleneditor& z = fenster_.zelleneditor();
    z.gitteranmelden(löchergitter, anschlusslöcher,
                     {.klick = [](int zeile, int spalte) { return zeile == 1 && spalte >= 1; }});
    z.gitteranmelden(zweitgitter, 8, {.klick = [](int, int spalte) { return spalte >= 1; }});
    Zelleneditor::Gitterhaken maßhaken =
        z.schraubenhaken([this] { return maßspalte(maßköpfe(), "M"); });
    maßhaken.klick = [this](int zeile, int spalte) {
        return zeile == 1 && maßgitter->ColWidth(spalte) > 0;
    };
    z.gitteranmelden(maßgitter, anschlussmaße, std::move(maßhaken));
}

Anschlussart Anschlusseditor::art() const {
    return fenster_.anschlussvariante == 0 ? Anschlussart::seitlich : Anschlussart::verbund;
}

int16_t Anschlusseditor::variante() const {
    for (int16_t i = 1; i <= 3; ++i)
        if (AnschlussOption1[i]->isChecked()) return i;
    return varianteA;
}

bool Anschlusseditor::zweiSpalten() const {
    return art() == Anschlussart::seitlich && Schraubenoption[1]->isChecked();
}

bool Anschlusseditor::gewinde() const { return SchraubOption[1]->isChecked(); }

int16_t Anschlusseditor::richtung() const {
    if (art() == Anschlussart::seitlich) return 0;
    return Schraubenrichtungsoption[2]->isChecked() ? 2 : 1;
}

std::vector<std::string> Anschlusseditor::maßköpfe() const { return zeile(*maßgitter, 0, 0); }

std::vector<std::string> Anschlusseditor::maßwerte() const { return zeile(*maßgitter, 1, 0); }

void Anschlusseditor::maßgitterlegen(const std::vector<std::string>& köpfe,
                                     std::vector<std::string> werte) {
    werte.resize(köpfe.size());
    const int tc = maßspalte(köpfe, "Tc");
    // A hidden Tc holds 0, so that the check never asks for a column nobody can type in.
    const bool tcverborgen = gewinde() && variante() != varianteC && tc >= 0;
    if (tcverborgen) werte[tc] = "0";
    maßgitter->setCols(static_cast<int>(köpfe.size()));
    int breite = 40;
    for (int spalte = 0; spalte < maßgitter->Cols(); ++spalte) {
        maßgitter->setTextMatrix(0, spalte, köpfe[spalte]);
        maßgitter->setTextMatrix(1, spalte, werte[spalte]);
        const int w = tcverborgen && spalte == tc ? 0 : maßspaltenbreite;
        maßgitter->setColWidth(spalte, w);
        breite += w;
    }
    Control(maßgitter).setWidth(breite);
}

void Anschlusseditor::zeichnen(platform::PictureBox* bild, const std::function<void()>& skizze) {
    fenster_.picturename = bild;
    common::bildzielsetzen(fenster_);
    common::ausgabe().Cls();
    bild->show();
    bild->raise();
    skizze();
}

void Anschlusseditor::detailzeichnen() {
    const int16_t v = variante();
    const int16_t faden = gewinde() && v != varianteC ? 1 : 0;
    zeichnen(Picture4, [v, faden] { zeichneanschluss1(v, faden); });
}

void Anschlusseditor::wählen(QRadioButton* option, const std::function<void()>& handler) {
    option->blockSignals(true);
    option->setChecked(true);
    option->blockSignals(false);
    handler();
}

void Anschlusseditor::knöpfezeigen(bool sichtbar) {
    for (QPushButton* knopf : Anschlusskommand) knopf->setVisible(sichtbar);
}

void Anschlusseditor::listefüllen() {
    AnschlussCombo->blockSignals(true);
    AnschlussCombo->clear();
    for (const std::string& name : anschlussnamen(fenster_.pathdbanschluss, art()))
        AnschlussCombo->addItem(QString::fromStdString(name));
    AnschlussCombo->setCurrentIndex(-1);
    AnschlussCombo->blockSignals(false);
    if (AnschlussCombo->count() < 15) schriftvergrößern(AnschlussCombo, 14);
}

void Anschlusseditor::starten() {
    fenster_.rufframe = Frame_Kt_Anschluss;
    fenster_.testansicht = true;
    const bool seitlich = art() == Anschlussart::seitlich;
    fenster_.control<QLabel>("Anschlusslabel", 9)->setText(seitlich ? "Z-" : "Y-");
    AnschlussOption1[3]->setVisible(seitlich);
    Control bild(Picture3);
    bild.setTop(seitlich ? 300 : 700);
    bild.setHeight(seitlich ? 4000 : 3600);
    fenster_.findControl("Frame_Schraubenreihen")->setVisible(seitlich);
    fenster_.findControl("Frame_Schraubenrichtung")->setVisible(!seitlich);
    // Kind "Varb" opens with the direction Y, whose plan sketch and check box it shows.
    if (!seitlich) {
        Schraubenrichtungsoption[1]->blockSignals(true);
        Schraubenrichtungsoption[1]->setChecked(true);
        Schraubenrichtungsoption[1]->blockSignals(false);
    }
    nureineSpalte->setVisible(!seitlich);
    zeichnen(Picture3, [this, seitlich] {
        if (seitlich) {
            zeichneanschluss();
        } else {
            zeichneanschlussB(1, fenster_.Oberflächensprache);
        }
    });
    maßgitter->setCols(0);
    Frame_Kt_Anschluss->show();
    SchraubOption[0]->blockSignals(true);
    SchraubOption[0]->setChecked(true);
    SchraubOption[0]->blockSignals(false);
    programmklick_ = true;
    wählen(AnschlussOption1[varianteA], [this] { AnschlussOption1_Click(varianteA); });
    programmklick_ = false;
    fenster_.geändert = false;
    for (int i : {0, 1}) {
        Control label(fenster_.findControl("Anschlusslabel", i));
        Control(Anschlussdaten[i]).setLeft(label.left() + label.width() + 200);
    }
    listefüllen();
    knöpfezeigen(false);
    fenster_.Übernahmeframe->show();
    fenster_.unberührt = false;
    fenster_.zelleneingabe = true;
}

bool Anschlusseditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        fenster_.Übernehmen->setFocus();
        return true;
    }
    Frame_Kt_Anschluss->hide();
    fenster_.Übernahmeframe->hide();
    AnschlussCombo->setCurrentIndex(-1);
    knöpfezeigen(false);
    fenster_.zelleneingabe = false;
    fenster_.unberührt = false;
    fenster_.geändert = false;
    return false;
}

void Anschlusseditor::leereanschluss() {
    zeileleeren(*löchergitter, 1, 1);
    zeileleeren(*maßgitter, 1, 0);
    if (gewinde() && variante() != varianteC) maßgitterlegen(maßköpfe(), maßwerte());
    zeileleeren(*zweitgitter, 0, 1);
    löchergitter->hide();
    zweitgitter->hide();
    for (QLineEdit* feld : Anschlussdaten) feld->clear();
    wählen(Schraubenoption[0], [this] { Schraubenoption_Click(0); });
    AnschlussName->clear();
    bearbeiteterName_.clear();
    AnschlussCombo->setCurrentIndex(-1);
    AnschlussName->setFocus();
    knöpfezeigen(false);
    fenster_.geändert = false;
}

void Anschlusseditor::verwerfen() { leereanschluss(); }

void Anschlusseditor::AnschlussCombo_Click() {
    if (AnschlussCombo->currentIndex() >= 0) knöpfezeigen(true);
}

void Anschlusseditor::Anschlusskommand_Click(int index) {
    if (AnschlussCombo->currentIndex() < 0) return;
    const std::string name = AnschlussCombo->currentText().toStdString();
    anschlussdatenlesen();
    switch (index) {
        case 0:
            AnschlussName->setText(QString::fromStdString(name));
            bearbeiteterName_ = name;
            break;
        case 1:
            AnschlussName->clear();
            bearbeiteterName_.clear();
            AnschlussName->setFocus();
            break;
        default:
            // Projects copy a bolt pattern into their own files and never name the record.
            if (fenster_.emsgbox(common::messagetextlesen(22), 2) == 6) löschen(name);
            break;
    }
    fenster_.geändert = false;
}

void Anschlusseditor::löschen(const std::string& name) {
    const std::filesystem::path datei = fenster_.pathdbanschluss / name;
    std::error_code fehler;
    std::filesystem::remove(datei, fehler);
    if (std::filesystem::exists(datei, fehler)) {
        fenster_.meldung(961);
        return;
    }
    AnschlussCombo->removeItem(AnschlussCombo->currentIndex());
    leereanschluss();
    AnschlussName->setFocus();
}

void Anschlusseditor::AnschlussName_GotFocus() {
    platform::setFieldColour(AnschlussName, platform::lightYellow);
}

void Anschlusseditor::AnschlussName_KeyPress(int& keyAscii) {
    if (keyAscii == tasteEnter) {
        keyAscii = 0;
        namensprüfung();
        return;
    }
    fenster_.geändert = true;
}

void Anschlusseditor::AnschlussName_LostFocus() { namensprüfung(); }

void Anschlusseditor::namensprüfung() {
    if (!database::namensprüfung(AnschlussName)) return;
    const std::string name = AnschlussName->text().toStdString();
    platform::setFieldColour(AnschlussName, platform::white);
    if (AnschlussCombo->currentIndex() < 0 &&
        AnschlussCombo->findText(QString::fromStdString(name)) >= 0) {
        fenster_.meldung(32);
        return;
    }
    if (name.empty() || name == bearbeiteterName_) return;
    std::error_code fehler;
    if (std::filesystem::exists(fenster_.pathdbanschluss / name, fehler)) {
        fenster_.meldung(75);
        AnschlussName->clear();
    }
}

void Anschlusseditor::AnschlussOption1_Click(int index) {
    if (!programmklick_) fenster_.geändert = true;
    fenster_.findControl("Frame_Mutter")->setVisible(index != varianteC);
    detailzeichnen();
    zeileleeren(*löchergitter, 1, 0);
    zeileleeren(*zweitgitter, 0, 0);
    löchergitter->hide();
    zweitgitter->hide();
    for (QLineEdit* feld : Anschlussdaten) feld->clear();
    Anschlussdaten[1]->hide();
    fenster_.findControl("Anschlusslabel", 1)->hide();
    Schraubenoption[0]->blockSignals(true);
    Schraubenoption[0]->setChecked(true);
    Schraubenoption[0]->blockSignals(false);
    maßgitterlegen(database::maßköpfe(art(), false, static_cast<int16_t>(index)), {});
}

void Anschlusseditor::Schraubenoption_Click(int index) {
    if (programmklick_) return;
    fenster_.geändert = true;
    std::vector<std::string> köpfe = maßköpfe();
    std::vector<std::string> werte = maßwerte();
    const bool mitBLm = köpfe.size() > 1 && köpfe[1] == "BLm";
    QLabel* mlabel = fenster_.control<QLabel>("Anschlusslabel", 1);
    if (index == 0) {
        if (Anschlussdaten[0]->text().trimmed() == "1") Anschlussdaten[0]->clear();
        mlabel->hide();
        Anschlussdaten[1]->hide();
        Anschlussdaten[1]->clear();
        zweitgitter->hide();
        if (mitBLm) {
            köpfe.erase(köpfe.begin() + 1);
            werte.erase(werte.begin() + 1);
        }
    } else {
        mlabel->show();
        Anschlussdaten[1]->show();
        if (!mitBLm && !köpfe.empty()) {
            köpfe.insert(köpfe.begin() + 1, "BLm");
            werte.insert(werte.begin() + 1, "");
        }
    }
    maßgitterlegen(köpfe, werte);
}

void Anschlusseditor::Schraubenrichtungsoption_Click(int index) {
    fenster_.geändert = true;
    zeichnen(Picture3, [this, index] {
        zeichneanschlussB(static_cast<int16_t>(index), fenster_.Oberflächensprache);
    });
    fenster_.control<QLabel>("Anschlusslabel", 9)->setText(index == 1 ? "Y-" : "X-");
    nureineSpalte->setVisible(index == 1);
}

void Anschlusseditor::SchraubOption_Click(int index) {
    fenster_.geändert = true;
    maßgitterlegen(maßköpfe(), maßwerte());
    if (variante() != varianteC) {
        zeichnen(Picture4,
                 [this, index] { zeichneanschluss1(variante(), static_cast<int16_t>(index)); });
    }
}

void Anschlusseditor::Anschlussdaten_GotFocus(int index) {
    platform::setFieldColour(Anschlussdaten[index], platform::lightYellow);
    const platform::Grid& gitter = index == 0 ? *löchergitter : *zweitgitter;
    koordinatenvorher_[index] =
        gitter.isHidden() ? std::vector<std::string>{} : zeile(gitter, index == 0 ? 1 : 0, 1);
}

void Anschlusseditor::Anschlussdaten_KeyPress(int& keyAscii) {
    if (keyAscii == tasteEnter) keyAscii = 0;
    if (keyAscii == ',') keyAscii = '.';
}

int Anschlusseditor::anzahl(int index) const {
    return core::truncateTo<int>(common::textzuzahl(Anschlussdaten[index]->text())).value_or(0);
}

common::Zahlregel Anschlusseditor::anzahlregel(int index) const {
    return [this, index](float wert) -> int16_t {
        // Leaving the count of the second column with 0 is refused by message 2.
        if (index == 1 && wert == 0) return 2;
        const float höchstens = index == 0 ? 15.0f : static_cast<float>(anzahl(0));
        return wert == std::floor(wert) && wert >= 1 && wert <= höchstens ? 0 : 35;
    };
}

void Anschlusseditor::anzahlzurück(int index) {
    common::wertzurück(Anschlussdaten[index]);
    if (common::eigenerwert(Anschlussdaten[index]).empty()) {
        (index == 0 ? löchergitter : zweitgitter)->hide();
    } else {
        koordinatenlegen(index, anzahl(index));
    }
}

void Anschlusseditor::koordinatenlegen(int index, int anzahl) {
    if (index == 0) {
        setzeschraubentabelle(anzahl);
        zeilesetzen(*löchergitter, 1, 1, koordinatenvorher_[0]);
    } else {
        setzemtabelle(anzahl);
        zeilesetzen(*zweitgitter, 0, 1, koordinatenvorher_[1]);
    }
}

void Anschlusseditor::Anschlussdaten_KeyUp(int index, int keyCode) {
    if (keyCode == tasteEntf || keyCode == tasteRück) return;
    QLineEdit* feld = Anschlussdaten[index];
    std::string text = core::entferneleerzeichen(feld->text().toStdString());
    const bool enter = keyCode == tasteEnter;
    if (text.empty()) {
        if (enter) {
            fenster_.meldung(35);
            anzahlzurück(index);
        }
        return;
    }
    if (!common::prüfezahleingabe(text)) {
        anzahlzurück(index);
        return;
    }
    if (!common::prüfeganzzahl(text)) {
        fenster_.meldung(35);
        anzahlzurück(index);
        return;
    }
    // Beyond any whole number: refused like every count out of range.
    const int wert = core::truncateTo<int>(core::textzuzahl(text)).value_or(-1);
    if (index == 0) {
        if (wert < 1 || wert > 15) {
            fenster_.meldung(35);
            anzahlzurück(0);
            return;
        }
        if (wert == 1 && enter && !Schraubenoption[1]->isChecked()) {
            fenster_.meldung(67);
            anzahlzurück(0);
            return;
        }
        koordinatenlegen(0, wert);
    } else {
        if (anzahl(0) <= 0) {
            platform::setFieldColour(feld, platform::white);
            feld->clear();
            Anschlussdaten[0]->setFocus();
            return;
        }
        if (wert > anzahl(0) || wert < 0) {
            fenster_.meldung(35);
            anzahlzurück(1);
            return;
        }
        koordinatenlegen(1, wert);
    }
    fenster_.geändert = true;
}

void Anschlusseditor::Anschlussdaten_LostFocus(int index) {
    koordinatenvorher_[index].clear();
    if (index == 1 && anzahl(0) <= 0) return;
    if (istnull(Anschlussdaten[index]->text().toStdString())) {
        fenster_.meldung(2);
        Anschlussdaten[index]->setFocus();
        return;
    }
    platform::setFieldColour(Anschlussdaten[index], platform::white);
}

void Anschlusseditor::setzeschraubentabelle(int n) {
    platform::Grid& g = *löchergitter;
    Control label(fenster_.findControl("Anschlusslabel", 2));
    Control gitter(&g);
    const int links = label.left() + label.width() + 200;
    const int rahmenbreite = Control(Frame_Kt_Anschluss).width();
    int breite = 1400 * n;
    if (links + breite > rahmenbreite - 200) breite = rahmenbreite - 250 - links;
    gitter.setLeft(links);
    g.setCols(n + 1);
    g.setColWidth(0, 400);
    const int spaltenbreite = (breite - g.ColWidth(0)) / n;
    for (int i = 1; i <= n; ++i) {
        g.setColWidth(i, spaltenbreite);
        g.setTextMatrix(0, i, std::to_string(i) + "    ");
    }
    g.setTextMatrix(1, 0, "n");
    g.setRowHeight(0, 250);
    gitter.setWidth(breite);
    gitter.setHeight(g.RowHeight(0) + g.RowHeight(1) + rand);
    g.show();
}

void Anschlusseditor::setzemtabelle(int m) {
    platform::Grid& g = *zweitgitter;
    const platform::Grid& oben = *löchergitter;
    Control gitter(&g);
    const Control obengitter(löchergitter);
    gitter.setTop(obengitter.top() + obengitter.height());
    gitter.setLeft(obengitter.left());
    g.setCols(m + 1);
    for (int i = 0; i <= m && i < oben.Cols(); ++i) g.setColWidth(i, oben.ColWidth(i));
    g.setTextMatrix(0, 0, "m");
    const int fehlend = oben.Cols() - g.Cols();
    gitter.setWidth(obengitter.width() - (oben.Cols() > 1 ? oben.ColWidth(1) : 0) * fehlend);
    g.show();
}

bool Anschlusseditor::prüfeanschluss() {
    Anschlusseingaben e;
    e.art = art();
    e.zweiSpalten = zweiSpalten();
    e.variante = variante();
    e.gewinde = gewinde();
    if (!löchergitter->isHidden()) e.löcher = zeile(*löchergitter, 1, 1);
    if (!zweitgitter->isHidden()) e.löcher2 = zeile(*zweitgitter, 0, 1);
    e.maße = maßwerte();
    const Prüfergebnis ergebnis = database::prüfeanschluss(e);
    if (ergebnis.maßfehlt) {
        common::messagemittextausgeben(20, zeilenumbruch + common::messagetextlesen(53));
        // The cell editor on the first empty dimension.
        const auto leer = std::find_if(e.maße.begin(), e.maße.end(), [](const std::string& t) {
            return t.find_first_not_of(' ') == std::string::npos;
        });
        if (leer != e.maße.end())
            fenster_.zelleneditor().zelleöffnen(anschlussmaße, 1,
                                                static_cast<int>(leer - e.maße.begin()));
        return false;
    }
    if (e.löcher) zeilesetzen(*löchergitter, 1, 1, *e.löcher);
    if (e.löcher2) zeilesetzen(*zweitgitter, 0, 1, *e.löcher2);
    if (ergebnis.gültig()) return true;
    std::string liste;
    for (const Prüfeintrag& eintrag : ergebnis.einträge)
        liste += zeilenumbruch + common::messagetextlesen(eintrag.meldung) + eintrag.zusatz;
    common::messagemittextausgeben(54, liste);
    return false;
}

void Anschlusseditor::übernehmen() {
    const std::string name = AnschlussName->text().toStdString();
    fenster_.datensatzname = name;
    if (name.empty()) {
        fenster_.meldung(47);
        AnschlussName->setFocus();
        return;
    }
    if (const std::string fehler = namensfehler(name); !fehler.empty()) {
        common::messagemittextausgeben(48, "\r\n     " + fehler);
        AnschlussName->setFocus();
        return;
    }
    if (!prüfeanschluss()) return;
    const auto gespeichert = [](std::vector<std::string> texte) {
        for (std::string& text : texte) text = core::kommazupunkt(text);
        return texte;
    };
    Anschlusssatz satz;
    satz.bearbeiter = fenster_.Bearbeiter;
    satz.datum = fenster_.Datum->text().toStdString();
    satz.code = {variante(), richtung(), static_cast<int16_t>(gewinde() ? 1 : 0)};
    satz.löcher = gespeichert(zeile(*löchergitter, 1, 1));
    if (!Anschlussdaten[1]->isHidden()) satz.löcher2 = gespeichert(zeile(*zweitgitter, 0, 1));
    satz.nureineSpalte = nureineSpalte->isChecked() ? 1 : 0;
    satz.maße = gespeichert(maßwerte());
    if (!schreibeAnschluss(fenster_.pathdbanschluss / name, satz)) {
        fenster_.schreibfehler();
        return;
    }
    if (AnschlussCombo->findText(QString::fromStdString(name)) < 0) {
        AnschlussCombo->blockSignals(true);
        AnschlussCombo->addItem(QString::fromStdString(name));
        AnschlussCombo->model()->sort(0);
        AnschlussCombo->setCurrentIndex(-1);
        AnschlussCombo->blockSignals(false);
    }
    leereanschluss();
    anschlussdatenblatt(fenster_, name);
    fenster_.geändert = false;
}

void Anschlusseditor::anschlussdatenlesen() {
    wählen(Schraubenoption[0], [this] { Schraubenoption_Click(0); });
    wählen(SchraubOption[0], [this] { SchraubOption_Click(0); });
    const Anschlusslesung l =
        leseAnschluss(fenster_.pathdbanschluss / AnschlussCombo->currentText().toStdString());
    const Anschlusssatz& s = l.satz;
    if (l.stand >= Lesestand::kopf) {
        fenster_.namebearbeiter->setText(QString::fromStdString(s.bearbeiter));
        fenster_.Datum->setText(QString::fromStdString(s.datum));
    }
    if (l.stand < Lesestand::code) return;
    const int t = s.code.gewinde == 1 ? 1 : 0;
    wählen(SchraubOption[t], [this, t] { SchraubOption_Click(t); });
    const int v = std::clamp<int>(s.code.variante, varianteB, varianteC);
    wählen(AnschlussOption1[v], [this, v] { AnschlussOption1_Click(v); });
    if (s.code.richtung == 1 || s.code.richtung == 2) {
        const int b = s.code.richtung;
        wählen(Schraubenrichtungsoption[b], [this, b] { Schraubenrichtungsoption_Click(b); });
    }
    fenster_.geändert = true;
    if (l.stand < Lesestand::anzahl) return;
    if (l.m > 0) {
        if (!Schraubenoption[1]->isChecked())
            wählen(Schraubenoption[1], [this] { Schraubenoption_Click(1); });
        Anschlussdaten[1]->setText(QString::number(l.m));
    }
    Anschlussdaten[0]->setText(QString::number(l.n));
    if (l.n > 0) setzeschraubentabelle(l.n);
    zeilesetzen(*löchergitter, 1, 1, s.löcher);
    if (l.m > 0) {
        setzemtabelle(l.m);
        zeilesetzen(*zweitgitter, 0, 1, s.löcher2);
    }
    if (l.stand < Lesestand::flag) return;
    if (s.code.richtung == 1) nureineSpalte->setChecked(s.nureineSpalte == 1);
    maßgitterlegen(maßköpfe(), s.maße);
}

}  // namespace torvel::database
