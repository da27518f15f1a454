#pragma once
// Record lists and record-name boxes the record editors share.
#include <QString>

class QComboBox;
class QLineEdit;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::database {

class Datenbank;

// The name check of a record-name box: a name that is not one file name of the record
// folder gets message 48 with the refused character (or the whole name, for "." and
// ".."), the box is emptied and keeps the focus; true when the name may stand.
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
