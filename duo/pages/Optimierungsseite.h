#pragma once
// The "Optimum" tab: entry and leave, the list of section forms with rule files, the
// optimiser runs on the shared result frame, the view and the take-over of a result as the
// project's girder. The rule editor is embedded into Regelrahmen and reached through the
// hooks below.
#include <cstdint>
#include <memory>
#include <string>

#include "duo/pages/Optimierungsregeln.h"
#include "duo/pages/ZProjekt.h"
#include "project/pages/Optimierungsseitenbasis.h"

class QPushButton;

namespace torvel::duo {

class Optimierungsseite : public project::Optimierungsseitenbasis {
  public:
    explicit Optimierungsseite(ZProjekt& fenster);
    ~Optimierungsseite() override;

    // Rahmenseite: entry with rail option 0; leave as optimierungende.
    void starten() override { optimierungstart(0); }
    bool verlassen() override;

    void optimierungstart(int16_t schienenort);
    // False when the page stays (unsaved rules).
    bool optimierungende();

    // False (no file, no run) with the message shown.
    bool auftragswertespeichern();

    void OpStart_Click();
    void SchienenortOption_Click(int i);
    void Querschnitt_Regeln_Click();
    void Regelspeichercommand_Click();
    void Regellöschencommand_Click();

    // The rule editor placed in Regelrahmen.
    Optimierungsregeln& regelrahmen() { return *regeln_; }

    std::string regelformtext;
    QPushButton* InfoCommand13;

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
    std::unique_ptr<Optimierungsregeln> regeln_;
};

}  // namespace torvel::duo
