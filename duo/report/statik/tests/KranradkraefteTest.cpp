// Girder-end forces and crane-wheel forces on synthetic frame tables, against values worked
// by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "duo/compute/raeder/Kranradkraefte.h"

namespace torvel::duo::statik {
namespace {

constexpr float eps = 1e-4f;

struct Rahmen {
    std::unique_ptr<rahmen::Trägertafel> T1 = std::make_unique<rahmen::Trägertafel>();
    std::unique_ptr<rahmen::Kragarmtafel> T2 = std::make_unique<rahmen::Kragarmtafel>();
    Endkraftquelle quelle(int16_t krantyp = 1) const {
        Endkraftquelle q;
        q.krantyp = core::zweiträgerkrantyp(krantyp);
        q.T1 = T1.get();
        q.T2 = T2.get();
        return q;
    }
};

// Girder 1 at end carriage 1 (node 1), one trolley. Frame values in N and N·mm; the table
// holds them / 1000.
TEST(Kranradschnittkraefte, RowsOfOneGirderEnd) {
    Rahmen f;
    auto& T1 = *f.T1;
    T1(1, 2, 5, 1) = 10;   // trolley at end carriage 1: case 5 against case 8
    T1(1, 2, 8, 1) = -20;  // |−20| > |10|: case 8 governs
    T1(1, 2, 30, 1) = 3000, T1(1, 2, 27, 1) = 1000;  // their unit-acceleration cases
    T1(1, 2, 23, 1) = 2000, T1(1, 2, 24, 1) = 500;   // bridge masses, end-carriage share
    T1(1, 2, 25, 1) = 99999;                         // the other end carriage's: not read
    T1(1, 2, 49, 1) = 400, T1(1, 2, 50, 1) = -300;   // wind at end carriage 1
    T1(1, 2, 51, 1) = 77777;
    struct Fall {
        int16_t katztyp, starr;
        float zeile6e2, puffer1;
    };
    // katztyp 0: entry 2 the other position (case 27: 1); else the governing one again (3).
    // Buffer d = 2: entry 1 −2·2.5 = −5, rigid load −5 − 2·3 = −11; entry 2 always −5.
    const Fall fälle[] = {{0, 0, 1, -5}, {0, 1, 1, -11}, {1, 0, 3, -5}};
    for (const Fall& c : fälle) {
        Endkraftquelle q = f.quelle();
        q.katztyp[0] = c.katztyp;
        q.starreführung = c.starr;
        q.pufferverzögerung = 2;
        Trägerendtafel t;
        t(2, 9, 1) = 55;  // cleared by the call
        kranradschnittkräfte(1, 1, t, q, 0.0);
        SCOPED_TRACE(c.katztyp * 10 + c.starr);
        EXPECT_FLOAT_EQ(t(2, 5, 1), 2.5f);  // (2000 + 500) / 1000
        EXPECT_FLOAT_EQ(t(2, 5, 2), 2.5f);
        EXPECT_FLOAT_EQ(t(2, 6, 1), 3.0f);
        EXPECT_FLOAT_EQ(t(2, 6, 2), c.zeile6e2);
        EXPECT_FLOAT_EQ(t(2, 7, 1), 0.0f);    // one trolley only
        EXPECT_FLOAT_EQ(t(2, 11, 1), 0.4f);   // +P
        EXPECT_FLOAT_EQ(t(2, 11, 2), 0.3f);   // −Q
        EXPECT_FLOAT_EQ(t(2, 12, 1), -0.4f);  // the same wind turned round
        EXPECT_FLOAT_EQ(t(2, 12, 2), -0.3f);
        EXPECT_FLOAT_EQ(t(2, 16, 1), c.puffer1);
        EXPECT_FLOAT_EQ(t(2, 16, 2), -5.0f);
        EXPECT_FLOAT_EQ(t(2, 9, 1), 0.0f);
    }
}

TEST(Kranradschnittkraefte, GirderTwoWindAndRotation) {
    Rahmen f;
    auto& T1 = *f.T1;
    // Girder 2 at end carriage 2 (node 3): wind cases 51 (P) and 52 (Q).
    T1(2, 2, 51, 3) = 600, T1(2, 2, 52, 3) = -200;
    T1(2, 1, 23, 3) = 1000, T1(2, 2, 23, 3) = 2500;
    T1(2, 4, 23, 3) = 3000, T1(2, 5, 23, 3) = -1000;
    T1(2, 0, 23, 3) = 700, T1(2, 3, 23, 3) = 900;
    Trägerendtafel t;
    kranradschnittkräfte(2, 2, t, f.quelle(), 0.5);
    const double s = std::sin(0.5), c = std::cos(0.5);
    // Girder 2: entry 1 = −Q, entry 2 = +P, each rotated: Qz' = c·Qz (Qy 0), Qy' = −s·Qz.
    EXPECT_NEAR(t(2, 11, 1), c * 0.2, eps);
    EXPECT_NEAR(t(1, 11, 1), -s * 0.2, eps);
    EXPECT_NEAR(t(2, 11, 2), c * 0.6, eps);
    EXPECT_NEAR(t(2, 12, 2), -c * 0.6, eps);
    // Qy 1, Qz 2.5: Qy' = 0.877583 − 1.198564 = −0.320981, Qz' = 0.479426 + 2.193956.
    EXPECT_NEAR(t(1, 5, 1), -0.320981, eps);
    EXPECT_NEAR(t(2, 5, 1), 2.673382, eps);
    // My 3, Mz −1: My' = 3c + s = 3.112174, Mz' = 3s − c = 0.560694; N and Mx stay.
    EXPECT_NEAR(t(4, 5, 1), 3.112174, eps);
    EXPECT_NEAR(t(5, 5, 1), 0.560694, eps);
    EXPECT_FLOAT_EQ(t(0, 5, 1), 0.7f);
    EXPECT_FLOAT_EQ(t(3, 5, 1), 0.9f);
}

// Suspension crane: the cantilever table corrects the masses; at end carriage 2 the last
// correction adds for Qz and subtracts for the other components, at end carriage 1 it
// subtracts for all.
TEST(Kranradschnittkraefte, SuspensionCraneCorrections) {
    Rahmen f;
    auto& T1 = *f.T1;
    auto& T2 = *f.T2;
    for (int k : {1, 2}) {
        T1(1, k, 23, 1) = T1(1, k, 23, 3) = 10000;
        T1(1, k, 24, 1) = T1(1, k, 25, 3) = 1000;
        T2(1, 1, k, 23, 2) = 100, T2(1, 1, k, 24, 2) = 20;  // end carriage 1
        T2(1, 2, k, 23, 1) = 300, T2(1, 2, k, 25, 1) = 40;  // end carriage 2
        T1(1, k, 27, 1) = T1(1, k, 31, 3) = 5000;           // trolley, case 5 + 22 / 9 + 22
        T2(1, 1, k, 27, 2) = 50, T2(1, 2, k, 31, 1) = 60;
    }
    T1(1, 2, 9, 3) = 1;  // end carriage 2: case 9 governs over 6 (|1| > |0|)
    Trägerendtafel t;
    kranradschnittkräfte(1, 1, t, f.quelle(3), 0.0);
    // e1: Qy 10000 − 100 + 1000 − 20 = 10880; Qz (no first correction) 10000 + 1000 − 20.
    EXPECT_FLOAT_EQ(t(1, 5, 1), 10.88f);
    EXPECT_FLOAT_EQ(t(2, 5, 1), 10.98f);
    EXPECT_FLOAT_EQ(t(1, 6, 1), 4.95f);  // 5000 − 50
    EXPECT_FLOAT_EQ(t(2, 6, 1), 4.95f);
    kranradschnittkräfte(1, 2, t, f.quelle(3), 0.0);
    // e2: Qy 10000 − 300 + 1000 − 40 = 10660; Qz 10000 + 1000 + 40 = 11040.
    EXPECT_FLOAT_EQ(t(1, 5, 1), 10.66f);
    EXPECT_FLOAT_EQ(t(2, 5, 1), 11.04f);
    EXPECT_FLOAT_EQ(t(1, 6, 1), 4.94f);  // 5000 − 60
    EXPECT_FLOAT_EQ(t(2, 6, 1), 5.06f);  // 5000 + 60
}

// Crane type 1, one trolley, a = 2000, l = 300, h = 0, ktmassenanteil 0.5, acc 0.3,
// verz 0.4 (k = 0.4), γn 1.1; guide rollers at end carriage 1, 2 rollers 4000 apart,
// span 20000.
struct Radfall {
    Rahmen f;
    Radlasttabelle radlast{};
    Kranradeingaben e;
    Radfall() {
        auto& T1 = *f.T1;
        T1(1, 2, 23, 1) = -10000;                        // V = 10 kN on girder 1 at end carriage 1
        T1(1, 3, 23, 1) = 4000000;                       // M = 4000 kN·mm
        T1(1, 2, 27, 1) = -2000;                         // trolley: V = 2 (governing, entry 1)
        T1(1, 2, 49, 1) = -4000;                         // wind: entry 1 V = 4
        T1(1, 2, 50, 1) = 1000;                          // entry 2 = −Q: Qz −1, V = 1
        T1(1, 5, 49, 1) = 8000, T1(1, 0, 49, 1) = 1000;  // guide: Mz 8, N 1
        T1(2, 5, 50, 1) = -2000, T1(2, 0, 50, 1) = -3000;  // girder 2: −Q gives Mz 2, N 3
        auto zeile = [&](int w, std::initializer_list<std::pair<int, float>> werte) {
            for (auto [c, v] : werte) radlast[std::size_t(w)][std::size_t(c)] = v;
        };
        zeile(1, {{0, 20}, {1, 5}, {2, 30}, {3, 40}});
        zeile(2, {{0, 20}, {1, 5}, {2, 50}, {3, 10}});
        zeile(3, {{0, 20}, {8, 7}, {9, 12}, {10, 12}});
        zeile(4, {{0, 20}, {8, 7}, {9, 1}, {10, 2}});
        e.quelle = f.quelle();
        e.trägerlagey = {0, 300, 300};
        e.ktmassenanteil = 0.5;
        e.radstand = 2000;
        e.führungsmass = 4000;
        e.führung = 1;
        e.span = 20000;
        e.FRdFR = 100;
        e.anzahlFR = 2;
        e.radlast = &radlast;
        e.acc = 0.3f, e.verz = 0.4f;
        e.risikowert = 1.1f;
    }
};

TEST(Kranradkraefte, WheelRowsAndMaxima) {
    Radfall c;
    const Kranradkräfte k = kranradkräfte(c.e);
    const auto& W = k.tafel;
    // Row 1: 20 + 5 (end carriage 1), 20 + 7 (2); row 2: the larger of the two positions.
    const float zeile1[] = {0, 25, 25, 27, 27}, zeile2[] = {0, 40, 50, 12, 2};
    // Row 5: wheel 1 10·1300/2000 − 4000/2000 + 0.5; wheel 2 10·700/2000 + 2 − 0.5;
    // wheels 3, 4 only the end-carriage term.
    const float zeile5[] = {0, 5.0f, 5.0f, 0.5f, -0.5f};
    for (int w = 1; w <= 4; ++w) {
        EXPECT_FLOAT_EQ(W(w, 1), zeile1[w]) << w;
        EXPECT_FLOAT_EQ(W(w, 2), zeile2[w]) << w;
        EXPECT_NEAR(W(w, 5), zeile5[w], eps) << w;
    }
    EXPECT_FLOAT_EQ(W(5, 5), 0.5f);  // the end-carriage term reaches every column
    EXPECT_FLOAT_EQ(W(6, 5), -0.5f);
    EXPECT_NEAR(W(1, 6), 1.3, eps);  // 2·1300/2000
    EXPECT_FLOAT_EQ(W(2, 6), 0.0f);
    // Wind: wheel 1 4·1300/2000 = 2.6, wheel 2 1·700/2000 = 0.35; row 12 the opposite.
    EXPECT_NEAR(W(1, 11), 2.6, eps);
    EXPECT_NEAR(W(2, 11), 0.35, eps);
    EXPECT_NEAR(W(1, 12), -2.6, eps);
    EXPECT_NEAR(W(2, 12), -0.35, eps);
    // Guide roller wind: (300·1 − 300·3 + 8 + 2) / 4000 = −0.1475, per roller −0.07375.
    EXPECT_NEAR(W(9, 11), -0.07375, 1e-6);
    EXPECT_NEAR(W(9, 12), 0.07375, 1e-6);
    // Eccentric masses, E(D) = D / 9.81 · 20000 / 2 / 4000: group A E0 = E(0 + 10) = 2.548420,
    // E(max(80, 50)) = 20.387360 against group B E(−14) + E(max(−13, −14)) = −6.880734.
    EXPECT_NEAR(W(9, 5), 2.548420 / 2, 1e-5);
    EXPECT_NEAR(W(9, 6), 20.387360 / 2, 1e-4);
    // Frollenmax = 22.935780 · 0.4 · 1.1 / 2.
    ASSERT_TRUE(k.Frollenmax);
    EXPECT_NEAR(*k.Frollenmax, 5.045872, 1e-4);
    // Fradmax: wheel 2, 25 + 50 + |0.4·5| = 77, times 1.1.
    EXPECT_NEAR(k.Fradmax, 84.7, 1e-4);
}

TEST(Kranradkraefte, WithoutGuideRollersOrWithEqualAccelerations) {
    Radfall c;
    c.e.FRdFR = 0;
    c.e.acc = c.e.verz = 1.0f;
    const Kranradkräfte k = kranradkräfte(c.e);
    EXPECT_FALSE(k.Frollenmax);
    for (int r = 1; r <= 18; ++r) EXPECT_EQ(k.tafel(9, r), 0.0f) << r;
    // k = verz = 1: wheel 1 65 + 6.3 = 71.3, wheel 2 75 + 5 = 80 → 88.
    EXPECT_NEAR(k.Fradmax, 88.0, 1e-4);
}

// Eight wheels: girder 1 at end carriage 1 on wheels 1 and 2 with o = 400 of a1 = 1000,
// h = 100; V = 10, H = 2, M = 50: shares 6 and 4, moment (100·2 − 50)/1000 = 0.15 signed.
TEST(Kranradkraefte, EightWheelCrane) {
    Rahmen f;
    auto& T1 = *f.T1;
    T1(1, 2, 23, 1) = -10000, T1(1, 1, 23, 1) = 2000, T1(1, 3, 23, 1) = 50000;
    T1(2, 2, 23, 3) = -10000;  // girder 2 at end carriage 2: wheels 7 (o share) and 8
    Radlasttabelle radlast{};
    Kranradeingaben e;
    e.quelle = f.quelle(2);
    e.radstand1 = 1000;
    e.radgeometrie = {0, 400, 400};
    e.kthebel = 60, e.trägerlagez = {0, 40, 40};
    e.radlast = &radlast;
    const Kranradkräfte k = kranradkräfte(e);
    EXPECT_NEAR(k.tafel(1, 5), 6 - 0.15, eps);
    EXPECT_NEAR(k.tafel(2, 5), 4 + 0.15, eps);
    EXPECT_NEAR(k.tafel(7, 5), 4.0, eps);
    EXPECT_NEAR(k.tafel(8, 5), 6.0, eps);
    EXPECT_NEAR(k.tafel(3, 5), 0.0, eps);
}

}  // namespace
}  // namespace torvel::duo::statik
