#pragma once
// Element loads of the bridge frame: fixed-end forces into the load matrix and the section
// values of the element held at both ends into the element-load tables; nodal loads and the
// balancing forces at the crane wheels; the self weight of the end carriages.

#include "core/Krantyp.h"
#include "duo/compute/rahmen/Rahmenmodell.h"
#include "duo/compute/rahmen/Tafel.h"

namespace torvel::rahmen {

// (load case 0..67, degree of freedom 0..144), only added to.
using Lastmatrix = Tafel<double, 67, MAXFREIHEITSGRADE>;
// (girder, component N Qy Qz Mx My Mz, load case, point 1 start, 2 middle, 3 end)
using Trägertafel = Tafel<float, 2, 5, 67, 3>;
// (girder, cantilever 1 at end carriage 2 / 2 at end carriage 1, component, load case,
// point 1 start, 2 end)
using Kragarmtafel = Tafel<float, 2, 2, 5, 67, 2>;
// (end carriage, component, load case 0..1, point 1..5)
using Kopfträgerlasttafel = Tafel<float, 2, 5, 1, 5>;

struct Elementlasten {
    Lastmatrix& lastmatrix;
    const Rahmenmodell& modell;
    Trägertafel& trägerlastschnittkräfte;
    Kragarmtafel& kragarmlastschnittkräfte;
    Kopfträgerlasttafel& kopfträgerlastschnittkräfte;
};

// Main girder elements 1 and 2; x from the start node, forces signed along the global axes.
void trägereinzellastvertikal(Elementlasten& z, int lc, int e, double L, double x, double P,
                              double theta);
void trägereinzellasthorizontal(Elementlasten& z, int lc, int e, double L, double x, double P,
                                double theta, float& summe);
void trägereinzeltorsion(Elementlasten& z, int lc, int e, double L, double x, double T);
void trägerstreckenlastvertikal(Elementlasten& z, int lc, int e, double L, double x1, double x2,
                                double q, double theta);
void trägerstreckenlasthorizontal(Elementlasten& z, int lc, int e, double L, double x1, double x2,
                                  double q, double theta, float& summe);
void trägerstreckentorsion(Elementlasten& z, int lc, int e, double L, double x1, double x2,
                           double m);

// Cantilever j (1, 2) of girder i, element e (13 to 16).
void kragarmeinzellastvertikal(Elementlasten& z, int lc, int i, int j, int e, double L, double x,
                               double P, double theta);
void kragarmeinzellasthorizontal(Elementlasten& z, int lc, int i, int j, int e, double L, double x,
                                 double P, double theta, float& summe);
void kragarmeinzeltorsion(Elementlasten& z, int lc, int i, int j, int e, double L, double x,
                          double T);
void kragarmstreckenlastvertikal(Elementlasten& z, int lc, int i, int j, int e, double L, double x1,
                                 double x2, double q, double theta);
void kragarmstreckenlasthorizontal(Elementlasten& z, int lc, int i, int j, int e, double L,
                                   double x1, double x2, double q, double theta, float& summe);
void kragarmstreckentorsion(Elementlasten& z, int lc, int i, int j, int e, double L, double x1,
                            double x2, double m);

void knotenlastaddieren(Lastmatrix& P, int lc, int n, int k, double v);
// Spreads the horizontal total over the crane wheels of the code (0 four, 1 and 2 two, 3
// eight), with the moment share·e about x; the total is 0 afterwards.
void verteileradlast(Lastmatrix& P, int lc, float& summe, int code, double e);

// Self weight of the elements of one end carriage (2, else 1) in load case lc: line load
// w1, on the coupling plate of crane type 2 w2.
struct Kopfträgerlängen {
    std::span<const double, 8> kopfträgerlängen;
    double trägerabstand = 0;
    double anschlusslänge = 0;
};
void kopfträgereigengewicht(Elementlasten& z, core::Krantyp krantyp, int koppelart, int lc,
                            int kopfträger, double w1, double w2, const Kopfträgerlängen& l);

}  // namespace torvel::rahmen
