#include "project/compute/Katzradpruefung.h"

#include <algorithm>

namespace torvel::project {

void katzradkombinationsfolge(
    bool mitB, bool zweiseitig, const std::function<void(int16_t gruppe, bool mit)>& gruppe,
    const std::function<bool(int16_t gruppe, int16_t nummer, float s)>& eine) {
    for (int16_t g = 1; g <= 3; ++g) {
        const bool mit = g != 2 || mitB;
        gruppe(g, mit);
        if (!mit) continue;
        const int16_t letzte = g == 3 ? 8 : 3;
        for (int16_t nummer = 1; nummer <= letzte; ++nummer) {
            // One pass for C1, the static test load and C7.
            const bool einmal =
                !zweiseitig || (g == 3 && (nummer == 1 || nummer == 3 || nummer == 8));
            for (float s : {1.0f, -1.0f}) {
                if (s < 0 && einmal) break;
                if (!eine(g, nummer, s)) break;
            }
        }
    }
}

Katzradurteil katzradurteil(const Katzradkrafttafel& t, float FRd) {
    Katzradurteil u;
    for (int k = 1; k <= 4; ++k) {
        u.Fmax = std::max(u.Fmax, t(k, 6));
        u.abgehoben = u.abgehoben || t(k, 6) < 0;
    }
    u.erfüllt = FRd > 0 && u.Fmax < FRd;
    return u;
}

}  // namespace torvel::project
