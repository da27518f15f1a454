/*
 * Runs the window page on which the cross-section of a crane girder is entered, computed and
 * saved. On entry querschnittstart fills the lists and reads the girder file; the section code
 * found there goes through Querschnitt_Click, which clears the former layout and has hprofillayout
 * or kastenlayout build the new one. The view button takes a snapshot of the boxes, sends it
 * through rechnen and prints a sheet, and the outcome is kept in querschnittgerechnet. übernehmen
 * then writes the file through schreiben, which depends on that flag and on z_.change. The section
 * code f_.qtyp and the rail side schieneinnen are shared by the layout, the sketches, the range
 * checks and the run, so they have to be set before these are called.
 */
#include "duo/pages/Querschnittsseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/Bereichsbefund.h"
#include "common/Druckausgabe.h"
#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "core/Combodatei.h"
#include "core/Feldwert.h"
#include "core/Girderkopf.h"
#include "core/Querschnittscode.h"
#include "core/Zahlbereich.h"
#include "duo/compute/traeger/Traeger.h"
#include "duo/files/Traegerdatei.h"
#include "duo/pages/Kranform.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/files/Girderpfad.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Traegerblatt.h"
#include "sectioncalc/Kastenskizzen.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::Control;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {

// Names of three nested frames. The control table creates the frames under these names and
// steuerelementeanlegen looks them up by the same constants, so both ends stay in step.
constexpr const char* FHS = "Frame_Hschiene";
constexpr const char* FW = "Frame_Stegwinkel";
constexpr const char* FZ = "Zell2_Frame";

// Rows of the plate frame.
constexpr int y0 = 60, y1 = 480, y2 = 900, y3 = 1320, y4 = 1800, y5 = 2220, y6 = 2640, y7 = 3060,
              y8 = 3345, y9 = 3845;
// Same height as y9, the row of the H-profile lists. kastenlayout moves the web boxes here in the
// branch that hides those lists, so the two never share the row on screen.
constexpr int hoch = 3845;  // web row and rolled-top-chord row of the codes below 10

// Uses the overload with an error code, so a missing or unreachable path gives false instead of an
// exception.
bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

// Values of a check box set from code run its click only when they change.
void setzen(QCheckBox* box, bool wert) { box->setChecked(wert); }

}  // namespace

// The controls have to exist before the events are connected, because ereignisseverbinden works on
// the pointers that steuerelementeanlegen fills. querschnittslauf is a replaceable hook: it is
// preset with querschnittrechnen, and Ansichtstaste_Click calls whatever it holds.
Querschnittsseite::Querschnittsseite(ZProjekt& fenster)
    : Querschnittsseitenbasis(fenster), f_(fenster), z_(fenster.z) {
    steuerelementeanlegen();
    ereignisseverbinden();
    querschnittslauf = [this](Trägerseite& seite, int16_t trägernummer, bool hprofil) {
        return querschnittrechnen(seite, trägernummer, hprofil);
    };
}

// ------------------------------------------------------------------------------- controls

void Querschnittsseite::steuerelementeanlegen() {
    using K = ControlKind;
    // Each row gives kind, name, parent, text, left, top, width and height in twips, then an index
    // where several controls share a name; an empty parent means the window itself. Some controls
    // deliberately lie on the same spot and are shown in turn: labels 7 and 18, labels 17 and 25
    // with boxes 17 and 18, and ComboUG over QuMatCombo 2. Whoever shows one of a pair must hide
    // the other.
    f_.addControls({
        {K::BorderlessFrame, FQ, "", "", 0, 780, 13335, 8600},
        {K::DropDownList, "Querschnitt", FQ, "", 7850, 120, 5300, bh},
        {K::Label, "LabelTrägername", FQ, "Brückenträger", 7850, 560, 1600, lh},
        {K::TextBox, "Trägername", FQ, "", 9500, 500, 3650, bh},
        {K::PictureBox, "Picture1", FQ, "", 7850, 900, 5300, 3900},
        {K::BorderlessFrame, Q1, FQ, "", 120, 240, 7600, 4650},
        {K::BorderlessFrame, FS, FQ, "", 120, 4900, 13000, 480},
        {K::BorderlessFrame, FR, FQ, "", 120, 5460, 13000, 1000},
        {K::BorderlessFrame, FT, FQ, "", 120, 6700, 13000, 1800},

        // Plates, welds, materials.
        {K::Label, "Abmessungslabel", Q1, "Obergurtbreite", 120, y0 + 30, 1600, lh, 0},
        {K::TextBox, "Abmessung", Q1, "", 1750, y0, 800, bh, 0},
        {K::Label, "Abmessungslabel", Q1, "Obergurtdicke", 2700, y0 + 30, 1350, lh, 1},
        {K::TextBox, "Abmessung", Q1, "", 4650, y0, 800, bh, 1},
        {K::Label, "Abmessungslabel", Q1, "Untergurtbreite", 120, y1 + 30, 1600, lh, 2},
        {K::TextBox, "Abmessung", Q1, "", 1750, y1, 800, bh, 2},
        {K::Label, "Abmessungslabel", Q1, "Untergurtdicke", 2700, y1 + 30, 1350, lh, 3},
        {K::TextBox, "Abmessung", Q1, "", 4650, y1, 800, bh, 3},
        {K::Label, "Abmessungslabel", Q1, "Steghöhe", 120, y2 + 30, 1600, lh, 4},
        {K::TextBox, "Abmessung", Q1, "", 1750, y2, 800, bh, 4},
        {K::Label, "Abmessungslabel", Q1, "Stegdicke", 2700, y2 + 30, 1350, lh, 5},
        {K::Label, "StegLabel3", Q1, "TS1:", 4150, y2 + 30, 450, lh},
        {K::TextBox, "Abmessung", Q1, "", 4650, y2, 800, bh, 5},
        {K::Label, "StegLabel4", Q1, "Steg unter Schiene", 5550, y2 + 30, 1950, lh},
        {K::BorderlessFrame, FW, Q1, "", 240, y3, 2400, 330},
        {K::Label, "Abmessungslabel", FW, "Stegwinkel", 0, 30, 1100, lh, 14},
        {K::TextBox, "Abmessung", FW, "0", 1150, 0, 500, bh, 14},
        {K::Label, "Abmessungslabel", FW, "[°]", 1700, 30, 250, lh, 19},
        {K::CommandButton, "InfoCommand", FW, "?", 2000, 0, 375, bh, 2},
        {K::Label, "Abmessungslabel", Q1, "Stegdicke 2", 2700, y3 + 30, 1350, lh, 6},
        {K::TextBox, "Abmessung", Q1, "", 4650, y3, 800, bh, 6},
        {K::Label, "StegLabel5", Q1, "Abweichend", 5550, y3 + 30, 1950, lh},
        {K::Label, "Abmessungslabel", Q1, "A-Mass", 120, y4 + 30, 900, lh, 28},
        {K::Label, "Abmessungslabel", Q1, "TS1-TO:", 1050, y4 + 30, 850, lh, 16},
        {K::TextBox, "Abmessung", Q1, "", 1900, y4, 600, bh, 16},
        {K::Label, "Abmessungslabel", Q1, "TS2-TO:", 2600, y4 + 30, 850, lh, 12},
        {K::TextBox, "Abmessung", Q1, "", 3450, y4, 600, bh, 12},
        {K::Label, "Abmessungslabel", Q1, "TS-TU:", 4150, y4 + 30, 800, lh, 13},
        {K::TextBox, "Abmessung", Q1, "", 4950, y4, 600, bh, 13},
        {K::CheckBox, "ogurtnaht", Q1, "Doppel- Kehlnaht", 120, y5, 1750, bh, 0},
        {K::CheckBox, "ogurtnaht", Q1, "durch- geschweißt", 2000, y5, 1750, bh, 1},
        {K::Label, "Abmessungslabel", Q1, "Nahtmaterial", 120, y6 + 30, 1300, lh, 32},
        {K::Label, "Abmessungslabel", Q1, "fy ", 1450, y6 + 30, 280, lh, 31},
        {K::TextBox, "Abmessung", Q1, "235", 1750, y6, 800, bh, 19},
        {K::Label, "Abmessungslabel", Q1, "[ N/mm**2 ]", 2650, y6 + 30, 1300, lh, 30},
        {K::Label, "WstLabel1", Q1, "TO", 120, y7, 1000, lh, 0},
        {K::Label, "WstLabel1", Q1, "TU", 1980, y7, 1000, lh, 1},
        {K::Label, "WstLabel1", Q1, "TS1", 3840, y7, 1000, lh, 2},
        {K::Label, "WstLabel1", Q1, "TS2", 5700, y7, 1000, lh, 3},
        {K::DropDownList, "QuMatCombo", Q1, "", 120, y8, 1800, bh, 0},
        {K::DropDownList, "QuMatCombo", Q1, "", 1980, y8, 1800, bh, 1},
        {K::DropDownList, "QuMatCombo", Q1, "", 3840, y8, 1800, bh, 2},
        {K::DropDownList, "QuMatCombo", Q1, "", 5700, y8, 1800, bh, 3},
        {K::DropDownList, "ComboUG", Q1, "", 3840, y8, 1900, bh},
        {K::Label, "GammasmLabel1", Q1, "g", 5800, y8 + 30, 150, lh},
        {K::Label, "gammasmLabel2", Q1, "sm", 5950, 3460, 300, lh},
        {K::TextBox, "GammasmUG", Q1, "1.0", 6300, y8, 700, bh},
        {K::Label, "Abmessungslabel", Q1, "H-Prof.", 120, y9 + 30, 900, lh, 26},
        {K::DropDownList, "Combo1", Q1, "", 1050, y9, 1000, bh, 2},
        {K::DropDownList, "Combo1", Q1, "", 2100, y9, 1000, bh, 3},
        {K::DropDownList, "QuMatCombo", Q1, "", 3150, y9, 1800, bh, 6},
        {K::Frame, FZ, Q1, "2. Zelle", 120, 3800, 7400, 1000},
        {K::Label, "Abmessungslabel", FZ, "BO3:", 60, 310, 500, lh, 20},
        {K::TextBox, "Abmessung", FZ, "", 560, 280, 800, bh, 20},
        {K::Label, "Abmessungslabel", FZ, "TO3:", 1520, 310, 500, lh, 21},
        {K::TextBox, "Abmessung", FZ, "", 2020, 280, 800, bh, 21},
        {K::Label, "Abmessungslabel", FZ, "HS3:", 2980, 310, 500, lh, 22},
        {K::TextBox, "Abmessung", FZ, "", 3480, 280, 800, bh, 22},
        {K::Label, "Abmessungslabel", FZ, "TS3:", 4440, 310, 500, lh, 23},
        {K::TextBox, "Abmessung", FZ, "", 4940, 280, 800, bh, 23},
        {K::Label, "Abmessungslabel", FZ, "AS3:", 5900, 310, 500, lh, 24},
        {K::TextBox, "Abmessung", FZ, "", 6400, 280, 800, bh, 24},
        {K::Label, "Zell2Label", FZ, "Material", 60, 670, 900, lh},
        {K::DropDownList, "QuMatCombo", FZ, "", 1000, 640, 2000, bh, 7},
        {K::DropDownList, "QuMatCombo", FZ, "", 3100, 640, 2000, bh, 8},

        // Diaphragms and secondary flange.
        {K::Label, "Abmessungslabel", FS, "Schottbreite unten", 240, 110, 1800, lh, 7},
        {K::Label, "Abmessungslabel", FS, "Schottbreite oben", 240, 110, 1800, lh, 18},
        {K::TextBox, "Abmessung", FS, "", 2100, 80, 800, bh, 7},
        {K::Label, "Abmessungslabel", FS, "Dicke", 3050, 110, 700, lh, 8},
        {K::TextBox, "Abmessung", FS, "", 3800, 80, 700, bh, 8},
        {K::Label, "Abmessungslabel", FS, "Abstand", 4650, 110, 900, lh, 9},
        {K::TextBox, "Abmessung", FS, "", 5600, 80, 800, bh, 9},
        {K::CommandButton, "InfoCommand", FS, "?", 6500, 80, 375, bh, 6},
        {K::Label, "Abmessungslabel", FS, "SekFlbreite", 10300, 110, 1550, lh, 15},
        {K::TextBox, "Abmessung", FS, "", 11900, 80, 800, bh, 15},
        {K::Label, "Label1", FS, "%", 12750, 110, 200, lh},

        // Rail.
        {K::DropDownList, "ASchiene", FR, "", 120, 60, 1100, bh},
        {K::CheckBox, "Schienemittragend", FR, "Schiene mittragend", 1350, 60, 2300, bh},
        {K::OptionButton, "OrtsOption", FR, "über Innen", 3800, 60, 1500, bh, 0},
        {K::OptionButton, "OrtsOption", FR, "über Außen", 5400, 60, 1500, bh, 1},
        {K::CommandButton, "InfoCommand", FR, "?", 7000, 60, 375, bh, 13},
        {K::Label, "Abmessungslabel", FR, "Schhöhe", 120, 470, 1100, lh, 10},
        {K::TextBox, "Abmessung", FR, "", 1250, 440, 700, bh, 10},
        {K::Label, "Abmessungslabel", FR, "Schbreite", 2100, 470, 1100, lh, 11},
        {K::TextBox, "Abmessung", FR, "", 3250, 440, 700, bh, 11},
        {K::Label, "Abmessungslabel", FR, "Quersteifenabstand", 8000, 360, 2000, lh, 17},
        {K::TextBox, "Abmessung", FR, "", 10050, 300, 800, bh, 17},
        {K::Label, "Abmessungslabel", FR, "effektive Naht", 8000, 360, 2000, lh, 25},
        {K::TextBox, "Abmessung", FR, "0", 10050, 300, 800, bh, 18},
        {K::CommandButton, "InfoCommand", FR, "?", 10950, 300, 375, bh, 12},

        // Stiffeners.
        {K::Label, "Steifen", FT, "Beulsteifen", 10300, 400, 1800, lh},
        {K::CommandButton, "InfoCommand", FT, "?", 12200, 400, 375, bh, 7},
    });
    steifenzeilenanlegen({.oben = 60, .st1 = "St1: HB", .stort5 = "50"});

    // The rolled H-profile girder, a frame of the window beside the box frames.
    f_.addControls({
        {K::BorderlessFrame, FH, "", "", 120, 1020, 7600, 7800},
        {K::DropDownList, "Combo1", FH, "", 120, 360, 1000, bh, 0},
        {K::DropDownList, "Combo1", FH, "", 1250, 360, 1000, bh, 1},
        {K::DropDownList, "Combo1", FH, "", 1250, 360, 1000, bh, 8},
        {K::Label, "Typlabel", FH, "Bezeichnung", 2400, 390, 1200, lh},
        {K::TextBox, "Typ", FH, "", 3650, 360, 1500, bh},
        {K::Label, "Label5", FH, "Längen (mm)", 120, 840, 1800, lh, 0},
        {K::Frame, FUG, FH, "UG", 1800, 920, 2400, 2750},
        {K::Label, "HMatlabel", FH, "Material", 120, 3830, 1000, lh},
        {K::DropDownList, "QuMatCombo", FH, "", 1200, 3800, 2500, bh, 4},
        {K::CheckBox, "CheckParallelflansch", FH, "Flanschspannungen", 120, 4250, 2600, bh},
        {K::CheckBox, "HUGCheck", FH, "SchUG", 2900, 4250, 2600, bh},
        {K::BorderlessFrame, FHS, FH, "", 120, 6700, 7300, 1000},
        {K::DropDownList, "ASchHP", FHS, "", 0, 60, 1100, bh},
        {K::CheckBox, "SchienemittragendHP", FHS, "Schiene mittragend", 1250, 60, 2300, bh},
        {K::Label, "hlabel", FHS, "Schienenhöhe", 0, 490, 1500, lh, 5},
        {K::TextBox, "hwert", FHS, "", 1550, 460, 800, bh, 5},
        {K::Label, "hlabel", FHS, "Schienenbreite", 2500, 490, 1500, lh, 6},
        {K::TextBox, "hwert", FHS, "", 4050, 460, 800, bh, 6},
    });
    // The table above creates hwert and hlabel for indices 5 and 6 only. The lookup loop below
    // asks for 0 to 11, so the remaining rows must have been added before it runs.
    profilzeilenanlegen("hlabel");
    f_.addControls({{K::DropDownList, "QuMatCombo", FUG, "", 100, 2380, 2200, bh, 5}});

    steuerelementesuchen();
    Frame_Hschiene = f_.findControl(FHS);
    Frame_Stegwinkel = f_.findControl(FW);
    Zell2_Frame = f_.findControl(FZ);
    ASchHP = f_.control<QComboBox>("ASchHP");
    Steifen = f_.control<QLabel>("Steifen");
    StegLabel3 = f_.control<QLabel>("StegLabel3");
    StegLabel4 = f_.control<QLabel>("StegLabel4");
    StegLabel5 = f_.control<QLabel>("StegLabel5");
    Label1 = f_.control<QLabel>("Label1");
    Schienemittragend = f_.control<QCheckBox>("Schienemittragend");
    SchienemittragendHP = f_.control<QCheckBox>("SchienemittragendHP");
    for (int i = 0; i < 2; ++i) {
        OrtsOption[i] = f_.control<QRadioButton>("OrtsOption", i);
        ogurtnaht[i] = f_.control<QCheckBox>("ogurtnaht", i);
    }
    for (int i = 0; i < 25; ++i) Abmessung[i] = f_.control<QLineEdit>("Abmessung", i);
    // Labels 27 and 29 do not exist in the table, hence the tolerant lookup. Their entries have to
    // be tested before use, as trägerseite does.
    for (int i = 0; i < 33; ++i) Abmessungslabel[i] = f_.controlIfAny<QLabel>("Abmessungslabel", i);
    for (int i = 0; i < 12; ++i) {
        hwert[i] = f_.control<QLineEdit>("hwert", i);
        hlabel[i] = f_.control<QLabel>("hlabel", i);
    }
    for (int i = 0; i < 9; ++i) QuMatCombo[i] = f_.control<QComboBox>("QuMatCombo", i);
    for (int i = 0; i < 4; ++i) WstLabel1[i] = f_.control<QLabel>("WstLabel1", i);
    // Combo1 has indices 0 to 3 and 8, with a gap between. Loops over it name the indices instead
    // of counting, here and in the event and snapshot code.
    for (int i : {0, 1, 2, 3, 8}) Combo1[i] = f_.control<QComboBox>("Combo1", i);
    for (int i : {2, 6, 7, 12, 13}) InfoCommand[i] = f_.control<QPushButton>("InfoCommand", i);

    listenfüllen(8);
    for (const std::string& t : project::schienentypen) ASchHP->addItem(qs(t));
    // Set before ereignisseverbinden has run, so these presets start no click handler and mark
    // nothing as changed.
    Schienemittragend->setChecked(true);
    OrtsOption[0]->setChecked(true);

    // Hidden until the page is entered or its family shows them.
    zeigen({Frame_Querschnittsdaten,
            Frame_Hprofil,
            Frame_Querschnittsdaten_1,
            Frame_Schottdaten,
            Frame_Schienendaten,
            Frame_Steifendaten,
            Zell2_Frame,
            FrameUG,
            Frame_Hschiene,
            Abmessungslabel[18],
            Abmessungslabel[17],
            Abmessung[17],
            ASchiene,
            ComboUG,
            GammasmUG,
            GammasmLabel1,
            gammasmLabel2,
            Abmessungslabel[26],
            Combo1[2],
            Combo1[3],
            QuMatCombo[6],
            Abmessungslabel[30],
            Abmessungslabel[31],
            Abmessungslabel[32],
            Abmessung[19],
            OrtsOption[0],
            OrtsOption[1],
            ASchHP,
            HUGCheck,
            CheckParallelflansch},
           false);
    for (int s = 1; s <= 6; ++s)
        for (int r = 0; r < 5; ++r) Stegtext[s][r]->hide();
    steifenverbergen();
    SchienemittragendHP->setChecked(true);
}

// Ties one input box to its range check and to the shared focus and key handlers. The handlers
// receive only the box; which quantity it stands for is found again by feld() from the two
// properties stored at the end.
void Querschnittsseite::feldverbinden(QLineEdit* feld, const std::string& name, int index) {
    eingaben_.eintragen(feld, [this, feld](float v) -> common::Regelbefund {
        const Feld f = this->feld(feld);
        // The limit is looked up when the check runs, with the section type valid at that moment.
        // The same number can therefore be judged differently after another type has been chosen.
        const int16_t meldung = feldgrenze(f, v, f_.qtyp);
        using A = Feld::Art;
        const bool steife =
            f.art == A::Stort || f.art == A::StLang1 || f.art == A::StLang2 || f.art == A::StDick;
        // Message 2 is the range message. For box 15 it is replaced by a text naming the range,
        // with the percent sign from Label1; kastenlayout hides that label for some families, and
        // then the unit is left out.
        if (meldung == 2 && f.art == A::Abmessung && f.index == 15) {
            // Below 100; the unit beside the box where it shows one.
            const std::string einheit = Label1->isHidden() ? "" : st(Label1->text().trimmed());
            return common::bereichsbefund(
                2, Abmessungslabel[15]->text(),
                core::bereichstext({0, 100, true, true, false, true}, einheit));
        }
        if (meldung != 2 || !steife) return meldung;
        // The distance from Stort is passed on as the column number of the stiffener row. This
        // relies on the order of the enumerators in Feld::Art, so a new one inserted among the
        // stiffener kinds would shift the columns.
        return steifenbefund(static_cast<int>(f.art) - static_cast<int>(A::Stort), f.index);
    });
    f_.connectEvents(feld, {.gotFocus = [this, feld] { Feld_GotFocus(feld); },
                            .lostFocus = [this, feld] { Feld_LostFocus(feld); },
                            .keyPress =
                                [](int& taste) {
                                    // Enter is swallowed at key press. Moving on to the next box
                                    // is left to Feld_KeyUp, which receives its own key code.
                                    if (taste == 13) taste = 0;
                                },
                            .keyUp = [this, feld](int& taste, int) { Feld_KeyUp(feld, taste); }});
    // feld() reads these properties. Without them a box would be taken for Abmessung 0, since an
    // unknown name falls through to Abmessung and a missing index converts to 0.
    feld->setProperty("feldname", qs(name));
    feld->setProperty("feldindex", index);
}

void Querschnittsseite::ereignisseverbinden() {
    for (int i = 0; i < 25; ++i) feldverbinden(Abmessung[i], "Abmessung", i);
    for (int r = 0; r < 5; ++r) {
        feldverbinden(Stort[r], "Stort", r);
        feldverbinden(StLang1[r], "StLang1", r);
        feldverbinden(StLang2[r], "StLang2", r);
        feldverbinden(StDick[r], "StDick", r);
    }
    for (int i = 0; i < 12; ++i) feldverbinden(hwert[i], "hwert", i);
    // The partial factor comes with its quality class; typed anew, it is a number above 0.
    eingaben_.eintragen(GammasmUG, [](float v) -> int16_t { return v > 0 ? 0 : 12; });
    // The factor box has no Feld identity, so it skips Feld_LostFocus and only has its registered
    // check run when the focus leaves.
    f_.connectEvents(GammasmUG, {.lostFocus = [this] { eingaben_.verlassen(GammasmUG); }});
    f_.connectEvents(Querschnitt, {.click = [this] { Querschnitt_Click(); }});
    f_.connectEvents(ComboUG, {.click = [this] { ComboUG_Click(); }});
    f_.connectEvents(HUGCheck, {.click = [this] { HUGCheck_Click(); }});
    f_.connectEvents(CheckParallelflansch, {.click = [this] { z_.change = true; }});
    for (int i : {0, 1, 2, 3, 8})
        f_.connectEvents(Combo1[i], {.click = [this, i] { Combo1_Click(i); }});
    f_.connectEvents(ASchiene, {.click = [this] { ASchiene_Click(); }});
    f_.connectEvents(ASchHP, {.click = [this] { ASchHP_Click(); }});
    f_.connectEvents(Schienemittragend, {.click = [this] { Schienemittragend_Click(); }});
    f_.connectEvents(SchienemittragendHP, {.click = [this] { SchienemittragendHP_Click(); }});
    for (int k = 0; k < 2; ++k) {
        f_.connectEvents(OrtsOption[k], {.click = [this, k] { OrtsOption_Click(k); }});
        f_.connectEvents(ogurtnaht[k], {.click = [this] { z_.change = true; }});
    }
    for (QComboBox* liste : QuMatCombo)
        f_.connectEvents(liste, {.click = [this] { z_.change = true; }});
    f_.connectEvents(
        Trägername,
        {.change = [this] { Trägername_Change(); },
         .lostFocus = [this] { project::färben(Trägername, project::Eingabefarbe::weiß); },
         .keyUp =
             [this](int& taste, int) {
                 // A key that left the name as it was (Tab, Shift) marks nothing.
                 if (Trägername->isModified()) z_.change = true;
                 // Down and Enter lead to the first plate box. On the rolled profile layout that
                 // box is not visible and the focus stays in the name.
                 if ((taste == 40 || taste == 13) && Abmessung[0]->isVisible())
                     Abmessung[0]->setFocus();
             }});
    for (int i : {2, 6, 7, 12, 13})
        f_.connectEvents(InfoCommand[i], {.click = [this, i] { f_.InfoCommand_Click(i); }});
}

// ------------------------------------------------------------------------------- entry

int16_t Querschnittsseite::träger() const { return z_.tastenindex == 53 ? 2 : 1; }

// Tab 53 opens girder 2 and any other tab index opens girder 1, the same split that träger() makes
// for the calculation.
void Querschnittsseite::starten() {
    if (z_.tastenindex == 53)
        querschnitt2start();
    else
        querschnitt1start();
}

void Querschnittsseite::querschnitt1start() { querschnittstart(51); }
void Querschnittsseite::querschnitt2start() { querschnittstart(53); }

// Prepares the page for one girder: lists first, then the file, then the frames. Girder 1 without
// a file opens with no section chosen; girder 2 falls back on girder 1's file, and with neither
// file the page stays closed after a message.
void Querschnittsseite::querschnittstart(int16_t tab) {
    querschnittgerechnet = false;
    werkstofflistefüllen();
    if (tab == 51) Control(Combo1[8]).setTop(Control(Combo1[1]).top());
    querschnittslisteleeren();
    if (z_.V2025) {
        zeigen({Abmessungslabel[31], Abmessungslabel[32], Abmessungslabel[30], Abmessung[19]},
               true);
        if (tab == 53) zeigen({ogurtnaht[0], ogurtnaht[1]}, false);
    }
    // Hidden as a starting state; the layout of the section type brings back the frames it needs.
    zeigen({Frame_Schottdaten, Frame_Schienendaten}, false);
    // Must come before the file is read, because trägerdateilesen finds the section by searching
    // this list for its code.
    abschnitte();
    // The label text doubles as the default name. übernahmeschreiben compares the box with the
    // label to see whether the file brought a name of its own, so the two texts must stay equal
    // here.
    Trägername->setText(LabelTrägername->text());

    const fs::path girder = project::girderpfad(z_.pathakt),
                   girder2 = project::girderpfad(z_.pathakt, "Girder2");
    // For tab 53 with only girder 1's file, that file is read as girder 2. Reading ends with
    // z_.change false, so schreiben returns at once for an untouched page and no Girder2 file
    // appears.
    if (tab == 51 || vorhanden(girder2)) {
        if (vorhanden(tab == 51 ? girder : girder2))
            trägerdateilesen(tab == 51 ? girder : girder2, tab == 51 ? 1 : 2);
    } else if (vorhanden(girder)) {
        // Girder 2 without a file of its own shows girder 1's section unchanged: only an edit
        // accepted gives it one.
        trägerdateilesen(girder, 2);
    } else {
        common::messageausgeben(71);
        // The name set above marked a page that is not shown: it must not hold the tab.
        z_.change = false;
        z_.noentry = false;
        f_.tastenreihe(53)->show();
        return;
    }
    z_.noentry = false;
    zeigen({Frame_Querschnittsdaten, f_.Frame_Übernahme, f_.Ansichtstaste}, true);
    // The layout may have moved frames while the file was read, so the tab order is worked out
    // from the final positions.
    tabfolgesetzen();
    Querschnitt->setFocus();
}

// Derives the tab order from where the controls stand, not from the order of creation: sorted by
// height, cut into rows, each row sorted from left to right. It has to run again after a layout
// has moved something, as Querschnitt_Click does. Hidden controls may stay in the chain, since Qt
// passes over them when tabbing.
void Querschnittsseite::tabfolgesetzen() {
    std::vector<QWidget*> seite;
    for (QWidget* rahmen : {Frame_Querschnittsdaten_1, Frame_Schottdaten, Frame_Schienendaten,
                            Frame_Steifendaten, Frame_Hprofil})
        for (QWidget* w : rahmen->findChildren<QWidget*>())
            if (w->window() == &f_ && (w->focusPolicy() & Qt::TabFocus)) seite.push_back(w);
    // Positions are compared in window coordinates because the boxes sit in nested frames. In the
    // table's layout box 14 starts at 240 + 1150 = 1390 within the plate frame, so it comes before
    // box 6 at 4650 in the same row, although its own left is measured from Frame_Stegwinkel.
    const auto ort = [this](const QWidget* w) { return w->mapTo(&f_, QPoint()); };
    std::stable_sort(seite.begin(), seite.end(), [&ort](const QWidget* a, const QWidget* b) {
        return ort(a).y() < ort(b).y();
    });
    // A row: what starts less than half a box below its first control, left to right.
    const int zeilenhöhe = platform::twipsToPixels(bh / 2);
    for (auto zeile = seite.begin(); zeile != seite.end();) {
        const int oben = ort(*zeile).y();
        // The search needs the list sorted by height. The first control of a row never lies below
        // its own limit, so each row holds at least one control and the loop always advances.
        const auto ende = std::find_if(
            zeile, seite.end(), [&](const QWidget* w) { return ort(w).y() > oben + zeilenhöhe; });
        std::stable_sort(zeile, ende, [&ort](const QWidget* a, const QWidget* b) {
            return ort(a).x() < ort(b).x();
        });
        zeile = ende;
    }
    std::vector<QWidget*> folge{Querschnitt, Trägername};
    folge.insert(folge.end(), seite.begin(), seite.end());
    folge.insert(folge.end(), {f_.Verwerfen, f_.Übernehmen, f_.Check1, f_.Ansichtstaste});
    // setTabOrder links two neighbours at a time; running through the pairs from front to back
    // builds the whole chain.
    for (std::size_t i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
}

// The section types of list 1 that the crane type is offered, in the file's order.
void Querschnittsseite::abschnitte() {
    const core::Krantyp k = kranform(z_);
    // A crane with a suspended trolley is offered the underslung boxes and the plain rolled
    // profile; one with a trolley on top gets the box, rail, H-chord and two-cell forms. A crane
    // type that is neither is offered nothing.
    const auto angeboten = [k](int c) {
        if (core::mitHängekatze(k))
            return core::bisUntergurtbandende(c) || core::einfachesWalzprofil(c);
        if (core::mitObenlaufkatze(k))
            return core::obenlaufkasten(c) || core::walzprofilMitSchiene(c) ||
                   core::hProfilObergurt(c) || core::zweizellform(c);
        return false;
    };
    const auto einträge = core::combodateilesen(z_.pathtext / ("Combo." + z_.oberflächensprache));
    if (!einträge) return;
    // Adding the first entry to an empty combo box selects it and signals a change. Unblocked,
    // that would start Querschnitt_Click while the list is still being filled. The section code is
    // stored as item data, where findData and currentData look for it.
    const QSignalBlocker sperre(Querschnitt);
    for (const core::Comboeintrag& e : *einträge)
        if (e.liste == 1 && angeboten(e.nummer)) Querschnitt->addItem(qs(e.text), e.nummer);
    // Undoes the automatic selection of the first entry. eingaben() takes an index of 0 or more as
    // a sign that a section has been chosen.
    Querschnitt->setCurrentIndex(-1);
    if (core::mitHängekatze(k)) f_.db.pathdbregeln = f_.db.pathdbregelnHK;
}

void Querschnittsseite::werkstofflistefüllen() {
    werkstofflistenfüllen(f_.pathdbmaterial, QuMatCombo);
}

// ------------------------------------------------------------------------------- girder file

bool Querschnittsseite::trägerdateilesen(const fs::path& pfad, int16_t trägernummer) {
    // Reads in two steps: the head of the file yields the section code, which decides the layout,
    // and only then is the content read and spread over the boxes. Without a usable code a message
    // appears and the page keeps its state.
    const auto kopf = core::girderkopflesen(pfad);
    const auto code = kopf && kopf->code ? core::fieldInt16(*kopf->code) : std::nullopt;
    if (!code) {
        common::messagemittextausgeben(101, pfad.string());
        z_.change = false;
        return false;
    }
    const int16_t q = *code;
    // Set before Querschnitt_Click, which takes this value for the previous type. Old and new code
    // are then the same, and loading a file is not mistaken for a switch between one and two
    // cells.
    f_.qtyp = listencode(q);
    const int i = Querschnitt->findData(f_.qtyp.wert());
    if (i >= 0) {
        {
            // Querschnitt_Click is called directly below. The blocker keeps the selection from
            // starting it a second time, and the direct call also covers the case where the index
            // does not change and no signal would come.
            const QSignalBlocker sperre(Querschnitt);
            Querschnitt->setCurrentIndex(i);
        }
        Querschnitt_Click();
        // The sign in the file carries the rail side. A code of -15, for example, ends as type 15
        // with schieneinnen false and the outer option checked. This must follow
        // Querschnitt_Click, which sets the type from the list and the rail side back to inner.
        f_.qtyp = static_cast<int16_t>(std::abs(q));
        if (q < 0) {
            schieneinnen = false;
            OrtsOption[1]->setChecked(true);
        }
    }
    // The qualifier picks the free function; unqualified, the name would mean this method.
    const auto inhalt = duo::trägerdateilesen(pfad, f_.qtyp, trägernummer);
    if (inhalt) inhaltanwenden(*inhalt);
    // Filling the boxes marks the page as changed through their handlers. What has just come from
    // the file is no edit, so the mark is taken back. An incomplete file is still shown as far as
    // it was read, but reported and answered with false.
    z_.change = false;
    if (!inhalt || !inhalt->vollständig) {
        common::messagemittextausgeben(101, pfad.string());
        return false;
    }
    return true;
}

void Querschnittsseite::werttext(QLineEdit* feld, const std::string& t) { feld->setText(qs(t)); }

// Spreads the file's content over the controls, with one branch for rolled girders and one for
// boxes. Several controls clear others when they change, so the sequence matters: switches first,
// then the values they would wipe. The code is copied at the start because HUGCheck_Click may set
// f_.qtyp meanwhile.
void Querschnittsseite::inhaltanwenden(const Trägerdateiinhalt& t) {
    const core::Querschnittscode c = f_.qtyp;
    if (core::walzträgercode(c, true)) {
        CheckParallelflansch->show();
        FrameUG->setVisible(core::gewalztesHProfil(c));
        // If this changes the box, HUGCheck_Click runs and empties either the profile lists or
        // hwert 7 to 11. It therefore has to come before the file's values are entered.
        setzen(HUGCheck, core::gewalztesHProfil(c));
        for (const auto& [i, w] : t.hwert) werttext(hwert[i], w);
        for (const auto& [i, w] : t.Combo1) wählen(Combo1[i], w);
        // The IPE series has its own size list, Combo1 8, on the same spot as Combo1 1; exactly
        // one of the two is shown.
        const bool ipe = text(Combo1[0]) == "IPE";
        Combo1[8]->setVisible(ipe);
        Combo1[1]->setVisible(!ipe);
        // An empty name in the file leaves the default name in place.
        if (!t.trägername.empty()) Trägername->setText(qs(t.trägername));
        if (t.Typ) Typ->setText(qs(*t.Typ));
        if (t.CheckParallelflansch) setzen(CheckParallelflansch, *t.CheckParallelflansch);
        if (t.SchienemittragendHP) setzen(SchienemittragendHP, *t.SchienemittragendHP);
        if (t.ASchHP) wählen(ASchHP, *t.ASchHP);
        // The click handlers of the rail list and of the rail check box clear hwert 5 and 6. The
        // rail sizes from the file are therefore entered a second time, after both have been set.
        for (int i : {5, 6})
            if (t.hwert.count(i)) werttext(hwert[i], t.hwert.at(i));
    } else {
        // Comes before the dimensions, since checking the box sets Abmessung 18 to 0 and would
        // overwrite the value from the file.
        if (t.Schienemittragend) setzen(Schienemittragend, *t.Schienemittragend);
        // Comparing the optional with true also covers a file without this entry: an absent value
        // counts as not true, and the rail list is shown.
        if (core::überUntergurtkästen(c) && t.Schienemittragend != true) ASchiene->show();
        for (const auto& [i, w] : t.Abmessung) werttext(Abmessung[i], w);
        for (const auto& [k, s] : t.steifen) {
            werttext(Stort[k], s[0]);
            werttext(StLang1[k], s[1]);
            werttext(StLang2[k], s[2]);
            werttext(StDick[k], s[3]);
        }
        for (const auto& [i, w] : t.hwert) werttext(hwert[i], w);
        if (t.ASchiene) wählen(ASchiene, *t.ASchiene);
        if (t.durchgeschweißt) setzen(ogurtnaht[1], *t.durchgeschweißt);
        if (t.doppelkehlnaht) setzen(ogurtnaht[0], *t.doppelkehlnaht);
        if (t.ComboUG) wählen(ComboUG, *t.ComboUG);
        if (t.GammasmUG) GammasmUG->setText(qs(*t.GammasmUG));
        // Setting text from code does not run Feld_LostFocus, so the rule for the bottom flange
        // thickness is applied here as well. From 15 up the quality class and its factor are
        // shown; 14.9 hides them and puts the factor to 1.0.
        if (core::untergurtkastenOderKeiner(c) || core::gewalzterSteg(c)) {
            const bool z = common::textzuzahl(Abmessung[3]->text()) >= 15;
            zeigen({ComboUG, GammasmLabel1, gammasmLabel2, GammasmUG}, z);
            if (!z) GammasmUG->setText("1.0");
        }
        for (const auto& [i, w] : t.Combo1) wählen(Combo1[i], w);
        if (!t.trägername.empty()) Trägername->setText(qs(t.trägername));
    }
    for (const auto& [i, w] : t.QuMatCombo) wählen(QuMatCombo[i], w);
    f_.namebearbeiter->setText(qs(common::kommazurück(t.bearbeiter)));
    f_.Datum->setText(qs(common::datumanzeige(t.datum)));
    // The check returns 0 when there is nothing to report.
    if (const int16_t n =
            altberechnungsmeldung(c, text(Abmessung[18]), Schienemittragend->isChecked(), t.datum))
        common::messageausgeben(n);
}

// ------------------------------------------------------------------------------- leaving

bool Querschnittsseite::verlassen() { return seiteverlassen({Frame_Hprofil}); }

// Leaves the girder file untouched. The next entry goes through querschnittstart, which reads it
// again, so the discarded input does not return.
void Querschnittsseite::verwerfen() {
    querschnittseingabeleeren();
    zeigen({Frame_Querschnittsdaten, Frame_Hprofil}, false);
    f_.tastenreihe(z_.tastenindex)->show();
}

void Querschnittsseite::querschnittseingabeleeren() {
    for (int i = 0; i <= 13; ++i) Abmessung[i]->clear();
    // The web angle goes back to 0, the value it also has in the control table, rather than to an
    // empty box.
    Abmessung[14]->setText("0");
    steifenleeren();
    // If this changes the box, Schienemittragend_Click also hides the rail list and resets the
    // effective weld.
    setzen(Schienemittragend, true);
    if (QuMatCombo[0]->count() > 0)
        for (int i = 0; i < 4; ++i) QuMatCombo[i]->setCurrentIndex(0);
}

// Each step can stop the page from closing: a box whose entry was rejected is coloured yellow,
// then the file has to be written, then the window has to accept the section. The frames are
// hidden only after all three have succeeded.
bool Querschnittsseite::übernehmen() {
    if (QLineEdit* abgewiesen = eingaben_.abgewiesen()) {
        project::färben(abgewiesen, project::Eingabefarbe::gelb);
        return false;
    }
    const int16_t tab = z_.tastenindex;
    if (!schreiben(tab)) return false;
    if (!f_.querschnittübernehmen(tab)) return false;
    zeigen({Frame_Querschnittsdaten, Frame_Hprofil}, false);
    return true;
}

// An unchanged page counts as written, and the file is not touched. Otherwise the snapshot goes to
// trägerschreiben and each outcome but success is reported and answered with false. z_.change is
// cleared only after a successful write, so a failed attempt can be repeated.
bool Querschnittsseite::schreiben(int16_t tab) {
    if (!z_.change) return true;
    const Trägerseite s = trägerseite();
    const fs::path datei = project::girderpfad(z_.pathakt, tab == 53 ? "Girder2" : "Girder");
    const Trägerschreiben e = trägerschreiben(datei, z_.pathben, z_.pathtext, s);
    switch (e.stand) {
        case Trägerschreiben::Stand::nichtgerechnet:
            common::messageausgeben(18);
            // The focus goes to the button that starts the missing calculation.
            f_.Ansichtstaste->setFocus();
            return false;
        case Trägerschreiben::Stand::verweigert: {
            std::string liste;
            // Every message starts with a line break, so the list begins on a new line below the
            // text of message 16.
            for (const Meldung& m : e.meldungen) liste += "\n" + m.text;
            common::messagemittextausgeben(16, liste);
            return false;
        }
        case Trägerschreiben::Stand::fehler:
            common::messagemittextausgeben(102, datei.string());
            return false;
        case Trägerschreiben::Stand::geschrieben:
            z_.change = false;
            break;
    }
    return true;
}

// Takes over a section found in girder 1's file without the user working on the page: load,
// compute, write back, hide again. It calls rechnen directly and not querschnittrechnen, so no
// sheet is printed. The page is left unmarked whether or not the write succeeded, and only the
// return value tells the caller.
bool Querschnittsseite::übernahmeschreiben(const std::string& vorigername) {
    querschnittstart(51);
    // The optimiser names no girder: the section keeps the name of the one it replaced, or
    // the page's own.
    if (!vorigername.empty() && Trägername->text() == LabelTrägername->text())
        Trägername->setText(qs(vorigername));
    // Loading has just cleared this mark, and schreiben does nothing without it.
    z_.change = true;
    Querschnittseingaben e = eingaben();
    // Asks isHidden and not isVisible: it tells which layout was chosen even while a parent of the
    // frame is not on screen. The flag is stored before schreiben because the snapshot taken there
    // carries it along.
    querschnittgerechnet = rechnen(e, 1, !Frame_Hprofil->isHidden()).gerechnet;
    const bool geschrieben = querschnittgerechnet && schreiben(51);
    zeigen({Frame_Querschnittsdaten, Frame_Hprofil, f_.Frame_Übernahme, f_.Ansichtstaste}, false);
    z_.change = false;
    return geschrieben;
}

// ------------------------------------------------------------------------------- run

Trägerseite Querschnittsseite::trägerseite() const {
    // Copies the page into plain values, so that calculation and file writing need no access to
    // the controls. Hidden boxes are copied too, which is why the layouts reset values that do not
    // belong to the chosen section.
    Trägerseite s;
    s.qtyp = f_.qtyp;
    for (int i = 0; i < 25; ++i) s.Abmessung[i] = text(Abmessung[i]);
    for (int i = 0; i < 33; ++i)
        if (Abmessungslabel[i]) s.Abmessungslabel[i] = st(Abmessungslabel[i]->text());
    for (int i = 0; i < 9; ++i) s.QuMatCombo[i] = text(QuMatCombo[i]);
    for (int i : {0, 1, 2, 3, 8}) s.Combo1[i] = text(Combo1[i]);
    s.Trägername = text(Trägername);
    s.Typ = text(Typ);
    s.ASchiene = text(ASchiene);
    s.Schienemittragend = Schienemittragend->isChecked();
    s.CheckParallelflansch = CheckParallelflansch->isChecked();
    s.ogurtnaht = {ogurtnaht[0]->isChecked(), ogurtnaht[1]->isChecked()};
    s.ComboUG = text(ComboUG);
    s.GammasmUG = text(GammasmUG);
    s.V2025 = z_.V2025;
    s.querschnittgerechnet = querschnittgerechnet;
    // One section for both girders can be asked for only on girder 1's tab; on tab 53 a checked
    // box has no effect.
    s.beideQu = z_.tastenindex == 51 && f_.Check1->isChecked();
    s.bearbeiter = z_.bearbeiter;
    s.heute = project::heute();
    return s;
}

void Querschnittsseite::Ansichtstaste_Click() {
    f_.seitenzahl = 0;
    if (!querschnittslauf) return;
    // The run limits the weld throats itself and writes them back into the boxes.
    Trägerseite s = trägerseite();
    // The result decides whether the page may be saved, since schreiben passes the flag on in its
    // snapshot. A later edit of the input is meant to require a new run.
    querschnittgerechnet = querschnittslauf(s, träger(), Frame_Hprofil->isVisible());
}

// Adds to the snapshot what only the calculation needs: rail side, stiffener rows, profile sizes
// and their labels. The cast assigns just the base part, and the fields after it fill the rest.
Querschnittseingaben Querschnittsseite::eingaben() const {
    Querschnittseingaben e;
    static_cast<Trägerseite&>(e) = trägerseite();
    e.querschnittgewählt = Querschnitt->currentIndex() >= 0;
    e.schieneinnen = schieneinnen;
    e.Steifendatensichtbar = !Frame_Steifendaten->isHidden();
    // The last entry tells whether the row is shown, so the calculation can tell a row outside the
    // layout from one left empty. isHidden looks at the box's own state, not at that of its
    // frames.
    for (std::size_t r = 0; r < 5; ++r)
        e.steifen[r] = {text(Stort[r]), text(StLang1[r]), text(StLang2[r]), text(StDick[r]),
                        !Stort[r]->isHidden()};
    for (std::size_t i = 0; i < 12; ++i) {
        e.hwert[i] = text(hwert[i]);
        e.hlabel[i] = st(hlabel[i]->text());
    }
    // Takes the texts of columns 3 to 6 from the first stiffener row: s = 0 reads Stegtext 3, s =
    // 3 reads Stegtext 6.
    for (std::size_t s = 0; s < 4; ++s) e.Stegtext[s] = st(Stegtext[s + 3][0]->text());
    e.ASchHP = text(ASchHP);
    e.SchienemittragendHP = SchienemittragendHP->isChecked();
    return e;
}

// Runs the engine for a rolled profile or a box and brings the outcome back to the page. The input
// is passed by reference because the box calculation may adjust dimensions in it; the caller sees
// the adjusted values too.
Querschnittsrechnung Querschnittsseite::rechnen(Querschnittseingaben& e, int16_t trägernummer,
                                                bool hprofil) {
    const common::Motorordner ordner{z_.path00 / "exefiles", z_.pathben, querschnittsfrist};
    const Querschnittsrechnung r =
        hprofil ? trägerergebnishprofil(e, ordner, z_.pathtext)
                : trägerergebnis0(e, trägernummer, ordner, z_.pathtext,
                                  [](int16_t n) { return common::messagetextlesen(n); });
    // The second web thickness and the three weld throats return to their boxes. No change handler
    // is tied to these boxes, so a change made by the calculation is reported separately through
    // geändert.
    if (!hprofil)
        for (int i : {6, 12, 13, 16}) Abmessung[i]->setText(qs(e.Abmessung[i]));
    if (r.geändert) z_.change = true;
    // Number 0 means a finished text, a number without text a stored message, and both together a
    // stored message with the text inserted.
    for (const Meldung& m : r.meldungen) {
        if (m.nummer == 0)
            platform::dialogs().msgBox(m.text, platform::vbOKOnly);
        else if (m.text.empty())
            common::messageausgeben(static_cast<int16_t>(m.nummer));
        else
            common::messagemittextausgeben(static_cast<int16_t>(m.nummer), m.text);
    }
    if (r.ansichtsfokus) f_.Ansichtstaste->setFocus();
    return r;
}

// Default run behind the view button: calculates and then prints the sheet. It returns true only
// when both have gone through; without a calculated result nothing is printed.
bool Querschnittsseite::querschnittrechnen(Trägerseite& seite, int16_t trägernummer, bool hprofil) {
    Querschnittseingaben e = eingaben();
    // The caller's snapshot replaces the one just taken, so the run uses the values it was handed,
    // while the additional inputs come from the page.
    static_cast<Trägerseite&>(e) = seite;
    const Querschnittsrechnung r = rechnen(e, trägernummer, hprofil);
    if (!hprofil) seite.Abmessung = e.Abmessung;
    if (!r.gerechnet) return false;

    const sectioncalc::Querschnittsergebnis ergebnis = alsErgebnis(r.werte);
    f_.seitenzähler = 0;
    common::ausgabestart(6000, f_.testansicht, f_);
    try {
        if (hprofil) {
            // The calculation may settle on a code of its own for rolled profiles. The page and
            // the caller's snapshot both take it over, so the file is written with the type that
            // was calculated.
            f_.qtyp = r.werte.code;
            seite.qtyp = f_.qtyp;
            const project::Hprofilblattwerte w = hprofilblattwerte(e, trägernummer, z_.pathtext);
            project::trägerergebnishprofil(w, ergebnis);
        } else {
            project::Kastenblattwerte w = kastenblattwerte(e, trägernummer, r, z_.pathtext);
            // Compares without the sign, so list entries of either rail side match: 15 and -15
            // both supply their text for code 15.
            for (int i = 0; i < Querschnitt->count(); ++i)
                if (std::abs(Querschnitt->itemData(i).toInt()) == r.werte.code)
                    w.querschnittstexte.push_back(st(Querschnitt->itemText(i)));
            w.bild.felder.stegwinkelsichtbar = !Frame_Stegwinkel->isHidden();
            w.wstLabel1 = st(WstLabel1[0]->text());
            project::trägerergebnis0(w, ergebnis);
        }
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
        // Returns the state from before this run. Ansichtstaste_Click stores the return value, so
        // a failed printout neither grants nor withdraws the right to save.
        return querschnittgerechnet;
    }
    common::ausgabeende(f_.testansicht);
    return true;
}

// ------------------------------------------------------------------------------- section type

void Querschnittsseite::zeichenziel() { project::skizzenziel(f_, Picture1); }

// The input sketch of the code on the picture box, Y to the right for fall 1; the webs of
// unequal thickness turn with the rail side. The rolled profiles: 102 plain, 103 with the rail,
// 110 with the lower part.
void Querschnittsseite::skizze(int16_t code, int16_t fall) {
    // Reduces the code to its basic form for choosing the drawing: codes with an H-profile top
    // chord lose 100, others their sign. A code of 115 would be treated as 15 here, while the
    // drawing routine still receives the full code.
    const int m = core::hProfilObergurt(code) ? code - 100 : std::abs(code);
    if (core::walzträgercode(code, true))
        sectioncalc::zeichneskizzehprofil(core::einfachesWalzprofil(code)    ? 0
                                          : core::walzprofilMitSchiene(code) ? 1
                                                                             : 2);
    else if (core::zweizellform(m))
        sectioncalc::zeichneskizzedreisteg(code, fall);
    else if (core::grundkasten(m))
        sectioncalc::zeichneskizzeTS12(code, schieneinnen ? fall : static_cast<int16_t>(3 - fall),
                                       0);
    else
        sectioncalc::zeichneskizzeTS(code, fall, 0);
}

// Lays the page out anew for the selected type. It first restores a common starting state, then
// takes over the code and finally calls the layout of the family. It does nothing while noentry is
// set.
void Querschnittsseite::Querschnitt_Click() {
    if (z_.noentry) return;
    textsave = text(Querschnitt);
    querschnittgerechnet = false;
    // The family layouts mostly show what they need and do not clear up after one another.
    // Everything specific to a family is hidden here first, and the three movable controls return
    // to their heights from the control table.
    zeigen({Zell2_Frame, Frame_Querschnittsdaten_1, Frame_Steifendaten, Abmessungslabel[6],
            StegLabel4, StegLabel5, Abmessung[6], Frame_Hprofil, OrtsOption[0], OrtsOption[1]},
           false);
    Control(Frame_Schienendaten).setTop(5460);
    Control(Steifen).setTop(400);
    Control(Frame_Schottdaten).setTop(4900);
    setzen(Schienemittragend, true);
    for (int r = 0; r < 5; ++r) {
        zeigen({Stort[r], StLang1[r], StLang2[r], StDick[r]}, false);
        for (int s = 1; s <= 6; ++s) Stegtext[s][r]->hide();
    }
    OrtsOption[0]->setChecked(true);

    const core::Querschnittscode alt = f_.qtyp;
    // Set directly as well, because an option that is already checked runs no click handler.
    schieneinnen = true;
    f_.qtyp = static_cast<int16_t>(Querschnitt->currentData().toInt());
    // While the button of tab 53 is hidden, a change between one cell and two is refused. f_.qtyp
    // already holds the refused code at this point, so girder 1's page is started again from its
    // file; continuing afterwards would lay out the refused type over it.
    if (f_.tastenreihe(53)->isHidden() && ((core::zweizellig(alt) && core::einzellig(f_.qtyp)) ||
                                           (core::einzellig(alt) && core::zweizellig(f_.qtyp)))) {
        common::messageausgeben(274);
        querschnitt1start();
        return;
    }
    // q keeps the full code, b is the basic form without the 100 of an H-profile top chord and
    // without sign. The families are told apart by b, the sketches drawn with q.
    const int16_t q = static_cast<int16_t>(f_.qtyp.wert());
    const auto b = static_cast<int16_t>(core::hProfilObergurt(q) ? q - 100 : std::abs(q));
    if (core::zweistegkasten(b)) zeigen({OrtsOption[0], OrtsOption[1]}, true);
    if (core::einfachesWalzprofil(b) || core::walzprofilMitSchiene(b))
        hprofillayout(b);
    else
        kastenlayout(b);
    zeigen({f_.Ansichtstaste, Frame_Querschnittsdaten}, true);
    // Depends on the positions the layout has just set, so it has to follow it.
    tabfolgesetzen();
    z_.change = true;
}

// Layout for rolled girders, which replaces the plate, diaphragm, rail and stiffener frames. With
// the trolley on top there is a rail and no lower part; otherwise the type decides whether the
// lower part appears.
void Querschnittsseite::hprofillayout(int16_t b) {
    for (int i = 0; i < 5; ++i) hwert[i]->clear();
    Frame_Hprofil->show();
    // The frame overlaps the box frame, its sibling in the window, and has to lie above it. It
    // ends at 120 + 7600 = 7720, so the section list and the sketch at 7850 stay uncovered.
    Frame_Hprofil->raise();
    zeigen({Frame_Steifendaten, Frame_Schottdaten, Frame_Schienendaten}, false);
    zeichenziel();
    if (core::mitObenlaufkatze(kranform(z_))) {
        zeigen({HUGCheck, CheckParallelflansch}, false);
        skizze(103, 1);
        Control(Frame_Hschiene).setTop(6700);
        Frame_Hschiene->show();
        return;
    }
    Frame_Hschiene->hide();
    zeigen({HUGCheck, CheckParallelflansch}, true);
    if (core::einfachesWalzprofil(b)) {
        skizze(102, 0);
        FrameUG->hide();
        // If the box changes, HUGCheck_Click follows and sets f_.qtyp to 102; the counterpart
        // below leads to 110.
        setzen(HUGCheck, false);
    } else {
        skizze(110, 2);
        FrameUG->show();
        setzen(HUGCheck, true);
    }
    // The rail frame is hidden in this branch, so its sizes must not stay behind in the snapshot.
    hwert[5]->clear();
    hwert[6]->clear();
}

// Layout for welded boxes. The first two branches set labels and rows for boxes with equal webs
// and for basic boxes with two webs; the part after them serves all types except the underslung
// boxes, which have their own section at the end. The girder number g decides which way the sketch
// faces.
void Querschnittsseite::kastenlayout(int16_t b) {
    const auto q = static_cast<int16_t>(f_.qtyp.wert());
    const int16_t g = träger();
    Control steg3(StegLabel3);
    const Control label5(Abmessungslabel[5]);
    // Placed 100 behind the label of the web thickness: 2700 + 1350 + 100 = 4150, the value the
    // control table gives as well.
    steg3.setLeft(label5.left() + label5.width() + 100);
    // Shows whole stiffener rows, numbered from 0 for St1 to 4 for St5. Column 1 of the texts
    // belongs to the position and appears only on request.
    const auto zeilen = [this](std::initializer_list<int> reihen, bool mitort) {
        for (int r : reihen) {
            zeigen({Stort[r], StLang1[r], StLang2[r], StDick[r]}, true);
            for (int s = 2; s <= 6; ++s) Stegtext[s][r]->show();
            if (mitort) Stegtext[1][r]->show();
        }
    };
    // For the underslung boxes the last digit selects the rows: 4 shows St1 and St3, 1 shows none,
    // and digits without a case of their own show all five.
    const auto tsreihen = [&zeilen](int16_t c) {
        switch (c % 10) {
            case 1:
                return;
            case 2:
                return zeilen({0}, false);
            case 3:
                return zeilen({0, 4}, false);
            case 4:
                return zeilen({0, 2}, false);
            case 5:
                return zeilen({0, 2, 4}, false);
            case 6:
                return zeilen({4}, false);
            default:
                return zeilen({0, 1, 2, 3, 4}, false);
        }
    };

    if (core::überEinfachenKästen(b) && core::einzellig(b)) {
        Abmessungslabel[7]->hide();
        Control(Abmessungslabel[18]).setLeft(240);
        Abmessungslabel[18]->show();
        zeigen({Abmessungslabel[25], Abmessung[18], InfoCommand[12]}, false);
        // The box is hidden but still copied by trägerseite. Without the 0 an effective weld from
        // an earlier section would enter the calculation.
        Abmessung[18]->setText("0");
        zeigen({QuMatCombo[3], WstLabel1[3]}, false);
        WstLabel1[2]->setText("TS");
        zeigen({Abmessungslabel[12], Abmessung[12], StegLabel4, StegLabel5, Abmessungslabel[6],
                Abmessung[6]},
               false);
        StegLabel3->setText("TS");
        Label1->hide();
        Abmessungslabel[16]->setText("TS-TO:");
        zeigen({Abmessungslabel[17], Abmessung[17]}, true);
        // Hidden or reused boxes start empty, so no value of the previous family is carried along.
        Abmessung[15]->clear();
        Abmessung[17]->clear();
        ASchiene->hide();
        // The row table of the equal-web family: 33 St1, 35 St1 St3, 36 St5, 37 St1 St5, ...
        switch (b) {
            case 31:
                break;
            case 33:
                zeilen({0}, false);
                break;
            case 35:
                zeilen({0, 2}, false);
                break;
            case 36:
                zeilen({4}, false);
                break;
            case 37:
                zeilen({0, 4}, false);
                break;
            case 39:
                zeilen({0, 2, 4}, false);
                break;
            default:
                zeilen({0, 1, 2, 3, 4}, false);
                break;
        }
        // 31 is the form without stiffeners, so its frame stays hidden.
        if (b > 31) Frame_Steifendaten->show();
        Control fr(Frame_Schienendaten);
        fr.setTop(5460);
        fr.setHeight(1000);
        Frame_Schienendaten->show();
    } else if (core::grundkasten(b)) {
        Abmessungslabel[18]->hide();
        Abmessungslabel[7]->show();
        zeigen({QuMatCombo[3], WstLabel1[3]}, true);
        WstLabel1[2]->setText("TS1");
        zeigen({Abmessungslabel[12], Abmessung[12]}, true);
        // The weld throat is measured from the H-profile instead of the top plate when that
        // profile forms the top chord, and the label says so.
        Abmessungslabel[16]->setText(core::hProfilObergurt(q) ? "TS1-H:" : "TS1-TO:");
        if (!z_.V2025) ogurtnaht[1]->show();
        zeigen({StegLabel4, StegLabel5, Abmessungslabel[6], Abmessung[6], Label1}, true);
        StegLabel3->setText("TS1");
        Abmessungslabel[12]->setText("TS2-TO:");
        zeigen({Abmessungslabel[17], Abmessung[17]}, false);
        Control(Abmessung[18]).setTop(300);
        Control(Abmessungslabel[25]).setTop(360);
        // 11 is the box without stiffeners. The levels above it get their rows from the table in
        // steifenfelderzeigen.
        if (b > 11) steifenfelderzeigen(b, 1);
        Control fr(Frame_Schienendaten);
        fr.setTop(5460);
        fr.setHeight(1000);
        Frame_Schienendaten->show();
    }

    if (!core::untergurtkastenOderKeiner(b)) {
        Control(Frame_Stegwinkel).setLeft(240);
        Frame_Stegwinkel->show();
        Frame_Stegwinkel->raise();
        const bool gurtprofil = core::hProfilObergurt(q);
        if (gurtprofil) {
            // A top chord made of an H-profile has no web angle input. The hidden box is put to 0
            // because its text still goes into the calculation.
            Frame_Stegwinkel->hide();
            Abmessung[14]->setText("0");
        }
        zeigen({Abmessungslabel[26], Combo1[2], Combo1[3], QuMatCombo[6]}, gurtprofil);
        zeichenziel();
        if (core::grundkasten(b) || (core::überEinfachenKästen(b) && core::vorWalzprofilen(b)))
            skizze(q, g);
        if (core::zweizellform(q)) {
            // The frame of the second cell ends at 3800 + 1000 = 4800, below the normal height of
            // 4650, so the plate frame grows to 4850. The frames beneath move down with it:
            // diaphragms from 5300 to 5780, the flatter rail frame from 5860 to 6660, just above
            // the stiffeners at 6700.
            Control(Frame_Querschnittsdaten_1).setHeight(4850);
            Control(Frame_Schottdaten).setTop(5300);
            zeigen({Abmessung[6], Abmessungslabel[6], QuMatCombo[3], Abmessungslabel[12],
                    Abmessung[12]},
                   true);
            WstLabel1[2]->setText("TS1:");
            WstLabel1[3]->setText("TS2:");
            Control(Abmessung[18]).setTop(300);
            Control(Abmessungslabel[25]).setTop(360);
            Abmessungslabel[12]->setText("TS-TO:");
            Abmessungslabel[16]->setText("TS3-TO3:");
            Zell2_Frame->show();
            Zell2_Frame->raise();
            Control fr(Frame_Schienendaten);
            fr.setTop(5860);
            fr.setHeight(800);
            Frame_Schienendaten->show();
            Control(Steifen).setTop(600);
            skizze(q, g);
            zeigen({Abmessungslabel[17], Abmessung[17]}, false);
            // Two-cell codes lie 300 above the levels of steifenfelderzeigen: 316 becomes 16 and
            // shows St1 and St5, while 311 has no stiffeners.
            if (q > 311) steifenfelderzeigen(static_cast<int16_t>(q - 300), 0);
        }
        Stort[4]->setText("50");
        zeigen({Frame_Querschnittsdaten_1, Frame_Schottdaten}, true);
        return;
    }

    // The box of the suspension and underslung-trolley cranes.
    Picture1->raise();
    // The web angle moves to 4400 in this layout and would end at 4730, outside the normal frame
    // height of 4650.
    Control(Frame_Querschnittsdaten_1).setHeight(5900);
    zeigen({Label1, InfoCommand[6]}, false);
    Control l15(Abmessungslabel[15]);
    Abmessungslabel[15]->setText("HK =");
    l15.setLeft(11000);
    l15.setWidth(850);
    zeigen({Abmessung[16], Abmessungslabel[16]}, false);
    Abmessungslabel[12]->setText("TS-TO");
    Control(ogurtnaht[1]).setLeft(4000);
    Control(ogurtnaht[0]).setLeft(5800);
    if (b > 1) Frame_Steifendaten->show();
    Control(Frame_Schottdaten).setTop(5400);
    Frame_Schienendaten->hide();
    WstLabel1[0]->setText("TU");
    // The lists for the web materials make room for the quality class and the factor of the bottom
    // flange, which take the same row. These appear once the flange thickness calls for them.
    zeigen({WstLabel1[1], WstLabel1[2], WstLabel1[3], QuMatCombo[2], QuMatCombo[3]}, false);
    Control stegwinkel(Frame_Stegwinkel);
    stegwinkel.setLeft(240);
    stegwinkel.setTop(4400);
    // The web height and thickness move to the row of the H-profile lists, which are hidden a few
    // lines further down.
    for (QWidget* w :
         {static_cast<QWidget*>(Abmessungslabel[4]), static_cast<QWidget*>(Abmessung[4]),
          static_cast<QWidget*>(Abmessungslabel[5]), static_cast<QWidget*>(Abmessung[5]),
          static_cast<QWidget*>(StegLabel3)})
        Control(w).setTop(hoch);
    zeigen({Abmessungslabel[26], Combo1[2], Combo1[3], QuMatCombo[6]}, false);
    Control(ComboUG).setTop(y8);
    Control(GammasmUG).setTop(y8);
    Control(GammasmLabel1).setTop(y8);
    Control(gammasmLabel2).setTop(3460);
    zeichenziel();
    skizze(q, g);
    StegLabel3->setText("TS");
    Stort[4]->setText("50");
    zeigen({Frame_Querschnittsdaten_1, Frame_Schottdaten}, true);
    // The enlarged plate frame reaches down to 240 + 5900 = 6140 and would cover the diaphragms at
    // 5400 if they were not raised.
    Frame_Schottdaten->raise();
    tsreihen(b);
}

// Shows the stiffener rows of a level between 11 and 19; outside this range nothing is shown and
// the stiffener frame stays as it is. With mitort equal to 1 the position text in column 1 appears
// too.
void Querschnittsseite::steifenfelderzeigen(int16_t stufe, int16_t mitort) {
    static const std::vector<int> reihen[] = {
        {}, {0}, {0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {0, 4}, {0, 1, 4}, {0, 1, 2, 4}, {0, 1, 2, 3, 4}};
    if (stufe < 11 || stufe > 19) return;
    // The level minus 11 is the index into the table: 13 takes entry 2 and shows St1 and St2, 16
    // takes entry 5 and shows St1 and St5.
    for (int r : reihen[stufe - 11]) {
        zeigen({Stort[r], StLang1[r], StLang2[r], StDick[r]}, true);
        for (int s = 2; s <= 6; ++s) Stegtext[s][r]->show();
        if (mitort == 1) Stegtext[1][r]->show();
        // The position of St5 is a percentage whose reference depends on the top chord, so its
        // unit text changes with the section.
        if (r == 4) Stegtext[3][4]->setText(core::hProfilObergurt(f_.qtyp) ? "%AS" : "%BO");
    }
    Frame_Steifendaten->show();
}

// Puts in the factor belonging to the selected class. An empty selection or an index above 3 has
// no entry and changes nothing; the page is marked only if the text really differs.
void Querschnittsseite::ComboUG_Click() {
    const QString vorher = GammasmUG->text();
    const int i = ComboUG->currentIndex();
    if (i < 0 || i > 3) return;
    GammasmUG->setText(gammasm[i]);
    if (GammasmUG->text() != vorher) z_.change = true;
}

// Switches a rolled girder between the plain profile and the one with a lower part. The type is
// set here directly, as the section list is not touched.
void Querschnittsseite::HUGCheck_Click() {
    eingabegeändert();
    zeichenziel();
    if (HUGCheck->isChecked()) {
        skizze(110, 2);
        FrameUG->show();
        for (int i : {0, 1}) {
            // Emptying the lists would otherwise run Combo1_Click for each of them in the middle
            // of the switch.
            const QSignalBlocker sperre(Combo1[i]);
            Combo1[i]->setCurrentIndex(-1);
            Combo1[i]->setPlaceholderText("");
        }
        f_.qtyp = 110;
    } else {
        skizze(102, 0);
        FrameUG->hide();
        // These five sizes belong to the lower part, whose frame has just been hidden.
        for (int i = 7; i <= 11; ++i) hwert[i]->clear();
        f_.qtyp = 102;
    }
}

// ------------------------------------------------------------------------------- profiles

void Querschnittsseite::Combo1_Click(int i) {
    // A profile enters the engine record: the section on show is no longer the one computed.
    eingabegeändert();
    // Lists 0, 1 and 8 describe the girder profile: series, size and IPE size. Lists 2 and 3 are
    // series and size of the H-profile top chord and leave the girder's designation empty.
    if (i == 0 || i == 1 || i == 8) {
        const std::string serie = text(Combo1[0]);
        if (serie.empty()) return;
        const bool ipe = serie == "IPE";
        Combo1[8]->setVisible(ipe);
        Combo1[1]->setVisible(!ipe);
        // The size comes from the list that goes with the series. Series IPE with size 300 makes
        // the designation IPE300 and loads its dimensions; without a size the designation is
        // cleared.
        const std::string größe = text(Combo1[ipe ? 8 : 1]);
        if (!größe.empty()) {
            Typ->setText(qs(serie + größe));
            profillesen(0);
        } else {
            Typ->clear();
        }
    } else {
        Typ->clear();
    }
    if ((i == 2 || i == 3) && !text(Combo1[2]).empty() && !text(Combo1[3]).empty()) profillesen(2);
}

// Fetches the five dimensions of a profile into hwert 0 to 4, with k = 0 for the girder and k = 2
// for the top chord. If the table has no such profile, the boxes keep their content.
void Querschnittsseite::profillesen(int k) {
    const std::string serie = text(Combo1[k]);
    // The size list follows directly after the series list, 0 with 1 and 2 with 3. Only the
    // girder's IPE series departs from this and uses list 8.
    const int g = serie == "IPE" && k == 0 ? 8 : k + 1;
    const auto werte = project::profillesen(z_.pathtext, serie, text(Combo1[g]));
    if (!werte) return;
    for (int i = 0; i < 5; ++i) hwert[i]->setText(qs((*werte)[i]));
}

// ------------------------------------------------------------------------------- rail

void Querschnittsseite::ASchiene_Click() {
    // Another rail makes the stored Katzrad file obsolete, so it is removed after a notice. The
    // rail width has to be tested before it is cleared below. The error code keeps a failed
    // removal from throwing.
    if (!Abmessung[11]->text().isEmpty() && vorhanden(z_.pathakt / "Katzrad")) {
        platform::dialogs().msgBox(
            common::messagetextlesen(246) + " " + common::messagetextlesen(344),
            platform::vbOKOnly);
        std::error_code fehler;
        fs::remove(z_.pathakt / "Katzrad", fehler);
    }
    eingabegeändert();
    // Rail list and typed sizes exclude each other. Choosing from the list empties the boxes, and
    // typing a size sets the list back in Feld_LostFocus.
    Abmessung[10]->clear();
    Abmessung[11]->clear();
}

void Querschnittsseite::ASchHP_Click() {
    eingabegeändert();
    hwert[5]->clear();
    hwert[6]->clear();
}

// With the rail counted as part of the section, the rail list and the effective weld are not
// needed and are reset. Otherwise they appear, but only for boxes with two webs or two cells and
// not with a suspended trolley.
void Querschnittsseite::Schienemittragend_Click() {
    eingabegeändert();
    const core::Querschnittscode q = f_.qtyp;
    const bool familie = core::eigeneStegdicken(q);
    if (Schienemittragend->isChecked()) {
        ASchiene->hide();
        {
            // Unblocked, the reset would run ASchiene_Click, which clears the rail sizes and may
            // delete the Katzrad file.
            const QSignalBlocker sperre(ASchiene);
            ASchiene->setCurrentIndex(0);
        }
        zeigen({Abmessung[18], Abmessungslabel[25]}, false);
        if (familie) InfoCommand[12]->hide();
        Abmessung[18]->setText("0");
    } else if ((core::zweistegig(q) || core::zweizellig(q)) && !core::mitHängekatze(kranform(z_))) {
        zeigen({ASchiene, Abmessung[18], Abmessungslabel[25], InfoCommand[12]}, true);
    }
}

void Querschnittsseite::SchienemittragendHP_Click() {
    eingabegeändert();
    ASchHP->setVisible(!SchienemittragendHP->isChecked());
    // Only unchecking clears the sizes. Feld_KeyUp relies on this when it checks the box after a
    // size has been typed.
    if (!SchienemittragendHP->isChecked()) {
        hwert[5]->clear();
        hwert[6]->clear();
    }
}

void Querschnittsseite::OrtsOption_Click(int k) {
    eingabegeändert();
    schieneinnen = k == 0;
    zeichenziel();
    const bool innen = k == 0;
    // The two girders mirror each other: for girder 1 inside is side 1 and outside side 2, for
    // girder 2 the other way round. skizze reaches the same result with 3 - fall.
    const int16_t seite = träger() == 1 ? (innen ? 1 : 2) : (innen ? 2 : 1);
    sectioncalc::zeichneskizzeTS12(f_.qtyp.wert(), seite, 0);
}

void Querschnittsseite::Trägername_Change() {
    // Tells the name check how dates are written here: a short format such as dd.MM.yy starts with
    // the day and gives true, M/d/yy gives false.
    const bool tagZuerst =
        QLocale().dateFormat(QLocale::ShortFormat).trimmed().startsWith('d', Qt::CaseInsensitive);
    const Feldprüfung p = namensänderung(text(Trägername), tagZuerst);
    // A message number other than 0 means the name was not accepted as typed; the box then takes
    // the text the check returned.
    if (p.meldung) {
        common::messageausgeben(p.meldung);
        Trägername->setText(qs(p.text));
    }
    z_.change = true;
}

// ------------------------------------------------------------------------------- boxes

void Querschnittsseite::Feld_GotFocus(QLineEdit* feld) {
    const bool hprofil = feld->property("feldname").toString() == "hwert";
    project::färben(feld, hprofil ? project::Eingabefarbe::gelb : project::Eingabefarbe::fokus);
}

// Turns a box back into its kind and index by the properties set in feldverbinden; box() goes the
// opposite way. A name not listed counts as Abmessung.
Feld Querschnittsseite::feld(const QLineEdit* box) {
    const QString name = box->property("feldname").toString();
    const int index = box->property("feldindex").toInt();
    using A = Feld::Art;
    const A art = name == "hwert"     ? A::hwert
                  : name == "Stort"   ? A::Stort
                  : name == "StLang1" ? A::StLang1
                  : name == "StLang2" ? A::StLang2
                  : name == "StDick"  ? A::StDick
                                      : A::Abmessung;
    return {art, index};
}

// Uses at(), so an index outside the array throws instead of reaching a foreign pointer.
QLineEdit* Querschnittsseite::box(Feld f) const {
    const auto i = static_cast<std::size_t>(f.index);
    switch (f.art) {
        case Feld::Art::hwert:
            return hwert.at(i);
        case Feld::Art::Stort:
            return Stort.at(i);
        case Feld::Art::StLang1:
            return StLang1.at(i);
        case Feld::Art::StLang2:
            return StLang2.at(i);
        case Feld::Art::StDick:
            return StDick.at(i);
        default:
            return Abmessung.at(i);
    }
}

// Runs when a box loses the focus: colour back, rail list adjusted, entry checked, consequences
// drawn. An empty box is left unchecked, and a rejected value ends the method before it can
// influence other controls.
void Querschnittsseite::Feld_LostFocus(QLineEdit* box) {
    project::färben(box, project::Eingabefarbe::weiß);
    const std::string t = text(box);
    if (t.empty()) return;
    const Feld f = feld(box);
    // A typed rail size no longer belongs to the rail chosen from the list, so the list returns to
    // its first entry. The signal is blocked because ASchiene_Click would erase the number just
    // entered.
    if (schienenmaß(f) && common::zahlinnormalform(core::kommazupunkt(t))) {
        const QSignalBlocker sperre(ASchiene);
        ASchiene->setCurrentIndex(0);
    }
    if (!eingaben_.verlassen(box)) return;
    const Feldfolgen folgen = feldfolgen(f, common::textzuzahl(box->text()), f_.qtyp);
    if (folgen.warnung) common::messageausgeben(folgen.warnung);
    // Three outcomes are possible: without a value the quality controls stay as they are, true
    // shows them, false hides them and resets class and factor.
    if (folgen.zqualität) {
        zeigen({ComboUG, GammasmLabel1, gammasmLabel2, GammasmUG}, *folgen.zqualität);
        if (!*folgen.zqualität) {
            GammasmUG->setText("1.0");
            // Keeps ComboUG_Click from replacing the 1.0 just set with the factor of the first
            // class.
            const QSignalBlocker sperre(ComboUG);
            ComboUG->setCurrentIndex(0);
        }
    }
}

// Moves the focus with the arrow keys and Enter and notes edits. The targets come from feldziele,
// which knows only numbers and visibility; box() turns its answers into controls.
void Querschnittsseite::Feld_KeyUp(QLineEdit* box, int& keyCode) {
    const Feld f = feld(box);
    Feldsichtbarkeit sichtbar;
    // The visibility of the optional boxes is passed along so that the choice of target can take
    // hidden ones into account.
    sichtbar.abmessung6 = Abmessung[6]->isVisible();
    sichtbar.abmessung17 = Abmessung[17]->isVisible();
    sichtbar.abmessung18 = Abmessung[18]->isVisible();
    for (std::size_t r = 0; r < 5; ++r) sichtbar.stort[r] = Stort[r]->isVisible();
    // A box without targets (box 11 without either box beside it) marks nothing.
    const std::optional<Feldziele> z = feldziele(f, sichtbar);
    if (!z) return;
    bool geändert = false;
    common::pfeiltastenfokus(geändert, keyCode, box, this->box(z->enter), this->box(z->rechts),
                             this->box(z->links), this->box(z->oben), this->box(z->unten));
    if (geändert) eingabegeändert();
    if (f.art == Feld::Art::Abmessung && z_.change) querschnittgerechnet = false;
    // A rail size typed by hand replaces the choice from the list. isModified is true only after
    // typing, so values set by code and mere cursor movement do not trigger this. Checking the box
    // leaves the new size in place.
    if (f.art == Feld::Art::hwert && (f.index == 5 || f.index == 6) && box->isModified()) {
        ASchHP->hide();
        setzen(SchienemittragendHP, true);
    }
}

}  // namespace torvel::duo
