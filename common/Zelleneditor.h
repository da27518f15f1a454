#pragma once
// The grid cell editor of a window: one text box, textfeld, laid over the current cell of a
// registered grid, writing what is typed into the cell at once and moving on by Enter, Tab and
// the arrow keys. The box, its events and what they share live here; each window's editor adds
// how its grids check a text and where a key moves.
#include <QObject>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace torvel::platform {
class Form;
class Grid;
}  // namespace torvel::platform

namespace torvel::common {

struct Eingabefenster;

// Whether the column of a grid holds numbers only, as its cell editor registered it: a cell of it
// that is empty is a number cell too.
bool zahlspalte(const platform::Grid* gitter, int spalte);

class Zelleneditor : public QObject {
  public:
    // The window's state the editor works on: the grid edited, the frame of the page shown (its
    // offset places the box), whether a cell entry runs, and the text kept when the box was laid
    // over the cell.
    struct Zustand {
        int16_t& flexindex;
        QWidget*& rufframe;
        bool& eingabeläuft;
        Eingabefenster& eingabe;
    };

    QLineEdit* textfeld() const { return textfeld_; }
    platform::Grid* gitter(int index) const;

    // Lays the box over the current cell of the grid flexindex.
    void platzieren();

    // Events of the grids, by grid index, and of the box.
    virtual void Flexgrid_Click(int index) = 0;
    virtual void Flexgrid_GotFocus(int index) = 0;
    virtual void Flexgrid_MouseDown(int index) = 0;
    void Flexgrid_Scroll(int index);
    void textfeld_GotFocus();
    virtual void textfeld_Change() = 0;
    virtual void textfeld_KeyDown(int& keyCode) = 0;
    virtual void textfeld_KeyPress(int& keyAscii) = 0;
    void textfeld_KeyUp(int keyCode);
    void textfeld_Validate(bool& cancel);
    void textfeld_LostFocus();
    // An open box ended as leaving it ends it (a window active again after a message box may
    // give the focus back to it while its page closes): its text into its cell, the box hidden.
    // False when its leave check keeps it open.
    bool beenden();

  protected:
    // Creates textfeld as a hidden control of the window.
    Zelleneditor(platform::Form& fenster, Zustand zustand);

    // The grid's events go to the editor; it takes the focus by a click only. Its columns from
    // zahlenab on hold numbers only (none: any text).
    void gitterregistrieren(platform::Grid* gitter, int index, std::optional<int> zahlenab);
    platform::Grid* aktuell() const { return gitter(z_.flexindex); }
    // Where the caret stands at the end of the text, trailing blanks left out.
    int textende() const;
    static std::string getrimmt(const std::string& text);

    virtual void zelleschreiben(const std::string& text) = 0;
    // Whether the box stays over its cell when the grid scrolls.
    virtual bool bleibtbeimscrollen(const platform::Grid& g) const = 0;
    // Key up of Enter, after the move; leaving the box, cancel keeps the focus in it.
    virtual void nachEnter() {}
    virtual void verlassen(bool& cancel) { (void)cancel; }

    platform::Form& fenster_;
    Zustand z_;
    QLineEdit* textfeld_;
    // The box is being given a text by the program: no check, no change of the cell.
    bool setzt_ = false;
    // A box that keeps the focus over its new cell takes the cell up as on a focus gain.
    bool fokusbleibtbeimplatzieren_ = false;

  private:
    std::map<int, platform::Grid*> gitter_;
};

}  // namespace torvel::common
