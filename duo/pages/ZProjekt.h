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
#include "core/Querschnittscode.h"
#include "duo/files/Nachschlagen.h"
#include "platform/Form.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Projektfenster.h"
#include "project/pages/Rahmenseite.h"
#include "project/pages/Tastenreihe.h"

class QCheckBox;

namespace torvel::platform {
class Grid;
}
namespace torvel::project {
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

class ZProjekt : public project::Projektfenster {
    Q_OBJECT
  public:
    ZProjekt();
    ~ZProjekt() override;

    // Hauptfenster
    void fertigvektorout(int16_t cindex, int16_t fall) override;
    project::Katzenwahl suchekatze() override;
    std::string normversiontext() override;
    // The connection drawings, with the window's qtyp.
    project::Anschlusszeichnungen* anschlusszeichnungen() override;
    void zeichnequerschnitt0(sectioncalc::Kastenquerschnitt& q, float& cy0, float& cy1) override;
    void zeichnequerschnitt01(sectioncalc::Zweizellerquerschnitt& q, float cy0,
                              float& cy1) override;
    // Makes the certificate printer (0) or the standard printer (1) current; nothing while
    // no certificate printer is known (-1).
    void druckersetzen(int16_t n);

    void InfoCommand_Click(int16_t index);

    // The weld-detail table of the project, or the default of the crane family; the project
    // gets its copy of the box-crane default.
    Nahtdatenladung ermüdungsnahtdatenlesen();
    // Once girder 1 is accepted: the structure's sm computed for the girder on file and saved
    // with the weld details, the fatigue page not shown.
    void tragwerksdatenauffrischen();

    // The project's copies of the chosen records brought up to date; false when the program
    // went back to the launcher.
    bool kopieredbdateien();

    // The grid cell editor of the frame pages; a crane-data mass grid (0 or 1) registers here.
    project::Zelleneditor& zelleneditor() { return *zelleneditor_; }
    void massengitteranmelden(platform::Grid* gitter, int index);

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

    Datenbankordner db;
    QDate date636{2023, 4, 14};
    core::Querschnittscode qtyp;
    int16_t ktanschluss = 0;
    bool KtAsymm = false;
    int16_t urkundendruckerindex = -1;
    int16_t standarddruckerindex = -1;
    int16_t pdfdruckerindex = -1;
    std::filesystem::path pathdb, pathdbanschl, pathdbmaterial;

    QCheckBox* Check1 = nullptr;

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;

    void ordnereinrichten() override;
    void startbasisdatenlesen() override;
    bool startdatenabgleichen() override;
    void betreten(int16_t tab) override;
    void übernahmezeileheben(int16_t indexclick) override;
    bool rahmentab(int16_t tab) const override;
    bool übernehmenohneseite(int16_t tab) override;
    project::Radfenster* radseite() const override;
    project::Berichtsdialog* berichtsseite() const override;

  private:
    void prüfeanschlusstyp();
    void meldung(int16_t nummer);

    void antriebeseitestart();
    void ermüdungstart();
    void brückeseitestart();
    void ausgabeseitestart();
    bool querschnittübernehmen(int16_t tab);

    std::unique_ptr<project::Zelleneditor> zelleneditor_;
    std::vector<std::unique_ptr<Rahmenseite>> stabseiten_;
    std::unique_ptr<Krandatenseite> kranseite_;
    std::unique_ptr<Ermuedungsseite> ermüdungsseite_;
    std::unique_ptr<Querschnittsseite> querseite_;
    std::unique_ptr<Anschlussseite> anschlussseite_;
    std::unique_ptr<Raederseite> räderseite_;
    std::unique_ptr<Optimierungsseite> optseite_;
    friend class Querschnittsseite;
    std::unique_ptr<duo::Form1> form1_;
    std::unique_ptr<duo::Form4> form4_;
    std::unique_ptr<project::Anschlusszeichnungen> anschlusszeichner_;
};

using common::heute;

}  // namespace torvel::duo
