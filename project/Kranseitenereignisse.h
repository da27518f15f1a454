#pragma once
// The events of the crane-data page that both project programs share: focus and Enter of
// the inputs, the lists that take only list entries, the guide option that marks the
// crane-wheel file for deletion, the directions and the leave check.
#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace torvel::project {

struct Projektzustand;

// Sets a list's text as the program does: no Click follows.
void listentextsetzen(QComboBox* liste, const std::string& text);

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
