#include "optimiser/duo/DuoLauf.h"

#include <memory>

#include "optimiser/duo/DuoEingabe.h"
#include "optimiser/duo/Endstufe.h"

namespace torvel::optimiser::duo {

Ergebnis lauf(const Uebergabe& uebergabe) {
    auto regeln = std::make_unique<Regelwerte>();
    auto auftrag = std::make_unique<Auftragswerte>();
    leseEingaben(uebergabe.ORDNER, uebergabe.QUERSCHNITTSTYP, *regeln, *auftrag);
    const auto laufwerte = std::make_unique<Laufwerte>(*regeln, *auftrag);
    Werkbank werkbank(arbeiterzahl());
    Auswerter auswerter(*laufwerte, werkbank);
    const Suchergebnis e = OPTIMIERE(*laufwerte, auswerter);
    if (!e.gefunden) return Ergebnis{Fehlercode::KEINERGEBNIS, 0.0f};
    const std::string girder = FILENAME(uebergabe.ORDNER, regeln->QUERSCHNITTSTYP.wert(), "Girder");
    return Ergebnis{Fehlercode::ERFOLG, ENDSTUFE(*laufwerte, auswerter, e, girder)};
}

}  // namespace torvel::optimiser::duo
