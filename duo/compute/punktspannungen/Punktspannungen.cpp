/*
 * Picks the force components of one design row out of a force table and hands them to
 * project::punktspannungen with the section's stress points. Girder and cantilever tables are read
 * alike and share one template; the end-carriage table needs the point k as a further index and
 * passes no R.
 */
#include "duo/compute/punktspannungen/Punktspannungen.h"

#include "core/Querschnittscode.h"

namespace torvel::duo::statik {

namespace {

template <class Tafel>
void trägerpunkte(core::Querschnittscode qtyp, const Tafel& tafel, float R, int16_t zeile,
                  const Spannungspunkte& C, int n, Punktspannungen& s, float& Rspannung) {
    project::Kraftkomponenten f{};
    for (int c = 0; c < komponenten; ++c) f[c] = tafel(zeile, c);
    const bool rinσ = core::zweistegig(qtyp) || core::zweizellig(qtyp);
    project::punktspannungen(f, C, n, rinσ ? R : 0.0, s);
    // C counts from 0, so point n is entry n - 1, and n >= 1 keeps the index valid. A value of
    // 0.0002 there with R = 50 gives 1000 * 0.0002 * 50 = 10. The caller must preset Rspannung.
    if (core::überEinfachenKästen(qtyp) && core::vorWalzprofilen(qtyp) && n >= 1)
        Rspannung = static_cast<float>(1000.0 * C[static_cast<std::size_t>(n - 1)][6] * R);
}

}  // namespace

void punktspannungenträger(core::Querschnittscode qtyp, const Trägertafel& tafel, float R,
                           int16_t zeile, const Spannungspunkte& C, int n, Punktspannungen& s,
                           float& Rspannung) {
    trägerpunkte(qtyp, tafel, R, zeile, C, n, s, Rspannung);
}

void punktspannungenträger(core::Querschnittscode qtyp, const Kragarmtafel& tafel, float R,
                           int16_t zeile, const Spannungspunkte& C, int n, Punktspannungen& s,
                           float& Rspannung) {
    trägerpunkte(qtyp, tafel, R, zeile, C, n, s, Rspannung);
}

void punktspannungenkopfträger(const Kopfträgertafel& tafel, int16_t zeile, int16_t k,
                               const Spannungspunkte& C, int n, Punktspannungen& s) {
    project::Kraftkomponenten f{};
    for (int c = 0; c < komponenten; ++c) f[c] = tafel(k, zeile, c);
    project::punktspannungen(f, C, n, 0.0, s);
}

}  // namespace torvel::duo::statik
