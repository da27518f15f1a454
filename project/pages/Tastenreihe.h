#pragma once
// The row of tab buttons `tastenreihe` of a project program's main window: the buttons and
// info buttons of the program's table, the marker label `tastedown` that stands in for the
// pressed button, and the sub-rows that open under three main buttons.
#include <cstdint>
#include <functional>
#include <span>

class QLabel;
class QPushButton;
class QWidget;

namespace torvel::platform {
class Form;
}

namespace torvel::project {

struct Projektzustand;

// Where a sub-button stands when its row opens.
enum class Platz {
    fest,   // at its own left edge
    unter,  // under the main button `bezug`
    nach,   // directly right of the button `bezug`
    vor,    // directly left of the button `bezug`
};

// One button of a program's table; lengths in twips.
struct Tastenplatz {
    int16_t index;
    const char* caption;
    int left = 0;
    int breite = 1600;
    int16_t reihe = -1;  // -1 the main row, else the main button whose sub-row holds it
    Platz platz = Platz::fest;
    int16_t bezug = -1;
    bool info = false;  // an info button `InfoCommand(index)`
};

// Where a button of the table stands in its row, in twips: a sub-button placed under, after or
// before another button follows that button's place.
int tastenlinks(std::span<const Tastenplatz> tabelle, const Tastenplatz& platz);
// The button of the table with that index (an info button or not); null when it has none.
const Tastenplatz* tastenplatz(std::span<const Tastenplatz> tabelle, int16_t index,
                               bool info = false);

class Tastenreihe {
  public:
    static constexpr int höhe = 375, zweitereihe = 375;

    // Creates the buttons of the table on the window (sub-rows hidden) and the marker.
    Tastenreihe(platform::Form& fenster, std::span<const Tastenplatz> tabelle,
                std::function<void(int16_t)> tastenklick, std::function<void(int16_t)> infoklick);

    // Null for an index the table does not have.
    QPushButton* taste(int index) const;
    QPushButton* info(int index) const;
    QLabel* tastedown() const { return tastedown_; }

    // The marker moves to the pressed button: the button before shows again, the sub-rows the
    // press leaves close, `tastedown` takes the caption and place of the new one, which hides;
    // `tastenindex` becomes indexclick and `einleszustand` False.
    void drücken(Projektzustand& z, int16_t indexclick);
    // Places the sub-row of a main button by the table and shows it.
    void öffnen(int16_t haupttaste);
    // After accept or discard: the page's button shows again, the marker goes.
    void abschließen(int16_t tab);

  private:
    void unterreihenschließen(int16_t aktuell, int16_t indexclick);
    QWidget* knopf(const Tastenplatz& platz) const;

    platform::Form& fenster_;
    std::span<const Tastenplatz> tabelle_;
    QLabel* tastedown_ = nullptr;
};

}  // namespace torvel::project
