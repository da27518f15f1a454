#pragma once
// Von Mises proof lines of a girder section and the weld lines between its plates, as both
// project programs print them on the output object.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "project/compute/Nahtpruefung.h"
#include "project/compute/Vergleichsgrenzen.h"
#include "project/report/Berichtslauf.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::project {

// One von Mises line of point i against grenze, "Tau =" at taux; true when the point fails. A
// limit of 0 or less or a value that is not finite fails with text 399 in place of the limit.
bool vergleichszeile(int i, float sigma, float tau, float grenze, double taux,
                     const char* anteilmaske);

// The von Mises lines of a finding and, when a point fails, the failure block.
void vergleichsblock(const Vergleichsbefund& b, Berichtsziel& ziel);

// One 2025 weld line of point i at y: |σ⊥| = |τ⊥| and its limit, τ∥, σv against fw; an
// invalid weld prints text 399.
void naht2025zeile(int16_t i, float y, const Naht2025& n, float fw);

// A block of weld lines as its proof found it: the heading, the lines and, when it fails, the
// failure block. mitKlammerabstand prints a rolled-profile 2025 block's "Abs(Sigma |) " with a
// blank before the bracket.
void nahtblockausgabe(const Nahtblock& n, Berichtsziel& ziel, bool mitKlammerabstand = false);

// A failed stiffener check: I_st / I_req in "0.###" in red, then " (", the text and ")"; the
// text alone goes to the failure list. Without a ratio (a zero plate value) text 399 stands
// in its place.
void steifenmeldung(std::optional<double> verhältnis, int text, Berichtslauf& lauf);

}  // namespace torvel::project
