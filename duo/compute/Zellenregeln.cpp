/*
 * Range-checks a mass cell: in column 2, 1.5 passes, while 0, 2.5 and NaN give message 2.
 */
#include "duo/compute/Zellenregeln.h"

namespace torvel::duo {

int16_t massenzellengrenzen(int spalte, float wert) {
    if (spalte != massenzahlspalte) return 0;
    return wert > 0 && wert <= 2 ? 0 : 2;
}

}  // namespace torvel::duo
