#pragma once
// Internal forces of one end carriage at the girder connection, side A and side B, load
// case by load case, from the connection loads of the frame (sgr1 or sgr2) and the skewing
// forces; writes the skewing connection forces back into row 9 of sgr1 or sgr2.
//
// Preconditions, not checked: kt 1 or 2; radstand positive; for krantyp 1 both connection
// distances and, with lateral supports, both support distances positive.
#include "core/Krantyp.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

// Skewing forces (end carriage 0..2, entry 0..5): entries 1..4 at crane wheels 1..4,
// entry 5 the guide force [kN].
using Schräglauftabelle = float[3][6];

struct Lastfalldaten {
    int kt = 1;
    Schräglauftabelle schräglauftabelle1 = {};
    Schräglauftabelle schräglauftabelle2 = {};
    float radstand = 0;
    float SR = 0;
    int führung = 0;
    float führungsweite = 0;
    float ylage = 0;
    float ktfläche = 0;
    float kthöhe = 0;
    float länge = 0;
    float lichtehöhe = 0;
    int antriebsindex = 0;
    float antriebsmasse = 0;
    float antriebslage = 0;
    float puffergewicht = 0;
    float kopfplatte = 0;
    float anschlusslänge = 0;
    float psikt = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool KtAsymm = false;
};

// Rebuilds rows 0 to 15 of sgrktA and sgrktB. zhebelkt is replaced except for krantyp 2.
void lastfalltabelle(const Lastfalldaten& d, Schnittkrafttabelle& sgrktA,
                     Schnittkrafttabelle& sgrktB, Schnittkrafttabelle& sgr1,
                     Schnittkrafttabelle& sgr2, float& zhebelkt, float& Deltaradkraftkt);

}  // namespace torvel::solo
