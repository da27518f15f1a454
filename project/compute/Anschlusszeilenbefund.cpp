#include "project/compute/Anschlusszeilenbefund.h"

#include <utility>

namespace torvel::project {

Anschlusspunktwerte Anschlusszeilenbefund::punktwerte() const {
    Anschlusspunktwerte w = nahtwerte;
    w.P = nahttafel;
    return w;
}

void schraubenprüfen(Anschlusszeilenbefund& b, Schraubenlinienwerte w, bool ecken) {
    w.F = b.F;
    b.ecken = ecken;
    b.schrauben = ecken ? gleitprüfung(w) : anschlusskraftprüfung(w);
    b.schraubenwerte = std::move(w);
    b.schraubengeprüft = true;
}

void nahtprüfen(Anschlusszeilenbefund& b, Anschlusspunktwerte w, const Nahttafel* tafel,
                bool v2025) {
    w.F = b.F;
    w.P = {};
    if (tafel)
        b.nahttafel = *tafel;
    else
        w.tafelgültig = false;
    b.nahtwerte = w;
    b.v2025 = v2025;
    b.punkte = v2025 ? spannungsprüfung8(b.punktwerte()) : spannungsprüfung7(b.punktwerte());
    b.nahtgeprüft = true;
}

}  // namespace torvel::project
