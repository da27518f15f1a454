#pragma once
// Record lists and record-name boxes the record editors share.
#include <QString>
#include <string>

class QComboBox;
class QLineEdit;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::database {

class Datenbank;

// What keeps a record name from being one file name of a record folder: the first
// character a file name cannot hold, the whole name for "." and "..", or "..." and the
// part beyond the 255 bytes a file name holds; empty when the name may stand.
std::string namensfehler(const std::string& name);

// The name check of a record-name box: a name that is not one file name of the record
// folder gets message 48 with what namensfehler names, the box is emptied and keeps the
// focus; true when the name may stand.
bool namensprüfung(QLineEdit* name);

// The record names of a list box, sorted as the system's sorted list does.
void listeeinfügen(QComboBox* liste, const QString& name);
bool listeenthält(const QComboBox* liste, const QString& name);
// Font size of a record list: 14 with fewer than 15 entries, else 12.
void listenschrift(QComboBox* liste);

// Makes the picture box the output of a principle sketch: cleared, "Times New Roman"
// 12, line width 1.
void prinzipvorbereiten(Datenbank& fenster, platform::PictureBox* bild);
// A grid laid out to show every cell has no scroll bars.
void ohneRollbalken(platform::Grid* gitter);

}  // namespace torvel::database
