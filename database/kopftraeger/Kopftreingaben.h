#pragma once
// Inputs the end-carriage editors share: the weld sizes and weld-metal strengths
// (AMass1), R,min and R,max (KtRminmax), the material lists, the record-name check and
// the sorted record lists.
#include <QString>
#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::platform {
class PictureBox;
}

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
// The check on leaving a box: true when its text stands.
bool kopftreingabeprüfen(Datenbank& fenster, QLineEdit* box, Eingabeart art);

// Fills the material lists from Werkstoffdaten: all four lists are emptied, list 0 fills
// the box editors' list, 1 the two lists of the suspension-crane editor, 2 the H-profile
// editor's list.
void füllewerkstofflisten(Datenbank& fenster, int liste);

// The name check of a record-name box: message 48 with the refused character empties
// it; true when the name may stand.
bool namensprüfung(QLineEdit* name);

// A record-name box: yellow while it has the focus, where the grid's cell editor opens on
// the first cell next; the check runs when the box loses the focus and on Enter.
void namensfeldverbinden(Datenbank& fenster, QLineEdit* name, std::function<void()> prüfen);
// The record list and its commands "Bearbeite", "Kopiere", "Lösch" (the buttons knopf(0)
// to knopf(2)): a click on the list shows the buttons.
void befehleverbinden(Datenbank& fenster, QComboBox* liste, const std::string& knopf,
                      std::function<void(int index)> befehl);

// The record names of a list box, sorted as the system's sorted list does.
void listeeinfügen(QComboBox* liste, const QString& name);
bool listeenthält(const QComboBox* liste, const QString& name);
// Makes the picture box the output of a principle sketch: cleared, "Times New Roman"
// 12, line width 1.
void prinzipvorbereiten(Datenbank& fenster, platform::PictureBox* bild);

// Font size of a record list: 14 with fewer than 15 entries, else 12.
void listenschrift(QComboBox* liste);

}  // namespace torvel::database
