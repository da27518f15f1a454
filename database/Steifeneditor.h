#pragma once
// Editor 7 of the database window: the stiffeners of Steifendaten in cost order,
// with the selection list, four inputs, edit and delete, the sketch and the printout.
#include <array>

#include "common/Eingabe.h"
#include "database/Steifendaten.h"
#include "database/Tabelleneditor.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::database {

class Datenbank;

class Steifeneditor : public Tabelleneditor {
  public:
    explicit Steifeneditor(Datenbank& fenster);

    void starten() override;     // steifenstart
    bool verlassen() override;   // verlassesteifen
    void übernehmen() override;  // steifenspeichern
    void verwerfen() override;   // leeresteifen

    void leeresteifen();
    void steifentabelle();
    void zeichnesteifen();

    // Events.
    void StCombo_Click();
    void StCombo_KeyUp();
    void Stkommand_Click(int index);
    void Steifendaten_LostFocus(int index);
    // The limits of box index: 0 for a value it takes, else the message refusing it.
    common::Zahlregel regel(int index) const;
    void steifenansicht_Click();

    QWidget* Frame_Steifen;
    QComboBox* StCombo;
    // Inputs 1 to 4: L1, L2, t, cost (element 0 unused).
    std::array<QLineEdit*, 5> Steifendaten{};

  private:
    void steuerelementeanlegen();
    void listefüllen(const Steifentabelle& tabelle);
    void knöpfezeigen(bool sichtbar);
    Steifenkopf kopf() const;
    // A damaged table shows its message and refuses a save or a delete: true then.
    bool schadengefunden();

    Datenbank& fenster_;
};

}  // namespace torvel::database
