#pragma once
// Internal forces of the girder of the angle-trolley crane at one section, load case by
// load case, turned into the principal axes of the girder section.
//
// Preconditions, not checked: stützweite, radstand, Iykt and itträger positive;
// anzahlkatzen 0 to 3; at most 10 masses a kind.
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

struct SchnittkräfteWKdaten {
    float stützweite = 0;
    float SR = 0;
    float schnittort = 0;
    Radorte radort = {};
    Katzradlasten katzradlast = {};
    Katzradlasten katzradmoment = {};
    int anzahlkatzen = 0;
    int anzahlpunktmassen = 0;
    Punktmassen punktmassen = {};
    int anzahlvertMassen = 0;
    VertMassen vertMassen = {};
    float trägerhöhe = 0;
    float ylage = 0;
    float zsmp = 0;
    float psiträger = 0;
    float metergewicht = 0;
    Katzhöhen katzl7 = {};
    Katzhöhen katzl9 = {};
    float antriebsmasse = 0;
    float antriebslage = 0;
    int antriebsindex = 0;
    float radstand = 0;
    float Iykt = 0;
    float itträger = 0;
    int zusatzindex = 1;
    float zusatzabmessung1 = 0;
    float zusatzabmessung2 = 0;
};

// Rewrites components 1 to 5 of rows 1 to 16; component 0 and row 0 stay as they are.
void schnittkräfterechnenWK(const SchnittkräfteWKdaten& d, Schnittkrafttabelle& schnittkräfte);

}  // namespace torvel::solo
