#pragma once
// The grid cell editor of a project program's main window: one text box, textfeld, laid over
// the current cell of a grid, writing every accepted text into the cell at once and moving on
// by Enter, Tab and the arrow keys. The events and moves are the same in both programs; each
// program registers its grids with the check of a typed text and what a mouse press, Enter
// and leaving the box add for that grid.
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/Fenster.h"

class QLineEdit;
class QWidget;

namespace torvel::platform {
class Form;
class Grid;
}  // namespace torvel::platform

namespace torvel::project {

struct Projektzustand;

// The mass grids of the crane-data page: rows 1 to 9, column 0 the row labels.
inline bool massengitter(int index) { return index == 0 || index == 1; }

class Zelleneditor : public QObject {
    Q_OBJECT
  public:
    struct Gitterregeln {
        // The first column of numbers only (none: any text), each key in such a cell checked by
        // the one number rule with the grid's limits: a refused text gets its message and
        // textsave back.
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

    QLineEdit* textfeld() const { return textfeld_; }
    platform::Grid* gitter(int index) const;

    // Which grid is edited, and the frame of the page shown (its offset places the box).
    int16_t flexindex = 0;
    QWidget* rufframe = nullptr;
    // The field put first in the tab order, ahead of the box and its grid, when a grid is opened.
    QWidget* erstesfeld = nullptr;
    // textsave: the cell's text when the box was laid over it.
    common::Eingabefenster eingabe;

    // Lays the box over the current cell of the grid flexindex.
    void platzieren();
    void flexzelleweiter();

    void Flexgrid_MouseDown(int index);
    void Flexgrid_Click(int index);
    void Flexgrid_GotFocus(int index);
    void Flexgrid_Scroll(int index);
    void textfeld_GotFocus();
    void textfeld_KeyDown(int& keyCode);
    void textfeld_KeyPress(int& keyAscii);
    void textfeld_Change();
    void textfeld_KeyUp(int keyCode);
    void textfeld_Validate(bool& cancel);
    void textfeld_LostFocus();

  private:
    platform::Grid* aktuell() const { return gitter(flexindex); }
    const Gitterregeln& regeln() const;
    void zelleschreiben(const std::string& text);
    // The column one step to the left or right, stepping over one hidden column.
    int nachbarspalte(const platform::Grid& g, int spalte, int schritt) const;

    platform::Form& fenster_;
    Projektzustand& z_;
    QLineEdit* textfeld_;
    std::map<int, platform::Grid*> gitter_;
    std::map<int, Gitterregeln> regeln_;
    bool setzt_ = false;  // the box is given a text by the program
};

}  // namespace torvel::project
