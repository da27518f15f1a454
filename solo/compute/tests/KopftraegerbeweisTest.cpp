#include <gtest/gtest.h>

#include "solo/compute/Kopftraegerbeweis.h"
#include "solo/compute/tests/Kombinationsprobe.h"

using namespace torvel::solo;
using namespace torvel::solo::statik;

namespace {

constexpr int N = 0, My = 4;

// A box end carriage (four points) of a crane indoors; point 1 takes 0.001 N/mm² per N and
// 10⁻⁶ per N·m of My.
Kopfträgernachweisdaten kasten(int16_t Ktwahl) {
    Kopfträgernachweisdaten d;
    d.Ktwahl = Ktwahl;
    d.querschnitt.ehskt.assign(4, {});
    d.querschnitt.ehskt[0][0] = 0.001f, d.querschnitt.ehskt[0][4] = 1e-6f;
    return d;
}

// Both sides carry the dead load N 10 kN, My 1 000 N·m.
struct Tafeln {
    Schnittkrafttabelle A[3], B[3];
    Tafeln() {
        for (Schnittkrafttabelle* t : {&A[1], &A[2], &B[1], &B[2]})
            (*t)(N, 1) = 10, (*t)(My, 1) = 1000;
    }
};

TEST(Kopftraegerbeweis, PunktspannungAusA1) {
    Tafeln t;
    const Kopfträgerbeweis e = kopfträgerbeweis(kasten(0), test::kombinationsprobe(0), t.A, t.B);
    EXPECT_EQ(e.punkte, 4);
    const Kopfträgerende& ende = e.enden[1];
    ASSERT_TRUE(ende.gewählt);
    ASSERT_FALSE(ende.kombinationen.empty());
    const Kopfträgerkombination& a1 = ende.kombinationen.front();
    EXPECT_EQ(a1.z.gruppe, 1);
    EXPECT_EQ(a1.z.lfindex, 1);
    // A1 takes the dead load 1.1·1.22 = 1.342 times: N 13.42, My 1 342;
    // σ1 = 1000·(0.001·13.42 + 10⁻⁶·1 342) = 13.42 + 1.342 = 14.762 N/mm², on both sides.
    EXPECT_NEAR(a1.A.T(N, 15), 13.42, 1e-4);
    ASSERT_EQ(a1.A.s.σ.size(), 5u);
    EXPECT_NEAR(a1.A.s.σ[1], 14.762, 1e-3);
    EXPECT_NEAR(a1.B.s.σ[1], 14.762, 1e-3);
    EXPECT_FLOAT_EQ(a1.A.s.σ[2], 0);
    // The tables the proof was handed carry the last combination.
    EXPECT_FLOAT_EQ(t.A[1](N, 15), ende.kombinationen.back().A.T(N, 15));
}

TEST(Kopftraegerbeweis, NurDerGewaehlteKopftraeger) {
    Tafeln t;
    const Kopfträgerbeweis e = kopfträgerbeweis(kasten(2), test::kombinationsprobe(0), t.A, t.B);
    EXPECT_FALSE(e.enden[1].gewählt);
    EXPECT_TRUE(e.enden[1].kombinationen.empty());
    EXPECT_FLOAT_EQ(t.A[1](N, 15), 0);  // end carriage 1's table is left alone
    EXPECT_TRUE(e.enden[2].gewählt);
    // Indoors: A1, A3; B5 (B9 of the loop); C3 to C8 without C1, C2.
    EXPECT_EQ(e.enden[2].kombinationen.size(), 2u + 1u + 6u);
}

TEST(Kopftraegerbeweis, ZuWenigPunkteBleibenNull) {
    Tafeln t;
    Kopfträgernachweisdaten d = kasten(0);
    d.querschnitt.ehskt.resize(3);  // four points proved, three given
    const Kopfträgerbeweis e = kopfträgerbeweis(d, test::kombinationsprobe(0), t.A, t.B);
    EXPECT_FLOAT_EQ(e.enden[1].kombinationen.front().A.s.σ[1], 0);
}

}  // namespace
