#pragma once
// Editor 5 of the database window: the travel drives of Material/Antriebsdaten, with
// the name list, edit, copy and delete, the travel kind, gear play and motor kind, nine
// value boxes, the save and the table printout.
#include <array>
#include <filesystem>

#include "common/Eingabe.h"
#include "database/Tabelleneditor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::database {

class Datenbank;

class Antriebseditor : public Tabelleneditor {
  public:
    explicit Antriebseditor(Datenbank& fenster);

    void starten() override;     // antriebstart
    bool verlassen() override;   // verlasseantrieb
    void übernehmen() override;  // antriebspeichern
    void verwerfen() override;   // leereantrieb

    void leereantrieb();
    // Input check before a save: message 43 with the labels of the missing inputs.
    bool prüfeantrieb();
    void antriebstabelle();

    // Events.
    void Motorcombo_Click();
    void Motoroption_Click(int index);
    void Motorkommand_Click(int index);
    void motorname_KeyUp(int& keyCode);
    void motorname_LostFocus();
    void Antriebsdaten_KeyUp(int index, int& keyCode);
    void Antriebsdaten_LostFocus(int index);
    // The limits of box index: 0 for a value it takes, else the message refusing it.
    static common::Zahlregel regel(int index);
    void Motoransicht_Click();

    QWidget* Frame_Motor;
    QWidget* MotorKranFrame1;
    QLineEdit* motorname;
    QComboBox* Motorcombo;                          // names of the drive records
    QComboBox* Motorcombo1;                         // motor kinds
    std::array<QRadioButton*, 2> Motoroption{};     // crane travel, trolley travel
    std::array<QRadioButton*, 2> getriebeoption{};  // gear play normal, considerable
    std::array<QPushButton*, 3> Motorkommand{};     // edit, copy, delete
    std::array<QLineEdit*, 9> Antriebsdaten{};
    std::array<QLabel*, 9> Antriebslabel{};

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void labelsetzen();
    void knöpfezeigen(bool sichtbar);
    void motorartwählen(int index);
    void satzladen(bool kopieren);
    QLabel* einheit(int index) const;
    std::filesystem::path tabelle() const;

    Datenbank& fenster_;
};

}  // namespace torvel::database
