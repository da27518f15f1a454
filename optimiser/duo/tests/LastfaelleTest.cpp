#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Krantyp.h"
#include "optimiser/duo/Funktionalwerte.h"
#include "optimiser/duo/Lastfaelle.h"

namespace torvel::optimiser::duo {
namespace {

// Sum of one component (1 u ... 6 rotation about z) over the given nodes of a load case.
double summe(const Lastmatrix& L, int lf, int komponente, int von = 1, int bis = 20) {
    double s = 0;
    for (int n = von; n <= bis; ++n) s += L(lf, 6 * (n - 1) + komponente);
    return s;
}

struct Kran {
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    std::unique_ptr<Lastmatrix> L = std::make_unique<Lastmatrix>();
    Lastfallschnitt S;
    Lastfallwerte w;

    Kran(int nkatz, int krantyp = 1, bool wind = false) {
        a->KRANTYP = core::zweiträgerkrantyp(krantyp);
        a->SPANNWEITE = 20000;
        a->NKATZ = nkatz;
        a->WINDFALL = wind ? 1 : 0;
        a->NLF = 4 * nkatz + 4 + (wind ? 2 : 0) + (krantyp == 3 ? 1 : 0);
        a->KRAGLAENGE1 = 1500;
        a->KRAGLAENGE2 = 2500;
        for (int t = 1; t <= nkatz; ++t) {
            a->KATZWERTE(t, 1) = 8000;
            a->KATZWERTE(t, 2) = 10000;
            for (int s = 3; s <= 14; ++s) a->KATZWERTE(t, s) = 1000.0f * t + 10.0f * s;
        }
        w.FLAECHE = 20000;
        w.GESAMTHOEHE = 1200;
        w.ZS = 500;
        w.SCHIENENEXZ = 20;
        w.SCHIENENHEBEL = 100;
    }
    float lauf() { return LASTFALLERZEUGER(*a, *r, *L, S, w); }
};

// The diaphragms enter the dead load smeared over the span: ten diaphragms of
// 1000 x 500 x 10 mm weigh 3.850 kN, over 20 m that is 0.1925 N/mm on top of the steel.
TEST(Lastfaelle, DeadLoadWithDiaphragmsSmearedOverTheSpan) {
    Kran k(1);
    k.r->SCHIENENGEWICHT = 0.5f;
    const float schottfaktor = 10 * EISENGEWICHT / 2000 * 20000 / 1000;
    EXPECT_NEAR(schottfaktor, 7.70085e-06, 1e-11);
    k.w.ZUSATZEIGENLAST = 1000 * schottfaktor * 500;
    EXPECT_NEAR(k.w.ZUSATZEIGENLAST, 3.850, 1e-3);
    const float qeig = k.lauf();
    const double erwartet = 0.5 + 7.70085e-5 * 20000 + 3.850425 / 20.0;
    EXPECT_NEAR(qeig, erwartet, 1e-5);
    // Case 1 carries both girders' dead load; case 5 its mass at 1 m/s², balanced by the drives.
    EXPECT_NEAR(summe(*k.L, 1, 3), -2 * erwartet * 20000, 0.1);
    EXPECT_NEAR(summe(*k.L, 5, 2), 0.0, 1e-2);
    EXPECT_NEAR(summe(*k.L, 5, 2, 9, 12), 2 * erwartet * 20000 / 9.81, 1e-2);
}

TEST(Lastfaelle, DriveReactionsByArrangement) {
    struct Fall {
        int art;
        float knoten[4];  // nodes 9 to 12
    };
    const Fall faelle[] = {
        {0, {25, 25, 25, 25}}, {1, {0, 50, 0, 50}}, {2, {50, 0, 50, 0}}, {3, {25, 25, 25, 25}}};
    for (const Fall& f : faelle) {
        auto L = std::make_unique<Lastmatrix>();
        float h = 100;
        RESANTRIEB(*L, 5, h, f.art);
        EXPECT_EQ(h, 0.0f);
        for (int n = 9; n <= 12; ++n)
            EXPECT_EQ((*L)(5, 6 * (n - 1) + 2), f.knoten[n - 9]) << f.art << " node " << n;
    }
    auto L = std::make_unique<Lastmatrix>();
    KNOTENLAST(*L, 1, 16, 6, 3.0f);
    KNOTENLAST(*L, 1, 1, 1, 2.0f);
    EXPECT_EQ((*L)(1, 96), 3.0f);
    EXPECT_EQ((*L)(1, 1), 2.0f);
}

// The trolley inertia case of one trolley with 9810 N on every wheel and KIPPFAKTOR1 0.5:
// 1000 N of mass force per wheel, torques of 1000·SCHIENENHEBEL, vertical couples of 1000 N,
// and the drives take +1000 N each.
TEST(Lastfaelle, TrolleyInertiaWithCouplesAndDriveReactions) {
    Kran k(1);
    for (int s = 3; s <= 14; ++s) k.a->KATZWERTE(1, s) = 9810;
    k.a->KIPPFAKTOR1(1) = 0.5f;
    k.lauf();
    const Lastmatrix& L = *k.L;
    for (int n = 9; n <= 12; ++n) EXPECT_NEAR(L(6, 6 * (n - 1) + 2), 1000.0, 1e-3) << n;
    EXPECT_NEAR(summe(L, 6, 2), 0.0, 1e-3);
    EXPECT_NEAR(summe(L, 6, 2, 1, 4), -4000.0, 1e-3);
    EXPECT_NEAR(summe(L, 6, 4, 3, 4), 2 * 1000.0 * 100, 1e-1);  // girder 1: nodes 3 and 4
    EXPECT_NEAR(summe(L, 6, 4, 1, 2), 2 * 1000.0 * 100, 1e-1);  // girder 2
    EXPECT_NEAR(summe(L, 6, 3, 3, 4), 2 * 1000.0, 1e-3);        // couple up on girder 1
    EXPECT_NEAR(summe(L, 6, 3, 1, 2), -2 * 1000.0, 1e-3);
    // All wheels guided by girder 1: the horizontal loads move there, the couples stay.
    Kran g(1);
    for (int s = 3; s <= 14; ++s) g.a->KATZWERTE(1, s) = 9810;
    g.a->KIPPFAKTOR1(1) = 0.5f;
    g.a->FUEHRTRAEGER(1) = 1;
    g.lauf();
    EXPECT_NEAR(summe(*g.L, 6, 2, 3, 4), -4000.0, 1e-3);
    EXPECT_NEAR(summe(*g.L, 6, 2, 1, 2), 0.0, 1e-3);
    EXPECT_NEAR(summe(*g.L, 6, 3, 1, 2), -2 * 1000.0, 1e-3);
}

// Vertical wheel loads by case number: set 1 of all trolleys in case 2, set 2 of trolley t
// in 3, 9, 13, set 3 in 4, 10, 14; wind in 4n + 5 and 4n + 6; the cantilevers last.
TEST(Lastfaelle, CaseNumbersByTrolleysWindAndCantilevers) {
    Kran k(2, 1, true);
    k.a->WINDDRUCK = 0.001f;
    k.lauf();
    auto satz = [&](int t, int s) {
        double summeRad = 0;
        for (int i = 0; i < 4; ++i) summeRad += k.a->KATZWERTE(t, 3 + 4 * (s - 1) + i);
        return summeRad;
    };
    EXPECT_NEAR(summe(*k.L, 2, 3), -(satz(1, 1) + satz(2, 1)), 1e-2);
    EXPECT_NEAR(summe(*k.L, 3, 3), -satz(1, 2), 1e-2);
    EXPECT_NEAR(summe(*k.L, 9, 3), -satz(2, 2), 1e-2);
    EXPECT_NEAR(summe(*k.L, 4, 3), -satz(1, 3), 1e-2);
    EXPECT_NEAR(summe(*k.L, 10, 3), -satz(2, 3), 1e-2);
    // Wind on the girders: 0.72 and 0.48 of p·h over the span, first direction in case 13.
    const double p = 0.001 * 1200 * 20000;
    EXPECT_NEAR(summe(*k.L, 13, 2, 1, 4), 1.2 * p, 1e-2);
    EXPECT_NEAR(summe(*k.L, 14, 2, 1, 4), -1.2 * p, 1e-2);
    EXPECT_NEAR(summe(*k.L, 13, 2), 0.0, 1e-2);

    Kran h(1, 3, true);
    const float qeig = h.lauf();
    EXPECT_EQ(h.a->NLF, 11);
    EXPECT_NEAR(summe(*h.L, 11, 3), -qeig * (2 * 1500.0 + 2 * 2500.0), 1e-2);
    EXPECT_NEAR(summe(*h.L, 1, 3, 1, 16) + summe(*h.L, 1, 3, 17, 20), -2.0 * qeig * 20000, 1e-2);
    EXPECT_LT(summe(*h.L, 11, 3, 17, 20), -1.0);  // the cantilever tips carry a share
    EXPECT_EQ(summe(*h.L, 1, 3, 17, 20), 0.0);
}

// Deflection and natural frequencies against the formulas worked by hand.
TEST(Funktional, DeflectionAndFrequenciesOfOneGirder) {
    auto a = std::make_unique<Auftragswerte>();
    a->SPANNWEITE = 10000;
    a->SPANNWEITE3 = 1e12f;
    a->DURCHBIEGUNG2(1) = 2.061e14f;
    a->DURCHBIEGUNG3(1) = 4.122e14f;
    a->MASSEH1(1) = 500;
    a->MASSEH2(1) = 200;
    a->MASSEH3(1) = 100;
    a->KATZMITFLAG = 1;
    a->KRANTYP = core::Krantyp::zweiträger;
    const double pi2 = 2 * 3.14159265358979;
    const double ei = 206100.0 * 1e9, mg1 = 10000.0 / 9.81;
    const double w1 = 5.0 / 384.0 * 1.0 * 1e16 / ei;  // q = 1 N/mm
    const Funktionalwerte f = FUNKTIONAL(*a, 1, 1e9f, 5e8f, 1.0f);
    EXPECT_NEAR(f.DURCHBIEGUNG, w1 + 1.0 + 2.0, 1e-4);
    EXPECT_NEAR(f.TEILDURCHBIEGUNG, 2.0, 1e-6);
    EXPECT_NEAR(f.FV, 99.05 / pi2 / std::sqrt(0.7771429 * w1 + 3.0), 1e-4);
    const double mh = (mg1 + 100) * 0.43 + 500 + 200;
    EXPECT_NEAR(f.FH, std::sqrt(1000.0 * 125 * 206100 * 5e8 / (mh * 1e12)) / pi2, 1e-5);
    a->KATZMITFLAG = 0;
    EXPECT_GT(FUNKTIONAL(*a, 1, 1e9f, 5e8f, 1.0f).FH, f.FH);

    // Suspension crane: the cantilever term enters the frequency by its magnitude.
    a->KRANTYP = core::Krantyp::zweiträgerHängekran;
    a->KRAGLAENGE1 = 2000;
    a->KRAGLAENGE2 = 2000;
    const double g1 = 10.0;
    const double wk = -(8e6) * g1 * 1e8 / (32 * ei);
    const Funktionalwerte k = FUNKTIONAL(*a, 1, 1e9f, 5e8f, 1.0f);
    EXPECT_NEAR(k.DURCHBIEGUNG, w1 + 3.0 + wk, 1e-4);
    EXPECT_NEAR(k.FV, 99.05 / pi2 / std::sqrt(std::abs(wk) + 0.7771429 * w1 + 3.0), 1e-4);
}

// Accelerations derived from the forces belong to each candidate's own girder mass.
TEST(Funktional, AccelerationsPerCandidateAndBuffer) {
    auto a = std::make_unique<Auftragswerte>();
    a->SPANNWEITE = 10000;
    a->KRANMASSE = 5000;
    a->KATZMASSE = 1000;
    a->KRAFT1 = 10;
    a->KRAFT2 = 12;
    a->KRAFT3 = 20;
    a->KATZANTEIL = 0.5f;
    Beschleunigungen leicht, schwer;
    ACCWERTE(*a, 1.0f, 1000, leicht);
    ACCWERTE(*a, 2.0f, 1000, schwer);
    const double m1 = 6000 + 2 * 10000 / 9.81, m2 = 6000 + 4 * 10000 / 9.81;
    EXPECT_NEAR(leicht.BESCHL1, 10000 / m1, 1e-5);
    EXPECT_NEAR(schwer.BESCHL1, 10000 / m2, 1e-5);
    EXPECT_NEAR(leicht.BESCHLMAX, 12000 / m1, 1e-5);
    EXPECT_NEAR(leicht.NOTHALTVERZ, 20000 / m1, 1e-5);
    EXPECT_NEAR(leicht.BESCHLTEILLAST, m1 * 12000 / m1 / (5000 + 2 * 10000 / 9.81 + 500), 1e-5);
    EXPECT_EQ(a->BESCHL1, 0.0f);

    a->WINDFALL = 1;
    a->NKATZ = 1;
    a->WINDKRAFTJE = 1;
    a->WINDDRUCK = 0.0001f;
    Beschleunigungen wind;
    ACCWERTE(*a, 1.0f, 1000, wind);
    const double W = 1 + 0.0001 * 1.2 * 1000 * 10;
    EXPECT_NEAR(wind.BESCHLWIND, (10 - W) * 1000 / m1, 1e-5);
    EXPECT_NEAR(wind.BREMSWIND, (12 - W) * 1000 / m1, 1e-5);
    EXPECT_LE(wind.BREMSWIND, wind.BESCHLMAX);

    // Exponent 0.5: the buffer force is linear in the stroke. The whole crane mass meets the
    // buffers: the load-handling devices' mass of the order is not in the crane mass, so it is
    // not taken off (before, it was, and the impact came out too small).
    a->PUFFERKONST = 100;
    a->PUFFEREXP = 0.5f;
    a->PUFFERV2 = 0.25f;
    a->PUFFERABZUG = 1000;
    const double mb = 5000 + 2 * 10000 / 9.81;
    const double energie = mb * 0.25 / 2;
    const double hub = std::sqrt(energie / (0.5 * 100));
    EXPECT_NEAR(PUFFER(*a, 1.0f), 2 * (100 * hub / 1000) / mb * 1000, 1e-5);
}

// The girders' mass of the accelerations and the buffer impact is the report's: over the span
// less the end carriage's width, over the whole span of a suspension crane (before, the
// suspension crane's came out a carriage width short on both girders).
TEST(Funktional, GirderMassOverTheReportsLength) {
    struct Fall {
        core::Krantyp typ;
        double länge;
    };
    for (const Fall& f :
         {Fall{core::Krantyp::zweiträger, 9500}, Fall{core::Krantyp::zweiträgerHängekran, 10000}}) {
        SCOPED_TRACE(static_cast<int>(f.typ));
        auto a = std::make_unique<Auftragswerte>();
        a->KRANTYP = f.typ;
        a->SPANNWEITE = 10000;
        a->LAENGENABZUG = 500;
        a->KRANMASSE = 5000;
        a->KRAFT1 = 10;
        a->PUFFERKONST = 100;
        a->PUFFEREXP = 0.5f;
        a->PUFFERV2 = 0.25f;
        Beschleunigungen b;
        ACCWERTE(*a, 1.0f, 1000, b);
        const double m = 5000 + 2 * f.länge / 9.81;
        EXPECT_NEAR(b.BESCHL1, 10000 / m, 1e-5);
        const double hub = std::sqrt(m * 0.25 / 2 / (0.5 * 100));
        EXPECT_NEAR(PUFFER(*a, 1.0f), 2 * (100 * hub / 1000) / m * 1000, 1e-5);
    }
}

TEST(Funktional, BottomFlangeFactorsWithTheWheelPositionFloor) {
    Feld<float, 6> f;
    // q below 0.1 is taken as 0.1: the root term of the flange factor vanishes.
    FLANSCH0(300, 20, 10, 100, 1, 0, f);
    const double c = 1000.0 / 400, mu = 0.5;
    const double k0 = 2.7 / std::pow(0.7, std::pow(mu, 0.333)) - 0.95;
    EXPECT_NEAR(f(5), c * (std::pow(0.4, 4) * -0.76 + k0), 1e-4);
    EXPECT_NEAR(f(1), c * (0.194 * 0.01 + 0.048 + 0.123 - 0.5 * std::atan(5 * mu - 1.375)), 1e-4);
    EXPECT_NEAR(f(2), c * (0.1933 + 0.5833 * 0.25 - 1.45 * 0.5 - 1.3067), 1e-4);
}

}  // namespace
}  // namespace torvel::optimiser::duo
