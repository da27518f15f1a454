/*
 * Derives masses and dimensions for the report from the strut files, finding values by item
 * position rather than by name. The three public functions go through stabdatei, which resolves
 * the path and reads the items, then take their numbers through one Feldnahme and use them only if
 * that reports no failure.
 */
#include "duo/files/Stabangaben.h"

#include "core/Feldfolge.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Stabdateien.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;

namespace {

std::optional<Stabdateilesung> stabdatei(const fs::path& pathakt, const char* name,
                                         const core::Bytequelle& bytes) {
    const auto p = satzpfad(pathakt, name);
    return p ? stabdateifelder(*p, bytes) : std::nullopt;
}

}  // namespace

float endstabhälfte(const fs::path& pathakt, float katzspur, const core::Bytequelle& bytes) {
    const auto l = stabdatei(pathakt, "endstab", bytes);
    if (!l) return 0;
    core::Feldnahme f;
    const float A = f.zahl(l->posten(8));  // the area, first of the section values
    // mm² times mm times 7.85 / 1000000 gives kg, and the 2 halves it: 1000 mm² over a gauge of
    // 2000 mm weighs 15.7 kg, so 7.85 is returned.
    return f.gut() ? A * katzspur * 7.85f / (2 * 1000000) : 0.0f;
}

Koppelwerte koppel(const fs::path& pathakt, const core::Bytequelle& bytes) {
    Koppelwerte k;
    const auto l = stabdatei(pathakt, "koppel", bytes);
    if (!l) return k;
    core::Feldnahme f;
    const float lk = f.zahl(l->posten(4));  // the first field: the rod's or plate's length
    const float Ak = f.zahl(l->posten(8));
    // k is filled only after both numbers were taken, so a length without an area stays
    // unreported.
    if (!f.gut()) return k;
    k.lk = lk;
    k.mk = Ak * lk * 7.85f / 1000000;
    return k;
}

std::optional<Endstabmaße> endstabmaße(const fs::path& pathakt, const core::Bytequelle& bytes) {
    const auto l = stabdatei(pathakt, "endstab", bytes);
    if (!l) return std::nullopt;
    core::Feldnahme f;
    const float hs = f.zahl(l->posten(6)), bs = f.zahl(l->posten(7)), As = f.zahl(l->posten(8));
    if (!f.gut()) return std::nullopt;
    return Endstabmaße{hs, bs, As};
}

}  // namespace torvel::duo::bericht
