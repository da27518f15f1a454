#pragma once
// The main window of TorvelSolo: takes one single-girder project over from the launcher
// under its lock, shows the button row, accepts and discards the pages, keeps the status
// vector and the project log, and returns to the launcher.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Systemformat.h"
#include "platform/Form.h"
#include "project/Hauptfenster.h"
#include "solo/Krandaten.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class FileLock;
}
namespace torvel::project {
class Form0;
class Form3;
}  // namespace torvel::project

namespace torvel::solo {

class EProjekt : public platform::Form, public project::Hauptfenster, public common::Druckfenster {
    Q_OBJECT
  public:
    static constexpr int fertiganzahl = 11;

    EProjekt();
    ~EProjekt() override;

    // The start: hand-over, folders, language files, status vector, lock. False when the
    // program ends at once (no hand-over) or went back to the launcher.
    bool laden();

    // Hauptfenster
    project::Projektzustand& zustand() override { return z; }
    QWidget* fenster() override { return this; }
    std::string fenstername() const override { return "EProjekt"; }
    void tastenreihe_Click(int16_t indexclick) override;
    void fertigvektorout(int16_t cindex, int16_t fall) override;
    project::Katzenwahl suchekatze() override { return solo::suchekatze(z.pathakt); }
    void seiteabgeschlossen(int16_t tab) override;
    // Printing goes through the report page.
    void druckertaste() override;

    int16_t emsgbox(const std::string& text, int16_t taste);
    void Normversion_Click(int16_t index);
    void Übernehmen_Click();
    void Verwerfen_Click();
    void inispeichern1();
    // The project's copies of its database records, at start-up and after the crane data
    // were accepted; false when a record is missing everywhere (message 990, back to the
    // launcher, the window unloaded).
    bool kopieredbdateien();

    // The base-data and drives pages while open.
    project::Form0* Form0() const { return form0_.get(); }
    project::Form3* Form3() const { return form3_.get(); }

    QPushButton* tastenreihe(int index) const;
    QPushButton* InfoCommand(int index) const;
    QRadioButton* Normversion(int index) const;

    // krantyp -1: no base data yet; 0 underslung trolley, 1 angle trolley, 2 suspension crane.
    project::Projektzustand z;
    std::vector<bool> fertigvektor = std::vector<bool>(fertiganzahl, false);
    std::filesystem::path pathdbek, pathdbwk, pathdbkt, pathdbHprofKt, pathdbhkt, pathdbanschl,
        pathdbmaterial, pathdbregeln;

    QLabel* tastedown = nullptr;
    QLabel* Datum = nullptr;
    QLabel* namebearbeiter = nullptr;
    QWidget* Frame_Übernahme = nullptr;
    QWidget* Frame_Norm = nullptr;
    QPushButton* Übernehmen = nullptr;
    QPushButton* Verwerfen = nullptr;
    QPushButton* Ansichtstaste = nullptr;

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;
    void changeEvent(QEvent* event) override;

  private:
    void steuerelementeanlegen();
    bool übergabelesen();
    void ordnereinrichten();
    void sprachdateienlesen();
    void startbasisdatenlesen();
    void fertiglesen();
    bool projektsperren();
    void zumstarter();
    void schreibfehler(const std::filesystem::path& datei);
    void unterknöpfe(int16_t indexclick);
    void zeigeunterreihe(std::initializer_list<int> knöpfe, int links);
    void regelordnersetzen();
    void Form_Activate();
    template <class Seite>
    Seite& seitenfenster(std::unique_ptr<Seite>& fenster);

    std::unique_ptr<platform::FileLock> sperre_;
    std::unique_ptr<project::Form0> form0_;
    std::unique_ptr<project::Form3> form3_;
    bool beendet_ = false;
};

using common::heute;

}  // namespace torvel::solo
