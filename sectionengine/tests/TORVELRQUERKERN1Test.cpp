#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sectionengine/TORVELRQUERKERN1.h"

using namespace torvel::section;

namespace {

// One-cell strip: plate 1 on z = 0, web row 3 and the branch rows IPL1 = 4
// (top-flange overhang) and IPL2 = 5 (rail); row 6 lies beyond the strip.
Blechtabelle streifentabelle() {
    Blechtabelle b;
    b.leeren(6);
    b.setze(1, 10, 0, 0, 150, 0);
    b.setze(2, -8, 154, -100, 154, 0);  // takes no part
    b.setze(3, 8, 154, 5, 154, 405);
    b.setze(4, -12, 350, 411, 154, 411);
    b.setze(5, -50, 154, 477, 154, 417);
    b.setze(6, 12, 154, 411, -150, 411);
    return b;
}

struct Teil {
    double a, z, eigen;
};

double streifenwert(const std::vector<Teil>& teile, double zPunkt, double abstand) {
    double fs = 0, sz = 0;
    for (const auto& t : teile) {
        fs += t.a;
        sz += t.a * t.z;
    }
    const double zs = sz / fs;
    double is = 0;
    for (const auto& t : teile) is += t.a * (t.z - zs) * (t.z - zs) + t.eigen;
    return (zs - zPunkt) * (abstand / 8) / is;
}

}  // namespace

TEST(AZWB, StripOfFlangePartsWebAndRail) {
    const float SEKFLBR = 0.5f, ABSTAND = 2000, B1 = 400, B2 = 300;
    const std::vector<Teil> teile = {{0.5 * 300 * 10, 0, 0},
                                     {0.5 * 400 * 12, 411, 0},
                                     {60 * 50, 447, 60 * 50 * 60 * 60 / 12.0},
                                     {400 * 8, 205, 400 * 8 * 400 * 400 / 12.0}};
    Blechtabelle b = streifentabelle();
    Spannungspunkte p;
    p.setze({-3, 3, 4, 6, -1, -5});  // rows after IPL1 (the rail among them) get 0
    Einheitsspannungen ESP;
    float ISTR = 0;
    AZWB(SEKFLBR, ABSTAND, b, p, ISTR, ESP, B1, B2, 4, 5);

    const double erwartet[] = {streifenwert(teile, 5, ABSTAND),   streifenwert(teile, 405, ABSTAND),
                               streifenwert(teile, 411, ABSTAND), 0,
                               streifenwert(teile, 0, ABSTAND),   0};
    for (int j = 1; j <= 6; ++j)
        EXPECT_NEAR(ESP(7, j), erwartet[j - 1], std::fabs(erwartet[j - 1]) * 1e-5 + 1e-12)
            << "point " << j;
    // Doubling the spacing doubles every value.
    Blechtabelle b2 = streifentabelle();
    Einheitsspannungen ESP2;
    AZWB(SEKFLBR, 2 * ABSTAND, b2, p, ISTR, ESP2, B1, B2, 4, 5);
    EXPECT_FLOAT_EQ(ESP2(7, 1), 2 * ESP(7, 1));
    // The strip without rail.
    Blechtabelle b3 = streifentabelle();
    AZWB(SEKFLBR, ABSTAND, b3, p, ISTR, ESP2, B1, B2, 4, 0);
    const std::vector<Teil> ohneSchiene = {teile[0], teile[1], teile[3]};
    EXPECT_NEAR(ESP2(7, 1), streifenwert(ohneSchiene, 5, ABSTAND), std::fabs(ESP2(7, 1)) * 1e-5);
}

TEST(AZWB, NoEffectiveWidthGivesZeros) {
    Blechtabelle b = streifentabelle();
    Spannungspunkte p;
    p.setze({-3, 3, 4});
    Einheitsspannungen ESP;
    ESP(7, 2) = 99;
    float ISTR = 0;
    AZWB(0, 2000, b, p, ISTR, ESP, 400, 300, 4, 5);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(ESP(7, j), 0.0f);
    EXPECT_GT(ISTR, 0.0f);  // web and rail still make a strip
}

namespace {

// The first six rows of a two-cell section: bottom flange, its overhang beyond
// web 3, web 3, the second cell's top-flange overhang, rail, its top flange.
Blechtabelle zweizellerzeilen() {
    Blechtabelle b;
    b.leeren(8);
    b.setze(1, 20, 0, 0, 600, 0);
    b.setze(2, -20, 700, 0, 600, 0);
    b.setze(3, 10, 600, 10, 600, 810);
    b.setze(4, -16, 760, 818, 600, 818);
    b.setze(5, -50, 600, 886, 600, 826);
    b.setze(6, 16, 600, 818, 6, 818);
    return b;
}

}  // namespace

TEST(AZWB2Z, FourPointsOfTheOuterWebStrip) {
    const float SEKFLBR = 0.4f, ABSTAND = 2500;
    const int NPUNKT = 12;
    Einheitsspannungen ESP;
    for (int j = 1; j <= NPUNKT; ++j) ESP(7, j) = 99;
    float ISTR = 0;
    AZWB2Z(SEKFLBR, ABSTAND, zweizellerzeilen(), NPUNKT, ISTR, ESP, 0);

    // Parts: overhang 760 x 16 and bottom flange 700 x 20 (times the fraction),
    // web 3 with its end height 810 as depth.
    const double a1 = 760 * 16 * 0.4, a3 = 10 * 810, a4 = 700 * 20 * 0.4;
    const double zs = (818 * a1 + 410 * a3) / (a1 + a3 + a4);
    const double is = a3 * 810 * 810 / 12 + a1 * 16 * 16 / 12 + a4 * 20 * 20 / 12 +
                      a1 * (818 - zs) * (818 - zs) + a3 * (410 - zs) * (410 - zs) + a4 * zs * zs;
    const double fac = -(ABSTAND / 8) / is;
    const struct {
        int j;
        double z;
    } punkte[] = {{5, -10}, {6, 10}, {NPUNKT - 3, 818 - 8}, {NPUNKT - 2, 818 + 8}};
    for (const auto& p : punkte)
        EXPECT_NEAR(ESP(7, p.j), (p.z - zs) * fac, std::fabs((p.z - zs) * fac) * 1e-5)
            << "point " << p.j;
    for (int j : {1, 2, 3, 4, 7, 8, 11, 12}) EXPECT_EQ(ESP(7, j), 99.0f) << "point " << j;

    AZWB2Z(0, 0, zweizellerzeilen(), NPUNKT, ISTR, ESP, 0);
    EXPECT_EQ(std::fabs(ESP(7, 5)) + std::fabs(ESP(7, NPUNKT - 2)), 0.0f);
}

namespace {

// The half model of the rail beam assembled node by node (w, theta per node;
// support deflection and load-point rotation held) and solved by Gaussian
// elimination in double precision: deflection at the load point.
double durchbiegungUnabhaengig(double dx, double eir, double ksp, double krot, double LQ) {
    const int knoten = 50, n = 2 * knoten;
    std::vector<double> K(n * n, 0.0);
    auto k = [&](int i, int j) -> double& { return K[i * n + j]; };
    auto element = [&](int a, int b, double L, bool ohneErsteDurchbiegung = false) {
        const double EI = double(eir), l = double(L);
        const double s12 = EI * 12 / (l * l * l), s6 = EI * 6 / (l * l), s4 = EI * 4 / l,
                     s2 = EI * 2 / l;
        const double m[4][4] = {
            {s12, s6, -s12, s6}, {s6, s4, -s6, s2}, {-s12, -s6, s12, -s6}, {s6, s2, -s6, s4}};
        const int d[4] = {2 * a, 2 * a + 1, 2 * b, 2 * b + 1};
        for (int i = ohneErsteDurchbiegung; i < 4; ++i)
            for (int j = ohneErsteDurchbiegung; j < 4; ++j) k(d[i], d[j]) += m[i][j];
    };
    for (int e = 1; e < knoten - 1; ++e) {
        k(2 * e, 2 * e) += double(ksp);
        k(2 * e + 1, 2 * e + 1) += double(krot);
    }
    k(2 * 49, 2 * 49) += double(ksp) / 2;
    for (int e = 1; e < knoten - 2; ++e) element(e, e + 1, dx);
    k(1, 1) = double(eir) * 4 / 2000;  // rotational spring at the support
    element(0, 1, dx, true);
    element(48, 49, dx);
    // The rail beyond the model: a second element on the nodes of element 0.
    const double lr = (LQ - dx * 100) / 2;
    element(0, 1, lr > dx ? lr : dx, true);

    std::vector<double> A(K.begin(), K.end()), f(n, 0.0);
    auto a = [&](int i, int j) -> double& { return A[i * n + j]; };
    f[2 * 49] = 0.5;
    for (int fest : {0, 2 * 49 + 1}) {
        for (int i = 0; i < n; ++i) a(fest, i) = a(i, fest) = 0;
        a(fest, fest) = 1;
    }
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a(r, c)) > std::fabs(a(p, c))) p = r;
        for (int j = 0; j < n; ++j) std::swap(a(c, j), a(p, j));
        std::swap(f[c], f[p]);
        for (int r = c + 1; r < n; ++r) {
            const double q = a(r, c) / a(c, c);
            for (int j = c; j < n; ++j) a(r, j) -= q * a(c, j);
            f[r] -= q * f[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = f[r];
        for (int j = r + 1; j < n; ++j) s -= a(r, j) * x[j];
        x[r] = s / a(r, r);
    }
    return x[2 * 49];
}

struct Flansch {
    double TO, SB, SH, BW, LQ, L1, L2, t;
};

// Value 7 from an independently assembled model with the same springs.
double querspannungUnabhaengig(const Flansch& q) {
    const double E = 206100, G = 79461;
    const double ah = (q.BW - q.SB) / 2;
    const double dx = q.LQ > 3000 ? 1500.0 / 49 : q.LQ / 98;
    const double h = q.SH + q.TO, a1 = h * q.SB, a2 = q.L1 * q.t, a3 = q.L2 * q.t;
    const double zr = (a1 * h / 2 + a2 * (h + q.L1 / 2) + a3 * (h + q.L1)) / (a1 + a2 + a3);
    const double ir =
        q.SB * h * h * h / 12 + (q.L2 * q.t * q.t * q.t + q.t * q.L1 * q.L1 * q.L1) / 12 +
        a1 * (h / 2 - zr) * (h / 2 - zr) + a2 * (h + q.L1 / 2 - zr) * (h + q.L1 / 2 - zr) +
        a3 * (h + q.L1 - zr) * (h + q.L1 - zr);
    const double ifl = q.TO * q.TO * q.TO * dx / 12;
    const double b = std::max(dx, q.TO), c = std::min(dx, q.TO), rho = b / c;
    const double itf = b * c * c * c * (1 - 0.63 / rho + 0.052 / std::pow(rho, 5)) / 3;
    const double ksp = 4 * E * ifl / (ah * ah) / (q.BW - 4 * ah / 3);
    const double krot = 2 * G * itf / ah;
    const double w = durchbiegungUnabhaengig(dx, E * ir, ksp, krot, q.LQ);
    const double p = E * ifl / 2 * 4 * w / (ah * ah) / (q.BW - ah);
    return q.TO / 2 * (p / 2 * ah) / (ifl / 2);
}

double querspannung(const Flansch& q) {
    Einheitsspannungen ESP;
    QUERSPANNUNG(float(q.TO), Steife{50, float(q.L1), float(q.L2), float(q.t)}, float(q.SB),
                 float(q.SH), float(q.BW), ESP, 9, float(q.LQ));
    return ESP(7, 9);
}

}  // namespace

TEST(QUERSPANNUNG, BeamModelAgreesWithAnIndependentAssembly) {
    const Flansch faelle[] = {
        {20, 65, 45, 700, 2000, 0, 0, 0},      // rail alone, the model covers half the span
        {16, 50, 30, 600, 3000, 120, 60, 10},  // angle under the rail
        {25, 75, 55, 900, 6000, 0, 0, 0},  // long span: 3000 mm modelled, the rest as one element
        {20, 65, 45, 700, 980, 0, 0, 0},   // flange strip narrower than thick
        {12, 50, 30, 500, 3100, 100, 50, 8},  // element beyond the model as long as the others
    };
    for (const auto& q : faelle) {
        SCOPED_TRACE(q.LQ);
        const double ist = querspannung(q);
        const double erwartet = querspannungUnabhaengig(q);
        EXPECT_GT(erwartet, 0.0);
        EXPECT_NEAR(ist, erwartet, erwartet * 1e-3);
    }
}

// Without a beam the half load rests on the half spring of the load point:
// w = 1/ksp, and the stress no longer depends on the modulus:
// 6 ah (BW - 4 ah/3) / (2 (BW - ah) TO^2 dx).
TEST(QUERSPANNUNG, WithoutARailTheFlangeStripCarriesTheLoadAlone) {
    const double TO = 20, BW = 700, LQ = 2000, dx = LQ / 98;
    for (double SB : {0.0, 1e-7}) {
        SCOPED_TRACE(SB);
        const double ah = (BW - SB) / 2;
        const double p = (BW - 4 * ah / 3) / (2 * (BW - ah));
        const double erwartet = 6 * p * ah / (TO * TO * dx);
        EXPECT_NEAR(querspannung({TO, SB, 0, BW, LQ, 0, 0, 0}), erwartet, erwartet * 1e-3);
    }
}

TEST(QUERSPANNUNG, ShortSpanAndNarrowFlangeBranches) {
    Einheitsspannungen ESP;
    ESP(7, 4) = 7;
    ESP(1, 5) = 3;
    QUERSPANNUNG(20, Steife{}, 65, 45, 700, ESP, 5, 50);
    EXPECT_FLOAT_EQ(ESP(7, 5), 0.05f);
    EXPECT_EQ(ESP(7, 4), 7.0f);
    EXPECT_EQ(ESP(1, 5), 3.0f);

    ESP(7, 5) = 1;
    QUERSPANNUNG(20, Steife{}, 65, 45, 67, ESP, 5, 2000);  // (BW - SB)/2 = 1
    EXPECT_EQ(ESP(7, 5), 0.0f);
    ESP(7, 5) = 1;
    QUERSPANNUNG(20, Steife{}, 65, 45, 67.5f, ESP, 5, 2000);
    EXPECT_GT(ESP(7, 5), 0.0f);
}

TEST(QUERSPANNUNG, StifferRailBeamSpreadsTheLoad) {
    const double nur = querspannung({20, 65, 45, 700, 2000, 0, 0, 0});
    EXPECT_LT(querspannung({20, 65, 90, 700, 2000, 0, 0, 0}), nur);
    EXPECT_LT(querspannung({20, 65, 45, 700, 2000, 150, 80, 10}), nur);
}

TEST(QUERSPANNUNG, FlangeOfNoThicknessReturns) {
    Einheitsspannungen ESP;
    QUERSPANNUNG(0, Steife{}, 65, 45, 700, ESP, 3, 2000);
    EXPECT_FALSE(std::isfinite(ESP(7, 3)));
}
