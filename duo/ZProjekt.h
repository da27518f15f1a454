#pragma once
// The main window of TorvelDuo: takes one double-girder project over from the launcher
// under its lock, shows the tab bar, accepts and discards the frame pages, keeps the status
// vector and the project log, and returns to the launcher.
#include <QDate>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Systemformat.h"
#include "duo/Nachschlagen.h"
#include "platform/Form.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Rahmenseite.h"
#include "project/pages/Tastenreihe.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class FileLock;
class Grid;
}  // namespace torvel::platform
namespace torvel::project {
class Form0;
class Form3;
class Zelleneditor;
}  // namespace torvel::project

namespace torvel::duo {

using project::Rahmenseite;

class Krandatenseite;
class Form1;
class Ermuedungsseite;
class Querschnittsseite;
class Anschlussseite;
class Form4;
class Raederseite;
class Optimierungsseite;

class ZProjekt : public platform::Form, public project::Hauptfenster, public common::Druckfenster {
    Q_OBJECT
  public:
    static constexpr int fertiganzahl = 11;

    ZProjekt();
    ~ZProjekt() override;

    // The start: hand-over, folders, language files, status vector, records, lock. False
    // when the program ends at once (no hand-over) or went back to the launcher.
    bool laden();

    // Hauptfenster
    project::Projektzustand& zustand() override { return z; }
    QWidget* fenster() override { return this; }
    std::string fenstername() const override { return "ZProjekt"; }
    void tastenreihe_Click(int16_t indexclick) override;
    void fertigvektorout(int16_t cindex, int16_t fall) override;
    project::Katzenwahl suchekatze() override;
    void seiteabgeschlossen(int16_t tab) override;
    std::string normversiontext() override;
    // The connection drawings, with the window's qtyp.
    project::Anschlusszeichnungen* anschlusszeichnungen() override;
    // A page window closed by the user ends the program through the main window's own end:
    // the lock and the work folder go.
    void programmende() override;
    void druckertaste() override;
    void zeichnequerschnitt0(sectioncalc::Kastenquerschnitt& q, float& cy0, float& cy1) override;
    void zeichnequerschnitt01(sectioncalc::Zweizellerquerschnitt& q, float cy0,
                              float& cy1) override;
    // Makes the certificate printer (0) or the standard printer (1) current; nothing while
    // no certificate printer is known (-1).
    void druckersetzen(int16_t n);

    int16_t emsgbox(const std::string& text, int16_t taste);
    // The main window come to the front: the preview goes, the open page window of the
    // current tab comes back in front of it.
    void Form_Activate();
    void InfoCommand_Click(int16_t index);
    void Normversion_Click(int16_t index);
    void Übernehmen_Click();
    void Verwerfen_Click();

    // The weld-detail table of the project, or the default of the crane family; the project
    // gets its copy of the box-crane default.
    Nahtdatenladung ermüdungsnahtdatenlesen();

    // The project's copies of the chosen records brought up to date; false when the program
    // went back to the launcher.
    bool kopieredbdateien();

    // Frame pages of later parts plug in here by their tab.
    void seiteeinsetzen(int16_t tab, Rahmenseite* seite) { seiten_[tab] = seite; }

    // The grid cell editor of the frame pages; a crane-data mass grid (0 or 1) registers here.
    project::Zelleneditor& zelleneditor() { return *zelleneditor_; }
    void massengitteranmelden(platform::Grid* gitter, int index);
    Rahmenseite* seite(int16_t tab) const;

    // Layout for the screen width in twips: from 15360 on, the wide layout.
    void fensterbreiteanpassen(int bildschirmbreite);

    QPushButton* tastenreihe(int index) const;
    // The base-data and drives windows while open; null before.
    project::Form0* Form0() const { return form0_.get(); }
    project::Form3* Form3() const { return form3_.get(); }
    // The report window while open; null before.
    duo::Form1* Form1() const { return form1_.get(); }
    duo::Form4* Form4() const { return form4_.get(); }
    Krandatenseite& krandatenseite() const { return *kranseite_; }
    Ermuedungsseite& ermüdungsseite() const { return *ermüdungsseite_; }
    Querschnittsseite& querschnittsseite() const { return *querseite_; }
    Anschlussseite& anschlussseite() const { return *anschlussseite_; }
    Raederseite& räderseite() const { return *räderseite_; }
    Optimierungsseite& optimierungsseite() const { return *optseite_; }
    // The crane plan of the project's crane type on the current output object.
    void ZeichneDGKran(int16_t anzahlkatzen);
    void ZeichneDGHKran(int16_t anzahlkatzen);
    QPushButton* InfoCommand(int index) const;
    QRadioButton* Normversion(int index) const;

    project::Projektzustand z;
    Datenbankordner db;
    std::vector<bool> fertigvektor = std::vector<bool>(fertiganzahl, false);
    QDate date636{2023, 4, 14};
    int16_t qtyp = 0;
    int16_t ktanschluss = 0;
    bool KtAsymm = false;
    int16_t urkundendruckerindex = -1;
    int16_t standarddruckerindex = -1;
    int16_t pdfdruckerindex = -1;
    bool breitbild = false;
    std::filesystem::path pathdb, pathdbanschl, pathdbmaterial;

    QLabel* tastedown = nullptr;
    QLabel* Datum = nullptr;
    QLabel* namebearbeiter = nullptr;
    QWidget* Frame_Übernahme = nullptr;
    QWidget* Frame_Norm = nullptr;
    QPushButton* Übernehmen = nullptr;
    QPushButton* Verwerfen = nullptr;
    QPushButton* Ansichtstaste = nullptr;
    QCheckBox* Check1 = nullptr;

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;
    void changeEvent(QEvent* event) override;

  private:
    void steuerelementeanlegen();
    void ordnereinrichten();
    bool übergabelesen();
    void sprachdateienlesen();
    void fertiglesen();
    void prüfeanschlusstyp();
    bool projektsperren();
    void inispeichern1(int16_t fall);
    void zumstarter();
    void meldung(int16_t nummer);
    void schreibfehler(const std::filesystem::path& datei);

    bool rahmentab(int16_t tab) const;
    bool verlassen();
    void betreten(int16_t tab);
    void antriebeseitestart();
    void ermüdungstart();
    void brückeseitestart();
    void ausgabeseitestart();
    void rahmenseitestart(int16_t tab);
    bool querschnittübernehmen(int16_t tab);
    void gemeinsamesende();

    // Opens a page window anew; the one before goes once its events are done.
    template <class Seite>
    Seite& seitenfenster(std::unique_ptr<Seite>& fenster);

    std::unique_ptr<project::Tastenreihe> reihe_;
    std::map<int16_t, Rahmenseite*> seiten_;
    std::unique_ptr<project::Zelleneditor> zelleneditor_;
    std::vector<std::unique_ptr<Rahmenseite>> stabseiten_;
    std::unique_ptr<Krandatenseite> kranseite_;
    std::unique_ptr<Ermuedungsseite> ermüdungsseite_;
    std::unique_ptr<Querschnittsseite> querseite_;
    std::unique_ptr<Anschlussseite> anschlussseite_;
    std::unique_ptr<Raederseite> räderseite_;
    std::unique_ptr<Optimierungsseite> optseite_;
    friend class Querschnittsseite;
    std::unique_ptr<project::Form0> form0_;
    std::unique_ptr<project::Form3> form3_;
    std::unique_ptr<duo::Form1> form1_;
    std::unique_ptr<duo::Form4> form4_;
    std::unique_ptr<platform::FileLock> sperre_;
    std::unique_ptr<project::Anschlusszeichnungen> anschlusszeichner_;
    bool beendet_ = false;
};

using common::heute;

}  // namespace torvel::duo
