#pragma once
// Editor 4 of the database window: the buffers of Material/Pufferdaten, with the name
// list, edit, copy and delete, the characteristic with its sketches, five value boxes,
// the force-travel curve frame, the save and the table printout.
#include <array>
#include <filesystem>
#include <memory>

#include "common/Eingabe.h"
#include "database/Tabelleneditor.h"
#include "database/antriebe/Kennlinienrahmen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::database {

class Datenbank;

class Puffereditor : public Tabelleneditor {
  public:
    explicit Puffereditor(Datenbank& fenster);

    void starten() override;     // pufferstart
    bool verlassen() override;   // verlassepuffer
    void übernehmen() override;  // pufferspeichern, or the shape factor of the curve frame
    void verwerfen() override;   // leerepuffer, after closing the curve frame

    void pufferspeichern();
    void leerepuffer();
    void puffertabelle();

    // Events.
    void PFCombo_Click();
    void Kranpuffer_Click(int index);
    void PFkommand_Click(int index);
    void Puffername_LostFocus();
    void Pufferdaten_KeyUp(int index, int& keyCode);
    void Pufferdaten_LostFocus(int index);
    // The limits of box index: 0 for a value it takes, else the message refusing it.
    static common::Zahlregel regel(int index);
    void PFAnsicht_Click();

    QWidget* Frame_Puffer;
    QLineEdit* Puffername;
    QComboBox* PFCombo;
    std::array<QRadioButton*, 3> Kranpuffer{};  // linear, constant, degressive
    std::array<QPushButton*, 3> PFkommand{};    // edit, copy, delete
    std::array<QLineEdit*, 5> Pufferdaten{};    // Fmax, Umax, shape factor, mass, cost
    QPushButton* SchiRechnen;
    QPushButton* Infocommand8;
    std::unique_ptr<Kennlinienrahmen> kennlinie;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void knöpfezeigen(bool sichtbar);
    void kennliniewählen(int index);
    int gewählteKennlinie() const;
    void satzladen(bool kopieren);
    QLabel* label(int index) const;
    std::filesystem::path tabelle() const;

    Datenbank& fenster_;
};

}  // namespace torvel::database
