#pragma once
// Wind load case of the girder at one section: rows 11 (wind) and 12 (reverse wind).
//
// Preconditions, not checked: L > 0; anzahlkatzen 1 to 3.
#include "core/Krantyp.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

struct Winddaten {
    float L = 0;
    float kragarm1 = 0;
    float kragarm2 = 0;
    float x = 0;
    // Index (from 0) of the decisive trolley, for the overturning term.
    int maßgebendekatze = 0;
    Radorte radort = {};
    int anzahlkatzen = 1;
    float h = 0;
    float d = 0;
    // Angle into the section's principal axes [rad]; 0 except for the angle-trolley crane.
    float e = 0;
    Katzhöhen katzl7 = {};
    // Height terms of the hoist load (katzl8, or katzl9 for the angle-trolley crane).
    Katzhöhen lasthöhe = {};
    Katzhöhen katzwindfläche = {};
    float lastwindfläche = 0;
    float v3 = 0;
    float cabrücke = 0;
    float calast = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
};

struct Windergebnis {
    float gesamtwindlast = 0;  // kN, girder over its full length, trolleys and load
    float kippterm = 0;        // of the decisive trolley; 0 for the angle-trolley crane
};

// Sets Qy and Mz of row 11, adds its torsion onto what Mx holds, writes row 12 as the
// reverse and turns both by e. Other cells stay as they are.
Windergebnis auflagerkräfte(const Winddaten& d, Schnittkrafttabelle& T);

}  // namespace torvel::solo
