#include "solo/compute/Regelpruefung.h"

#include "solo/files/Regelwertedatei.h"

namespace torvel::solo {

rules::Prüfung prüfeabhängigkeiten(std::string_view text, core::Krantyp krantyp,
                                   core::Querschnittscode qtyp,
                                   const rules::Steifenauswahl& angekreuzt) {
    const rules::Regelsprache& sprache = regeltabelle(krantyp, qtyp).sprache;
    rules::Prüfung gesamt;
    for (const rules::Prüfung& p :
         {rules::prüfeabhängigkeitsregel(text, static_cast<int16_t>(qtyp.wert()), sprache),
          rules::prüfeabhängigevariablen(text, sprache),
          rules::prüfesteifenregel(text, angekreuzt, sprache)}) {
        gesamt.ok = gesamt.ok && p.ok;
        gesamt.meldungen.insert(gesamt.meldungen.end(), p.meldungen.begin(), p.meldungen.end());
    }
    return gesamt;
}

}  // namespace torvel::solo
