#pragma once
// The drives and buffers page: travel drives of crane and trolley, drive kind and gear play,
// the two buffers with their characteristic, values from the component database, and the
// force-travel curve view that gives ξ. Accept writes Antriebsdaten and records status
// entry 1 through the main window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "platform/Form.h"
#include "project/files/Antriebsdatei.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenvariante.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::project {

class Form3 : public platform::Form, public common::Fragefenster, public common::Druckfenster {
    Q_OBJECT
  public:
    explicit Form3(Hauptfenster& rufendeform,
                   const Seitenvariante& variante = zweiträgervariante());

    Hauptfenster& rufendeform;
    std::filesystem::path pathakt, pathdbmaterial, pathtext;
    bool change = false;
    bool eingabesperre = false;
    int16_t pufferindex = 0;

    void druckertaste() override {}

    // Reads the project file into the controls; false after a message when it is damaged.
    bool antriebsdatenlesen();
    bool antriebsdatenprüfen();
    // Screens of 15360 twips and more: the frames 1600 twips wider.
    void seitenbreiteanpassen(int bildschirmbreite);
    // False after a message when the file could not be written.
    bool antriebsdatenschreiben();
    // Chart frame of the curve view with its end points.
    void zeichnepufferdiagramm();

    // Events.
    void Übernehmen_Click();
    void Verwerfen_Click();
    void tastenreihe_Click(int index);
    void Antriebsdaten_GotFocus(int i);
    void Antriebsdaten_LostFocus(int i);
    void Antriebsdaten_KeyUp(int i, int& keyCode);
    void Antriebsdaten_Change(int i);
    void Antriebsoption_MouseDown(int i);
    void Antriebscombo_Click();
    void getriebeoption_Click(int i);
    void Motorcombo_Click(int m);
    void Kranpuffer_Click(int i);
    void PFCombo_Click(int p);
    void InfoCommand_Click(int i);
    void SchiRechnen_Click(int index);
    void Ptext_GotFocus(int i);
    void Ptext_LostFocus(int i);
    void Schiergebnis_MouseDown();
    void Schiergebnis_Click();

    std::array<QLineEdit*, antriebswerte> Antriebsdaten{};
    std::array<QLabel*, antriebswerte> Antriebslabel{};
    std::array<QRadioButton*, 4> Antriebsoption{};
    std::array<QRadioButton*, 2> getriebeoption{};
    std::array<QRadioButton*, 6> Kranpuffer{};
    std::array<QComboBox*, 2> Motorcombo{}, PFCombo{};
    std::array<QPushButton*, 2> SchiRechnen{};
    QCheckBox *Koppelung, *Lastführung;
    QComboBox* Antriebscombo;
    QLabel *namebearbeiter, *Datum, *tastedown, *Alabel1;
    QPushButton *Übernehmen, *Verwerfen, *Infocommand8, *Schiergebnis;
    QWidget *Frame_Antriebsdaten, *Frame_Schi;
    platform::PictureBox *Picture1, *Picture2;
    std::array<QLineEdit*, 2> Ptext{};
    std::array<QListWidget*, 2> PList{};
    std::array<QLabel*, 4> Plabel{};
    std::array<QLabel*, 2> LabelMaxwerte{};

  protected:
    bool queryUnload(int unloadMode) override;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void laden();
    void einrichten();
    void listenfüllen();
    void seiteverlassen();
    void schiübernehmen();
    void zurückweisen(QLineEdit* feld);
    // False after the message of the first box that holds a value its limits refuse.
    bool werteimrahmen();
    static bool schiaußerhalb(float xi);
    // The limits of box i, the same on leaving it and before writing: 0 for a value it takes,
    // else the message that refuses it.
    common::Regelbefund grenzen(int i, float v) const;
    std::string feldname(int i) const;
    void wählen(QComboBox* combo, const std::string& text);
    std::string marker() const;
    std::string text(int i) const;
    void setzen(int i, const std::string& t);
    std::vector<float> punkte(int liste) const;
    void punktmarken();

    const Seitenvariante& variante_;
    core::Krantyp krantyp_ = core::Krantyp::keiner;
    std::string fokustext_;
    // The date the file keeps (today's for a new file), in the files' form whatever the page shows.
    std::string datum_;
    std::string fenstername_;
    bool ansichtgedrückt_ = false;
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::project
