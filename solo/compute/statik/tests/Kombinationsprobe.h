#pragma once
// The combination values of an indoor crane with one trolley, for the proofs' tests.
#include <cstdint>

#include "core/Krantyp.h"
#include "solo/compute/statik/Kombinationsplan.h"

namespace torvel::solo::statik::test {

inline Kombinationswerte kombinationsprobe(int16_t krantyp) {
    Kombinationswerte w;
    w.daten.kran = {torvel::core::einträgerkrantyp(krantyp), false, 1};
    w.daten.katzen.anzahlkatzen = 1;
    w.legende.hallenbetrieb = true;
    w.puffer = {40, 70, 50, 100, 0.5f, 0, 5000, 500, 5000, 0, 24000, 17000, 4000, 3000};
    w.acc = 0.2f, w.beschleunigung = 0.3f, w.verz = 0.3f;
    w.fstatpl = 1.1f, w.fdynpl = 1.1f, w.notverz = 0.5f, w.fiL = 1;
    return w;
}

}  // namespace torvel::solo::statik::test
