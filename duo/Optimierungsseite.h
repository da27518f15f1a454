#pragma once
// The "Optimum" tab: entry and leave, the list of section forms with rule files, the
// optimiser runs on the shared result frame, the view and the take-over of a result as the
// project's girder. The rule editor is embedded into Regelrahmen and reached through the
// hooks below.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "duo/Optimierungsregeln.h"
#include "duo/ZProjekt.h"
#include "project/pages/Laufrahmen.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace torvel::duo {

class Optimierungsseite : public Rahmenseite, public project::Laufrahmen {
  public:
    explicit Optimierungsseite(ZProjekt& fenster);
    ~Optimierungsseite() override;

    // Rahmenseite: entry with rail option 0; leave as optimierungende.
    void starten() override { optimierungstart(0); }
    bool verlassen() override;
    bool übernehmen() override { return true; }
    void verwerfen() override {}

    void optimierungstart(int16_t schienenort);
    void optimierungslistefüllen();
    // False when the page stays (unsaved rules).
    bool optimierungende();

    // False (no file, no run) with the message shown.
    bool auftragswertespeichern();

    void OpStart_Click();
    void SchienenortOption_Click(int i);
    void Querschnitt_Regeln_Click();
    void Regelspeichercommand_Click();
    void Regellöschencommand_Click();

    // The rule editor plugs in here.
    struct Regeleditor {
        std::function<void()> listenladen;  // material, stiffener lists and rule tables
        std::function<bool()> offen;        // the rules of a form are open for editing
        // Project copy and optimiser rule files of the open form; false when they could
        // not be written.
        std::function<bool(int16_t qtyp)> speichern;
        std::function<void()> schliessen;  // hides the editor, its sketch and its buttons
    } regeleditor;
    // The rule editor placed in Regelrahmen.
    Optimierungsregeln& regelrahmen() { return *regeln_; }

    int16_t optimierungsfall = 0;
    std::string regelformtext;
    bool listengeladen = false;

    QWidget *Frame_optimierung, *Frame_optimierung1, *Regelrahmen;
    QComboBox* Querschnitt_Regeln;
    std::array<QRadioButton*, 3> SchienenortOption{};
    QPushButton* InfoCommand13;
    QListWidget* Optimierungsliste;
    QLabel* Auswahllabel;
    QPushButton *Regellöschencommand, *OpStart, *Regelspeichercommand;

  protected:
    bool fallfolgt() override { return optimierungsfall < 10; }
    void nächsterfall() override { OpStart_Click(); }
    std::filesystem::path ergebnisdatei(int code) override;
    void ansichtzeigen(int code) override;
    std::filesystem::path werkstoffdaten() const override;
    std::string trägername() const override;
    void übernommen(const std::string& vorigername) override;
    void neueoptimierung() override;

  private:
    void steuerelementeanlegen();
    int16_t versatz() const;
    int schienenort() const;
    void laufanlegen();
    Regelprojekt regelprojekt() const;
    // Querschnitt_Regeln back to the text it showed on entry, without a Click.
    void regelformzurück();

    ZProjekt& f_;
    project::Projektzustand& z_;
    std::unique_ptr<Optimierungsregeln> regeln_;
};

}  // namespace torvel::duo
