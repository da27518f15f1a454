#pragma once
// The wheels and rails window of TorvelSolo: crane wheel, rail and guide rollers (tab 12
// "KrRad") and the wheels of up to three trolleys (tab 13 "KaRad"). Accept writes Kranrad or
// Katzrad and closes the window; it writes no log line and no status entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/Fenster.h"
#include "platform/Form.h"
#include "project/Hauptfenster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::solo {

inline constexpr int form4felder = 67;

class Form4 : public platform::Form, public common::Fragefenster, public common::Druckfenster {
    Q_OBJECT
  public:
    explicit Form4(project::Hauptfenster& rufendeform);

    // Opening for tab 12 or 13, as the main window does it.
    void öffnen(int16_t tab);

    project::Hauptfenster& rufendeform;
    std::filesystem::path pathakt, pathdb, pathtext, pathdbmaterial;
    bool change = false;
    bool noentry = false;
    int16_t krantyp = 0;
    int16_t führung = 0;  // 0 wheel flanges, 1 guide rollers
    std::string textsave;

    void druckertaste() override {}

    void radschienestart();
    void katzradstart();
    int16_t emsgbox(const std::string& text, int16_t taste);
    // Screens of 15360 twips and more: the frames 1600 twips wider.
    void radrahmenanpassen(int bildschirmbreite);

    // Events.
    void tastenreihe_Click(int index);
    void Übernehmen_Click();
    void Verwerfen_Click();
    void InfoCommand14_Click();
    void Option1_Click(int i);
    void Option2_Click(int i);
    void WstOption_Click(int i);
    void QuMatCombo_Click(int i);
    void DCombo_Click(int i);
    void DkCombo_Click(int i);
    void Abmessung_Change(int i);
    void Abmessung_GotFocus(int i);
    void Abmessung_LostFocus(int i);
    void Abmessung_KeyUp(int i, int& keyCode);

    std::array<QLineEdit*, form4felder> Abmessung{};
    std::array<QLabel*, form4felder> abmessungslabel{};
    std::array<QRadioButton*, 6> Option1{};
    std::array<QRadioButton*, 4> Option2{};
    std::array<QRadioButton*, 15> WstOption{};
    std::array<QComboBox*, 3> DCombo{}, DkCombo{};
    std::array<QComboBox*, 7> QuMatCombo{};
    std::array<QWidget*, 3> Frame_Katzrad{};
    std::array<QLabel*, 3> LabelKatzname{};
    std::array<QLabel*, 4> Label9{};
    QWidget *Frame_RadSchiene, *Frame_Führungsrollen, *Frame_Katzräder, *Frame_Übernahme;
    QLabel *Bearbeiter, *Datum, *tastedown, *ToleranzLabel, *Toleranzlabel1, *Label6, *Label8;
    QPushButton *Übernehmen, *Verwerfen, *InfoCommand14;
    platform::PictureBox *Prinzip, *Prinzip1, *Prinzip2;

  protected:
    bool queryUnload(int unloadMode) override;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void laden();
    QPushButton* taste(int i) const;
    void seitenknopf(int i);
    void listefüllen(int liste, int quelle);
    bool kranradrücklesen(const std::string& ktname);
    void katzradrücklesen(int16_t anzahl);
    void führungsrahmen(const std::string& ktname);
    void schienenzustandsetzen();
    void zeige(int i, bool sichtbar);
    void seitefertig(int16_t tastenindex);
    bool kranradprüfen();
    bool katzradprüfen();
    bool kranradschreiben();
    bool katzradschreiben();
    void gleichnamig(int k, const std::function<void(int)>& weiter);
    void dateifehlt(const std::filesystem::path& datei);
    std::string text(int i) const;
    float zahl(int i) const;
    void setzen(int i, const std::string& t);

    std::string combotext_;
};

}  // namespace torvel::solo
