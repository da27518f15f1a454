#pragma once
// The "Optimum" tab of TorvelSolo: entry and leave, the section forms by crane type, trolley
// strut and rail position, the list of forms with rule files, the optimiser runs on the
// shared result frame, the view and the take-over of a result as the project's girder. The
// rule panel and the order-file writer plug in through the hooks below.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "project/pages/Laufrahmen.h"
#include "project/pages/Rahmenseite.h"
#include "solo/Optimierungsfaelle.h"
#include "solo/Optimierungsregeln.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace torvel::project {
struct Projektzustand;
}

namespace torvel::solo {

class EProjekt;

class Optimierungsseite : public project::Rahmenseite, public project::Laufrahmen {
  public:
    explicit Optimierungsseite(EProjekt& fenster);
    ~Optimierungsseite() override;

    // Tab 3: entry with fall 0; leave as optimierungende. The page has no accept row.
    void starten() override { optimierungstart(0); }
    bool verlassen() override { return optimierungende(); }
    bool übernehmen() override { return true; }
    void verwerfen() override {}

    // fall 0 from the tab; 1 or 2 the rail position kept by "neue opt".
    void optimierungstart(int16_t fall);
    // False when the page stays (unsaved rules on the open panel).
    bool optimierungende();
    void optimierungslistefüllen();

    void OpStart_Click();
    // index 1 rail over the web, 2 over half the H-profile.
    void SchienenortOption_Click(int index);
    void Querschnitt_Regeln_Click();
    void Regelspeichercommand_Click();
    void Regellöschencommand_Click();

    // The strut flag of the project's first angle trolley (0 two cells, 1 two webs); -1
    // without a trolley or its record.
    int strebe() const;

    // The rule panel plugs in here; without it the page runs the rule files it finds.
    struct Regeleditor {
        std::function<void()> listenladen;             // material and stiffener lists
        std::function<bool()> offen;                   // the panel of a form is shown
        std::function<void(int16_t qtyp)> formwählen;  // opens the panel of a form
        // Project rule set and rule-values files of the open form; false (messages shown)
        // when they were not written.
        std::function<bool(int16_t qtyp)> speichern;
        std::function<void()> verwerfen;   // the panel forgets its edits
        std::function<void()> schliessen;  // hides the panel, its sketch and syntax frame
    } regeleditor;
    // Writes the order-values file; false (message shown) when it was not written. Without
    // it a run takes the order file the folder holds.
    std::function<bool()> auftragswertespeichern;

    // The section code of the case being run; 0 before the first start.
    int16_t optimierungsfall = 0;
    // The code of the form whose panel is open.
    int16_t qtyp = 0;
    bool listengeladen = false;
    std::string regellistentext;

    QWidget *Frame_optimierung, *Frame_optimierung1, *Regelrahmen;
    QComboBox* Querschnitt_Regeln;
    std::array<QRadioButton*, 3> SchienenortOption{};  // indexes 1 and 2
    QListWidget* Optimierungsliste;
    QLabel* Auswahllabel;
    QPushButton *Regellöschencommand, *OpStart, *Regelspeichercommand;
    QPushButton* InfoCommand7;  // "?": how the page is used

  protected:
    bool fallfolgt() override;
    void nächsterfall() override { OpStart_Click(); }
    std::filesystem::path ergebnisdatei(int code) override;
    void ansichtzeigen(int code) override;
    std::filesystem::path werkstoffdaten() const override;
    std::string trägername() const override;
    void übernommen(const std::string& vorigername) override;
    void neueoptimierung() override;

  private:
    void steuerelementeanlegen();
    int schienenort() const;
    bool paneloffen() const;
    bool auftragswerte();
    // The first start: order file, the open panel's rules, the first case; false when the
    // run does not start (message shown).
    bool erstenfallvorbereiten();
    void formenfüllen(std::initializer_list<QComboBox*> listen,
                      const std::function<bool(int)>& nimm);
    // Querschnitt_Regeln back to its prompt without a Click.
    void regellistezurück();
    void prinzip(bool zeigen);
    void panelschliessen();
    // The rule panel's view of the project, read again on every entry.
    Regelprojekt regelprojekt() const;

    EProjekt& f_;
    project::Projektzustand& z_;
    std::optional<Fallbereich> bereich_;
    std::unique_ptr<Optimierungsregeln> regeln_;
};

}  // namespace torvel::solo
