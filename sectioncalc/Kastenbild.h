#pragma once
// The double-girder cross-section page's scaled drawings, fed from the page's boxes.
#include <cstdint>

#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::sectioncalc {

// The box values as the page holds them: stiffener k is read only when flagged, the rail of the
// rail table replaces the typed one, and the profile texts are those of the half profile.
Kastenquerschnitt kastenAusSeite(const Querschnittsbild& bild, float qtyp,
                                 const Steifenflags& steifen);
Zweizellerquerschnitt zweizellerAusSeite(const Querschnittsbild& bild, float qtyp,
                                         const Steifenflags& steifen, int fall1);

// The box of a computed section on the result sheet, mirrored by fall (1 or 2).
void zeichnekastenpunkte(const Querschnittsbild& bild, float& ystart, float& yende, float qtyp,
                         const Steifenflags& steifen, int16_t fall);
// The two-cell box of a computed section from the top edge cy0; a failure shows "Printererror".
void zeichnezweizeller(const Querschnittsbild& bild, float cy0, float& cy1, float qtyp0,
                       const Steifenflags& stvorhanden, int fall1);

}  // namespace torvel::sectioncalc
