#pragma once
// Folders, language texts and messages of every desktop program.
#include <cstdint>
#include <filesystem>
#include <string>

class QWidget;

namespace torvel::common {

// Installation folder = parent of the current folder (programs run in <install>/exefiles);
// data folder = <install>/Daten, or the first field of <install>/exefiles/inifile.
void datenpfadlesen(std::filesystem::path& basis, std::filesystem::path& daten);

// The delivered programs never run inside a development environment.
inline bool prüfeentwicklungsumgebung() { return false; }

// Makes the path the current folder; when that fails and erstellen is set, creates the
// folder (one level) and enters it. False when the path is not the current folder afterwards.
bool wechsleordner(const std::filesystem::path& pfad, bool erstellen);

// Wide-screen layout: Left + 1600, Left + 800, Width + 1600 twips.
void verschiebe1600(QWidget* control);
void verschiebe800(QWidget* control);
void verbreitere1600(QWidget* control);

// Applies the caption file <Window>.<letter> to the window and its controls.
void formtextelesen(QWidget* fenster, const std::filesystem::path& pfad);

// The caption file of a window in the folder and language of the current message file;
// empty while none is set.
std::filesystem::path sprachdatei(const std::string& fenstername);

// Qt's own texts (the print dialog, the file chooser, the boxes' standard buttons) in the
// interface language of the letter D, E or F; English for any other.
void qtsprachesetzen(const std::string& sprache);

// The message file of the interface language; its extension sets Qt's texts too.
void messagedateisetzen(const std::filesystem::path& pfad);
void combodateisetzen(const std::filesystem::path& pfad);

// Text of a message of the current message file, or the error text that stands for it.
std::string messagetextlesen(int16_t nummer);
// The same from another message file.
std::string messagetextlesen(const std::filesystem::path& messagedatei, int16_t nummer);
// The message in a box with an OK button.
void messageausgeben(int16_t nummer);
// The message, a blank and the text in a box with an OK button.
void messagemittextausgeben(int16_t nummer, const std::string& text);

// Loads a print-text file into the table of print texts: 0 to 500, or up to the file's highest
// index (at most 32767). A negative or unreadable index ends the loading; what came before stays.
void drucktextelesen(const std::filesystem::path& pfad);
// Print text of the index; std::out_of_range below 0 and above the highest index loaded or 500.
const std::string& drucktext(int index);

// List text of a number and sub-number from the list-text file, or empty.
std::string combotextlesen(int16_t nummer, int16_t unternummer);

}  // namespace torvel::common
