#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/anschluss/Anschlussbeweis.h"
#include "solo/compute/statik/tests/Kombinationsprobe.h"

using namespace torvel::solo;
using namespace torvel::solo::statik;

namespace {

constexpr int N = 0, Qy = 1, My = 4, Mz = 5;

// A bolted kind-0 connection of an indoor crane with one trolley: lever 500/2 + 100 = 350.
Anschlussnachweisdaten daten() {
    Anschlussnachweisdaten d;
    d.hebel = {0, torvel::core::Krantyp::einträgerUntergurtkatze, 200, 500, 100, 0};
    d.anschlussart = 1;
    d.fpd = 100, d.reibzahl = 0.3f;
    d.fy12 = d.fy10 = d.fy8 = 235;
    return d;
}

// Each side's bolt takes a quarter of N, ±0.001 kN per N·m of My and ±0.002 of Mz.
Anschlussvorbereitung vorbereitung(float ftrdA) {
    Anschlussvorbereitung v;
    v.schraubengültig = true;
    v.gammars = 1.21f;
    v.schraubenfaktor1[1][N] = 0.25f, v.schraubenfaktor1[1][My] = 0.001f;
    v.schraubenfaktor1[1][Mz] = 0.002f;
    v.schraubenfaktor1[4][N] = 0.25f, v.schraubenfaktor1[4][My] = -0.001f;
    v.schraubenfaktor1[4][Mz] = -0.002f;
    v.zug = {{0, ftrdA, 40}, "Ft1,Rd"};
    return v;
}

// The dead load alone: Qy 10 kN and Mz −1 000 N·m in the end carriage's axes.
Schnittkrafttabelle eigengewicht() {
    Schnittkrafttabelle S;
    S(Qy, 1) = 10, S(Mz, 1) = -1000;
    return S;
}

TEST(Anschlussbeweis, SchraubenzugAusA1) {
    Schnittkrafttabelle C;
    const Anschlussbeweis e = anschlussbeweis(daten(), vorbereitung(50), test::kombinationsprobe(0),
                                              eigengewicht(), eigengewicht(), C);
    const Anschlussende& ende = e.enden[1];
    // Connection row 1: N = Qy = 10, My = 350·10 = 3 500, Mz = 1 000.
    EXPECT_FLOAT_EQ(ende.C(My, 1), 3500);
    ASSERT_FALSE(ende.kombinationen.empty());
    const Anschlusskombination& a1 = ende.kombinationen.front();
    EXPECT_EQ(a1.z.gruppe, 1);
    EXPECT_EQ(a1.z.lfindex, 1);
    ASSERT_TRUE(a1.schraubengeprüft);
    // A1 takes the dead load 1.1·1.22 = 1.342 times: N 13.42, My 4 697, Mz 1 342.
    // +Y: 0.001·4 697 + 0.002·1 342 + 0.25·13.42 = 4.697 + 2.684 + 3.355 = 10.736 kN <= 50.
    EXPECT_NEAR(a1.schrauben.Fextern[1], 10.736, 1e-3);
    EXPECT_EQ(a1.schrauben.maßgebend, 1);
    EXPECT_FLOAT_EQ(a1.schrauben.zug.grenze, 50);
    EXPECT_FALSE(a1.schrauben.zug.versagt());
    // Group C takes the resistance's second element.
    EXPECT_FLOAT_EQ(ende.kombinationen.back().schrauben.zug.grenze, 40);

    // Against 10 kN the tension fails.
    const Anschlussbeweis f = anschlussbeweis(daten(), vorbereitung(10), test::kombinationsprobe(0),
                                              eigengewicht(), eigengewicht(), C);
    EXPECT_TRUE(f.enden[1].kombinationen.front().schrauben.versagt());
}

TEST(Anschlussbeweis, KombinationenBeiderKopftraeger) {
    Schnittkrafttabelle C;
    const Anschlussbeweis e = anschlussbeweis(daten(), vorbereitung(50), test::kombinationsprobe(0),
                                              eigengewicht(), eigengewicht(), C);
    // Indoors: no group B; without a grounded load no C1; C6 belongs to kind 1.
    const std::vector<std::pair<int16_t, int16_t>> soll{{1, 1}, {1, 3}, {3, 3}, {3, 4},
                                                        {3, 5}, {3, 7}, {3, 8}};
    for (int16_t kt : {1, 2}) {
        const Anschlussende& ende = e.enden[static_cast<size_t>(kt)];
        EXPECT_EQ(ende.anzahl[2], 0);
        std::vector<std::pair<int16_t, int16_t>> ist;
        for (const Anschlusskombination& k : ende.kombinationen) {
            ist.emplace_back(k.z.gruppe, k.z.lfindex);
            // Without weld stresses per unit force no weld point can pass.
            EXPECT_TRUE(k.nahtgeprüft);
            EXPECT_TRUE(k.punkte.versagt());
        }
        EXPECT_EQ(ist, soll) << kt;
    }
}

TEST(Anschlussbeweis, GeschweisstOhneSchraubenGeschraubtOhneFaktoren) {
    Schnittkrafttabelle C;
    Anschlussnachweisdaten d = daten();
    d.anschlussart = 4;
    const Anschlussbeweis geschweißt = anschlussbeweis(
        d, vorbereitung(50), test::kombinationsprobe(0), eigengewicht(), eigengewicht(), C);
    Anschlussvorbereitung v = vorbereitung(50);
    v.schraubengültig = false;
    const Anschlussbeweis ohne =
        anschlussbeweis(daten(), v, test::kombinationsprobe(0), eigengewicht(), eigengewicht(), C);
    for (const Anschlussbeweis* e : {&geschweißt, &ohne})
        for (const Anschlusskombination& k : e->enden[1].kombinationen)
            EXPECT_FALSE(k.schraubengeprüft);
}

TEST(Anschlussbeweis, UrteilDerSchraubenJeKopftraeger) {
    Schnittkrafttabelle C;
    Anschlussnachweisdaten d = daten();
    d.nahtkennung = 1;  // the weld proof left out: the bolts decide
    const Anschlussbeweis gut = anschlussbeweis(d, vorbereitung(50), test::kombinationsprobe(0),
                                                eigengewicht(), eigengewicht(), C);
    EXPECT_FALSE(gut.enden[1].versagt());
    // A bolted connection whose pattern has no factor tables cannot prove its bolts: each
    // combination fails them, and so does the end carriage.
    Anschlussvorbereitung v = vorbereitung(50);
    v.schraubengültig = false;
    const Anschlussbeweis ohne =
        anschlussbeweis(d, v, test::kombinationsprobe(0), eigengewicht(), eigengewicht(), C);
    ASSERT_FALSE(ohne.enden[1].kombinationen.empty());
    for (const Anschlusskombination& k : ohne.enden[1].kombinationen) {
        EXPECT_FALSE(k.nahtgeprüft);
        EXPECT_TRUE(k.schraubenversagt());
    }
    EXPECT_TRUE(ohne.enden[1].versagt());
}

}  // namespace
