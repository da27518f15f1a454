#include "duo/compute/Anschlussnahtrechnung.h"

namespace torvel::duo::statik {

Anschlussnahtergebnis anschlussnahtrechnung(const Anschlussspannungswerte& w) {
    Anschlussnahtergebnis e;
    e.naht = w.naht;
    if (w.qtyp > 110) e.naht.ogurtbreite += w.profilwert;
    project::anschlussquerschnitt(e.naht, w.v2025, e.gruppe);
    // The main cell's group is on the safe side only where it proves something.
    e.hauptzellenhinweis = w.hauptzelle && e.gruppe.gültig;
    return e;
}

}  // namespace torvel::duo::statik
