#include <gtest/gtest.h>

#include <memory>

#include "duo/compute/rahmen/Ergebnispacken.h"
#include "duo/compute/rahmen/Schnittkraefte.h"
#include "duo/compute/rahmen/Stabwerte.h"
#include "duo/compute/rahmen/tests/Rahmenfall.h"

namespace torvel::rahmen {
namespace {

// Member forces of a frame that does not move: only the element-load values remain.
struct Ruhend {
    Rahmenargumente a;
    Rahmenwerte w;
    Rahmenmodell m;
    std::unique_ptr<Steifigkeiten> k = std::make_unique<Steifigkeiten>();
    Verschiebungen u;
    Trägertafel trägerlast;
    Kragarmtafel kragarmlast;
    Kopfträgerlasttafel kopflast;
    Freigabe freigabe;

    explicit Ruhend(int krantyp) : a(test::beispielkran(krantyp)) {
        a.ktrbreite = 0;
        rahmentopologie(m, core::zweiträgerkrantyp(krantyp), 1, a.kopfträgerlängen);
        w.feldlänge = 20000;
        float wert = 1;
        for (int g = 1; g <= 2; ++g)
            for (int c = 0; c <= 5; ++c)
                for (int lc = 1; lc <= 67; ++lc) {
                    for (int p = 1; p <= 3; ++p) trägerlast(g, c, lc, p) = wert++;
                    for (int j = 1; j <= 2; ++j)
                        for (int p = 1; p <= 2; ++p) kragarmlast(g, j, c, lc, p) = wert++;
                }
        for (int e = 1; e <= 2; ++e)
            for (int c = 0; c <= 5; ++c)
                for (int p = 1; p <= 5; ++p) kopflast(e, c, 1, p) = wert++;
    }
    Schnittdaten daten() const {
        return {a, w, m, *k, u, trägerlast, kragarmlast, kopflast, freigabe};
    }
};

TEST(Schnittkraefte, WithoutDisplacementsTheElementLoadsRemain) {
    for (int typ : {1, 2, 3}) {
        const Ruhend r(typ);
        Trägertafel T;
        trägerschnittkräfte(r.daten(), T);
        for (int g = 1; g <= 2; ++g)
            for (int c = 0; c <= 5; ++c)
                for (int lc = 1; lc <= 67; ++lc)
                    for (int p = 1; p <= 3; ++p) {
                        // Point 3 is seen from the other end in every load case, 66 and 67
                        // included.
                        const bool gedreht = p == 3 && (c == 2 || c == 5);
                        EXPECT_EQ(T(g, c, lc, p),
                                  gedreht ? -r.trägerlast(g, c, lc, p) : r.trägerlast(g, c, lc, p))
                            << typ << " " << g << " " << c << " " << lc << " " << p;
                    }
        // End carriages: load case 1 carries the self-weight values at all five points, Qz
        // and My only; the other cases nothing.
        Kopfträgertafel G;
        kopfträgerschnittkräfte(r.daten(), G);
        for (int e = 1; e <= 2; ++e)
            for (int c = 0; c <= 5; ++c)
                for (int p = 1; p <= 5; ++p) {
                    const bool last = c == 2 || c == 4;
                    EXPECT_EQ(G(e, c, 1, p), last ? r.kopflast(e, c, 1, p) : 0.0f)
                        << typ << " " << e << " " << c << " " << p;
                    EXPECT_EQ(G(e, c, 30, p), 0.0f);
                }
        Kragarmtafel X;
        kragarmschnittkräfte(r.daten(), X);
        for (int lc : {1, 45, 67})
            for (int p = 1; p <= 2; ++p)
                EXPECT_EQ(X(2, 1, 4, lc, p), typ == 3 ? r.kragarmlast(2, 1, 4, lc, p) : 0.0f);
    }
}

TEST(Schnittkraefte, SingularUnitCasesAreRefused) {
    std::vector<double> null(144 * 144);
    Verschiebungen u;
    const auto P = std::make_unique<Lastmatrix>();
    Freigabe f;
    EXPECT_FALSE(freigabefaktoren(Gesamtmatrix(null, 144), *P, u, 0, f));
    // Guide rollers keep their supports: nothing is formed.
    for (int führung : {1, 2}) {
        EXPECT_TRUE(freigabefaktoren(Gesamtmatrix(null, 144), *P, u, führung, f));
        EXPECT_FALSE(f.gilt);
    }
    // A diagonal pair of unit cases: each case's multipliers undo its own reactions.
    std::vector<double> k(144 * 144);
    const Gesamtmatrix K(k, 144);
    K(49, 49) = 2;
    K(55, 55) = 4;
    u(64, 49) = 1;
    u(65, 55) = 1;
    u(3, 49) = 3;
    u(3, 55) = -1;
    // A force placed at the held point itself moves nothing; its reaction is the force:
    // R49 = 2 · 0 - 5 = -5, undone by 5 / 2 of case 64.
    (*P)(45, 49) = 5;
    ASSERT_TRUE(freigabefaktoren(K, *P, u, 0, f));
    // Every case but the cantilevers' 66 and 67, on every crane type.
    EXPECT_EQ(f.bis, 65);
    EXPECT_DOUBLE_EQ(f.x[1][3], -3);
    EXPECT_DOUBLE_EQ(f.x[2][3], 1);
    EXPECT_DOUBLE_EQ(f.x[1][45], 2.5);
    EXPECT_DOUBLE_EQ(f.x[2][45], 0);
    EXPECT_DOUBLE_EQ(f.x[1][64], -1);
    EXPECT_DOUBLE_EQ(f.x[2][65], -1);
}

TEST(Schnittkraefte, GirderValuesUnpackedByPairs) {
    Rahmenargumente a = test::beispielkran(3);
    for (std::size_t i = 1; i <= 12; ++i) a.trägerquerschnittswerte[i] = 100.0 * i;
    Rahmenwerte w;
    std::array<double, 3> I1{}, I2{}, A{}, It{};
    trägerwerte(a, w, I1, I2, A, It);
    EXPECT_EQ(I1[1], 100);
    EXPECT_EQ(I1[2], 200);
    EXPECT_EQ(I2[2], 400);
    EXPECT_EQ(A[1], 500);
    EXPECT_EQ(It[2], 800);
    EXPECT_EQ(w.trägerwinkel[1], 900);
    EXPECT_EQ(w.achshöhe[2], 1200);
    EXPECT_FLOAT_EQ(w.trägereigenlast[2], float(600 * 7.85 * 9.81 / 1e6));
    // The diaphragms smeared over their spacing weigh on the girder as its plates do.
    a.schottlast[1] = 0.1232f;
    trägerwerte(a, w, I1, I2, A, It);
    EXPECT_FLOAT_EQ(w.trägereigenlast[1], float(500 * 7.85 * 9.81 / 1e6 + 0.1232));
    EXPECT_EQ(w.feldlänge, 20000.0f);  // 24000 less both cantilevers
    // Packing gives back the array it came from.
    std::array<double, 13> gepackt{};
    ergebnispacken(0, gepackt, {&I1, &I2, &A, &It, &w.trägerwinkel, &w.achshöhe});
    EXPECT_EQ(gepackt, a.trägerquerschnittswerte);
}

}  // namespace
}  // namespace torvel::rahmen
