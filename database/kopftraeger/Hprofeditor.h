#pragma once
// Editor 16 of the database window: end carriages of one rolled H profile (HProfKopftr),
// their dimensions filled from the profile tables and saved with the engine's section
// values.
#include <array>

#include "database/Tabelleneditor.h"
#include "database/kopftraeger/Kopftrsaetze.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::database {

class Datenbank;

class Hprofeditor : public Tabelleneditor {
  public:
    explicit Hprofeditor(Datenbank& fenster);

    void starten() override;     // hprofktstart
    bool verlassen() override;   // verlassehprofkt
    void übernehmen() override;  // hprofktspeichern
    void verwerfen() override;   // leerehprofkt

    void leerehprofkt();
    void hprofktladen();
    bool prüfehprofkt();
    // Table look-up: 1 fills the grid, -1 only keeps the row in profilwerte.
    void suchehprofil(int modus);

    // Events.
    void HProfKTname_LostFocus();
    void HprofKTkommand_Click(int index);
    void HEABMCombo_Click(int index);

    QWidget* Frame_HProfKopfträger;
    QLineEdit* HProfKTname;
    QComboBox* HProfKTCombo;
    QComboBox* HProfWerkstoffCombo;
    platform::Grid* Flexgrid11;
    platform::Grid* Flexgrid12;
    std::array<QLineEdit*, 2> KtRminmax{};  // 4 and 5
    QComboBox* serien;                      // HEABMCombo(2)
    QComboBox* hegrößen;                    // HEABMCombo(3)
    QComboBox* ipegrößen;                   // HEABMCombo(4)
    Profilwerte profilwerte;

  private:
    void steuerelementeanlegen();
    QComboBox* größenliste() const;
    Hprofkopftr eingaben() const;

    Datenbank& fenster_;
    bool laden_ = false;  // list texts set by a load start no look-up
};

}  // namespace torvel::database
