#include "duo/Zellenregeln.h"

#include "common/Eingabe.h"
#include "common/Module2.h"

namespace torvel::duo {

bool massenzelleprüfen(int spalte, const std::string& text) {
    if (spalte < 2) return true;
    std::string zahl = text;
    if (!common::prüfezahleingabe(zahl)) return false;
    if (spalte > 2) return true;
    const float wert = common::textzuzahl(zahl);
    if (wert > 0 && wert <= 2) return true;
    common::messageausgeben(2);
    return false;
}

}  // namespace torvel::duo
