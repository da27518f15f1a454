#pragma once
// Internal forces of the girder at one section, load case by load case, for the crane
// with underslung trolley (krantyp 0) and the suspension crane (krantyp 2).
//
// Preconditions, not checked: stützweite, radstand, Iykt and itträger positive;
// anzahlkatzen 0 to 3; anzahlpunktmassen and anzahlvertMassen at most 10.
#include "core/Krantyp.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

struct Schnittkräftedaten {
    float stützweite = 0;
    float kragarm1 = 0;
    float kragarm2 = 0;
    float schnittort = 0;
    Radorte radort = {};
    Katzradlasten katzradlast = {};
    int anzahlkatzen = 0;
    int anzahlpunktmassen = 0;
    Punktmassen punktmassen = {};
    int anzahlvertMassen = 0;
    VertMassen vertMassen = {};
    float trägerhöhe = 0;
    float zsmp = 0;
    float metergewicht = 0;
    Katzhöhen katzl7 = {};
    Katzhöhen katzl8 = {};
    float antriebsmasse = 0;
    float antriebslage = 0;
    int antriebsindex = 0;
    float radstand = 0;
    float Iykt = 0;
    float itträger = 0;
    float anschlusshöhe = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
};

// Rewrites components 1 to 5 of rows 1 to 16; component 0 and row 0 stay as they are.
void schnittkräfterechnen(const Schnittkräftedaten& d, Schnittkrafttabelle& schnittkräfte);

}  // namespace torvel::solo
