#pragma once
// Topology of the bridge frame: nodes, elements, supports and equation numbers.

#include "optimiser/duo/DuoEingabe.h"

namespace torvel::optimiser::duo {

struct Rahmen {
    float NSTAB = 0;  // beam elements; the four connection links follow
    int NDOF = 0, NMATRIX = 0;
    Feld<int, 26> KNOTEN1, KNOTEN2, ELEMENTTYP;
    Feld<int, 120> GLEICHUNGSNUMMER;
    int NLAGER = 0;
    Feld<int, 10> LAGERKNOTEN, LAGERART;
    int NGLEICHUNG = 0;
};

// Sets the frame for the crane type and support variant of the order; a support variant
// other than 0, 1 or 2 ends the run with the order file's code.
void STRUKTURKONSTANTE(const Auftragswerte& a, Rahmen& r);

}  // namespace torvel::optimiser::duo

#include <span>

#include "optimiser/duo/Elementlast.h"

namespace torvel::optimiser::duo {

// Ties each connection node rigidly to its girder end over the lever ANSCHLUSSHEBEL and the
// horizontal supports to the end-carriage axis over LAGERHEBEL, in the global matrix (order
// r.NMATRIX, by columns) and the first `nlf` rows of the load matrix; marks the connection
// nodes' degrees of freedom in GLEICHUNGSNUMMER with the negative number of their target.
void FEHLHEBEL(Rahmen& r, std::span<double> KG, Lastmatrix& LASTMATRIX, int nlf,
               float ANSCHLUSSHEBEL, float LAGERHEBEL);

}  // namespace torvel::optimiser::duo
