#include "optimiser/DuoLauf.h"

#include <memory>

#include "optimiser/DuoEingabe.h"
#include "optimiser/Suche.h"

namespace torvel::optimiser::duo {

Ergebnis lauf(const Uebergabe& uebergabe) {
    auto regeln = std::make_unique<Regelwerte>();
    auto auftrag = std::make_unique<Auftragswerte>();
    leseEingaben(uebergabe.ORDNER, uebergabe.QUERSCHNITTSTYP, *regeln, *auftrag);
    const auto laufwerte = std::make_unique<Laufwerte>(*regeln, *auftrag);
    Werkbank werkbank(arbeiterzahl());
    const Suchergebnis e = OPTIMIERE(*laufwerte, werkbank);
    if (!e.gefunden) return Ergebnis{Fehlercode::KEINERGEBNIS, 0.0f};
    // The output stage (girder file) is not part of this program yet: no result is claimed.
    throw Laufende(Fehlercode::TRAEGERDATEI, "Trägerdatei nicht verfügbar");
}

}  // namespace torvel::optimiser::duo
