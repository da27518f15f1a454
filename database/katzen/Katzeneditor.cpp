#include "database/katzen/Katzeneditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Namen.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/Satzliste.h"
#include "database/Verwendung.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/katzen/Dynamikbeiwerte.h"
#include "database/katzen/Katzdatenblatt.h"
#include "database/katzen/Katzzeichnungen.h"
#include "database/katzen/Radlastrueckrechnung.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/FieldColour.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::database {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

constexpr int rahmenbreite = 13440;

// Print codes of the preview's print button, by editor.
int16_t druckcode(int16_t editor) {
    switch (editor) {
        case 10:
            return 18;
        case 11:
            return 1;
        case 12:
            return 3;
        default:
            return 11;
    }
}

// The button of one kind opens the shared frame for that kind.
class Katzenknopf : public Tabelleneditor {
  public:
    Katzenknopf(Katzeneditor& editor, int16_t art) : editor_(editor), art_(art) {}
    void starten() override { editor_.starten(art_); }
    bool verlassen() override { return editor_.verlassen(); }
    void übernehmen() override { editor_.übernehmen(); }
    void verwerfen() override { editor_.verwerfen(); }

  private:
    Katzeneditor& editor_;
    int16_t art_;
};

// Positions of the trolley values: label caption, box left and top.
struct Wertfeld {
    int index;
    const char* label;
    int links, oben;
};
// Three columns of boxes; the labels stand left of them, so a column's left edge leaves
// room for the longest caption of D, E and F.
constexpr int spalte1 = 4000, spalte2 = 8500, spalte3 = 12300, wertbreite = 1100;
constexpr Wertfeld wertfelder[] = {
    {3, "Last", spalte1, 5200},
    {1, "Eigenmasse", spalte1, 5650},
    {2, "Masse Tragmittel + LAM (fest)", spalte1, 6100},
    {4, "mH", spalte1, 6550},
    {5, "Vh,max  [m/min]", spalte2, 5200},
    {6, "Vh,CS  [m/min]", spalte2, 5650},
    {7, "max. Hubweg", spalte2, 6100},
    {8, "F2:", spalte2, 7100},
    {9, "c:", spalte2, 7550},
    {10, "F3:", spalte2, 8000},
    {11, "Heben", spalte3, 7100},
    {12, "Senken", spalte3, 7550},
    {13, "Windfläche", spalte3, 5200},
    {14, "Heben", spalte3, 5650},
    {15, "Senken", spalte3, 6100},
    {16, "Notaus", spalte3, 6550},
    {17, "StAnzahl", spalte2, 8550},
    {18, "Absti", spalte2, 9000},
};
// Value labels (name, index in its control array or -1, box), each ending 200 twips left
// of its box.
struct Wertlabel {
    const char* name;
    int nummer;
    int feld;
};
constexpr Wertlabel wertlabels[] = {
    {"Katzlabel5", -1, 3},   {"Katzlabel3", -1, 1},   {"Katzlabel4", -1, 2},
    {"Katzlabel7", -1, 4},   {"Katzlabel10", -1, 5},  {"Katzlabel12", -1, 6},
    {"Katzlabel13", -1, 7},  {"Katzlabel14", -1, 8},  {"katzlabel16", -1, 9},
    {"katzlabel17", -1, 10}, {"Katzlabel20", -1, 11}, {"Katzlabel21", -1, 12},
    {"Katzlabel22", -1, 13}, {"Katzlabel24", -1, 14}, {"Katzlabel25", -1, 15},
    {"katzlabel26", -1, 16}, {"Katzlabel1", 2, 17},   {"Katzlabel1", 3, 18},
};

}  // namespace

Katzeneditor::Katzeneditor(Datenbank& fenster) : fenster_(fenster) {
    steuerelementeanlegen();
    ereignisseverbinden();
    Führungsoption_Click(0);  // wheel flanges: no roller distance
    for (int16_t editor : {10, 11, 12, 13}) {
        const int16_t art = editor;
        fenster_.druckarteinsetzen(
            druckcode(art), {500, false, [this, art] {
                                 if (art == 11 || art == 13)
                                     ekatzdatenblatt(fenster_, 0, fenster_.datensatzname,
                                                     art == 13 ? 1 : 0);
                                 else
                                     zkatzdatenblatt(fenster_, 0, fenster_.datensatzname, art);
                             }});
    }
}

std::unique_ptr<Tabelleneditor> Katzeneditor::knopf(int16_t editor) {
    return std::make_unique<Katzenknopf>(*this, editor);
}

void Katzeneditor::steuerelementeanlegen() {
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Frame_Katzen", "", "", 0, 840, rahmenbreite, 9600},
        {ControlKind::Label, "Katzlabel0", "Frame_Katzen", "Bezeichnung", 240, 2600, 3500, 330},
        {ControlKind::TextBox, "Katzname", "Frame_Katzen", "", 240, 3000, 3500, 420},
        {ControlKind::Label, "Katzlabel2", "Frame_Katzen", "Auswahl", 4000, 2600, 3500, 330},
        {ControlKind::DropDownList, "Katzcombo", "Frame_Katzen", "", 4000, 3000, 4000, 420},
        {ControlKind::CommandButton, "Katzkommand", "Frame_Katzen", "Bearbeite", 8200, 2720, 1900,
         375, 0},
        {ControlKind::CommandButton, "Katzkommand", "Frame_Katzen", "Kopiere", 8200, 3215, 1900,
         375, 1},
        {ControlKind::CommandButton, "Katzkommand", "Frame_Katzen", "Lösch", 8200, 3590, 1900, 375,
         2},
        {ControlKind::BorderlessFrame, "ZKatzoptionsframe", "Frame_Katzen", "", 10300, 3500, 3000,
         780},
        {ControlKind::OptionButton, "ZKatzOption", "ZKatzoptionsframe", "Senkrecht", 60, 0, 2900,
         360, 0},
        {ControlKind::OptionButton, "ZKatzOption", "ZKatzoptionsframe", "Parallel", 60, 390, 2900,
         360, 1},
        {ControlKind::Label, "Labeltext", "Frame_Katzen", "Senkrecht", 0, 0, 100, 100, 0},
        {ControlKind::Label, "Labeltext", "Frame_Katzen", "Parallel", 0, 0, 100, 100, 1},
        {ControlKind::Label, "Labeltext", "Frame_Katzen", "Stütze vertikal", 0, 0, 100, 100, 2},
        {ControlKind::Label, "Labeltext", "Frame_Katzen", "Stütze horizontal", 0, 0, 100, 100, 3},
        {ControlKind::Label, "Katzlabel1", "Frame_Katzen", "Abmessung", 240, 3950, 3000, 330, 0},
        {ControlKind::Label, "Katzlabel1", "Frame_Katzen", "Masseinkg", 5000, 3950, 3000, 330, 1},
        {ControlKind::Grid, "Flexgrid", "Frame_Katzen", "", 240, 4320, 12950, 720, 3},
        {ControlKind::Label, "Katzlabel6", "Frame_Katzen", "D", 0, 0, 250, 330},
        {ControlKind::Label, "Katzlabel15", "Frame_Katzen", "F2,", 0, 0, 400, 330},
        {ControlKind::Label, "KatzLabel18", "Frame_Katzen", "F5:", 0, 7140, 400, 330},
        {ControlKind::Label, "Katzlabel23", "Frame_Katzen", "LF A3", 9800, 5690, 800, 330},
        {ControlKind::Label, "Katzlabel27", "Frame_Katzen", "D", 9800, 6140, 250, 330},
        {ControlKind::Label, "Katzlabel28", "Frame_Katzen", "Delta F", 10050, 6140, 900, 330},
        {ControlKind::CommandButton, "InfoCommand1", "Frame_Katzen", "?", 10600, 5650, 330, 330},
        {ControlKind::Label, "KatzLabel29", "Frame_Katzen", "[mm]", spalte2 + wertbreite + 100,
         9040, 600, 330},
        {ControlKind::Label, "Katzlabel8", "Frame_Katzen", "HC: ", 240, 7140, 600, 330},
        {ControlKind::ComboBox, "KatzCombo1", "Frame_Katzen", "HC4", 900, 7100, 1100, 420},
        {ControlKind::Label, "Katzlabel9", "Frame_Katzen", "HD:", 2200, 7140, 600, 330},
        {ControlKind::ComboBox, "Katzcombo2", "Frame_Katzen", "HD1", 2850, 7100, 1100, 420},
        {ControlKind::OptionButton, "Betriebsoption", "Frame_Katzen", "Haken", 4400, 7100, 2000,
         360, 0},
        {ControlKind::OptionButton, "Betriebsoption", "Frame_Katzen", "Greifer", 4400, 7500, 2000,
         360, 1},
        {ControlKind::OptionButton, "Betriebsoption", "Frame_Katzen", "Magnet", 4400, 7900, 2000,
         360, 2},
        {ControlKind::Label, "Katzlabel19", "Frame_Katzen", "Antriebsart", 240, 7600, 3800, 330},
        {ControlKind::DropDownList, "Antriebscombo", "Frame_Katzen", "", 240, 7950, 3800, 420},
        {ControlKind::BorderlessFrame, "Katzführungsrollenframe", "Frame_Katzen", "", 4400, 8550,
         9000, 780},
        {ControlKind::OptionButton, "Führungsoption", "Katzführungsrollenframe", "Sp.Kranz", 0, 0,
         2000, 360, 0},
        {ControlKind::OptionButton, "Führungsoption", "Katzführungsrollenframe", "F.Rolle 1", 2100,
         0, 2700, 360, 1},
        {ControlKind::OptionButton, "Führungsoption", "Katzführungsrollenframe", "FR2", 4900, 0,
         2700, 360, 2},
        {ControlKind::Label, "Frlabel1", "Katzführungsrollenframe", "FR Abstand", 0, 420, 1950, 330,
         0},
        {ControlKind::TextBox, "FRmass", "Katzführungsrollenframe", "", 1980, 400, 900, 380, 0},
        {ControlKind::Label, "Frlabel1", "Katzführungsrollenframe", "Sp.Spiel 1", 3000, 420, 1900,
         330, 1},
        {ControlKind::TextBox, "FRmass", "Katzführungsrollenframe", "", 4950, 400, 900, 380, 1},
        {ControlKind::Label, "Frlabel1", "Katzführungsrollenframe", "Sp.2", 6000, 420, 1900, 330,
         2},
        {ControlKind::TextBox, "FRmass", "Katzführungsrollenframe", "", 7950, 400, 900, 380, 2},
        {ControlKind::CommandButton, "Katzrechnen", "Frame_Katzen", "Rechne", 10300, 2720, 1800,
         420},
        {ControlKind::CommandButton, "InfoCommand7", "Frame_Katzen", "?", 12150, 2720, 420, 420},
        // The wheel-load back-calculation over the trolley frame.
        {ControlKind::BorderlessFrame, "Frame_Katzrechnen", "", "", 0, 840, rahmenbreite, 9600},
        {ControlKind::Grid, "Flexgrid", "Frame_Katzrechnen", "", 240, 2700, 6200, 720, 13},
        {ControlKind::Label, "Katzrechnenlabel", "Frame_Katzrechnen", "Radlasten (ohne)", 240, 3600,
         4000, 330, 2},
        {ControlKind::Grid, "Flexgrid", "Frame_Katzrechnen", "", 240, 3950, 8700, 1080, 14},
        {ControlKind::OptionButton, "OrtOption1", "Frame_Katzrechnen", "LastL5", 9300, 3950, 2400,
         360, 0},
        {ControlKind::OptionButton, "OrtOption1", "Frame_Katzrechnen", "LastL6", 9300, 4350, 2400,
         360, 1},
        {ControlKind::CommandButton, "Katzrechnenergebnis", "Frame_Katzrechnen", "Ergebnis", 240,
         5300, 1800, 420},
        {ControlKind::Grid, "Flexgrid", "Frame_Katzrechnen", "", 240, 5900, 7700, 720, 15},
        {ControlKind::Label, "Katzrechnenlabel", "Frame_Katzrechnen", "Eigenmasse", 8200, 5950,
         1800, 330, 3},
        {ControlKind::TextBox, "Katzgewichte", "Frame_Katzrechnen", "", 10100, 5900, 1300, 420, 19},
        {ControlKind::Label, "Katzrechnenlabel", "Frame_Katzrechnen", "Last", 0, 0, 100, 100, 4},
    });
    for (const Wertfeld& feld : wertfelder) {
        fenster_.addControl({ControlKind::TextBox, "Katzgewichte", "Frame_Katzen", "", feld.links,
                             feld.oben, wertbreite, 400, feld.index});
    }
    for (const Wertlabel& l : wertlabels) {
        const Wertfeld* feld = std::find_if(std::begin(wertfelder), std::end(wertfelder),
                                            [&l](const Wertfeld& f) { return f.index == l.feld; });
        fenster_.addControl({ControlKind::Label, l.name, "Frame_Katzen", feld->label, 0,
                             feld->oben + 40, 2000, 330, l.nummer});
    }
    // Captions in the symbol font show as the Greek letters they stand for.
    for (const char* name : {"Katzlabel6", "Katzlabel14", "Katzlabel15", "katzlabel17",
                             "KatzLabel18", "Katzlabel27"}) {
        QLabel* label = fenster_.control<QLabel>(name);
        label->setText(
            QString::fromStdString(platform::symbolToGreek(label->text().toStdString())));
    }

    Frame_Katzen = fenster_.findControl("Frame_Katzen");
    Frame_Katzrechnen = fenster_.findControl("Frame_Katzrechnen");
    Katzname = fenster_.control<QLineEdit>("Katzname");
    Katzcombo = fenster_.control<QComboBox>("Katzcombo");
    KatzCombo1 = fenster_.control<QComboBox>("KatzCombo1");
    Katzcombo2 = fenster_.control<QComboBox>("Katzcombo2");
    Antriebscombo = fenster_.control<QComboBox>("Antriebscombo");
    Flexgrid3 = fenster_.control<platform::Grid>("Flexgrid", 3);
    Flexgrid13 = fenster_.control<platform::Grid>("Flexgrid", 13);
    Flexgrid14 = fenster_.control<platform::Grid>("Flexgrid", 14);
    Flexgrid15 = fenster_.control<platform::Grid>("Flexgrid", 15);
    for (int i = 1; i <= 19; ++i) Katzgewichte[i] = fenster_.control<QLineEdit>("Katzgewichte", i);
    for (int i = 0; i < 3; ++i) {
        FRmass[i] = fenster_.control<QLineEdit>("FRmass", i);
        Betriebsoption[i] = fenster_.control<QRadioButton>("Betriebsoption", i);
        Führungsoption[i] = fenster_.control<QRadioButton>("Führungsoption", i);
    }
    for (int i = 0; i < 2; ++i) {
        ZKatzOption[i] = fenster_.control<QRadioButton>("ZKatzOption", i);
        OrtOption1[i] = fenster_.control<QRadioButton>("OrtOption1", i);
    }
    for (QLineEdit* box : Katzgewichte)
        if (box) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* box : FRmass) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i : {10, 11, 12, 19}) Katzgewichte[i]->setEnabled(false);
    // Form defaults; phi2 and phi2,C join the tab order at the first key typed into them.
    const std::pair<int, const char*> vorgaben[] = {
        {8, "1.2"}, {9, "0"}, {10, "0"}, {11, "1,2"}, {12, "1,35"}};
    for (const auto& [i, text] : vorgaben) setzewert(i, text);
    for (int i : {8, 9}) Katzgewichte[i]->setFocusPolicy(Qt::ClickFocus);
    for (int i = 0; i < 4; ++i) fenster_.findControl("Labeltext", i)->hide();
    fenster_.findControl("Katzrechnenlabel", 4)->hide();
    KatzCombo1->addItems({"HC1", "HC2", "HC3", "HC4"});
    Katzcombo2->addItems({"HD1", "HD2", "HD3", "HD4", "HD5"});
    Führungsoption[0]->setChecked(true);

    ohneRollbalken(Flexgrid3);
    Flexgrid3->setFormatString("L1|L2|L3|L4|L5|L6|L7|L8|L9|L10|D|Sk|Li|La");
    Flexgrid3->setFixedCols(0);
    Flexgrid3->setRows(2);
    Flexgrid13->setFormatString("L1|L2|Sk|d");
    Flexgrid13->setFixedCols(0);
    Flexgrid13->setRows(2);
    Flexgrid14->setFormatString("|1.1|1.2|2.1|2.2");
    Flexgrid14->setRows(3);
    Flexgrid15->setFormatString("L4|L5|L6|L8|L10");
    Flexgrid15->setFixedCols(0);
    Flexgrid15->setRows(2);
    Frame_Katzen->hide();
    Frame_Katzrechnen->hide();
    knöpfezeigen(false);
}

void Katzeneditor::ereignisseverbinden() {
    auto klick = [this](QWidget* w, std::function<void()> f) {
        fenster_.connectEvents(w, {.click = std::move(f)});
    };
    // The list takes no typing: a key would choose a record by its first letter.
    fenster_.connectEvents(Katzcombo, {.click = [this] { Katzcombo_Click(); },
                                       .keyPress = [](int& ascii) { ascii = 0; }});
    fenster_.connectEvents(Katzname, {.gotFocus =
                                          [this] {
                                              platform::setFieldColour(Katzname,
                                                                       platform::lightYellow);
                                              fenster_.erstezelle = true;
                                          },
                                      .lostFocus = [this] { Katzname_LostFocus(); },
                                      .keyPress =
                                          [this](int& ascii) {
                                              if (ascii == 13) {
                                                  ascii = 0;
                                                  Katzname_LostFocus();
                                              } else {
                                                  fenster_.geändert = true;
                                              }
                                          }});
    for (int i = 0; i < 3; ++i) {
        klick(fenster_.findControl("Katzkommand", i), [this, i] { Katzkommand_Click(i); });
        klick(Betriebsoption[i], [this, i] { Betriebsoption_Click(i); });
        klick(Führungsoption[i], [this, i] { Führungsoption_Click(i); });
        QLineEdit* box = FRmass[i];
        fenster_.zahlfelder.eintragen(box, rollenregel(i));
        fenster_.connectEvents(
            box, {.gotFocus = [this, box] { platform::setFieldColour(box, platform::lightYellow); },
                  .lostFocus = [this, i] { FRmass_LostFocus(i); }});
    }
    for (int i = 0; i < 2; ++i) {
        klick(ZKatzOption[i], [this, i] { ZKatzOption_Click(i); });
        klick(OrtOption1[i], [this] { ergebnisverbergen(); });
    }
    klick(Antriebscombo, [this] { Antriebscombo_Click(); });
    klick(Katzcombo2, [this] { Klassencombo_Click(); });
    fenster_.connectEvents(KatzCombo1,
                           {.click = [this] { Klassencombo_Click(); },
                            .lostFocus =
                                [this] {
                                    // A typed class has to be one the factors know.
                                    if (hubklassegültig(KatzCombo1->currentText().toStdString()))
                                        return;
                                    fenster_.meldung(35);
                                    KatzCombo1->setEditText("HC4");
                                }});
    klick(fenster_.findControl("Katzrechnen"), [this] { katzrechnenstart(); });
    klick(fenster_.findControl("Katzrechnenergebnis"), [this] { Katzrechnenergebnis_Click(); });
    klick(fenster_.findControl("InfoCommand1"), [this] { fenster_.meldung(34); });
    klick(fenster_.findControl("InfoCommand7"), [this] { fenster_.meldung(80); });
    for (int i = 1; i <= 18; ++i) {
        QLineEdit* box = Katzgewichte[i];
        fenster_.zahlfelder.eintragen(box, gewichtregel(i));
        fenster_.connectEvents(
            box, {.gotFocus = [this, box] { platform::setFieldColour(box, platform::lightYellow); },
                  .lostFocus = [this, i] { Katzgewichte_LostFocus(i); },
                  .keyPress =
                      [](int& ascii) {
                          if (ascii == 13) ascii = 0;
                      },
                  .keyUp = [this, i](int& code, int) { Katzgewichte_KeyUp(i, code); }});
    }
    Zelleneditor& zellen = fenster_.zelleneditor();
    zellen.gitteranmelden(Flexgrid3, katzgeometrie);
    const Zelleneditor::Gitterhaken verbergen{.änderung = [this] { ergebnisverbergen(); }};
    zellen.gitteranmelden(Flexgrid13, katzrechnenEingabe1, verbergen);
    zellen.gitteranmelden(Flexgrid14, katzrechnenEingabe2, verbergen);
}

std::string Katzeneditor::beschriftungVon(const char* name, int index) const {
    if (auto* label = fenster_.control<QLabel>(name, index)) return label->text().toStdString();
    return {};
}

std::string Katzeneditor::wert(int index) const {
    return Katzgewichte[index]->text().toStdString();
}

void Katzeneditor::setzewert(int index, const std::string& text) {
    Katzgewichte[index]->setText(QString::fromStdString(text));
}

fs::path Katzeneditor::ordner() const {
    return fenster_.pathdb / katzordner(static_cast<Katzenart>(editormodus_));
}

void Katzeneditor::knöpfezeigen(bool sichtbar) {
    for (int i = 0; i < 3; ++i) fenster_.findControl("Katzkommand", i)->setVisible(sichtbar);
}

void Katzeneditor::stützenzeigen(bool sichtbar) {
    for (QWidget* w : {fenster_.findControl("Katzlabel1", 2), fenster_.findControl("Katzlabel1", 3),
                       fenster_.findControl("KatzLabel29"), static_cast<QWidget*>(Katzgewichte[17]),
                       static_cast<QWidget*>(Katzgewichte[18])})
        w->setVisible(sichtbar);
}

void Katzeneditor::ergebnisverbergen() {
    Flexgrid15->hide();
    Katzgewichte[19]->hide();
    Katzgewichte[19]->clear();
    fenster_.findControl("Katzrechnenlabel", 3)->hide();
}

void Katzeneditor::starten(int16_t editor) {
    editormodus_ = editor;
    fenster_.unberührt = false;
    Frame_Katzen->hide();
    rahmenaufbauen(editor);
    beschriftungausrichten();
    Antriebscombo->setCurrentIndex(std::min(3, Antriebscombo->count() - 1));
    Antriebscombo_Click();
    fenster_.flexindex = katzgeometrie;
    fenster_.rufframe = Frame_Katzen;
    fenster_.zelleneingabe = true;
    skizze();
    listefüllen();
    setzekatzvorgaben();
    fenster_.Prinzip->show();
    Frame_Katzen->show();
    Frame_Katzen->raise();
    fenster_.Prinzip->raise();
    fenster_.Übernahmeframe->show();
    fenster_.Übernahmeframe->raise();
}

void Katzeneditor::rahmenaufbauen(int16_t editor) {
    const bool winkel = editor == 13;
    QWidget* optionen = fenster_.findControl("ZKatzoptionsframe");
    optionen->setVisible(editor != 11);
    const int versatz = winkel ? 400 : 0;
    const auto oben = [](QWidget* w, int twips) {
        w->move(w->x(), platform::twipsToPixels(twips));
    };
    // The angle trolley's taller sketch moves the name row and the buttons down; the options,
    // the grid and the value boxes stay where the other kinds have them, clear of both.
    oben(optionen, 3500);
    for (int i = 0; i < 2; ++i) {
        const std::string text = beschriftungVon("Labeltext", (winkel ? 2 : 0) + i);
        ZKatzOption[i]->setText(QString::fromStdString(text));
    }
    oben(fenster_.findControl("Katzlabel0"), 2600 + versatz);
    oben(fenster_.findControl("Katzlabel2"), 2600 + versatz);
    oben(Katzname, 3000 + versatz);
    oben(Katzcombo, 3000 + versatz);
    const int knopfoben[3] = {winkel ? 3000 : 2720, winkel ? 3495 : 3215, winkel ? 3870 : 3590};
    for (int i = 0; i < 3; ++i) oben(fenster_.findControl("Katzkommand", i), knopfoben[i]);
    stützenzeigen(false);
    fenster_.findControl("Katzrechnen")->setVisible(editor == 12);
    fenster_.findControl("InfoCommand7")->setVisible(editor == 12);
    fenster_.findControl("Katzführungsrollenframe")->setVisible(editor == 12);

    // Grid: n columns of equal width, the last one takes the rest.
    const int n = editor == 10 ? 14 : editor == 11 ? 11 : 12;
    const int rand = editor == 10 || editor == 11 ? 250 : 300;
    Flexgrid3->setCols(n);
    int breite = rahmenbreite - rand - 240;
    const int w = static_cast<int>(std::lround(static_cast<double>(breite) / n));
    breite = n * w;
    platform::Control(Flexgrid3).setWidth(breite);
    for (int i = 0; i < n - 1; ++i) Flexgrid3->setColWidth(i, w);
    Flexgrid3->setColWidth(n - 1, editor == 10 ? breite - 13 * w + 64 : breite - (n - 1) * w - 48);
    const char* köpfe[4] = {"D", editor == 13 ? "H_max" : "Sk", "Li", "La"};
    for (int i = 10; i < n; ++i) Flexgrid3->setTextMatrix(0, i, köpfe[i - 10]);
}

// The value labels end 200 twips left of their boxes, in the language shown; the symbol
// labels stand just left of the label they belong to, and phi5 750 twips left of "Heben".
void Katzeneditor::beschriftungausrichten() {
    const auto links = [](QWidget* w, int x) { w->move(x, w->y()); };
    for (const Wertlabel& l : wertlabels) {
        QWidget* label = fenster_.findControl(l.name, l.nummer);
        label->adjustSize();
        links(label, Katzgewichte[l.feld]->x() - label->width() - platform::twipsToPixels(200));
    }
    const std::pair<const char*, const char*> davor[] = {{"Katzlabel6", "Katzlabel7"},
                                                         {"Katzlabel15", "katzlabel16"}};
    for (const auto& [symbol, label] : davor) {
        QWidget* s = fenster_.findControl(symbol);
        const QWidget* l = fenster_.findControl(label);
        s->adjustSize();
        s->move(l->x() - s->width(), l->y());
    }
    QWidget* phi5 = fenster_.findControl("KatzLabel18");
    phi5->adjustSize();
    links(phi5, fenster_.findControl("Katzlabel20")->x() - platform::twipsToPixels(750));
}

void Katzeneditor::skizze() {
    fenster_.picturename = fenster_.Prinzip;
    platform::Control(fenster_.Prinzip).setHeight(editormodus_ == 13 ? 3000 : 2500);
    if (editormodus_ == 10 || editormodus_ == 12) {
        ZKatzOption[0]->setChecked(true);
        ZKatzOption_Click(0);
        return;
    }
    if (editormodus_ == 13) ZKatzOption[0]->setChecked(true);
    zeichnekatzskizze(0);
}

// The sketch of the open kind on the picture box Prinzip.
void Katzeneditor::zeichnekatzskizze(int16_t anordnung) {
    prinzipvorbereiten(fenster_, fenster_.Prinzip);
    switch (editormodus_) {
        case 10:
            zeichnehk2tkatze(anordnung, 1);
            break;
        case 11:
            zeichneekatze(1);
            break;
        case 12:
            zeichnezkatze(anordnung, 0, Führungsoption[0]->isChecked() ? 0 : 1);
            break;
        default:
            zeichnewkatze(anordnung);
            break;
    }
    fenster_.Prinzip->update();
}

void Katzeneditor::listefüllen() {
    Katzcombo->blockSignals(true);
    Katzcombo->clear();
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(ordner(), fehler)) {
        const QString name = QString::fromStdString(eintrag.path().filename().string());
        if (eintrag.is_regular_file(fehler) && !listeenthält(Katzcombo, name))
            listeeinfügen(Katzcombo, name);
    }
    Katzcombo->setCurrentIndex(-1);
    Katzcombo->blockSignals(false);
    Katzname->clear();
    knöpfezeigen(false);
    listenschrift(Katzcombo);
}

void Katzeneditor::setzekatzvorgaben() {
    KatzCombo1->setEditText("HC4");
    Katzcombo2->setEditText("HD1");
    Betriebsoption[0]->setChecked(true);
    setzewert(10, "0");
}

void Katzeneditor::leerekatze() {
    for (int i = 0; i < Flexgrid3->Cols(); ++i) Flexgrid3->setTextMatrix(1, i, "");
    if (!Führungsoption[0]->isChecked()) {
        Führungsoption[0]->setChecked(true);
        Führungsoption_Click(0);
    }
    for (QLineEdit* box : FRmass) box->clear();
    for (int i = 1; i <= 16; ++i) Katzgewichte[i]->clear();
    setzekatzvorgaben();
    Antriebscombo->setCurrentIndex(std::min(3, Antriebscombo->count() - 1));
    Antriebscombo_Click();
    setzewert(10, "1.0");
    setzewert(11, "1.2");
    setzewert(12, "1.30");
    Katzcombo->setCurrentIndex(-1);
    Katzname->clear();
    knöpfezeigen(false);
    ergebnisverbergen();
    fenster_.geändert = false;
}

bool Katzeneditor::verlassen() {
    platform::Control(fenster_.Prinzip).setHeight(2500);
    if (fenster_.geändert) {
        fenster_.meldung(9);
        return true;
    }
    leerekatze();
    fenster_.Prinzip->hide();
    fenster_.Übernahmeframe->hide();
    Frame_Katzen->hide();
    Frame_Katzrechnen->hide();
    fenster_.findControl("Picture1")->hide();
    fenster_.zelleneingabe = false;
    return false;
}

void Katzeneditor::verwerfen() {
    if (!Frame_Katzrechnen->isHidden()) {
        leerekatzrechnen();
        katzrechnenschließen();
        return;
    }
    leerekatze();
}

void Katzeneditor::übernehmen() {
    if (!Frame_Katzrechnen->isHidden()) {
        if (Flexgrid15->isHidden()) {
            fenster_.meldung(9);
            return;
        }
        katzrechnenübernehmen();
        leerekatzrechnen();
        return;
    }
    fenster_.datensatzname = Katzname->text().toStdString();
    speichern();
}

Katzeingaben Katzeneditor::eingaben() const {
    Katzeingaben e;
    e.bearbeiter = fenster_.namebearbeiter->text().toStdString();
    e.datum = fenster_.Datum->text().toStdString();
    for (int i = 0; i < Flexgrid3->Cols() && i < 14; ++i) e.maße[i] = Flexgrid3->TextMatrix(1, i);
    for (int i = 1; i <= 18; ++i) e.werte[i] = wert(i);
    e.anordnung = ZKatzOption[1]->isChecked() ? 1 : 0;
    for (int16_t i = 0; i < 3; ++i)
        if (Betriebsoption[i]->isChecked()) e.betrieb = i;
    e.hubklasse = KatzCombo1->currentText().toStdString();
    e.antriebsklasse = Katzcombo2->currentText().toStdString();
    e.antriebsart = static_cast<int16_t>(Antriebscombo->currentData().toInt());
    for (int16_t i = 0; i < 3; ++i)
        if (Führungsoption[i]->isChecked()) e.führung = i;
    for (int i = 0; i < 3; ++i) e.führungswerte[i] = FRmass[i]->text().toStdString();
    return e;
}

Katzbeschriftung Katzeneditor::beschriftung() const {
    Katzbeschriftung t;
    for (int i = 0; i < Flexgrid3->Cols() && i < 14; ++i)
        t.spalten[i] = Flexgrid3->TextMatrix(0, i);
    t.eigenmasse = beschriftungVon("Katzlabel3");
    t.lam = beschriftungVon("Katzlabel4");
    t.last = beschriftungVon("Katzlabel5");
    t.hubweg = beschriftungVon("Katzlabel13");
    // "Φ2:" as its label shows it, without the colon.
    t.phi2 = beschriftungVon("Katzlabel14");
    while (!t.phi2.empty() && (t.phi2.back() == ':' || t.phi2.back() == ' ')) t.phi2.pop_back();
    t.antriebsart = beschriftungVon("Katzlabel19");
    t.stützenzahl = beschriftungVon("Katzlabel1", 2);
    t.stützenabstand = beschriftungVon("Katzlabel1", 3);
    t.lastfälle[0] = beschriftungVon("Katzlabel22");
    const std::string deltaf = beschriftungVon("Katzlabel28") + " ";
    t.lastfälle[1] = deltaf + beschriftungVon("Katzlabel24");
    t.lastfälle[2] = deltaf + beschriftungVon("Katzlabel25");
    t.lastfälle[3] = deltaf + beschriftungVon("katzlabel26");
    for (int i = 0; i < 3; ++i) t.führung[i] = beschriftungVon("Frlabel1", i);
    t.meldung12 = common::messagetextlesen(12);
    return t;
}

void Katzeneditor::speichern() {
    const std::string name = Katzname->text().toStdString();
    if (name.empty()) {
        fenster_.meldung(23);
        Katzname->setFocus();
        return;
    }
    // The name becomes a file name in the kind's folder.
    if (const std::string fehler = namensfehler(name); !fehler.empty()) {
        common::messagemittextausgeben(48, "\r\n     " + fehler);
        Katzname->setFocus();
        return;
    }
    const Katzenart art = static_cast<Katzenart>(editormodus_);
    const Katzeingaben e = eingaben();
    const Katzzustand zustand{!Katzgewichte[17]->isHidden(),
                              Antriebscombo->currentText().isEmpty()};
    const bool ekatze = art == Katzenart::einschienen || art == Katzenart::winkel;
    const Prüfbefund befund = ekatze ? prüfeekatze(e, art, zustand, beschriftung())
                                     : prüfezkatze(e, art, zustand, beschriftung());
    if (!befund.bestanden()) {
        if (befund.mitText)
            common::messagemittextausgeben(befund.meldung, befund.text);
        else
            fenster_.meldung(befund.meldung);
        if (befund.fokus != 0) Katzgewichte[befund.fokus]->setFocus();
        if (befund.zelle >= 0) fenster_.zelleneditor().zelleöffnen(katzgeometrie, 1, befund.zelle);
        return;
    }
    if (!schreibeKatze(ordner() / name, art, e)) {
        fenster_.schreibfehler();
        return;
    }
    if (!listeenthält(Katzcombo, QString::fromStdString(name)))
        listeeinfügen(Katzcombo, QString::fromStdString(name));
    fenster_.geändert = false;
    leerekatze();
    fenster_.drucktastenwert = druckcode(editormodus_);
    common::ausgabestart(500, fenster_.testansicht, fenster_);
    fenster_.seitenzähler = 0;
    if (ekatze)
        ekatzdatenblatt(fenster_, 0, fenster_.datensatzname, art == Katzenart::winkel ? 1 : 0);
    else
        zkatzdatenblatt(fenster_, 0, fenster_.datensatzname, editormodus_);
    common::ausgabeende(fenster_.testansicht);
}

void Katzeneditor::Katzcombo_Click() {
    if (Katzcombo->currentIndex() >= 0) knöpfezeigen(true);
}

void Katzeneditor::Katzname_LostFocus() {
    platform::setFieldColour(Katzname, platform::white);
    if (!namensprüfung(Katzname)) return;
    if (Katzcombo->currentText().isEmpty() && listeenthält(Katzcombo, Katzname->text())) {
        fenster_.meldung(32);
        return;
    }
    fenster_.flexindex = katzgeometrie;
}

void Katzeneditor::Katzkommand_Click(int index) {
    if (Katzcombo->currentIndex() < 0) return;
    fenster_.flexindex = katzgeometrie;
    if (index == 0) Katzname->setText(Katzcombo->currentText());
    laden();
    if (index == 2) löschen();
}

void Katzeneditor::laden() {
    const Katzenart art = static_cast<Katzenart>(editormodus_);
    const std::optional<Katzdatensatz> gelesen =
        leseKatze(ordner() / Katzcombo->currentText().toStdString(), art);
    if (!gelesen) {
        fenster_.meldung(962);
        return;
    }
    const Katzdatensatz& k = *gelesen;
    const auto text = [](float v) { return common::zahlAlsText(v); };
    fenster_.namebearbeiter->setText(QString::fromStdString(common::kommazurück(k.bearbeiter)));
    fenster_.Datum->setText(QString::fromStdString(k.datum));
    const bool zweischienig = art == Katzenart::zweischienen || art == Katzenart::hängekran;
    if (zweischienig) {
        ZKatzOption[k.anordnung == 1 ? 1 : 0]->setChecked(true);
        ZKatzOption_Click(k.anordnung == 1 ? 1 : 0);
    }
    for (int i = 0; i < Flexgrid3->Cols(); ++i) Flexgrid3->setTextMatrix(1, i, text(k.maße[i]));
    if (!zweischienig && k.maße[spalteD] == 0) Flexgrid3->setTextMatrix(1, spalteD, "100");
    for (int i = 1; i <= 16; ++i) setzewert(i, text(k.werte[i]));
    if (art == Katzenart::winkel && k.anordnung == 1) {
        setzewert(17, text(k.werte[17]));
        setzewert(18, text(k.werte[18]));
    }
    for (int i = 0; i < 3; ++i) {
        if (!k.betrieb[i]) continue;
        Betriebsoption[i]->setChecked(true);
        Betriebsoption_Click(i);
    }
    KatzCombo1->setEditText(QString::fromStdString(k.hubklasse));
    Katzcombo2->setEditText(QString::fromStdString(k.antriebsklasse));
    // The last entry of the stored drive type; without one the earlier choice and the
    // stored phi5 values stay.
    int antrieb = -1;
    for (int i = 0; i < Antriebscombo->count(); ++i)
        if (Antriebscombo->itemData(i).toInt() == k.antriebsart) antrieb = i;
    if (antrieb >= 0) {
        Antriebscombo->setCurrentIndex(antrieb);
        Antriebscombo_Click();
    }
    if (art == Katzenart::winkel && ZKatzOption[1]->isChecked() != (k.anordnung == 1)) {
        ZKatzOption[k.anordnung == 1 ? 1 : 0]->setChecked(true);
        ZKatzOption_Click(k.anordnung == 1 ? 1 : 0);
    }
    if (art == Katzenart::zweischienen) {
        const int g = std::clamp<int>(k.führung, 0, 2);
        Führungsoption[g]->setChecked(true);
        Führungsoption_Click(g);
        for (int i = 0; i < 3; ++i) FRmass[i]->setText(QString::fromStdString(k.führungswerte[i]));
    }
}

void Katzeneditor::löschen() {
    const std::string name = Katzcombo->currentText().toStdString();
    for (const Verwendungssuche& suche :
         katzensuchen(katzordner(static_cast<Katzenart>(editormodus_)), fenster_.pathpje,
                      fenster_.pathpjz)) {
        if (verwendendesProjekt(suche, name)) {
            fenster_.meldung(39);
            return;
        }
    }
    if (fenster_.emsgbox(common::messagetextlesen(22), 2) != platform::vbYes) return;
    std::error_code fehler;
    fs::remove(ordner() / name, fehler);
    if (fs::exists(ordner() / name, fehler)) {
        fenster_.meldung(961);
        return;
    }
    Katzcombo->removeItem(Katzcombo->currentIndex());
    Katzcombo->setCurrentIndex(-1);
    leerekatze();
    Katzname->setFocus();
}

void Katzeneditor::Katzgewichte_KeyUp(int index, int& keyCode) {
    if (index == 8 || index == 9) {
        Katzgewichte[8]->setFocusPolicy(Qt::StrongFocus);
        Katzgewichte[9]->setFocusPolicy(Qt::StrongFocus);
    }
    fenster_.geändert = true;
    if (keyCode != 13 || index >= 18 || index == 9) return;
    int ziel = index + 1;
    if (index == 3) ziel = 1;
    if (index == 2) ziel = 4;
    if (index == 16 && Katzgewichte[17]->isHidden()) return;
    Katzgewichte[ziel]->setFocus();
}

void Katzeneditor::Katzgewichte_LostFocus(int index) {
    QLineEdit* box = Katzgewichte[index];
    platform::setFieldColour(box, platform::white);
    if (box->text().isEmpty()) return;
    const std::string vorher = common::eigenerwert(box);
    if (!fenster_.zahlfelder.verlassen(box)) return;
    // A value left as it was changes no other box.
    if (!vorher.empty() && core::textzuzahl(wert(index)) == core::textzuzahl(vorher)) return;
    if ((index == 3 && !wert(4).empty()) || index == 4) setzephi3();
    if (index == 5 || index == 6) setzephi2();
    // A phi2 typed by hand replaces the one of the hoisting class, unless it is the class's own.
    if (index == 8 && !klassenphi2()) KatzCombo1->setEditText("");
}

void Katzeneditor::FRmass_LostFocus(int index) {
    QLineEdit* box = FRmass[index];
    platform::setFieldColour(box, platform::white);
    fenster_.zahlfelder.verlassen(box);
}

common::Zahlregel Katzeneditor::gewichtregel(int index) {
    return [index](float v) -> int16_t {
        if (index == 8) return v > 1 ? 0 : 14;
        if (index == 4 || index == 6 || index == 9) return v >= 0 ? 0 : 35;
        return v > 0 ? 0 : 12;
    };
}

common::Zahlregel Katzeneditor::rollenregel(int index) const {
    return [this, index](float v) -> int16_t {
        return (index == 0 && Führungsoption[0]->isChecked()) || v > 0 ? 0 : 12;
    };
}

void Katzeneditor::Betriebsoption_Click(int index) {
    if (index == 0) {
        Katzgewichte[4]->clear();
        setzewert(10, "1");
    } else if (!wert(3).empty() && !wert(4).empty()) {
        setzephi3();
    }
}

void Katzeneditor::ZKatzOption_Click(int index) {
    zeichnekatzskizze(static_cast<int16_t>(index));
    if (editormodus_ == 13) stützenzeigen(index == 1);
}

void Katzeneditor::Führungsoption_Click(int index) {
    const bool rollen = index != 0;
    fenster_.findControl("Frlabel1", 0)->setVisible(rollen);
    FRmass[0]->setVisible(rollen);
    fenster_.findControl("Frlabel1", 2)->setVisible(!rollen);
    FRmass[2]->setVisible(!rollen);
    if (editormodus_ == 10 || editormodus_ == 12)
        zeichnekatzskizze(ZKatzOption[1]->isChecked() ? 1 : 0);
}

void Katzeneditor::Antriebscombo_Click() {
    static const char* const phi5[5][2] = {
        {nullptr, nullptr}, {"1.05", "1.10"}, {"1.15", "1.20"}, {"1.20", "1.35"}, {"1.20", "1.30"}};
    const int art = Antriebscombo->currentData().toInt();
    if (art < 1 || art > 4) return;
    setzewert(11, phi5[art][0]);
    setzewert(12, phi5[art][1]);
}

void Katzeneditor::Klassencombo_Click() { setzephi2(); }

namespace {

Dynamikeingaben dynamik(const Katzeneditor& e) {
    const auto zahl = [&e](int i) { return common::textzuzahl(e.Katzgewichte[i]->text()); };
    Dynamikeingaben d;
    d.hubklasse = e.KatzCombo1->currentText().toStdString();
    d.antriebsklasse = e.Katzcombo2->currentText().toStdString();
    d.vhmax = zahl(5);
    d.vhcs = zahl(6);
    d.phi2 = zahl(8);
    d.phi2c = zahl(9);
    d.lam = zahl(2);
    d.last = zahl(3);
    d.deltam = zahl(4);
    for (int16_t i = 0; i < 3; ++i)
        if (e.Betriebsoption[i]->isChecked()) d.betrieb = i;
    return d;
}

}  // namespace

void Katzeneditor::setzephi2() {
    const Dynamikbeiwerte b = rechnedynamikbeiwerte(dynamik(*this));
    setzewert(8, common::zahlAlsText(b.phi2));
    setzewert(9, common::zahlAlsText(b.phi2c));
}

bool Katzeneditor::klassenphi2() const {
    const float phi2 = rechnedynamikbeiwerte(dynamik(*this)).phi2;
    return common::zahlAlsText(phi2) == common::zahlAlsText(core::textzuzahl(wert(8)));
}

void Katzeneditor::setzephi3() {
    setzewert(10, common::zahlAlsText(rechnedynamikbeiwerte(dynamik(*this)).phi3));
}

void Katzeneditor::katzrechnenstart() {
    fenster_.rufframe = Frame_Katzrechnen;
    fenster_.zelleneingabe = true;
    ergebnisverbergen();
    fenster_.findControl("Katzrechnenlabel", 4)->hide();
    auto* bild = fenster_.control<platform::PictureBox>("Picture1");
    prinzipvorbereiten(fenster_, bild);
    zeichnezkatze(ZKatzOption[0]->isChecked() ? 0 : 1, 0, 0);
    for (int i = 0; i < 4; ++i) Flexgrid13->setColWidth(i, 1500);
    for (int i = 0; i < 5; ++i) Flexgrid15->setColWidth(i, 1500);
    Flexgrid14->setColWidth(0, 2500);
    for (int i = 1; i <= 4; ++i) Flexgrid14->setColWidth(i, 1500);
    Flexgrid14->setTextMatrix(1, 0, beschriftungVon("Katzrechnenlabel", 3));
    Flexgrid14->setTextMatrix(2, 0, beschriftungVon("Katzrechnenlabel", 4) + " mH");
    const int spalten[3] = {0, 1, spalteSk};
    for (int i = 0; i < 3; ++i)
        Flexgrid13->setTextMatrix(1, i, Flexgrid3->TextMatrix(1, spalten[i]));
    // The calculation takes the place of the trolley form: one of them is shown at a time.
    Frame_Katzen->hide();
    fenster_.Prinzip->hide();
    bild->show();
    Frame_Katzrechnen->show();
    Frame_Katzrechnen->raise();
    bild->raise();
}

void Katzeneditor::Katzrechnenergebnis_Click() {
    const auto leer = [this](platform::Grid* g, int gitter, int zeile, int spalte) {
        if (!g->TextMatrix(zeile, spalte).empty()) return false;
        fenster_.meldung(43);
        fenster_.zelleneditor().zelleöffnen(gitter, zeile, spalte);
        return true;
    };
    for (int spalte = 0; spalte < 4; ++spalte)
        if (leer(Flexgrid13, katzrechnenEingabe1, 1, spalte)) return;
    for (int zeile = 1; zeile <= 2; ++zeile)
        for (int spalte = 1; spalte <= 4; ++spalte)
            if (leer(Flexgrid14, katzrechnenEingabe2, zeile, spalte)) return;
    if (!OrtOption1[0]->isChecked() && !OrtOption1[1]->isChecked()) {
        fenster_.meldung(43);
        OrtOption1[0]->setFocus();
        return;
    }
    const auto zahl = [](platform::Grid* g, int zeile, int spalte) {
        return core::textzuzahl(g->TextMatrix(zeile, spalte));
    };
    Radlastmessung m;
    m.l1 = zahl(Flexgrid13, 1, 0);
    m.l2 = zahl(Flexgrid13, 1, 1);
    m.sk = zahl(Flexgrid13, 1, 2);
    m.abstand = zahl(Flexgrid13, 1, 3);
    for (int i = 0; i < 4; ++i) {
        m.eigen[i] = zahl(Flexgrid14, 1, i + 1);
        m.last[i] = zahl(Flexgrid14, 2, i + 1);
    }
    m.senkrecht = ZKatzOption[0]->isChecked();
    m.lastBeiL5 = OrtOption1[0]->isChecked();
    const std::optional<Rückrechnung> r = rechneRückrechnung(m);
    if (!r) {
        fenster_.meldung(12);  // a row of loads without any load has no centre of gravity
        return;
    }
    setzewert(19, r->eigenmasse);
    for (int i = 0; i < 5; ++i) Flexgrid15->setTextMatrix(1, i, r->maße[i]);
    Flexgrid15->show();
    fenster_.findControl("Katzrechnenlabel", 3)->show();
    Katzgewichte[19]->show();
}

void Katzeneditor::katzrechnenübernehmen() {
    const std::pair<platform::Grid*, int> quellen[8] = {
        {Flexgrid13, 0}, {Flexgrid13, 1}, {Flexgrid15, 0}, {Flexgrid15, 1},
        {Flexgrid15, 2}, {Flexgrid15, 3}, {Flexgrid15, 4}, {Flexgrid13, 2}};
    const int ziele[8] = {0, 1, 3, 4, 5, 7, 9, spalteSk};
    for (int i = 0; i < 8; ++i)
        Flexgrid3->setTextMatrix(1, ziele[i], quellen[i].first->TextMatrix(1, quellen[i].second));
    setzewert(1, wert(19));
    fenster_.geändert = true;
    katzrechnenschließen();
}

// The trolley form comes back in place of the calculation.
void Katzeneditor::katzrechnenschließen() {
    Frame_Katzrechnen->hide();
    fenster_.findControl("Picture1")->hide();
    fenster_.rufframe = Frame_Katzen;
    Frame_Katzen->show();
    fenster_.Prinzip->show();
}

void Katzeneditor::leerekatzrechnen() {
    for (int i = 0; i < 4; ++i) Flexgrid13->setTextMatrix(1, i, "");
    for (int zeile = 1; zeile <= 2; ++zeile)
        for (int spalte = 1; spalte <= 4; ++spalte) Flexgrid14->setTextMatrix(zeile, spalte, "");
}

}  // namespace torvel::database
