#pragma once
// What the record editors of the drive and buffer tables share: the sorted name list
// that can only be chosen from, the name check, the number check of a value box, the
// key moves between the boxes, the colours of a box with the focus, and the save and
// delete of a record in its table.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/Eingabe.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::database {

class Datenbank;

// Light yellow while a box has the focus, white after.
void eingabegelb(QLineEdit* box);
void eingabeweiß(QLineEdit* box);

// Fills the list with the names, sorted, none chosen; fewer than 15 names are shown at
// font size 14, more at 8.25.
void namenlistefüllen(QComboBox* liste, const std::vector<std::string>& namen);
void nameeinfügen(QComboBox* liste, const std::string& name);
// Takes every entry of that name out of the list.
void nameentfernen(QComboBox* liste, const std::string& name);
// The chosen entry; empty while none is chosen.
std::string gewählterName(const QComboBox* liste);
bool namegelistet(const QComboBox* liste, const std::string& name);

// The name check of a name box: a forbidden character shows message 48 with a line
// break, five blanks and the character. A new name equal to a listed one while no entry
// is chosen shows message 32, which only warns. Returns the message shown, or 0.
int16_t namenprüfung(const std::string& name, const QComboBox* liste);

// A save under a name that another record has (not the chosen entry, which it replaces)
// would add a second record of that name: message 32, false.
bool nameverfügbar(Datenbank& fenster, const std::string& name, const QComboBox* liste);

// The number check of a value box on leaving it: white again; an empty box passes. ","
// becomes "." (message 1 for no number); the limits the box was entered with give the message
// of a refused value. A refused box gets its own value back and takes the focus again. True
// when the text is taken.
bool wertprüfen(Datenbank& fenster, QLineEdit* box);

// Leave check: unsaved changes show message 9, put the focus on the accept button and
// keep the editor open (true).
bool änderungenoffen(Datenbank& fenster);
// Shows the editor's frame and the accept row, or hides both; the shell's flags follow.
void editorzeigen(Datenbank& fenster, QWidget* rahmen);
void editorverbergen(Datenbank& fenster, QWidget* rahmen);

// The caption of a label or button as it stands (after the language file).
std::string beschriftung(const QWidget* steuerelement);

// Key press of a box: Enter is swallowed, it moves the focus on key up.
void enterschlucken(int& ascii);

// Focus targets of a value box for Enter, Right, Left, Up and Down.
struct Nachbarn {
    int enter, rechts, links, hoch, runter;
};
// Key up in the value box of that index: the focus moves to the box the key names in
// its targets; any other key marks the record changed.
void wertboxtaste(Datenbank& fenster, std::span<QLineEdit* const> boxen, const Nachbarn& ziele,
                  int index, int& keyCode);

// Fills the list with the names of the table's records; a damaged table shows its
// message, and the list holds the records before the damage.
void satzlistelesen(QComboBox* liste, const std::filesystem::path& tabelle, int zeilen);

// Saves a record of the table: the name, the editor and the date of the accept row, then
// the editor's own values. Under the chosen entry's name it replaces every record of
// that name, under a new name it is appended; the name of another record is refused
// with message 32 and the name box takes the focus. A damaged table is not written and
// shows its message; so does a failed write, which keeps the table. True when written.
bool satzspeichern(Datenbank& fenster, QComboBox* liste, QLineEdit* namebox,
                   const std::filesystem::path& tabelle, int zeilen,
                   const std::vector<std::string>& werte);

// Asks question 22 with the focus on no; on yes every record of the chosen name leaves
// the table and the list. A damaged table is not written. True when deleted.
bool satzlöschen(Datenbank& fenster, QComboBox* liste, const std::filesystem::path& tabelle,
                 int zeilen);

// Editor and date of a loaded record into the accept row, as far as the record holds
// them.
void satzkopfzeigen(Datenbank& fenster, const std::vector<std::string>& werte);

}  // namespace torvel::database
