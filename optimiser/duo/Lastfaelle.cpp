/*
 * Builds the separate load cases of one candidate, which SGRLF later weights and adds. Loads are
 * aimed through Erzeuger at a girder or cantilever element and end up as node loads, for the
 * girders also as section forces. The horizontal routines gather their forces in one running sum,
 * HS, which RESANTRIEB hands to the drive nodes and clears; it therefore has to run after the last
 * horizontal load of a case and before the first of the next. Inertia cases are formed for 1 m/s²,
 * so that the real acceleration can be multiplied in afterwards.
 */
#include "optimiser/duo/Lastfaelle.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Krantyp.h"

namespace torvel::optimiser::duo {

// Adds to the entry rather than setting it, so several loads can meet at a node and the matrix has
// to be cleared before a new candidate. Nodes and degrees of freedom count from 1: node 10, degree
// 2 is column 56.
void KNOTENLAST(Lastmatrix& LASTMATRIX, int LF, int KNOTEN, int FREIHEITSGRAD, float LASTWERT) {
    float& z = LASTMATRIX(LF, 6 * (KNOTEN - 1) + FREIHEITSGRAD);
    z = z + LASTWERT;
}

// Spreads the horizontal sum of a case over the driven nodes: a sum of 8 puts 4 on each of two
// nodes for type 1 or 2, and 2 on each of four nodes for any other type.
void RESANTRIEB(Lastmatrix& LASTMATRIX, int LF, float& HORIZONTALSUMME, int32_t ANTRIEBART) {
    const float h = HORIZONTALSUMME;
    if (ANTRIEBART == 1) {
        KNOTENLAST(LASTMATRIX, LF, 10, 2, h / 2);
        KNOTENLAST(LASTMATRIX, LF, 12, 2, h / 2);
    } else if (ANTRIEBART == 2) {
        KNOTENLAST(LASTMATRIX, LF, 9, 2, h / 2);
        KNOTENLAST(LASTMATRIX, LF, 11, 2, h / 2);
    } else {
        for (int k = 9; k <= 12; ++k) KNOTENLAST(LASTMATRIX, LF, k, 2, h / 4);
    }
    // Without this reset the next case would also receive the forces of this one.
    HORIZONTALSUMME = 0.0f;
}

namespace {

constexpr float G = 9.81f;

// Element addressing of one call of the generator.
class Erzeuger {
  public:
    Erzeuger(const Auftragswerte& a, Lastmatrix& L, Lastfallschnitt& S, float apsi)
        : a_(a),
          L_(L),
          S_(S),
          cos_(std::cos(static_cast<double>(apsi))),
          sin_(std::sin(static_cast<double>(apsi))) {}

    // Girder element 1 or 2; girder 2 takes the negated sine unless `sinus` says otherwise.
    Lastziel traeger(int LF, int element, int sinusVon = 0) const {
        // `sinusVon` separates the place of a load from its sign: when both girders' shares go to
        // element 1, the share of girder 2 still takes the negated sine.
        const int nach = sinusVon == 0 ? element : sinusVon;
        const int k1 = element == 1 ? 3 : 1, k2 = element == 1 ? 4 : 2;
        return Lastziel{L_, LF, k1, k2, &S_, element, cos_, nach == 1 ? sin_ : -sin_};
    }
    // Cantilever 13..16 of a suspension crane.
    Lastziel kragarm(int LF, int element) const {
        // No section force store is passed on, unlike for the girders. The table is indexed by
        // element - 13, so callers must have checked the range.
        static constexpr int knoten[4][2] = {{19, 3}, {4, 20}, {17, 1}, {2, 18}};
        return Lastziel{L_, LF, knoten[element - 13][0], knoten[element - 13][1]};
    }
    float kraglaenge(int element) const {
        return element == 13 || element == 15 ? a_.KRAGLAENGE1 : a_.KRAGLAENGE2;
    }
    double xs() const { return static_cast<double>(a_.SPANNWEITE) / 2; }

    const Auftragswerte& a_;
    Lastmatrix& L_;
    Lastfallschnitt& S_;
    double cos_, sin_;
};

// The girder an additional load's code names, 1 or 2; 0 for a cantilever's or any other code.
int lastträger(float code) {
    // Compared exactly: 1.5 names no girder. The cantilever codes below are truncated instead, so
    // 13.7 counts as 13.
    if (code == 1.0f) return 1;
    if (code == 2.0f) return 2;
    return 0;
}

// Element number of a cantilever code (13 to 16), 0 for any other code.
int kragarmelement(float code) {
    // A code that cannot be converted to int becomes 0 and is treated as no cantilever.
    const int c = core::truncateTo<int>(code).value_or(0);
    return c >= 13 && c <= 16 ? c : 0;
}

}  // namespace

// Case numbers for n trolleys: 1 dead load, 2 the first wheel load sets, 3 and 4 the second and
// third set of trolley 1, 5 bridge inertia, 6 to 8 the inertia belonging to 2 to 4. Trolley 2 adds
// 9 to 12 and trolley 3 adds 13 to 16 in the same pattern. Wind takes the next two numbers, and
// the cantilevers' dead load goes to case NLF. SGRLF relies on this order.
float LASTFALLERZEUGER(const Auftragswerte& a, const Regelwerte& r, Lastmatrix& L,
                       Lastfallschnitt& S, const Lastfallwerte& w) {
    const Erzeuger e(a, L, S, w.APSI);
    const float SPW = a.SPANNWEITE;
    const double XS = e.xs();
    const bool kragarme = core::hängekran(a.KRANTYP);
    const int nlf = a.NLF, n = a.NKATZ;
    float HS = 0.0f;  // HORIZONTALSUMME
    // The additional weight is a total and is spread over the span in metres: 40 on a span of
    // 20000 adds 2. The span must not be 0.
    const float QEIG =
        (r.SCHIENENGEWICHT + EISENGEWICHT * w.FLAECHE) + w.ZUSATZEIGENLAST / (SPW / 1000.0f);

    auto kragarmAn = [&](int el) { return kragarme && e.kraglaenge(el) > 0.0f; };
    // `rest` is taken by reference so that HS reaches the horizontal routine itself; with a copy
    // the cantilevers' forces would be missing from the drive reactions.
    auto ganzerKragarm = [&](auto routine, int LF, float wert, auto&&... rest) {
        for (int el = 13; el <= 16; ++el)
            if (kragarmAn(el)) {
                const float lk = e.kraglaenge(el);
                routine(e.kragarm(LF, el), lk, static_cast<double>(lk) / 2, 0.0f, lk, wert,
                        rest...);
            }
    };

    // Case 1: dead load; the cantilevers' share goes to the last case.
    for (int g = 1; g <= 2; ++g) STRECKENLASTVERTIKAL(e.traeger(1, g), SPW, XS, 0.0f, SPW, -QEIG);
    ganzerKragarm(STRECKENLASTVERTIKAL, nlf, -QEIG);
    const int nstr = static_cast<int>(a.ZSTRANZAHL);
    for (int i = 1; i <= nstr; ++i) {
        const float q = a.ZSTRLAST(i), ex = a.ZSTREXZ(i), x1 = a.ZSTRANF(i), x2 = a.ZSTREND(i);
        const float code = a.ZSTRTRAEGER(i);
        if (const int g = lastträger(code); g != 0) {
            STRECKENLASTVERTIKAL(e.traeger(1, g), SPW, XS, x1, x2, -q);
            // An eccentric load is entered twice, as a vertical load and as a torsional moment of
            // load times eccentricity: q = 2 at 50 gives -100 per unit length.
            STRECKENLASTTORSION(e.traeger(1, g), SPW, XS, x1, x2, -q * ex);
        } else if (const int el = kragarmelement(code); el != 0 && kragarme) {
            const float lk = e.kraglaenge(el);
            STRECKENLASTVERTIKAL(e.kragarm(nlf, el), lk, lk / 2.0, x1, x2, -q);
            STRECKENLASTTORSION(e.kragarm(nlf, el), lk, lk / 2.0, x1, x2, -q * ex);
        }
    }
    const int nein = static_cast<int>(a.ZEINZANZAHL);
    for (int i = 1; i <= nein; ++i) {
        const float f = a.ZEINZLAST(i), ex = a.ZEINZEXZ(i), x = a.ZEINZORT(i);
        const float code = a.ZEINZTRAEGER(i);
        if (const int g = lastträger(code); g != 0) {
            EINZELLASTVERTIKAL(e.traeger(1, g), SPW, XS, x, -f);
            EINZELLASTTORSION(e.traeger(1, g), SPW, XS, x, -f * ex);
        } else if (const int el = kragarmelement(code); el != 0 && kragarme) {
            const float lk = e.kraglaenge(el);
            EINZELLASTVERTIKAL(e.kragarm(nlf, el), lk, lk / 2.0, x, -f);
            EINZELLASTTORSION(e.kragarm(nlf, el), lk, lk / 2.0, x, -f * ex);
        }
    }
    const int art = a.ANTRIEBART;
    {
        // The drives' weight acts as a pair of opposite moments on two nodes, so the moments
        // cancel in the sum. Type 0 loads both pairs.
        const float m = a.ANTRIEBLAGE * a.ANTRIEBMASSE * G;
        if (art == 0 || art == 1) {
            KNOTENLAST(L, 1, 10, 5, m);
            KNOTENLAST(L, 1, 12, 5, -m);
        }
        if (art == 0 || art == 2) {
            KNOTENLAST(L, 1, 9, 5, m);
            KNOTENLAST(L, 1, 11, 5, -m);
        }
    }

    // Wheel load of trolley t, set s, girder g, axle j.
    auto rad = [&](int t, int s, int g, int j) {
        // Columns 1 and 2 hold the axle positions, the wheel loads follow by set, girder and axle:
        // set 1, girder 1, axle 1 is column 3, and set 3, girder 2, axle 2 is column 14.
        return a.KATZWERTE(t, 2 + 4 * (s - 1) + 2 * (g - 1) + j);
    };
    auto vertikal = [&](int LF, int t, int s) {
        for (int j = 1; j <= 2; ++j) {
            const float x = a.KATZWERTE(t, j), r1 = rad(t, s, 1, j), r2 = rad(t, s, 2, j);
            EINZELLASTVERTIKAL(e.traeger(LF, 1), SPW, XS, x, -r1);
            EINZELLASTTORSION(e.traeger(LF, 1), SPW, XS, x, -w.SCHIENENEXZ * r1);
            EINZELLASTVERTIKAL(e.traeger(LF, 2), SPW, XS, x, -r2);
            // The sign is opposite to girder 1's: equal rail eccentricities twist the two girders
            // in opposite senses.
            EINZELLASTTORSION(e.traeger(LF, 2), SPW, XS, x, w.SCHIENENEXZ * r2);
        }
    };
    const int vZweit[] = {3, 9, 13}, vDritt[] = {4, 10, 14};
    // The first sets of all trolleys share case 2, as they are always weighted together. The
    // second and third sets get a case per trolley, because LFWAHL and the lift factors differ
    // from trolley to trolley.
    for (int t = 1; t <= n; ++t) vertikal(2, t, 1);
    for (int t = 1; t <= n; ++t) vertikal(vZweit[t - 1], t, 2);
    for (int t = 1; t <= n; ++t) vertikal(vDritt[t - 1], t, 3);

    // Case 5: inertia of the bridge masses at 1 m/s².
    for (int g = 1; g <= 2; ++g)
        STRECKENLASTHORIZONTAL(e.traeger(5, g), SPW, XS, 0.0f, SPW, -QEIG / G, HS);
    // Inertia of the cantilevers stays in case 5 with the bridge, unlike their dead load, and
    // enters the same horizontal sum.
    ganzerKragarm(STRECKENLASTHORIZONTAL, 5, -QEIG / G, HS);
    // Lever base of the additional loads, from which their depth is taken off: 900 - 400 - 50 =
    // 450, so a depth of 300 leaves a lever of 150 and a depth of 600 one of -150, which reverses
    // the torsion.
    const float hebelBasis = (w.GESAMTHOEHE - w.ZS) - r.SCHIENENHOEHE;
    for (int i = 1; i <= nstr; ++i) {
        const float q = a.ZSTRLAST(i), x1 = a.ZSTRANF(i), x2 = a.ZSTREND(i);
        const float h = hebelBasis - a.ZSTRTIEFE(i), code = a.ZSTRTRAEGER(i);
        if (const int g = lastträger(code); g != 0) {
            STRECKENLASTHORIZONTAL(e.traeger(5, g), SPW, XS, x1, x2, -q / G, HS);
            STRECKENLASTTORSION(e.traeger(5, g), SPW, XS, x1, x2, h * q / G);
        } else if (const int el = kragarmelement(code); el != 0 && kragarmAn(el)) {
            const float lk = e.kraglaenge(el);
            STRECKENLASTHORIZONTAL(e.kragarm(5, el), lk, lk / 2.0, x1, x2, -q / G, HS);
            STRECKENLASTTORSION(e.kragarm(5, el), lk, lk / 2.0, x1, x2, h * q / G);
        }
    }
    for (int i = 1; i <= nein; ++i) {
        const float f = a.ZEINZLAST(i), x = a.ZEINZORT(i);
        const float h = hebelBasis - a.ZEINZTIEFE(i), code = a.ZEINZTRAEGER(i);
        if (const int g = lastträger(code); g != 0) {
            EINZELLASTHORIZONTAL(e.traeger(5, g), SPW, XS, x, -f / G, HS);
            EINZELLASTTORSION(e.traeger(5, g), SPW, XS, x, h * f / G);
        } else if (const int el = kragarmelement(code); el != 0 && kragarme) {
            const float lk = e.kraglaenge(el);
            EINZELLASTHORIZONTAL(e.kragarm(5, el), lk, lk / 2.0, x, -f / G, HS);
            EINZELLASTTORSION(e.kragarm(5, el), lk, lk / 2.0, x, h * f / G);
        }
    }
    {
        // Mass times lever without G, since this case stands for 1 m/s²; the moment turns about
        // degree 6 instead of 5.
        const float m = a.ANTRIEBLAGE * a.ANTRIEBMASSE;
        if (art == 0 || art == 1) {
            KNOTENLAST(L, 5, 10, 6, -m);
            KNOTENLAST(L, 5, 12, 6, m);
        }
        if (art == 0 || art == 2) {
            KNOTENLAST(L, 5, 9, 6, -m);
            KNOTENLAST(L, 5, 11, 6, m);
        }
    }
    // Has to come before the trolley inertia, or the bridge's horizontal sum would be counted in
    // case 6.
    RESANTRIEB(L, 5, HS, art);

    // Trolley inertia: horizontal shares to the guiding element, vertical couples to the girders.
    auto elemente = [&](int t, int& e1, int& e2) {
        // With a guiding girder both horizontal shares go to that element; 0 leaves each share on
        // its own girder.
        const int f = a.FUEHRTRAEGER(t);
        e1 = f != 0 ? f : 1;
        e2 = f != 0 ? f : 2;
    };
    auto traegheit = [&](int LF, int t, int s) {
        int e1, e2;
        elemente(t, e1, e2);
        // The first set has its own tilting factor; sets 2 and 3 share the other.
        const float k = s == 1 ? a.KIPPFAKTOR1(t) : a.KIPPFAKTOR2(t);
        for (int j = 1; j <= 2; ++j) {
            const float x = a.KATZWERTE(t, j), r1 = rad(t, s, 1, j), r2 = rad(t, s, 2, j);
            const float m1 = r1 / G, m2 = r2 / G;
            EINZELLASTHORIZONTAL(e.traeger(LF, e1, 1), SPW, XS, x, -m1, HS);
            EINZELLASTTORSION(e.traeger(LF, e1, 1), SPW, XS, x, m1 * w.SCHIENENHEBEL);
            // The tilting moment becomes a vertical couple, +v on girder 1 and -v on girder 2, so
            // no net vertical load arises. Wheel loads of 98100 together and k = 0.5 give v =
            // 5000. The couple stays on both girders even when one of them guides.
            const float v = ((r1 + r2) / G) * k;
            EINZELLASTVERTIKAL(e.traeger(LF, 1), SPW, XS, x, v);
            EINZELLASTHORIZONTAL(e.traeger(LF, e2, 2), SPW, XS, x, -m2, HS);
            EINZELLASTTORSION(e.traeger(LF, e2, 2), SPW, XS, x, m2 * w.SCHIENENHEBEL);
            EINZELLASTVERTIKAL(e.traeger(LF, 2), SPW, XS, x, -v);
        }
    };
    for (int t = 1; t <= n; ++t) traegheit(6, t, 1);
    // Called once after the loop, because all trolleys share case 6; the loops below call it per
    // trolley, each having its own case.
    RESANTRIEB(L, 6, HS, art);
    const int hZweit[] = {7, 11, 15}, hDritt[] = {8, 12, 16};
    for (int t = 1; t <= n; ++t) {
        traegheit(hZweit[t - 1], t, 2);
        RESANTRIEB(L, hZweit[t - 1], HS, art);
    }
    for (int t = 1; t <= n; ++t) {
        traegheit(hDritt[t - 1], t, 3);
        RESANTRIEB(L, hDritt[t - 1], HS, art);
    }

    if (a.WINDFALL == 1) {
        const float P = a.WINDDRUCK * w.GESAMTHOEHE;
        for (int fall = 1; fall <= 2; ++fall) {
            // With two trolleys the wind cases are 13 and 14; SGRLF reads the first for girder 1
            // and the second for girder 2.
            const int LF = 4 * n + 4 + fall;
            const float sg = fall == 1 ? 1.0f : -1.0f;
            if (fall == 1) {
                // Girder 1 takes the larger share in the first case; in the second the direction
                // turns and girder 2 takes it.
                STRECKENLASTHORIZONTAL(e.traeger(LF, 1), SPW, XS, 0.0f, SPW, P * 0.72f, HS);
                STRECKENLASTHORIZONTAL(e.traeger(LF, 2), SPW, XS, 0.0f, SPW, P * 0.48f, HS);
            } else {
                STRECKENLASTHORIZONTAL(e.traeger(LF, 1), SPW, XS, 0.0f, SPW, -(P * 0.48f), HS);
                STRECKENLASTHORIZONTAL(e.traeger(LF, 2), SPW, XS, 0.0f, SPW, -(P * 0.72f), HS);
                ganzerKragarm(STRECKENLASTHORIZONTAL, LF, -(P * 0.72f), HS);
            }
            for (int t = 1; t <= n; ++t) {
                int e1, e2;
                elemente(t, e1, e2);
                const float W1 = a.KATZWIND(t, 1), WL = a.KATZWIND(t, fall == 1 ? 2 : 3);
                for (int j = 1; j <= 2; ++j) {
                    const float x = a.KATZWERTE(t, j), r1 = rad(t, 1, 1, j), r2 = rad(t, 1, 2, j);
                    // The wind cases are not split by wheel load set, so the mean of sets 2 and 3
                    // stands for the lifted load: 40000 and 20000 give 30000.
                    const float l1 = (rad(t, 2, 1, j) + rad(t, 3, 1, j)) / 2;
                    const float l2 = (rad(t, 2, 2, j) + rad(t, 3, 2, j)) / 2;
                    const float V = (r1 + r2) * W1 * a.KIPPFAKTOR1(t);
                    const float VL = (l2 + l1) * WL * a.KIPPFAKTOR2(t);
                    // Horizontal force and its torsion about the rail lever belong together; both
                    // change sign with the wind direction.
                    auto paar = [&](int el, int von, float h) {
                        EINZELLASTHORIZONTAL(e.traeger(LF, el, von), SPW, XS, x, sg * h, HS);
                        EINZELLASTTORSION(e.traeger(LF, el, von), SPW, XS, x,
                                          -sg * h * w.SCHIENENHEBEL);
                    };
                    paar(e1, 1, r1 * W1);
                    // As with inertia, the vertical parts form a couple: girder 2 gets the same
                    // amounts with the opposite sign further down.
                    EINZELLASTVERTIKAL(e.traeger(LF, 1), SPW, XS, x, -sg * V);
                    paar(e1, 1, l1 * WL);
                    EINZELLASTVERTIKAL(e.traeger(LF, 1), SPW, XS, x, -sg * VL);
                    paar(e2, 2, r2 * W1);
                    EINZELLASTVERTIKAL(e.traeger(LF, 2), SPW, XS, x, sg * V);
                    paar(e2, 2, l2 * WL);
                    EINZELLASTVERTIKAL(e.traeger(LF, 2), SPW, XS, x, sg * VL);
                }
            }
            // Closes each wind case separately, so the second direction starts from an empty sum.
            RESANTRIEB(L, LF, HS, art);
        }
    }
    return QEIG;
}

}  // namespace torvel::optimiser::duo
