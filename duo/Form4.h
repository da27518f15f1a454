#pragma once
// The wheels and rails window: crane wheel, crane rail and guide rollers (tab 12 "KrRad") and
// trolley rail and trolley wheels (tab 13 "KaRad"). Accept writes Kranrad or Katzrad and
// closes the window; it writes no log line and no status entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "duo/Nachschlagen.h"
#include "duo/Raddateien.h"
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

namespace torvel::duo {

inline constexpr int abmessungen = 46;

// What the crane-wheel page takes from the crane data, the base data and the end carriage.
struct Radvorgaben {
    float spurspielalt = 0, kopfbreitealt = 0, Dradalt = 0, führungsweite = 0;
    int16_t führungalt = 0;  // 0 wheel flanges, else guide rollers
};

// What the trolley page takes from the crane data, the girder and the trolley records.
struct Katzvorgaben {
    int16_t anzahl = 0;
    std::array<std::string, 3> name;
    std::array<float, 3> durchmesser{};
    float v = 0;  // head width of the trolley rail
    float w = 0;  // negative: an A-rail, point contact by default
    bool schieneausliste = false;
    std::string r3, rk;  // of that rail, empty when the list does not hold it
};

// The girder file's rail value as the trolley page reads it.
Katzvorgaben katzvorgabenlesen(const std::filesystem::path& pathakt,
                               const std::filesystem::path& pathtext, const Datenbankordner& db,
                               int16_t krantyp, const project::Katzenwahl& katzen);

class Form4 : public platform::Form, public common::Fragefenster, public common::Druckfenster {
    Q_OBJECT
  public:
    Form4(project::Hauptfenster& rufendeform, const Datenbankordner& db);

    // Opening for tab 12 or 13, as the main window does it.
    void öffnen(int16_t tab);

    project::Hauptfenster& rufendeform;
    const Datenbankordner& db;
    std::filesystem::path pathakt, pathtext, pathdbmaterial;
    bool change = false;
    bool ladesperre = false;
    int16_t krantyp = 0;
    int16_t führungalt = 0;

    void druckertaste() override {}

    void radschienestart();
    void Katzradstart();
    int16_t emsgbox(const std::string& text, int16_t taste);
    Radvorgaben Dsglesen0(const std::string& ktname);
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

    std::array<QLineEdit*, abmessungen> Abmessung{};
    std::array<QLabel*, abmessungen> abmessungslabel{};
    std::array<QRadioButton*, 6> Option1{};
    std::array<QRadioButton*, 4> Option2{};
    std::array<QRadioButton*, 15> WstOption{};
    std::array<QComboBox*, 3> DCombo{}, DkCombo{};
    std::array<QComboBox*, 7> QuMatCombo{};
    std::array<QWidget*, 3> Frame_Katzrad{};
    std::array<QLabel*, 3> LabelKatzname{};
    std::array<QLabel*, 4> Label9{};
    QWidget *Frame_RadSchiene, *Frame_Führungsrollen, *Frame_Katzräder, *Frame_Übernahme;
    QLabel *Bearbeiter, *Datum, *tastedown, *ToleranzLabel, *Toleranzlabel1, *Label10;
    QPushButton *Übernehmen, *Verwerfen, *InfoCommand14;
    platform::PictureBox *Prinzip, *Prinzip1, *Prinzip2;

  protected:
    bool queryUnload(int unloadMode) override;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void laden();
    QPushButton* taste(int i) const;
    void tastedownauf(int i);
    void kontaktsetzen(int i, bool klick);
    void listefüllen(int liste, int quelle);
    void combo4000(QComboBox* c);
    void listewählen(int liste, int16_t index, const std::string& text);
    bool kranradrücklesen();
    void katzradrücklesen(int16_t anzahl);
    void schienenzustandsetzen();
    void zeige(int i, bool sichtbar);
    void zeichenziel(platform::PictureBox* bild);
    void seitefertig(int16_t tastenindex);
    bool kranradprüfen();
    bool katzradprüfen();
    bool kranradschreiben();
    bool katzradschreiben();
    void gleichnamig(int k, const std::function<void(int)>& weiter);
    std::string text(int i) const;
    float zahl(int i) const;
    void setzen(int i, const std::string& t);

    std::string fokustext_;
    std::string combotext_;
};

}  // namespace torvel::duo
