/*
 * Lets the user calculate a single cross section: an option button picks a family, a list picks a
 * form in it, and the form's code, kept in qtyp, decides which boxes, stiffener rows and sketch
 * appear. Trägerergebnis_Click then collects the boxes through eingabe, writes a job file, has an
 * external engine work on it in motorlauf, reads the result file and draws the result sheet. ys,
 * zs, apsi, ysmp and zsmp are shared by the drawing methods, so ergebnisübernehmen has to run
 * before a sheet is drawn. laden sets the language and text paths on which the form list and
 * profile tables depend. druckertaste repeats the sheet noted in drucktastenwert with testansicht
 * switched off.
 */
#include "sectioncalc/NurQuerschnitt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <set>

#include "common/DesktopStart.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Motorlauf.h"
#include "common/Systemformat.h"
#include "common/Testansicht.h"
#include "core/Checked.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/PictureBox.h"
#include "platform/Process.h"
#include "platform/Twips.h"
#include "sectioncalc/Tabellen.h"

namespace torvel::sectioncalc {

namespace fs = std::filesystem;
using platform::Control;
using platform::ControlKind;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }
float zahl(const QLineEdit* feld) { return common::textzuzahl(feld->text()); }
void zeigen(QWidget* w, bool sichtbar) { Control(w).setVisible(sichtbar); }
// Takes twips, the unit of the control tables in steuerelementeanlegen, so the tops set in
// Querschnitt_Click can be compared directly with the numbers there.
void oben(QWidget* w, int twips) { Control(w).setTop(twips); }
// Both limits are excluded: zwischen(q, 11, 30) accepts 12 to 29. Querschnitt_Click relies on this
// to leave out the first code of a range, which has no stiffeners.
bool zwischen(int wert, int unten, int oben) { return wert > unten && wert < oben; }

// Stiffener rows of the symmetric families (codes below 10, 31 to 39, 51 to 58).
std::array<bool, 5> kastenzeilen(int code) {
    // Flag r belongs to row r of the stiffener frame, so code 5 shows rows 0, 2 and 4. A code
    // without a case, such as 34, gets all five rows. That includes 1, 31 and 51, which is why the
    // caller has to sort these out first.
    switch (code) {
        case 2:
        case 33:
        case 52:
            return {true, false, false, false, false};
        case 3:
        case 37:
        case 53:
            return {true, false, false, false, true};
        case 4:
        case 35:
        case 54:
            return {true, false, true, false, false};
        case 5:
        case 39:
        case 55:
            return {true, false, true, false, true};
        case 6:
        case 36:
        case 56:
            return {false, false, false, false, true};
        default:
            return {true, true, true, true, true};
    }
}

// Stiffener rows by the last digit of the code.
std::array<bool, 5> ziffernzeilen(int code) {
    // Has to come before the switch: by its last digit alone, 22 would get just row 0, while the
    // twenties show all five rows.
    if (code >= 20 && code <= 29) return {true, true, true, true, true};
    // Code 117 ends in 7 and so shows rows 0, 1 and 4. The endings 9 and 0 fall through to all
    // five rows.
    switch (code % 10) {
        case 1:
            return {false, false, false, false, false};
        case 2:
            return {true, false, false, false, false};
        case 3:
            return {true, true, false, false, false};
        case 4:
            return {true, true, true, false, false};
        case 5:
            return {true, true, true, true, false};
        case 6:
            return {true, false, false, false, true};
        case 7:
            return {true, true, false, false, true};
        case 8:
            return {true, true, true, false, true};
        default:
            return {true, true, true, true, true};
    }
}

// Focus targets of the profile fields: Enter, up, down, left, right.
constexpr std::array<std::array<int, 5>, 12> hwertziele = {{{1, 0, 1, 0, 1},
                                                            {2, 0, 2, 0, 2},
                                                            {3, 1, 3, 1, 3},
                                                            {4, 2, 4, 2, 4},
                                                            {4, 3, 4, 3, 4},
                                                            {6, 4, 6, 4, 6},
                                                            {6, 4, 6, 5, 6},
                                                            {7, 11, 7, 4, 7},
                                                            {9, 8, 9, 0, 9},
                                                            {10, 8, 10, 1, 10},
                                                            {11, 9, 11, 2, 11},
                                                            {7, 10, 7, 3, 11}}};

}  // namespace

// The controls must exist before the events are bound, because ereignisseverbinden looks them up
// by name and index. Whatever depends on the language or the paths waits for laden.
NurQuerschnitt::NurQuerschnitt() {
    setObjectName(QStringLiteral("NurQuerschnitt"));
    setCaption("Nur Querschnitte");
    setFormSize(13605, 11115);
    steuerelementeanlegen();
    ereignisseverbinden();
}

// Sizes and places are in twips. A control is found later by its name and index, and in these
// tables a frame stands ahead of the controls it holds.
void NurQuerschnitt::steuerelementeanlegen() {
    static const char* familien[] = {"ohne Schiene", "über Steg",      "Mitte Obergurt",
                                     "H-Prof.",      "Winkelkatzprof", "ohne Schiene+H",
                                     "H1/2",         "2-Zell"};
    // Distance from one option button to the next; the button itself is 20 twips narrower. The
    // first starts at 120 and is 1480 wide, the second starts at 1620. These are only starting
    // values, since familienanordnen lays the row out again by the real captions.
    static const int breiten[] = {1500, 1200, 1650, 1100, 1750, 1850, 1000, 1400};
    for (int i = 0, links = 120; i < 8; links += breiten[i], ++i)
        addControl({ControlKind::OptionButton, "Option1", "", familien[i], links, 120,
                    breiten[i] - 20, 375, i});
    // The last number is the index shared by a box and its label, and the rest of the class works
    // with these numbers. They are not in screen order and have gaps: 8, 17, 18 and 19 have a
    // label but no box, 9 and 12 have neither.
    addControls({
        {ControlKind::CommandButton, "tastenreihe", "", "Save", 11880, 100, 1500, 420, 9},
        {ControlKind::Label, "Label1", "", "Querschnittsform", 120, 600, 2000, 300},
        {ControlKind::DropDownList, "Querschnitt", "", "", 2200, 560, 6800, 375},
        {ControlKind::Frame, "Querschnittsframe", "", "", 120, 1050, 13330, 9100},
        // Plates.
        {ControlKind::BorderlessFrame, "Querschnittsdatenframe1", "Querschnittsframe", "", 120, 240,
         9400, 4500},
        {ControlKind::Label, "Längenlabel", "Querschnittsdatenframe1", "Längen (mm)", 120, 0, 2000,
         300},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Obergurtbreite", 120,
         400, 1900, 300, 0},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 2040, 360, 1000, 345, 0},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Obergurtdicke", 3300,
         400, 1900, 300, 1},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 5220, 360, 1000, 345, 1},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Untergurtbreite", 120,
         1000, 1900, 300, 2},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 2040, 960, 1000, 345, 2},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Untergurtdicke", 3300,
         1000, 1900, 300, 3},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 5220, 960, 1000, 345, 3},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Stegwinkel", 120, 1600,
         1900, 300, 14},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "0", 2040, 1560, 1000, 345,
         14},
        {ControlKind::Label, "Werkstofflabel", "Querschnittsdatenframe1", "(grd)", 3100, 1600, 700,
         300, 4},
        {ControlKind::CommandButton, "InfoCommand2", "Querschnittsdatenframe1", "?", 3850, 1560,
         345, 345},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Steghöhe2", 6400, 1600,
         1500, 300, 13},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 8000, 1560, 1000, 345,
         13},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Steghöhe", 120, 2760,
         1900, 300, 4},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 2040, 2760, 1000, 345,
         4},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Stegdicke", 3300, 2760,
         1900, 300, 5},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 5220, 2760, 1000, 345,
         5},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Stegdicke 2", 6400,
         2760, 1500, 300, 6},
        {ControlKind::TextBox, "Abmessung", "Querschnittsdatenframe1", "", 8000, 2760, 1000, 345,
         6},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Stegdicke 0", 3300,
         2200, 1900, 300, 17},
        {ControlKind::Label, "Abmessungslabel", "Querschnittsdatenframe1", "Stegdicke", 3300, 2200,
         1900, 300, 18},
        {ControlKind::Label, "StegLabel4", "Querschnittsdatenframe1", "Steg unter Schiene", 5160,
         3160, 2400, 300},
        {ControlKind::Label, "StegLabel5", "Querschnittsdatenframe1", "Abweichend", 7600, 3160,
         1600, 300},
        {ControlKind::Frame, "Zell2_Frame", "Querschnittsdatenframe1", "2. Zelle", 120, 3520, 9150,
         900},
    });
    // The boxes of the second cell take the indexes 20 to 24, so they pass through the same
    // checks, key handling and eingabe as the other Abmessung boxes.
    static const char* zelle2[] = {"BO3:", "TO3:", "HS3:", "TS3:", "AS3:"};
    for (int i = 0; i < 5; ++i) {
        addControl({ControlKind::Label, "Abmessungslabel", "Zell2_Frame", zelle2[i], 120 + i * 1800,
                    400, 650, 300, 20 + i});
        addControl({ControlKind::TextBox, "Abmessung", "Zell2_Frame", "", 780 + i * 1800, 360, 900,
                    345, 20 + i});
    }
    // Labels 7 and 8 lie on the same spot and both describe box 7. Only one may be visible at a
    // time, which Option1_Click sees to.
    addControls({
        // Bulkhead and profile under the web.
        {ControlKind::BorderlessFrame, "Stegframe", "Querschnittsframe", "", 120, 4800, 9400, 600},
        {ControlKind::Label, "Abmessungslabel", "Stegframe", "Schottbreite unten", 120, 160, 2300,
         300, 7},
        {ControlKind::Label, "Abmessungslabel", "Stegframe", "Schottbreite oben", 120, 160, 2300,
         300, 8},
        {ControlKind::TextBox, "Abmessung", "Stegframe", "", 2500, 120, 1000, 345, 7},
        {ControlKind::Label, "Abmessungslabel", "Stegframe", "H-Prof.", 4200, 160, 1000, 300, 19},
        {ControlKind::DropDownList, "Combo1", "Stegframe", "", 5300, 120, 1100, 345, 2},
        {ControlKind::DropDownList, "Combo1", "Stegframe", "", 6500, 120, 1100, 345, 3},
        // Rail.
        {ControlKind::BorderlessFrame, "Schienenframe", "Querschnittsframe", "", 120, 5450, 9400,
         1000},
        {ControlKind::CheckBox, "Schienemittragend", "Schienenframe", "Schiene mittragend", 120,
         120, 2700, 345},
        {ControlKind::DropDownList, "ASchiene", "Schienenframe", "", 2900, 120, 1100, 345},
        {ControlKind::Label, "Abmessungslabel", "Schienenframe", "Schhöhe", 4200, 160, 1200, 300,
         10},
        {ControlKind::TextBox, "Abmessung", "Schienenframe", "", 5450, 120, 1000, 345, 10},
        {ControlKind::Label, "Abmessungslabel", "Schienenframe", "Schbreite", 6700, 160, 1200, 300,
         11},
        {ControlKind::TextBox, "Abmessung", "Schienenframe", "", 7950, 120, 1000, 345, 11},
        {ControlKind::Label, "Abmessungslabel", "Schienenframe", "Höhe2", 4200, 600, 1200, 300, 15},
        {ControlKind::TextBox, "Abmessung", "Schienenframe", "", 5450, 560, 1000, 345, 15},
        {ControlKind::Label, "Abmessungslabel", "Schienenframe", "Breite2", 6700, 600, 1200, 300,
         16},
        {ControlKind::TextBox, "Abmessung", "Schienenframe", "", 7950, 560, 1000, 345, 16},
        // Stiffeners.
        {ControlKind::Frame, "Steifenframe", "Querschnittsframe", "Beulsteifen", 120, 6500, 13000,
         2500},
        {ControlKind::CommandButton, "InfoCommand3", "Steifenframe", "?", 12400, 240, 345, 345},
    });
    // Titles of rows 0 to 4. Rows 0 to 3 give their position in %HS, row 4 in %BO, so row 4 is
    // treated separately in several methods.
    static const char* titel[] = {"Steg unter Schiene", "Steg gegenüber", "Steg unter Schiene",
                                  "Steg gegenüber", "Mitte OG"};
    static const char* namen[] = {"St1: HB", "St2: HB", "St3: HB", "St4: HB", "St5:"};
    for (int r = 0; r < 5; ++r) {
        // The rows are 420 twips apart: row 4 starts at 1980 and its boxes end at 2325, just
        // inside the frame height of 2500. A sixth row would not fit.
        const int y = 300 + r * 420;
        addControls({
            {ControlKind::Label, "Stegtext1", "Steifenframe", titel[r], 120, y + 40, 2300, 300, r},
            {ControlKind::Label, "Stegtext2", "Steifenframe", namen[r], 2500, y + 40, 1000, 300, r},
            {ControlKind::TextBox, "Stort", "Steifenframe", "", 3550, y, 800, 345, r},
            {ControlKind::Label, "Stegtext3", "Steifenframe", r < 4 ? "%HS" : "%BO", 4400, y + 40,
             600, 300, r},
            {ControlKind::Label, "Steiflabel1", "Steifenframe", "L1:", 5200, y + 40, 450, 300, r},
            {ControlKind::TextBox, "StLang1", "Steifenframe", "", 5700, y, 800, 345, r},
            {ControlKind::Label, "Steiflabel2", "Steifenframe", "L2:", 6700, y + 40, 450, 300, r},
            {ControlKind::TextBox, "StLang2", "Steifenframe", "", 7200, y, 800, 345, r},
            {ControlKind::Label, "Steiflabel3", "Steifenframe", "t:", 8200, y + 40, 350, 300, r},
            {ControlKind::TextBox, "StDick", "Steifenframe", "", 8600, y, 800, 345, r},
        });
    }
    // Combo1 1 and 4 are two size lists on the same spot. Combo1_Click shows the one that goes
    // with the chosen series.
    addControls({
        // Rolled profile of option 3.
        {ControlKind::BorderlessFrame, "FrameHprofil", "Querschnittsframe", "", 120, 240, 9400,
         4500},
        {ControlKind::Label, "Bezeichnunglabel", "FrameHprofil", "Bezeichnung", 120, 160, 1500,
         300},
        {ControlKind::TextBox, "Typ", "FrameHprofil", "", 1700, 120, 1700, 345},
        {ControlKind::DropDownList, "Combo1", "FrameHprofil", "", 3600, 120, 1100, 345, 0},
        {ControlKind::DropDownList, "Combo1", "FrameHprofil", "", 4800, 120, 1100, 345, 1},
        {ControlKind::DropDownList, "Combo1", "FrameHprofil", "", 4800, 120, 1100, 345, 4},
        {ControlKind::Label, "Hlängenlabel", "FrameHprofil", "Längen (mm)", 120, 700, 1500, 300},
        {ControlKind::CheckBox, "HschieneCheck", "FrameHprofil", "HSchiene", 2600, 1100, 1600, 345},
        {ControlKind::CheckBox, "HUGCheck", "FrameHprofil", "SchUG", 2600, 1550, 1600, 345},
        {ControlKind::Frame, "Frame_Hschiene", "FrameHprofil", "", 4400, 1000, 4600, 1000},
        {ControlKind::Label, "Hlabel", "Frame_Hschiene", "Schienenhöhe", 120, 300, 2000, 300, 5},
        {ControlKind::TextBox, "hwert", "Frame_Hschiene", "", 2300, 260, 900, 345, 5},
        {ControlKind::Label, "Hlabel", "Frame_Hschiene", "Schienenbreite", 120, 650, 2000, 300, 6},
        {ControlKind::TextBox, "hwert", "Frame_Hschiene", "", 2300, 610, 900, 345, 6},
        {ControlKind::Frame, "FrameUG", "FrameHprofil", "", 4400, 2100, 4600, 2300},
    });
    static const char* hnamen[] = {"H =", "B =", "S =", "T =", "R ="};
    for (int i = 0; i < 5; ++i) {
        addControl({ControlKind::Label, "Hlabel", "FrameHprofil", hnamen[i], 120, 1140 + i * 450,
                    600, 300, i});
        addControl(
            {ControlKind::TextBox, "hwert", "FrameHprofil", "", 800, 1100 + i * 450, 1000, 345, i});
    }
    // Pairs of index and caption in screen order. Index 7 stands below 8 to 11, and hwertziele
    // follows the screen: Enter leads from 11 to 7.
    static const std::pair<int, const char*> unten[] = {
        {8, "HU ="}, {9, "BU ="}, {10, "SU ="}, {11, "TU ="}, {7, "RU ="}};
    for (int i = 0; i < 5; ++i) {
        addControl({ControlKind::Label, "Hlabel", "FrameUG", unten[i].second, 120, 300 + i * 380,
                    700, 300, unten[i].first});
        addControl({ControlKind::TextBox, "hwert", "FrameUG", "", 900, 260 + i * 380, 1000, 345,
                    unten[i].first});
    }
    addControls({
        {ControlKind::PictureBox, "Picture1", "Querschnittsframe", "", 9400, 240, 3800, 3800},
        {ControlKind::CommandButton, "Trägerergebnis", "", "Ansicht", 11400, 10350, 1900, 495},
    });

    // Keeps pointers to the controls used most. They can be fetched only after the tables above
    // have created the controls.
    Querschnitt = control<QComboBox>("Querschnitt");
    ASchiene = control<QComboBox>("ASchiene");
    Schienemittragend = control<QCheckBox>("Schienemittragend");
    HschieneCheck = control<QCheckBox>("HschieneCheck");
    HUGCheck = control<QCheckBox>("HUGCheck");
    Typ = control<QLineEdit>("Typ");
    Trägerergebnis = control<QPushButton>("Trägerergebnis");
    Picture1 = control<platform::PictureBox>("Picture1");
    picturename = Picture1;

    // Index 0 of this list is the value that Option1_Click and Schienemittragend_Click go back to,
    // so the order of schienentypen matters.
    for (const std::string& schiene : schienentypen) ASchiene->addItem(qs(schiene));
    // The empty first entry lets the user take a choice back; Combo1_Click treats an empty series
    // as no profile.
    Combo1(0)->addItem(QString());
    Combo1(2)->addItem(QString());
    for (const std::string& serie : profilserien) {
        Combo1(0)->addItem(qs(serie));
        // IPE is left out of Combo1 2 because its partner, Combo1 3, is filled from hprofilgrößen
        // alone. The IPE sizes are found only in Combo1 4, which belongs to option 3.
        if (serie != "IPE") Combo1(2)->addItem(qs(serie));
    }
    for (int k : {1, 3}) {
        Combo1(k)->addItem(QString());
        for (const std::string& größe : hprofilgrößen) Combo1(k)->addItem(qs(größe));
    }
    Combo1(4)->addItem(QStringLiteral(" "));
    for (const std::string& größe : ipegrößen) Combo1(4)->addItem(qs(größe));
    // Adding the first entry to an empty list selects it, so the selection is removed again. No
    // handler is bound yet at this point, so nothing reacts to it.
    for (int k : {0, 1, 2, 3, 4}) Combo1(k)->setCurrentIndex(-1);

    // Everything that depends on a form starts out hidden; Option1_Click, Querschnitt_Click and
    // the check boxes bring it up as needed.
    for (const char* name :
         {"Querschnittsdatenframe1", "Stegframe", "Schienenframe", "Steifenframe", "FrameHprofil",
          "Frame_Hschiene", "FrameUG", "Zell2_Frame"})
        zeigen(findControl(name), false);
    // These two labels serve as a store for captions: Option1_Click copies the text of one of them
    // to label 5.
    for (int i : {17, 18}) zeigen(Abmessungslabel(i), false);
    zeigen(Abmessungslabel(8), false);
    zeigen(Combo1(4), false);
    zeigen(Picture1, false);
    zeigen(Trägerergebnis, false);
    // Stays hidden and merely supplies the text that the form list shows while nothing is
    // selected.
    zeigen(findControl("Label1"), false);
    Querschnitt->setPlaceholderText(qs("Querschnittsform"));
    // The position of the fifth row is fixed at 50 and its box is disabled. Moves of the focus
    // must therefore avoid it, see steifentasten.
    Stort(4)->setText(QStringLiteral("50"));
    Stort(4)->setEnabled(false);
}

// These accessors look the control up anew on each call. They are meant for indexes created in
// steuerelementeanlegen; eingabe, which also runs over the gaps in the numbering, uses
// controlIfAny instead.
QRadioButton* NurQuerschnitt::Option1(int i) const { return control<QRadioButton>("Option1", i); }
QLineEdit* NurQuerschnitt::Abmessung(int i) const { return control<QLineEdit>("Abmessung", i); }
QLabel* NurQuerschnitt::Abmessungslabel(int i) const {
    return control<QLabel>("Abmessungslabel", i);
}
QLineEdit* NurQuerschnitt::hwert(int i) const { return control<QLineEdit>("hwert", i); }
QLineEdit* NurQuerschnitt::Stort(int i) const { return control<QLineEdit>("Stort", i); }
QLineEdit* NurQuerschnitt::StLang1(int i) const { return control<QLineEdit>("StLang1", i); }
QLineEdit* NurQuerschnitt::StLang2(int i) const { return control<QLineEdit>("StLang2", i); }
QLineEdit* NurQuerschnitt::StDick(int i) const { return control<QLineEdit>("StDick", i); }
QComboBox* NurQuerschnitt::Combo1(int i) const { return control<QComboBox>("Combo1", i); }

// ---------------------------------------------------------------- events

void NurQuerschnitt::feldereignisse(QLineEdit* feld, bool hellgelbFeld,
                                    std::function<bool()> prüfen,
                                    std::function<void(bool&, int&)> tasten) {
    // Common wiring of the number boxes: colour on entry, check on leaving, focus moves on release
    // of a key. The functions passed in are copied into the handlers, because they are called long
    // after this method has returned.
    connectEvents(feld, {.gotFocus =
                             [this, feld, hellgelbFeld] {
                                 platform::setFieldColour(
                                     feld, hellgelbFeld ? platform::lightYellow : platform::yellow);
                             },
                         .lostFocus =
                             [feld, prüfen] {
                                 platform::resetFieldColour(feld);
                                 // The answer is not needed here. Trägerergebnis_Click asks
                                 // zahlfelder_ once more before a run, so a refused entry does not
                                 // reach the engine.
                                 prüfen();
                             },
                         .keyPress =
                             [](int& keyAscii) {
                                 // Takes Enter out of the input as a character. The step to the
                                 // next box comes from the keyUp handler.
                                 if (keyAscii == 13) keyAscii = 0;
                             },
                         .keyUp =
                             [tasten](int& keyCode, int) {
                                 bool geändert = false;
                                 tasten(geändert, keyCode);
                             }});
}

// Binds every control to its method. The lambdas in the loops take index and pointer by value, as
// the loop variables are gone by the time an event arrives.
void NurQuerschnitt::ereignisseverbinden() {
    // A family button has two handlers: the click sets up frames and labels, the release of the
    // mouse button loads the forms of that family.
    for (int i = 0; i < 8; ++i)
        connectEvents(Option1(i),
                      {.click = [this, i] { Option1_Click(i); },
                       .mouseUp = [this, i](int, int, double, double) { Option1_MouseUp(i); }});
    connectEvents(Querschnitt, {.click = [this] { Querschnitt_Click(); }});
    connectEvents(control<QPushButton>("tastenreihe", 9),
                  {.click = [this] { tastenreihe_Click(9); }});
    connectEvents(HschieneCheck, {.click = [this] { HschieneCheck_Click(); }});
    connectEvents(HUGCheck, {.click = [this] { HUGCheck_Click(); }});
    connectEvents(Schienemittragend, {.click = [this] { Schienemittragend_Click(); }});
    connectEvents(findControl("InfoCommand2"), {.click = [] { common::messageausgeben(12); }});
    connectEvents(findControl("InfoCommand3"), {.click = [] { common::messageausgeben(163); }});
    // A click or, with the focus on it, the space key.
    connectEvents(Trägerergebnis, {.click = [this] { Trägerergebnis_Click(); }});
    for (int k : {0, 1, 2, 3, 4})
        connectEvents(Combo1(k), {.click = [this, k] { Combo1_Click(k); }});
    // Remembers the rail on entry and compares on leaving. Height and width in boxes 10 and 11
    // belong to the old rail, so they are cleared only if the choice has really changed.
    connectEvents(ASchiene,
                  {.gotFocus = [this] { textsave = ASchiene->currentText().toStdString(); },
                   .lostFocus =
                       [this] {
                           if (ASchiene->currentText().toStdString() != textsave) {
                               Abmessung(10)->clear();
                               Abmessung(11)->clear();
                           }
                       }});
    connectEvents(Typ, {.gotFocus = [this] { platform::setFieldColour(Typ, platform::yellow); },
                        .lostFocus =
                            [this] {
                                platform::resetFieldColour(Typ);
                                // With a name typed by hand the values can be typed too, so the
                                // result is offered without a choice from the lists.
                                if (!Typ->text().isEmpty()) zeigen(Trägerergebnis, true);
                            },
                        .mouseDown = [this](int, int, double, double) { Typ_MouseDown(); }});

    // Lists the indexes that have a text box. A new Abmessung box has to be added here and in
    // abmessungtasten, or it gets neither check nor key handling.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, 20, 21, 22, 23, 24}) {
        QLineEdit* feld = Abmessung(i);
        // Box 14, the angle, accepts -30 to 30 including both ends, so 0 is valid. The other boxes
        // must hold more than 0, and the message number below goes with the rule.
        auto zulässig = i == 14
                            ? std::function<bool(float)>([](float v) { return std::fabs(v) <= 30; })
                            : std::function<bool(float)>([](float v) { return v > 0; });
        const int16_t meldung = i == 14 ? 13 : 4;
        zahlfeldanmelden(feld, zulässig, meldung);
        feldereignisse(
            feld, true, [this, feld] { return feldprüfen(feld); },
            [this, i](bool& geändert, int& keyCode) { abmessungtasten(i, geändert, keyCode); });
    }
    for (int i = 0; i < 12; ++i) {
        QLineEdit* feld = hwert(i);
        // Index 4 may be 0, while the other profile values must be greater. It therefore has a
        // message of its own, 5 instead of 4.
        auto zulässig = i == 4 ? std::function<bool(float)>([](float v) { return v >= 0; })
                               : std::function<bool(float)>([](float v) { return v > 0; });
        const int16_t meldung = i == 4 ? 5 : 4;
        zahlfeldanmelden(feld, zulässig, meldung);
        feldereignisse(
            feld, false, [this, feld] { return feldprüfen(feld); },
            [this, i](bool& geändert, int& keyCode) { hwerttasten(i, geändert, keyCode); });
    }
    for (int r = 0; r < 5; ++r) {
        // The four boxes of a row in column order, each with its rule and message. The position
        // must lie strictly between 2 and 98, so 2 is refused and 2.5 accepted; L1 and t need at
        // least 1, L2 may be 0.
        const std::array<std::pair<QLineEdit*, std::pair<std::function<bool(float)>, int16_t>>, 4>
            felder = {{
                {Stort(r), {[](float v) { return v > 2 && v < 98; }, 14}},
                {StLang1(r), {[](float v) { return v >= 1; }, 4}},
                {StLang2(r), {[](float v) { return v >= 0; }, 5}},
                {StDick(r), {[](float v) { return v >= 1; }, 4}},
            }};
        for (int spalte = 0; spalte < 4; ++spalte) {
            QLineEdit* feld = felder[spalte].first;
            const auto prüfung = felder[spalte].second;
            zahlfeldanmelden(feld, prüfung.first, prüfung.second);
            feldereignisse(
                feld, true, [this, feld] { return feldprüfen(feld); },
                [this, spalte, r](bool& geändert, int& keyCode) {
                    steifentasten(spalte, r, geändert, keyCode);
                });
        }
    }
}

void NurQuerschnitt::zahlfeldanmelden(QLineEdit* feld, const std::function<bool(float)>& zulässig,
                                      int16_t meldung) {
    // Turns the yes or no of the rule into the number that zahlfelder_ works with: 0 for accepted,
    // otherwise the message. An angle of 35 gives 13, an angle of 30 gives 0.
    zahlfelder_.eintragen(
        feld, [zulässig, meldung](float v) -> int16_t { return zulässig(v) ? 0 : meldung; });
}

bool NurQuerschnitt::feldprüfen(QLineEdit* feld) {
    // The colour goes back to normal before the check, so that whatever verlassen does to the
    // field afterwards stays in place.
    platform::resetFieldColour(feld);
    return zahlfelder_.verlassen(feld);
}

void NurQuerschnitt::abmessungtasten(int i, bool& geändert, int& keyCode) {
    // Some forms hide boxes 6, 13 and 15, so the targets have to be worked out from what is
    // visible at the moment of the key press.
    auto sichtbar = [&](int k) { return Control(Abmessung(k)).visible(); };
    // Indexes of the boxes to go to. A direction without a neighbour can name the box itself.
    std::array<int, 5> z{};  // Enter, up, down, left, right
    switch (i) {
        case 0:
            z = {1, 0, 2, 0, 1};
            break;
        case 1:
            z = {2, 1, 3, 0, 1};
            break;
        case 2:
            z = {3, 0, 4, 2, 3};
            break;
        case 3:
            z = {4, 1, 5, 2, 3};
            break;
        case 4:
            z = {5, 2, 14, 4, 5};
            break;
        case 5:
            // Enter from box 5 goes to 13, 6 or 14, whichever the form shows first in that order.
            // With box 13 visible the path is 5, 13, 6, 7; with box 6 alone it is 5, 6, 14, 7;
            // with neither it is 5, 14, 7.
            z = sichtbar(13)  ? std::array<int, 5>{13, 3, 13, 4, 5}
                : sichtbar(6) ? std::array<int, 5>{6, 3, 5, 4, 6}
                              : std::array<int, 5>{14, 3, 5, 4, 5};
            break;
        case 6:
            z = sichtbar(13) ? std::array<int, 5>{7, 6, 6, 13, 6}
                             : std::array<int, 5>{14, 6, 6, 5, 6};
            break;
        case 7:
            z = {10, 14, 7, 7, 10};
            break;
        case 10:
            z = {11, 10, 10, 10, 11};
            break;
        case 11:
            // Boxes 15 and 16 continue the rail entries only if the form shows them; otherwise box
            // 11 is the end of the Enter path.
            z = sichtbar(15) ? std::array<int, 5>{15, 11, 11, 10, 15}
                             : std::array<int, 5>{11, 11, 11, 10, 11};
            break;
        case 13:
            z = {6, 5, 13, 13, 6};
            break;
        case 14:
            z = {7, 4, 7, 14, 14};
            break;
        case 15:
            z = {16, 15, 11, 11, 16};
            break;
        case 16:
            z = {16, 16, 16, 15, 16};
            break;
        case 20:
            z = {21, 4, 7, 20, 21};
            break;
        case 21:
            z = {22, 21, 21, 20, 22};
            break;
        case 22:
            z = {23, 5, 22, 21, 23};
            break;
        case 23:
            z = {24, 23, 16, 22, 24};
            break;
        case 24:
            z = {7, 6, 24, 23, 24};
            break;
        default:
            return;
    }
    // The function called wants Enter, right, left, up, down, while z is ordered Enter, up, down,
    // left, right. Hence the mixed indexes; swapping two of them would send an arrow key the wrong
    // way.
    common::pfeiltastenfokus(geändert, keyCode, Abmessung(i), Abmessung(z[0]), Abmessung(z[4]),
                             Abmessung(z[3]), Abmessung(z[1]), Abmessung(z[2]));
}

void NurQuerschnitt::hwerttasten(int i, bool& geändert, int& keyCode) {
    // Row i of the table belongs to hwert i. From index 8, for example, Enter, down and right lead
    // to 9, left leads to 0, and up stays at 8. The call reorders the entries as in
    // abmessungtasten.
    const auto& z = hwertziele[i];
    common::pfeiltastenfokus(geändert, keyCode, hwert(i), hwert(z[0]), hwert(z[4]), hwert(z[3]),
                             hwert(z[1]), hwert(z[2]));
}

// Finds the nearest visible row below and above zeile. With rows 0, 2 and 4 visible, row 2 gives 4
// and 0. If there is none in a direction the result is zeile itself, so the focus stays where it
// is.
void NurQuerschnitt::nachbarsteifen(int16_t& nächste, int16_t& vorige, int16_t zeile,
                                    const std::array<bool, 5>& sichtbar) {
    nächste = zeile;
    vorige = zeile;
    for (int i = zeile + 1; i <= 4; ++i)
        if (sichtbar[i]) {
            nächste = static_cast<int16_t>(i);
            break;
        }
    for (int i = zeile - 1; i >= 0; --i)
        if (sichtbar[i]) {
            vorige = static_cast<int16_t>(i);
            break;
        }
}

// Columns 0 to 3 are position, L1, L2 and t. Any other column number also ends at the thickness
// box.
QWidget* NurQuerschnitt::steifenfeld(int spalte, int zeile) const {
    switch (spalte) {
        case 0:
            return Stort(zeile);
        case 1:
            return StLang1(zeile);
        case 2:
            return StLang2(zeile);
        default:
            return StDick(zeile);
    }
}

// The position box stands for its whole row, because steifenzeilenzeigen shows and hides all boxes
// of a row together.
bool NurQuerschnitt::steifezeigen(int zeile) const { return Control(Stort(zeile)).visible(); }

void NurQuerschnitt::steifentasten(int spalte, int r, bool& geändert, int& keyCode) {
    // Read afresh at each key press, since another form can have changed the visible rows.
    std::array<bool, 5> sichtbar{};
    for (int i = 0; i < 5; ++i) sichtbar[i] = steifezeigen(i);
    int16_t nächste = 0, vorige = 0;
    nachbarsteifen(nächste, vorige, static_cast<int16_t>(r), sichtbar);
    // The position of St5 is fixed and takes no focus.
    const int runter = spalte == 0 && nächste == 4 ? r : nächste;
    QWidget* hier = steifenfeld(spalte, r);
    QWidget* rechts = spalte < 3 ? steifenfeld(spalte + 1, r) : hier;
    // In row 4 the step from L1 to the left is blocked, because the position box there is
    // disabled.
    QWidget* links = spalte == 0 || (spalte == 1 && r == 4) ? hier : steifenfeld(spalte - 1, r);
    // Enter walks through one row from position to t and stops there; it does not go on to the
    // next row.
    QWidget* enter = spalte < 3 ? steifenfeld(spalte + 1, r) : hier;
    common::pfeiltastenfokus(geändert, keyCode, hier, enter, rechts, links,
                             steifenfeld(spalte, vorige), steifenfeld(spalte, runter));
}

// ---------------------------------------------------------------- start and end

bool NurQuerschnitt::laden() {
    // Brings the form to its starting state; a return of false means the start has failed.
    // Defaults for language and user are set before benutzerübergabe is called, and the parts that
    // depend on captions follow after it.
    hintergrund->laden();
    Oberflächensprache = "D";
    Bearbeiter = "BEARBEITER";
    testansicht = true;
    testest = common::prüfeentwicklungsumgebung();
    zeigen(Option1(7), true);
    for (int i = 0; i < 8; ++i) {
        // Qt does not let the checked button of an exclusive group be unchecked. Exclusiveness is
        // therefore lifted for a moment, so that the form starts with no family chosen.
        Option1(i)->setAutoExclusive(false);
        Option1(i)->setChecked(false);
        Option1(i)->setAutoExclusive(true);
    }
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a known screen the width counts as 0, which leads to the narrow layout.
    breitbildanpassen(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    // Fills path00 and path0. pathtext and pathdb are built from path0, so they have to follow.
    common::datenpfadlesen(path00, path0);
    pathtext = path0 / "TEXTE";
    pathdb = path0 / "DATENBANK";

    if (!common::benutzerübergabe(*this)) return false;
    // The empty section list shows the label's text in the chosen language.
    Querschnitt->setPlaceholderText(control<QLabel>("Label1")->text());
    familienanordnen();
    // No button has been used yet. The value 9, set by tastenreihe_Click, is what lets queryUnload
    // close the form without a question.
    tastenindex = -1;
    seitenzahl = 0;
    seitenzähler = 0;
    common::janeintextelesen(*this);
    return true;
}

// The family options stand side by side, each as wide as its caption in the language shown.
void NurQuerschnitt::familienanordnen() {
    // Works in pixels, as it places the Qt widgets directly. Height and top stay as they are; only
    // left edge and width are set, with a gap of 60 twips. It has to run again if the captions
    // change.
    int links = platform::twipsToPixels(120);
    for (int i = 0; i < 8; ++i) {
        QRadioButton* option = Option1(i);
        option->resize(option->sizeHint().width(), option->height());
        option->move(links, option->y());
        links += option->width() + platform::twipsToPixels(60);
    }
}

void NurQuerschnitt::breitbildanpassen(int bildschirmbreiteTwips) {
    // At 15 twips per pixel, which is 96 dpi, the limit of 15360 corresponds to a screen 1024
    // pixels wide.
    breitbild = bildschirmbreiteTwips >= 15360 ? 1 : 0;
    if (!breitbild) return;
    // Frames and form grow by the same 1600 twips by which the controls at the right are moved, so
    // a form of 13605 becomes 15205. Run this once only: each further pass on a wide screen would
    // add the amount again.
    setFormSize(formWidth() + 1600, formHeight());
    for (const char* name :
         {"Querschnittsframe", "Querschnittsdatenframe1", "FrameHprofil", "Schienenframe",
          "Frame_Hschiene", "Steifenframe", "Stegframe", "Zell2_Frame"})
        common::verbreitere1600(findControl(name));
    for (QWidget* w :
         {static_cast<QWidget*>(control<QPushButton>("tastenreihe", 9)),
          static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Combo1(3)),
          static_cast<QWidget*>(Combo1(2)), static_cast<QWidget*>(Abmessungslabel(19))})
        common::verschiebe1600(w);
}

// True keeps the form open. That happens unless the question is answered with yes, and no question
// is asked when the form is left by its own button.
bool NurQuerschnitt::queryUnload(int) {
    if (tastenindex == 9) return false;
    return common::emsgbox(*this, common::messagetextlesen(1000), 2) != platform::vbYes;
}

// The other windows of the program go with the main window.
void NurQuerschnitt::formUnload(bool&) {
    if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    hintergrund->hide();
}

void NurQuerschnitt::changeEvent(QEvent* event) {
    // Qt sends this event on gaining and on losing activation. The test of isActiveWindow picks
    // out the gain, so that the preview disappears only on return to this form.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        common::vorschaufenster().geladen())
        common::vorschaufenster().hide();
    platform::Form::changeEvent(event);
}

void NurQuerschnitt::inispeichern() {
    // Hands user and language on to the next program; the third value is left out on purpose by
    // passing nullopt.
    common::writeHandover(path0, common::Handover{Bearbeiter, Oberflächensprache, std::nullopt},
                          common::UserCommas::Hidden);
}

// The order counts: the handover file must be written before the other program starts, and
// tastenindex must be 9 before unload, or queryUnload would ask for confirmation.
void NurQuerschnitt::tastenreihe_Click(int) {
    inispeichern();
    common::starterstarten(path00);
    tastenindex = 9;
    unload();
}

// ---------------------------------------------------------------- families and forms

void NurQuerschnitt::Option1_Click(int i) {
    // A result belongs to a complete choice, so the button goes until a form, or with option 3 the
    // profile entry, is set up.
    zeigen(Trägerergebnis, false);
    // Option 3 has no list of forms. It works with its own frame, and the rest of this method is
    // for the other families.
    if (i == 3) {
        zeigen(Querschnitt, false);
        hprofilstart();
        return;
    }
    zeigen(findControl("FrameHprofil"), false);
    zeigen(Querschnitt, true);
    for (const char* name :
         {"Querschnittsdatenframe1", "Stegframe", "Schienenframe", "Steifenframe"})
        zeigen(findControl(name), false);
    zeigen(Picture1, false);
    // eingabe also reads hidden boxes, so a second web thickness left from another family would
    // otherwise end up in the job.
    Abmessung(6)->clear();
    // With option 2 box 7 holds the width at the top of the bulkhead instead of at the bottom. It
    // therefore gets label 8, and querschnittsergebnis takes care of the conversion.
    if (i == 2) {
        Control(Abmessungslabel(8)).setLeft(240);
        zeigen(Abmessungslabel(8), true);
        zeigen(Abmessungslabel(7), false);
        ASchiene->setCurrentIndex(0);
    } else {
        zeigen(Abmessungslabel(8), false);
        zeigen(Abmessungslabel(7), true);
    }
    if (i == 4) Abmessung(14)->setText(QStringLiteral("0"));
    Schienemittragend->setChecked(true);
    zeigen(ASchiene, false);
    // The captions come from the hidden labels 17 and 18, so label 5 follows whatever text these
    // carry.
    if (i == 0 || i == 2 || i == 5)
        Abmessungslabel(5)->setText(Abmessungslabel(17)->text());
    else if (i == 1 || i == 4)
        Abmessungslabel(5)->setText(Abmessungslabel(18)->text());
    // Option 5 does without boxes 2 and 3. For the other families the profile lists, which stand
    // for a rolled section, are hidden in return.
    const bool untergurt = i != 5;
    for (int k : {2, 3}) {
        zeigen(Abmessung(k), untergurt);
        zeigen(Abmessungslabel(k), untergurt);
    }
    if (untergurt) {
        zeigen(Combo1(2), false);
        zeigen(Combo1(3), false);
        zeigen(Abmessungslabel(19), false);
    }
}

void NurQuerschnitt::Option1_MouseUp(int i) { querschnittslistefüllen(static_cast<int16_t>(i)); }

void NurQuerschnitt::querschnittslistefüllen(int16_t option) {
    // Clearing and filling would otherwise report changed selections, and Querschnitt_Click would
    // run for a form nobody chose.
    Querschnitt->blockSignals(true);
    Querschnitt->clear();
    Querschnitt->setPlaceholderText(findControl("Label1") ? control<QLabel>("Label1")->text()
                                                          : QString());
    Querschnitt->blockSignals(false);
    // One text file for each language: with language D the name is Combo.D.
    const fs::path datei = pathtext / ("Combo." + Oberflächensprache);
    const auto formen = querschnittsformen(datei, option);
    // Without the file the list stays empty, so no form can be chosen and no run started from it.
    if (!formen) {
        platform::dialogs().msgBox("File " + datei.string() + " fehlt/missing!",
                                   platform::vbCritical);
        return;
    }
    Querschnitt->blockSignals(true);
    // The code travels with the entry as its data. Querschnitt_Click reads it from there, and
    // querschnittsblatt uses it to find the title again.
    for (const Querschnittsform& form : *formen) Querschnitt->addItem(qs(form.text), form.code);
    // Qt selects the first entry added to an empty list. Going back to -1 leaves the choice to the
    // user and brings up the placeholder text.
    Querschnitt->setCurrentIndex(-1);
    Querschnitt->blockSignals(false);
}

void NurQuerschnitt::steifenzeilenzeigen(const std::array<bool, 5>& zeilen, bool titel,
                                         bool mitteOG) {
    // A title appears only together with its row. Rows 0 to 3 follow titel and row 4 follows
    // mitteOG.
    for (int r = 0; r < 5; ++r) {
        for (const char* name :
             {"Stegtext2", "Stegtext3", "Steiflabel1", "Steiflabel2", "Steiflabel3"})
            zeigen(findControl(name, r), zeilen[r]);
        for (QWidget* feld : {static_cast<QWidget*>(Stort(r)), static_cast<QWidget*>(StLang1(r)),
                              static_cast<QWidget*>(StLang2(r)), static_cast<QWidget*>(StDick(r))})
            zeigen(feld, zeilen[r]);
        const bool titelzeigen = r < 4 ? titel : mitteOG;
        zeigen(findControl("Stegtext1", r), zeilen[r] && titelzeigen);
    }
    // The frame is shown even if all rows are off. A caller that only wants to clear the rows has
    // to hide the frame afterwards.
    zeigen(findControl("Steifenframe"), true);
}

void NurQuerschnitt::Querschnitt_Click() {
    // Sets up the form in two passes: first everything a previous form may have shown or moved is
    // put back, then the code of the new one switches on what it needs. A new form that moves or
    // shows a control also needs the matching reset in the first part.
    textsave = Querschnitt->currentText().toStdString();
    for (const char* name :
         {"Querschnittsdatenframe1", "Zell2_Frame", "Schienenframe", "Steifenframe"})
        zeigen(findControl(name), false);
    zeigen(Abmessung(6), false);
    zeigen(Abmessungslabel(6), false);
    zeigen(findControl("StegLabel4"), false);
    zeigen(findControl("StegLabel5"), false);
    auto stegwinkelzeigen = [&](bool sichtbar) {
        for (QWidget* w :
             {static_cast<QWidget*>(Abmessung(14)), static_cast<QWidget*>(Abmessungslabel(14)),
              findControl("Werkstofflabel", 4), findControl("InfoCommand2")})
            zeigen(w, sichtbar);
        // The box is read even when hidden, so its angle has to go back to 0 with it. Otherwise a
        // form without an angle would be calculated with the last one typed.
        if (!sichtbar) Abmessung(14)->setText(QStringLiteral("0"));
    };
    stegwinkelzeigen(true);
    // The angle trolley branch below shifts these boxes and StegLabel4, so every choice of a form
    // starts by returning them to their normal places.
    for (int k : {4, 5, 6}) {
        oben(Abmessungslabel(k), 2760);
        oben(Abmessung(k), 2760);
    }
    QWidget* stegLabel4 = findControl("StegLabel4");
    oben(stegLabel4, 3160);
    Control(stegLabel4).setLeft(5160);
    for (int k : {13, 15, 16}) {
        zeigen(Abmessung(k), false);
        zeigen(Abmessungslabel(k), false);
    }
    zeigen(Abmessungslabel(19), false);
    zeigen(Combo1(2), false);
    zeigen(Combo1(3), false);
    // Hiding the frame alone would not do: eingabe passes on for each row whether it is visible.
    // The rows are switched off first, then the frame that this call brings up is hidden.
    steifenzeilenzeigen({}, false, false);
    zeigen(findControl("Steifenframe"), false);

    // With nothing selected the entry has no data and toInt gives 0.
    qtyp = static_cast<int16_t>(Querschnitt->currentData().toInt());
    const int q = qtyp;
    const bool mitProfil = core::walzprofil(q) || core::hProfilObergurt(q) ||
                           (core::winkelkatzträger(q) && core::abWinkelkatzHProfil(q));
    if (mitProfil) {
        stegwinkelzeigen(false);
        zeigen(findControl("Schienenframe"), true);
    }
    if (core::gewalzterSteg(q) || mitProfil) {
        zeigen(Abmessungslabel(19), true);
        zeigen(Combo1(2), true);
        zeigen(Combo1(3), true);
    }
    // Codes 1, 31 and 51 have no stiffeners. They are excluded here because kastenzeilen would
    // return all five rows for them.
    if ((core::untergurtkastenOderKeiner(q) || zwischen(q, 30, 40) || core::walzstegform(q)) &&
        q != 1 && q != 31 && q != 51) {
        // Codes for which row 4 gets its title. Code 3, for example, shows rows 0 and 4, and only
        // row 4 carries a title.
        const bool mitteOG =
            q == 3 || q == 5 || q == 6 || q == 53 || q == 55 || q == 56 || (q >= 36 && q <= 49);
        steifenzeilenzeigen(kastenzeilen(q), false, mitteOG);
    }
    if (core::obenlaufkasten(q) || core::walzprofil(q) || core::hProfilObergurt(q) ||
        core::zweizellig(q)) {
        if (q < 30 || q > 40) {
            zeigen(Abmessung(6), true);
            zeigen(Abmessungslabel(6), true);
            zeigen(stegLabel4, true);
            zeigen(findControl("StegLabel5"), true);
        }
        zeigen(findControl("Schienenframe"), true);
        // Code 23 shows all five rows, code 17 shows rows 0, 1 and 4. Codes 11, 111 and 311 lie
        // outside the limits, so their frame stays hidden instead of appearing empty.
        if (zwischen(q, 11, 30) || zwischen(q, 111, 120) || zwischen(q, 311, 320))
            steifenzeilenzeigen(ziffernzeilen(q), core::einzellig(q), false);
        // Two-cell forms take back part of what was just shown: no angle and no notes at the webs,
        // but the frame with boxes 20 to 24.
        if (core::zweizellig(q)) {
            stegwinkelzeigen(false);
            zeigen(findControl("StegLabel5"), false);
            zeigen(stegLabel4, false);
            zeigen(findControl("Zell2_Frame"), true);
        }
    }
    if (core::winkelkatzträger(q)) {
        stegwinkelzeigen(false);
        // Two lines of web entries are needed here: boxes 4 and 5 move up to 2560, box 6 goes
        // below them to 3045, and the note moves to the left edge between them.
        oben(Abmessungslabel(4), 2500);
        oben(Abmessungslabel(5), 2500);
        oben(Abmessung(4), 2560);
        oben(Abmessung(5), 2560);
        oben(Abmessungslabel(6), 3105);
        oben(Abmessung(6), 3045);
        zeigen(Abmessung(6), true);
        zeigen(Abmessungslabel(6), true);
        oben(stegLabel4, 2900);
        Control(stegLabel4).setLeft(240);
        zeigen(stegLabel4, true);
        for (int k : {13, 15, 16}) {
            zeigen(Abmessung(k), true);
            zeigen(Abmessungslabel(k), true);
        }
        zeigen(findControl("Stegframe"), true);
        zeigen(findControl("Schienenframe"), true);
        // The two ranges leave out 211, 220, 221 and 230. Within them the last digit decides: 214
        // shows rows 0, 1 and 2.
        if (zwischen(q, 211, 220) || zwischen(q, 221, 230))
            steifenzeilenzeigen(ziffernzeilen(q), true, true);
    }

    picturename = Picture1;
    // The target must be set before anything is drawn, and the old sketch is cleared first, since
    // the drawing routines add to what is there.
    common::bildzielsetzen(*this);
    testansicht = true;
    Picture1->output().Cls();
    zeigen(Picture1, true);
    Picture1->raise();
    if (core::untergurtkastenOderKeiner(q) || core::gleichstegig(q)) zeichneskizzekasten(qtyp);
    if (core::gewalzterSteg(q)) zeichneskizzekastenhprofil(qtyp);
    if (core::zweistegig(q)) zeichneskizzekastenzweistege(qtyp);
    if (core::zweizellform(q)) zeichneskizzekastenüberstand(qtyp);
    if (core::winkelkatzträger(q)) zeichneskizzewinkelkatze(qtyp, 1);
    Picture1->update();

    // Row 4 is always placed in the middle; its box is disabled, so the value can only come from
    // the program.
    Stort(4)->setText(QStringLiteral("50"));
    zeigen(findControl("Querschnittsdatenframe1"), true);
    zeigen(findControl("Stegframe"), true);
    zeigen(Trägerergebnis, true);
    Abmessung(0)->setFocus();
}

void NurQuerschnitt::hprofilstart() {
    // Starts option 3 with nothing chosen: lists, name and profile values are emptied and the
    // plain sketch is drawn, so nothing from an earlier profile remains.
    oben(Combo1(4), 120);
    picturename = Picture1;
    common::bildzielsetzen(*this);
    testansicht = true;
    Picture1->output().Cls();
    zeigen(Picture1, true);
    zeichneskizzehprofil(0);
    Picture1->update();
    Typ->clear();
    for (int k : {0, 1}) Combo1(k)->setCurrentIndex(-1);
    for (int i = 0; i <= 4; ++i) hwert(i)->clear();
    HschieneCheck->setChecked(false);
    zeigen(findControl("Frame_Hschiene"), false);
    zeigen(findControl("FrameHprofil"), true);
    findControl("Querschnittsframe")->show();
    // This frame covers the same area as Querschnittsdatenframe1, so it has to be raised. It
    // reaches to 9520 while the picture starts at 9400, so the picture is raised last or its left
    // edge would be covered.
    findControl("FrameHprofil")->raise();
    Picture1->raise();
    zeigen(Trägerergebnis, true);
}

void NurQuerschnitt::HschieneCheck_Click() {
    const bool an = HschieneCheck->isChecked();
    zeigen(findControl("Frame_Hschiene"), an);
    // The two check boxes exclude each other. The other one is switched off before the picture is
    // cleared, so a sketch drawn by its handler cannot remain under the new one.
    if (an) HUGCheck->setChecked(false);
    Picture1->output().Cls();
    common::bildzielsetzen(*this);
    // The number selects the variant of the sketch: 0 for the plain profile, 1 with the rail, 2
    // for the one with its own lower flange values.
    zeichneskizzehprofil(an ? 1 : 0);
    Picture1->update();
}

void NurQuerschnitt::HUGCheck_Click() {
    const bool an = HUGCheck->isChecked();
    if (an) HschieneCheck->setChecked(false);
    Picture1->output().Cls();
    common::bildzielsetzen(*this);
    zeichneskizzehprofil(an ? 2 : 0);
    Picture1->update();
    zeigen(findControl("FrameUG"), an);
    if (an) {
        // With separate values for the lower flange the section no longer matches a list entry, so
        // the selection goes; the values already in the boxes remain as a starting point.
        for (int k : {0, 1}) Combo1(k)->setCurrentIndex(-1);
    } else {
        // profilergebnis passes on all twelve values, so the lower ones are emptied when their
        // frame disappears.
        for (int i = 7; i <= 11; ++i) hwert(i)->clear();
    }
}

void NurQuerschnitt::Schienemittragend_Click() {
    // Only options 1, 6 and 7 ask for a rail type when the rail does not bear load; elsewhere the
    // list stays as it is.
    if (!Option1(1)->isChecked() && !Option1(6)->isChecked() && !Option1(7)->isChecked()) return;
    if (Schienemittragend->isChecked()) {
        zeigen(ASchiene, false);
        ASchiene->setCurrentIndex(0);
    } else {
        zeigen(ASchiene, true);
    }
}

// ---------------------------------------------------------------- lists and profiles

void NurQuerschnitt::Combo1_Click(int i) {
    // Lists 2 and 3 are the series and size of the profile in a composed section, lists 0, 1 and 4
    // belong to option 3. The table is read once both parts of the pair are chosen.
    if (i == 2 || i == 3) {
        if (!Combo1(2)->currentText().isEmpty() && !Combo1(3)->currentText().isEmpty())
            profillesen(2);
        return;
    }
    const QString serie = Combo1(0)->currentText();
    // An incomplete choice must not leave the name of an earlier profile standing, nor a button
    // that would calculate it.
    auto ohneTyp = [&] {
        Typ->clear();
        zeigen(Trägerergebnis, false);
    };
    if (serie.isEmpty()) {
        ohneTyp();
        return;
    }
    const bool ipe = serie == QStringLiteral("IPE");
    zeigen(Combo1(4), ipe);
    zeigen(Combo1(1), !ipe);
    QComboBox* größe = ipe ? Combo1(4) : Combo1(1);
    // Happens when the series changes before a size has been picked in the list that has just come
    // up.
    if (größe->currentIndex() < 0 || größe->currentText().isEmpty()) {
        ohneTyp();
        return;
    }
    // Joins series and size without a blank: IPE and 200 become IPE200, the title later printed by
    // profilblatt.
    Typ->setText(serie + größe->currentText());
    profillesen(0);
    zeigen(Trägerergebnis, true);
}

// k is the series list, 0 for option 3 and 2 for a composed section. Both write to hwert 0 to 4;
// in the second case these boxes are hidden and just carry the values to eingabe.
void NurQuerschnitt::profillesen(int k) {
    const std::string serie = Combo1(k)->currentText().toStdString();
    QComboBox* größenliste = k == 0 ? (serie == "IPE" ? Combo1(4) : Combo1(1)) : Combo1(3);
    // The size is looked up as a whole number. A text whose value does not fit one counts as size
    // 0.
    const auto werte = sectioncalc::profillesen(
        pathtext, serie,
        core::truncateTo<int32_t>(common::textzuzahl(größenliste->currentText())).value_or(0));
    if (!werte) {
        // A cut table lacks sizes the list offers: no values stand for the chosen size.
        if (tabellebeschädigt(serie)) {
            for (int i = 0; i < 5; ++i) hwert(i)->clear();
        }
        return;
    }
    for (int i = 0; i < 5; ++i) hwert(i)->setText(qs((*werte)[i]));
}

bool NurQuerschnitt::tabellebeschädigt(const std::string& serie) const {
    // Reports the damaged table itself, with its path, and returns true so that the caller can
    // stop without a second message.
    if (!project::profiltabellebeschädigt(pathtext, serie)) return false;
    common::messagemittextausgeben(993, "\r\n" + (pathtext / serie).string());
    return true;
}

void NurQuerschnitt::Typ_MouseDown() {
    // A click into the name box switches from the lists to free entry, and the values of the
    // listed profile go with it. If nothing is selected in these lists, the values were typed by
    // hand and must survive.
    if (Combo1(0)->currentText().isEmpty() && Combo1(1)->currentText().isEmpty()) return;
    for (int k : {0, 1}) Combo1(k)->setCurrentIndex(-1);
    for (int i = 0; i <= 4; ++i) hwert(i)->clear();
    HschieneCheck->setChecked(false);
}

// ---------------------------------------------------------------- engine runs and sheets

Querschnittseingabe NurQuerschnitt::eingabe() const {
    // Takes a copy of everything on the form as text, so that the job and the drawing can be
    // worked out without touching the controls. Option -1 means no family is chosen.
    Querschnittseingabe e;
    e.option = -1;
    for (int i = 0; i < 8; ++i)
        if (Option1(i)->isChecked()) e.option = static_cast<int16_t>(i);
    // qtyp keeps its old value when another family empties the list. It counts only while an entry
    // is selected.
    e.qtyp = Querschnitt->currentIndex() >= 0 ? qtyp : 0;
    // Runs over all numbers from 0 to 24. Where a box or label does not exist, the text stays
    // empty.
    for (int i = 0; i < 25; ++i) {
        if (const auto* feld = controlIfAny<QLineEdit>("Abmessung", i)) e.abmessung[i] = text(feld);
        if (const auto* label = controlIfAny<QLabel>("Abmessungslabel", i))
            e.abmessungslabel[i] = label->text().toStdString();
    }
    for (int i = 0; i < 12; ++i) e.hwert[i] = text(hwert(i));
    for (int i = 0; i < 5; ++i) e.hlabel[i] = control<QLabel>("Hlabel", i)->text().toStdString();
    // The visible flag is what tells a stiffener of this form from values left in a hidden row.
    for (int r = 0; r < 5; ++r)
        e.steifen[r] = {text(Stort(r)), text(StLang1(r)), text(StLang2(r)), text(StDick(r)),
                        steifezeigen(r)};
    e.steifenlabel = {control<QLabel>("Stegtext3", 0)->text().toStdString(),
                      control<QLabel>("Steiflabel1", 0)->text().toStdString(),
                      control<QLabel>("Steiflabel2", 0)->text().toStdString(),
                      control<QLabel>("Steiflabel3", 0)->text().toStdString()};
    e.stegwinkelsichtbar = Control(Abmessung(14)).visible();
    e.schienemittragend = Schienemittragend->isChecked();
    e.aschiene = ASchiene->currentText().toStdString();
    e.profilserie = Combo1(2)->currentText().toStdString();
    e.profilgröße = Combo1(3)->currentText().toStdString();
    return e;
}

// Bundles the entries with the centre and angle of the last result, so it has to be called after
// ergebnisübernehmen.
Querschnittsbild NurQuerschnitt::bild() const { return {eingabe(), pathtext, ys, zs, apsi}; }

bool NurQuerschnitt::motorlauf(const fs::path& auftrag, const fs::path& ergebnis,
                               std::chrono::milliseconds frist, platform::WindowMode fenster) {
    // Runs the engine on a job file and waits up to frist for the result. The working folder is
    // changed to the engine's and stays there, so a caller that needs another one has to change it
    // back.
    const fs::path exefiles = path00 / "exefiles";
    common::wechsleordner(exefiles, true);
    const common::Motorordner ordner{exefiles, auftrag.parent_path(), frist};
    common::Motorlauf lauf(ordner, auftrag.filename().string(), ergebnis.filename().string(),
                           fenster);
    // Waits only if the start has worked.
    const bool fertig = lauf.starten() && lauf.abwarten();
    if (fertig) return true;
    // A job that failed or took too long is removed, so that it cannot be picked up later. The
    // button gets the focus for another try.
    lauf.auftraglöschen();
    common::messageausgeben(10);
    Trägerergebnis->setFocus();
    return false;
}

bool NurQuerschnitt::rechnequerschnitt(int16_t spiegel) {
    std::error_code fehler;
    // An old result must not pass for the new one if the engine writes nothing. Going through the
    // error code makes a missing file harmless.
    fs::remove(pathben / "Übergabe1.dat", fehler);
    fs::remove(pathben / "Übergabe0.dat", fehler);
    // Not const, because the calculation changes boxes 2, 3 and 7 in it. They are written back to
    // the form below, so that the sheet is drawn with the values the engine received.
    Querschnittseingabe e = eingabe();
    const Querschnittsauftrag a =
        sectioncalc::rechnequerschnitt(e, spiegel, pathtext, common::messagetextlesen(2));
    for (int k : {2, 3, 7}) Abmessung(k)->setText(qs(e.abmessung[k]));
    // The typed width is saved only if a job was built. A refused entry thus leaves the last saved
    // one in place.
    if (!a.zeilen.empty()) schottbreitesave = a.schottbreitesave;
    // Messages come ahead of the test for success, because a job that goes through can also carry
    // some.
    for (int16_t meldung : a.meldungen) common::messageausgeben(meldung);
    if (!a.ok) {
        if (!a.fehlliste.empty()) platform::dialogs().msgBox(a.fehlliste, platform::vbOKOnly);
        return false;
    }
    const fs::path auftrag0 = pathben / "Übergabe0.dat";
    const fs::path auftrag = pathben / "Übergabe2.dat";
    // The job is written under one name and then copied to the name the engine is given. The copy
    // is tried only if writing has worked.
    if (!common::auftragschreiben(auftrag0, a.zeilen) ||
        !fs::copy_file(auftrag0, auftrag, fs::copy_options::overwrite_existing, fehler)) {
        common::messageausgeben(10);
        return false;
    }
    const bool fertig = motorlauf(auftrag, pathben / "Übergabe1.dat", querschnittsfrist,
                                  platform::WindowMode::Hidden);
    common::wechsleordner(pathben, false);
    return fertig;
}

void NurQuerschnitt::Trägerergebnis_Click() {
    // The engine gets the boxes as they stand: none may hold an entry its check refuses.
    if (QLineEdit* abgewiesen = zahlfelder_.abgewiesen()) {
        platform::setFieldColour(abgewiesen, platform::lightYellow);
        return;
    }
    // Option 3 has its own job, result file and sheet, and needs no form from the list.
    if (Option1(3)->isChecked()) {
        profilergebnis();
        return;
    }
    projektname = "(" + Querschnitt->currentText().toStdString() + ")";
    anzahldrucke1 = 0;
    querschnittsergebnis(0);
}

void NurQuerschnitt::ergebnisübernehmen(const Querschnittsergebnis& e) {
    ys = e.ys;
    zs = e.zs;
    apsi = e.apsi;
    ysmp = e.ysmp;
    zsmp = e.zsmp;
}

void NurQuerschnitt::querschnittsergebnis(int16_t nurausgabe) {
    // With nurausgabe 1 the sheet is drawn again from the result file already there; with any
    // other value the engine runs first.
    seitenzahl = 0;
    seitenzähler = 0;
    // The bulkhead field holds the typed width again after every run, so a retry does not
    // convert an already converted width.
    const bool obenbreite = Option1(2)->isChecked();
    // Called on every way out after a change to box 7, failures included. It acts only for option
    // 2, where the typed width is the one at the top.
    auto schottbreitezurück = [&] {
        if (obenbreite && !schottbreitesave.empty()) Abmessung(7)->setText(qs(schottbreitesave));
    };
    if (nurausgabe != 1) {
        const bool gestartet = rechnequerschnitt(1);
        if (!gestartet) {
            schottbreitezurück();
            return;
        }
    } else if (obenbreite && !schottbreitesave.empty()) {
        // Nothing is calculated when only printing, yet the drawing reads box 7. The width at the
        // bottom is therefore worked out again from the saved one, the web height and the angle.
        Abmessung(7)->setText(qs(core::numberTextSingle(schottbreiteunten(
            core::textzuzahl(schottbreitesave), zahl(Abmessung(4)), zahl(Abmessung(14))))));
    }
    const Querschnittsergebnis e = leseQuerschnittsergebnis(pathben / "Übergabe1.dat");
    // A missing and a faulty result get messages of their own; both then end in the same way out
    // below.
    if (e.stand == Querschnittsergebnis::Stand::Fehlt)
        common::messageausgeben(3);
    else if (e.stand == Querschnittsergebnis::Stand::Fehler)
        common::messageausgeben(17);
    if (e.stand != Querschnittsergebnis::Stand::Gelesen) {
        schottbreitezurück();
        return;
    }
    ergebnisübernehmen(e);
    querschnittsblatt(e);
    schottbreitezurück();
}

void NurQuerschnitt::spannungstabelle(const Querschnittsergebnis& e) {
    platform::DrawingOutput& a = common::ausgabe();
    // Draws the stress table below the current position: six headings, then one line for each
    // point of the result.
    float y = static_cast<float>(a.CurrentY()) + 2;
    common::druckexy(0, y, common::drucktext(16));
    // The columns are placed from where the heading ended: the first at 14 beyond it, the second
    // at 42, then on in steps of 28.
    const float xP = static_cast<float>(a.CurrentX());
    static const char* titel[] = {"Sigma-X", "Tau-Y", "Tau-Z", "Tau-X", "Sigma-Y", "Sigma-Z"};
    for (int b = 1; b <= 6; ++b) common::druckexy(xP - 14 + 28 * b, y, titel[b - 1]);
    a.setFontSize(10);
    const core::NumberLocale zahlenformat = common::systemZahlenformat();
    for (std::size_t i = 0; i < e.punkte.size(); ++i) {
        a.setCurrentX(1);
        y = static_cast<float>(a.CurrentY());
        a.Print("P" + std::to_string(i + 1));
        // Printing the six values moves the position each time. The start of the next line is
        // noted here and set again after the loop.
        const double nächste = a.CurrentY();
        for (int k = 1; k <= 6; ++k) {
            // The values are shown multiplied by 1000, in the number format of the system.
            const std::string wert =
                core::formatMaskSingle(e.punkte[i][k - 1] * 1000, "0.#####0e+#0", zahlenformat);
            // Aligns the columns on the right by subtracting the text width: in column 1 the text
            // ends at 30, so one that is 12 wide starts at 18.
            common::druckexy(28.0f * k + 2 - static_cast<float>(a.TextWidth(wert)), y, wert);
        }
        a.setCurrentY(nächste);
    }
}

platform::DrawingOutput& NurQuerschnitt::blattbeginnen() {
    // Has to come first, since the output fetched in the next line is the one the sheet is drawn
    // on. blattschluss closes it again.
    common::ausgabestart(295, testansicht, *this);
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    // Puts x = 0 at 20 units from the left edge. The sheets print from 0 and so keep a margin.
    a.setScaleLeft(-20);
    return a;
}

void NurQuerschnitt::flächenwerte(const Querschnittsergebnis& e) {
    common::druckewert(45, 0, e.A, common::drucktext(4) + " = ", " [mm**2]");
    common::druckewert(45, 0, e.IY, "IY   = ", " [mm**4]");
    common::druckewert(45, 0, e.IZ, "IZ   = ", " [mm**4]");
    common::druckewert(45, 0, e.IT, "IT   = ", " [mm**4]");
}

void NurQuerschnitt::mittelpunkte(float TU) {
    common::druckewert(45, 1, ys, "YS   = ", " [mm]");
    // Half of TU is added to both Z values: with TU 10 and zs 100 the sheet says 105. The caller
    // passes the thickness that fits its section.
    common::druckewert(45, 1, TU / 2 + zs, "ZS   = ", " [mm]");
    // The second pair is printed only if it differs from the first, otherwise the sheet would give
    // the same point twice.
    if (ysmp != ys || zsmp != zs) {
        common::ausgabe().Print(common::drucktext(14));
        common::druckewert(45, 1, ysmp, "YM   = ", " [mm]");
        common::druckewert(45, 1, TU / 2 + zsmp, "ZM   = ", " [mm]");
    }
}

void NurQuerschnitt::blattschluss(const Querschnittsergebnis& e) {
    common::ausgabe().Print(common::drucktext(5));
    spannungstabelle(e);
    common::ausgabeende(testansicht);
}

void NurQuerschnitt::querschnittsblatt(const Querschnittsergebnis& e) {
    // Notes for druckertaste that this is the sheet to repeat.
    drucktastenwert = 1;
    seitenzähler = 0;
    seitenzahl = 0;
    anzahldrucke1 = 0;
    // A failure while drawing is reported here, so that no exception travels on into the event
    // handling.
    try {
        platform::DrawingOutput& a = blattbeginnen();
        const float TU = zahl(Abmessung(3));
        a.Print();
        a.setFontSize(14);
        a.Print();
        // Reference height of the sheet: drawing and text are both placed relative to it,
        // independently of each other.
        const float y0 = static_cast<float>(a.CurrentY());
        // The title is looked up by the code in the result, not by the current selection in the
        // list.
        for (int i = 0; i < Querschnitt->count(); ++i)
            if (Querschnitt->itemData(i).toInt() == e.code)
                a.Print(common::drucktext(12) + " " + Querschnitt->itemText(i).toStdString());
        const int code = e.code;
        Steifenflags flags{};
        // The flags are counted from 1 to 5 like the stiffeners on the form, St1 to St5; element 0
        // stays empty.
        for (int k = 1; k <= 5; ++k) flags[k] = e.steifen[k];
        const Querschnittsbild b = bild();
        float start = y0 + 9;
        float yd = y0;
        // The first test that fits decides on the drawing, so the order of the branches matters.
        // Two-cell forms start 20 below the reference height instead of 9.
        if (core::zweizellig(code)) {
            start = y0 + 20;
            zeichnequerschnittpunkte(b, start, yd, code, flags);
        } else if (core::winkelkatzträger(code)) {
            zeichnewinkelkatzpunkte(b, start, yd, code, flags);
        } else if (core::gewalzterSteg(code)) {
            zeichnekastenhprofilpunkte(b, start, yd, code, flags);
        } else if (core::unterWinkelkatzträgern(code) && !core::walzstegband(code)) {
            zeichnekastenpunkte(b, start, yd, code, flags);
        }
        a.setFontSize(12);
        a.setCurrentX(0);
        a.setCurrentY(y0 + 10);
        a.Print();
        const float winkel = zahl(Abmessung(14));
        // An angle of 0 needs no note. Codes 1, 6, 11, 51 and 56 skip the text too, but keep the
        // line break.
        if (winkel != 0) {
            if (code != 1 && code != 6 && code != 11 && code != 51 && code != 56)
                a.Print(common::drucktext(11));
            a.Print();
        }
        a.Print(common::drucktext(2) + " in [mm], " + common::drucktext(3) + " in [kN/mm**2]");
        a.Print();
        if (core::einzellig(code))
            common::druckewert(45, 0, winkel, common::drucktext(13) + " = ",
                               " [" + common::drucktext(15) + "]");
        flächenwerte(e);
        a.Print(common::drucktext(6));
        common::druckewert(45, 0, e.AY, "AY   = ", " [mm**2]");
        common::druckewert(45, 0, e.AZ, "AZ   = ", " [mm**2]");
        a.Print(common::drucktext(core::einzellig(code) ? 7 : 10));
        mittelpunkte(TU);
        // apsi is in radians and is printed in degrees: 0.5 becomes about 28.65. Below 0.0001,
        // less than a hundredth of a degree, the axes count as not turned and the line is left
        // out.
        if (std::fabs(apsi) > 0.0001f)
            common::druckewert(45, 2, apsi * 57.2958f, common::drucktext(8) + "=",
                               " " + common::drucktext(15));
        if (core::überUntergurtkästen(code) && !Schienemittragend->isChecked())
            a.Print(common::drucktext(9));
        // The table starts 5 below the text or 5 below yd, whichever is further down, so that it
        // does not run into the drawing.
        a.setCurrentY(std::max(a.CurrentY() + 5, static_cast<double>(yd) + 5));
        blattschluss(e);
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
    }
}

void NurQuerschnitt::profilergebnis() {
    // Works from the values in the boxes alone, so a profile typed by hand is handled just like
    // one from the lists.
    Profileingabe pe;
    for (int i = 0; i < 12; ++i) pe.hwert[i] = text(hwert(i));
    pe.schiene = HschieneCheck->isChecked();
    pe.untergurt = HUGCheck->isChecked();
    const Profilauftrag a = profilauftrag(pe);
    if (!a.ok) {
        // If one of the first five values is missing although a series is chosen, the cause may be
        // a damaged table. That is tested first and its message then replaces the general one.
        const bool ohneProfil = std::any_of(pe.hwert.begin(), pe.hwert.begin() + 5,
                                            [](const std::string& t) { return t.empty(); });
        if (ohneProfil && !Combo1(0)->currentText().isEmpty() &&
            tabellebeschädigt(Combo1(0)->currentText().toStdString()))
            return;
        if (a.zusatz.empty())
            common::messageausgeben(a.meldung);
        else
            common::messagemittextausgeben(a.meldung, a.zusatz);
        return;
    }
    // A result left by an earlier run must not stand for this one.
    const fs::path ergebnis = pathben / "Übergabe3.dat";
    std::error_code fehler;
    fs::remove(ergebnis, fehler);
    const fs::path auftrag = pathben / "Übergabe2.dat";
    // No message is needed for a failed run, as motorlauf gives one itself.
    if (!common::auftragschreiben(auftrag, a.zeilen) ||
        !motorlauf(auftrag, ergebnis, profilfrist, platform::WindowMode::Minimized))
        return;
    const Querschnittsergebnis e = leseQuerschnittsergebnis(ergebnis);
    if (e.stand == Querschnittsergebnis::Stand::Fehlt) {
        common::messageausgeben(3);
        return;
    }
    if (e.stand == Querschnittsergebnis::Stand::Fehler) {
        common::messageausgeben(17);
        return;
    }
    // There is no list entry to supply the code here, so the one from the result is taken for the
    // drawing.
    qtyp = e.code;
    ergebnisübernehmen(e);
    profilblatt(e);
}

void NurQuerschnitt::profilblatt(const Querschnittsergebnis& e) {
    seitenzähler = 0;
    anzahldrucke1 = 0;
    // Tells druckertaste that the profile sheet was drawn last.
    drucktastenwert = 2;
    try {
        platform::DrawingOutput& a = blattbeginnen();
        const bool untergurt = HUGCheck->isChecked();
        // The thickness comes from the lower flange values if they are in use, otherwise from the
        // one flange thickness in hwert 3.
        const float TU = zahl(hwert(untergurt ? 11 : 3));
        a.Print();
        a.Print(text(Typ));
        const float y1 = static_cast<float>(a.CurrentY());
        // Replaces the code from the result so that the variant with a different lower flange is
        // drawn.
        if (untergurt) qtyp = 110;
        float start = y1 + 5;
        float yd = y1;
        zeichnehprofilpunkte(bild(), start, yd, qtyp);
        a.setFontSize(14);
        a.setCurrentX(0);
        a.setCurrentY(y1 + 9);
        a.Print();
        flächenwerte(e);
        a.setCurrentY(a.CurrentY() + 10);
        a.Print(common::drucktext(6));
        common::druckewert(45, 0, e.AY, "AY   = ", " [mm**2]");
        common::druckewert(45, 0, e.AZ, "AZ   = ", " [mm**2]");
        // Leaves 25 below the text, but goes further down if the drawing needs it: at 100 with yd
        // 130, 125 would be too high, so 135 is used.
        double y = a.CurrentY() + 25;
        if (y < yd) y = yd + 5;
        a.setCurrentY(y);
        a.Print(common::drucktext(7));
        mittelpunkte(TU);
        a.Print();
        a.Print();
        blattschluss(e);
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
    }
}

void NurQuerschnitt::druckertaste() {
    // Copied at the start because both sheet methods set anzahldrucke1 back to 0. Without the copy
    // the loop would lose its limit after the first sheet.
    const int32_t kopien = anzahldrucke1;
    if (kopien == 0) return;
    const bool vorher = testansicht;
    // Leaves the screen view for the length of the loop, and the old state is put back at the end.
    testansicht = false;
    for (int32_t i = 1; i <= kopien; ++i) {
        // Each copy counts its pages from the beginning.
        seitenzahl = 0;
        seitenzähler = 0;
        // The section sheet is printed from the existing result file, while the profile sheet goes
        // through the engine again for each copy.
        if (drucktastenwert == 1)
            querschnittsergebnis(1);
        else if (drucktastenwert == 2)
            profilergebnis();
    }
    drucktastenwert = 0;
    testansicht = vorher;
}

}  // namespace torvel::sectioncalc
