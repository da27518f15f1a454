#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "statics/Festeinspannung.h"
#include "statics/Gelenkreduktion.h"
#include "statics/Stabsteifigkeit.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::rahmen {
namespace {

void nahe(double ist, double soll, const char* was, double rel = 1e-12) {
    EXPECT_NEAR(ist, soll, rel * std::max(1e-12, std::abs(soll))) << was;
}

TEST(Stabsteifigkeit, EntriesAgainstTheBeamFormulas) {
    // L = 1000, A = 100, I1 = 2, I2 = 3, It = 5: EA/L, GIt/L, 12EI/L³, 6EI/L², 4EI/L, 2EI/L.
    Matrix12 k;
    elementsteifigkeit<double>(k, 1000, 100, 2, 3, 5);
    const struct {
        int i, j;
        double wert;
    } faelle[] = {
        {1, 1, 20610},     {7, 7, 20610},     {1, 7, -20610},     {4, 4, 397.305},
        {4, 10, -397.305}, {3, 3, 0.0049464}, {3, 9, -0.0049464}, {3, 5, -2.4732},
        {3, 11, -2.4732},  {5, 9, 2.4732},    {9, 11, 2.4732},    {5, 5, 1648.8},
        {5, 11, 824.4},    {2, 2, 0.0074196}, {2, 6, 3.7098},     {6, 8, -3.7098},
        {6, 6, 2473.2},    {6, 12, 1236.6},   {2, 3, 0},          {1, 5, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(k(f.i, f.j), f.wert, 1e-12 * 20610) << f.i << "," << f.j;
        EXPECT_EQ(k(f.j, f.i), k(f.i, f.j)) << f.i << "," << f.j;
    }
}

TEST(Stabsteifigkeit, TurnsAboutTheBeamAxisAndTheVertical) {
    Matrix12 k, d, zurueck;
    elementsteifigkeit<double>(k, 1000, 100, 2, 3, 5);
    drehungumstabachse(k, d, 0);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(d(i, j), k(i, j));
    // A quarter turn swaps the bending planes.
    drehungumstabachse(k, d, std::numbers::pi / 2);
    const struct {
        int i, j;
        double wert;
    } gedreht[] = {{2, 2, 0.0049464}, {3, 3, 0.0074196}, {2, 6, 2.4732},
                   {3, 5, -3.7098},   {5, 5, 2473.2},    {6, 6, 1648.8}};
    for (const auto& f : gedreht) EXPECT_NEAR(d(f.i, f.j), f.wert, 1e-12 * 2473.2);

    // Along the end carriage: the axial term moves to y, local z stays vertical.
    for (double sigma : {-1.0, 1.0}) {
        drehungumhochachse(k, d, sigma);
        EXPECT_EQ(d(2, 2), k(1, 1));
        EXPECT_EQ(d(1, 1), k(2, 2));
        EXPECT_EQ(d(3, 3), k(3, 3));
        EXPECT_EQ(d(5, 5), k(4, 4));
        drehungumhochachse(d, zurueck, -sigma);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) EXPECT_EQ(zurueck(i, j), k(i, j));
    }
    drehungumhochachse(k, d, -1);
    drehungumhochachse(k, zurueck, 1);
    EXPECT_EQ(d(3, 4), -zurueck(3, 4));  // bending couples to the other rotation sense
}

TEST(Stabsteifigkeit, AssemblyAtTheNodesDegreesOfFreedom) {
    Matrix12 k;
    elementsteifigkeit<double>(k, 1000, 100, 2, 3, 5);
    std::vector<double> w(18 * 18);
    const Gesamtmatrix S(w, 18);
    elementeinbauen(S, k, 3, 2);
    EXPECT_EQ(S(13, 13), k(1, 1));
    EXPECT_EQ(S(13, 7), k(1, 7));
    EXPECT_EQ(S(7, 13), k(7, 1));
    EXPECT_EQ(S(17, 11), k(5, 11));
    EXPECT_EQ(S(1, 1), 0.0);
    // One node twice: the four blocks add up in its own block.
    std::vector<double> v(12 * 12);
    const Gesamtmatrix T(v, 12);
    elementeinbauen(T, k, 2, 2);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(T(6 + i, 6 + j), k(i, j) + k(i, j + 6) + k(i + 6, j) + k(i + 6, j + 6));
    EXPECT_EQ(T(1, 1), 0.0);
}

TEST(Festeinspannung, PointLoadsAgainstClosedForms) {
    const double L = 8000, P = -1200;
    const struct {
        double x, R1, R2, M1, M2;
    } faelle[] = {
        {0, P, 0, 0, 0},
        {L, 0, P, 0, 0},
        {L / 2, P / 2, P / 2, P * L / 8, P * L / 8},
        {L / 4, 27 * P / 32, 5 * P / 32, 9 * P * L / 64, 3 * P * L / 64},
    };
    for (const auto& f : faelle) {
        const Endkraefte e = einzellast(L, f.x, P);
        EXPECT_NEAR(e.R1, f.R1, 1e-9) << f.x;
        EXPECT_NEAR(e.R2, f.R2, 1e-9) << f.x;
        EXPECT_NEAR(e.M1, f.M1, 1e-6) << f.x;
        EXPECT_NEAR(e.M2, f.M2, 1e-6) << f.x;
        EXPECT_NEAR(einzellastR2(L, f.x, P), f.R2, 1e-9) << f.x;
    }
}

TEST(Festeinspannung, LineLoadsAgainstClosedForms) {
    const double L = 6000, q = -2.5, W = q * L;
    const Endkraefte ganz = streckenlastganz(L, q);
    nahe(ganz.R1, q * L / 2, "R1");
    nahe(ganz.R2, q * L / 2, "R2");
    nahe(ganz.M1, q * L * L / 12, "M1");
    nahe(ganz.M2, q * L * L / 12, "M2");
    const struct {
        double x1, x2, R1, R2, M1, M2;
    } faelle[] = {
        {0, L, W / 2, W / 2, q * L * L / 12, q * L * L / 12},
        {0, L / 2, 3 * W / 8, W / 8, 11 * q * L * L / 192, 5 * q * L * L / 192},
        {L / 2, L, W / 8, 3 * W / 8, 5 * q * L * L / 192, 11 * q * L * L / 192},
        {L / 3, L / 3, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        const Endkraefte e = streckenlast(L, f.x1, f.x2, q);
        EXPECT_NEAR(e.R1, f.R1, 1e-9) << f.x1 << ".." << f.x2;
        EXPECT_NEAR(e.R2, f.R2, 1e-9) << f.x1 << ".." << f.x2;
        EXPECT_NEAR(e.M1, f.M1, 1e-4) << f.x1 << ".." << f.x2;
        EXPECT_NEAR(e.M2, f.M2, 1e-4) << f.x1 << ".." << f.x2;
    }
    const Torsionsanteile mitte = einzeltorsion(L, L / 2, 100),
                          viertel = einzeltorsion(L, L / 4, 100);
    EXPECT_DOUBLE_EQ(mitte.T1, 50);
    EXPECT_DOUBLE_EQ(mitte.T2, 50);
    EXPECT_DOUBLE_EQ(viertel.T1, 75);
    EXPECT_DOUBLE_EQ(viertel.T2, 25);
}

// Node 3 clamped, element 3 -> 1 along x of length L, joint from node 1 up to node 2 at h.
struct Gelenkmodell {
    static constexpr int ndof = 18;
    static constexpr double L = 2000, A = 5000, I1 = 4e7, I2 = 9e7, It = 3e7;
    std::vector<double> k = std::vector<double>(ndof * ndof);
    std::vector<double> p = std::vector<double>(ndof + 1);
    int nummern[ndof + 1] = {};
    Gelenk gelenk;

    explicit Gelenkmodell(double h) : gelenk{1, 2, h} {
        Matrix12 e;
        elementsteifigkeit<double>(e, L, A, I1, I2, It);
        elementeinbauen(K(), e, 3, 1);
        for (int d = 1; d <= 12; ++d) nummern[d] = d;
    }
    Gesamtmatrix K() { return Gesamtmatrix(k, ndof); }
    double& operator()(int, int d) { return p[static_cast<std::size_t>(d)]; }

    // Reduces, solves at node 2's numbers and recovers every degree of freedom.
    std::vector<double> loesen() {
        gelenkeverdichten(K(), ndof, *this, 1, std::span<const Gelenk>(&gelenk, 1),
                          std::span<const Lager>(), 0.0, [&](int s, int m) { nummern[s] = m; });
        std::vector<double> a(36), b(6);
        for (int i = 0; i < 6; ++i) {
            b[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(7 + i)];
            for (int j = 0; j < 6; ++j) a[static_cast<std::size_t>(j * 6 + i)] = K()(7 + i, 7 + j);
        }
        int n = 6, eins = 1, info = 0, piv[6];
        dgesv_(&n, &eins, a.data(), &n, piv, b.data(), &n, &info);
        EXPECT_EQ(info, 0);
        std::vector<double> u(ndof + 1);
        for (int i = 0; i < 6; ++i)
            u[static_cast<std::size_t>(7 + i)] = b[static_cast<std::size_t>(i)];
        gelenkezurueck([&](int d) -> double& { return u[static_cast<std::size_t>(d)]; },
                       std::span<const Gelenk>(&gelenk, 1), std::span<const Lager>(), 0.0,
                       [&](int s) { return nummern[s]; });
        return u;
    }
};

TEST(Gelenkreduktion, HeightZeroMergesTheNodes) {
    Gelenkmodell m(0);
    m.p[7 + 2] = -1000;  // z force at the girder end
    m.p[7 + 3] = 5e5;    // torque
    const std::vector<double> u = m.loesen();
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(u[static_cast<std::size_t>(k)], u[static_cast<std::size_t>(6 + k)]) << k;
    // The tip of a cantilever: z = F·L³/(3EI1), torsion T·L/(GIt).
    nahe(u[3], -1000 * std::pow(Gelenkmodell::L, 3) / (3 * EMODUL * Gelenkmodell::I1), "z", 1e-9);
    nahe(u[4], 5e5 * Gelenkmodell::L / (GMODUL * Gelenkmodell::It), "θx", 1e-9);
}

TEST(Gelenkreduktion, OffsetCarriesTheLeverAndStaysSymmetric) {
    const double h = 350, F = 2000;
    Gelenkmodell m(h);
    m.p[7] = F;  // x force at the girder end, h above the cantilever tip
    const std::vector<double> u = m.loesen();
    for (int i = 1; i <= Gelenkmodell::ndof; ++i)
        for (int j = 1; j <= Gelenkmodell::ndof; ++j)
            EXPECT_NEAR(m.K()(i, j), m.K()(j, i), 1e-12 * std::abs(m.K()(i, i)) + 1e-9);
    // The tip takes the axial force and the moment h·F about y.
    const double EI = EMODUL * Gelenkmodell::I1, M = h * F, L = Gelenkmodell::L;
    nahe(u[1], F * L / (EMODUL * Gelenkmodell::A), "x1", 1e-9);
    nahe(u[5], M * L / EI, "θy1", 1e-9);
    nahe(u[3], -M * L * L / (2 * EI), "z1", 1e-9);
    // The girder end follows rigidly: x2 = x1 + h·θy, z and rotations equal.
    nahe(u[7], u[1] + h * u[5], "x2", 1e-12);
    nahe(u[8], u[2] - h * u[4], "y2", 1e-12);
    for (int k = 3; k <= 6; ++k)
        EXPECT_EQ(u[static_cast<std::size_t>(6 + k)], u[static_cast<std::size_t>(k)]) << k;
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(m.nummern[k], -(6 + k));
}

TEST(Gelenkreduktion, SupportLeverHoldsThePointBelowTheNode) {
    // A support of type 2 at node 1 below which the x hold acts: the node's x becomes e·θy.
    std::vector<double> u(13);
    u[5] = 0.002;
    const Lager lager[] = {{1, 2}, {2, 1}};
    int nummern[13] = {};
    gelenkezurueck([&](int d) -> double& { return u[static_cast<std::size_t>(d)]; },
                   std::span<const Gelenk>(), std::span<const Lager>(lager), 120.0,
                   [&](int s) { return nummern[s]; });
    EXPECT_DOUBLE_EQ(u[1], 0.24);
    EXPECT_EQ(u[7], 0.0);  // type 1 leaves x alone
}

// A beam along y from node 1 (y = 0) to node 2 (y = L), held in x at node 1 and at the point
// a before node 2 (y = L - a), with a force F in x at node 2. By statics: moments about node 1
// R2·(L - a) + F·L = 0, so R2 = -F·L/(L - a), and R1 = -F - R2 = F·a/(L - a). The offset hands
// R2 to node 2 with the moment (0, -a, 0) × (R2, 0, 0) = a·R2 about z.
TEST(Gelenkreduktion, SupportOffTheNodeAlongYHoldsItsPoint) {
    constexpr int n = 12;
    const double L = 4000, a = 200, F = 1000;
    std::vector<double> k(n * n);
    Matrix12 e, d;
    elementsteifigkeit<double>(e, L, 5000, 4e7, 9e7, 3e7);
    drehungumhochachse(e, d, -1);  // local x along +y
    const Gesamtmatrix K(k, n);
    elementeinbauen(K, d, 1, 2);
    std::vector<double> k0 = k;
    struct Last {
        std::vector<double> p = std::vector<double>(n + 1);
        double& operator()(int, int dof) { return p[static_cast<std::size_t>(dof)]; }
    } P;
    P.p[7] = F;
    const Lager lager[] = {{1, 4}, {2, 4, -a}};
    gelenkeverdichten(K, n, P, 1, std::span<const Gelenk>(), std::span<const Lager>(lager), 0.0,
                      [](int, int) {});
    // Only the rotations about z (6 and 12) are free; everything else is held.
    const double det = K(6, 6) * K(12, 12) - K(6, 12) * K(12, 6);
    std::vector<double> u(n + 1);
    u[6] = (P.p[6] * K(12, 12) - K(6, 12) * P.p[12]) / det;
    u[12] = (K(6, 6) * P.p[12] - K(12, 6) * P.p[6]) / det;
    gelenkezurueck([&](int dof) -> double& { return u[static_cast<std::size_t>(dof)]; },
                   std::span<const Gelenk>(), std::span<const Lager>(lager), 0.0,
                   [](int) { return 1; });
    const Gesamtmatrix K0(k0, n);
    auto kraft = [&](int i) {
        double s = 0;
        for (int j = 1; j <= n; ++j) s += K0(i, j) * u[static_cast<std::size_t>(j)];
        return s;
    };
    const double R2 = -F * L / (L - a), R1 = F * a / (L - a);
    nahe(kraft(1), R1, "R1", 1e-9);
    nahe(kraft(7), F + R2, "x2", 1e-9);
    nahe(kraft(12), a * R2, "Mz2", 1e-9);
    EXPECT_NEAR(kraft(6), 0, 1e-9 * F * L);
}

}  // namespace
}  // namespace torvel::rahmen
