#pragma once
// What the base-data and drives pages do differently in the two project programs: the crane
// types with their options and file flags, the trolley folders of the capacity check, the
// drive arrangements and the crane-data blocks of the mass clean-up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Basisregeln.h"
#include "project/files/Basisdatei.h"
#include "project/files/Massenloeschen.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::project {

// What a crane type switches on the main window's crane-data page.
struct Kranseitenschalter {
    bool asymktverbergen = false;   // check box "asymm" hidden
    bool hkorrekturzeigen = false;  // H correction input shown
};

struct Krantypoption {
    core::Krantyp krantyp;
    std::string caption;  // design caption of the option
};

class Seitenvariante {
  public:
    virtual ~Seitenvariante() = default;

    virtual std::vector<Krantypoption> krantypen() const = 0;
    virtual Basisdatenformat basisformat() const = 0;
    virtual std::vector<bool> typflags(core::Krantyp krantyp) const = 0;
    // The crane's form of the program's number, the index of its option (keiner for -1).
    virtual core::Krantyp kranform(int16_t nummer) const = 0;
    // keiner when the flags name no type.
    virtual core::Krantyp krantypausflags(const std::vector<bool>& flags) const = 0;
    // Shown when the type is chosen on the visible page; 0 none.
    virtual int16_t krantypmeldung(core::Krantyp krantyp) const = 0;
    virtual Krandatenblöcke krandatenblöcke() const = 0;
    // Switches of the crane type: chosen on the base-data page, or read from the stored base
    // data by the main window.
    virtual Kranseitenschalter kranseitenschalter(core::Krantyp krantyp, bool gelesen) const = 0;
    // Rules folder of the crane type in the database; none: the page keeps the main window's.
    virtual std::optional<std::string> regelordner(core::Krantyp krantyp) const = 0;
    // Drive arrangements offered for the crane type (0 "4 Antr", 1, 2 two drives, 3 "8 Antr").
    virtual std::vector<int> antriebsanordnungen(core::Krantyp krantyp) const = 0;
    // Option whose caption the completeness check names when no arrangement is chosen.
    virtual int fehlendeanordnung() const = 0;
    // Folder and kind of the trolley records the capacity check reads.
    virtual std::optional<Katzenquelle> katzenquelle(core::Krantyp krantyp,
                                                     const Projektzustand& z) const = 0;
    // The base-data accept appends its own line to the project log.
    virtual bool basisprotokoll() const = 0;
    // The completeness check asks for a P class.
    virtual bool pklassenötig() const = 0;
    // ξ view: the result label is reset before an evaluation, and the text put before a ξ
    // below 0.5.
    virtual bool schiergebniszurücksetzen() const = 0;
    virtual std::string schiunter05text() const = 0;
    // A button of the page's row during the ξ view takes its result over and stays.
    virtual bool schitasteübernimmt() const = 0;
};

// The double-girder program: "Zweiträger", "Zweiträger8", "Hänge/Z", "Ztr/U" (1 to 4).
class Zweiträgervariante : public Seitenvariante {
  public:
    std::vector<Krantypoption> krantypen() const override;
    Basisdatenformat basisformat() const override { return zweiträgerformat; }
    std::vector<bool> typflags(core::Krantyp krantyp) const override;
    core::Krantyp kranform(int16_t nummer) const override {
        return core::zweiträgerkrantyp(nummer);
    }
    core::Krantyp krantypausflags(const std::vector<bool>& flags) const override;
    int16_t krantypmeldung(core::Krantyp krantyp) const override {
        return krantyp == core::Krantyp::zweiträgerKopfträgerUnten ? 252 : 0;
    }
    Krandatenblöcke krandatenblöcke() const override { return core::zweiträgerblöcke; }
    Kranseitenschalter kranseitenschalter(core::Krantyp, bool) const override { return {}; }
    std::optional<std::string> regelordner(core::Krantyp) const override { return std::nullopt; }
    std::vector<int> antriebsanordnungen(core::Krantyp krantyp) const override;
    int fehlendeanordnung() const override { return 0; }
    std::optional<Katzenquelle> katzenquelle(core::Krantyp krantyp,
                                             const Projektzustand& z) const override;
    bool basisprotokoll() const override { return false; }
    bool pklassenötig() const override { return false; }
    bool schiergebniszurücksetzen() const override { return false; }
    std::string schiunter05text() const override { return "Schi= "; }
    bool schitasteübernimmt() const override { return false; }
};

// The single-girder program: "Einträger/U", "Einträger/W", "Hänge/E" (0 to 2).
class Einträgervariante : public Seitenvariante {
  public:
    std::vector<Krantypoption> krantypen() const override;
    Basisdatenformat basisformat() const override { return einträgerformat; }
    std::vector<bool> typflags(core::Krantyp krantyp) const override;
    core::Krantyp kranform(int16_t nummer) const override { return core::einträgerkrantyp(nummer); }
    core::Krantyp krantypausflags(const std::vector<bool>& flags) const override;
    int16_t krantypmeldung(core::Krantyp) const override { return 0; }
    Krandatenblöcke krandatenblöcke() const override { return core::einträgerblöcke; }
    Kranseitenschalter kranseitenschalter(core::Krantyp krantyp, bool gelesen) const override;
    std::optional<std::string> regelordner(core::Krantyp krantyp) const override {
        return krantyp == core::Krantyp::einträgerWinkelkatze ? "RegelnWK" : "RegelnET";
    }
    std::vector<int> antriebsanordnungen(core::Krantyp) const override { return {0, 1, 2}; }
    int fehlendeanordnung() const override { return 1; }
    std::optional<Katzenquelle> katzenquelle(core::Krantyp krantyp,
                                             const Projektzustand& z) const override;
    bool basisprotokoll() const override { return true; }
    bool pklassenötig() const override { return true; }
    bool schiergebniszurücksetzen() const override { return true; }
    std::string schiunter05text() const override { return "Schi: "; }
    bool schitasteübernimmt() const override { return true; }
};

// Applies the switches of the crane type to the main window.
void kranseiteschalten(Hauptfenster& haupt, const Kranseitenschalter& s);

const Seitenvariante& zweiträgervariante();
const Seitenvariante& einträgervariante();

}  // namespace torvel::project
