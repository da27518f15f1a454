// Scaled drawing of the two-cell box girder sections (codes above 300) of the section
// calculator: the double-girder drawing with the top flange in the width measure.
#include "sectioncalc/Kastenbild.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

void zeichnequerschnittpunkte(const Querschnittsbild& bild, float& start, float& unten, float code,
                              const Steifenflags& flags) {
    Zweizellerquerschnitt q = zweizellerAusSeite(bild, code, flags, 1);
    const Zweizellervariante rechner{
        .obergurtImMaß = true, .zellenhöhe = 2, .zellenplattendicke = 0.25f};
    rahmen::gefangen([&] { zeichnequerschnitt01(q, start, unten, rechner); });
}

}  // namespace torvel::sectioncalc
