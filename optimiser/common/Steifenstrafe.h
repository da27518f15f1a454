#pragma once
// The longitudinal stiffeners' rigidity of a single-girder candidate as the report checks it,
// in both proof forms.

#include <cstdint>

#include "core/Krantyp.h"
#include "optimiser/common/Pruefform.h"
#include "statics/Steifenpruefung.h"

namespace torvel::optimiser {

// The stiffener records of the first `höchstens` slots that name one, as the girder file will
// hold them, on webs `steghöhe` high, TS1 and `steg2dicke` thick.
template <class Regeln, class Design>
statics::Steifendaten steifendaten(const Regeln& r, const Design& e, int höchstens, float steghöhe,
                                   float steg2dicke) {
    statics::Steifendaten d;
    d.stegwinkel = r.stegwinkel;
    d.ogurtdicke = e.TO;
    d.steghöhe = steghöhe;
    d.stegdicke = e.TS1;
    d.steg2dicke = steg2dicke;
    d.schottbreite = e.AS;
    d.schottabstand = r.schottabstand;
    for (int k = 1; k <= höchstens; ++k) {
        if (r.steifennummer(k) == 0) continue;
        auto& s = d.steifen[static_cast<std::size_t>(d.anzahl++)];
        s[0] = static_cast<float>(r.steifennummer(k));
        for (int j = 1; j <= 4; ++j) s[static_cast<std::size_t>(j)] = e.steifenwerte(j, k);
    }
    return d;
}

// I_req / I_st − 1 of each too weak stiffener in the buckling slot 10; true when the pass/fail
// form stops. The stress ratio across the top flange is taken as 1, its largest.
template <class Pr>
bool steifenpruefen(int code, core::Krantyp krantyp, const statics::Steifendaten& d, Pr& p) {
    const statics::Steifenmängel m =
        statics::einträgersteifenmängel(static_cast<int16_t>(code), krantyp, d, 1.0);
    for (int16_t i = 0; i < m.anzahl; ++i) {
        const auto& v = m.liste[static_cast<std::size_t>(i)].verhältnis;
        if (p(10, v && *v > 0 ? static_cast<float>(1 / *v - 1) : KEINE_ZAHL)) return true;
    }
    return false;
}

}  // namespace torvel::optimiser
