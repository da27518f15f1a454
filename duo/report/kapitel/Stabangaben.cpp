/*
 * Reads single values out of the project's "endstab" and "koppel" files by counting fields, so the
 * skip counts have to match the order in those files. A missing or short file gives zero, default
 * values or no result instead of an exception.
 */
#include "duo/report/kapitel/Stabangaben.h"

#include "core/Feldfolge.h"
#include "duo/report/kapitel/Komponentenleser.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;

// Field 8 times the length, halved by the 2 in the divisor: A 2000 and katzspur 1500 give 2000 *
// 1500 * 7.85 / 2000000 = 11.775.
float endstabhälfte(const fs::path& pathakt, float katzspur) {
    const auto p = satzpfad(pathakt, "endstab");
    if (!p) return 0;
    const auto felder = core::felderlesen(*p);
    core::Feldfolge f(felder);
    f.überspringen(7);
    const float A = f.zahl();
    return f.gut() ? A * katzspur * 7.85f / (2 * 1000000) : 0.0f;
}

Koppelwerte koppel(const fs::path& pathakt) {
    Koppelwerte k;
    const auto p = satzpfad(pathakt, "koppel");
    if (!p) return k;
    const auto felder = core::felderlesen(*p);
    core::Feldfolge f(felder);
    f.überspringen(3);
    const float lk = f.zahl();
    f.überspringen(3);
    const float Ak = f.zahl();
    // Checked before k is filled, so a short file leaves both values at their defaults.
    if (!f.gut()) return k;
    k.lk = lk;
    k.mk = Ak * lk * 7.85f / 1000000;
    return k;
}

// Takes fields 6 to 8; As is the same field 8 that endstabhälfte reads as A.
std::optional<Endstabmaße> endstabmaße(const fs::path& pathakt) {
    const auto p = satzpfad(pathakt, "endstab");
    if (!p) return std::nullopt;
    const auto felder = core::felderlesen(*p);
    core::Feldfolge f(felder);
    f.überspringen(5);
    const float hs = f.zahl(), bs = f.zahl(), As = f.zahl();
    if (!f.gut()) return std::nullopt;
    return Endstabmaße{hs, bs, As};
}

}  // namespace torvel::duo::bericht
