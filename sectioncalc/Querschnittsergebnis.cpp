#include "sectioncalc/Querschnittsergebnis.h"

#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Fortran.h"
#include "core/NumberFormat.h"

namespace torvel::sectioncalc {

Querschnittsergebnis leseQuerschnittsergebnis(const std::filesystem::path& datei) {
    Querschnittsergebnis e;
    std::error_code ec;
    if (!std::filesystem::exists(datei, ec)) return e;
    core::ListInput ein(datei);
    if (!ein.isOpen()) return e;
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
