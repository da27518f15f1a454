#include "database/katzen/Radlastrueckrechnung.h"

#include "core/NumberFormat.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

namespace {

constexpr const char* maske = "######.0";
std::string maskentext(float wert) { return core::formatMaskSingle(wert, maske); }

}  // namespace

std::optional<Rückrechnung> rechneRückrechnung(const Radlastmessung& m) {
    const auto& e = m.eigen;
    const auto& q = m.last;
    const float summeE = (e[2] + e[3]) + (e[0] + e[1]);
    const float summeQ = (q[2] + q[3]) + (q[0] + q[1]);
    if (summeE == 0 || summeQ == 0) return std::nullopt;

    Rückrechnung r;
    r.eigenmasse = core::formatMask(static_cast<double>(summeE) / 9.81 * 1000, maske);
    r.maße[0] = maskentext(m.sk * (e[2] + e[3]) / summeE);
    r.maße[3] = maskentext(m.l1 + m.l2 * (e[1] + e[3]) / summeE);
    const float quer = m.sk * (q[2] + q[3]) / summeQ;
    const float längs = m.l1 + m.l2 * (q[1] + q[3]) / summeQ;
    const int ort = m.lastBeiL5 ? 1 : 2;
    r.maße[ort] = maskentext(m.senkrecht ? quer : längs);
    r.maße[4] = maskentext(m.senkrecht ? längs : quer);
    // The other hook position lies d further on, from the value as written.
    const float geschrieben = zahlwert(r.maße[ort]);
    r.maße[m.lastBeiL5 ? 2 : 1] =
        maskentext(m.lastBeiL5 ? geschrieben + m.abstand : geschrieben - m.abstand);
    return r;
}

}  // namespace torvel::database
