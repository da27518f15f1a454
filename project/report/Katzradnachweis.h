#pragma once
// The check of one load combination of the trolley-wheel proofs of both project programs:
// the design wheel forces of row 6 against the design contact force FRd.
#include <cstdint>
#include <functional>
#include <string>

#include "project/compute/Radkombinationen.h"
#include "project/report/Berichtslauf.h"

namespace torvel::project {

// Number by its mask with "." as decimal sign whatever the locale, as the wheel proofs print.
std::string radzahl(float wert, const char* maske);

// A failure text as its own line in red; the colour returns to black.
void rotdrucken(const std::string& text);

// On the line y2 (the caller has printed the wheel heads above): wheels 1..räder of row 6
// ending at x = 25 k + 25, then at x = 135 "<" or ">", FRdtext and the utilisation of the
// largest force (at least 0). A force at or above FRd, or no FRd to compare with (text 399),
// sets versagen and prints text 49 in red; a negative force (a wheel lifts) prints text 458
// in red and enters text 478 with it in the failure list. Font size 14 afterwards.
void katzradnachweiszeile(const Katzradkrafttafel& t, int räder, float FRd,
                          const std::string& FRdtext, bool& versagen, Berichtslauf& lauf, float y2);

// A combination of a trolley-wheel proof that would start below this y [mm] starts a new page.
inline constexpr int16_t katzradkombinationsgrenze = 230;

// The load combinations of a trolley-wheel proof in the order of katzradkombinationsfolge,
// each group after a page-break check under its heading (none for a group B left out). eine
// prints combination (gruppe, nummer) for sign s after a page-break check; false ends that
// combination's passes.
void katzradkombinationen(bool mitB, bool zweiseitig,
                          const std::function<bool(int16_t gruppe, int16_t nummer, float s)>& eine);

}  // namespace torvel::project
