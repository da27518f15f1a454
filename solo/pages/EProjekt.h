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
#include "project/pages/Hauptfenster.h"
#include "project/pages/Projektfenster.h"
#include "project/pages/Rahmenseite.h"
#include "project/pages/Tastenreihe.h"
#include "solo/files/Krandaten.h"

namespace torvel::project {
struct Basisdaten;
}

namespace torvel::solo {

class Anschlussseite;
class Ermuedungsseite;
class Form4;
class Kranseite;
class Optimierungsseite;
class Querschnittsseite;
class Form1;
class Raederseite;

class EProjekt : public project::Projektfenster {
    Q_OBJECT
  public:
    EProjekt();
    ~EProjekt() override;

    // The record folders the pages and the report read: the project's database with the
    // window's folders.
    Datenbankpfade seitendatenbank() const;

    // Hauptfenster
    project::Katzenwahl suchekatze() override { return solo::suchekatze(z.pathakt); }
    void seiteabgeschlossen(int16_t tab) override;
    // The crane-data page's check box "asymm" and H-correction input.
    void AsymKtverbergen() override;
    void Hkorrekturzeigen() override;

    // The view of the current page ("Ansicht"): the page count starts anew.
    void Ansichtstaste_MouseUp() override;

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

    // The report window while open.
    solo::Form1* Form1() const { return form1_.get(); }
    // The wheels window while open (tabs 12 and 13).
    solo::Form4* Form4() const { return form4_.get(); }

    // Value 7 of the base data ("Risiko"), set by "Ausgeben"; a factor of the report and proofs.
    float risikofaktor = 0;
    std::filesystem::path pathdbek, pathdbwk, pathdbkt, pathdbHprofKt, pathdbhkt, pathdbanschl,
        pathdbmaterial, pathdbregeln;

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;

    void ordnereinrichten() override;
    void startbasisdatenlesen() override;
    bool startdatenabgleichen() override;
    bool tasteoffen(int16_t indexclick) override;
    void betreten(int16_t tab) override;
    bool rahmentab(int16_t tab) const override;
    bool übernehmenohneseite(int16_t tab) override;
    project::Radfenster* radseite() const override;
    project::Berichtsdialog* berichtsseite() const override;

  private:
    bool basisdatenlesen(project::Basisdaten& basis);
    void ausgebenstart();
    void berichtskapitelsetzen();
    void regelordnersetzen();

    std::unique_ptr<solo::Form4> form4_;
    std::unique_ptr<Kranseite> kranseite_;
    std::unique_ptr<Querschnittsseite> querschnittsseite_;
    std::unique_ptr<Anschlussseite> anschlussseite_;
    std::unique_ptr<Ermuedungsseite> ermüdungsseite_;
    std::unique_ptr<Raederseite> räderseite_;
    std::unique_ptr<Optimierungsseite> optimierungsseite_;
    std::unique_ptr<solo::Form1> form1_;
};

using common::heute;

}  // namespace torvel::solo
