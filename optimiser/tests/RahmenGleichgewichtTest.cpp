#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "optimiser/Rahmen.h"
#include "optimiser/Steifigkeit.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::optimiser::duo {
namespace {

// The bridge of a crane type 1 on supports of variant 0, loaded by a vertical force at
// mid-span of girder 1 (case 1) and a force along the runway on girder 2 (case 2); solved on
// the free degrees of freedom, the reactions from the whole assembled matrix balance the loads.
TEST(Rahmen, ReactionsBalanceTheLoads) {
    auto a = std::make_unique<Auftragswerte>();
    a->KRANTYP = 1;
    a->FUEHRUNGSART = 0;
    auto r = std::make_unique<Rahmen>();
    STRUKTURKONSTANTE(*a, *r);
    const int n = r->NMATRIX;
    const float l = 10000, lkopf2 = 2000, lkopf1 = 500, ende = 500;

    Matrix12 traeger, t1, t2, kopf[3], kopfA[3], kopfB[3];
    STEIFIGKEITSMATRIX(traeger, l, 20000, 5e9f, 1e9f, 2e9f);
    STEIFIGKEITSMATRIXALFA(traeger, t1, 0.05f);
    STEIFIGKEITSMATRIX2(t1, t2);
    const float laengen[3] = {lkopf1, lkopf2, ende};
    for (int i = 0; i < 3; ++i) {
        STEIFIGKEITSMATRIX(kopf[i], laengen[i], 10000, 3e8f, 2e8f, 1e8f);
        STEIFIGKEITSMATRIXGAMMA(kopf[i], kopfA[i], -1.0f);
        STEIFIGKEITSMATRIXGAMMA(kopf[i], kopfB[i], 1.0f);
    }
    const Matrix12* matrix[12] = {&t1,       &t2,       &kopfA[0], &kopfA[1], &kopfA[0], &kopfB[0],
                                  &kopfB[1], &kopfB[0], &kopfA[2], &kopfA[2], &kopfB[2], &kopfB[2]};
    std::vector<double> kg(static_cast<std::size_t>(n * n), 0.0);
    for (int e = 1; e <= 12; ++e) GESAMTMATRIX(kg, n, *matrix[e - 1], r->KNOTEN1(e), r->KNOTEN2(e));

    auto lasten = std::make_unique<Lastmatrix>();
    Lastfallschnitt schnitt;
    float horizontal = 0;
    EINZELLASTVERTIKAL(Lastziel{*lasten, 1, r->KNOTEN1(1), r->KNOTEN2(1), &schnitt, 1, 1, 0}, l,
                       l / 2, l / 2, -50000.0f);
    EINZELLASTHORIZONTAL(Lastziel{*lasten, 2, r->KNOTEN1(2), r->KNOTEN2(2), &schnitt, 2, 1, 0}, l,
                         l / 2, l / 3, 8000.0f, horizontal);
    const std::vector<double> kgVorher = kg;
    const auto lastenVorher = std::make_unique<Lastmatrix>(*lasten);

    FEHLHEBEL(*r, kg, *lasten, 2, 0.0f, 0.0f);
    std::vector<int> frei;
    for (int d = 1; d <= r->NDOF; ++d)
        if (r->GLEICHUNGSNUMMER(d) > 0) frei.push_back(d);
    const int m = static_cast<int>(frei.size());
    ASSERT_EQ(m, r->NGLEICHUNG);
    std::vector<double> sys(static_cast<std::size_t>(m * m)), b(static_cast<std::size_t>(2 * m));
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) sys[j * m + i] = kg[(frei[j] - 1) * n + frei[i] - 1];
    for (int lf = 1; lf <= 2; ++lf)
        for (int i = 0; i < m; ++i) b[(lf - 1) * m + i] = (*lasten)(lf, frei[i]);
    std::vector<int> ipiv(static_cast<std::size_t>(m));
    int nrhs = 2, info = -1;
    dgesv_(&m, &nrhs, sys.data(), &m, ipiv.data(), b.data(), &m, &info);
    ASSERT_EQ(info, 0);

    for (int lf = 1; lf <= 2; ++lf) {
        std::vector<double> u(static_cast<std::size_t>(n), 0.0);
        for (int i = 0; i < m; ++i) u[frei[i] - 1] = b[(lf - 1) * m + i];
        for (int d = 1; d <= r->NDOF; ++d)
            if (r->GLEICHUNGSNUMMER(d) < 0) u[d - 1] = u[-r->GLEICHUNGSNUMMER(d) - 1];
        // Residual of every equation of the assembled frame: the reactions where held.
        double summe[3] = {0, 0, 0}, last[3] = {0, 0, 0}, rest = 0;
        for (int d = 1; d <= r->NDOF; ++d) {
            double ku = 0;
            for (int j = 1; j <= r->NDOF; ++j) ku += kgVorher[(j - 1) * n + d - 1] * u[j - 1];
            const double f = (*lastenVorher)(lf, d);
            const int k = (d - 1) % 6;
            if (k < 3) {
                last[k] += f;
                if (r->GLEICHUNGSNUMMER(d) == 0) summe[k] += ku - f;
            }
            if (r->GLEICHUNGSNUMMER(d) == 0) continue;
            // A girder end and its connection node share their equation.
            double paar = ku - f;
            for (int s = 1; s <= r->NDOF; ++s)
                if (r->GLEICHUNGSNUMMER(s) == -d) {
                    double kus = 0;
                    for (int j = 1; j <= r->NDOF; ++j)
                        kus += kgVorher[(j - 1) * n + s - 1] * u[j - 1];
                    paar += kus - (*lastenVorher)(lf, s);
                }
            if (r->GLEICHUNGSNUMMER(d) > 0) rest = std::max(rest, std::abs(paar));
        }
        const double groesse = lf == 1 ? 50000.0 : 8000.0;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(summe[k], -last[k], 1e-9 * groesse) << "case " << lf << " direction " << k;
        EXPECT_LT(rest, 1e-6 * groesse) << "case " << lf;
    }
    EXPECT_NEAR((*lastenVorher)(1, 6 * 3 - 3) + (*lastenVorher)(1, 6 * 4 - 3), -50000.0, 1e-6);
    EXPECT_EQ(horizontal, -8000.0f);
}

}  // namespace
}  // namespace torvel::optimiser::duo
