#include <gtest/gtest.h>

#include "core/Krantyp.h"
#include "solo/compute/analyse/Endwind.h"
#include "solo/tests/Naehe.h"

using namespace torvel::solo;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;

namespace {

// Girder 800 high at 20 m/s with c 1.6: B = 0.32 N/mm; trolley 0.8 kN, load 1.8 kN.
Endwinddaten endwind(int kt, int krantyp) {
    Endwinddaten d;
    d.kt = kt;
    d.krantyp = torvel::core::einträgerkrantyp(krantyp);
    d.span = 16000;
    d.h = 800;
    d.zsmp = 400;
    d.kthöhe = 500;
    d.katzl7[0] = 300;
    d.lasthöhe[0] = 1500;
    d.katzwindfläche[0] = 2;
    d.lastwindfläche = 3;
    d.v3 = 20;
    d.cabrücke = 1.6f;
    d.calast = 2.4f;
    d.radort[0][1][1] = 600;  // centre 1 200 from end 1
    d.radort[0][1][2] = 1800;
    d.radort[0][2][1] = 14200;  // centre 1 200 from end 2
    d.radort[0][2][2] = 15400;
    return d;
}

Schnittkrafttabelle rechne(const Endwinddaten& d) {
    auto T = markiert(7.0f);
    auflagerkräfte2(d, T);
    return T;
}

TEST(Endwind, EndCarriageReactionsAndMoments) {
    struct Fall {
        int kt, krantyp, ktanschluss;
        double N, My;
    };
    // Type 0: girder −0.32·8 000 = −2.56 kN at z = 400 − 250; trolley and load carried in
    // the share 14 800/16 000 with levers −250 − 300 and −250 − 1 500.
    const double teil = 14800.0 / 16000;
    const double M0 = -2.56 * 150 / 2 + 0.8 * teil * 550 + 1.8 * teil * 1750;
    // Connection the other way: e = −250, z = 650, levers 250 − 300 and 250 − 1 500.
    const double M1 = -2.56 * 650 / 2 + 0.8 * teil * 50 + 1.8 * teil * 1250;
    for (const Fall f :
         {Fall{1, 0, 0, -4.965, 3128.75}, Fall{1, 0, 0, -2.56 - 2.6 * teil, M0},
          Fall{2, 0, 0, -2.56 - 2.6 * teil, -M0}, Fall{1, 0, 1, -2.56 - 2.6 * teil, M1},
          Fall{1, 1, 1, -2.56 - 2.6 * teil, M0}}) {
        SCOPED_TRACE(testing::Message() << f.kt << ' ' << f.krantyp << ' ' << f.ktanschluss);
        auto d = endwind(f.kt, f.krantyp);
        d.ktanschluss = f.ktanschluss;
        const auto T = rechne(d);
        EXPECT_TRUE(nahe(T(0, 11), f.N, 1e-6));
        EXPECT_TRUE(nahe(T(4, 11), f.My, 1e-6));
        EXPECT_EQ(T(0, 12), -T(0, 11));
        EXPECT_EQ(T(4, 12), -T(4, 11));
        for (int c : {1, 2, 3, 5}) EXPECT_EQ(T(c, 11), 7.0f);
    }
}

TEST(Endwind, SuspensionCraneTakesTheTrolleyOverTheRunway) {
    for (const int kt : {1, 2}) {
        SCOPED_TRACE(kt);
        auto d = endwind(kt, 2);
        d.span = 21000;
        d.kragarm1 = 2000;
        d.kragarm2 = 3000;  // runways at 2 000 and 18 000, L_r 16 000
        d.radort[0][1][1] = 600;
        d.radort[0][1][2] = 1800;  // on cantilever 1: taken at 2 000
        d.radort[0][2][1] = 16000;
        d.radort[0][2][2] = 17000;  // centre 16 500 in the span
        const auto T = rechne(d);
        const double t = 8000 + (kt == 1 ? 2000 : 3000);
        const double b = kt == 1 ? 16000 : 14500;
        const double z = 400 - 250 - 800;
        const double My = -0.32 * t * z / 2000 + 0.8 * b / 16000 * (250 + 300 + 800) +
                          1.8 * b / 16000 * (250 + 1500 + 800);
        EXPECT_TRUE(nahe(T(0, 11), -0.32 * t / 1000 - 2.6 * b / 16000, 1e-6));
        EXPECT_TRUE(nahe(T(4, 11), kt == 1 ? My : -My, 1e-6));
    }
}

}  // namespace
