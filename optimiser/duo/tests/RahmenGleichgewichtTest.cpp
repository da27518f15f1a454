#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Krantyp.h"
#include "optimiser/duo/Rahmen.h"
#include "optimiser/duo/Steifigkeit.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::optimiser::duo {
namespace {

// The bridge of a crane type 1 on supports of variant 0, loaded by a vertical force at
// mid-span of girder 1 (case 1) and a force along the runway on girder 2 (case 2); solved on
// the free degrees of freedom, the reactions from the whole assembled matrix balance the loads.
// With levers the girder ends hang below their connection nodes and the horizontal supports
// below the end-carriage axis: every virtual displacement the links admit does no work on
// the residual, and the reactions still balance the loads.
TEST(Rahmen, ReactionsBalanceTheLoads) {
    const struct { float anschluss, lager; } hebel[] = {{0, 0}, {300, 0}, {-250, 0}, {300, 150}};
    for (const auto& h : hebel) {
        SCOPED_TRACE(testing::Message() << "levers " << h.anschluss << ", " << h.lager);
        auto a = std::make_unique<Auftragswerte>();
        a->KRANTYP = core::Krantyp::zweiträger;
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
        const Matrix12* matrix[12] = {&t1,       &t2,       &kopfA[0], &kopfA[1],
                                      &kopfA[0], &kopfB[0], &kopfB[1], &kopfB[0],
                                      &kopfA[2], &kopfA[2], &kopfB[2], &kopfB[2]};
        std::vector<double> kg(static_cast<std::size_t>(n * n), 0.0);
        for (int e = 1; e <= 12; ++e)
            GESAMTMATRIX(kg, n, *matrix[e - 1], r->KNOTEN1(e), r->KNOTEN2(e));

        auto lasten = std::make_unique<Lastmatrix>();
        Lastfallschnitt schnitt;
        float horizontal = 0;
        EINZELLASTVERTIKAL(Lastziel{*lasten, 1, r->KNOTEN1(1), r->KNOTEN2(1), &schnitt, 1, 1, 0}, l,
                           l / 2, l / 2, -50000.0f);
        EINZELLASTHORIZONTAL(Lastziel{*lasten, 2, r->KNOTEN1(2), r->KNOTEN2(2), &schnitt, 2, 1, 0},
                             l, l / 2, l / 3, 8000.0f, horizontal);
        const std::vector<double> kgVorher = kg;
        const auto lastenVorher = std::make_unique<Lastmatrix>(*lasten);

        FEHLHEBEL(*r, kg, *lasten, 2, h.anschluss, h.lager);
        std::vector<int> frei;
        for (int d = 1; d <= r->NDOF; ++d)
            if (r->GLEICHUNGSNUMMER(d) > 0) frei.push_back(d);
        const int m = static_cast<int>(frei.size());
        ASSERT_EQ(m, r->NGLEICHUNG);
        std::vector<double> sys(static_cast<std::size_t>(m * m)),
            b(static_cast<std::size_t>(2 * m));
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) sys[j * m + i] = kg[(frei[j] - 1) * n + frei[i] - 1];
        for (int lf = 1; lf <= 2; ++lf)
            for (int i = 0; i < m; ++i) b[(lf - 1) * m + i] = (*lasten)(lf, frei[i]);
        std::vector<int> ipiv(static_cast<std::size_t>(m));
        int nrhs = 2, info = -1;
        dgesv_(&m, &nrhs, sys.data(), &m, ipiv.data(), b.data(), &m, &info);
        ASSERT_EQ(info, 0);

        // Displacements of every node from the free unknowns: connection nodes take their
        // girder end's values, then the girder ends and the held supports their lever terms.
        auto voll = [&](const double* q) {
            std::vector<double> u(static_cast<std::size_t>(n), 0.0);
            for (int i = 0; i < m; ++i) u[frei[i] - 1] = q[i];
            for (int d = 1; d <= r->NDOF; ++d)
                if (r->GLEICHUNGSNUMMER(d) < 0) u[d - 1] = u[-r->GLEICHUNGSNUMMER(d) - 1];
            for (int e = 13; e <= 16; ++e) {
                const int ka = r->KNOTEN1(e), kb = r->KNOTEN2(e);
                u[6 * kb - 6] = h.anschluss * u[6 * kb - 2] + u[6 * ka - 6];
                u[6 * kb - 5] = u[6 * ka - 5] - h.anschluss * u[6 * kb - 3];
            }
            for (int k = 1; k <= r->NLAGER; ++k)
                if (r->LAGERART(k) >= 2 && r->LAGERART(k) <= 4) {
                    const int kn = r->LAGERKNOTEN(k);
                    u[6 * kn - 6] += h.lager * u[6 * kn - 2];
                }
            return u;
        };

        for (int lf = 1; lf <= 2; ++lf) {
            const std::vector<double> u = voll(&b[(lf - 1) * m]);
            std::vector<double> residuum(static_cast<std::size_t>(n), 0.0);
            double summe[3] = {0, 0, 0}, last[3] = {0, 0, 0};
            for (int d = 1; d <= r->NDOF; ++d) {
                double ku = 0;
                for (int j = 1; j <= r->NDOF; ++j) ku += kgVorher[(j - 1) * n + d - 1] * u[j - 1];
                const double f = (*lastenVorher)(lf, d);
                residuum[d - 1] = ku - f;
                const int k = (d - 1) % 6;
                if (k < 3) {
                    last[k] += f;
                    if (r->GLEICHUNGSNUMMER(d) == 0) summe[k] += ku - f;
                }
            }
            const double groesse = lf == 1 ? 50000.0 : 8000.0;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(summe[k], -last[k], 1e-9 * groesse)
                    << "case " << lf << " direction " << k;
            // The reactions do no work on an admissible virtual displacement; a held support
            // point below the axis leaves the axis free to move with the rotation.
            double rest = 0;
            std::vector<double> einheit(static_cast<std::size_t>(m), 0.0);
            for (int i = 0; i < m; ++i) {
                einheit[i] = 1;
                const std::vector<double> delta = voll(einheit.data());
                einheit[i] = 0;
                double arbeit = 0;
                for (int d = 1; d <= r->NDOF; ++d) arbeit += delta[d - 1] * residuum[d - 1];
                rest = std::max(rest, std::abs(arbeit) / (1 + std::abs(h.anschluss)));
            }
            EXPECT_LT(rest, 1e-6 * groesse) << "case " << lf;
        }
        EXPECT_NEAR((*lastenVorher)(1, 6 * 3 - 3) + (*lastenVorher)(1, 6 * 4 - 3), -50000.0, 1e-6);
        EXPECT_EQ(horizontal, -8000.0f);
    }
}

}  // namespace
}  // namespace torvel::optimiser::duo
