/*
 * Runs the cross-section page: it creates the controls, carries values between them and a
 * Querschnittseingaben, has the section computed and stores the girder. querschnittsstart prepares
 * the type list for the crane and reads the stored girder back; eingaben and eingabenanwenden are
 * the two directions between controls and data. Three shared items steer the rest: qtyp holds the
 * section code, f_.z.change marks unsaved edits and querschnittgerechnet tells whether a run
 * belongs to the inputs. ansicht computes and prints, and schreiben refuses a changed page that
 * has no such run. Filling the controls from code can set off the same handlers as the user does,
 * so signal blockers, the noentry flag and a final reset of change surround it.
 */
#include "solo/pages/Querschnittsseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Bereichsbefund.h"
#include "common/Druckausgabe.h"
#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "core/Zahlbereich.h"
#include "core/Zahltext.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "project/pages/Seitenhilfen.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "solo/files/Girder.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Querschnittsskizzen.h"
#include "solo/report/kapitel/Querschnittsdaten.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {

// top is in the units of the control table, fifteen to a pixel: 360 becomes 24. The horizontal
// position stays.
void oben(QWidget* w, int top) { w->move(w->x(), top / 15); }

}  // namespace

Querschnittsseite::Querschnittsseite(EProjekt& fenster)
    : Querschnittsseitenbasis(fenster), f_(fenster) {
    // The order is fixed: the number rules and the event handlers use the control pointers that
    // the first call looks up.
    steuerelementeanlegen();
    eingabeneintragen();
    ereignisseverbinden();
}

// ------------------------------------------------------------------------------- controls

void Querschnittsseite::steuerelementeanlegen() {
    using K = ControlKind;
    // Each entry gives kind, name, parent, text, left, top, width and height, then the index where
    // several controls share a name. Box and caption do not always share an index: box 6 goes with
    // caption 28. Some captions lie on one spot, such as 5 and 6, 12 and 23, 13 and 24, 15 and 21.
    // Captions 6, 23 and 24 start hidden and lend their texts to winkelkatzlayout.
    f_.addControls({
        {K::BorderlessFrame, FQ, "", "", 0, 780, 13335, 8600},
        // The plate frame holds four material lists wide enough for the EN 10025 grade names;
        // the section list and sketch beside it take the rest.
        {K::DropDownList, "Querschnitt", FQ, "", 8550, 120, 4600, bh},
        {K::Label, "LabelTrägername", FQ, "Brückenträger", 8550, 560, 1600, lh},
        {K::TextBox, "Trägername", FQ, "", 10200, 500, 2950, bh},
        {K::PictureBox, "Picture1", FQ, "", 8550, 900, 4600, 3600},
        {K::BorderlessFrame, Q1, FQ, "", 120, 120, 8300, 4500},
        {K::BorderlessFrame, FS, FQ, "", 120, 4650, 13000, 420},
        {K::BorderlessFrame, FR, FQ, "", 120, 5100, 13000, 900},
        {K::BorderlessFrame, FT, FQ, "", 120, 6050, 13000, 2050},

        // Plates, welds, materials: two columns of label and box.
        {K::Label, "Abmessungslabel", Q1, "Obergurtbreite", 120, 90, 2200, lh, 0},
        {K::TextBox, "Abmessung", Q1, "", 2350, 60, 800, bh, 0},
        {K::Label, "Abmessungslabel", Q1, "Obergurtdicke", 3250, 90, 2200, lh, 1},
        {K::TextBox, "Abmessung", Q1, "", 5500, 60, 800, bh, 1},
        {K::Label, "Abmessungslabel", Q1, "Untergurtbreite", 120, 510, 2200, lh, 2},
        {K::TextBox, "Abmessung", Q1, "", 2350, 480, 800, bh, 2},
        {K::Label, "Abmessungslabel", Q1, "Untergurtdicke", 3250, 510, 2200, lh, 3},
        {K::TextBox, "Abmessung", Q1, "", 5500, 480, 800, bh, 3},
        {K::Label, "Abmessungslabel", Q1, "Steghöhe", 120, 930, 2200, lh, 4},
        {K::TextBox, "Abmessung", Q1, "", 2350, 900, 800, bh, 4},
        {K::Label, "Abmessungslabel", Q1, "Stegdicke", 3250, 930, 2200, lh, 5},
        {K::TextBox, "Abmessung", Q1, "", 5500, 900, 800, bh, 5},
        {K::Label, "Abmessungslabel", Q1, "Stegdicke1", 3250, 930, 2200, lh, 6},
        {K::Label, "Abmessungslabel", Q1, "Stegwinkel", 120, 1350, 2200, lh, 14},
        {K::TextBox, "Abmessung", Q1, "", 2350, 1320, 600, bh, 14},
        {K::Label, "Abmessungslabel", Q1, "[°]", 2970, 1350, 250, lh, 27},
        {K::CommandButton, "Infocommand2", Q1, "?", 3250, 1320, 375, bh},
        {K::Label, "Abmessungslabel", Q1, "Shmass", 3250, 1350, 2200, lh, 18},
        {K::TextBox, "Abmessung", Q1, "", 5500, 1320, 800, bh, 18},
        {K::Label, "Abmessungslabel", Q1, "StegOG", 120, 1770, 2200, lh, 12},
        {K::TextBox, "Abmessung", Q1, "", 2350, 1740, 800, bh, 12},
        {K::Label, "Abmessungslabel", Q1, "StegUG", 3250, 1770, 2200, lh, 13},
        {K::TextBox, "Abmessung", Q1, "", 5500, 1740, 800, bh, 13},
        {K::Label, "Abmessungslabel", Q1, "StWk2", 120, 1770, 2200, lh, 23},
        {K::Label, "Abmessungslabel", Q1, "StWk3", 3250, 1770, 2200, lh, 24},
        {K::CheckBox, "doppelkehlnaht", Q1, "Doppel- Kehlnaht", 120, 2160, 2600, bh},
        {K::CheckBox, "ugurtnaht", Q1, "durch- geschweißt", 3250, 2160, 2600, bh},
        {K::Label, "Abmessungslabel", Q1, "Nahtmaterial", 120, 2610, 1300, lh, 22},
        {K::Label, "Abmessungslabel", Q1, "fy ", 1450, 2610, 300, lh, 29},
        {K::TextBox, "Abmessung", Q1, "235", 1800, 2580, 700, bh, 21},
        {K::Label, "Abmessungslabel", Q1, "[ N/mm**2 ]", 2550, 2610, 1200, lh, 30},
        {K::DropDownList, "ComboUG", Q1, "", 3850, 2580, 1900, bh},
        {K::Label, "GammasmLabel1", Q1, "g", 5800, 2595, 150, lh},
        {K::Label, "gammasmLabel2", Q1, "sm", 5950, 2700, 300, lh},
        {K::TextBox, "GammasmUG", Q1, "1.0", 6300, 2580, 700, bh},
        {K::Label, "Wstlabel", Q1, "TO", 120, 3030, 1700, lh, 0},
        {K::Label, "Wstlabel", Q1, "TU", 2160, 3030, 1700, lh, 1},
        {K::Label, "Wstlabel", Q1, "TS1", 4200, 3030, 1700, lh, 2},
        {K::Label, "Wstlabel", Q1, "TS2", 6240, 3030, 1700, lh, 3},
        {K::DropDownList, "QuMatCombo", Q1, "", 120, 3300, 2000, bh, 0},
        {K::DropDownList, "QuMatCombo", Q1, "", 2160, 3300, 2000, bh, 1},
        {K::DropDownList, "QuMatCombo", Q1, "", 4200, 3300, 2000, bh, 4},
        {K::DropDownList, "QuMatCombo", Q1, "", 6240, 3300, 2000, bh, 5},
        {K::Label, "Abmessungslabel", Q1, "H-Prof.", 120, 3750, 1200, lh, 26},
        {K::DropDownList, "Combo1", Q1, "", 1350, 3720, 1000, bh, 2},
        {K::DropDownList, "Combo1", Q1, "", 2400, 3720, 1000, bh, 3},
        {K::DropDownList, "QuMatCombo", Q1, "", 3450, 3720, 1800, bh, 6},
        {K::Label, "Abmessungslabel", Q1, "Steghöhe2", 120, 4170, 2200, lh, 19},
        {K::TextBox, "Abmessung", Q1, "", 2350, 4140, 800, bh, 19},
        {K::Label, "Abmessungslabel", Q1, "Stegdicke2", 3250, 4170, 2200, lh, 20},
        {K::TextBox, "Abmessung", Q1, "", 5500, 4140, 800, bh, 20},

        // Diaphragms.
        {K::Label, "Abmessungslabel", FS, "Schottbreite unten", 120, 90, 2200, lh, 7},
        {K::TextBox, "Abmessung", FS, "", 2350, 60, 700, bh, 7},
        {K::Label, "Abmessungslabel", FS, "Dicke", 3150, 90, 1100, lh, 8},
        {K::TextBox, "Abmessung", FS, "", 4300, 60, 700, bh, 8},
        {K::Label, "Abmessungslabel", FS, "Abstand", 5100, 90, 1200, lh, 9},
        {K::TextBox, "Abmessung", FS, "", 6350, 60, 700, bh, 9},
        {K::Label, "Abmessungslabel", FS, "Shmass", 7150, 90, 1300, lh, 15},
        {K::Label, "Abmessungslabel", FS, "SekFlBr", 7150, 90, 1300, lh, 21},
        {K::TextBox, "Abmessung", FS, "", 8500, 60, 700, bh, 15},
        {K::Label, "Abmessungslabel", FS, "%", 9250, 90, 250, lh, 25},
        {K::CommandButton, "Infocommand10", FS, "?", 9550, 60, 375, bh},

        // Rail.
        {K::DropDownList, "ASchiene", FR, "", 120, 60, 1100, bh},
        {K::CheckBox, "schienemittragend", FR, "mittragend", 1350, 60, 1800, bh},
        {K::Label, "Abmessungslabel", FR, "effektive Naht", 3300, 90, 1700, lh, 28},
        {K::TextBox, "Abmessung", FR, "0", 5050, 60, 700, bh, 6},
        {K::CommandButton, "InfoCommand16", FR, "?", 5800, 60, 375, bh},
        {K::Label, "Abmessungslabel", FR, "Hoch", 120, 510, 900, lh, 10},
        {K::TextBox, "Abmessung", FR, "", 1050, 480, 700, bh, 10},
        {K::Label, "Abmessungslabel", FR, "Breit", 1850, 510, 900, lh, 11},
        {K::TextBox, "Abmessung", FR, "", 2800, 480, 700, bh, 11},
        {K::Label, "Abmessungslabel", FR, "Hoch2", 3600, 510, 1000, lh, 16},
        {K::TextBox, "Abmessung", FR, "", 4650, 480, 700, bh, 16},
        {K::Label, "Abmessungslabel", FR, "Breit2", 5450, 510, 1000, lh, 17},
        {K::TextBox, "Abmessung", FR, "", 6500, 480, 700, bh, 17},

        // Stiffeners: the heading, then a row each.
        {K::Label, "Steifen", FT, "Beulsteifen", 10300, 60, 1800, lh},
        {K::Label, "Stegtext2", FT, "HB", 2200, 60, 900, lh, 5},
    });
    steifenzeilenanlegen({.oben = 360, .st1 = "St1:", .stort5 = ""});

    // The rolled H-profile girder.
    f_.addControls({
        {K::BorderlessFrame, FH, FQ, "", 120, 120, 7600, 6000},
        {K::DropDownList, "Combo1", FH, "", 120, 360, 1000, bh, 0},
        {K::DropDownList, "Combo1", FH, "", 1250, 360, 1000, bh, 1},
        {K::DropDownList, "Combo1", FH, "", 1250, 360, 1000, bh, 6},
        {K::Label, "Typlabel", FH, "Bezeichnung", 2400, 390, 1200, lh},
        {K::TextBox, "Typ", FH, "", 3650, 360, 1500, bh},
        {K::Label, "Label5", FH, "Längen (mm)", 120, 840, 1800, lh},
        {K::Frame, FUG, FH, "UG", 2000, 920, 2600, 2750},
        {K::Label, "Werkstofflabel", FH, "Material", 120, 3830, 1000, lh, 4},
        {K::DropDownList, "QuMatCombo", FH, "", 1200, 3800, 2500, bh, 2},
        {K::CheckBox, "CheckParallelflansch", FH, "Flanschspannungen", 120, 4250, 2600, bh},
        {K::CheckBox, "HUGCheck", FH, "SchUG", 2900, 4250, 2600, bh},
    });
    profilzeilenanlegen("Hlabel");
    f_.addControls({{K::Label, "Werkstofflabel", FUG, "UG", 100, 2130, 1000, lh, 5},
                    {K::DropDownList, "QuMatCombo", FUG, "", 100, 2380, 2300, bh, 3}});

    // Looked up after the tables above have been added, since a control must exist before it can
    // be found by name.
    steuerelementesuchen();
    for (int i : {4, 5}) Werkstofflabel[i] = f_.control<QLabel>("Werkstofflabel", i);
    schienemittragend = f_.control<QCheckBox>("schienemittragend");
    doppelkehlnaht = f_.control<QCheckBox>("doppelkehlnaht");
    ugurtnaht = f_.control<QCheckBox>("ugurtnaht");
    Infocommand2 = f_.control<QPushButton>("Infocommand2");
    Infocommand10 = f_.control<QPushButton>("Infocommand10");
    InfoCommand16 = f_.control<QPushButton>("InfoCommand16");
    for (int i = 0; i < 22; ++i) Abmessung[i] = f_.control<QLineEdit>("Abmessung", i);
    for (int i = 0; i < 31; ++i) Abmessungslabel[i] = f_.control<QLabel>("Abmessungslabel", i);
    // The column heading sits at index 5, behind the five rows. Loops over the rows do not touch
    // it, so it is shown and hidden on its own.
    Stegtext[2][5] = f_.control<QLabel>("Stegtext2", 5);
    // 0 to 4 belong to the profile and 7 to 11 to the one under the bottom flange; there are no
    // boxes 5 and 6. Every loop over hwert on this page has to use this same list.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) {
        hwert[i] = f_.control<QLineEdit>("hwert", i);
        Hlabel[i] = f_.control<QLabel>("Hlabel", i);
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6}) QuMatCombo[i] = f_.control<QComboBox>("QuMatCombo", i);
    for (int i = 0; i < 4; ++i) Wstlabel[i] = f_.control<QLabel>("Wstlabel", i);
    // 0, 1 and 6 choose the rolled girder, 2 and 3 the profile inside a box section. 1 and 6 lie
    // on the same spot, and one of them is shown.
    for (int i : {0, 1, 2, 3, 6}) Combo1[i] = f_.control<QComboBox>("Combo1", i);

    listenfüllen(6);

    // Hidden until the page is entered or its type shows them.
    zeigen({Frame_Querschnittsdaten,
            Frame_Hprofil,
            Frame_Querschnittsdaten_1,
            Frame_Schottdaten,
            Frame_Steifendaten,
            FrameUG,
            ComboUG,
            GammasmUG,
            GammasmLabel1,
            gammasmLabel2,
            Abmessungslabel[6],
            Abmessungslabel[18],
            Abmessung[18],
            Abmessungslabel[19],
            Abmessung[19],
            Abmessungslabel[20],
            Abmessung[20],
            Abmessungslabel[21],
            Abmessungslabel[22],
            Abmessungslabel[23],
            Abmessungslabel[24],
            Abmessungslabel[25],
            Abmessungslabel[26],
            Abmessungslabel[29],
            Abmessungslabel[30],
            Abmessung[21],
            Combo1[2],
            Combo1[3],
            QuMatCombo[6]},
           false);
    // s is the text column and r the row; r stops at 4, so the heading in [2][5] is left alone.
    for (int s = 1; s <= 6; ++s)
        for (int r = 0; r < 5; ++r) Stegtext[s][r]->hide();
    steifenverbergen();
}

void Querschnittsseite::eingabeneintragen() {
    // A dimension left with its own value keeps it: a stored "0" of the effective weld is the
    // page's own default.
    for (int i = 0; i < 22; ++i)
        eingaben_.eintragen(Abmessung[i], [this, i](float v) -> int16_t {
            if (text(Abmessung[i]) == common::eigenerwert(Abmessung[i])) return 0;
            // The crane type is read when the box is left, not when the rule is entered, because
            // it can change after the page was built.
            return abmessunggrenze(i, v, f_.z.krantyp);
        });
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11})
        eingaben_.eintragen(hwert[i], [this, i](float v) -> common::Regelbefund {
            const int16_t meldung = hwertgrenze(i, v);
            // Results 0 and 12 pass through as they are; message 2 comes from the root radius
            // alone and is replaced by a finding with its range.
            if (meldung != 2) return meldung;
            // The profile's root radius may be 0.
            return common::bereichsbefund(2, Hlabel[static_cast<std::size_t>(i)]->text(),
                                          core::bereichstext({0, 0, true, false}, "mm"));
        });
    // Pairs each column of boxes with its rule. The table is gone when this method returns, so the
    // rules below take column and row by value.
    const std::pair<const std::array<QLineEdit*, 5>*, Steifenspalte> spalten[] = {
        {&Stort, Steifenspalte::Stort},
        {&StLang1, Steifenspalte::StLang1},
        {&StLang2, Steifenspalte::StLang2},
        {&StDick, Steifenspalte::StDick}};
    for (const auto& [reihe, spalte] : spalten)
        for (int r = 0; r < 5; ++r)
            eingaben_.eintragen((*reihe)[static_cast<std::size_t>(r)],
                                [this, spalte, r](float v) -> common::Regelbefund {
                                    const int16_t meldung = steifengrenze(spalte, v);
                                    if (meldung != 2) return meldung;
                                    // The enum value doubles as the column number, from 0 for
                                    // Stort to 3 for StDick, so its order must not change.
                                    return steifenbefund(static_cast<int>(spalte), r);
                                });
    // The partial factor comes with its quality class; typed anew, it is a number above 0.
    eingaben_.eintragen(GammasmUG, [](float v) -> int16_t { return v > 0 ? 0 : 12; });
}

void Querschnittsseite::ereignisseverbinden() {
    // Makes the focus handler for one box. The box and the colour choice are copied into the
    // handler, which outlives this call.
    const auto eingang = [this](QLineEdit* feld, bool hprofil) {
        return [this, feld, hprofil] {
            project::färben(feld,
                            hprofil ? project::Eingabefarbe::gelb : project::Eingabefarbe::fokus);
        };
    };
    // Swallows Enter in the key press; moving on to the next box is the work of the key-up
    // handlers.
    const auto enter = [](int& taste) {
        if (taste == 13) taste = 0;
    };
    for (int i = 0; i < 22; ++i)
        f_.connectEvents(Abmessung[i],
                         {.gotFocus = eingang(Abmessung[i], false),
                          .lostFocus = [this, i] { Abmessung_LostFocus(i); },
                          .keyPress = enter,
                          .keyUp = [this, i](int& taste, int) { Abmessung_KeyUp(i, taste); }});
    // Any key released in a profile box counts as an edit, arrow keys included. The dimension and
    // stiffener boxes leave that decision to pfeiltastenfokus.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11})
        f_.connectEvents(hwert[i], {.gotFocus = eingang(hwert[i], true),
                                    .lostFocus = [this, i] { hwert_LostFocus(i); },
                                    .keyPress = enter,
                                    .keyUp = [this](int&, int) { eingabegeändert(); }});
    for (int r = 0; r < 5; ++r)
        for (QLineEdit* feld : {Stort[r], StLang1[r], StLang2[r], StDick[r]})
            f_.connectEvents(
                feld, {.gotFocus = eingang(feld, false),
                       .lostFocus = [this, feld] { Steife_LostFocus(feld); },
                       .keyPress = enter,
                       .keyUp = [this, feld](int& taste, int) { Steife_KeyUp(feld, taste); }});
    // This box has no colouring, so leaving it needs nothing but the rule check.
    f_.connectEvents(GammasmUG, {.lostFocus = [this] { eingaben_.verlassen(GammasmUG); }});
    f_.connectEvents(Querschnitt, {.click = [this] { Querschnitt_Click(); }});
    f_.connectEvents(ASchiene, {.click = [this] { ASchiene_Click(); }});
    // The "?" buttons of the page, each with its message.
    for (auto [knopf, nummer] : {std::pair<QPushButton*, int16_t>{Infocommand2, 25},
                                 {Infocommand10, 164},
                                 {InfoCommand16, 169}})
        f_.connectEvents(knopf, {.click = [nummer] { common::messageausgeben(nummer); }});
    f_.connectEvents(ComboUG, {.click = [this] { ComboUG_Click(); }});
    f_.connectEvents(schienemittragend, {.click = [this] { schienemittragend_Click(); }});
    f_.connectEvents(HUGCheck, {.click = [this] { HUGCheck_Click(); }});
    f_.connectEvents(doppelkehlnaht, {.click = [this] { doppelkehlnaht_Click(); }});
    // Marks the page changed without discarding the run: this choice is not part of the engine's
    // record, so the computed values still fit.
    f_.connectEvents(ugurtnaht, {.click = [this] { f_.z.change = true; }});
    f_.connectEvents(CheckParallelflansch, {.click = [this] { eingabegeändert(); }});
    for (int k : {0, 1, 2, 3, 6})
        f_.connectEvents(Combo1[k], {.click = [this, k] { Combo1_Click(k); }});
    // A typed name changes what is stored but not the computed section, so an existing run stays
    // valid.
    f_.connectEvents(Typ, {.keyPress = [this](int&) { f_.z.change = true; }});
    f_.connectEvents(
        Trägername,
        {.change = [this] { Trägername_Change(); },
         .gotFocus = [this] { project::färben(Trägername, project::Eingabefarbe::fokus); },
         .lostFocus = [this] { project::färben(Trägername, project::Eingabefarbe::weiß); },
         .keyPress = enter,
         .keyUp = [this](int&, int) { f_.z.change = true; }});
}

std::string Querschnittsseite::meldungstext(int16_t nummer) const {
    return common::messagetextlesen(nummer);
}

// ------------------------------------------------------------------------------- entry

void Querschnittsseite::querschnittsstart(int16_t fall,
                                          const std::shared_ptr<const Berichtsdateien>& lauf) {
    auto& z = f_.z;
    // With fall 1 the page is filled for the report and not for the user; noentry keeps the
    // handlers for the type choice and the girder name quiet meanwhile.
    if (fall == 1) z.noentry = true;
    // A run from an earlier visit does not belong to the values about to be read.
    querschnittgerechnet = false;
    // The material lists are filled before the girder is read, so that the stored grades can be
    // selected in them.
    werkstofflistenfüllen(f_.pathdbmaterial, QuMatCombo);
    querschnittslisteleeren();
    zeigen({Frame_Hprofil, Frame_Querschnittsdaten_1, Frame_Schottdaten}, false);
    oben(Combo1[6], 360);
    zeigen({Abmessungslabel[22], Abmessungslabel[29], Abmessungslabel[30], Abmessung[21]}, z.V2025);
    // Without a crane type the page works as for this one, and the choice stays in the shared
    // project state.
    if (z.krantyp == core::Krantyp::keiner) z.krantyp = core::Krantyp::einträgerUntergurtkatze;
    // The project's files read once for this entry, or the report run's read.
    const Datenbankpfade db = f_.seitendatenbank();
    const auto dateien = laufdateien(lauf, z.pathakt, db, z.krantyp);

    // The report takes the section names in the printer's language, the page in the language of
    // the surface.
    const fs::path combo =
        z.pathtext / ("Combo." + (fall == 1 ? z.printersprache : z.oberflächensprache));
    std::optional<std::vector<Querschnittstyp>> liste;
    if (z.krantyp == core::Krantyp::einträgerUntergurtkatze ||
        z.krantyp == core::Krantyp::einträgerHängekran) {
        // These cranes use one plate material: the other two lists and three of the material
        // captions disappear.
        zeigen({QuMatCombo[4], QuMatCombo[5], Wstlabel[1], Wstlabel[2], Wstlabel[3]}, false);
        liste = querschnittsliste(combo, z.krantyp, 0);
        Abmessungslabel[15]->show();
        zeigen({Abmessungslabel[25], Abmessungslabel[21], Infocommand10}, false);
    } else if (z.krantyp == core::Krantyp::einträgerWinkelkatze) {
        const project::Katzenwahl& katzen = dateien->katzen;
        if (katzen.anzahlkatzen == 0) {
            common::messageausgeben(57);
            f_.tastenreihe_Click(2);
            // The offered types depend on the first trolley, so without one the entry ends here
            // and nothing of the page is shown.
            return;
        }
        const auto stop = katzlesenpufferstop(db, katzen.katzname[0], *dateien);
        // -1 stands for a trolley whose data could not be read. querschnittsliste then offers no
        // type, and winkelkatzlayout sets only what both orientations share.
        orientierung_ = stop ? stop->orientierung : -1;
        liste = querschnittsliste(combo, core::Krantyp::einträgerWinkelkatze, orientierung_);
        winkelkatzlayout(orientierung_);
    }
    if (!liste && z.krantyp != core::Krantyp::keiner)
        platform::dialogs().msgBox(combo.string() + " fehlt/missing!", platform::vbCritical);
    if (liste) {
        // Qt selects the first item added to an empty list and signals it, which would run
        // Querschnitt_Click for a type nobody chose. The index -1 then leaves the list without a
        // choice.
        const QSignalBlocker sperre(Querschnitt);
        for (const Querschnittstyp& t : *liste) Querschnitt->addItem(qs(t.text), t.code);
        Querschnitt->setCurrentIndex(-1);
    }

    // The caption serves as the name until the file brings another; übernahmeschreiben recognises
    // an unnamed girder by this equality.
    Trägername->setText(LabelTrägername->text());
    std::error_code fehler;
    // A project without a stored girder keeps the empty page and gets no message.
    if (fs::is_regular_file(z.pathakt / "Girder", fehler))
        querschnittlesen(z.pathakt / "Girder", fall, *dateien);
    z.noentry = false;
    // The report needs the filled controls alone; frames, buttons and focus are for the user's
    // entry.
    if (fall == 1) return;
    Frame_Querschnittsdaten->show();
    Querschnitt->setFocus();
    if (core::walzträgercode(qtyp, false)) Frame_Hprofil->show();
    f_.Frame_Übernahme->show();
    f_.Ansichtstaste->show();
    // Has to come last, because filling and showing the controls can mark the page changed.
    z.change = false;
}

void Querschnittsseite::winkelkatzlayout(int16_t o) {
    // Everything that depends on the orientation is hidden first; the branches below bring back
    // what fits. The web angle stays hidden, and rechnequerschnitt writes it as "0" for this
    // crane.
    zeigen({ComboUG, GammasmUG, GammasmLabel1, gammasmLabel2, Abmessungslabel[14], Abmessung[14],
            Abmessungslabel[27], Infocommand2},
           false);
    if (o == 1) {
        // For a trolley parallel to the girder (1) the second pair of height and width is not
        // used, but the through-thickness quality is offered.
        zeigen({Abmessung[16], Abmessung[17], Abmessungslabel[16], Abmessungslabel[17]}, false);
        zeigen({GammasmUG, ComboUG, GammasmLabel1, gammasmLabel2}, true);
    }
    // This crane has a second web thickness in box 20, so the first one takes the numbered caption
    // from the hidden label 6.
    Abmessungslabel[5]->setText(Abmessungslabel[6]->text());
    Abmessungslabel[15]->hide();
    if (o == 0) {
        zeigen({Abmessungslabel[19], Abmessung[19]}, true);
    }
    zeigen({Abmessung[20], Abmessungslabel[20]}, true);
    Frame_Schienendaten->show();
    // Brings the rail frame in front of its neighbours in case they overlap it.
    Frame_Schienendaten->raise();
    // Caption 21 takes the place of caption 15, hidden above, over the same box 15.
    // rechnequerschnitt names a missing value by caption 21 accordingly.
    zeigen({Abmessungslabel[21], Abmessungslabel[25], Abmessung[15], Infocommand10}, true);
    if (o == 1) zeigen({Abmessungslabel[18], Abmessung[18]}, true);
    Wstlabel[0]->setText("TO");
    // For a perpendicular trolley the weld boxes 12 and 13 get other captions, again taken from
    // hidden labels.
    if (o == 0) {
        Abmessungslabel[12]->setText(Abmessungslabel[23]->text());
        Abmessungslabel[13]->setText(Abmessungslabel[24]->text());
    }
}

// ------------------------------------------------------------------------------- girder file

bool Querschnittsseite::querschnittlesen(const fs::path& pfad, int16_t fall,
                                         const Berichtsdateien& dateien) {
    // Starts from the page as it is, so an input that the file does not set keeps its present
    // value.
    Querschnittseingaben s = eingaben();
    const Querschnittsinhalt inhalt =
        solo::querschnittlesen(pfad, s, heute(), girderquelle(dateien));
    qtyp = s.qtyp;
    // The choice runs before the stored values go in, so they replace its defaults.
    const int eintrag = Querschnitt->findData(qtyp.wert());
    {
        // The selection must not run the click handler by itself: it is called below on purpose,
        // and not for the report. A code that is not in the list gives index -1 and clears the
        // choice.
        const QSignalBlocker sperre(Querschnitt);
        Querschnitt->setCurrentIndex(eintrag);
    }
    if (eintrag >= 0 && fall == 0) Querschnitt_Click();
    // The click handler took qtyp from the list entry; the code read from the file is put back and
    // also holds when no entry was found.
    qtyp = s.qtyp;
    eingabenanwenden(s, inhalt);
    qudatum = inhalt.qudatum;
    ergebniszeilen = inhalt.ergebniszeilen;
    // What could be read is already on the page at this point, so the message about a damaged file
    // comes on top of partly filled inputs. The rail note is then left out.
    if (inhalt.stand == Querschnittsinhalt::Stand::beschädigt) {
        common::messagemittextausgeben(project::meldungDateifehlerhaft, pfad.string());
    } else if (f_.tastenreihe(51)->isHidden() && !f_.tastenreihe(6)->isHidden()) {
        if (const int16_t hinweis = schienenhinweis(s, qudatum)) common::messageausgeben(hinweis);
    }
    // Nothing has been edited yet, whatever the handlers marked while the values went in.
    f_.z.change = false;
    // A missing file and a damaged one both give false; the caller cannot tell them apart by this
    // value.
    return inhalt.stand == Querschnittsinhalt::Stand::gelesen;
}

void Querschnittsseite::eingabenanwenden(const Querschnittseingaben& s,
                                         const Querschnittsinhalt& inhalt) {
    for (int i = 0; i < 22; ++i) Abmessung[i]->setText(qs(s.Abmessung[i]));
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) hwert[i]->setText(qs(s.hwert[i]));
    for (int r = 0; r < 5; ++r) {
        Stort[r]->setText(qs(s.steifen[r].Stort));
        StLang1[r]->setText(qs(s.steifen[r].StLang1));
        StLang2[r]->setText(qs(s.steifen[r].StLang2));
        StDick[r]->setText(qs(s.steifen[r].StDick));
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6}) wählen(QuMatCombo[i], s.QuMatCombo[i]);
    for (int k : {0, 1, 2, 3, 6}) wählen(Combo1[k], s.Combo1[k]);
    // Both size lists lie on the same spot: series "IPE" uses list 6, every other series list 1.
    // Without a stored series the visibility stays as it was.
    if (!s.Combo1[0].empty()) {
        Combo1[6]->setVisible(s.Combo1[0] == "IPE");
        Combo1[1]->setVisible(s.Combo1[0] != "IPE");
    }
    wählen(ASchiene, s.ASchiene);
    wählen(ComboUG, s.ComboUG);
    GammasmUG->setText(qs(s.GammasmUG));
    Typ->setText(qs(s.Typ));
    Trägername->setText(qs(s.Trägername));
    {
        // The click handlers must stay silent here: the one for the bearing rail hides controls
        // and zeroes box 18, the one for HUGCheck can clear hwert 7 to 11, and both would damage
        // the values just set.
        const QSignalBlocker a(schienemittragend), b(doppelkehlnaht), c(ugurtnaht),
            d(CheckParallelflansch), e(HUGCheck);
        schienemittragend->setChecked(s.schienemittragend);
        doppelkehlnaht->setChecked(s.doppelkehlnaht);
        ugurtnaht->setChecked(s.ugurtnaht);
        CheckParallelflansch->setChecked(s.CheckParallelflansch);
        HUGCheck->setChecked(inhalt.HUGCheck);
    }
    // The blocked handler of HUGCheck would have done this, so it is done by hand.
    FrameUG->setVisible(inhalt.HUGCheck);
    // Without a statement in the file the quality boxes keep their visibility.
    if (inhalt.zqualität) zqualitätzeigen(*inhalt.zqualität);
    // A damaged file still sets name and date; without any file the window keeps its own.
    if (inhalt.stand != Querschnittsinhalt::Stand::fehlt) {
        f_.namebearbeiter->setText(qs(inhalt.namebearbeiter));
        f_.Datum->setText(qs(common::datumanzeige(inhalt.Datum)));
    }
}

Querschnittseingaben Querschnittsseite::eingaben() const {
    Querschnittseingaben s;
    const auto& z = f_.z;
    s.krantyp = z.krantyp;
    s.qtyp = qtyp;
    // Tells an empty selection from a stored code: qtyp can hold a code although no entry is
    // selected, and rechnequerschnitt then refuses.
    s.querschnittgewählt = Querschnitt->currentIndex() >= 0;
    for (int i = 0; i < 22; ++i) s.Abmessung[i] = text(Abmessung[i]);
    // isHidden asks about the box itself. isVisible would also be false while the surrounding
    // frame is not shown, as in the report, and would lose the information.
    s.Abmessung6sichtbar = !Abmessung[6]->isHidden();
    for (int i = 0; i < 31; ++i) s.Abmessungslabel[i] = st(Abmessungslabel[i]->text());
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) {
        s.hwert[i] = text(hwert[i]);
        s.Hlabel[i] = st(Hlabel[i]->text());
    }
    // The position box stands for its whole row: if it is hidden, the row is left out of the
    // record.
    for (int r = 0; r < 5; ++r)
        s.steifen[r] = {text(Stort[r]), text(StLang1[r]), text(StLang2[r]), text(StDick[r]),
                        !Stort[r]->isHidden()};
    // The captions of the first row serve for all five rows when a missing value is named.
    s.Stegtext = {st(Stegtext[3][0]->text()), st(Stegtext[4][0]->text()),
                  st(Stegtext[5][0]->text()), st(Stegtext[6][0]->text())};
    s.Steifendatensichtbar = !Frame_Steifendaten->isHidden();
    for (int i : {0, 1, 2, 3, 4, 5, 6}) s.QuMatCombo[i] = text(QuMatCombo[i]);
    for (int k : {0, 1, 2, 3, 6}) s.Combo1[k] = text(Combo1[k]);
    s.ASchiene = text(ASchiene);
    s.ComboUG = text(ComboUG);
    s.GammasmUG = text(GammasmUG);
    s.schienemittragend = schienemittragend->isChecked();
    s.doppelkehlnaht = doppelkehlnaht->isChecked();
    s.ugurtnaht = ugurtnaht->isChecked();
    s.CheckParallelflansch = CheckParallelflansch->isChecked();
    s.Trägername = text(Trägername);
    s.Typ = text(Typ);
    s.v2025 = z.V2025;
    s.bearbeiter = z.bearbeiter;
    // Today's date goes along, not the date shown from the file.
    s.datum = heute();
    return s;
}

// ------------------------------------------------------------------------------- leaving

void Querschnittsseite::querschnitt1verlassen(bool& abbruch) { abbruch = !seiteverlassen({}); }

// Turns the cancel flag around: true means that the page may be left.
bool Querschnittsseite::verlassen() {
    bool abbruch = false;
    querschnitt1verlassen(abbruch);
    return !abbruch;
}

void Querschnittsseite::querschnittleeren() {
    // Box 6 and the rail dimensions 10 and 11 keep their values, as do the boxes above 18.
    for (int i = 0; i <= 18; ++i)
        if (i != 6 && i != 10 && i != 11) Abmessung[i]->clear();
    // Follows the loop that emptied the box: upright webs are the default.
    Abmessung[14]->setText("0");
    steifenleeren();
    // The first list stands for all three; an empty one has no entry to select.
    if (QuMatCombo[0]->count() > 0)
        for (int i : {0, 1, 2}) QuMatCombo[i]->setCurrentIndex(0);
    zeigen({Frame_Querschnittsdaten, Frame_Steifendaten, Picture1}, false);
    // querschnittlesen looks at this same button: while it is shown, no rail note appears.
    f_.tastenreihe(51)->show();
}

// ------------------------------------------------------------------------------- type choice

void Querschnittsseite::Querschnitt_Click() {
    auto& z = f_.z;
    // Leaves the page alone while querschnittsstart fills it for the report.
    if (z.noentry) return;
    textsave = text(Querschnitt);
    // Another type makes the computed values void, so schreiben will ask for a new run.
    querschnittgerechnet = false;
    // Everything that belongs to a type is hidden first and then shown again for the new one;
    // otherwise rows of the previous type would remain.
    zeigen({Frame_Hprofil, Frame_Querschnittsdaten_1, Frame_Steifendaten, Frame_Schottdaten},
           false);
    for (int r = 0; r < 5; ++r) {
        zeigen({Stort[r], StLang1[r], StLang2[r], StDick[r]}, false);
        for (int s = 1; s <= 6; ++s) Stegtext[s][r]->hide();
    }
    Stegtext[2][5]->show();
    // Without a selection the data is invalid, and toInt gives code 0.
    qtyp = static_cast<int16_t>(Querschnitt->currentData().toInt());
    const core::Querschnittscode q = qtyp;
    if (!core::gewalzterSteg(q) && !core::walzstegbandende(q)) {
        zeigen({Abmessung[2], Abmessung[3], Abmessungslabel[2], Abmessungslabel[3]}, true);
        zeigen({Combo1[2], Combo1[3], Abmessungslabel[26], QuMatCombo[6]}, false);
        // The same threshold of 15 as in abmessungfolgen, applied here because the thickness may
        // have been typed before the type was chosen.
        if (core::unterWinkelkatzträgern(q) && common::textzuzahl(Abmessung[3]->text()) >= 15)
            zqualitätzeigen(true);
        zeigen({Abmessung[15], Abmessungslabel[15]}, true);
        // Shown by the line above and taken back at once for this crane, whose box 15 carries
        // caption 21 on the same spot.
        if (z.krantyp == core::Krantyp::einträgerWinkelkatze) Abmessungslabel[15]->hide();
    } else {
        // With a rolled web the bottom flange is that of the profile. Its boxes give way to the
        // profile lists, and rechnequerschnitt fills them.
        zeigen({Abmessung[2], Abmessung[3], Abmessungslabel[2], Abmessungslabel[3]}, false);
        zeigen({Combo1[2], Combo1[3], Abmessungslabel[26]}, true);
        zeigen(
            {GammasmLabel1, gammasmLabel2, GammasmUG, ComboUG, Abmessung[15], Abmessungslabel[15]},
            false);
        // The quality is hidden for these types, so factor and class go back to their defaults and
        // do not act unseen.
        GammasmUG->setText("1.0");
        wählen(ComboUG, zgüten[0]);
    }
    // Must follow the branches above: these codes also pass through the first one, which has just
    // hidden the profile lists.
    if (core::abWinkelkatzHProfil(q)) {
        zeigen({Abmessungslabel[26], Combo1[2], Combo1[3], QuMatCombo[6]}, true);
    }
    // A plain rolled profile has neither plates, diaphragms nor stiffeners, so those frames stay
    // hidden from the start of the method.
    if (core::einfachesWalzprofil(q)) {
        Frame_Hprofil->show();
        Picture1->show();
        Picture1->raise();
        skizze(qtyp);
    } else {
        const auto zeilen = steifenzeilen(qtyp);
        bool steifen = false;
        for (int r = 0; r < 5; ++r) {
            if (!zeilen[r]) continue;
            steifen = true;
            zeigen({Stort[r], StLang1[r], StLang2[r], StDick[r]}, true);
            for (int s = 2; s <= 6; ++s) Stegtext[s][r]->show();
            if (z.krantyp == core::Krantyp::einträgerWinkelkatze) Stegtext[1][r]->show();
        }
        // Digit 6 in this family shows St5 alone, and the column heading has no rows left to stand
        // over.
        if (q.wert() % 10 == 6 && core::untergurtkastenOderKeiner(q)) Stegtext[2][5]->hide();
        if (core::untergurtkastenMitSt5(q)) Stegtext[1][4]->show();
        // Code 1 and below have no stiffener rows.
        if (steifen) Frame_Steifendaten->show();
        Picture1->show();
        Picture1->raise();
        skizze(qtyp);
        // St5 starts at half the web height with each choice of type, replacing a typed value. A
        // stored position survives because eingabenanwenden runs after this handler.
        Stort[4]->setText("50");
        zeigen({Frame_Querschnittsdaten_1, Frame_Schottdaten}, true);
        if (z.krantyp == core::Krantyp::einträgerWinkelkatze) {
            // The rolled top flange needs the profile lists, while the two-web box needs the
            // second web thickness and no profile.
            if (core::hProfilObergurt(q)) {
                zeigen({Abmessungslabel[26], Combo1[2], Combo1[3], QuMatCombo[6]}, true);
            } else if (core::zweistegkasten(q)) {
                zeigen({Abmessung[20], Abmessungslabel[20]}, true);
                zeigen({Abmessungslabel[26], Combo1[2], Combo1[3], QuMatCombo[6]}, false);
            }
        }
    }
    f_.Frame_Übernahme->show();
    f_.Ansichtstaste->show();
    // Also set when querschnittlesen calls this for a stored girder; it clears the mark again
    // afterwards.
    z.change = true;
}

void Querschnittsseite::zqualitätzeigen(bool zeigen_) {
    // Hiding also resets the texts, since a factor that cannot be seen must not stay in force.
    // Showing leaves the present texts alone.
    if (!zeigen_) {
        GammasmUG->setText("1.0");
        wählen(ComboUG, zgüten[0]);
    }
    zeigen({ComboUG, GammasmUG, GammasmLabel1, gammasmLabel2}, zeigen_);
}

// ------------------------------------------------------------------------------- inputs

void Querschnittsseite::Abmessung_LostFocus(int i) {
    QLineEdit* feld = Abmessung[i];
    project::färben(feld, project::Eingabefarbe::weiß);
    // Only a value newly taken acts on the other controls.
    const bool neu = !feld->text().isEmpty() && text(feld) != common::eigenerwert(feld);
    // verlassen stands first in the condition so that the value is checked even when it is not
    // new. A refused value has no effect on the other controls.
    if (!eingaben_.verlassen(feld) || !neu) return;
    const Abmessungsfolgen f = abmessungfolgen(i, common::textzuzahl(feld->text()), qtyp);
    if (f.schieneAusListe) wählen(ASchiene, "A-Sch");
    // The optional keeps three cases apart: show, hide with a reset, or leave as it is.
    if (f.zqualität) zqualitätzeigen(*f.zqualität);
    if (f.zqualitätzurücksetzen) {
        GammasmUG->setText("1.0");
        wählen(ComboUG, zgüten[0]);
    }
}

void Querschnittsseite::Abmessung_KeyUp(int i, int& keyCode) {
    // Enter, Right, Left, Up, Down; -1 where the target depends on what is shown.
    static constexpr int ziele[22][5] = {
        {1, 1, 0, 12, 2},     {2, 1, 0, 13, 3},    {3, 3, 2, 0, 4},      {4, 3, 2, 1, 5},
        {5, 5, 4, 2, 19},     {-1, -1, 4, 3, 20},  {-1, 6, 20, 6, 7},    {8, 8, 7, 14, 7},
        {9, 9, 7, 5, 8},      {-1, -2, 8, 9, 9},   {11, 11, 10, 10, 10}, {16, 16, 10, 11, 11},
        {13, 13, 12, 12, 0},  {0, 13, 12, 13, 1},  {7, 14, 14, 4, 7},    {15, 15, 9, 15, 15},
        {17, 17, 11, 16, 16}, {15, 17, 16, 17, 1}, {7, 18, 20, 6, 15},   {20, 20, 20, 4, 19},
        {18, 18, 19, 5, 20},  {12, 12, 21, 21, 21}};
    const auto ziel = [&](int k) -> QWidget* {
        // A row belongs to the box that has the focus. From box 0, Enter and Right lead to 1, Up
        // to 12 and Down to 2. From box 5, -1 leads to 6, or to 14 when 6 is hidden. From box 9,
        // Right leads to 15 or, when that is hidden, back to 9 itself.
        int n = ziele[i][k];
        if (n == -1 && i == 5) n = Abmessung[6]->isHidden() ? 14 : 6;
        if (n == -1 && i == 6) n = Abmessung[19]->isHidden() ? 7 : 19;
        if (n == -1 && i == 9) n = Abmessung[15]->isHidden() ? 10 : 15;
        if (n == -2) n = Abmessung[15]->isHidden() ? 9 : 15;
        // A target equal to the box itself means that there is no neighbour in that direction, so
        // the focus does not move.
        return n == i ? nullptr : Abmessung[n];
    };
    // The page's flag goes into the call and comes back from it, while Steife_KeyUp starts from
    // false and reports an edit through eingabegeändert.
    bool geändert = f_.z.change;
    common::pfeiltastenfokus(geändert, keyCode, Abmessung[i], ziel(0), ziel(1), ziel(2), ziel(3),
                             ziel(4));
    f_.z.change = geändert;
    if (geändert) querschnittgerechnet = false;
}

void Querschnittsseite::hwert_LostFocus(int i) {
    project::färben(hwert[i], project::Eingabefarbe::weiß);
    eingaben_.verlassen(hwert[i]);
}

void Querschnittsseite::Steife_LostFocus(QLineEdit* feld) {
    project::färben(feld, project::Eingabefarbe::weiß);
    eingaben_.verlassen(feld);
}

// Within a row: Enter and Right to the next box, Left to the one before; up and down to the
// same column of the nearest shown row.
void Querschnittsseite::Steife_KeyUp(QLineEdit* feld, int& keyCode) {
    const std::array<const std::array<QLineEdit*, 5>*, 4> spalten{&Stort, &StLang1, &StLang2,
                                                                  &StDick};
    // The handler receives the box alone, so its row and column are found by searching the grid.
    // Only boxes of this grid are connected to it, so the search always succeeds.
    int spalte = 0, zeile = 0;
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 5; ++r)
            if ((*spalten[k])[r] == feld) {
                spalte = k;
                zeile = r;
            }
    const auto box = [&](int k) { return (*spalten[k])[zeile]; };
    const auto nachbar = [&](int schritt) -> QWidget* {
        // Skips hidden rows. With St1 and St3 shown, Down from St1 passes row 1 and lands in row
        // 2. Past the last shown row the result is null.
        for (int r = zeile + schritt; r >= 0 && r < 5; r += schritt) {
            if (spalte == 0 && r == 4) break;  // Down from a position never reaches St5
            if (!Stort[r]->isHidden()) return (*spalten[spalte])[r];
        }
        return nullptr;
    };
    // The thickness has no box to its right and the position none to its left; null then marks the
    // end of the row.
    QWidget* rechts = spalte < 3 ? box(spalte + 1) : nullptr;
    QWidget* links = spalte > 0 ? box(spalte - 1) : nullptr;
    bool geändert = false;
    common::pfeiltastenfokus(geändert, keyCode, feld, rechts, rechts, links, nachbar(-1),
                             nachbar(1));
    if (geändert) eingabegeändert();
}

void Querschnittsseite::ASchiene_Click() {
    const fs::path katzrad = f_.z.pathakt / "Katzrad";
    std::error_code fehler;
    // Box 11 has to be looked at before it is cleared below: a rail width in it means that stored
    // wheel data may rest on the old rail.
    if (!Abmessung[11]->text().isEmpty() && fs::is_regular_file(katzrad, fehler)) {
        // The message informs and asks nothing: the file is removed whatever the user does with
        // the box.
        platform::dialogs().msgBox(meldungstext(244) + " " + meldungstext(247));
        fs::remove(katzrad, fehler);
    }
    eingabegeändert();
    // A rail from the list and typed dimensions exclude each other. The other direction is in
    // abmessungfolgen, which sets the list to "A-Sch" when a dimension is typed.
    Abmessung[10]->clear();
    Abmessung[11]->clear();
}

void Querschnittsseite::schienemittragend_Click() {
    eingabegeändert();
    const core::Querschnittscode q = qtyp;
    if (schienemittragend->isChecked()) {
        // A load-bearing rail enters the record with its typed height and width, so the rail list
        // is put on "A-Sch" and the effective weld is hidden.
        ASchiene->hide();
        wählen(ASchiene, "A-Sch");
        zeigen({Abmessung[6], Abmessungslabel[28]}, false);
        if (core::einfacherKasten(q) || core::hProfilObergurt(q)) InfoCommand16->hide();
        Abmessung[18]->setText("0");
    } else if (core::zweistegig(q)) {
        // The rail list and the weld come back for the two-web types alone; for the others nothing
        // is shown again here.
        zeigen({ASchiene, Abmessung[6], Abmessungslabel[28], InfoCommand16}, true);
    }
}

void Querschnittsseite::HUGCheck_Click() {
    eingabegeändert();
    const bool unten = HUGCheck->isChecked();
    FrameUG->setVisible(unten);
    // Old dimensions of the lower profile would otherwise reappear when the mark is set again.
    if (!unten)
        for (int i = 7; i <= 11; ++i) hwert[i]->clear();
    skizze(unten ? 110 : 102);
}

void Querschnittsseite::Combo1_Click(int k) {
    eingabegeändert();
    const auto& pathtext = f_.z.pathtext;
    // These three lists describe the rolled girder, the remaining two the profile inside a box
    // section. Both groups fill the same boxes hwert 0 to 4.
    if (k == 0 || k == 1 || k == 6) {
        const std::string serie = text(Combo1[0]);
        if (serie.empty()) return;
        Combo1[6]->setVisible(serie == "IPE");
        Combo1[1]->setVisible(serie != "IPE");
        // The size comes from the list that is now shown; the hidden one may still hold a size of
        // another series.
        const std::string größe = text(Combo1[serie == "IPE" ? 6 : 1]);
        const auto werte = project::profillesen(pathtext, serie, größe);
        if (größe.empty() || größe == " " || !werte) {
            // Without a table entry the name goes, but the dimensions stay and can be completed by
            // hand.
            Typ->clear();
            return;
        }
        // Series and size are joined without a blank: "IPE" and "300" give "IPE300".
        Typ->setText(qs(serie + größe));
        for (int i = 0; i < 5; ++i) hwert[i]->setText(qs((*werte)[i]));
        return;
    }
    // The name belongs to the rolled girder and does not describe a profile inside a box.
    Typ->clear();
    const std::string serie = text(Combo1[2]), größe = text(Combo1[3]);
    // Waits until both lists are set, because the choices are made one after the other.
    if (serie.empty() || größe.empty()) return;
    if (const auto werte = project::profillesen(pathtext, serie, größe))
        for (int i = 0; i < 5; ++i) hwert[i]->setText(qs((*werte)[i]));
}

void Querschnittsseite::ComboUG_Click() {
    const int i = ComboUG->currentIndex();
    // There are four quality classes with their factors; an empty selection or a higher index
    // changes nothing.
    if (i < 0 || i > 3) return;
    // Compared before the factor is overwritten: choosing the class that is already in force does
    // not mark the page changed.
    if (text(GammasmUG) != gammasm[i]) f_.z.change = true;
    GammasmUG->setText(gammasm[i]);
    querschnittgerechnet = false;
}

void Querschnittsseite::doppelkehlnaht_Click() { f_.z.change = true; }

// A girder name that reads as a date would be taken for the date when the file is read back.
void Querschnittsseite::Trägername_Change() {
    // While the report fills the page, the name must raise no message and no change mark.
    if (f_.z.noentry) return;
    if (core::girderdatum(text(Trägername))) {
        common::messageausgeben(2);
        Trägername->clear();
    }
    f_.z.change = true;
}

void Querschnittsseite::nahtmassbegrenzen() {
    Querschnittseingaben s = eingaben();
    if (solo::nahtmassbegrenzen(s, f_.z.V2025)) f_.z.change = true;
    // The limits work on a copy of all inputs; these two boxes are the ones they can alter, so the
    // rest of the page is not rewritten.
    for (int i : {12, 13}) Abmessung[i]->setText(qs(s.Abmessung[i]));
}

// ------------------------------------------------------------------------------- view, accept

void Querschnittsseite::ansicht() {
    // A refused or failed run has already shown its messages, so no sheet follows.
    if (const auto s = rechnen()) ergebnisblatt(*s);
}

std::optional<Querschnittseingaben> Querschnittsseite::rechnen() {
    auto& z = f_.z;
    const common::Motorordner ordner{z.path00 / "exefiles", z.pathben};
    // The visible frame decides the kind of run: the rolled profile has a record of its own and
    // needs neither weld limits nor clearance check.
    if (!Frame_Hprofil->isHidden()) {
        const Querschnittseingaben s = eingaben();
        const Kastenlauf lauf =
            hprofillauf(s, HUGCheck->isChecked(),
                        {st(Werkstofflabel[4]->text()), st(Werkstofflabel[5]->text())}, ordner);
        laufende(lauf);
        if (!lauf.gerechnet) return std::nullopt;
        // The engine's result says whether it was code 102 or 110, so qtyp follows the state of
        // HUGCheck.
        qtyp = lauf.werte.code;
        return s;
    }
    // Has to run before eingaben, so that the inputs taken for the run hold the limited throats.
    nahtmassbegrenzen();
    Querschnittseingaben s = eingaben();
    if (z.krantyp == core::Krantyp::einträgerWinkelkatze) {
        Datenbankpfade db;
        db.pathdbwk = f_.pathdbwk;
        const auto stop = ersterpufferstop(db, f_.suchekatze());
        // Without data on the trolley's buffer there is nothing to compare, and the run goes on
        // unchecked.
        if (stop) {
            const auto profil = project::profillesen(z.pathtext, s.Combo1[2], s.Combo1[3]);
            // The second table value is the flange width; without a readable profile 0 is passed
            // on.
            const float b = profil ? core::textzuzahl((*profil)[1]) : 0.0f;
            // Message 178 is a warning and the run continues; a missing profile ends it with no
            // result.
            switch (freigangprüfen(s, stop->pufferstopmass, stop->orientierung, b)) {
                case Freigang::meldung178:
                    common::messageausgeben(178);
                    break;
                case Freigang::profilfehlt:
                    common::messagemittextausgeben(16, "H-Prof.");
                    return std::nullopt;
                case Freigang::frei:
                    break;
            }
        }
    }
    const Kastenlauf lauf =
        kastenlauf(s, ordner, z.pathtext, [this](int16_t n) { return meldungstext(n); });
    // kastenlauf may have changed these three boxes: the bottom flange from the profile and the
    // angle. They are written back even after a failed run, so the page shows what was used.
    for (int i : {2, 3, 14}) Abmessung[i]->setText(qs(s.Abmessung[i]));
    // Comes before the return, or a refused run would end without a word.
    laufende(lauf);
    if (!lauf.gerechnet) return std::nullopt;
    return s;
}

bool Querschnittsseite::übernahmeschreiben(const std::string& vorigername) {
    // Reads the girder file into the page as a normal entry does, which also clears the change
    // mark.
    querschnittsstart(0);
    // The optimiser names no girder: the section keeps the name of the one it replaced, or
    // the page's own.
    const bool unbenannt =
        Trägername->text().isEmpty() || Trägername->text() == LabelTrägername->text();
    if (unbenannt)
        Trägername->setText(vorigername.empty() ? LabelTrägername->text() : qs(vorigername));
    // The entry above cleared the mark, and without it schreiben would skip the file and only
    // report its state.
    f_.z.change = true;
    // The run comes first, and nothing is written when it fails.
    const bool geschrieben = rechnen() && schreiben();
    // Takes back what querschnittsstart showed, since the user never opened the page.
    zeigen({Frame_Querschnittsdaten, Frame_Hprofil, f_.Frame_Übernahme, f_.Ansichtstaste}, false);
    f_.z.change = false;
    return geschrieben;
}

// The sheet of the run just made in an output of its own; a failed print leaves the section
// not computed.
void Querschnittsseite::ergebnisblatt(const Querschnittseingaben& s) {
    const Blattdaten d = blattdaten(s);
    // The code of the computed result picks the sheet, not the selection on the page.
    const Blattausgang aus = core::walzträgercode(werte.code, false)
                                 ? trägerergebnishprofil(d, werte, f_.testansicht, f_)
                                 : trägerergebnis0(d, werte, f_.testansicht, f_);
    querschnittgerechnet = aus.gerechnet;
    // An empty date means that the sheet brought none; the earlier one then stays.
    if (!aus.qudatum.empty()) qudatum = aus.qudatum;
}

Blattdaten Querschnittsseite::blattdaten(const Querschnittseingaben& s) const {
    Blattdaten d;
    d.seite = s;
    d.hwert = s.hwert;
    for (std::size_t r = 0; r < 5; ++r) {
        const Steifenzeile& z = s.steifen[r];
        d.steifen[r] = {z.Stort, z.StLang1, z.StLang2, z.StDick, z.sichtbar};
    }
    d.schienemittragend = s.schienemittragend;
    // The box can have a third, partly checked state, which is passed on as 2.
    d.ugurtnahtwert = ugurtnaht->checkState() == Qt::Checked     ? 1
                      : ugurtnaht->checkState() == Qt::Unchecked ? 0
                                                                 : 2;
    // The sheet receives the whole type list with its codes, as the page shows it.
    for (int i = 0; i < Querschnitt->count(); ++i)
        d.querschnitte.emplace_back(st(Querschnitt->itemText(i)),
                                    static_cast<int16_t>(Querschnitt->itemData(i).toInt()));
    d.Datum = st(f_.Datum->text());
    d.pathtext = f_.z.pathtext;
    d.HUGCheck = HUGCheck->isChecked();
    // The count comes from the sheet's own array, which sets how many captions it takes.
    for (std::size_t i = 0; i < d.Hlabel.size(); ++i) d.Hlabel[i] = s.Hlabel[i];
    d.Werkstofflabel4 = st(Werkstofflabel[4]->text());
    d.Werkstofflabel5 = st(Werkstofflabel[5]->text());
    return d;
}

Blattausgang Querschnittsseite::gespeichertesblatt() const {
    // Uses the result lines read by querschnittlesen and starts no engine, so it needs a girder
    // that has been read before.
    return querschnittsdaten(blattdaten(eingaben()), ergebniszeilen);
}

// The input sketch of a section type on Picture1.
void Querschnittsseite::skizze(core::Querschnittscode q) {
    // The drawing goes to the shared output, so target and origin must be set before any of the
    // calls below.
    project::skizzenziel(f_, Picture1);
    common::ausgabe().setScaleLeft(0);
    common::ausgabe().setScaleTop(0);
    // The drawings take the number.
    const auto code = static_cast<int16_t>(q.wert());
    // The tests are tried from top to bottom and the first one that fits draws. A code that fits
    // none draws nothing.
    if (core::walzträgercode(q, false))
        zeichneskizzehprofil(core::gewalztesHProfil(q) ? 2 : 0);
    else if (core::untergurtkasten(q))
        zeichneskizzeTS(code, 1);
    else if (core::abWinkelkatzträgern(q))
        sectioncalc::zeichneskizzewinkelkatze(code, 1);
    else if (core::zweistegkasten(q) || core::hProfilObergurt(q))
        zeichneskizzeTS12(code, 1);
    else if (core::gewalzterSteg(q))
        sectioncalc::zeichneskizzekastenhprofil(code);
}

// The messages of a run in their order; the values and the computed flag follow the run.
void Querschnittsseite::laufende(const Kastenlauf& lauf) {
    // 0 is no message number but the place of the text list, and 21 needs the caption of the empty
    // input with it.
    for (int16_t m : lauf.meldungen) {
        if (m == 0)
            platform::dialogs().msgBox(lauf.problemliste);
        else if (m == 21)
            common::messagemittextausgeben(21, lauf.problemliste);
        else
            common::messageausgeben(m);
    }
    // Taken over after a failed run too, so the values of an earlier run do not stay behind beside
    // a cleared flag.
    werte = lauf.werte;
    querschnittgerechnet = lauf.gerechnet;
    if (lauf.ansichtsfokus) f_.Ansichtstaste->setFocus();
}

bool Querschnittsseite::übernehmen() {
    // A box whose value was refused blocks the accept; yellow shows which one it is.
    if (QLineEdit* abgewiesen = eingaben_.abgewiesen()) {
        project::färben(abgewiesen, project::Eingabefarbe::gelb);
        return false;
    }
    // The page is closed and the next button shown only after the girder is stored; on failure it
    // stays open with its inputs.
    if (!schreiben()) return false;
    f_.tastenreihe(5)->show();
    f_.seiteabgeschlossen(51);
    zeigen({Frame_Querschnittsdaten, Frame_Hprofil}, false);
    return true;
}

bool Querschnittsseite::schreiben() {
    auto& z = f_.z;
    // Changed inputs without a matching run would store results of other dimensions. Message 18
    // and the focus lead the user to the view button.
    if (z.change && !querschnittgerechnet) {
        common::messageausgeben(18);
        f_.Ansichtstaste->setFocus();
        return false;
    }
    if (z.change) {
        const Girderschreiben g = girderschreiben(z.pathakt, z.pathben, z.pathtext, eingaben());
        // Missing values are gathered into one list by their captions, while the other messages
        // appear one by one at once.
        std::string fehlend;
        for (const Girdermeldung& m : g.meldungen) {
            if (m.nummer == 16 && m.label >= 0 && m.label < 31)
                fehlend += (fehlend.empty() ? "" : ", ") + st(Abmessungslabel[m.label]->text());
            else if (m.nummer != 16)
                common::messageausgeben(m.nummer);
        }
        if (!fehlend.empty()) platform::dialogs().msgBox(meldungstext(16) + "\r\n" + fehlend);
        if (g.stand == Girderschreiben::Stand::nichtgeschrieben) {
            common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                           (z.pathakt / "Girder").string());
            // The change mark stays set, so the inputs are still on the page and can be stored
            // later.
            return false;
        }
        // The writer did not find the engine's results, so the answer is the same as for a section
        // not computed.
        if (g.stand == Girderschreiben::Stand::übergabefehlt) {
            common::messageausgeben(18);
            f_.Ansichtstaste->setFocus();
            return false;
        }
        if (const auto fertig = g.fertig5()) f_.fertigvektorout(5, *fertig);
        // An incomplete section is stored, and the page stays open with its edits.
        if (!g.vollständig) return false;
    } else {
        std::error_code fehler;
        // Nothing was edited, so the file is not rewritten; the state reported is -1 when a girder
        // file exists and 0 when not.
        f_.fertigvektorout(5, fs::is_regular_file(z.pathakt / "Girder", fehler) ? -1 : 0);
    }
    return true;
}

}  // namespace torvel::solo
