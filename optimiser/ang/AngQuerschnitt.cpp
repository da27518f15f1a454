#include "optimiser/ang/AngQuerschnitt.h"

#include "core/Querschnittscode.h"
#include "optimiser/common/Kastenquerschnitt.h"

namespace torvel::optimiser::ang {

void QUERSCHNITT2(section::Einheitsspannungen& E, int n) {
    for (int p = 1; p <= n; ++p) {
        E(4, p) = -E(4, p);
        E(6, p) = -E(6, p);
    }
    for (int p = 2; p <= n; ++p)
        if (p != 4 && p != 5 && p != 8) E(3, p) = -E(3, p);
}

section::Kernstatus QUERSCHNITTE(const AngRegelwerte& r, const Entwurf& e, Querschnitt& s) {
    using namespace section;
    const int code = r.querschnittstyp.wert();
    const float ZF = r.zwbieg / 100.0f;
    Steife st[6];
    for (int i = 1; i <= 5; ++i)
        st[i] = {e.steifenwerte(1, i), e.steifenwerte(2, i), e.steifenwerte(3, i),
                 e.steifenwerte(4, i)};
    const Walzprofil P{r.hprofilwerte(1), r.hprofilwerte(2), r.hprofilwerte(3), r.hprofilwerte(4),
                       r.hprofilwerte(5)};
    Querschnittswerte w = s.q;
    w.status = Kernstatus::gerechnet;
    // HS is the web plate's width; the routines take the webs' vertical height, as the
    // section engine gives them.
    const float HSV = e.HS * r.cosstegwinkel;
    int n;
    if (!core::mitZweiterSchiene(code))
        n = kastenquerschnitt(code, Kastenmasse{e.BO, e.TO, HSV, e.TS1, e.TS2, e.AS, e.BU, e.TU},
                              st, r.tragschienenbreite, r.tragschienenhoehe, r.tanstegwinkel,
                              s.spannungspunkte, w, ZF, r.schottabstand, Kernversion::B, P);
    else
        n = winkelkatzquerschnitt(
            code, Winkelkatzmasse{e.BO, e.TO, HSV, e.HS2, e.TS1, e.TS2, e.AS, e.BU, e.TU}, st,
            r.tragschienenbreite, r.tragschienenhoehe, r.schienenwert4, r.schienenwert3,
            s.spannungspunkte, w, ZF, r.schottabstand, Kernversion::B, P);
    if (n == 0) return Kernstatus::gerechnet;
    if (w.status == Kernstatus::Mehrzeller) return w.status;
    s.q = w;
    s.spannungspunktzahl = n;
    QUERSCHNITT2(s.spannungspunkte, n);
    s.q.ALPHA = -s.q.ALPHA;
    s.q.YS = -s.q.YS;
    return Kernstatus::gerechnet;
}

}  // namespace torvel::optimiser::ang
