#pragma once
// The discrete girder search over the rule lists: passes of single steps, evaluated in
// parallel and compared in variable order, so that any worker count gives the same result.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "optimiser/common/Werkbank.h"
#include "optimiser/duo/Bewertung.h"

namespace torvel::optimiser::duo {

struct Suchergebnis {
    bool gefunden = false;
    Auswahl BASIS;
    float ERGEBNISWERT = 0.0f;
    int LAEUFE = 0;        // passes made
    long BEWERTUNGEN = 0;  // candidates evaluated
};

// The workers' own candidate contexts, allocated once for the run.
class Auswerter : public Kontextbank<Kandidat> {
  public:
    Auswerter(const Laufwerte& lw, Werkbank& wb);
};

// Number of variables the search steps.
int anzahlVariablen(const Regelwerte& r);

// One step of variable v from BASIS with its couplings; false when v cannot be stepped.
bool schritt(const Regelwerte& r, Auswahl& AUSWAHL, int v);

// The main search; a fault of the solver's arguments ends the run (Laufende).
Suchergebnis OPTIMIERE(const Laufwerte& lw, Auswerter& auswerter);

}  // namespace torvel::optimiser::duo
