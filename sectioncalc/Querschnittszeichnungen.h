#pragma once
// Section sketches of the input window and scaled section drawings of the result sheets, drawn
// on the current output object (common output routines). Also used by the single-girder
// program and the rules editor.
#include <array>
#include <cstdint>
#include <filesystem>

#include "drawings/Winkelkatzskizze.h"
#include "sectioncalc/Querschnittsauftrag.h"

namespace torvel::sectioncalc {

// What a scaled drawing reads: the fields as typed, the texts folder of the rail table, and
// the centroid (zs non-negative) and principal-axis angle of the run.
struct Querschnittsbild {
    Querschnittseingabe felder;
    std::filesystem::path pathtext;
    float ys = 0, zs = 0, apsi = 0;
};

// Index 1 to 5: stiffener St1 to St5 present in the run.
using Steifenflags = std::array<bool, 6>;

// Input sketches, not to scale.
void zeichneskizzekasten(int16_t code);
void zeichneskizzekastenhprofil(int16_t code);
void zeichneskizzekastenzweistege(int16_t code);
void zeichneskizzekastenüberstand(int16_t code);
using drawings::zeichneskizzewinkelkatze;
// Variant 0 plain profile, 1 with rail, 2 with a lower part.
void zeichneskizzehprofil(int16_t variante);

// Scaled drawings with the stress points, from the page y start; unten receives the y below
// which the page goes on. A failure shows "Printererror" and ends the drawing.
void zeichnekastenpunkte(const Querschnittsbild& bild, float& start, float& unten, float code,
                         const Steifenflags& flags);
void zeichnekastenhprofilpunkte(const Querschnittsbild& bild, float& start, float& unten,
                                float code, const Steifenflags& flags);
void zeichnewinkelkatzpunkte(const Querschnittsbild& bild, float& start, float& unten, float code,
                             const Steifenflags& flags);
void zeichnequerschnittpunkte(const Querschnittsbild& bild, float& start, float& unten, float code,
                              const Steifenflags& flags);
// The rolled profile of the stress page (codes 102, 103, 110).
void zeichnehprofilpunkte(const Querschnittsbild& bild, float& start, float& unten, int16_t code);

}  // namespace torvel::sectioncalc
