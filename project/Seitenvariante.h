#pragma once
// What the base-data and drives pages do differently in the two project programs: the crane
// types with their options and file flags, the trolley folders of the capacity check, the
// drive arrangements and the crane-data blocks of the mass clean-up.
#include <cstdint>
#include <string>
#include <vector>

#include "project/Basisdatei.h"
#include "project/Massenloeschen.h"

namespace torvel::project {

struct Krantypoption {
    int16_t krantyp;
    std::string caption;  // design caption of the option
};

class Seitenvariante {
  public:
    virtual ~Seitenvariante() = default;

    virtual std::vector<Krantypoption> krantypen() const = 0;
    virtual Basisdatenformat basisformat() const = 0;
    virtual std::vector<bool> typflags(int16_t krantyp) const = 0;
    // -1 when the flags name no type.
    virtual int16_t krantypausflags(const std::vector<bool>& flags) const = 0;
    // A crane without rail head (suspension crane).
    virtual bool ohneschienenkopf(int16_t krantyp) const = 0;
    // Shown when the type is chosen on the visible page; 0 none.
    virtual int16_t krantypmeldung(int16_t krantyp) const = 0;
    virtual Krandatenblöcke krandatenblöcke() const = 0;
    // Drive arrangements offered for the crane type (0 "4 Antr", 1, 2 two drives, 3 "8 Antr").
    virtual std::vector<int> antriebsanordnungen(int16_t krantyp) const = 0;
};

// The double-girder program: 1 "Zweiträger", 2 "Zweiträger8", 3 "Hänge/Z", 4 "Ztr/U".
class Zweiträgervariante : public Seitenvariante {
  public:
    std::vector<Krantypoption> krantypen() const override;
    Basisdatenformat basisformat() const override { return zweiträgerformat; }
    std::vector<bool> typflags(int16_t krantyp) const override;
    int16_t krantypausflags(const std::vector<bool>& flags) const override;
    bool ohneschienenkopf(int16_t krantyp) const override { return krantyp == 3; }
    int16_t krantypmeldung(int16_t krantyp) const override { return krantyp == 4 ? 252 : 0; }
    Krandatenblöcke krandatenblöcke() const override { return database::zweiträgerblöcke; }
    std::vector<int> antriebsanordnungen(int16_t krantyp) const override;
};

const Seitenvariante& zweiträgervariante();

}  // namespace torvel::project
