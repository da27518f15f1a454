#pragma once
// The "Optimum" tab: entry and leave, the list of section forms with rule files, the
// optimiser runs case by case with progress and abort, the result rows, the view and the
// take-over of a result as the project's girder. The rule editor is embedded into
// Regelrahmen and reached through the hooks below.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "duo/Optimierungsregeln.h"
#include "duo/ZProjekt.h"
#include "project/Optimierungslauf.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace torvel::duo {

class Optimierungsseite : public Rahmenseite {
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
    void progressTimer1_Timer();
    void Optimierungsabbruch_Click();
    void ErgebnisOption_Click(int r);
    void ErgebnisCommand1_Click();
    void ErgebnisCommand2_Click();
    void ErgebnisCommand3_Click();
    void SchienenortOption_Click(int i);
    void Querschnitt_Regeln_Click();
    void Regelspeichercommand_Click();
    void Regellöschencommand_Click();
    // The main window closes: an optimiser still running is ended.
    void fensterschliessen();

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
    project::Optimierungslauf& lauf() { return *lauf_; }

    QWidget *Frame_optimierung, *Frame_optimierung1, *Frame_Optimierung2, *Regelrahmen;
    QComboBox* Querschnitt_Regeln;
    std::array<QRadioButton*, 3> SchienenortOption{};
    QPushButton* InfoCommand13;
    QListWidget* Optimierungsliste;
    QLabel* Auswahllabel;
    QPushButton *Regellöschencommand, *OpStart, *Regelspeichercommand;
    QLineEdit *Progressbar4, *progressbar3;
    QPushButton* Optimierungsabbruch;
    std::array<QLabel*, 3> OptimierungsLabel{};
    std::array<QLabel*, 11> ergebnislabel{}, kostenlabel{};
    std::array<QRadioButton*, 11> ErgebnisOption{};
    QPushButton *ErgebnisCommand1, *ErgebnisCommand2, *ErgebnisCommand3;
    QTimer* progressTimer1;

  private:
    void steuerelementeanlegen();
    int16_t versatz() const;
    int schienenort() const;
    void rückgabelesen(const project::Rückgabe& r);
    void besteswählen();
    int gewählteZeile() const;
    void laufanlegen();
    Regelprojekt regelprojekt() const;
    // Querschnitt_Regeln back to the text it showed on entry, without a Click.
    void regelformzurück();

    ZProjekt& f_;
    project::Projektzustand& z_;
    std::unique_ptr<project::Optimierungslauf> lauf_;
    std::unique_ptr<Optimierungsregeln> regeln_;
    std::array<project::Ergebniszeile, 11> zeilen_{};
};

}  // namespace torvel::duo
