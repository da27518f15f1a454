#include "optimiser/DuoLauf.h"

#include <memory>

#include "optimiser/DuoEingabe.h"

namespace torvel::optimiser::duo {

Ergebnis lauf(const Uebergabe& uebergabe) {
    auto regeln = std::make_unique<Regelwerte>();
    auto auftrag = std::make_unique<Auftragswerte>();
    leseEingaben(uebergabe.ORDNER, uebergabe.QUERSCHNITTSTYP, *regeln, *auftrag);
    // The girder search is not part of this program yet: no result is claimed.
    throw Laufende(Fehlercode::LOESER, "Trägersuche nicht verfügbar");
}

}  // namespace torvel::optimiser::duo
