#pragma once
// Internal forces, load cases, deflection, frequencies, accelerations and buffer decelerations
// of one single-girder candidate.

#include "optimiser/solo/SoloAuftrag.h"

namespace torvel::optimiser::solo {

// Design internal forces of one load case: Qy, Qz, Mt, My, Mz.
using Schnittgroessen = Feld<float, 5>;

// Acceleration values of one candidate (m/s²).
struct Beschleunigungswerte {
    float maxbeschleunigung = 0, beschleunigung1 = 0, windbeschleunigung = 0;
    float massenbeschleunigung = 0, beschleunigung3 = 0;
    float auftragsbeschleunigung1 = 0;  // the order's, or derived from its drive force
};

struct Traegergewicht {
    float traegergewicht = 0, feldgewicht = 0, traegermasse = 0;  // kN, kN, kg
};

// Basic internal-force table of the candidate: the order's groups with the girder's own
// weight, its inertia, the torsion terms, the wind and, for a suspension crane, the cantilevers.
void SGROHNEFAK(const Auftragswertesatz& a, float tanstegwinkel, float flaeche,
                float eigengewichtsfaktor, float schottgewichtsfaktor, float steghoehe, float AS,
                float TO, float TU, float ZS, Traegergewicht& g, Schnitttabelle& U);

// Load case `lastfall` (1..10, anything else is case 1): the five design internal forces and
// the wheel loads on both bottom-flange halves. Without `kragarmspalten` the columns 10 and 11
// are left out (the cantilever tables).
void SGRLF(const Auftragswertesatz& a, int lastfall, const Schnitttabelle& U, Schnittgroessen& S,
           const Beschleunigungswerte& b, float pufferverzoegerung, float BU, float& radlast1,
           float& radlast2, bool kragarmspalten = true);

// The cantilever's combination: SGRLF without columns 10 and 11.
inline void SGRLFKA(const Auftragswertesatz& a, int lastfall, const Schnitttabelle& U,
                    Schnittgroessen& S, const Beschleunigungswerte& b, float pufferverzoegerung,
                    float BU, float& radlast1, float& radlast2) {
    SGRLF(a, lastfall, U, S, b, pufferverzoegerung, BU, radlast1, radlast2, false);
}

// Unfactored table at the proof section of cantilever `nummer` (1 or 2) of length `laenge`.
void SGROHNEFAKKA(const Auftragswertesatz& a, int nummer, float laenge, float traegergewicht,
                  float steghoehe, float TO, float TU, float ZS, Schnitttabelle& U);

struct Funktionalwerte {
    float durchbiegung = 0, durchbiegunglast = 0;  // mm
    float eigenfrequenzv = 0, eigenfrequenzh = 0;  // Hz
};

// Mid-span deflections and natural frequencies.
Funktionalwerte FUNKTIONAL(const Auftragswertesatz& a, float traegergewicht, float IY, float IZ);

// Accelerations of the candidate; an order acceleration of 0 is derived from its drive force
// and this candidate's mass, never stored back.
void ACCWERTE(const Auftragswertesatz& a, float traegermasse, float gesamthoehe,
              Beschleunigungswerte& b);

struct Puffer {
    float pufferverzoegerung = 0, pufferverzoegerung1 = 0, pufferverzoegerung2 = 0;
};

// Buffer decelerations; the two side values only for a suspension crane, else left alone.
void PUFFER(const Auftragswertesatz& a, float traegermasse, Puffer& p);

}  // namespace torvel::optimiser::solo
