#pragma once
// The main window of TorvelSolo: takes one single-girder project over from the launcher
// under its lock, shows the button row, accepts and discards the pages, keeps the status
// vector and the project log, and returns to the launcher.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Systemformat.h"
#include "platform/Form.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Rahmenseite.h"
#include "project/pages/Tastenreihe.h"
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
struct Basisdaten;
}  // namespace torvel::project

namespace torvel::solo {

class Anschlussseite;
class Ermuedungsseite;
class Form4;
class Kranseite;
class Optimierungsseite;
class Querschnittsseite;
class Form1;
class Raederseite;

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
    // A page closed with "yes" to ending: the window unloads as its own close box does.
    void programmende() override;
    // The crane-data page's check box "asymm" and H-correction input.
    void AsymKtverbergen() override;
    void Hkorrekturzeigen() override;
    // Printing goes through the report page.
    void druckertaste() override;

    int16_t emsgbox(const std::string& text, int16_t taste);
    void Normversion_Click(int16_t index);
    void Übernehmen_Click();
    void Verwerfen_Click();
    // The view of the current page ("Ansicht", on the release of a mouse button).
    void Ansichtstaste_MouseUp();
    void inispeichern1();

    // Copies the records the crane data name into the project (entry 2 set); a record in
    // neither place gives message 990 and the way back to the launcher: false.
    bool kopieredbdateien();
    Kranseite& kranseite() const { return *kranseite_; }
    Querschnittsseite& querschnittsseite() const { return *querschnittsseite_; }
    Anschlussseite& anschlussseite() const { return *anschlussseite_; }
    Ermuedungsseite& ermüdungsseite() const { return *ermüdungsseite_; }
    // The wheel page of the fatigue tab (sub-button 41).
    Raederseite& räderseite() const { return *räderseite_; }
    // The optimisation page of tab 3.
    Optimierungsseite& optimierungsseite() const { return *optimierungsseite_; }
    // The order-values file of the optimisers from the project's files; false (message shown)
    // when it was not written.
    bool auftragswertedatei();
    // The frame pages of later parts plug in here by their tab: start, leave, accept,
    // discard and view of that tab go to the page.
    void seiteeinsetzen(int16_t tab, project::Rahmenseite* seite) { seiten_[tab] = seite; }
    project::Rahmenseite* seite(int16_t tab) const;

    // The report window while open.
    solo::Form1* Form1() const { return form1_.get(); }

    // The base-data and drives pages while open.
    project::Form0* Form0() const { return form0_.get(); }
    project::Form3* Form3() const { return form3_.get(); }
    // The wheels window while open (tabs 12 and 13).
    solo::Form4* Form4() const { return form4_.get(); }

    QPushButton* tastenreihe(int index) const;
    QPushButton* InfoCommand(int index) const;
    QRadioButton* Normversion(int index) const;

    // krantyp -1: no base data yet; 0 underslung trolley, 1 angle trolley, 2 suspension crane.
    project::Projektzustand z;
    std::vector<bool> fertigvektor = std::vector<bool>(fertiganzahl, false);
    // Value 7 of the base data ("Risiko"), set by "Ausgeben"; a factor of the report and proofs.
    float risikofaktor = 0;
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
    bool basisdatenlesen(project::Basisdaten& basis);
    bool verlassen();
    void betreten(int16_t tab);
    void ausgebenstart();
    void berichtskapitelsetzen();
    bool übernehmenohneseite(int16_t tab);
    void gemeinsamesende();
    void regelordnersetzen();
    void Form_Activate();
    template <class Seite>
    Seite& seitenfenster(std::unique_ptr<Seite>& fenster);

    std::unique_ptr<project::Tastenreihe> reihe_;
    std::map<int16_t, project::Rahmenseite*> seiten_;
    std::unique_ptr<platform::FileLock> sperre_;
    std::unique_ptr<project::Form0> form0_;
    std::unique_ptr<project::Form3> form3_;
    std::unique_ptr<solo::Form4> form4_;
    std::unique_ptr<Kranseite> kranseite_;
    std::unique_ptr<Querschnittsseite> querschnittsseite_;
    std::unique_ptr<Anschlussseite> anschlussseite_;
    std::unique_ptr<Ermuedungsseite> ermüdungsseite_;
    std::unique_ptr<Raederseite> räderseite_;
    std::unique_ptr<Optimierungsseite> optimierungsseite_;
    std::unique_ptr<solo::Form1> form1_;
    bool beendet_ = false;
};

using common::heute;

}  // namespace torvel::solo
