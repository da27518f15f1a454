#pragma once
// Editors 14 and 15 of the database window: box end carriages of single-girder cranes
// (Kopftr) and of double-girder cranes with two or four wheels (ZKopftr2, ZKopftr4),
// saved with the section values of the engine and shown on their result sheet.
#include <array>
#include <filesystem>

#include "database/kopftraeger/Kopftreditor.h"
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

// Copies an end-carriage record to the folder of the other crane family through a temporary
// file: false, with the old copy unchanged, when it cannot be written whole.
bool satzkopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

class Kasteneditor : public Kopftreditor {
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
    std::filesystem::path satzordner() const override;
    void satzladen() override { ktladen(); }
    void leeren() override { leerekt(); }
    std::vector<Verwendungssuche> verwendungssuchen() const override;
    std::vector<std::filesystem::path> fremdordner() const override;
    QWidget* erstesfeld() const override;

    void steuerelementeanlegen();
    void aufbauen(int16_t art);
    void prinzipbreit(bool breit);
    int16_t art() const;
    Kastenkopftr eingaben() const;
    void knöpfezeigen(bool sichtbar);
    void nahtreiheausrichten();
    void anschlusssetzen(int16_t index);

    bool prinzipVerbreitert_ = false;
    bool radRückgängig_ = false;
    int16_t anschluss_ = 0;
};

}  // namespace torvel::database
