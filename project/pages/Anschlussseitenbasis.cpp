/*
 * Builds the connection entry page, wires its events and carries its contents between the
 * controls, the checks and the file record. The constructor creates the controls first, then
 * registers the number rules, then connects the events. Typing lays out the hole grids and sets
 * zustand_.change; seitenwerte gathers the whole page into one plain struct, which the check, the
 * preload calculation and the file record all start from. übernehmen checks and writes that state,
 * verwerfen clears it, and verlassen refuses while change is set. Whether a hole grid is hidden is
 * itself data: a hidden grid means that no coordinates were entered. While zustand_.noentry is
 * set, the program is filling the page, and most handlers then leave change alone.
 */
#include "project/pages/Anschlussseitenbasis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>
#include <cmath>
#include <memory>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/compute/Anschlussschrauben.h"
#include "project/files/Anschlussdatei.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Projektfenster.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

using platform::ControlKind;

namespace {

// Standard column width of the dimension grid. maßkopfsetzen and tcverbergen both count in it, so
// hiding the Tc column takes off exactly what showing it adds again.
constexpr int spaltenbreite = 1150;

platform::Control steuer(QWidget* w) { return platform::Control(w); }

// Right edge in the units and from the origin of left(): a label at 120 with width 1300 ends at
// 1420. Layout code adds its gaps to this.
int rechts(QWidget* w) {
    const platform::Control c(w);
    return c.left() + c.width();
}

}  // namespace

// The three window members are set from the same window object. The form's settings that are
// needed after construction are taken into members here, while the geometry is used just during
// the build.
Anschlussseitenbasis::Anschlussseitenbasis(Projektfenster& fenster, const Anschlussseitenform& form)
    : fenster_(fenster),
      haupt_(fenster),
      projektfenster_(fenster),
      zustand_(fenster.zustand()),
      blmstandardbreite_(form.blmstandardbreite),
      lochgitterbisskizze_(form.lochgitterbisskizze),
      verlassenbeendeteingabe_(form.verlassenbeendeteingabe),
      leerenganz_(form.leerenganz),
      regeln_(form.regeln) {
    // This must run first: the two calls after it work on the control pointers that it looks up.
    steuerelementeanlegen(form);
    zahlfeldereintragen();
    ereignisseverbinden(form);
}

Anschlussseitenbasis::~Anschlussseitenbasis() = default;

// Without a change the page closes at once, neither checked nor written. With one, the check comes
// before the write, and a failure of either returns false with the page still open.
bool Anschlussseitenbasis::übernehmen() {
    if (zustand_.change) {
        if (!prüfen() || !anschlussschreiben(0)) return false;
        haupt_.fertigvektorout(4, -1);
    }
    Frame_Anschluss->hide();
    haupt_.seiteabgeschlossen(zustand_.tastenindex);
    return true;
}

// Clearing also resets change, so a later verlassen does not stop with message 9.
void Anschlussseitenbasis::verwerfen() {
    leereanschlussdaten();
    Frame_Anschluss->hide();
    haupt_.seiteabgeschlossen(zustand_.tastenindex);
}

// Only row 1 of each grid is emptied, because row 0 holds the headings. Hiding Flexgrid6 is part
// of the clearing: seitenwerte then reports no coordinates at all instead of a row of blank ones.
// The material box 8 keeps its text.
void Anschlussseitenbasis::leereanschlussdaten() {
    for (int c = 0; c < Flexgrid6->Cols(); ++c) Flexgrid6->setTextMatrix(1, c, "");
    for (int c = 0; c < Flexgrid7->Cols(); ++c) Flexgrid7->setTextMatrix(1, c, "");
    Flexgrid6->hide();
    if (leerenganz_) Flexgrid8->hide();
    for (int i : {0, 2, 3, 4, 5}) Anschlussdaten[static_cast<std::size_t>(i)]->clear();
    if (leerenganz_) Anschlussdaten[7]->clear();
    for (QComboBox* liste : AnschlussCombo1) {
        // Blocked so that taking the choice away does not run AnschlussCombo1_Click, which would
        // count it as input and recalculate the preload limit.
        const QSignalBlocker still(liste);
        liste->setCurrentIndex(-1);
    }
    // Reset last, so that nothing set off by the clearing above can leave the page marked as
    // changed.
    zustand_.change = false;
}

// Each rule returns 0 for an accepted value or the number of the message that refuses it. These
// rules serve the typing of m, the leaving of a box and the start of prüfen. Box 5 has no rule
// because it is read-only.
void Anschlussseitenbasis::zahlfeldereintragen() {
    const auto ganz = [](float v) { return v == std::floor(v); };
    // The rule keeps the box index, since the limit is not the same for all welds: box 7 accepts
    // 0, boxes 2 and 3 do not.
    const auto naht = [this](int i) {
        return [this, i](float a) -> int16_t { return nahtmeldung(i, a); };
    };
    // A text that is no number is message 2 on this page, and anything but a count of pairs
    // from 1 to 15 is message 12.
    constexpr int16_t keinezahl = 2;
    // Both whole-number and range faults end in 12: 2.5 is refused as a fraction, 16 as too many,
    // 0 as too few.
    eingaben_.eintragen(
        Anschlussdaten[0],
        [ganz](float n) -> int16_t { return ganz(n) && n >= 1 && n <= 15 ? 0 : 12; }, {}, 12);
    // m is stored as n + m/100 beside m grid cells: a fraction or an m above n would not read
    // back as typed (message 2); none below 1 is message 12.
    eingaben_.eintragen(
        Anschlussdaten[1],
        [this](float m) -> int16_t {
            // The test of m alone comes first, so m = 0 is message 12 whatever n is. Then with n =
            // 4 an m of 4 passes and an m of 5 is message 2.
            if (const int16_t meldung = mmeldung(m)) return meldung;
            return mübern(m) ? 2 : 0;
        },
        {}, keinezahl);
    // No preload is the page check's message 21.
    eingaben_.eintragen(
        Anschlussdaten[4], [](float fv) -> int16_t { return fv >= 0 ? 0 : 12; }, {}, keinezahl);
    for (int i : {2, 3, 7}) eingaben_.eintragen(Anschlussdaten[i], naht(i), {}, keinezahl);
    // No rule of its own: the text has to be a number, and nothing more is asked here.
    eingaben_.eintragen(Anschlussdaten[8], {}, {}, keinezahl);
}

// Two stages: first the single boxes against their registered rules, then the page as a whole
// against regeln_. The first stage just marks the box yellow, the second reports a message. False
// means that nothing may be written.
bool Anschlussseitenbasis::prüfen() {
    if (QLineEdit* abgewiesen = eingaben_.abgewiesen()) {
        färben(abgewiesen, Eingabefarbe::gelb);
        return false;
    }
    // A copy that is not const, because the check rearranges the coordinates in it. The page sees
    // the new order through löcherzeigen, which runs even when the check then fails.
    project::Anschlussseite s = seitenwerte();
    const Anschlussbefund b = prüfeanschluss(s, regeln_);
    // The check sorts the hole coordinates; the page shows them sorted.
    löcherzeigen(s);
    if (b.bestanden()) return true;
    befundmelden(b);
    fokus(projektfenster_.Übernehmen);
    return false;
}

// Picks the form of the message. 155 is taken first, because its text is put together by
// befundtext, which looks up further message texts by number through the function given to it.
// Other findings show their extra text if they have one, else the plain numbered message.
void Anschlussseitenbasis::befundmelden(const Anschlussbefund& b) {
    if (b.meldung == 155)
        common::messagemittextausgeben(
            155, befundtext(b, [](int16_t n) { return common::messagetextlesen(n); }));
    else if (!b.zusatz.empty())
        common::messagemittextausgeben(b.meldung, b.zusatz);
    else
        common::messageausgeben(b.meldung);
}

// Returns whether the page may be left. An unaccepted change keeps everything on screen and moves
// the focus to the accept button.
bool Anschlussseitenbasis::verlassen() {
    if (zustand_.change) {
        common::messageausgeben(9);
        fokus(projektfenster_.Übernehmen);
        return false;
    }
    // The accept frame and the view button belong to the project window, not to the page frame, so
    // hiding Frame_Anschluss alone would leave them standing.
    for (QWidget* w : {Frame_Anschluss, projektfenster_.Frame_Übernahme,
                       static_cast<QWidget*>(projektfenster_.Ansichtstaste)})
        w->hide();
    if (verlassenbeendeteingabe_) {
        zustand_.mausclick = false;
        zustand_.einleszustand = false;
    }
    return true;
}

// Creates the page from one table and then looks up each control once, so the rest of the class
// works on stored pointers. Names and indices in the lookups must match the table.
void Anschlussseitenbasis::steuerelementeanlegen(const Anschlussseitenform& form) {
    platform::Form& f = fenster_;
    const std::string r = "Frame_Anschluss";
    // A row reads: kind, name, parent, text, left, top, width, height and, where one name is used
    // several times, an index. Positions are relative to the parent. Frame_Schraubenreihen and
    // Frame_Schraubenrichtung fill the same rectangle, so just one of them can be usefully shown
    // at a time.
    f.addControls({
        {ControlKind::BorderlessFrame, r, "", "", 0, 800, form.rahmenbreite, form.rahmenhöhe},
        {ControlKind::OptionButton, "AnschlussOption1", r, "A ohne Distanzstück", 120, 200, 2200,
         315, 2},
        {ControlKind::OptionButton, "AnschlussOption1", r, "B mit Distanzstück", 2350, 200, 2200,
         315, 1},
        {ControlKind::OptionButton, "AnschlussOption1", r, "C mit Distanzrohr", 4600, 200, 2200,
         315, 3},
        {ControlKind::OptionButton, "AnschlussOption1", r, "D geschweißt", 6850, 200, 1900, 315, 4},
        {ControlKind::BorderlessFrame, "Frame_Schraubenreihen", r, "", 120, 600, 2700, 400},
        {ControlKind::OptionButton, "Schraubenoption", "Frame_Schraubenreihen", "1 Spalte", 0, 40,
         1300, 315, 0},
        {ControlKind::OptionButton, "Schraubenoption", "Frame_Schraubenreihen", "2 Spalten", 1350,
         40, 1300, 315, 1},
        {ControlKind::BorderlessFrame, "Frame_Schraubenrichtung", r, "", 120, 600, 2700, 400},
        {ControlKind::OptionButton, "Schraubenrichtungsoption", "Frame_Schraubenrichtung",
         "Y-Richt", 0, 40, 1300, 315, 1},
        {ControlKind::OptionButton, "Schraubenrichtungsoption", "Frame_Schraubenrichtung",
         "X-Richt", 1350, 40, 1300, 315, 2},
        {ControlKind::Label, "VerschraubungsLabel", r, "Verschraubung", 2950, 680, 1350, 285},
        {ControlKind::BorderlessFrame, "Frame_Mutter", r, "", 4350, 600, 2450, 400},
        {ControlKind::OptionButton, "SchraubOption", "Frame_Mutter", "Mutter", 0, 40, 1200, 315, 0},
        {ControlKind::OptionButton, "SchraubOption", "Frame_Mutter", "Gewinde", 1250, 40, 1200, 315,
         1},
        // Wide enough for the record names, "Seitl M24 2 Spalten B".
        {ControlKind::DropDownList, "Anschlusscombo", r, "", 6850, 640, 2000, 315},
        {ControlKind::Label, "Anschlusslabel", r, "anzahl Paare", 120, 1180, 1300, 285, 0},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 1620, 1150, 600, 315, 0},
        {ControlKind::Label, "Anschlusslabel", r, "anzahl m", 2450, 1180, 1000, 285, 1},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 3650, 1150, 600, 315, 1},
        {ControlKind::CheckBox, "AnschlussdatenCheck", r, "nureineSpalte", form.eineSpalteLinks,
         form.eineSpalteOben, 2000, 315, 0},
        {ControlKind::Label, "Anschlusslabel", r, "Vorspannung", 4450, 1180, 1300, 285, 4},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 5950, 1150, 800, 315, 4},
        {ControlKind::Label, "Anschlusslabel", r, "<", 7150, 1180, 200, 285, 5},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 7550, 1150, 900, 315, 5},
        {ControlKind::Label, "Anschlusslabel", r, "Lochkoordinaten", 120, 1680, 2100, 285, 8},
        {ControlKind::Label, "Anschlusslabel", r, "Z-", 120, 1980, 500, 285, 9},
        {ControlKind::Grid, "Flexgrid", r, "", 2020, 1650, 2800, 540, 6},
        {ControlKind::Grid, "Flexgrid", r, "", 2020, 2190, 2800, 290, 8},
        {ControlKind::Label, "anschlussnahtlabel", r, "A-Mass", 120, 2680, 900, 285},
        {ControlKind::Label, "Anschlusslabel", r, "Gurte", 1100, 2680, 1000, 285, 2},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 2300, 2650, 700, 315, 2},
        {ControlKind::Label, "Anschlusslabel", r, "Stege", 3200, 2680, 1000, 285, 3},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 4400, 2650, 700, 315, 3},
        {ControlKind::Label, "Anschlusslabel", r, "Steganschl", 5300, 2680, 1400, 285, 7},
        {ControlKind::TextBox, "Anschlussdaten", r, "", 6800, 2650, 700, 315, 7},
        {ControlKind::CheckBox, "AnschlussdatenCheck", r, "durch- geschweißt", 2100, 3050, 1900,
         315, 2},
        {ControlKind::CheckBox, "AnschlussdatenCheck", r, "durch- geschweißt", 4200, 3050, 1900,
         315, 3},
        {ControlKind::Label, "Anschlusslabel", r, "Nahtmaterial", 120, 3080, 1500, 285, 10},
        {ControlKind::Label, "Anschlusslabel", r, "fy ", 1700, 3080, 400, 285, 11},
        {ControlKind::TextBox, "Anschlussdaten", r, "235", 2300, 3050, 700, 315, 8},
        {ControlKind::Label, "Anschlusslabel", r, "[ N/mm**2 ]", 3100, 3080, 1300, 285, 12},
        {ControlKind::CheckBox, "AnschlussdatenCheck", r, "NahtNw", 120, 3500, 1500, 315, 1},
        {ControlKind::CheckBox, "AnschlussdatenCheck", r, "Gleit", 1700, 3500, 1700, 315, 4},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 5600, 3480, 375, 375, 8},
        // The factor lists show their values with the descriptions, in three rows left of
        // the drawings; the welded variant's frame covers the third.
        {ControlKind::Label, "AnschlussDatenLabel", r, "μ", 120, 4030, 400, 285, 0},
        {ControlKind::DropDownList, "AnschlussCombo1", r, "", 550, 4000, 4000, 315, 0},
        {ControlKind::Label, "AnschlussDatenLabel", r, "γss", 4650, 4030, 500, 285, 1},
        {ControlKind::DropDownList, "AnschlussCombo1", r, "", 5200, 4000, 3300, 315, 1},
        {ControlKind::Label, "AnschlussDatenLabel", r, "Vorlast", 120, 4480, 900, 285, 3},
        {ControlKind::DropDownList, "AnschlussCombo1", r, "", 1050, 4450, 4000, 315, 3},
        {ControlKind::Label, "AnschlussDatenLabel", r, "Güte", 5200, 4480, 700, 285, 2},
        {ControlKind::DropDownList, "AnschlussCombo1", r, "", 5950, 4450, 1200, 315, 2},
        {ControlKind::Label, "AnschlussDatenLabel", r, "Lasteinleit", 120, 4930, 1900, 285, 4},
        {ControlKind::DropDownList, "AnschlussCombo1", r, "", 2050, 4900, 3150, 315, 4},
        // The drawings at their full size, one below the other right of the inputs: the bolt
        // rows or the plan view (x to 94 mm, y to 63 mm), the section (x to 102 mm, y to 67 mm).
        {ControlKind::PictureBox, "Picture3", r, "", 8900, 100, 5400, 3660},
        {ControlKind::PictureBox, "Picture4", r, "", 8900, 3800, 6000, 3900},
        {ControlKind::Label, "AnschlussDatenLabel", r, "Abmessungen [mm]", 120, 7480, 2500, 285, 5},
        {ControlKind::Grid, "Flexgrid", r, "", 120, 7750, 12000, 560, 7},
        // Last, so that it lies over what it covers.
        {ControlKind::BorderlessFrame, "Frame_KTAgeschweißt", r, "", 120, 4850,
         form.geschweißtBreite, form.geschweißtHöhe},
        {ControlKind::Label, "Anschlusslabel0", "Frame_KTAgeschweißt", "Geschweißter Anschluss", 0,
         100, 5000, 285},
    });
    Frame_Anschluss = f.findControl(r);
    Frame_Schraubenreihen = f.findControl("Frame_Schraubenreihen");
    Frame_Schraubenrichtung = f.findControl("Frame_Schraubenrichtung");
    Frame_Mutter = f.findControl("Frame_Mutter");
    Frame_KTAgeschweißt = f.findControl("Frame_KTAgeschweißt");
    // The index is the variant number that variante() returns, starting at 1; 0 stays free to mean
    // that none is chosen.
    for (int i = 1; i <= 4; ++i)
        AnschlussOption1[i] = f.control<QRadioButton>("AnschlussOption1", i);
    for (int i = 0; i < 2; ++i) {
        Schraubenoption[i] = f.control<QRadioButton>("Schraubenoption", i);
        SchraubOption[i] = f.control<QRadioButton>("SchraubOption", i);
        // Directions are numbered 1 for Y and 2 for X, as richtung() returns them, so this array
        // is shifted by one against the other two.
        Schraubenrichtungsoption[i + 1] =
            f.control<QRadioButton>("Schraubenrichtungsoption", i + 1);
    }
    // There is no box 6. Every loop over the boxes has to leave it out, since no control is looked
    // up for it.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8})
        Anschlussdaten[i] = f.control<QLineEdit>("Anschlussdaten", i);
    // The table has no label 6 either, hence the lookup that tolerates a missing control.
    for (int i = 0; i <= 12; ++i) Anschlusslabel[i] = f.controlIfAny<QLabel>("Anschlusslabel", i);
    for (int i = 0; i < 5; ++i) {
        AnschlussdatenCheck[i] = f.control<QCheckBox>("AnschlussdatenCheck", i);
        AnschlussCombo1[i] = f.control<QComboBox>("AnschlussCombo1", i);
    }
    Anschlusscombo = f.control<QComboBox>("Anschlusscombo");
    Anschlusscombo->setPlaceholderText("Datenbank");
    anschlussnahtlabel = f.control<QLabel>("anschlussnahtlabel");
    Verschraubungslabel = f.control<QLabel>("VerschraubungsLabel");
    Flexgrid6 = f.control<platform::Grid>("Flexgrid", 6);
    Flexgrid7 = f.control<platform::Grid>("Flexgrid", 7);
    Flexgrid8 = f.control<platform::Grid>("Flexgrid", 8);
    Picture3 = f.control<platform::PictureBox>("Picture3");
    Picture4 = f.control<platform::PictureBox>("Picture4");
    InfoCommand8 = f.control<QPushButton>("InfoCommand", 8);
    // Box 5 shows the limit for the preload in box 4. It is filled by rechnevorspannung or from a
    // file, not by typing.
    Anschlussdaten[5]->setReadOnly(true);
    // The code sizes these grids to their contents, so scroll bars would just take room from the
    // cells.
    for (platform::Grid* g : {Flexgrid6, Flexgrid7, Flexgrid8}) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Flexgrid6 has a heading row, so its coordinates are in row 1. Flexgrid8 lies directly below
    // it without a heading and keeps its coordinates in row 0. This is why row indices differ
    // between the two throughout the class. In both, column 0 is the row's label and coordinates
    // start at column 1.
    Flexgrid6->setRows(2);
    Flexgrid6->setFixedCols(1);
    Flexgrid8->setRows(1);
    Flexgrid8->setFixedRows(0);
    Flexgrid8->setFixedCols(1);
    Flexgrid7->setRows(2);
    Flexgrid7->setFixedCols(0);
    // The hole grids start hidden, which stands for no coordinates until a count lays them out.
    for (QWidget* w : {static_cast<QWidget*>(Flexgrid6), static_cast<QWidget*>(Flexgrid8),
                       Frame_KTAgeschweißt, Frame_Anschluss})
        w->hide();
    // Hiding does not empty the boxes: seitenwerte still reads the text of box 8, so its preset
    // 235 goes into the check and the file. The m box comes back when Schraubenoption_Click
    // selects two columns.
    if (form.mundmaterialverborgen)
        for (QWidget* w :
             {static_cast<QWidget*>(Anschlussdaten[1]), static_cast<QWidget*>(Anschlusslabel[1]),
              static_cast<QWidget*>(Anschlussdaten[8]), static_cast<QWidget*>(Anschlusslabel[10]),
              static_cast<QWidget*>(Anschlusslabel[11]), static_cast<QWidget*>(Anschlusslabel[12])})
            w->hide();
}

// Connects the controls to the handlers. The lambdas hold this and the project state by reference,
// so both must outlive the controls' events.
void Anschlussseitenbasis::ereignisseverbinden(const Anschlussseitenform& form) {
    platform::Form& f = fenster_;
    Projektzustand& z = zustand_;
    // The "?" of the page.
    f.connectEvents(InfoCommand8, {.click = [] { common::messageausgeben(161); }});
    for (int i = 1; i <= 4; ++i) {
        QRadioButton* option = AnschlussOption1[i];
        f.connectEvents(option, {.click = [this, i] { AnschlussOption1_Click(i); }});
        // A click on the chosen variant clears its inputs again, though the option stays on.
        auto gewählt = std::make_shared<bool>(false);
        // Qt sends pressed before it switches the button and clicked afterwards, so the flag holds
        // the state from before the click. The handler is called here just when the option was
        // already on; switching it on is covered by the connection above. The flag is shared
        // because both lambdas outlive this pass of the loop.
        QObject::connect(option, &QAbstractButton::pressed, option,
                         [option, gewählt] { *gewählt = option->isChecked(); });
        QObject::connect(option, &QAbstractButton::clicked, option, [this, i, gewählt] {
            if (*gewählt) AnschlussOption1_Click(i);
        });
    }
    for (int i = 0; i < 2; ++i) {
        f.connectEvents(Schraubenoption[i], {.click = [this, i] { Schraubenoption_Click(i); }});
        f.connectEvents(SchraubOption[i], {.click = [this, i] { SchraubOption_Click(i); }});
        f.connectEvents(Schraubenrichtungsoption[i + 1],
                        {.click = [this, i] { Schraubenrichtungsoption_Click(i + 1); }});
    }
    // Box 5 is missing here because nothing can be typed into it.
    for (int i : {0, 1, 2, 3, 4, 7, 8}) {
        f.connectEvents(Anschlussdaten[i],
                        {.gotFocus = [this, i] { Anschlussdaten_GotFocus(i); },
                         .lostFocus = [this, i] { Anschlussdaten_LostFocus(i); },
                         .keyPress =
                             [&z](int& taste) {
                                 // Enter is cancelled as a character here and acted on in
                                 // Anschlussdaten_KeyUp. A comma becomes a point before it reaches
                                 // the box, so 2,5 arrives as 2.5 and can be read as a number.
                                 if (taste == 13) taste = 0;
                                 if (taste == ',') taste = '.';
                                 if (!z.noentry) z.change = true;
                             },
                         .keyUp = [this, i](int& taste, int) { Anschlussdaten_KeyUp(i, taste); }});
    }
    const bool ändert = form.listentasteändert;
    // A key pressed in a list must not change its choice. The text is remembered when the list
    // gets the focus and selected again after each key. textsave is shared by all the lists, which
    // works because just one of them has the focus at a time.
    for (int i = 0; i < 5; ++i) {
        QComboBox* liste = AnschlussCombo1[i];
        f.connectEvents(liste, {.click = [this, i] { AnschlussCombo1_Click(i); },
                                .gotFocus = [this, liste] { textsave = st(liste->currentText()); },
                                .keyUp =
                                    [this, liste, &z, ändert](int&, int) {
                                        // Blocked, or putting the old choice back would count as a
                                        // click. If the remembered text is not in the list,
                                        // findText gives -1 and nothing is selected.
                                        const QSignalBlocker still(liste);
                                        liste->setCurrentIndex(liste->findText(qs(textsave)));
                                        // Depends on the form: some pages count a key in a list as
                                        // a change even though the choice is put back.
                                        if (ändert) z.change = true;
                                    }});
        // Boxes ticked by the program while noentry is set do not count as input.
        f.connectEvents(AnschlussdatenCheck[i], {.click = [&z] {
                            if (!z.noentry) z.change = true;
                        }});
    }
    // Works like the factor lists, but remembers the text at each key press instead of on focus,
    // and a key here does not mark the page as changed.
    f.connectEvents(
        Anschlusscombo,
        {.click = [this] { Anschlusscombo_Click(); },
         .keyPress = [this](int&) { textsave = st(Anschlusscombo->currentText()); },
         .keyUp =
             [this](int&, int) {
                 const QSignalBlocker still(Anschlusscombo);
                 Anschlusscombo->setCurrentIndex(Anschlusscombo->findText(qs(textsave)));
             }});
}

// A null pointer or a control that is not on screen is passed over, so callers need not check
// whether the target is shown in the present variant. isVisible is also false when a parent is
// hidden.
void Anschlussseitenbasis::fokus(QWidget* w) {
    if (w && w->isVisible()) w->setFocus();
}

// ------------------------------------------------------------------------------- state

int16_t Anschlussseitenbasis::variante() const {
    // 1 to 4 for A to D, in the order of the option indices, and 0 while none is chosen.
    for (int i = 1; i <= 4; ++i)
        if (AnschlussOption1[i]->isChecked()) return static_cast<int16_t>(i);
    return 0;
}
int16_t Anschlussseitenbasis::richtung() const {
    // A direction exists just for connection type 1; any other type gives 0. Within type 1, Y is
    // assumed unless X is chosen, so the result is 1 even with neither option on.
    if (anschlusstyp() != 1) return 0;
    return Schraubenrichtungsoption[2]->isChecked() ? 2 : 1;
}

bool Anschlussseitenbasis::gewinde() const { return SchraubOption[1]->isChecked(); }
bool Anschlussseitenbasis::zweiSpalten() const { return Schraubenoption[1]->isChecked(); }

// Found by its heading and not by a fixed number, because inserting or removing BLm moves the
// columns behind it. Without such a column the result is -1.
int Anschlussseitenbasis::tcspalte() const {
    for (int c = 0; c < Flexgrid7->Cols(); ++c)
        if (Flexgrid7->TextMatrix(0, c) == "Tc") return c;
    return -1;
}

// Takes a snapshot of the page without changing it. The numbers stay as typed text, so the check
// can still tell an empty or malformed entry from a zero.
project::Anschlussseite Anschlussseitenbasis::seitenwerte() const {
    project::Anschlussseite s;
    s.variante = variante();
    s.gewinde = gewinde();
    s.zweiSpalten = zweiSpalten();
    s.ktanschluss = anschlusstyp();
    s.krantyp = zustand_.krantyp;
    s.v2025 = zustand_.V2025;
    // isHidden asks about the grid itself, not about its parents, so the coordinates are also
    // found while the page frame is not shown. A hidden grid leaves the optional empty; a shown
    // one gives one entry per column after the label.
    if (!Flexgrid6->isHidden()) {
        s.löcher.emplace();
        for (int c = 1; c < Flexgrid6->Cols(); ++c)
            s.löcher->push_back(Flexgrid6->TextMatrix(1, c));
    }
    if (!Flexgrid8->isHidden()) {
        s.löcher2.emplace();
        for (int c = 1; c < Flexgrid8->Cols(); ++c)
            s.löcher2->push_back(Flexgrid8->TextMatrix(0, c));
    }
    // Headings and values are kept in step: entry c of both belongs to the same column, so a
    // dimension can be found by its heading wherever it stands.
    for (int c = 0; c < Flexgrid7->Cols(); ++c) {
        s.köpfe.push_back(Flexgrid7->TextMatrix(0, c));
        s.maße.push_back(Flexgrid7->TextMatrix(1, c));
    }
    // Entry 6 stays as constructed, as there is no such box.
    for (std::size_t i : {0, 1, 2, 3, 4, 5, 7, 8}) s.daten[i] = st(Anschlussdaten[i]->text());
    // Hidden inputs count as not given.
    if (Anschlussdaten[2]->isHidden()) s.daten[2].clear(), s.daten[3].clear();
    // The shown texts are handed over here, while dateigrundinhalt stores the number behind each
    // entry.
    for (std::size_t i = 0; i < 5; ++i) s.listen[i] = st(AnschlussCombo1[i]->currentText());
    s.gurtlabel = st(Anschlusslabel[2]->text());
    s.steglabel = st(Anschlusslabel[3]->text());
    s.materiallabel = st(Anschlusslabel[10]->text());
    return s;
}

// ------------------------------------------------------------------------------- events

void Anschlussseitenbasis::Anschlussdaten_GotFocus(int i) {
    QLineEdit* feld = Anschlussdaten[static_cast<std::size_t>(i)];
    färben(feld, Eingabefarbe::fokus);
    // Just the counts 0 and 1 have a grid. Its row is saved before typing starts, so that
    // anzahlzurück can restore it if the new count is refused.
    if (i <= 1) löchervorher_[static_cast<std::size_t>(i)] = lochreihe(i);
}

// The coordinates that belong to count box i: 0 is n with Flexgrid6, 1 is m with Flexgrid8. A
// hidden grid gives an empty row, which anzahlzurück reads as nothing to restore.
std::vector<std::string> Anschlussseitenbasis::lochreihe(int i) const {
    const platform::Grid* g = i == 0 ? Flexgrid6 : Flexgrid8;
    std::vector<std::string> reihe;
    if (g->isHidden()) return reihe;
    for (int c = 1; c < g->Cols(); ++c) reihe.push_back(g->TextMatrix(i == 0 ? 1 : 0, c));
    return reihe;
}

// Takes a refused count back together with its grid. Needs the row saved when the box got the
// focus.
void Anschlussseitenbasis::anzahlzurück(int i) {
    QLineEdit* feld = Anschlussdaten[static_cast<std::size_t>(i)];
    common::wertzurück(feld);
    platform::Grid* g = i == 0 ? Flexgrid6 : Flexgrid8;
    const std::string eigen = common::eigenerwert(feld);
    const std::vector<std::string>& reihe = löchervorher_[static_cast<std::size_t>(i)];
    // Without a usable earlier count or without saved coordinates there is no grid to rebuild. The
    // m grid is then hidden in either case, the n grid just when no row was saved.
    if (eigen.empty() || core::textzuzahl(eigen) <= 0 || reihe.empty()) {
        if (i == 1 || reihe.empty()) g->hide();
        return;
    }
    // Sized by the saved row and not by the box: three saved coordinates give three columns beside
    // the label. The layout has to come before the loop below, which writes into these columns.
    if (i == 0)
        setzeschraubentabelle(static_cast<int>(reihe.size()));
    else
        setzeschraubentabelle2(static_cast<int>(reihe.size()));
    for (std::size_t c = 0; c < reihe.size(); ++c)
        g->setTextMatrix(i == 0 ? 1 : 0, static_cast<int>(c) + 1, reihe[c]);
}

// Judges m without regard to n. Whether it is whole is decided from the text in the box, not from
// the number passed in; after that, above 0 means at least 1.
int16_t Anschlussseitenbasis::mmeldung(float m) const {
    if (!common::prüfeganzzahl(st(Anschlussdaten[1]->text()))) return 2;
    return m > 0 ? 0 : 12;
}

// n is read from its box at each call, so an m that was accepted becomes too large as soon as n is
// lowered.
bool Anschlussseitenbasis::mübern(float m) const {
    return m > common::textzuzahl(Anschlussdaten[0]->text());
}

// True when m would be a valid count by itself and fails just against n. With n = 5 and m = 4
// entered and n then lowered to 3, m = 4 is such a case; m = 0 is not, because mmeldung already
// refuses it. An empty box, or text that differs from the value recorded for the box, is also
// false.
bool Anschlussseitenbasis::nurpaarabgewiesen() const {
    QLineEdit* m = Anschlussdaten[1];
    const std::string text = st(m->text());
    if (text.empty() || text != common::eigenerwert(m)) return false;
    const float v = common::textzuzahl(m->text());
    return mmeldung(v) == 0 && mübern(v);
}

// The boxes for the flange, web and web-connection welds. They are checked on leaving, where the
// others are held while typing.
bool Anschlussseitenbasis::nahtfeld(int i) { return i == 2 || i == 3 || i == 7; }

// 0 accepts the size. The limit itself is excluded: a size equal to mindestnaht is refused, with
// the message number that the form's rules provide.
int16_t Anschlussseitenbasis::nahtmeldung(int i, float a) const {
    // The web-connection weld may be 0: there is none.
    if (i == 7 && a == 0) return 0;
    return a > mindestnaht ? 0 : regeln_.nahtmeldung;
}

// Runs after each key in a box. It refuses wrong text at once, lays out the grid for a count and
// moves on with Enter. change is set first, so the page also counts as changed when the key ends
// in a refusal.
void Anschlussseitenbasis::Anschlussdaten_KeyUp(int i, int k) {
    zustand_.change = true;
    QLineEdit* feld = Anschlussdaten[static_cast<std::size_t>(i)];
    const std::string text = st(feld->text());
    // An emptied m takes its grid with it, so that no coordinates outlive their count.
    if (i == 1 && text.empty()) Flexgrid8->hide();
    // Backspace and Delete end here, so that a number can be taken apart and retyped without a
    // message for each intermediate state.
    if (k == 8 || k == 46) return;
    const float v = core::textzuzahl(text);
    const auto meldung = [](int16_t n) { common::messageausgeben(n); };
    // A refused count takes back its grid and the coordinates it held when it was entered.
    const auto zurück = [&](int16_t n) {
        if (i <= 1)
            anzahlzurück(i);
        else
            common::wertzurück(feld);
        meldung(n);
        fokus(feld);
    };
    // From here on the text is known to be a number, so v can be used.
    if (!common::prüfezahl(text)) return zurück(2);
    if (i == 0) {
        // The decision also depends on Enter and on the number of bolt columns. Message 67 empties
        // the box, message 2 restores the earlier count with its grid, and nichts leaves the
        // layout to a later key or to the leaving of the box.
        switch (paarzahltaste(text, k == 13, zweiSpalten())) {
            case Paarzahlfolge::meldung2:
                return zurück(2);
            case Paarzahlfolge::meldung67:
                feld->clear();
                meldung(67);
                fokus(feld);
                return;
            case Paarzahlfolge::auslegen:
                setzeschraubentabelle(static_cast<int>(v));
                break;
            case Paarzahlfolge::nichts:
                break;
        }
    } else if (i == 1 && !text.empty()) {
        const float n = common::textzuzahl(Anschlussdaten[0]->text());
        // m is a part of n and its grid takes its position and column widths from the n grid, so n
        // has to be entered first. The typed m is dropped and the focus goes to the n box.
        if (n == 0) {
            färben(feld, Eingabefarbe::weiß);
            feld->clear();
            Flexgrid8->hide();
            fokus(Anschlussdaten[0]);
            return;
        }
        // Its limits are checked when it is left; meanwhile only an m they take lays out its
        // grid.
        if (eingaben_.meldung(feld, v) == 0) setzeschraubentabelle2(static_cast<int>(v));
        // m is finished here: the test for positive values below must not give it a second message
        // while it is being typed.
        return;
    }
    // A weld size is held to its lower limit when the box is left, so that 0.9 can be typed
    // through its 0.
    if (!nahtfeld(i) && v <= 0 && !text.empty()) {
        common::wertzurück(feld);
        meldung(12);
        return;
    }
    if (k == 13) {
        // Enter leads from n to the preload 4, then through the welds 2, 3 and 7, where the chain
        // ends. -1 means that the focus stays. fokus also leaves it there if the next box is
        // hidden.
        static const std::array<int, 9> weiter = {4, -1, 3, 7, 2, -1, -1, -1, -1};
        const int nächstes = weiter[static_cast<std::size_t>(i)];
        if (nächstes >= 0) fokus(Anschlussdaten[static_cast<std::size_t>(nächstes)]);
    }
}

// The last check of a count or weld size. The white background is set before the checks, so a
// refusal can still colour the box afterwards.
void Anschlussseitenbasis::Anschlussdaten_LostFocus(int i) {
    QLineEdit* feld = Anschlussdaten[static_cast<std::size_t>(i)];
    färben(feld, Eingabefarbe::weiß);
    // Leaving holds the counts and the weld sizes; the other boxes are held as typed.
    if (i > 1 && !nahtfeld(i)) return;
    // An m of its own above an n lowered since is the pair's fault: either box may mend it, so
    // m is left without a message, and Accept refuses the pair.
    if (i == 1 && nurpaarabgewiesen()) return;
    // A refusal gives the box its focus back, which takes its grid anew as it stands.
    const std::vector<std::string> reihe =
        i <= 1 ? löchervorher_[static_cast<std::size_t>(i)] : std::vector<std::string>{};
    if (!eingaben_.verlassen(feld)) {
        // A refused count takes back its grid as well.
        if (i <= 1) {
            // Put back before the call, because anzahlzurück reads the saved row from this member
            // and not from the local copy.
            löchervorher_[static_cast<std::size_t>(i)] = reihe;
            anzahlzurück(i);
        }
        return;
    }
    // Lays out a count that the key handler had not laid out yet. An empty box is left out because
    // the layout divides by the count.
    if (i == 0 && !feld->text().isEmpty())
        setzeschraubentabelle(static_cast<int>(common::textzuzahl(feld->text())));
}

// Entries 2 and 3, the strength class and the kind of preloading, go into the preload limit, so
// box 5 is recalculated for them. The other lists just mark the page as changed.
void Anschlussseitenbasis::AnschlussCombo1_Click(int i) {
    if (zustand_.noentry) return;
    zustand_.change = true;
    if (i == 2 || i == 3) rechnevorspannung();
}

void Anschlussseitenbasis::Anschlusscombo_Click() {
    // No entry is selected, so there is no record to read.
    if (Anschlusscombo->currentIndex() < 0) return;
    anschlussdatenlesen(1);
    // Set after reading, so that the loaded record counts as input still to be accepted, whatever
    // the reading did to the flag.
    zustand_.change = true;
}

// ------------------------------------------------------------------------------- grids

void Anschlussseitenbasis::setzeschraubentabelle(int n) {
    // Lays out and shows the grid for n coordinates; n must be at least 1, since the width is
    // divided by it. With the table's positions the grid starts at 2420. Beside a sketch at 8900
    // it may reach 8700: four columns need 5600 and end at 8020, which fits. Five need 7000 and
    // would end at 9420, so the width is cut to 8650 - 2420 = 6230.
    platform::Control g(Flexgrid6);
    g.setLeft(rechts(Anschlusslabel[8]) + 200);
    int breite = 1400 * n;
    const int skizze = steuer(Picture3).left();
    const int ende = lochgitterbisskizze_ ? skizze - 200 : steuer(Frame_Anschluss).width() - 250;
    const int rand = lochgitterbisskizze_ ? skizze - 250 : ende;
    if (g.left() + breite > ende) breite = rand - g.left();
    Flexgrid6->setCols(n + 1);
    Flexgrid6->setTextMatrix(1, 0, "n");
    // What the label column leaves over is shared evenly, so columns get narrower instead of
    // running into the sketch or out of the frame.
    const double w = double(breite - Flexgrid6->ColWidth(0)) / n;
    for (int i = 1; i <= n; ++i) {
        Flexgrid6->setTextMatrix(0, i, std::to_string(i) + "    ");
        Flexgrid6->setColWidth(i, static_cast<int>(std::lround(w)));
    }
    Flexgrid6->setRowHeight(0, 250);
    g.setWidth(breite);
    g.setHeight(Flexgrid6->RowHeight(0) + Flexgrid6->RowHeight(1));
    // Showing the grid is what makes its coordinates count in seitenwerte.
    Flexgrid6->show();
}

// Recalculates the limit in box 5 from the bolt dimension on the page, the two list texts and the
// edition flag V2025. If no value results, the box keeps what it showed.
void Anschlussseitenbasis::rechnevorspannung() {
    const project::Anschlussseite s = seitenwerte();
    const project::Schraubeneingaben e = project::schraubeneingaben(s);
    if (const auto fv =
            project::rechnevorspannung(e.maße.d, st(AnschlussCombo1[2]->currentText()),
                                       st(AnschlussCombo1[3]->currentText()), zustand_.V2025))
        Anschlussdaten[5]->setText(qs(core::numberTextSingle(*fv)));
}

// Collects what the page has to store. The caller decides with löcher2 whether the second row of
// holes goes along; even then it is stored just if its grid is shown.
project::KtAnschluss Anschlussseitenbasis::dateigrundinhalt(bool löcher2) const {
    const project::Anschlussseite s = seitenwerte();
    project::KtAnschluss a;
    a.satz.bearbeiter = zustand_.bearbeiter;
    a.satz.datum = heute();
    a.satz.code.variante = variante();
    a.satz.code.richtung = richtung();
    // The thread option keeps its state when the variant changes, so it is stored just for
    // variants 1 and 2.
    a.satz.code.gewinde = gewinde() && (a.satz.code.variante == 1 || a.satz.code.variante == 2);
    a.satz.löcher = s.löcher.value_or(std::vector<std::string>{});
    if (löcher2 && s.löcher2) a.satz.löcher2 = *s.löcher2;
    a.satz.nureineSpalte = AnschlussdatenCheck[0]->isChecked() ? 1 : 0;
    a.satz.maße = s.maße;
    // The number behind each list entry is stored, not its text, so the record does not depend on
    // the language of the lists. A list without a choice has no data and gives 0.
    for (std::size_t i = 0; i < 5; ++i)
        a.listen[i] = static_cast<int16_t>(AnschlussCombo1[i]->currentData().toInt());
    a.gurtnaht = s.daten[2];
    a.stegnaht = s.daten[3];
    a.gurtdurch = AnschlussdatenCheck[2]->isChecked() ? 1 : 0;
    a.stegdurch = AnschlussdatenCheck[3]->isChecked() ? 1 : 0;
    a.vorspannung = core::textzuzahl(s.daten[4]);
    a.nahtnw = AnschlussdatenCheck[1]->isChecked() ? 1 : 0;
    a.gleit = AnschlussdatenCheck[4]->isChecked() ? 1 : 0;
    a.steganschluss = s.daten[7];
    a.nahtmaterial = s.daten[8];
    // A welded connection has no bolts to calculate. For the others a failed calculation leaves
    // a.werte as constructed, and the record is still returned.
    if (a.satz.code.variante != 4) {
        const auto werte = project::rechneschraubenwerte(project::schraubeneingaben(s));
        if (werte.ok()) a.werte = werte.werte;
    }
    return a;
}

// Shows the editor and date as far as the record could be read. True means that the reading also
// got past the code, so the caller can go on to the variant; false can still mean that the head
// was filled.
bool Anschlussseitenbasis::kopffüllen(const project::Anschlusslesung& l, bool datenbanksatz) {
    using database::Lesestand;
    if (l.satzstand < Lesestand::kopf) return false;
    const database::Anschlusssatz& satz = l.datei.satz;
    // A record taken from the database becomes new work: it gets the present editor and today's
    // date in place of its own.
    projektfenster_.namebearbeiter->setText(
        qs(datenbanksatz ? zustand_.bearbeiter : common::kommazurück(satz.bearbeiter)));
    projektfenster_.Datum->setText(qs(common::datumanzeige(datenbanksatz ? heute() : satz.datum)));
    return l.satzstand >= Lesestand::code;
}

void Anschlussseitenbasis::nähtefüllen(const project::KtAnschluss& a) {
    Anschlussdaten[2]->setText(qs(a.gurtnaht));
    AnschlussdatenCheck[2]->setChecked(a.gurtdurch != 0);
    Anschlussdaten[3]->setText(qs(a.stegnaht));
    AnschlussdatenCheck[3]->setChecked(a.stegdurch != 0);
}

// Fills the page stage by stage and stops where the reading stopped. If it ended with the welds,
// boxes 2 and 3 are filled, 4 and 5 stay as they were and the result is false. The order of the
// stages in Anschlussstand has to match the order of these tests. True means that the flags were
// read as well.
bool Anschlussseitenbasis::nahtundvorspannungfüllen(const project::Anschlusslesung& l) {
    if (l.stand < Anschlussstand::nähte) return false;
    nähtefüllen(l.datei);
    if (l.stand < Anschlussstand::vorspannung) return false;
    Anschlussdaten[4]->setText(qs(l.vorspannungtext));
    if (l.stand < Anschlussstand::werte) return false;
    Anschlussdaten[5]->setText(qs(l.FVmaxtext));
    return l.stand >= Anschlussstand::flags;
}

// The n row has to come first, because the m grid is placed and sized from the finished n grid. An
// empty row leaves its grid as it is. Box 0 gets its count here; the m box is not written.
void Anschlussseitenbasis::löcherfüllen(const project::KtAnschluss& a) {
    const std::vector<std::string>& löcher = a.satz.löcher;
    const std::vector<std::string>& löcher2 = a.satz.löcher2;
    const int n = static_cast<int>(löcher.size());
    const int m = static_cast<int>(löcher2.size());
    if (n > 0) {
        Anschlussdaten[0]->setText(QString::number(n));
        setzeschraubentabelle(n);
        for (int c = 0; c < n; ++c)
            Flexgrid6->setTextMatrix(1, c + 1, löcher[static_cast<std::size_t>(c)]);
    }
    if (m > 0) {
        setzeschraubentabelle2(m);
        for (int c = 0; c < m; ++c)
            Flexgrid8->setTextMatrix(0, c + 1, löcher2[static_cast<std::size_t>(c)]);
    }
}

// Puts the m grid directly below the n grid with equal column widths, so that coordinates with the
// same number stand one below the other. Flexgrid6 must already be laid out.
void Anschlussseitenbasis::setzeschraubentabelle2(int m) {
    platform::Control g6(Flexgrid6), g8(Flexgrid8);
    g8.setTop(g6.top() + g6.height());
    g8.setLeft(g6.left());
    Flexgrid8->setCols(m + 1);
    Flexgrid8->setTextMatrix(0, 0, "m");
    // Bounded by both grids, since an m above n may have more columns than there are widths to
    // copy.
    for (int c = 0; c <= m && c < Flexgrid6->Cols(); ++c)
        Flexgrid8->setColWidth(c, Flexgrid6->ColWidth(c));
    // The n grid's width less the columns that m lacks: n = 5 and m = 3 give 6 and 4 columns, so
    // two coordinate widths are taken off. For m above n the difference is negative and the grid
    // becomes wider.
    g8.setWidth(g6.width() - Flexgrid6->ColWidth(1) * (Flexgrid6->Cols() - Flexgrid8->Cols()));
    g8.setHeight(Flexgrid8->RowHeight(0));
    Flexgrid8->show();
}

// Gives the dimension grid one column per heading, each of standard width. The values in row 1 are
// not touched.
void Anschlussseitenbasis::maßkopfsetzen(const std::vector<std::string>& köpfe) {
    Flexgrid7->setCols(static_cast<int>(köpfe.size()));
    for (int c = 0; c < Flexgrid7->Cols(); ++c) {
        Flexgrid7->setTextMatrix(0, c, köpfe[static_cast<std::size_t>(c)]);
        Flexgrid7->setColWidth(c, spaltenbreite);
    }
    // Passes on the difference to the present width: 12 columns need 12 * 1150 + 40 = 13840, which
    // is 1840 more than the 12000 from the table.
    maßgitterverbreitern(Flexgrid7->Cols() * spaltenbreite + 40 - steuer(Flexgrid7).width());
}

// Switches between one bolt column (0) and two (1). With two, the m box and a dimension column BLm
// in second place appear; with one, both go again. The other dimensions keep their values and move
// with their headings.
void Anschlussseitenbasis::Schraubenoption_Click(int i) {
    if (zustand_.noentry) return;
    zustand_.change = true;
    Anschlusslabel[1]->setVisible(i == 1);
    Anschlussdaten[1]->setVisible(i == 1);
    const bool hatBLm = Flexgrid7->Cols() > 1 && Flexgrid7->TextMatrix(0, 1) == "BLm";
    // Read before any column is moved. When BLm is removed, this is its own width, which the loop
    // below overwrites.
    const int breite = blmstandardbreite_ ? spaltenbreite : Flexgrid7->ColWidth(1);
    const auto verbreitern = [this](int twips) {
        // With the standard width the page frame widens along with the grid; otherwise just the
        // grid changes.
        if (blmstandardbreite_) return maßgitterverbreitern(twips);
        platform::Control g(Flexgrid7);
        g.setWidth(g.width() + twips);
    };
    if (i == 1) {
        // Inserted once: a second "BLm" would shift every dimension.
        if (hatBLm) return;
        const int alt = Flexgrid7->Cols();
        Flexgrid7->setCols(alt + 1);
        verbreitern(breite);
        // Goes from right to left so that no column is overwritten before it has been copied.
        // Headings A, B, C become A, BLm, B, C: column 3 takes C, then column 2 takes B, and
        // column 1 is free.
        for (int c = alt; c >= 2; --c) {
            Flexgrid7->setTextMatrix(0, c, Flexgrid7->TextMatrix(0, c - 1));
            Flexgrid7->setTextMatrix(1, c, Flexgrid7->TextMatrix(1, c - 1));
            Flexgrid7->setColWidth(c, Flexgrid7->ColWidth(c - 1));
        }
        Flexgrid7->setTextMatrix(0, 1, "BLm");
        Flexgrid7->setTextMatrix(1, 1, "");
        Flexgrid7->setColWidth(1, breite);
        return;
    }
    // With one column there is no second count. The hidden grid makes seitenwerte report no second
    // row of holes.
    Anschlussdaten[1]->clear();
    Flexgrid8->hide();
    if (!hatBLm) return;
    // Closing the gap goes from left to right, again so that each column is read before it is
    // overwritten. The last one is then a duplicate and is cut off below.
    for (int c = 1; c + 1 < Flexgrid7->Cols(); ++c) {
        Flexgrid7->setTextMatrix(0, c, Flexgrid7->TextMatrix(0, c + 1));
        Flexgrid7->setTextMatrix(1, c, Flexgrid7->TextMatrix(1, c + 1));
        Flexgrid7->setColWidth(c, Flexgrid7->ColWidth(c + 1));
    }
    verbreitern(-breite);
    Flexgrid7->setCols(Flexgrid7->Cols() - 1);
}

// Writes the coordinates back to where seitenwerte read them, entry 0 to column 1. The grids are
// not resized, so s must come from the page as it stands. A row that was not given leaves its grid
// alone.
void Anschlussseitenbasis::löcherzeigen(const project::Anschlussseite& s) {
    if (s.löcher)
        for (std::size_t i = 0; i < s.löcher->size(); ++i)
            Flexgrid6->setTextMatrix(1, static_cast<int>(i) + 1, (*s.löcher)[i]);
    if (s.löcher2)
        for (std::size_t i = 0; i < s.löcher2->size(); ++i)
            Flexgrid8->setTextMatrix(0, static_cast<int>(i) + 1, (*s.löcher2)[i]);
}

// Twelve and more columns of the standard width run beyond the frame's table width.
void Anschlussseitenbasis::maßgitterverbreitern(int twips) {
    platform::Control g(Flexgrid7);
    g.setWidth(g.width() + twips);
    // The left margin is added to the right edge, so the frame keeps the same margin on both
    // sides. A negative change narrows the grid, while the frame keeps its width.
    rahmenverbreitern(rechts(Flexgrid7) + g.left());
}

void Anschlussseitenbasis::rahmenverbreitern(int breite) {
    platform::Control rahmen(Frame_Anschluss);
    // The frame just grows. Shrinking it for the grid could cut off the drawings, which lie
    // further right than a short table.
    if (rahmen.width() >= breite) return;
    rahmen.setWidth(breite);
    // A shown window widens to what it holds.
    fenster_.setFormSize(fenster_.formWidth(), fenster_.formHeight());
}

// Makes room for the section drawing. With the table's values its right edge is 8900 + 6000 =
// 14900.
void Anschlussseitenbasis::bilderplatzieren() { rahmenverbreitern(rechts(Picture4)); }

void Anschlussseitenbasis::tcverbergen(bool verbergen) {
    const int tc = tcspalte();
    // Without a Tc column there is nothing to hide; the first column is left alone as well.
    if (tc < 1) return;
    // A width of 0 is the mark for hidden. Testing it keeps repeated calls from taking the width
    // off twice or adding it twice.
    if (verbergen && Flexgrid7->ColWidth(tc) > 0) {
        maßgitterverbreitern(-spaltenbreite);
        Flexgrid7->setColWidth(tc, 0);
        // The hidden column still goes into seitenwerte, so it gets a 0 in place of a value that
        // the user can no longer see.
        Flexgrid7->setTextMatrix(1, tc, "0");
    } else if (!verbergen && Flexgrid7->ColWidth(tc) == 0) {
        maßgitterverbreitern(spaltenbreite);
        Flexgrid7->setColWidth(tc, spaltenbreite);
    }
}

// ------------------------------------------------------------------------------- entry

void Anschlussseitenbasis::listenfüllen() {
    if (listengefüllt_) return;
    // Set before reading, so the file is tried once: a second run would append each entry again,
    // and a file that cannot be read is not tried at every call.
    listengefüllt_ = true;
    const auto einträge =
        core::combodateilesen(zustand_.pathtext / ("Combo." + zustand_.oberflächensprache));
    if (einträge)
        for (const core::Comboeintrag& e : *einträge) {
            // Lists 5 to 9 of the file belong to this page and become AnschlussCombo1[0] to [4]:
            // list 7, for example, fills the strength class at index 2. Other lists are skipped,
            // which also keeps the index in range.
            if (e.liste < 5 || e.liste > 9) continue;
            QComboBox* liste = AnschlussCombo1[static_cast<std::size_t>(e.liste - 5)];
            const QSignalBlocker still(liste);
            liste->addItem(qs(e.text), e.nummer);
        }
    // Qt selects the first entry added to an empty list. This takes the selection away again, so
    // that a factor counts as chosen just when the user picks it.
    for (QComboBox* liste : AnschlussCombo1) {
        const QSignalBlocker still(liste);
        liste->setCurrentIndex(-1);
    }
}

void Anschlussseitenbasis::beschriftungenplatzieren() {
    // Fits a label to its present text and sets the box behind it, so that captions of different
    // lengths neither overlap the boxes nor leave gaps.
    const auto nach = [](QLabel* label, QWidget* feld) {
        label->adjustSize();
        steuer(feld).setLeft(rechts(label) + 200);
    };
    nach(Anschlusslabel[0], Anschlussdaten[0]);
    nach(Anschlusslabel[1], Anschlussdaten[1]);
    nach(Anschlusslabel[4], Anschlussdaten[4]);
    // Here the boxes stay and the labels move: each ends 200 before its box, so the weld boxes
    // keep their places.
    for (int i : {2, 3}) {
        Anschlusslabel[i]->adjustSize();
        steuer(Anschlusslabel[i])
            .setLeft(steuer(Anschlussdaten[i]).left() - 200 - steuer(Anschlusslabel[i]).width());
    }
    // Must follow the placing of box 4 above: the sign goes behind that box, and box 5 behind the
    // sign.
    steuer(Anschlusslabel[5]).setLeft(rechts(Anschlussdaten[4]) + 400);
    steuer(Anschlussdaten[5]).setLeft(rechts(Anschlusslabel[5]) + 200);
}

}  // namespace torvel::project
