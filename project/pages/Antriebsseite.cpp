/*
 * Runs the page on which a crane's travel drives and buffers are entered, checked and written to
 * the project file "Antriebsdaten". Opening it builds the controls, registers the limits, connects
 * the events and then loads state, texts, record lists and the saved file. Values come from
 * typing, from database records picked in four lists, or from a curve view that works out ξ of a
 * buffer from points. Two flags run through it: change marks edits, and eingabesperre keeps values
 * set by the program from resetting the record lists. Accepting passes limits, completeness and
 * writing in that order before the page closes.
 */
#include "project/pages/Antriebsseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/Bereichsbefund.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "common/Systemformat.h"
#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahlbereich.h"
#include "core/Zahltext.h"
#include "database/antriebe/Antriebsdaten.h"
#include "database/antriebe/Pufferkennlinie.h"
#include "database/antriebe/Satztabelle.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/compute/Basisregeln.h"
#include "project/pages/Pufferzeichnung.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

using W = Antriebswert;

// The inputs stand in the values' order; the trolley's drive and buffer values stand as far
// after the crane's.
constexpr int katzversatz = W::vmaxka - W::vmax;
// Record loading and the buffer handlers reach the trolley's boxes by adding this one offset, or 1
// for the emergency-stop force. A value moved within the enumeration therefore stops the build
// here instead of landing in a wrong box.
static_assert(W::fnotauska - W::fnotaus == 1 && W::fpumaxka - W::fpumax == katzversatz &&
              W::katzpufferbeiwert - W::kranpufferbeiwert == katzversatz);

// Focus targets of the inputs for Enter, Right, Left, Up and Down; -1: no key handling.
constexpr int nachbarn[antriebswerte][5] = {
    {1, 1, 0, 23, 5},     {2, 2, 0, 1, 3},      {3, 2, 1, 1, 4},      {4, 4, 3, 1, 6},
    {5, 4, 3, 2, 7},      {6, 6, 5, 0, 5},      {7, 7, 5, 3, 8},      {8, 7, 6, 4, 9},
    {9, 9, 8, 6, 10},     {10, 9, 8, 7, 11},    {11, 11, 10, 8, 10},  {26, 11, 10, 9, 11},
    {13, 13, 12, 12, 17}, {15, 13, 12, 13, 15}, {15, 14, 13, 14, 14}, {17, 15, 15, 13, 18},
    {-1, -1, -1, -1, -1}, {18, 18, 17, 12, 17}, {20, 18, 17, 15, 20}, {20, 19, 19, 19, 19},
    {25, 20, 20, 18, 25}, {-1, -1, -1, -1, -1}, {23, 22, 22, 22, 22}, {24, 24, 24, 23, 0},
    {0, 24, 23, 24, 0},   {25, 25, 25, 20, 12}, {12, 12, 26, 26, 12},
};

// The record list an input's value belongs to: 0, 1 drive lists, 2, 3 buffer lists.
int satzliste(int i) {
    const auto von = [i](int erster, int letzter) { return i >= erster && i <= letzter; };
    // φ5, mass and position count as parts of the crane's drive record, because picking such a
    // record sets them along with speed and forces.
    if (von(W::vmax, W::fbrems) || i == W::fnotaus || von(W::fi5kr, W::antriebslage)) return 0;
    if (von(W::vmaxka, W::fbremska) || i == W::fnotauska) return 1;
    // The buffer block runs from the maximum force through ξ and mass to φ7, so editing one of
    // these detaches the buffer record. φL and the speed percentage match no range and give -1: no
    // record supplies them, and editing them leaves the lists alone.
    if (von(W::fpumax, W::kranpufferbeiwert)) return 2;
    if (von(W::fpumaxka, W::katzpufferbeiwert)) return 3;
    return -1;
}

// One input row: i is both the control index and the index of the value, an empty einheit means no
// unit label, and left, top and width belong to the text box, from which the label and unit
// positions follow.
struct Feld {
    int i;
    const char* caption;
    const char* einheit;
    const char* rahmen;
    int left, top, width;
};

}  // namespace

// The order matters: limits and events need the controls, and laden relies on connected handlers.
// What laden sets therefore runs through them, and einrichten clears the edit mark at its end.
Form3::Form3(Hauptfenster& haupt, const Seitenvariante& variante)
    : rufendeform(haupt), variante_(variante) {
    setObjectName("Form3");
    setCaption("Zprojekt");
    setFormSize(13695, 11115);
    steuerelementeanlegen();
    // The limit of a box is looked up through its index when it is needed, so the crane type that
    // laden sets later is already taken into account.
    for (int i = 0; i < antriebswerte; ++i)
        eingaben_.eintragen(Antriebsdaten[i], [this, i](float v) { return grenzen(i, v); });
    ereignisseverbinden();
    laden();
}

// Lays out the page in twips, then fetches the controls by name and index into the members that
// the handlers use. Captions here are starting texts; label positions are settled in einrichten.
void Form3::steuerelementeanlegen() {
    const auto tasten = rufendeform.tastenplätze();
    tastenreiheanlegen(*this, tasten);
    // Place 11 of the button row holds a label instead of a button, which marks the page that is
    // open. Its caption is also handed on when the window is closed.
    addControls({
        {ControlKind::Label, "tastedown", "", "Mot/Puff", tastenlinks(tasten, 11), 375, 1605, 375},
        {ControlKind::CommandButton, "tastenreihe", "", "KrRad", tastenlinks(tasten, 12), 375, 1600,
         375, 12},
        {ControlKind::CommandButton, "tastenreihe", "", "KaRad", tastenlinks(tasten, 13), 375, 1600,
         375, 13},
        {ControlKind::CommandButton, "InfoCommand", "", "?", tastenlinks(tasten, 14, true), 375,
         420, 375, 14},
        {ControlKind::Label, "Alabel1", "", "Datenbank", 0, 0, 100, 100},

        {ControlKind::BorderlessFrame, "Frame_Antriebsdaten", "", "", 0, 800, 13695, 9200},
        {ControlKind::BorderlessFrame, "Frame_Fahrantriebe", "Frame_Antriebsdaten", "", 0, 0, 13695,
         5300},
        {ControlKind::Label, "Zeilenlabel", "Frame_Fahrantriebe", "Kranfahrt", 120, 195, 1500, 330,
         0},
        {ControlKind::OptionButton, "Antriebsoption", "Frame_Fahrantriebe", "4 Antr", 8280, 315,
         1700, 375, 0},
        {ControlKind::OptionButton, "Antriebsoption", "Frame_Fahrantriebe", "Antriebe (1.1 + 2.1)",
         1680, 315, 3300, 375, 1},
        {ControlKind::OptionButton, "Antriebsoption", "Frame_Fahrantriebe", "Antriebe (1.2+2.2)",
         5040, 315, 3200, 375, 2},
        {ControlKind::OptionButton, "Antriebsoption", "Frame_Fahrantriebe", "8 Antr", 9120, 315,
         1500, 375, 3},
        {ControlKind::CheckBox, "Koppelung", "Frame_Fahrantriebe", "mech. Koppelung", 10680, 328,
         2900, 375},
        {ControlKind::DropDownList, "Motorcombo", "Frame_Fahrantriebe", "", 1320, 840, 4575, 420,
         0},
        {ControlKind::BorderlessFrame, "Getriebeframe", "Frame_Fahrantriebe", "", 3240, 1305, 4300,
         420},
        {ControlKind::Label, "Zeilenlabel", "Getriebeframe", "GSpiel", 0, 45, 1100, 330, 1},
        {ControlKind::OptionButton, "getriebeoption", "Getriebeframe", "normal", 1150, 0, 1350, 375,
         0},
        {ControlKind::OptionButton, "getriebeoption", "Getriebeframe", "erheblich", 2550, 0, 1700,
         375, 1},
        {ControlKind::DropDownList, "Antriebscombo", "Frame_Fahrantriebe", "", 9480, 1320, 2200,
         420},
        {ControlKind::Label, "Zeilenlabel", "Frame_Fahrantriebe", "alternat", 120, 2280, 2200, 330,
         2},
        {ControlKind::CommandButton, "InfoCommand", "Frame_Fahrantriebe", "?", 2400, 2250, 420, 420,
         1},
        {ControlKind::Label, "Zeilenlabel", "Frame_Fahrantriebe", "Katze", 120, 3100, 1150, 330, 3},
        {ControlKind::DropDownList, "Motorcombo", "Frame_Fahrantriebe", "", 1320, 3150, 4575, 420,
         1},
        {ControlKind::Label, "Zeilenlabel", "Frame_Fahrantriebe", "alternat", 120, 4140, 2200, 330,
         4},
        {ControlKind::Label, "Zeilenlabel", "Frame_Fahrantriebe", "Summe Brems", 120, 4800, 2800,
         330, 5},

        {ControlKind::BorderlessFrame, "Frame_Pufferdaten", "Frame_Antriebsdaten", "", 0, 5300,
         13695, 3250},
        {ControlKind::PictureBox, "Picture2", "Frame_Pufferdaten", "", 1560, 240, 5535, 855},
        {ControlKind::CheckBox, "Lastführung", "Frame_Pufferdaten", "starre Last", 10560, 360, 2900,
         375},
        {ControlKind::Label, "Zeilenlabel", "Frame_Pufferdaten", "KranP", 120, 1200, 1300, 330, 6},
        {ControlKind::BorderlessFrame, "Kranpuffertypframe", "Frame_Pufferdaten", "", 1500, 1140,
         3200, 420, 0},
        {ControlKind::DropDownList, "PFCombo", "Frame_Pufferdaten", "", 1500, 1620, 3600, 420, 0},
        {ControlKind::CommandButton, "SchiRechnen", "Frame_Pufferdaten", "Rechne", 11925, 1140,
         1300, 420, 0},
        {ControlKind::CommandButton, "Infocommand8", "Frame_Pufferdaten", "?", 12480, 1620, 420,
         420},
        {ControlKind::Label, "Zeilenlabel", "Frame_Pufferdaten", "Katze", 120, 2200, 1300, 330, 7},
        {ControlKind::BorderlessFrame, "Kranpuffertypframe", "Frame_Pufferdaten", "", 1500, 2140,
         3200, 420, 1},
        {ControlKind::DropDownList, "PFCombo", "Frame_Pufferdaten", "", 1500, 2620, 3600, 420, 1},
        {ControlKind::CommandButton, "SchiRechnen", "Frame_Pufferdaten", "Rechne", 11925, 2140,
         1300, 420, 1},
        {ControlKind::Label, "Zeilenlabel", "Frame_Antriebsdaten", "LastC7", 120, 8640, 2800, 330,
         8},
    });
    // The option index is 3 * p + n, with p 0 for the crane and 1 for the trolley, n 0 to 2 for A
    // to C. Index 4 is thus the trolley's B. Separate frames keep the two groups from unchecking
    // each other, since Qt makes radio buttons exclusive within one parent.
    for (int p = 0; p < 2; ++p) {
        const std::string rahmen = "Kranpuffertypframe(" + std::to_string(p) + ")";
        for (int n = 0; n < 3; ++n)
            addControl({ControlKind::OptionButton, "Kranpuffer", rahmen,
                        std::string(1, char('A' + n)), n * 1000, 0, 900, 375, 3 * p + n});
    }
    // The indices must match the order of the values, the focus table and the saved file, since
    // one index serves them throughout.
    const Feld felder[] = {
        {0, "V", "[m/min]", "Frame_Fahrantriebe", 1320, 1800, 1215},
        {1, "Beschl", "[m/s**2]", "Frame_Fahrantriebe", 6120, 1740, 1215},
        {2, "Verz", "[m/s**2]", "Frame_Fahrantriebe", 11200, 1740, 1215},
        {3, "Summe Antr", "[KN]", "Frame_Fahrantriebe", 6120, 2220, 1215},
        {4, "Summe Br", "[KN]", "Frame_Fahrantriebe", 11205, 2220, 1215},
        {5, "V", "[m/min]", "Frame_Fahrantriebe", 1320, 3600, 1215},
        {6, "Beschl", "[m/s**2]", "Frame_Fahrantriebe", 6120, 3600, 1215},
        {7, "Verz", "[m/s**2]", "Frame_Fahrantriebe", 11205, 3600, 1215},
        {8, "Summe Antr", "[KN]", "Frame_Fahrantriebe", 6120, 4080, 1215},
        {9, "Summe Br", "[KN]", "Frame_Fahrantriebe", 11205, 4080, 1215},
        {10, "Kran Not", "[KN]", "Frame_Fahrantriebe", 6120, 4740, 1215},
        {11, "Katze Not", "[KN]", "Frame_Fahrantriebe", 11205, 4740, 1215},
        {12, "Fmax", "[KN]", "Frame_Pufferdaten", 6480, 1140, 1215},
        {13, "Umax", "[mm]", "Frame_Pufferdaten", 8900, 1140, 900},
        {14, "x", "", "Frame_Pufferdaten", 10920, 1140, 1000},
        {15, "Masse", "[kg]", "Frame_Pufferdaten", 8900, 1620, 900},
        {16, "F7", "", "Frame_Pufferdaten", 10920, 1620, 1000},
        {17, "Fmax", "[KN]", "Frame_Pufferdaten", 6480, 2140, 1215},
        {18, "Umax", "[mm]", "Frame_Pufferdaten", 8900, 2140, 900},
        {19, "x", "", "Frame_Pufferdaten", 10920, 2140, 1000},
        {20, "Masse", "[kg]", "Frame_Pufferdaten", 8900, 2620, 900},
        {21, "F7", "", "Frame_Pufferdaten", 10920, 2620, 1000},
        {22, "F5", "", "Frame_Fahrantriebe", 12465, 1260, 1000},
        {23, "Gewicht", "[kg]", "Frame_Fahrantriebe", 7440, 720, 855},
        {24, "Schwer", "[mm]", "Frame_Fahrantriebe", 11880, 780, 855},
        {25, "F", "", "Frame_Antriebsdaten", 4680, 8580, 1215},
        {26, "%Vmax", "", "Frame_Pufferdaten", 8280, 360, 800},
    };
    for (const Feld& f : felder) {
        // The left edge 0 is provisional: einrichten places the caption once its width in the
        // chosen language is known.
        addControl({ControlKind::Label, "Antriebslabel", f.rahmen, f.caption, 0, f.top + 60, 1300,
                    330, f.i});
        addControl({ControlKind::TextBox, "Antriebsdaten", f.rahmen, "", f.left, f.top, f.width,
                    420, f.i});
        // Units longer than five characters get the wider label: "[m/min]" has seven and takes 900
        // twips, "[KN]" has four and takes 550.
        if (*f.einheit)
            addControl({ControlKind::Label, "Einheitlabel", f.rahmen, f.einheit,
                        f.left + f.width + 60, f.top + 60,
                        std::string_view(f.einheit).size() > 5 ? 900 : 550, 330, f.i});
    }
    // The curve view has the same place and size as the data frame. The accept and discard row
    // lies below both, so its buttons serve either view.
    addControls({
        {ControlKind::BorderlessFrame, "Frame_Schi", "", "", 0, 800, 13695, 9200},
        {ControlKind::PictureBox, "Picture1", "Frame_Schi", "", 120, 120, 6420, 5700},
        {ControlKind::Label, "LabelMaxwerte", "Frame_Schi", "Maxwerte", 6800, 120, 6700, 330, 0},
        {ControlKind::Label, "LabelMaxwerte", "Frame_Schi", "Punkteingabe", 6800, 600, 3000, 330,
         1},
        {ControlKind::Label, "Plabel", "Frame_Schi", "U [mm]", 6800, 1020, 1300, 330, 0},
        {ControlKind::Label, "Plabel", "Frame_Schi", "F [kN]", 8300, 1020, 1300, 330, 1},
        {ControlKind::TextBox, "Ptext", "Frame_Schi", "", 6800, 1400, 1300, 420, 0},
        {ControlKind::TextBox, "Ptext", "Frame_Schi", "", 8300, 1400, 1300, 420, 1},
        {ControlKind::ListBox, "PList", "Frame_Schi", "", 6800, 1920, 1300, 3300, 0},
        {ControlKind::ListBox, "PList", "Frame_Schi", "", 8300, 1920, 1300, 3300, 1},
        {ControlKind::CommandButton, "Schiergebnis", "Frame_Schi", "Ansicht", 10000, 1400, 1800,
         420},
        {ControlKind::Label, "Plabel", "Frame_Schi", "x =", 10000, 2000, 700, 330, 2},
        {ControlKind::Label, "Plabel", "Frame_Schi", "", 10750, 2000, 1200, 330, 3},

        {ControlKind::BorderlessFrame, "Frame_Übernahme", "", "", 0, 10100, 13695, 560},
        {ControlKind::CommandButton, "Verwerfen", "Frame_Übernahme", "Verwurf", 120, 60, 1900, 420},
        {ControlKind::CommandButton, "Übernehmen", "Frame_Übernahme", "Übernahme", 2200, 60, 1900,
         420},
        {ControlKind::Label, "Datum", "Frame_Übernahme", "Date", 4400, 120, 2000, 330},
        {ControlKind::Label, "namebearbeiter", "Frame_Übernahme", "Bearbeiter", 6600, 120, 5000,
         330},
    });

    for (int i = 0; i < antriebswerte; ++i) {
        Antriebsdaten[i] = control<QLineEdit>("Antriebsdaten", i);
        Antriebsdaten[i]->setAlignment(Qt::AlignRight);
        Antriebslabel[i] = control<QLabel>("Antriebslabel", i);
    }
    // Greek captions.
    for (auto [i, t] : std::vector<std::pair<int, const char*>>{{W::schi, "ξ"},
                                                                {W::schika, "ξ"},
                                                                {W::kranpufferbeiwert, "φ7"},
                                                                {W::katzpufferbeiwert, "φ7"},
                                                                {W::fi5kr, "φ5"},
                                                                {W::fiL, "φL"}})
        Antriebslabel[i]->setText(QString::fromUtf8(t));
    // These boxes show derived values. Just the two ξ boxes are opened again later, by
    // Kranpuffer_Click for buffer kind C; φ7 and φ5 stay closed to typing.
    for (int i : {W::schi, W::kranpufferbeiwert, W::schika, W::katzpufferbeiwert, W::fi5kr})
        Antriebsdaten[i]->setEnabled(false);
    // Starting values for a project without a saved file; a file read later overwrites them.
    setzen(W::fi5kr, "2.0");
    setzen(W::fiL, "1.1");
    setzen(W::vpuffer, "70");
    for (int i = 0; i < 4; ++i) Antriebsoption[i] = control<QRadioButton>("Antriebsoption", i);
    for (int i = 0; i < 2; ++i) getriebeoption[i] = control<QRadioButton>("getriebeoption", i);
    getriebeoption[0]->setChecked(true);
    for (int i = 0; i < 6; ++i) Kranpuffer[i] = control<QRadioButton>("Kranpuffer", i);
    // The button that opens the curve view stays hidden until its buffer is of kind C, the one
    // kind whose ξ is not fixed.
    for (int p = 0; p < 2; ++p) {
        Motorcombo[p] = control<QComboBox>("Motorcombo", p);
        PFCombo[p] = control<QComboBox>("PFCombo", p);
        SchiRechnen[p] = control<QPushButton>("SchiRechnen", p);
        SchiRechnen[p]->hide();
    }
    Koppelung = control<QCheckBox>("Koppelung");
    Lastführung = control<QCheckBox>("Lastführung");
    Antriebscombo = control<QComboBox>("Antriebscombo");
    namebearbeiter = control<QLabel>("namebearbeiter");
    Datum = control<QLabel>("Datum");
    tastedown = control<QLabel>("tastedown");
    tastedown->setAlignment(Qt::AlignCenter);
    tastedown->setStyleSheet("background-color: #FFFF80; border: 1px solid black;");
    Alabel1 = control<QLabel>("Alabel1");
    // This label is not meant to be seen: its text is the first entry of the record lists, and
    // marker() compares against it to tell that no record is chosen.
    Alabel1->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    Infocommand8 = control<QPushButton>("Infocommand8");
    Infocommand8->hide();
    Schiergebnis = control<QPushButton>("Schiergebnis");
    Frame_Antriebsdaten = findControl("Frame_Antriebsdaten");
    Frame_Schi = findControl("Frame_Schi");
    Frame_Antriebsdaten->hide();
    // The view covers the page.
    Frame_Schi->setAutoFillBackground(true);
    Frame_Schi->hide();
    Picture1 = control<platform::PictureBox>("Picture1");
    Picture2 = control<platform::PictureBox>("Picture2");
    for (int i = 0; i < 2; ++i) {
        Ptext[i] = control<QLineEdit>("Ptext", i);
        PList[i] = control<QListWidget>("PList", i);
        // The point lists cannot be operated directly. Points enter and leave through the two text
        // boxes, which keeps both lists the same length.
        PList[i]->setEnabled(false);
        LabelMaxwerte[i] = control<QLabel>("LabelMaxwerte", i);
    }
    for (int i = 0; i < 4; ++i) Plabel[i] = control<QLabel>("Plabel", i);
    Plabel[2]->setText(QString::fromUtf8("ξ ="));
}

void Form3::ereignisseverbinden() {
    for (int i = 0; i < antriebswerte; ++i) {
        // Enter is swallowed when pressed and acted on when released, where Antriebsdaten_KeyUp
        // moves the focus.
        connectEvents(Antriebsdaten[i],
                      {.change = [this, i] { Antriebsdaten_Change(i); },
                       .gotFocus = [this, i] { Antriebsdaten_GotFocus(i); },
                       .lostFocus = [this, i] { Antriebsdaten_LostFocus(i); },
                       .keyPress =
                           [](int& k) {
                               if (k == 13) k = 0;
                           },
                       .keyUp = [this, i](int& k, int) { Antriebsdaten_KeyUp(i, k); }});
    }
    // The arrangement reacts to the mouse press, not the click: at that moment the option chosen
    // before is still checked and can be compared with the new one.
    for (int i = 0; i < 4; ++i)
        connectEvents(Antriebsoption[i], {.mouseDown = [this, i](int, int, double, double) {
                          Antriebsoption_MouseDown(i);
                      }});
    for (int i = 0; i < 2; ++i)
        connectEvents(getriebeoption[i], {.click = [this, i] { getriebeoption_Click(i); }});
    for (int i = 0; i < 6; ++i)
        connectEvents(Kranpuffer[i], {.click = [this, i] { Kranpuffer_Click(i); }});
    // Shared wiring for the lists: the given handler runs on a choice, and the text shown when the
    // list got the focus is remembered.
    auto nurwählen = [this](QComboBox* c, std::function<void()> klick) {
        connectEvents(c, {.click = std::move(klick),
                          .gotFocus = [this, c] { fokustext_ = st(c->currentText()); }});
    };
    nurwählen(Antriebscombo, [this] { Antriebscombo_Click(); });
    for (int m = 0; m < 2; ++m) {
        nurwählen(Motorcombo[m], [this, m] { Motorcombo_Click(m); });
        nurwählen(PFCombo[m], [this, m] { PFCombo_Click(m); });
        connectEvents(SchiRechnen[m], {.click = [this, m] { SchiRechnen_Click(m); }});
        connectEvents(Ptext[m], {.gotFocus = [this, m] { Ptext_GotFocus(m); },
                                 .lostFocus = [this, m] { Ptext_LostFocus(m); },
                                 .keyPress =
                                     [](int& k) {
                                         if (k == 13) k = 0;
                                     },
                                 .keyUp =
                                     [this, m](int& k, int) {
                                         // The two point boxes have no neighbours but each other,
                                         // so the key handling gets the other box as the one
                                         // target.
                                         QWidget* andere = Ptext[1 - m];
                                         common::pfeiltastenfokus(
                                             change, k, Ptext[m], andere, m == 0 ? andere : nullptr,
                                             m == 1 ? andere : nullptr, nullptr, nullptr);
                                     }});
    }
    connectEvents(Koppelung, {.click = [this] { change = true; }});
    connectEvents(Lastführung, {.click = [this] { change = true; }});
    connectEvents(Infocommand8, {.click = [] { common::messageausgeben(84); }});
    connectEvents(control<QPushButton>("InfoCommand", 1),
                  {.click = [this] { InfoCommand_Click(1); }});
    connectEvents(control<QPushButton>("InfoCommand", 14),
                  {.click = [this] { InfoCommand_Click(14); }});
    connectEvents(Schiergebnis,
                  {.click = [this] { Schiergebnis_Click(); },
                   .mouseDown = [this](int, int, double, double) { Schiergebnis_MouseDown(); }});
    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
    // Not every index need have a button on this page, so one that is not found is passed over.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 9, 12, 13}) {
        if (auto* t = control<QPushButton>("tastenreihe", index))
            connectEvents(t, {.click = [this, index] { tastenreihe_Click(index); }});
    }
}

// On a wide enough screen the outer frames and the frames inside them grow together; below the
// threshold the layout stays as built.
void Form3::seitenbreiteanpassen(int bildschirmbreite) {
    if (bildschirmbreite < 15360) return;
    for (const char* name :
         {"Frame_Antriebsdaten", "Frame_Fahrantriebe", "Frame_Pufferdaten", "Frame_Schi"})
        common::verbreitere1600(findControl(name));
    common::verschiebe1600(findControl("tastenreihe", 9));
}

// The text that stands for "no record" in the record lists. It is compared by content, so a record
// of the same name would be taken for no choice.
std::string Form3::marker() const { return st(Alabel1->text()); }
std::string Form3::text(int i) const { return st(Antriebsdaten[i]->text()); }
void Form3::setzen(int i, const std::string& t) { Antriebsdaten[i]->setText(qs(t)); }

// A list set by the program: its click does not run.
void Form3::wählen(QComboBox* combo, const std::string& t) {
    // With the signals blocked the record's values are not fetched again, so values edited after
    // the record was picked survive. A name no longer in the list falls back to entry 0, the
    // marker.
    const QSignalBlocker still(combo);
    const int k = combo->findText(qs(t));
    combo->setCurrentIndex(k >= 0 ? k : 0);
}

// Copies what the page needs from the project state, then sets texts, fills the lists and shows
// the page. Without the combo file of the chosen language it stops after a message, and the data
// frame stays hidden because einrichten is not reached.
void Form3::laden() {
    auto& z = rufendeform.zustand();
    fenstername_ = rufendeform.fenstername();
    pathakt = z.pathakt;
    pathtext = z.pathtext;
    pathdbmaterial = z.pathdb / "Material";
    eingabesperre = z.noentry;
    krantyp_ = z.krantyp;
    TMPPATH = z.TMPPATH;
    if (QWidget* haupt = rufendeform.fenster())
        setFormSize(platform::pixelsToTwips(haupt->width()), formHeight());
    // Without a known screen the width counts as 0, which keeps the layout as built.
    const QScreen* bildschirm = screen();
    seitenbreiteanpassen(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    namebearbeiter->setText(qs(z.bearbeiter));
    datum_ = heute();
    Datum->setText(qs(common::datumanzeige(datum_)));
    // Runs before listenfüllen and einrichten, since the first reads the marker caption and the
    // second measures the labels.
    seitentextesetzen(*this, rufendeform, "Form3");
    const fs::path combo = pathtext / ("Combo." + z.oberflächensprache);
    std::error_code ec;
    if (!fs::exists(combo, ec)) {
        platform::dialogs().msgBox("File " + combo.string() + " fehlt/missing!",
                                   platform::vbOKOnly | platform::vbCritical);
        return;
    }
    // Qt selects the first item added to an empty list, which would otherwise run the click
    // handler. The block lasts until this method returns, so it also covers the reading of the
    // saved file, which has to call Antriebscombo_Click itself.
    const QSignalBlocker still(Antriebscombo);
    if (const auto einträge = core::combodateilesen(combo))
        for (const core::Comboeintrag& e : *einträge)
            if (e.liste == 4) Antriebscombo->addItem(qs(e.text), int(e.nummer));
    // No kind chosen shows the single-stage drive, whose φ5 the page starts with.
    Antriebscombo->setCurrentIndex(-1);
    // Code 4 is what Antriebscombo_Click calculates with and antriebsdatenschreiben stores while
    // no entry is chosen. The text shown for the empty list has to name the same kind, so the
    // three places belong together.
    if (const int k = Antriebscombo->findData(4); k >= 0)
        Antriebscombo->setPlaceholderText(Antriebscombo->itemText(k));
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
    listenfüllen();
    einrichten();
}

// Fills the drive and buffer lists from the database. The entry lock is put back to what it was,
// as the caller may have set it already.
void Form3::listenfüllen() {
    const bool sperre = eingabesperre;
    eingabesperre = true;
    std::vector<std::string> puffer =
        database::satznamen(pathdbmaterial / database::pufferdatei, database::pufferzeilen);
    std::vector<std::string> kran, katze;
    const auto sätze =
        database::satzwerte(pathdbmaterial / database::antriebsdatei, database::antriebszeilen);
    // If the drive records cannot be had, both drive lists still get the marker entry and values
    // can be typed by hand.
    if (sätze) {
        for (const auto& s : *sätze) {
            // A record too short to hold the travel field cannot be assigned to crane or trolley
            // and is left out.
            if (s.size() <= database::antriebFahrart) continue;
            // The travel field decides the list: "0" goes to the crane, anything else to the
            // trolley.
            const std::string name = core::decodeCommas(s[database::satzName]);
            (database::zeilenwert(s[database::antriebFahrart]) == "0" ? kran : katze)
                .push_back(name);
        }
    }
    // The names come by value because they are sorted here. The marker is added after sorting, in
    // front, so that index 0 means "no record" whatever the names are.
    auto füllen = [this](QComboBox* c, std::vector<std::string> namen) {
        const QSignalBlocker still(c);
        std::sort(namen.begin(), namen.end());
        c->clear();
        c->addItem(qs(marker()));
        for (const auto& n : namen) c->addItem(qs(n));
        c->setCurrentIndex(0);
    };
    füllen(Motorcombo[0], kran);
    füllen(Motorcombo[1], katze);
    füllen(PFCombo[0], puffer);
    füllen(PFCombo[1], puffer);
    eingabesperre = sperre;
}

// Adapts the page to the crane type, sets the defaults and then reads the saved file over them.
// The edit marks are cleared last, since the handlers called on the way set them.
void Form3::einrichten() {
    change = false;
    // The variant decides which arrangements a crane type offers. The check and the writer ask for
    // visibility too, so a checked option that is hidden does not count as chosen.
    const std::vector<int> offen = variante_.antriebsanordnungen(krantyp_);
    for (int i = 0; i < 4; ++i)
        Antriebsoption[i]->setVisible(std::find(offen.begin(), offen.end(), i) != offen.end());
    // With the eight-drive pair offered, its two options move together.
    const bool acht = std::find(offen.begin(), offen.end(), 3) != offen.end();
    // With option 3 on offer, options 0 and 3 take the places at 1680 and 5040 where options 1 and
    // 2 are laid out; otherwise option 0 stands at 8280.
    platform::Control(Antriebsoption[0]).setLeft(acht ? 1680 : 8280);
    if (acht) platform::Control(Antriebsoption[3]).setLeft(5040);
    // Captions end 100 twips left of their inputs.
    for (int i = 0; i < antriebswerte; ++i) {
        QLabel* l = Antriebslabel[i];
        l->adjustSize();
        platform::Control c(l);
        // For a box at 6120 and a caption 800 twips wide, the label starts at 6120 - 800 - 100 =
        // 5220.
        c.setLeft(platform::Control(Antriebsdaten[i]).left() - c.width() - 100);
    }
    // The drawing target is shared with the curve view, so it is pointed at a picture right before
    // drawing there.
    picturename = Picture2;
    common::bildzielsetzen(*this);
    zeichnepuffer();
    Frame_Antriebsdaten->show();
    // Both buffers start as kind A. The handler is called outright so that ξ and φ7 are filled
    // whether or not checking the option raises a click by itself.
    Kranpuffer[0]->setChecked(true);
    Kranpuffer_Click(0);
    Kranpuffer[3]->setChecked(true);
    Kranpuffer_Click(3);
    antriebsdatenlesen();
    rufendeform.zustand().change = false;
    change = false;
}

// Shows the saved file in the controls. No file counts as success and leaves the defaults. After a
// damaged line the values before it stay on the page, a message names the file and the line, and
// the result is false.
bool Form3::antriebsdatenlesen() {
    const fs::path datei = pathakt / "Antriebsdaten";
    std::error_code ec;
    if (!fs::exists(datei, ec)) return true;
    // Without the lock, setting a value that belongs to a record would turn its list back to the
    // marker.
    eingabesperre = true;
    project::Antriebsdaten a;
    const Dateilesung l = project::antriebsdatenlesen(datei, a);
    // What was read before a damaged line is shown.
    using S = Antriebsstelle;
    const auto gelesen = [&l](std::size_t stelle) { return antriebsstellegelesen(l, stelle); };
    if (gelesen(S::bearbeiter)) namebearbeiter->setText(qs(a.bearbeiter));
    if (gelesen(S::datum)) {
        datum_ = a.datum;
        Datum->setText(qs(common::datumanzeige(datum_)));
    }
    if (gelesen(S::anordnung)) {
        // A checked button in an exclusive group cannot be unchecked, so exclusivity is lifted for
        // the moment it takes to clear each option.
        for (auto* o : Antriebsoption) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        // A stored arrangement is translated for the present crane type; a negative result leaves
        // none chosen, and the check then asks for one on accept.
        const int16_t an = anordnungfürkrantyp(a.anordnung, krantyp_);
        if (an >= 0) Antriebsoption[an]->setChecked(true);
        // The curve buttons start hidden here; the buffer handler below shows them again for a
        // buffer of kind C.
        SchiRechnen[0]->hide();
        SchiRechnen[1]->hide();
        Infocommand8->hide();
    }
    // The buffer and drive handlers set or clear ξ, φ7 and φ5, so they run before the stored
    // values are put in. In the opposite order they would overwrite what the file holds.
    if (gelesen(S::kranpuffer)) {
        Kranpuffer[a.kranpuffer]->setChecked(true);
        Kranpuffer_Click(a.kranpuffer);
    }
    // The trolley's kind is stored as the option index, 3 to 5, and needs no offset.
    if (gelesen(S::katzpuffer)) {
        Kranpuffer[a.katzpuffer]->setChecked(true);
        Kranpuffer_Click(a.katzpuffer);
    }
    if (gelesen(S::lastführung)) Lastführung->setChecked(a.lastführung != 0);
    if (gelesen(S::koppelung)) Koppelung->setChecked(a.koppelung != 0);
    if (gelesen(S::getriebespiel)) {
        getriebeoption[a.getriebespiel]->setChecked(true);
        getriebeoption_Click(a.getriebespiel);
    }
    if (gelesen(S::antriebsart)) {
        for (int k = 0; k < Antriebscombo->count(); ++k)
            if (Antriebscombo->itemData(k).toInt() == a.antriebsart)
                Antriebscombo->setCurrentIndex(k);
        // Called directly because the list's signals are blocked while the page loads.
        Antriebscombo_Click();
    }
    // The inputs stand in the values' order.
    for (int i = 0; i < antriebswerte && gelesen(S::wert + i); ++i) setzen(i, a.wert[i]);
    // Record names are restored last, and just from a file read to its end. The lists are set
    // without their click, so the file's values are not replaced by those of the database.
    if (l.ok() && !a.ohneSatznamen) {
        QComboBox* listen[4] = {Motorcombo[0], Motorcombo[1], PFCombo[0], PFCombo[1]};
        for (int k = 0; k < 4; ++k)
            if (!a.satz[k].empty()) wählen(listen[k], a.satz[k]);
    }
    eingabesperre = false;
    if (!l.ok()) {
        common::messagemittextausgeben(meldungDateifehlerhaft,
                                       datei.string() + " (" + std::to_string(l.zeile) + ")");
        return false;
    }
    return true;
}

// Collects everything that is missing into one message instead of stopping at the first gap. The
// masses of the buffers are not asked for and may stay empty.
bool Form3::antriebsdatenprüfen() {
    std::string L;
    bool gewählt = false;
    for (auto* o : Antriebsoption) gewählt = gewählt || (o->isVisible() && o->isChecked());
    // There is no caption for the group as a whole, so the variant picks the option whose caption
    // stands for the missing arrangement.
    if (!gewählt) L = st(Antriebsoption[variante_.fehlendeanordnung()]->text()) + "  ";
    auto fehlt = [&](int j) { L += "  " + feldname(j) + " ,"; };
    auto leer = [&](int i) { return text(i).empty(); };
    if (leer(W::vmax)) fehlt(W::vmax);
    if (leer(W::antriebsmasse)) fehlt(W::antriebsmasse);
    if (leer(W::antriebslage)) fehlt(W::antriebslage);
    if (leer(W::fiL)) L += " Fi-L ";
    // Either the acceleration or the drive force is enough, and likewise deceleration or braking
    // force. When both of a pair are empty, the message names the first.
    if (leer(W::acc) && leer(W::fantr)) fehlt(W::acc);
    if (leer(W::verz) && leer(W::fbrems)) fehlt(W::verz);
    if (leer(W::vmaxka)) fehlt(W::vmaxka);
    if (leer(W::accka) && leer(W::fantrka)) fehlt(W::accka);
    if (leer(W::verzka) && leer(W::fbremska)) fehlt(W::verzka);
    for (int i : {W::fnotaus, W::fnotauska, W::fpumax, W::uMax})
        if (leer(i)) fehlt(i);
    if (leer(W::schi)) L += "  shi ,";
    for (int i : {W::kranpufferbeiwert, W::fpumaxka, W::umaxka})
        if (leer(i)) fehlt(i);
    if (leer(W::schika)) L += "  shi ,";
    if (!L.empty()) {
        // Drops the last character: the comma after the last name, or the blank after an
        // arrangement caption or Fi-L when one of these ends the text.
        L.pop_back();
        common::messagemittextausgeben(15, L);
        return false;
    }
    return true;
}

// Gathers the page into the file structure, the counterpart of antriebsdatenlesen. Values are
// stored as the text in the boxes. False after a message when writing fails, so that the caller
// keeps the page open.
bool Form3::antriebsdatenschreiben() {
    project::Antriebsdaten a;
    a.bearbeiter = rufendeform.zustand().bearbeiter;
    a.datum = datum_;
    a.anordnung = -1;
    for (int i = 0; i < 4; ++i)
        if (Antriebsoption[i]->isVisible() && Antriebsoption[i]->isChecked())
            a.anordnung = int16_t(i);
    // The crane's kind is stored as 0 to 2 and the trolley's as 3 to 5, matching the option
    // indices that the reader uses.
    for (int i = 0; i < 3; ++i) {
        if (Kranpuffer[i]->isChecked()) a.kranpuffer = int16_t(i);
        if (Kranpuffer[3 + i]->isChecked()) a.katzpuffer = int16_t(3 + i);
    }
    a.lastführung = Lastführung->isChecked();
    a.koppelung = Koppelung->isChecked();
    a.getriebespiel = getriebeoption[1]->isChecked() ? 1 : 0;
    a.antriebsart = Antriebscombo->currentIndex() >= 0
                        ? int16_t(Antriebscombo->currentData().toInt())
                        : int16_t(4);
    for (int i = 0; i < antriebswerte; ++i) a.wert[i] = text(i);
    QComboBox* listen[4] = {Motorcombo[0], Motorcombo[1], PFCombo[0], PFCombo[1]};
    for (int k = 0; k < 4; ++k) {
        const std::string n = st(listen[k]->currentText());
        // The marker is stored as an empty name, so the file does not depend on the marker's
        // wording, and the reader leaves the list at its first entry.
        a.satz[k] = n == marker() ? "" : n;
    }
    const fs::path datei = pathakt / "Antriebsdaten";
    if (!project::antriebsdatenschreiben(datei, a)) {
        common::messagemittextausgeben(meldungNichtgeschrieben, datei.string());
        return false;
    }
    return true;
}

// Closes the page without asking. The entry lock has to be set before unload, because queryUnload
// lets the window go at once while it is on.
void Form3::seiteverlassen() {
    auto& z = rufendeform.zustand();
    z.tastenindex = 1;
    z.change = false;
    rufendeform.seiteabgeschlossen(1);
    eingabesperre = true;
    unload();
}

// Both ends are allowed: 0.5 and 1 pass, 0.49 and 1.01 do not.
bool Form3::schiaußerhalb(float xi) { return xi < 0.5f || xi > 1; }

// The limits of one box, used when it is left and again before writing. An empty result means the
// value is accepted; otherwise it carries message 2 with the box's name and the permitted range.
common::Regelbefund Form3::grenzen(int i, float v) const {
    auto nein = [&](core::Zahlbereich b) {
        return common::bereichsbefund(2, QString::fromStdString(feldname(i)),
                                      core::bereichstext(b));
    };
    // A suspension crane's drives may hang below: "Schwer" may be negative.
    if (v < 0 && !(i == W::antriebslage && core::hängekran(krantyp_)))
        return nein({0, 0, true, false});
    // Negative values were turned away above, so this catches a ξ from 0 to just below 0.5 and one
    // above 1.
    if ((i == W::schi || i == W::schika) && schiaußerhalb(v)) return nein({0.5f, 1, true, true});
    // For masses, φL and the buffer speed percentage zero is refused as well; the remaining values
    // may be 0.
    if ((i == W::puffergewicht || i == W::katzpuffergewicht || i == W::antriebsmasse ||
         i == W::fiL || i == W::vpuffer) &&
        v <= 0)
        return nein({0, 0, true, false, true});
    return {};
}

// A box as the page labels it: the caption of its row before its own, since several rows
// have boxes of the same caption ("Not-Bremskräfte Katze", "Katze V").
std::string Form3::feldname(int i) const {
    // Maps an input to the caption of its row. Input 18 gives row 7, so with the captions set at
    // build time it is named "Katze Umax". Input 26 has no row and goes by its own caption. A new
    // input needs its place in these ranges.
    auto zeile = [](int j) {
        if (j <= 4 || (j >= 22 && j <= 24)) return 0;
        if (j <= 9) return 3;
        if (j <= 11) return 5;
        if (j <= 16) return 6;
        if (j <= 21) return 7;
        return j == 25 ? 8 : -1;
    };
    const std::string eigen = st(Antriebslabel[i]->text().trimmed());
    const QLabel* z = zeile(i) < 0 ? nullptr : controlIfAny<QLabel>("Zeilenlabel", zeile(i));
    if (!z) return eigen;
    return st(z->text().trimmed()) + " " + eigen;
}

// The limits the boxes hold when they are left, checked again before the page is written.
bool Form3::werteimrahmen() {
    // Returns the first box whose value breaks its limits, or null when none does; that box is
    // marked yellow and the accept ends there.
    QLineEdit* abgewiesen = eingaben_.abgewiesen();
    if (abgewiesen) färben(abgewiesen, Eingabefarbe::gelb);
    return !abgewiesen;
}

// The button has two meanings: in the curve view it takes over ξ and returns to the data without
// saving; on the data it saves and closes.
void Form3::Übernehmen_Click() {
    if (Frame_Schi->isVisible()) return schiübernehmen();
    if (!werteimrahmen()) return;
    // Values missing are named and nothing is written: the file and the status entry keep what
    // they held. A file that cannot be written keeps the status entry too.
    if (!antriebsdatenprüfen() || !antriebsdatenschreiben()) return;
    // The status entry is set after the file is written, and before the page closes.
    rufendeform.fertigvektorout(1, 1);
    seiteverlassen();
}

// Discards without a question, also from within the curve view, where the whole page closes and
// not just the view.
void Form3::Verwerfen_Click() { seiteverlassen(); }

// In some variants a button of the row first ends the curve view by taking over its result, and a
// second press is needed to change the page. Otherwise the change goes ahead with the edit mark
// and the lock handed on.
void Form3::tastenreihe_Click(int index) {
    if (variante_.schitasteübernimmt() && Frame_Schi->isVisible()) return schiübernehmen();
    seitewechseln(*this, rufendeform, change, eingabesperre, index);
}

// True keeps the window open. With the lock on, as seiteverlassen leaves it, closing goes through
// without a question.
bool Form3::queryUnload(int) {
    if (eingabesperre) return false;
    return schließenabbrechen(*this, rufendeform, change, st(tastedown->text()));
}

void Form3::InfoCommand_Click(int i) {
    if (i == 14) return common::messageausgeben(243);
    common::messageausgeben(rufendeform.zustand().hallenbetrieb ? 23 : 24);
}

// Inputs.

void Form3::Antriebsdaten_GotFocus(int i) { färben(Antriebsdaten[i], Eingabefarbe::fokus); }

// The old value is put back before the focus returns, so the user lands in a box that holds an
// accepted entry.
void Form3::zurückweisen(QLineEdit* feld) {
    common::wertzurück(feld);
    feld->setFocus();
}

// Leaving a box empty is allowed here; gaps are reported on accept. A filled box has to pass its
// limits before anything is derived from it.
void Form3::Antriebsdaten_LostFocus(int i) {
    QLineEdit* feld = Antriebsdaten[i];
    färben(feld, Eingabefarbe::weiß);
    // A refused xi is its own value again, and the dynamic factor stays the one of that xi.
    if (text(i).empty() || !eingaben_.verlassen(feld)) return;
    // The buffer's dynamic factor follows its xi.
    if (i == W::schi || i == W::schika)
        setzen(i + (W::kranpufferbeiwert - W::schi),
               core::numberTextSingle(phi7(core::textzuzahl(text(i)))));
}

// Moves the focus by the neighbour table on Enter and the arrow keys.
void Form3::Antriebsdaten_KeyUp(int i, int& k) {
    const int* z = nachbarn[i];
    // The two φ7 boxes have no neighbours; their keys pass through untouched.
    if (z[0] < 0) return;
    QLineEdit* feld = Antriebsdaten[i];
    int ziel = -1;
    const std::string t = text(i);
    switch (k) {
        case 13:
            ziel = z[0];
            break;
        // Right leaves the box from the end of its text, trailing blanks not counted: in "1.5 "
        // position 3 is enough. In an empty box the search finds nothing, which plus 1 gives 0, so
        // the cursor leaves at once.
        case 39:
            if (feld->cursorPosition() >= static_cast<int>(t.find_last_not_of(' ') + 1))
                ziel = z[1];
            break;
        case 37:
            if (feld->cursorPosition() == 0) ziel = z[2];
            break;
        case 38:
            ziel = z[3];
            break;
        case 40:
            ziel = z[4];
            break;
        default:
            change = true;
            break;
    }
    // A target that is hidden or closed, such as ξ for kinds A and B, keeps the focus where it is.
    // A box naming itself in the table means there is no neighbour that way.
    if (ziel >= 0 && ziel != i && Antriebsdaten[ziel]->isVisible() &&
        Antriebsdaten[ziel]->isEnabled()) {
        Antriebsdaten[ziel]->setFocus();
        // Arriving by Left puts the cursor at the end, so the next Left walks through the text
        // instead of jumping on.
        if (k == 37) Antriebsdaten[ziel]->setCursorPosition(Antriebsdaten[ziel]->text().size());
    }
    k = 0;
}

// A value typed over a picked record makes the record's name untrue, so its list returns to the
// marker. The lock holds this back while the program fills the boxes.
void Form3::Antriebsdaten_Change(int i) {
    if (eingabesperre) return;
    const int liste = satzliste(i);
    if (liste < 0) return;
    QComboBox* c = liste < 2 ? Motorcombo[liste] : PFCombo[liste - 2];
    // This runs the list's own handler, which stops at the marker and leaves the typed values in
    // place. An unfilled list has no entry 0 to go to.
    if (c->count() > 0) c->setCurrentIndex(0);
}

// The option's own click that follows checks it: checked here already, the click would take
// the check away again.
void Form3::Antriebsoption_MouseDown(int i) {
    // Finds the option still checked from before; the one pressed is i.
    int o = -1;
    for (int k = 0; k < 4; ++k)
        if (Antriebsoption[k]->isChecked()) {
            o = k;
            break;
        }
    // A first choice, or pressing the chosen option again, changes nothing that needs a warning.
    if (o < 0 || o == i) return;
    change = true;
    // Option 0 is the arrangement for which Motorcombo_Click doubles a record's forces. Sums
    // already entered are not converted when switching to or from it, so the user gets a message
    // if there are any.
    if ((i == 0 || o == 0) &&
        (!text(W::fantr).empty() || !text(W::fbrems).empty() || !text(W::fnotaus).empty()))
        common::messageausgeben(30);
}

// φ5 follows from the drive kind and the gear backlash together. When phi5 gives no text, the
// value shown stays.
void Form3::Antriebscombo_Click() {
    change = true;
    const int k = Antriebscombo->currentIndex() >= 0 ? Antriebscombo->currentData().toInt() : 4;
    const std::string f = phi5(k, getriebeoption[1]->isChecked());
    if (!f.empty()) setzen(W::fi5kr, f);
}

// The backlash is the other input of φ5, so the work is left to the handler of the drive kind.
void Form3::getriebeoption_Click(int) {
    Antriebscombo_Click();
    change = true;
}

// Fills the boxes from the chosen drive record, m 0 for the crane and 1 for the trolley. The
// crane's record also sets backlash, kind, mass and position.
void Form3::Motorcombo_Click(int m) {
    change = true;
    const std::string name = st(Motorcombo[m]->currentText());
    // Choosing the marker detaches the record but keeps its values as a basis for editing.
    if (name == marker()) return;
    const auto satz = database::satzlesen(pathdbmaterial / database::antriebsdatei,
                                          database::antriebszeilen, name);
    if (!satz) return;
    // Set before the first box is filled: otherwise that box would turn the list back to the
    // marker and lose the name just chosen.
    eingabesperre = true;
    const auto& s = *satz;
    // A record shorter than expected gives empty values for its missing fields, which empties the
    // boxes.
    auto wert = [&](int zeile) {
        return zeile < static_cast<int>(s.size()) ? s[zeile] : std::string();
    };
    if (m == 0) {
        // A field other than 0 or 1 leaves the backlash option as it was.
        const int spiel = database::ganzzahl(wert(database::antriebGetriebespiel));
        if (spiel == 0 || spiel == 1) {
            getriebeoption[spiel]->setChecked(true);
            getriebeoption_Click(spiel);
        }
        const int art = database::ganzzahl(wert(database::antriebMotorart));
        for (int k = 0; k < Antriebscombo->count(); ++k) {
            if (Antriebscombo->itemData(k).toInt() == art) {
                // The handler is called as well because choosing the entry that is already current
                // raises no click.
                Antriebscombo->setCurrentIndex(k);
                Antriebscombo_Click();
                break;
            }
        }
        setzen(W::antriebsmasse, wert(6));
        setzen(W::antriebslage, wert(7));
    }
    // Speed, accelerations and forces, then the emergency-stop force.
    for (int k = 0; k < 5; ++k) setzen(W::vmax + katzversatz * m + k, wert(8 + k));
    // Fields 8 to 12 have filled five neighbouring values, inputs 0 to 4 for the crane or 5 to 9
    // for the trolley. Field 13 goes to input 10 or 11, since the two emergency-stop forces stand
    // side by side.
    setzen(W::fnotaus + m, wert(13));
    // A record gives the force sums of two drives.
    if (m == 0 && Antriebsoption[0]->isChecked()) {
        // With option 0 a drive force of 3.5 in the record is entered as 7. Empty values stay
        // empty, so the check can still report them. The doubling happens when the record is
        // picked, not when the arrangement changes later.
        for (int i : {W::fnotaus, W::fantr, W::fbrems})
            if (!text(i).empty()) setzen(i, core::numberTextSingle(2 * core::textzuzahl(text(i))));
    }
    eingabesperre = false;
}

// Splits the option index into buffer and kind: 4 gives p = 1 and n = 1, the trolley's B. The
// offset then leads to that buffer's ξ and φ7. Chosen by hand, this also resets the buffer list
// through the changed boxes.
void Form3::Kranpuffer_Click(int i) {
    const int p = i / 3, n = i - 3 * p;
    QLineEdit* xi = Antriebsdaten[W::schi + katzversatz * p];
    QLineEdit* phi = Antriebsdaten[W::kranpufferbeiwert + katzversatz * p];
    // Kinds A and B have fixed pairs, ξ 0.5 with φ7 1.25 and ξ 1.0 with φ7 1.6, so there is
    // nothing to type or calculate.
    if (n < 2) {
        xi->setText(n == 0 ? "0.5" : "1.0");
        phi->setText(n == 0 ? "1.25" : "1.6");
        xi->setEnabled(false);
        SchiRechnen[p]->hide();
        // The help button serves both buffers and stays while the other is of kind C. isHidden is
        // asked because isVisible would also be false as long as the window itself is not shown.
        Infocommand8->setVisible(!SchiRechnen[1 - p]->isHidden());
    } else {
        // For kind C both values start empty, and ξ comes from typing, a record or the curve view.
        xi->clear();
        phi->clear();
        xi->setEnabled(true);
        SchiRechnen[p]->show();
        Infocommand8->show();
    }
    change = true;
}

// Fills a buffer's boxes from the chosen record, under the same lock as the drive records.
void Form3::PFCombo_Click(int p) {
    change = true;
    const std::string name = st(PFCombo[p]->currentText());
    if (name == marker()) return;
    const auto satz =
        database::satzlesen(pathdbmaterial / database::pufferdatei, database::pufferzeilen, name);
    if (!satz) return;
    eingabesperre = true;
    const auto& s = *satz;
    auto wert = [&](int zeile) {
        return zeile < static_cast<int>(s.size()) ? s[zeile] : std::string();
    };
    const int n = database::ganzzahl(wert(database::pufferKennlinie));
    // The kind is set first because its handler overwrites or clears ξ and φ7, which the record's
    // values then replace.
    if (n >= 0 && n <= 2) {
        Kranpuffer[3 * p + n]->setChecked(true);
        Kranpuffer_Click(3 * p + n);
    }
    const int erster = W::fpumax + katzversatz * p;
    // Four fields in a row give force, travel, ξ and mass: inputs 12 to 15 for the crane, 17 to 20
    // for the trolley.
    for (int k = 0; k < 4; ++k) setzen(erster + k, wert(database::pufferWerte + k));
    // φ7 is worked out here for kind C alone; the fixed kinds got theirs from Kranpuffer_Click.
    if (n == 2)
        setzen(W::kranpufferbeiwert + katzversatz * p,
               core::numberTextSingle(phi7(core::textzuzahl(text(W::schi + katzversatz * p)))));
    eingabesperre = false;
}

// The curve view.

std::vector<float> Form3::punkte(int liste) const {
    // The lists are the one store of the curve's points on this page, list 0 for travel and list 1
    // for force, with equal rows forming a point.
    std::vector<float> v;
    for (int k = 0; k < PList[liste]->count(); ++k)
        v.push_back(common::textzuzahl(PList[liste]->item(k)->text()));
    return v;
}

void Form3::SchiRechnen_Click(int index) {
    // Remembered so that schiübernehmen writes ξ back to the buffer the view was opened for.
    pufferindex = static_cast<int16_t>(index);
    const std::string fmax = text(index == 1 ? W::fpumaxka : W::fpumax),
                      umax = text(index == 1 ? W::umaxka : W::uMax);
    // Zero maxima would divide: they count as empty.
    if (fmax.empty() || umax.empty() || !(core::textzuzahl(fmax) > 0) ||
        !(core::textzuzahl(umax) > 0)) {
        common::messageausgeben(85);
        return;
    }
    LabelMaxwerte[0]->setText(qs("Fmax = " + fmax + " [kN];  Umax = " + umax + " [mm]"));
    // The curve starts with its two ends, the origin and the point of the maxima. Later code reads
    // the maxima as the last entries, so these ends have to stay first and last.
    for (auto [liste, t] :
         std::vector<std::pair<int, std::string>>{{0, "0"}, {1, "0"}, {0, umax}, {1, fmax}}) {
        std::string w = t;
        PList[liste]->addItem(qs(Listformat(w)));
    }
    zeichnepufferdiagramm();
    Frame_Schi->show();
    Frame_Schi->raise();
}

// Draws the axes scaled to the last entries of the lists. Both lists must hold at least one entry,
// which SchiRechnen_Click sees to before the view opens.
void Form3::zeichnepufferdiagramm() {
    picturename = Picture1;
    common::bildzielsetzen(*this);
    zeichnepufferrahmen(punkte(0).back(), punkte(1).back());
}

void Form3::punktmarken() {
    zeichnepufferdiagramm();
    const auto u = punkte(0), f = punkte(1);
    // With two points there are just the ends, and these are not marked.
    if (u.size() < 3) return;
    platform::DrawingOutput& a = common::ausgabe();
    for (std::size_t k = 1; k + 1 < u.size(); ++k)
        a.Circle(12 + database::diagrammwert(u[k], u.back()),
                 90 - database::diagrammwert(f[k], f.back()), 0.5);
}

void Form3::Ptext_GotFocus(int i) {
    färben(Ptext[i], Eingabefarbe::fokus);
    // Entering the first box announces new points, so the ξ of the old curve is cleared and cannot
    // be taken over by mistake.
    if (i == 0) Plabel[3]->clear();
}

// Takes in a point once its boxes are filled. The decision comes from punkteingabe; this handler
// carries it out on both lists and the drawing.
void Form3::Ptext_LostFocus(int i) {
    QLineEdit* feld = Ptext[i];
    färben(feld, Eingabefarbe::weiß);
    if (feld->text().isEmpty()) return;
    if (!common::zahlfeldprüfen(feld)) return zurückweisen(feld);
    const float u = common::textzuzahl(Ptext[0]->text()), F = common::textzuzahl(Ptext[1]->text());
    const auto wege = punkte(0), kräfte = punkte(1);
    using Folge = database::Punktentscheid::Folge;
    const auto e = database::punkteingabe(i, u, F, wege.back(), kräfte.back(), wege, kräfte);
    // The curve entry of the database editor numbers "outside the maxima" 35; here it is 2.
    if (e.meldung) common::messageausgeben(e.meldung == 35 ? 2 : e.meldung);
    switch (e.folge) {
        case Folge::warten:
            return;
        case Folge::zurückweisen:
            return zurückweisen(feld);  // an old point stays
        case Folge::neuzeichnen: {
            // takeItem hands the entry over to the caller, hence the delete. The row goes from
            // both lists so that travel and force stay paired.
            if (e.entfernt >= 0) {
                delete PList[0]->takeItem(e.entfernt);
                delete PList[1]->takeItem(e.entfernt);
            }
            // The insertion row counts in the lists after the removal above, so these two steps
            // cannot be swapped.
            if (e.einfügen >= 0) {
                std::string tu = st(Ptext[0]->text()), tf = st(Ptext[1]->text());
                PList[0]->insertItem(e.einfügen, qs(Listformat(tu)));
                PList[1]->insertItem(e.einfügen, qs(Listformat(tf)));
            }
            // The changed points are drawn first, then the boxes are emptied by the next case.
            punktmarken();
            [[fallthrough]];
        }
        case Folge::leeren:
            Ptext[0]->clear();
            Ptext[1]->clear();
            // Normally the focus returns to the first box for the next point. After a press on the
            // result button it is left alone, and the flag is used up.
            if (ansichtgedrückt_)
                ansichtgedrückt_ = false;
            else
                Ptext[0]->setFocus();
            return;
    }
}

// Tells Ptext_LostFocus that the user is going to the result, not to another point.
void Form3::Schiergebnis_MouseDown() { ansichtgedrückt_ = true; }

// Draws the curve through the points and shows its form factor ξ. It changes nothing in the buffer
// row; that is left to schiübernehmen.
void Form3::Schiergebnis_Click() {
    const auto u = punkte(0), f = punkte(1);
    if (u.size() < 2) return;
    picturename = Picture1;
    common::bildzielsetzen(*this);
    // Where the variant asks for it, the old result becomes 0 before calculating. If the new curve
    // then falls below 0.5, no earlier ξ is left to be taken over.
    if (variante_.schiergebniszurücksetzen()) Plabel[3]->setText(qs(common::zahlAlsText(0)));
    const auto kurve = database::kennlinieberechnen(u, f, u.back(), f.back());
    zeichnepufferkurve(kurve);
    const float xi = kurve.formfaktor;
    // A curve below 0.5 is drawn but gives no result: the message names the value and the ξ
    // display is not updated.
    if (xi < 0.5f) {
        common::messagemittextausgeben(
            2,
            variante_.schiunter05text() + core::numberTextSingle(xi, common::systemZahlenformat()));
        return;
    }
    // Rounded to three decimals, shown as a number: 0.7124 gives 0.712, 0.5 stays 0.5.
    const std::string gerundet = core::formatMaskSingle(xi, "##.##0");
    Plabel[3]->setText(
        qs(common::zahlAlsText(static_cast<float>(core::parseFileNumber(gerundet).value_or(0)))));
}

// Ends the curve view and returns to the data. The page itself stays open and nothing is saved
// yet.
void Form3::schiübernehmen() {
    // Without a ξ shown (empty, or 0 after a curve below 0.5) the buffer row stays as it was.
    const std::string t = st(Plabel[3]->text());
    if (!t.empty() && core::textzuzahl(t) != 0) {
        const float xi = core::textzuzahl(t);
        const int p = pufferindex == 1 ? 1 : 0;
        // The number shown may have a decimal comma, while the boxes work with a point. No lock is
        // set, so the buffer list returns to the marker when ξ differs from the record's.
        setzen(W::schi + katzversatz * p, core::kommazupunkt(t));
        setzen(W::kranpufferbeiwert + katzversatz * p, core::numberTextSingle(phi7(xi)));
    }
    // The lists are emptied because SchiRechnen_Click appends its two end points; leftover rows
    // would stand in front of them at the next opening.
    Frame_Schi->hide();
    PList[0]->clear();
    PList[1]->clear();
}

}  // namespace torvel::project
