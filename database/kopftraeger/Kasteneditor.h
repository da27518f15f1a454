#pragma once
// Editors 14 and 15 of the database window: box end carriages of single-girder cranes
// (Kopftr) and of double-girder cranes with two or four wheels (ZKopftr2, ZKopftr4),
// saved with the section values of the engine and shown on their result sheet.
#include <array>
#include <filesystem>

#include "database/Tabelleneditor.h"
#include "database/kopftraeger/Kopftrsaetze.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::database {

class Datenbank;

class Kasteneditor : public Tabelleneditor {
  public:
    explicit Kasteneditor(Datenbank& fenster);

    void starten() override;     // ktstart, zktstart
    bool verlassen() override;   // verlassekt, verlassezkt
    void übernehmen() override;  // ktspeichern, zktspeichern
    void verwerfen() override;   // leerekt

    void ktspeichern(int16_t art);
    void leerekt();
    void ktladen();
    bool prüfekt();
    void zktradstart();

    // Events.
    void KTName_LostFocus();
    void KTkommand_Click(int index);
    void KT1Option_MouseDown(int index);
    void Radanzahl_Click(int index);

    QWidget* Frame_Kopfträger;
    QWidget* Frame_Radanzahl;
    QLineEdit* KTName;
    QComboBox* KTCombo;
    QComboBox* KtWerkstoffCombo;
    platform::Grid* Flexgrid4;
    platform::Grid* Flexgrid5;
    std::array<QLineEdit*, 2> KtRminmax{};
    std::array<QLineEdit*, 5> AMass1{};  // 0, 1 and 4
    std::array<QCheckBox*, 2> KtrCheck{};
    std::array<QRadioButton*, 3> KT1Option{};
    std::array<QRadioButton*, 2> Radanzahl{};
    QCheckBox* KtÜbeide;

  private:
    void steuerelementeanlegen();
    void aufbauen(int16_t art);
    void zeichnen(int16_t art);
    void prinzipbreit(bool breit);
    int16_t art() const;
    std::filesystem::path ordner() const;
    Kastenkopftr eingaben() const;
    void knöpfezeigen(bool sichtbar);
    bool benutzt(const std::string& name, int16_t meldung) const;
    void anschlusssetzen(int16_t index);

    Datenbank& fenster_;
    bool prinzipVerbreitert_ = false;
    bool radRückgängig_ = false;
    int16_t anschluss_ = 0;
};

}  // namespace torvel::database
