// Skewing forces of four- and eight-wheel cranes as a table of cases, each worked by hand:
// h = (Σ Q e² + K l²) / Σ Q e, Y = f Q (1 − e / h), guide force the sum.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "duo/compute/schraeglaufkraefte/Schraeglaufkraefte.h"

namespace torvel::duo {
namespace {

struct Fall {
    const char* name;
    int16_t krantyp;
    int16_t führung;
    int16_t koppelung;
    int16_t antriebsoption;
    std::vector<float> abstand1;             // distances of direction 1 from the guide means
    std::vector<std::pair<int, int>> paare;  // coupled, one-based
};

// l = 20 000, a = 4 000, a1 = 1 200, guide rollers 5 000 apart; x = 20, b = 50, μ0 = 0.3.
Schräglaufeingabe eingabe(const Fall& f) {
    Schräglaufeingabe e;
    e.spurspiel = 20;
    e.schienenkopf = 50;
    e.reibwert0 = 0.3f;
    e.breite = 20000;
    e.radstand = 4000;
    e.radstand1 = 1200;
    e.führung = f.führung;
    e.führungsmass = 5000;
    e.koppelung = f.koppelung;
    e.antriebsoption = f.antriebsoption;
    return e;
}

// Direction 2 reverses the distances of each side.
float gespiegelt(const std::vector<float>& d, size_t j) {
    const size_t halb = d.size() / 2, anfang = j < halb ? 0 : halb;
    return d[anfang + halb - 1 - (j - anfang)];
}

TEST(Schraeglaufkraefte, TabelleDerFaelle) {
    const Fall fälle[] = {
        {"flanges, h = a", 1, 0, 0, 0, {4000, 0, 4000, 0}, {}},
        {"coupled both pairs", 1, 0, 1, 0, {4000, 0, 4000, 0}, {{1, 3}, {2, 4}}},
        {"coupled pair 1.1/2.1", 1, 0, 1, 1, {4000, 0, 4000, 0}, {{1, 3}}},
        {"coupled pair 1.2/2.2", 1, 0, 1, 2, {4000, 0, 4000, 0}, {{2, 4}}},
        {"guide rollers", 1, 1, 0, 0, {4500, 500, 4500, 500}, {}},
        {"suspension crane never coupled", 3, 0, 1, 0, {4000, 0, 4000, 0}, {}},
        {"eight wheels outer pairs",
         2,
         0,
         1,
         0,
         {4000, 2800, 1200, 0, 4000, 2800, 1200, 0},
         {{1, 5}, {4, 8}}},
        {"eight wheels option 3",
         2,
         0,
         1,
         3,
         {4000, 2800, 1200, 0, 4000, 2800, 1200, 0},
         {{2, 6}, {3, 7}}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const size_t n = fall.abstand1.size();
        Mittelradlasten Q{};
        for (size_t j = 1; j <= n; ++j) {
            Q[1][j] = j <= n / 2 ? 50.0f + j : 30.0f - j;  // trolleys at side 1
            Q[2][j] = j <= n / 2 ? 30.0f - j : 50.0f + j;
        }
        Schräglauftabelle y{};
        y[1][1][0] = 77;
        float alpha = 0;
        ASSERT_TRUE(
            schräglaufkräfte(core::zweiträgerkrantyp(fall.krantyp), eingabe(fall), y, Q, alpha, 1));
        const double a = fall.führung ? 5000 : 4000;
        const double erwartetalpha =
            0.001 + (fall.führung ? 0.75 * 20 / a + 0.03 * 50 / a : 0.75 * 20 / a + 0.1 * 50 / a);
        EXPECT_NEAR(alpha, erwartetalpha, 1e-7);
        const double f = 0.3 * (1 - std::exp(-250 * erwartetalpha));
        for (int B = 1; B <= 2; ++B)
            for (int i = 1; i <= 2; ++i) {
                std::vector<double> d(n);
                for (size_t j = 0; j < n; ++j)
                    d[j] = B == 1 ? fall.abstand1[j] : gespiegelt(fall.abstand1, j);
                double K = 0, qe = 0, qe2 = 0;
                for (const auto& [p, q] : fall.paare)
                    K += double{Q[i][p]} * Q[i][q] / (Q[i][p] + Q[i][q]);
                for (size_t j = 0; j < n; ++j) {
                    qe += Q[i][j + 1] * d[j];
                    qe2 += Q[i][j + 1] * d[j] * d[j];
                }
                const double h = (qe2 + K * 20000.0 * 20000) / qe;
                double summe = 0;
                for (size_t j = 0; j < n; ++j) {
                    const double kraft = f * Q[i][j + 1] * (1 - d[j] / h);
                    summe += kraft;
                    // Case 1 turns the wheel forces, case 2 the guide force.
                    EXPECT_NEAR(y[B][i][j + 1], i == 1 ? -kraft : kraft, 1e-3)
                        << "B " << B << " i " << i << " j " << j + 1;
                }
                EXPECT_NEAR(y[B][i][n + 1], i == 1 ? summe : -summe, 1e-3);
            }
        EXPECT_EQ(y[1][1][0], 77);  // ohnemoment 1 keeps the moment row
    }
}

// Four wheels: 50 kN on side 1 and 30 on side 2 with the trolleys at side 1, and back.
Mittelradlasten vierräder() {
    Mittelradlasten Q{};
    Q[1] = {0, 50, 50, 30, 30};
    Q[2] = {0, 30, 30, 50, 50};
    return Q;
}

TEST(Schraeglaufkraefte, RichtungZweiSpiegeltAbstaende) {
    // Four wheels, flanges, direction 2: the guide means at the first wheels, 2 and 4 trail.
    Fall f{"", 1, 0, 0, 0, {}, {}};
    const Mittelradlasten Q = vierräder();
    Schräglauftabelle y{};
    float alpha = 0;
    schräglaufkräfte(core::Krantyp::zweiträger, eingabe(f), y, Q, alpha, 1);
    EXPECT_EQ(y[2][1][2], 0);
    EXPECT_EQ(y[2][1][4], 0);
    EXPECT_EQ(y[1][1][1], 0);
    EXPECT_EQ(y[1][1][3], 0);
    const double fr = 0.3 * (1 - std::exp(-1.5));
    EXPECT_NEAR(y[2][1][1], -fr * 50, 1e-4);
    EXPECT_NEAR(y[1][1][2], -fr * 50, 1e-4);
}

TEST(Schraeglaufkraefte, MomentZeileUndNullen) {
    Fall f{"", 1, 0, 0, 0, {}, {}};
    const Mittelradlasten Q = vierräder();
    Schräglauftabelle y{};
    float alpha = 0;
    schräglaufkräfte(core::Krantyp::zweiträger, eingabe(f), y, Q, alpha, 0);
    // Σ Y e over the wheels; the leading wheels sit at e = 0, the trailing ones carry 0.
    EXPECT_EQ(y[1][1][0], 0);
    // With rollers every wheel has a distance: moment = Σ Y e, turned for direction 2.
    Fall r{"", 1, 1, 0, 0, {}, {}};
    schräglaufkräfte(core::Krantyp::zweiträger, eingabe(r), y, Q, alpha, 0);
    const std::array<double, 4> e1{4500, 500, 4500, 500}, e2{500, 4500, 500, 4500};
    double m1 = 0, m2 = 0;
    for (size_t j = 0; j < 4; ++j) {
        m1 += double{y[1][1][j + 1]} * e1[j];
        m2 += double{y[2][1][j + 1]} * e2[j];
    }
    EXPECT_NEAR(y[1][1][0], m1, std::fabs(m1) * 1e-6);
    EXPECT_NEAR(y[2][1][0], -m2, std::fabs(m2) * 1e-6);
    // Loads 0: no h, forces 0, never NaN.
    Mittelradlasten leer{};
    EXPECT_FALSE(schräglaufkräfte(core::Krantyp::zweiträger, eingabe(f), y, leer, alpha, 0));
    for (const auto& B : y)
        for (const auto& i : B)
            for (const float v : i) EXPECT_FALSE(std::isnan(v));
}

}  // namespace
}  // namespace torvel::duo
