#pragma once
// The events of the crane-data page that both project programs share: focus and Enter of
// the inputs, the lists that take only list entries, the guide option that marks the
// crane-wheel file for deletion, the directions and the leave check.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Form;
class Grid;
}  // namespace torvel::platform

namespace torvel::project {

struct Projektzustand;

// A trolley or end-carriage list names no record by "0" in the files; on screen it shows its
// prompt instead, the word for none that the caption file translates ("keine").
void keinwortsetzen(QComboBox* liste);
// Sets a list's text as the program does: no Click follows. "0" or nothing shows the word for
// none.
void listentextsetzen(QComboBox* liste, const std::string& text);
// The record name a list shows, "0" where it shows the word for none or nothing.
std::string listenwahl(const QComboBox* liste);

// File names of a database folder in name order; a missing folder gives none.
std::vector<std::string> dateinamen(const std::filesystem::path& ordner);

// A trolley or end-carriage list: the word for none and the names, none chosen; font size 10 for a
// short list (small otherwise when kleineschrift is set).
void listefüllen(QComboBox* liste, const std::vector<std::string>& namen, double kleineschrift = 0);

// The three trolley slots of the page in the frame: label "Katze T", list and the direction
// frame Richtungsframe1(k) with the options "+ Y" (2k) and "- Y" (2k + 1).
void katzplätzeanlegen(platform::Form& fenster, const std::string& frame);

// A mass grid of the page: column widths in twips, row titles ("Mp" or "Mu" with the row
// number, rows 1 to 9) and empty data cells.
void massengridleeren(platform::Grid* grid, const std::vector<int>& spaltenbreiten, bool verteilt);

class Kranseitenereignisse {
  public:
    explicit Kranseitenereignisse(Projektzustand& z) : z_(z) {}

    // The text of the focused input or list when it got the focus.
    std::string textsave;
    // "1": the accept deletes Kranrad when the guide kind accepted differs from the stored one.
    std::string führungstag = "0";

    void Krandaten_GotFocus(QLineEdit* feld);
    static void Krandaten_KeyPress(int& keyAscii);
    void liste_GotFocus(const QComboBox* liste);
    // Typing is undone: the list shows textsave again.
    void liste_KeyUp(QComboBox* liste);
    void Führungsoption_MouseDown(const std::array<QRadioButton*, 3>& optionen);
    void Führungsoption_Click(int i);
    void RichtungsOption0_Click();
    // False after message 9 with the focus on übernehmen; else hides the page.
    bool kranseiteverlassen(QWidget* frame, QWidget* frameÜbernahme, QWidget* übernehmen);
    // At the accept: Kranrad goes when it is marked, the data were stored and the guide kind
    // (wheel flanges or not) stored before differs from the accepted one; the mark is cleared.
    void kranradabgleich(bool gespeichert, bool spurkränzevorher, bool spurkränzejetzt);

  private:
    Projektzustand& z_;
};

}  // namespace torvel::project
