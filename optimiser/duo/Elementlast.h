#pragma once
// Element loads of the frame model: nodal loads of the clamped element into the load matrix
// and, for the girder elements, the member-load part of the forces at the check section.

#include "optimiser/duo/Kombination.h"

namespace torvel::optimiser::duo {

inline constexpr int MAXDOF = 120;

// Load cases by degrees of freedom: column 6·(n - 1) + k for component k of node n.
using Lastmatrix = Feld2<float, MAXLF, MAXDOF>;

// Where one load goes: load case, the element's nodes and, for a girder element (1 or 2),
// its check section with the section angle's cosine and sine. Without `schnitt` only the
// nodal loads are added (the cantilever elements).
struct Lastziel {
    Lastmatrix& LASTMATRIX;
    int LF;
    int knoten1, knoten2;
    Lastfallschnitt* schnitt = nullptr;  // SCHNITTKRAEFTE
    int element = 0;
    double COSALPHA = 1, SINALPHA = 0;
};

// Uniform loads over a ≤ x ≤ b of an element of length L, check section at XSCHNITT.
void STRECKENLASTVERTIKAL(const Lastziel& z, float LAENGE, double XSCHNITT, float ANFANG,
                          float ENDE, float LASTWERT);
void STRECKENLASTHORIZONTAL(const Lastziel& z, float LAENGE, double XSCHNITT, float ANFANG,
                            float ENDE, float LASTWERT, float& HORIZONTALSUMME);
void STRECKENLASTTORSION(const Lastziel& z, float LAENGE, double XSCHNITT, float ANFANG, float ENDE,
                         float LASTWERT);
// Point loads at XLAST.
void EINZELLASTVERTIKAL(const Lastziel& z, float LAENGE, double XSCHNITT, float XLAST,
                        float LASTWERT);
void EINZELLASTHORIZONTAL(const Lastziel& z, float LAENGE, double XSCHNITT, float XLAST,
                          float LASTWERT, float& HORIZONTALSUMME);
void EINZELLASTTORSION(const Lastziel& z, float LAENGE, double XSCHNITT, float XLAST,
                       float LASTWERT);

}  // namespace torvel::optimiser::duo
