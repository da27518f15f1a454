#include "updater/Downloadabfrage.h"

namespace torvel::updater {

Downloadabfrage::Ergebnis Downloadabfrage::tick(int status) {
    const bool liste = art_ == Art::Liste;
    if (++ticks_ >= (liste ? 100 : 500)) return ende(Ergebnis::Fehlgeschlagen);
    if (status == 0) {
        if (ticks_ == 80) {
            ticks_ = 0;
            if (++zyklen_ >= (liste ? 10 : 5)) return ende(Ergebnis::Fehlgeschlagen);
        }
    } else if (status == 3) {
        if (++fertig_ >= (liste ? 5 : 20)) return ende(Ergebnis::Fertig);
    }
    return Ergebnis::Läuft;
}

}  // namespace torvel::updater
