#pragma once
// Editor 17/18 of the database window: the bolted girder-to-end-carriage connections of
// DATENBANK/Anschluss in their two kinds ("Seitl", "Varb"), with the record list, the
// name field, the bolt-pattern inputs and their three grids, the sketches, the check
// before saving and the data sheet after it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "database/Tabelleneditor.h"
#include "database/anschluss/Anschlussdaten.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::database {

class Datenbank;

class Anschlusseditor : public Tabelleneditor {
  public:
    explicit Anschlusseditor(Datenbank& fenster);

    void starten() override;     // anschlussstart
    bool verlassen() override;   // verlasseanschluss
    void übernehmen() override;  // anschlussspeichern
    void verwerfen() override;   // leereanschluss

    void leereanschluss();
    void anschlussdatenlesen();
    bool prüfeanschluss();
    void setzeschraubentabelle(int n);
    void setzemtabelle(int m);

    // Events.
    void AnschlussCombo_Click();
    void Anschlusskommand_Click(int index);
    void AnschlussName_GotFocus();
    void AnschlussName_KeyPress(int& keyAscii);
    void AnschlussName_LostFocus();
    void AnschlussOption1_Click(int index);
    void Schraubenoption_Click(int index);
    void Schraubenrichtungsoption_Click(int index);
    void SchraubOption_Click(int index);
    void Anschlussdaten_GotFocus(int index);
    void Anschlussdaten_KeyPress(int& keyAscii);
    void Anschlussdaten_KeyUp(int index, int keyCode);
    void Anschlussdaten_LostFocus(int index);

    Anschlussart art() const;
    int16_t variante() const;

    QWidget* Frame_Kt_Anschluss = nullptr;
    QComboBox* AnschlussCombo = nullptr;
    QLineEdit* AnschlussName = nullptr;
    std::array<QPushButton*, 3> Anschlusskommand{};
    std::array<QRadioButton*, 4> AnschlussOption1{};  // 1 B, 2 A, 3 C
    std::array<QRadioButton*, 2> Schraubenoption{};
    std::array<QRadioButton*, 3> Schraubenrichtungsoption{};  // 1 Y, 2 X
    std::array<QRadioButton*, 2> SchraubOption{};             // 0 nut, 1 thread
    QCheckBox* nureineSpalte = nullptr;                       // AnschlussdatenCheck(0)
    std::array<QLineEdit*, 2> Anschlussdaten{};
    platform::Grid* löchergitter = nullptr;  // Flexgrid(6)
    platform::Grid* maßgitter = nullptr;     // Flexgrid(7)
    platform::Grid* zweitgitter = nullptr;   // Flexgrid(8)
    platform::PictureBox* Picture3 = nullptr;
    platform::PictureBox* Picture4 = nullptr;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void gitteranmelden();
    void namensprüfung();
    // Deletes the record's file; a file that stays gives message 961 and keeps its entry.
    void löschen(const std::string& name);
    void listefüllen();
    void knöpfezeigen(bool sichtbar);
    void zeichnen(platform::PictureBox* bild, const std::function<void()>& skizze);
    void detailzeichnen();
    // Selects an option from code and runs its handler with the suppress flag as given.
    void wählen(QRadioButton* option, const std::function<void()>& handler);
    // Lays out the dimension grid for the captions; values by column, Tc hidden and "0"
    // with a thread.
    void maßgitterlegen(const std::vector<std::string>& köpfe, std::vector<std::string> werte);
    std::vector<std::string> maßköpfe() const;
    std::vector<std::string> maßwerte() const;
    int anzahl(int index) const;
    // The limits of count box index: 0 for a count it takes, else the message refusing it.
    common::Zahlregel anzahlregel(int index) const;
    void anzahlzurück(int index);
    // Lays out the grid of count field index for the count; the coordinates it had when the
    // field took the focus stay in the columns the count keeps.
    void koordinatenlegen(int index, int anzahl);
    bool zweiSpalten() const;
    bool gewinde() const;
    int16_t richtung() const;

    Datenbank& fenster_;
    bool programmklick_ = false;
    std::string bearbeiteterName_;                               // the record loaded by "Bearbeite"
    std::array<std::vector<std::string>, 2> koordinatenvorher_;  // by count field
};

}  // namespace torvel::database
