#include "sectioncalc/Querschnittsergebnis.h"

#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Fortran.h"
#include "core/NumberFormat.h"
#include "sectionengine/Querschnittsausgabe.h"

namespace torvel::sectioncalc {

namespace {

// The result's items one by one, each read as a list-directed record; blank items are passed
// over.
class Ergebniswerte {
  public:
    explicit Ergebniswerte(const std::vector<std::string>& posten) : posten_(posten) {}
    template <class T>
    bool read(T& wert) {
        while (stelle_ < posten_.size() && posten_[stelle_].empty()) ++stelle_;
        if (stelle_ >= posten_.size()) return false;
        return core::ListInput::fromString(posten_[stelle_++]).read(wert);
    }
    bool atEnd() const { return stelle_ >= posten_.size(); }

  private:
    const std::vector<std::string>& posten_;
    std::size_t stelle_ = 0;
};

}  // namespace

Querschnittsergebnis leseQuerschnittsergebnis(const std::filesystem::path& datei) {
    Querschnittsergebnis e;
    std::error_code ec;
    if (!std::filesystem::exists(datei, ec)) return e;
    const auto ausgabe = section::querschnittsausgabelesen(datei);
    if (!ausgabe) return e;
    Ergebniswerte ein(ausgabe->posten);
    std::string codetext;
    if (!ein.read(codetext) || codetext.find("Fehler") != std::string::npos) {
        e.stand = Querschnittsergebnis::Stand::Fehler;
        return e;
    }
    const auto code = core::parseFileNumber(codetext);
    e.code = code ? core::roundAwayTo<int16_t>(*code).value_or(0) : 0;
    float tangens = 0, zs = 0;
    if (!ein.read(tangens) || !ein.read(e.A) || !ein.read(e.AY) || !ein.read(e.AZ) ||
        !ein.read(e.IT) || !ein.read(e.IY) || !ein.read(e.IZ) || !ein.read(e.ys) || !ein.read(zs) ||
        !ein.read(e.apsi)) {
        e.stand = Querschnittsergebnis::Stand::Fehler;
        return e;
    }
    e.zs = std::fabs(zs);
    // The engine writes the shear centre in every result, whatever the sign of the centroid.
    if (ein.read(e.ysmp) && ein.read(e.zsmp)) {
        for (int i = 0; i < 5; ++i) {
            float nummer = 0;
            if (!ein.read(nummer)) break;
            const long s = std::lround(nummer);
            if (s >= 1 && s <= 5) e.steifen[s] = true;
        }
        while (e.punkte.size() < maxSpannungspunkte && !ein.atEnd()) {
            std::array<float, 7> punkt{};
            bool vollständig = true;
            for (float& wert : punkt) vollständig = vollständig && ein.read(wert);
            if (!vollständig) break;
            e.punkte.push_back(punkt);
        }
    }
    e.stand = Querschnittsergebnis::Stand::Gelesen;
    return e;
}

}  // namespace torvel::sectioncalc
