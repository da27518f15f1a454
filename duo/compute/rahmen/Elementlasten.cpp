/*
 * Converts loads on girder and cantilever elements into two matching records: fixed-end forces
 * added to the load matrix rows of the element's two nodes, and section values of the clamped
 * element for its table. A load function takes the end forces from the closed formulas, writes the
 * nodes, then splits shear and moment by the section angle at each point. Horizontal loads also
 * lower a running total by their resultant, and verteileradlast later spreads that total over the
 * wheel nodes and clears it. The end carriages' self weight is handled apart, and its section
 * values are assigned, not accumulated.
 */
#include "duo/compute/rahmen/Elementlasten.h"

#include <cmath>

#include "statics/Festeinspannung.h"

namespace torvel::rahmen {

using core::Krantyp;

namespace {

// Component numbers of the section tables; component 0, the normal force, gets no entry from the
// loads here.
constexpr int QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5;

void zeile(Elementlasten& z, int lc, int knoten, int k, double wert) {
    // Six rows per node, with nodes and k both counted from 1: node 3 with k 5 is row 17, and node
    // 24 with k 6 is row 144, the last one.
    z.lastmatrix(lc, 6 * (knoten - 1) + k) += wert;
}

// Fixed-end forces into the rows of the element's nodes: vertical on z and θy, horizontal
// on y and θz.
void vertikalknoten(Elementlasten& z, int lc, int e, const Endkraefte& f) {
    zeile(z, lc, z.modell.anfang(e), 3, f.R1);
    // The moment signs are the reverse of those in horizontalknoten: in a right-handed system a
    // positive turn about y lowers z along x, while a positive turn about z raises y.
    zeile(z, lc, z.modell.anfang(e), 5, -f.M1);
    zeile(z, lc, z.modell.ende(e), 3, f.R2);
    zeile(z, lc, z.modell.ende(e), 5, f.M2);
}

void horizontalknoten(Elementlasten& z, int lc, int e, const Endkraefte& f) {
    zeile(z, lc, z.modell.anfang(e), 2, f.R1);
    zeile(z, lc, z.modell.anfang(e), 6, f.M1);
    zeile(z, lc, z.modell.ende(e), 2, f.R2);
    zeile(z, lc, z.modell.ende(e), 6, -f.M2);
}

void torsionsknoten(Elementlasten& z, int lc, int e, double t1, double t2) {
    zeile(z, lc, z.modell.anfang(e), 4, t1);
    zeile(z, lc, z.modell.ende(e), 4, t2);
}

// Direction factors of the section angle.
struct Richtung {
    double c, s;
};
Richtung einfach(double theta) {
    // Rounded to float on purpose of the result's last digits: point loads and vertical line loads
    // use this form, horizontal line loads the unrounded one, so swapping them shifts results
    // slightly.
    return {static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta))};
}
Richtung doppelt(double theta) { return {std::cos(theta), std::sin(theta)}; }

// A shear value V and a moment value K split into the principal axes of the section.
template <class Eintrag>
void vertikalpunkt(Eintrag&& t, Richtung r, double V, double K, bool mitQuerkraft = true) {
    if (mitQuerkraft) {
        // With c 0.8 and s 0.6 a shear of 10 gives 6 on Qy and 8 on Qz; at angle 0 only Qz and My
        // receive anything.
        addiere(t(QY), r.s * V);
        addiere(t(QZ), r.c * V);
    }
    addiere(t(MY), -(r.c * K));
    addiere(t(MZ), r.s * K);
}

template <class Eintrag>
void horizontalpunkt(Eintrag&& t, Richtung r, double V, double K, bool mitQuerkraft = true) {
    if (mitQuerkraft) {
        // The same section turned by a right angle: c 0.8, s 0.6 and a shear of 10 give 8 on Qy
        // and -6 on Qz.
        addiere(t(QY), r.c * V);
        addiere(t(QZ), -(r.s * V));
    }
    addiere(t(MY), r.s * K);
    addiere(t(MZ), r.c * K);
}

auto trägerpunkt(Elementlasten& z, int e, int lc, int p) {
    // Returns a reference into the table, so the point functions write to the entry itself and not
    // to a copy.
    return [&z, e, lc, p](int k) -> float& { return z.trägerlastschnittkräfte(e, k, lc, p); };
}

auto kragarmpunkt(Elementlasten& z, int i, int j, int lc, int p) {
    return
        [&z, i, j, lc, p](int k) -> float& { return z.kragarmlastschnittkräfte(i, j, k, lc, p); };
}

// Point values of a point force: point 2 takes the values beside the load away from it.
struct Punktwerte {
    // Indexed by point 1 to 3; index 0 stays unused.
    double V[4], K[4];
};
Punktwerte punktwerte(const Endkraefte& f, double L, double x) {
    Punktwerte w{};
    w.V[1] = f.R1;
    w.K[1] = f.M1;
    // The middle is worked out from the end that has no load in between. With R2 4, M2 10, L 10
    // and the load at 5, shear is -4 and the moment 10 - 20 = -10. A load exactly at the middle
    // counts as lying before it.
    if (x <= L / 2) {
        w.V[2] = -f.R2;
        w.K[2] = f.M2 - f.R2 * L / 2;
    } else {
        w.V[2] = f.R1;
        w.K[2] = f.M1 - f.R1 * L / 2;
    }
    w.V[3] = -f.R2;
    w.K[3] = f.M2;
    return w;
}

// Both ends may miss by just under one percent: on a length of 10000 a load from 50 to 9950 counts
// as whole, one starting at 100 does not.
bool ganzeLänge(double L, double x1, double x2) { return x1 / L < 0.01 && x2 / L > 0.99; }

// Point values of a line load from x1 to x2; at point 2 a whole-length load adds no shear.
struct Streckenwerte {
    Endkraefte f;
    Punktwerte w;
    bool querkraftMitte = true;
    double summe;  // the load's resultant
};
Streckenwerte streckenwerte(double L, double x1, double x2, double q) {
    Streckenwerte s{};
    if (ganzeLänge(L, x1, x2)) {
        s.f = streckenlastganz(L, q);
        // The resultant takes the full length here, even if the load stops slightly short of the
        // ends, so that it agrees with the end forces of the closed form.
        s.summe = q * L;
        s.querkraftMitte = false;
        // V[2] stays 0 from the initialisation. For q 2 and L 12 the middle moment is -12.
        s.w.K[2] = -q * L * L / 24;
    } else {
        s.f = streckenlast(L, x1, x2, q);
        const double W = q * (x2 - x1), h = L / 2;
        s.summe = W;
        // Cut at the middle, seen from the start: only the load lying before the cut enters. The
        // branches agree on their borders, so x1 or x2 exactly at the middle gives the same value
        // either way.
        if (x1 > h) {
            s.w.V[2] = s.f.R1;
            s.w.K[2] = s.f.M1 - s.f.R1 * h;
        } else if (x2 > h) {
            // With q 2, x1 1 and the middle at 4, the piece before the cut takes 6 off the shear
            // and adds 9 to the moment.
            s.w.V[2] = s.f.R1 - q * (h - x1);
            s.w.K[2] = s.f.M1 - s.f.R1 * h + q * (h - x1) * (h - x1) / 2;
        } else {
            // The whole resultant lies before the cut and acts at the load's centre.
            s.w.V[2] = s.f.R1 - W;
            s.w.K[2] = s.f.M1 - s.f.R1 * h + W * (h - (x1 + x2) / 2);
        }
    }
    s.w.V[1] = s.f.R1;
    s.w.K[1] = s.f.M1;
    s.w.V[3] = -s.f.R2;
    s.w.K[3] = s.f.M2;
    return s;
}

}  // namespace

void trägereinzellastvertikal(Elementlasten& z, int lc, int e, double L, double x, double P,
                              double theta) {
    const Endkraefte f = einzellast(L, x, P);
    vertikalknoten(z, lc, e, f);
    const Punktwerte w = punktwerte(f, L, x);
    for (int p = 1; p <= 3; ++p)
        vertikalpunkt(trägerpunkt(z, e, lc, p), einfach(theta), w.V[p], w.K[p]);
}

void trägereinzellasthorizontal(Elementlasten& z, int lc, int e, double L, double x, double P,
                                double theta, float& summe) {
    // Minus, because the total is the balancing force: a load of -5 raises it from 0 to 5.
    summe = static_cast<float>(summe - P);
    Endkraefte f = einzellast(L, x, P);
    // R2 is replaced before anything is written, so that nodes and section points use the same
    // value.
    f.R2 = einzellastR2(L, x, P);
    horizontalknoten(z, lc, e, f);
    const Punktwerte w = punktwerte(f, L, x);
    for (int p = 1; p <= 3; ++p)
        horizontalpunkt(trägerpunkt(z, e, lc, p), einfach(theta), w.V[p], w.K[p]);
}

void trägereinzeltorsion(Elementlasten& z, int lc, int e, double L, double x, double T) {
    const Torsionsanteile t = einzeltorsion(L, x, T);
    // Rounded once here, so that the node rows and the section table receive identical torques.
    const double t1 = static_cast<float>(t.T1), t2 = static_cast<float>(t.T2);
    torsionsknoten(z, lc, e, t1, t2);
    addiere(z.trägerlastschnittkräfte(e, MX, lc, 1), t1);
    // The torque is constant on either side of the load. With the load exactly at the middle the
    // start side's value is taken, unlike the bending values in punktwerte.
    addiere(z.trägerlastschnittkräfte(e, MX, lc, 2), x >= L / 2 ? t1 : -t2);
    addiere(z.trägerlastschnittkräfte(e, MX, lc, 3), -t2);
}

void trägerstreckenlastvertikal(Elementlasten& z, int lc, int e, double L, double x1, double x2,
                                double q, double theta) {
    const Streckenwerte s = streckenwerte(L, x1, x2, q);
    vertikalknoten(z, lc, e, s.f);
    for (int p = 1; p <= 3; ++p)
        vertikalpunkt(trägerpunkt(z, e, lc, p), einfach(theta), s.w.V[p], s.w.K[p],
                      p != 2 || s.querkraftMitte);
}

void trägerstreckenlasthorizontal(Elementlasten& z, int lc, int e, double L, double x1, double x2,
                                  double q, double theta, float& summe) {
    const Streckenwerte s = streckenwerte(L, x1, x2, q);
    summe = static_cast<float>(summe - s.summe);
    horizontalknoten(z, lc, e, s.f);
    for (int p = 1; p <= 3; ++p)
        horizontalpunkt(trägerpunkt(z, e, lc, p), doppelt(theta), s.w.V[p], s.w.K[p],
                        p != 2 || s.querkraftMitte);
}

void trägerstreckentorsion(Elementlasten& z, int lc, int e, double L, double x1, double x2,
                           double m) {
    const double c = static_cast<float>(x2 - x1), xc = static_cast<float>((x1 + x2) / 2);
    const double h = static_cast<float>(L / 2);
    // The distributed torque acts as one torque m times c at its centre; only the middle value
    // below looks at its spread.
    const double T = m * c;
    const Torsionsanteile t = einzeltorsion(L, xc, T);
    torsionsknoten(z, lc, e, t.T1, t.T2);
    addiere(z.trägerlastschnittkräfte(e, MX, lc, 1), t.T1);
    double mitte;
    if (x1 > h)
        mitte = t.T1;
    else if (x2 > h)
        mitte = t.T1 - T * (h - x1) / c;
    else
        mitte = -t.T2;
    // Inside the loaded stretch the torque falls linearly: for T 12 from 2 to 8 and the middle at
    // 4, a third of it, 4, is taken off T1.
    addiere(z.trägerlastschnittkräfte(e, MX, lc, 2), mitte);
    addiere(z.trägerlastschnittkräfte(e, MX, lc, 3), -t.T2);
}

void kragarmeinzellastvertikal(Elementlasten& z, int lc, int i, int j, int e, double L, double x,
                               double P, double theta) {
    const Endkraefte f = einzellast(L, x, P);
    vertikalknoten(z, lc, e, f);
    // A cantilever has only its start and end as points. The table is addressed by i and j but the
    // nodes by e, so the caller has to pass the element that belongs to that cantilever.
    vertikalpunkt(kragarmpunkt(z, i, j, lc, 1), einfach(theta), f.R1, f.M1);
    vertikalpunkt(kragarmpunkt(z, i, j, lc, 2), einfach(theta), -f.R2, f.M2);
}

void kragarmeinzellasthorizontal(Elementlasten& z, int lc, int i, int j, int e, double L, double x,
                                 double P, double theta, float& summe) {
    summe = static_cast<float>(summe - P);
    Endkraefte f = einzellast(L, x, P);
    f.R2 = einzellastR2(L, x, P);
    horizontalknoten(z, lc, e, f);
    horizontalpunkt(kragarmpunkt(z, i, j, lc, 1), einfach(theta), f.R1, f.M1);
    horizontalpunkt(kragarmpunkt(z, i, j, lc, 2), einfach(theta), -f.R2, f.M2);
}

void kragarmeinzeltorsion(Elementlasten& z, int lc, int i, int j, int e, double L, double x,
                          double T) {
    const Torsionsanteile t = einzeltorsion(L, x, T);
    const double t1 = static_cast<float>(t.T1), t2 = static_cast<float>(t.T2);
    torsionsknoten(z, lc, e, t1, t2);
    addiere(z.kragarmlastschnittkräfte(i, j, MX, lc, 1), t1);
    addiere(z.kragarmlastschnittkräfte(i, j, MX, lc, 2), -t2);
}

namespace {

// The cantilever's line load: the closed form over the whole element, else the partial one.
Endkraefte kragarmstrecke(double L, double x1, double x2, double q, double& summe) {
    // Sets summe rather than adding to it; the caller does the accounting.
    if (ganzeLänge(L, x1, x2)) {
        summe = q * L;
        return streckenlastganz(L, q);
    }
    summe = q * (x2 - x1);
    return streckenlast(L, x1, x2, q);
}

}  // namespace

void kragarmstreckenlastvertikal(Elementlasten& z, int lc, int i, int j, int e, double L, double x1,
                                 double x2, double q, double theta) {
    // Needed only to call the helper; a vertical load has no total to balance.
    double summe = 0;
    const Endkraefte f = kragarmstrecke(L, x1, x2, q, summe);
    vertikalknoten(z, lc, e, f);
    vertikalpunkt(kragarmpunkt(z, i, j, lc, 1), einfach(theta), f.R1, f.M1);
    vertikalpunkt(kragarmpunkt(z, i, j, lc, 2), einfach(theta), -f.R2, f.M2);
}

void kragarmstreckenlasthorizontal(Elementlasten& z, int lc, int i, int j, int e, double L,
                                   double x1, double x2, double q, double theta, float& summe) {
    double last = 0;
    const Endkraefte f = kragarmstrecke(L, x1, x2, q, last);
    summe = static_cast<float>(summe - last);
    horizontalknoten(z, lc, e, f);
    horizontalpunkt(kragarmpunkt(z, i, j, lc, 1), doppelt(theta), f.R1, f.M1);
    horizontalpunkt(kragarmpunkt(z, i, j, lc, 2), doppelt(theta), -f.R2, f.M2);
}

void kragarmstreckentorsion(Elementlasten& z, int lc, int i, int j, int e, double L, double x1,
                            double x2, double m) {
    const double w = static_cast<float>(x2 - x1), mitte = static_cast<float>((x1 + x2) / 2);
    // As on the girder, the line torque is replaced by its resultant at the centre.
    const Torsionsanteile t = einzeltorsion(L, mitte, m * w);
    torsionsknoten(z, lc, e, t.T1, t.T2);
    addiere(z.kragarmlastschnittkräfte(i, j, MX, lc, 1), t.T1);
    addiere(z.kragarmlastschnittkräfte(i, j, MX, lc, 2), -t.T2);
}

void knotenlastaddieren(Lastmatrix& P, int lc, int n, int k, double v) {
    P(lc, 6 * (n - 1) + k) += v;
}

void verteileradlast(Lastmatrix& P, int lc, float& summe, int code, double e) {
    // Wheel nodes by code; the lists have to hold the same nodes as the drive pairs in the load
    // vector builder.
    static const std::vector<int> knoten[4] = {
        {9, 10, 11, 12}, {10, 12}, {9, 11}, {9, 10, 11, 12, 17, 20, 21, 24}};
    if (code >= 0 && code <= 3) {
        const auto& liste = knoten[code];
        // A total of 100 gives 25 per wheel for code 0, 50 for codes 1 and 2, and 12.5 for code 3.
        const double anteil = static_cast<float>(summe / static_cast<float>(liste.size()));
        for (int n : liste) {
            knotenlastaddieren(P, lc, n, 2, anteil);
            knotenlastaddieren(P, lc, n, 4, anteil * e);
        }
    }
    // Cleared even if the code is outside 0 to 3 and nothing was spread, because callers reuse the
    // variable for their next load case.
    summe = 0;
}

void kopfträgereigengewicht(Elementlasten& z, core::Krantyp krantyp, int koppelart, int lc,
                            int kopfträger, double w1, double w2, const Kopfträgerlängen& l) {
    const bool zwei = kopfträger == 2;
    const int c = zwei ? 2 : 1;
    const auto& k = l.kopfträgerlängen;
    // Elements 4 and 7 are the middle piece between the girders on four-wheel cranes, but the
    // coupling on the eight-wheel crane, hence the different length.
    const bool acht = krantyp == Krantyp::zweiträgerAchtrad;
    // Lengths by element: 3 to 12 of every type, 13 to 20 of the eight-wheel crane.
    const double m = acht ? k[7] : l.trägerabstand, o = l.anschlusslänge;
    const double länge[21] = {0, 0, 0,    k[1], m,    k[2], k[2], m,    k[1], o,   o,
                              o, o, k[4], k[6], k[6], k[3], k[3], k[6], k[6], k[4]};
    const std::vector<int> elemente =
        zwei ? (acht ? std::vector<int>{6, 7, 8, 11, 12, 13, 14, 15, 16}
                     : std::vector<int>{6, 7, 8, 11, 12})
             : (acht ? std::vector<int>{3, 4, 5, 9, 10, 17, 18, 19, 20}
                     : std::vector<int>{3, 4, 5, 9, 10});
    // Assigns, so each point must be written by one element only; the branches below keep to that.
    // The table has load cases 0 and 1 only, which limits lc.
    auto punkt = [&](int p, double V, double M) {
        z.kopfträgerlastschnittkräfte(c, QZ, lc, p) = static_cast<float>(V);
        z.kopfträgerlastschnittkräfte(c, MY, lc, p) = static_cast<float>(M);
    };
    const double vz = zwei ? -1 : 1;  // end carriage 2 runs the other way
    for (int e : elemente) {
        const bool koppel = acht && (e == 4 || e == 7);
        // With this coupling kind the piece adds no weight, and point 3 is left as it was.
        if (koppel && koppelart == 1) continue;
        const double L = länge[e];
        // The coupling plate weighs by its own section.
        const double w = koppel && koppelart == 0 ? w2 : w1;
        const double U = L * w / 2;
        // The coupling hands only half its weight to each node and no end moment, so its middle
        // moment is L²w/8. The other elements are clamped: for L 4 and w -3, U is -6 and M is -4.
        const double M = koppel ? 0.0 : L * L * w / 12;
        knotenlastaddieren(z.lastmatrix, lc, z.modell.anfang(e), 3, U);
        knotenlastaddieren(z.lastmatrix, lc, z.modell.ende(e), 3, U);
        // Moments go to row 4, the turn about x, because the carriages run across the girders.
        knotenlastaddieren(z.lastmatrix, lc, z.modell.anfang(e), 4, vz * M);
        knotenlastaddieren(z.lastmatrix, lc, z.modell.ende(e), 4, -vz * M);
        if (e == 3 || e == 8) {
            punkt(1, -vz * U, -M);
        } else if ((e == 4 || e == 7) && !acht) {
            // On the four-wheel crane this one element supplies points 2 to 4; the clamped middle
            // moment is half the end moment with the opposite bending, which the missing minus
            // expresses.
            punkt(2, vz * U, -M);
            punkt(3, 0, M / 2);
            punkt(4, -vz * U, -M);
        } else if (koppel && koppelart == 0) {
            punkt(3, 0, L * L * w2 / 8);
        } else if (e == 17 || e == 16) {
            punkt(2, vz * U, -M);
        } else if (e == 20 || e == 13) {
            punkt(4, -vz * U, -M);
        } else if (e == 5 || e == 6) {
            punkt(5, vz * U, -M);
        }
    }
}

}  // namespace torvel::rahmen
