#pragma once
// Final stage of the search: the base evaluated again, its materials lowered where the proofs
// allow, the weld throats sized and the girder file written.

#include <filesystem>

#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/Suche.h"

namespace torvel::optimiser::duo {

// Weld throats of the rule set as the final stage sizes them.
struct Nahtwerte {
    float NAHTUG = 0, NAHTOG = 0, NAHTOGS = 0;
};

// Tries each plate's material one place lower in its list; a trial whose proofs all hold is
// kept and sets the objective anew.
void WSTCHECK(const Laufwerte& lw, Kandidat& k, Auswahl& BASIS, float& ERGEBNISWERT);

// Every design within two list steps (HS, BO, BU) or one (the thicknesses) of the base, formed
// with the rules in loop order; the cheapest admissible one cheaper than ERGEBNISWERT, the
// earliest on a tie, becomes the base. Returns the number of neighbours in the box.
int ABOPTIMIERUNG(const Laufwerte& lw, Auswerter& aw, Auswahl& BASIS, float& ERGEBNISWERT);

// Smallest throat, in steps of 0.1 mm, of the top-flange weld at web 1 (codes above 10) or of
// the bottom-flange welds (codes below 10); returns the throat found.
float NAHTDICKEN(const Laufwerte& lw, Kandidat& k, const Auswahl& BASIS, Nahtwerte& n);
float NAHTDICKENUG(const Laufwerte& lw, Kandidat& k, const Auswahl& BASIS, Nahtwerte& n);

// The girder file of the design in `k`; false when it could not be written whole.
bool ERGEBNISSPEICHER(const Laufwerte& lw, const Kandidat& k, const Auswahl& BASIS,
                      const Nahtwerte& n, const std::filesystem::path& pfad);

// Evaluates the base of the search again from its positions, checks its materials, sizes
// the welds and writes the girder file; returns the objective. An unwritable girder file ends
// the run with the girder file's code.
float ENDSTUFE(const Laufwerte& lw, Auswerter& aw, const Suchergebnis& e,
               const std::filesystem::path& pfad);

}  // namespace torvel::optimiser::duo
