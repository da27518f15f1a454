#pragma once
// Inputs the end-carriage editors share: the weld sizes and weld-metal strengths
// (AMass1), R,min and R,max (KtRminmax), the material lists, the name box and the
// record commands.
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/Satzliste.h"
#include "database/kopftraeger/Kopftrsaetze.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::database {

class Datenbank;

// Focus targets for Enter, Right, Left, Up and Down; null stays in the box.
using Fokusziele = std::array<QWidget*, 5>;

// Connects a box of AMass1 (null or positive values, message 35) or KtRminmax (values
// above 0, message 12): yellow while it has the focus, checked on leaving, keys move the
// focus; without targets the keys only mark the editor changed.
enum class Eingabeart { naht, abstand };
void kopftreingabeverbinden(Datenbank& fenster, QLineEdit* box, Eingabeart art,
                            const Fokusziele& ziele, bool mitTasten = true);
// The check on leaving a box, by the limits it was entered with: true when its text stands.
bool kopftreingabeprüfen(Datenbank& fenster, QLineEdit* box);

// Fills the material lists from Werkstoffdaten: all four lists are emptied, list 0 fills
// the box editors' list, 1 the two lists of the suspension-crane editor, 2 the H-profile
// editor's list.
void füllewerkstofflisten(Datenbank& fenster, int liste);

// A record-name box: yellow while it has the focus, where the grid's cell editor opens on
// the first cell next; the check runs when the box loses the focus and on Enter.
void namensfeldverbinden(Datenbank& fenster, QLineEdit* name, std::function<void()> prüfen);
// The record list and its commands "Bearbeite", "Kopiere", "Lösch" (the buttons knopf(0)
// to knopf(2)): a click on the list shows the buttons.
void befehleverbinden(Datenbank& fenster, QComboBox* liste, const std::string& knopf,
                      std::function<void(int index)> befehl);

// Layout by the shown texts: a label or check box as wide as its caption, and a control
// placed the given distance (twips) right of another one's right edge, on its own height.
void textbreite(QWidget* steuerelement);
void rechtsvon(QWidget* steuerelement, const QWidget* links, int abstand);

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string st(const QString& text) { return text.toStdString(); }
// Fills a fixed list with its entries, none chosen.
void listefüllen(QComboBox* liste, const std::vector<std::string>& einträge);
// Chooses the entry of that text (none when there is none).
void textsetzen(QComboBox* liste, const std::string& text);

// Column widths of a dimension grid of the given width in twips (its last column 80
// less) and of its mass grid with that many columns of the same width.
void spaltenbreitensetzen(platform::Grid* maße, int breite, platform::Grid* massen, int spalten);
// The dimensions a record needs, in the order they are checked: the cells of row 1 of the grid
// of that index, then the boxes. At the first that is empty, message 26 and the cell editor on
// that cell or the focus in that box; true when one is missing.
bool abmessungfehlt(Datenbank& fenster, int gitter, const std::vector<int>& spalten,
                    const std::vector<QLineEdit*>& boxen = {});
// Sets the empty cells of row 1 of the mass grid to "0"; true when there were any.
bool leeremassennull(platform::Grid* massen, int spalten);

// The H-profile lists of an editor: the series, the sizes of the HE series and those of
// "IPE", of which only the one of the chosen series is shown.
struct Profilwahl {
    QComboBox* serien = nullptr;
    QComboBox* hegrößen = nullptr;
    QComboBox* ipegrößen = nullptr;

    void füllen() const;
    QComboBox* größenliste() const;
    // Shows the size list of the series.
    void umschalten(const std::string& serie) const;
    // Series and size of a record.
    void setzen(const std::string& serie, const std::string& größe) const;
    bool gewählt() const;
    std::string serie() const;
    std::string größe() const;
    // The table row of the chosen series and size.
    std::optional<Profilwerte> suchen(const std::filesystem::path& pathtext) const;
};

}  // namespace torvel::database
