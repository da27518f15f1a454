#pragma once
// Editor 19 of the database window: end carriages of suspension cranes (HKopftr) in four
// positions to the rail, each with its own section, saved with the engine's values.
#include <array>

#include "database/kopftraeger/Kopftreditor.h"
#include "database/kopftraeger/Kopftreingaben.h"
#include "database/kopftraeger/Kopftrsaetze.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::database {

class Datenbank;

class Hängeeditor : public Kopftreditor {
  public:
    explicit Hängeeditor(Datenbank& fenster);

    void starten() override;     // hktstart
    bool verlassen() override;   // verlassehkt
    void übernehmen() override;  // hktspeichern
    void verwerfen() override;   // leerehkt

    void hktlagestart();
    void leerehkt();
    void hktladen();
    bool prüfehkt();
    void suchehprofil();
    void sucheuprofil();

    // Events.
    void KTlage_Click(int index);
    void HEABMCombo_Click(int index);

    QWidget* Frame_HKKTlage;
    QWidget* Frame_HKKopfträger;
    QWidget* Frame_Hprof;
    QWidget* Frame_Uprof;
    QWidget* Frame_Ktbox;
    platform::PictureBox* Prinzip1;
    std::array<QRadioButton*, 4> KTlage{};
    QLineEdit* HKTName;
    QComboBox* HKTCombo;
    platform::Grid* Flexgrid10;
    platform::Grid* Flexgrid9;
    std::array<QLineEdit*, 2> KtRminmax{};  // 2 and 3
    std::array<QLineEdit*, 3> AMass1{};     // 2, 3 and 5
    std::array<QCheckBox*, 2> KtrCheck{};   // 2 and 3
    QComboBox* HKtwerkstoffcombo;
    QComboBox* HKtwerkstoffcomboTA;
    Profilwahl profil;  // HEABMCombo(0), (1) and (5)
    QComboBox* UprofCombo;
    Profilwerte profilwerte;

  private:
    std::filesystem::path satzordner() const override;
    void satzladen() override { hktladen(); }
    void leeren() override { leerehkt(); }
    std::vector<Verwendungssuche> verwendungssuchen() const override;
    QWidget* erstesfeld() const override;

    void steuerelementeanlegen();
    int16_t lage() const;
    Hängekopftr eingaben() const;
    void setzehktnahtfelder(int argument);

    bool laden_ = false;
};

}  // namespace torvel::database
