#pragma once
// The internal-force and wheel-force tables of the single-girder static chapter; the stresses
// at the section points from one row come with them (Zeilenspannung).
#include <cstdint>

#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

// A force table read row by row, as the shared table printers take it.
struct Zeilensicht {
    const Schnittkrafttabelle& t;
    float operator()(int zeile, int komponente) const { return t(komponente, zeile); }
};

// Font size 10 and the column titles of layout 0 (Qy to Mz from 42 mm), 1 (N to Mz from
// 42 mm, 23.5 mm apart), 2 (as 1 with Qx first and N third) or 3 (Qy to Mz and R from
// 38.5 mm); another code prints nothing.
void schnittkraftkopfET(int16_t layout);

// Components 1 to 5 of a girder row of the angle-trolley crane, right-aligned at 54.5 to
// 148.5 mm, and R at 172 mm unless it is 0.
void schnittkraftzeileWK(float y, const Schnittkrafttabelle& t, float R, int16_t zeile);
// Components 1 to 5 of a row at 57 to 165 mm.
void schnittkraftzeile5(float y, const Schnittkrafttabelle& t, int16_t zeile);

// The girder's basic load cases: titles of layout 0, the row labels (texts 42 to 45, with the
// trolley number when there are several) and rows 1 to 8 without those of absent trolleys.
// y becomes the y of the first row.
void lastfallausgabe(float& y, int16_t anzahlkatzen, const Schnittkrafttabelle& t);

}  // namespace torvel::solo::statik
