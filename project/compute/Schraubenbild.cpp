#include "project/compute/Schraubenbild.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace torvel::project {

namespace {

// The lever sum of the bending moment: z(p) f - z(1) - ... - z(p-1) - z'(1) - ... - z'(m).
double hebelsumme(const Schraubenbild& b, int faktor) {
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

bool gültig(const Schraubenbild& b) {
    return b.p > 0 && b.m >= 0 && b.z.size() >= static_cast<std::size_t>(b.p) &&
           b.z2.size() >= static_cast<std::size_t>(b.m);
}

// Lever sum of one plane from the first row: Σ (z(i) - z(1)).
float hebelsummeerste(const Schraubenbild& b) {
    float S = 0;
    for (int i = 1; i < b.p; ++i) S += b.z[static_cast<std::size_t>(i)] - b.z[0];
    return S;
}

// The pattern's lever sum from the last row in single precision.
float hebelsummeletzte(const Schraubenbild& b) {
    float S = static_cast<float>(b.p + b.m - 1) * b.z[static_cast<std::size_t>(b.p - 1)];
    for (int i = 0; i + 1 < b.p; ++i) S -= b.z[static_cast<std::size_t>(i)];
    for (int j = 0; j < b.m; ++j) S -= b.z2[static_cast<std::size_t>(j)];
    return S;
}

// Σ √(a² / 4 + z²) over the pairs of one column at distance a.
float radiensumme(const std::vector<float>& z, int n, float a) {
    float R = 0;
    for (int i = 0; i < n; ++i) {
        const double zi = z[static_cast<std::size_t>(i)];
        R += static_cast<float>(std::sqrt(double{a} * a / 4 + zi * zi));
    }
    return R;
}

// The torsion share of the extreme pair's bolt, split by ρ into its two components:
// first √(g² / (ρ² + 1)), then -ρ times it.
std::pair<float, float> drehanteil(float g, float rho) {
    const float w = static_cast<float>(std::sqrt(double{g} * g / (double{rho} * rho + 1)));
    return {w, -rho * w};
}

void spiegeln(Schraubentafel& T) {
    for (int r = 1; r <= 3; ++r)
        T[static_cast<std::size_t>(r + 3)] = T[static_cast<std::size_t>(r)];
}

// TorvelSolo's pairs beside the web: T(1,4) from the lever sum S in single precision and
// the torsion by the radius sum.
bool kennwerteradien(const Schraubenbild& b, Schraubentafel& T) {
    const int N = b.p + b.m;
    const float S = hebelsummeletzte(b);
    const double biegung = double{b.BL} * b.p + double{b.BLm} * b.m;
    const float R = radiensumme(b.z, b.p, b.BL) + radiensumme(b.z2, b.m, b.BLm);
    const bool außen = b.BL > b.BLm || b.m == 0;
    const float halb = (außen ? b.BL : b.BLm) / 2;
    if (S == 0 || biegung == 0 || R == 0 || halb == 0) return false;
    T[1][4] = -1 / (2 * S);
    T[1][5] = static_cast<float>(-1 / biegung);
    const float g = (1 / R) / static_cast<float>(N);
    const float rho = (außen ? b.z[0] : b.z2[0]) / halb;
    std::tie(T[2][3], T[3][3]) = drehanteil(g, rho);
    return true;
}

// TorvelDuo's: torsion by the elastic bolt group about its centre.
bool kennwerteelastisch(const Schraubenbild& b, Schraubentafel& T) {
    const double L = hebelsumme(b, b.p + b.m - 1);
    const double biegung = double{b.BL} * b.p + double{b.BLm} * b.m;
    const double zm = mitte(b);
    const double r2 =
        2 * (quadratsumme(b.z, b.p, b.BL / 2.0, zm) + quadratsumme(b.z2, b.m, b.BLm / 2.0, zm));
    if (L == 0 || biegung == 0 || r2 == 0) return false;
    T[1][4] = static_cast<float>(-1 / (2 * L));
    T[1][5] = static_cast<float>(-1 / biegung);
    const bool außen = b.BL > b.BLm || b.m == 0;
    const double y0 = (außen ? b.BL : b.BLm) / 2.0;
    const double z0 = (außen ? b.z[0] : b.z2[0]) - zm;
    T[2][3] = static_cast<float>(-z0 / r2);
    T[3][3] = static_cast<float>(y0 / r2);
    return true;
}

}  // namespace

bool schraubenbildkennwerte(const Schraubenbild& b, int16_t ktanschluss, Schraubentafel& T,
                            const Schraubenbildregeln& regeln) {
    if (!gültig(b)) return false;
    Schraubentafel neu{};
    if (!(regeln.radiensumme ? kennwerteradien(b, neu) : kennwerteelastisch(b, neu))) return false;
    const float s = static_cast<float>(1.0 / (2 * (b.p + b.m)));
    neu[1][0] = neu[2][1] = neu[3][2] = s;
    if (ktanschluss == 2) neu[3].fill(0);
    spiegeln(neu);
    neu[6][3] = -neu[3][3];
    neu[4][5] = -neu[1][5];
    for (int r = 1; r <= 6; ++r) T[static_cast<std::size_t>(r)] = neu[static_cast<std::size_t>(r)];
    return true;
}

namespace {

// Bending and torsion entries of the bolt at the first end of one plane; L the lever sum,
// u 2 for one column, else 1.
struct Ebenenwerte {
    double L = 0;
    float torsion2 = 0, torsion3 = 0;  // components of Mx in rows 2 and 3
};

std::optional<Ebenenwerte> ebeneradien(const Schraubenbild& b, int16_t richtung, float u) {
    Ebenenwerte e;
    e.L = hebelsummeerste(b);
    const float R = radiensumme(b.z, b.p, b.BL);
    if (e.L == 0 || R == 0 || b.BL == 0) return std::nullopt;
    const float g = u * (1 / R) / static_cast<float>(b.p);
    const float rho = b.z[0] / (b.BL / 2);
    const auto [w, rw] = drehanteil(g, rho);
    if (richtung == 1) {
        e.torsion3 = w;
        e.torsion2 = rw;
    } else {
        e.torsion2 = -w;
        e.torsion3 = -rw;
    }
    return e;
}

std::optional<Ebenenwerte> ebeneelastisch(const Schraubenbild& b, int16_t richtung,
                                          bool einespalte) {
    Ebenenwerte e;
    e.L = hebelsumme(b, b.p);
    // One column stands on the axis.
    const double a = einespalte ? 0 : b.BL / 2.0;
    const double zm = mitte(b);
    const double r2 = (einespalte ? 1 : 2) * quadratsumme(b.z, b.p, a, zm);
    if (e.L == 0 || r2 == 0) return std::nullopt;
    const double z1 = b.z[0] - zm;
    if (richtung == 2) {
        // The bolt at (z1, a) turns about the plane's normal.
        e.torsion2 = static_cast<float>(-a / r2);
        e.torsion3 = static_cast<float>(z1 / r2);
    } else {
        // The bolt at (a, z1).
        e.torsion2 = static_cast<float>(-z1 / r2);
        e.torsion3 = static_cast<float>(a / r2);
    }
    return e;
}

}  // namespace

bool schraubenkräfteverteilen(const Schraubenbild& b, int16_t richtung, bool einespalte,
                              core::Krantyp krantyp, Schraubentafel& P, Schraubentafel& Q,
                              const Schraubenbildregeln& regeln) {
    if (!gültig(b) || (richtung != 1 && richtung != 2)) return false;
    const float u = einespalte ? 2 : 1;
    const double biegung = double{b.BL} * b.p;
    const std::optional<Ebenenwerte> e =
        regeln.radiensumme ? ebeneradien(b, richtung, u) : ebeneelastisch(b, richtung, einespalte);
    if (!e || biegung == 0) return false;
    for (int r = 1; r <= 3; ++r) P[static_cast<std::size_t>(r)].fill(0);
    const float s = static_cast<float>(u / (2.0 * b.p));
    P[1][2] = P[2][0] = P[3][1] = s;
    if (richtung == 2) {
        P[1][4] = static_cast<float>(1 / (2 * e->L));
        P[1][3] = static_cast<float>(1 / biegung);
    } else {
        P[1][4] = static_cast<float>(-u / biegung);
        P[1][3] = static_cast<float>(-u / (2 * e->L));
    }
    P[2][5] = e->torsion2;
    P[3][5] = e->torsion3;
    spiegeln(P);
    if (richtung == 1) {
        P[6][5] = -P[3][5];
        P[4][4] = -P[1][4];
    } else {
        P[5][5] = -P[2][5];
        P[4][3] = -P[1][3];
    }
    Q = P;
    if (richtung == 1) {
        Q[2][5] = Q[5][5] = -P[2][5];
        Q[1][3] = Q[4][3] = -P[1][3];
    } else {
        Q[3][5] = Q[6][5] = -P[3][5];
        Q[1][4] = Q[4][4] = -P[1][4];
    }
    if (einespalte) P[1][4] = Q[4][4] = P[3][5] = P[6][5] = Q[3][5] = Q[6][5] = 0;
    if (core::hängekran(krantyp)) {
        for (Schraubentafel* t : {&P, &Q})
            for (int r = 1; r <= 6; ++r)
                for (int c : {2, 3, 4})
                    (*t)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] *= -1;
    }
    return true;
}

}  // namespace torvel::project
