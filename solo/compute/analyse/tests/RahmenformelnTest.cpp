#include <gtest/gtest.h>

#include <cmath>

#include "solo/compute/analyse/Rahmenformeln.h"
#include "solo/tests/Naehe.h"

using namespace torvel::solo;
using torvel::solo::test::nahe;

namespace {

// End carriage of wheelbase l on two wheel supports, stiffness B, joint at c. Virtual work by
// Simpson's rule on both sides of c (the integrands are quadratic there, so this is exact).
using Integrand = double (*)(double s, double l, double c, bool links);
double integral(double l, double c, Integrand f) {
    auto simpson = [&](double a, double b, bool links) {
        const int n = 200;
        const double h = (b - a) / n;
        double summe = f(a, l, c, links) + f(b, l, c, links);
        for (int i = 1; i < n; ++i) summe += (i % 2 ? 4.0 : 2.0) * f(a + i * h, l, c, links);
        return summe * h / 3.0;
    };
    return simpson(0.0, c, true) + simpson(c, l, false);
}
// Moment of a unit couple at c and of a unit force at c, left or right of c.
double paarmoment(double s, double l, bool links) { return links ? -s / l : 1.0 - s / l; }
double kraftmoment(double s, double l, double c, bool links) {
    return links ? (l - c) * s / l : c * (l - s) / l;
}
double drehung(double s, double l, double, bool links) {
    return paarmoment(s, l, links) * paarmoment(s, l, links);
}
double kreuz(double s, double l, double c, bool links) {
    return kraftmoment(s, l, c, links) * paarmoment(s, l, links);
}

// Frame as springs: the joint of end carriage 1 takes the torque m, the girder (L/T) leads
// to the joint of end carriage 2; both joints are held by their end carriage (flexibility
// φ). Returns the moment that reaches end carriage 2.
double rahmenmoment(double m, double phi, double L, double T) {
    const double ke = 1.0 / phi;
    const double kg = T / L;
    // [ke + kg, −kg; −kg, ke + kg] θ = [m, 0]
    const double det = (ke + kg) * (ke + kg) - kg * kg;
    const double theta2 = kg * m / det;
    return ke * theta2;
}

constexpr float l = 2500, L = 16000;
const float B = 206100.0f * 4e8f / 1000;
const float T = 79461.0f * 1.5e9f / 1000;

TEST(Rahmenformeln, JointFlexibilityIsThatOfTheSimplySupportedBeam) {
    // Unit couple at c on a beam over its wheels: m = −s/l left of c, 1 − s/l right of it;
    // ∫m²/B = (c³ + (l − c)³)/(3l²B) = (c² − l·c + l²/3)/(l·B).
    // c = 0: l/3B; c = l/4: (1/16 − 1/4 + 1/3)·l/B = 7l/48B; c = l/2: l/12B (not 13l/12B).
    const struct {
        double c, faktor;
    } fälle[] = {{0, 1.0 / 3}, {l / 4, 7.0 / 48}, {l / 2, 1.0 / 12}, {3 * l / 4, 7.0 / 48}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.c);
        EXPECT_TRUE(nahe(gelenknachgiebigkeit(l, f.c, B), -f.faktor * l / B));
        EXPECT_TRUE(nahe(-gelenknachgiebigkeit(l, f.c, B), integral(l, f.c, drehung) / B, 1e-6));
    }
    // The central formula takes the same flexibility: X = k·m/(2k − L/T), k = −l/12B.
    const double k = -l / 12.0 / B;
    EXPECT_TRUE(nahe(rahmenformel2(1000, l, L, B, T), k * 1000 / (2 * k - L / T)));
}

TEST(Rahmenformeln, CentralJointMatchesTheFrameOfTorsionAndBeam) {
    const double phi = integral(l, l / 2, drehung) / B;
    EXPECT_TRUE(nahe(phi, l / 12.0 / B, 1e-9));
    const double soll = rahmenmoment(1000, phi, L, T);
    EXPECT_TRUE(nahe(rahmenformel2(1000, l, L, B, T), soll));
    // (l/12B)·1000 / (2·l/12B + L/T): about 18, not 164 of the 13/12 factor.
    EXPECT_NEAR(soll, 18.142, 0.001);
}

TEST(Rahmenformeln, AnyJointMatchesTheFrameAndIsSymmetric) {
    for (const float c : {0.0f, 400.0f, 900.0f, 1250.0f, 1600.0f, 2100.0f, 2500.0f}) {
        SCOPED_TRACE(c);
        const double phi = integral(l, c, drehung) / B;
        EXPECT_TRUE(nahe(rahmenformel3(1000, 0, l, L, c, B, T) * l, rahmenmoment(1000, phi, L, T)));
        EXPECT_TRUE(
            nahe(rahmenformel3(1000, 0, l, L, c, B, T), rahmenformel3(1000, 0, l, L, l - c, B, T)));
        // A rigid girder: X = (m + (e/f)·p)/(2l), e the rotation at the joint per unit force.
        const double e = integral(l, c, kreuz) / B;
        const double starr = rahmenformel3(1000, 50, l, L, c, B, 1e30f);
        EXPECT_TRUE(nahe(starr, (1000 + e / -phi * 50) / (2 * l), 1e-5));
    }
}

TEST(Rahmenformeln, IdentitiesAndLimits) {
    // The force term has no effect at the centre, and formula 3 is formula 2 over l there.
    EXPECT_EQ(rahmenformel3(700, 0, l, L, l / 2, B, T), rahmenformel3(700, 90, l, L, l / 2, B, T));
    EXPECT_TRUE(nahe(rahmenformel3(700, 0, l, L, l / 2, B, T), rahmenformel2(700, l, L, B, T) / l));
    // Stiff end carriage: nothing; stiff girder: half the moment.
    EXPECT_NEAR(rahmenformel2(700, l, L, 1e30f, T), 0.0, 1e-12);
    EXPECT_NEAR(rahmenformel3(700, 90, l, L, 600, 1e30f, T), 0.0, 1e-12);
    EXPECT_TRUE(nahe(rahmenformel2(700, l, L, B, 1e30f), 350.0, 1e-6));
}

TEST(Rahmenformeln, TableFormulaAddsIntoTorsionOfRowsOneToEight) {
    Schnittkrafttabelle A, Bt, R;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 17; ++r) {
            A(c, r) = Bt(c, r) = static_cast<float>(c * 100 + r);
            R(c, r) = -7.0f;
        }
    const Schnittkrafttabelle vorher = R;
    const float I = 4e8f, It = 1.5e9f;
    rahmenformel1(A, Bt, R, l, L, 800, I, It);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 17; ++r) EXPECT_EQ(R(c, r), vorher(c, r)) << c << ' ' << r;

    // A moment difference only, joint at the centre: formula 2 of that moment.
    for (int r = 0; r < 17; ++r) A(2, r) += 1000.0f;
    A(1, 3) += 40.0f;
    rahmenformel1(A, Bt, R, l, L, l / 2, I, It);
    for (int r = 1; r <= 8; ++r)
        EXPECT_TRUE(nahe(R(3, r), -7.0 + rahmenformel2(1000, l, L, B, T), 1e-6)) << r;
    for (int r : {0, 9, 12, 16}) EXPECT_EQ(R(3, r), -7.0f) << r;
    EXPECT_EQ(A(2, 1), 1001.0f + 200.0f);
}

}  // namespace
