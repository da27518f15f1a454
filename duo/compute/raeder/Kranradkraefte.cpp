/*
 * Turns the girder-end forces of the frame analysis into crane-wheel forces and picks the design
 * maxima of a wheel and a guide roller. For each end carriage and girder one girder-end table is
 * cleared, filled, rotated by the section angle and scaled, then spread onto the wheels, with
 * every pass adding to the same wheel-force table. Only after all four passes are the guide-roller
 * moments divided into forces and the rest loads read from the runway wheel-load table. The wheel
 * maximum comes last because it needs rows 1 to 8 complete.
 */
#include "duo/compute/raeder/Kranradkraefte.h"

#include <algorithm>
#include <cmath>

namespace torvel::duo::statik {

using core::Krantyp;

namespace {

using rahmen::addiere;

// Wind in operation: two frame load cases per end carriage.
int windfallP(int e) { return e == 1 ? 49 : 51; }

// Fills row 5 from load cases 23 and 23 + e at node n. A suspension crane also takes the
// cantilever forces of T2 with a minus sign. Component 2 is the exception: it gets nothing from
// case 23 and, at end carriage 2, case 25 with a plus.
void fahrbahnseite(Trägerendtafel& t, const Endkraftquelle& q, int g, int e, int n) {
    const auto& T1 = *q.T1;
    const bool hängekran = core::hängekran(q.krantyp);
    const auto T2 = [&](int k, int lf, int ende) -> double { return (*q.T2)(g, e, k, lf, ende); };
    for (int k = 0; k <= 5; ++k) {
        float& m = t(k, 5, 1);
        addiere(m, T1(g, k, 23, n));
        if (hängekran && k != 2) addiere(m, -T2(k, 23, 3 - e));
        addiere(m, T1(g, k, 23 + e, n));
        if (hängekran) {
            if (e == 1) addiere(m, -T2(k, 24, 2));
            if (e == 2) addiere(m, k == 2 ? T2(k, 25, 1) : -T2(k, 25, 1));
        }
        // Both entries are equal because the bridge masses have no alternative load case; on
        // four-wheel cranes verteilen reads entry 1 for the near wheel and entry 2 for the far
        // one.
        t(k, 5, 2) = m;
    }
}

// Governing (entry 1) and other (entry 2) frame load case of each trolley: the larger
// vertical shear at the girder end; equal keeps the first.
std::array<std::array<int, 3>, 3> lastfallwahl(const Endkraftquelle& q, int g, int e, int n) {
    std::array<std::array<int, 3>, 3> w{};
    const auto& T1 = *q.T1;
    for (int m = 0; m < std::min<int>(q.anzahlkatzen, 3); ++m) {
        // For the second trolley (m = 1) at end carriage 2 the candidates are cases 12 and 15.
        // They are compared by T1 alone, before any cantilever share.
        const int a = 4 + e + 6 * m, b = a + 3;
        const bool tausch = std::fabs(T1(g, 2, a, n)) < std::fabs(T1(g, 2, b, n));
        const auto mi = static_cast<std::size_t>(m);
        if (q.katztyp[mi] == 0) {
            w[mi][1] = tausch ? b : a;
            w[mi][2] = tausch ? a : b;
        } else {
            // Trolley types other than 0 put the governing case into both entries, so near and far
            // wheel see the same one.
            w[mi][1] = w[mi][2] = tausch ? b : a;
        }
    }
    return w;
}

void katzen(Trägerendtafel& t, const Endkraftquelle& q, int g, int e, int n) {
    const auto wahl = lastfallwahl(q, g, e, n);
    for (int m = 0; m < std::min<int>(q.anzahlkatzen, 3); ++m)
        for (int j = 1; j <= 2; ++j) {
            // The choice is made on the lower case numbers, but the forces are read 22 higher:
            // case 12 chosen means case 34 read.
            const int L = wahl[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)] + 22;
            for (int k = 0; k <= 5; ++k) {
                float& v = t(k, 6 + m, j);
                v = (*q.T1)(g, k, L, n);
                if (!core::hängekran(q.krantyp)) continue;
                if (e == 1) addiere(v, -double((*q.T2)(g, 1, k, L, 2)));
                if (e == 2) {
                    const double w = (*q.T2)(g, 2, k, L, 1);
                    addiere(v, k == 2 ? w : -w);
                }
            }
        }
}

// Row 11 as the frame gives it, row 12 the same wind turned round, so that either
// direction of a pass finds its wind.
void wind(Trägerendtafel& t, const Endkraftquelle& q, int g, int e, int n) {
    const int P = windfallP(e), Q = P + 1;
    for (int k = 0; k <= 5; ++k) {
        const float p = (*q.T1)(g, k, P, n), qq = (*q.T1)(g, k, Q, n);
        // Girder 2 swaps the entries of girder 1. With p = 3 and qq = 2, row 11 holds 3 and -2 for
        // girder 1, but -2 and 3 for girder 2.
        const float e1 = g == 1 ? p : -qq, e2 = g == 1 ? -qq : p;
        t(k, 11, 1) = e1;
        t(k, 11, 2) = e2;
        t(k, 12, 1) = -e1;
        t(k, 12, 2) = -e2;
    }
}

// Derives row 16 from rows 5 to 8, so it must run after katzen and fahrbahnseite. The trolley
// masses join only with starreführung 1, and only in entry 1; entry 2 holds the bridge masses
// alone.
void puffer(Trägerendtafel& t, const Endkraftquelle& q) {
    const double d = q.pufferverzögerung;
    for (int k = 0; k <= 5; ++k) {
        float& v1 = t(k, 16, 1);
        v1 = float(-d * t(k, 5, 1));
        if (q.starreführung == 1)
            for (int m = 0; m < std::min<int>(q.anzahlkatzen, 3); ++m)
                addiere(v1, -d * t(k, 6 + m, 1));
        t(k, 16, 2) = float(-d * t(k, 5, 2));
    }
}

// Rotates the shear pair (Qy, Qz) and the moment pair (My, Mz) by apsi; N and Mx lie along the
// axis and stay. All four values are copied first, since each result needs both old ones. At 90°
// Qy becomes -Qz and Qz becomes the old Qy.
void drehen(Trägerendtafel& t, double apsi) {
    const double s = std::sin(apsi), c = std::cos(apsi);
    for (int r = 1; r <= 19; ++r)
        for (int j = 1; j <= 2; ++j) {
            const double Qy = t(1, r, j), Qz = t(2, r, j), My = t(4, r, j), Mz = t(5, r, j);
            t(1, r, j) = float(c * Qy - s * Qz);
            t(2, r, j) = float(s * Qy + c * Qz);
            t(4, r, j) = float(c * My - s * Mz);
            t(5, r, j) = float(s * My + c * Mz);
        }
}

}  // namespace

void kranradschnittkräfte(int16_t trägerindex, int16_t kopfträgerindex, Trägerendtafel& t,
                          const Endkraftquelle& q, double apsi) {
    const int g = trägerindex, e = kopfträgerindex, n = e == 1 ? 1 : 3;
    // The caller reuses one table for all passes and row 5 is built by adding, so forces of the
    // previous girder would otherwise remain.
    t.null();
    katzen(t, q, g, e, n);
    fahrbahnseite(t, q, g, e, n);
    wind(t, q, g, e, n);
    puffer(t, q);
    drehen(t, apsi);
    // From N and N·m to kN and kN·m. It comes after puffer so that row 16, derived from the
    // unscaled rows, is scaled exactly once.
    for (int r = 1; r <= 17; ++r)
        for (int j = 1; j <= 2; ++j)
            for (int k = 0; k <= 5; ++k) t(k, r, j) = float(double(t(k, r, j)) / 1000);
}

namespace {

// Sign of a wheel in the moment distribution.
int vorzeichen(core::Krantyp krantyp, int rad) {
    // Within each wheel pair one sign is minus and the other plus, so a moment moves load from one
    // wheel to the other; the order is mirrored between the end carriages.
    if (krantyp == Krantyp::zweiträgerAchtrad)
        return (rad == 1 || rad == 3 || rad == 6 || rad == 8) ? -1 : 1;
    return (rad == 1 || rad == 4) ? -1 : 1;
}

// Rows spread whatever the number of trolleys; verteilen appends one row from 6 on per trolley, at
// most seven in all.
constexpr int zeilenMasse[] = {5, 11, 12, 16};

void verteilen(project::Radkrafttafel& W, const Trägerendtafel& t, const Kranradeingaben& e, int g,
               int kt) {
    const Krantyp typ = e.quelle.krantyp;
    const double h = e.kthebel + e.trägerlagez[std::size_t(g)];
    const auto V = [&](int r, int j) { return -double(t(2, r, j)); };
    const auto H = [&](int r, int j) { return double(t(1, r, j)); };
    const auto M = [&](int r, int j) { return double(t(3, r, j)); };
    std::array<int, 8> zeilen{};
    int anzahl = 0;
    for (int r : zeilenMasse) zeilen[std::size_t(anzahl++)] = r;
    for (int m = 0; m < std::min<int>(e.quelle.anzahlkatzen, 3); ++m)
        zeilen[std::size_t(anzahl++)] = 6 + m;
    for (int i = 0; i < anzahl; ++i) {
        const int r = zeilen[std::size_t(i)];
        const bool katze = r >= 6 && r <= 8;
        if (typ == Krantyp::zweiträgerAchtrad) {
            const double a1 = e.radstand1, o = e.radgeometrie[std::size_t(g)];
            const int erstes = (kt == 1 ? 1 : 5) + (g == 1 ? 0 : 2), zweites = erstes + 1;
            // Lever rule between the pair's wheels, mirrored for girder 2. With a1 = 1000 and o =
            // 250 girder 1 gives 0.75 of V to the first wheel and 0.25 to the second, girder 2 the
            // reverse.
            const double anteil1 = g == 1 ? (a1 - o) / a1 : o / a1;
            const double anteil2 = g == 1 ? o / a1 : (a1 - o) / a1;
            addiere(W(erstes, r),
                    V(r, 1) * anteil1 + vorzeichen(typ, erstes) * (h * H(r, 1) - M(r, 1)) / a1);
            addiere(W(zweites, r),
                    V(r, 1) * anteil2 + vorzeichen(typ, zweites) * (h * H(r, 1) - M(r, 1)) / a1);
            continue;
        }
        // The near wheel takes the larger share of its girder: a = 4000 and l = 1000 give 0.75 on
        // nah and 0.25 on fern. The wheel pairs are 1 and 2 at end carriage 1, 3 and 4 at end
        // carriage 2.
        const double a = e.radstand, l = e.trägerlagey[std::size_t(g)];
        const int nah = (kt == 1 ? 1 : 3) + (g == 1 ? 0 : 1);
        const int fern = kt == 1 ? 3 - nah : 7 - nah;
        const double m1 = katze ? h * H(r, 1) - M(r, 1) : M(r, 1) + h * H(r, 1);
        const double m2 = katze ? h * H(r, 2) - M(r, 2) : M(r, 2) + h * H(r, 2);
        addiere(W(nah, r), V(r, 1) * (a / 2 + l) / a + vorzeichen(typ, nah) * m1 / a);
        addiere(W(fern, r), V(r, 2) * (a / 2 - l) / a + vorzeichen(typ, fern) * m2 / a);
    }
}

// Guide-roller wind force and its moment about the roller axis (columns 9 and 10).
void führungswind(project::Radkrafttafel& W, const Trägerendtafel& t, const Kranradeingaben& e,
                  int g, int kt) {
    if (e.FRdFR == 0 || e.führung != kt) return;
    const double l = e.trägerlagey[std::size_t(g)];
    for (int r : {11, 12}) {
        const double Mz = t(5, r, kt), N = t(0, r, kt);
        // Girder 1 stands on the side of the lever's sign at end carriage 1.
        const double hebel = (kt == 1) == (g == 1) ? l * N : -l * N;
        // Girder 1 assigns and girder 2 adds, so the caller must pass girder 1 first.
        if (g == 1) {
            W(9, r) = float(Mz);
            W(10, r) = float(hebel);
        } else {
            addiere(W(9, r), Mz);
            addiere(W(10, r), hebel);
        }
    }
}

// Wheels of runway 1 and 2.
std::pair<int, int> fahrbahn1(core::Krantyp krantyp) {
    return {1, krantyp == Krantyp::zweiträgerAchtrad ? 4 : 2};
}

// Guide-roller forces per unit acceleration from the difference between the wheel-load sums of the
// two runways. Set A reads columns 1 to 7 and set B columns 8 to 14, both with column 0.
void rollenausmassen(Kranradkräfte& k, const Kranradeingaben& e) {
    const Radlasttabelle& R = *e.radlast;
    const auto [von, bis] = fahrbahn1(e.quelle.krantyp);
    const int räder = bis - von + 1;
    const auto D = [&](int j) {
        float s1 = 0, s2 = 0;
        for (int w = von; w <= bis; ++w) {
            s1 += R[std::size_t(w)][std::size_t(j)];
            s2 += R[std::size_t(w + räder)][std::size_t(j)];
        }
        return s1 - s2;
    };
    // The load difference becomes a mass, acts at half the span and is resisted over the guide
    // spacing, which must not be 0.
    const auto E = [&](double d) { return float(d / 9.81 * e.span / 2 / e.führungsmass); };
    const int n = std::min<int>(e.quelle.anzahlkatzen, 3);
    std::array<float, 4> A{}, B{};
    A[0] = E(double(D(0)) + D(1));
    B[0] = E(double(D(0)) + D(8));
    float SA = 0, SB = 0;
    for (int X = 1; X <= n; ++X) {
        A[std::size_t(X)] = E(std::max(D(2 * X), D(2 * X + 1)));
        B[std::size_t(X)] = E(std::max(D(2 * X + 7), D(2 * X + 8)));
        SA += A[std::size_t(X)];
        SB += B[std::size_t(X)];
    }
    // The set with the larger total magnitude governs as a whole; a tie goes to B.
    const auto& G = std::fabs(B[0] + SB) >= std::fabs(A[0] + SA) ? B : A;
    float summe = 0;
    for (int X = 0; X <= n; ++X) {
        k.tafel(9, 5 + X) = G[std::size_t(X)];
        summe += G[std::size_t(X)];
    }
    const float f = e.acc > e.verz ? e.acc : e.verz;
    // summe is still undivided here, as kranradkräfte divides column 9 by the roller count only
    // afterwards.
    k.Frollenmax = float(double(std::fabs(summe)) * f * e.risikowert / e.anzahlFR);
}

}  // namespace

Kranradkräfte kranradkräfte(const Kranradeingaben& e) {
    Kranradkräfte k;
    auto& W = k.tafel;
    W.krantyp = e.quelle.krantyp;
    W.risikowert = e.risikowert;
    const bool rollen = e.FRdFR != 0;
    Trägerendtafel t;
    for (int kt = 1; kt <= 2; ++kt)
        for (int g = 1; g <= 2; ++g) {
            kranradschnittkräfte(int16_t(g), int16_t(kt), t, e.quelle, e.apsi[std::size_t(g)]);
            verteilen(W, t, e, g, kt);
            führungswind(W, t, e, g, kt);
        }
    // Column 10 holds the moment of the axial force and column 9 the moment Mz until here; only
    // with both girders in can their sum become a force.
    if (rollen)
        for (int r : {11, 12}) W(9, r) = float((double(W(10, r)) + W(9, r)) / e.führungsmass);

    const Radlasttabelle& R = *e.radlast;
    const int räder = e.quelle.krantyp == Krantyp::zweiträgerAchtrad ? 8 : 4;
    const int n = std::min<int>(e.quelle.anzahlkatzen, 3);
    for (int w = 1; w <= räder; ++w) {
        const bool ende1 = w <= räder / 2;
        const auto& r = R[std::size_t(w)];
        W(w, 1) = r[0] + r[ende1 ? 1 : 8];
        for (int X = 1; X <= n; ++X) {
            // For trolley 2 this compares columns 4 and 5 on end carriage 1, and 11 and 12 on end
            // carriage 2.
            const int c = ende1 ? 2 * X : 2 * X + 7;
            W(w, X + 1) = r[std::size_t(c + 1)] > r[std::size_t(c)] ? r[std::size_t(c + 1)]
                                                                    : r[std::size_t(c)];
        }
    }
    if (rollen) rollenausmassen(k, e);
    for (int w = 1; w <= 8; ++w)
        addiere(W(w, 5), w % 2 == 1 ? e.ktmassenanteil : -e.ktmassenanteil);
    // Runs with or without guide rollers, so anzahlFR must never be 0.
    for (int r = 1; r <= 18; ++r) W(9, r) = float(double(W(9, r)) / e.anzahlFR);

    const float f = e.acc > e.verz ? e.acc : e.verz;
    float höchst = 0;
    // Rest loads plus the magnitude of the mass forces, since acceleration can act either way: 100
    // at rest, -20 per unit and f = 0.3 give 106. Wind and buffer rows stay out of this maximum.
    for (int w = 1; w <= räder; ++w) {
        float ruhe = 0, masse = 0;
        for (int r = 1; r <= 4; ++r) ruhe += W(w, r);
        for (int r = 5; r <= 8; ++r) masse += W(w, r);
        const float F = float(ruhe + std::fabs(double(f) * masse));
        if (F > höchst) höchst = F;
    }
    k.Fradmax = float(double(e.risikowert) * höchst);
    return k;
}

}  // namespace torvel::duo::statik
