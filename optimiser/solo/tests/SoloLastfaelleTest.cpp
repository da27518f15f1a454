#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Krantyp.h"
#include "optimiser/common/Funktional.h"
#include "optimiser/solo/SoloLastfaelle.h"

namespace torvel::optimiser::solo {
namespace {

// One trolley; factors chosen so that every load-case factor is a distinct number.
std::unique_ptr<Auftragswertesatz> auftrag() {
    auto a = std::make_unique<Auftragswertesatz>();
    a->spannweite = 8000;
    a->spannweite3 = 8000.0f * 8000.0f * 8000.0f;
    a->katzenzahl = 1;
    a->radkatze = 1;
    a->fi2(1) = 1.2f;
    a->fi2c(1) = 1.05f;
    a->lastzuschlag1(1) = 0.1f;
    a->lastzuschlag2(1) = 0.2f;
    a->fil = 0.9f;
    a->pruefstatisch = 1.25f;
    a->pruefdynamisch = 1.1f;
    a->fi5kran = 1.5f;
    a->pklassenfaktor = 1.15f;
    a->gamman = 1;
    a->fi7 = 1.25f;
    a->imfreien = 1;
    a->radrandabstand = 60;
    a->radlastzuschlag1 = 1.15f;
    a->radfi2c = 1.05f;
    a->radlastlast = 10;
    a->radlastkatze = 20;
    a->momentlast = 300;
    a->momentkatze = 400;
    a->windmomentrad = 250;
    return a;
}

Beschleunigungswerte beschleunigungen() {
    Beschleunigungswerte b;
    b.auftragsbeschleunigung1 = 0.4f;
    b.maxbeschleunigung = 0.5f;
    b.beschleunigung1 = 0.3f;
    b.windbeschleunigung = 0.2f;
    b.massenbeschleunigung = 0.6f;
    b.beschleunigung3 = 0.7f;
    return b;
}

constexpr float PUFFERV = 2.0f, BU = 300;

// Factor of load case `lf` on column `spalte`, seen in row 1 with that column alone set to 1.
float faktor(const Auftragswertesatz& a, int lf, int spalte, float torsion = 0) {
    Schnitttabelle U;
    U(1, spalte) = 1;
    U(3, 1) = torsion;
    Schnittgroessen S;
    float r1 = 0, r2 = 0;
    SGRLF(a, lf, U, S, beschleunigungen(), PUFFERV, BU, r1, r2);
    return S(1);
}

TEST(SoloSGRLF, FactorsOfEveryLoadCaseAndColumn) {
    // columns: 1 permanent, 2 hoist load, 3 crane inertia, 4 hoist inertia, 9 wind,
    // 10 cantilever loads, 11 cantilever inertia; values worked out by hand
    struct Fall {
        int lf;
        float c1, c2, c3, c4, c9, c10, c11;
    } faelle[] = {
        {1, 1.342f, 1.608f, 0.9246f, 0.9246f, 0, 1.045f, 0.9246f},
        {2, 1.22f, 1.1541f, 1.15575f, 1.15575f, 0, 1.045f, 0.9246f},
        {3, 1.276f, 1.464f, 0.63135f, 0.63135f, -1.22f, 1.067f, 0.8418f},
        {4, 1.16f, 1.1403f, 0.4209f, 0.4209f, -1.22f, 1.067f, 0.8418f},
        {5, 1.21f, 1.155f, 0, 0, 0, 1.21f, 0},
        {6, 1.21f, 1.375f, 0, 0, -0.1856f, 1.21f, 0},
        {7, 1.21f, 1.331f, 0.99f, 1.089f, -0.1856f, 1.21f, 0.99f},
        {8, 1.1f, 1.1f, 2.75f, 0, 0, 1.1f, 2.75f},
        {9, 1.1f, 1.22f, 1.155f, 1.155f, 0, 1.1f, 1.155f},
        {10, 1.1f, 0.99f, 0, 0, 0, 1.1f, 0},
    };
    const auto a = auftrag();
    for (const Fall& f : faelle) {
        const int spalten[] = {1, 2, 3, 4, 9, 10, 11};
        const float soll[] = {f.c1, f.c2, f.c3, f.c4, f.c9, f.c10, f.c11};
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(faktor(*a, f.lf, spalten[i]), soll[i], 1e-5) << f.lf << " " << spalten[i];
    }
    // a rigidly guided load takes part in the buffer case
    a->starrefuehrung = 1.0f;
    EXPECT_NEAR(faktor(*a, 8, 4), 2.75f, 1e-5);
    a->starrefuehrung = 0.999f;
    EXPECT_EQ(faktor(*a, 8, 4), 0);
    // gamman scales every row
    a->gamman = 1.1f;
    EXPECT_NEAR(faktor(*a, 1, 2), 1.1f * 1.608f, 1e-5);
}

TEST(SoloSGRLF, CaseOutsideOneToTenIsCaseOneAndTorsionSetsTheSign) {
    const auto a = auftrag();
    for (int spalte : {1, 2, 3, 4, 10, 11}) {
        EXPECT_EQ(faktor(*a, 11, spalte), faktor(*a, 1, spalte));
        EXPECT_EQ(faktor(*a, 0, spalte), faktor(*a, 1, spalte));
    }
    // U(3,1) slightly negative: inertia and wind terms change sign, loads do not
    for (int lf = 1; lf <= 10; ++lf) {
        for (int spalte : {3, 4, 9, 11})
            EXPECT_EQ(faktor(*a, lf, spalte, -1e-6f), -faktor(*a, lf, spalte)) << lf;
        for (int spalte : {1, 2, 10})
            EXPECT_EQ(faktor(*a, lf, spalte, -1e-6f), faktor(*a, lf, spalte)) << lf;
    }
}

TEST(SoloSGRLF, WheelLoadsOfEveryCase) {
    // V and C·d by hand; wheel-line distance d = 300 - 2·60 = 180
    const float V[] = {42.92f, 39.81f, 40.16f, 37.23f, 35.75f, 37.95f, 37.51f, 33, 35.2f, 31.9f};
    // Case 8, the buffer: 1.1 · fi7 1.25 · 2 · (1.1 · 400 + 300), the load's part with a
    // trolley not rigidly guided too.
    const float Cd[] = {672.7872f, 791.94f, 669.436f, 529.624f, 0, 40, 982.6f, 2035, 905.52f, 0};
    const auto a = auftrag();
    a->gamman = 1.3f;  // not applied to the wheel loads
    Schnitttabelle U;
    Schnittgroessen S;
    for (int lf = 1; lf <= 10; ++lf) {
        float r1 = 0, r2 = 0;
        SGRLF(*a, lf, U, S, beschleunigungen(), PUFFERV, BU, r1, r2);
        EXPECT_NEAR(r1, V[lf - 1] + Cd[lf - 1] / 180, 1e-4) << lf;
        EXPECT_NEAR(r2, V[lf - 1] - Cd[lf - 1] / 180, 1e-4) << lf;
    }
    // cases 5 and 10 carry no couple even with moments; indoors case 6 has none either
    a->imfreien = 0;
    for (int lf : {5, 6, 10}) {
        float r1 = 0, r2 = 0;
        SGRLF(*a, lf, U, S, beschleunigungen(), PUFFERV, BU, r1, r2);
        EXPECT_EQ(r1, r2) << lf;
    }
}

TEST(SoloSGROHNEFAK, SelfWeightInertiaAndEqualCantilevers) {
    const auto a = auftrag();
    a->krantyp = core::Krantyp::einträgerHängekran;
    a->kragarm1 = a->kragarm2 = 1000;
    a->auftragsschnittgroessen(2, 1) = 5;
    a->auftragsschnittgroessen(2, 10) = 7;
    a->auftragsschnittgroessen(4, 10) = 300;
    a->auftragsschnittgroessen(3, 10) = 9.81f;
    a->auftragsschnittgroessen(1, 3) = 123;  // replaced by the girder's inertia
    a->auftragsschnittgroessen(6, 3) = 2;
    a->auftragsschnittgroessen(7, 3) = 3;
    a->auftragsschnittgroessen(7, 4) = 4;
    a->auftragsschnittgroessen(2, 9) = 0.01f;
    a->auftragsschnittgroessen(4, 9) = 0.02f;
    a->auftragsschnittgroessen(7, 9) = 0.5f;
    Traegergewicht g;
    Schnitttabelle U;
    // 10 kN over 10 m: 8 kN in the span, 1 kN on each cantilever
    SGROHNEFAK(*a, 0, 10000, 1e-3f, 0, 600, 200, 10, 12, 250, g, U);
    EXPECT_FLOAT_EQ(g.traegergewicht, 10);
    EXPECT_FLOAT_EQ(g.feldgewicht, 8);
    EXPECT_NEAR(g.traegermasse, 1019.368, 1e-3);
    EXPECT_FLOAT_EQ(U(2, 1), 5 + (1 - 2 * 0.0f / 8000) * 8 * 0.5f);
    EXPECT_FLOAT_EQ(U(4, 1), -8000);
    EXPECT_FLOAT_EQ(U(4, 10), 500 + 300);  // c·W/2 + G(4,10)
    EXPECT_FLOAT_EQ(U(2, 10), 7);          // equal cantilevers: only the order's value
    EXPECT_EQ(U(1, 11), 0);
    EXPECT_FLOAT_EQ(U(3, 11), 1);
    EXPECT_FLOAT_EQ(U(5, 11), -800 / 9.81f);
    EXPECT_FLOAT_EQ(U(1, 3), -9 / 9.81f);
    EXPECT_FLOAT_EQ(U(5, 3), 8000 / 9.81f);
    EXPECT_FLOAT_EQ(U(3, 3), 3 * 250 + (600 - 250) * 2);
    EXPECT_FLOAT_EQ(U(3, 4), (250 - 12) * 4);
    // outdoors the wind per mm of height becomes horizontal shear and moment
    const float h = 600 + 12 + 10;
    EXPECT_FLOAT_EQ(U(1, 9), h * 0.01f);
    EXPECT_EQ(U(2, 9), 0);
    EXPECT_FLOAT_EQ(U(5, 9), h * 0.02f);
    EXPECT_FLOAT_EQ(U(3, 9), 0.5f * 250);

    // shear taken at mid-span: no self-weight share; crane type 0 keeps 10 and 11 at 0
    a->krantyp = core::Krantyp::einträgerUntergurtkatze;
    a->kragarm1 = a->kragarm2 = 0;
    a->querkraftort = 4000;
    SGROHNEFAK(*a, 0, 10000, 1e-3f, 0, 600, 200, 10, 12, 250, g, U);
    EXPECT_FLOAT_EQ(g.feldgewicht, 10);
    EXPECT_FLOAT_EQ(U(2, 1), 5);
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(U(r, 10) + U(r, 11), 0) << r;
}

TEST(SoloSGROHNEFAKKA, CantileverTableAndItsCombination) {
    const auto a = auftrag();
    a->krantyp = core::Krantyp::einträgerHängekran;
    a->kragarm1 = 1000;
    a->kragarm2 = 1500;
    a->imfreien = 0;
    a->kragarmschnittgroessen[1](2, 1) = 6;
    a->kragarmschnittgroessen[1](4, 1) = 100;
    a->kragarmschnittgroessen[1](1, 9) = 0.3f;
    Schnitttabelle U;
    // 21 kN over 10.5 m; cantilever 2 counts 1250 mm: 2.5 kN
    SGROHNEFAKKA(*a, 2, 1250, 21, 600, 10, 12, 250, U);
    EXPECT_FLOAT_EQ(U(2, 1), 6 - 2.5f);
    EXPECT_FLOAT_EQ(U(4, 1), 100 + 2.5f * 625);
    EXPECT_FLOAT_EQ(U(1, 3), 3.5f / 9.81f);
    EXPECT_FLOAT_EQ(U(5, 3), -(100 + 2.5f * 625) / 9.81f);
    EXPECT_FLOAT_EQ(U(1, 9), 0.3f);  // indoors: copied unchanged
    // no length beyond the end carriage: the order's values alone
    SGROHNEFAKKA(*a, 2, 0, 21, 600, 10, 12, 250, U);
    EXPECT_FLOAT_EQ(U(2, 1), 6);
    EXPECT_FLOAT_EQ(U(1, 3), 6 / 9.81f);
    EXPECT_FLOAT_EQ(U(5, 3), -100 / 9.81f);

    // combination without the cantilever columns equals SGRLF on this table
    U(1, 10) = 55;
    U(1, 11) = 66;
    for (int lf = 1; lf <= 10; ++lf) {
        Schnittgroessen S1, S2;
        float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        SGRLFKA(*a, lf, U, S1, beschleunigungen(), PUFFERV, BU, a1, a2);
        Schnitttabelle V = U;
        V(1, 10) = V(1, 11) = 0;
        SGRLF(*a, lf, V, S2, beschleunigungen(), PUFFERV, BU, b1, b2);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(S1(i), S2(i)) << lf;
        EXPECT_EQ(a1, b1);
        EXPECT_EQ(a2, b2);
    }
}

TEST(SoloFUNKTIONAL, SuspensionCraneDeflectionAndFrequencies) {
    const auto a = auftrag();
    a->krantyp = core::Krantyp::einträgerHängekran;
    a->kragarm1 = 1000;
    a->kragarm2 = 2000;
    a->biegezusatzlast = 5e13f;
    a->biegeeinzellast = 1e13f;
    a->biegelast = 6e14f;
    a->biegekragarm = 2e13f;
    a->massekragarm = 300;
    a->massekragarmfaktor = 0.4f;
    a->starrefuehrung = 1.0f;
    const double L = 8000, L3 = L * L * L, g = 9.81;
    a->masseeinzellast = float(1e13 * 48 / (L3 * g));
    a->masselast = float(6e14 * 48 / (L3 * g));
    a->massezusatzlast = float(5e13 / (L3 * g * 13.020833) * 1000);
    const double IY = 6e8, IZ = 2e8, EI = 206100 * IY;
    const auto f = FUNKTIONAL(*a, 11, float(IY), float(IZ));
    // by hand from the formulas
    const double Wq = 11 * L / 11000;
    const double fq = (L3 * Wq * 13.0209 + 5e13) / EI, fa = 1e13 / EI, fl = 6e14 / EI;
    const double q = Wq / L * 1000;
    const double d =
        fq + fl + fa + 2e13 / EI - (2000.0 * 2000 + 1000.0 * 1000) * q / (EI * 32) * L * L;
    EXPECT_NEAR(f.durchbiegunglast, fl, 1e-5 * fl);
    EXPECT_NEAR(f.durchbiegung, d, 1e-5 * d);
    const double ma = 48 * EI * fa / (L3 * g), mb = 48 * EI * fl / (L3 * g);
    const double mq = fq * 384 * EI / (g * 5 * L3), mk = 0.4 * q + 300;
    const double fv = std::sqrt(48 * EI * 1000 / ((0.4857 * mq + ma + mk + mb) * L3)) / 6.28319;
    const double fh =
        std::sqrt(100 * 206100 * IZ /
                  ((0.45 * (a->massezusatzlast + mq) + a->masseeinzellast + a->masselast) * L3) *
                  1000) /
        6.28319;
    EXPECT_NEAR(f.eigenfrequenzv, fv, 1e-5 * fv);
    EXPECT_NEAR(f.eigenfrequenzh, fh, 1e-5 * fh);
    // without a rigid guide the hoist load leaves the horizontal mass
    a->starrefuehrung = 0;
    EXPECT_GT(FUNKTIONAL(*a, 11, float(IY), float(IZ)).eigenfrequenzh, f.eigenfrequenzh);
}

TEST(SoloPUFFER, WorkedDecelerationsAndSides) {
    const auto a = auftrag();
    a->kranmasse = 2000;
    a->pufferkonstante = 2e5f;
    a->pufferkennwert = 0.5f;
    a->stossenergie = 0.125f;
    Puffer p;
    p.pufferverzoegerung1 = p.pufferverzoegerung2 = -7;
    // the worked girder of 11.64191 kN: m = 3186.74 kg, E = 199.17 J, u = 0.044629 m
    PUFFER(*a, 11.64191f / 9.81f * 1000, p);
    EXPECT_NEAR(p.pufferverzoegerung, 5.6018, 1e-4);
    EXPECT_EQ(p.pufferverzoegerung1, -7);  // crane type 0 leaves the sides alone
    EXPECT_EQ(p.pufferverzoegerung2, -7);

    // linear buffer: u = sqrt(2E/c), F = c·u; hoist load only with exactly 1.0
    a->lastmasse = 1000;
    a->starrefuehrung = 0.999f;
    PUFFER(*a, 0, p);
    const double u0 = std::sqrt(2 * (0.125 * 2000 / 2) / 2e5);
    EXPECT_NEAR(p.pufferverzoegerung, 2 * 2e5 * u0 / 2000, 1e-4);
    a->starrefuehrung = 1.0f;
    PUFFER(*a, 0, p);
    const double u1 = std::sqrt(2 * (0.125 * 3000 / 2) / 2e5);
    EXPECT_NEAR(p.pufferverzoegerung, 2 * 2e5 * u1 / 3000, 1e-4);

    // suspension crane: each side with its mass share and one buffer, no hoist load
    a->krantyp = core::Krantyp::einträgerHängekran;
    a->seitenmasse = 400;
    a->massenexzentrizitaet = 0;
    PUFFER(*a, 0, p);
    EXPECT_EQ(p.pufferverzoegerung1, p.pufferverzoegerung2);
    const double m1 = 400 + 1600 * 0.5, us = std::sqrt(2 * 0.125 * m1 / 2e5);
    EXPECT_NEAR(p.pufferverzoegerung1, 2e5 * us / m1, 1e-4);
    a->massenexzentrizitaet = 0.5f;
    PUFFER(*a, 0, p);
    const double m1e = 400 + 1600 * 0.75, m2e = 400 + 1600 * 0.25;
    EXPECT_NEAR(p.pufferverzoegerung1, 2e5 * std::sqrt(2 * 0.125 * m1e / 2e5) / m1e, 1e-4);
    EXPECT_NEAR(p.pufferverzoegerung2, 2e5 * std::sqrt(2 * 0.125 * m2e / 2e5) / m2e, 1e-4);
}

TEST(SoloFLANSCH0, WheelNearTheEdgeAndNoWebSpacing) {
    // wheel 2 mm from the edge of a 65 mm outstand: mu = 0.03 is taken as 0.1
    Feld<float, 6> fl;
    optimiser::FLANSCH0(300, 12, 5, 160, 2, 2500, fl);
    const double q = 1000.0 / 144, rho = 5.0 / 12;
    const double rand =
        q * (2.7 / std::pow(0.7, std::pow(rho, 0.333)) - 0.95 - 0.76 * std::pow(0.2 / rho, 4));
    EXPECT_NEAR(fl(5), rand, 1e-4 * std::abs(rand));
    const double sxsteg =
        q * (0.123 + 0.48 * 0.1 + 0.194 * 0.01 - 0.5 * std::atan(5 * rho - 1.375));
    EXPECT_NEAR(fl(1), sxsteg, 1e-4 * std::abs(sxsteg));
    const double systeg = q * (-1.3067 - 1.45 * rho + 0.5833 * rho * rho + 1.933 * 0.1);
    EXPECT_NEAR(fl(2), systeg, 1e-4 * std::abs(systeg));
    // AS = 0: (BU·0.125/c0 - 0.25)^0.125 = 0, only the direct compression of the web stays
    optimiser::FLANSCH0(300, 12, 5, 0, 40, 2500, fl);
    const double w1 = 0.4 + 1.8 * rho * rho;
    EXPECT_NEAR(fl(6), 1000 * w1 / ((150 - 40 + 12) * 5.0), 1e-4);
}

TEST(SoloACCWERTE, DerivedPerCandidateAndWindReduced) {
    const auto a = auftrag();
    a->kranmasse = 3000;
    a->lastmasse = 5000;
    a->antriebskraft1 = 4;
    a->antriebskraft2 = 5;
    a->antriebskraft3 = 6;
    a->imfreien = 0;
    Beschleunigungswerte b;
    ACCWERTE(*a, 2000, 800, b);
    EXPECT_FLOAT_EQ(b.auftragsbeschleunigung1, 0.4f);
    EXPECT_FLOAT_EQ(b.maxbeschleunigung, 0.5f);
    EXPECT_FLOAT_EQ(b.beschleunigung3, 0.6f);
    EXPECT_FLOAT_EQ(b.massenbeschleunigung, 10000 * 0.5f / (3000 + 2000 + 1.1f * 5000));
    EXPECT_EQ(b.windbeschleunigung, 0);
    // the next candidate's own mass, the order's 0 untouched
    ACCWERTE(*a, 7000, 800, b);
    EXPECT_FLOAT_EQ(b.auftragsbeschleunigung1, 4000.0f / 15000);
    EXPECT_EQ(a->auftragsbeschleunigung1, 0);
    // outdoors: wind force 0.002·800 + 1 = 2.6 kN
    a->imfreien = 1;
    a->windkrafthoehe = 0.002f;
    a->windkraftkran = 1;
    ACCWERTE(*a, 2000, 800, b);
    EXPECT_NEAR(b.beschleunigung1, 0.14, 1e-6);
    EXPECT_NEAR(b.windbeschleunigung, 0.24, 1e-6);
}

}  // namespace
}  // namespace torvel::optimiser::solo
