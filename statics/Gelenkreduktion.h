#pragma once
// Rigid offsets built into the assembled system by row and column operations: each joint
// ties an end-carriage node to its girder end node over a height h, and each support that
// holds x does so at a point e below its node and, where it says so, off it along y. Shared by the report's frame analysis and the
// double-girder optimiser; the load matrix keeps its own precision.

#include <span>
#include <type_traits>

#include "statics/Stabsteifigkeit.h"

namespace torvel::rahmen {

// Joint element: end-carriage node i, girder end node j, height h of j above i.
struct Gelenk {
    int i = 0, j = 0;
    double h = 0;
};

// Support: node and type (2, 3 and 4 hold x); one that holds x holds it at the point y from
// its node along global y.
struct Lager {
    int knoten = 0, art = 0;
    double y = 0;
};

inline bool hältx(int art) { return art >= 2 && art <= 4; }

// Column a += t·column b, row a += t·row b (rows and columns 1..ndof), then load a += t·load b
// in load cases 1..nlf; the load matrix is indexed (load case, degree of freedom).
template <class Lastmatrix>
void verbinde(const Gesamtmatrix& K, int ndof, Lastmatrix& P, int nlf, int a, int b, double t) {
    for (int r = 1; r <= ndof; ++r) K(r, a) += t * K(r, b);
    for (int r = 1; r <= ndof; ++r) K(a, r) += t * K(b, r);
    for (int l = 1; l <= nlf; ++l) {
        auto& ziel = P(l, a);
        ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(ziel + t * P(l, b));
    }
}

// The reduction: joints in the given order, then the supports that hold x with the lever e
// and their offset y: x(node) = x(point) + e·θy + y·θz.
// The degrees of freedom of each end-carriage node take the negated number of the girder
// end node's: `nummer(s, -m)`.
template <class Lastmatrix, class Nummer>
void gelenkeverdichten(const Gesamtmatrix& K, int ndof, Lastmatrix& P, int nlf,
                       std::span<const Gelenk> gelenke, std::span<const Lager> lager, double e,
                       Nummer&& nummer) {
    for (const Gelenk& g : gelenke) {
        verbinde(K, ndof, P, nlf, 6 * (g.i - 1) + 4, 6 * (g.j - 1) + 2, -g.h);
        verbinde(K, ndof, P, nlf, 6 * (g.i - 1) + 5, 6 * (g.j - 1) + 1, g.h);
        for (int k = 1; k <= 6; ++k) {
            const int s = 6 * (g.i - 1) + k, m = 6 * (g.j - 1) + k;
            nummer(s, -m);
            verbinde(K, ndof, P, nlf, m, s, 1.0);
        }
    }
    for (const Lager& l : lager)
        if (hältx(l.art)) {
            const int n = 6 * (l.knoten - 1);
            verbinde(K, ndof, P, nlf, n + 5, n + 1, e);
            if (l.y != 0) verbinde(K, ndof, P, nlf, n + 6, n + 1, l.y);
        }
}

// Displacements of one load case after the solve: u(d) holds the solved values at the free
// degrees of freedom. The end-carriage nodes take their girder end node's values, the girder
// end nodes move by the offset, the x supports by e·θy + y·θz.
template <class Verschiebung, class Nummer>
void gelenkezurueck(Verschiebung&& u, std::span<const Gelenk> gelenke, std::span<const Lager> lager,
                    double e, Nummer&& nummer) {
    for (const Gelenk& g : gelenke)
        for (int k = 1; k <= 6; ++k) {
            const int s = 6 * (g.i - 1) + k;
            if (nummer(s) < 0) u(s) = u(-nummer(s));
        }
    for (const Gelenk& g : gelenke) {
        const int a = 6 * (g.i - 1), b = 6 * (g.j - 1);
        u(b + 1) = u(a + 1) + g.h * u(b + 5);
        u(b + 2) = u(a + 2) - g.h * u(b + 4);
    }
    for (const Lager& l : lager)
        if (hältx(l.art)) {
            const int n = 6 * (l.knoten - 1);
            u(n + 1) = u(n + 1) + e * u(n + 5) + l.y * u(n + 6);
        }
}

}  // namespace torvel::rahmen
