#include "duo/report/statik/Schnittkrafttabellen.h"

#include "common/Druckausgabe.h"
#include "platform/Drawing.h"

namespace torvel::duo::statik {

void schnittkraftzeileträger(float y, const Trägertafel& tafel, float R, int16_t zeile) {
    project::trägerzeile(y, tafel, R, zeile);
}

void schnittkraftzeileträger(float y, const Kragarmtafel& tafel, float R, int16_t zeile) {
    project::trägerzeile(y, tafel, R, zeile);
}

void schnittkraftzeilekopfträger(float y, const Kopfträgertafel& tafel, int16_t zeile, int16_t k) {
    for (int c = 0; c < komponenten; ++c)
        project::kraftzahl(static_cast<float>(54.5 + 23.5 * c), y, tafel(k, zeile, c));
}

}  // namespace torvel::duo::statik
