// The section-form page: the forms of a crane family, the set-up of a chosen form, its fixed
// values, materials, stiffeners, rail and welds, the reading and writing of its rule set.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "drawings/Prinzipskizzen.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "rules/Regelfenster.h"
#include "rules/Regeln.h"

namespace torvel::rules {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// The first entry is the default of a new rule set, and querschnittsseiteverwerfen goes back to it
// by index 0.
constexpr const char* plattenqualitäten[] = {"Z35/Z25 (EN10164)", "Z15 (EN10164)",
                                             "S2 /E3 (EN 10160)", "----"};
// "A-Sch" has to stay first: index 0 means that no rail is chosen, and ASchieneOP_Click compares
// with this very text.
constexpr const char* schienen[] = {"A-Sch", "A45",  "A55",  "A65", "A75",
                                    "A100",  "A120", "A150", "U8",  "U9"};
// The indices for which the page has a Festwert box. 15 is unused and has none, so it must not be
// asked for.
constexpr int festwertindizes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};

// Takes the rank off the entry as well as the tick. Both changes raise itemChanged, so the caller
// holds klicksperre and einleszustand; otherwise the stiffener lists would be renumbered in the
// middle of the loop and the page would count as edited.
void alleabkreuzen(QListWidget* liste) {
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* eintrag = liste->item(i);
        eintrag->setCheckState(Qt::Unchecked);
        eintrag->setText(QString::fromStdString(steifenprofil(eintrag->text().toStdString())));
    }
}

// Appends to what the list holds and does not clear it, so a second filling would double the
// entries. Once handlers are connected, setting flags and tick raises itemChanged for each entry.
void füllen(QListWidget* liste, const std::vector<std::string>& einträge) {
    for (const std::string& e : einträge) {
        auto* eintrag = new QListWidgetItem(QString::fromStdString(e), liste);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
}

}  // namespace

// The accessors look the control up by name and index. Both must match the entries in
// querschnittsseiteanlegen, where a misspelt name is not noticed by the compiler.
QLineEdit* Regeln::Festwert(int i) const { return control<QLineEdit>("Festwert", i); }
QLineEdit* Regeln::BreitenRegel(int i) const { return control<QLineEdit>("BreitenRegel", i); }
QLineEdit* Regeln::Dickenregel(int i) const { return control<QLineEdit>("Dickenregel", i); }
QLineEdit* Regeln::Abhängigkeitsregel() const { return control<QLineEdit>("Abhängigkeitsregel"); }
QListWidget* Regeln::WstListe(int i) const { return control<QListWidget>("WstListe", i); }
// Stiffener lists count from 1 to 5 and their height boxes from 1 to 4, because St5 has a fixed
// place and no box.
QListWidget* Regeln::StList(int i) const { return control<QListWidget>("StList", i); }
QLineEdit* Regeln::STwert(int i) const { return control<QLineEdit>("STwert", i); }

// Builds the page in one go: the fixed controls, the repeated columns, the combo entries, then the
// hiding of what depends on a form. Handlers are connected at the very end, so that filling the
// combos and ticking the rail box runs none of them. Frames are listed ahead of the controls that
// name them as parent.
void Regeln::querschnittsseiteanlegen() {
    addControls({
        {ControlKind::DropDownList, "Querschnitt", "Querschnittsframe", "", 0, 0, 7000, 315},
        {ControlKind::Label, "LabelDimension", "Querschnittsframe", "[mm]", 7100, 30, 800, 270},
        {ControlKind::Label, "Quformlabel", "Querschnittsframe", "Querschnittsform", 0, 0, 100,
         100},
        {ControlKind::BorderlessFrame, "Syntaxframe", "Querschnittsframe", "", 6700, 400, 2700,
         2300},
        {ControlKind::BorderlessFrame, "QuRegelFrame1", "Querschnittsframe", "", 0, 400, 13335,
         9400},
        // Rules.
        {ControlKind::Label, "Breitenlabel", "QuRegelFrame1", "BU:", 0, 30, 650, 270, 0},
        {ControlKind::TextBox, "BreitenRegel", "QuRegelFrame1", "", 700, 0, 5800, 315, 0},
        {ControlKind::Label, "Dickenlabel", "QuRegelFrame1", "TU:", 0, 430, 650, 270, 0},
        {ControlKind::TextBox, "Dickenregel", "QuRegelFrame1", "", 700, 400, 5800, 315, 0},
        {ControlKind::Label, "Breitenlabel", "QuRegelFrame1", "BO:", 0, 830, 650, 270, 1},
        {ControlKind::TextBox, "BreitenRegel", "QuRegelFrame1", "", 700, 800, 5800, 315, 1},
        {ControlKind::Label, "Dickenlabel", "QuRegelFrame1", "TO:", 0, 1230, 650, 270, 1},
        {ControlKind::TextBox, "Dickenregel", "QuRegelFrame1", "", 700, 1200, 5800, 315, 1},
        {ControlKind::Label, "Breitenlabel", "QuRegelFrame1", "HS:", 0, 1630, 650, 270, 2},
        {ControlKind::TextBox, "BreitenRegel", "QuRegelFrame1", "", 700, 1600, 5800, 315, 2},
        {ControlKind::Label, "Dickenlabel", "QuRegelFrame1", "TS:", 0, 2030, 650, 270, 2},
        {ControlKind::TextBox, "Dickenregel", "QuRegelFrame1", "", 700, 2000, 5800, 315, 2},
        {ControlKind::Label, "AbhängigkeitsLabel", "QuRegelFrame1", "Abhängig", 0, 2430, 1200, 270},
        {ControlKind::TextBox, "Abhängigkeitsregel", "QuRegelFrame1", "", 1300, 2400, 7900, 315},
        // Angle, overhangs, diaphragms, HK.
        {ControlKind::Label, "ASlabel", "QuRegelFrame1", "AS:", 0, 2930, 450, 270},
        {ControlKind::Label, "Bulabel", "QuRegelFrame1", "abhängig von", 450, 2930, 1300, 270, 1},
        {ControlKind::Label, "Bulabel", "QuRegelFrame1", "BU", 1800, 2930, 450, 270, 0},
        {ControlKind::Label, "alfaLabel", "QuRegelFrame1", "a =", 2400, 2930, 500, 270},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "0", 2900, 2900, 700, 315, 0},
        {ControlKind::Label, "grdlabel", "QuRegelFrame1", "[grd]", 3650, 2930, 600, 270},
        {ControlKind::CommandButton, "InfoCommand2", "QuRegelFrame1", "?", 4300, 2900, 300, 315},
        {ControlKind::Label, "UOlabel", "QuRegelFrame1", "UO=>", 0, 3330, 650, 270},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "10", 700, 3300, 700, 315, 4},
        {ControlKind::Label, "UUlabel", "QuRegelFrame1", "UU=", 1500, 3330, 600, 270},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "10", 2100, 3300, 700, 315, 12},
        {ControlKind::Label, "Schottlabel", "QuRegelFrame1", "Schott", 3000, 3330, 800, 270, 0},
        {ControlKind::Label, "Schottlabel", "QuRegelFrame1", "Dicke", 3800, 3330, 700, 270, 1},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "4", 4500, 3300, 600, 315, 5},
        {ControlKind::Label, "Schottlabel", "QuRegelFrame1", "Abstand", 5200, 3330, 900, 270, 2},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "1500", 6100, 3300, 800, 315, 6},
        {ControlKind::Label, "Schottlabel", "QuRegelFrame1", "Shmass", 7000, 3330, 900, 270, 3},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "10", 7900, 3300, 600, 315, 7},
        // Targets.
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "Zielwerte", 0, 3730, 1000, 270, 0},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "Durchbiegung", 1000, 3730, 1400, 270,
         1},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "f3 < 1 /", 2400, 3730, 800, 270, 2},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "500", 3200, 3700, 700, 315, 1},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "f4 < 1 /", 4000, 3730, 800, 270, 7},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "800", 4800, 3700, 700, 315, 8},
        {ControlKind::CommandButton, "InfoCommand3", "QuRegelFrame1", "?", 5550, 3700, 300, 315},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "Frequenzh", 6000, 3730, 1100, 270, 3},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "n >", 7100, 3730, 450, 270, 4},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "1.2", 7550, 3700, 600, 315, 2},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "Frequenzv", 8300, 3730, 1100, 270, 5},
        {ControlKind::Label, "Ziellabel", "QuRegelFrame1", "n >", 9400, 3730, 450, 270, 6},
        {ControlKind::TextBox, "Festwert", "QuRegelFrame1", "2.2", 9850, 3700, 600, 315, 3},
        // Rail.
        {ControlKind::BorderlessFrame, "Frame_Schiene", "QuRegelFrame1", "", 0, 4100, 13300, 400},
        {ControlKind::Label, "Schienenlabel", "Frame_Schiene", "Schien", 0, 30, 800, 270, 0},
        {ControlKind::CheckBox, "schienemittragend", "Frame_Schiene", "mittragend", 800, 0, 1500,
         315},
        {ControlKind::Label, "Schienenlabel", "Frame_Schiene", "Hoch", 2300, 30, 700, 270, 1},
        {ControlKind::TextBox, "Festwert", "Frame_Schiene", "", 3000, 0, 600, 315, 9},
        {ControlKind::Label, "Schienenlabel", "Frame_Schiene", "Breit", 3700, 30, 600, 270, 2},
        {ControlKind::TextBox, "Festwert", "Frame_Schiene", "", 4300, 0, 600, 315, 10},
        {ControlKind::Label, "Schienenlabel", "Frame_Schiene", "Hoch2", 5000, 30, 850, 270, 3},
        {ControlKind::TextBox, "Festwert", "Frame_Schiene", "", 5850, 0, 600, 315, 13},
        {ControlKind::Label, "Schienenlabel", "Frame_Schiene", "Breit2", 6550, 30, 850, 270, 4},
        {ControlKind::TextBox, "Festwert", "Frame_Schiene", "", 7400, 0, 600, 315, 14},
        {ControlKind::Label, "Nahtabstlabel", "Frame_Schiene", "effektive Naht", 8050, 30, 1450,
         270, 1},
        {ControlKind::TextBox, "Festwert", "Frame_Schiene", "0", 9500, 0, 600, 315, 11},
        {ControlKind::DropDownList, "ASchieneOP", "Frame_Schiene", "", 10300, 0, 1300, 315},
        // Materials and stiffeners.
        {ControlKind::Label, "Steifenlabel", "QuRegelFrame1", "St5: 50%BO", 8000, 6330, 1900, 270,
         5},
        {ControlKind::ListBox, "StList", "QuRegelFrame1", "", 8000, 6650, 1900, 1300, 5},
        // Welds, deflection, transverse stiffeners.
        {ControlKind::BorderlessFrame, "Frame_Zusatzregeln", "QuRegelFrame1", "", 10100, 4600, 3300,
         3300},
        {ControlKind::Label, "NahtLabel1", "Frame_Zusatzregeln", "NahtUG", 0, 30, 1400, 270},
        {ControlKind::TextBox, "AMassG", "Frame_Zusatzregeln", "", 1400, 0, 600, 315, 0},
        {ControlKind::CommandButton, "InfoCommand6", "Frame_Zusatzregeln", "?", 2100, 0, 300, 315},
        {ControlKind::Label, "NahtLabel2", "Frame_Zusatzregeln", "NahtOG", 0, 430, 1400, 270},
        {ControlKind::TextBox, "AMassG", "Frame_Zusatzregeln", "", 1400, 400, 600, 315, 1},
        {ControlKind::Label, "Nahtlabel3", "Frame_Zusatzregeln", "NahtOGS", 0, 830, 1400, 270},
        {ControlKind::TextBox, "AMassG", "Frame_Zusatzregeln", "", 1400, 800, 600, 315, 2},
        {ControlKind::Label, "Nahtlabel21", "Frame_Zusatzregeln", "NahtOG1", 2100, 430, 100, 100},
        {ControlKind::Label, "Nahtlabel22", "Frame_Zusatzregeln", "NahtOG2", 2100, 830, 100, 100},
        {ControlKind::CheckBox, "ugurtsnahtregel", "Frame_Zusatzregeln", "durch- geschweißt", 0,
         1200, 1700, 315},
        {ControlKind::CheckBox, "ugurtnahtregel", "Frame_Zusatzregeln", "Doppel- Kehlnaht", 1700,
         1200, 1600, 315},
        {ControlKind::CheckBox, "Ogurtsnahtregel", "Frame_Zusatzregeln", "durch- geschweißt", 0,
         1600, 1700, 315},
        {ControlKind::CheckBox, "Ogurtnahtregel", "Frame_Zusatzregeln", "Doppel- Kehlnaht", 1700,
         1600, 1600, 315},
        {ControlKind::Label, "Nahtlabel4", "Frame_Zusatzregeln", "Nahtmaterial", 0, 2030, 1200,
         270},
        {ControlKind::Label, "Nahtlabel5", "Frame_Zusatzregeln", "fy [N/mm**2]", 1200, 2030, 1200,
         270},
        {ControlKind::TextBox, "Festwert", "Frame_Zusatzregeln", "235", 2400, 2000, 700, 315, 16},
        {ControlKind::Label, "Zwblabel", "Frame_Zusatzregeln", "Zwbieg", 0, 2430, 1400, 270},
        {ControlKind::TextBox, "Zwischenbiegung", "Frame_Zusatzregeln", "25", 1400, 2400, 600, 315},
        {ControlKind::Label, "zwlabel1", "Frame_Zusatzregeln", "%", 2050, 2430, 300, 270},
        {ControlKind::CommandButton, "Infocommand7", "Frame_Zusatzregeln", "?", 2400, 2400, 300,
         315},
        {ControlKind::Label, "Quersteife", "Frame_Zusatzregeln", "Quersteifenabstand", 0, 2830,
         1900, 270},
        {ControlKind::TextBox, "quersteifenabstand", "Frame_Zusatzregeln", "", 1900, 2800, 800,
         315},
        {ControlKind::DropDownList, "ComboUGR", "QuRegelFrame1", "", 10100, 8000, 2300, 315},
        {ControlKind::CommandButton, "Infocommand5", "QuRegelFrame1", "?", 12500, 8000, 300, 315},
        {ControlKind::DropDownList, "ComboOGR", "QuRegelFrame1", "", 10100, 8400, 2300, 315},
        {ControlKind::CommandButton, "InfoCommand4", "QuRegelFrame1", "?", 12500, 8400, 300, 315},
        {ControlKind::Label, "HProflabel", "QuRegelFrame1", "H-Pof.:", 0, 8030, 800, 270},
        {ControlKind::DropDownList, "Combo1", "QuRegelFrame1", "", 800, 8000, 900, 315, 4},
        {ControlKind::DropDownList, "Combo1", "QuRegelFrame1", "", 1800, 8000, 900, 315, 5},
    });
    // The five columns stand 2000 apart, and the lists are 1900 wide. Each column has two labels
    // of the same name, j and j + 5, so the column of list 4 owns the labels 4 and 9, which are
    // shown and hidden together with it.
    for (int j = 0; j < 5; ++j) {
        const int links = j * 2000;
        addControl({ControlKind::Label, "Wstlabel", "QuRegelFrame1", "Material", links, 4630, 900,
                    270, j});
        addControl({ControlKind::Label, "Wstlabel", "QuRegelFrame1", j == 4 ? "H-Pr.:" : "TUTO",
                    links + 900, 4630, 1000, 270, j + 5});
        addControl(
            {ControlKind::ListBox, "WstListe", "QuRegelFrame1", "", links, 4950, 1900, 1300, j});
    }
    // Label index 5 already belongs to St5, so the percent signs take k + 5, which is 6 to 9. The
    // columns end at 6000, and the St5 list made above continues the row at 8000.
    for (int k = 1; k <= 4; ++k) {
        const int links = (k - 1) * 2000;
        addControl({ControlKind::Label, "Steifenlabel", "QuRegelFrame1",
                    "St" + std::to_string(k) + " HB=", links, 6330, 1000, 270, k});
        addControl({ControlKind::TextBox, "STwert", "QuRegelFrame1", k <= 2 ? "66" : "50",
                    links + 1000, 6300, 500, 315, k});
        addControl({ControlKind::Label, "Steifenlabel", "QuRegelFrame1", "[%]", links + 1550, 6330,
                    400, 270, k + 5});
        addControl(
            {ControlKind::ListBox, "StList", "QuRegelFrame1", "", links, 6650, 1900, 1300, k});
    }
    const char* syntax[] = {"Syntaxbeispiel", "BU: 300-500(50),600,700",          "TU: 12-20,30",
                            "Abhängig",       "If (BU=>400) then TS=>8",          "TO=>TU-5",
                            "AS=BU-100-2*TS", "Op.: =,=>,  +, -, *,  if ( ) then"};
    // The bound 8 is the number of syntax texts and has to grow with them. The last line starts at
    // 7 * 285 = 1995 and ends at 2265, just inside the frame height of 2300.
    for (int i = 0; i < 8; ++i)
        addControl({ControlKind::Label, "Syntaxregeln", "Syntaxframe", syntax[i], 0, i * 285, 2700,
                    270, i});

    Querschnitt = control<QComboBox>("Querschnitt");
    // The placeholder shows while the current index is -1, which stands for no form chosen.
    Querschnitt->setPlaceholderText(QStringLiteral("Querschnittsform"));
    for (QComboBox* combo : {control<QComboBox>("ComboUGR"), control<QComboBox>("ComboOGR")})
        for (const char* q : plattenqualitäten) combo->addItem(QString::fromUtf8(q));
    auto* schiene = control<QComboBox>("ASchieneOP");
    for (const char* s : schienen) schiene->addItem(QString::fromUtf8(s));
    // The blank first entry of both profile combos stands for no profile. Index 4 holds the series
    // and index 5 the size.
    control<QComboBox>("Combo1", 4)->addItems({"", "HEA", "HEB", "HEM"});
    for (const char* größe :
         {"",    "100", "120", "140", "160", "180", "200", "220", "240", "260", "280", "300", "320",
          "340", "360", "400", "450", "500", "550", "600", "650", "700", "800", "900", "1000"})
        control<QComboBox>("Combo1", 5)->addItem(QString::fromUtf8(größe));
    // Labels in the Symbol font show Greek letters.
    for (auto [name, index] :
         {std::pair{"alfaLabel", -1}, std::pair{"Ziellabel", 4}, std::pair{"Ziellabel", 6}}) {
        // An index of -1 asks for a control that was made without one. The "a" of the angle label
        // turns into alpha, the "n" of the two frequency labels into nu.
        auto* label = control<QLabel>(name, index);
        label->setText(
            QString::fromStdString(platform::symbolToGreek(label->text().toStdString())));
    }
    // Agrees with the default of a rule set. The rail combo, the weld share and its label are
    // hidden below for the same reason, as they belong to a rail that does not carry load.
    control<QCheckBox>("schienemittragend")->setChecked(true);
    for (const char* name :
         {"Querschnitt", "LabelDimension", "Quformlabel", "QuRegelFrame1", "Syntaxframe",
          "Nahtlabel21", "Nahtlabel22", "ASchieneOP", "ComboOGR", "InfoCommand4", "HProflabel"})
        findControl(name)->hide();
    for (int i : {4, 5}) findControl("Combo1", i)->hide();
    for (int i : {4, 9}) findControl("Wstlabel", i)->hide();
    WstListe(4)->hide();
    Festwert(11)->hide();
    findControl("Nahtabstlabel", 1)->hide();

    // Uses the member set above, so the lookup of Querschnitt has to come first.
    connectEvents(Querschnitt, {.click = [this] { Querschnitt_Click(); }});
    for (int i : festwertindizes) festwertereignisse(i);
    regelboxereignisse();
    nebeneingabenereignisse();
}

// Gives one fixed-value box its number check, highlight, key handling and edit mark. The box must
// exist already, so this runs after the controls are made.
void Regeln::festwertereignisse(int i) {
    QLineEdit* feld = Festwert(i);
    const bool nullerlaubt = i == 0 || i == 11;
    // A rule answers 0 to accept a number and otherwise the number of the message. Boxes 0 and 11,
    // angle and weld share, accept whatever number is typed; the others want more than 0.
    const common::Zahlregel regel = [nullerlaubt](float wert) -> int16_t {
        return nullerlaubt || wert > 0 ? 0 : 4;
    };
    zahlfelder_.eintragen(feld, regel);
    feld->setAlignment(Qt::AlignRight);
    connectEvents(feld, {
                            .change =
                                [this] {
                                    // Text set while a form is being loaded is no edit; without
                                    // this test every opened form would at once ask to be saved.
                                    if (!einleszustand) change = true;
                                },
                            .gotFocus = [this, feld] { färben(feld, true); },
                            .validate =
                                [this, feld](bool& cancel) {
                                    // An empty box may be left without a number check.
                                    if (feld->text().isEmpty()) return;
                                    cancel = !zahlfelder_.verlassen(feld);
                                    if (!cancel) färben(feld, false);
                                },
                            .keyPress =
                                [](int& taste) {
                                    // Enter is swallowed on the way down, and the jump to the next
                                    // box happens when the key is released. A comma becomes a
                                    // point, since the stored numbers use ".".
                                    if (taste == 13) taste = 0;
                                    if (taste == ',') taste = '.';
                                },
                            .keyUp = [this, i](int& taste, int) { festwert_KeyUp(i, taste); },
                        });
}

// Enter (13) and the down arrow (40) walk through the boxes in the order of work, not of their
// indices. A double-girder form goes 9, 10, 2, 3, 1, 8, while angle and overhang go 0, 4, 5, 6, 7
// and on to the dependency rule. Boxes 8, 11 and 16 have no successor, so ziel stays null for
// them.
void Regeln::festwert_KeyUp(int i, int& taste) {
    if (taste != 13 && taste != 40) return;
    QWidget* ziel = nullptr;
    switch (i) {
        case 0:
            ziel = Festwert(4);
            break;
        case 1:
            ziel = Festwert(8);
            break;
        case 2:
        case 5:
        case 6:
        case 9:
        case 13:
            ziel = Festwert(i + 1);
            break;
        case 3:
            ziel = Festwert(1);
            break;
        case 4:
            // The angle-trolley codes put the second overhang in between: 4, 12, 9, 10, then 13
            // and 14 for the second rail, then 2.
            ziel = Festwert(core::abWinkelkatzträgern(qtyp) ? 12 : 5);
            break;
        case 7:
            ziel = Abhängigkeitsregel();
            break;
        case 10:
            ziel = Festwert(core::abWinkelkatzträgern(qtyp) ? 13 : 2);
            break;
        case 12:
            ziel = Festwert(9);
            break;
        case 14:
            ziel = Festwert(2);
            break;
        default:
            break;
    }
    fokus(ziel);
}

// Wires everything on the page apart from the fixed values and the rule boxes. Deflection and
// stiffener spacing exclude each other, the stiffener heights are checked in pairs, and lists,
// combos and check boxes mark the page as edited.
void Regeln::nebeneingabenereignisse() {
    // Makes a focus handler for the given box; the box pointer is copied into it, so the result
    // may outlive this method.
    const auto gelbmitsave = [this](QLineEdit* feld) {
        return [this, feld] { färben(feld, true); };
    };
    const auto enterschlucken = [](int& taste) {
        if (taste == 13) taste = 0;
    };
    auto* abstand = control<QLineEdit>("quersteifenabstand");
    auto* biegung = control<QLineEdit>("Zwischenbiegung");
    connectEvents(abstand, {
                               .gotFocus = gelbmitsave(abstand),
                               .validate =
                                   [this, abstand, biegung](bool& cancel) {
                                       // The test for empty comes before the clearing below.
                                       // Merely passing through an empty spacing box must not wipe
                                       // the deflection.
                                       if (abstand->text().isEmpty()) return;
                                       cancel = !zahlfelder_.verlassen(abstand);
                                       if (cancel) return;
                                       // A valid spacing replaces the deflection. With the
                                       // deflection empty, the rule file stores the spacing in the
                                       // field the two share.
                                       biegung->clear();
                                       färben(abstand, false);
                                   },
                               .keyPress = enterschlucken,
                               .keyUp =
                                   [this](int& taste, int) {
                                       // The mark is set on key release and not on a change of
                                       // text, so values filled in by the program leave it alone.
                                       change = true;
                                       if (taste == 13 || taste == 40) fokus(Festwert(0));
                                   },
                           });
    // Deflection takes 0 to 100 and spacing, checked below, more than 100. The ranges must not
    // overlap, because the reader of the rule file tells the two apart by that bound: 80 comes
    // back as a deflection, 1200 as a spacing.
    const common::Zahlregel biegeregel = [](float w) -> int16_t {
        if (w < 0) return 4;
        return w > 100 ? 7 : 0;
    };
    // A text that is no number counts as 0: refused by the same message.
    zahlfelder_.eintragen(
        abstand, [](float a) -> int16_t { return a > 100 ? 0 : 2; }, {}, 2);
    zahlfelder_.eintragen(biegung, biegeregel);
    connectEvents(biegung, {
                               .gotFocus = gelbmitsave(biegung),
                               .validate =
                                   [this, abstand, biegung](bool& cancel) {
                                       if (biegung->text().isEmpty()) return;
                                       cancel = !zahlfelder_.verlassen(biegung);
                                       if (cancel) return;
                                       // The spacing is given up for codes above the simple boxes;
                                       // for the others the deflection leaves it untouched.
                                       if (core::überEinfachenKästen(qtyp)) abstand->clear();
                                       färben(biegung, false);
                                   },
                               .keyPress = enterschlucken,
                               .keyUp =
                                   [this](int& taste, int) {
                                       change = true;
                                       if (taste == 13 || taste == 40)
                                           fokus(findControl("Infocommand7"));
                                   },
                           });
    for (int k = 1; k <= 4; ++k) {
        QLineEdit* feld = STwert(k);
        // St1 is checked against St3 and St2 against St4, and the first of each pair must be the
        // greater. With 66 in St1 and 50 in St3, typing 50 into St1 is refused with message 36,
        // since equal heights do not pass. St1 and St2 skip the comparison while their partner is
        // hidden. The partner's text is read at checking time, so the rule follows later changes.
        const common::Zahlregel regel = [this, k](float w) -> int16_t {
            // Written as a negation so that a value that is not a number is refused as well.
            if (!(w > 1)) return 4;
            if (k <= 2 && !STwert(k + 2)->isHidden() &&
                !(w > common::textzuzahl(STwert(k + 2)->text())))
                return 36;
            if (k >= 3 && !(w < common::textzuzahl(STwert(k - 2)->text()))) return 36;
            return 0;
        };
        zahlfelder_.eintragen(feld, regel);
        connectEvents(feld, {
                                .gotFocus = gelbmitsave(feld),
                                .validate =
                                    [this, feld](bool& cancel) {
                                        if (feld->text().isEmpty()) return;
                                        cancel = !zahlfelder_.verlassen(feld);
                                        if (!cancel) färben(feld, false);
                                    },
                                .keyPress = enterschlucken,
                                .keyUp =
                                    [this](int& taste, int) {
                                        if (taste == 13 || taste == 40) fokus(Abhängigkeitsregel());
                                    },
                            });
    }
    for (int i = 0; i < 3; ++i) {
        auto* feld = control<QLineEdit>("AMassG", i);
        // A weld measure has to be above 1; exactly 1 gives message 4.
        const common::Zahlregel nahtregel = [](float a) -> int16_t { return a > 1 ? 0 : 4; };
        zahlfelder_.eintragen(feld, nahtregel);
        connectEvents(feld, {
                                .gotFocus = gelbmitsave(feld),
                                .validate =
                                    [this, feld](bool& cancel) {
                                        if (feld->text().isEmpty()) return;
                                        cancel = !zahlfelder_.verlassen(feld);
                                        if (!cancel) färben(feld, false);
                                    },
                                .keyPress = enterschlucken,
                                .keyUp =
                                    [this](int& taste, int) {
                                        change = true;
                                        if (taste == 13 || taste == 40)
                                            fokus(findControl("InfoCommand6"));
                                    },
                            });
    }
    for (int j = 0; j < 5; ++j) {
        QListWidget* liste = WstListe(j);
        // Ticking a material also selects its row; the selection is taken away so that the tick
        // alone shows the choice. Loading ticks by program is no edit.
        connect(liste, &QListWidget::itemChanged, this, [this, liste] {
            liste->clearSelection();
            if (!einleszustand) change = true;
        });
    }
    for (int k = 1; k <= 5; ++k) {
        connect(StList(k), &QListWidget::itemChanged, this, [this, k] {
            // Renumbering rewrites the entry texts, and each rewrite raises this same signal.
            // Without the lock the handler would call itself again from inside its own loop.
            if (klicksperre) return;
            if (!einleszustand) change = true;
            // Held over the renumbering and the change of focus, and released last.
            klicksperre = true;
            steifennummerieren(k);
            fokus(tastenreihe(9));
            klicksperre = false;
        });
    }
    connectEvents(findControl("ASchieneOP"), {.click = [this] { ASchieneOP_Click(); }});
    connectEvents(findControl("schienemittragend"),
                  {.click = [this] { schienemittragend_Click(); }});
    // Every choice on the page is an edit, so that it is not left behind unsaved.
    for (auto [name, index] : {std::pair{"Ogurtnahtregel", -1}, std::pair{"Ogurtsnahtregel", -1},
                               std::pair{"ugurtnahtregel", -1}, std::pair{"ugurtsnahtregel", -1},
                               std::pair{"ComboUGR", -1}, std::pair{"ComboOGR", -1},
                               std::pair{"Combo1", 4}, std::pair{"Combo1", 5}})
        connectEvents(findControl(name, index), {.click = [this] {
                          if (!einleszustand) change = true;
                      }});
    for (auto [name, nummer] : {std::pair{"InfoCommand2", 50}, std::pair{"InfoCommand3", 51},
                                std::pair{"InfoCommand4", 40}, std::pair{"Infocommand5", 49},
                                std::pair{"InfoCommand6", 53}}) {
        // The number is copied into the handler under a name of its own, because the loop variable
        // is gone by the time the button is pressed.
        connectEvents(findControl(name),
                      {.click = [this, n = nummer] { meldung(static_cast<int16_t>(n)); }});
    }
    connectEvents(
        findControl("Infocommand7"), {.click = [this] {
            // The form is looked at when the button is pressed, so one handler serves all forms.
            // Simple boxes and angle-trolley codes get the text on deflection alone, the codes
            // between them the other one; a code in neither range shows nothing.
            if (core::einfacherKasten(qtyp) || core::abWinkelkatzträgern(qtyp))
                meldung(70);
            else if (core::überEinfachenKästen(qtyp) && core::unterWinkelkatzträgern(qtyp))
                meldung(71);
        }});
}

// Copies texts and ticks out of the list, has the ranks worked out on the copy and writes the
// texts back by position. The numbering must therefore keep the number and order of the entries.
// It is called with klicksperre held.
void Regeln::steifennummerieren(int k) {
    QListWidget* liste = StList(k);
    std::vector<Steifeneintrag> einträge;
    for (int i = 0; i < liste->count(); ++i)
        einträge.push_back(
            {liste->item(i)->text().toStdString(), liste->item(i)->checkState() == Qt::Checked});
    // The namespace is needed here: the plain name would find this method itself.
    rules::steifennummerieren(einträge);
    liste->setEnabled(false);
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setText(QString::fromStdString(einträge[i].text));
    liste->setEnabled(true);
    liste->clearSelection();
}

// Takes width, height and overhang from the chosen rail. It also runs for choices made while
// loading, which then do not count as edits.
void Regeln::ASchieneOP_Click() {
    if (!einleszustand) change = true;
    auto* combo = control<QComboBox>("ASchieneOP");
    const std::string schiene = combo->currentText().toStdString();
    // No rail chosen: the combo goes away, and height and width are emptied for entry by hand.
    if (schiene == "A-Sch") {
        combo->hide();
        Festwert(9)->clear();
        Festwert(10)->clear();
        return;
    }
    Schienendaten werte{};
    leseASchiene(schiene, werte);
    // Brings a stored number into the page's number format; a text that is no number becomes 0.
    const auto zahltext = [](const std::string& t) {
        return core::numberTextSingle(static_cast<float>(core::parseFileNumber(t).value_or(0)));
    };
    Festwert(10)->setText(QString::fromStdString(werte[0]));
    Festwert(9)->setText(QString::fromStdString(zahltext(werte[3])));
    // The tag has no box of its own on the page, so it is kept in a member until it is needed.
    schienentag_ = werte[6];
    // The overhang is preset to half of value 5 of the rail: 150 gives 75. This replaces what
    // stood in the box.
    Festwert(4)->setText(QString::fromStdString(core::numberTextSingle(
        static_cast<float>(core::parseFileNumber(werte[5]).value_or(0)) / 2)));
}

// Switches between a rail that carries load, with no type and no weld share, and one that does
// not, with both shown. The single-girder family has no such choice and leaves after the edit
// mark.
void Regeln::schienemittragend_Click() {
    if (!einleszustand) change = true;
    if (familiegewählt(Familie::Eintr)) return;
    auto* box = control<QCheckBox>("schienemittragend");
    auto* combo = control<QComboBox>("ASchieneOP");
    // For angle-trolley codes of the angle-trolley family the rail counts as load-bearing whatever
    // the box says.
    const bool mittragend =
        (familiegewählt(Familie::Wkatz) && core::abWinkelkatzträgern(qtyp)) || box->isChecked();
    if (mittragend) {
        // Puts the tick back when the form does not allow it to be taken away.
        box->setChecked(true);
        combo->hide();
        // The combo goes back to "A-Sch" with its signals blocked; otherwise ASchieneOP_Click
        // could run and empty the height and width, which still apply to a load-bearing rail.
        const QSignalBlocker still(combo);
        combo->setCurrentIndex(0);
    } else {
        combo->show();
    }
    // The share and its label follow the box, in line with the reader, which sets the share to 0
    // for a load-bearing rail.
    Festwert(11)->setVisible(!mittragend);
    findControl("Nahtabstlabel", 1)->setVisible(!mittragend);
}

void Regeln::materiallistenlesen(std::string& meldungstext) {
    // A damaged table lists what stands before the damage, which is reported with the file
    // and the record where the reading stopped, as the database editor reports it.
    std::vector<database::Tabellenschaden> schäden;
    const fs::path bleche = pathdbmaterial / "Blechdickendaten";
    if (const auto tabelle = database::leseBlechdickendaten(bleche)) {
        const std::vector<std::string> namen = werkstoffnamen(*tabelle);
        // All five lists get the same names; which of them a form uses is decided elsewhere by its
        // code.
        for (int j = 0; j < 5; ++j) füllen(WstListe(j), namen);
        if (tabelle->schaden) schäden.push_back(*tabelle->schaden);
    }
    // Looks at the list and not at the file, so a table without usable rows is reported like a
    // missing one. The assignment drops any text the caller passed in, while the later messages
    // are added to it.
    if (WstListe(0)->count() == 0) meldungstext = common::messagetextlesen(5);
    if (const auto steifen = database::leseSteifendaten(pathdbmaterial / "Steifendaten")) {
        // Filling raises itemChanged for each entry; unlocked, every one of them would start a
        // renumbering of a half-filled list.
        klicksperre = true;
        const std::vector<std::string> einträge = steifeneinträge(*steifen);
        for (int k = 1; k <= 5; ++k) füllen(StList(k), einträge);
        klicksperre = false;
        if (steifen->schaden) schäden.push_back(*steifen->schaden);
    } else {
        meldungstext += "\r\n" + common::messagetextlesen(6);
    }
    // The line break is put in front of a message when there already is text, so the first one
    // starts without a blank line.
    for (const database::Tabellenschaden& schaden : schäden)
        meldungstext += (meldungstext.empty() ? "" : "\r\n") + common::messagetextlesen(993) +
                        " \r\n" + database::schadenstelle(schaden, common::messagetextlesen(994));
}

// Opens the page with no family chosen: the form combo stays hidden until querschnittslistefüllen
// has filled it. Both state flags start cleared, as nothing is being loaded or edited yet.
void Regeln::querschnittsseitestart() {
    change = false;
    Querschnitt->hide();
    findControl("LabelDimension")->hide();
    findControl("Querschnittsframe")->show();
    optionenlöschen();
    einleszustand = false;
}

// Returns false and stays on the page while there are unsaved edits, after message 9. The caller
// must heed the result before it shows another page.
bool Regeln::querschnittsseiteverlassen() {
    if (change) {
        meldung(9);
        return false;
    }
    findControl("Frame_Bauform")->hide();
    optionenlöschen();
    for (const char* name : {"Querschnittsframe", "Übernahmeframe", "Syntaxframe", "QuRegelFrame1"})
        findControl(name)->hide();
    Prinzip->hide();
    return true;
}

// Drops the edits without asking. The rule boxes, bottom-flange quality and first two a-measures
// are emptied for bottom-flange codes; for the others the inputs are just hidden and reset when
// the next form is opened.
void Regeln::querschnittsseiteverwerfen() {
    if (core::untergurtkastenOderKeiner(qtyp)) {
        for (int i = 0; i < 3; ++i) {
            BreitenRegel(i)->clear();
            Dickenregel(i)->clear();
        }
        Abhängigkeitsregel()->clear();
        control<QComboBox>("ComboUGR")->setCurrentIndex(0);
        control<QLineEdit>("AMassG", 0)->clear();
        control<QLineEdit>("AMassG", 1)->clear();
    }
    formschließen();
    // Comes after the resets, so that a handler they set off cannot leave the page marked as
    // edited.
    change = false;
}

// No form open: the sketch and the rule inputs hidden, the combo back to its placeholder.
void Regeln::formschließen() {
    Prinzip->hide();
    findControl("Syntaxframe")->hide();
    findControl("QuRegelFrame1")->hide();
    // Setting the index may call Querschnitt_Click, which would then try to open a form without a
    // code. That handler clears the lock itself; the explicit reset covers the case that the index
    // was -1 already and no signal came.
    klicksperre = true;
    Querschnitt->setCurrentIndex(-1);
    klicksperre = false;
}

// Fills the combo from the text file of the interface language with the forms the family offers.
// The code travels as item data, and Querschnitt_Click reads it from there, so the shown texts can
// differ by language. When the file is missing the combo keeps its old entries.
void Regeln::querschnittslistefüllen(Familie f) {
    const fs::path datei = pathtext / ("Combo." + Oberflächensprache);
    const auto einträge = core::combodateilesen(datei);
    if (!einträge) {
        platform::dialogs().msgBox("File " + datei.string() + " fehlt/missing!",
                                   platform::vbCritical);
        return;
    }
    klicksperre = true;
    Querschnitt->clear();
    klicksperre = false;
    for (const core::Comboeintrag& e : *einträge)
        if (e.liste == 1 && angeboten(f, e.nummer))
            Querschnitt->addItem(QString::fromStdString(e.text), e.nummer);
    // Back to no choice after the filling, again under the lock, so that no form opens before the
    // user picks one.
    klicksperre = true;
    Querschnitt->setCurrentIndex(-1);
    klicksperre = false;
    if (f != Familie::Zweitr) findControl("ASchieneOP")->hide();
    Querschnitt->show();
    findControl("LabelDimension")->show();
    findControl("Übernahmeframe")->hide();
}

// Opens the chosen form in a fixed order: refuse if there are edits, clear the drawing, take over
// the code, draw, untick, set the starting values, read the rule set. The steps after the code is
// taken over depend on it.
void Regeln::Querschnitt_Click() {
    // One lock covers one change made by the program and is used up here.
    if (klicksperre) {
        klicksperre = false;
        return;
    }
    if (change) {
        klicksperre = true;
        // qtyp still holds the open form, because the new code is taken over further down. The
        // combo is set back to it, so that display and inputs keep belonging together.
        Querschnitt->setCurrentIndex(Querschnitt->findData(qtyp.wert()));
        klicksperre = false;
        meldung(9);
        return;
    }
    change = false;
    // From here on, filled boxes and removed ticks are no edits. The flag must be cleared at the
    // end, or real edits would go unnoticed.
    einleszustand = true;
    zeichnungvorbereiten();
    namebearbeiter->setText(QString::fromStdString(Bearbeiter));
    Datum->setText(QString::fromStdString(heute()));
    qtyp = static_cast<int16_t>(Querschnitt->currentData().toInt());
    // The inputs of the H-profile are hidden for every form first, so that those of the previous
    // form do not stay visible.
    findControl("HProflabel")->hide();
    for (int i : {4, 5}) findControl("Combo1", i)->hide();
    for (int i : {4, 9}) findControl("Wstlabel", i)->hide();
    WstListe(4)->hide();
    // Needs both the new code and the output prepared above; the angle-trolley family has sketches
    // of its own.
    drawings::zeichneprinzip(qtyp, familiegewählt(Familie::Wkatz));
    klicksperre = true;
    for (int k = 1; k <= 5; ++k) alleabkreuzen(StList(k));
    for (int j = 0; j < 4; ++j) alleabkreuzen(WstListe(j));
    klicksperre = false;
    // The starting value has to be set before regelsatzlesen; the other way round it would
    // overwrite the rule just read.
    Abhängigkeitsregel()->setText(QString::fromStdString(vorgabeabhängigkeitsregel(qtyp)));
    regelsatzlesen();
    findControl("Übernahmeframe")->show();
    einleszustand = false;
}

// Directs the drawing output to the sketch picture, wipes the old sketch and sets plain defaults.
// The font size of 12 set here is the one the sketch functions find and give back.
void Regeln::zeichnungvorbereiten() {
    picturename = Prinzip;
    common::bildzielsetzen(*this);
    // Fetched after the picture has been made the target, since the sketch functions draw through
    // the same output.
    platform::DrawingOutput& a = common::ausgabe();
    a.Cls();
    a.setFillStyle(platform::vbFSSolid);
    a.setFillColor(platform::vbButtonFace);
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setDrawWidth(common::strichstärke(1));
    // Sketch and inputs stay hidden while the form is being changed, so no mixture of old and new
    // values is seen.
    Prinzip->hide();
    findControl("Syntaxframe")->hide();
    findControl("QuRegelFrame1")->hide();
}

}  // namespace torvel::rules
