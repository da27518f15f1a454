/*
 * Checks the load-combination builders against factors written out by hand. Each builder reads the
 * basic load rows of a force table and writes its result in place to rows 15 and 16, the two
 * senses of the acceleration. A shared girder table and a shared set of factors feed the tests,
 * and a small summing helper forms the expected values in double precision. Because the builders
 * overwrite the table they are given, expected values come from a fresh copy of it. For the angle
 * trolley a second vector of wheel values is checked alongside.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "solo/compute/statik/Kombinationen.h"
#include "solo/tests/Naehe.h"

using namespace torvel::solo;
using namespace torvel::solo::statik;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;

namespace {

// First index of the force table. Loops over k from 0 to 5 rely on this order, as does the torsion
// exception in C1.
constexpr int N = 0, Qy = 1, Qz = 2, Mx = 3, My = 4, Mz = 5;

// The girder at 7 700 mm of a 16 000 mm span with one trolley (kernel results): own weight,
// hoist load of trolley 1, inertia of the crane and of the hoist load per 1 m/s². Further
// trolleys repeat row 2 and row 6; the other rows get distinct values so a wrong row shows.
Schnittkrafttabelle träger() {
    Schnittkrafttabelle t = markiert(0);
    t(My, 1) = -66585.93f;
    t(Qz, 1) = 0.089731f;
    // All three trolley slots are filled whatever the trolley count of a case, so a builder that
    // runs past anzahlkatzen adds a large moment and misses the expected value.
    for (int i = 0; i < 3; ++i) {
        t(My, 2 + i) = -370562.5f;
        t(Qz, 2 + i) = -1.875f;
        t(Mz, 6 + i) = 37773.96f;
        t(Qy, 6 + i) = 0.191131f;
    }
    t(Mz, 5) = 6787.557f;
    t(Qy, 5) = -0.0091469f;
    t(N, 9) = 3, t(My, 9) = 900;
    t(N, 10) = -5, t(Mz, 10) = 1000;
    // Rows 11 and 12 are the two wind senses, equal and opposite, so taking the wrong one flips
    // the sign of the wind share.
    t(Qy, 11) = 2.5985f, t(Mx, 11) = 120, t(Mz, 11) = -29494.85f;
    t(Qy, 12) = -2.5985f, t(Mx, 12) = -120, t(Mz, 12) = 29494.85f;
    // Row 13 and its inertia row 14 enter only in some cases. Their small non-zero values make a
    // wrongly included or omitted row visible.
    t(My, 13) = -4000, t(Mx, 13) = 50;
    t(Mz, 14) = 700, t(Mx, 14) = 7;
    return t;
}

// Factors shared by the tests. Φ2, Φ5 and the Δf values are the same for the three trolleys, and
// only Φ2C differs.
Kombinationsdaten daten(int katzen, float γ, int16_t krantyp, bool kragarm) {
    Kombinationsdaten d;
    d.kran = {torvel::core::einträgerkrantyp(krantyp), kragarm, γ};
    d.katzen.anzahlkatzen = static_cast<int16_t>(katzen);
    d.katzen.fi2 = {1.2f, 1.2f, 1.2f};
    // A zero means that the trolley has no Φ2C of its own and C1 falls back to Φ2. Only the second
    // trolley has one, so both paths are exercised.
    d.katzen.fi2c = {0, 1.3f, 0};
    d.katzen.fi5kr = 1.5f;
    d.katzen.fipos = 1;
    for (int i = 0; i < 3; ++i) {
        d.katzen.fi5ka[i] = {0, 1.5f, 1.2f};
        // A3 and B3 take the larger of 1.5·0.1 and 1.2·0.2, which is 0.24. C6 uses the last entry
        // instead, 1.2·0.3 = 0.36, so mixing up the indices changes the result.
        d.katzen.deltaf[i] = {0, 0.1f, 0.2f, 0.3f};
    }
    d.rad = {10, 40, 2, 5};
    return d;
}

// Hand sum of the basic rows of one component with the factors of the Part's table.
struct Hand {
    // One factor per basic load: kran for row 1, träg for 5, günstig for 13, günstigträg for 14,
    // hub for 2 to 4 and hubträg for 6 to 8. The tests fill it by position, so the order must not
    // change.
    double kran, träg, günstig, günstigträg, hub, hubträg;
};
// Leaves out skewing and wind, rows 9, 11 and 12, which the caller adds, and also γrisk, which is
// multiplied on at the comparison.
double summe(const Schnittkrafttabelle& t, int k, int katzen, bool mitgünstig, const Hand& h) {
    double p = h.kran * t(k, 1) + h.träg * t(k, 5);
    if (mitgünstig) p += h.günstig * t(k, 13) + h.günstigträg * t(k, 14);
    for (int i = 0; i < katzen; ++i) p += h.hub * t(k, 2 + i) + h.hubträg * t(k, 6 + i);
    return p;
}

}  // namespace

TEST(Kombinationen, A1FromTheGirderKernelRows) {
    const Kombinationsdaten d = daten(1, 1, 0, false);
    Schnittkrafttabelle t = träger();
    Winkelkatzwerte w{};
    kombiA1(d, t, 0.2f, w);
    // 1.1·1.22·(−66 585.93) + 1.34·1.2·(−370 562.5); 0.2·1.34·1.5·(6 787.557 + 37 773.96).
    EXPECT_TRUE(nahe(t(My, 15), -685222.8, 1e-6));
    EXPECT_TRUE(nahe(t(Mz, 15), 17913.73, 1e-6));
    EXPECT_TRUE(nahe(t(My, 16), -685222.8, 1e-6));
    // Only the inertia rows 5 and 6 feed Mz here, so it changes sign with the acceleration, while
    // My comes from own weight and hoist load and stays the same in both rows.
    EXPECT_TRUE(nahe(t(Mz, 16), -17913.73, 1e-6));
    EXPECT_EQ(w, Winkelkatzwerte{}) << "crane type 0 leaves the angle-trolley vector alone";
}

// Every builder of groups A and B and C1 on one table of cases: trolleys, γrisk, crane type
// and cantilever proof, against the factors of the Part written out by hand.
TEST(Kombinationen, GroupsAAndBAndC1AgainstHandFactors) {
    struct Fall {
        int katzen;
        float γ;
        int16_t krantyp;
        bool kragarm;
    };
    // The third and fifth cases differ only in the cantilever flag, which isolates its effect on
    // rows 13 and 14. The cases with γ 1.1 also show that γrisk multiplies the whole sum.
    const Fall fälle[] = {{1, 1, 0, false},    {3, 1.1f, 0, false}, {1, 1, 2, false},
                          {3, 1.1f, 2, false}, {1, 1, 2, true},     {2, 1.1f, 1, false}};
    const float a = 0.2f;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(::testing::Message() << f.katzen << " trolleys, γ " << f.γ << ", type "
                                          << f.krantyp << (f.kragarm ? ", cantilever" : ""));
        const Kombinationsdaten d = daten(f.katzen, f.γ, f.krantyp, f.kragarm);
        // Rows 13 and 14 count only on crane type 2 outside the cantilever proof. B5 is the
        // exception and looks at the crane type alone.
        const bool g = f.krantyp == 2 && !f.kragarm;
        // Inertia factors including the acceleration: 0.2·1.34·1.5 = 0.402 for group A and
        // 0.2·1.22·1.5 = 0.366 for group B.
        const double tr15 = a * 1.34 * 1.5, trB = a * 1.22 * 1.5;
        const double hA = 1 + 1.34 * 0.24, hB = 1 + 1.22 * 0.24;  // h = max(1.5·0.1, 1.2·0.2)
        for (int r = 15; r <= 16; ++r) {
            const double s = r == 15 ? 1 : -1;
            Winkelkatzwerte w{};
            // Every builder gets its own copy, since they all write rows 15 and 16 and would
            // otherwise overwrite each other's results before the comparison.
            Schnittkrafttabelle tA1 = träger(), tA3 = tA1, tB1 = tA1, tB3 = tA1, tB5 = tA1,
                                tB5gegen = tA1, tC1 = tA1;
            // Starts at an impossible value, so a builder that does not write its hoist factor is
            // noticed.
            float kfA3 = -1, kfB3 = -1, kfC1 = -1;
            kombiA1(d, tA1, a, w);
            kombiA3(d, tA3, a, kfA3, w);
            kombiB1(d, tB1, a, w);
            kombiB3(d, tB3, a, kfB3, w);
            kombiB5(d, tB5, w);
            // The extra arguments name the skewing row and its sense. The call above, without
            // them, must give row 9 with a positive sign.
            kombiB5(d, tB5gegen, w, 9, -1);
            kombiC1(d, tC1, kfC1, w);
            // The reported factor is 1 + 0.24 without the partial safety factor, whereas the rows
            // themselves use 1 + 1.34·0.24 = 1.3216 in A3 and 1 + 1.22·0.24 = 1.2928 in B3.
            EXPECT_TRUE(nahe(kfA3, 1.24));
            EXPECT_TRUE(nahe(kfB3, 1.24));
            EXPECT_TRUE(nahe(kfC1, 1.2)) << "trolley 0 has no Φ2C: Φ2";
            for (int k = 0; k < 6; ++k) {
                SCOPED_TRACE(::testing::Message() << "row " << r << " component " << k);
                const Schnittkrafttabelle t = träger();
                // The wind sense follows the row: row 15 takes wind row 12 and row 16 takes row
                // 11.
                const double wind = 1.22 * t(k, r == 15 ? 12 : 11);
                const double A1 =
                    summe(t, k, f.katzen, g,
                          {1.1 * 1.22, s * tr15, 1.1 * 0.95, s * tr15, 1.34 * 1.2, s * tr15});
                const double A3 =
                    summe(t, k, f.katzen, g, {1.22, s * tr15, 0.95, s * tr15, hA, s * tr15});
                const double B1 =
                    wind + summe(t, k, f.katzen, g,
                                 {1.1 * 1.16, s * trB, 1.1 * 0.97, s * trB, 1.22 * 1.2, s * trB});
                const double B3 =
                    wind + summe(t, k, f.katzen, g, {1.16, s * trB, 0.97, s * trB, hB, s * trB});
                // B5 takes row 13 on every suspension-crane member, no inertia.
                // The other lateral sense reverses the skewing row alone.
                const double B5ohne =
                    summe(t, k, f.katzen, f.krantyp == 2, {1.16, 0, 0.97, 0, 1.22, 0}) -
                    1.22 * t(k, 11);
                const double B5 = B5ohne + 1.16 * t(k, 9), B5gegen = B5ohne - 1.16 * t(k, 9);
                // C1 has no inertia, so apart from torsion both rows are equal. Own weight takes
                // 1.1·1.1 = 1.21, and each trolley takes 1.1 times its own Φ.
                double C1 = 1.1 * 1.1 * t(k, 1) + (g ? 1.1 * t(k, 13) : 0);
                const double Φc[3] = {1.2, 1.3, 1.2};
                for (int i = 0; i < f.katzen; ++i) C1 += 1.1 * Φc[i] * t(k, 2 + i);
                if (r == 16 && k == Mx) C1 = 0;
                EXPECT_TRUE(nahe(tA1(k, r), f.γ * A1, 1e-5, 1e-3));
                EXPECT_TRUE(nahe(tA3(k, r), f.γ * A3, 1e-5, 1e-3));
                EXPECT_TRUE(nahe(tB1(k, r), f.γ * B1, 1e-5, 1e-3));
                EXPECT_TRUE(nahe(tB3(k, r), f.γ * B3, 1e-5, 1e-3));
                EXPECT_TRUE(nahe(tB5(k, r), f.γ * B5, 1e-5, 1e-3));
                EXPECT_TRUE(nahe(tB5gegen(k, r), f.γ * B5gegen, 1e-5, 1e-3));
                EXPECT_TRUE(nahe(tC1(k, r), f.γ * C1, 1e-5, 1e-3));
                // Rows 1 to 14 stay as they were.
                for (int z = 1; z <= 14; ++z) EXPECT_EQ(tA3(k, z), t(k, z));
            }
        }
    }
}

TEST(Kombinationen, A3HoistFactorAndGoverningTrolley) {
    Kombinationsdaten d = daten(1, 1, 0, false);
    Schnittkrafttabelle t = markiert(0);
    // With the hoist load as the only entry and no acceleration, row 15 divided by 1000 is the
    // hoist factor itself.
    t(My, 2) = 1000;
    float kf = -1;
    Winkelkatzwerte w{};
    kombiA3(d, t, 0, kf, w);
    EXPECT_TRUE(nahe(t(My, 15), 1321.6));  // 1 + 1.34 · max(1.5·0.1, 1.2·0.2)
    EXPECT_TRUE(nahe(kf, 1.24));
    // Products all negative: h 0, the hoist load enters with 1.
    d.katzen.deltaf[0] = {0, -0.1f, -0.2f, 0};
    kombiA3(d, t, 0, kf, w);
    EXPECT_TRUE(nahe(t(My, 15), 1000));
    EXPECT_TRUE(nahe(kf, 1));
    // A governing index beyond the trolleys keeps katzfaktor.
    d.katzen.katzindex = 2;
    // An arbitrary preset that the builder could not produce from these data, so an untouched
    // value can be told from a rewritten one. The index counts from 0, so 2 is the third trolley
    // while only one exists.
    kf = 7;
    kombiA3(d, t, 0, kf, w);
    EXPECT_EQ(kf, 7);
}

TEST(Kombinationen, WindRowsFollowTheSignOfTheAcceleration) {
    const Kombinationsdaten d = daten(1, 1, 0, false);
    // Zero is the edge case: its negative still counts as not below zero, so both rows take wind
    // row 12 and give +122. With 0.3 the rows give 122 and −122, with −0.3 the reverse.
    for (float a : {0.3f, 0.0f, -0.3f}) {
        Schnittkrafttabelle t = markiert(0);
        t(Mz, 11) = -100;
        t(Mz, 12) = 100;
        Winkelkatzwerte w{};
        kombiB1(d, t, a, w);
        // s ≥ 0 takes row 12; row 16 has −a, so it takes row 12 only when a is 0.
        EXPECT_TRUE(nahe(t(Mz, 15), a >= 0 ? 122 : -122)) << a;
        EXPECT_TRUE(nahe(t(Mz, 16), -a >= 0 ? 122 : -122)) << a;
    }
}

TEST(Kombinationen, AngleTrolleyVectorOfEachBuilder) {
    const float γ = 1.1f, a = 0.2f;
    const Kombinationsdaten d = daten(2, γ, 1, false);
    // The same four wheel values as in daten: two static ones, then their shares per unit of
    // acceleration.
    const double wE = 10, wH = 40, wEa = 2, wHa = 5;
    Winkelkatzwerte w{};
    Schnittkrafttabelle t = träger();
    float kf = 0;
    // Entries 1 and 2 belong to row 15, entries 3 and 4 to row 16, and entries 15 and 16 hold the
    // two sums. The vector is reused from builder to builder, so each check must directly follow
    // its call.
    auto prüfe = [&](const char* name, double D15, double H15, double D16, double H16) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(nahe(w[1], D15, 1e-6));
        EXPECT_TRUE(nahe(w[2], H15, 1e-6));
        EXPECT_TRUE(nahe(w[15], D15 + H15, 1e-6));
        EXPECT_TRUE(nahe(w[3], D16, 1e-6));
        EXPECT_TRUE(nahe(w[4], H16, 1e-6));
        EXPECT_TRUE(nahe(w[16], D16 + H16, 1e-6));
    };
    const double tA = 1.34 * 1.5, tB = 1.22 * 1.5;
    kombiA1(d, t, a, w);
    // The acceleration share is subtracted for row 15 and added for row 16, opposite to the force
    // rows. For the first entry this gives 1.1·(1.342·10 − 2.01·0.2·2) = 13.88. The two trolleys
    // do not double the values.
    prüfe("A1", γ * (1.342 * wE - tA * a * wEa), γ * (1.34 * 1.2 * wH - tA * a * wHa),
          γ * (1.342 * wE + tA * a * wEa), γ * (1.34 * 1.2 * wH + tA * a * wHa));
    kombiA3(d, t, a, kf, w);
    const double hA = 1 + 1.34 * 0.24;
    prüfe("A3", γ * (1.22 * wE - tA * a * wEa), γ * (hA * wH - tA * a * wHa),
          γ * (1.22 * wE + tA * a * wEa), γ * (hA * wH + tA * a * wHa));
    kombiB1(d, t, a, w);
    prüfe("B1", γ * 1.276 * (wE - a * wEa), γ * 1.22 * 1.2 * (wH - a * wHa),
          γ * 1.276 * (wE + a * wEa), γ * 1.22 * 1.2 * (wH + a * wHa));
    kombiB3(d, t, a, kf, w);
    prüfe("B3", γ * (1.16 * wE - tB * a * wEa), γ * (1.22 * 1.24 * wH - tB * a * wHa),
          γ * (1.16 * wE + tB * a * wEa), γ * (1.22 * 1.24 * wH + tB * a * wHa));
    kombiB5(d, t, w);
    prüfe("B5", γ * wE, γ * wH, γ * wE, γ * wH);
    kombiC1(d, t, kf, w);
    prüfe("C1", γ * 1.21 * wE, γ * 1.2 * wH, γ * 1.21 * wE, γ * 1.2 * wH);
    kombiC7(d, t, 1.4f, w);
    prüfe("C7", γ * 1.1 * wE, γ * 1.1 * 1.4 * wH, γ * 1.1 * wE, γ * 1.1 * 1.4 * wH);
    // C6: h = Φ5ka(2)·Δf(3) = 1.2·0.3; katzfaktor 1.36 read back.
    kombiC6(d, t, 2.5f, kf, w);
    EXPECT_TRUE(nahe(kf, 1.36));
    prüfe("C6", γ * 1.1 * (wE - 2.5 * wEa), γ * 1.1 * 1.36 * (wH - 2.5 * wHa),
          γ * 1.1 * (wE + 2.5 * wEa), γ * 1.1 * 1.36 * (wH + 2.5 * wHa));
}

TEST(Kombinationen, C1HasNoTorsionInRow16) {
    const Kombinationsdaten d = daten(2, 1, 0, false);
    Schnittkrafttabelle t = träger();
    // The girder table sets torsion only in rows 9 and above, which C1 does not read for this
    // crane type, so own weight and the second trolley are given some here. Row 15 becomes 12.1 +
    // 28.6 = 40.7.
    t(Mx, 1) = 10;
    t(Mx, 3) = 20;
    float kf = 0;
    Winkelkatzwerte w{};
    kombiC1(d, t, kf, w);
    EXPECT_TRUE(nahe(t(Mx, 15), 1.21 * 10 + 1.1 * 1.3 * 20));  // trolley 2 has Φ2C 1.3
    EXPECT_EQ(t(Mx, 16), 0);
    EXPECT_EQ(t(My, 16), t(My, 15));
}

TEST(Kombinationen, C3StaticAndDynamicTestLoad) {
    const Kombinationsdaten d = daten(1, 1.1f, 0, false);
    for (bool halle : {true, false}) {
        // Kind 1 is the static test, without acceleration and with Φ6 = 1. Kind 2 is the dynamic
        // test, whose acceleration 0.4 brings in the inertia rows with opposite signs.
        for (int16_t art : {int16_t(1), int16_t(2)}) {
            SCOPED_TRACE(::testing::Message()
                         << (halle ? "indoors" : "outdoors") << " art " << art);
            Schnittkrafttabelle t = träger();
            float kf = 0;
            Winkelkatzwerte w{};
            kombiC3(d, t, {halle, 1.25f, 0.4f, art}, kf, w);
            const double Φ6 = art == 1 ? 1.0 : 1.1;  // (1 + 1.2) / 2
            EXPECT_TRUE(nahe(kf, Φ6));
            const double a = art == 1 ? 0 : 0.4;
            const Schnittkrafttabelle b = träger();
            for (int r = 15; r <= 16; ++r) {
                const double s = r == 15 ? a : -a;
                double wind = 0;
                if (!halle) wind = 0.16 * 1.16 * b(Mz, 12);
                if (r == 16) wind = 0.16 * 1.16 * b(Mz, 11);
                // The test load factor 1.25 scales the hoist load and its inertia, but not the
                // crane's own weight or inertia. In the dynamic test the hoist load thus takes
                // 1.1·1.1·1.25 = 1.5125 before γrisk.
                const double Mzh = wind + 1.21 * b(Mz, 1) + s * 1.1 * 1.5 * b(Mz, 5) +
                                   1.1 * Φ6 * b(Mz, 2) * 1.25 + s * 1.1 * 1.5 * b(Mz, 6) * 1.25;
                EXPECT_TRUE(nahe(t(Mz, r), 1.1 * Mzh, 1e-5, 1e-3)) << r;
            }
        }
    }
}

// The crane on its buffers: 60 m/min, 70 %, 10 kN at 100 mm, 2 000 kg. v 0.7 m/s, e 0.245.
TEST(Kombinationen, C4BufferTravelForceDecelerationAndPhi7) {
    // Expected buffer travel in mm, force in kN, deceleration in m/s² and Φ7 for one buffer case.
    struct Fall {
        const char* name;
        int16_t pufferfall;
        float xi, katzmasse;
        double weg, kraft, verz, fi7;
    };
    // Case 0: E = 0.245·2 000 / 2 = 245 J, H = 10⁵ N/m, u = √(245 / 50 000) = 0.07 m,
    // F = 7 kN, a = 2·7 000 / 2 000. Case 1: m = 400 + 1 600 / 2 = 1 200 kg, E = 294 J,
    // u = √(294 / 50 000), a = F / m. ξ 0.75: H = 10⁴/0.1^(1/3), u = (E/(0.75 H))^0.75.
    const double u1 = std::sqrt(294.0 / 50000), H75 = 10000 / std::pow(0.1, 1.0 / 3);
    // The buffer follows F = H·u^(1/ξ − 1) and stores ξ·F·u. For ξ 0.5 that is a linear spring;
    // for ξ 0.75 the energy is 0.75·H·u^(4/3), which is solved for u here.
    const double u75 = std::pow(245 / (0.75 * H75), 0.75);
    const Fall fälle[] = {
        {"both buffers", 0, 0.5f, 0, 70.0, 7.0, 7.0, 1.25},
        {"one buffer with trolleys", 1, 0.5f, 400, 1000 * u1, 100 * u1, 100 * u1 / 1.2, 1.25},
        {"other side", 2, 0.5f, 400, 1000 * u1, 100 * u1, 100 * u1 / 1.2, 1.25},
        {"xi 0.75", 0, 0.75f, 0, 1000 * u75, H75 * std::pow(u75, 1.0 / 3) / 1000,
         2 * H75 * std::pow(u75, 1.0 / 3) / 2000, 1.425},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Kombinationsdaten d = daten(1, 1.1f, 0, false);
        Kranpuffer p;
        p.vmax = 60, p.vpuffer = 70, p.fpumax = 10, p.uMax = 100, p.schi = f.xi;
        p.gesamtmasse = 2000, p.gesamtkatzmasse = f.katzmasse, p.pufferfall = f.pufferfall;
        Schnittkrafttabelle t = träger();
        // C4 treats the axial force by buffer case, so rows 1 and 5 need some. The reference table
        // below lacks these two values, which is why they reappear there as the literals 4 and
        // 0.5.
        t(N, 1) = 4;
        t(N, 5) = 0.5f;
        Winkelkatzwerte w{};
        const Pufferergebnis e = kombiC4(d, t, p, w);
        EXPECT_TRUE(nahe(e.pufferweg, f.weg, 1e-5));
        EXPECT_TRUE(nahe(e.kraft, f.kraft, 1e-5));
        EXPECT_TRUE(nahe(e.pufferverzögerung, f.verz, 1e-5));
        EXPECT_TRUE(nahe(e.fi7, f.fi7));
        const Schnittkrafttabelle b = träger();
        for (int r = 15; r <= 16; ++r) {
            const double s = r == 15 ? 1 : -1, tr = s * e.pufferverzögerung * 1.1 * e.fi7;
            // Freely hanging load: no row 6.
            EXPECT_TRUE(nahe(t(Mz, r), 1.1 * (tr * b(Mz, 5) + 1.1 * b(Mz, 1) + 1.1 * b(Mz, 2)),
                             1e-5, 1e-3));
            // With both buffers the axial force is combined like the other components. In case 1
            // the buffer force replaces it as compression, without γrisk, and in case 2 it is
            // zero.
            const double n =
                f.pufferfall == 0 ? 1.1 * (tr * 0.5 + 1.1 * 4) : (f.pufferfall == 1 ? -f.kraft : 0);
            EXPECT_TRUE(nahe(t(N, r), n, 1e-5, 1e-6)) << r;
        }
    }
    // The figures.
    const Kombinationsdaten d = daten(1, 1, 0, false);
    Kranpuffer p;
    p.vmax = 60, p.vpuffer = 70, p.fpumax = 10, p.uMax = 100, p.schi = 0.5f;
    p.gesamtmasse = 2000, p.gesamtkatzmasse = 400, p.pufferfall = 1;
    Schnittkrafttabelle t = träger();
    Winkelkatzwerte w{};
    Pufferergebnis e = kombiC4(d, t, p, w);
    // Fixed figures that do not depend on the formulas above: √(294/50 000) = 0.076681 m, times
    // 10⁵ N/m gives 7.668 kN, and divided by 1 200 kg gives 6.390 m/s².
    EXPECT_NEAR(e.pufferweg, 76.681, 5e-4);
    EXPECT_NEAR(e.kraft, 7.668, 5e-4);
    EXPECT_NEAR(e.pufferverzögerung, 6.390, 5e-4);
    EXPECT_NEAR(t(N, 15), -7.668, 5e-4);
    p.schi = 0.75f, p.pufferfall = 0, p.gesamtkatzmasse = 0;
    e = kombiC4(d, t, p, w);
    EXPECT_NEAR(e.pufferweg, 43.209, 5e-4);
}

TEST(Kombinationen, C4RigidlyGuidedLoadEntersEnergyDecelerationAndRows) {
    const Kombinationsdaten d = daten(1, 1, 0, false);
    Kranpuffer p;
    p.vmax = 60, p.vpuffer = 70, p.fpumax = 10, p.uMax = 100, p.schi = 0.5f;
    // A rigidly guided load cannot swing, so its 1 000 kg joins the crane's 2 000 kg: E = 367.5 J,
    // u = 85.7 mm and a = 5.72 m/s². Its inertia, row 6, then enters the combination too.
    p.gesamtmasse = 2000, p.gesamtlastmasse = 1000, p.starreführung = 1;
    Schnittkrafttabelle t = träger();
    Winkelkatzwerte w{};
    const Pufferergebnis e = kombiC4(d, t, p, w);
    // E = 0.245·3 000 / 2, u = √(E / 50 000), a = 2 F / 3 000.
    const double u = std::sqrt(0.245 * 1500 / 50000);
    EXPECT_TRUE(nahe(e.pufferweg, 1000 * u, 1e-5));
    EXPECT_TRUE(nahe(e.pufferverzögerung, 2 * 100000 * u / 3000, 1e-5));
    const Schnittkrafttabelle b = träger();
    const double tr = e.pufferverzögerung * 1.1 * 1.25;
    EXPECT_TRUE(
        nahe(t(Mz, 15), tr * b(Mz, 5) + 1.1 * b(Mz, 1) + 1.1 * b(Mz, 2) + tr * b(Mz, 6), 1e-5));
}

TEST(Kombinationen, C4ShareOfUnequalCantilevers) {
    Kranlage k{torvel::core::Krantyp::einträgerHängekran, false, 1};
    Kranpuffer p;
    p.span = 20000, p.stützweite = 16500, p.kragarm1 = 2000, p.kragarm2 = 1500;
    // K = 18 500·2 000/2 − 18 000·1 500/2 = 5·10⁶, L = K / 20 000 = 250, D = 1 ± 250/16 500.
    p.pufferfall = 1;
    // The longer cantilever's side takes the larger share, and the two shares add up to 2. Equal
    // arms cancel K, and crane types other than the suspension crane are not redistributed; both
    // give exactly 1.
    EXPECT_TRUE(nahe(pufferverteilung(k, p), 1.015152, 1e-6));
    p.pufferfall = 2;
    EXPECT_TRUE(nahe(pufferverteilung(k, p), 1 - 250.0 / 16500, 1e-6));
    p.kragarm2 = 2000;
    EXPECT_EQ(pufferverteilung(k, p), 1);
    p.kragarm2 = 1500;
    k.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    EXPECT_EQ(pufferverteilung(k, p), 1);

    // Without a span the share is a division by zero: reported, rows 0, nothing infinite.
    const Kombinationsdaten d = daten(1, 1, 2, false);
    Kranpuffer q = p;
    q.vmax = 60, q.vpuffer = 70, q.fpumax = 10, q.uMax = 100, q.schi = 0.5f;
    q.gesamtmasse = 2000, q.pufferfall = 1, q.span = 0;
    Schnittkrafttabelle t = träger();
    Winkelkatzwerte w{};
    const Pufferergebnis e = kombiC4(d, t, q, w);
    EXPECT_FALSE(e.gültig);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(t(c, 15), 0) << c;
    // Restoring the span alone makes the result valid again, which shows that the zero span was
    // the cause.
    q.span = 20000;
    EXPECT_TRUE(kombiC4(d, t, q, w).gültig);
}

TEST(Kombinationen, TrolleyBufferEmergencyStopAndC7) {
    const Kombinationsdaten d = daten(2, 1.1f, 2, false);
    const Schnittkrafttabelle b = träger();
    Schnittkrafttabelle t = b;
    // Φ7 = 1.25 + 0.7·(0.6 − 0.5) = 1.32, and ξ 0.5 gives the base value 1.25.
    const float fi7 = kombiC4Katzpuffer(d, t, 0.6f);
    EXPECT_TRUE(nahe(fi7, 1.32));
    // The trolley buffer force, row 10, takes Φ7, while neither inertia nor a change of sense
    // enters. Both output rows are therefore equal.
    const double p = 1.1 * b(Mz, 1) + 1.1 * 1.32 * b(Mz, 10) + b(Mz, 13) + 1.1 * 2 * b(Mz, 2);
    EXPECT_TRUE(nahe(t(Mz, 15), 1.1 * p, 1e-6));
    EXPECT_EQ(t(Mz, 16), t(Mz, 15));
    EXPECT_TRUE(nahe(kombiC4Katzpuffer(d, t, 0.5f), 1.25));

    // Emergency stop, governing trolley 2: h = 1.2·0.3.
    Kombinationsdaten e = d;
    // Zero-based, so this selects the second trolley as the one whose hoist factor is reported.
    e.katzen.katzindex = 1;
    t = b;
    float kf = 0;
    Winkelkatzwerte w{};
    kombiC6(e, t, 2.5f, kf, w);
    EXPECT_TRUE(nahe(kf, 1.36));
    for (int r = 15; r <= 16; ++r) {
        const double a = r == 15 ? 2.5 : -2.5, tr = a * 1.1 * 1.5;
        // Here the deceleration acts on crane, hoist load and row 14 alike, with 2.5·1.1·1.5 =
        // 4.125. Row 13 enters with factor 1, and each hoist load with 1 + 1.1·0.36 = 1.396.
        const double Mzh = 1.1 * b(Mz, 1) + tr * b(Mz, 5) + b(Mz, 13) + tr * b(Mz, 14) +
                           2 * ((1.1 * 0.36 + 1) * b(Mz, 2) + tr * b(Mz, 6));
        EXPECT_TRUE(nahe(t(Mz, r), 1.1 * Mzh, 1e-5)) << r;
    }
    EXPECT_EQ(w, Winkelkatzwerte{}) << "only the angle trolley has the vector";

    // Discards the rows of the emergency stop. C7 uses the factor 1.4 on the hoist loads and has
    // no inertia, so row 16 repeats row 15.
    t = b;
    kombiC7(d, t, 1.4f, w);
    EXPECT_TRUE(
        nahe(t(My, 15), 1.1 * (1.1 * b(My, 1) + b(My, 13) + 2 * 1.4 * 1.1 * b(My, 2)), 1e-6));
    EXPECT_EQ(t(My, 16), t(My, 15));
}
