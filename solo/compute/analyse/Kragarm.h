#pragma once
// Load cases of a cantilever root of the suspension crane: the cantilever as a beam clamped
// at its root and free at its tip. Side 1 turns shears and torsions with s = +1, side 2
// with s = −1.
//
// Preconditions, not checked: seite 1 or 2; anzahlkatzen 1 to 3; at most 10 masses a kind.
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

struct Kragarmdaten {
    int seite = 1;
    // Whole girder length; x0 the root section, both from the tip of cantilever 1 [mm].
    float span = 0;
    float x0 = 0;
    Radorte radort = {};
    Katzradlasten katzradlast = {};
    int anzahlkatzen = 1;
    int anzahlpunktmassen = 0;
    Punktmassen punktmassen = {};
    int anzahlvertMassen = 0;
    VertMassen vertMassen = {};
    float h = 0;
    float zsmp = 0;
    // Girder weight g_L [N/mm].
    float metergewicht = 0;
    Katzhöhen katzl7 = {};
    Katzhöhen katzl8 = {};
    Katzhöhen katzwindfläche = {};
    float lastwindfläche = 0;
    float v3 = 0;
    float cabrücke = 0;
    float calast = 0;
};

// Rewrites components 1 to 5 of rows 1 to 16: rows 1 to 8 the vertical and inertia cases.
void radkräfterechnen(const Kragarmdaten& d, Schnittkrafttabelle& T);
// Sets Qy and Mz of rows 11 and 12 and adds the wind torsion onto Mx of row 11.
void auflagerkräfte3(const Kragarmdaten& d, Schnittkrafttabelle& T);

}  // namespace torvel::solo
