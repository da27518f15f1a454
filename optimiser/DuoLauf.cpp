#include "optimiser/DuoLauf.h"

#include <memory>

#include "optimiser/DuoEingabe.h"
#include "optimiser/Rahmen.h"

namespace torvel::optimiser::duo {

Ergebnis lauf(const Uebergabe& uebergabe) {
    auto regeln = std::make_unique<Regelwerte>();
    auto auftrag = std::make_unique<Auftragswerte>();
    leseEingaben(uebergabe.ORDNER, uebergabe.QUERSCHNITTSTYP, *regeln, *auftrag);
    auto rahmen = std::make_unique<Rahmen>();
    STRUKTURKONSTANTE(*auftrag, *rahmen);
    // The girder search is not part of this program yet: no result is claimed.
    throw Laufende(Fehlercode::LOESER, "Trägersuche nicht verfügbar");
}

}  // namespace torvel::optimiser::duo
