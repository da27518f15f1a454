#pragma once
// The grid cell editor of a project program's main window. The events and moves are the same
// in both programs; each program registers its grids with the check of a typed text and what a
// mouse press, Enter and leaving the box add for that grid.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/Fenster.h"
#include "common/Zelleneditor.h"

namespace torvel::project {

struct Projektzustand;

// The mass grids of the crane-data page: rows 1 to 9, column 0 the row labels.
inline bool massengitter(int index) { return index == 0 || index == 1; }

// Which grid the editor works on, the frame it places the box by and the text kept.
struct Zellenlage {
    int16_t flexindex = 0;
    QWidget* rufframe = nullptr;
    // The field put first in the tab order, ahead of the box and its grid, when a grid is opened.
    QWidget* erstesfeld = nullptr;
    // textsave: the cell's text when the box was laid over it.
    common::Eingabefenster eingabe;
};

class Zelleneditor : public Zellenlage, public common::Zelleneditor {
  public:
    struct Gitterregeln {
        // The first column of numbers only (none: any text), each key in such a cell checked by
        // the one number rule with the grid's limits: a refused text gets its message and
        // the cell's own value back.
        std::optional<int> zahlenab;
        // The limits of a number cell: 0 for a value it takes, else the message refusing it.
        std::function<int16_t(int spalte, float wert)> grenzen;
        // A typed text that is not empty, taken into its cell.
        std::function<void(int spalte, const std::string& text)> angenommen;
        // Mouse press on the grid, after the common part.
        std::function<void()> mausdruck;
        // Key up of Enter, after the move.
        std::function<void()> nachEnter;
        // The box is left; cancel keeps the focus in it.
        std::function<void(bool& cancel)> verlassen;
    };

    // Creates textfeld as a control of the window, hidden.
    Zelleneditor(platform::Form& fenster, Projektzustand& z);

    void gitteranmelden(platform::Grid* gitter, int index, Gitterregeln regeln = {});

    void flexzelleweiter();

    void Flexgrid_MouseDown(int index) override;
    void Flexgrid_Click(int index) override;
    void Flexgrid_GotFocus(int index) override;
    void textfeld_KeyDown(int& keyCode) override;
    void textfeld_KeyPress(int& keyAscii) override;
    void textfeld_Change() override;

  private:
    const Gitterregeln& regeln() const;
    void zelleschreiben(const std::string& text) override;
    bool bleibtbeimscrollen(const platform::Grid& g) const override;
    void nachEnter() override;
    void verlassen(bool& cancel) override;
    // The column one step to the left or right, stepping over one hidden column.
    int nachbarspalte(const platform::Grid& g, int spalte, int schritt) const;

    Projektzustand& projekt_;
    std::map<int, Gitterregeln> regeln_;
};

}  // namespace torvel::project
