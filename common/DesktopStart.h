#pragma once
// What every desktop program does when the launcher starts it and when it goes back: the
// hand-over file taken with its names checked, the main window's language files, the yes/no
// texts of the question box, and the launcher started again.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"

class QWidget;

namespace torvel::common {

struct Fragefenster;

// Which names of the hand-over must be one path component that stays inside its folder. The
// user name always: it names the user's work folder, and is handed on to the next program.
enum class Namensprüfung {
    // The user name.
    benutzer,
    // User, language and the project name, which must be there.
    projekt,
};

// Reads and deletes the hand-over of the data folder. When it is missing or a name fails the
// check, vorAbweisung runs, "Start nur/only via Torvel" is shown and nothing is returned.
std::optional<Handover> übergabeannehmen(const std::filesystem::path& daten, Namensprüfung prüfung,
                                         const std::function<void()>& vorAbweisung = {});

// The caption, message and print-text files of the window in the language, and the combo file.
void sprachdateienlesen(QWidget* fenster, const std::filesystem::path& texte,
                        const std::string& fenstername, const std::string& sprache);

// The start of a program whose user names its work folder (which must be one folder inside
// the data folder path0): user and language from the hand-over, the work folder made current
// (created when missing), the preview's temporary folder, the print language as the language
// shown, and the window's language files. False when the hand-over is refused.
template <class Fenster>
bool benutzerübergabe(Fenster& fenster) {
    const std::optional<Handover> übergabe =
        übergabeannehmen(fenster.path0, Namensprüfung::benutzer);
    if (!übergabe) return false;
    fenster.Bearbeiter = übergabe->user;
    fenster.Oberflächensprache = übergabe->language;
    fenster.pathben = fenster.path0 / fenster.Bearbeiter;
    fenster.TMPPATH = temporärordner();
    wechsleordner(fenster.pathben, true);
    fenster.Printersprache = fenster.Oberflächensprache;
    sprachdateienlesen(&fenster, fenster.pathtext, fenster.objectName().toStdString(),
                       fenster.Oberflächensprache);
    return true;
}

// "File ... fehlt/missing!" when the combo file of the language is not there.
void combodateiverlangen(const std::filesystem::path& texte, const std::string& sprache);

// The question box's "yes" and "no" in the language of the message file.
void janeintextelesen(Fragefenster& fenster);

// Starts TorvelHub in <installation>/exefiles, made the current folder first; false when it
// could not be started.
bool starterstarten(const std::filesystem::path& installation);

}  // namespace torvel::common
