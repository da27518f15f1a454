#pragma once
// Load cases of the bridge frame for one candidate section.

#include "optimiser/duo/Elementlast.h"

namespace torvel::optimiser::duo {

// Candidate values the load cases take.
struct Lastfallwerte {
    float FLAECHE = 0, APSI = 0, ZS = 0, GESAMTHOEHE = 0, SCHIENENEXZ = 0, SCHIENENHEBEL = 0;
    float ZUSATZEIGENLAST = 0;  // diaphragm weight over the span, kN
};

// Adds LASTWERT at component `freiheitsgrad` of `knoten` in load case LF.
void KNOTENLAST(Lastmatrix& LASTMATRIX, int LF, int KNOTEN, int FREIHEITSGRAD, float LASTWERT);
// Puts the drive forces that balance HORIZONTALSUMME on the driven wheels; resets the sum.
void RESANTRIEB(Lastmatrix& LASTMATRIX, int LF, float& HORIZONTALSUMME, int32_t ANTRIEBART);

// Adds all load cases (the matrices start zeroed) and returns QEIG, the dead load per mm of
// one girder; the diaphragms enter it smeared over the span.
float LASTFALLERZEUGER(const Auftragswerte& a, const Regelwerte& r, Lastmatrix& LASTMATRIX,
                       Lastfallschnitt& SCHNITTKRAEFTE, const Lastfallwerte& w);

}  // namespace torvel::optimiser::duo
