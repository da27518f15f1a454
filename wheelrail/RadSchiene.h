#pragma once
// The window of TorvelTrack: contact kind, geometry, materials and fatigue inputs; the proof
// itself runs on the box texts (Kontaktnachweis), the window mirrors them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Hintergrundfenster.h"
#include "platform/Form.h"
#include "wheelrail/Kontaktnachweis.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;

namespace torvel::wheelrail {

class RadSchiene : public platform::Form,
                   public common::Druckfenster,
                   public common::Fragefenster,
                   public common::Eingabefenster {
    Q_OBJECT
  public:
    RadSchiene();
    ~RadSchiene() override;

    // Start: hand-over, folders, texts, lists. False when the program is to end at once.
    bool laden();

    int16_t testest = 0;
    std::filesystem::path path0, pathdb, pathtext, pathben;
    int16_t drucktastenwert = 0;
    std::string Oberflächensprache = "D";
    std::string Printersprache;
    std::string Bearbeiter = "BEARBEITER";

    // The proof's boxes and choices; the window shows them.
    Nachweisfelder nachweis;

    QRadioButton* Option1(int i) const;
    QRadioButton* Option2(int i) const;
    QRadioButton* WstOption(int i) const;
    QLineEdit* Abmessung(int i) const;
    QLabel* abmessungslabel(int i) const;
    QComboBox* DCombo(int i) const;
    QComboBox* QuMatCombo(int i) const;
    QComboBox* SCombo(int i) const;
    QLineEdit* SmWert(int i) const;
    QLabel* Label(const std::string& name) const;

    void Option1_Click(int i);
    void Option2_Click(int i);
    void WstOption_Click(int i);
    void DCombo_Click(int i);
    void QuMatCombo_Click(int i);
    void SCombo_Click(int i);
    // Key release in an entry box: the arrow keys and Enter move the focus.
    void Abmessung_KeyUp(int i, int& keyCode);
    void SmWert_KeyUp(int i, int& keyCode);
    // The focus-lost checks; false when the entry was refused.
    bool Abmessung_LostFocus(int i);
    bool SmWert_LostFocus(int i);
    void tastenreihe_Click(int index);
    void breitbildanpassen(int bildschirmbreiteTwips);
    void druckertaste() override;
    // The proof on the current output object: the preview, or the printer.
    void nachweisausgabe();
    void Ansichtstaste_Click();

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;
    void changeEvent(QEvent* event) override;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    // The boxes the user types numbers into, each entered once with its limits.
    void zahlfeldereintragen();
    // What a result waits for, by the captions the window shows: the contact kind, or the
    // inputs of the reference contact forces that are empty.
    std::vector<QString> fehlendeangaben() const;
    void radlistefüllen();
    void schienenlistefüllen();
    void lagerlistefüllen();
    // Shows the proof's texts and marks in the boxes.
    void anzeigen();
    // Shows sketch 1 to 4 in a picture box at the sketch's size.
    void bildzeigen(const std::string& name, int bild);

    std::unique_ptr<common::form6> hintergrund;
    std::filesystem::path path00;
    int16_t verlassen = -1;
    int16_t breitbild = 0;

    common::Eingabeliste zahlfelder_;
};

}  // namespace torvel::wheelrail
