#pragma once
// Rows of the internal-force tables of both project programs: each number in the mask
// "0.#####0e+#0", right-aligned at its column edge on the current output object.
#include <cstdint>
#include <string>

namespace torvel::project {

// A row's name at the line start; the y of the row's numbers: this line, or the next where
// the name (a longer translation) reaches its first number, erste ending at rand [mm].
float zeilenname(const std::string& name, float rand, float erste);
float zeilenname(const std::string& name, float rand, double erste);

// The value ending at the right edge rand [mm] on line y; the output object stands one
// line below y afterwards. A single value prints its seven digits, a double its own.
void kraftzahl(float rand, float y, float wert);
void kraftzahl(float rand, float y, double wert);

// Font size 10 and the column labels of the layout on the current line: 0 Qy to Mz from
// 42 mm, 27 mm apart; 1 N to Mz from ursprung, 23.5 mm apart; 2 as 1 with Qx first and N
// third; 3 N (left out with ohneN) to Mz and R from 15 mm, 23.5 mm apart. Another layout
// prints nothing.
void schnittkraftkopf(int16_t layout, float ursprung = 40, bool ohneN = false);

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

// A girder row of layout 3 with R at 172 mm when R is not zero. With N: components 0 to 5 at
// edges 31 to 148.5 mm, and with R zero the six edges move 23.5 mm right (layout 1). Without
// N: components 1 to 5 at 54.5 to 148.5 mm, and with R zero the R column stays empty.
template <class Tafel>
void trägerzeile(float y, const Tafel& tafel, float R, int16_t zeile, bool mitN = true) {
    const double verschiebung = mitN && R == 0 ? 23.5 : 0;
    for (int c = mitN ? 0 : 1; c <= 5; ++c)
        kraftzahl(static_cast<float>(31 + 23.5 * c + verschiebung), y, tafel(zeile, c));
    if (R != 0) kraftzahl(172.0f, y, R);
}

}  // namespace torvel::project
