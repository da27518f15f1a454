#pragma once
// End forces of an element held fixed at both ends under a point force, a uniform line load
// or a torque; shared by the report's frame analysis and the double-girder optimiser. Which
// stretch counts as the whole element, and how the results are rounded, each caller decides.

namespace torvel::rahmen {

// R1, M1 at the start node, R2, M2 at the end node; R2 = P - R1 (or the line load's rest).
struct Endkraefte {
    double R1 = 0, R2 = 0, M1 = 0, M2 = 0;
};

// Point force P at x on an element of length L.
Endkraefte einzellast(double L, double x, double P);
// The end-node force of the same load by its own formula P·x²·(3L - 2x)/L³.
double einzellastR2(double L, double x, double P);

// Uniform load q over the whole element: qL/2 and qL²/12 at both ends.
Endkraefte streckenlastganz(double L, double q);
// Uniform load q from x1 to x2: the forces of the simply supported element, the moments of
// the fixed one.
Endkraefte streckenlast(double L, double x1, double x2, double q);

// A torque T at x, split between the two ends held against twisting.
struct Torsionsanteile {
    double T1 = 0, T2 = 0;
};
Torsionsanteile einzeltorsion(double L, double x, double T);

}  // namespace torvel::rahmen
