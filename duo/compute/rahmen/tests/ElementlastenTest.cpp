#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "duo/compute/rahmen/Elementlasten.h"

namespace torvel::rahmen {
namespace {

constexpr int N = 0, QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5;

// The tables of one frame of crane type 1 (girder 1 runs from node 3 to node 4) or 3.
struct Tische {
    Rahmenmodell modell;
    Lastmatrix last;
    Trägertafel träger;
    Kragarmtafel kragarm;
    Kopfträgerlasttafel kopf;
    Elementlasten z{last, modell, träger, kragarm, kopf};

    explicit Tische(int krantyp = 1) {
        const std::array<double, 8> l{0, 1500, 1400, 500, 450, 4000, 0, 0};
        rahmentopologie(modell, core::zweiträgerkrantyp(krantyp), 0, l);
    }
    double zeile(int lc, int n, int k) const { return last(lc, 6 * (n - 1) + k); }
    float t(int c, int p, int lc = 1) const { return träger(1, c, lc, p); }
};

void nahe(double ist, double soll, const std::string& was) {
    EXPECT_NEAR(ist, soll, 2e-6 * std::max(1.0, std::abs(soll))) << was;
}

TEST(Elementlasten, GirderPointForcesSplitIntoEndForcesAndPointValues) {
    const double L = 10000, P = -4000;
    // Vertical at mid-span: point 2 takes the values right of the load.
    {
        Tische s;
        trägereinzellastvertikal(s.z, 1, 1, L, L / 2, P, 0);
        nahe(s.zeile(1, 3, 3), P / 2, "R1");
        nahe(s.zeile(1, 4, 3), P / 2, "R2");
        nahe(s.zeile(1, 3, 5), -P * L / 8, "-M1");
        nahe(s.zeile(1, 4, 5), P * L / 8, "M2");
        const double V[4] = {0, P / 2, -P / 2, -P / 2},
                     K[4] = {0, P * L / 8, -P * L / 8, P * L / 8};
        for (int p = 1; p <= 3; ++p) {
            nahe(s.t(QZ, p), V[p], "Qz " + std::to_string(p));
            nahe(s.t(MY, p), -K[p], "My " + std::to_string(p));
            EXPECT_EQ(s.t(QY, p), 0.0f);
            EXPECT_EQ(s.t(MZ, p), 0.0f);
        }
    }
    // At the start node the whole force goes there; at the end node point 2 gets nothing.
    const struct { double x, R1, R2; } enden[] = {{0, P, 0}, {L, 0, P}};
    for (const auto& f : enden) {
        Tische s;
        trägereinzellastvertikal(s.z, 1, 1, L, f.x, P, 0);
        nahe(s.zeile(1, 3, 3), f.R1, "R1");
        nahe(s.zeile(1, 4, 3), f.R2, "R2");
        nahe(s.zeile(1, 3, 5), 0, "M1");
        nahe(s.zeile(1, 4, 5), 0, "M2");
        nahe(s.t(MY, 2), 0, "K2");
    }
    // Horizontal: only Qy and Mz, the total grows by the force placed.
    {
        Tische s;
        float summe = 10;
        trägereinzellasthorizontal(s.z, 5, 1, L, L / 4, -5, 0, summe);
        EXPECT_EQ(summe, 15.0f);
        nahe(s.zeile(5, 3, 2), -5 * 27.0 / 32, "R1");
        nahe(s.zeile(5, 4, 2), -5 * 5.0 / 32, "R2");
        nahe(s.zeile(5, 3, 6), -5 * 9 * L / 64, "M1");
        nahe(s.zeile(5, 4, 6), 5 * 3 * L / 64, "-M2");
        EXPECT_EQ(s.t(QZ, 1, 5), 0.0f);
        EXPECT_EQ(s.t(MY, 3, 5), 0.0f);
        nahe(s.t(QY, 1, 5), -5 * 27.0 / 32, "Qy1");
        nahe(s.t(MZ, 3, 5), -5 * 3 * L / 64, "Mz3");
    }
    // Turned by 90°: the vertical force writes Qy and Mz instead.
    {
        Tische s;
        trägereinzellastvertikal(s.z, 1, 1, L, L / 2, P, std::numbers::pi / 2);
        nahe(s.t(QY, 1), P / 2, "Qy");
        nahe(s.t(MZ, 1), P * L / 8, "Mz");
        EXPECT_NEAR(s.t(QZ, 1), 0, 1e-3);
    }
}

TEST(Elementlasten, GirderTorquesAndLineTorques) {
    const double L = 8000, T = 600;
    Tische s;
    trägereinzeltorsion(s.z, 1, 1, L, L / 2, T);
    nahe(s.zeile(1, 3, 4), T / 2, "T1");
    nahe(s.zeile(1, 4, 4), T / 2, "T2");
    nahe(s.t(MX, 2), T / 2, "left of the torque");
    nahe(s.t(MX, 3), -T / 2, "end");
    // Line torque over the whole element: T1 = T2 = mL/2, nothing at mid-span.
    trägerstreckentorsion(s.z, 2, 1, L, 0, L, 0.25);
    nahe(s.zeile(2, 3, 4), 1000, "T1");
    nahe(s.zeile(2, 4, 4), 1000, "T2");
    nahe(s.t(MX, 2, 2), 0, "mid");
    // Over the first half: 3/4 to the start, 1/4 to the end.
    trägerstreckentorsion(s.z, 3, 1, L, 0, L / 2, 0.25);
    nahe(s.zeile(3, 3, 4), 750, "T1");
    nahe(s.zeile(3, 4, 4), 250, "T2");
    nahe(s.t(MX, 2, 3), -250, "mid");
}

TEST(Elementlasten, GirderLineLoadsWholeAndPartial) {
    const double L = 1000, q = -2;
    const struct {
        double x1, x2, R1, R2, M1, M2;
        bool ganz;
    } faelle[] = {
        {0, L, q * L / 2, q * L / 2, q * L * L / 12, q * L * L / 12, true},
        // Within 1 % of both ends the whole length counts.
        {5, 995, q * L / 2, q * L / 2, q * L * L / 12, q * L * L / 12, true},
        {0, L / 2, 3 * q * L / 8, q * L / 8, 11 * q * L * L / 192, 5 * q * L * L / 192, false},
    };
    for (const auto& f : faelle) {
        Tische s;
        trägerstreckenlastvertikal(s.z, 1, 1, L, f.x1, f.x2, q, 0);
        const std::string fall = std::to_string(f.x1) + ".." + std::to_string(f.x2);
        nahe(s.zeile(1, 3, 3), f.R1, "R1 " + fall);
        nahe(s.zeile(1, 4, 3), f.R2, "R2 " + fall);
        nahe(s.zeile(1, 3, 5), -f.M1, "M1 " + fall);
        nahe(s.zeile(1, 4, 5), f.M2, "M2 " + fall);
        nahe(s.t(QZ, 1), f.R1, "V1 " + fall);
        nahe(s.t(QZ, 3), -f.R2, "V3 " + fall);
        nahe(s.t(MY, 1), -f.M1, "K1 " + fall);
        nahe(s.t(MY, 3), -f.M2, "K3 " + fall);
        if (f.ganz) {
            EXPECT_EQ(s.t(QZ, 2), 0.0f) << fall;
            nahe(s.t(MY, 2), q * L * L / 24, "K2 " + fall);
        } else {
            // Mid-span of a load over the first half: R1 - W and the resultant's lever.
            nahe(s.t(QZ, 2), f.R1 - q * L / 2, "V2 " + fall);
            nahe(s.t(MY, 2), -(f.M1 - f.R1 * L / 2 + q * L / 2 * L / 4), "K2 " + fall);
        }
    }
    // 0 to 990 is not whole: the partial formulas place q·990.
    Tische s;
    float summe = 0;
    trägerstreckenlasthorizontal(s.z, 2, 1, L, 0, 990, q, 0, summe);
    nahe(summe, -q * 990, "total");
    nahe(s.zeile(2, 3, 2) + s.zeile(2, 4, 2), q * 990, "R1 + R2");
    trägerstreckenlasthorizontal(s.z, 3, 1, L, 0, L, q, 0, summe);
    nahe(summe, -q * 990 - q * L, "total");
    nahe(s.t(QY, 1, 3), q * L / 2, "Qy");
    EXPECT_EQ(s.t(QZ, 1, 3), 0.0f);
}

TEST(Elementlasten, CantileverLoadsOnTheirOwnTable) {
    const double L = 1200, q = -3;
    Tische s(3);
    float summe = 0;
    // Element 14: girder 1, cantilever 2, from node 4 to the tip 20.
    kragarmstreckenlasthorizontal(s.z, 67, 1, 2, 14, L, 0.005 * L, 0.995 * L, q, 0, summe);
    nahe(summe, -q * L, "closed form over the whole length");
    nahe(s.zeile(67, 4, 2), q * L / 2, "R1");
    nahe(s.zeile(67, 20, 6), -q * L * L / 12, "-M2");
    kragarmstreckenlastvertikal(s.z, 66, 1, 2, 14, L, 0.01 * L, L, q, 0);
    const double w = 0.99 * L;  // 1 % is no longer the whole length
    nahe(s.zeile(66, 4, 3) + s.zeile(66, 20, 3), q * w, "R1 + R2");
    kragarmstreckenlastvertikal(s.z, 1, 2, 1, 15, L, 0, L / 2, q, 0);
    nahe(s.zeile(1, 17, 3), 3 * q * L / 8, "R1 half");
    nahe(s.zeile(1, 1, 3), q * L / 8, "R2 half");
    nahe(s.kragarm(2, 1, QZ, 1, 1), 3 * q * L / 8, "Qz point 1");
    nahe(s.kragarm(2, 1, QZ, 1, 2), -q * L / 8, "Qz point 2");
    nahe(s.kragarm(2, 1, MY, 1, 1), -11 * q * L * L / 192, "My point 1");
    EXPECT_EQ(s.kragarm(2, 1, QY, 1, 1), 0.0f);
    kragarmstreckentorsion(s.z, 2, 2, 1, 15, L, 0, L / 2, 2);
    nahe(s.kragarm(2, 1, MX, 2, 1), 3 * 2 * L / 8, "T1");
    nahe(s.kragarm(2, 1, MX, 2, 2), -2 * L / 8, "-T2");
    // A point force at the support end of the left cantilever.
    float s2 = 0;
    kragarmeinzellasthorizontal(s.z, 5, 1, 1, 13, L, L, 7, 0, s2);
    EXPECT_EQ(s2, -7.0f);
    nahe(s.zeile(5, 3, 2), 7, "R2 on node 3");
    nahe(s.zeile(5, 19, 2), 0, "R1 on the tip");
    EXPECT_EQ(s.träger(1, QY, 5, 1), 0.0f);  // the girder table is untouched
}

TEST(Elementlasten, BalancingForcesAtTheCraneWheels) {
    const struct {
        int code;
        std::vector<int> knoten;
    } faelle[] = {{0, {9, 10, 11, 12}},
                  {1, {10, 12}},
                  {2, {9, 11}},
                  {3, {9, 10, 11, 12, 17, 20, 21, 24}},
                  {4, {}}};
    for (const auto& f : faelle) {
        Lastmatrix P;
        float S = -80;
        verteileradlast(P, 7, S, f.code, 25);
        EXPECT_EQ(S, 0.0f);
        for (int n = 1; n <= 24; ++n) {
            const bool rad = std::find(f.knoten.begin(), f.knoten.end(), n) != f.knoten.end();
            const double anteil = rad ? -80.0 / f.knoten.size() : 0;
            EXPECT_DOUBLE_EQ(P(7, 6 * (n - 1) + 2), anteil) << f.code << " " << n;
            EXPECT_DOUBLE_EQ(P(7, 6 * (n - 1) + 4), anteil * 25) << f.code << " " << n;
        }
    }
}

TEST(Elementlasten, EndCarriageSelfWeight) {
    const double w1 = -0.5, w2 = -0.2;
    // Crane type 1, end carriage 1: elements 12-8, 8-7, 7-11, 15-12, 11-16.
    {
        Tische s;
        const std::array<double, 8> kl{0, 1500, 1400, 0, 0, 4000, 0, 0};
        kopfträgereigengewicht(s.z, core::Krantyp::zweiträger, 0, 1, 1, w1, w2, {kl, 2000, 300});
        const struct {
            int knoten;
            double last;
        } knoten[] = {{12, (1500 + 300) * w1 / 2}, {8, (1500 + 2000) * w1 / 2},
                      {7, (2000 + 1400) * w1 / 2}, {11, (1400 + 300) * w1 / 2},
                      {15, 300 * w1 / 2},          {16, 300 * w1 / 2}};
        for (const auto& k : knoten)
            nahe(s.zeile(1, k.knoten, 3), k.last, std::to_string(k.knoten));
        const double M = 2000.0 * 2000 * w1 / 12;
        nahe(s.kopf(1, QZ, 1, 2), 2000 * w1 / 2, "Qz 2");
        nahe(s.kopf(1, MY, 1, 3), M / 2, "My 3");
        nahe(s.kopf(1, QZ, 1, 4), -2000 * w1 / 2, "Qz 4");
        nahe(s.kopf(1, QZ, 1, 1), -1500 * w1 / 2, "Qz 1");
        nahe(s.kopf(1, QZ, 1, 5), 1400 * w1 / 2, "Qz 5");
        nahe(s.kopf(1, MY, 1, 5), -1400.0 * 1400 * w1 / 12, "My 5");
        // End carriage 2 runs the other way.
        kopfträgereigengewicht(s.z, core::Krantyp::zweiträger, 0, 1, 2, w1, w2, {kl, 2000, 300});
        nahe(s.kopf(2, QZ, 1, 2), -2000 * w1 / 2, "Qz 2");
        // Node 5 ends element 6 (1400) and starts element 7 (2000).
        nahe(s.zeile(1, 5, 4), 1400.0 * 1400 * w1 / 12 - M, "moment at node 5");
    }
    // Crane type 2: the coupling plate weighs with its own section, the bar not at all.
    for (int koppelart : {0, 1}) {
        Tische s(2);
        const std::array<double, 8> kl{0, 1500, 1400, 500, 450, 9000, 700, 800};
        s.kopf(1, MY, 1, 3) = 99;
        kopfträgereigengewicht(s.z, core::Krantyp::zweiträgerAchtrad, koppelart, 1, 1, w1, w2,
                               {kl, 2000, 300});
        // Element 4 runs from node 23 to 22; 23 also ends element 18 (700), 22 starts 19 (700).
        const double koppel = koppelart == 0 ? 800 * w2 / 2 : 0;
        nahe(s.zeile(1, 23, 3), 700 * w1 / 2 + koppel, "node 23");
        nahe(s.zeile(1, 22, 3), 700 * w1 / 2 + koppel, "node 22");
        nahe(s.kopf(1, MY, 1, 3), koppelart == 0 ? 800.0 * 800 * w2 / 8 : 99, "My 3");
        nahe(s.kopf(1, QZ, 1, 2), 500 * w1 / 2, "Qz 2 of element 17");
    }
}

}  // namespace
}  // namespace torvel::rahmen
