#pragma once
// Rows of the internal-force tables of both project programs: each number in the mask
// "0.#####0e+#0", right-aligned at its column edge on the current output object.
#include <cstdint>

namespace torvel::project {

// The value ending at the right edge rand [mm] on line y; the output object stands one
// line below y afterwards. A single value prints its seven digits, a double its own.
void kraftzahl(float rand, float y, float wert);
void kraftzahl(float rand, float y, double wert);

// Components 1 to 5 (Qy, Qz, Mx, My, Mz) of a row, edges 57, 84, 111, 138, 165 mm.
template <class Tafel>
void schnittkraftzeile5(float y, const Tafel& tafel, int16_t zeile) {
    for (int c = 1; c <= 5; ++c) kraftzahl(static_cast<float>(27 * c + 30), y, tafel(zeile, c));
}

// Components 0 to 5 (N, Qy, Qz, Mx, My, Mz) of a row, edges 55 to 175 mm, 24 mm apart.
template <class Tafel>
void schnittkraftzeile6(float y, const Tafel& tafel, int16_t zeile) {
    for (int c = 0; c <= 5; ++c) kraftzahl(static_cast<float>(24 * c + 55), y, tafel(zeile, c));
}

}  // namespace torvel::project
