#pragma once
// Section pages the girder tests accept.
#include "solo/files/Girder.h"

namespace torvel::solo::test {

// A HEB 300 of crane type 0, S235JR, under it (code 110) an S355J2 profile.
inline Girderseite walzseite(int16_t qtyp) {
    Girderseite s;
    s.qtyp = qtyp;
    s.Combo1[0] = "HEB";
    s.Combo1[1] = "300";
    s.Trägername = "Walzträger";
    s.Typ = "HEB 300";
    s.QuMatCombo[2] = "S235JR";
    s.QuMatCombo[3] = "S355J2";
    s.CheckParallelflansch = true;
    s.bearbeiter = "Meier";
    s.datum = "17.12.2026";
    return s;
}

}  // namespace torvel::solo::test
