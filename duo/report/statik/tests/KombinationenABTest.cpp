// The load combinations of groups A and B on fixture tables, against sums worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "duo/compute/kombinationen/KombinationenAB.h"

namespace torvel::duo::statik {
namespace {

using project::Katzwerte;

// Basic rows: 0 → 2, 1 → 10, hoist 2..4 → 20 30 40, crane inertia 5 → 3, trolley inertia
// 6..8 → 4 5 6, wind 11 → 7, 12 → 8, B5 18 → 9, 19 → 11; rows no evaluator reads → 100.
// Component c holds (c − 2) times the row's value, section k of the end carriage k times that.
constexpr double zeilenwert[20] = {2,   10, 20, 30,  40,  3,   4,   5,   6, 100,
                                   100, 7,  8,  100, 999, 999, 100, 100, 9, 11};
constexpr float vorher = 999;

template <class Tafel>
Tafel basis(int zeilen) {
    Tafel T;
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < komponenten; ++c) T(r, c) = zeilenwert[r] * (c - 2);
    return T;
}

Kopfträgertafel kopfbasis() {
    Kopfträgertafel T;
    for (int k = 1; k <= 5; ++k)
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < komponenten; ++c) T(k, r, c) = k * zeilenwert[r] * (c - 2);
    return T;
}

// Trolleys: φ2 1.2, 1.3, 1.1; fi5ka·deltaf 1.1·0.5 = 0.55 and 1.3·0.4 = 0.52 → F5 0.55;
// 1.2·0.3 = 0.36 and 1.5·0.4 = 0.6 → 0.6; 1·0 and 1·(−0.2) → 0.
std::vector<Katzwerte> katzen(int n) {
    std::vector<Katzwerte> k(3);
    k[0].fi2 = 1.2f, k[0].fi5ka = {0, 1.1f, 1.3f}, k[0].deltaf = {0, 0.5f, 0.4f, 0};
    k[1].fi2 = 1.3f, k[1].fi5ka = {0, 1.2f, 1.5f}, k[1].deltaf = {0, 0.3f, 0.4f, 0};
    k[2].fi2 = 1.1f, k[2].fi5ka = {0, 1, 1}, k[2].deltaf = {0, 0, -0.2f, 0};
    k.resize(n);
    return k;
}

// γn 1.1, φ5 1.5, κ 1.15.
Kombinationsdaten daten(const std::vector<Katzwerte>& k) { return {k, 1.1f, 1.5f, 1.15f}; }

constexpr float acc = 0.5f, beschleunigung = 0.4f, a1 = 0.3f, a = 0.35f, a2 = 0.25f;

void genau(double ist, double soll) { EXPECT_NEAR(ist, soll, 2e-6 * std::abs(soll) + 1e-9); }

// Row zeile of every component is (c − 2) · soll.
template <class Tafel>
void zeile(const Tafel& T, int z, double soll) {
    for (int c = 0; c < komponenten; ++c) {
        SCOPED_TRACE(testing::Message() << "zeile " << z << " komponente " << c);
        genau(T(z, c), (c - 2) * soll);
    }
}

void kopfzeile(const Kopfträgertafel& T, int z, double soll) {
    for (int k = 0; k <= 5; ++k)
        for (int c = 0; c < komponenten; ++c) {
            SCOPED_TRACE(testing::Message()
                         << "abschnitt " << k << " zeile " << z << " komp " << c);
            genau(T(k, z, c), k * (c - 2) * soll);
        }
}

// Both result rows (soll[0], soll[1]) of the end carriage and the connection, which compute
// the same.
template <class... A>
void glieder(void (*kopf)(const Kombinationsdaten&, Kopfträgertafel&, A...),
             void (*anschluss)(const Kombinationsdaten&, Anschlusstafel&, A...),
             const Kombinationsdaten& d, const double* soll, std::type_identity_t<A>... a) {
    Kopfträgertafel K = kopfbasis();
    Anschlusstafel T = basis<Anschlusstafel>(20);
    kopf(d, K, a...);
    anschluss(d, T, a...);
    kopfzeile(K, zeile14, soll[0]);
    kopfzeile(K, zeile15, soll[1]);
    zeile(T, zeile14, soll[0]);
    zeile(T, zeile15, soll[1]);
}

// Both girder tables: the girder's single and the cantilever's double precision.
template <class Aufruf>
void träger(Aufruf aufruf, double soll14, double soll15) {
    Trägertafel T = basis<Trägertafel>(16);
    Kragarmtafel K = basis<Kragarmtafel>(20);
    Radlastvektor R;
    aufruf(T, R);
    aufruf(K, R);
    zeile(T, zeile14, soll14);
    zeile(K, zeile14, soll14);
    if (std::isnan(soll15)) {  // group B writes row 14 alone
        zeile(T, zeile15, vorher);
        zeile(K, zeile15, vorher);
    } else {
        zeile(T, zeile15, soll15);
        zeile(K, zeile15, soll15);
    }
}

const Maßgebendesrad keinrad{};

// A1, girder: 1.1 · [1.1 · (T0 + 1.22 · T1) + σ · 1.34 · κ · φ5 · T5
//                    + Σ (1.34 · φ2 · T(2+t) + σ · 1.34 · κ · φ5 · T(6+t))];
// end carriage and connection without T0. A3: 1.1 · [1.22 · T1 (+ T0) + σ · 1.34 · κ · φ5 · T5
//                    + Σ ((1 + 1.34 · κ · F5) · T(2+t) + σ · 1.34 · κ · φ5 · T(6+t))].
// n = 0, girder A1 row 14: 1.1 · (1.1 · 14.2 + 0.5 · 1.34 · 1.15 · 1.5 · 3) = 1.1 · (15.62 +
// 3.46725) = 20.995975; each trolley t adds 1.1 · (1.34 · φ2 · T(2+t) ± σ · 2.3115 · T(6+t)).
TEST(KombinationenAB, GruppeA) {
    struct Fall {
        int n;
        double trägerA1[2], gliedA1[2], trägerA3[2], gliedA3[2];
    };
    const Fall fälle[] = {
        {0,
         {20.995975, 13.368025},
         {18.575975, 10.948025},
         {18.671180, 12.568820},
         {16.471180, 10.368820}},
        {1,
         {61.457275, 43.658725},
         {59.037275, 41.238725},
         {63.385520, 49.146680},
         {61.185520, 46.946680}},
        {2,
         {125.299900, 94.788100},
         {122.879900, 92.368100},
         {131.982620, 107.573180},
         {129.782620, 105.373180}},
        {3,
         {197.783850, 152.016150},
         {195.363850, 149.596150},
         {182.084980, 145.470820},
         {179.884980, 143.270820}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "n = " << f.n);
        const auto k = katzen(f.n);
        const Kombinationsdaten d = daten(k);
        {
            SCOPED_TRACE("A1");
            träger([&](auto& T, Radlastvektor& R) { kombiA1Träger(d, T, keinrad, R, acc); },
                   f.trägerA1[0], f.trägerA1[1]);
            glieder(kombiA1Kopfträger, kombiA1Anschluss, d, f.gliedA1, acc);
        }
        {
            SCOPED_TRACE("A3");
            träger(
                [&](auto& T, Radlastvektor& R) { kombiA3Träger(d, T, keinrad, R, beschleunigung); },
                f.trägerA3[0], f.trägerA3[1]);
            glieder(kombiA3Kopfträger, kombiA3Anschluss, d, f.gliedA3, beschleunigung);
        }
    }
}

// B1: 1.1 · [1.22 · Twind + 1.16 · 1.1 · T1 (+ T0) + σ · 1.22 · κ · φ5 · T5
//            + Σ (1.22 · φ2 · T(2+t) + σ · 1.22 · κ · φ5 · T(6+t))];
// B3: 1.1 · [1.22 · Twind + 1.16 · T1 (+ T0) + σ · 1.22 · κ · φ5 · T5
//            + Σ ((1 + 1.22 · κ · F5) · T(2+t) + σ · 1.22 · κ · φ5 · T(6+t))];
// B5: 1.1 · [1.16 · T1 + Σ 1.22 · T(2+t) + 1.22 · T(12/11) + 1.16 · T(18/19)]; in the other
// lateral sense 1.1 · [1.16 · T1 + Σ 1.22 · T(2+t) + 1.22 · T(11/12) − 1.16 · T(18/19)]:
// n = 0 1.1 · (11.6 + 8.54 − 10.44) = 10.67 and 1.1 · (11.6 + 9.76 − 12.76) = 9.46, each
// trolley adding 1.1 · 1.22 · its hoist row as in the first sense.
// Girder: σ −a1 (−a) on bridge 1, +a1 (+a) on bridge 2, wind row 11 unless told; row 15 kept.
// End carriage and connection: row 14 wind 11 and −a1, row 15 wind 12 and +a1 with a2 = 0.25;
// with a2 equal to the acceleration the signs swap. n = 0, girder B1 bridge 1:
// 1.1 · (8.54 + 12.76 + 2 − 0.3 · 1.22 · 1.15 · 1.5 · 3) = 1.1 · (23.3 − 1.894095) = 23.546545.
TEST(KombinationenAB, GruppeB) {
    struct Fall {
        int n;
        double trägerB1[3], trägerB3[3];  // bridge 1, bridge 2, bridge 2 with wind row 12
        double gliedB1[4], gliedB3[4];    // rows 14, 15; again with a2 equal to the acceleration
        double B5[2], B5gegen[2];
    };
    const Fall fälle[] = {
        {0,
         {23.546545, 27.713455, 29.055455},
         {21.923303, 26.784698, 28.126697},
         {21.346545, 26.855455, 25.513455, 22.688545},
         {19.723303, 25.926697, 24.584698, 21.065303},
         {34.98, 36.19},
         {10.67, 9.46}},
        {1,
         {52.976605, 62.699395, 64.041395},
         {57.658673, 69.001928, 70.343928},
         {50.776605, 61.841395, 60.499395, 52.118605},
         {55.458673, 68.143928, 66.801928, 56.800673},
         {61.82, 63.03},
         {37.51, 36.30}},
        {2,
         {101.842180, 118.509820, 119.851820},
         {114.386910, 133.832490, 135.174490},
         {99.642180, 117.651820, 116.309820, 100.984180},
         {112.186910, 132.974490, 131.632490, 113.528910},
         {102.08, 103.29},
         {77.77, 76.56}},
        {3,
         {156.723270, 181.724730, 183.066730},
         {153.525515, 182.693885, 184.035885},
         {154.523270, 180.866730, 179.524730, 155.865270},
         {151.325515, 181.835885, 180.493885, 152.667515},
         {155.76, 156.97},
         {131.45, 130.24}},
    };
    const double nur14 = std::nan("");
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "n = " << f.n);
        const auto k = katzen(f.n);
        const Kombinationsdaten d = daten(k);
        for (int16_t b : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "brücke " << b);
            träger([&](auto& T, Radlastvektor& R) { kombiB1Träger(b, d, T, keinrad, 0, R, a1); },
                   f.trägerB1[b - 1], nur14);
            träger([&](auto& T, Radlastvektor& R) { kombiB3Träger(b, d, T, keinrad, 0, R, a); },
                   f.trägerB3[b - 1], nur14);
        }
        träger([&](auto& T, Radlastvektor& R) { kombiB1Träger(2, d, T, keinrad, 0, R, a1, 12); },
               f.trägerB1[2], nur14);
        träger([&](auto& T, Radlastvektor& R) { kombiB3Träger(2, d, T, keinrad, 0, R, a, 12); },
               f.trägerB3[2], nur14);
        for (int gleich : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "a2 gleich " << gleich);
            const float b1 = gleich ? a1 : a2, b3 = gleich ? a : a2;
            glieder(kombiB1Kopfträger, kombiB1Anschluss, d, f.gliedB1 + 2 * gleich, a1, b1);
            glieder(kombiB3Kopfträger, kombiB3Anschluss, d, f.gliedB3 + 2 * gleich, a, b3);
        }
        glieder(kombiB5Kopfträger, kombiB5Anschluss, d, f.B5, 1.0f);
        glieder(kombiB5Kopfträger, kombiB5Anschluss, d, f.B5gegen, -1.0f);
    }
}

// B5 of the girder, γn 1.1: 1.1 · [T0 + 1.16 · T1 + 1.22 · T11 ± 1.16 · T18 (row 14) or
// T19 (row 15) + Σ 1.22 · T(2+t)]; its one wind row 11 in both rows, no inertia. n = 0:
// 1.1 · (2 + 11.6 + 8.54 ± 10.44) = 35.838 and 12.870, row 15 ± 12.76: 38.390 and 10.318;
// each trolley adds 1.1 · 1.22 · T(2+t) = 26.84, 40.26, 53.68. The governing wheel G 50,
// Q 80 of trolley 0, W 5: R = s · (1.1 · (1.16 · 50 + 1.22 · 80) − 5) = 166.16 · s, in both
// rows; without that trolley R = 1.1 · 58 − 5 = 58.8.
TEST(KombinationenAB, SchraeglaufDesTraegers) {
    struct Fall {
        int n;
        double vorwärts[2], gegen[2];  // rows 14, 15 with sinn +1 and −1
    };
    const Fall fälle[] = {{0, {35.838, 38.390}, {12.870, 10.318}},
                          {1, {62.678, 65.230}, {39.710, 37.158}},
                          {2, {102.938, 105.490}, {79.970, 77.418}},
                          {3, {156.618, 159.170}, {133.650, 131.098}}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "n = " << f.n);
        const auto k = katzen(f.n);
        const Kombinationsdaten d = daten(k);
        for (const float sinn : {1.0f, -1.0f}) {
            Trägertafel T = basis<Trägertafel>(20);
            Radlastvektor R;
            Maßgebendesrad rad;
            rad.G = 50, rad.Q = 80, rad.s = 0.5f;
            kombiB5Träger(d, T, rad, 5, R, sinn);
            const double* soll = sinn > 0 ? f.vorwärts : f.gegen;
            zeile(T, zeile14, soll[0]);
            zeile(T, zeile15, soll[1]);
            const double Rsoll = f.n > 0 ? 0.5 * 166.16 : 0.5 * 58.8;
            genau(R(zeile14), Rsoll);
            genau(R(zeile15), Rsoll);
        }
    }
}

// The governing wheel G 50, Q 80, ΔG 2, ΔQ 3 of trolley k*, W 5, three trolleys.
// A1: s · 1.1 · [1.22 · 1.1 · G + 1.34 · κ · φ5 · σ · (ΔG + ΔQ) + 1.34 · φ2(k*) · Q]
// A3: s · 1.1 · [1.22 · G + 1.34 · κ · φ5 · σ · (ΔG + ΔQ) + (1 + 1.34 · κ · F5(k*)) · Q]
// B1: s · (1.1 · [1.16 · 1.1 · (G + σ · ΔG) + 1.22 · φ2(k*) · (Q + σ · ΔQ)] − W)
// B3: s · (1.1 · [1.16 · G + 1.22 · κ · φ5 · σ · (ΔG + ΔQ) + (1 + 1.22 · κ · F5(k*)) · Q] − W)
// k* 0, A1 row 14: 1.1 · (67.1 + 2.3115 · 0.5 · 5 + 128.64) = 1.1 · 201.518750 = 221.670625.
TEST(KombinationenAB, RadlastDesMassgebendenRades) {
    struct Fall {
        int16_t k;
        float s;
        double A1[2], A3[2], B1[2], B3[2];  // B: bridge 1, bridge 2
    };
    const Fall fälle[] = {
        {0,
         1,
         {221.670625, 208.957375},
         {234.769700, 224.599100},
         {191.720480, 196.303520},
         {210.654038, 218.756363}},
        {0,
         0.5f,
         {110.835313, 104.478688},
         {117.384850, 112.299550},
         {95.860240, 98.151760},
         {105.327019, 109.378181}},
        {1,
         1,
         {233.462625, 220.749375},
         {241.550100, 231.379500},
         {202.335700, 207.160300},
         {216.827238, 224.929562}},
        {1,
         0.5f,
         {116.731313, 110.374688},
         {120.775050, 115.689750},
         {101.167850, 103.580150},
         {108.413619, 112.464781}},
    };
    const auto k = katzen(3);
    const Kombinationsdaten d = daten(k);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "k* " << f.k << " s " << f.s);
        Maßgebendesrad rad;
        rad.k = f.k, rad.G = 50, rad.Q = 80, rad.dG = 2, rad.dQ = 3, rad.s = f.s;
        Trägertafel T = basis<Trägertafel>(16);
        Radlastvektor R;
        kombiA1Träger(d, T, rad, R, acc);
        genau(R(zeile14), f.A1[0]);
        genau(R(zeile15), f.A1[1]);
        // The share halves R alone: the rows are those without a wheel.
        zeile(T, zeile14, 197.783850);
        kombiA3Träger(d, T, rad, R, beschleunigung);
        genau(R(zeile14), f.A3[0]);
        genau(R(zeile15), f.A3[1]);
        for (int16_t b : {1, 2}) {
            R = {0, -1};
            kombiB1Träger(b, d, T, rad, 5, R, a1);
            genau(R(zeile14), f.B1[b - 1]);
            EXPECT_EQ(R(zeile15), -1);
            kombiB3Träger(b, d, T, rad, 5, R, a);
            genau(R(zeile14), f.B3[b - 1]);
        }
    }
    // W above the factored wheel load: negative, not limited, and halved with the share.
    Maßgebendesrad leer;
    leer.s = 0.5f;
    Trägertafel T = basis<Trägertafel>(16);
    Radlastvektor R;
    kombiB1Träger(1, d, T, leer, 5, R, a1);
    EXPECT_FLOAT_EQ(R(zeile14), -2.5f);
    kombiB3Träger(2, d, T, leer, 5, R, a);
    EXPECT_FLOAT_EQ(R(zeile14), -2.5f);
}

// γn multiplies rows and wheel load last; W is taken off after it.
TEST(KombinationenAB, Risikobeiwert) {
    const auto k = katzen(1);
    Kombinationsdaten d = daten(k);
    Maßgebendesrad rad;
    rad.G = 50, rad.Q = 80, rad.dG = 2, rad.dQ = 3;
    Trägertafel T1 = basis<Trägertafel>(16), T2 = T1;
    Radlastvektor R1, R2;
    kombiB3Träger(1, d, T1, rad, 5, R1, a);
    d.risikobeiwert = 2.2f;
    kombiB3Träger(1, d, T2, rad, 5, R2, a);
    for (int c = 0; c < komponenten; ++c) genau(T2(zeile14, c), 2 * T1(zeile14, c));
    genau(R2(zeile14) + 5, 2 * (R1(zeile14) + 5));
}

}  // namespace
}  // namespace torvel::duo::statik
