#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "solo/compute/analyse/Rahmen.h"
#include "solo/tests/Naehe.h"
#include "solo/tests/Rahmenhand.h"

using namespace torvel::solo;
using torvel::solo::test::markiert;
using torvel::solo::test::nahe;
using torvel::solo::test::rahmenhand;

namespace {

constexpr double S = 16000, l = 2500, g = 9.81;

double X(double m) { return rahmenhand(m, l, S, 4e8, 1.5e9); }

// Crane type 0, girder of 0.924102 N/mm, one trolley with 2.5 kN dead weight and 25 kN
// hoist load per wheel, at end carriage 1 on wheels at 600 and 1 800 (mirrored at end
// carriage 2); trolley buffer 20 m/min at 70 %, 10 kN, 50 mm, ξ 0.5.
Rahmendaten rahmen(int kt) {
    Rahmendaten d;
    d.kt = kt;
    d.span = 16000;
    d.anzahlkatzen = 1;
    for (int pos : {1, 2}) {
        d.radort[0][pos][1] = pos == 1 ? 600 : 14200;
        d.radort[0][pos][2] = pos == 1 ? 1800 : 15400;
        d.katzradlast[0][pos][1] = d.katzradlast[0][pos][2] = 2.5f;
        d.katzradlast[0][pos][3] = d.katzradlast[0][pos][4] = 25.0f;
    }
    d.metergewicht = 0.924102f;
    d.trägerhöhe = 800;
    d.zträger = 300;
    d.zkopfträger = 500;
    d.ktrbreite = 200;
    d.vmaxka = 20;
    d.vpuffer = 70;
    d.schika = 0.5f;
    d.fpumaxka = 10;
    d.umaxka = 50;
    d.radstand = 2500;
    d.Iykt = 4e8f;
    d.itträger = 1.5e9f;
    return d;
}

struct Ergebnis {
    Schnittkrafttabelle T;
    Kranradlasten K;
    float pufferweg = -1;
};

Ergebnis rechne(const Rahmendaten& d) {
    Ergebnis e;
    e.T = markiert(-3.0f);
    rahmenrechnen(d, e.T, e.pufferweg, e.K);
    return e;
}

TEST(Rahmen, GirderAndTrolleyAtEndCarriageOne) {
    const auto e = rechne(rahmen(1));
    const double girder = 0.924102 * 15800 / 2000;  // 7.30041
    // Dead weight: u·(S − x) over both wheels = 5·(15 400 + 14 200)/16 000 = 9.25.
    EXPECT_TRUE(nahe(e.T(2, 1), -(girder + 9.25)));
    EXPECT_TRUE(nahe(e.T(2, 1), -16.55041, 1e-6));
    EXPECT_TRUE(nahe(e.T(2, 2), -92.5));
    auto ohne = rahmen(1);
    ohne.anzahlkatzen = 0;
    ohne.ktanschluss = 1;  // the full half span
    const auto nur = rechne(ohne);
    EXPECT_TRUE(nahe(nur.T(2, 1), -0.924102 * 8));
    // Half the girder, 7.392816 kN / 9.81 = 0.753600 t, at the connection's 500: 376.80 t·mm.
    EXPECT_TRUE(nahe(nur.T(4, 5), 0.924102 * 8 * 500 / g));
    ohne.kt = 2;
    EXPECT_TRUE(nahe(rechne(ohne).T(4, 5), -0.924102 * 8 * 500 / g));
    struct Zeile {
        int zeile;
        double rad12, rad34;
    };
    for (const Zeile z :
         {Zeile{0, girder / 2, girder / 2}, Zeile{1, 4.625, 0.375}, Zeile{2, 46.25, 3.75}}) {
        SCOPED_TRACE(z.zeile);
        EXPECT_TRUE(nahe(e.K(1, z.zeile), z.rad12));
        EXPECT_TRUE(nahe(e.K(2, z.zeile), z.rad12));
        EXPECT_TRUE(nahe(e.K(3, z.zeile), z.rad34));
        EXPECT_TRUE(nahe(e.K(4, z.zeile), z.rad34));
    }
    EXPECT_TRUE(nahe(e.K(1, 0) * 2, 3.650205 * 2, 1e-6));
    for (int r = 3; r <= 4; ++r)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.K(k, r), 0.0f);
}

TEST(Rahmen, PassTwoMirrorsAndAddsToTheirOwnRows) {
    Ergebnis e;
    float weg = 0;
    rahmenrechnen(rahmen(1), e.T, weg, e.K);
    const Ergebnis erster = e;
    rahmenrechnen(rahmen(2), e.T, weg, e.K);
    EXPECT_TRUE(nahe(e.T(2, 1), -(0.924102 * 15800 / 2000 + 9.25)));
    EXPECT_TRUE(nahe(e.T(2, 2), -92.5));
    // Rows 0 to 2 stay as pass 1 left them; 3 and 4 are the mirror of 1 and 2.
    for (int r = 0; r <= 2; ++r)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.K(k, r), erster.K(k, r));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(nahe(e.K(k, 3), erster.K(5 - k, 1)));
        EXPECT_TRUE(nahe(e.K(k, 4), erster.K(5 - k, 2)));
    }
    // Every row of wheel loads sums to its load.
    for (const auto& [r, last] : {std::pair{0, 0.924102 * 15800 / 1000}, std::pair{1, 10.0},
                                  std::pair{2, 100.0}, std::pair{3, 10.0}, std::pair{4, 100.0}}) {
        EXPECT_TRUE(nahe(e.K(1, r) + e.K(2, r) + e.K(3, r) + e.K(4, r), last)) << r;
    }
}

TEST(Rahmen, TrolleyBuffer) {
    struct Fall {
        float schika;
        int starr;
        double weg, kraft;
    };
    // vi = 20·0.7/60 m/s, e1 = vi²/2; trolley 2·2·2.5/9.81 t = 1 019.37 kg: E = 27.75 J.
    // C = 10 000 N/0.05 m; ξ 0.5: s = (E/ξ/C)^ξ, F = −C·s.
    const double vi = 20 * 0.7 / 60, e1 = vi * vi / 2, katze = 4 * 2.5 / g * 1000;
    const double last = 4 * 25 / g * 1000, C = 10000 / 0.05;
    const double s1 = std::sqrt(e1 * katze / 0.5 / C),
                 s2 = std::sqrt(e1 * (katze + last) / 0.5 / C);
    for (const Fall f : {Fall{0.5f, 0, s1 * 1000, -C * s1 / 1000},
                         Fall{0.5f, 1, s2 * 1000, -C * s2 / 1000}, Fall{1.0f, 0, 0, -10}}) {
        auto d = rahmen(1);
        d.schika = f.schika;
        d.starreführung = f.starr;
        const auto e = rechne(d);
        if (f.schika == 1.0f) {
            // Any stroke: the force is the buffer's maximum force.
            EXPECT_TRUE(nahe(e.T(1, 10), -10.0));
            continue;
        }
        EXPECT_TRUE(nahe(e.pufferweg, f.weg, 2e-6));
        EXPECT_TRUE(nahe(e.T(1, 10), f.kraft, 2e-6));
    }
    EXPECT_TRUE(nahe(1000 * s1, 16.658, 1e-4));
    EXPECT_TRUE(nahe(1000 * s2, 55.249, 1e-4));
    EXPECT_TRUE(nahe(e1 * katze, 27.75, 1e-4));
}

TEST(Rahmen, DrivesPointMassAndMassRows) {
    auto d = rahmen(1);
    d.anzahlkatzen = 0;
    d.metergewicht = 0;
    d.antriebsmasse = 150;
    d.antriebslage = 300;
    d.gesamtmasse = 9000;
    d.ktfläche = 10000;
    d.anzahlpunktmassen = 1;
    d.punktmassen[1][1] = 200;  // 1.962 kN at 4 000, e 100, centre 100 high
    d.punktmassen[1][2] = 100;
    d.punktmassen[1][3] = 4000;
    d.punktmassen[1][4] = 100;
    const double P = 1.962, R1 = P * 12000 / S, R2 = P * 4000 / S;
    const double h = 500 + 800 - 300 - 100;  // connection + height − axis − centre
    const double Mt = 100 * P / S * 8000, Mi = -h / g * P / S * 8000;
    for (const auto& [index, antriebe] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 1}}) {
        for (const int kt : {1, 2}) {
            SCOPED_TRACE(kt);
            d.kt = kt;
            d.antriebsindex = index;
            const auto e = rechne(d);
            EXPECT_TRUE(nahe(e.T(3, 1), 441.45 * antriebe));
            EXPECT_TRUE(nahe(e.T(2, 1), kt == 1 ? -R1 : -R2));
            EXPECT_TRUE(nahe(e.T(4, 1), (kt == 1 ? -100 * R1 : 100 * R2) + X(Mt), 1e-5));
            EXPECT_TRUE(nahe(e.T(4, 5), (kt == 1 ? R1 * h / g : -R2 * h / g) + X(Mi), 1e-5));
            EXPECT_TRUE(nahe(e.T(5, 5), 0.2 * 4000));
            // Mass less the drives (twice more for index 0) and both end carriages' steel.
            const double M = 9000 - 300 - (index == 0 ? 300 : 0) - 2 * 10000 * 2500 * 7.85e-6;
            EXPECT_TRUE(nahe(e.T(0, 5), M / 2000));
            if (kt == 1) {
                // Wheel couple e·R*/l ∓ X/l on end carriage 1 and 2.
                EXPECT_TRUE(nahe(e.K(1, 0), R1 / 2 - 100 * R1 / l + X(Mt) / l, 1e-5));
                EXPECT_TRUE(nahe(e.K(2, 0), R1 / 2 + 100 * R1 / l - X(Mt) / l, 1e-5));
                EXPECT_TRUE(nahe(e.K(3, 0), R2 / 2 - 100 * R2 / l - X(Mt) / l, 1e-5));
                EXPECT_TRUE(nahe(e.K(4, 0), R2 / 2 + 100 * R2 / l + X(Mt) / l, 1e-5));
            } else {
                for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.K(k, 0), 0.0f);
            }
            for (int r : {2, 3, 4, 6, 7, 8, 9, 11, 12})
                for (int c = 0; c < 6; ++c) EXPECT_EQ(e.T(c, r), 0.0f) << c << ' ' << r;
            for (int r = 13; r <= 16; ++r) EXPECT_EQ(e.T(2, r), -3.0f);
        }
    }
}

TEST(Rahmen, GirderInertiaIsMassTimesHeightLikeAPointMass) {
    // Row 5 holds mass × lever per unit acceleration [t·mm]. Half the girder, W/2 = q·S/2
    // (ktanschluss B: the full span), acts on each end carriage at the connection's height
    // zkopfträger: T(4, 5) = ±(W/2)/g·zkopfträger, whatever the wheel base. The same weight
    // as a point mass at mid-span, its lever h = zkopfträger + trägerhöhe − zträger −
    // centre = zkopfträger (centre 500), gives R*·h/g with R* = W/2 and no frame term
    // (Mi = 0 at mid-span): the same value. q = 0.924102 kN/m, S = 16 000: W = 14.785632 kN.
    struct Fall {
        int kt;
        float radstand, zkopfträger;
        double soll;  // (W/2)/g·zkopfträger
    };
    const Fall fälle[] = {
        {1, 2500, 500, 7.392816 / g * 500},  // 376.800
        {2, 2500, 500, -7.392816 / g * 500},
        {1, 5000, 500, 7.392816 / g * 500},  // the wheel base takes no part
        {1, 2500, 1200, 7.392816 / g * 1200},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.kt << ' ' << f.radstand << ' ' << f.zkopfträger);
        auto d = rahmen(f.kt);
        d.anzahlkatzen = 0;
        d.ktanschluss = 1;
        d.radstand = f.radstand;
        d.zkopfträger = f.zkopfträger;
        const auto träger = rechne(d);
        EXPECT_TRUE(nahe(träger.T(4, 5), f.soll, 1e-6));
        EXPECT_NEAR(träger.T(4, 5), f.kt == 1 ? 376.800 * f.zkopfträger / 500 : -376.800, 1e-3);

        d.metergewicht = 0;
        d.anzahlpunktmassen = 1;
        d.punktmassen[1][1] = static_cast<float>(0.924102 * 16 / g * 1000);  // kg
        d.punktmassen[1][3] = 8000;
        d.punktmassen[1][4] = 500;
        EXPECT_TRUE(nahe(rechne(d).T(4, 5), träger.T(4, 5), 1e-6));
    }
}

TEST(Rahmen, HoistMassOffCentreTurnsTheGuidedEndCarriage) {
    // The underslung sample's 10 t trolley at end carriage 1: span 16 000, wheels at 950 and
    // 2 750 (wheel base 1 800), hoist load 10 000 kg + 80 kg hook with its centre 350 from
    // wheel 1: per wheel pair 10.08·9.81/2 = 49.4424 kN, split 1 450/1 800 and 350/1 800.
    // Per 1 m/s² the girder takes 10.08 kN at x̄ = 950 + 350 = 1 300; equal drives give
    // 5.04 kN at each end, so the end moments must balance 5.04·16 − 10.08·1.3 = 67.536 kN·m
    // = 10.08 t · (8 000 − 1 300) mm = 67 536 t·mm (N·m per m/s²). The guided end carriage
    // takes all of it; a horizontal beam's F·L/8 does not apply.
    constexpr double m = 10.08, paar = m * g / 2;
    struct Fall {
        int führung, kt;
        double Mz;
    };
    const Fall fälle[] = {
        {1, 1, 67536}, {1, 2, 0},       // guide rollers on end carriage 1
        {2, 1, 0},     {2, 2, -67536},  // on end carriage 2, trolley mirrored there
        {0, 1, 67536}, {0, 2, -67536},  // both guide: each end carriage takes the whole moment
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.führung << ' ' << f.kt);
        Rahmendaten d = rahmen(f.kt);
        d.führung = f.führung;
        for (int pos : {1, 2}) {
            d.radort[0][pos][1] = pos == 1 ? 950 : 16000 - 950;
            d.radort[0][pos][2] = pos == 1 ? 2750 : 16000 - 2750;
            d.katzradlast[0][pos][3] = static_cast<float>(paar * 1450 / 1800);  // 39.8286
            d.katzradlast[0][pos][4] = static_cast<float>(paar * 350 / 1800);   // 9.6138
        }
        const auto e = rechne(d);
        EXPECT_TRUE(nahe(e.T(0, 6), m / 2));
        EXPECT_TRUE(nahe(e.T(5, 6), f.Mz));
    }
}

TEST(Rahmen, TrolleyInertiaAndHoistMass) {
    auto d = rahmen(1);
    d.metergewicht = 0;
    d.katzl7[0] = 100;
    d.katzl8[0] = 900;
    const auto e = rechne(d);
    const double h1 = 500 - 300 - 100, h2 = 500 - 300 - 900;
    double M5 = 0, M6 = 0;
    for (const double x : {600.0, 1800.0}) {
        const double Mi = 2 * 2.5 * (S - x) / S * h1 / g;
        M5 += Mi - X(Mi);
        const double MiL = 2 * 25 * (S - x) / (S / 2) * h2 / g;  // lever over S/2
        M6 += MiL - X(MiL);
    }
    EXPECT_TRUE(nahe(e.T(4, 5), M5, 1e-5));
    EXPECT_TRUE(nahe(e.T(4, 6), M6, 1e-5));
    EXPECT_TRUE(nahe(e.T(0, 6), 4 * 25 / g * 1000 / 2000));
    EXPECT_TRUE(nahe(e.T(5, 5), 2.5 * (7400 + 6200) * 2 / g));
    EXPECT_TRUE(nahe(e.T(5, 6), 25 * (7400 + 6200) * 2 / g));
    d.führung = 2;  // guide rollers on end carriage 2: no guide lever in pass 1
    EXPECT_EQ(rechne(d).T(5, 5), 0.0f);
}

}  // namespace

namespace {

// Suspension crane: span 21 000 with cantilevers 2 000 and 3 000 (supports 16 000 apart);
// one distributed mass of 100 kg/m, eccentricity 200, its centre at the connection height.
Rahmendaten hängekran(int kt, float a, float b) {
    Rahmendaten d = rahmen(kt);
    d.krantyp = torvel::core::Krantyp::einträgerHängekran;
    d.span = 21000;
    d.kragarm1 = 2000;
    d.kragarm2 = 3000;
    d.anzahlkatzen = 0;
    d.metergewicht = 0;
    d.anzahlvertMassen = 1;
    d.vertMassen[1][1] = 100;
    d.vertMassen[1][2] = 200;
    d.vertMassen[1][3] = a;
    d.vertMassen[1][4] = b;
    d.vertMassen[1][5] = 1000;  // 500 + 800 − 300 − 1 000: no lever, no inertia term
    return d;
}

TEST(Rahmen, DistributedMassesInTheSixPlaces) {
    constexpr double k1 = 2000, L0 = 16000, e = 200, wg = 100 * g / 1e6;
    auto Xs = [](double m) { return rahmenhand(m, l, 21000, 4e8, 1.5e9); };
    struct Fall {
        const char* name;
        float a, b;
        double Mt, My1, My2;  // frame load term; direct moments of pass 1 and pass 2
    };
    // Direct parts by the lever rule on the span part and the whole weight of a cantilever
    // part on its support; the stretch over both supports and the one from the span onto
    // cantilever 2 as the table gives them.
    const double wA = wg * 4000, wB1 = wg * 1000;
    const Fall fälle[] = {
        {"A", 4000, 8000, e * wA * (L0 - 8000) / L0, -e * wA * 12000 / L0, e * wA * 4000 / L0},
        {"B1", 500, 1500, e * wB1, -e * wB1, 0},
        {"B2a", 1000, 5000, wg * 1000 * e + wg * 3000 * e * 13000 / L0,
         -wg * 1000 * e - wg * 3000 * e * (L0 - 1500) / L0, wg * 3000 * e * 1500 / L0},
        {"B2b", 1000, 19500, wg * 1000 * e - wg * 1500 * e, -wg * 1000 * e,
         wg * 17500 * e * (19500 / 2.0) / L0},
        {"C1", 10000, 20000, -wg * 2000 * e + 8000 * e * wg * 8000 / L0, -e * wg * 8000 * 4000 / L0,
         wg * 2000 * e + e * wg * 8000 * 12000 / L0},
        {"C2", 19000, 20000, -e * wB1, 0, e * wB1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const double m = (f.b - f.a) * 1e-4, xm = (f.a + f.b) / 2.0;
        const double R1 = m * g * (L0 + k1 - xm) / L0, R2 = m * g * (xm - k1) / L0;
        const auto e1 = rechne(hängekran(1, f.a, f.b));
        const auto e2 = rechne(hängekran(2, f.a, f.b));
        EXPECT_TRUE(nahe(e1.T(2, 1), -R1, 1e-6));
        EXPECT_TRUE(nahe(e2.T(2, 1), -R2, 1e-6));
        EXPECT_TRUE(nahe(e1.T(4, 1), f.My1 + Xs(f.Mt), 1e-5, 1e-4));
        EXPECT_TRUE(nahe(e2.T(4, 1), f.My2 + Xs(f.Mt), 1e-5, 1e-4));
        EXPECT_NEAR(e1.T(4, 5), 0.0, 1e-9);
        // All of the weight reaches the four wheels; the couples cancel.
        EXPECT_TRUE(nahe(e1.K(1, 0) + e1.K(2, 0) + e1.K(3, 0) + e1.K(4, 0), m * g, 1e-5));
        EXPECT_TRUE(nahe(e1.T(5, 5), m * (L0 / 2 + k1 - xm), 1e-6, 1e-9));
    }
}

TEST(Rahmen, SuspensionCraneGirderAndHoistLoad) {
    auto d = hängekran(1, 0, 0);
    d.anzahlvertMassen = 0;
    d.metergewicht = 0.924102f;
    d.anzahlkatzen = 1;
    d.radort[0][1][1] = 1000;  // on cantilever 1
    d.radort[0][1][2] = 2200;
    d.radlastzusatz[1] = 1.5f;
    const auto e = rechne(d);
    const double G0 = 0.924102 * 21;
    EXPECT_TRUE(nahe(e.T(2, 1) + 0.0,
                     -G0 * (16000 - 10500 + 2000) / 16000 - 2 * 2.5 / 21000 * (20000 + 18800),
                     1e-6));
    // Hoist load by the lever rule over the supports: 2Q·(L0 − (x − k1))/L0 per wheel.
    EXPECT_TRUE(nahe(e.T(2, 2), -50 * (17000 + 15800) / 16000.0, 1e-6));
    EXPECT_TRUE(nahe(e.K(1, 0), G0 * 7500 / 16000 / 2 + 1.5, 1e-6));
    EXPECT_TRUE(nahe(e.K(3, 0), G0 * 8500 / 16000 / 2, 1e-6));
}

TEST(Rahmen, AngleTrolleyAtMidSpanTurnsOnlyByItsWheelCouple) {
    auto d = rahmen(1);
    d.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    d.metergewicht = 0;
    d.SR = 950;
    d.ylage = 300;  // joint at mid wheel base
    d.radort[0][1][1] = d.radort[0][1][2] = 8000;
    d.katzradmoment[0][1][1] = d.katzradmoment[0][1][2] = 400;
    const auto e = rechne(d);
    // Each wheel once: u = 2.5/S; V = u·ylage·S + H = 750 + 400, at d = S/2.
    const double V = 2.5 / S * 300 * S + 400;
    EXPECT_TRUE(nahe(e.K(1, 1), 2 * (2.5 / S * 8000 * 0.5 + V * 8000 / S / l), 1e-6));
    EXPECT_TRUE(nahe(e.K(2, 1), 2 * (2.5 / S * 8000 * 0.5 - V * 8000 / S / l), 1e-6));
    EXPECT_TRUE(nahe(e.T(4, 1), 2 * V * 8000 / S, 1e-6));
    EXPECT_TRUE(nahe(e.T(2, 1), -2.5, 1e-6));
}

}  // namespace
