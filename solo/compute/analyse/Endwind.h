#pragma once
// Wind load case of one end carriage: the girder's reaction along the end carriage (N) and
// its moment from the height difference (My), rows 11 and 12 of the frame table.
//
// Preconditions, not checked: kt 1 or 2; span positive (and the support distance for
// krantyp 2); anzahlkatzen 1 to 3.
#include "core/Krantyp.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

struct Endwinddaten {
    int kt = 1;
    int katzstellung = 0;  // the trolleys' position case; 0: at end carriage kt
    float span = 0;
    float kragarm1 = 0;
    float kragarm2 = 0;
    Radorte radort = {};
    int anzahlkatzen = 1;
    float h = 0;
    float zsmp = 0;
    Katzhöhen katzl7 = {};
    // katzl8, or katzl9 for the angle-trolley crane.
    Katzhöhen lasthöhe = {};
    Katzhöhen katzwindfläche = {};
    float lastwindfläche = 0;
    float v3 = 0;
    float cabrücke = 0;
    float calast = 0;
    float kthöhe = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    int ktanschluss = 0;
};

// Writes N and My of rows 11 and 12 only.
void auflagerkräfte2(const Endwinddaten& d, Schnittkrafttabelle& T);

}  // namespace torvel::solo
