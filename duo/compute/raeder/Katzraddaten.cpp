/*
 * Searches both trolley rails for the wheel with the largest combined load, then turns its loads
 * and those of the wheel opposite into shares over the gauge.
 */
#include "duo/compute/raeder/Katzraddaten.h"

#include <algorithm>

namespace torvel::duo {

void katzraddaten(core::Krantyp krantyp, int16_t anzahlkatzen, const Katzradlasten& l,
                  Maßgebenderad& m) {
    const int anzahl = std::clamp<int>(anzahlkatzen, 0, 3);
    int maßgebend = 0;
    for (int a = 1; a <= 2; ++a) {
        // b is the offset of the rail's first wheel and o leads to the wheel opposite. Rail 2 has
        // b = 2, o = -2: its first wheel reads places 3, 7 and 11, the opposite one 1, 5 and 9.
        const int b = a == 1 ? 0 : 2;
        const int o = a == 1 ? 2 : -2;
        float M = 0, Egegen = 0, Lgegen = 0;
        for (int k = 0; k < anzahl; ++k) {
            const auto& r = l.radlast[k];
            for (const auto& [e, p] : {std::pair{b + 1, b + 5}, std::pair{b + 1, b + 9},
                                       std::pair{b + 2, b + 6}, std::pair{b + 2, b + 10}}) {
                const float F = r[e] + l.fi2[k] * r[p];
                // Strictly greater, so the first of equal wheels stays.
                if (!(F > M)) continue;
                M = F;
                m.katzeig0[a] = r[e];
                m.katzlast0[a] = r[p];
                Egegen = r[e + o];
                Lgegen = r[p + o];
                maßgebend = k;
            }
        }
        // Rail 1 counts positive and rail 2 negative; a suspended trolley swaps the two.
        const float vorzeichen = (a == 2) != (core::mitHängekatze(krantyp)) ? -1.0f : 1.0f;
        // A gauge of 0 leaves no share over it.
        const auto anteil = [&l](float summe, float hebel) {
            if (l.katzspur == 0) return 0.0f;
            const float s = static_cast<float>(summe / 9.81);
            return s * hebel / l.katzspur;
        };
        m.katzdeltaeig[a] = vorzeichen * anteil(m.katzeig0[a] + Egegen, l.katzL7[maßgebend]);
        m.katzdeltalast[a] = vorzeichen * anteil(m.katzlast0[a] + Lgegen, l.KatzL9[maßgebend]);
        (a == 1 ? m.maxkatze1 : m.maxkatze2) = static_cast<int16_t>(maßgebend + 1);
    }
}

}  // namespace torvel::duo
