#pragma once
// Editor 16 of the database window: end carriages of one rolled H profile (HProfKopftr),
// their dimensions filled from the profile tables and saved with the engine's section
// values.
#include <array>

#include "database/kopftraeger/Kopftreditor.h"
#include "database/kopftraeger/Kopftreingaben.h"
#include "database/kopftraeger/Kopftrsaetze.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::database {

class Datenbank;

class Hprofeditor : public Kopftreditor {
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
    void HEABMCombo_Click(int index);

    QWidget* Frame_HProfKopfträger;
    QLineEdit* HProfKTname;
    QComboBox* HProfKTCombo;
    QComboBox* HProfWerkstoffCombo;
    platform::Grid* Flexgrid11;
    platform::Grid* Flexgrid12;
    std::array<QLineEdit*, 2> KtRminmax{};  // 4 and 5
    Profilwahl profil;                      // HEABMCombo(2), (3) and (4)
    Profilwerte profilwerte;

  private:
    std::filesystem::path satzordner() const override;
    void satzladen() override { hprofktladen(); }
    void leeren() override { leerehprofkt(); }
    std::vector<Verwendungssuche> verwendungssuchen() const override;
    std::vector<std::filesystem::path> fremdordner() const override;
    QWidget* erstesfeld() const override;

    void steuerelementeanlegen();
    Hprofkopftr eingaben() const;

    bool laden_ = false;  // list texts set by a load start no look-up
};

}  // namespace torvel::database
