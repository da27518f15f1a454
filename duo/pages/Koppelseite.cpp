/*
 * Edits a coupling member that is either a bar or a plate, chosen by two option buttons. The
 * choice rebuilds a one-row grid with four or three columns, and loading, checking and saving all
 * rely on that column order. Choosing a kind empties the grid, so cells may be filled only
 * afterwards. Reading and writing the file itself is left to the base class.
 */
#include "duo/pages/Koppelseite.h"

#include <QLabel>
#include <QRadioButton>
#include <array>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "duo/compute/stabquerschnitt/Stabquerschnitt.h"
#include "duo/report/Stabskizzen.h"
#include "platform/Control.h"
#include "platform/Drawing.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/pages/Zelleneditor.h"

namespace torvel::duo {

using platform::ControlKind;

Koppelseite::Koppelseite(ZProjekt& f) : Stabseite(f, 55, Stabdateiart::Koppel, "Koppel") {
    f.addControls({
        {ControlKind::BorderlessFrame, "Frame_Koppeldaten", "", "", 120, 840, 12100, 4500},
        {ControlKind::OptionButton, "KoppelOption1", "Frame_Koppeldaten", "Koppelstange", 240, 240,
         2600, 315, 0},
        {ControlKind::OptionButton, "KoppelOption1", "Frame_Koppeldaten", "Koppelblech", 3000, 240,
         2600, 315, 1},
        {ControlKind::Label, "Label5", "Frame_Koppeldaten", "Längen (mm)", 240, 840, 3000, 285, 0},
        {ControlKind::Grid, "Flexgrid", "Frame_Koppeldaten", "", 240, 1140, 6010, 540, 2},
        {ControlKind::PictureBox, "prinzip2", "Frame_Koppeldaten", "", 240, 1900, 7485, 2610},
    });
    // The same frame is handed to the base class through rahmen_.
    rahmen_ = Frame_Koppeldaten = f.findControl("Frame_Koppeldaten");
    Frame_Koppeldaten->hide();
    for (int16_t i : {0, 1}) {
        KoppelOption1[i] = f.control<QRadioButton>("KoppelOption1", i);
        f.connectEvents(KoppelOption1[i], {.click = [this, i] { KoppelOption1_Click(i); }});
    }
    // Label, grid and sketch stay hidden until a kind is chosen, since the columns depend on it.
    Label5_0 = f.control<QLabel>("Label5", 0);
    Label5_0->hide();
    Flexgrid2 = f.control<platform::Grid>("Flexgrid", 2);
    Flexgrid2->setRows(2);
    // One data row: the grid shows it whole, without scroll bars, and a cell taken up never
    // scrolls the first column out of view.
    Flexgrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flexgrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flexgrid2->setAutoScroll(false);
    // Without fixed columns the first one, LS, can be edited too; row 0 holds the headings and row
    // 1 the values.
    Flexgrid2->setFixedCols(0);
    Flexgrid2->hide();
    prinzip2 = f.control<platform::PictureBox>("prinzip2");
    prinzip2->hide();
    // Every cell takes numbers only.
    editor_.gitteranmelden(Flexgrid2, 2, {.zahlenab = 0});
}

// Returns 1 for the plate, 0 for the bar and -1 while neither is chosen; prüfen and speichern
// refuse on -1.
int16_t Koppelseite::art() const {
    if (KoppelOption1[1]->isChecked()) return 1;
    return KoppelOption1[0]->isChecked() ? 0 : -1;
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is lifted
// for the moment of the change.
void Koppelseite::artlöschen() {
    for (QRadioButton* option : KoppelOption1) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    Flexgrid2->hide();
    Label5_0->hide();
    prinzip2->hide();
}

// The output target must be set before clearing and drawing, or these would hit the previous one.
// Values typed for the other kind are lost.
void Koppelseite::KoppelOption1_Click(int16_t index) {
    f_.picturename = prinzip2;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();
    zeichnekoppel(index);
    Flexgrid2->Clear();
    prinzip2->show();
    Label5_0->show();
    const bool blech = index == 1;
    Flexgrid2->setFormatString(blech ? "LS|BP|TP" : "LS|t|H|B");
    for (int spalte = 0; spalte < Flexgrid2->Cols(); ++spalte) Flexgrid2->setColWidth(spalte, 1500);
    // Three columns of 1500 plus 10 make 4510, four make 6010.
    platform::Control(Flexgrid2).setWidth(blech ? 4510 : 6010);
    Flexgrid2->show();
}

void Koppelseite::starten() {
    kopfsetzen();
    // With the error code the test does not throw; a path that cannot be examined counts as no
    // file, and the present choice stays.
    std::error_code fehler;
    if (std::filesystem::exists(datei(), fehler)) {
        // A file of neither kind selects none: its items would not stand where they belong.
        artlöschen();
        if (const std::optional<Stabdatei> inhalt = dateiladen()) {
            // Selecting the kind runs its choice.
            KoppelOption1[inhalt->art]->setChecked(true);
            // Filled after the selection, whose handler clears the grid. Because artlöschen has
            // unchecked both buttons, the selection is a real change even when the same kind is
            // loaded again.
            const int zellen = inhalt->art == 1 ? 3 : 4;
            for (int spalte = 0; spalte < zellen; ++spalte)
                Flexgrid2->setTextMatrix(1, spalte, inhalt->feld[static_cast<std::size_t>(spalte)]);
        }
    }
    rahmenzeigen();
}

bool Koppelseite::prüfen() {
    if (art() < 0) {
        common::messageausgeben(21);
        return false;
    }
    // zellenprüfen fills this from the columns; index 0 is LS, which the box check does not need.
    std::array<float, 4> wert{};
    if (!zellenprüfen(2, art() == 1 ? 3 : 4, wert)) return false;
    // A bar is a box of one wall thickness t.
    return art() == 1 || kastenprüfen(2, wert[1], wert[1], wert[2], wert[3]);
}

// Takes the cells as they stand, without calling prüfen.
bool Koppelseite::speichern() {
    if (art() < 0) return false;
    Stabdatei inhalt = neuedatei();
    inhalt.art = art();
    const auto zahl = [&](int spalte) {
        return double{core::textzuzahl(Flexgrid2->TextMatrix(1, spalte))};
    };
    // A plate has only three cells, so the fourth field is written as "0" to keep the record at
    // four.
    if (inhalt.art == 1) {
        for (int spalte = 0; spalte < 3; ++spalte)
            inhalt.feld[static_cast<std::size_t>(spalte)] = Flexgrid2->TextMatrix(1, spalte);
            // GCC 12's string code warns of an overlap here that cannot happen (-Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        inhalt.feld[3] = "0";
#pragma GCC diagnostic pop
        inhalt.werte = blechquerschnitt(zahl(1), zahl(2));
    } else {
        for (int spalte = 0; spalte < 4; ++spalte)
            inhalt.feld[static_cast<std::size_t>(spalte)] = Flexgrid2->TextMatrix(1, spalte);
        // A box whose section values cannot be formed ends here, before anything is written.
        const auto werte = kastenquerschnitt(zahl(1), zahl(1), zahl(2), zahl(3));
        if (!werte) return false;
        inhalt.werte = *werte;
    }
    return schreiben(inhalt);
}

}  // namespace torvel::duo
