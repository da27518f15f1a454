#pragma once
// The grid cell editor of the database window: one floating text box, textfeld, laid
// over the cell being edited. It checks every typed text by the rules of its grid,
// writes it into the cell at once and moves on by Enter, Tab and the arrow keys.
// Every grid of the window is registered here under its index.
#include <QObject>
#include <functional>
#include <map>

class QLineEdit;

namespace torvel::platform {
class Grid;
}

namespace torvel::database {

class Datenbank;

class Zelleneditor : public QObject {
    Q_OBJECT
  public:
    explicit Zelleneditor(Datenbank& fenster);

    // What a grid's owner adds to the common behaviour.
    struct Gitterhaken {
        // Click on a cell before the box is placed; false keeps the box away.
        std::function<bool(int zeile, int spalte)> klick;
        // Every change of the text, before the check.
        std::function<void()> änderung;
        // Key up of Enter, after the move.
        std::function<void()> nachEnter;
        // The focus leaves the box; cancel keeps it there.
        std::function<void(bool& cancel)> verlassen;
    };
    void gitteranmelden(platform::Grid* gitter, int index, Gitterhaken haken = {});
    // The bolt-size check of the connection grid: the size in row 1 of the column the
    // function names must have a stress area, else message 49 and back to that cell.
    Gitterhaken schraubenhaken(std::function<int()> schraubenspalte);

    QLineEdit* textfeld() const { return textfeld_; }
    platform::Grid* gitter(int index) const;
    platform::Grid* aktuellesGitter() const;

    // Places the box over the current cell of the grid flexindex, relative to rufframe.
    void platzieren();
    // Moves the box on to the next cell after Enter or Tab.
    void nächstezelle();

    // Events of the grids and the box, by grid index.
    void Flexgrid_Click(int index);
    void Flexgrid_GotFocus(int index);
    void Flexgrid_MouseDown(int index);
    void Flexgrid_Scroll(int index);
    void textfeld_GotFocus();
    void textfeld_Change();
    void textfeld_KeyDown(int& keyCode);
    void textfeld_KeyPress(int& keyAscii);
    void textfeld_KeyUp(int keyCode);
    void textfeld_Validate(bool& cancel);
    void textfeld_LostFocus();

  private:
    void zelleschreiben(const std::string& text);

    Datenbank& fenster_;
    QLineEdit* textfeld_;
    std::map<int, platform::Grid*> gitter_;
    std::map<int, Gitterhaken> haken_;
    bool zurückgesetzt_ = false;  // the box is being given back its saved text
};

}  // namespace torvel::database
