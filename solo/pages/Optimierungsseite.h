#pragma once
// The "Optimum" tab of TorvelSolo: entry and leave, the section forms by crane type, trolley
// strut and rail position, the list of forms with rule files, the optimiser runs on the
// shared result frame, the view and the take-over of a result as the project's girder. The
// rule panel and the order-file writer plug in through the hooks below.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Querschnittscode.h"
#include "project/pages/Optimierungsseitenbasis.h"
#include "solo/pages/Optimierungsfaelle.h"
#include "solo/pages/Optimierungsregeln.h"

class QComboBox;
class QPushButton;

namespace torvel::solo {

class EProjekt;

class Optimierungsseite : public project::Optimierungsseitenbasis {
  public:
    explicit Optimierungsseite(EProjekt& fenster);
    ~Optimierungsseite() override;

    // Tab 3: entry with fall 0; leave as optimierungende. The page has no accept row.
    void starten() override { optimierungstart(0); }
    bool verlassen() override { return optimierungende(); }

    // fall 0 from the tab; 1 or 2 the rail position kept by "neue opt".
    void optimierungstart(int16_t fall);
    // False when the page stays (unsaved rules on the open panel).
    bool optimierungende();

    void OpStart_Click();
    // index 1 rail over the web, 2 over half the H-profile.
    void SchienenortOption_Click(int index);
    void Querschnitt_Regeln_Click();
    void Regelspeichercommand_Click();
    void Regellöschencommand_Click();

    // The strut flag of the project's first angle trolley (0 two cells, 1 two webs); -1
    // without a trolley or its record.
    int strebe() const;

    // Without a rule panel in regeleditor the page runs the rule files it finds. Writes the
    // order-values file; false (message shown) when it was not written. Without it a run takes the
    // order file the folder holds.
    std::function<bool()> auftragswertespeichern;

    // The code of the form whose panel is open.
    core::Querschnittscode qtyp;
    std::string regellistentext;

    // The rail positions are SchienenortOption 1 and 2.
    QPushButton* InfoCommand7;  // "?": how the page is used

  protected:
    bool fallfolgt() override;
    void nächsterfall() override { OpStart_Click(); }
    std::filesystem::path ergebnisdatei(int code) override;
    // A result whose girder fails the report's trolley-wheel static proof.
    std::optional<std::string> nichtbewiesen(int code) override;
    void ansichtzeigen(int code) override;
    std::filesystem::path werkstoffdaten() const override;
    std::string trägername() const override;
    void übernommen(const std::string& vorigername) override;
    void neueoptimierung() override;
    bool listeverborgen() const override { return paneloffen(); }
    // The angle trolley's run takes the forms of one rail position: their results from the
    // first row on.
    bool lückenlos() const override;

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
    std::optional<Fallbereich> bereich_;
    std::unique_ptr<Optimierungsregeln> regeln_;
};

}  // namespace torvel::solo
