#include "solo/files/Steifendaten.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/SeqText.h"

namespace torvel::solo {

namespace {

// The girder file's records as the stiffener check takes them: each as it stands, laid out by
// the section code the caller gives. The rail flag and the stiffener count are whole numbers
// of 16 bits, the engine's constant is passed over, the stiffeners' numbers are kept as
// stored.
class Steifengang : public core::Girderfeldgang {
  public:
    Steifengang(std::string bytes, const core::Einträgersatz& satz, core::Querschnittscode qtyp)
        : Girderfeldgang(core::SeqReader::fromBytes(std::move(bytes))), satz_(satz), qtyp_(qtyp) {}
    // Any number passes the walk; the check takes it from nummern.
    bool nummer(int& wert) {
        std::string feld;
        if (!text(feld)) return false;
        nummern.push_back(std::move(feld));
        wert = 1;
        return true;
    }
    bool ganz(int& wert) {
        std::string feld;
        if (!text(feld)) return false;
        if (sätze == 1) {
            wert = qtyp_.wert();
            return true;
        }
        if (&wert == &satz_.festwert) return true;
        const auto z = core::girderfeldganz(feld);
        if (z) wert = *z;
        return z.has_value();
    }
    std::vector<std::string> nummern;

  private:
    const core::Einträgersatz& satz_;
    core::Querschnittscode qtyp_;
};

}  // namespace

std::optional<Steifendaten> steifendatenlesen(const std::filesystem::path& girder,
                                              core::Querschnittscode qtyp, core::Krantyp krantyp,
                                              const core::Bytequelle& quelle) {
    auto bytes = quelle(girder);
    if (!bytes) return std::nullopt;
    core::Einträgerlesung l;
    l.satz.winkelkatze = krantyp == core::Krantyp::einträgerWinkelkatze;
    Steifengang g(std::move(*bytes), l.satz, qtyp);
    l.stand = core::einträgersatzgang(g, l.satz);
    l.sätze = g.sätze;
    const core::Einträgersatz& s = l.satz;
    // The panel length: the second record after the stiffener table.
    const std::string& a = s.halbprofilcode() ? s.halbprofil[1] : s.schottabstand;
    if (!core::einträgerfelder(l).count(&a)) return std::nullopt;
    bool gut = true;
    const auto zahl = [&gut](const std::string& t) {
        const auto z = core::girderfeldzahl(t);
        if (!z) gut = false;
        return z.value_or(0);
    };
    Steifendaten d;
    d.stegwinkel = zahl(s.winkel);
    d.ogurtdicke = zahl(s.TO);
    d.steghöhe = zahl(s.HS);
    d.stegdicke = d.steg2dicke = zahl(s.TS1);
    d.schottbreite = zahl(s.AS);
    if (s.winkelkatze) {
        d.steg2dicke = zahl(s.TS2);
        if (core::abWinkelkatzträgern(qtyp)) d.steghöhe = zahl(s.HS2);
    }
    d.anzahl = static_cast<int16_t>(s.steifen.size());
    for (std::size_t j = 0; j < s.steifen.size(); ++j) {
        d.steifen[j][0] = zahl(g.nummern[j]);
        for (std::size_t i = 1; i < 5; ++i) d.steifen[j][i] = zahl(s.steifen[j].werte[i - 1]);
    }
    d.schottabstand = zahl(a);
    if (!gut) return std::nullopt;
    return d;
}

}  // namespace torvel::solo
