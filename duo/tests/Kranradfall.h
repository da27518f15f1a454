#pragma once
// The small wheel-force table the crane-wheel proof's tests share, with and without print.
#include <cstdint>

#include "duo/compute/raeder/Kranradstatikrechnung.h"

namespace torvel::duo::statik::test {

// One trolley: wheel 1 dead weight 60, hoist load 80, crane 3 and trolley 2 per m/s²; wheels
// 2 to 4 dead weight 10 only. φ2 1.2, φ5 1.5, φpos 1, φL 1.1, acc = verz = 0.2, γn 1; FRd of
// the rail by hand, 0.85·0.85·0.91·45·400·π·1750²/1.1/210000/1000 = 492.9078.
inline Kranraddruck kranraddruck(int16_t krantyp) {
    Kranraddruck d;
    d.tafel.krantyp = core::zweiträgerkrantyp(krantyp);
    d.tafel(1, 1) = 60, d.tafel(1, 2) = 80, d.tafel(1, 5) = 3, d.tafel(1, 6) = 2;
    for (int w = 2; w <= 4; ++w) d.tafel(w, 1) = 10;
    d.fi2 = {1.2f, 0, 0};
    d.fi5kr = 1.5f;
    d.acc = d.verz = d.beschleunigung = 0.2f;
    d.fiL = 1.1f, d.fi7 = 1.25f;
    d.gesamtmasse = 20000, d.gesamtlastmasse = 10000;
    d.widerstand.FRdRad = 492.9078f;
    return d;
}

}  // namespace torvel::duo::statik::test
