/*
 * Copies the six force components of one table row into a fixed array and passes them to the
 * project-level stress calculation.
 */
#include "solo/compute/statik/Zeilenspannung.h"

namespace torvel::solo::statik {

void punktspannungen(const Schnittkrafttabelle& t, int16_t zeile, const project::Spannungspunkte& C,
                     int n, project::Punktspannungen& s, float w) {
    project::Kraftkomponenten f{};
    for (int k = 0; k < 6; ++k) f[k] = t(k, zeile);
    project::punktspannungen(f, C, n, w, s);
}

}  // namespace torvel::solo::statik
