/*
 * Computes tables of what one unit of each internal force or moment puts on a bolt of the group.
 * Columns 0 to 5 are the load components, rows 1 to 3 one bolt's force components and rows 4 to 6
 * those of its mirrored partner. Both entry points check the geometry, fill rows 1 to 3, copy them
 * down with spiegeln and then turn the signs that differ on the other side. Row 0 is not written
 * by the fill steps.
 */
#include "project/Schraubenbild.h"

#include <cmath>

namespace torvel::project {

namespace {

// The lever sum of the bending moment: z(p) f - z(1) - ... - z(p-1) - z'(1) - ... - z'(m).
double hebelsumme(const Schraubenbild& b, int faktor) {
    // With z = 0, 100, 300, no second column and faktor 2 this gives 600 - 100 = 500, the summed
    // distances of the other rows from the last.
    double L = double{b.z[static_cast<std::size_t>(b.p - 1)]} * faktor;
    for (int i = 0; i + 1 < b.p; ++i) L -= b.z[static_cast<std::size_t>(i)];
    for (int j = 0; j < b.m; ++j) L -= b.z2[static_cast<std::size_t>(j)];
    return L;
}

// The centre of the bolt group along the columns.
double mitte(const Schraubenbild& b) {
    double s = 0;
    for (int i = 0; i < b.p; ++i) s += b.z[static_cast<std::size_t>(i)];
    for (int j = 0; j < b.m; ++j) s += b.z2[static_cast<std::size_t>(j)];
    return s / (b.p + b.m);
}

// Σ r² about the group's centre of the pairs of one column at ±a.
double quadratsumme(const std::vector<float>& z, int n, double a, double zm) {
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const double dz = z[static_cast<std::size_t>(i)] - zm;
        s += a * a + dz * dz;
    }
    return s;
}

// Needed before the helpers run: p > 0 covers the accesses to z[0] and z[p-1] and the divisions by
// the row count. Longer vectors are accepted and their surplus ignored.
bool gültig(const Schraubenbild& b) {
    return b.p > 0 && b.m >= 0 && b.z.size() >= static_cast<std::size_t>(b.p) &&
           b.z2.size() >= static_cast<std::size_t>(b.m);
}

void spiegeln(Schraubentafel& T) {
    for (int r = 1; r <= 3; ++r)
        T[static_cast<std::size_t>(r + 3)] = T[static_cast<std::size_t>(r)];
}

}  // namespace

bool schraubenbildkennwerte(const Schraubenbild& b, int16_t ktanschluss, Schraubentafel& T) {
    if (!gültig(b)) return false;
    const double L = hebelsumme(b, b.p + b.m - 1);
    const double biegung = double{b.BL} * b.p + double{b.BLm} * b.m;
    const double zm = mitte(b);
    // quadratsumme adds one bolt per row, and the factor 2 brings in its partner at -a.
    const double r2 =
        2 * (quadratsumme(b.z, b.p, b.BL / 2.0, zm) + quadratsumme(b.z2, b.m, b.BLm / 2.0, zm));
    // Leaves before T is touched, so a failure keeps the caller's table.
    if (L == 0 || biegung == 0 || r2 == 0) return false;
    for (int r = 1; r <= 3; ++r) T[static_cast<std::size_t>(r)].fill(0);
    // Equal share of a plain force: 3 rows plus 1 in the second column pair make 8 bolts, so 0.125
    // each.
    const float s = static_cast<float>(1.0 / (2 * (b.p + b.m)));
    T[1][0] = T[2][1] = T[3][2] = s;
    T[1][4] = static_cast<float>(-1 / (2 * L));
    T[1][5] = static_cast<float>(-1 / biegung);
    // Torsion is taken at the first bolt of the wider column pair. The test for m == 0 also keeps
    // z2[0] from being read when that column is empty.
    const bool außen = b.BL > b.BLm || b.m == 0;
    const double y0 = (außen ? b.BL : b.BLm) / 2.0;
    const double z0 = (außen ? b.z[0] : b.z2[0]) - zm;
    T[2][3] = static_cast<float>(-z0 / r2);
    T[3][3] = static_cast<float>(y0 / r2);
    // Cleared before spiegeln, so that row 6 becomes zero as well.
    if (ktanschluss == 2) T[3].fill(0);
    spiegeln(T);
    // The partner lies at -y, which reverses these two lever arms; the mirrored rows start as
    // plain copies, so the signs must be set afterwards.
    T[6][3] = -T[3][3];
    T[4][5] = -T[1][5];
    return true;
}

bool schraubenkräfteverteilen(const Schraubenbild& b, int16_t richtung, bool einespalte,
                              int16_t krantyp, Schraubentafel& P, Schraubentafel& Q) {
    if (!gültig(b) || (richtung != 1 && richtung != 2)) return false;
    const double spalten = einespalte ? 1 : 2;
    // The factor here is p, one more than in schraubenbildkennwerte without a second column: z =
    // 0, 100, 300 gives 800 instead of 500.
    const double L = hebelsumme(b, b.p);
    const double biegung = double{b.BL} * b.p;
    // One column stands on the axis.
    const double a = einespalte ? 0 : b.BL / 2.0;
    const double zm = mitte(b);
    const double r2 = spalten * quadratsumme(b.z, b.p, a, zm);
    if (L == 0 || biegung == 0 || r2 == 0) return false;
    // Makes up for a missing column: with p = 4 the share s is 1/8 for two columns and 1/4 for
    // one.
    const double f = 2 / spalten;
    for (int r = 1; r <= 3; ++r) P[static_cast<std::size_t>(r)].fill(0);
    const float s = static_cast<float>(f / (2 * b.p));
    P[1][2] = P[2][0] = P[3][1] = s;
    const double z1 = b.z[0] - zm;
    // The direction decides which moment column works over the row levers L and which over the
    // column spacing.
    if (richtung == 2) {
        P[1][4] = static_cast<float>(1 / (2 * L));
        P[1][3] = static_cast<float>(1 / biegung);
        // The bolt at (z1, a) turns about the plane's normal.
        P[2][5] = static_cast<float>(-a / r2);
        P[3][5] = static_cast<float>(z1 / r2);
    } else {
        P[1][4] = static_cast<float>(-f / biegung);
        P[1][3] = static_cast<float>(-f / (2 * L));
        // The bolt at (a, z1).
        P[2][5] = static_cast<float>(-z1 / r2);
        P[3][5] = static_cast<float>(a / r2);
    }
    spiegeln(P);
    if (richtung == 1) {
        P[6][5] = -P[3][5];
        P[4][4] = -P[1][4];
    } else {
        P[5][5] = -P[2][5];
        P[4][3] = -P[1][3];
    }
    // Q starts from the finished P, mirrored signs included, and only the entries that change sign
    // are then overwritten.
    Q = P;
    if (richtung == 1) {
        Q[2][5] = Q[5][5] = -P[2][5];
        Q[1][3] = Q[4][3] = -P[1][3];
    } else {
        Q[3][5] = Q[6][5] = -P[3][5];
        Q[1][4] = Q[4][4] = -P[1][4];
    }
    // Comes after the copy because the two tables drop different entries in column 4: row 1 in P,
    // row 4 in Q.
    if (einespalte) P[1][4] = Q[4][4] = P[3][5] = P[6][5] = Q[3][5] = Q[6][5] = 0;
    if (krantyp == 3) {
        // Done last, so that the reversal of columns 2 to 4 also reaches the entries derived
        // above.
        for (Schraubentafel* t : {&P, &Q})
            for (int r = 1; r <= 6; ++r)
                for (int c : {2, 3, 4})
                    (*t)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] *= -1;
    }
    return true;
}

}  // namespace torvel::project
